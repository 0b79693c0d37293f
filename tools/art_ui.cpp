// SPDX-FileCopyrightText: 2026 The br-ROVKA developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The interface pictures: panels, buttons, frames, the pointer, marks, the coin, snow drifts.
#include <algorithm>
#include <cmath>

#include "art.h"

namespace tools {

namespace {

// A frosted rectangle with a bright rim: the common face of panels and buttons.
void frostedFace(Canvas& c, Rgba top, Rgba bottom, Rgba rim, float radius, float rimWidth, uint32_t seed) {
  // Fields and paints are sampled at pixel centres with y growing downwards, so y / H is near 0 at
  // the top edge and near 1 at the bottom.
  const float W = static_cast<float>(c.width), H = static_cast<float>(c.height);
  // The box is inset by m on each side because the rim below straddles its outline by m / 2. With
  // a rimWidth of 3 the outline lies 3 px in and the rim covers 1.5 to 4.5 px, clear of the canvas
  // edge.
  const float m = std::max(1.0f, rimWidth);
  Field box = [=](float x, float y) { return sdBox(x, y, W * 0.5f, H * 0.5f, W * 0.5f - m, H * 0.5f - m, radius); };
  fillShape(c, 0, 0, W, H, box, [=](float x, float y) {
    // The noise lies in 0..1, so shifting it by a half lets the brightness swing by at most 6
    // percent either way around the gradient.
    float n = fractalNoise(x / 24.0f, y / 24.0f, 3, seed) - 0.5f;
    return scaled(mix(top, bottom, y / H), 1.0f + n * 0.12f);
  });
  // Frost creeping in from the corners.
  fillShape(c, 0, 0, W, H, box, [=](float x, float y) {
    // Distance to the nearest corner. The frost fades to nothing at 0.6 of the shorter side, for
    // example 60 px from the corners of a canvas 100 px high and wider than that.
    float corner = std::min({std::hypot(x, y), std::hypot(W - x, y), std::hypot(x, H - y), std::hypot(W - x, H - y)});
    float n = fractalNoise(x / 9.0f, y / 9.0f, 4, seed + 3);
    float a = std::clamp(1.0f - corner / (std::min(W, H) * 0.6f), 0.0f, 1.0f) * n * 0.35f;
    return rgb(0.85f, 0.93f, 1.0f, a);
  });
  // The rim comes last so that it covers the frost. The absolute value of the distance turns the
  // filled box into a band along its outline.
  fillShape(c, 0, 0, W, H, [=](float x, float y) { return std::fabs(box(x, y)) - m * 0.5f; },
            linearGradient({0, 0}, rim, {0, H}, scaled(rim, 0.55f)));
}

}  // namespace

// Opaque inside its rim: the glass screen's panels stand over the cubes, and text over a see-through
// ground is hard to read.
void paintPanel(Canvas& c) {
  // Both face colours have alpha 1, and blending the translucent frost over an opaque pixel leaves
  // it opaque. The area outside the rounded corners keeps what the canvas held.
  frostedFace(c, hex(0x1F3370, 1.0f), hex(0x0B1436, 1.0f), hex(0xA8D4FF), 14.0f, 3.0f, 41);
}

// Both states share seed 43, so the frost pattern stays in place when the button lights up. The
// corner radius follows the height. sdBox does not clamp it, so it should stay within the inset
// half height, which for the lit rim of 3 needs a height of 30 px or more.
void paintButton(Canvas& c, bool lit) {
  const float H = static_cast<float>(c.height);
  if (lit) frostedFace(c, hex(0x4C86D8, 0.95f), hex(0x1A3C8A, 0.95f), hex(0xFFF0B0), H * 0.4f, 3.0f, 43);
  else frostedFace(c, hex(0x2E4C96, 0.9f), hex(0x101C4A, 0.9f), hex(0x9CC8F0), H * 0.4f, 2.5f, 43);
  // The gloss box runs from 0.14 to 0.46 of the height, inside the 0.55 limit given to fillShape,
  // and its gradient reaches zero alpha at 0.5. It must follow frostedFace, which would otherwise
  // paint over it.
  const float W = static_cast<float>(c.width);
  // Gloss on the upper half.
  fillShape(c, 0, 0, W, H * 0.55f,
            [=](float x, float y) { return sdBox(x, y, W * 0.5f, H * 0.3f, W * 0.45f, H * 0.16f, H * 0.16f); },
            linearGradient({0, H * 0.1f}, rgb(1, 1, 1, lit ? 0.35f : 0.22f), {0, H * 0.5f}, rgb(1, 1, 1, 0)));
}

// The ground is written straight into the pixels and replaces what the canvas held. The two lines
// are then blended over it, so they have to come second.
void paintLineFrame(Canvas& c) {
  const float W = static_cast<float>(c.width), H = static_cast<float>(c.height);
  for (int y = 0; y < c.height; ++y)
    for (int x = 0; x < c.width; ++x) {
      float u = (x + 0.5f) / W, v = (y + 0.5f) / H;
      // The ramp climbs from 0 at a side to 1 at one eighth of the width. On a 400 px frame the
      // ends fade over 50 px.
      float edge = std::min(u, 1 - u) * 8.0f;
      // The cube keeps the middle nearly even and drops quickly near the top and bottom. At v =
      // 0.5 the alpha is 0.55; at v = 0.9 it is 0.55 * (1 - 0.512), about 0.27.
      float a = std::clamp(edge, 0.0f, 1.0f) * 0.55f * (1.0f - std::pow(std::fabs(v - 0.5f) * 2.0f, 3.0f));
      c.at(x, y) = withAlpha(mix(hex(0x14245A), hex(0x060B24), v), a);
    }
  // Thin glinting lines above and below.
  for (float yl : {H * 0.08f, H * 0.92f})
    fillShape(c, 0, 0, W, H, [=](float, float y) { return std::fabs(y - yl) - 0.7f; }, [=](float x, float) {
      // The glint is strongest in the middle and reaches zero where u is about 0.45 away from it,
      // so the lines end a little short of both sides.
      float u = x / W;
      return rgb(0.75f, 0.9f, 1.0f, std::clamp(1.0f - std::fabs(u - 0.5f) * 2.2f, 0.0f, 1.0f) * 0.9f);
    });
}

// A slide switch across the middle of the square: a pill track and a round knob. Off: a dark
// inset track with a grey knob on the left. On: a lit yellow track with a glow and a bright knob
// on the right. A dark rim and a light edge keep it readable on the night sky and on snow.
void paintToggle(Canvas& c, bool on) {
  // Measures come from the width alone, so the canvas is expected to be square. The same holds for
  // the other painters here that work from S.
  const float S = static_cast<float>(c.width);
  const float cy = S * 0.5f, halfW = S * 0.46f, halfH = S * 0.24f;
  const float knobR = halfH * 0.78f;
  // The knob shares its centre with the round end of the track: 0.72 of the width when on, 0.28
  // when off.
  const float knobX = on ? S * 0.5f + halfW - halfH : S * 0.5f - halfW + halfH;
  // A corner radius equal to the half height makes both ends of the track half circles.
  Field track = [=](float x, float y) { return sdBox(x, y, S * 0.5f, cy, halfW, halfH, halfH); };
  Field knob = [=](float x, float y) { return sdCircle(x, y, knobX, cy, knobR); };
  // The glow goes down before the track, whose opaque colours then hide the part that falls inside
  // it and leave a halo outside.
  if (on) glowShape(c, 0, 0, S, S, track, kGold, S * 0.07f, 0.9f);
  // The rim, then the track inside it.
  fillShape(c, 0, 0, S, S, track, on ? hex(0x6A4300) : hex(0x05081A));
  // Adding to a distance shrinks the shape. On a 64 px switch the inner track stands about 2.2 px
  // inside the outer one, and that strip stays visible as the rim.
  Field inner = [=](float x, float y) { return track(x, y) + S * 0.035f; };
  if (on)
    fillShape(c, 0, 0, S, S, inner, linearGradient({0, cy - halfH}, hex(0xFFF07A), {0, cy + halfH}, hex(0xE89A10)));
  else
    fillShape(c, 0, 0, S, S, inner, linearGradient({0, cy - halfH}, hex(0x131B3A), {0, cy + halfH}, hex(0x3A4A7E)));
  // A light edge round the whole track.
  fillShape(c, 0, 0, S, S, [=](float x, float y) { return std::fabs(track(x, y)) - S * 0.012f; },
            on ? rgb(1.0f, 0.97f, 0.8f, 0.9f) : rgb(0.62f, 0.72f, 0.92f, 0.85f));
  // A shadow under the knob, the knob, and its highlight.
  fillShape(c, 0, 0, S, S, [=](float x, float y) { return sdCircle(x, y, knobX, cy + S * 0.02f, knobR + S * 0.01f); },
            rgb(0, 0, 0, 0.45f));
  // Both knobs put the gradient centre up and to the left of the knob's own centre, so the light
  // seems to fall from the upper left in either state.
  if (on)
    fillShape(c, 0, 0, S, S, knob,
              radialGradient({knobX - knobR * 0.3f, cy - knobR * 0.35f}, knobR * 1.4f, hex(0xFFFFFF), hex(0xFFE9A8)));
  else
    fillShape(c, 0, 0, S, S, knob,
              radialGradient({knobX - knobR * 0.3f, cy - knobR * 0.35f}, knobR * 1.4f, hex(0xC9D2E4), hex(0x6B7896)));
  fillShape(c, 0, 0, S, S, [=](float x, float y) { return std::fabs(knob(x, y)) - S * 0.01f; },
            on ? hex(0xB07A10) : hex(0x1A2240));
}

void paintPreviewFrame(Canvas& c) {
  const float S = static_cast<float>(c.width);
  frostedFace(c, hex(0x16285E, 0.55f), hex(0x08102E, 0.7f), hex(0xBFE4FF), S * 0.1f, 4.0f, 47);
  for (int k = 0; k < 4; ++k) {
    // The remainder picks the column and the quotient the row: k = 0 is upper left, 1 upper right,
    // 2 lower left, 3 lower right.
    float x = k % 2 ? S * 0.88f : S * 0.12f, y = k / 2 ? S * 0.88f : S * 0.12f;
    // The result of drawGlyph is ignored, so a font that cannot be opened or has no such glyph
    // leaves the frame without flakes and the run goes on.
    drawGlyph(c, kSymbolFont, U'\u2744', x, y, S * 0.13f, solid(rgb(0.9f, 0.97f, 1.0f, 0.9f)));
  }
}

void paintTooltip(Canvas& c) {
  frostedFace(c, hex(0x2A1E48, 0.92f), hex(0x120C26, 0.95f), hex(0xE0B0FF), 10.0f, 2.5f, 53);
}

void paintTitleBar(Canvas& c) {
  const float W = static_cast<float>(c.width), H = static_cast<float>(c.height);
  for (int y = 0; y < c.height; ++y)
    for (int x = 0; x < c.width; ++x) {
      float v = (y + 0.5f) / H;
      Rgba col = mix(hex(0x22357A), hex(0x0A1236), v);
      // Dividing x by 40 and y by 20 stretches the noise to twice as wide as it is tall. The
      // brightness then varies between 0.9 and 1.1.
      float n = fractalNoise(x / 40.0f, y / 20.0f, 3, 61);
      c.at(x, y) = withAlpha(scaled(col, 0.9f + 0.2f * n), 0.9f);
    }
  // Garland: a line of small lights along the bottom edge.
  for (int k = 0; k < 32; ++k) {
    // Each light sits in the middle of one of 32 equal slots. On a bar 640 px wide they stand at
    // 10, 30, 50 and so on.
    float x = (static_cast<float>(k) + 0.5f) * W / 32.0f;
    // The sine moves the lights between 0.78 and 0.86 of the height, so the row waves like a
    // hanging string.
    float y = H * 0.82f + std::sin(static_cast<float>(k) * 1.3f) * H * 0.04f;
    Rgba col = k % 4 == 0 ? kFestiveRed : k % 4 == 1 ? kGold : k % 4 == 2 ? hex(0x4FE08A) : hex(0x5AB8FF);
    // glowShape widens this box by the glow radius, but the light itself has a size of H * 0.06.
    // The 4 px margin takes that in for bars up to about 66 px high; a taller bar needs a wider
    // margin to show the whole glow.
    glowShape(c, x - 4, y - 4, x + 4, y + 4, [=](float px, float py) { return sdCircle(px, py, x, y, H * 0.06f); },
              col, H * 0.22f, 0.9f);
  }
  fillShape(c, 0, 0, W, H, [=](float, float y) { return std::fabs(y - H * 0.96f) - 1.0f; }, rgb(0.8f, 0.9f, 1.0f, 0.8f));
}

void paintIndicator(Canvas& c, bool fill) {
  const float W = static_cast<float>(c.width), H = static_cast<float>(c.height);
  // Both pictures are built from this one shape, so the filled bar matches the empty trough when
  // laid over it. Change it for both together.
  Field bar = [=](float x, float y) { return sdBox(x, y, W * 0.5f, H * 0.5f, W * 0.5f - 2, H * 0.5f - 2, H * 0.4f); };
  if (!fill) {
    fillShape(c, 0, 0, W, H, bar, linearGradient({0, 0}, hex(0x050A20, 0.8f), {0, H}, hex(0x1A2A5A, 0.8f)));
    fillShape(c, 0, 0, W, H, [=](float x, float y) { return std::fabs(bar(x, y)) - 0.8f; }, hex(0x7FA8E0));
    return;
  }
  // The colour runs from blue to pale along x, while y goes from a whitened tone at the top to a
  // darkened one at the bottom, which makes the bar look round.
  fillShape(c, 0, 0, W, H, bar, [=](float x, float y) {
    Rgba col = mix(hex(0x35C8FF), hex(0xB6F4FF), x / W);
    return mix(mix(col, rgb(1, 1, 1), 0.4f), scaled(col, 0.7f), y / H);
  });
}

void paintPointer(Canvas& c) {
  const float S = static_cast<float>(c.width);
  // An icicle arrow whose tip is the upper-left corner of the picture.
  std::vector<Vec2> arrow = {{S * 0.03f, S * 0.03f}, {S * 0.78f, S * 0.42f}, {S * 0.46f, S * 0.5f},
                             {S * 0.62f, S * 0.9f}, {S * 0.5f, S * 0.95f},   {S * 0.35f, S * 0.56f},
                             {S * 0.1f, S * 0.76f}};
  Field f = [=](float x, float y) { return sdPolygon(x, y, arrow); };
  // Subtracting from the sample point moves the shape right and down, and subtracting from the
  // distance makes it grow. At 64 px the shadow is shifted by 3.2 px and is about 1.3 px larger on
  // each side.
  Field shadow = [=](float x, float y) { return sdPolygon(x - S * 0.05f, y - S * 0.05f, arrow) - S * 0.02f; };
  fillShape(c, 0, 0, S, S, shadow, rgb(0, 0, 0.05f, 0.45f));
  glowShape(c, 0, 0, S, S, f, kIce, S * 0.06f, 0.6f);
  // The opaque body covers the shadow and glow beneath it, so those two show just around the
  // arrow. The outline follows last to stay sharp over the body's edge.
  fillShape(c, 0, 0, S, S, f, linearGradient({0, 0}, hex(0xFFFFFF), {S * 0.6f, S * 0.8f}, hex(0x7CCCF5)));
  fillShape(c, 0, 0, S, S, [=](float x, float y) { return std::fabs(f(x, y)) - S * 0.012f; }, hex(0x1C3E7A));
}

void paintMark(Canvas& c, int kind) {
  const float S = static_cast<float>(c.width), m = S * 0.5f;
  // Kind 0 is a green tick and kind 1 a red cross; every other value falls through to the gold
  // star, here and in the choice of sign below.
  Rgba col = kind == 0 ? hex(0x46E07A) : kind == 1 ? hex(0xF04A5A) : kGold;
  // The glow starts at 0.34 of the width, hidden under the disc of 0.36, and ends at 0.34 + 0.14 =
  // 0.48, just inside the picture's edge.
  glowShape(c, 0, 0, S, S, [=](float x, float y) { return sdCircle(x, y, m, m, S * 0.34f); }, col, S * 0.14f, 0.6f);
  fillShape(c, 0, 0, S, S, [=](float x, float y) { return sdCircle(x, y, m, m, S * 0.36f); },
            radialGradient({m * 0.8f, m * 0.7f}, S * 0.45f, mix(col, rgb(1, 1, 1), 0.45f), scaled(col, 0.55f)));
  // Each of the three branches assigns the field, so it is set by the time fillShape calls it.
  Field sign;
  if (kind == 0)
    sign = [=](float x, float y) {
      // The smaller of two distances is the union of the strokes. Both share the point at 0.45,
      // 0.66, and their round ends join there into a smooth elbow.
      return std::min(sdSegment(x, y, {S * 0.32f, S * 0.52f}, {S * 0.45f, S * 0.66f}, S * 0.05f),
                      sdSegment(x, y, {S * 0.45f, S * 0.66f}, {S * 0.7f, S * 0.36f}, S * 0.05f));
    };
  else if (kind == 1)
    sign = [=](float x, float y) {
      return std::min(sdSegment(x, y, {S * 0.36f, S * 0.36f}, {S * 0.64f, S * 0.64f}, S * 0.05f),
                      sdSegment(x, y, {S * 0.64f, S * 0.36f}, {S * 0.36f, S * 0.64f}, S * 0.05f));
    };
  else
    sign = [=](float x, float y) {
      std::vector<Vec2> star;
      for (int i = 0; i < 10; ++i) {
        // Ten points in steps of 36 degrees, starting at -90, which points up because y grows
        // downwards. Even points take the outer radius and odd ones the inner, giving five tips.
        float a = -1.5707963f + static_cast<float>(i) * 0.6283185f;
        float rr = (i % 2 == 0 ? 0.26f : 0.11f) * S;
        // The centre is lowered to 0.52 of the size because the star reaches further up (0.26)
        // than down (about 0.21). It then spans about 0.26 to 0.73 and looks centred.
        star.push_back({m + rr * std::cos(a), m * 1.04f + rr * std::sin(a)});
      }
      return sdPolygon(x, y, star);
    };
  fillShape(c, 0, 0, S, S, sign, rgb(1, 1, 1, 0.95f));
}

void paintBevel(Canvas& c) {
  // Stretched over the frame bars: frost streaks running along them, mostly white so the bars'
  // colours come through.
  const float S = static_cast<float>(c.width);
  for (int y = 0; y < c.height; ++y)
    for (int x = 0; x < c.width; ++x) {
      float n = fractalNoise(x * 3 / S, y * 3 / S, 4, 71);
      // x + y is constant along a diagonal, so the streaks slant. The noise shifts the phase by up
      // to 4 radians and bends them.
      float streak = 0.5f + 0.5f * std::sin((x + y) / S * 12.0f + n * 4.0f);
      // The brightness stays between 0.72 and 1 because both parts lie in 0..1 and their weights
      // add up to 1.
      float v = 0.72f + 0.28f * (0.6f * n + 0.4f * streak);
      c.at(x, y) = rgb(v * 0.92f, v * 0.97f, v, 0.85f + 0.15f * n);
    }
}

void paintDialog(Canvas& c) {
  const float W = static_cast<float>(c.width), H = static_cast<float>(c.height);
  frostedFace(c, hex(0x1C2E6A, 0.94f), hex(0x0A1230, 0.96f), hex(0xC8E6FF), 18.0f, 4.0f, 83);
  // A head band and little fir branches in the corners.
  fillShape(c, 0, 0, W, H, [=](float x, float y) { return sdBox(x, y, W * 0.5f, H * 0.09f, W * 0.46f, H * 0.04f, H * 0.03f); },
            linearGradient({0, H * 0.05f}, hex(0x4C78C8, 0.7f), {0, H * 0.13f}, hex(0x1C3070, 0.2f)));
  for (float x : {W * 0.06f, W * 0.94f}) {
    // The ornaments are snowflake glyphs, centred at the height of the band, which itself spans
    // 0.05 to 0.13 of the dialog.
    drawGlyph(c, kSymbolFont, U'\u2744', x, H * 0.1f, H * 0.1f, solid(rgb(0.9f, 0.97f, 1.0f)));
  }
}

void paintItemCell(Canvas& c) {
  const float S = static_cast<float>(c.width);
  // The half size of 0.46 leaves a margin of 0.04 on each side that keeps what the canvas held, so
  // neighbouring cells do not touch.
  fillShape(c, 0, 0, S, S, [=](float x, float y) { return sdBox(x, y, S * 0.5f, S * 0.5f, S * 0.46f, S * 0.46f, S * 0.14f); },
            radialGradient({S * 0.5f, S * 0.4f}, S * 0.7f, hex(0x28407E, 0.8f), hex(0x0A1230, 0.9f)));
  fillShape(c, 0, 0, S, S, [=](float x, float y) { return std::fabs(sdBox(x, y, S * 0.5f, S * 0.5f, S * 0.46f, S * 0.46f, S * 0.14f)) - S * 0.012f; },
            linearGradient({0, 0}, hex(0xBFE0FF), {0, S}, hex(0x40609A)));
}

void paintFenceRow(Canvas& c) {
  const float W = static_cast<float>(c.width), H = static_cast<float>(c.height);
  // Logs of ice standing side by side, with snow on their tops.
  const int logs = 12;
  for (int k = 0; k < logs; ++k) {
    // A log takes 0.84 of its slot. With W = 120 a slot is 10 px, hw is 4.2, and a gap of 1.6 px
    // stays between logs.
    float cx = (static_cast<float>(k) + 0.5f) * W / logs, hw = W / logs * 0.42f;
    // The tops cycle through 0.12, 0.18 and 0.24 of the height, so neighbours differ.
    float top = H * (0.12f + 0.06f * static_cast<float>(k % 3));
    Field log = [=](float x, float y) {
      std::vector<Vec2> p = {{cx - hw, H * 0.98f}, {cx + hw, H * 0.98f}, {cx + hw, top + hw}, {cx, top}, {cx - hw, top + hw}};
      return sdPolygon(x, y, p);
    };
    fillShape(c, 0, 0, W, H, log, [=](float x, float y) {
      // u runs from 0 at the log's left side to 1 at its right, shading it from light to dark. The
      // log number is the noise seed, giving each log its own grain.
      float u = (x - cx + hw) / (2 * hw);
      Rgba col = mix(hex(0x9FD8F8), hex(0x2E5E9E), u);
      return scaled(col, 0.85f + 0.3f * fractalNoise(x / 6, y / 18, 3, static_cast<uint32_t>(k)));
    });
    // The snow cap reaches 0.25 of hw above the pointed tip and is drawn after its log so that it
    // covers it.
    fillShape(c, 0, 0, W, H, [=](float x, float y) { return sdCircle(x, y, cx, top + hw * 0.7f, hw * 0.95f); },
              withAlpha(kSnow, 0.95f));
  }
  // A crossbar.
  fillShape(c, 0, 0, W, H, [=](float x, float y) { return sdBox(x, y, W * 0.5f, H * 0.6f, W * 0.5f, H * 0.07f, 2); },
            linearGradient({0, H * 0.53f}, hex(0xC8ECFF), {0, H * 0.67f}, hex(0x3A6AA8)));
}

void paintCoin(Canvas& c) {
  const float S = static_cast<float>(c.width), m = S * 0.5f;
  // The glow begins under the coin's disc and ends at 0.48 of the width, within the picture.
  glowShape(c, 0, 0, S, S, [=](float x, float y) { return sdCircle(x, y, m, m, S * 0.4f); }, kGold, S * 0.08f, 0.5f);
  fillShape(c, 0, 0, S, S, [=](float x, float y) { return sdCircle(x, y, m, m, S * 0.42f); },
            radialGradient({m * 0.7f, m * 0.6f}, S * 0.6f, hex(0xFFF3B8), hex(0xC07A10)));
  fillShape(c, 0, 0, S, S, [=](float x, float y) { return sdRing(x, y, m, m, S * 0.33f, S * 0.025f); }, hex(0xA86A08));
  drawGlyph(c, kSymbolFontBold, U'\u2744', m, m, S * 0.4f, solid(hex(0x8A5200)));
}

void paintSnowDrift(Canvas& c) {
  const float W = static_cast<float>(c.width), H = static_cast<float>(c.height);
  for (int y = 0; y < c.height; ++y)
    for (int x = 0; x < c.width; ++x) {
      float px = x + 0.5f, py = y + 0.5f;
      // The two waves run 3 and 7 full turns across the width, so the left and right ends meet at
      // the same height when copies stand side by side. The surface stays between 0.07 and 0.63 of
      // the height.
      float surface = H * (0.35f + 0.18f * std::sin(px / W * 6.283f * 3) + 0.1f * std::sin(px / W * 6.283f * 7 + 1));
      float d = surface - py;
      // The edge is softened over one pixel: half covered on the surface, full from half a pixel
      // below it. Pixels with no cover are skipped and keep their old content.
      float cov = std::clamp(0.5f - d, 0.0f, 1.0f);
      if (cov <= 0) continue;
      float depth = std::clamp((py - surface) / (H * 0.5f), 0.0f, 1.0f);
      Rgba col = mix(kSnow, kSnowShadow, depth * 0.8f);
      // About 1.5 percent of the pixels sparkle. The choice depends on the position and a fixed
      // seed, so it repeats on every run.
      float glitter = hashUnit(x, y, 5) > 0.985f ? 0.5f : 0.0f;
      c.at(x, y) = withAlpha(mix(col, rgb(1, 1, 1), glitter), cov);
    }
}

void paintExitBackdrop(Canvas& c) {
  const float S = static_cast<float>(c.width);
  fillAll(c, [=](float x, float y) {
    // On a square canvas d is 0 in the middle and about 1.01 in the corners, so the backdrop gets
    // darker and more opaque outwards, from alpha 0.75 to about 0.95.
    float d = std::hypot(x - S * 0.5f, y - S * 0.5f) / (S * 0.7f);
    return withAlpha(mix(hex(0x0C1640), hex(0x02040E), d), 0.75f + 0.2f * d);
  });
  snowfall(c, 60, 7, 0.6f, 2.0f, 0.35f);
}

}  // namespace tools
