// SPDX-FileCopyrightText: 2026 The br-ROVKA developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Figures: making, spawning, control, falling, landing, the brush and the stored pieces; and the
// frame step of play that drives them.
#include "glass/figures.h"

#include "glass/collection.h"
#include "glass/game.h"
#include "glass/hooks.h"
#include "glass/sounds.h"
#include "glass/stages.h"
#include "support/random.h"
#include "ui/animated.h"

namespace glass {

// Makes figures, steers them through the glass and lands them. stepGlass runs one frame of play: a
// pending settling comes first, then the stage pause, then either a spawn or the control and fall
// of the figure in play. The steps share the record game, where a figurePos of 0 means that no
// figure is in play and makes a later step spawn one. A new figure goes to the preview first, and
// spawnFigure swaps it with the old preview. computeSpawnCells must have run for the current grid
// before makeFigure, which reads spawnCells.
static constexpr int kEntryDelayMs = 1250;
static constexpr int kDropLockMs = 400;
static constexpr int kTurnAnimationMs = 300;
static constexpr int kTurnSoundLockMs = 80;
static constexpr int kBrushFallIntervalMs = 1000;
static constexpr int kBrushFirstRecolourMs = 1008;
static constexpr int kBrushCooldownMs = 250;
static constexpr int kBrushCharges = 4;
static constexpr int kStoredPieceCooldownMs = 2000;
static constexpr int kLandingSettleSteps = 19;
static constexpr int kMaxDraws = 999;  // a draw "until it differs" gives up after this many

using support::randomInRange;

// The limit counts the first draw too. If the range holds nothing but other, as with lo = hi =
// other, the result still equals other, so a caller must not rely on the difference.
static int drawUntilDiffers(int lo, int hi, int other) {
  int v = randomInRange(lo, hi);
  for (int n = 1; n < kMaxDraws && v == other; ++n) v = randomInRange(lo, hi);
  return v;
}

static int drawUntilDiffersFromBoth(int lo, int hi, int a, int b) {
  int v = randomInRange(lo, hi);
  for (int n = 1; n < kMaxDraws && (v == a || v == b); ++n) v = randomInRange(lo, hi);
  return v;
}

// Width 7 gives c = 3 and the cells 2 3 4, 9 10 11 and 16 17 18. Entry 4, here cell 10, is also
// the start position width + width / 2 in makeFigure.
void computeSpawnCells(const GlassGrid& grid) {
  int c = grid.width / 2;
  for (int row = 0; row < 3; ++row)
    for (int k = 0; k < 3; ++k) game.spawnCells[row * 3 + k] = row * grid.width + c - 1 + k;
}

// Variants 3 and 4 draw the count anew at each call, so makeFigure asks once and keeps n for the
// whole figure.
int figureColourCount() {
  static constexpr int kVariant2ByStage[10] = {4, 4, 5, 6, 7, 7, 8, 9, 9, 6};
  switch (game.variant) {
    case 2: return kVariant2ByStage[game.stage >= 0 && game.stage <= 9 ? game.stage : 0];
    case 3: return randomInRange(5, 8);
    case 4: return randomInRange(4, 7);
    case 5: return 7;
    case 6: return 5;
    case 7: return game.colourCount < 3 ? 3 : game.colourCount;
    default: return 6;
  }
}

// Variant 2's progress gifts: a full block at 20 % and 70 % of the target in stages 1 to 5, and
// once per stage the brush past 50 % from stage 4. True when the figure is made.
static bool makeVariant2Gift(int& centre, int* ring, int n) {
  int p = stageProgress();
  bool progressGift = false;
  // hintStage moves one step per call, so progress that jumps from 10 to 80 gives its two gifts to
  // two separate figures. The step is also used up after stage 5, where no block is made.
  if (game.hintStage <= 0 && p > 20) {
    game.hintStage = 1;
    progressGift = true;
  } else if (game.hintStage == 1 && p >= 70) {
    game.hintStage = 2;
    progressGift = true;
  }
  if (progressGift && game.stage <= 5) {
    if (game.stage <= 2) {
      // The centre gets a colour the ring cannot have: with n = 4 it is 5, among ring cubes of 1
      // to 4.
      centre = n + 1 < 9 ? n + 1 : 9;
      for (int k = 1; k <= 8; ++k) ring[k] = randomInRange(1, n);
    } else {
      centre = randomInRange(1, n);
      // The corners come first because ring[2] and ring[4] are then drawn to differ from corners 1
      // and 5.
      for (int k : {1, 3, 5, 7}) ring[k] = drawUntilDiffers(1, n, centre);
      ring[2] = drawUntilDiffers(1, n, ring[1]);
      ring[4] = drawUntilDiffers(1, n, ring[5]);
      ring[6] = drawUntilDiffers(1, n, centre);
      ring[8] = drawUntilDiffers(1, n, centre);
    }
    playEventSound(9, 0.8f, 0.9f, 1.0f, 10);
    return true;
  }
  // Below stage 4 the offer is marked as used without a brush. A progress gift returns earlier, so
  // the brush then waits for a later figure.
  if (!game.brushOffered && p > 50) {
    game.brushOffered = true;
    if (game.stage >= 4) {
      centre = kBrushColour;
      playEventSound(9, 0.9f, 1.2f, 1.3f, 10);
      return true;
    }
  }
  return false;
}

// ring[4] must be drawn before the call, since several branches draw the left cube to differ from
// it.
static void makeLeftCube(int* ring, int n) {
  int v = game.variant;
  int s = game.stage;
  if (v == 3) {
    ring[8] = drawUntilDiffers(1, n, ring[4]);
  } else if (v != 2) {
    ring[8] = drawUntilDiffers(0, n, ring[4]);  // 0 = no left cube
  } else if (s == 3 || s == 4) {
    if (randomInRange(0, 1) == 0)
      ring[6] = randomInRange(0, n - 1);
    else
      ring[2] = randomInRange(0, n - 1);
    ring[8] = drawUntilDiffers(1, n, ring[4]);
  } else if (s == 5 || s == 6) {
    ring[8] = randomInRange(1, n);
  } else if (s == 9) {
    ring[8] = randomInRange(5, 8);
  } else {
    ring[8] = drawUntilDiffers(1, n, ring[4]);
  }
  // Colour 1 on the four sides becomes 8 or 9. This happens before makeFigure draws the centre, so
  // the centre is compared with the changed side cubes.
  if (v == 2 && s == 8) {
    for (int k : {2, 4, 6, 8})
      if (ring[k] == 1) ring[k] = 8 + randomInRange(0, 1);
  }
}

static void addVariantCubes(int centre, int* ring, int n) {
  switch (game.variant) {
    case 4: ring[2] = randomInRange(0, n - 1); break;
    case 5:
      ring[2] = drawUntilDiffers(0, n - 1, centre);
      ring[6] = drawUntilDiffers(0, n - 1, centre);
      // When all four sides are filled, the upper or the lower cube takes the centre's colour. One
      // side that drew 0 is enough to prevent it.
      if (ring[2] != 0 && ring[6] != 0 && ring[4] != 0 && ring[8] != 0) {
        if (randomInRange(0, 1) == 0)
          ring[2] = centre;
        else
          ring[6] = centre;
      }
      break;
    case 6:
      ring[2] = randomInRange(1, n);
      ring[6] = randomInRange(1, n);
      if (game.lastCollected > 0)
        for (int k : {1, 3, 5, 7}) ring[k] = drawUntilDiffers(0, n - 1, centre);
      break;
    case 7:
      if (game.campaignGlass && hookCampaignFence() == 5) {
        ring[2] = randomInRange(1, 3);
        ring[6] = randomInRange(4, 6);
        if (hookCampaignHero() == 2 && randomInRange(0, 1) == 1) ring[2] = 0;
      }
      break;
    default: break;
  }
}

// When the result is 0, centre is already cleared but pos and ring keep their old values.
int makeFigure(GlassGrid& grid, int& pos, int& centre, int* ring, int token) {
  centre = 0;
  if (game.stageCubes > kLastStageCubes && game.stage > 8) {
    // The end of the last stage is reported like a blocked glass: a cube goes into the middle of
    // the spawn block and is named as the blocking cell.
    setCell(grid, game.spawnCells[4], 1);
    game.blockingCell = game.spawnCells[4];
    return 0;
  }
  // A savedInterval other than 0 is the sign that a brush was in play; clearing it makes the
  // restore happen once. It comes before the spawn block test, so a blocked spawn restores the
  // speed as well.
  if (game.savedInterval != 0) {  // the brush is gone: back to the speed and drawing from before
    game.fallInterval = game.savedInterval;
    game.savedInterval = 0;
    game.brushCharges = 0;
    glassSettings.discreteStep = game.savedDiscreteStep;
  }
  for (int cell : game.spawnCells) {
    if (cellAt(grid, cell) > 0) {
      game.blockingCell = cell;
      return 0;
    }
  }
  pos = grid.width + grid.width / 2;
  game.nearFull = isRowFull(grid, 4);
  int n = figureColourCount();
  for (int k = 0; k < kRingSize; ++k) ring[k] = 0;

  // After a collection these variants can get a figure of two cubes, lying in variant 2 and
  // upright in 3 and 4. The early return also passes over the gifts for this figure.
  if (game.lastCollected > 0) {
    if (game.variant == 2 && game.stage >= 4 && randomInRange(0, 1) == 1) {
      ring[4] = randomInRange(1, n);
      centre = drawUntilDiffers(1, n, ring[4]);
      return token;
    }
    if (game.variant == 3 || game.variant == 4) {
      ring[2] = randomInRange(1, n - 1);
      centre = drawUntilDiffers(1, n, ring[2]);
      return token;
    }
  }
  if (game.variant == 2 && makeVariant2Gift(centre, ring, n)) return 1;
  if (game.nearFull) {  // a flat line of three that fits under a nearly full top
    ring[4] = randomInRange(1, n);
    ring[8] = randomInRange(1, n);
    centre = drawUntilDiffers(1, n, ring[4]);
    return token;
  }
  if (game.variant == 2 && game.stage == 9) {
    int v = randomInRange(4, 9);
    // Both 4 and 9 end as 9, so the right cube is 5 to 9 and 9 takes two of the six possible
    // draws.
    ring[4] = v == 4 ? 9 : v;
  } else {
    ring[4] = randomInRange(1, n);
  }
  makeLeftCube(ring, n);
  centre = drawUntilDiffersFromBoth(1, n, ring[4], ring[8]);
  addVariantCubes(centre, ring, n);
  return token == 5 ? 3 : token;
}

// The new figure is built in the fields of the figure in play, then the swap moves it to the
// preview and brings the old preview in. An empty preview is filled before the swap, so that there
// is a figure to bring in.
void spawnFigure() {
  GlassGrid& grid = *game.grid;
  if (makeFigure(grid, game.figurePos, game.figureCentre, game.figureRing, randomInRange(1, 4)) < 1)
    gameOver();
  else
    game.entryDelay = kEntryDelayMs;
  if (game.nextCentre == 0) {
    // The first call has already set figurePos; a preview needs no position, so this one is
    // dropped.
    int unusedPos = 0;
    makeFigure(grid, unusedPos, game.nextCentre, game.nextRing, 1);
  }
  int centre = game.figureCentre;
  game.figureCentre = game.nextCentre;
  game.nextCentre = centre;
  for (int k = 0; k < kRingSize; ++k) {
    int v = game.figureRing[k];
    game.figureRing[k] = game.nextRing[k];
    game.nextRing[k] = v;
  }
  game.figuresThisStage += 1;
  // A drop key still held from the last figure has no effect for this time, while moving and
  // turning already work.
  game.dropLock = kDropLockMs;
  game.dropping = false;
  // Tested after the swap, so the brush changes the speed when it enters the glass and not while
  // it is in the preview.
  if (game.figureCentre == kBrushColour) {
    game.brushCharges = kBrushCharges;
    game.brushActive = true;
    game.savedInterval = game.fallInterval;
    game.fallInterval = kBrushFallIntervalMs;
    game.brushCooldown = kBrushFirstRecolourMs;
    game.savedDiscreteStep = glassSettings.discreteStep;
    glassSettings.discreteStep = 1;  // the brush moves in whole cells
  }
}

// The falling figure is not in the grid, so it cannot collide with itself. stepGlass also calls
// this with the grid width, where false means that the figure cannot fall further.
bool moveFigure(int delta) {
  const GlassGrid& grid = *game.grid;
  int target = game.figurePos + delta;
  if (cellAt(grid, target) != kEmpty || ringCollides(grid, target, game.figureRing)) return false;
  game.figurePos = target;
  return true;
}

bool moveBrush(int delta) {
  int target = game.figurePos + delta;
  if (cellAt(*game.grid, target) < 0) return false;
  game.figurePos = target;
  return true;
}

void landFigure() {
  GlassGrid& grid = *game.grid;
  if (!stampRing(grid, game.figurePos, game.figureRing)) {
    game.figurePos = 0;  // a cube would have landed on a wall: the figure is lost
    return;
  }
  int cubes = game.figureCentre == 0 ? 2 : 1;
  for (int k = 1; k <= 8; ++k)
    if (game.figureRing[k] != 0) cubes += 1;
  // One point per cube: a coloured centre with a cube on its left and right gives 1 + 2 = 3.
  game.score += cubes;
  setCell(grid, game.figurePos, game.figureCentre);
  game.figurePos = 0;
  // While this is above 0, stepGlass runs settlePhase instead of play, so the next spawn waits for
  // the cubes to settle.
  game.settleSteps = kLandingSettleSteps;
}

// Draws of 9 and 10 give the brush, 1 to 8 a piece of two cubes. With no empty slot, only the
// cooldown restarts.
void fillStoredPiece() {
  game.bonusCooldown = kStoredPieceCooldownMs;
  for (StoredPiece& slot : game.bonusSlots) {
    if (slot.centre != 0) continue;
    if (randomInRange(1, 10) > 8) {
      slot.centre = kBrushColour;
      slot.left = 0;
    } else {
      slot.centre = randomInRange(2, 7);
      slot.left = randomInRange(1, 5);
    }
    return;
  }
}

void setInitialStoredPieces() {
  game.bonusSlots[0] = StoredPiece{};
  game.bonusSlots[2] = StoredPiece{};
  game.bonusSlots[1].centre = randomInRange(1, 3);
  game.bonusSlots[1].left = randomInRange(4, 6);
}

void useStoredPiece() {
  if (game.awaitingPlayer || game.variant != 3 || game.bonusCooldown != 0) return;
  // Set before the slots are looked at, so that a held key with nothing stored does not repeat the
  // sound at each frame.
  game.bonusCooldown = kStoredPieceCooldownMs;
  int filled[kStoredPieceSlots];
  int filledCount = 0;
  for (int k = 0; k < kStoredPieceSlots; ++k)
    if (game.bonusSlots[k].centre != 0) filled[filledCount++] = k;
  if (filledCount == 0) {
    playEventSound(6, 0.8f, 1.4f, 1.6f, 10);
    return;
  }
  // slot refers to the stored entry itself, so its values must be copied to the preview before it
  // is cleared. The former preview is lost.
  StoredPiece& slot = game.bonusSlots[filled[randomInRange(0, filledCount - 1)]];
  for (int& v : game.nextRing) v = 0;
  game.nextCentre = slot.centre;
  game.nextRing[8] = slot.left;
  slot = StoredPiece{};
  playEventSound(11, 0.6f, 1.4f, 1.6f, 10);
}

// Move, turn or recolour with the brush: the controls of a frame without a running drop.
static void applyControls(bool left, bool right, bool turn, bool brush) {
  if (brush) {
    ui::countDown(game.brushCooldown);
    if (left) moveBrush(-1);
    if (right) moveBrush(+1);
    // Recolouring works only on a cube. A charge is spent even if no neighbour holds a cube and
    // the colour stays.
    if (game.brushCooldown == 0 && turn && game.brushCharges != 0 && cellAt(*game.grid, game.figurePos) > 0) {
      game.brushCharges -= 1;
      if (game.brushCharges < 0) game.brushCharges = 0;
      if (game.brushCharges > 100) game.brushCharges = 100;
      recolourFromNeighbour(*game.grid, game.figurePos);
      game.brushCooldown = kBrushCooldownMs;
    }
    return;
  }
  if (turn) {
    // Two ring steps make a quarter turn: with +2 the right cube goes from 4 over 5 to 6, below
    // the centre. The place halfway must be free too, or the ring stays as it was.
    if (rotateRing(*game.grid, game.figurePos, game.figureRing, glassSettings.turnCounterClockwise ? -2 : 2))
      game.turnAnimation = kTurnAnimationMs;
    return;
  }
  if (left) moveFigure(-1);
  if (right) moveFigure(+1);
}

void stepGlass(bool left, bool right, bool turn, bool drop) {
  if (!game.grid || game.awaitingPlayer || game.gameOverState != 0) return;
  if (left) right = false;

  // A held turn key repeats the sound whenever the lock has run out, whether or not the figure can
  // turn.
  if (game.turnSoundLock == 0 && turn) {
    game.turnSoundLock = kTurnSoundLockMs;
    playFigureSound(5, 0.8f, 0.9f, 1.0f, 10);
  } else {
    ui::countDown(game.turnSoundLock);
  }
  ui::countDown(game.turnAnimation);

  if (game.settleSteps > 0) {
    settlePhase();
    return;
  }
  // Cleared before a landing can happen, so the choice of sound after collect(false) does not see
  // an older count.
  game.collectedNow = 0;
  if (stepStagePause()) return;

  hookLoadTop20();
  if (!game.firstStepDone) {
    game.firstStepDone = true;
    game.figurePos = 0;
  }
  if (game.figurePos < 1) {
    spawnFigure();
    return;
  }

  ui::countDown(game.fallTimer);
  ui::countDown(game.entryDelay);
  ui::countDown(game.dropLock);
  // With the drop key up, the figure also moves sideways in this frame. With it still down and the
  // lock over, the drop starts again below and the move is not made.
  if (left || right) game.dropping = false;
  bool brush = game.figureCentre == kBrushColour;
  if (brush) {
    drop = false;
    game.dropping = false;
  }

  if (!game.dropping && (!drop || game.dropLock > 0)) {
    applyControls(left, right, turn, brush);
  } else {
    // A started drop runs on to the landing after the key is let go. It falls at once, also out
    // of the entry delay; only a drop that starts during the landing grace leaves that interval.
    bool wasDropping = game.dropping;
    game.dropping = true;
    if (!game.landingGrace || wasDropping) {
      game.fallTimer = 0;
      game.entryDelay = 0;
    }
  }

  if (brush) {
    if (game.fallTimer == 0 && game.entryDelay == 0) {
      game.fallTimer = game.fallInterval;
      game.figurePos += game.grid->width;
      // The brush falls through cubes and is never stamped. At width 7 and height 11 the floor row
      // starts at 70: from 66 the brush reaches 73 and is gone.
      if (game.figurePos > game.grid->cellCount - game.grid->width) {  // reached the floor row
        game.figurePos = 0;
        game.brushActive = false;
      }
    }
    return;
  }
  // A running drop sets both timers to 0 in each frame, so it falls one row per frame.
  if (game.fallTimer != 0 || game.entryDelay != 0) return;

  game.fallTimer = game.fallInterval;
  if (game.landingGrace) {
    game.landingGrace = false;
    drop = false;
  }
  if (moveFigure(game.grid->width)) return;
  if (!game.dropping && drop) {
    // Held drop while the figure is stuck: one more interval to slide it before it lands.
    game.landingGrace = true;
    game.fallTimer = game.fallInterval;
    return;
  }
  // The cubes must be in the grid before collect looks for lines.
  landFigure();
  collect(false);
  if (game.collectedNow > 0)
    playFigureSound(7, 0.9f, 1.0f);
  else
    playFigureSound(4, 0.9f, 0.8f, 0.9f, 10);
}

}  // namespace glass
