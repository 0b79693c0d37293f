// SPDX-FileCopyrightText: 2026 The br-ROVKA developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Item icons: equipment by kind and quality, containers, powder, trinkets, bonuses and quests.
#include <algorithm>
#include <cmath>

#include "art.h"

namespace tools {

namespace {

using P = std::vector<Vec2>;

// Quality colours: 0 none, 1 plain, 2 red, 3 advanced (green), 4 sky, 5 sun.
constexpr Rgba kQuality[6] = {hex(0xA0A8C0), hex(0xB8C0D0), hex(0xE8465A), hex(0x4AD87A), hex(0x4AB8FF), hex(0xFFC83A)};

// Takes the vertex list by value and moves it into the closure, so the returned Field owns its
// points. That is why callers can pass a braced temporary, and why the Field stays usable after
// the caller's list is gone.
Field poly(P p) {
  return [p = std::move(p)](float x, float y) { return sdPolygon(x, y, p); };
}

// Draws the dark tinted disc behind an icon. paintItem calls it before the other shapes, since
// later drawing lands on top and a late plate would cover the picture. Both x and y are scaled by
// the canvas width, so the layout is centred when the canvas is square.
void plate(Canvas& c, Rgba tint) {
  const float S = static_cast<float>(c.width);
  Field f = [=](float x, float y) { return sdCircle(x, y, S * 0.5f, S * 0.5f, S * 0.46f); };
  fillShape(c, 0, 0, S, S, f, radialGradient({S * 0.5f, S * 0.42f}, S * 0.5f, withAlpha(mix(tint, hex(0x1A2A5A), 0.6f), 0.75f),
                                             hex(0x060A20, 0.6f)));
  // Taking the absolute distance and subtracting a thickness turns the disc into a ring that
  // straddles its edge. With S = 100 the disc has radius 46 and the rim runs from radius 45 to 47.
  fillShape(c, 0, 0, S, S, [=](float x, float y) { return std::fabs(f(x, y)) - S * 0.01f; }, withAlpha(tint, 0.7f));
}

// The gradient is anchored to the canvas, not to the shape it fills. All metal parts of an icon
// are therefore lit from the same top left corner, and a small part shows just its own slice of
// the light-to-dark range.
Paint metal(float S, Rgba col) {
  return linearGradient({S * 0.2f, S * 0.2f}, mix(col, rgb(1, 1, 1), 0.55f), {S * 0.8f, S * 0.8f}, scaled(col, 0.45f));
}

// Paints one glyph of the symbol font in the middle of the canvas; size is a fraction of the
// width. If glyphMask fails, nothing is drawn and the icon stays a bare plate. The halo goes first
// so that the glyph sits on it.
void symbol(Canvas& c, char32_t code, float size, Rgba col, Rgba glowColour) {
  const float S = static_cast<float>(c.width);
  std::vector<float> m;
  int mw = 0, mh = 0;
  if (!glyphMask(kSymbolFont, code, S * size, m, mw, mh)) return;
  // The halo size has a floor of 2 for small icons: at S = 32, 0.05 * S truncates to 1 and is
  // raised to 2.
  glowMask(c, m, mw, mh, S * 0.5f, S * 0.5f, glowColour, std::max(2, static_cast<int>(S * 0.05f)), 0.7f);
  drawMask(c, m, mw, mh, S * 0.5f, S * 0.5f, linearGradient({0, S * 0.25f}, mix(col, rgb(1, 1, 1), 0.4f), {0, S * 0.75f}, scaled(col, 0.7f)));
}

void helmet(Canvas& c, Rgba col, int quality) {
  const float S = static_cast<float>(c.width);
  // The maximum of two distances is their intersection. Here it keeps the part of the circle above
  // y = 0.62 S, because y grows downward.
  Field dome = [=](float x, float y) { return std::max(sdCircle(x, y, S * 0.5f, S * 0.58f, S * 0.3f), y - S * 0.62f); };
  fillShape(c, 0, 0, S, S, dome, metal(S, col));
  // The brim spans y from 0.595 S to 0.685 S and is wider than the dome, so it hides the flat cut
  // at 0.62 S. It has to be drawn after the dome.
  fillShape(c, 0, 0, S, S, [=](float x, float y) { return sdBox(x, y, S * 0.5f, S * 0.64f, S * 0.33f, S * 0.045f, S * 0.02f); }, metal(S, scaled(col, 0.8f)));
  fillShape(c, 0, 0, S, S, [=](float x, float y) { return sdBox(x, y, S * 0.5f, S * 0.52f, S * 0.025f, S * 0.14f); }, scaled(col, 0.5f));
  // The crest starts with quality 3. Its base at 0.3 S lies below the dome's top at 0.28 S, so the
  // two overlap without a gap. The quality also indexes kQuality, so it must stay below 6.
  if (quality >= 3)
    fillShape(c, 0, 0, S, S, poly({{S * 0.44f, S * 0.3f}, {S * 0.5f, S * 0.12f}, {S * 0.56f, S * 0.3f}}), kQuality[quality]);
}

void armour(Canvas& c, Rgba col, int quality) {
  const float S = static_cast<float>(c.width);
  // The outline is symmetric about x = 0.5 S. The vertex at (0.5, 0.3) dips between the two at y =
  // 0.22 and forms the neckline.
  P body = {{S * 0.26f, S * 0.28f}, {S * 0.4f, S * 0.22f}, {S * 0.5f, S * 0.3f}, {S * 0.6f, S * 0.22f}, {S * 0.74f, S * 0.28f},
            {S * 0.7f, S * 0.5f}, {S * 0.66f, S * 0.78f}, {S * 0.34f, S * 0.78f}, {S * 0.3f, S * 0.5f}};
  fillShape(c, 0, 0, S, S, poly(body), metal(S, col));
  // The added term pushes the distance above zero near the neck, so the seam starts under the
  // neckline. With S = 100 and x = 50, y = 30 gives -1.2 + 2 = 0.8, outside, while y = 40 gives
  // -1.2, inside.
  fillShape(c, 0, 0, S, S, [=](float x, float y) { return std::fabs(x - S * 0.5f) - S * 0.012f + std::max(0.0f, S * 0.32f - y); }, scaled(col, 0.45f));
  if (quality >= 2)
    fillShape(c, 0, 0, S, S, [=](float x, float y) { return sdCircle(x, y, S * 0.5f, S * 0.48f, S * 0.07f); }, kQuality[quality]);
}

// The ice flag picks the shaft colours and the head, a snowflake glyph or a cut gem; the gem
// colour tints the glow in both cases. Shaft, glow and head are painted in that order so the head
// ends up on top.
void wand(Canvas& c, Rgba gem, bool ice) {
  const float S = static_cast<float>(c.width);
  fillShape(c, 0, 0, S, S, [=](float x, float y) { return sdSegment(x, y, {S * 0.28f, S * 0.78f}, {S * 0.62f, S * 0.36f}, S * 0.035f); },
            linearGradient({S * 0.3f, 0}, ice ? hex(0xC8F0FF) : hex(0xB07A4A), {S * 0.6f, 0}, ice ? hex(0x4A8AC8) : hex(0x5A3A1A)));
  glowShape(c, 0, 0, S, S, [=](float x, float y) { return sdCircle(x, y, S * 0.66f, S * 0.32f, S * 0.08f); }, gem, S * 0.16f, 0.9f);
  if (ice) {
    drawGlyph(c, kSymbolFont, U'\u2744', S * 0.66f, S * 0.32f, S * 0.3f, solid(rgb(1, 1, 1)));
  } else {
    // The diamond is centred on the glow at (0.66, 0.32) and is large enough to cover the end
    // point of the shaft at (0.62, 0.36).
    fillShape(c, 0, 0, S, S, poly({{S * 0.66f, S * 0.2f}, {S * 0.76f, S * 0.32f}, {S * 0.66f, S * 0.44f}, {S * 0.56f, S * 0.32f}}),
              linearGradient({S * 0.56f, S * 0.2f}, mix(gem, rgb(1, 1, 1), 0.6f), {S * 0.76f, S * 0.44f}, scaled(gem, 0.6f)));
  }
}

}  // namespace

// Chooses the picture by item id. Equipment ids are computed and return early; the rest go through
// the switch, where an id without a case of its own lands in default and gets the fence picture.
void paintItem(Canvas& c, int id) {
  const float S = static_cast<float>(c.width);
  if ((id >= 101 && id <= 115) || id == 121) {
    // Ids 101 to 115 hold five qualities of three kinds each. For 108, 7 / 3 + 1 gives quality 3
    // and 7 % 3 gives kind 1, a green armour. Id 121 lies outside that grid and is set by hand to
    // a wand of quality 2. The result stays within 1 to 5, which kQuality relies on.
    int quality = id == 121 ? 2 : (id - 101) / 3 + 1;
    int kind = id == 121 ? 2 : (id - 101) % 3;  // 0 helmet, 1 armour, 2 wand
    plate(c, kQuality[quality]);
    // Quality 1 uses a darker steel grey for the item than for its plate; higher qualities share
    // one colour between both.
    if (kind == 0) helmet(c, quality == 1 ? hex(0x9AA4B8) : kQuality[quality], quality);
    else if (kind == 1) armour(c, quality == 1 ? hex(0x9AA4B8) : kQuality[quality], quality);
    else wand(c, id == 121 ? kIce : kQuality[quality], id == 121);
    // One star per quality step above plain, growing rightward from x = 0.2 S. Quality 1 gets
    // none, quality 5 gets four, at 0.2, 0.3, 0.4 and 0.5.
    for (int k = 0; k < quality - 1; ++k)
      drawGlyph(c, kSymbolFontBold, U'\u2605', S * (0.2f + 0.1f * static_cast<float>(k)), S * 0.86f, S * 0.1f, solid(kGold));
    return;
  }
  switch (id) {
    case 202:  // коробка: a present
      plate(c, kFestiveRed);
      fillShape(c, 0, 0, S, S, [=](float x, float y) { return sdBox(x, y, S * 0.5f, S * 0.58f, S * 0.24f, S * 0.2f, S * 0.02f); }, metal(S, kFestiveRed));
      // The lid spans y from 0.31 S to 0.41 S and overlaps the box, whose top is at 0.38 S, so no
      // gap opens between them.
      fillShape(c, 0, 0, S, S, [=](float x, float y) { return sdBox(x, y, S * 0.5f, S * 0.36f, S * 0.27f, S * 0.05f, S * 0.02f); }, metal(S, hex(0xFF6A7A)));
      fillShape(c, 0, 0, S, S, [=](float x, float y) { return sdBox(x, y, S * 0.5f, S * 0.56f, S * 0.04f, S * 0.25f); }, kGold);
      // The two loops of the bow mirror each other. Offset and radius are both 0.09 S, so they
      // touch at the centre line, and their lower edge meets the top of the lid at 0.31 S.
      for (float dx : {-1.0f, 1.0f})
        fillShape(c, 0, 0, S, S, [=](float x, float y) { return sdEllipse(x, y, S * 0.5f + dx * S * 0.09f, S * 0.26f, S * 0.09f, S * 0.05f); }, kGold);
      return;
    case 203:  // сундук: a chest bound in gold
      plate(c, kGold);
      fillShape(c, 0, 0, S, S, [=](float x, float y) { return sdBox(x, y, S * 0.5f, S * 0.6f, S * 0.3f, S * 0.17f, S * 0.03f); }, metal(S, hex(0x9A5A2A)));
      // The lid is a circle cut flat at 0.43 S, exactly where the chest body begins. The gold band
      // that follows covers this joint, so it must come later.
      fillShape(c, 0, 0, S, S, [=](float x, float y) { return std::max(sdCircle(x, y, S * 0.5f, S * 0.46f, S * 0.3f), y - S * 0.43f); }, metal(S, hex(0xB06A30)));
      fillShape(c, 0, 0, S, S, [=](float x, float y) { return sdBox(x, y, S * 0.5f, S * 0.45f, S * 0.31f, S * 0.025f); }, kGold);
      fillShape(c, 0, 0, S, S, [=](float x, float y) { return sdBox(x, y, S * 0.5f, S * 0.52f, S * 0.05f, S * 0.06f, S * 0.01f); }, kGold);
      return;
    case 301:  // порошок: a pouch of glittering powder
      plate(c, hex(0xB08AFF));
      fillShape(c, 0, 0, S, S, [=](float x, float y) { return sdCircle(x, y, S * 0.5f, S * 0.6f, S * 0.22f); }, metal(S, hex(0x8A6AB8)));
      fillShape(c, 0, 0, S, S, poly({{S * 0.4f, S * 0.4f}, {S * 0.6f, S * 0.4f}, {S * 0.66f, S * 0.26f}, {S * 0.34f, S * 0.26f}}), metal(S, hex(0x8A6AB8)));
      fillShape(c, 0, 0, S, S, [=](float x, float y) { return sdBox(x, y, S * 0.5f, S * 0.4f, S * 0.12f, S * 0.02f); }, kGold);
      for (int k = 0; k < 8; ++k) {
        // Each speck has its own generator, seeded 40 to 47, so a change to the number of specks
        // leaves the existing ones in place.
        Scatter s(static_cast<uint32_t>(k) + 40u);
        float x = s.range(S * 0.25f, S * 0.75f), y = s.range(S * 0.12f, S * 0.3f);
        glowShape(c, 0, 0, S, S, [=](float px, float py) { return sdCircle(px, py, x, y, S * 0.012f); }, hex(0xFFF0FF), S * 0.04f, 0.9f);
      }
      return;
    case 401:  // игрушка: a mirror bauble
      plate(c, kIce);
      // The gradient's centre is moved up and left of the ball's centre, which puts the highlight
      // on the side that metal() also lights.
      fillShape(c, 0, 0, S, S, [=](float x, float y) { return sdCircle(x, y, S * 0.5f, S * 0.56f, S * 0.24f); },
                radialGradient({S * 0.42f, S * 0.46f}, S * 0.32f, hex(0xFFFFFF), hex(0x3A6AC8)));
      fillShape(c, 0, 0, S, S, [=](float x, float y) { return sdBox(x, y, S * 0.5f, S * 0.3f, S * 0.06f, S * 0.04f, S * 0.01f); }, kGold);
      fillShape(c, 0, 0, S, S, [=](float x, float y) { return sdRing(x, y, S * 0.5f, S * 0.22f, S * 0.04f, S * 0.01f); }, kGold);
      return;
    case 402:  // свечка: a candle shaped as a tower
      plate(c, kWarmWindow);
      fillShape(c, 0, 0, S, S, [=](float x, float y) { return sdBox(x, y, S * 0.5f, S * 0.6f, S * 0.1f, S * 0.2f, S * 0.01f); }, metal(S, hex(0xF0E0C8)));
      // Three battlements at x = 0.43, 0.5 and 0.57 of S, each 0.05 S wide, leave gaps of 0.02 S.
      // They reach down to 0.415 S, past the candle's top edge at 0.4 S, so they join it.
      for (int k = -1; k <= 1; ++k)
        fillShape(c, 0, 0, S, S, [=](float x, float y) { return sdBox(x, y, S * 0.5f + static_cast<float>(k) * S * 0.07f, S * 0.39f, S * 0.025f, S * 0.025f); }, hex(0xF0E0C8));
      glowShape(c, 0, 0, S, S, [=](float x, float y) { return sdEllipse(x, y, S * 0.5f, S * 0.27f, S * 0.03f, S * 0.06f); }, kWarmWindow, S * 0.15f, 0.9f);
      fillShape(c, 0, 0, S, S, [=](float x, float y) { return sdEllipse(x, y, S * 0.5f, S * 0.27f, S * 0.025f, S * 0.05f); }, hex(0xFFF6D0));
      return;
    case 403:  // лента: a glittering ribbon
      plate(c, hex(0xFF7AC8));
      // A band of constant vertical thickness, 0.1 S, follows a sine curve, so it looks thinner
      // where the curve is steep. The last term grows beyond 0.32 S from the centre and tapers
      // both ends to a close 0.37 S out.
      fillShape(c, 0, 0, S, S, [=](float x, float y) { return std::fabs(y - S * (0.5f + 0.14f * std::sin(x / S * 9.0f))) - S * 0.05f + std::max(0.0f, std::fabs(x - S * 0.5f) - S * 0.32f); },
                linearGradient({0, S * 0.3f}, hex(0xFFB8E8), {0, S * 0.7f}, hex(0xC0307A)));
      return;
    case 404:  // бусинка: a plain bead
      plate(c, hex(0x8A9AB8));
      fillShape(c, 0, 0, S, S, [=](float x, float y) { return sdCircle(x, y, S * 0.5f, S * 0.5f, S * 0.17f); },
                radialGradient({S * 0.44f, S * 0.44f}, S * 0.22f, hex(0xE0E8F8), hex(0x5A6A88)));
      fillShape(c, 0, 0, S, S, [=](float x, float y) { return sdCircle(x, y, S * 0.5f, S * 0.5f, S * 0.04f); }, hex(0x202840));
      return;
    case 405:  // ветка: a fir branch
      plate(c, hex(0x4AC87A));
      fillShape(c, 0, 0, S, S, [=](float x, float y) { return sdSegment(x, y, {S * 0.25f, S * 0.75f}, {S * 0.75f, S * 0.25f}, S * 0.02f); }, hex(0x6A4A2A));
      // k runs from 1 to 8 over ninths of the stem, which keeps needles off both of its ends.
      for (int k = 1; k < 9; ++k) {
        float t = static_cast<float>(k) / 9.0f;
        Vec2 p{S * (0.25f + 0.5f * t), S * (0.75f - 0.5f * t)};
        // The shared offset (0.05, -0.05) tilts both needles toward the upper right tip. Side 1
        // ends at (+0.15, +0.05) from the stem and side -1 at (-0.05, -0.15).
        for (float side : {-1.0f, 1.0f})
          fillShape(c, 0, 0, S, S, [=](float x, float y) { return sdSegment(x, y, p, {p.x + side * S * 0.1f + S * 0.05f, p.y + side * S * 0.1f - S * 0.05f}, S * 0.015f); }, hex(0x2A8A4A));
      }
      return;
    case 406:  // петарда: a striped firecracker
      plate(c, kFestiveRed);
      for (int k = 0; k < 5; ++k)
        fillShape(c, 0, 0, S, S, [=](float x, float y) {
          // x + y is constant along the body, so u measures across it and the stripes run
          // lengthwise. Even passes keep remainders 0 to 1, odd passes 1 to 2. For u = 1.05, 16.3
          // mod 2 is 0.3, and |0.3 - 0.5| - 0.5 = -0.3 lies in the white stripe.
          float u = (x + y) / S;
          return std::max(sdSegment(x, y, {S * 0.3f, S * 0.7f}, {S * 0.62f, S * 0.38f}, S * 0.09f), std::fabs(std::fmod(u * 6.0f + 10.0f, 2.0f) - 0.5f - static_cast<float>(k % 2)) - 0.5f);
        }, k % 2 ? kFestiveRed : kSnow);
      fillShape(c, 0, 0, S, S, [=](float x, float y) { return sdSegment(x, y, {S * 0.62f, S * 0.38f}, {S * 0.72f, S * 0.24f}, S * 0.012f); }, hex(0x3A2A1A));
      glowShape(c, 0, 0, S, S, [=](float x, float y) { return sdCircle(x, y, S * 0.73f, S * 0.23f, S * 0.02f); }, kGold, S * 0.1f, 1.0f);
      return;
    // Ids 500 to 511 share one recipe: a plate, then a symbol given its glyph, size, glyph colour
    // and halo colour.
    case 500: plate(c, kIce); symbol(c, U'\u26B1', 0.55f, kIce, kIce); return;            // ледогроб: an urn of ice
    case 501: plate(c, hex(0x8A8AA0)); symbol(c, U'\u2198', 0.5f, hex(0xA0A8C0), hex(0x404060)); return;  // слабость
    case 502: plate(c, kFestiveRed); symbol(c, U'\u2694', 0.55f, hex(0xFF8A8A), kFestiveRed); return;   // сила
    case 503: plate(c, kGold); symbol(c, U'\u26A1', 0.55f, kGold, kGold); return;              // скорость
    case 504: plate(c, hex(0x6A8AC8)); symbol(c, U'\u2693', 0.55f, hex(0x9AB8E8), hex(0x4060A0)); return;  // тормоз
    case 505: plate(c, hex(0xFF9A3A)); symbol(c, U'\u2600', 0.6f, hex(0xFFC86A), hex(0xFF9A3A)); return;  // бодрость
    case 506: plate(c, hex(0xC8D8F0)); symbol(c, U'\u25D0', 0.55f, hex(0xE8F0FF), hex(0x8AA8E0)); return;  // зеркало
    case 507: plate(c, kIce); symbol(c, U'\u2744', 0.62f, hex(0xE8F8FF), kIce); return;        // изморозь
    case 508: plate(c, hex(0xFF6A2A)); symbol(c, U'\u2604', 0.6f, hex(0xFFB05A), hex(0xFF5A1A)); return;  // огнелуч
    case 509: plate(c, hex(0xB84AFF)); symbol(c, U'\u2298', 0.55f, hex(0xD8A0FF), hex(0x8A3AD8)); return;  // контра
    case 510: plate(c, hex(0x6AFF4A)); symbol(c, U'\u2620', 0.58f, hex(0xB8FFA0), hex(0x3AA82A)); return;  // отрава
    case 511: plate(c, hex(0x6A4AA8)); symbol(c, U'\u2623', 0.55f, hex(0xB8A0E8), hex(0x5A3A98)); return;  // страхи
    case 601:  // поиск: a magnifying glass
      plate(c, kGold);
      fillShape(c, 0, 0, S, S, [=](float x, float y) { return sdSegment(x, y, {S * 0.56f, S * 0.56f}, {S * 0.76f, S * 0.76f}, S * 0.05f); },
                linearGradient({S * 0.5f, 0}, hex(0xB07A4A), {S * 0.8f, 0}, hex(0x5A3A1A)));
      // The glass is partly transparent, so the plate shows through. The gold ring is painted
      // after both handle and glass to cover where they meet.
      fillShape(c, 0, 0, S, S, [=](float x, float y) { return sdCircle(x, y, S * 0.42f, S * 0.42f, S * 0.16f); },
                radialGradient({S * 0.36f, S * 0.36f}, S * 0.2f, rgb(1, 1, 1, 0.7f), rgb(0.6f, 0.85f, 1.0f, 0.35f)));
      fillShape(c, 0, 0, S, S, [=](float x, float y) { return sdRing(x, y, S * 0.42f, S * 0.42f, S * 0.17f, S * 0.03f); }, metal(S, kGold));
      return;
    case 602:  // охота: a target with an arrow in it
      plate(c, kFestiveRed);
      // Radii 0.3, 0.2 and 0.1 of S are painted from the largest down; the reverse order would
      // hide the inner rings.
      for (int k = 0; k < 3; ++k)
        fillShape(c, 0, 0, S, S, [=](float x, float y) { return sdCircle(x, y, S * 0.5f, S * 0.5f, S * (0.3f - 0.1f * static_cast<float>(k))); },
                  k % 2 ? kSnow : kFestiveRed);
      fillShape(c, 0, 0, S, S, [=](float x, float y) { return sdSegment(x, y, {S * 0.5f, S * 0.5f}, {S * 0.82f, S * 0.18f}, S * 0.018f); }, hex(0x6A4A2A));
      fillShape(c, 0, 0, S, S, poly({{S * 0.82f, S * 0.18f}, {S * 0.72f, S * 0.2f}, {S * 0.8f, S * 0.28f}}), kGold);
      return;
    default:  // ограда: three ice logs of a fence
      plate(c, kIce);
      for (int k = -1; k <= 1; ++k) {
        float x = S * 0.5f + static_cast<float>(k) * S * 0.16f;
        // The gradient runs between the log's own left and right edges, unlike metal(), so the
        // three logs get identical shading.
        fillShape(c, 0, 0, S, S, poly({{x - S * 0.06f, S * 0.76f}, {x + S * 0.06f, S * 0.76f}, {x + S * 0.06f, S * 0.32f}, {x, S * 0.24f}, {x - S * 0.06f, S * 0.32f}}),
                  linearGradient({x - S * 0.06f, 0}, hex(0xD8F4FF), {x + S * 0.06f, 0}, hex(0x3A72B8)));
      }
      fillShape(c, 0, 0, S, S, [=](float x, float y) { return sdBox(x, y, S * 0.5f, S * 0.5f, S * 0.3f, S * 0.035f, S * 0.01f); }, hex(0xA8D8F8));
      return;
  }
}

}  // namespace tools
