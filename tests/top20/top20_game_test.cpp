// SPDX-FileCopyrightText: 2026 The br-ROVKA developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The table inside real glass games: loaded at the first step, the live view while scoring, and
// the game-over states ranking the score and taking a name from the keyboard and the letter grid.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>

#include "game_runner.h"
#include "glass/game.h"
#include "glass/hooks.h"
#include "glass/menu.h"
#include "glass/stages.h"
#include "glass/top20.h"
#include "shell/actions.h"
#include "shell/harness.h"
#include "shell/input.h"
#include "shell/shell.h"
#include "support/text.h"

namespace {

using glass::game;
using glass::top20;
using testing_support::TempDir;

class Top20GameTest : public ::testing::Test {
 protected:
  TempDir dir;
  char oldDir[4096] = {};
  void SetUp() override {
    ASSERT_NE(getcwd(oldDir, sizeof oldDir), nullptr);
    ASSERT_EQ(chdir(dir.path.c_str()), 0);
    glass::initTop20();
    glass::nameEditor = glass::kShellNameEditor;
    shell::textEntry = {};
    shell::actionTable = {};
    glass::resetGlassHooks();
    glass::installTop20Hooks();
    shell::frameClock.frameMs = 16;
  }
  void TearDown() override {
    glass::resetGlassHooks();
    shell::actionTable = {};
    ASSERT_EQ(chdir(oldDir), 0);
  }
};

// Runs the game-over states frame by frame; with an action, it is pressed in one frame and let go
// in the next, `frames` times.
void stepGameOverFrames(int frames, int fired = -1) {
  for (int i = 0; i < frames; ++i) {
    glass::stepGameOver(fired == shell::kActionLeft, fired == shell::kActionRight, fired == shell::kActionRotate,
                        fired == shell::kActionDrop);
    if (fired >= 0) glass::stepGameOver();
  }
}

// Ends the running game with score and waits (about 2.3 s of frames) for the ranking.
void endGameWith(int score) {
  game.score = score;
  glass::gameOver();
  for (int i = 0; i < 400 && game.gameOverState != 4 && game.gameOverState != 5; ++i) glass::stepGameOver();
}

std::map<std::string, std::string> dumpNow(const TempDir& dir) {
  shell::writeDumpFile(dir.file("dump.txt").c_str());
  return testing_support::readDump(dir.read("dump.txt"));
}

TEST_F(Top20GameTest, AGameLoadsTheTableShowsTheLiveRowAndTakesTwoNames) {
  glass::startExtraGame(1);
  glass::stepGlass(false, false, false, false);
  EXPECT_EQ(top20.tableLoaded, 1);
  EXPECT_EQ(dir.read("rovkav4-0201").size(), 1280u);

  // The live view follows the score of the scoring steps.
  glass::refreshLiveView({.score = 905});
  EXPECT_EQ(top20.liveRank, 5);
  EXPECT_NE(top20.rowTexts[4].text.find("> игрок"_cp), std::string::npos);

  // First game: a name typed on the keyboard.
  endGameWith(1234);
  ASSERT_EQ(game.gameOverState, 5);
  EXPECT_TRUE(glass::letterGridShown());
  EXPECT_EQ(top20.highlightRow, 1);
  for (char c : std::string("Снегурка"_cp)) shell::textEntryChar(static_cast<unsigned char>(c));
  shell::textEntryChar(13);
  stepGameOverFrames(1);
  EXPECT_EQ(game.gameOverState, 4);
  EXPECT_FALSE(glass::letterGridShown());

  // Second game: "Ёж" on the letter grid. Ё is key 26 (row 3, column 4), ж key 7, accept key 33.
  game.awaitingPlayer = false;
  game.panelKeyLock = 0;
  glass::stepGameOver();  // state 4: the next game begins with the chooser
  glass::startExtraGame(1);
  glass::stepGlass(false, false, false, false);
  endGameWith(950);
  ASSERT_EQ(game.gameOverState, 5);
  EXPECT_EQ(top20.highlightRow, 2);
  stepGameOverFrames(1);                      // a frame without the drop that ended the game
  stepGameOverFrames(2, shell::kActionDrop);  // key 23
  stepGameOverFrames(3, shell::kActionRight);  // key 26
  stepGameOverFrames(1, shell::kActionRotate);
  EXPECT_EQ(top20.entryName, "Ё"_cp);
  stepGameOverFrames(1, shell::kActionDrop);  // key 4
  stepGameOverFrames(3, shell::kActionRight);  // key 7
  stepGameOverFrames(25);                       // the 400 ms between presses
  stepGameOverFrames(1, shell::kActionRotate);
  EXPECT_EQ(top20.entryName, "Ёж"_cp);
  stepGameOverFrames(1, shell::kActionDrop);  // key 18
  stepGameOverFrames(1, shell::kActionDrop);  // key 29
  stepGameOverFrames(4, shell::kActionRight);  // key 33
  stepGameOverFrames(25);
  stepGameOverFrames(1, shell::kActionRotate);
  EXPECT_EQ(game.gameOverState, 4);

  // Both names are in the file and in the dump.
  glass::initTop20();
  glass::loadTable("rovkav4-0201");
  auto dump = dumpNow(dir);
  EXPECT_EQ(dump["top20.1"], "Снегурка 1234");
  EXPECT_EQ(dump["top20.2"], "Ёж 950");
  EXPECT_EQ(dump["top20.3"], "--- 940");
  EXPECT_EQ(dump["top20.20"], "--- 770");  // 760 and 750 dropped out
}

TEST_F(Top20GameTest, AScoreBelowTheTableEndsWithoutAName) {
  glass::startExtraGame(2);
  glass::stepGlass(false, false, false, false);
  EXPECT_TRUE(dir.exists("rovkav4-0402"));
  endGameWith(745);
  EXPECT_EQ(game.gameOverState, 4);
  EXPECT_EQ(game.rankMarker, -1);
  EXPECT_FALSE(glass::letterGridShown());
  EXPECT_EQ(top20.storedTable[19].score, 750);
}

// The settings menu resets the table of the variant being played once, until another variant is
// chosen for a game.
TEST_F(Top20GameTest, TheMenuResetWorksOncePerChosenVariant) {
  glass::startExtraGame(3);
  glass::stepGlass(false, false, false, false);
  ASSERT_TRUE(dir.exists("rovkav4-0603"));
  glass::chooseMenuItem(glass::kMenuResetTable);
  EXPECT_TRUE(dir.exists("rovkav4-0603_bak"));
  EXPECT_EQ(top20.resetDone, 1);
  std::remove(dir.file("rovkav4-0603_bak").c_str());
  glass::chooseMenuItem(glass::kMenuResetTable);
  EXPECT_FALSE(dir.exists("rovkav4-0603_bak")) << "a second reset in the same variant";

  glass::startExtraGame(3);  // the same variant again
  glass::chooseMenuItem(glass::kMenuResetTable);
  EXPECT_FALSE(dir.exists("rovkav4-0603_bak"));
  glass::startExtraGame(5);
  glass::startExtraGame(3);
  glass::stepGlass(false, false, false, false);
  EXPECT_EQ(top20.resetDone, 0);
  glass::chooseMenuItem(glass::kMenuResetTable);
  EXPECT_TRUE(dir.exists("rovkav4-0603_bak"));
  glass::closeSettingsMenu();
}

}  // namespace
