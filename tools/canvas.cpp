// SPDX-FileCopyrightText: 2026 The br-ROVKA developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The picture toolkit of the asset generator.
#include "canvas.h"

#include <ft2build.h>
#include FT_FREETYPE_H

#include <algorithm>
#include <cmath>
#include <map>
#include <mutex>

namespace tools {

// t is not clamped: outside 0..1 the result runs past the two colours, so callers that need a
// bound clamp first. Alpha is mixed like the other channels.
Rgba mix(Rgba a, Rgba b, float t) {
  return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t};
}
// Alpha is left alone. A factor above 1 can lift a channel past 1; the canvas keeps such values,
// and they are cut when the bytes are written.
Rgba scaled(Rgba c, float k) { return {c.r * k, c.g * k, c.b * k, c.a}; }
Rgba withAlpha(Rgba c, float a) { return {c.r, c.g, c.b, a}; }

// The width is widened before the multiplication, so the pixel count is not computed in int.
Canvas::Canvas(int w, int h, Rgba fill) : width(w), height(h), pixels(static_cast<std::size_t>(w) * h, fill) {}

static float clamp01(float v) { return v < 0 ? 0 : v > 1 ? 1 : v; }

// Source-over blending on colours that are not premultiplied. Points off the canvas are ignored,
// which lets shapes and glyphs hang over the edge.
void blendOver(Canvas& c, int x, int y, Rgba s, float coverage) {
  if (x < 0 || y < 0 || x >= c.width || y >= c.height) return;
  float a = clamp01(s.a * coverage);
  if (a <= 0) return;
  Rgba& d = c.at(x, y);
  float outA = a + d.a * (1 - a);
  if (outA <= 0) return;
  // The weight the old pixel keeps. Dividing by outA restores a plain colour: white at alpha 0.5
  // over an empty pixel gives (1 * 0.5 + 0) / 0.5 = 1, so it stays white and does not turn grey.
  float k = d.a * (1 - a);
  d.r = (s.r * a + d.r * k) / outA;
  d.g = (s.g * a + d.g * k) / outA;
  d.b = (s.b * a + d.b * k) / outA;
  d.a = outA;
}

// Adds to what is there instead of covering it. On an opaque pixel with red 0.5, a full red light
// of 0.4 gives 0.9. Channels may pass 1 and are cut at output.
void addLight(Canvas& c, int x, int y, Rgba s, float amount) {
  if (x < 0 || y < 0 || x >= c.width || y >= c.height || amount <= 0) return;
  Rgba& d = c.at(x, y);
  float k = amount * s.a;
  // Light on a transparent pixel becomes a coloured, partly opaque pixel.
  float newA = clamp01(d.a + k);
  // With no alpha there is no colour to restore, and the division would be by zero.
  if (newA > 0) {
    d.r = (d.r * d.a + s.r * k) / newA;
    d.g = (d.g * d.a + s.g * k) / newA;
    d.b = (d.b * d.a + s.b * k) / newA;
  }
  d.a = newA;
}

static void boxBounds(const Canvas& c, float x0, float y0, float x1, float y1, int& ix0, int& iy0, int& ix1,
                      int& iy1) {
  // Yields a range whose end is exclusive, clipped to the canvas: x from 2.3 to 5.1 becomes 2 to
  // 6, so columns 2 to 5 are visited. A box wholly outside gives an empty range and the loops do
  // nothing.
  ix0 = std::max(0, static_cast<int>(std::floor(x0)));
  iy0 = std::max(0, static_cast<int>(std::floor(y0)));
  ix1 = std::min(c.width, static_cast<int>(std::ceil(x1)));
  iy1 = std::min(c.height, static_cast<int>(std::ceil(y1)));
}

