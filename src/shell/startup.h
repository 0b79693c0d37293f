// SPDX-FileCopyrightText: 2026 The br-ROVKA developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Start-up resources and defaults: the set-up step run once the window and context exist.
#pragma once

#include <vector>

namespace shell {

// What set-up asks of the screens, filled by the widget tree when it builds them; unset = the
// screens are not built and there is nothing to check.
struct StartupHooks {
  int (*missingGlassPanels)() = nullptr;  // how many of the glass screen's six switched panels are missing
};
extern StartupHooks startupHooks;

inline constexpr const char* kFontDirectory = "res/base";

// The texture slots bound before the first frame is on the screen, whose pictures start-up decodes
// ahead: the glow (set-up clamps its edges) and what the title screen draws in its first frame.
std::vector<int> firstFrameSlots();

// Starts opening the sound device and decoding the fonts and the first screen's pictures for a
// window of that height on worker threads, once the display is open and the GL driver loaded; the
// window is made meanwhile (audio::initSound and render::stopPrefetch take them over).
void startLoading(int windowHeight);

// In order: the gesture pad (and the input hooks of the glass), the panel check, the first glass
// game (variant 1), the shell's defaults, the three sound sources, the frame clock's start.
void setUpGame();

// The start-up timeline printed by --stats: each step notes when it ended; the print gives the
// milliseconds each step took after the one before (the first after `startSeconds`).
void noteStartupStep(const char* name);
void printStartupSteps(double startSeconds, double firstFrameSeconds);

}  // namespace shell
