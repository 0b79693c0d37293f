// SPDX-FileCopyrightText: 2026 The br-ROVKA developers
// SPDX-License-Identifier: GPL-3.0-or-later
// What the screens read of one frame's input: the pointer click, the exit panel's two choices,
// Esc, and the keyboard selection's steps and press.
#pragma once

namespace ui {

struct FrameInput {
  int click = 0;           // the click action's fired value: 0, or 1..3 presses
  int minimiseChoice = 0;  // the exit panel's left choice (left button or the left action)
  int quitChoice = 0;      // the exit panel's right choice (right button or the right action)
  int escapeDown = 0;      // Esc held this frame
  int stepUp = 0, stepDown = 0, stepLeft = 0, stepRight = 0;
  int press = 0;  // press the selected widget
};
extern FrameInput frameInput;

// Takes this frame's input; both screen frames call it after the input actions were evaluated.
void readFrameInput();
// Drops the rest of this frame's input: keys, buttons and fired actions.
void dropFrameInput();

}  // namespace ui
