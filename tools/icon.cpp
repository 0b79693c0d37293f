// SPDX-FileCopyrightText: 2026 The br-ROVKA developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The application icon: a glowing ice cube with a snowflake cut into it on a rounded winter-night
// tile, transparent around the tile; drawn at each size of the desktop's icon theme (PNG) and once
// as a TGA the game gives its window.
#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

#include "assets.h"
#include "canvas.h"
#include "support/png.h"

namespace tools {

namespace {

constexpr int kIconSizes[] = {16, 32, 48, 64, 128, 256};
constexpr int kWindowIconSize = 64;

void paintIcon(Canvas& c) {
  const float s = static_cast<float>(c.width);
  const float tileHalf = s * 0.47f, tileRadius = s * 0.17f, centre = s * 0.5f;
  Field tile = [=](float x, float y) { return sdBox(x, y, centre, centre, tileHalf, tileHalf, tileRadius); };
  // The night: deep blue, lighter towards the bottom.
  fillShape(c, 0, 0, s, s, tile, [=](float, float y) { return mix(hex(0x0A1033), hex(0x1C3D7A), y / s); });
  const float cubeHalf = s * 0.27f, cubeY = s * 0.52f;
  Field cube = [=](float x, float y) { return sdBox(x, y, centre, cubeY, cubeHalf, cubeHalf, s * 0.05f); };
  glowShape(c, 0, 0, s, s, cube, hex(0x4CD8FF), s * 0.12f, 0.8f);
  fillShape(c, 0, 0, s, s, cube, [=](float x, float y) {
    float depth = std::fmax(std::fabs(x - centre), std::fabs(y - cubeY)) / cubeHalf;  // 0 middle, 1 edge
    return mix(hex(0x9FE8FF), hex(0x5AB4F0), 1.0f - depth + (y - cubeY) / (4 * cubeHalf));
  });
  // The frosted rim of the cube.
  fillShape(c, 0, 0, s, s, [=](float x, float y) { return std::fabs(cube(x, y) + s * 0.015f) - s * 0.015f; },
            rgb(1, 1, 1, 0.95f));
  // A snowflake cut into the ice: three crossing bars.
  const float arm = s * 0.19f, half = std::fmax(s * 0.018f, 0.6f);
  for (int k = 0; k < 3; ++k) {
    float a = 3.14159265f / 3.0f * static_cast<float>(k);
    Vec2 from{centre - arm * std::cos(a), cubeY - arm * std::sin(a)}, to{centre + arm * std::cos(a), cubeY + arm * std::sin(a)};
    fillShape(c, 0, 0, s, s, [=](float x, float y) { return sdSegment(x, y, from, to, half); }, hex(0x1E4AA0));
  }
  // The tile keeps its own outline: nothing of the glow spills outside it.
  for (int y = 0; y < c.height; ++y)
    for (int x = 0; x < c.width; ++x) {
      float d = tile(static_cast<float>(x) + 0.5f, static_cast<float>(y) + 0.5f);
      float inside = d <= -0.5f ? 1.0f : d >= 0.5f ? 0.0f : 0.5f - d;
      c.at(x, y).a *= inside;
    }
}

uint8_t byteOf(float v) { return static_cast<uint8_t>(std::lround(std::fmin(1.0f, std::fmax(0.0f, v)) * 255.0f)); }

std::vector<uint8_t> rgbaRows(const Canvas& c) {
  std::vector<uint8_t> out(static_cast<std::size_t>(c.width) * static_cast<std::size_t>(c.height) * 4);
  for (std::size_t i = 0; i < c.pixels.size(); ++i) {
    const Rgba& p = c.pixels[i];
    out[i * 4] = byteOf(p.r);
    out[i * 4 + 1] = byteOf(p.g);
    out[i * 4 + 2] = byteOf(p.b);
    out[i * 4 + 3] = byteOf(p.a);
  }
  return out;
}

}  // namespace

bool writeIcons(const AssetPaths& paths) {
  bool ok = makeDirectories(paths.res + "/icons");
  for (int size : kIconSizes) {
    Canvas c(size, size);
    paintIcon(c);
    std::vector<uint8_t> rgba = rgbaRows(c);
    std::string file = paths.res + "/icons/brovka-" + std::to_string(size) + ".png";
    ok = support::writePngRgba(file.c_str(), rgba.data(), size, size) == 1 && ok;
    if (size == kWindowIconSize) ok = writeFileBytes(paths.res + "/icons/window.tga", encodeTga(c, 32, false)) && ok;
  }
  return ok;
}

}  // namespace tools
