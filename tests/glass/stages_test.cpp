// SPDX-FileCopyrightText: 2026 The br-ROVKA developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Stages and the life of a game: targets and speed, backgrounds, the stage pause, the end of a
// game, the chooser and campaign rounds.
#include "glass_fixture.h"

using namespace glass;
using namespace glass_test;

namespace {

// Steps single games through stage changes, game over, the chooser and campaign rounds, and checks
// the game's fields at each point. The hooks installed in SetUp answer from the variables below
// and record their calls there. Being lambdas without captures, they can reach only static
// storage, so SetUp has to reset these values before each test. The helpers bring a game to its
// result panel or to a given game-over state, and the tests carry on from there with
// continueAfterPanel.
std::vector<std::string> loadedPictures;
int pictureHeight = 0;
int fence = 0;
int hero = 0;
bool slowdownItem = false;
int finishedRounds = 0;
int rankGiven = 0;
int nameEntryFrames = 0;

class Stages : public GlassTest {
 protected:
  void SetUp() override {
    // The base fixture goes first, so nothing it installs can replace the hooks set below.
    GlassTest::SetUp();
    loadedPictures.clear();
    pictureHeight = 0;
    fence = 0;
    hero = 0;
    slowdownItem = false;
    finishedRounds = 0;
    rankGiven = 0;
    nameEntryFrames = 0;
    glassHooks.loadBackground = [](const char* path) {
      loadedPictures.push_back(path);
      return pictureHeight;
    };
    glassHooks.viewHeight = [] { return 768; };
    glassHooks.campaignFence = [] { return fence; };
    glassHooks.campaignHero = [] { return hero; };
    // Taking the item clears it, so a second round started without setting it again gets false.
    glassHooks.takeSlowdownItem = [] {
      bool had = slowdownItem;
      slowdownItem = false;
      return had;
    };
    glassHooks.finishCampaignGlass = [] { ++finishedRounds; };
    glassHooks.rankFinalScore = [](int) { return rankGiven; };
    // Reports the entry as finished on its third call, so a final count of 3 also shows that it
    // was not called again afterwards.
    glassHooks.stepNameEntry = [](bool, bool, bool, bool) { return ++nameEntryFrames >= 3; };
  }

  // Collects the rest of the stage target in one landing and runs the frames up to the panel.
  static void completeStage() {
    // Only the cubes still lacking are added: with a target of 59 and none collected, all 59
    // arrive at once.
    game.pendingCubes = game.stageTarget - game.stageCubes;
    game.settleSteps = 1;
    // The limit only stops the loop; a test that depends on the panel must check awaitingPlayer
    // itself.
    for (int k = 0; k < 400 && !game.awaitingPlayer; ++k) runGlassFrame(false, false, false, false);
  }

  // Runs whole glass frames until the game-over sequence reaches state, at most limit frames.
  static int runUntilGameOverState(int state, int limit = 1000) {
    // The result is the number of frames used: 0 if the state already holds, and limit if it was
    // never reached. Tests compare it with a duration divided by 16 ms.
    int k = 0;
    while (game.gameOverState != state && k < limit) {
      runGlassFrame(false, false, false, false);
      ++k;
    }
    return k;
  }
};

}  // namespace

TEST_F(Stages, EachVariantStartsWithItsTarget) {
  const int targets[7] = {50, 55, 50, 50, 50, 85};
  // Variant 7 is left out because its target depends on the fence; CampaignSettingsByFence covers
  // it.
  for (int v = 1; v <= 6; ++v) {
    startGame(v);
    EXPECT_EQ(game.stageTarget, targets[v - 1]) << v;
    EXPECT_EQ(game.stage, 1);
    EXPECT_EQ(game.fallInterval, 1000);
    EXPECT_EQ(game.chooserState, 2);
  }
  EXPECT_EQ(selectVariant(0).width, 11);  // anything outside 1..7 counts as variant 1
  EXPECT_EQ(game.variant, 1);
}

