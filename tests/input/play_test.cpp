// Playing the glass without the keyboard: an attached (virtual) game controller and the mouse
// gestures reach the glass actions and move, turn and drop a figure.
#include <SDL.h>
#include <gtest/gtest.h>

#include "glass/figures.h"
#include "glass/game.h"
#include "glass/hooks.h"
#include "glass/stages.h"
#include "platform/platform.h"
#include "shell/actions.h"
#include "shell/gestures.h"
#include "shell/input.h"
#include "shell/shell.h"
#include "support/random.h"

namespace {

using namespace shell;

// A fresh extra game of variant 1 with a plain one-cube figure in the middle of the glass, and the
// shipped input actions.
class PlayTest : public ::testing::Test {
 protected:
  void SetUp() override {
    keys = KeyState{};
    textEntry = TextEntry{};
    shell::shell = ShellState{};
    shell::shell.glassScreenActive = 1;
    frameClock = FrameClock{};
    frameClock.nowTickMs = 1000000;
    glass::game = glass::GlassGame{};
    glass::resetGlassHooks();
    gestureHooks = GestureHooks{};
    continuePrompt = ContinuePromptHooks{};
    support::seedRandom(7);
    glass::startExtraGame(1);
    glass::GlassGame& g = glass::game;
    g.figurePos = 4 * g.grid->width + g.grid->width / 2;
    g.figureCentre = 3;
    for (int& c : g.figureRing) c = 0;
    g.figureRing[2] = 5;  // one cube above the centre: a turn moves it
    g.entryDelay = 0;
    g.dropLock = 0;
    g.fallInterval = 100000;  // no falling by itself while the test plays
    g.fallTimer = g.fallInterval;
    g.firstStepDone = true;
    ASSERT_EQ(loadActionDefinitions(BROVKA_RES_DIR "/base/sig.txt"), 1);
    installGestureHandlers();
    applyBuiltInTuning(gesturePad);
  }
  void TearDown() override { glass::resetGlassHooks(); }

