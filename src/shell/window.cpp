// SPDX-FileCopyrightText: 2026 The br-ROVKA developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/window.h"

#include <GL/gl.h>
#include <GL/glu.h>

#include <cstdio>
#include <cstdlib>
#include <string>

#include "campaign/screen.h"
#include "render/slots.h"
#include "render/still.h"
#include "render/text.h"
#include "render/textures.h"
#include "shell/actions.h"
#include "shell/input.h"
#include "shell/startup.h"
#include "support/files.h"
#include "support/log.h"
#include "support/text.h"
#include "ui/screens.h"
#include "ui/widget.h"

namespace shell {

using namespace platform;

GLWindow glWindow;

static constexpr const char* kWindowTitle = "br-ROVKA";
static constexpr int kColourBits = 24;
static constexpr int kDepthBits = 16;
static constexpr long kPixelsPerRendererThread = 160000;
static constexpr int kMinWidth = 300, kMaxWidth = 4000;
static constexpr int kMinHeight = 200, kMaxHeight = 3000;

// Reads up to count integers from the start of a line; values not read stay as they are.
static void leadingInts(const std::string& line, int* values, int count) {
  const char* p = line.c_str();
  for (int i = 0; i < count; ++i) {
    while (*p == ' ' || *p == '\t') ++p;
    char* end = nullptr;
    long v = std::strtol(p, &end, 10);
    if (end == p) return;
    if (v > 1000000000L) v = 1000000000L;
    if (v < -1000000000L) v = -1000000000L;
    values[i] = static_cast<int>(v);
    p = end;
  }
}

static void takeSizeIfInRange(int width, int height) {
  if (width >= kMinWidth && width <= kMaxWidth && height >= kMinHeight && height <= kMaxHeight) {
    glWindow.windowWidth = width;
    glWindow.windowHeight = height;
  }
}

void chooseWindowSize() {
  FILE* f = support::openTextList(kWindowSizeFile);
  if (!f) return;
  int mode = 0;
  int size1[2] = {0, 0};
  int size2[2] = {0, 0};
  std::string line;
  support::readTextLine(f, line);  // a title, ignored
  if (support::readTextLine(f, line)) leadingInts(line, &mode, 1);
  if (support::readTextLine(f, line)) leadingInts(line, size1, 2);
  if (support::readTextLine(f, line)) leadingInts(line, size2, 2);
  std::fclose(f);
  if (mode == 0) {
    std::string question = support::formatText("Yes(Да): %dx%d    No(Нет): %dx%d (File wsize.txt)", size1[0],
                                                size1[1], size2[0], size2[1]);
    int answer = messageBox(support::utf8ToCp1251(question).c_str(), "WindowSize(Размер окна)"_cp,
                            MB_YESNO | MB_ICONQUESTION);
    mode = answer == IDYES ? 1 : 2;
  }
  if (mode == 1) {
    takeSizeIfInRange(size1[0], size1[1]);
  } else if (mode == 2) {
    takeSizeIfInRange(size2[0], size2[1]);
  } else {
    screenSize(glWindow.windowWidth, glWindow.windowHeight);
  }
}

// The message box names the step; the terminal also gets the cause, from the window system or
// from the log message the failed load wrote.
static void reportFailure(const char* what, const char* cause) {
  messageBox(what, "Error", MB_OK | MB_ICONWARNING);
  std::fprintf(stderr, "brovka: cannot start: %s: %s\n", what, cause && cause[0] ? cause : "unknown reason");
}

static int failCreate(const char* what) {
  reportFailure(what, lastError());
  killGLWindow();
  return 0;
}

// Threads of a software renderer by window size: each thread wakes for every frame, and on a
// small window the waking costs more than the pixels it shares out.
static int rendererThreadsFor(int width, int height) {
  long pixels = static_cast<long>(width) * height;
  long threads = (pixels + kPixelsPerRendererThread - 1) / kPixelsPerRendererThread;
  long cores = processorCount();
  if (threads < 2) threads = 2;
  return static_cast<int>(threads < cores ? threads : cores);
}

int createGLWindow(int width, int height) {
  limitSoftwareRendererThreads(rendererThreadsFor(width, height));
  if (!registerWindowClass(windowProc)) {
    reportFailure("not RegisterClass", lastError());
    return 0;
  }
  glWindow.classRegistered = true;
  noteStartupStep("video");
  // Only now: the display's start runs beside the GL driver's loading, and no other thread may be
  // inside the loader then (the sound device's opening loads libraries and may start a sound
  // server); the decoding starts only once those two are done.
  startLoading(height);
  glWindow.windowHandle = createWindow(kWindowTitle, width, height);
  if (!glWindow.windowHandle) return failCreate("not CreateWindowEx");
  glWindow.deviceContext = getDeviceContext(glWindow.windowHandle);
  if (!glWindow.deviceContext) return failCreate("not GetDC");
  if (!choosePixelFormat(glWindow.windowHandle, kColourBits, kDepthBits)) return failCreate("not ChoosePixelFormat");
  if (!setPixelFormat(glWindow.windowHandle)) return failCreate("not SetPixelFormat");
  glWindow.glContext = createGLContext(glWindow.windowHandle);
  if (!glWindow.glContext) return failCreate("not wglCreateContext");
  if (!makeGLContextCurrent(glWindow.windowHandle)) return failCreate("not wglMakeCurrent");
  noteStartupStep("window+context");
  support::logState.lastMessage[0] = 0;
  if (!initGL()) {
    reportFailure("not InitGL", support::logState.lastMessage);
    killGLWindow();
    return 0;
  }
  showWindow(glWindow.windowHandle);
  return 1;
}

int initGL() {
  int w = glWindow.windowWidth, h = glWindow.windowHeight;
  glViewport(0, 0, w, h);
  glMatrixMode(GL_PROJECTION);
  glLoadIdentity();
  gluPerspective(45.0, static_cast<double>(w) / static_cast<double>(h), 1.0, 100.0);
  glMatrixMode(GL_MODELVIEW);
  glLoadIdentity();

  glClearColor(0.0f, 0.0f, 0.0f, 0.0f);
  glClearDepth(1.0);
  glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
  // Sent now, a software renderer clears on its own threads while the fonts and pictures upload:
  // the first touch of the new colour and depth buffers is then no longer the first frame's.
  glFlush();
  glDepthFunc(GL_LEQUAL);
  glDisable(GL_DEPTH_TEST);
  glDepthMask(GL_FALSE);
  glShadeModel(GL_SMOOTH);
  glHint(GL_PERSPECTIVE_CORRECTION_HINT, GL_NICEST);
  glLineWidth(1.0f);

  if (!render::loadFonts(kFontDirectory, w, h)) return 0;
  noteStartupStep("fonts");
  if (!render::loadTextureList(render::textureTable, render::kTextureListFile)) {
    messageBox("not Load TGA", "err", MB_OK | MB_ICONWARNING);
    return 0;
  }
  // Slot 25 is drawn stretched to its edges: its border must not wrap around.
  if (render::textureTable.slots[render::kSlotGlow].glName) {
    render::bindTexture(render::kSlotGlow);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP);
  }
  glDisable(GL_TEXTURE_2D);
  noteStartupStep("pictures");
  ui::initRootWidget(w, h);
  campaign::installGlassEnemyPicture();
  ui::buildScreens();
  campaign::buildCampaignScreen(campaign::campaignScreenCallbacks);
  clearKeyState();
  // The input actions are required: without them nothing can be played.
  if (!loadActionDefinitions(kActionFile)) {
    support::logMessage("\n  input actions %s missing", kActionFile);
    return 0;
  }
  noteStartupStep("screens");
  return 1;
}

void releaseGLObjects() {
  render::releaseFonts();
  campaign::forgetCampaignScreen();
  ui::releaseScreens();
  render::releaseAllTextures();
  render::releaseStillLayer();
}

void killGLWindow() {
  if (glWindow.glContext) releaseGLObjects();
  showCursor(true);
  if (glWindow.glContext) {
    releaseGLContext(glWindow.windowHandle);
    deleteGLContext(glWindow.windowHandle);
    glWindow.glContext = false;
  }
  glWindow.deviceContext = false;
  if (glWindow.windowHandle) {
    destroyWindow(glWindow.windowHandle);
    glWindow.windowHandle = nullptr;
  }
  if (glWindow.classRegistered) {
    unregisterWindowClass();
    glWindow.classRegistered = false;
  }
}

}  // namespace shell