void fillShape(Canvas& c, float x0, float y0, float x1, float y1, const Field& shape, const Paint& paint) {
  int ix0, iy0, ix1, iy1;
  // The field is sampled inside this box alone, so the box must hold the whole shape with its soft
  // edge; anything beyond is cut off.
  boxBounds(c, x0, y0, x1, y1, ix0, iy0, ix1, iy1);
  for (int y = iy0; y < iy1; ++y)
    for (int x = ix0; x < ix1; ++x) {
      float px = x + 0.5f, py = y + 0.5f;
      // Coverage falls over one pixel: a distance of -0.5 gives 1, 0 gives 0.5 and 0.5 gives 0.
      // The edge is one pixel soft only if the field returns distances in pixels.
      float cov = clamp01(0.5f - shape(px, py));
      if (cov > 0) blendOver(c, x, y, paint(px, py), cov);
    }
}

void fillShape(Canvas& c, float x0, float y0, float x1, float y1, const Field& shape, Rgba colour) {
  fillShape(c, x0, y0, x1, y1, shape, solid(colour));
}

void glowShape(Canvas& c, float x0, float y0, float x1, float y1, const Field& shape, Rgba colour, float radius,
               float strength) {
  int ix0, iy0, ix1, iy1;
  // The box is widened by the radius here, so callers pass the bounds of the shape without its
  // glow.
  boxBounds(c, x0 - radius, y0 - radius, x1 + radius, y1 + radius, ix0, iy0, ix1, iy1);
  for (int y = iy0; y < iy1; ++y)
    for (int x = ix0; x < ix1; ++x) {
      float d = shape(x + 0.5f, y + 0.5f);
      // Leaving here also keeps a radius of zero away from the division below.
      if (d >= radius) continue;
      // Full strength inside the shape, then a squared falloff: halfway through the radius t is
      // 0.5 and a quarter of the light remains.
      float t = d <= 0 ? 1.0f : 1.0f - d / radius;
      addLight(c, x, y, colour, strength * t * t);
    }
}

// The paint is blended and does not replace the pixels, so a translucent paint lets the old
// content show through.
void fillAll(Canvas& c, const Paint& paint) {
  for (int y = 0; y < c.height; ++y)
    for (int x = 0; x < c.width; ++x) blendOver(c, x, y, paint(x + 0.5f, y + 0.5f), 1.0f);
}

float sdCircle(float x, float y, float cx, float cy, float r) { return std::hypot(x - cx, y - cy) - r; }

float sdEllipse(float x, float y, float cx, float cy, float rx, float ry) {
  // In these scaled coordinates the ellipse is the unit circle, so k is 1 on its edge. Both radii
  // must be non-zero.
  float nx = (x - cx) / rx, ny = (y - cy) / ry;
  float k = std::sqrt(nx * nx + ny * ny);
  // First-order distance: the normalised distance times the local scale.
  float gx = nx / rx, gy = ny / ry;
  float g = std::sqrt(gx * gx + gy * gy);
  // At the centre k and g are both 0, and the formula below would give 0, which reads as the edge.
  // The shorter radius is the true depth there.
  if (k == 0) return -std::min(rx, ry);
  // For a circle this is exact: with radius 10 and a point 12 away, k = 1.2 and g = 0.12, giving
  // 0.2 * 1.2 / 0.12 = 2. For other ellipses it is an estimate that is best near the edge.
  return (k - 1) * k / std::max(g, 1e-6f);
}

float sdBox(float x, float y, float cx, float cy, float halfW, float halfH, float radius) {
  // Measures from the centres of the corner arcs, hence the radius added here and taken off at the
  // end. At the centre of a box with half sizes 10 and radius 2, both values are -8 and the result
  // is -8 - 2 = -10.
  float qx = std::fabs(x - cx) - halfW + radius, qy = std::fabs(y - cy) - halfH + radius;
  float outside = std::hypot(std::max(qx, 0.0f), std::max(qy, 0.0f));
  return outside + std::min(std::max(qx, qy), 0.0f) - radius;
}

