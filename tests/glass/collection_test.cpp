// Collection, settling, chains, scoring, the score cut, speed-up and the histograms.
#include "glass_fixture.h"

using namespace glass;
using namespace glass_test;

namespace {

class Collection : public GlassTest {
 protected:
  // Scores one landing whose first collection found `cubes` (the grid itself holds no lines).
  static void scoreLanding(int cubes) {
    game.pendingCubes = cubes;
    collect(true);
  }
};

const std::vector<std::string> kEmptyVariant1 = {
    "#.........#", "#.........#", "#.........#", "#.........#", "#.........#", "#.........#", "#.........#",
    "#.........#", "#.........#", "#.........#", "#.........#", "#.........#", "##.......##", "###########"};

}  // namespace

TEST_F(Collection, LinePointsTable) {
  struct Case {
    int cubes, points;
  };
  for (Case c : {Case{3, 9}, Case{4, 16}, Case{5, 25}, Case{6, 54}, Case{7, 63}, Case{9, 81}, Case{10, 120},
                 Case{13, 156}, Case{14, 196}, Case{20, 280}})
    EXPECT_EQ(linePointsFor(c.cubes), c.points) << c.cubes;
}

TEST_F(Collection, CrossingRowAndColumnScoreFiveCubesOnce) {
  GlassGrid& g = startGame(1);
  paint(g, kEmptyVariant1);
  // Row 12 holds 2 2 2 at columns 2 to 4; the figure lands on (12, 4) and makes column 4 a
  // line of three 2s as well: five cubes, the corner one shared.
  g.cells[cellIndex(g, 12, 2)] = 2;
  g.cells[cellIndex(g, 12, 3)] = 2;
  g.cells[cellIndex(g, 12, 4)] = 2;
  placeFigure(cellIndex(g, 11, 4), 2, {0, 2});
  game.fallTimer = 1;
  frames(1);
  EXPECT_EQ(game.collectedNow, 5);
  EXPECT_EQ(game.removedCount, 5);
  EXPECT_EQ(game.removalTimer, 1500);
  settle();
  EXPECT_EQ(game.lastCollected, 5);
  EXPECT_EQ(game.lastPoints, 25);
  EXPECT_EQ(game.score, 2 + 25);
  EXPECT_EQ(game.cubesCollected, 5);
  EXPECT_EQ(game.fallInterval, 990);
  EXPECT_EQ(histogramCount(game.sizeHistogramGame, 2), 1);
}

TEST_F(Collection, FirstAndSecondCollectionAreScoredOnceAsOneLanding) {
  GlassGrid& g = startGame(1);
  paint(g, {"#.........#", "#.........#", "#.........#", "#.........#", "#.........#", "#.........#",
            "#.........#", "#.........#", "#.........#", "#.........#", "#.........#", "#...1.....#",
            "##2212...##", "###########"});
  // The centre closes a column of three 1s; the cube above it falls into a row of four 2s.
  placeFigure(cellIndex(g, 10, 4), 1, {0, 2});
  game.fallTimer = 1;
  frames(1);
  EXPECT_EQ(game.collectedNow, 3);
  EXPECT_EQ(game.score, 2);  // the placed cubes; no line points yet
  settle();
  EXPECT_EQ(game.lastCollected, 7);
  EXPECT_EQ(game.lastPoints, 63);
  EXPECT_EQ(game.linePoints, 63);
  EXPECT_EQ(game.score, 2 + 63);
  EXPECT_EQ(game.chainCount, 1);
  EXPECT_EQ(game.pendingCubes, 0);
  EXPECT_EQ(histogramCount(game.sizeHistogramGame, 4), 1);
  EXPECT_EQ(histogramTotal(game.sizeHistogramGame), 1);
  EXPECT_EQ(picture(g)[12], "##.......##");
}

