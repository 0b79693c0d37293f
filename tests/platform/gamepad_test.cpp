// SPDX-FileCopyrightText: 2026 The br-ROVKA developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Controllers as the game gets them: a controller's buttons and stick to pad messages, the mapping
// of pad messages to keys, the pad commands of scripts, and the message queue that turns a pad
// message into keys and records the pad message.
#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "platform/gamepad.h"
#include "platform/platform.h"
#include "platform/script.h"
#include "platform/win.h"

namespace {

using namespace platform;

std::vector<std::string> keysSeen;

void collectKey(uint32_t message, int key) {
  char name[16];
  keysSeen.push_back(std::string(message == WM_KEYDOWN ? "+" : "-") + virtualKeyName(key, name, sizeof name));
}

class Gamepad : public ::testing::Test {
 protected:
  void SetUp() override { keysSeen.clear(); }
  // Every pad lets go of what it holds, so the next test starts with nothing held.
  void TearDown() override {
    for (int pad = 0; pad < kMaxPads; ++pad) applyPadMessage(padInput(pad, PadInput::Unplug, 0), 0, collectKey);
  }
  // Runs script pad lines ("pad down a" ...) through the mapping; the keys they gave.
  std::string run(const std::vector<std::string>& lines) {
    std::string script;
    for (const std::string& line : lines) script += "1 " + line + "\n";
    Script parsed;
    std::string error;
    EXPECT_TRUE(parseScript(script, parsed, error)) << error;
    keysSeen.clear();
    for (const ScriptCommand& c : parsed.commands) applyPadMessage(static_cast<uintptr_t>(c.a), c.b, collectKey);
    std::string keys;
    for (const std::string& k : keysSeen) keys += (keys.empty() ? "" : " ") + k;
    return keys;
  }
};

TEST_F(Gamepad, ControlsHoldTheirKeysOnceWhateverHoldsThem) {
  struct Case {
    std::vector<std::string> lines;
    const char* keys;
  };
  const Case cases[] = {
      {{"pad down a", "pad up a", "pad down b", "pad down x", "pad down y", "pad down start"},
       "+VK_SPACE -VK_SPACE +VK_DOWN +VK_RETURN +Q +VK_ESCAPE"},
      {{"pad down up", "pad down down", "pad down left", "pad down right"}, "+VK_UP +VK_DOWN +VK_LEFT +VK_RIGHT"},
      // The D-pad and the stick hold the same arrow: it goes up when the last of them lets go.
      {{"pad down up", "pad stick y -20000", "pad up up", "pad stick y 0"}, "+VK_UP -VK_UP"},
      // B and the D-pad's down both drop.
      {{"pad down b", "pad down down", "pad up b", "pad up down"}, "+VK_DOWN -VK_DOWN"},
      // Two controllers on one key, and a second press of a held button.
      {{"pad down a", "pad 3 down a", "pad down a", "pad up a", "pad 3 up a"}, "+VK_SPACE -VK_SPACE"},
      // The stick presses past 16000 and lets go below 12000; across the middle it changes sides.
      {{"pad stick x 15000", "pad stick x 17000", "pad stick x 13000", "pad stick x 11000"}, "+VK_RIGHT -VK_RIGHT"},
      {{"pad stick x -32768", "pad stick x 32767", "pad stick x 0"}, "+VK_LEFT -VK_LEFT +VK_RIGHT -VK_RIGHT"},
      {{"pad stick y -32768", "pad stick y 32767", "pad stick y 0"}, "+VK_UP -VK_UP +VK_DOWN -VK_DOWN"},
      // Unplugging lets go of that controller's keys only.
      {{"pad down a", "pad down left", "pad 1 down a", "pad unplug", "pad 1 up a"}, "+VK_SPACE +VK_LEFT -VK_LEFT -VK_SPACE"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(run(c.lines), c.keys) << c.lines.front();
    TearDown();
  }
}

TEST_F(Gamepad, ScriptPadLinesAndTheirRecordingReadTheSame) {
  const std::vector<std::string> good = {"pad down a", "pad up start", "pad 7 down right", "pad stick x -32768",
                                         "pad 2 stick y 32767", "pad unplug", "pad 5 unplug"};
  for (const std::string& line : good) {
    Script parsed;
    std::string error;
    ASSERT_TRUE(parseScript("4 " + line + "\n", parsed, error)) << line << ": " << error;
    EXPECT_EQ(formatPadMessage(static_cast<uintptr_t>(parsed.commands[0].a), parsed.commands[0].b), line);
  }
  const std::vector<std::string> bad = {"pad",          "pad down",         "pad down z",   "pad 8 down a",
                                        "pad -1 up a",  "pad stick z 5",    "pad stick x",  "pad stick x 40000",
                                        "pad unplug a", "pad down a b",     "pad 1",        "pad sideways a"};
  for (const std::string& line : bad) {
    Script parsed;
    std::string error;
    EXPECT_FALSE(parseScript("# comment\n4 " + line + "\n", parsed, error)) << line;
    EXPECT_EQ(error.rfind("line 2: ", 0), 0u) << line << ": " << error;
  }
  // Messages no script could have written are not recorded and hold nothing.
  EXPECT_EQ(formatPadMessage(padInput(0, PadInput::Button, kPadButtonCount), 1), "");
  EXPECT_EQ(formatPadMessage(0x10000 | padInput(0, PadInput::Button, 0), 1), "");
  EXPECT_EQ(formatPadMessage(padInput(0, static_cast<PadInput>(9), 0), 1), "");
  applyPadMessage(padInput(0, PadInput::Stick, 2), 30000, collectKey);
  applyPadMessage(0xFFFFFFFF, 1, collectKey);
  EXPECT_TRUE(keysSeen.empty());
}

std::vector<std::string> padLines;
void collectPadMessage(uintptr_t wParam, intptr_t lParam) {
  padLines.push_back(formatPadMessage(wParam, lParam));
  applyPadMessage(wParam, lParam, collectKey);  // as the queue does when it takes the message
}

// The pad messages the controller events waiting in the queue become.
std::string takeControllerEvents() {
  padLines.clear();
  for (SDL_Event e; SDL_PollEvent(&e);) translateGamepadEvent(e, collectPadMessage);
  std::string lines;
  for (const std::string& l : padLines) lines += (lines.empty() ? "" : ", ") + l;
  return lines;
}

// A virtual controller with every standard button and axis goes through SDL's own controller
// mapping, as a real one does.
TEST_F(Gamepad, AControllersButtonsAndStickBecomeTheirPadMessages) {
  // As in the game, no session bus is looked for where there is none (SDL asks for one).
  setenv("DBUS_SESSION_BUS_ADDRESS", "disabled:", 0);
  openGamepads();
  SDL_VirtualJoystickDesc desc{};
  desc.version = SDL_VIRTUAL_JOYSTICK_DESC_VERSION;
  desc.type = SDL_JOYSTICK_TYPE_GAMECONTROLLER;
  desc.naxes = SDL_CONTROLLER_AXIS_MAX;
  desc.nbuttons = SDL_CONTROLLER_BUTTON_MAX;
  int device = SDL_JoystickAttachVirtualEx(&desc);
  if (device < 0) {
    closeGamepads();
    GTEST_SKIP() << "no virtual controller: " << SDL_GetError();
  }
  SDL_Joystick* stick = SDL_JoystickOpen(device);
  ASSERT_NE(stick, nullptr) << SDL_GetError();
  EXPECT_EQ(takeControllerEvents(), "");  // the controller is opened when it arrives

  struct Case {
    SDL_GameControllerButton button;
    const char* lines;  // what pressing and letting go of it gives
  };
  const Case buttons[] = {
      {SDL_CONTROLLER_BUTTON_A, "pad down a, pad up a"},
      {SDL_CONTROLLER_BUTTON_B, "pad down b, pad up b"},
      {SDL_CONTROLLER_BUTTON_X, "pad down x, pad up x"},
      {SDL_CONTROLLER_BUTTON_Y, "pad down y, pad up y"},
      {SDL_CONTROLLER_BUTTON_START, "pad down start, pad up start"},
      {SDL_CONTROLLER_BUTTON_DPAD_UP, "pad down up, pad up up"},
      {SDL_CONTROLLER_BUTTON_DPAD_DOWN, "pad down down, pad up down"},
      {SDL_CONTROLLER_BUTTON_DPAD_LEFT, "pad down left, pad up left"},
      {SDL_CONTROLLER_BUTTON_DPAD_RIGHT, "pad down right, pad up right"},
      {SDL_CONTROLLER_BUTTON_BACK, ""},
      {SDL_CONTROLLER_BUTTON_GUIDE, ""},
      {SDL_CONTROLLER_BUTTON_LEFTSHOULDER, ""},
      {SDL_CONTROLLER_BUTTON_RIGHTSTICK, ""},
  };
  for (const Case& c : buttons) {
    SDL_JoystickSetVirtualButton(stick, c.button, 1);
    SDL_JoystickUpdate();
    SDL_JoystickSetVirtualButton(stick, c.button, 0);
    SDL_JoystickUpdate();
    EXPECT_EQ(takeControllerEvents(), c.lines) << SDL_GameControllerGetStringForButton(c.button);
  }

  struct Motion {
    SDL_GameControllerAxis axis;
    Sint16 value;
    const char* lines;  // only a motion that presses or lets go a key is a message
  };
  const Motion motions[] = {
      {SDL_CONTROLLER_AXIS_LEFTX, 20000, "pad stick x 20000"},
      {SDL_CONTROLLER_AXIS_LEFTX, 14000, ""},
      {SDL_CONTROLLER_AXIS_LEFTX, -20000, "pad stick x -20000"},
      {SDL_CONTROLLER_AXIS_LEFTX, 0, "pad stick x 0"},
      {SDL_CONTROLLER_AXIS_LEFTY, -20000, "pad stick y -20000"},
      {SDL_CONTROLLER_AXIS_LEFTY, 0, "pad stick y 0"},
      {SDL_CONTROLLER_AXIS_LEFTY, 30000, "pad stick y 30000"},
      {SDL_CONTROLLER_AXIS_RIGHTX, 30000, ""},
      {SDL_CONTROLLER_AXIS_TRIGGERLEFT, 30000, ""},
  };
  for (const Motion& m : motions) {
    SDL_JoystickSetVirtualAxis(stick, m.axis, m.value);
    SDL_JoystickUpdate();
    EXPECT_EQ(takeControllerEvents(), m.lines) << SDL_GameControllerGetStringForAxis(m.axis) << " " << m.value;
  }
  EXPECT_EQ(keysSeen, (std::vector<std::string>{"+VK_SPACE", "-VK_SPACE", "+VK_DOWN", "-VK_DOWN", "+VK_RETURN",
                                                "-VK_RETURN", "+Q", "-Q", "+VK_ESCAPE", "-VK_ESCAPE", "+VK_UP",
                                                "-VK_UP", "+VK_DOWN", "-VK_DOWN", "+VK_LEFT", "-VK_LEFT",
                                                "+VK_RIGHT", "-VK_RIGHT", "+VK_RIGHT", "+VK_LEFT", "-VK_RIGHT",
                                                "-VK_LEFT", "+VK_UP", "-VK_UP", "+VK_DOWN"}));

  // Taking the controller away while the stick holds Down lets go of it (SDL may centre the stick
  // first, or the pad is unplugged holding it).
  SDL_JoystickClose(stick);
  SDL_JoystickDetachVirtual(device);
  takeControllerEvents();
  EXPECT_EQ(keysSeen.back(), "-VK_DOWN");
  closeGamepads();
}

std::vector<std::string> recorded;
void recordLine(const Message& m) { recorded.push_back(recordMessage(m)); }

TEST_F(Gamepad, TheQueueGivesThePadMessagesKeysInOrderAndRecordsThePadMessage) {
  recorded.clear();
  setMessageRecorder(recordLine);
  postMessage(nullptr, WM_KEYDOWN, VK_LEFT, 1);
  postMessage(nullptr, kPadMessage, padInput(0, PadInput::Button, 0), 1);  // A: Space
  postMessage(nullptr, kPadMessage, padInput(0, PadInput::Stick, 1), 5000);  // holds nothing
  postMessage(nullptr, WM_KEYUP, VK_LEFT, 1);
  postMessage(nullptr, kPadMessage, padInput(0, PadInput::Unplug, 0), 0);
  std::vector<std::string> taken;
  char name[16];
  for (Message m; peekMessage(m);) {
    EXPECT_NE(m.message, kPadMessage);
    taken.push_back(std::string(m.message == WM_KEYDOWN ? "+" : "-") +
                    virtualKeyName(static_cast<int>(m.wParam), name, sizeof name));
  }
  setMessageRecorder(nullptr);
  EXPECT_EQ(taken, (std::vector<std::string>{"+VK_LEFT", "+VK_SPACE", "-VK_LEFT", "-VK_SPACE"}));
  EXPECT_EQ(recorded, (std::vector<std::string>{"key down VK_LEFT", "pad down a", "pad stick y 5000",
                                                "key up VK_LEFT", "pad unplug"}));
}

}  // namespace
