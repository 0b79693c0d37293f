// Figures: spawning and the preview, making figures by variant, control, drop, landing grace,
// turns, the brush and the stored pieces.
#include <algorithm>

#include "glass_fixture.h"

using namespace glass;
using namespace glass_test;

namespace {

class Figures : public GlassTest {};

int ringCubes(const int* ring) {
  int n = 0;
  for (int k = 1; k <= 8; ++k) n += ring[k] != 0;
  return n;
}

}  // namespace

TEST_F(Figures, SpawnBlockIsTheThreeByThreeAroundRowOneCentre) {
  for (int v = 1; v <= 7; ++v) {
    selectVariant(v);
    int w = variantWidth(v);
    int c = w / 2;
    for (int k = 0; k < 9; ++k) EXPECT_EQ(game.spawnCells[k], (k / 3) * w + c - 1 + k % 3) << "variant " << v;
  }
  selectVariant(1);
  const int expected[9] = {4, 5, 6, 15, 16, 17, 26, 27, 28};
  for (int k = 0; k < 9; ++k) EXPECT_EQ(game.spawnCells[k], expected[k]);
  startGame(1);
  frames(1);
  EXPECT_EQ(game.figurePos, 16);
  EXPECT_EQ(game.entryDelay, 1250);
  EXPECT_EQ(game.dropLock, 400);
  EXPECT_EQ(game.figuresThisStage, 1);
}

TEST_F(Figures, ACubeInAnySpawnCellEndsTheGameAWallDoesNot) {
  for (int k = 0; k < 9; ++k) {
    GlassGrid& g = startGame(1);
    int cell = game.spawnCells[k];
    g.cells[cell] = 4;
    frames(1);
    EXPECT_EQ(game.gameOverState, 1) << "spawn cell " << cell;
    EXPECT_EQ(game.blockingCell, cell);
    EXPECT_EQ(game.figurePos, 0);
  }
  GlassGrid& g = startGame(1);
  g.cells[game.spawnCells[0]] = kWall;
  g.cells[game.spawnCells[8]] = kWall;
  frames(1);
  EXPECT_EQ(game.gameOverState, 0);
  EXPECT_EQ(game.figurePos, 16);
}

TEST_F(Figures, TheFigureThatEntersIsTheOneShownAsPreview) {
  startGame(1);
  frames(1);
  ASSERT_NE(game.nextCentre, 0);
  int previewCentre = game.nextCentre;
  int previewRing[9];
  for (int k = 0; k < 9; ++k) previewRing[k] = game.nextRing[k];
  game.figurePos = 0;
  frames(1);
  EXPECT_EQ(game.figureCentre, previewCentre);
  for (int k = 0; k < 9; ++k) EXPECT_EQ(game.figureRing[k], previewRing[k]);
  EXPECT_NE(game.nextCentre, 0);
}

TEST_F(Figures, HeldDropWaitsOutTheLockThenDropsToTheBottomWithoutTheKey) {
  GlassGrid& g = startGame(1);
  frames(1);
  ASSERT_EQ(game.figurePos, 16);
  frames(24, false, false, false, true);  // 384 ms of the 400 ms lock
  EXPECT_EQ(game.figurePos, 16);
  EXPECT_FALSE(game.dropping);
  frames(1, false, false, false, true);
  EXPECT_TRUE(game.dropping);
  EXPECT_EQ(game.figurePos, 16 + g.width);
  int rowsSeen = 1;
  for (int k = 0; k < 40 && game.settleSteps == 0; ++k) {
    int before = game.figurePos;
    frames(1);  // key released: the drop goes on, one row a frame
    if (game.figurePos == before + g.width) ++rowsSeen;
  }
  EXPECT_EQ(rowsSeen, 11);  // rows 1 to 12: the centre lands on the lowest playing row
  EXPECT_EQ(game.settleSteps, 19);
  EXPECT_GT(cellAt(g, 12 * g.width + 5), 0);
}

