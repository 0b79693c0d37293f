// SPDX-FileCopyrightText: 2026 The br-ROVKA developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The window's own icon, the picture the asset generator draws for it.
#pragma once

namespace shell {

inline constexpr const char* kWindowIconFile = "res/icons/window.tga";

// Gives the window its icon; a missing or broken picture leaves the window system's own.
void applyWindowIcon();

}  // namespace shell