TEST_F(Stages, TargetsRiseByNineAndTheFirstOneOverSeventyResetsTheSpeed) {
  startGame(1);
  struct Step {
    int stage, target, fallInterval;
  };
  // The new target and speed are already set while the panel waits, but the stage number moves
  // only with continueAfterPanel. After stage 3 the target goes from 68 to 77, the first over
  // seventy, and the interval returns to 1000. The next one, 86, is over seventy too but does not
  // reset it again.
  for (Step s : {Step{1, 59, 990}, Step{2, 68, 985}, Step{3, 77, 1000}, Step{4, 86, 995}}) {
    completeStage();
    ASSERT_TRUE(game.awaitingPlayer);
    EXPECT_EQ(game.stage, s.stage);
    EXPECT_EQ(game.stageTarget, s.target) << "after stage " << s.stage;
    EXPECT_EQ(game.fallInterval, s.fallInterval) << "after stage " << s.stage;
    EXPECT_TRUE(continueAfterPanel());
    EXPECT_EQ(game.stage, s.stage + 1);
    EXPECT_EQ(game.stageCubes, 0);
    EXPECT_EQ(game.stageStartScore, game.score);
  }

  struct Case {
    int variant, firstTarget, fallInterval;
  };
  // Variant 6 begins at 85, so its first raised target, 94, is already over seventy and gives
  // 1000. The other two go from 50 to 59 and keep the ordinary 990.
  for (Case c : {Case{6, 94, 1000}, Case{3, 59, 990}, Case{5, 59, 990}}) {
    startGame(c.variant);
    completeStage();
    EXPECT_EQ(game.stageTarget, c.firstTarget) << c.variant;
    EXPECT_EQ(game.fallInterval, c.fallInterval) << c.variant;
  }
  // Variants 3 and 5 slow down by 5 ms instead of going back to 1000.
  startGame(5);
  // Adding nine to 65 gives 74, which crosses seventy in a single stage.
  game.stageTarget = 65;
  game.fallInterval = 700;
  completeStage();
  EXPECT_EQ(game.stageTarget, 74);
  EXPECT_EQ(game.fallInterval, 700 - 10 + 5);
}

TEST_F(Stages, TheStagePauseHoldsTheGameForItsLength) {
  startGame(1);
  // Fifty is the whole target of variant 1, so this one landing completes the stage.
  game.pendingCubes = 50;
  game.settleSteps = 1;
  frames(1);  // the completing collection
  settle();   // the extra settling finds nothing to move
  // The pause is still at its full length once settling is done, so the count below starts at its
  // beginning.
  ASSERT_EQ(game.stagePause, 1500);
  int held = 0;
  while (!game.awaitingPlayer && held < 200) {
    frames(1);
    ++held;
    EXPECT_EQ(game.figurePos, 0);  // nothing spawns during the pause
  }
  // Rounded up to whole 16 ms frames: 1500 / 16 is 93.75, so the pause takes 94.
  EXPECT_EQ(held, (1500 + 15) / 16);
  EXPECT_FALSE(game.stagePauseStarted);
  EXPECT_TRUE(game.resultPanelShown);
}

TEST_F(Stages, LaterStagesClampTheSpeedAndTheLastStageEndsAfter155Cubes) {
  GlassGrid& g = startGame(1);
  struct Case {
    int leaving, before, after;
  };
  // Leaving stage 6 caps the interval at 800, so 900 drops and 700 stays. Leaving stage 7 keeps it
  // between 400 and 700, and leaving stage 8 sets 1000 whatever it was. The last case must stay
  // last, since the checks after the loop need the game in stage 9.
  for (Case c : {Case{6, 900, 800}, Case{6, 700, 700}, Case{7, 300, 400}, Case{7, 750, 700}, Case{7, 500, 500},
                 Case{8, 300, 1000}}) {
    game.stage = c.leaving;
    game.fallInterval = c.before;
    startStage(g);
    EXPECT_EQ(game.stage, c.leaving + 1);
    EXPECT_EQ(game.fallInterval, c.after) << "leaving stage " << c.leaving << " at " << c.before;
  }
  EXPECT_EQ(game.stageTarget, 1001);
  ASSERT_EQ(game.stage, 9);
  // The count is just past 155 and far below the target of 1001, so reaching the target cannot be
  // what ends the game.
  game.stageCubes = 156;
  game.figurePos = 0;
  frames(1);
  EXPECT_EQ(game.gameOverState, 1);
  EXPECT_EQ(game.blockingCell, game.spawnCells[4]);
}

TEST_F(Stages, OnlyOddStagesChangeTheBackground) {
  GlassGrid& g = startGame(1);
  for (int s = 2; s <= 9; ++s) startStage(g);
  // Stages 1, 3, 5, 7 and 9 load one picture each, the first from startGame. The check is fatal
  // because the indexes below rely on five entries.
  ASSERT_EQ(loadedPictures.size(), 5u);
  EXPECT_EQ(loadedPictures[0], "res/fon1.tga");
  EXPECT_EQ(loadedPictures[1], "res/fon3.tga");
  EXPECT_EQ(loadedPictures[2], "res/fon5.tga");
  EXPECT_TRUE(loadedPictures[3] == "res/fon7.tga" || loadedPictures[3] == "res/fon8.tga");
  EXPECT_EQ(loadedPictures[4], "res/fon9.tga");
  // A picture taller than the window is shown from a random height.
  pictureHeight = 1200;
  bool sawOffset = false;
  for (int k = 0; k < 20; ++k) {
    // Going back to stage 2 makes every call enter stage 3, an odd one that loads a picture.
    game.stage = 2;
    startStage(g);
    EXPECT_LE(game.backgroundOffset, 0);
    // The lowest offset is 768 - 1200 = -432, where the bottom of the picture meets the bottom of
    // the window.
    EXPECT_GE(game.backgroundOffset, 768 - 1200);
    // A random offset may be 0 now and then, so one nonzero value in twenty tries is enough.
    sawOffset |= game.backgroundOffset != 0;
  }
  EXPECT_TRUE(sawOffset);
  pictureHeight = 500;
  game.stage = 2;
  startStage(g);
  EXPECT_EQ(game.backgroundOffset, 0);
}