float sdSegment(float x, float y, Vec2 a, Vec2 b, float halfThickness) {
  float px = x - a.x, py = y - a.y, bx = b.x - a.x, by = b.y - a.y;
  float len2 = bx * bx + by * by;
  // t is the nearest point along the segment, held between its ends, which makes the caps round.
  // Equal ends give t = 0 and the shape becomes a circle.
  float t = len2 > 0 ? std::clamp((px * bx + py * by) / len2, 0.0f, 1.0f) : 0.0f;
  return std::hypot(px - bx * t, py - by * t) - halfThickness;
}

float sdPolygon(float x, float y, const std::vector<Vec2>& v) {
  // Too few points to enclose an area: the huge distance makes fills and glows leave the picture
  // alone.
  if (v.size() < 3) return 1e9f;
  float d = 1e30f;
  bool inside = false;
  // j trails i by one and starts at the last point, so the closing edge is included and the list
  // need not repeat its first point.
  for (std::size_t i = 0, j = v.size() - 1; i < v.size(); j = i++) {
    float ex = v[j].x - v[i].x, ey = v[j].y - v[i].y;
    float wx = x - v[i].x, wy = y - v[i].y;
    float len2 = ex * ex + ey * ey;
    float t = len2 > 0 ? std::clamp((wx * ex + wy * ey) / len2, 0.0f, 1.0f) : 0.0f;
    float dx = wx - ex * t, dy = wy - ey * t;
    // Squared distances are compared so that one root at the end is enough.
    d = std::min(d, dx * dx + dy * dy);
    // Counts the edges crossed by a ray to the right; an odd count means inside, whichever way the
    // points run. The uneven comparison counts a shared corner once and skips level edges before
    // the division by their zero height.
    if ((v[i].y > y) != (v[j].y > y) && x < (v[j].x - v[i].x) * (y - v[i].y) / (v[j].y - v[i].y) + v[i].x)
      inside = !inside;
  }
  float dist = std::sqrt(d);
  return inside ? -dist : dist;
}

float sdRing(float x, float y, float cx, float cy, float r, float halfThickness) {
  return std::fabs(std::hypot(x - cx, y - cy) - r) - halfThickness;
}

Paint solid(Rgba c) {
  return [c](float, float) { return c; };
}

Paint linearGradient(Vec2 from, Rgba a, Vec2 to, Rgba b) {
  float dx = to.x - from.x, dy = to.y - from.y;
  float len2 = dx * dx + dy * dy;
  return [=](float x, float y) {
    // Projects the point on the line between the two ends; beyond them the end colours continue.
    // If the ends coincide, colour a fills everything.
    float t = len2 > 0 ? ((x - from.x) * dx + (y - from.y) * dy) / len2 : 0.0f;
    return mix(a, b, clamp01(t));
  };
}

Paint radialGradient(Vec2 centre, float radius, Rgba inner, Rgba outer) {
  // The radius must be above zero, as it is the divisor. Past it the outer colour continues.
  return [=](float x, float y) { return mix(inner, outer, clamp01(std::hypot(x - centre.x, y - centre.y) / radius)); };
}

float hashUnit(int x, int y, uint32_t seed) {
  // Unsigned arithmetic wraps by definition, so negative coordinates are fine and the same input
  // gives the same value on every run.
  uint32_t h = static_cast<uint32_t>(x) * 374761393u + static_cast<uint32_t>(y) * 668265263u + seed * 2246822519u;
  h = (h ^ (h >> 13)) * 1274126177u;
  h ^= h >> 16;
  // A float holds 24 bits exactly, so the result stays below 1.
  return static_cast<float>(h & 0xFFFFFF) / 16777216.0f;
}

