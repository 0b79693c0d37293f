// SPDX-FileCopyrightText: 2026 The br-ROVKA developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Fuzzes the start-up lists: the first byte picks the reader (input actions, gesture tuning, labels,
// window size), the rest is the file. Every reader must stay inside the bytes and leave sane values.
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "platform/platform.h"
#include "scratch.h"
#include "shell/actions.h"
#include "shell/gestures.h"
#include "shell/labels.h"
#include "shell/window.h"

// The window-size file is read from the working directory: it is written into a directory of its
// own, entered only while it is read, so the fuzzer's own relative paths keep working.
static std::string sizeFileDir;
static char homeDir[4096];

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  setenv("SDL_VIDEODRIVER", "dummy", 1);
  sizeFileDir = fuzz_support::makeScratchDirectory("brovka-fuzz-lists");
  if (!getcwd(homeDir, sizeof homeDir)) std::abort();
  platform::setScriptedInput(true);  // message boxes print and never block
  return 0;
}

static void checkAction(const shell::InputAction& a) {
  if (a.key1 < 0 || a.key1 > 255 || a.key2 < 0 || a.key2 > 255 || a.key3 < 0 || a.key3 > 255) std::abort();
  if (a.name[sizeof a.name - 1] != 0) std::abort();
  if (a.enabled > 0 && a.errorCode != 0) std::abort();
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size == 0) return 0;
  int reader = data[0] % 4;
  std::string body(reinterpret_cast<const char*>(data) + 1, size - 1);
  if (reader == 3) {
    if (chdir(sizeFileDir.c_str()) != 0) std::abort();
    FILE* f = std::fopen(shell::kWindowSizeFile, "wb");
    if (f) {
      std::fwrite(body.data(), 1, body.size(), f);
      std::fclose(f);
      shell::glWindow.windowWidth = 800;
      shell::glWindow.windowHeight = 600;
      shell::chooseWindowSize();
      if (shell::glWindow.windowWidth <= 0 || shell::glWindow.windowHeight <= 0) std::abort();
    }
    if (chdir(homeDir) != 0) std::abort();
    return 0;
  }
  if (body.empty()) return 0;
  FILE* f = fmemopen(body.data(), body.size(), "rb");
  if (!f) return 0;
  if (reader == 0) {
    for (int i = 0; i < shell::kDefinedActions; ++i) {
      shell::InputAction a;
      shell::loadActionDefinition(a, f);
      checkAction(a);
    }
  } else if (reader == 1) {
    shell::GesturePad pad;
    shell::applyBuiltInTuning(pad);
    shell::readGestureTuning(pad, f);
    if (pad.pinX < -31999 || pad.pinX > 31999 || pad.pinY < -31999 || pad.pinY > 31999) std::abort();
  } else {
    shell::clearLabelTable();
    shell::readLabelTable(f);
    for (int n = -1; n < 40; ++n)
      if (shell::labelText(n) == nullptr) std::abort();
  }
  std::fclose(f);
  return 0;
}
