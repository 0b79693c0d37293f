// SPDX-FileCopyrightText: 2026 The br-ROVKA developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Fuzzes the font table and the font metrics with their sheets. The first byte picks which file
// the rest replaces: 0 the table "_tfonts.txt", 1 the metrics "f_600.txt", 2 the sheet
// "f_600.tga"; the other files stay valid (one font, a 16x16 sheet with three glyphs). Whatever
// loads is then measured and drawn over every character.
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "gl_window.h"
#include "scratch.h"
#include "render/image.h"
#include "render/text.h"

static const char kTable[] = "fonts\n2\n600 1080\n2\n0 f\n3 g\n";
static const char kMetrics[] =
    "metrics\n12 10 2 13 16 16\n65 0 0 8 8 1 7 9\n66 8 0 8 8 0 8 8\n200 0 8 16 8 0 6 16\n";

static void writeFile(const char* name, const std::string& bytes) {
  FILE* f = std::fopen(name, "wb");
  if (!f) std::abort();
  if (!bytes.empty() && std::fwrite(bytes.data(), 1, bytes.size(), f) != bytes.size()) std::abort();
  std::fclose(f);
}

static std::string sheet() {
  std::string t(18, '\0');
  t[2] = 2;
  t[12] = 16;
  t[14] = 16;
  t[16] = 32;
  t[17] = 0x20;
  for (int i = 0; i < 16 * 16 * 4; ++i) t.push_back(static_cast<char>(i * 13));
  return t;
}

static void writeValidFiles() {
  writeFile("_tfonts.txt", kTable);
  for (const char* stem : {"f_600", "g_600", "f_1080", "g_1080"}) {
    writeFile((std::string(stem) + ".txt").c_str(), kMetrics);
    writeFile((std::string(stem) + ".tga").c_str(), sheet());
  }
}

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  fuzz_support::enterScratchDirectory("brovka-fuzz-fonts");
  fuzz_support::openGLWindow();
  render::imageErrorReporter = nullptr;
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size == 0) return 0;
  static const char* const kTargets[] = {"_tfonts.txt", "f_600.txt", "f_600.tga"};
  writeValidFiles();
  writeFile(kTargets[data[0] % 3], std::string(reinterpret_cast<const char*>(data) + 1, size - 1));
  if (render::loadFonts(".", 800, 600)) {
    std::string all;
    for (int c = 1; c < 256; ++c) all.push_back(static_cast<char>(c));
    for (int font = -1; font <= render::kFontSlots; ++font) {
      render::textWidth(all.c_str(), font);
      render::textHeight(font);
      render::drawText(all.c_str(), font, 10, 10, nullptr, nullptr, 0, 0);
    }
  }
  render::releaseFonts();
  return 0;
}
