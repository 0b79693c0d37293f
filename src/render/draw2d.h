// SPDX-FileCopyrightText: 2026 The br-ROVKA developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The 2D kit every screen draws with: a pixel mode, blend codes, quads, gradients, glint lines,
// the bevelled frame and the colour setters. Coordinates are window pixels, origin lower-left.
#pragma once

namespace render {

struct BevelBar {
  float r, g, b, alpha1, alpha2;
};
// Bars in the order right, left, top, bottom; alpha1 at the left or top edge, alpha2 at the other.
struct BevelStyle {
  BevelBar bars[4];
};

struct Draw2DState {
  int ortho2DActive = 0;
  int highlightArmed = 0;
  float highlightColour[4] = {1.0f, 1.0f, 1.0f, 1.0f};
};
extern Draw2DState draw2D;

int beginOrtho2D(float left, float right, float bottom, float top);
int endOrtho2D();
// code <= 0 turns blending off; the other codes pick a blend function (38 = ordinary alpha).
void setBlendMode(int code);

void drawQuad(float x, float y, float w, float h, int filled);
void drawQuadMirrored(float x, float y, float w, float h, int filled);
// A flat, alpha-blended rectangle of one colour without texture: the dark veils under text and
// panels. Blending stays on afterwards.
void drawVeil(float r, float g, float b, float a, float x, float y, float w, float h);
void drawQuadSubTexture(float x, float y, float w, float h, float t0, float t1, float s0, float s1);

// Where a picture of pictureW x pictureH stands when it covers a box of boxW x boxH in its own
// proportions: scaled until both sides cover the box and centred on it (offsets from the box's
// lower-left corner); what lies outside the box is cropped. An empty picture gives the box.
struct CoverRect {
  float x = 0, y = 0, w = 0, h = 0;
};
CoverRect coverRect(int pictureW, int pictureH, int boxW, int boxH);
// Draws the bound texture so that it covers the box in its own proportions, centred: only the
// part inside the box, by its texture coordinates.
void drawPictureCovering(int pictureW, int pictureH, float x, float y, float w, float h);
void drawGreyGradientV(float greyTop, float greyBottom, float alpha, float x, float y, float w, float h, int filled);
void drawAlphaGradientV(float grey, float alphaTop, float alphaBottom, float x, float y, float w, float h, int filled);
void drawAlphaGradientH(float grey, float alphaLeft, float alphaRight, float x, float y, float w, float h, int filled);
void drawColourGradientV(float r, float g, float b, float alphaTop, float alphaBottom, float x, float y, float w,
                         float h, int filled);
void drawColourGradientH(float r, float g, float b, float alphaLeft, float alphaRight, float x, float y, float w,
                         float h, int filled);
void drawCornerColourQuad(const float* rgbaLowerLeft, const float* rgbaLowerRight, const float* rgbaUpperRight,
                          const float* rgbaUpperLeft, float x, float y, float w, float h, int filled);

// Two-segment lines with byte colours: the ends in rgbEnd, the middle point in rgbMid.
void drawGlintLineV(int y0, int yMid, int y1, int x, const unsigned char* rgbEnd, const unsigned char* rgbMid);
void drawGlintLineH(int x0, int xMid, int x1, int y, const unsigned char* rgbEnd, const unsigned char* rgbMid);
// A bevelled frame of four gradient bars with glint lines; style null = the default style.
void drawBevelFrame(const BevelStyle* style, float x, float y, float w, float h, float border, int outside,
                    const unsigned char* rgbEnd, const unsigned char* rgbMid);

void setMaterialColour(float alpha, float r, float g, float b);
void setNextHighlight(float r, float g, float b, float a);
void setHighlightColour();
void resetColour();

}  // namespace render
