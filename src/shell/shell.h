// SPDX-FileCopyrightText: 2026 The br-ROVKA developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The spine of the program: start-up, the main loop, frame dispatch to the two screens, the frame
// clocks every timer reads, the per-frame tooltip, and the pause and debug overlays.
#pragma once

#include <cstdint>

#include "ui/tooltip.h"

namespace ui {
struct Widget;
}

namespace shell {

struct ShellState {
  int quitRequested = 0;
  int windowActive = 0;
  int inputFocus = 0;
  int frameDelayMs = 0;      // slept after each drawn frame; 10 from start-up
  int skipDrawingOnce = 0;   // the next screen frame ends before drawing
  int glassScreenActive = 0; // nonzero while the glass screen is shown
  int debugOverlayOn = 0;
  int freeHandMode = 0;
  int cursorX = 0;  // window pixels, y upward from the bottom edge
  int cursorY = 0;
};
extern ShellState shell;

struct FrameClock {
  int frameMs = 1;
  int prevFrameMs = 1;
  uint32_t lastTickMs = 0;
  uint32_t nowTickMs = 0;
  float timeScale = 1000.0f;
  float frameSeconds = 1.0f;
  int fps = 0;
  int fpsAccumMs = 0;
  int fpsFrames = 0;
};
extern FrameClock frameClock;

// Length of the last frame in milliseconds, never below 1: what every timer counts down.
inline int frameMs() { return frameClock.frameMs; }

// The tooltip lives with the widgets that fill it; the shell clears and draws it.
using ui::kTooltipBufferSize;
using ui::Tooltip;
inline Tooltip& tooltip = ui::tooltip;

// The program: start-up, main loop, shutdown. Returns the exit status: 0, kStartupFailedStatus when
// the window or its start-up loads failed (after the message box, with the cause on stderr), 1 when
// an output the harness was asked for could not be written, 128 + N when signal N ended the run.
inline constexpr int kStartupFailedStatus = 1;
int runProgram();
// One iteration of the main loop: one message if one waits, else a frame or a nap.
void runLoopIteration();
void runFrame(int inputFocus);
void glassScreenFrame(int inputFocus);
void campaignScreenFrame();
// Glass frames: unclamped tick clock. Campaign frames: clamped to 100 ms and scaled.
void tickFrameClock();
void tickFrameClockScaled();

using ui::clearTooltip;
using ui::setTooltip;
// Draws the tooltip anchored to the tooltip panel widget; null = no panel, nothing drawn.
void drawTooltip(const ui::Widget* panel);
void drawPauseOverlay();
void drawDebugOverlay();

}  // namespace shell