TEST_F(Stages, GameOverSequenceWithoutATop20Place) {
  startGame(1);
  frames(1);
  game.score = 321;
  // A chain is still open here. Ending the game has to close it: the count returns to 0 and the
  // game's histogram gains an entry.
  game.chainCount = 3;
  game.chainBonus = 33;
  game.fallInterval = 600;
  gameOver();
  EXPECT_EQ(game.gameOverState, 1);
  EXPECT_EQ(game.chainCount, 0);
  EXPECT_EQ(histogramCount(game.chainHistogramGame, 1), 1);
  EXPECT_EQ(game.fallInterval, 1000);
  int figure = game.figurePos;
  // In 16 ms frames the 300 ms hold takes 19 and the following 2000 ms takes exactly 125.
  EXPECT_EQ(runUntilGameOverState(2), (300 + 15) / 16);  // the short hold
  EXPECT_EQ(runUntilGameOverState(3), (2000 + 15) / 16);
  EXPECT_EQ(game.figurePos, figure);  // no play while the game is over
  // State 3 lasts a single frame. With a rank of 0 from the hook, the marker becomes -1 and the
  // name entry state 5 is skipped.
  runGlassFrame(false, false, false, false);
  EXPECT_EQ(game.gameOverState, 4);
  EXPECT_EQ(game.rankMarker, -1);
  EXPECT_TRUE(game.awaitingPlayer);
  EXPECT_EQ(game.panelKeyLock, 1000);
  EXPECT_FALSE(continueAfterPanel());  // the panel's key lock runs first
  // Seventy frames make 1120 ms, enough to outlast the 1000 ms key lock.
  for (int k = 0; k < 70; ++k) runGlassFrame(false, false, false, false);
  EXPECT_EQ(game.score, 321);
  EXPECT_TRUE(continueAfterPanel());
  // The accepted key does not reset the game by itself; the next frame does.
  runGlassFrame(false, false, false, false);
  // A new game waits behind the chooser, its first figure already made.
  EXPECT_EQ(game.gameOverState, 0);
  EXPECT_EQ(game.chooserState, 0);
  EXPECT_EQ(game.stage, 1);
  EXPECT_EQ(game.score, 0);
  EXPECT_EQ(game.stageTarget, 50);
  EXPECT_EQ(game.figurePos, 16);
  EXPECT_EQ(game.nextCentre, 0);
  EXPECT_EQ(histogramTotal(game.chainHistogramGame), 0);
}

TEST_F(Stages, GameOverWithATop20PlaceRunsTheNameEntry) {
  startGame(1);
  rankGiven = 4;
  gameOver();
  runUntilGameOverState(5);
  EXPECT_EQ(game.rankMarker, 4);
  EXPECT_EQ(game.panelKeyLock, 601000);
  EXPECT_TRUE(game.awaitingPlayer);
  EXPECT_FALSE(continueAfterPanel());  // not while a name is being entered
  // The third call of the name entry hook ends state 5, and the long lock gives way to one of 350.
  runUntilGameOverState(4);
  EXPECT_EQ(nameEntryFrames, 3);
  EXPECT_EQ(game.panelKeyLock, 350);
}