float valueNoise(float x, float y, uint32_t seed) {
  // floor and not a plain cast, so cells stay regular below zero: -0.3 belongs to cell -1 with a
  // fraction of 0.7.
  float fx = std::floor(x), fy = std::floor(y);
  int ix = static_cast<int>(fx), iy = static_cast<int>(fy);
  float tx = x - fx, ty = y - fy;
  // The smoothed fraction has zero slope at both ends, which hides creases along the cell borders.
  tx = tx * tx * (3 - 2 * tx);
  ty = ty * ty * (3 - 2 * ty);
  float a = hashUnit(ix, iy, seed), b = hashUnit(ix + 1, iy, seed);
  float c = hashUnit(ix, iy + 1, seed), d = hashUnit(ix + 1, iy + 1, seed);
  return a + (b - a) * tx + (c - a) * ty + (a - b - c + d) * tx * ty;
}

// Each octave has finer detail and half the weight of the one before, and a seed of its own. At
// least one octave is needed, as norm would otherwise be zero.
float fractalNoise(float x, float y, int octaves, uint32_t seed) {
  float sum = 0, amp = 0.5f, norm = 0;
  for (int i = 0; i < octaves; ++i) {
    sum += amp * valueNoise(x, y, seed + static_cast<uint32_t>(i) * 101u);
    norm += amp;
    x *= 2.03f;
    y *= 2.03f;
    amp *= 0.5f;
  }
  // Dividing by the total weight, 0.875 for three octaves, keeps the result in 0..1 for every
  // octave count.
  return sum / norm;
}

float Scatter::next() {
  // A state of zero would stay zero through all three steps. Their order and shift counts fix the
  // sequence, so changing them alters each picture that scatters things.
  state ^= state << 13;
  state ^= state >> 17;
  state ^= state << 5;
  return static_cast<float>(state & 0xFFFFFF) / 16777216.0f;
}

// ---- glyphs -------------------------------------------------------------------------------------

static std::mutex glyphLock;
// The library handle and the faces are shared by every caller and stay open for the whole run;
// glyphLock guards them.
static FT_Library glyphLibrary = nullptr;
static std::map<std::string, FT_Face> glyphFaces;

// Call with glyphLock held, as it may create the library and change the map.
static FT_Face faceFor(const char* fontFile) {
  if (!glyphLibrary && FT_Init_FreeType(&glyphLibrary) != 0) return nullptr;
  auto found = glyphFaces.find(fontFile);
  if (found != glyphFaces.end()) return found->second;
  std::string path = std::string(BROVKA_FONT_DIR) + "/" + fontFile;
  FT_Face face = nullptr;
  if (FT_New_Face(glyphLibrary, path.c_str(), 0, &face) != 0) face = nullptr;
  // A failed open is stored as null too, so the same missing file is not tried again for each
  // glyph.
  glyphFaces[fontFile] = face;
  return face;
}

bool glyphMask(const char* fontFile, char32_t code, float sizePx, std::vector<float>& mask, int& width, int& height) {
  // The lock is held until the bitmap has been copied, because the face has one glyph slot that
  // the next load overwrites.
  std::lock_guard<std::mutex> hold(glyphLock);
  FT_Face face = faceFor(fontFile);
  if (!face) return false;
  FT_UInt index = FT_Get_Char_Index(face, code);
  // Index 0 means the font lacks the character; reporting failure avoids drawing its placeholder
  // box.
  if (index == 0) return false;
  // Render once at a trial size to learn the ink height, then at the size that makes it sizePx.
  unsigned px = static_cast<unsigned>(std::max(4.0f, sizePx));
  // If the size asked for is 100 and the trial at 100 px leaves 70 px of ink, the second pass uses
  // 100 * 100 / 70, cut to 142, which brings the longer side close to 100.
  for (int pass = 0; pass < 2; ++pass) {
    FT_Set_Pixel_Sizes(face, 0, px);
    if (FT_Load_Glyph(face, index, FT_LOAD_RENDER | FT_LOAD_NO_HINTING) != 0) return false;
    FT_Bitmap& bm = face->glyph->bitmap;
    if (pass == 0) {
      float ink = static_cast<float>(std::max(bm.rows, bm.width));
      // A glyph without ink, such as a space, has nothing to scale by.
      if (ink <= 0) return false;
      px = static_cast<unsigned>(std::max(4.0f, static_cast<float>(px) * sizePx / ink));
      continue;
    }
    width = static_cast<int>(bm.width);
    height = static_cast<int>(bm.rows);
    mask.assign(static_cast<std::size_t>(width) * height, 0.0f);
    for (int y = 0; y < height; ++y)
      for (int x = 0; x < width; ++x)
        mask[static_cast<std::size_t>(y) * width + x] = bm.buffer[y * bm.pitch + x] / 255.0f;
  }
  return width > 0 && height > 0;
}

