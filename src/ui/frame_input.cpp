// SPDX-FileCopyrightText: 2026 The br-ROVKA developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The screens' view of one frame's input, taken from the input actions of the frame.
#include "ui/frame_input.h"

#include "platform/win.h"
#include "shell/actions.h"
#include "shell/input.h"

namespace ui {

FrameInput frameInput;

void readFrameInput() {
  using namespace shell;
  FrameInput in;
  in.click = actionFired(kActionClick);
  // The exit panel: the click or the left action minimise, the second click or the right action quit.
  in.minimiseChoice = in.click || actionFired(kActionLeft) ? 1 : 0;
  in.quitChoice = actionFired(kActionSecondClick) || actionFired(kActionRight) ? 1 : 0;
  in.escapeDown = keys.keyDown[platform::VK_ESCAPE] ? 1 : 0;
  in.stepUp = actionFired(kActionUp) ? 1 : 0;
  in.stepDown = actionFired(kActionDown) ? 1 : 0;
  in.stepLeft = actionFired(kActionLeft) ? 1 : 0;
  in.stepRight = actionFired(kActionRight) ? 1 : 0;
  in.press = actionFired(kActionPress) ? 1 : 0;
  frameInput = in;
}

void dropFrameInput() {
  shell::clearKeyState();
  for (shell::InputAction& a : shell::actionTable.actions) a.fired = 0;
  frameInput = FrameInput{};
}

}  // namespace ui
