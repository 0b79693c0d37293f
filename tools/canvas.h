// SPDX-FileCopyrightText: 2026 The br-ROVKA developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The picture toolkit of the asset generator: a float RGBA canvas, shapes given by signed
// distance (antialiased by it), gradients, value noise, glyphs from the DejaVu fonts, TGA output.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace tools {

struct Rgba {
  float r = 0, g = 0, b = 0, a = 0;
};
constexpr Rgba rgb(float r, float g, float b, float a = 1.0f) { return {r, g, b, a}; }
// 0xRRGGBB
constexpr Rgba hex(uint32_t v, float a = 1.0f) {
  return {static_cast<float>((v >> 16) & 255) / 255.0f, static_cast<float>((v >> 8) & 255) / 255.0f,
          static_cast<float>(v & 255) / 255.0f, a};
}
Rgba mix(Rgba a, Rgba b, float t);
Rgba scaled(Rgba c, float k);  // rgb times k, alpha kept
Rgba withAlpha(Rgba c, float a);

struct Vec2 {
  float x = 0, y = 0;
};

// Rows top first, x to the right, y downward; pixel (x, y) covers [x, x+1) x [y, y+1).
struct Canvas {
  int width = 0;
  int height = 0;
  std::vector<Rgba> pixels;
  Canvas(int w, int h, Rgba fill = {});
  Rgba& at(int x, int y) { return pixels[static_cast<std::size_t>(y) * width + x]; }
};

using Field = std::function<float(float x, float y)>;  // signed distance in pixels, < 0 inside
using Paint = std::function<Rgba(float x, float y)>;

// Composites colour over a pixel with the given coverage (0..1).
void blendOver(Canvas& c, int x, int y, Rgba colour, float coverage);
// Adds colour * amount to the pixel (light), raising its alpha as well.
void addLight(Canvas& c, int x, int y, Rgba colour, float amount);

// Fills the shape inside the box [x0, x1) x [y0, y1) with paint, antialiased by the distance.
void fillShape(Canvas& c, float x0, float y0, float x1, float y1, const Field& shape, const Paint& paint);
void fillShape(Canvas& c, float x0, float y0, float x1, float y1, const Field& shape, Rgba colour);
// Light around (and inside) the shape, falling off over radius pixels: a glow.
void glowShape(Canvas& c, float x0, float y0, float x1, float y1, const Field& shape, Rgba colour, float radius,
               float strength = 1.0f);
// Over the whole canvas.
void fillAll(Canvas& c, const Paint& paint);

// Distances.
float sdCircle(float x, float y, float cx, float cy, float r);
float sdEllipse(float x, float y, float cx, float cy, float rx, float ry);
float sdBox(float x, float y, float cx, float cy, float halfW, float halfH, float radius = 0);
float sdSegment(float x, float y, Vec2 a, Vec2 b, float halfThickness);
float sdPolygon(float x, float y, const std::vector<Vec2>& points);
float sdRing(float x, float y, float cx, float cy, float r, float halfThickness);

// Paints.
Paint solid(Rgba c);
Paint linearGradient(Vec2 from, Rgba a, Vec2 to, Rgba b);
Paint radialGradient(Vec2 centre, float radius, Rgba inner, Rgba outer);

// Deterministic noise in 0..1: a lattice hash and smooth value noise with octaves.
float hashUnit(int x, int y, uint32_t seed);
float valueNoise(float x, float y, uint32_t seed);
float fractalNoise(float x, float y, int octaves, uint32_t seed);

// A small deterministic generator for scattering things over a picture.
struct Scatter {
  uint32_t state;
  explicit Scatter(uint32_t seed) : state(seed * 2654435761u + 12345u) {}
  float next();  // 0..1
  float range(float lo, float hi) { return lo + (hi - lo) * next(); }
};

// Glyphs of the DejaVu fonts (fontFile is a file name in the font directory), centred on (cx, cy)
// with the glyph's ink box sizePx tall at most. Returns false when the font or glyph is missing.
bool drawGlyph(Canvas& c, const char* fontFile, char32_t code, float cx, float cy, float sizePx, const Paint& paint,
               float opacity = 1.0f);
// The glyph's coverage as a shape mask (1 inside), for glows: width x height floats.
bool glyphMask(const char* fontFile, char32_t code, float sizePx, std::vector<float>& mask, int& width, int& height);
// Draws a mask centred at (cx, cy) with paint; with glowRadius > 0 a blurred light of glowColour.
void drawMask(Canvas& c, const std::vector<float>& mask, int mw, int mh, float cx, float cy, const Paint& paint,
              float opacity = 1.0f);
void glowMask(Canvas& c, const std::vector<float>& mask, int mw, int mh, float cx, float cy, Rgba colour,
              int radius, float strength);

// Simple whole-canvas effects.
void boxBlur(Canvas& c, int radius);
// Stars and snowflakes over a night sky.
void starField(Canvas& c, int count, uint32_t seed, float maxY, float brightness);
void snowfall(Canvas& c, int count, uint32_t seed, float minSize, float maxSize, float opacity);

// TGA file bytes: 24 or 32 bits, run-length encoded (type 10) or not (type 2), bottom row first.
std::string encodeTga(const Canvas& c, int bits, bool runLength);

}  // namespace tools
