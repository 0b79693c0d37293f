// SPDX-FileCopyrightText: 2026 The br-ROVKA developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Stages and the life of a game: reset, variant selection, stage start with its speed rules and
// background, the stage pause, the end of a game, the chooser and the campaign hand-over.
#include "glass/stages.h"

#include <cstdio>

#include "glass/collection.h"
#include "glass/figures.h"
#include "glass/game.h"
#include "glass/hooks.h"
#include "glass/sounds.h"
#include "glass/variants.h"
#include "support/random.h"
#include "ui/animated.h"

namespace glass {

static constexpr int kStartFallIntervalMs = 1000;
// Added to the target at each stage pause: a game starting at 50 goes to 59, 68, 77. The first sum
// above kTargetRaiseLimit also changes the fall interval, here at the third pause; a start of 55
// gets there at the second (64, 73) and a start of 85 at the first (94).
static constexpr int kTargetStep = 9;
static constexpr int kTargetRaiseLimit = 70;
static constexpr int kLastStageTarget = 1001;  // stage 9 cannot complete by its target
static constexpr int kGameOverHoldMs = 300;
static constexpr int kGameOverWaitMs = 2000;
static constexpr int kNoPlaceKeyLockMs = 1000;
static constexpr int kNameEntryKeyLockMs = 601000;
static constexpr int kAfterNameKeyLockMs = 350;
static constexpr int kChooserVariants = 6;
static constexpr int kDefaultChosenVariant = 2;
static constexpr int kChooserStepSound = 3;  // a tap as the chooser moves between variants
static constexpr int kLastFencePicture = 6;

using support::randomInRange;

int startTargetFor(int v) {
  if (v == 2) return 55;
  if (v == 6) return 85;
  return 50;
}

// Clears every total, score, the chain and the histograms of a game.
static void clearGameTotals() {
  game.score = 0;
  game.cubesCollected = 0;
  game.stageCubes = 0;
  game.linePoints = 0;
  game.stageLinePoints = 0;
  game.chainPoints = 0;
  game.stageChainPoints = 0;
  game.stageStartScore = 0;
  game.pendingCubes = 0;
  game.collectedNow = 0;
  game.bestPoints = 0;
  game.lastPoints = 0;
  game.lastCollected = 0;
  game.lastChainBonus = 0;
  game.chainCount = 0;
  game.chainBonus = 0;
  clearHistogram(game.chainHistogramGame);
  clearHistogram(game.chainHistogramStage);
  clearHistogram(game.sizeHistogramGame);
  clearHistogram(game.sizeHistogramStage);
}

// Reads game.variant for the target, so selectVariant has to run first. The stage is left at 0
// because startStage counts up before it lays out stage 1; callers therefore go selectVariant,
// resetGame, startStage.
void resetGame() {
  game.stage = 0;
  game.fallInterval = kStartFallIntervalMs;
  game.nextCentre = 0;
  clearGameTotals();
  game.hintStage = 0;
  game.brushOffered = false;
  game.targetRaised = false;
  game.rankMarker = -1;
  hookTop20GameStarted();
  game.stageTarget = startTargetFor(game.variant);
  // Nothing of an abandoned game may reach the new glass, which can be of another width.
  if (game.savedInterval != 0) glassSettings.discreteStep = game.savedDiscreteStep;
  // A non-zero savedInterval marks a discrete-step setting waiting to be put back. Zeroing it
  // after the restore keeps a later reset from overwriting the player's setting with a stale copy.
  game.savedInterval = 0;
  game.brushActive = false;
  game.brushCharges = 0;
  game.figurePos = 0;
  game.figureCentre = 0;
  for (int& v : game.figureRing) v = 0;
  game.settleSteps = 0;
  game.settleSoundOn = false;
  game.stagePause = 0;
  game.stagePauseStarted = false;
  game.gameOverState = 0;
  game.awaitingPlayer = false;
  game.dropping = false;
  game.landingGrace = false;
  game.removedCount = 0;
}

// The fresh GlassGame is assigned first, since it would wipe anything set before it; selectVariant
// then sets the grid pointer that the last line dereferences.
void setUpGlassGame() {
  game = GlassGame{};
  selectVariant(1);
  resetGame();
  startStage(*game.grid);
}

// The variant and grid are stored before the hook and computeSpawnCells run, so both work with the
// new well.
GlassGrid& selectVariant(int v) {
  if (v < 1 || v > kVariantCount) v = 1;
  game.variant = v;
  game.grid = &variantGrid(v);
  hookVariantSelected(v);
  computeSpawnCells(*game.grid);
  hookShowPanel(GlassPanel::storedPieces, v == 3);
  return *game.grid;
}

// Loads a background picture; a picture taller than the window gets a random vertical offset.
static void loadBackgroundPicture(bool fencePicture, int number) {
  char path[64];
  if (fencePicture)
    std::snprintf(path, sizeof path, "res/et%d.tga", number);
  else
    std::snprintf(path, sizeof path, "res/fon%d.tga", number);
  // Zeroed before loading, so a picture that fits, or a reported height of 0, keeps no offset from
  // the previous one. A height of 1000 in a window of 800 draws from 0 to 200 and stores it
  // negated.
  game.backgroundOffset = 0;
  int pictureHeight = hookLoadBackground(path);
  int windowHeight = hookViewHeight();
  if (pictureHeight > windowHeight && windowHeight > 0)
    game.backgroundOffset = -randomInRange(0, pictureHeight - windowHeight);
}

// Until the increment below, game.stage is still the stage being left, and the speed rules test
// that number. After a reset it is 0, so no rule applies to the first stage.
void startStage(GlassGrid& grid) {
  int leaving = game.stage;
  if (leaving == 6 && game.fallInterval > 800) game.fallInterval = 800;
  // Clamps the interval into 400 to 700 for stage 8: 350 becomes 400, 900 becomes 700, 500 stays.
  if (leaving == 7) {
    if (game.fallInterval < 400) game.fallInterval = 400;
    if (game.fallInterval > 700) game.fallInterval = 700;
  }
  // stepStagePause has already added its step to the target by now, so this assignment must
  // replace the sum rather than come before it.
  if (leaving == 8) {
    game.fallInterval = kStartFallIntervalMs;
    game.stageTarget = kLastStageTarget;
  }
  game.brushOffered = false;
  game.stageCubes = 0;
  game.stage += 1;

  if (game.campaignGlass) {
    int picture = hookCampaignFence() + 1;
    if (picture > kLastFencePicture) picture = kLastFencePicture;
    loadBackgroundPicture(true, picture);
  } else if (game.stage % 2 == 1) {
    // Only odd stages load a picture; an even stage keeps the one before it. Stage 7 chooses
    // between pictures 7 and 8.
    int picture = game.stage == 7 ? 7 + randomInRange(0, 1) : game.stage;
    loadBackgroundPicture(false, picture);
  }

  game.figuresThisStage = 0;
  game.blockingCell = 0;
  game.stageLinePoints = 0;
  game.stageChainPoints = 0;
  clearHistogram(game.chainHistogramStage);
  clearHistogram(game.sizeHistogramStage);
  game.stageStartScore = game.score;

  clearGrid(grid);
  layOutStage(grid);
  // The stage number is already raised here, so 1 means the opening stage of a game; later stages
  // top up the stored pieces instead of setting them anew.
  if (game.variant == 3) {
    if (game.stage == 1)
      setInitialStoredPieces();
    else
      fillStoredPiece();
  }
}

// Runs over many frames: the first call does the one-time work, each call counts stagePause down,
// and the expiring one opens the result panel. The next stage is not started here but in
// continueAfterPanel.
bool stepStagePause() {
  if (game.stagePause <= 0 && !game.stagePauseStarted) return false;
  // The flag limits this block to one run per pause; without it the target would grow by 9 every
  // frame.
  if (!game.stagePauseStarted) {
    game.stagePauseStarted = true;
    playEventSound(12, 0.9f, 1.0f);
    game.hintStage = 0;
    game.stageTarget += kTargetStep;
    if (!game.targetRaised && game.stageTarget > kTargetRaiseLimit) {
      game.targetRaised = true;
      // Happens once a game, guarded by targetRaised: variants 3 and 5 merely gain 5 ms, the
      // others return to the starting interval.
      if (game.variant == 3 || game.variant == 5)
        game.fallInterval += 5;
      else
        game.fallInterval = kStartFallIntervalMs;
    }
  }
  if (ui::countDownExpired(game.stagePause)) {
    game.stagePauseStarted = false;
    // Result 2 marks a completed stage and is written only over 0, so the 1 set by gameOver is
    // kept.
    if (game.campaignGlass && game.campaignResult == 0) game.campaignResult = 2;
    game.resultPanelShown = true;
    hookShowPanel(GlassPanel::result, true);
    game.awaitingPlayer = true;
  }
  return true;
}

void startExtraGame(int v) {
  hookShowGlassScreen(true);
  game.campaignGlass = false;
  game.chooserState = 2;
  // The chooser's range applies, so variant 7 or any other value outside 1 to 6 becomes 1.
  game.chosenVariant = v >= 1 && v <= kChooserVariants ? v : 1;
  selectVariant(game.chosenVariant);
  resetGame();
  startStage(*game.grid);
}

void startCampaignGlass() {
  hookShowGlassScreen(true);
  game.campaignResult = 0;
  game.chooserState = 2;
  // Must be set before startStage, which picks the fence picture by this flag.
  game.campaignGlass = true;
  game.chosenVariant = kCampaignVariant;
  selectVariant(kCampaignVariant);
  resetGame();
  startStage(*game.grid);
}

// State 0 opens the panel, 1 takes the player's choice, 2 means a game is running and the frame is
// left to it.
bool stepChooser(bool left, bool right, bool turn) {
  if (game.campaignGlass || game.resultPanelShown || hookMenuOverlayShown()) return false;
  if (game.chooserState == 0) {
    game.chooserState = 1;
    // The chooser offers the extra game's six variants; a campaign round leaves 7 behind.
    if (game.chosenVariant < 1 || game.chosenVariant > kChooserVariants) game.chosenVariant = kDefaultChosenVariant;
    hookShowPanel(GlassPanel::chooser, true);
    int picture = randomInRange(1, 9);
    // Folds the draw onto the odd stage pictures: 2 becomes 3, 4 becomes 5, and 6 to 9 all become
    // 7, which may then turn into 8.
    if (picture % 2 == 0) picture += 1;
    if (picture > 7) picture = 7;
    if (picture == 7) picture += randomInRange(0, 1);
    loadBackgroundPicture(false, picture);
    return true;
  }
  if (game.chooserState == 1) {
    // Wraps at both ends: left from 1 gives 6, right from 6 gives 1. Left wins if both are
    // pressed, and a turn in the same frame starts the variant just stepped to.
    if (left)
      game.chosenVariant = game.chosenVariant <= 1 ? kChooserVariants : game.chosenVariant - 1;
    else if (right)
      game.chosenVariant = game.chosenVariant >= kChooserVariants ? 1 : game.chosenVariant + 1;
    if (left || right) playEventSound(kChooserStepSound, 0.6f, 1.0f);  // the settings menu's tap
    if (turn) {
      game.chooserState = 2;
      hookShowPanel(GlassPanel::chooser, false);
      selectVariant(game.chosenVariant);
      resetGame();
      startStage(*game.grid);
    }
    return true;
  }
  return false;
}

void gameOver() {
  game.gameOverHold = kGameOverHoldMs;
  game.gameOverState = 1;
  endChain();
  game.fallInterval = kStartFallIntervalMs;
  if (game.campaignGlass) game.campaignResult = 1;
}

// A finished game gives way to a new one in the same variant, ready behind the chooser.
static void startNextGame() {
  // State 0 makes the next stepChooser call open the chooser over the stage laid out below.
  game.chooserState = 0;
  game.hintStage = 0;
  clearGameTotals();
  game.gameOverState = 0;
  game.stageCubes = 0;
  game.stageTarget = startTargetFor(game.variant);
  game.targetRaised = false;
  game.stage = 0;
  GlassGrid& grid = *game.grid;
  startStage(grid);
  makeFigure(grid, game.figurePos, game.figureCentre, game.figureRing, 1);
  makeFigure(grid, game.figurePos, game.figureCentre, game.figureRing, 1);
  game.nextCentre = 0;
}

// The states run 1 (short hold), 2 (wait), 3 (ranking, a single call), then 4, or 5 for the name
// entry followed by 4. State 4 stays until continueAfterPanel clears awaitingPlayer.
void stepGameOver(bool left, bool right, bool turn, bool drop) {
  switch (game.gameOverState) {
    case 1:
      if (!ui::countDownExpired(game.gameOverHold)) return;
      game.gameOverTimer = kGameOverWaitMs;
      game.gameOverState = 2;
      return;
    case 2:
      if (ui::countDownExpired(game.gameOverTimer)) game.gameOverState = 3;
      return;
    case 3: {
      int place = hookRankFinalScore(game.score);
      if (place < 1 || place > 20) {
        playEventSound(11, 0.9f, 0.8f, 1.0f, 10);
        game.rankMarker = -1;
        game.panelKeyLock = kNoPlaceKeyLockMs;
        game.gameOverState = 4;
      } else {
        game.rankMarker = place;
        playEventSound(13, 1.0f, 1.0f);
        game.panelKeyLock = kNameEntryKeyLockMs;
        game.gameOverState = 5;
        hookBeginNameEntry(place);
      }
      game.resultPanelShown = true;
      hookShowPanel(GlassPanel::result, true);
      game.awaitingPlayer = true;
      return;
    }
    case 5:
      if (hookStepNameEntry(left, right, turn, drop)) {
        // Replaces the long name-entry lock with a short one, so the key that ended the entry does
        // not also dismiss the panel at once.
        game.panelKeyLock = kAfterNameKeyLockMs;
        game.gameOverState = 4;
      }
      return;
    case 4:
      if (!game.awaitingPlayer) startNextGame();
      return;
    default: return;
  }
}

// Serves both stage results and finished games. With gameOverState 0 it starts the next stage
// itself; otherwise clearing awaitingPlayer lets stepGameOver begin the new game. A campaign round
// ends at its first panel, won or lost.
bool continueAfterPanel() {
  if (!game.awaitingPlayer || game.panelKeyLock > 0 || game.gameOverState == 5) return false;
  game.resultPanelShown = false;
  hookShowPanel(GlassPanel::result, false);
  game.awaitingPlayer = false;
  if (game.campaignGlass) {
    hookShowGlassScreen(false);
    game.campaignGlass = false;
    hookFinishCampaignGlass();
    return true;
  }
  if (game.gameOverState == 0) startStage(*game.grid);
  return true;
}

}  // namespace glass
