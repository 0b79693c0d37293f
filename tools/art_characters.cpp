// SPDX-FileCopyrightText: 2026 The br-ROVKA developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The five hero cards, the ten enemies, the victory and the round result pictures, built from
// shapes and large DejaVu glyphs.
#include <algorithm>
#include <cmath>

#include "art.h"

namespace tools {

namespace {

using P = std::vector<Vec2>;

// The shape helpers return distance fields: negative inside, positive outside. The parameters are
// captured by value, so a field stays valid after the helper returns.
Field circle(float cx, float cy, float r) {
  return [=](float x, float y) { return sdCircle(x, y, cx, cy, r); };
}
Field ellipse(float cx, float cy, float rx, float ry) {
  return [=](float x, float y) { return sdEllipse(x, y, cx, cy, rx, ry); };
}
// The point list is moved into the closure, which then owns it. Call sites can therefore pass a
// braced list that is gone after the call.
Field polygon(P p) {
  return [p = std::move(p)](float x, float y) { return sdPolygon(x, y, p); };
}
// A stroke with round ends, used for sticks, limbs, threads and rays.
Field segment(Vec2 a, Vec2 b, float r) {
  return [=](float x, float y) { return sdSegment(x, y, a, b, r); };
}
// hw and hh are half sizes: the card's box, with hw = 0.48 W around the centre, runs from 0.02 W
// to 0.98 W.
Field box(float cx, float cy, float hw, float hh, float r = 0) {
  return [=](float x, float y) { return sdBox(x, y, cx, cy, hw, hh, r); };
}

// The bounds cover the whole canvas, so a shape is painted wherever its field is negative and a
// recipe need not work out a box for it. softShadow passes a tight box of its own instead.
void fill(Canvas& c, const Field& f, Rgba col) { fillShape(c, 0, 0, static_cast<float>(c.width), static_cast<float>(c.height), f, col); }
void fill(Canvas& c, const Field& f, const Paint& p) {
  fillShape(c, 0, 0, static_cast<float>(c.width), static_cast<float>(c.height), f, p);
}
// The halo of a shape: r is how far it reaches and k how strong it is. Recipes mostly call it
// before the fill of the same shape, so that the solid part lies on top.
void glow(Canvas& c, const Field& f, Rgba col, float r, float k) {
  glowShape(c, 0, 0, static_cast<float>(c.width), static_cast<float>(c.height), f, col, r, k);
}
// Light from the upper left: a sphere-like shading of a colour.
Paint shaded(Vec2 centre, float r, Rgba col) {
  // The bright spot sits up and left of the centre by (0.35 r, 0.4 r), about 0.53 r away. The far
  // rim at the lower right is then about 1.53 r from it, which is why the gradient is 1.5 r long:
  // the darkest tone falls just at that rim.
  return radialGradient({centre.x - r * 0.35f, centre.y - r * 0.4f}, r * 1.5f, mix(col, rgb(1, 1, 1), 0.35f), scaled(col, 0.55f));
}

// gap is the distance from cx to each eye, so the eyes are 2 * gap apart. The layers must go from
// large to small: white, iris, pupil, highlight.
void eyes(Canvas& c, float cx, float cy, float gap, float r, Rgba iris) {
  for (float dx : {-gap, gap}) {
    fill(c, circle(cx + dx, cy, r), rgb(1, 1, 1));
    // Iris and pupil are shifted the same way in both eyes, so the two look in one direction. The
    // iris stays inside the white: its centre is 0.18 r off and its radius 0.6 r, together 0.78 r.
    fill(c, circle(cx + dx + r * 0.15f, cy + r * 0.1f, r * 0.6f), iris);
    fill(c, circle(cx + dx + r * 0.2f, cy + r * 0.15f, r * 0.3f), rgb(0.02f, 0.02f, 0.05f));
    // The highlight lies up and to the left, on the side the light comes from in shaded().
    fill(c, circle(cx + dx - r * 0.2f, cy - r * 0.3f, r * 0.2f), rgb(1, 1, 1, 0.9f));
  }
}

// Here gap is again the offset from cx. The halo reaches 4 r and goes first; the flattened,
// half-whitened eye then stays crisp on top of it.
void glowingEyes(Canvas& c, float cx, float cy, float gap, float r, Rgba col) {
  for (float dx : {-gap, gap}) {
    glow(c, circle(cx + dx, cy, r), col, r * 4, 0.9f);
    fill(c, ellipse(cx + dx, cy, r * 1.2f, r * 0.7f), mix(col, rgb(1, 1, 1), 0.5f));
  }
}

// A dark, slightly see-through strip from 0.885 H to 0.995 H, with no text painted on it. It goes
// on after the figure, so whatever a recipe draws that low ends up under it.
void nameBand(Canvas& c) {
  const float W = static_cast<float>(c.width), H = static_cast<float>(c.height);
  fill(c, box(W * 0.5f, H * 0.94f, W * 0.46f, H * 0.055f, W * 0.05f),
       linearGradient({0, H * 0.88f}, hex(0x101A40, 0.85f), {0, H}, hex(0x050818, 0.95f)));
}

}  // namespace

// Has to be the first step of a recipe, since it covers nearly the whole canvas. Only the corners
// and the thin margin outside the rounded box keep what was there before.
void paintCardBackground(Canvas& c, Rgba top, Rgba bottom, Rgba rim) {
  const float W = static_cast<float>(c.width), H = static_cast<float>(c.height);
  // This one field serves the body, the clipping of the snow drift and the rim, so their edges
  // always coincide.
  Field card = box(W * 0.5f, H * 0.5f, W * 0.48f, H * 0.49f, W * 0.08f);
  fill(c, card, [=](float x, float y) {
    // Light grain over the vertical gradient: noise of 0.5 gives a factor of 1.0 and leaves the
    // colour alone, lower values darken it and higher ones brighten it.
    float n = fractalNoise(x / 30.0f, y / 30.0f, 3, 201);
    return scaled(mix(top, bottom, y / H), 0.92f + 0.16f * n);
  });
  // The star seed comes from the red channel of the top colour alone, so cards with the same red
  // there share their seed. That holds for the enemies that keep the default palette.
  starField(c, 40, static_cast<uint32_t>(top.r * 1000), H * 0.5f, 0.8f);
  // A snow drift at the foot of the card.
  fill(c, [=](float x, float y) {
    // The maximum of two fields is their intersection: inside the card and below the wavy line.
    // The line swings between 0.78 H and 0.82 H, around the 0.8 H at which the recipes place their
    // ground shadow.
    return std::max(card(x, y), (H * 0.8f + H * 0.02f * std::sin(x / W * 9.0f)) - y);
  }, linearGradient({0, H * 0.78f}, kSnow, {0, H}, kSnowShadow));
  // The absolute distance less 0.012 W leaves a band 0.024 W wide centred on the card's edge. It
  // is painted last, so it covers the borders of both the body and the drift.
  fill(c, [=](float x, float y) { return std::fabs(card(x, y)) - W * 0.012f; },
       linearGradient({0, 0}, mix(rim, rgb(1, 1, 1), 0.4f), {0, H}, scaled(rim, 0.6f)));
}

void softShadow(Canvas& c, float cx, float cy, float rx, float ry, float opacity) {
  // The gradient is round with radius rx, while the ellipse is usually much flatter. The shadow
  // therefore fades out sideways, but above and below it ends at the ellipse's edge. Both stops
  // have the same colour and differ in opacity only, so the fade brings in no other tint.
  fillShape(c, cx - rx * 1.5f, cy - ry * 1.5f, cx + rx * 1.5f, cy + ry * 1.5f,
            [=](float x, float y) { return sdEllipse(x, y, cx, cy, rx, ry); },
            radialGradient({cx, cy}, rx, rgb(0.05f, 0.08f, 0.2f, opacity), rgb(0.05f, 0.08f, 0.2f, 0)));
}

// All measures are fractions of W and H, so a recipe follows the canvas size. Radii are taken from
// W alone, which keeps circles round on a tall card. Later fills cover earlier ones, so the order
// of the calls is the depth order of the picture. The default case paints hero 5 and also any
// number outside 1 to 4.
void paintHero(Canvas& c, int hero) {
  const float W = static_cast<float>(c.width), H = static_cast<float>(c.height);
  const float cx = W * 0.5f;
  switch (hero) {
    case 1: {  // поняшка: a pony, lilac with a rainbow mane
      paintCardBackground(c, hex(0x2A1A5A), hex(0x6A4A9A), hex(0xE0B0FF));
      softShadow(c, cx, H * 0.8f, W * 0.32f, H * 0.025f, 0.6f);
      std::vector<float> m;
      int mw = 0, mh = 0;
      // The body is the chess knight glyph. If no mask can be made, this step is skipped and the
      // rest of the card is still painted. Glow and body use the same mask and position, so they
      // line up exactly.
      if (glyphMask(kSymbolFont, U'\u265E', H * 0.5f, m, mw, mh)) {
        glowMask(c, m, mw, mh, cx, H * 0.52f, hex(0xFFB8F0), 10, 0.5f);
        drawMask(c, m, mw, mh, cx, H * 0.52f, linearGradient({0, H * 0.3f}, hex(0xFFE0FA), {0, H * 0.75f}, hex(0xB88AE8)));
      }
      // The colours are painted in turn, each start shifted down by 0.035 W, so the fourth begins
      // 0.105 W below the first. Where strokes overlap, the later colour is on top.
      for (int k = 0; k < 4; ++k) {
        Rgba col = k == 0 ? kFestiveRed : k == 1 ? kGold : k == 2 ? hex(0x5AE08A) : hex(0x5AB8FF);
        float off = static_cast<float>(k) * W * 0.035f;
        fill(c, segment({cx + W * 0.08f + off * 0.3f, H * 0.3f + off}, {cx + W * 0.24f + off * 0.4f, H * 0.5f + off}, W * 0.018f), col);
      }
      glow(c, circle(cx - W * 0.22f, H * 0.24f, W * 0.02f), kGold, W * 0.08f, 0.9f);
      break;
    }
    case 2: {  // чебурага: a round brown creature with enormous ears
      paintCardBackground(c, hex(0x1A2A4A), hex(0x3A5A7A), hex(0xFFD0A0));
      softShadow(c, cx, H * 0.8f, W * 0.3f, H * 0.025f, 0.6f);
      Rgba fur = hex(0x9A6A40), inner = hex(0xE8B08A);
      // The ears come first so that the head covers their inner parts. Each reaches from 0.07 W to
      // 0.47 W from the middle, just short of the card's edge at 0.48 W.
      for (float dx : {-1.0f, 1.0f}) {
        Vec2 e{cx + dx * W * 0.27f, H * 0.3f};
        fill(c, circle(e.x, e.y, W * 0.2f), shaded(e, W * 0.2f, fur));
        fill(c, circle(e.x, e.y, W * 0.13f), inner);
      }
      fill(c, ellipse(cx, H * 0.63f, W * 0.22f, H * 0.15f), shaded({cx, H * 0.63f}, W * 0.22f, fur));
      fill(c, ellipse(cx, H * 0.65f, W * 0.13f, H * 0.1f), inner);
      fill(c, circle(cx, H * 0.36f, W * 0.2f), shaded({cx, H * 0.36f}, W * 0.2f, fur));
      fill(c, ellipse(cx, H * 0.4f, W * 0.15f, H * 0.055f), inner);
      eyes(c, cx, H * 0.34f, W * 0.075f, W * 0.055f, hex(0x5A3A1A));
      fill(c, ellipse(cx, H * 0.39f, W * 0.03f, W * 0.022f), hex(0x2A1A10));
      // A smile cut from a ring: above y = 0.4 H the added term is positive and soon pushes the
      // field out of the shape, so just the lower arc remains.
      fill(c, [=](float x, float y) { return sdRing(x, y, cx, H * 0.385f, W * 0.06f, W * 0.008f) + std::max(0.0f, H * 0.4f - y); },
           hex(0x4A2A10));
      // A knitted scarf in New-Year red.
      fill(c, box(cx, H * 0.49f, W * 0.18f, H * 0.018f, W * 0.02f), kFestiveRed);
      fill(c, box(cx + W * 0.12f, H * 0.54f, W * 0.03f, H * 0.05f, W * 0.01f), kFestiveRed);
      break;
    }
    case 3: {  // гномороз: a frost gnome with a red cap, white beard and a pickaxe
      paintCardBackground(c, hex(0x0E2A3A), hex(0x2A5A6A), hex(0xA0FFE0));
      softShadow(c, cx, H * 0.8f, W * 0.3f, H * 0.025f, 0.6f);
      // The pickaxe is painted before the gnome, so the body hides the lower end of the handle.
      fill(c, segment({W * 0.78f, H * 0.38f}, {W * 0.68f, H * 0.74f}, W * 0.018f), hex(0x7A5030));
      fill(c, polygon({{W * 0.62f, H * 0.36f}, {W * 0.94f, H * 0.4f}, {W * 0.93f, H * 0.42f}, {W * 0.78f, H * 0.405f}, {W * 0.64f, H * 0.39f}}),
           linearGradient({0, H * 0.36f}, hex(0xE8F0FF), {0, H * 0.42f}, hex(0x7A8AA8)));
      fill(c, polygon({{cx - W * 0.22f, H * 0.78f}, {cx + W * 0.22f, H * 0.78f}, {cx + W * 0.15f, H * 0.5f}, {cx - W * 0.15f, H * 0.5f}}),
           linearGradient({cx - W * 0.2f, 0}, hex(0x3A7A5A), {cx + W * 0.2f, 0}, hex(0x1A3A2A)));
      fill(c, circle(cx, H * 0.4f, W * 0.14f), shaded({cx, H * 0.4f}, W * 0.14f, hex(0xF0C0A0)));
      // The beard covers the face from 0.42 H down, and the cap with its brim covers it above
      // 0.365 H. The eyes at 0.39 H have to fit into the strip between, so moving any of these
      // three means checking the others.
      fill(c, polygon({{cx - W * 0.16f, H * 0.42f}, {cx + W * 0.16f, H * 0.42f}, {cx + W * 0.05f, H * 0.64f}, {cx, H * 0.68f}, {cx - W * 0.05f, H * 0.64f}}),
           linearGradient({0, H * 0.42f}, hex(0xFFFFFF), {0, H * 0.68f}, hex(0xB8C8E8)));
      fill(c, polygon({{cx - W * 0.17f, H * 0.35f}, {cx + W * 0.17f, H * 0.35f}, {cx + W * 0.1f, H * 0.12f}, {cx - W * 0.02f, H * 0.08f}}),
           linearGradient({cx - W * 0.15f, 0}, hex(0xFF5A6A), {cx + W * 0.15f, 0}, hex(0x9A1A2A)));
      fill(c, box(cx, H * 0.35f, W * 0.18f, H * 0.015f, W * 0.015f), kSnow);
      // Centred on the cap's tip, the last corner of the polygon above. If the tip moves, the glow
      // and the bobble must move with it.
      glow(c, circle(cx - W * 0.02f, H * 0.08f, W * 0.03f), kSnow, W * 0.05f, 0.8f);
      fill(c, circle(cx - W * 0.02f, H * 0.08f, W * 0.035f), kSnow);
      eyes(c, cx, H * 0.39f, W * 0.05f, W * 0.03f, hex(0x2A6AD8));
      fill(c, circle(cx, H * 0.43f, W * 0.03f), hex(0xE87A7A));
      break;
    }
    case 4: {  // снегурка: the snow maiden in a long blue coat and a crown
      paintCardBackground(c, hex(0x10204E), hex(0x3A62A8), hex(0xBFE8FF));
      softShadow(c, cx, H * 0.8f, W * 0.3f, H * 0.025f, 0.6f);
      fill(c, polygon({{cx - W * 0.26f, H * 0.79f}, {cx + W * 0.26f, H * 0.79f}, {cx + W * 0.1f, H * 0.45f}, {cx - W * 0.1f, H * 0.45f}}),
           linearGradient({cx - W * 0.25f, 0}, hex(0x7ACBFF), {cx + W * 0.25f, 0}, hex(0x2050A8)));
      fill(c, segment({cx, H * 0.47f}, {cx, H * 0.78f}, W * 0.012f), kSnow);
      fill(c, box(cx, H * 0.78f, W * 0.26f, H * 0.012f, W * 0.01f), kSnow);
      // Placed between the coat and the face on purpose: it falls over the coat, while its upper
      // end goes under the head.
      fill(c, segment({cx + W * 0.1f, H * 0.32f}, {cx + W * 0.15f, H * 0.6f}, W * 0.035f), hex(0xF0D070));  // the braid
      fill(c, circle(cx, H * 0.34f, W * 0.12f), shaded({cx, H * 0.34f}, W * 0.12f, hex(0xF8D8C8)));
      fill(c, polygon({{cx - W * 0.15f, H * 0.27f}, {cx - W * 0.12f, H * 0.16f}, {cx, H * 0.12f}, {cx + W * 0.12f, H * 0.16f}, {cx + W * 0.15f, H * 0.27f}}),
           linearGradient({0, H * 0.12f}, hex(0xE8F6FF), {0, H * 0.27f}, hex(0x5A9AE8)));
      drawGlyph(c, kSymbolFont, U'\u2744', cx, H * 0.2f, W * 0.1f, solid(hex(0xFFFFFF)));
      // This glow follows the snowflake instead of preceding it, so the icy tint also lies over
      // the white glyph.
      glow(c, circle(cx, H * 0.2f, W * 0.04f), kIce, W * 0.08f, 0.6f);
      eyes(c, cx, H * 0.34f, W * 0.045f, W * 0.026f, hex(0x3A8AE8));
      fill(c, ellipse(cx, H * 0.385f, W * 0.03f, W * 0.012f), hex(0xE0607A));
      break;
    }
    default: {  // снеговик: the snowman with a bucket, a carrot and the ice wand
      paintCardBackground(c, hex(0x081838), hex(0x24487A), hex(0xDDEEFF));
      softShadow(c, cx, H * 0.8f, W * 0.3f, H * 0.025f, 0.6f);
      // The arms are drawn before the snowballs, which then hide the inner ends.
      fill(c, segment({cx + W * 0.12f, H * 0.48f}, {cx + W * 0.38f, H * 0.36f}, W * 0.012f), hex(0x5A3A20));
      fill(c, segment({cx - W * 0.12f, H * 0.48f}, {cx - W * 0.34f, H * 0.4f}, W * 0.012f), hex(0x5A3A20));
      glow(c, circle(cx + W * 0.38f, H * 0.35f, W * 0.03f), kIce, W * 0.12f, 0.9f);
      drawGlyph(c, kSymbolFont, U'\u2744', cx + W * 0.38f, H * 0.35f, W * 0.1f, solid(hex(0xFFFFFF)));
      // From the bottom up, so each ball overlaps the one below. The radii are 0.22, 0.17 and 0.12
      // W at heights 0.68, 0.535 and 0.42 H; the k * k term draws the upper balls closer together
      // as they shrink.
      for (int k = 0; k < 3; ++k) {
        float r = W * (0.22f - 0.05f * static_cast<float>(k));
        float y = H * (0.68f - 0.16f * static_cast<float>(k) + 0.015f * static_cast<float>(k * k));
        fill(c, circle(cx, y, r), radialGradient({cx - r * 0.35f, y - r * 0.4f}, r * 1.5f, hex(0xFFFFFF), hex(0x8FA8D8)));
      }
      // Reference height for bucket, eyes and carrot. Their offsets from it are in W, like the
      // head's radius, so the face keeps its proportions when the card's shape changes.
      float hy = H * 0.4f;
      fill(c, polygon({{cx - W * 0.1f, hy - W * 0.08f}, {cx + W * 0.1f, hy - W * 0.08f}, {cx + W * 0.07f, hy - W * 0.24f}, {cx - W * 0.07f, hy - W * 0.24f}}),
           linearGradient({cx - W * 0.1f, 0}, hex(0xC0C8D8), {cx + W * 0.1f, 0}, hex(0x5A6478)));
      fill(c, circle(cx - W * 0.035f, hy - W * 0.01f, W * 0.016f), hex(0x101018));
      fill(c, circle(cx + W * 0.035f, hy - W * 0.01f, W * 0.016f), hex(0x101018));
      fill(c, polygon({{cx, hy + W * 0.01f}, {cx + W * 0.13f, hy + W * 0.035f}, {cx, hy + W * 0.05f}}), hex(0xFF8A2A));
      for (int k = 0; k < 3; ++k) fill(c, circle(cx, H * 0.5f + static_cast<float>(k) * H * 0.035f, W * 0.015f), hex(0x101018));
      break;
    }
  }
  // Done after the switch so that it lies over every hero.
  nameBand(c);
}

// The same scheme as paintHero: background, ground shadow, figure, then the band on top. The
// default case paints enemy 10 and any number without a case of its own.
void paintEnemy(Canvas& c, int enemy) {
  const float W = static_cast<float>(c.width), H = static_cast<float>(c.height);
  const float cx = W * 0.5f;
  Rgba top = hex(0x1A0E2E), bottom = hex(0x3A1E4A), rim = hex(0xFF6A8A);
  // The palette is chosen by number before the switch, so a number such as 11 would get the gate
  // of the default case on the common purple card instead of the blue one.
  if (enemy == 9) { top = hex(0x12001E); bottom = hex(0x3A0A3A); rim = hex(0xC070FF); }
  if (enemy == 10) { top = hex(0x001A2E); bottom = hex(0x0A3A5A); rim = hex(0x60E0FF); }
  paintCardBackground(c, top, bottom, rim);
  softShadow(c, cx, H * 0.8f, W * 0.32f, H * 0.025f, 0.7f);
  switch (enemy) {
    case 1: {  // кролик: a grey rabbit with a sack of stolen bonuses
      Rgba fur = hex(0xC8C8D8);
      for (float dx : {-1.0f, 1.0f}) {
        // Both ears use a gradient centred on the middle of the card, so the light runs across the
        // pair and the left ear comes out brighter than the right.
        fill(c, ellipse(cx + dx * W * 0.08f, H * 0.2f, W * 0.05f, H * 0.12f), shaded({cx, H * 0.2f}, W * 0.1f, fur));
        fill(c, ellipse(cx + dx * W * 0.08f, H * 0.21f, W * 0.025f, H * 0.09f), hex(0xF0A8B8));
      }
      fill(c, ellipse(cx, H * 0.62f, W * 0.2f, H * 0.16f), shaded({cx, H * 0.62f}, W * 0.2f, fur));
      fill(c, circle(cx, H * 0.38f, W * 0.15f), shaded({cx, H * 0.38f}, W * 0.15f, fur));
      glowingEyes(c, cx, H * 0.37f, W * 0.06f, W * 0.022f, hex(0xFF3A4A));
      fill(c, circle(cx, H * 0.42f, W * 0.02f), hex(0xF07A9A));
      fill(c, circle(cx + W * 0.26f, H * 0.66f, W * 0.12f), shaded({cx + W * 0.26f, H * 0.66f}, W * 0.12f, hex(0x8A6A3A)));
      drawGlyph(c, kSymbolFont, U'\u2605', cx + W * 0.26f, H * 0.67f, W * 0.1f, solid(kGold));
      break;
    }
    case 2: {  // паук: a black spider on its web
      // Eight threads about 45 degrees apart (0.785 radians). At 0.6 W long, the horizontal ones
      // run past the canvas edge, which is only 0.5 W away. The thread thickness is a fixed number
      // of pixels and does not grow with the picture.
      for (int k = 0; k < 8; ++k) {
        float a = static_cast<float>(k) * 0.785f;
        fill(c, segment({cx, H * 0.35f}, {cx + std::cos(a) * W * 0.6f, H * 0.35f + std::sin(a) * W * 0.6f}, 0.6f), rgb(0.85f, 0.9f, 1.0f, 0.5f));
      }
      for (int r = 1; r <= 3; ++r)
        fill(c, [=](float x, float y) { return sdRing(x, y, cx, H * 0.35f, W * 0.13f * static_cast<float>(r), 0.6f); }, rgb(0.85f, 0.9f, 1.0f, 0.4f));
      for (int side = -1; side <= 1; side += 2)
        for (int k = 0; k < 4; ++k) {
          float s = static_cast<float>(side), kk = static_cast<float>(k);
          // The knee is lifted by 0.08 H so that the leg bends upward. For k = 0 the leg leaves
          // the body at 0.52 H, rises to the knee at 0.40 H and comes down to the foot at 0.56 H.
          // Body and head are painted afterwards and hide the joints.
          Vec2 knee{cx + s * W * (0.22f + 0.03f * kk), H * (0.48f + 0.05f * kk) - H * 0.08f};
          fill(c, segment({cx, H * (0.52f + 0.02f * kk)}, knee, W * 0.02f), hex(0x1A1420));
          fill(c, segment(knee, {cx + s * W * (0.36f + 0.02f * kk), H * (0.56f + 0.07f * kk)}, W * 0.016f), hex(0x1A1420));
        }
      fill(c, ellipse(cx, H * 0.6f, W * 0.17f, H * 0.1f), shaded({cx, H * 0.6f}, W * 0.17f, hex(0x2A2030)));
      fill(c, circle(cx, H * 0.5f, W * 0.1f), shaded({cx, H * 0.5f}, W * 0.1f, hex(0x2A2030)));
      // Offsets of -1.5, -0.5, 0.5 and 1.5 spread four eyes evenly about the middle; the inner two
      // sit 0.02 W higher, which makes an arc.
      for (int k = 0; k < 4; ++k)
        glow(c, circle(cx + (static_cast<float>(k) - 1.5f) * W * 0.04f, H * 0.49f - (k == 1 || k == 2 ? W * 0.02f : 0.0f), W * 0.012f), hex(0xFF3A3A), W * 0.03f, 1.0f);
      fill(c, segment({cx, H * 0.35f}, {cx, H * 0.42f}, 0.8f), rgb(0.85f, 0.9f, 1.0f, 0.7f));
      break;
    }
    case 3: {  // белка: a squirrel with a great tail, dripping poison
      Rgba fur = hex(0xE07A2A);
      // The tail is a thick ring with its left part removed: left of cx the added term grows and
      // pushes the field out of the shape. The body is painted next, over the lower part of the
      // cut.
      fill(c, [=](float x, float y) { return sdRing(x, y, cx + W * 0.12f, H * 0.42f, W * 0.2f, W * 0.09f) + std::max(0.0f, cx - x); },
           shaded({cx + W * 0.12f, H * 0.42f}, W * 0.3f, hex(0xF09A4A)));
      fill(c, ellipse(cx - W * 0.04f, H * 0.62f, W * 0.15f, H * 0.13f), shaded({cx, H * 0.62f}, W * 0.15f, fur));
      fill(c, circle(cx - W * 0.08f, H * 0.42f, W * 0.12f), shaded({cx - W * 0.08f, H * 0.42f}, W * 0.12f, fur));
      fill(c, polygon({{cx - W * 0.16f, H * 0.36f}, {cx - W * 0.12f, H * 0.26f}, {cx - W * 0.08f, H * 0.34f}}), fur);
      fill(c, polygon({{cx - W * 0.04f, H * 0.34f}, {cx, H * 0.25f}, {cx + W * 0.02f, H * 0.35f}}), fur);
      glowingEyes(c, cx - W * 0.08f, H * 0.41f, W * 0.045f, W * 0.018f, hex(0x7AFF4A));
      // The drops have a glow but no solid fill, which leaves them soft. The middle one hangs 0.03
      // H lower than its neighbours.
      for (int k = 0; k < 3; ++k) {
        float x = cx - W * 0.2f + static_cast<float>(k) * W * 0.12f, y = H * (0.7f + 0.03f * static_cast<float>(k % 2));
        glow(c, circle(x, y, W * 0.02f), hex(0x6AFF3A), W * 0.05f, 0.9f);
      }
      break;
    }
    case 4: {  // собака: a sturdy dog with floppy ears and a spiked collar
      Rgba fur = hex(0x8A5A3A);
      fill(c, ellipse(cx, H * 0.64f, W * 0.22f, H * 0.14f), shaded({cx, H * 0.64f}, W * 0.22f, fur));
      fill(c, circle(cx, H * 0.4f, W * 0.17f), shaded({cx, H * 0.4f}, W * 0.17f, fur));
      // Painted after the head so that the ears hang over its sides.
      for (float dx : {-1.0f, 1.0f})
        fill(c, ellipse(cx + dx * W * 0.17f, H * 0.42f, W * 0.06f, H * 0.08f), scaled(fur, 0.6f));
      fill(c, ellipse(cx, H * 0.46f, W * 0.09f, H * 0.045f), hex(0xD8B090));
      fill(c, ellipse(cx, H * 0.435f, W * 0.035f, H * 0.018f), hex(0x100808));
      glowingEyes(c, cx, H * 0.37f, W * 0.07f, W * 0.02f, hex(0xFFB03A));
      fill(c, box(cx, H * 0.53f, W * 0.16f, H * 0.015f, W * 0.01f), hex(0x2A2A3A));
      // Seven spikes, 0.045 W apart and 0.03 W wide at the base. The outermost are centred 0.135 W
      // from the middle, so they stay within the collar's half width of 0.16 W.
      for (int k = -3; k <= 3; ++k)
        fill(c, polygon({{cx + static_cast<float>(k) * W * 0.045f - W * 0.015f, H * 0.53f}, {cx + static_cast<float>(k) * W * 0.045f + W * 0.015f, H * 0.53f}, {cx + static_cast<float>(k) * W * 0.045f, H * 0.56f}}),
             hex(0xC8D0E0));
      break;
    }
    case 5: {  // метель: a living blizzard, a whirl of snow with a cold face
      // Six rings with radii from 0.08 W to 0.355 W, fading from 0.8 to 0.4 opacity as they widen.
      for (int k = 0; k < 6; ++k) {
        float r = W * (0.08f + 0.055f * static_cast<float>(k));
        fill(c, [=](float x, float y) {
          // The angle cuts each ring into two arcs: where the sine is 0.3 or less, 100 is added
          // and the point falls far outside the shape. sin(2a) passes its peak twice per turn,
          // leaving two arcs of about 73 degrees each. Adding k turns the gaps from ring to ring,
          // which gives the whirl.
          float a = std::atan2(y - H * 0.45f, x - cx);
          return sdRing(x, y, cx, H * 0.45f, r, W * 0.012f) + (std::sin(a * 2.0f + static_cast<float>(k)) > 0.3f ? 0.0f : 100.0f);
        }, rgb(0.9f, 0.96f, 1.0f, 0.8f - 0.08f * static_cast<float>(k)));
      }
      glow(c, circle(cx, H * 0.45f, W * 0.1f), kIce, W * 0.25f, 0.5f);
      glowingEyes(c, cx, H * 0.44f, W * 0.07f, W * 0.025f, hex(0x9AF0FF));
      // The term now grows below 0.52 H, so the upper arc survives and the mouth turns down.
      fill(c, [=](float x, float y) { return sdRing(x, y, cx, H * 0.53f, W * 0.06f, W * 0.01f) + std::max(0.0f, y - H * 0.52f); }, hex(0x2A4A8A));
      for (int k = 0; k < 7; ++k) {
        // Each flake has a generator with its own seed, 500 to 506, for its place and size.
        Scatter s(static_cast<uint32_t>(k) + 500u);
        drawGlyph(c, kSymbolFont, U'\u2744', s.range(W * 0.1f, W * 0.9f), s.range(H * 0.15f, H * 0.75f), s.range(W * 0.06f, W * 0.12f),
                  solid(rgb(1, 1, 1, 0.85f)));
      }
      // The mirror it may raise.
      fill(c, ellipse(cx + W * 0.3f, H * 0.7f, W * 0.08f, H * 0.05f), linearGradient({cx + W * 0.22f, 0}, hex(0xFFFFFF), {cx + W * 0.38f, 0}, hex(0x6A8AC8)));
      break;
    }
    case 6: {  // волчень: a grey wolf with yellow eyes and bared fangs
      Rgba fur = hex(0x6A7088);
      fill(c, ellipse(cx, H * 0.66f, W * 0.22f, H * 0.13f), shaded({cx, H * 0.66f}, W * 0.22f, fur));
      // The ears stand on the same line, 0.3 H, as the top of the face polygon. They are darker
      // and go first, so the face closes the joint.
      fill(c, polygon({{cx - W * 0.22f, H * 0.3f}, {cx - W * 0.14f, H * 0.18f}, {cx - W * 0.06f, H * 0.3f}}), scaled(fur, 0.8f));
      fill(c, polygon({{cx + W * 0.06f, H * 0.3f}, {cx + W * 0.14f, H * 0.18f}, {cx + W * 0.22f, H * 0.3f}}), scaled(fur, 0.8f));
      fill(c, polygon({{cx - W * 0.22f, H * 0.3f}, {cx + W * 0.22f, H * 0.3f}, {cx + W * 0.1f, H * 0.48f}, {cx, H * 0.54f}, {cx - W * 0.1f, H * 0.48f}}),
           linearGradient({cx - W * 0.2f, 0}, hex(0xA8B0C8), {cx + W * 0.2f, 0}, hex(0x3A4058)));
      glowingEyes(c, cx, H * 0.36f, W * 0.075f, W * 0.025f, hex(0xFFE03A));
      fill(c, circle(cx, H * 0.49f, W * 0.03f), hex(0x101018));
      // The fangs stick out past the jaw: 0.04 W from the middle the face ends at about 0.516 H,
      // while the tips reach 0.54 H.
      for (float dx : {-1.0f, 1.0f})
        fill(c, polygon({{cx + dx * W * 0.05f, H * 0.5f}, {cx + dx * W * 0.03f, H * 0.5f}, {cx + dx * W * 0.04f, H * 0.54f}}), hex(0xFFFFFF));
      break;
    }
    case 7: {  // жмрад: the wild hunter, a hooded shadow with a spear
      // The spear goes before the cloak, so the lower end of its shaft disappears behind it.
      fill(c, segment({cx + W * 0.28f, H * 0.12f}, {cx + W * 0.2f, H * 0.78f}, W * 0.014f), hex(0x5A4030));
      fill(c, polygon({{cx + W * 0.28f, H * 0.06f}, {cx + W * 0.31f, H * 0.14f}, {cx + W * 0.25f, H * 0.14f}}), hex(0xD8E0F0));
      fill(c, polygon({{cx - W * 0.26f, H * 0.79f}, {cx + W * 0.26f, H * 0.79f}, {cx + W * 0.14f, H * 0.35f}, {cx, H * 0.2f}, {cx - W * 0.14f, H * 0.35f}}),
           linearGradient({cx - W * 0.2f, 0}, hex(0x3A3448), {cx + W * 0.2f, 0}, hex(0x100C18)));
      // The dark opening of the hood has to come after the cloak and before the eyes, which glow
      // from inside it.
      fill(c, ellipse(cx, H * 0.36f, W * 0.09f, H * 0.06f), hex(0x05030A));
      glowingEyes(c, cx, H * 0.36f, W * 0.04f, W * 0.016f, hex(0xFF2A2A));
      fill(c, segment({cx - W * 0.2f, H * 0.55f}, {cx + W * 0.2f, H * 0.45f}, W * 0.01f), hex(0x8A6A4A));
      break;
    }
    case 8: {  // светофор: the lair's guard, a tall box of three lights
      fill(c, box(cx, H * 0.48f, W * 0.17f, H * 0.28f, W * 0.06f), linearGradient({cx - W * 0.17f, 0}, hex(0x4A5060), {cx + W * 0.17f, 0}, hex(0x181C24)));
      // In order from top to bottom; the loop index chooses both colour and height, 0.3, 0.47 and
      // 0.64 H, inside the box that spans 0.2 H to 0.76 H.
      const Rgba lamps[3] = {hex(0xFF3A3A), hex(0xFFC83A), hex(0x3AFF6A)};
      for (int k = 0; k < 3; ++k) {
        float y = H * (0.3f + 0.17f * static_cast<float>(k));
        glow(c, circle(cx, y, W * 0.09f), lamps[k], W * 0.12f, 0.7f);
        fill(c, circle(cx, y, W * 0.1f), radialGradient({cx - W * 0.03f, y - W * 0.03f}, W * 0.12f, mix(lamps[k], rgb(1, 1, 1), 0.6f), scaled(lamps[k], 0.7f)));
      }
      for (float dx : {-1.0f, 1.0f}) fill(c, segment({cx + dx * W * 0.17f, H * 0.45f}, {cx + dx * W * 0.34f, H * 0.6f}, W * 0.025f), hex(0x2A303C));
      fill(c, box(cx, H * 0.78f, W * 0.05f, H * 0.02f), hex(0x2A303C));
      break;
    }
    case 9: {  // старгод: the old year, a crowned shadow with an hourglass
      // Painted before the robe, so the figure stands dark against the violet light.
      glow(c, circle(cx, H * 0.4f, W * 0.2f), hex(0xA04AFF), W * 0.3f, 0.5f);
      fill(c, polygon({{cx - W * 0.32f, H * 0.79f}, {cx + W * 0.32f, H * 0.79f}, {cx + W * 0.16f, H * 0.38f}, {cx - W * 0.16f, H * 0.38f}}),
           linearGradient({cx - W * 0.3f, 0}, hex(0x4A2A6A), {cx + W * 0.3f, 0}, hex(0x14081E)));
      fill(c, circle(cx, H * 0.32f, W * 0.12f), shaded({cx, H * 0.32f}, W * 0.12f, hex(0x9AA0B8)));
      // Covers the lower half of the head and falls to a point on the robe; the eyes come later
      // and stay above it.
      fill(c, polygon({{cx - W * 0.12f, H * 0.34f}, {cx + W * 0.12f, H * 0.34f}, {cx, H * 0.56f}}), linearGradient({0, H * 0.34f}, hex(0xE8E8F0), {0, H * 0.56f}, hex(0x8A8AA0)));
      glowingEyes(c, cx, H * 0.31f, W * 0.045f, W * 0.016f, hex(0xD04AFF));
      fill(c, polygon({{cx - W * 0.13f, H * 0.23f}, {cx - W * 0.13f, H * 0.14f}, {cx - W * 0.065f, H * 0.19f}, {cx, H * 0.12f}, {cx + W * 0.065f, H * 0.19f},
                       {cx + W * 0.13f, H * 0.14f}, {cx + W * 0.13f, H * 0.23f}}),
           linearGradient({0, H * 0.12f}, hex(0xFFE89A), {0, H * 0.23f}, hex(0xB07A10)));
      drawGlyph(c, kSymbolFont, U'\u231B', cx + W * 0.26f, H * 0.6f, W * 0.16f, solid(kGold));
      break;
    }
    default: {  // портал: a whirling gate of ice
      // Radii shrink from 0.3 W to 0.1 W. Dividing k by 4 lets the fifth ring reach the full
      // violet. The rings are glows without a fill, so they have no hard edge.
      for (int k = 0; k < 5; ++k) {
        float r = W * (0.3f - 0.05f * static_cast<float>(k));
        glow(c, [=](float x, float y) { return sdRing(x, y, cx, H * 0.45f, r, W * 0.01f); },
             mix(hex(0x60E0FF), hex(0xA070FF), static_cast<float>(k) / 4.0f), W * 0.05f, 0.7f);
      }
      // The outer stop is fully transparent, so the bright core melts into the rings.
      fill(c, circle(cx, H * 0.45f, W * 0.08f), radialGradient({cx, H * 0.45f}, W * 0.08f, hex(0xFFFFFF), hex(0x60E0FF, 0.0f)));
      for (int k = 0; k < 12; ++k) {
        float a = static_cast<float>(k) * 0.5236f;
        Vec2 p{cx + std::cos(a) * W * 0.32f, H * 0.45f + std::sin(a) * W * 0.32f};
        // Each streak runs from radius 0.32 W in to 0.18 W while turning by 0.5 radians; this
        // slant makes the gate seem to spin.
        fill(c, segment(p, {cx + std::cos(a + 0.5f) * W * 0.18f, H * 0.45f + std::sin(a + 0.5f) * W * 0.18f}, W * 0.008f), rgb(0.9f, 0.97f, 1.0f, 0.8f));
      }
      break;
    }
  }
  nameBand(c);
}

// Width alone sets every measure, so the picture fills a square canvas; on a taller one the shapes
// stay in the upper square. There is no card behind it: the disc fades to transparent and the
// corners keep what was there.
void paintVictory(Canvas& c) {
  const float S = static_cast<float>(c.width);
  fill(c, circle(S * 0.5f, S * 0.5f, S * 0.48f), radialGradient({S * 0.5f, S * 0.45f}, S * 0.5f, hex(0x2A3A8A, 0.95f), hex(0x0A0E30, 0.0f)));
  // Sixteen rays 22.5 degrees apart (0.3927 radians), from the same point as the centre of the
  // disc's gradient.
  for (int k = 0; k < 16; ++k) {
    float a = static_cast<float>(k) * 0.3927f;
    fill(c, segment({S * 0.5f, S * 0.45f}, {S * 0.5f + std::cos(a) * S * 0.46f, S * 0.45f + std::sin(a) * S * 0.46f}, S * 0.012f),
         rgb(1.0f, 0.9f, 0.5f, 0.25f));
  }
  std::vector<Vec2> star;
  // Corners alternate between the outer radius 0.3 S and the inner 0.13 S every 36 degrees.
  // Starting at -90 degrees puts the first tip straight up, because y grows downward: i = 0 gives
  // (0.5 S, 0.16 S).
  for (int i = 0; i < 10; ++i) {
    float a = -1.5707963f + static_cast<float>(i) * 0.6283185f;
    float rr = (i % 2 == 0 ? 0.3f : 0.13f) * S;
    star.push_back({S * 0.5f + rr * std::cos(a), S * 0.46f + rr * std::sin(a)});
  }
  // polygon takes its points by value, so the list is copied here and can be used again for the
  // fill.
  glow(c, polygon(star), kGold, S * 0.08f, 0.8f);
  fill(c, polygon(star), linearGradient({0, S * 0.2f}, hex(0xFFF4B8), {0, S * 0.7f}, hex(0xE89A18)));
  fill(c, polygon({{S * 0.2f, S * 0.8f}, {S * 0.8f, S * 0.8f}, {S * 0.74f, S * 0.92f}, {S * 0.26f, S * 0.92f}}),
       linearGradient({0, S * 0.8f}, kFestiveRed, {0, S * 0.92f}, hex(0x8A1A2A)));
  // Comes last, so the snow falls in front of the star and the ribbon.
  snowfall(c, 80, 9, 1.0f, 2.5f, 0.8f);
}

void paintRoundResult(Canvas& c) {
  const float W = static_cast<float>(c.width), H = static_cast<float>(c.height);
  // A white-ish banner of frost, tinted by the screen for each outcome.
  fillAll(c, [=](float x, float y) {
    // v and u are the distances from the middle, 0 at the centre and 1 at the edge. Opacity falls
    // off early with height but stays nearly full across the width until close to the ends: at v =
    // u = 0.5 the factors are 0.75 and 0.984, so a is 0.74 and the final opacity 0.63.
    float v = std::fabs(y / H - 0.5f) * 2.0f;
    float u = std::fabs(x / W - 0.5f) * 2.0f;
    // Dividing x by 40 but y by 20 stretches the noise sideways into streaks of frost. Where it is
    // strong the colour nears white, where it is weak it turns blue.
    float n = fractalNoise(x / 40.0f, y / 20.0f, 4, 301);
    float a = std::clamp((1 - v * v) * (1 - std::pow(u, 6.0f)), 0.0f, 1.0f);
    return rgb(0.75f + 0.25f * n, 0.82f + 0.18f * n, 1.0f, a * 0.85f);
  });
  // Nine snowflakes from 0.05 W to 0.95 W, even ones at 0.8 H and odd ones at 0.2 H, so they
  // zigzag along the banner.
  for (int k = 0; k < 9; ++k)
    drawGlyph(c, kSymbolFont, U'\u2744', W * (0.05f + 0.1125f * static_cast<float>(k)), H * (k % 2 ? 0.2f : 0.8f), H * 0.16f,
              solid(rgb(1, 1, 1, 0.7f)));
}

}  // namespace tools