TEST_F(Stages, ChooserCyclesTheSixVariantsAndStartsTheGame) {
  startGame(1);
  game.chooserState = 0;
  game.chosenVariant = 7;  // left behind by a campaign round
  EXPECT_TRUE(stepChooser(false, false, false));
  EXPECT_EQ(game.chooserState, 1);
  EXPECT_EQ(game.chosenVariant, 2);
  // One picture came from startGame and one from opening the chooser, which may show any of the
  // five listed.
  ASSERT_EQ(loadedPictures.size(), 2u);
  const std::string& p = loadedPictures[1];
  EXPECT_TRUE(p == "res/fon1.tga" || p == "res/fon3.tga" || p == "res/fon5.tga" || p == "res/fon7.tga" ||
              p == "res/fon8.tga")
      << p;
  struct Move {
    bool left, right;
    int variant;
  };
  // Starting from 2, the moves wrap at both ends, 1 to 6 and 6 to 1. With both keys down left
  // wins, taking 2 to 1.
  for (Move m : {Move{true, false, 1}, Move{true, false, 6}, Move{false, true, 1}, Move{false, true, 2},
                 Move{true, true, 1}}) {
    EXPECT_TRUE(stepChooser(m.left, m.right, false));
    EXPECT_EQ(game.chosenVariant, m.variant);
  }
  // Four steps right from variant 1 reach variant 5, whose grid is 16 wide.
  for (int k = 0; k < 4; ++k) stepChooser(false, true, false);
  EXPECT_TRUE(stepChooser(false, false, true));
  EXPECT_EQ(game.chooserState, 2);
  EXPECT_EQ(game.variant, 5);
  EXPECT_EQ(game.grid->width, 16);
  EXPECT_EQ(game.stage, 1);
  EXPECT_FALSE(stepChooser(false, false, true));
  // Never in a campaign round.
  game.chooserState = 0;
  game.campaignGlass = true;
  EXPECT_FALSE(stepChooser(false, false, false));
}

TEST_F(Stages, CampaignRoundWonByItsFirstStage) {
  fence = 2;
  startCampaignGlass();
  EXPECT_TRUE(game.campaignGlass);
  EXPECT_EQ(game.variant, 7);
  EXPECT_EQ(game.fallInterval, 800);
  EXPECT_EQ(game.stageTarget, 28);
  EXPECT_EQ(game.colourCount, 7);
  EXPECT_EQ(game.minLineLength, 4);
  EXPECT_EQ(loadedPictures.back(), "res/et3.tga");
  completeStage();
  // The result is 2 for a won round and 1 for a lost one, and it is set before the player leaves
  // the panel.
  EXPECT_EQ(game.campaignResult, 2);
  EXPECT_TRUE(game.awaitingPlayer);
  int score = game.score;
  EXPECT_TRUE(continueAfterPanel());
  EXPECT_EQ(finishedRounds, 1);
  EXPECT_FALSE(game.campaignGlass);
  EXPECT_EQ(game.stage, 1);  // no second stage
  EXPECT_EQ(game.score, score);
  EXPECT_EQ(shell::shell.glassScreenActive, 0);
}

TEST_F(Stages, CampaignRoundLostAtGameOverEvenWhenAlmostComplete) {
  fence = 0;
  startCampaignGlass();
  EXPECT_EQ(game.stageTarget, 25);
  // One cube short of the target of 25 still counts as lost.
  game.stageCubes = 24;
  gameOver();
  EXPECT_EQ(game.campaignResult, 1);
  runUntilGameOverState(4);
  for (int k = 0; k < 70; ++k) runGlassFrame(false, false, false, false);
  EXPECT_TRUE(continueAfterPanel());
  EXPECT_EQ(finishedRounds, 1);
  EXPECT_EQ(game.campaignResult, 1);
}

TEST_F(Stages, CampaignSettingsByFence) {
  struct Case {
    int fence, fallInterval, target, colours, lineLength;
  };
  for (Case c : {Case{0, 1000, 25, 6, 3}, Case{1, 600, 50, 7, 3}, Case{2, 800, 28, 7, 4}, Case{3, 700, 36, 7, 4},
                 Case{4, 900, 30, 6, 5}, Case{5, 500, 75, 6, 3}}) {
    // The hook reads this variable during the start, so it has to be set first.
    fence = c.fence;
    startCampaignGlass();
    EXPECT_EQ(game.fallInterval, c.fallInterval) << c.fence;
    EXPECT_EQ(game.stageTarget, c.target) << c.fence;
    EXPECT_EQ(game.colourCount, c.colours) << c.fence;
    EXPECT_EQ(game.minLineLength, c.lineLength) << c.fence;
  }
  // The prepared slowdown item is used up by the round.
  fence = 3;
  slowdownItem = true;
  startCampaignGlass();
  EXPECT_EQ(game.fallInterval, 1100);
  EXPECT_FALSE(slowdownItem);
  // The item went to the previous round, so the same fence gives 700 again instead of 1100.
  startCampaignGlass();
  EXPECT_EQ(game.fallInterval, 700);
  // Fence 6 changes nothing of the start values.
  fence = 6;
  startCampaignGlass();
  EXPECT_EQ(game.fallInterval, 1000);
  EXPECT_EQ(game.stageTarget, 50);
  EXPECT_EQ(loadedPictures.back(), "res/et6.tga");
}
