// SPDX-FileCopyrightText: 2026 The br-ROVKA developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "render/screenshot.h"

#include <GL/gl.h>

#include <algorithm>
#include <cstdint>
#include <vector>

#include "support/png.h"

namespace render {

// Call it before the buffer swap, which leaves the back buffer undefined; an empty size returns 0
// before any GL call.
int saveScreenshot(const char* path, int width, int height) {
  if (width <= 0 || height <= 0) return 0;
  std::vector<uint8_t> pixels(static_cast<std::size_t>(width) * height * 3);
  // Rows must be tight: GL's default alignment of 4 would pad the 15-byte rows of a width of 5 to
  // 16 and overrun the buffer.
  glPixelStorei(GL_PACK_ALIGNMENT, 1);
  glReadBuffer(GL_BACK);
  glReadPixels(0, 0, width, height, GL_RGB, GL_UNSIGNED_BYTE, pixels.data());
  // GL rows run bottom first; PNG rows top first.
  std::vector<uint8_t> flipped(pixels.size());
  std::size_t row = static_cast<std::size_t>(width) * 3;
  for (int y = 0; y < height; ++y)
    std::copy_n(pixels.data() + static_cast<std::size_t>(height - 1 - y) * row, row, flipped.data() + y * row);
  return support::writePng(path, flipped.data(), width, height);
}

// Blocks the caller, where glFlush could return with drawing still pending.
void finishDrawing() { glFinish(); }

}  // namespace render
