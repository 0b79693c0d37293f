// SPDX-FileCopyrightText: 2026 The br-ROVKA developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The glass screen's panels in a running program: the stage result panel and its continue keys,
// the variant chooser, and what each row of the settings menu does.
#include <GL/gl.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "audio/audio.h"
#include "gl_context.h"
#include "glass/game.h"
#include "glass/grid.h"
#include "glass/menu.h"
#include "glass/stages.h"
#include "glass/top20.h"
#include "glass/view.h"
#include "platform/platform.h"
#include "shell/input.h"
#include "shell/shell.h"
#include "shell/startup.h"
#include "shell/window.h"
#include "ui/screens.h"
#include "ui/widget.h"

using namespace glass;

namespace {

// The whole program's state on a hidden window, as start-up leaves it, with the clock in hand.
class GlassScreenProgram : public ::testing::Test {
 protected:
  testing_support::GLContext gl;
  void SetUp() override {
    ASSERT_TRUE(gl.ok());
    platform::setVirtualClock(true);
    platform::setSleeping(false);
    shell::glWindow.windowHandle = gl.window();
    setUpGlassScreen();
    ASSERT_EQ(shell::initGL(), 1);
    shell::setUpGame();
    shell::shell.windowActive = 1;
    shell::shell.inputFocus = 1;
    startExtraGame(1);
  }
  void TearDown() override {
    shell::releaseGLObjects();
    shell::glWindow.windowHandle = nullptr;
    platform::setVirtualClock(false);
  }
  void frames(int n) {
    for (int i = 0; i < n; ++i) {
      platform::advanceVirtualTime(16);
      shell::runFrame(1);
    }
  }
  void tap(int key) {
    shell::windowProc(nullptr, platform::WM_KEYDOWN, static_cast<uintptr_t>(key), 0);
    frames(2);
    shell::windowProc(nullptr, platform::WM_KEYUP, static_cast<uintptr_t>(key), 0);
    frames(8);
  }
};

TEST_F(GlassScreenProgram, StageResultPanelWaitsAndEnterStartsStageTwo) {
  frames(3);
  ASSERT_EQ(game.stage, 1);
  // The stage completes: its pause runs, then the result panel waits for the player.
  game.stageCubes = game.stageTarget;
  game.stagePause = kStagePauseMs;
  frames(120);
  EXPECT_TRUE(game.awaitingPlayer);
  EXPECT_EQ(glassView.resultShown, 1);
  tap(platform::VK_RETURN);
  EXPECT_FALSE(game.awaitingPlayer);
  EXPECT_EQ(game.stage, 2);
  EXPECT_EQ(glassView.resultShown, 0);
}

// The mouse scheme reports a single left click half a second late as "figure left"; the click
// that closed the stage result must not also move the next stage's first figure.
TEST_F(GlassScreenProgram, TheClickThatClosesTheStageResultMovesNothing) {
  frames(40);
  ASSERT_NE(game.figurePos, 0);
  const int spawnColumn = game.figurePos % game.grid->width;
  game.stageCubes = game.stageTarget;
  game.stagePause = kStagePauseMs;
  frames(120);
  ASSERT_TRUE(game.awaitingPlayer);
  shell::windowProc(nullptr, platform::WM_LBUTTONDOWN, 0, 0);
  frames(2);
  shell::windowProc(nullptr, platform::WM_LBUTTONUP, 0, 0);
  frames(25);  // the click action's 250 ms window: the panel closes
  EXPECT_FALSE(game.awaitingPlayer);
  EXPECT_EQ(game.stage, 2);
  frames(60);  // past the mouse scheme's 550 ms
  ASSERT_NE(game.figurePos, 0);
  EXPECT_EQ(game.figurePos % game.grid->width, spawnColumn);
}

TEST_F(GlassScreenProgram, ChooserCyclesAndStartsTheChosenVariant) {
  chooseMenuItem(kMenuChangeField);
  frames(2);
  ASSERT_EQ(glassView.chooserShown, 1);
  int first = game.chosenVariant;
  int taps = audio::soundStats.requests[3];
  tap(platform::VK_RIGHT);
  EXPECT_EQ(game.chosenVariant, first % 6 + 1);
  tap(platform::VK_LEFT);
  tap(platform::VK_LEFT);
  int chosen = game.chosenVariant;
  EXPECT_EQ(chosen, (first + 4) % 6 + 1);
  EXPECT_EQ(audio::soundStats.requests[3] - taps, 3) << "a tap for every step of the chooser";
  tap(platform::VK_UP);  // turn starts the game
  EXPECT_EQ(glassView.chooserShown, 0);
  EXPECT_EQ(game.variant, chosen);
  EXPECT_EQ(game.chooserState, 2);
  EXPECT_EQ(game.stage, 1);
}

// The glass scene drawn into the back buffer, read back above the chooser panel.
static std::vector<unsigned char> sceneAboveChooser() {
  int W = shell::glWindow.windowWidth, H = shell::glWindow.windowHeight;
  glClearColor(0, 0, 0, 1);
  glClear(GL_COLOR_BUFFER_BIT);
  drawGlassScene();
  int y = static_cast<int>(0.3 * H);
  std::vector<unsigned char> pixels(static_cast<std::size_t>(W) * static_cast<std::size_t>(H - y) * 3);
  glReadBuffer(GL_BACK);
  glPixelStorei(GL_PACK_ALIGNMENT, 1);
  glReadPixels(0, y, W, H - y, GL_RGB, GL_UNSIGNED_BYTE, pixels.data());
  return pixels;
}

// Behind the chooser the glass shows the selected variant's empty shape, not the game left there.
TEST_F(GlassScreenProgram, ChooserShowsTheSelectedShapeNotTheGameBehindIt) {
  chooseMenuItem(kMenuChangeField);
  frames(2);
  ASSERT_EQ(glassView.chooserShown, 1);
  std::vector<unsigned char> chosen = sceneAboveChooser();
  GlassGrid& g = *game.grid;
  for (int i = 0; i < g.cellCount; ++i)
    if (cellAt(g, i) == kEmpty) setCell(g, i, 1 + i % 9);
  game.figurePos = 2 * g.width + g.width / 2;
  EXPECT_EQ(sceneAboveChooser(), chosen) << "the game's cubes and figure show through the chooser";
  tap(game.chosenVariant == 1 ? platform::VK_RIGHT : platform::VK_LEFT);
  EXPECT_NE(sceneAboveChooser(), chosen) << "another variant looks like the last one";
}

TEST_F(GlassScreenProgram, EverySettingsRowDoesWhatItSays) {
  openSettingsMenu();
  frames(1);
  ASSERT_TRUE(settingsMenuShown());
  int turn = glassSettings.turnCounterClockwise;
  chooseMenuItem(kMenuTurnDirection);
  EXPECT_EQ(glassSettings.turnCounterClockwise, !turn);
  int step = glassSettings.discreteStep;
  chooseMenuItem(kMenuMovement);
  EXPECT_EQ(glassSettings.discreteStep, !step);
  int ghost = glassView.ghost;
  chooseMenuItem(kMenuGhost);
  EXPECT_EQ(glassView.ghost, !ghost);
  int dark = ui::screens.darkGlass;
  chooseMenuItem(kMenuDarkGlass);
  EXPECT_EQ(ui::screens.darkGlass, !dark);
  int muted = audio::sound.soundMuted;
  chooseMenuItem(kMenuSound);
  EXPECT_EQ(audio::sound.soundMuted, audio::sound.soundEnabled ? !muted : muted);
  // The volume goes up by tens and round from full to silence.
  audio::setVolume(90);
  for (int expected : {100, 0, 10}) {
    chooseMenuItem(kMenuVolume);
    EXPECT_EQ(audio::sound.volumePercent, expected);
  }
  audio::setVolume(100);

  // The name row takes typed text; Enter ends it and the name is offered at the next game's end.
  chooseMenuItem(kMenuPlayerName);
  EXPECT_TRUE(shell::textEntryActive());
  for (char c : std::string("Ёж"_cp)) shell::windowProc(nullptr, platform::WM_CHAR, static_cast<unsigned char>(c), 0);
  shell::windowProc(nullptr, platform::WM_CHAR, 13, 0);
  frames(1);
  EXPECT_FALSE(shell::textEntryActive());
  EXPECT_EQ(top20.lastName, std::string("Ёж"_cp));

  chooseMenuItem(kMenuContinue);
  EXPECT_FALSE(settingsMenuShown());

  openSettingsMenu();
  chooseMenuItem(kMenuChangeField);
  EXPECT_FALSE(settingsMenuShown());
  frames(2);
  EXPECT_EQ(glassView.chooserShown, 1);

  openSettingsMenu();
  chooseMenuItem(kMenuTitleScreen);
  frames(1);
  EXPECT_EQ(shell::shell.glassScreenActive, 0);
  EXPECT_TRUE(ui::isShown(ui::screens.heroChoiceScreen));

  chooseMenuItem(kMenuQuit);
  EXPECT_EQ(shell::shell.quitRequested, 1);
  shell::shell.quitRequested = 0;
}

// Typing the player's name from the menu with the keyboard: the Enter that accepts the name does
// not start the typing again on its release, and the Esc that cancels it leaves the menu open.
TEST_F(GlassScreenProgram, TheKeyThatEndsTheNameTypingActsNoFurther) {
  using platform::WM_CHAR;
  using platform::WM_KEYDOWN;
  using platform::WM_KEYUP;
  auto key = [](uint32_t message, int code) { shell::windowProc(nullptr, message, static_cast<uintptr_t>(code), 0); };
  // A key as the window system gives it: Enter and Esc bring their character with the press.
  auto press = [&](int code, int character) {
    key(WM_KEYDOWN, code);
    if (character) key(WM_CHAR, character);
    frames(2);
    key(WM_KEYUP, code);
    frames(8);
  };
  openSettingsMenu();
  frames(1);
  settingsMenu.selected = kMenuPlayerName;
  press(platform::VK_RETURN, 13);
  ASSERT_TRUE(shell::textEntryActive());
  for (char c : std::string("Ёж"_cp)) key(WM_CHAR, static_cast<unsigned char>(c));
  press(platform::VK_RETURN, 13);
  EXPECT_FALSE(shell::textEntryActive());
  EXPECT_EQ(top20.lastName, std::string("Ёж"_cp));
  EXPECT_TRUE(settingsMenuShown());

  press(platform::VK_RETURN, 13);
  ASSERT_TRUE(shell::textEntryActive());
  key(WM_CHAR, 'x');
  press(platform::VK_ESCAPE, 27);
  EXPECT_FALSE(shell::textEntryActive());
  EXPECT_EQ(top20.lastName, std::string("Ёж"_cp));
  EXPECT_TRUE(settingsMenuShown());
  // The menu's keys work again: Esc closes it.
  press(platform::VK_ESCAPE, 27);
  EXPECT_FALSE(settingsMenuShown());
}

// The pixels of a widget's box (or any box) as drawn in the back buffer.
static std::vector<unsigned char> pixelsOf(int x, int y, int w, int h) {
  std::vector<unsigned char> pixels(static_cast<std::size_t>(w) * static_cast<std::size_t>(h) * 3);
  glReadBuffer(GL_BACK);
  glPixelStorei(GL_PACK_ALIGNMENT, 1);
  glReadPixels(x, y, w, h, GL_RGB, GL_UNSIGNED_BYTE, pixels.data());
  return pixels;
}

// The run-length badge shows the stage's own length from the first frame: variant 4 collects
// runs of four, and its badge differs from variant 1's before anything has landed.
TEST_F(GlassScreenProgram, TheRunLengthBadgeShowsTheStagesLengthFromTheStart) {
  frames(3);
  const ui::Widget* badge = ui::screens.glass.multiplier;
  ASSERT_NE(badge, nullptr);
  // The text's pixels (light cyan) apart from the picture behind it.
  auto drawn = [&] {
    std::vector<unsigned char> p = pixelsOf(badge->x, badge->y, badge->width, badge->height);
    std::vector<bool> text;
    for (std::size_t i = 0; i < p.size(); i += 3) text.push_back(p[i + 2] > 180 && p[i + 1] - p[i] > 50);
    return text;
  };
  std::vector<bool> three = drawn();
  startExtraGame(4);
  frames(3);
  ASSERT_EQ(game.removedCount, 0);
  // Glyph edges blend with the picture behind, so a few edge pixels differ between two equal texts.
  auto differing = [&](const std::vector<bool>& a) {
    int n = 0;
    for (std::size_t i = 0; i < a.size() && i < three.size(); ++i) n += a[i] != three[i];
    return n;
  };
  int four = differing(drawn());
  startExtraGame(2);
  frames(3);
  int sameText = differing(drawn());
  EXPECT_GT(four, 4 * sameText + 20) << "variant 4 shows the badge of runs of three";
}

// The ghost shows each cube's sign, faint: inside a ghost cell the picture varies as the cube's
// does, where a plain square of colour would be even.
TEST_F(GlassScreenProgram, TheGhostShowsTheCubesSigns) {
  frames(40);
  ASSERT_GT(game.figurePos, 0);
  const GlassGrid& g = *game.grid;
  const int cell = glassView.cellPx;
  // Where the ghost's centre cube lands: the lowest free place straight below the figure.
  int pos = game.figurePos;
  while (cellAt(g, pos + g.width) == kEmpty) pos += g.width;
  int x = glassView.wellX + (pos % g.width) * cell, y = glassView.wellY + (g.height - 1 - pos / g.width) * cell;
  auto spread = [&] {
    std::vector<unsigned char> p = pixelsOf(x + cell / 4, y + cell / 4, cell / 2, cell / 2);
    int lo = 255, hi = 0;
    for (std::size_t i = 0; i < p.size(); i += 3) {
      int l = (p[i] + p[i + 1] + p[i + 2]) / 3;
      lo = std::min(lo, l);
      hi = std::max(hi, l);
    }
    return hi - lo;
  };
  glassView.ghost = 0;
  frames(1);
  int without = spread();
  glassView.ghost = 1;
  frames(1);
  ASSERT_EQ(game.figureCentre > 0 && game.figureCentre <= 9, true);
  EXPECT_GT(spread(), without + 12) << "the ghost's cell is an even square";
}

}  // namespace