TEST_F(Figures, LeftEndsADropUnlessDropIsStillHeld) {
  GlassGrid& g = startGame(1);
  frames(1);
  frames(25, false, false, false, true);
  ASSERT_TRUE(game.dropping);
  frames(1, true);  // left: the drop ends, and the frame moves instead
  EXPECT_FALSE(game.dropping);
  int pos = game.figurePos;
  frames(20);
  EXPECT_EQ(game.figurePos, pos);  // back to the normal fall interval

  startGame(1);
  frames(1);
  frames(25, false, false, false, true);
  int row = game.figurePos / g.width;
  frames(1, true, false, false, true);  // left with drop held restarts the drop at once
  EXPECT_TRUE(game.dropping);
  EXPECT_EQ(game.figurePos / g.width, row + 1);
}

TEST_F(Figures, AStuckFigureUnderAHeldDropDuringTheLockGetsOneMoreInterval) {
  GlassGrid& g = startGame(1);
  int pos = 12 * g.width + 5;  // resting on the floor
  placeFigure(pos, 2, {0, 0, 0, 1, 0, 0, 0, 3});
  game.fallTimer = 16;
  game.dropLock = 400;
  frames(1, false, false, false, true);
  EXPECT_TRUE(game.landingGrace);
  EXPECT_EQ(game.figurePos, pos);
  EXPECT_EQ(game.fallTimer, 1000);
  // Slide it sideways during the grace: it still lands only when the interval is over.
  frames(1, true);
  EXPECT_EQ(game.figurePos, pos - 1);
  int framesToLand = 1;
  while (game.settleSteps == 0 && framesToLand < 200) {
    frames(1);
    ++framesToLand;
  }
  EXPECT_EQ(framesToLand, 1000 / 16 + 1);
  EXPECT_FALSE(game.landingGrace);
}

TEST_F(Figures, QuarterTurnsBothWaysAndTheBlockedIntermediatePosition) {
  struct Case {
    int counterClockwise;
    int to;
  };
  for (Case c : {Case{1, 8}, Case{0, 4}}) {
    GlassGrid& g = startGame(1);
    glassSettings.turnCounterClockwise = c.counterClockwise;
    int pos = 6 * g.width + 5;
    placeFigure(pos, 2, {0, 5});
    frames(1, true, false, true);  // left is ignored in a frame with turn
    EXPECT_EQ(game.figurePos, pos);
    EXPECT_EQ(game.figureRing[c.to], 5);
    EXPECT_EQ(game.figureRing[2], 0);
    EXPECT_EQ(game.turnAnimation, 300);
  }
  GlassGrid& g = startGame(1);
  glassSettings.turnCounterClockwise = 1;
  int pos = 6 * g.width + 5;
  placeFigure(pos, 2, {0, 5});
  g.cells[ringCell(g, pos, 1)] = 3;  // upper left: on the way to the left side
  frames(1, false, false, true);
  EXPECT_EQ(game.figureRing[2], 5);
  EXPECT_EQ(game.figureRing[8], 0);
  EXPECT_EQ(game.turnAnimation, 0);
}

TEST_F(Figures, TheBrushPassesThroughCubesRecoloursFourTimesAndRestoresSpeed) {
  GlassGrid& g = startGame(1);
  frames(1);
  game.fallInterval = 730;
  glassSettings.discreteStep = 0;
  // Cubes in every second row under the spawn, each between two cubes of another colour.
  for (int r = 4; r <= 12; r += 2) {
    g.cells[r * g.width + 4] = 2;
    g.cells[r * g.width + 5] = 1;
    g.cells[r * g.width + 6] = 2;
  }
  game.figurePos = 0;
  game.nextCentre = kBrushColour;
  for (int& v : game.nextRing) v = 0;
  frames(1);
  ASSERT_EQ(game.figureCentre, kBrushColour);
  EXPECT_TRUE(game.brushActive);
  EXPECT_EQ(game.brushCharges, 4);
  EXPECT_EQ(game.fallInterval, 1000);
  EXPECT_EQ(glassSettings.discreteStep, 1);
  // Sideways it stops only at walls.
  for (int k = 0; k < 6; ++k) frames(1, true);
  EXPECT_EQ(game.figurePos % g.width, 1);
  for (int k = 0; k < 4; ++k) frames(1, false, true);
  EXPECT_EQ(game.figurePos % g.width, 5);
  // Turn once each time the brush has come down a row: one recolouring per cube it passes.
  int frame = 0;
  int lastPos = game.figurePos;
  while (game.brushActive && frame < 2000) {
    bool turn = game.figurePos != lastPos;
    lastPos = game.figurePos;
    frames(1, false, false, turn, true);
    ++frame;
  }
  EXPECT_FALSE(game.brushActive);
  EXPECT_EQ(game.figurePos, 0);
  int recoloured = 0;
  for (int r = 4; r <= 12; r += 2) recoloured += g.cells[r * g.width + 5] == 2;
  EXPECT_EQ(recoloured, 4);
  EXPECT_EQ(g.cells[12 * g.width + 5], 1);  // the charges were used up before the last one
  EXPECT_EQ(game.settleSteps, 0);  // it never lands
  frames(1);                       // the next figure brings the old speed back
  EXPECT_EQ(game.fallInterval, 730);
  EXPECT_EQ(glassSettings.discreteStep, 0);
  EXPECT_EQ(game.savedInterval, 0);
}

