// SPDX-FileCopyrightText: 2026 The br-ROVKA developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The one borderless window with its OpenGL context: its size, creation, GL set-up and teardown.
#pragma once

#include "platform/platform.h"

namespace shell {

struct GLWindow {
  int windowWidth = 800;
  int windowHeight = 600;
  platform::WindowHandle windowHandle = nullptr;
  bool deviceContext = false;
  bool glContext = false;
  bool classRegistered = false;
};
extern GLWindow glWindow;

inline constexpr const char* kWindowSizeFile = "wsize.txt";

// Sets the window size from "wsize.txt" (or asks); called before the window exists.
void chooseWindowSize();
// Creates the window and context and runs initGL; 0 after telling the user what failed.
int createGLWindow(int width, int height);
int initGL();
// Releases everything createGLWindow made, in order; safe with any part missing.
void killGLWindow();
void releaseGLObjects();

}  // namespace shell
