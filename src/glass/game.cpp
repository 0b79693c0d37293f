// SPDX-FileCopyrightText: 2026 The br-ROVKA developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The glass game record, its sound sources, the whole-frame step and the harness dump.
#include "glass/game.h"

#include <cstdio>

#include "audio/audio.h"
#include "glass/collection.h"
#include "glass/sounds.h"
#include "glass/stages.h"
#include "glass/variants.h"
#include "support/dump.h"
#include "ui/animated.h"

namespace glass {

// Holds the one game record and the player's settings, and runs the glass screen's frame around
// them. runGlassFrame counts the display timers down, lets the chooser and the game-over sequence
// act, and only then hands the keys to play. The sound helpers differ only in the audio source
// they use, and the dump writes the record out by name.
GlassGame game;
GlassSettings glassSettings;

void playEventSound(int buffer, float gain, float pitchLow, float pitchHigh, int pitchSteps, int looping) {
  audio::playSound(audio::sound.sourceRight, buffer, looping, gain, pitchLow, pitchHigh, pitchSteps);
}
void playSettleSound(int buffer, float gain, float pitchLow, float pitchHigh, int pitchSteps, int looping) {
  audio::playSound(audio::sound.sourceLeft, buffer, looping, gain, pitchLow, pitchHigh, pitchSteps);
}
void playFigureSound(int buffer, float gain, float pitchLow, float pitchHigh, int pitchSteps, int looping) {
  audio::playSound(audio::sound.sourceCentre, buffer, looping, gain, pitchLow, pitchHigh, pitchSteps);
}

// The product is made in long long because stageCubes * 100 could overflow an int. With a target
// of 50, 10 cubes give 20 and 11 give 22, so a test for more than 20 first passes at 11. The
// result can exceed 100.
int stageProgress() {
  if (game.stageTarget == 0) return 0;
  return static_cast<int>(static_cast<long long>(game.stageCubes) * 100 / game.stageTarget);
}

// These timers run on through the chooser and the game-over sequence. The fall, entry and drop
// timers are counted in stepGlass and stand still there.
void countDownGlassTimers() {
  ui::countDown(game.panelKeyLock);
  ui::countDown(game.lastShowTimer);
  ui::countDown(game.removalTimer);
  ui::countDown(game.bonusCooldown);
}

void runGlassFrame(bool left, bool right, bool turn, bool drop) {
  countDownGlassTimers();
  if (stepChooser(left, right, turn)) return;
  stepGameOver(left, right, turn, drop);
  // Read after stepGameOver, so a state it has just changed already counts in this frame.
  if (game.gameOverState == 0 && !game.awaitingPlayer) stepGlass(left, right, turn, drop);
}

void writeGlassDump(support::DumpWriter& w) {
  using support::dumpInt;
  using support::dumpInts;
  dumpInt(w, "glass.variant", game.variant);
  dumpInt(w, "glass.stage", game.stage);
  dumpInt(w, "glass.stageTarget", game.stageTarget);
  dumpInt(w, "glass.score", game.score);
  dumpInt(w, "glass.fallInterval", game.fallInterval);
  dumpInt(w, "glass.figurePos", game.figurePos);
  dumpInt(w, "glass.figureCentre", game.figureCentre);
  dumpInts(w, "glass.figureRing", game.figureRing, kRingSize);
  dumpInt(w, "glass.nextCentre", game.nextCentre);
  dumpInts(w, "glass.nextRing", game.nextRing, kRingSize);
  dumpInt(w, "glass.gameOverState", game.gameOverState);
  dumpInt(w, "glass.chooserState", game.chooserState);
  dumpInt(w, "glass.cubesCollected", game.cubesCollected);
  dumpInt(w, "glass.stageCubes", game.stageCubes);
  dumpInt(w, "glass.chainCount", game.chainCount);
  dumpInt(w, "glass.chainBonus", game.chainBonus);
  dumpInt(w, "glass.awaitingPlayer", game.awaitingPlayer ? 1 : 0);
  dumpInt(w, "glass.campaignResult", game.campaignResult);
  dumpInt(w, "glass.minLineLength", game.minLineLength);
  // The histograms are written in their held form: an empty one reads 1 to 8, and a count of 3 at
  // index 2 reads 6.
  dumpInts(w, "glass.chainHistogramGame", game.chainHistogramGame, kHistogramBuckets);
  dumpInts(w, "glass.chainHistogramStage", game.chainHistogramStage, kHistogramBuckets);
  dumpInts(w, "glass.sizeHistogramGame", game.sizeHistogramGame, kHistogramBuckets);
  dumpInts(w, "glass.sizeHistogramStage", game.sizeHistogramStage, kHistogramBuckets);
  // Before a game has set its grid, the grid of the current variant is written instead.
  const GlassGrid* grid = game.grid ? game.grid : &variantGrid(game.variant);
  dumpInt(w, "glass.grid.width", grid ? grid->width : 0);
  dumpInt(w, "glass.grid.height", grid ? grid->height : 0);
  // Without cells the dump ends after the two size records.
  if (!grid || !grid->cells) return;
  for (int r = 0; r < grid->height; ++r) {
    char name[40];
    std::snprintf(name, sizeof name, "glass.grid.row.%d", r);
    dumpInts(w, name, grid->cells.get() + r * grid->width, grid->width);
  }
}

}  // namespace glass
