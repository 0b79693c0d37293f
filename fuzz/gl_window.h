// SPDX-FileCopyrightText: 2026 The br-ROVKA developers
// SPDX-License-Identifier: GPL-3.0-or-later
// A hidden GL window for the fuzz targets whose readers upload what they read (textures, fonts);
// the targets run under Xvfb.
#pragma once

#include <cstdlib>

#include "platform/platform.h"

namespace fuzz_support {

// Opens the window and makes its context current; aborts when there is none, since every input
// would then pass untested.
inline void openGLWindow() {
  platform::setScriptedInput(true);  // message boxes print instead of waiting
  if (!platform::registerWindowClass(platform::defWindowProc)) std::abort();
  platform::WindowHandle window = platform::createWindow("fuzz", 800, 600);
  if (!window || !platform::createGLContext(window) || !platform::makeGLContextCurrent(window)) std::abort();
}

}  // namespace fuzz_support
