// SPDX-FileCopyrightText: 2026 The br-ROVKA developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The backgrounds: winter nights over villages, forests, mountains, a frozen lake, fireworks and
// the villain's citadel, built from layers (sky, aurora, moon, stars, ridges, firs, snow).
#include <algorithm>
#include <cmath>

#include "art.h"

namespace tools {

namespace {

// Paints full backgrounds into a Canvas as a stack of layers, from the far sky to the near snow.
// paintScene picks a scene and calls the layer helpers in depth order; they share no state but the
// canvas, and each works on the pixels left by the ones before it, so reordering calls changes
// what hides what. paintSky overwrites the whole canvas and therefore has to come first. Helpers
// mostly take positions as fractions of the canvas or as pixels, and a fixed seed per random
// layer. paintLair is a separate entry that paints no sky.
struct SkyColours {
  Rgba top, mid, low;
};

// Writes every pixel with a vertical three-colour gradient. The low colour is reached at horizon,
// a fraction of the height that must be above zero, and continues unchanged below it.
void paintSky(Canvas& c, const SkyColours& sky, float horizon) {
  const float H = static_cast<float>(c.height);
  for (int y = 0; y < c.height; ++y) {
    // The half pixel samples the row's centre. With H = 100, horizon 0.75 and row 30, t is 30.5 /
    // 75 = 0.407, about 68% of the way from top to mid. Both branches give sky.mid at t = 0.6, so
    // no seam shows.
    float t = (y + 0.5f) / (horizon * H);
    Rgba col = t < 0.6f ? mix(sky.top, sky.mid, t / 0.6f) : mix(sky.mid, sky.low, std::min(1.0f, (t - 0.6f) / 0.4f));
    for (int x = 0; x < c.width; ++x) c.at(x, y) = col;
  }
}

// Adds a glowing curtain around the line centre, with a toward its upper edge and b toward its
// lower one. centre and height are fractions of the canvas height, and height is half the band's
// extent.
void paintAurora(Canvas& c, Rgba a, Rgba b, float centre, float height, uint32_t seed, float strength) {
  const float W = static_cast<float>(c.width), H = static_cast<float>(c.height);
  int y0 = std::max(0, static_cast<int>((centre - height) * H)), y1 = std::min(c.height, static_cast<int>((centre + height) * H));
  for (int y = y0; y < y1; ++y)
    for (int x = 0; x < c.width; ++x) {
      float u = x / W;
      // Noise shifts the phase of the sine, so the curtain bends unevenly rather than repeating.
      // The swing is at most 0.35 of the band's half height.
      float wave = centre + 0.35f * height * std::sin(u * 7.0f + valueNoise(u * 3.0f, 0.5f, seed) * 4.0f);
      float v = (y / H - wave) / height;
      if (v < -1 || v > 1) continue;
      // The noise changes far faster along u than along v, which stretches it into upright rays.
      float curtain = fractalNoise(u * 40.0f, v * 1.5f, 2, seed + 9);
      // The squared falloff brings the light to zero at both edges, so the band has no hard
      // border: v = 0.5 leaves a quarter of the strength and v = 1 leaves none.
      float k = (1 - std::fabs(v)) * (1 - std::fabs(v)) * curtain * strength;
      addLight(c, x, y, mix(a, b, std::clamp(v * 0.5f + 0.5f, 0.0f, 1.0f)), k);
    }
}

// Takes centre and radius in pixels. The halo, given a reach of three radii, is painted before the
// disc so that the disc's face stays clear of it.
void paintMoon(Canvas& c, float mx, float my, float r) {
  glowShape(c, mx - r, my - r, mx + r, my + r, [=](float x, float y) { return sdCircle(x, y, mx, my, r); },
            hex(0xCFE0FF), r * 3.0f, 0.35f);
  // The box is two pixels wider than the disc on each side, leaving room for its edge.
  fillShape(c, mx - r - 2, my - r - 2, mx + r + 2, my + r + 2, [=](float x, float y) { return sdCircle(x, y, mx, my, r); },
            [=](float x, float y) {
              // Dividing by r ties the size of the blotches to the moon's size, so a small moon is
              // not covered in coarser marks than a large one.
              float n = fractalNoise(x / r * 2.0f, y / r * 2.0f, 3, 17);
              return scaled(mix(hex(0xFFFBEA), hex(0xD8DCEA), n), 1.0f);
            });
}

// A mountain ridge across the picture with snow-lit slopes.
void paintRidge(Canvas& c, float base, float amplitude, float frequency, Rgba near, Rgba far, uint32_t seed) {
  const float W = static_cast<float>(c.width), H = static_cast<float>(c.height);
  for (int x = 0; x < c.width; ++x) {
    float u = x / W;
    // The ridge line is noise sampled along x at a fixed second coordinate, so the same seed and
    // frequency give the same skyline at any canvas width.
    float n = fractalNoise(u * frequency, 0.3f, 5, seed);
    // The scaling stretches the noise a little past the nominal amplitude in both directions. With
    // base 0.62 and amplitude 0.14, n = 0.5 puts the crest at 0.55 of the height and n = 1 at
    // 0.452.
    float peak = (base - amplitude * (n * 1.4f - 0.2f)) * H;
    // A second sample slightly to the right estimates the slope. A negative value means the crest
    // falls toward the right, and those sides receive the snow light below.
    float slope = fractalNoise(u * frequency + 0.01f, 0.3f, 5, seed) - n;
    for (int y = std::max(0, static_cast<int>(peak)); y < c.height; ++y) {
      // Depth is 0 at the crest and about 1 one amplitude below it, where the colour has become
      // far. The added 1 keeps the divisor above zero for an amplitude of zero.
      float depth = (y - peak) / (amplitude * H + 1);
      Rgba col = mix(near, far, std::clamp(depth, 0.0f, 1.0f));
      // The moon side of each slope catches the light.
      if (slope < 0) col = mix(col, kSnowShadow, std::clamp(-slope * 40.0f, 0.0f, 0.35f) * (1 - std::min(1.0f, depth)));
      // Softens the skyline by partial coverage of the first row. For a crest at 50.3, row 50 is
      // covered by 0.7 and the rows below it fully.
      float cov = std::clamp(y + 1 - peak, 0.0f, 1.0f);
      blendOver(c, x, y, col, cov);
    }
  }
}

// A fir: three stacked tiers with snow on each, from its foot (x, y) upward.
void paintFir(Canvas& c, float x, float y, float height, Rgba body, float snow) {
  const float w = height * 0.42f;
  for (int tier = 0; tier < 3; ++tier) {
    float tt = static_cast<float>(tier);
    // Tiers go from the bottom up and overlap. In fractions of the height above the foot they span
    // 0.12 to 0.62, 0.38 to 0.80 and 0.64 to 0.98, so the tree's tip is at 0.98. paintFestiveTree
    // places its star by that number.
    float bottom = y - height * (0.12f + 0.26f * tt), top = bottom - height * (0.5f - 0.08f * tt);
    float hw = w * (1.0f - 0.26f * tt);
    std::vector<Vec2> tri = {{x, top}, {x + hw, bottom}, {x - hw, bottom}};
    // The left half is brightened and the right half darkened, which gives the flat triangle a lit
    // and a shaded side.
    fillShape(c, x - hw - 1, top - 1, x + hw + 1, bottom + 1, [=](float px, float py) { return sdPolygon(px, py, tri); },
              [=](float px, float) { return scaled(body, px < x ? 1.15f : 0.8f); });
    if (snow > 0) {
      // At 55% of its depth the tier is 0.55 hw wide to each side, so cap corners at 0.5 hw stay
      // within the green. The raised middle point at 42% makes the snow hang down on both sides.
      std::vector<Vec2> cap = {{x, top}, {x + hw * 0.5f, top + (bottom - top) * 0.55f},
                               {x, top + (bottom - top) * 0.42f}, {x - hw * 0.5f, top + (bottom - top) * 0.55f}};
      fillShape(c, x - hw, top - 1, x + hw, bottom, [=](float px, float py) { return sdPolygon(px, py, cap); },
                withAlpha(mix(kSnowShadow, kSnow, 0.6f), snow));
    }
  }
  // The trunk is painted last and reaches 0.14 of the height, slightly above the lowest tier's
  // edge at 0.12, so the two join.
  fillShape(c, x - w * 0.1f, y - height * 0.14f, x + w * 0.1f, y, [=](float px, float py) {
    return sdBox(px, py, x, y - height * 0.07f, height * 0.035f, height * 0.07f);
  }, hex(0x2A1C16));
}

// Scatters count firs along a baseline; baseline, minH and maxH are fractions of the canvas
// height. All random values come from one generator, so changing the draws made per tree
// rearranges the whole forest.
void paintForest(Canvas& c, float baseline, float minH, float maxH, int count, Rgba body, float snow, uint32_t seed) {
  Scatter s(seed);
  const float W = static_cast<float>(c.width), H = static_cast<float>(c.height);
  for (int i = 0; i < count; ++i) {
    // Positions run 2% past both sides, so trees cut by the border keep the forest from ending at
    // the picture's edge.
    float x = s.range(-0.02f, 1.02f) * W;
    float y = (baseline + s.range(-0.015f, 0.015f)) * H;
    paintFir(c, x, y, s.range(minH, maxH) * H, scaled(body, s.range(0.85f, 1.15f)), snow);
  }
}

// Snow from the line `top` (a fraction of the height) down, with drifts and glitter.
void paintSnowGround(Canvas& c, float top, uint32_t seed) {
  const float W = static_cast<float>(c.width), H = static_cast<float>(c.height);
  for (int x = 0; x < c.width; ++x) {
    float u = x / W;
    // The sine moves the surface by 2% of the height either way and the noise adds small bumps.
    // top is therefore the average line of the wave, not the highest row that gets snow.
    float surface = (top + 0.02f * std::sin(u * 9.0f + 1.3f) + 0.015f * fractalNoise(u * 6, 0.5f, 3, seed)) * H;
    for (int y = std::max(0, static_cast<int>(surface)); y < c.height; ++y) {
      // The added 1 keeps the divisor above zero when the surface lies exactly at the bottom of
      // the canvas.
      float depth = (y - surface) / (H - surface + 1);
      float dune = fractalNoise(u * 5, y / H * 12, 3, seed + 1);
      Rgba col = mix(mix(kSnowShadow, kSnow, 0.55f + 0.35f * dune), hex(0x5E74B8), std::clamp(depth * 0.3f, 0.0f, 0.3f));
      // Turns roughly four pixels in a thousand pure white. The test is made per pixel, so a
      // sparkle stays one pixel in size on a canvas of any resolution.
      if (hashUnit(x, y, seed) > 0.996f) col = rgb(1, 1, 1);
      blendOver(c, x, y, col, std::clamp(y + 1 - surface, 0.0f, 1.0f));
    }
  }
}

// x and y mark the middle of the house's foot in pixels, and the other sizes follow from w. Walls
// rise 0.7 w and the roof another 0.55 w, so a house with w = 100 is 125 pixels tall.
void paintHouse(Canvas& c, float x, float y, float w, Rgba wall) {
  const float h = w * 0.7f;
  fillShape(c, x - w, y - h, x + w, y + 1, [=](float px, float py) { return sdBox(px, py, x, y - h * 0.5f, w * 0.5f, h * 0.5f); },
            wall);
  // The roof extends 0.62 w to either side against 0.5 w for the walls, which forms the eaves.
  std::vector<Vec2> roof = {{x - w * 0.62f, y - h}, {x, y - h - w * 0.55f}, {x + w * 0.62f, y - h}};
  fillShape(c, x - w, y - h - w, x + w, y - h + 2, [=](float px, float py) { return sdPolygon(px, py, roof); },
            [=](float px, float py) { return mix(kSnow, kSnowShadow, (py - (y - h - w * 0.55f)) / (w * 0.55f) * (px > x ? 1.0f : 0.4f)); });
  // The step of 2 gives k the values -1 and 1, one window on each side of the middle. The glow
  // precedes the pane so that the bright pane stays crisp.
  for (int k = -1; k <= 1; k += 2) {
    float wx = x + static_cast<float>(k) * w * 0.22f, wy = y - h * 0.5f;
    glowShape(c, wx - w * 0.1f, wy - w * 0.1f, wx + w * 0.1f, wy + w * 0.1f,
              [=](float px, float py) { return sdBox(px, py, wx, wy, w * 0.09f, w * 0.1f); }, kWarmWindow, w * 0.3f, 0.5f);
    fillShape(c, wx - w * 0.12f, wy - w * 0.12f, wx + w * 0.12f, wy + w * 0.12f,
              [=](float px, float py) { return sdBox(px, py, wx, wy, w * 0.09f, w * 0.1f); }, hex(0xFFE2A0));
  }
}

// A decorated New-Year tree with lights and a star.
void paintFestiveTree(Canvas& c, float x, float y, float height, uint32_t seed) {
  // The fir must be painted before the lights, which would otherwise be hidden by its tiers.
  paintFir(c, x, y, height, hex(0x1A5A3C), 0.5f);
  Scatter s(seed);
  const Rgba lights[4] = {kFestiveRed, kGold, hex(0x5AB8FF), hex(0x7CFF9A)};
  for (int i = 0; i < 60; ++i) {
    // t is the height along the tree, and the allowed width shrinks with it so the lights stay
    // near the cone. With height 100 and t = 0.5, a light sits 52 above the foot and at most about
    // 20.5 from the trunk line.
    float t = s.range(0.1f, 0.95f);
    float ly = y - height * 0.12f - t * height * 0.8f;
    float hw = height * 0.42f * (1 - t * 0.85f);
    float lx = x + s.range(-hw, hw) * 0.85f;
    float r = height * 0.012f;
    // The colours cycle by index rather than by chance, so each of the four gets 15 of the 60
    // lights.
    Rgba col = lights[i % 4];
    glowShape(c, lx - r, ly - r, lx + r, ly + r, [=](float px, float py) { return sdCircle(px, py, lx, ly, r); }, col,
              r * 5, 0.8f);
  }
  // This matches the tip of the top tier in paintFir; if the tiers there change, the star has to
  // move with them.
  float sy = y - height * 0.98f;
  std::vector<Vec2> star;
  for (int i = 0; i < 10; ++i) {
    // Ten points, 36 degrees apart, alternate between the outer and inner radius and make a
    // five-pointed star. The start at -90 degrees points the first one upward, since y grows
    // downward.
    float a = -1.5707963f + static_cast<float>(i) * 0.6283185f;
    float rr = (i % 2 == 0 ? 0.06f : 0.025f) * height;
    star.push_back({x + rr * std::cos(a), sy + rr * std::sin(a)});
  }
  Field f = [=](float px, float py) { return sdPolygon(px, py, star); };
  glowShape(c, x - height * 0.07f, sy - height * 0.07f, x + height * 0.07f, sy + height * 0.07f, f, kGold, height * 0.08f, 0.8f);
  fillShape(c, x - height * 0.07f, sy - height * 0.07f, x + height * 0.07f, sy + height * 0.07f, f, hex(0xFFE89A));
}

// Builds a burst from 28 rays of seven glowing sparks. x, y and r are in pixels, and glowShape
// does all the drawing, without solid fills.
void paintFirework(Canvas& c, float x, float y, float r, Rgba col, uint32_t seed) {
  Scatter s(seed);
  for (int ray = 0; ray < 28; ++ray) {
    // Rays are spaced evenly and then nudged by up to 0.05 radians, less than half the spacing of
    // about 0.224, so neighbours cannot swap places.
    float a = static_cast<float>(ray) / 28.0f * 6.2831853f + s.range(-0.05f, 0.05f);
    float len = r * s.range(0.75f, 1.0f);
    for (int k = 1; k <= 7; ++k) {
      float t = static_cast<float>(k) / 7.0f;
      // The quadratic term makes the sparks sag as if falling. With r = 100 the drop is 15 pixels
      // at the tip and under 3 at the third spark.
      float px = x + std::cos(a) * len * t, py = y + std::sin(a) * len * t + t * t * r * 0.15f;
      float pr = r * 0.012f * (1.2f - t * 0.5f);
      // Sparks go from near white at the centre to col at the tips while they shrink and dim; the
      // strength falls from about 0.91 to 0.45.
      glowShape(c, px - pr, py - pr, px + pr, py + pr, [=](float qx, float qy) { return sdCircle(qx, qy, px, py, pr); },
                mix(rgb(1, 1, 0.9f), col, t), pr * 4, 0.9f * (1.1f - t * 0.6f));
    }
  }
}

// Draws a row of pointed ice logs over the full width; top and bottom are fractions of the height.
// There are 22 logs whatever the canvas size, so they widen with the picture.
void paintIceFence(Canvas& c, float top, float bottom, uint32_t seed) {
  const float W = static_cast<float>(c.width), H = static_cast<float>(c.height);
  Scatter s(seed);
  int logs = 22;
  for (int k = 0; k < logs; ++k) {
    float cx = (static_cast<float>(k) + 0.5f) * W / static_cast<float>(logs);
    // A log fills 88% of its slot. On a canvas 2200 wide the slots are 100 pixels, the logs 88,
    // and the gaps 12.
    float hw = W / static_cast<float>(logs) * 0.44f;
    // The random shift applies to the tops alone, so the logs end at uneven heights but stand on
    // one line.
    float t = (top + s.range(-0.02f, 0.02f)) * H, b = bottom * H;
    std::vector<Vec2> p = {{cx - hw, b}, {cx + hw, b}, {cx + hw, t + hw}, {cx, t}, {cx - hw, t + hw}};
    Field f = [=](float x, float y) { return sdPolygon(x, y, p); };
    glowShape(c, cx - hw, t, cx + hw, b, f, kIce, hw * 0.6f, 0.25f);
    fillShape(c, cx - hw - 1, t - 1, cx + hw + 1, b + 1, f, [=](float x, float y) {
      float u = (x - cx + hw) / (2 * hw);
      // Adding k to the seed gives every log its own grain. The noise is stretched along y to look
      // like vertical streaks, and its cells are measured in pixels, so the grain does not grow
      // with the canvas. The final alpha lets a little of the background through.
      return withAlpha(scaled(mix(hex(0xBDEBFF), hex(0x2F5FA8), u), 0.85f + 0.3f * valueNoise(x / 5, y / 30, seed + static_cast<uint32_t>(k))), 0.92f);
    });
  }
}

void paintCitadel(Canvas& c, float baseY, float scale) {
  const float W = static_cast<float>(c.width), H = static_cast<float>(c.height);
  // s scales horizontal and vertical sizes alike and comes from the height, so the towers keep
  // their proportions on canvases of any shape.
  const float cx = W * 0.5f, by = baseY * H, s = scale * H;
  struct Tower {
    float dx, w, h;
  };
  // Offset from the centre, width and height are fractions of s. With s = 600 the middle tower is
  // 72 wide and 348 tall, and its spire adds 1.6 widths, about 115 more.
  const Tower towers[] = {{-0.32f, 0.07f, 0.3f}, {-0.18f, 0.09f, 0.42f}, {0.0f, 0.12f, 0.58f}, {0.18f, 0.09f, 0.44f}, {0.32f, 0.07f, 0.32f}};
  for (const Tower& t : towers) {
    float tx = cx + t.dx * s, tw = t.w * s, th = t.h * s;
    Field body = [=](float x, float y) { return sdBox(x, y, tx, by - th * 0.5f, tw * 0.5f, th * 0.5f); };
    std::vector<Vec2> spire = {{tx - tw * 0.62f, by - th}, {tx, by - th - tw * 1.6f}, {tx + tw * 0.62f, by - th}};
    Field roof = [=](float x, float y) { return sdPolygon(x, y, spire); };
    // The minimum of two distances is their union, so walls and spire share one halo, with no
    // extra glow along the line where they meet.
    glowShape(c, tx - tw, by - th - tw * 2, tx + tw, by, [=](float x, float y) { return std::min(body(x, y), roof(x, y)); },
              hex(0x8A6CFF), tw * 0.8f, 0.35f);
    fillShape(c, tx - tw, by - th, tx + tw, by + 1, body, [=](float x, float) {
      // The clamp holds the end colours outside the tower's width, where edge pixels may fall.
      return mix(hex(0x7FB6F0), hex(0x1C2E6E), std::clamp((x - tx + tw * 0.5f) / tw, 0.0f, 1.0f));
    });
    fillShape(c, tx - tw, by - th - tw * 2, tx + tw, by - th + 1, roof, [=](float x, float) {
      return mix(hex(0xB8A8FF), hex(0x3A2A7A), std::clamp((x - tx + tw * 0.6f) / (tw * 1.2f), 0.0f, 1.0f));
    });
    // Three windows at a quarter, half and three quarters of the wall's height. They are given to
    // glowShape after the walls, as the walls would otherwise cover them.
    for (int k = 0; k < 3; ++k) {
      float wy = by - th * (0.25f + 0.25f * static_cast<float>(k));
      glowShape(c, tx - tw * 0.1f, wy - tw * 0.15f, tx + tw * 0.1f, wy + tw * 0.15f,
                [=](float x, float y) { return sdBox(x, y, tx, wy, tw * 0.08f, tw * 0.14f, tw * 0.05f); }, hex(0xFF5A8A),
                tw * 0.4f, 0.8f);
    }
  }
}

constexpr SkyColours kClassicNight = {kNightTop, kNightMid, kNightLow};

}  // namespace

// The villain's lair at the end of the road: the ice citadel on a snowy hill, on a clear ground.
void paintLair(Canvas& c) {
  // No sky is painted here, so pixels not reached by the glow, the citadel or the hill keep what
  // the canvas held before.
  const float W = static_cast<float>(c.width), H = static_cast<float>(c.height);
  const float hillTop = H * 0.78f;
  glowShape(c, 0, H * 0.2f, W, H, [=](float x, float y) { return sdEllipse(x, y, W * 0.5f, H * 0.98f, W * 0.52f, H * 0.22f); },
            hex(0x8A6CFF), H * 0.12f, 0.35f);
  // The citadel's base is at 0.86 of the height, while the hill painted next peaks at 1.02 - 0.2 =
  // 0.82. The hill therefore buries the foot of the middle tower, which makes the order matter.
  paintCitadel(c, 0.86f, 0.98f);
  fillShape(c, 0, hillTop, W, H, [=](float x, float y) { return sdEllipse(x, y, W * 0.5f, H * 1.02f, W * 0.5f, H * 0.2f); },
            [=](float x, float y) {
              float shade = std::clamp((y - hillTop) / (H - hillTop), 0.0f, 1.0f);
              float grain = 0.92f + 0.08f * valueNoise(x / 9, y / 9, 61);
              return withAlpha(scaled(mix(kSnow, kSnowShadow, 0.25f + 0.5f * shade), grain), 1.0f);
            });
}

void paintScene(Canvas& c, Scene scene) {
  const float W = static_cast<float>(c.width), H = static_cast<float>(c.height);
  const float aspect = H / W;  // taller pictures keep their ground at the same width-relative size
  // Turns a distance from the bottom, measured in widths, into the fraction of the height the
  // helpers expect. On a 1080 by 1920 canvas, y(0.2) is 1 - 0.2 / 1.778 = 0.8875; on a square one
  // it is 0.8. Multiply by H where pixels are needed.
  auto y = [&](float fromBottomInWidths) { return 1.0f - fromBottomInWidths / aspect; };
  switch (scene) {
    case Scene::Title:
      // 3:2, drawn covering the window: a 4:3 window loses a ninth of its width at the sides, a
      // 16:9 one a sixth of its height at the top and bottom, so the moon, the village and the
      // tree stand inside those margins (sizes go by the height, which every window shows whole
      // at 4:3).
      paintSky(c, kClassicNight, 0.75f);
      starField(c, 1350, 1, H * 0.7f, 1.0f);
      paintAurora(c, hex(0x3CFFB0), hex(0x7A5CFF), 0.22f, 0.12f, 3, 0.55f);
      paintMoon(c, W * 0.9f, H * 0.2f, H * 0.05f);
      paintRidge(c, 0.62f, 0.14f, 4.5f, hex(0x3A4C86), hex(0x1A2450), 4);
      paintForest(c, 0.72f, 0.06f, 0.12f, 75, hex(0x143A38), 0.6f, 5);
      // The snow follows the forest so that drifts cover the trees where the two overlap. Houses
      // and the decorated tree come later and stand in front of it.
      paintSnowGround(c, 0.74f, 6);
      // The middle stays calm for the cards and buttons; the village and the tree stand aside.
      paintHouse(c, W * 0.12f, H * 0.84f, H * 0.08f, hex(0x5A3A2E));
      paintHouse(c, W * 0.22f, H * 0.88f, H * 0.06f, hex(0x4E3428));
      paintHouse(c, W * 0.72f, H * 0.86f, H * 0.06f, hex(0x553828));
      paintFestiveTree(c, W * 0.86f, H * 0.9f, H * 0.26f, 7);
      snowfall(c, 750, 8, 0.6f, 2.2f, 0.7f);
      break;
    case Scene::Campaign:
      // 3:2 like the title: the moon and the ice fence stand inside what 4:3 and 16:9 windows
      // keep of it. The road to the lair is drawn by the screen through its fence column.
      paintSky(c, {hex(0x05081C), hex(0x141F4C), hex(0x2C3C78)}, 0.7f);
      starField(c, 700, 11, H * 0.6f, 0.9f);
      // Below the bars along the top and left of the status line, at every window shape.
      paintMoon(c, W * 0.12f, H * 0.19f, H * 0.04f);
      // Two ridges give depth: the second is lower, darker and finer, and is painted over the
      // first.
      paintRidge(c, 0.5f, 0.18f, 2.5f, hex(0x34467E), hex(0x161E48), 12);
      paintRidge(c, 0.62f, 0.08f, 5.0f, hex(0x26346A), hex(0x101838), 13);
      paintForest(c, 0.68f, 0.05f, 0.1f, 40, hex(0x12322E), 0.5f, 14);
      paintSnowGround(c, 0.7f, 15);
      paintIceFence(c, 0.76f, 0.86f, 16);
      snowfall(c, 350, 17, 0.5f, 2.0f, 0.6f);
      break;
    case Scene::GlassIdle:
      paintSky(c, {hex(0x03061A), hex(0x0E1A48), hex(0x24407E)}, 1.0f);
      starField(c, 600, 21, H, 0.8f);
      paintAurora(c, hex(0x4CE0FF), hex(0xB46CFF), 0.3f, 0.18f, 22, 0.4f);
      snowfall(c, 300, 23, 0.5f, 2.0f, 0.5f);
      break;
    case Scene::Stage1:
      paintSky(c, kClassicNight, 0.8f);
      starField(c, 1000, 31, H * 0.75f, 1.0f);
      paintMoon(c, W * 0.75f, H * 0.12f, W * 0.045f);
      // Forest and ground use the same y(0.2f), so the trees keep their footing on the snow line
      // whatever the canvas shape.
      paintForest(c, y(0.2f), 0.08f, 0.16f, 45, hex(0x143A38), 0.7f, 32);
      paintSnowGround(c, y(0.2f), 33);
      break;
    case Scene::Stage2:
      paintSky(c, {hex(0x020814), hex(0x0A2A3A), hex(0x1E4A6A)}, 0.85f);
      starField(c, 800, 41, H * 0.8f, 0.8f);
      paintAurora(c, hex(0x3CFFA0), hex(0x2A8CFF), 0.25f, 0.16f, 42, 0.8f);
      // Auroras add light instead of covering, so this second curtain brightens the first where
      // they cross.
      paintAurora(c, hex(0x9A5CFF), hex(0x3CFFC0), 0.4f, 0.1f, 43, 0.5f);
      paintRidge(c, y(0.28f), 0.1f, 3.5f, hex(0x1E3A5A), hex(0x0C1A2E), 44);
      paintSnowGround(c, y(0.14f), 45);
      break;
    case Scene::Stage3:
      paintSky(c, {hex(0x0A0A24), hex(0x2A2260), hex(0x6A4C9A)}, 0.7f);
      starField(c, 700, 51, H * 0.6f, 0.9f);
      paintMoon(c, W * 0.3f, H * 0.2f, W * 0.07f);
      paintRidge(c, y(0.55f), 0.2f, 2.0f, hex(0x6A72B8), hex(0x2A2C68), 52);
      paintRidge(c, y(0.35f), 0.12f, 4.0f, hex(0x3E4688), hex(0x1C1E4C), 53);
      paintForest(c, y(0.12f), 0.05f, 0.1f, 40, hex(0x102C2C), 0.6f, 54);
      paintSnowGround(c, y(0.12f), 55);
      break;
    case Scene::Stage4:
      paintSky(c, {hex(0x0E1430), hex(0x2A3868), hex(0x5A6A9E)}, 1.0f);
      // The far forest is shorter and paler and stands higher in the picture. The near one is
      // painted after it, taller and darker, and hides parts of it.
      paintForest(c, y(0.34f), 0.14f, 0.24f, 30, hex(0x2A4A5A), 0.8f, 61);
      paintForest(c, y(0.2f), 0.2f, 0.34f, 22, hex(0x16343A), 0.8f, 62);
      paintSnowGround(c, y(0.18f), 63);
      snowfall(c, 1600, 64, 0.8f, 3.2f, 0.85f);
      break;
    case Scene::Stage5: {
      paintSky(c, kClassicNight, 0.55f);
      starField(c, 900, 71, H * 0.5f, 1.0f);
      paintMoon(c, W * 0.62f, H * 0.14f, W * 0.05f);
      paintRidge(c, 0.5f, 0.1f, 3.0f, hex(0x3A4C86), hex(0x1A2450), 72);
      paintForest(c, 0.56f, 0.04f, 0.08f, 50, hex(0x143A38), 0.6f, 73);
      // The frozen lake mirrors the sky.
      for (int py = static_cast<int>(H * 0.56f); py < c.height; ++py)
        for (int px = 0; px < c.width; ++px) {
          // Mirrors rows about the shore at 0.56 H, slightly squeezed. With H = 1000, row 660
          // reads row 470. Sky, moon, ridge and forest must be finished before this loop, and the
          // snowfall must come after it, or flakes would be reflected too.
          int my = static_cast<int>(H * 0.56f - (py - H * 0.56f) * 0.9f);
          Rgba m = my >= 0 && my < c.height ? c.at(px, my) : kNightTop;
          // The noise is stretched along x, which gives flat streaks like those on ice.
          float n = fractalNoise(px / 60.0f, py / 8.0f, 3, 74);
          Rgba ice = mix(hex(0x6A8CD0), hex(0x1C2C60), (py - H * 0.56f) / (H * 0.44f));
          c.at(px, py) = mix(scaled(m, 0.7f), ice, 0.45f + 0.3f * n);
        }
      snowfall(c, 200, 75, 0.5f, 1.5f, 0.5f);
      break;
    }
    case Scene::Stage6: {
      paintSky(c, {hex(0x040A1E), hex(0x12305A), hex(0x3A78A8)}, 0.9f);
      starField(c, 600, 81, H * 0.6f, 0.9f);
      paintMoon(c, W * 0.18f, H * 0.1f, W * 0.035f);
      paintRidge(c, y(0.75f), 0.12f, 3.0f, hex(0x22305C), hex(0x0C1230), 82);
      // Frozen waterfalls hang down the cliffs.
      const float top = H * y(0.72f), foot = H * y(0.12f);
      for (int k = 0; k < 4; ++k) {
        float x = W * (0.14f + 0.24f * static_cast<float>(k));
        float hw = W * (0.03f + 0.012f * static_cast<float>(k % 2));
        Field fall = [=](float px, float py) {
          // Adding k to the phase keeps the four falls from swaying in step.
          float wobble = std::sin(py / H * 40.0f + static_cast<float>(k)) * hw * 0.25f;
          float widen = (py - top) / (foot - top) * hw * 0.8f;
          // Intersects the wavering sides with the top and foot limits. At its widest a fall
          // reaches hw + 0.8 hw + 0.25 hw = 2.05 hw from x, which fits the 3 hw box used for
          // drawing; larger factors would need a larger box.
          return std::max(std::fabs(px - x - wobble) - hw - widen, std::max(top - py, py - foot));
        };
        glowShape(c, x - hw * 3, top, x + hw * 3, foot, fall, kIce, hw * 1.5f, 0.35f);
        fillShape(c, x - hw * 3, top, x + hw * 3, foot, fall, [=](float px, float py) {
          float streak = 0.5f + 0.5f * std::sin((px - x) / hw * 9.0f + valueNoise(px / 8, py / 60, 84) * 3);
          return withAlpha(mix(hex(0x5A9AD8), hex(0xE8F8FF), streak * 0.8f), 0.85f);
        });
      }
      paintSnowGround(c, y(0.1f), 83);
      break;
    }
    case Scene::Stage7:
      paintSky(c, {hex(0x06061C), hex(0x1A1444), hex(0x3A2E6A)}, 0.8f);
      starField(c, 500, 91, H * 0.7f, 0.7f);
      paintFirework(c, W * 0.25f, H * 0.25f, W * 0.16f, kFestiveRed, 92);
      paintFirework(c, W * 0.7f, H * 0.18f, W * 0.2f, kGold, 93);
      paintFirework(c, W * 0.5f, H * 0.42f, W * 0.12f, hex(0x5AFF9A), 94);
      paintHouse(c, W * 0.2f, H * (y(0.08f) + 0.0f), W * 0.08f, hex(0x5A3A2E));
      paintHouse(c, W * 0.45f, H * y(0.06f), W * 0.1f, hex(0x4E3428));
      paintHouse(c, W * 0.75f, H * y(0.07f), W * 0.09f, hex(0x553828));
      // The snow is painted after the houses, so a drift rising above a house's foot covers its
      // wall.
      paintSnowGround(c, y(0.06f), 95);
      break;
    case Scene::Stage8:
      paintSky(c, {hex(0x050818), hex(0x16204E), hex(0x34447E)}, 0.8f);
      starField(c, 900, 101, H * 0.7f, 1.0f);
      paintForest(c, y(0.25f), 0.05f, 0.1f, 40, hex(0x143A38), 0.6f, 102);
      paintSnowGround(c, y(0.24f), 103);
      // Painted after the ground, with its foot well below the snow line at y(0.24f), so the tree
      // stands in the foreground. Its height goes by H while its foot goes by the width.
      paintFestiveTree(c, W * 0.5f, H * y(0.06f), H * 0.55f, 104);
      snowfall(c, 400, 105, 0.5f, 2.0f, 0.6f);
      break;
    case Scene::Stage9:
      paintSky(c, {hex(0x0A0C1E), hex(0x263058), hex(0x5A6A98)}, 1.0f);
      paintAurora(c, hex(0xFFFFFF), hex(0x8AC8FF), 0.5f, 0.4f, 111, 0.25f);
      for (int k = 0; k < 40; ++k) {
        // A generator per flake keeps flakes independent. If glyphMask fails, the opacity draw is
        // skipped without shifting the flakes that follow.
        Scatter s(static_cast<uint32_t>(k) + 112u);
        float x = s.range(0, W), py = s.range(0, H), r = s.range(W * 0.02f, W * 0.06f);
        std::vector<float> mask;
        int mw = 0, mh = 0;
        if (glyphMask(kSymbolFont, U'\u2744', r, mask, mw, mh)) {
          // The added 1 keeps the halo size from truncating to zero for small flakes: r = 4 gives
          // 0 + 1.
          glowMask(c, mask, mw, mh, x, py, kIce, static_cast<int>(r * 0.2f) + 1, 0.4f);
          drawMask(c, mask, mw, mh, x, py, solid(rgb(0.92f, 0.97f, 1.0f)), s.range(0.3f, 0.8f));
        }
      }
      snowfall(c, 2000, 113, 0.8f, 2.8f, 0.8f);
      break;
    case Scene::Fence1:
      paintSky(c, kClassicNight, 0.8f);
      starField(c, 800, 121, H * 0.7f, 1.0f);
      paintForest(c, 0.7f, 0.08f, 0.16f, 40, hex(0x1E4A40), 0.7f, 122);
      paintSnowGround(c, 0.7f, 123);
      paintIceFence(c, 0.72f, 0.86f, 124);
      break;
    case Scene::Fence2:
      paintSky(c, {hex(0x081028), hex(0x1E3264), hex(0x4A6AA8)}, 0.75f);
      starField(c, 700, 131, H * 0.6f, 0.9f);
      paintRidge(c, 0.55f, 0.1f, 2.2f, hex(0xA8B8E8), hex(0x5A6AA8), 132);
      paintSnowGround(c, 0.7f, 133);
      // The fence begins at 0.66, above the snow line at 0.7, so its points stand out against the
      // ridge.
      paintIceFence(c, 0.66f, 0.84f, 134);
      break;
    case Scene::Fence3:
      paintSky(c, {hex(0x040818), hex(0x102850), hex(0x2A5888)}, 0.6f);
      starField(c, 700, 141, H * 0.55f, 1.0f);
      paintMoon(c, W * 0.7f, H * 0.15f, W * 0.05f);
      paintForest(c, 0.6f, 0.05f, 0.1f, 50, hex(0x12322E), 0.6f, 142);
      // This lake overwrites pixels instead of mirroring them, and cuts off whatever the forest
      // painted below 0.6 H. Depth sets up to 80% of the blend and noise the rest.
      for (int py = static_cast<int>(H * 0.6f); py < c.height; ++py)
        for (int px = 0; px < c.width; ++px) {
          float n = fractalNoise(px / 90.0f, py / 10.0f, 3, 143);
          c.at(px, py) = mix(hex(0x4A7AC0), hex(0x102050), (py - H * 0.6f) / (H * 0.4f) * 0.8f + n * 0.2f);
        }
      paintIceFence(c, 0.64f, 0.8f, 144);
      break;
    case Scene::Fence4:
      paintSky(c, {hex(0x030510), hex(0x0C1430), hex(0x1C2A50)}, 0.9f);
      starField(c, 400, 151, H * 0.5f, 0.7f);
      paintMoon(c, W * 0.5f, H * 0.18f, W * 0.08f);
      // Firs up to half the picture's height, in a near-black green, make a close, dark wood in
      // front of the moon.
      paintForest(c, 0.72f, 0.3f, 0.5f, 30, hex(0x0A1C1C), 0.3f, 152);
      paintSnowGround(c, 0.72f, 153);
      paintIceFence(c, 0.74f, 0.88f, 154);
      break;
    case Scene::Fence5:
      paintSky(c, {hex(0x0C1024), hex(0x2A3460), hex(0x6A78A8)}, 1.0f);
      paintRidge(c, 0.6f, 0.2f, 4.0f, hex(0x5A6A9A), hex(0x2A3060), 161);
      paintSnowGround(c, 0.7f, 162);
      paintIceFence(c, 0.7f, 0.86f, 163);
      snowfall(c, 2500, 164, 0.8f, 3.0f, 0.85f);
      break;
    case Scene::Fence6:
      paintSky(c, {hex(0x0A0418), hex(0x2A0E44), hex(0x5A1E5A)}, 0.8f);
      starField(c, 500, 171, H * 0.6f, 0.8f);
      paintAurora(c, hex(0xFF4A8A), hex(0x8A3CFF), 0.2f, 0.12f, 172, 0.6f);
      paintRidge(c, 0.62f, 0.12f, 3.0f, hex(0x3A2A6A), hex(0x1A0E34), 173);
      // The citadel goes between ridge and snow, which leaves it in front of the mountains and
      // behind the fence.
      paintCitadel(c, 0.72f, 0.6f);
      paintSnowGround(c, 0.72f, 174);
      paintIceFence(c, 0.76f, 0.9f, 175);
      break;
  }
}

}  // namespace tools