void drawMask(Canvas& c, const std::vector<float>& mask, int mw, int mh, float cx, float cy, const Paint& paint,
              float opacity) {
  // The corner is rounded to a whole pixel, so the mask is copied without resampling and can sit
  // up to half a pixel off the requested centre.
  int ox = static_cast<int>(std::lround(cx - mw * 0.5f)), oy = static_cast<int>(std::lround(cy - mh * 0.5f));
  for (int y = 0; y < mh; ++y)
    for (int x = 0; x < mw; ++x) {
      float m = mask[static_cast<std::size_t>(y) * mw + x];
      // The paint gets canvas coordinates, so a gradient has to be placed on the canvas and not
      // relative to the glyph.
      if (m > 0) blendOver(c, ox + x, oy + y, paint(ox + x + 0.5f, oy + y + 0.5f), m * opacity);
    }
}

void glowMask(Canvas& c, const std::vector<float>& mask, int mw, int mh, float cx, float cy, Rgba colour, int radius,
              float strength) {
  // A blurred copy of the mask (two box passes) added as light.
  int pw = mw + 2 * radius, ph = mh + 2 * radius;
  // The margin of one radius on each side gives the blur room to spread; without it the glow would
  // end at the mask's box. Of this canvas just the alpha is used as light.
  Canvas m(pw, ph);
  for (int y = 0; y < mh; ++y)
    for (int x = 0; x < mw; ++x) m.at(x + radius, y + radius).a = mask[static_cast<std::size_t>(y) * mw + x];
  boxBlur(m, std::max(1, radius / 2));
  boxBlur(m, std::max(1, radius / 2));
  int ox = static_cast<int>(std::lround(cx - pw * 0.5f)), oy = static_cast<int>(std::lround(cy - ph * 0.5f));
  for (int y = 0; y < ph; ++y)
    for (int x = 0; x < pw; ++x) addLight(c, ox + x, oy + y, colour, strength * m.at(x, y).a);
}

bool drawGlyph(Canvas& c, const char* fontFile, char32_t code, float cx, float cy, float sizePx, const Paint& paint,
               float opacity) {
  std::vector<float> mask;
  int w = 0, h = 0;
  if (!glyphMask(fontFile, code, sizePx, mask, w, h)) return false;
  drawMask(c, mask, w, h, cx, cy, paint, opacity);
  return true;
}

// ---- effects ------------------------------------------------------------------------------------

