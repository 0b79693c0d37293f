// SPDX-FileCopyrightText: 2026 The br-ROVKA developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Whole games of every variant under random input: the glass keeps its walls and values, the
// figure stays inside, and every game reaches its end.
#include "glass_fixture.h"

using namespace glass;
using namespace glass_test;

namespace {

// Plays every variant three times with random keys and frame lengths, and checks the grid and the
// figure after each frame. The game's random numbers and the key stream are both reseeded from the
// variant and seed before a game starts, so a failing game can be repeated. A game is over when
// the chooser state leaves 2 or, in the campaign variant, when the round is closed.
class Soak : public GlassTest {};

uint32_t inputState = 1;
// Returns the upper 16 bits, 0 to 65535, because the low bits of such a generator repeat after
// short cycles.
uint32_t nextInput() {
  inputState = inputState * 1664525u + 1013904223u;
  return inputState >> 16;
}

void expectGlassSound(const GlassGrid& g, int variant, int frame) {
  for (int r = 0; r < g.height; ++r) {
    ASSERT_EQ(g.cells[r * g.width], kWall) << "variant " << variant << " frame " << frame;
    ASSERT_EQ(g.cells[r * g.width + g.width - 1], kWall) << "variant " << variant << " frame " << frame;
  }
  for (int i = 0; i < g.cellCount; ++i) {
    ASSERT_GE(g.cells[i], kWall) << "variant " << variant << " frame " << frame;
    ASSERT_LE(g.cells[i], 9) << "variant " << variant << " frame " << frame;
    if (i >= g.lastRow * g.width) {
      ASSERT_EQ(g.cells[i], kWall) << "floor, variant " << variant;
    }
  }
  // Position 0 means that no figure is in play, and a figure with the brush colour at its centre
  // is exempt from these checks.
  if (game.figurePos > 0 && game.figureCentre != kBrushColour) {
    ASSERT_GT(game.figurePos, 0);
    ASSERT_LT(game.figurePos, g.cellCount - g.width);
    ASSERT_EQ(cellAt(g, game.figurePos), 0) << "the figure sits on a cube, variant " << variant;
    ASSERT_FALSE(ringCollides(g, game.figurePos, game.figureRing)) << "variant " << variant;
  }
}

}  // namespace

TEST_F(Soak, RandomInputGamesOfEveryVariantRunToTheirEnd) {
  static int fence = 0;
  glassHooks.campaignFence = [] { return fence; };
  for (int variant = 1; variant <= 7; ++variant) {
    for (uint32_t seed = 1; seed <= 3; ++seed) {
      support::seedRandom(seed * 7919u + static_cast<uint32_t>(variant));
      inputState = seed;
      fence = static_cast<int>(seed) % 6;
      if (variant == kCampaignVariant)
        startCampaignGlass();
      else
        startExtraGame(variant);
      int frame = 0;
      bool ended = false;
      // The frame limit turns a game that never ends into a failed expectation instead of a hang.
      for (; frame < 400000 && !ended; ++frame) {
        setFrameMs(1 + static_cast<int>(nextInput() % 40));
        uint32_t keys = nextInput();
        // Several keys can fall in one frame: 35 presses left and right together.
        bool left = keys % 7 == 0, right = keys % 5 == 0, turn = keys % 11 == 0, drop = keys % 13 == 0;
        if (keys % 97 == 0) useStoredPiece();
        if (game.awaitingPlayer) continueAfterPanel();
        runGlassFrame(left, right, turn, drop);
        expectGlassSound(*game.grid, variant, frame);
        // A failed ASSERT leaves only the helper, so the test has to stop itself here.
        if (HasFatalFailure()) return;
        ended = game.chooserState != 2 || (variant == kCampaignVariant && !game.campaignGlass);
      }
      EXPECT_TRUE(ended) << "variant " << variant << " seed " << seed << " still running after " << frame;
      if (variant == kCampaignVariant) {
        EXPECT_NE(game.campaignResult, 0);
      }
    }
  }
}