TEST_F(Figures, StoredPiecesOfVariantThree) {
  startGame(3);
  EXPECT_EQ(game.bonusSlots[0].centre, 0);
  EXPECT_EQ(game.bonusSlots[2].centre, 0);
  EXPECT_GE(game.bonusSlots[1].centre, 1);
  EXPECT_LE(game.bonusSlots[1].centre, 3);
  EXPECT_GE(game.bonusSlots[1].left, 4);
  EXPECT_LE(game.bonusSlots[1].left, 6);
  frames(1);
  int centre = game.bonusSlots[1].centre;
  int left = game.bonusSlots[1].left;
  useStoredPiece();
  EXPECT_EQ(game.nextCentre, centre);
  EXPECT_EQ(game.nextRing[8], left);
  EXPECT_EQ(ringCubes(game.nextRing), 1);
  EXPECT_EQ(game.bonusSlots[1].centre, 0);
  EXPECT_EQ(game.bonusCooldown, 2000);

  // All slots empty: the key only costs its cooldown, and a second press inside it does nothing.
  game.bonusCooldown = 0;
  int preview = game.nextCentre;
  useStoredPiece();
  EXPECT_EQ(game.bonusCooldown, 2000);
  EXPECT_EQ(game.nextCentre, preview);
  game.bonusSlots[0] = {4, 2};
  useStoredPiece();
  EXPECT_EQ(game.bonusSlots[0].centre, 4);
  EXPECT_EQ(game.nextCentre, preview);

  // Only variant 3 has them.
  startGame(1);
  game.bonusCooldown = 0;
  game.bonusSlots[0] = {4, 2};
  useStoredPiece();
  EXPECT_EQ(game.bonusCooldown, 0);

  for (int k = 0; k < 50; ++k) {
    game.bonusSlots[0] = {};
    fillStoredPiece();
    const StoredPiece& s = game.bonusSlots[0];
    EXPECT_TRUE((s.centre == kBrushColour && s.left == 0) ||
                (s.centre >= 2 && s.centre <= 7 && s.left >= 1 && s.left <= 5));
  }
}