  // One glass frame of 16 ms as the glass screen runs it: gestures, actions, the glass step.
  void frame() {
    frameClock.frameMs = 16;
    frameClock.nowTickMs += 16;
    int back = 0, forward = 0;
    runGestureStep(gesturePad, frameClock.nowTickMs, back, forward);
    evaluateAllActions();
    applyGlassGestureSignals();
    glass::stepGlass(actionFired(kActionLeft) != 0, actionFired(kActionRight) != 0, actionFired(kActionRotate) != 0,
                     actionFired(kActionDrop) != 0);
    endFrameInput();
  }
  static int column() { return glass::game.figurePos % glass::game.grid->width; }
  static int row() { return glass::game.figurePos / glass::game.grid->width; }
};

// Takes every waiting message through the window procedure.
void pumpMessages() {
  platform::Message m;
  for (int i = 0; i < 1000 && platform::peekMessage(m); ++i) {
    platform::translateMessage(m);
    platform::dispatchMessage(m);
  }
}

TEST_F(PlayTest, AVirtualControllerMovesTurnsAndDropsAFigure) {
  SDL_SetHint(SDL_HINT_JOYSTICK_ALLOW_BACKGROUND_EVENTS, "1");
  ASSERT_TRUE(platform::registerWindowClass(windowProc));
  SDL_VirtualJoystickDesc desc{};
  desc.version = SDL_VIRTUAL_JOYSTICK_DESC_VERSION;
  desc.type = SDL_JOYSTICK_TYPE_GAMECONTROLLER;
  desc.naxes = SDL_CONTROLLER_AXIS_MAX;
  desc.nbuttons = SDL_CONTROLLER_BUTTON_MAX;
  desc.name = "test pad";
  int device = SDL_JoystickAttachVirtualEx(&desc);
  ASSERT_GE(device, 0) << SDL_GetError();
  SDL_Joystick* stick = SDL_JoystickOpen(device);
  ASSERT_NE(stick, nullptr);
  pumpMessages();  // the controller arrives: hot-plugged while the game runs

  auto hold = [&](int button, bool down) {
    SDL_JoystickSetVirtualButton(stick, button, down ? 1 : 0);
    pumpMessages();
    if (!down)
      for (int i = 0; i < 10; ++i) frame();  // past the action's cooldown
  };
  int startColumn = column();
  hold(SDL_CONTROLLER_BUTTON_DPAD_LEFT, true);
  EXPECT_EQ(keys.keyDown[platform::VK_LEFT], 1);
  frame();
  hold(SDL_CONTROLLER_BUTTON_DPAD_LEFT, false);
  EXPECT_EQ(keys.keyDown[platform::VK_LEFT], 0);
  EXPECT_EQ(column(), startColumn - 1);

  hold(SDL_CONTROLLER_BUTTON_DPAD_RIGHT, true);
  frame();
  hold(SDL_CONTROLLER_BUTTON_DPAD_RIGHT, false);
  frame();
  EXPECT_EQ(column(), startColumn);

  // The stick pushed right past its threshold is the Right arrow too.
  SDL_JoystickSetVirtualAxis(stick, SDL_CONTROLLER_AXIS_LEFTX, 30000);
  pumpMessages();
  frame();
  SDL_JoystickSetVirtualAxis(stick, SDL_CONTROLLER_AXIS_LEFTX, 0);
  pumpMessages();
  for (int i = 0; i < 10; ++i) frame();
  EXPECT_EQ(keys.keyDown[platform::VK_RIGHT], 0);
  EXPECT_EQ(column(), startColumn + 1);

  hold(SDL_CONTROLLER_BUTTON_A, true);
  frame();
  hold(SDL_CONTROLLER_BUTTON_A, false);
  EXPECT_EQ(glass::game.figureRing[2], 0);  // turned: the cube left the top

  int startRow = row();
  int landed = glass::game.figuresThisStage;
  hold(SDL_CONTROLLER_BUTTON_B, true);
  for (int i = 0; i < 5; ++i) frame();
  hold(SDL_CONTROLLER_BUTTON_B, false);
  EXPECT_TRUE(row() > startRow || glass::game.figuresThisStage > landed) << "the drop did not start";

  hold(SDL_CONTROLLER_BUTTON_START, true);
  EXPECT_EQ(keys.keyDown[platform::VK_ESCAPE], 1);
  // Unplugged while Start is held: its key is let go (after the frame that reads the press).
  SDL_JoystickClose(stick);
  SDL_JoystickDetachVirtual(device);
  pumpMessages();
  frame();
  EXPECT_EQ(keys.keyDown[platform::VK_ESCAPE], 0);
  platform::unregisterWindowClass();
}

TEST_F(PlayTest, MouseButtonsAndWheelMoveTurnAndDropAFigure) {
  int startColumn = column();
  auto click = [&](int button, int frames) {
    keys.keyDown[button] = 1;
    frame();
    keys.keyDown[button] = 0;
    for (int i = 0; i < frames; ++i) frame();
  };
  click(2, 1);  // right: one column right at once
  EXPECT_EQ(column(), startColumn + 1);
  click(1, 40);  // left: one column left once the double-click window has passed
  EXPECT_EQ(column(), startColumn);
  // Left double click: a turn.
  click(1, 2);
  click(1, 2);
  EXPECT_EQ(glass::game.figureRing[2], 0);
  // Three wheel notches back: a drop.
  int startRow = row();
  int landed = glass::game.figuresThisStage;
  for (int i = 0; i < 3; ++i) addWheelNotch(gesturePad.wheel, -120, frameClock.nowTickMs + 1);
  for (int i = 0; i < 40; ++i) frame();
  EXPECT_TRUE(row() > startRow || glass::game.figuresThisStage > landed) << "the drop did not start";
  EXPECT_EQ(gestureCounters.wheelBack, 1);
}

int proceeded = 0;

TEST_F(PlayTest, ADoubleClickGoesOnAfterAResult) {
  continuePrompt.waiting = [] { return 1; };
  continuePrompt.proceed = [] { proceeded += 1; };
  int before = glass::game.figureRing[2];
  for (int i = 0; i < 2; ++i) {
    keys.keyDown[1] = 1;
    frame();
    keys.keyDown[1] = 0;
    frame();
  }
  continuePrompt = ContinuePromptHooks{};
  EXPECT_EQ(proceeded, 1);
  EXPECT_EQ(glass::game.figureRing[2], before);  // no turn besides
}

}  // namespace
