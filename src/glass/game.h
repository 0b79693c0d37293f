// SPDX-FileCopyrightText: 2026 The br-ROVKA developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The running glass game: the one GlassGame record, the player's settings, and the frame entry
// points the glass screen calls.
#pragma once

#include "glass/grid.h"

namespace support {
struct DumpWriter;
}

namespace glass {

inline constexpr int kBrushColour = 12;  // a centre colour that marks the brush; never stored in the grid
inline constexpr int kRemovedCapacity = 499;
inline constexpr int kHistogramBuckets = 8;
inline constexpr int kStoredPieceSlots = 3;

struct StoredPiece {
  int centre = 0;  // 0 = empty slot, 12 = the brush
  int left = 0;
};

struct GlassGame {
  // Figure and falling.
  GlassGrid* grid = nullptr;  // the grid of the current variant
  int variant = 1;
  int stage = 0;
  int figurePos = 0;  // centre cell of the falling figure; 0 = none in play
  int figureCentre = 0;
  int figureRing[kRingSize] = {};
  int nextCentre = 0;  // the preview; 0 = none yet
  int nextRing[kRingSize] = {};
  int spawnCells[9] = {};  // the 3 x 3 block around the spawn position, row by row
  int blockingCell = 0;
  int fallInterval = 1000;
  int fallTimer = 0;
  int entryDelay = 0;
  int dropLock = 0;
  bool dropping = false;
  bool landingGrace = false;
  int turnAnimation = 0;
  int turnSoundLock = 0;
  int figuresThisStage = 0;
  int settleSteps = 0;
  bool nearFull = false;
  int hintStage = 0;
  bool brushOffered = false;
  bool brushActive = false;
  int brushCharges = 0;
  int brushCooldown = 0;
  int savedInterval = 0;
  int savedDiscreteStep = 0;
  int bonusCooldown = 0;
  StoredPiece bonusSlots[kStoredPieceSlots];
  bool awaitingPlayer = false;
  int colourCount = 6;  // campaign rounds only

  // Collection, chains and scoring.
  int score = 0;
  int cubesCollected = 0;
  int stageCubes = 0;
  int linePoints = 0;
  int stageLinePoints = 0;
  int chainPoints = 0;
  int stageChainPoints = 0;
  int stageStartScore = 0;
  int pendingCubes = 0;
  int collectedNow = 0;
  int lastCollected = 0;
  int lastPoints = 0;
  int bestPoints = 0;
  int lastShowTimer = 0;
  int chainCount = 0;
  int chainBonus = 0;
  int lastChainBonus = 0;
  int minLineLength = 3;
  int removedCells[kRemovedCapacity] = {};
  int removedColours[kRemovedCapacity] = {};
  int removedCount = 0;
  int removalTimer = 0;
  int settleTimer = 0;
  bool settleSoundOn = false;
  // Held form: each bucket is its count plus (index + 1); see histogramCount.
  int chainHistogramGame[kHistogramBuckets] = {1, 2, 3, 4, 5, 6, 7, 8};
  int chainHistogramStage[kHistogramBuckets] = {1, 2, 3, 4, 5, 6, 7, 8};
  int sizeHistogramGame[kHistogramBuckets] = {1, 2, 3, 4, 5, 6, 7, 8};
  int sizeHistogramStage[kHistogramBuckets] = {1, 2, 3, 4, 5, 6, 7, 8};

  // Stages, game over, chooser, campaign hand-over.
  int stageTarget = 50;
  bool targetRaised = false;
  int stagePause = 0;
  bool stagePauseStarted = false;
  int gameOverState = 0;  // 0 playing, 1 just ended, 2 waiting, 3 ranking, 4 done, 5 entering a name
  int gameOverTimer = 0;
  int gameOverHold = 0;   // the short hold right after the end, before the wait
  int panelKeyLock = 0;
  int rankMarker = -1;    // Top-20 place of the finished game, -1 when it did not enter
  int chooserState = 0;   // extra game: 0 show the chooser, 1 choosing, 2 playing
  int chosenVariant = 2;
  bool campaignGlass = false;
  int campaignResult = 0;  // 0 none yet, 1 lost, 2 won
  int backgroundOffset = 0;
  bool resultPanelShown = false;
  bool firstStepDone = false;  // the very first glass step of the run has happened
};
extern GlassGame game;

// Player settings of the glass (the settings menu changes them; they survive every game).
struct GlassSettings {
  int turnCounterClockwise = 1;
  int discreteStep = 0;  // whole-cell movement in the drawing; the brush forces it on
};
extern GlassSettings glassSettings;

// The four play flags of one frame, in the order the glass screen hands them over.
// One frame of play: figure control, falling, landing, settling, the stage pause.
void stepGlass(bool left, bool right, bool turn, bool drop);
// Counts the game's display and panel timers down (the glass screen's "game countdowns").
void countDownGlassTimers();
// One whole glass-screen game step: timers, chooser, game-over sequence, then play.
void runGlassFrame(bool left, bool right, bool turn, bool drop);

// Stage progress in percent, truncated; 0 when the target is 0.
int stageProgress();

// The glass records of the harness state dump.
void writeGlassDump(support::DumpWriter& w);

}  // namespace glass