// Properties of made figures, by variant and situation, over many draws.
TEST_F(Figures, MadeFiguresFollowTheirVariantsRules) {
  struct Case {
    const char* name;
    int variant;
    int stage;
    int lastCollected;
    int fence;  // campaign rounds
    bool (*ok)(int centre, const int* ring);
  };
  static const Case cases[] = {
      {"v1: right 1..6, optional left unlike it, centre unlike both", 1, 1, 0, -1,
       [](int c, const int* r) {
         return r[4] >= 1 && r[4] <= 6 && r[8] >= 0 && r[8] <= 6 && r[8] != r[4] && c >= 1 && c <= 6 &&
                c != r[4] && c != r[8] && ringCubes(r) == (r[8] ? 2 : 1);
       }},
      {"v3 after a collection: vertical domino", 3, 1, 3, -1,
       [](int c, const int* r) { return ringCubes(r) == 1 && r[2] >= 1 && r[2] <= 7 && c != r[2] && c <= 8; }},
      {"v4: a cube above may come, 4..7 colours", 4, 2, 0, -1,
       [](int c, const int* r) { return c >= 1 && c <= 7 && r[4] >= 1 && r[2] <= 6 && r[6] == 0; }},
      {"v5: above and below unlike the centre", 5, 1, 0, -1,
       [](int c, const int* r) {
         bool full = r[2] && r[4] && r[6] && r[8];
         bool centreTaken = r[2] == c || r[6] == c;
         return c >= 1 && c <= 7 && (r[2] <= 6 || r[2] == c) && (r[6] <= 6 || r[6] == c) && (full ? centreTaken : (r[2] != c && r[6] != c));
       }},
      {"v6 after a collection: a full block of five colours", 6, 1, 3, -1,
       [](int c, const int* r) {
         return c >= 1 && c <= 5 && r[2] >= 1 && r[6] >= 1 && r[4] >= 1 && r[1] != c && r[3] != c && r[5] != c &&
                r[7] != c;
       }},
      {"v2 stage 9: right cube 5..9, left 5..8", 2, 9, 0, -1,
       [](int c, const int* r) { return r[4] >= 5 && r[4] <= 9 && r[8] >= 5 && r[8] <= 8 && c >= 1 && c <= 6; }},
      {"v2 stage 8: no colour 1 around the centre", 2, 8, 0, -1,
       [](int, const int* r) { return r[2] != 1 && r[4] != 1 && r[6] != 1 && r[8] != 1 && r[8] >= 1; }},
      {"v2 stage 3: one cube above or below", 2, 3, 0, -1,
       [](int c, const int* r) { return !(r[2] && r[6]) && r[8] != r[4] && c >= 1 && c <= 6; }},
      {"v7 fence 5: a cube above 1..3 and below 4..6", 7, 1, 0, 5,
       [](int, const int* r) { return r[2] <= 3 && r[6] >= 4 && r[6] <= 6; }},
  };
  for (const Case& c : cases) {
    static int fence;
    fence = c.fence;
    glassHooks.campaignFence = [] { return fence; };
    GlassGrid& g = selectVariant(c.variant);
    clearGrid(g);
    game.campaignGlass = c.fence >= 0;
    game.colourCount = 6;
    for (int k = 0; k < 300; ++k) {
      game.stage = c.stage;
      game.lastCollected = c.lastCollected;
      game.stageCubes = 0;
      game.stageTarget = 100;
      game.hintStage = 2;
      game.brushOffered = true;
      int pos = 0, centre = 0, ring[9];
      ASSERT_NE(makeFigure(g, pos, centre, ring, 2), 0) << c.name;
      ASSERT_EQ(pos, g.width + g.width / 2);
      ASSERT_EQ(ring[0], 0);
      ASSERT_TRUE(c.ok(centre, ring)) << c.name << " centre " << centre << " ring " << ring[1] << ring[2] << ring[3]
                                      << ring[4] << ring[5] << ring[6] << ring[7] << ring[8];
    }
  }
}

// What the figures of a variant can hold, over many of them: which ring places every figure
// fills, which some figures fill and which none does, and the highest colour that appears (the
// variant's number of colours). A rule that stops giving a cube, or gives one colour too few or
// too many, shows here even when each single figure still looks allowed.
TEST_F(Figures, EachVariantsFiguresReachTheirWholeRange) {
  struct Case {
    const char* name;
    int variant, stage, lastCollected;
    const char* places;  // ring places 1..8: 'a' every figure, 's' some, '.' none
    int colours;
  };
  const Case cases[] = {
      {"v1", 1, 1, 0, "...a...s", 6},
      {"v2 stage 1", 2, 1, 0, "...a...a", 4},
      {"v2 stage 3", 2, 3, 0, ".s.a.s.a", 6},
      {"v3", 3, 1, 0, "...a...a", 8},
      {"v4", 4, 2, 0, ".s.a...s", 7},
      {"v5", 5, 1, 0, ".s.a.s.s", 7},
      {"v6", 6, 1, 0, ".a.a.a.s", 5},
      {"v6 after a collection", 6, 1, 3, "sasasass", 5},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    GlassGrid& g = selectVariant(c.variant);
    clearGrid(g);
    game.campaignGlass = false;
    int filled[9] = {};
    int highest = 0;
    const int figures = 2000;
    for (int k = 0; k < figures; ++k) {
      game.stage = c.stage;
      game.lastCollected = c.lastCollected;
      game.stageCubes = 0;
      game.stageTarget = 100;
      game.hintStage = 2;
      game.brushOffered = true;
      int pos = 0, centre = 0, ring[9];
      ASSERT_NE(makeFigure(g, pos, centre, ring, 2), 0);
      ASSERT_GE(centre, 1);
      highest = std::max(highest, centre);
      for (int p = 1; p <= 8; ++p) {
        filled[p] += ring[p] != 0;
        highest = std::max(highest, ring[p]);
      }
    }
    for (int p = 1; p <= 8; ++p) {
      const char want = c.places[p - 1];
      const char got = filled[p] == figures ? 'a' : filled[p] > 0 ? 's' : '.';
      EXPECT_EQ(got, want) << "ring place " << p << " filled in " << filled[p] << " of " << figures;
    }
    EXPECT_EQ(highest, c.colours);
  }
}

