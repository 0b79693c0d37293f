// SPDX-FileCopyrightText: 2026 The br-ROVKA developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Screenshots the player takes with F12: a name no other screenshot holds, the file, a line in the
// log with where it went, and a short notice on the screen that says it was saved.
#pragma once

#include <string>

namespace shell {

inline constexpr int kScreenshotNoticeMs = 2500;

// Reserves "brovka-YYYYMMDD-HHMMSS.png" in folder (or "...-2.png", "-3" ... when that second
// already has one) by creating it empty; the name, or empty when none could be made.
std::string reserveScreenshotName(const std::string& folder);
// Saves the frame just drawn as the next screenshot in the working folder, logs its path and
// starts the notice (or notes the failure the same ways).
void saveKeyScreenshot(int width, int height);
// Over the finished frame: the notice while it lasts.
void drawScreenshotNotice();
// The notice's text now (Windows-1251), empty when none is shown.
const std::string& screenshotNotice();

}  // namespace shell
