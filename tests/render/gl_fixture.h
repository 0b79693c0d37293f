// SPDX-FileCopyrightText: 2026 The br-ROVKA developers
// SPDX-License-Identifier: GPL-3.0-or-later
// A hidden GL window per test, the 2D mode over it, and small picture files for the tests.
#pragma once

#include <gtest/gtest.h>

#include <GL/gl.h>

#include <memory>
#include <string>
#include <vector>

#include "gl_context.h"

namespace render_test {

inline constexpr int kWidth = 320;
inline constexpr int kHeight = 240;

class GLTest : public testing::Test {
 protected:
  void SetUp() override { open(kWidth, kHeight); }
  void open(int width, int height) {
    context_ = std::make_unique<testing_support::GLContext>(width, height);
    if (!context_->ok()) GTEST_SKIP() << "no GL context";
    glDisable(GL_DEPTH_TEST);
    glClearColor(0, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT);
    glDrawBuffer(GL_BACK);
    glReadBuffer(GL_BACK);
  }
  void TearDown() override { context_.reset(); }

  // The colour of one pixel of the back buffer, 0..255 each.
  static std::vector<int> pixel(int x, int y) {
    unsigned char p[4] = {};
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(x, y, 1, 1, GL_RGBA, GL_UNSIGNED_BYTE, p);
    return {p[0], p[1], p[2]};
  }
  static GLint integer(GLenum what) {
    GLint v[4] = {};
    glGetIntegerv(what, v);
    return v[0];
  }

 private:
  std::unique_ptr<testing_support::GLContext> context_;
};

// An uncompressed TGA of one colour (r, g, b), bottom row first.
inline std::string solidTga(int width, int height, int bits, int r, int g, int b) {
  std::string t(18, '\0');
  t[2] = 2;
  t[12] = static_cast<char>(width & 255);
  t[13] = static_cast<char>(width >> 8);
  t[14] = static_cast<char>(height & 255);
  t[15] = static_cast<char>(height >> 8);
  t[16] = static_cast<char>(bits);
  for (int i = 0; i < width * height; ++i) {
    t += static_cast<char>(b);
    t += static_cast<char>(g);
    t += static_cast<char>(r);
    if (bits == 32) t += static_cast<char>(255);
  }
  return t;
}

}  // namespace render_test