TEST_F(Figures, VariantTwoGiftsBlocksAndTheBrush) {
  GlassGrid& g = startGame(2);
  int pos = 0, centre = 0, ring[9];
  // Stage 1, over 20 %: a full block whose centre is one colour beyond the four in use.
  game.stageCubes = 12;  // 12 of 55 = 21 %
  makeFigure(g, pos, centre, ring, 2);
  EXPECT_EQ(centre, 5);
  EXPECT_EQ(ringCubes(ring), 8);
  EXPECT_EQ(game.hintStage, 1);
  makeFigure(g, pos, centre, ring, 2);  // the second gift waits for 70 %
  EXPECT_LT(ringCubes(ring), 8);
  game.stageCubes = 39;  // 70 %
  makeFigure(g, pos, centre, ring, 2);
  EXPECT_EQ(ringCubes(ring), 8);
  EXPECT_EQ(game.hintStage, 2);
  EXPECT_FALSE(game.brushOffered);  // a block gift ends the making before the brush test
  makeFigure(g, pos, centre, ring, 2);
  EXPECT_TRUE(game.brushOffered);  // past 50 %: the brush test is used up at stage 1
  EXPECT_NE(centre, kBrushColour);

  // Stage 4, past 50 % with both block gifts given: the brush.
  game.stage = 4;
  game.hintStage = 2;
  game.brushOffered = false;
  game.lastCollected = 0;
  game.stageCubes = 30;
  game.stageTarget = 55;
  EXPECT_EQ(makeFigure(g, pos, centre, ring, 2), 1);
  EXPECT_EQ(centre, kBrushColour);
  EXPECT_EQ(ringCubes(ring), 0);
  makeFigure(g, pos, centre, ring, 2);
  EXPECT_NE(centre, kBrushColour);  // once per stage
}

TEST_F(Figures, NearlyFullTopGivesAFlatLineAndTheLastStageEndsAtSpawn) {
  GlassGrid& g = startGame(6);
  for (int c = 1; c < g.width - 1; ++c) g.cells[4 * g.width + c] = 1 + c % 5;
  int pos = 0, centre = 0, ring[9];
  makeFigure(g, pos, centre, ring, 3);
  EXPECT_TRUE(game.nearFull);
  EXPECT_EQ(ringCubes(ring), 2);
  EXPECT_GT(ring[4], 0);
  EXPECT_GT(ring[8], 0);
  EXPECT_NE(centre, ring[4]);

  startGame(1);
  game.stage = 9;
  game.stageCubes = 155;
  EXPECT_NE(makeFigure(*game.grid, pos, centre, ring, 3), 0);
  game.stageCubes = 156;
  EXPECT_EQ(makeFigure(*game.grid, pos, centre, ring, 3), 0);
  EXPECT_EQ(cellAt(*game.grid, game.spawnCells[4]), 1);
  EXPECT_EQ(game.blockingCell, game.spawnCells[4]);
}

TEST_F(Figures, LandingStampsScoresThePlacedCubesAndStartsTheSettling) {
  GlassGrid& g = startGame(1);
  int pos = 12 * g.width + 5;
  placeFigure(pos, 3, {0, 0, 0, 4, 0, 0, 0, 6});
  game.fallTimer = 1;
  frames(1);
  EXPECT_EQ(game.figurePos, 0);
  EXPECT_EQ(game.score, 3);
  EXPECT_EQ(game.settleSteps, 19);
  EXPECT_EQ(cellAt(g, pos), 3);
  EXPECT_EQ(cellAt(g, pos + 1), 4);
  EXPECT_EQ(cellAt(g, pos - 1), 6);
}
