// SPDX-FileCopyrightText: 2026 The br-ROVKA developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Bitmap-font text: twelve fonts over Windows-1251 (numbers 0..12, font 6 is drawn as font 5),
// each a sheet rendered for the window-height tier nearest above the window and scaled to it,
// a line drawn as one batch of character quads.
//
// Fonts (pixel size as a fraction of the window height H):
//   0 Sans 0.024 H   1 Sans 0.029 H   2 Sans Bold 0.029 H   3 Serif 0.032 H
//   4 Sans Condensed 0.022 H   5 (and 6) Sans Bold 0.040 H   7 Mono 0.026 H   8 Mono Bold 0.034 H
//   9 Serif Bold 0.052 H   10 Sans Bold 0.075 H   11 Sans Condensed Bold 0.018 H   12 Serif Italic 0.032 H
//
// Colour-mask letters (one per character; any other byte keeps the current colour):
//   a ice white   b dark blue   c cyan        d pale blue   e emerald   f fuchsia   g gold
//   h grey        i indigo      j jade        k black       l lime      m magenta   n navy
//   o orange      p pink        q aquamarine  r red         s silver    t teal      u ultramarine
//   v violet      w white       x slate grey  y yellow      z frost
//   capitals are the same colours dimmed to 60 %.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "render/image.h"

namespace render {

inline constexpr int kFontSlots = 13;  // font numbers 0..12
inline constexpr const char* kFontTableFile = "_tfonts.txt";

// Loads the font table and the sheets of the tier for a window of width x height from directory;
// 1 on success, 0 when the table or a sheet is missing or broken.
int loadFonts(const char* directory, int windowWidth, int windowHeight);
// The sheet files loadFonts would read for that window height, in table order (none when the
// table is missing or broken).
std::vector<std::string> fontSheetFiles(const char* directory, int windowHeight);
// Decodes a font sheet (a TGA file) and packs it into luminance and alpha pairs, two bytes a pixel
// (bitsPerPixel 16), as its texture takes it; pixels null when the file is refused.
DecodedImage decodeFontSheet(const uint8_t* bytes, std::size_t length);
// Deletes the fonts' textures.
void releaseFonts();
// Draws text (Windows-1251) with font fontNo; (x, y) is the lower-left corner of the line box in
// window pixels (the baseline sits the font's descent above y). area (x, y, w, h in window pixels,
// null = the whole window) clips the text. colourMask, when its length equals the text's, colours
// each character by its letter. skipFront and skipBack characters are left out; the rest starts at x.
// Sets its own projection; leaves blending and texturing off.
void drawText(const char* text, int fontNo, int x, int y, const int* area, const char* colourMask, int skipFront,
              int skipBack);
// drawText with the font's glyphs scaled by scale (1 = its own size), for a line that must fit a
// box narrower than it.
void drawTextScaled(const char* text, int fontNo, float scale, int x, int y, const int* area, const char* colourMask,
                    int skipFront, int skipBack);
// Width in pixels of text drawn with fontNo (0 for an unknown font).
int textWidth(const char* text, int fontNo);
int textWidthScaled(const char* text, int fontNo, float scale);
// Height of the font's line box in pixels (ascent + descent).
int textHeight(int fontNo);
int textHeightScaled(int fontNo, float scale);
// The colour of a mask letter; false for a byte that is not one.
bool maskColour(char letter, float rgb[3]);

}  // namespace render
