// SPDX-FileCopyrightText: 2026 The br-ROVKA developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Drawing costs on the software renderer: a Top-20 table of masked text, and 400 textured quads
// (each benchmark clears a hidden 800x600 window, draws and waits for the GL to finish).
#include <benchmark/benchmark.h>

#include <GL/gl.h>

#include <string>

#include "platform/platform.h"
#include "render/draw2d.h"
#include "render/text.h"
#include "render/textures.h"
#include "shell/input.h"
#include "support/text.h"

namespace {

constexpr int kWidth = 800, kHeight = 600;

// The window, its context, the fonts and one texture, for the whole run.
struct Scene {
  platform::WindowHandle window = nullptr;
  bool ready = false;
  unsigned texture = 0;
  Scene() {
    if (!platform::registerWindowClass(shell::windowProc)) return;
    window = platform::createWindow("bench", kWidth, kHeight);
    if (!window || !platform::createGLContext(window) || !platform::makeGLContextCurrent(window)) return;
    std::string base = platform::executableDirectory() + "res/base";
    if (!render::loadFonts(base.c_str(), kWidth, kHeight)) return;
    unsigned char texels[64 * 64 * 4];
    for (int i = 0; i < 64 * 64 * 4; ++i) texels[i] = static_cast<unsigned char>(i * 7);
    glGenTextures(1, &texture);
    glBindTexture(GL_TEXTURE_2D, texture);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, 64, 64, 0, GL_RGBA, GL_UNSIGNED_BYTE, texels);
    glViewport(0, 0, kWidth, kHeight);
    ready = true;
  }
};

Scene& scene() {
  static Scene s;
  return s;
}

void BM_Top20TableOfMaskedText(benchmark::State& state) {
  if (!scene().ready) {
    state.SkipWithError("no GL window (run under a display)");
    return;
  }
  const std::string row = " 1. Снегурочка ........ 12345"_cp;
  const std::string mask = "acdoqstuvwxyacdoqstuvwxyacdoq";
  const int area[4] = {0, 0, kWidth, kHeight};
  for (auto _ : state) {
    glClear(GL_COLOR_BUFFER_BIT);
    for (int r = 0; r < state.range(0); ++r) {
      glColor4f(1, 1, 1, 1);
      render::drawText(row.c_str(), 7, 420, kHeight - 40 - r * 26, area, mask.size() == row.size() ? mask.c_str() : nullptr,
                       0, 0);
    }
    glFinish();
  }
  state.counters["glyphs"] = static_cast<double>(state.range(0)) * static_cast<double>(row.size());
}
// 0 rows: the clear and the wait alone, for comparison.
BENCHMARK(BM_Top20TableOfMaskedText)->Arg(0)->Arg(20)->Unit(benchmark::kMillisecond);

void BM_FourHundredTexturedQuads(benchmark::State& state) {
  if (!scene().ready) {
    state.SkipWithError("no GL window (run under a display)");
    return;
  }
  for (auto _ : state) {
    glClear(GL_COLOR_BUFFER_BIT);
    render::beginOrtho2D(0, kWidth, 0, kHeight);
    glEnable(GL_TEXTURE_2D);
    glBindTexture(GL_TEXTURE_2D, scene().texture);
    render::setBlendMode(38);
    for (int i = 0; i < 400; ++i)
      render::drawQuad(static_cast<float>((i % 20) * 40), static_cast<float>((i / 20) * 30), 40, 30, 1);
    render::setBlendMode(0);
    glDisable(GL_TEXTURE_2D);
    render::endOrtho2D();
    glFinish();
  }
}
BENCHMARK(BM_FourHundredTexturedQuads)->Unit(benchmark::kMillisecond);

}  // namespace
