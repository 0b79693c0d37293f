// SPDX-FileCopyrightText: 2026 The br-ROVKA developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Golden replays: recorded sessions of the whole game (NAME.rec, written by --record) replayed
// frame for frame with --script and --frame-ms; the state at the end of each is compared line for
// line with the expected dump NAME.dump committed beside it.
//
// BROVKA_GOLDEN_RECORD=1 turns the same tests into the recorder (tools/record-golden.sh): each
// session's input (NAME.play, written by hand, or played by the bot below when the file says
// "# bot") is played once with --record, and the recording and its final dump are written back
// into tests/golden/ for review.
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <dirent.h>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "audio/audio.h"
#include "game_runner.h"
#include "glass/game.h"
#include "glass/grid.h"
#include "glass/top20.h"
#include "glass/view.h"
#include "platform/script.h"
#include "platform/win.h"
#include "shell/harness.h"
#include "shell/labels.h"
#include "shell/shell.h"
#include "shell/startup.h"
#include "shell/window.h"
#include "support/files.h"
#include "support/random.h"

namespace {

using testing_support::GameRun;
using testing_support::runGame;
using testing_support::TempDir;

constexpr int kFrameMs = 10;
const std::string kGoldenDir = std::string(BROVKA_SOURCE_DIR) + "/tests/golden/";

std::string readText(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

void writeText(const std::string& path, const std::string& text) {
  std::ofstream(path, std::ios::binary) << text;
}

bool recording() {
  const char* v = std::getenv("BROVKA_GOLDEN_RECORD");
  return v && *v && *v != '0';
}

// Session names: every NAME.play of the folder.
std::vector<std::string> sessionNames() {
  std::vector<std::string> names;
  if (DIR* d = opendir(kGoldenDir.c_str())) {
    while (dirent* e = readdir(d)) {
      std::string n = e->d_name;
      if (n.size() > 5 && n.compare(n.size() - 5, 5, ".play") == 0) names.push_back(n.substr(0, n.size() - 5));
    }
    closedir(d);
  }
  std::sort(names.begin(), names.end());
  return names;
}

// The value of a "# key value" header line of a session, empty when absent.
std::string header(const std::string& play, const std::string& key) {
  std::istringstream in(play);
  for (std::string line; std::getline(in, line);) {
    if (line.rfind("# " + key, 0) != 0) continue;
    std::string rest = line.substr(2 + key.size());
    rest.erase(0, rest.find_first_not_of(' '));
    return rest.empty() ? "1" : rest;
  }
  return "";
}

// "# table low": every variant's Top-20 file holds scores 20 down to 1, so any finished game
// takes a place and asks for a name.
void prepareDir(const TempDir& dir, const std::string& play) {
  if (header(play, "table") != "low") return;
  for (int v = 1; v <= 6; ++v) {
    glass::Top20Entry table[glass::kTop20Rows];
    glass::defaultTable(table);
    for (int k = 0; k < glass::kTop20Rows; ++k) table[k].score = glass::kTop20Rows - k;
    dir.write(glass::tableFileName(v), glass::encodeTable(table));
  }
}

// Frames of the session's "# checkpoint F" lines: the state is compared there too.
std::vector<int> checkpoints(const std::string& play) {
  std::vector<int> frames;
  std::istringstream in(play);
  for (std::string line; std::getline(in, line);) {
    int frame = 0;
    if (std::sscanf(line.c_str(), "# checkpoint %d", &frame) == 1) frames.push_back(frame);
  }
  return frames;
}

// The recording with a dump at each checkpoint and one of the last frame before its quit.
std::string withDumps(const std::string& rec, const std::vector<int>& frames) {
  std::istringstream in(rec);
  std::string out;
  int quitFrame = -1;
  for (std::string line; std::getline(in, line);) {
    int frame = 0;
    char word[16] = {};
    if (std::sscanf(line.c_str(), "%d %15s", &frame, word) == 2 && std::string(word) == "quit") {
      quitFrame = frame;
      continue;
    }
    out += line + "\n";
  }
  for (int f : frames) out += std::to_string(f) + " dump checkpoint-" + std::to_string(f) + ".txt\n";
  if (quitFrame < 1) return out;
  out += std::to_string(quitFrame - 1) + " dump final.txt\n" + std::to_string(quitFrame) + " quit\n";
  return out;
}

// Replays the recording; the dumps of its checkpoints and its end, each under a "== " heading.
std::string replay(const TempDir& dir, const std::string& play, const std::string& rec, GameRun& run) {
  prepareDir(dir, play);
  std::vector<int> frames = checkpoints(play);
  run = runGame(dir, {"--frame-ms", std::to_string(kFrameMs)}, withDumps(rec, frames));
  std::string dumps;
  for (int f : frames) dumps += "== frame " + std::to_string(f) + "\n" + dir.read("checkpoint-" + std::to_string(f) + ".txt");
  std::string last = dir.read("final.txt");
  if (last.empty()) return "";
  return dumps + "== end\n" + last;
}

// ---- The bot: plays the glass well enough to finish stages, inside this process. -------------

// The cubes a landing at pos would collect, all settling included, on a copy of the grid.
int collectedAfterLanding(const glass::GlassGrid& g, int pos, int centre, const int* ring, int minLength,
                          int& topRow) {
  glass::GlassGrid s;
  glass::initGrid(s, g.width, g.height);
  std::copy(g.cells.get(), g.cells.get() + g.cellCount, s.cells.get());
  glass::stampRing(s, pos, ring);
  glass::setCell(s, pos, centre);
  int total = 0;
  std::vector<int> cells(glass::kRemovedCapacity), colours(glass::kRemovedCapacity);
  for (;;) {
    while (glass::settleStep(s)) {
    }
    int n = glass::findLines(s, minLength, cells.data(), colours.data(), glass::kRemovedCapacity);
    if (n == 0) break;
    total += n;
    for (int i = 0; i < n; ++i) glass::setCell(s, cells[i], glass::kEmpty);
  }
  topRow = s.height;
  for (int i = 0; i < s.cellCount; ++i)
    if (s.cells[i] > 0) {
      topRow = i / s.width;
      break;
    }
  glass::destroyGrid(s);
  return total;
}

// Equal-coloured neighbours of the landed figure's cubes: placements that build towards a run.
int likeNeighbours(const glass::GlassGrid& g, int pos, int centre, const int* ring) {
  int count = 0;
  auto around = [&](int cell, int colour) {
    if (colour <= 0) return;
    const int w = g.width;
    for (int d : {-1, 1, w, -w, w - 1, w + 1, -w - 1, -w + 1})
      if (glass::cellAt(g, cell + d) == colour) count += 1;
  };
  around(pos, centre);
  for (int k = 1; k <= 8; ++k)
    if (ring[k] > 0) around(glass::ringCell(g, pos, k), ring[k]);
  return count;
}

struct Plan {
  int ring[glass::kRingSize] = {};
  int column = 0;
};

Plan choosePlacement() {
  const glass::GlassGame& game = glass::game;
  const glass::GlassGrid& g = *game.grid;
  Plan best;
  long bestValue = -1000000000L;
  int ring[glass::kRingSize];
  std::copy(game.figureRing, game.figureRing + glass::kRingSize, ring);
  for (int turn = 0; turn < 4; ++turn) {
    if (turn > 0 && !glass::rotateRing(g, game.figurePos, ring, 2)) break;
    for (int dir : {-1, 1}) {
      for (int pos = game.figurePos;; pos += dir) {
        if (pos != game.figurePos &&
            (glass::cellAt(g, pos) != glass::kEmpty || glass::ringCollides(g, pos, ring)))
          break;
        int land = pos;
        while (glass::cellAt(g, land + g.width) == glass::kEmpty && !glass::ringCollides(g, land + g.width, ring))
          land += g.width;
        int topRow = 0;
        int collected = collectedAfterLanding(g, land, game.figureCentre, ring, game.minLineLength, topRow);
        long value = collected * 1000L + likeNeighbours(g, land, game.figureCentre, ring) * 40L + topRow * 30L +
                     (land / g.width) * 5L;
        if (value > bestValue) {
          bestValue = value;
          std::copy(ring, ring + glass::kRingSize, best.ring);
          best.column = pos % g.width;
        }
      }
    }
  }
  return best;
}

// Runs the whole game in this process like main() does, playing the glass with the bot from the
// first figure on until the second stage has run for 3 s or frames run out; the input it gave
// is returned as a script.
std::string playWithBot(const std::string& opening, int frames) {
  using platform::ScriptCommand;
  using platform::ScriptOp;
  using namespace platform;  // the VK_ names
  std::string script = opening;
  std::string error;
  shell::harness.options.fixedFrameMs = kFrameMs;
  shell::harness.options.seedGiven = true;
  shell::harness.options.seed = 1;
  shell::harness.options.scriptPath = "opening.txt";
  writeText("opening.txt", opening);
  if (!platform::loadScript("opening.txt", shell::harness.script, error)) {
    ADD_FAILURE() << error;
    return "";
  }
  support::setResourceBase(std::string(BROVKA_RES_DIR) + "/../");
  shell::startHarness();
  support::seedRandom(shell::harness.seedUsed);
  shell::chooseWindowSize();
  shell::loadLabelTable(shell::kLabelFile);
  glass::setUpGlassScreen();
  if (!shell::createGLWindow(shell::glWindow.windowWidth, shell::glWindow.windowHeight)) {
    ADD_FAILURE() << "no window";
    return "";
  }
  audio::initSound();
  shell::setUpGame();
  shell::shell.windowActive = 1;
  platform::showCursor(false);
  shell::harnessBeforeLoop();

  int heldKey = 0;  // a key pressed last frame, released this frame
  bool dropping = false;
  int planned = 0;  // figurePos the plan was made for
  Plan plan;
  auto key = [&](bool down, int vk, const char* name) {
    ScriptCommand c;
    c.op = ScriptOp::Key;
    c.a = down ? 1 : 0;
    c.b = vk;
    platform::deliverScriptInput(c);
    script += std::to_string(shell::harness.frame) + " key " + (down ? "down " : "up ") + name + "\n";
  };
  const char* names[256] = {};
  names[VK_LEFT] = "VK_LEFT";
  names[VK_RIGHT] = "VK_RIGHT";
  names[VK_UP] = "VK_UP";
  names[VK_DOWN] = "VK_DOWN";
  names[VK_RETURN] = "VK_RETURN";
  auto tap = [&](int vk) {
    key(true, vk, names[vk]);
    heldKey = vk;
  };
  int lastFrame = -1;
  int secondStageFrame = 0;  // the bot stops a little after the first stage is done
  while (!shell::shell.quitRequested && shell::harness.frame < frames &&
         (secondStageFrame == 0 || shell::harness.frame < secondStageFrame + 300)) {
    // An iteration that only dispatched a message leaves the frame number as it was: the bot
    // acts once a frame, before the frame runs.
    if (shell::harness.frame == lastFrame) {
      shell::runLoopIteration();
      continue;
    }
    lastFrame = shell::harness.frame;
    const glass::GlassGame& game = glass::game;
    if (secondStageFrame == 0 && game.stage >= 2 && !game.awaitingPlayer) secondStageFrame = shell::harness.frame;
    if (shell::harness.frame % 500 == 0)
      std::fprintf(stderr, "bot: frame %d, stage %d, %d cubes, score %d\n", shell::harness.frame, game.stage,
                   game.cubesCollected, game.score);
    bool playing = shell::shell.glassScreenActive && game.chooserState == 2 && game.gameOverState == 0;
    if (heldKey) {
      key(false, heldKey, names[heldKey]);
      heldKey = 0;
    } else if (playing && game.awaitingPlayer && shell::harness.frame % 50 == 0) {
      if (dropping) key(false, VK_DOWN, "VK_DOWN");
      dropping = false;
      tap(VK_RETURN);  // a stage result: go on
    } else if (playing && !game.awaitingPlayer && game.figurePos != 0 && game.entryDelay <= 0) {
      if (game.figurePos != planned && !dropping) {
        plan = choosePlacement();
        planned = game.figurePos;
      }
      if (!dropping) {
        int column = game.figurePos % game.grid->width;
        if (!std::equal(plan.ring, plan.ring + glass::kRingSize, game.figureRing)) tap(VK_UP);
        else if (column < plan.column) tap(VK_RIGHT);
        else if (column > plan.column) tap(VK_LEFT);
        else {
          key(true, VK_DOWN, "VK_DOWN");
          dropping = true;
        }
        // A plan the figure can no longer follow (it fell past a ledge) is dropped where it is.
        if (game.figurePos != planned) planned = game.figurePos;
      }
    } else if (dropping && game.figurePos == 0) {
      key(false, VK_DOWN, "VK_DOWN");
      dropping = false;
      planned = 0;
    }
    shell::runLoopIteration();
  }
  script += std::to_string(shell::harness.frame) + " quit\n";
  audio::stopAllSounds();
  audio::shutdownSound();
  shell::killGLWindow();
  shell::clearLabelTable();
  return script;
}

// The "== " sections of a replay's dumps, in order, each with its lines.
std::vector<std::pair<std::string, std::string>> splitDump(const std::string& text) {
  std::vector<std::pair<std::string, std::string>> sections;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) {
    if (line.rfind("== ", 0) == 0) sections.emplace_back(line.substr(3), "");
    else if (!sections.empty()) sections.back().second += line + "\n";
  }
  return sections;
}

std::string sectionNames(const std::vector<std::pair<std::string, std::string>>& sections) {
  std::string names;
  for (const auto& s : sections) names += s.first + "; ";
  return names;
}

class Golden : public ::testing::TestWithParam<std::string> {};

TEST_P(Golden, ReplayEndsInTheExpectedState) {
  const std::string name = GetParam();
  const std::string play = readText(kGoldenDir + name + ".play");
  TempDir dir;
  if (recording()) {
    std::string input = play;
    if (!header(play, "bot").empty()) {
      // The bot plays in this process, in the session's directory, after the opening lines.
      char oldDir[4096] = {};
      ASSERT_NE(getcwd(oldDir, sizeof oldDir), nullptr);
      ASSERT_EQ(chdir(dir.path.c_str()), 0);
      prepareDir(dir, play);
      input = playWithBot(play, std::atoi(header(play, "bot").c_str()));
      ASSERT_EQ(chdir(oldDir), 0);
      ASSERT_FALSE(input.empty()) << "the bot did not play";
      TempDir clean;
      prepareDir(clean, play);
      GameRun made = runGame(clean, {"--frame-ms", std::to_string(kFrameMs), "--seed", "1", "--record", "rec.txt"},
                             input);
      ASSERT_EQ(made.exitCode, 0) << made.output;
      writeText(kGoldenDir + name + ".rec", clean.read("rec.txt"));
    } else {
      prepareDir(dir, play);
      // A fixed seed, so that recording again after a change shows only what the change did.
      GameRun made = runGame(dir, {"--frame-ms", std::to_string(kFrameMs), "--seed", "1", "--record", "rec.txt"},
                             input);
      ASSERT_EQ(made.exitCode, 0) << made.output;
      writeText(kGoldenDir + name + ".rec", dir.read("rec.txt"));
    }
  }
  const std::string rec = readText(kGoldenDir + name + ".rec");
  ASSERT_FALSE(rec.empty()) << name << ".rec is missing: run tools/record-golden.sh";
  TempDir run;
  GameRun replayed;
  const std::string dump = replay(run, play, rec, replayed);
  ASSERT_EQ(replayed.exitCode, 0) << replayed.output;
  ASSERT_FALSE(dump.empty()) << replayed.output;
  if (recording()) {
    writeText(kGoldenDir + name + ".dump", dump);
    return;
  }
  const std::string expected = readText(kGoldenDir + name + ".dump");
  ASSERT_FALSE(expected.empty()) << name << ".dump is missing: run tools/record-golden.sh";
  // Record by record within each "== " section, so a failure names what changed, what is new
  // and what went missing.
  auto sections = splitDump(dump), wanted = splitDump(expected);
  EXPECT_EQ(sectionNames(sections), sectionNames(wanted));
  int reported = 0;
  for (const auto& [heading, want] : wanted) {
    const auto found = std::find_if(sections.begin(), sections.end(), [&](const auto& g) { return g.first == heading; });
    if (found == sections.end()) continue;
    const auto got = testing_support::readDump(found->second);
    const auto values = testing_support::readDump(want);
    for (const auto& [field, value] : values) {
      auto it = got.find(field);
      if (reported >= 20) break;
      if (it == got.end()) {
        ADD_FAILURE() << name << " " << heading << ": " << field << " is missing (expected \"" << value << "\")";
        reported += 1;
      } else if (it->second != value) {
        ADD_FAILURE() << name << " " << heading << ": " << field << " \"" << it->second << "\", expected \"" << value << "\"";
        reported += 1;
      }
    }
    for (const auto& [field, value] : got)
      if (reported < 20 && !values.count(field)) {
        ADD_FAILURE() << name << " " << heading << ": new record " << field << " \"" << value << "\"";
        reported += 1;
      }
  }
}

INSTANTIATE_TEST_SUITE_P(Sessions, Golden, ::testing::ValuesIn(sessionNames()),
                         [](const ::testing::TestParamInfo<std::string>& session) {
                           std::string n = session.param;
                           std::replace_if(n.begin(), n.end(), [](char c) { return !std::isalnum(static_cast<unsigned char>(c)); }, '_');
                           return n;
                         });

}  // namespace
