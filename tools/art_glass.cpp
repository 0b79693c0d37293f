// SPDX-FileCopyrightText: 2026 The br-ROVKA developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The glass: ice cubes of nine colours, each with its own sign, the walls, obstacles, brush,
// sprites of light, the glass itself and the pictures of the six field variants.
#include <algorithm>
#include <cmath>

#include "art.h"

namespace tools {

namespace {

// Draws each sprite straight into a Canvas the caller supplies, sizing shapes as fractions of the
// canvas so one recipe serves several resolutions. Solid things are described as distance fields,
// negative inside and positive outside, and handed to fillShape or glowShape; soft light and glass
// textures are computed pixel by pixel and written with c.at, which replaces what was there.
// Layers go from back to front, so the order of calls within a painter is part of the picture. The
// painters share this palette, indexed from 0 while colours are numbered from 1, and keep no state
// between calls. Noise and scatter seeds are constants or come from the colour or variant number.
constexpr Rgba kIceColours[9] = {hex(0xE8344A), hex(0xFF8A2A), hex(0xFFD83A), hex(0x3FD46A), hex(0x2FD6E6),
                                 hex(0x3F6BFF), hex(0x9B4DFF), hex(0xFF5FC8), hex(0xDDE8F8)};

// The smaller of two distances is negative wherever either shape is, so min joins two fields into
// one.
float unionOf(float a, float b) { return std::min(a, b); }

// The sign of a colour, centred at (cx, cy) with size r: a distance field.
Field signOf(int colour, float cx, float cy, float r) {
  // The lambdas capture by value because the returned field is evaluated after this function has
  // ended; capturing the point lists by reference would leave them dangling. Colour 9 has no case
  // of its own and takes the triangle in the default branch, as would any other number.
  switch (colour) {
    case 1: return [=](float x, float y) { return sdCircle(x, y, cx, cy, r * 0.78f); };
    case 2:
      return [=](float x, float y) {
        return unionOf(sdBox(x, y, cx, cy - r * 0.45f, r * 0.95f, r * 0.2f, r * 0.08f),
                       sdBox(x, y, cx, cy + r * 0.45f, r * 0.95f, r * 0.2f, r * 0.08f));
      };
    case 3: {
      std::vector<Vec2> star;
      for (int i = 0; i < 10; ++i) {
        // Starts at minus a quarter turn, which is straight up because y grows downward, and steps
        // by 36 degrees. Even points lie on the outer radius and odd ones on the inner, giving
        // five tips.
        float a = -1.5707963f + static_cast<float>(i) * 0.6283185f;
        float rr = (i % 2 == 0 ? 1.12f : 0.47f) * r;
        // The 0.08 r shift down balances the star: the top tip lands 1.04 r above cy and the two
        // lower tips about 0.99 r below it.
        star.push_back({cx + rr * std::cos(a), cy + 0.08f * r + rr * std::sin(a)});
      }
      return [=](float x, float y) { return sdPolygon(x, y, star); };
    }
    case 4:
      return [=](float x, float y) {
        return unionOf(sdBox(x, y, cx - r * 0.45f, cy, r * 0.2f, r * 0.95f, r * 0.08f),
                       sdBox(x, y, cx + r * 0.45f, cy, r * 0.2f, r * 0.95f, r * 0.08f));
      };
    case 5: return [=](float x, float y) { return sdRing(x, y, cx, cy, r * 0.72f, r * 0.2f); };
    case 6: {
      std::vector<Vec2> d = {{cx, cy - r * 1.05f}, {cx + r * 0.8f, cy}, {cx, cy + r * 1.05f}, {cx - r * 0.8f, cy}};
      return [=](float x, float y) { return sdPolygon(x, y, d); };
    }
    case 7:
      return [=](float x, float y) {
        return unionOf(sdBox(x, y, cx, cy, r * 0.95f, r * 0.24f, r * 0.05f),
                       sdBox(x, y, cx, cy, r * 0.24f, r * 0.95f, r * 0.05f));
      };
    case 8: {
      // The downward triangle of a heart; the two circles below cover its top edge and form the
      // lobes. They overlap in the middle, since each has radius 0.5 r and sits only 0.45 r off
      // the axis.
      std::vector<Vec2> tip = {{cx - r * 0.93f, cy - r * 0.1f}, {cx + r * 0.93f, cy - r * 0.1f}, {cx, cy + r * 0.95f}};
      return [=](float x, float y) {
        float lobes = unionOf(sdCircle(x, y, cx - r * 0.45f, cy - r * 0.3f, r * 0.5f),
                              sdCircle(x, y, cx + r * 0.45f, cy - r * 0.3f, r * 0.5f));
        return unionOf(lobes, sdPolygon(x, y, tip));
      };
    }
    default: {
      std::vector<Vec2> tri = {{cx, cy - r * 1.0f}, {cx + r * 1.0f, cy + r * 0.75f}, {cx - r * 1.0f, cy + r * 0.75f}};
      return [=](float x, float y) { return sdPolygon(x, y, tri); };
    }
  }
}

// A rounded block with a lit upper-left bevel and a shaded lower-right one.
void paintBlock(Canvas& c, Rgba light, Rgba dark, float margin, float radius, float bevel, uint32_t noiseSeed,
                float noiseAmount) {
  const float S = static_cast<float>(c.width);
  // The half size comes from the width alone, so on a canvas that is not square the block stays
  // square and is centred vertically.
  const float cx = S * 0.5f, cy = static_cast<float>(c.height) * 0.5f, half = S * 0.5f - margin;
  for (int y = 0; y < c.height; ++y)
    for (int x = 0; x < c.width; ++x) {
      float px = x + 0.5f, py = y + 0.5f;
      float d = sdBox(px, py, cx, cy, half, half, radius);
      // Turns distance at the pixel centre into edge smoothing one pixel wide: d = -0.5 gives full
      // cover, 0 gives half and 0.5 gives none.
      float cov = std::clamp(0.5f - d, 0.0f, 1.0f);
      if (cov <= 0) continue;
      float t = (py - (cy - half)) / (2 * half);
      Rgba col = mix(light, dark, std::clamp(t, 0.0f, 1.0f));
      if (noiseAmount > 0) {
        // Coordinates are divided by S, so the grain keeps its scale relative to the block at any
        // resolution. The 0.5 taken off lets the noise darken as well as lighten.
        float n = fractalNoise(px * 8 / S, py * 8 / S, 3, noiseSeed) - 0.5f;
        col = scaled(col, 1.0f + n * noiseAmount);
      }
      if (d > -bevel) {
        // k is 1 on the outline and falls to 0 at depth bevel, so the bevel fades into the face
        // without a seam. The division needs bevel above zero.
        float k = 1.0f - (-d) / bevel;
        // Runs from 1 at the upper-left corner to -1 at the lower-right and is 0 along the other
        // diagonal, where light and shade meet. With the 1.6 factor the effect reaches full
        // strength at 0.625, before the corner itself.
        float side = ((cx - px) + (cy - py)) / (half * 2);  // > 0 toward the upper left
        col = side > 0 ? mix(col, rgb(1, 1, 1), k * std::min(1.0f, side * 1.6f) * 0.55f)
                       : mix(col, rgb(0, 0, 0.1f), k * std::min(1.0f, -side * 1.6f) * 0.45f);
      }
      blendOver(c, x, y, col, cov);
    }
}

}  // namespace

// Builds the cube from back to front: margin glow, body, inner light, sign, gloss, rim. The gloss
// must follow the sign so that the engraving appears to lie under the surface.
void paintIceCube(Canvas& c, int colour) {
  // Keeps the palette index below within 0 to 8; the sign and the noise seed use the same clamped
  // number.
  colour = std::clamp(colour, 1, 9);
  const float S = static_cast<float>(c.width);
  const Rgba base = kIceColours[colour - 1];
  // On these two light colours a whitened sign would barely show, so the sign is darkened and its
  // offset copy turns white instead.
  const bool bright = colour == 3 || colour == 9;
  // The block is inset by this much to leave room for its glow. The floor of one pixel matters on
  // small canvases: at S = 16 the fraction alone would give 0.56.
  const float margin = std::max(1.0f, S * 0.035f);
  const float cx = S * 0.5f, cy = S * 0.5f;
  // A faint glow of the cube's own colour in the margin.
  glowShape(c, 0, 0, S, S, [=](float x, float y) { return sdBox(x, y, cx, cy, S * 0.5f - margin, S * 0.5f - margin, S * 0.16f); },
            base, margin * 1.2f, 0.5f);
  // Below 64 pixels the noise amount is zero, which makes paintBlock skip the noise entirely. The
  // bevel has its own floor of 1.5 pixels.
  paintBlock(c, mix(base, rgb(1, 1, 1), 0.38f), scaled(base, 0.52f), margin, S * 0.16f, std::max(1.5f, S * 0.11f),
             static_cast<uint32_t>(colour) * 77u, S >= 64 ? 0.16f : 0.0f);
  // Light from inside the ice.
  glowShape(c, 0, 0, S, S, [=](float x, float y) { return sdCircle(x, y, cx, cy * 1.05f, S * 0.08f); },
            mix(base, rgb(1, 1, 1), 0.5f), S * 0.36f, 0.35f);
  // The colour's sign, engraved: a shadow, then the sign itself.
  const float r = S * 0.24f;
  const Rgba signColour = bright ? scaled(base, 0.42f) : mix(base, rgb(1, 1, 1), 0.78f);
  const float off = std::max(0.7f, S * 0.018f);
  // The copy is moved right and down by off and filled first, so the sign covers all but a thin
  // sliver of it; that sliver reads as depth.
  Field shadow = signOf(colour, cx + off, cy + off, r);
  Field sign = signOf(colour, cx, cy, r);
  fillShape(c, 0, 0, S, S, shadow, withAlpha(bright ? rgb(1, 1, 1) : scaled(base, 0.3f), 0.55f));
  fillShape(c, 0, 0, S, S, sign, withAlpha(signColour, 0.95f));
  // Gloss over the upper half.
  fillShape(c, 0, 0, S, S * 0.6f,
            [=](float x, float y) { return sdEllipse(x, y, cx - S * 0.12f, S * 0.24f, S * 0.3f, S * 0.13f); },
            linearGradient({0, S * 0.1f}, rgb(1, 1, 1, 0.5f), {0, S * 0.38f}, rgb(1, 1, 1, 0.0f)));
  // A bright rim.
  fillShape(c, 0, 0, S, S,
            [=](float x, float y) {
              // Taking the absolute distance and subtracting w turns a solid shape into a band
              // reaching w to each side of its outline. The 0.5 floor keeps the rim about one
              // pixel wide on small canvases.
              return std::fabs(sdBox(x, y, cx, cy, S * 0.5f - margin, S * 0.5f - margin, S * 0.16f)) -
                     std::max(0.5f, S * 0.008f);
            },
            withAlpha(mix(base, rgb(1, 1, 1), 0.7f), 0.8f));
}

void paintWall(Canvas& c) {
  // A block of old packed ice: it tiles in columns and rows, so no cap or joint marks a side.
  const float S = static_cast<float>(c.width);
  // A zero margin makes the block reach the canvas edges, so neighbouring tiles touch.
  paintBlock(c, hex(0x8EA6D8), hex(0x3A4A82), 0, S * 0.06f, S * 0.1f, 11, 0.3f);
  for (int k = 0; k < 3; ++k) {
    Scatter sc(static_cast<uint32_t>(k) + 90u);
    // Braces evaluate their items left to right, so x is drawn before y. Passing the same two
    // draws as function arguments would leave their order unspecified and could change the cracks
    // between compilers.
    Vec2 a{sc.range(0.2f, 0.8f) * S, sc.range(0.2f, 0.8f) * S};
    // The end lies at most 0.2 S from the start on each axis, and the start keeps 0.2 S from the
    // border, so a crack's centre line stays on the canvas.
    Vec2 b{a.x + sc.range(-0.2f, 0.2f) * S, a.y + sc.range(-0.2f, 0.2f) * S};
    fillShape(c, 0, 0, S, S, [=](float x, float y) { return sdSegment(x, y, a, b, std::max(0.4f, S * 0.006f)); },
              rgb(0.85f, 0.93f, 1.0f, 0.45f));
  }
  fillShape(c, 0, 0, S, S, [=](float x, float y) { return sdEllipse(x, y, S * 0.35f, S * 0.3f, S * 0.18f, S * 0.08f); },
            rgb(1, 1, 1, 0.12f));
}

void paintObstacle(Canvas& c) {
  const float S = static_cast<float>(c.width);
  paintBlock(c, hex(0x4B5B86), hex(0x161C38), S * 0.02f, S * 0.1f, S * 0.14f, 23, 0.5f);
  // Cracks of frozen light.
  const Vec2 pts[] = {{0.2f, 0.25f}, {0.45f, 0.45f}, {0.4f, 0.7f}, {0.45f, 0.45f}, {0.75f, 0.35f}, {0.6f, 0.8f}};
  for (int i = 0; i + 1 < 6; i += 1) {
    // Points 1 and 3 are the same fork, so the pair 2 to 3 would only retrace the segment 1 to 2
    // and double its glow. Skipping it leaves four strokes: one into the fork, one branch down,
    // and one branch right that then bends down.
    if (i == 2) continue;
    Vec2 a{pts[i].x * S, pts[i].y * S}, b{pts[i + 1].x * S, pts[i + 1].y * S};
    glowShape(c, 0, 0, S, S, [=](float x, float y) { return sdSegment(x, y, a, b, S * 0.008f); }, kIce, S * 0.05f,
              0.7f);
  }
}

void paintBrush(Canvas& c) {
  const float S = static_cast<float>(c.width);
  glowShape(c, 0, 0, S, S, [=](float x, float y) { return sdCircle(x, y, S * 0.35f, S * 0.68f, S * 0.12f); },
            kGold, S * 0.3f, 0.6f);
  // The handle, the ferrule and a rainbow tip.
  fillShape(c, 0, 0, S, S, [=](float x, float y) { return sdSegment(x, y, {S * 0.8f, S * 0.12f}, {S * 0.48f, S * 0.5f}, S * 0.06f); },
            linearGradient({S * 0.5f, 0}, hex(0xB06A3A), {S * 0.8f, 0}, hex(0x6A3A1E)));
  // Slightly thicker than the handle and overlapping its lower end, so it hides the joint; the
  // bristles are painted next and cover its far end in turn.
  fillShape(c, 0, 0, S, S, [=](float x, float y) { return sdSegment(x, y, {S * 0.5f, S * 0.48f}, {S * 0.4f, S * 0.6f}, S * 0.075f); },
            linearGradient({S * 0.35f, 0}, hex(0xF2F6FF), {S * 0.55f, 0}, hex(0x8A96B8)));
  for (int i = 0; i < 5; ++i) {
    float t = static_cast<float>(i) / 5.0f;
    // Takes every second palette entry, 0, 2, 4, 6 and 8, so neighbouring bristles differ clearly.
    Rgba col = kIceColours[i * 2 % 9];
    Vec2 a{S * (0.4f - 0.02f * t), S * (0.6f + 0.02f * t)};
    // The tips fan out from (0.18, 0.86) to (0.30, 0.78) in units of S, and each later bristle is
    // thinner, so it does not bury the one beneath.
    Vec2 b{S * (0.18f + 0.03f * static_cast<float>(i)), S * (0.86f - 0.02f * static_cast<float>(i))};
    fillShape(c, 0, 0, S, S, [=](float x, float y) { return sdSegment(x, y, a, b, S * (0.05f - 0.005f * static_cast<float>(i))); }, col);
  }
}

void paintFigureGlow(Canvas& c) {
  const float S = static_cast<float>(c.width);
  for (int y = 0; y < c.height; ++y)
    for (int x = 0; x < c.width; ++x) {
      float d = sdBox(x + 0.5f, y + 0.5f, S * 0.5f, S * 0.5f, S * 0.3f, S * 0.3f, S * 0.08f);
      // Alpha peaks at 1 on the box outline. Inside it settles toward 0.35, and outside it decays
      // to about 0.07 at 0.19 S, where the next line cuts it to zero. The outline is 0.2 S from
      // the border, so the light ends just before the sprite does.
      float a = d < 0 ? 0.35f + 0.65f * std::exp(d / (S * 0.05f)) : std::exp(-d / (S * 0.07f));
      c.at(x, y) = rgb(0.85f, 0.95f, 1.0f, std::clamp(a, 0.0f, 1.0f) * (d < S * 0.19f ? 1.0f : 0.0f));
    }
}

void paintSpark(Canvas& c) {
  const float S = static_cast<float>(c.width), m = S * 0.5f;
  for (int y = 0; y < c.height; ++y)
    for (int x = 0; x < c.width; ++x) {
      float dx = std::fabs(x + 0.5f - m) / m, dy = std::fabs(y + 0.5f - m) / m;
      float core = std::exp(-(dx * dx + dy * dy) * 18.0f);
      // The first term is the vertical ray, narrow in dx and fading to nothing at the top and
      // bottom edges; the second is the horizontal one. Halfway along a ray the core has almost
      // gone and alpha is about 0.41.
      float rays = std::exp(-dx * 28.0f) * (1 - dy) + std::exp(-dy * 28.0f) * (1 - dx);
      float a = std::clamp(core + rays * 0.8f, 0.0f, 1.0f);
      c.at(x, y) = rgb(1.0f, 0.98f, 0.9f, a);
    }
}

void paintGlow(Canvas& c) {
  const float m = static_cast<float>(c.width) * 0.5f;
  for (int y = 0; y < c.height; ++y)
    for (int x = 0; x < c.width; ++x) {
      float d = std::hypot(x + 0.5f - m, y + 0.5f - m) / m;
      // Corners lie farther than one radius from the centre, where 1 - d is negative and pow with
      // a fractional exponent would give NaN; the test avoids that. At d = 0.5 alpha is about
      // 0.22.
      float a = d >= 1 ? 0.0f : std::pow(1.0f - d, 2.2f);
      c.at(x, y) = rgb(1, 1, 1, a);
    }
}

void paintSnowflake(Canvas& c) {
  const float S = static_cast<float>(c.width), m = S * 0.5f;
  // The nearest of all segments decides the distance, so arms, twigs and hub merge into one shape.
  // One field feeds both the glow and the fill, which keeps them aligned.
  auto flake = [=](float x, float y) {
    float d = 1e9f;
    for (int arm = 0; arm < 6; ++arm) {
      float a = static_cast<float>(arm) * 1.0471976f;
      float ca = std::cos(a), sa = std::sin(a);
      Vec2 tip{m + ca * S * 0.44f, m + sa * S * 0.44f};
      d = std::min(d, sdSegment(x, y, {m, m}, tip, S * 0.025f));
      for (int b = 1; b <= 2; ++b) {
        // The inner twigs start at 0.28 S with length 0.10 S and the outer ones at 0.40 S with
        // length 0.07 S, so the flake tapers and stays inside the canvas.
        float along = S * (0.16f + 0.12f * static_cast<float>(b));
        Vec2 root{m + ca * along, m + sa * along};
        float len = S * (0.13f - 0.03f * static_cast<float>(b));
        for (int side = -1; side <= 1; side += 2) {
          float ba = a + static_cast<float>(side) * 0.8f;
          d = std::min(d, sdSegment(x, y, root, {root.x + std::cos(ba) * len, root.y + std::sin(ba) * len}, S * 0.02f));
        }
      }
    }
    return std::min(d, sdCircle(x, y, m, m, S * 0.06f));
  };
  glowShape(c, 0, 0, S, S, flake, kIce, S * 0.06f, 0.6f);
  fillShape(c, 0, 0, S, S, flake, rgb(0.96f, 0.99f, 1.0f));
}

void paintStar(Canvas& c) {
  const float S = static_cast<float>(c.width);
  std::vector<Vec2> star;
  for (int i = 0; i < 10; ++i) {
    float a = -1.5707963f + static_cast<float>(i) * 0.6283185f;
    float rr = (i % 2 == 0 ? 0.42f : 0.18f) * S;
    // The centre sits at 0.53 S because a five-pointed star reaches farther up than down: its tips
    // span about 0.11 S to 0.87 S.
    star.push_back({S * 0.5f + rr * std::cos(a), S * 0.53f + rr * std::sin(a)});
  }
  Field f = [=](float x, float y) { return sdPolygon(x, y, star); };
  glowShape(c, 0, 0, S, S, f, kGold, S * 0.1f, 0.7f);
  fillShape(c, 0, 0, S, S, f, linearGradient({0, S * 0.15f}, hex(0xFFF1B0), {0, S * 0.9f}, hex(0xF0A020)));
}

void paintGlassBack(Canvas& c) {
  const float W = static_cast<float>(c.width), H = static_cast<float>(c.height);
  for (int y = 0; y < c.height; ++y)
    for (int x = 0; x < c.width; ++x) {
      float t = (y + 0.5f) / H;
      float n = fractalNoise(x * 6 / W, y * 12 / H, 4, 5);
      // The noise shifts the phase of the sine, so the nearly three vertical streaks across the
      // width waver instead of running ruler-straight.
      float streak = 0.5f + 0.5f * std::sin((x / W) * 18.0f + n * 3.0f);
      Rgba col = mix(hex(0x1E3A78), hex(0x050A1E), t);
      col = mix(col, hex(0x5C8FD8), streak * 0.08f + (n - 0.5f) * 0.1f);
      // Replaces the pixel, so this loop has to finish before the sheen is laid over it. Opacity
      // rises from about 0.78 at the top to 0.93 at the bottom.
      c.at(x, y) = withAlpha(col, 0.78f + 0.15f * t);
    }
  // A soft sheen down the left third.
  fillShape(c, 0, 0, W, H, [=](float x, float) { return std::fabs(x - W * 0.22f) - W * 0.05f; },
            rgb(0.8f, 0.9f, 1.0f, 0.06f));
}

void paintGlassEdge(Canvas& c) {
  const float W = static_cast<float>(c.width), H = static_cast<float>(c.height);
  for (int y = 0; y < c.height; ++y)
    for (int x = 0; x < c.width; ++x) {
      float u = (x + 0.5f) / W;
      float n = fractalNoise(x * 4 / W, y * 16 / H, 3, 9);
      // A bell-shaped highlight centred at 35 percent of the width. It also drives opacity: alpha
      // is 0.95 at the centre and about 0.70 at u = 0.47, where shine has dropped to 0.37. The
      // negative base left of centre is fine because the exponent is a whole number.
      float shine = std::exp(-std::pow((u - 0.35f) / 0.12f, 2.0f));
      Rgba col = mix(hex(0x6FA8E8), hex(0xEAF6FF), shine * 0.9f);
      col = scaled(col, 0.85f + 0.3f * n);
      c.at(x, y) = withAlpha(col, 0.55f + 0.4f * shine);
    }
}

void paintCellEmpty(Canvas& c) {
  const float S = static_cast<float>(c.width);
  fillShape(c, 0, 0, S, S, [=](float x, float y) { return std::fabs(sdBox(x, y, S * 0.5f, S * 0.5f, S * 0.44f, S * 0.44f, S * 0.12f)) - std::max(0.5f, S * 0.01f); },
            rgb(0.7f, 0.85f, 1.0f, 0.22f));
  fillShape(c, 0, 0, S, S, [=](float x, float y) { return sdBox(x, y, S * 0.5f, S * 0.5f, S * 0.44f, S * 0.44f, S * 0.12f); },
            rgb(0.5f, 0.7f, 1.0f, 0.05f));
}

void paintVariant(Canvas& c, int variant) {
  const float S = static_cast<float>(c.width);
  // A round plate of night with the glass's silhouette and a few cubes in it.
  fillShape(c, 0, 0, S, S, [=](float x, float y) { return sdBox(x, y, S * 0.5f, S * 0.5f, S * 0.47f, S * 0.47f, S * 0.14f); },
            linearGradient({0, 0}, hex(0x2B3D82), {0, S}, hex(0x0A1030)));
  // Half-widths of the glass's inside at heights from top (0) to bottom (1).
  auto widthAt = [variant](float t) {
    // Widths are fractions of S. Every return must stay a float, since the lambda's return type is
    // deduced and a double literal would not compile. In case 4 the shoulder widens from 0.1 at t
    // = 0.35 to 0.34 at t = 0.5, meeting the body without a step.
    switch (variant) {
      case 1: return 0.26f;
      case 2: return 0.30f;
      case 3: return t < 0.3f ? 0.16f + 0.4f * t : 0.3f;             // a jug: narrow neck, round body
      case 4: return t < 0.35f ? 0.1f : t < 0.5f ? 0.1f + (t - 0.35f) * 1.6f : 0.34f;  // a bottle
      case 5: return 0.2f + 0.14f * std::fabs(t - 0.5f) * 2.0f;        // a waist
      default: return 0.34f;
    }
  };
  const float top = S * 0.16f, bottom = S * 0.86f;
  // The maximum of the sideways and vertical excess is negative only where both are, which bounds
  // the glass on all sides. On sloping walls dx is the horizontal gap, not the nearest distance,
  // so outlines there look a little thinner. Clamping t keeps the width defined above and below
  // the glass.
  Field inside = [=](float x, float y) {
    float t = std::clamp((y - top) / (bottom - top), 0.0f, 1.0f);
    float hw = widthAt(t) * S;
    float dx = std::fabs(x - S * 0.5f) - hw;
    float dy = std::max(top - y, y - bottom);
    return std::max(dx, dy);
  };
  glowShape(c, 0, 0, S, S, [=](float x, float y) { return std::fabs(inside(x, y)) - S * 0.015f; }, kIce, S * 0.05f, 0.7f);
  fillShape(c, 0, 0, S, S, inside, rgb(0.15f, 0.3f, 0.6f, 0.6f));
  // Drawn after the translucent body so that the crisp outline is not tinted by it.
  fillShape(c, 0, 0, S, S, [=](float x, float y) { return std::fabs(inside(x, y)) - S * 0.012f; }, rgb(0.85f, 0.95f, 1.0f));
  // Cubes at the bottom, in the variant's own colours.
  const float cell = S * 0.085f;
  Scatter s(static_cast<uint32_t>(variant) * 31u);
  for (int row = 0; row < 3; ++row) {
    float y = bottom - cell * (static_cast<float>(row) + 0.5f) - S * 0.01f;
    float t = (y - top) / (bottom - top);
    float hw = widthAt(t) * S;
    // Only whole cubes are placed, and x below shares the leftover between both sides. In variant
    // 1 the inside is 0.52 S wide, so six cubes of 0.085 S fit and 0.005 S stays free at each
    // wall.
    int n = static_cast<int>((2 * hw) / cell);
    for (int k = 0; k < n; ++k) {
      // The top row is left ragged at random. The row test comes first, so lower rows use no draw
      // here; swapping the operands would shift the sequence and change the colours that follow.
      if (row == 2 && s.next() < 0.5f) continue;
      float x = S * 0.5f - hw + cell * (static_cast<float>(k) + 0.5f) + (2 * hw - cell * static_cast<float>(n)) * 0.5f;
      // A draw from 0 to 1 gives 0 to 6, and the remainder adds 0 to 2, so the index stays within
      // the nine entries and the range of colours shifts with the variant.
      Rgba col = kIceColours[static_cast<int>(s.next() * 6.99f) + (variant % 3)];
      if (variant == 6 && row == 1 && k % 3 == 1) col = hex(0x3A4468);  // obstacles
      // The fill is limited to a box around this cube rather than the whole canvas. The square's
      // half side of 0.44 cell leaves a gap of 0.12 cell between neighbours.
      fillShape(c, x - cell, y - cell, x + cell, y + cell,
                [=](float px, float py) { return sdBox(px, py, x, y, cell * 0.44f, cell * 0.44f, cell * 0.12f); },
                linearGradient({0, y - cell * 0.5f}, mix(col, rgb(1, 1, 1), 0.3f), {0, y + cell * 0.5f}, scaled(col, 0.6f)));
    }
  }
  // The variant's number in the corner.
  drawGlyph(c, kSymbolFontBold, static_cast<char32_t>('0' + variant), S * 0.8f, S * 0.16f, S * 0.16f,
            solid(kGold));
}

}  // namespace tools