void boxBlur(Canvas& c, int radius) {
  if (radius <= 0) return;
  std::vector<Rgba> line;
  // The blur is split into rows and then columns. get maps a line and a position on it to a pixel,
  // so one routine serves both directions.
  auto pass = [&](int count, int length, auto get) {
    line.resize(static_cast<std::size_t>(length));
    for (int i = 0; i < count; ++i) {
      Rgba sum{};
      // n counts the window pixels that lie on the picture. Near an edge the sum is divided by
      // fewer, so borders do not fade.
      int n = 0;
      auto addTo = [&](int k, float sign) {
        if (k < 0 || k >= length) return;
        Rgba& p = get(i, k);
        // Blur premultiplied colour, so transparent pixels do not darken edges.
        sum.r += sign * p.r * p.a;
        sum.g += sign * p.g * p.a;
        sum.b += sign * p.b * p.a;
        sum.a += sign * p.a;
        n += sign > 0 ? 1 : -1;
      };
      // Fills the window for position 0; the places before the start are ignored by addTo.
      for (int k = -radius; k <= radius; ++k) addTo(k, 1);
      for (int k = 0; k < length; ++k) {
        float a = n > 0 ? sum.a / n : 0;
        // Results wait in a separate line because the window still has to subtract the original
        // pixels later. Dividing by a turns the premultiplied average back into a plain colour.
        line[static_cast<std::size_t>(k)] =
            a > 0 ? Rgba{sum.r / n / a, sum.g / n / a, sum.b / n / a, a} : Rgba{0, 0, 0, 0};
        // Slides the window by one: with radius 2, going from 5 to 6 drops pixel 3 and takes in
        // pixel 8. The cost per pixel does not depend on the radius.
        addTo(k - radius, -1);
        addTo(k + radius + 1, 1);
      }
      for (int k = 0; k < length; ++k) get(i, k) = line[static_cast<std::size_t>(k)];
    }
  };
  pass(c.height, c.width, [&](int row, int k) -> Rgba& { return c.at(k, row); });
  // The columns work on the result of the rows, which is what makes the blur two-dimensional.
  pass(c.width, c.height, [&](int col, int k) -> Rgba& { return c.at(col, k); });
}

void starField(Canvas& c, int count, uint32_t seed, float maxY, float brightness) {
  Scatter s(seed);
  for (int i = 0; i < count; ++i) {
    float x = s.range(0, static_cast<float>(c.width)), y = s.range(0, maxY);
    float size = s.next();
    // Stars dim towards maxY, down to 0.4 of their brightness there. The lower bound of 1 keeps
    // the divisor above zero.
    float b = brightness * (0.35f + 0.65f * s.next()) * (1.0f - 0.6f * y / std::max(1.0f, maxY));
    // The tint is drawn before the branch, so bright and small stars use up the same random
    // numbers. Adding or moving a draw changes every later star.
    Rgba tint = mix(hex(0xCFE3FF), hex(0xFFF4D6), s.next());
    // About 15 stars in 1000 pass this limit.
    if (size > 0.985f) {
      // A bright star with a soft cross of light.
      glowShape(c, x - 2, y - 2, x + 2, y + 2, [=](float px, float py) { return sdCircle(px, py, x, y, 1.2f); }, tint,
                7.0f, b);
      // The arms reach 9 pixels each way and fade from half the star's light to a twentieth.
      // addLight drops whatever falls off the canvas.
      for (int k = -9; k <= 9; ++k) {
        float f = b * 0.5f * (1.0f - std::fabs(static_cast<float>(k)) / 10.0f);
        addLight(c, static_cast<int>(x) + k, static_cast<int>(y), tint, f);
        addLight(c, static_cast<int>(x), static_cast<int>(y) + k, tint, f);
      }
    } else {
      // Squaring favours small stars: a size of 0.5 gives a radius of 0.45 + 0.275 = 0.725.
      float r = 0.45f + size * size * 1.1f;
      glowShape(c, x - r, y - r, x + r, y + r, [=](float px, float py) { return sdCircle(px, py, x, y, r); }, tint,
                1.6f, b);
    }
  }
}

void snowfall(Canvas& c, int count, uint32_t seed, float minSize, float maxSize, float opacity) {
  Scatter s(seed);
  for (int i = 0; i < count; ++i) {
    float x = s.range(0, static_cast<float>(c.width)), y = s.range(0, static_cast<float>(c.height));
    float r = s.range(minSize, maxSize);
    float o = opacity * s.range(0.4f, 1.0f);
    // The margin of 2 px leaves room for the soft edge of the flake.
    fillShape(c, x - r - 2, y - r - 2, x + r + 2, y + r + 2, [=](float px, float py) { return sdCircle(px, py, x, y, r); },
              rgb(0.95f, 0.97f, 1.0f, o));
  }
}

