// SPDX-FileCopyrightText: 2026 The br-ROVKA developers
// SPDX-License-Identifier: GPL-3.0-or-later
// A real, hidden OpenGL window for tests that read GL state and pixels back.
#pragma once

#include <GL/gl.h>

#include "platform/platform.h"
#include "shell/input.h"
#include "shell/window.h"

namespace testing_support {

// Opens the window on construction and closes it on destruction; ok() says whether it worked.
class GLContext {
 public:
  explicit GLContext(int width = 800, int height = 600) {
    shell::glWindow.windowWidth = width;
    shell::glWindow.windowHeight = height;
    if (!platform::registerWindowClass(shell::windowProc)) return;
    window_ = platform::createWindow("test", width, height);
    ok_ = window_ && platform::createGLContext(window_) && platform::makeGLContextCurrent(window_);
    if (ok_) glViewport(0, 0, width, height);
  }
  ~GLContext() {
    if (window_) platform::destroyWindow(window_);
    platform::unregisterWindowClass();
  }
  GLContext(const GLContext&) = delete;
  GLContext& operator=(const GLContext&) = delete;
  bool ok() const { return ok_; }
  platform::WindowHandle window() const { return window_; }

 private:
  platform::WindowHandle window_ = nullptr;
  bool ok_ = false;
};

}  // namespace testing_support
