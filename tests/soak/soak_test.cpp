// SPDX-FileCopyrightText: 2026 The br-ROVKA developers
// SPDX-License-Identifier: GPL-3.0-or-later
// A short soak of the real game under the sanitizers: a scripted bot starts each variant from the
// title screen and plays on through game overs, name entries and the variant chooser. The run
// must end cleanly with no leak, the resident memory must not grow after the first game, and
// the Top-20 files must read back. soak.sh runs the same for an hour of game time per variant.
//
// The bot is a script made here: random moves, turns and drops with a seeded generator, now and
// then a name typed and Enter (which also answers the continue prompt and the chooser).
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "game_runner.h"
#include "glass/top20.h"

namespace fs = std::filesystem;
using testing_support::GameRun;
using testing_support::readDump;
using testing_support::TempDir;

namespace {

constexpr int kFrameMs = 16;
constexpr int kDumpEveryFrames = 100;

// Frames per variant: BROVKA_SOAK_FRAMES, by default 2400 (38 s of game time; drawing in software
// costs about 20 ms of CPU a frame).
int soakFrames() {
  const char* text = std::getenv("BROVKA_SOAK_FRAMES");
  int frames = text ? std::atoi(text) : 0;
  return frames > 0 ? frames : 2400;
}

struct Bot {
  uint32_t state;
  uint32_t next(uint32_t range) {
    state = state * 1664525u + 1013904223u;
    return (state >> 8) % range;
  }
};

std::string botScript(int variant, int frames) {
  // The variant buttons of the title screen at 800 x 600 (y from the top).
  int x = 160 + 78 * (variant - 1) + 19;
  int y = 600 - (96 + 21);
  std::string s = "5 move " + std::to_string(x) + " " + std::to_string(y) + "\n10 button left down\n12 button left up\n";
  // Drops are frequent so that games end often; moves and turns spread the cubes.
  static const char* const kKeys[] = {"VK_LEFT", "VK_RIGHT", "VK_UP", "VK_DOWN", "VK_DOWN", "VK_LEFT", "VK_RIGHT"};
  Bot bot{static_cast<uint32_t>(variant) * 2654435761u};
  for (int f = 40; f < frames;) {
    const char* key = kKeys[bot.next(7)];
    int hold = std::string(key) == "VK_DOWN" ? 5 + static_cast<int>(bot.next(36)) : 2 + static_cast<int>(bot.next(5));
    s += std::to_string(f) + " key down " + key + "\n" + std::to_string(f + hold) + " key up " + key + "\n";
    f += hold + 1 + static_cast<int>(bot.next(8));
    if (bot.next(50) == 0) {
      if (bot.next(3) == 0) s += std::to_string(f) + " text Бот\n";
      s += std::to_string(f + 1) + " key down VK_RETURN\n" + std::to_string(f + 3) + " key up VK_RETURN\n";
      f += 5;
    }
  }
  for (int d = kDumpEveryFrames; d < frames; d += kDumpEveryFrames) {
    char name[32];
    std::snprintf(name, sizeof name, "d%07d.txt", d);
    s += std::to_string(d) + " dump " + name + "\n";
  }
  return s + std::to_string(frames) + " quit\n";
}

struct SoakFigures {
  int games = 0;           // games that reached their end
  int stagesCompleted = 0;
  int bestStage = 1;
  long rssAfterFirstGameKb = 0;
  long rssAtEndKb = 0;
  std::map<std::string, int> variantsPlayed;
};

// Walks the dumps in frame order: a game ends when the glass stops playing (chooserState leaves 2).
SoakFigures readDumps(const TempDir& dir, int frames) {
  SoakFigures fig;
  bool playing = false;
  int stage = 1;
  for (int d = kDumpEveryFrames; d < frames; d += kDumpEveryFrames) {
    char name[32];
    std::snprintf(name, sizeof name, "d%07d.txt", d);
    auto dump = readDump(dir.read(name));
    std::remove(dir.file(name).c_str());
    if (dump.empty()) continue;
    bool nowPlaying = dump["glass.chooserState"] == "2" && dump["glass.gameOverState"] == "0";
    int nowStage = std::atoi(dump["glass.stage"].c_str());
    if (nowPlaying && nowStage > stage) fig.stagesCompleted += nowStage - stage;
    stage = nowStage;
    if (nowStage > fig.bestStage) fig.bestStage = nowStage;
    if (nowPlaying) fig.variantsPlayed[dump["glass.variant"]] += 1;
    if (playing && !nowPlaying) {
      fig.games += 1;
      stage = 1;
    }
    playing = nowPlaying;
    long rss = std::atol(dump["process.rssKb"].c_str());
    if (fig.games >= 1 && fig.rssAfterFirstGameKb == 0) fig.rssAfterFirstGameKb = rss;
    fig.rssAtEndKb = rss;
  }
  return fig;
}

class Soak : public ::testing::TestWithParam<int> {};

TEST_P(Soak, TheBotPlaysOnWithNothingLostOrGrowing) {
  const int variant = GetParam();
  const int frames = soakFrames();
  TempDir dir;
  // A small quarantine keeps the sanitizer's own hold on freed memory from looking like growth.
  GameRun run = runGame(dir, {"--seed", std::to_string(variant), "--frame-ms", std::to_string(kFrameMs)},
                        botScript(variant, frames), "BROVKA_DUMP_MEMORY=1 ASAN_OPTIONS=detect_leaks=1:quarantine_size_mb=16");
  ASSERT_EQ(run.exitCode, 0) << run.output;
  for (const char* fault : {"AddressSanitizer", "LeakSanitizer", "runtime error"})
    EXPECT_EQ(run.output.find(fault), std::string::npos) << run.output;

  SoakFigures fig = readDumps(dir, frames);
  std::printf("soak variant %d: %d frames (%d s of game time), %d games ended, %d stages completed (best stage %d), "
              "RSS %ld KB after the first game, %ld KB at the end\n",
              variant, frames, frames * kFrameMs / 1000, fig.games, fig.stagesCompleted, fig.bestStage,
              fig.rssAfterFirstGameKb, fig.rssAtEndKb);
  for (const auto& [played, dumps] : fig.variantsPlayed) std::printf("  variant %s in play at %d dumps\n", played.c_str(), dumps);
  EXPECT_GE(fig.games, 2) << "the bot should end games over and over";
  EXPECT_GT(fig.variantsPlayed[std::to_string(variant)], 0) << "the variant asked for never got played";
  ASSERT_GT(fig.rssAfterFirstGameKb, 0);
  // Leaks per game would add up over the games; allow a margin for the allocator's noise.
  EXPECT_LE(fig.rssAtEndKb, fig.rssAfterFirstGameKb + fig.rssAfterFirstGameKb / 10 + 16 * 1024);

  // Every Top-20 file the games wrote reads back as a table.
  int tables = 0, named = 0;
  for (const auto& entry : fs::directory_iterator(dir.path)) {
    std::string file = entry.path().filename().string();
    if (file.rfind("rovkav4-", 0) != 0 || file.find('_') != std::string::npos || file.find('.') != std::string::npos)
      continue;
    std::string bytes = dir.read(file);
    glass::Top20Entry table[glass::kTop20Rows];
    EXPECT_TRUE(glass::decodeTable(reinterpret_cast<const uint8_t*>(bytes.data()), static_cast<int>(bytes.size()), table))
        << file;
    ++tables;
    for (const glass::Top20Entry& e : table) named += std::string(e.name).rfind("---", 0) != 0;
  }
  std::printf("  %d Top-20 tables, %d entries made by the bot's games\n", tables, named);
  EXPECT_GE(tables, 1);
}

INSTANTIATE_TEST_SUITE_P(Variants, Soak, ::testing::Range(1, 7));

}  // namespace