// ---- output -------------------------------------------------------------------------------------

static uint8_t toByte(float v) { return static_cast<uint8_t>(std::lround(clamp01(v) * 255.0f)); }

std::string encodeTga(const Canvas& c, int bits, bool runLength) {
  // Every value other than 32 writes three bytes per pixel, yet bits goes into the header as
  // given, so pass 24 or 32.
  const int bpp = bits == 32 ? 4 : 3;
  std::string out(18, '\0');
  out[2] = static_cast<char>(runLength ? 10 : 2);
  // Sizes are stored in two bytes, low byte first: a width of 300 becomes 44 and 1. Each side must
  // therefore stay below 65536.
  out[12] = static_cast<char>(c.width & 255);
  out[13] = static_cast<char>(c.width >> 8);
  out[14] = static_cast<char>(c.height & 255);
  out[15] = static_cast<char>(c.height >> 8);
  out[16] = static_cast<char>(bits);
  out[17] = static_cast<char>(bits == 32 ? 8 : 0);  // alpha bits; rows bottom first
  std::vector<uint8_t> row(static_cast<std::size_t>(c.width) * bpp);
  // The header declares the bottom row first, so the rows are walked upwards; changing one without
  // the other flips the picture.
  for (int y = c.height - 1; y >= 0; --y) {
    for (int x = 0; x < c.width; ++x) {
      const Rgba& p = c.pixels[static_cast<std::size_t>(y) * c.width + x];
      uint8_t* q = row.data() + static_cast<std::size_t>(x) * bpp;
      // Opaque pictures are composited over black.
      float k = bits == 32 ? 1.0f : clamp01(p.a);
      // The format stores blue, green, red and then alpha.
      q[0] = toByte(p.b * k);
      q[1] = toByte(p.g * k);
      q[2] = toByte(p.r * k);
      if (bpp == 4) q[3] = toByte(p.a);
    }
    if (!runLength) {
      out.append(reinterpret_cast<const char*>(row.data()), row.size());
      continue;
    }
    // Packets never cross rows here (the decoder allows it, the writer keeps it simple).
    int x = 0;
    while (x < c.width) {
      // A packet holds at most 128 pixels because its length less one has to fit in seven bits.
      int run = 1;
      while (x + run < c.width && run < 128 &&
             std::equal(row.begin() + x * bpp, row.begin() + (x + 1) * bpp, row.begin() + (x + run) * bpp))
        ++run;
      if (run > 1) {
        // The high bit marks a repeated pixel: five equal ones give 0x84 followed by a single
        // pixel.
        out.push_back(static_cast<char>(0x80 | (run - 1)));
        out.append(reinterpret_cast<const char*>(row.data()) + x * bpp, static_cast<std::size_t>(bpp));
        x += run;
        continue;
      }
      int start = x, count = 0;
      while (x < c.width && count < 128) {
        // A literal packet stops before two equal pixels so that the next round can pack them. For
        // A B C C it holds A and B, then a run of two follows. The search above already found x
        // unlike its neighbour, so at least one pixel is taken and the loop moves on.
        if (x + 1 < c.width &&
            std::equal(row.begin() + x * bpp, row.begin() + (x + 1) * bpp, row.begin() + (x + 1) * bpp))
          break;
        ++x;
        ++count;
      }
      // With at most 128 pixels the count less one leaves the high bit clear, which marks the
      // packet as literal.
      out.push_back(static_cast<char>(count - 1));
      out.append(reinterpret_cast<const char*>(row.data()) + start * bpp, static_cast<std::size_t>(count) * bpp);
    }
  }
  return out;
}

}  // namespace tools