TEST_F(Collection, ALineMadeOnlyBySettlingContinuesTheChain) {
  GlassGrid& g = startGame(1);
  paint(g, {"#.........#", "#.........#", "#.........#", "#.........#", "#.........#", "#.........#",
            "#.........#", "#.........#", "#.........#", "#.........#", "#.........#", "#.........#",
            "##.5.33..##", "###########"});
  game.chainCount = 2;
  game.chainBonus = 22;
  placeFigure(cellIndex(g, 11, 3), 4, {0, 0, 0, 3});  // the right cube hangs over the gap
  game.fallTimer = 1;
  frames(1);
  EXPECT_EQ(game.collectedNow, 0);
  settle();
  EXPECT_EQ(game.lastCollected, 3);
  EXPECT_EQ(game.chainCount, 3);
  EXPECT_EQ(game.lastChainBonus, 22);
  EXPECT_EQ(game.score, 2 + 22 + 9);
}

TEST_F(Collection, SettlingRunsIn50MsSteps) {
  GlassGrid& g = startGame(1);
  paint(g, kEmptyVariant1);
  g.cells[cellIndex(g, 5, 3)] = 4;  // falls seven rows to row 12
  game.settleSteps = 19;
  game.settleTimer = 0;
  setFrameMs(25);
  int frameCount = 0;
  while (game.settleSteps > 0 && frameCount < 100) {
    frames(1);
    ++frameCount;
  }
  // Steps at frames 1, 3, 5, ...: seven moves and the step that finds nothing to move.
  EXPECT_EQ(frameCount, 15);
  EXPECT_EQ(cellAt(g, cellIndex(g, 12, 3)), 4);
  EXPECT_FALSE(game.settleSoundOn);
}

TEST_F(Collection, ChainBonusesUpToTheNinthLinkThenANewChain) {
  startGame(1);
  int bonuses = 0;
  for (int link = 1; link <= 9; ++link) {
    int before = game.score;
    scoreLanding(3);
    EXPECT_EQ(game.lastChainBonus, 11 * (link - 1)) << link;
    EXPECT_EQ(game.score - before, 11 * (link - 1) + 9);
    bonuses += game.lastChainBonus;
  }
  EXPECT_EQ(bonuses, 396);
  EXPECT_EQ(game.chainPoints, 396);
  EXPECT_EQ(game.chainCount, 9);
  EXPECT_EQ(histogramTotal(game.chainHistogramGame), 0);
  scoreLanding(3);  // the tenth
  EXPECT_EQ(game.lastChainBonus, 0);
  EXPECT_EQ(game.chainCount, 1);
  EXPECT_EQ(histogramCount(game.chainHistogramGame, 7), 1);
  EXPECT_EQ(histogramCount(game.chainHistogramStage, 7), 1);
  scoreLanding(0);  // nothing collected: the chain of one link ends unrecorded
  EXPECT_EQ(game.chainCount, 0);
  EXPECT_EQ(game.chainBonus, 0);
  EXPECT_EQ(game.lastPoints, 0);
  EXPECT_EQ(histogramTotal(game.chainHistogramGame), 1);
  scoreLanding(3);
  scoreLanding(3);
  scoreLanding(0);
  EXPECT_EQ(histogramCount(game.chainHistogramGame, 0), 1);  // a chain of two
}

TEST_F(Collection, ScoreIsCutTo99999OnlyAfterLinePoints) {
  GlassGrid& g = startGame(1);
  game.score = 99990;
  game.chainCount = 2;
  game.chainBonus = 22;
  scoreLanding(3);  // 99990 + 22 + 9, cut
  EXPECT_EQ(game.score, kScoreCut);
  EXPECT_EQ(game.chainPoints, 22);
  // Placed cubes are added without the cut.
  placeFigure(cellIndex(g, 12, 5), 1, {0, 0, 0, 2});
  game.fallTimer = 1;
  frames(1);
  EXPECT_EQ(game.score, kScoreCut + 2);
  // So is the stage bonus.
  game.score = kScoreCut;
  game.stageCubes = game.stageTarget - 3;
  game.settleSteps = 0;
  scoreLanding(3);
  EXPECT_EQ(game.score, kScoreCut + 50);
}

