// SPDX-FileCopyrightText: 2026 The br-ROVKA developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The glass engine's costs: line finding on the fullest glass, one complete landing, and whole
// games of every variant played by a simple bot through the frame step at 16 ms a frame.
#include <benchmark/benchmark.h>

#include <cstring>

#include "glass/collection.h"
#include "glass/figures.h"
#include "glass/game.h"
#include "glass/hooks.h"
#include "glass/stages.h"
#include "glass/variants.h"
#include "shell/shell.h"
#include "support/random.h"

using namespace glass;

namespace {

constexpr int kFrameMs = 16;
constexpr int kFrameCap = 2000000;  // a bot game never runs longer than this

// Every playing cell of the 17 x 17 glass holds a cube.
void fillGlass(GlassGrid& g, uint32_t seed) {
  support::seedRandom(seed);
  clearGrid(g);
  for (int r = 0; r < g.lastRow; ++r)
    for (int c = 1; c < g.width - 1; ++c) g.cells[r * g.width + c] = support::randomInRange(1, 9);
}

void BM_FindLinesFullest17x17(benchmark::State& state) {
  GlassGrid g;
  initGrid(g, 17, 17);
  fillGlass(g, 1);
  int cells[kRemovedCapacity];
  int colours[kRemovedCapacity];
  int found = 0;
  for (auto _ : state) {
    found = findLines(g, 3, cells, colours, kRemovedCapacity);
    benchmark::DoNotOptimize(found);
    benchmark::ClobberMemory();
  }
  state.counters["cells"] = found;
  destroyGrid(g);
}
BENCHMARK(BM_FindLinesFullest17x17);

// A figure lands on a half-filled variant-1 glass: stamp, first collection, gravity until rest,
// second collection and scoring.
void BM_Landing(benchmark::State& state) {
  game = GlassGame{};
  GlassGrid& g = selectVariant(1);
  resetGame();
  game.stage = 1;
  game.stageTarget = 1001;
  clearGrid(g);
  // Rows 7 to 12 in a pattern without lines; the figure closes a column and the fall makes more.
  static const char* const rows[] = {"#.45.12.3.#", "#.12.45.6.#", "#345612345#", "#612345612#", "#456123456#",
                                     "#123456123#"};
  for (int r = 0; r < 6; ++r)
    for (int c = 1; c < g.width - 1; ++c) {
      char ch = rows[r][c];
      g.cells[(r + 7) * g.width + c] = ch == '.' ? 0 : ch - '0';
    }
  int saved[11 * 14];
  std::memcpy(saved, g.cells.get(), sizeof saved);
  const int pos = 5 * g.width + 1 + 1;  // centre above column 2
  int collected = 0;
  for (auto _ : state) {
    std::memcpy(g.cells.get(), saved, sizeof saved);
    game.figurePos = pos;
    game.figureCentre = 4;
    for (int& v : game.figureRing) v = 0;
    game.figureRing[6] = 4;  // below: with the centre, on top of the 4 in row 7
    game.figureRing[4] = 3;
    landFigure();
    collect(false);
    while (settleStep(g)) {
    }
    collect(true);
    collected = game.lastCollected;
    benchmark::ClobberMemory();
  }
  state.counters["cubes"] = collected;
}
BENCHMARK(BM_Landing);

// Frames without input: figures fall at their speed, land in the middle, and the glass fills up.
// The engine's own cost per frame, without a player deciding anything.
void BM_FrameWithoutInput(benchmark::State& state) {
  shell::frameClock.frameMs = kFrameMs;
  glassHooks.showGlassScreen = nullptr;
  game = GlassGame{};
  support::seedRandom(5);
  startExtraGame(1);
  for (auto _ : state) {
    if (game.awaitingPlayer && game.panelKeyLock == 0) continueAfterPanel();
    runGlassFrame(false, false, false, false);
    if (game.chooserState != 2) startExtraGame(1);
  }
  state.SetItemsProcessed(state.iterations());
  resetGlassHooks();
}
BENCHMARK(BM_FrameWithoutInput);

uint32_t botState = 2463534242u;
uint32_t botRandom() {
  botState ^= botState << 13;
  botState ^= botState >> 17;
  botState ^= botState << 5;
  return botState;
}

// Steers each figure to the place where it lands deepest beside cubes of its colours: for every
// turn and column it lets a copy fall on the current glass. Cheap next to the frames it plays.
struct Bot {
  int figures = -1;
  int targetColumn = 0;
  int turnsLeft = 0;
  int stuckFrames = 0;
  int lastPos = 0;
};

int sameColourNeighbours(const GlassGrid& g, int cell, int colour) {
  int n = 0;
  for (int d : {-1, 1, -g.width, g.width, -g.width - 1, -g.width + 1, g.width - 1, g.width + 1})
    n += cellAt(g, cell + d) == colour;
  return n;
}

void choosePlace(Bot& bot) {
  const GlassGrid& g = *game.grid;
  int best = -1000000;
  bot.targetColumn = game.figurePos % g.width;
  bot.turnsLeft = 0;
  for (int turns = 0; turns < 4; ++turns) {
    int ring[kRingSize];
    for (int k = 0; k < kRingSize; ++k) ring[k] = game.figureRing[k];
    if (turns > 0 && !rotateRing(g, game.figurePos, ring, -2 * turns)) continue;
    for (int c = 1; c < g.width - 1; ++c) {
      int pos = (game.figurePos / g.width) * g.width + c;
      if (cellAt(g, pos) != 0 || ringCollides(g, pos, ring)) continue;
      while (cellAt(g, pos + g.width) == 0 && !ringCollides(g, pos + g.width, ring)) pos += g.width;
      int score = 4 * (pos / g.width);
      if (game.figureCentre > 0 && game.figureCentre < kBrushColour)
        score += 3 * sameColourNeighbours(g, pos, game.figureCentre);
      for (int k = 1; k <= 8; ++k)
        if (ring[k] > 0) score += 3 * sameColourNeighbours(g, ringCell(g, pos, k), ring[k]);
      score += static_cast<int>(botRandom() % 3);
      if (score > best) {
        best = score;
        bot.targetColumn = c;
        bot.turnsLeft = turns;
      }
    }
  }
}

void botControls(Bot& bot, bool& left, bool& right, bool& turn, bool& drop) {
  if (game.figurePos <= 0 || game.settleSteps > 0 || game.stagePause > 0) return;
  if (bot.figures != game.figuresThisStage) {
    bot.figures = game.figuresThisStage;
    bot.stuckFrames = 0;
    choosePlace(bot);
  }
  if (game.figureCentre == kBrushColour) return;  // let the brush fall through
  if (bot.turnsLeft > 0) {
    if (game.turnSoundLock == 0) {
      turn = true;
      bot.turnsLeft -= 1;
    }
    return;
  }
  int column = game.figurePos % game.grid->width;
  bot.stuckFrames = game.figurePos == bot.lastPos ? bot.stuckFrames + 1 : 0;
  bot.lastPos = game.figurePos;
  if (column == bot.targetColumn || bot.stuckFrames > 3) {
    drop = true;
  } else if (column < bot.targetColumn) {
    right = true;
  } else {
    left = true;
  }
}

int botCampaignFence() { return 3; }

// One whole game; the number of frames it took.
int playBotGame(int variant, uint32_t seed, int& stageReached) {
  game = GlassGame{};
  glassSettings = GlassSettings{};
  support::seedRandom(seed);
  botState = seed * 2654435761u + 1;
  if (variant == kCampaignVariant)
    startCampaignGlass();
  else
    startExtraGame(variant);
  Bot bot;
  int frames = 0;
  stageReached = 1;
  while (frames < kFrameCap) {
    bool left = false, right = false, turn = false, drop = false;
    if (game.awaitingPlayer) {
      if (game.panelKeyLock == 0) continueAfterPanel();
    } else {
      botControls(bot, left, right, turn, drop);
    }
    runGlassFrame(left, right, turn, drop);
    ++frames;
    if (game.stage > stageReached) stageReached = game.stage;
    // The game is over once the next one waits behind the chooser, or the round went back.
    if (game.chooserState != 2 || (variant == kCampaignVariant && !game.campaignGlass)) break;
  }
  return frames;
}

void BM_BotGame(benchmark::State& state) {
  const int variant = static_cast<int>(state.range(0));
  shell::frameClock.frameMs = kFrameMs;
  glassHooks.campaignFence = botCampaignFence;
  glassHooks.showGlassScreen = nullptr;
  uint32_t seed = 1;
  long long totalFrames = 0;
  int games = 0;
  long long stages = 0;
  for (auto _ : state) {
    int stageReached = 0;
    totalFrames += playBotGame(variant, seed++, stageReached);
    stages += stageReached;
    ++games;
  }
  state.SetItemsProcessed(totalFrames);
  state.counters["frames/game"] = static_cast<double>(totalFrames) / games;
  state.counters["stages/game"] = static_cast<double>(stages) / games;
  state.counters["ns/frame"] =
      benchmark::Counter(static_cast<double>(totalFrames), benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
  resetGlassHooks();
}
BENCHMARK(BM_BotGame)->DenseRange(1, 7)->Unit(benchmark::kMillisecond);

}  // namespace
