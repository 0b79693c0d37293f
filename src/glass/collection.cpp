// SPDX-FileCopyrightText: 2026 The br-ROVKA developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Collection and scoring: the two collections of a landing, the settling between them, chains,
// line points, speed-up, stage completion and the histograms.
#include "glass/collection.h"

#include "glass/game.h"
#include "glass/hooks.h"
#include "glass/sounds.h"
#include "glass/stages.h"
#include "shell/shell.h"

namespace glass {

// Scores a landing: it removes lines from the glass, lets the rest settle, collects again and
// turns the total into points, a chain link and a faster fall. A call of collect(false) only banks
// its cubes in pendingCubes; settlePhase then steps the grid and finishes with collect(true),
// which scores both batches as one. The state lives in the shared game object, with each histogram
// kept for the game and for the stage. Histograms store their counts with an offset, so
// clearHistogram must fill them before anything is recorded.
static constexpr int kRemovalShowMs = 1500;
static constexpr int kLastResultShowMs = 2500;
static constexpr int kSettleStepMs = 50;
static constexpr int kChainStep = 11;
static constexpr int kChainLinksMax = 9;
static constexpr int kFallIntervalMinMs = 200;
static constexpr int kFallIntervalMaxMs = 1200;

int currentMinLineLength() {
  int length = 3;
  if (game.variant == 4) length = 4;
  if (game.variant == 5 && game.stage >= 4) length = 4;
  if (game.variant == 7) length = game.minLineLength;
  // Comes last so that stage 9 overrides every variant, including the length that variant 7
  // carries in game.minLineLength.
  if (game.stage == 9) length = 4;
  return length;
}

int collectLines() {
  GlassGrid& grid = *game.grid;
  game.minLineLength = currentMinLineLength();
  int count = findLines(grid, game.minLineLength, game.removedCells, game.removedColours, kRemovedCapacity);
  for (int k = 0; k < count; ++k) setCell(grid, game.removedCells[k], kEmpty);
  game.removedCount = count;
  game.removalTimer = kRemovalShowMs;
  return count;
}

// The extras add up: 5 cubes give 25, 6 give 54, 10 give 90 + 30 = 120, and 14 give 126 + 42 + 28
// = 196.
int linePointsFor(int n) {
  int points = n < 6 ? n * n : 9 * n;
  if (n > 9) points += 3 * n;
  if (n > 13) points += 2 * n;
  return points;
}

static int fallSpeedUpMs() {
  if (game.stage == 1) return 10;
  if (game.stage == 9) return 50;
  return 5;
}

void collect(bool final) {
  int removed = collectLines();
  if (removed < 0) removed = 0;
  if (!final) {
    game.pendingCubes += removed;
    if (removed > 0) game.collectedNow = removed;
    return;
  }
  // Both batches count as one size: 3 banked and 4 now give 7 cubes and 63 points, where separate
  // scoring would give 9 + 16.
  int n = removed + (game.pendingCubes > 0 ? game.pendingCubes : 0);
  game.pendingCubes = n;

  if (n < 1) {
    endChain();
  } else {
    if (game.chainCount > kChainLinksMax - 1) endChain();  // a tenth link starts a new chain
    if (game.chainBonus == 0) game.chainCount = 0;
    game.chainCount += 1;
    // Added before it is raised, so the first link earns 0, the second 11 and the ninth 88.
    game.score += game.chainBonus;
    game.lastChainBonus = game.chainBonus;
    game.chainPoints += game.chainBonus;
    game.stageChainPoints += game.chainBonus;
    game.chainBonus += kChainStep;
  }

  if (n > 0) {
    game.fallInterval -= fallSpeedUpMs();
    if (game.fallInterval < kFallIntervalMinMs) game.fallInterval = kFallIntervalMinMs;
    if (game.fallInterval > kFallIntervalMaxMs) game.fallInterval = kFallIntervalMaxMs;
    game.cubesCollected += n;
    int points = linePointsFor(n);
    game.linePoints += points;
    game.stageLinePoints += points;
    game.lastPoints = points;
    game.score += points;
    if (game.score > kScoreCut) game.score = kScoreCut;
    game.stageCubes += n;
    // The two pause conditions keep the stage bonus from being paid again while the stage is
    // already ending.
    if (game.stageCubes >= game.stageTarget && game.stagePause <= 0 && !game.stagePauseStarted) {
      endChain();
      game.score += 50 * game.stage;
      game.settleSteps = kStageEndSettleSteps;
      game.stagePause = kStagePauseMs;
    }
  }

  game.pendingCubes = 0;
  game.lastCollected = n;
  if (n == 0) {
    game.lastPoints = 0;
  } else {
    if (game.lastPoints > game.bestPoints) game.bestPoints = game.lastPoints;
    game.lastShowTimer = kLastResultShowMs;
  }
  recordCollectionSize(n);
  hookRefreshLiveView(game.score, game.cubesCollected, game.chainPoints, game.linePoints);
}

void settlePhase() {
  if (!game.settleSoundOn) {
    game.settleSoundOn = true;
    playSettleSound(5, 0.5f, 0.5f, 0, 0, 1);
  }
  bool due = true;
  if (game.settleTimer > 0) {
    game.settleTimer -= shell::frameMs();
    due = game.settleTimer <= 0;
  }
  if (due) {
    game.settleTimer = kSettleStepMs;
    game.settleSteps -= 1;
    // A step that returns false ends the settling early, whatever steps were left.
    if (!settleStep(*game.grid)) game.settleSteps = 0;
  }
  if (game.settleSteps > 0) return;

  collect(true);
  game.settleSoundOn = false;
  int n = game.lastCollected;
  if (n == 0)
    playSettleSound(6, 0.4f, 0.8f);
  else if (n <= 3)
    playSettleSound(10, 0.8f, 1.0f);
  else if (n <= 6)
    playSettleSound(10, 0.85f, 0.8f);
  else
    playSettleSound(10, 0.9f, 0.6f);
}

void endChain() {
  // Recorded before the count is cleared; a chain of 0 or 1 links is ignored there, so calling
  // this without a chain is harmless.
  recordChain(game.chainCount);
  game.chainCount = 0;
  game.chainBonus = 0;
}

static void bump(int* gameHistogram, int* stageHistogram, int index) {
  // Larger values gather in the last bucket. There is no lower check, as both callers pass 0 or
  // more: 2 links and 3 cubes are their first buckets.
  if (index > kHistogramBuckets - 1) index = kHistogramBuckets - 1;
  gameHistogram[index] += 1;
  stageHistogram[index] += 1;
}

void recordChain(int links) {
  if (links <= 1) return;
  bump(game.chainHistogramGame, game.chainHistogramStage, links - 2);
}

void recordCollectionSize(int cubes) {
  if (cubes <= 2) return;
  bump(game.sizeHistogramGame, game.sizeHistogramStage, cubes - 3);
}

int histogramCount(const int* histogram, int index) {
  if (index < 0 || index >= kHistogramBuckets) return 0;
  // A cleared bucket k holds k + 1, which is taken off here: bucket 4 starts at 5, and after two
  // entries 7 reads as 2.
  return histogram[index] - (index + 1);
}

int histogramTotal(const int* histogram) {
  int total = 0;
  for (int k = 0; k < kHistogramBuckets; ++k) {
    int count = histogramCount(histogram, k);
    if (count > 0) total += count;
  }
  return total;
}

void clearHistogram(int* histogram) {
  for (int k = 0; k < kHistogramBuckets; ++k) histogram[k] = k + 1;
}

}  // namespace glass