TEST_F(Collection, EachCollectingLandingSpeedsTheFallByStage) {
  struct Case {
    int stage, before, after;
  };
  for (Case c : {Case{1, 1000, 990}, Case{2, 1000, 995}, Case{8, 1000, 995}, Case{9, 1000, 950}, Case{9, 230, 200},
                 Case{1, 205, 200}, Case{3, 1500, 1200}}) {
    startGame(1);
    game.stage = c.stage;
    game.stageTarget = 1001;
    game.fallInterval = c.before;
    scoreLanding(3);
    EXPECT_EQ(game.fallInterval, c.after) << "stage " << c.stage << " from " << c.before;
    scoreLanding(0);
    EXPECT_EQ(game.fallInterval, c.after) << "no collection, no change";
  }
}

TEST_F(Collection, ReachingTheTargetCompletesTheStageOnce) {
  startGame(1);
  game.stageCubes = 47;
  game.chainCount = 3;
  game.chainBonus = 33;
  scoreLanding(4);
  EXPECT_EQ(game.stageCubes, 51);
  EXPECT_EQ(game.stagePause, 1500);
  EXPECT_EQ(game.settleSteps, 20);
  EXPECT_EQ(game.chainCount, 0);
  EXPECT_EQ(histogramCount(game.chainHistogramGame, 2), 1);  // the chain of four links
  EXPECT_EQ(game.score, 33 + 16 + 50);
  game.settleSteps = 0;
  scoreLanding(3);  // cubes of the extra settling count for the stage but complete nothing
  EXPECT_EQ(game.stageCubes, 54);
  EXPECT_EQ(game.settleSteps, 0);
}

// The bonus of a completed stage grows with the stage: 50 points times its number.
TEST_F(Collection, TheStageBonusIsFiftyTimesTheStage) {
  for (int stage : {1, 2, 5, 8}) {
    startGame(1);
    game.stage = stage;
    game.stageTarget = 60;
    game.stageCubes = 57;
    scoreLanding(3);
    EXPECT_EQ(game.stagePause, 1500) << stage;
    EXPECT_EQ(game.score, 9 + 50 * stage) << stage;
  }
}

TEST_F(Collection, HistogramsAreHeldWithTheirIndexAdded) {
  startGame(1);
  for (int k = 0; k < kHistogramBuckets; ++k) {
    EXPECT_EQ(game.sizeHistogramGame[k], k + 1);
    EXPECT_EQ(histogramCount(game.sizeHistogramGame, k), 0);
  }
  EXPECT_EQ(histogramCount(game.sizeHistogramGame, -1), 0);
  EXPECT_EQ(histogramCount(game.sizeHistogramGame, 8), 0);
  for (int cubes : {1, 2, 3, 9, 10, 40}) recordCollectionSize(cubes);
  EXPECT_EQ(histogramCount(game.sizeHistogramGame, 0), 1);
  EXPECT_EQ(histogramCount(game.sizeHistogramGame, 6), 1);
  EXPECT_EQ(histogramCount(game.sizeHistogramGame, 7), 2);
  EXPECT_EQ(histogramTotal(game.sizeHistogramStage), 4);
  for (int links : {0, 1, 2, 12}) recordChain(links);
  EXPECT_EQ(histogramCount(game.chainHistogramGame, 0), 1);
  EXPECT_EQ(histogramCount(game.chainHistogramGame, 7), 1);
  EXPECT_EQ(histogramTotal(game.chainHistogramGame), 2);
}

TEST_F(Collection, MinimumLineLengthByVariantAndStage) {
  struct Case {
    int variant, stage, length;
  };
  for (Case c : {Case{1, 1, 3}, Case{2, 8, 3}, Case{4, 1, 4}, Case{5, 3, 3}, Case{5, 4, 4}, Case{6, 2, 3},
                 Case{1, 9, 4}, Case{6, 9, 4}}) {
    selectVariant(c.variant);
    game.stage = c.stage;
    collectLines();
    EXPECT_EQ(game.minLineLength, c.length) << "variant " << c.variant << " stage " << c.stage;
  }
}
