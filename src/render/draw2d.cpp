// SPDX-FileCopyrightText: 2026 The br-ROVKA developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "render/draw2d.h"

#include <GL/gl.h>
#include <GL/glu.h>

namespace render {

Draw2DState draw2D;

// In each bar the 0.9 alpha lies on the edge facing the framed area and the 0.08 on the outer
// edge, so the default frame fades outwards on all four sides.
static constexpr BevelStyle kDefaultBevel = {{
    {1.0f, 1.0f, 1.0f, 0.9f, 0.08f},   // right
    {0.8f, 0.8f, 0.8f, 0.08f, 0.9f},   // left
    {1.0f, 1.0f, 1.0f, 0.08f, 0.9f},   // top
    {0.7f, 0.7f, 0.7f, 0.9f, 0.08f},   // bottom
}};

// Does not nest: a call while the mode is active changes nothing and returns 0. endOrtho2D keeps
// no depth count, so call it only for a begin that returned 1, or it closes the outer caller's
// mode.
int beginOrtho2D(float left, float right, float bottom, float top) {
  if (draw2D.ortho2DActive > 0) return 0;
  draw2D.ortho2DActive = 1;
  // Without depth testing or depth writes, later quads cover earlier ones, so call order alone
  // decides what ends up on top.
  glDisable(GL_DEPTH_TEST);
  glDepthMask(GL_FALSE);
  glMatrixMode(GL_PROJECTION);
  glPushMatrix();
  glLoadIdentity();
  gluOrtho2D(left, right, bottom, top);
  glMatrixMode(GL_MODELVIEW);
  glPushMatrix();
  glLoadIdentity();
  return 1;
}

// Returns the state found on entry, so 0 means there was nothing to close and the matrix stacks
// were left alone. Depth testing and depth writes are switched on outright, not put back to what
// they were before beginOrtho2D.
int endOrtho2D() {
  int previous = draw2D.ortho2DActive;
  if (previous <= 0) return previous;
  if (previous == 1) {
    glEnable(GL_DEPTH_TEST);
    glDepthMask(GL_TRUE);
  }
  draw2D.ortho2DActive = 0;
  // Each pop must hit the stack beginOrtho2D pushed, hence the mode switch before each one. The
  // modelview matrix is left current for the code that follows.
  glMatrixMode(GL_MODELVIEW);
  glPopMatrix();
  glMatrixMode(GL_PROJECTION);
  glPopMatrix();
  glMatrixMode(GL_MODELVIEW);
  return previous;
}

// The listed codes follow 8 * source + destination, with the destination running from 1 (GL_ZERO)
// to 8 (GL_ONE_MINUS_DST_ALPHA). So 38 = 8 * 4 + 6 is source alpha over one minus source alpha,
// and 34 = 8 * 4 + 2 adds with source alpha. A new case should keep to this scheme.
void setBlendMode(int code) {
  if (code <= 0) {
    glDisable(GL_BLEND);
    return;
  }
  // A positive code without a case keeps this pair: blending is on, the source is scaled by its
  // alpha and what was on the screen is dropped.
  GLenum src = GL_SRC_ALPHA, dst = GL_ZERO;
  switch (code) {
    case 1: src = GL_ZERO; dst = GL_ZERO; break;
    case 2: src = GL_ZERO; dst = GL_ONE; break;
    case 3: src = GL_ZERO; dst = GL_SRC_COLOR; break;
    case 4: src = GL_ZERO; dst = GL_ONE_MINUS_SRC_COLOR; break;
    case 5: src = GL_ZERO; dst = GL_SRC_ALPHA; break;
    case 6: src = GL_ZERO; dst = GL_ONE_MINUS_SRC_ALPHA; break;
    case 7: src = GL_ZERO; dst = GL_DST_ALPHA; break;
    case 8: src = GL_ZERO; dst = GL_ONE_MINUS_DST_ALPHA; break;
    case 12: src = GL_ONE; dst = GL_ONE_MINUS_SRC_COLOR; break;
    // Both products are the same, so the result is 2 * source * destination: a source of 0.5
    // leaves the screen as it is, darker values darken it and lighter ones brighten it.
    case 19: src = GL_DST_COLOR; dst = GL_SRC_COLOR; break;
    case 34: src = GL_SRC_ALPHA; dst = GL_ONE; break;
    case 38: src = GL_SRC_ALPHA; dst = GL_ONE_MINUS_SRC_ALPHA; break;
    case 39: src = GL_SRC_ALPHA; dst = GL_DST_ALPHA; break;
    case 40: src = GL_SRC_ALPHA; dst = GL_ONE_MINUS_DST_ALPHA; break;
    default: break;
  }
  glEnable(GL_BLEND);
  glBlendFunc(src, dst);
}

// The four corners in drawing order: lower-left, lower-right, upper-right, upper-left.
static void cornerVertices(float x, float y, float w, float h, const float (*tex)[2], const float (*rgba)[4]) {
  const float xs[4] = {x, x + w, x + w, x};
  const float ys[4] = {y, y, y + h, y + h};
  glBegin(GL_QUADS);
  for (int i = 0; i < 4; ++i) {
    // Colour and texture coordinate must come before glVertex2f, which takes the current values.
    // Without rgba the caller's colour applies to the whole quad; with it, the upper-left colour
    // stays current afterwards.
    if (rgba) glColor4fv(rgba[i]);
    glTexCoord2fv(tex[i]);
    glVertex2f(xs[i], ys[i]);
  }
  glEnd();
}

static constexpr float kTexPlain[4][2] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
static constexpr float kTexMirrored[4][2] = {{1, 0}, {0, 0}, {0, 1}, {1, 1}};

static void plainQuad(float x, float y, float w, float h, int filled, const float (*tex)[2]) {
  // Outside the 2D mode nothing is drawn and no error is given.
  if (draw2D.ortho2DActive != 1) return;
  // Drops any modelview transform, so x and y are always taken in the coordinates given to
  // beginOrtho2D.
  glLoadIdentity();
  // Only the front face is switched, which suffices because the corners run counter-clockwise
  // while w and h are positive. Fill mode is put back afterwards, as other drawing relies on it.
  glPolygonMode(GL_FRONT, filled ? GL_FILL : GL_LINE);
  cornerVertices(x, y, w, h, tex, nullptr);
  if (!filled) glPolygonMode(GL_FRONT, GL_FILL);
}

void drawQuad(float x, float y, float w, float h, int filled) { plainQuad(x, y, w, h, filled, kTexPlain); }

// Texturing stays off and the veil's colour stays current afterwards, so a caller that draws a
// picture next must set both again. This state changes even when drawQuad draws nothing outside
// the 2D mode.
void drawVeil(float r, float g, float b, float a, float x, float y, float w, float h) {
  setBlendMode(38);
  glDisable(GL_TEXTURE_2D);
  glColor4f(r, g, b, a);
  drawQuad(x, y, w, h, 1);
}

void drawQuadMirrored(float x, float y, float w, float h, int filled) {
  plainQuad(x, y, w, h, filled, kTexMirrored);
}

// Mind the order: the t range comes before the s range. The polygon mode is left as it stands.
void drawQuadSubTexture(float x, float y, float w, float h, float t0, float t1, float s0, float s1) {
  if (draw2D.ortho2DActive != 1) return;
  glLoadIdentity();
  const float tex[4][2] = {{s0, t0}, {s1, t0}, {s1, t1}, {s0, t1}};
  cornerVertices(x, y, w, h, tex, nullptr);
}

CoverRect coverRect(int pictureW, int pictureH, int boxW, int boxH) {
  CoverRect r;
  r.w = static_cast<float>(boxW);
  r.h = static_cast<float>(boxH);
  // Guards the divisions below; the box itself is returned at offset 0.
  if (pictureW <= 0 || pictureH <= 0 || boxW <= 0 || boxH <= 0) return r;
  float byWidth = static_cast<float>(boxW) / static_cast<float>(pictureW);
  float byHeight = static_cast<float>(boxH) / static_cast<float>(pictureH);
  // The larger factor makes both sides reach. A 400x200 picture in a 100x100 box has factors 0.25
  // and 0.5; 0.5 gives 200x100 at x = -50, y = 0.
  float scale = byWidth > byHeight ? byWidth : byHeight;
  r.w = static_cast<float>(pictureW) * scale;
  r.h = static_cast<float>(pictureH) * scale;
  r.x = (static_cast<float>(boxW) - r.w) / 2;
  r.y = (static_cast<float>(boxH) - r.h) / 2;
  return r;
}

void drawPictureCovering(int pictureW, int pictureH, float x, float y, float w, float h) {
  CoverRect c = coverRect(pictureW, pictureH, static_cast<int>(w), static_cast<int>(h));
  // A box less than one pixel wide or high truncates to 0 above and ends here, before the
  // divisions.
  if (c.w <= 0 || c.h <= 0) return;
  // Turns the box edges into fractions of the scaled picture. With c.x = -50, c.w = 200 and w =
  // 100, s runs from 0.25 to 0.75, the middle half.
  float s0 = -c.x / c.w, s1 = (w - c.x) / c.w;
  float t0 = -c.y / c.h, t1 = (h - c.y) / c.h;
  drawQuadSubTexture(x, y, w, h, t0, t1, s0, s1);
}

// Each pointer must give four floats, RGBA. OpenGL blends the colours between the corners, which
// is how the gradient functions below work: they pass the same colour for two neighbouring
// corners.
void drawCornerColourQuad(const float* ll, const float* lr, const float* ur, const float* ul, float x, float y,
                          float w, float h, int filled) {
  if (draw2D.ortho2DActive != 1) return;
  glLoadIdentity();
  const float rgba[4][4] = {{ll[0], ll[1], ll[2], ll[3]},
                            {lr[0], lr[1], lr[2], lr[3]},
                            {ur[0], ur[1], ur[2], ur[3]},
                            {ul[0], ul[1], ul[2], ul[3]}};
  if (!filled) glPolygonMode(GL_FRONT, GL_LINE);
  cornerVertices(x, y, w, h, kTexPlain, rgba);
  if (!filled) glPolygonMode(GL_FRONT, GL_FILL);
}

void drawGreyGradientV(float greyTop, float greyBottom, float alpha, float x, float y, float w, float h, int filled) {
  const float bottom[4] = {greyBottom, greyBottom, greyBottom, alpha};
  const float top[4] = {greyTop, greyTop, greyTop, alpha};
  drawCornerColourQuad(bottom, bottom, top, top, x, y, w, h, filled);
}

void drawAlphaGradientV(float grey, float alphaTop, float alphaBottom, float x, float y, float w, float h,
                        int filled) {
  drawColourGradientV(grey, grey, grey, alphaTop, alphaBottom, x, y, w, h, filled);
}

void drawAlphaGradientH(float grey, float alphaLeft, float alphaRight, float x, float y, float w, float h,
                        int filled) {
  drawColourGradientH(grey, grey, grey, alphaLeft, alphaRight, x, y, w, h, filled);
}

void drawColourGradientV(float r, float g, float b, float alphaTop, float alphaBottom, float x, float y, float w,
                         float h, int filled) {
  const float bottom[4] = {r, g, b, alphaBottom};
  const float top[4] = {r, g, b, alphaTop};
  drawCornerColourQuad(bottom, bottom, top, top, x, y, w, h, filled);
}

void drawColourGradientH(float r, float g, float b, float alphaLeft, float alphaRight, float x, float y, float w,
                         float h, int filled) {
  const float left[4] = {r, g, b, alphaLeft};
  const float right[4] = {r, g, b, alphaRight};
  drawCornerColourQuad(left, right, right, left, x, y, w, h, filled);
}

// Draws with the current matrix and, unlike the quads, does not check for the 2D mode. glColor3ubv
// sets alpha to 1, so the line is opaque under ordinary alpha blending.
void drawGlintLineV(int y0, int yMid, int y1, int x, const unsigned char* rgbEnd, const unsigned char* rgbMid) {
  glBegin(GL_LINES);
  glColor3ubv(rgbEnd);
  glVertex2i(x, y0);
  glColor3ubv(rgbMid);
  glVertex2i(x, yMid);
  // GL_LINES takes vertices in pairs, so the middle point is given twice, both times in rgbMid, to
  // end one segment and start the next.
  glVertex2i(x, yMid);
  glColor3ubv(rgbEnd);
  glVertex2i(x, y1);
  glEnd();
}

void drawGlintLineH(int x0, int xMid, int x1, int y, const unsigned char* rgbEnd, const unsigned char* rgbMid) {
  glBegin(GL_LINES);
  glColor3ubv(rgbEnd);
  glVertex2i(x0, y);
  glColor3ubv(rgbMid);
  glVertex2i(xMid, y);
  glVertex2i(xMid, y);
  glColor3ubv(rgbEnd);
  glVertex2i(x1, y);
  glEnd();
}

// Sets neither blending nor texturing, so the bars fade only if the caller has turned alpha
// blending on. The side bars span the full height and the others the full width, so the corners
// are painted twice.
void drawBevelFrame(const BevelStyle* style, float x, float y, float w, float h, float border, int outside,
                    const unsigned char* rgbEnd, const unsigned char* rgbMid) {
  const BevelStyle& s = style ? *style : kDefaultBevel;
  float r = border;
  // Grows the rectangle so that the bars lie around it: x = 100, w = 200 and border 4 become x =
  // 96, w = 208, with side bars at 96 to 100 and 300 to 304.
  if (outside) {
    x -= r;
    y -= r;
    w += 2 * r;
    h += 2 * r;
  }
  // Glint lines take whole pixels, so edges are truncated. The right and top bars are placed from
  // these truncated values too, which keeps them in line with their glints.
  int right = static_cast<int>(x + w);
  int bottom = static_cast<int>(y);
  int middleY = static_cast<int>(y + static_cast<int>(h * 0.5f));
  int top = static_cast<int>(y + h);
  int left = static_cast<int>(x);
  int middleX = static_cast<int>(x + static_cast<int>(w * 0.5f));
  const BevelBar& rb = s.bars[0];
  drawColourGradientH(rb.r, rb.g, rb.b, rb.alpha1, rb.alpha2, static_cast<float>(right) - r, y, r, h, 1);
  drawGlintLineV(bottom, middleY, top, right, rgbEnd, rgbMid);
  drawGlintLineV(bottom, middleY, top, static_cast<int>(static_cast<float>(right) - r), rgbEnd, rgbMid);
  const BevelBar& lb = s.bars[1];
  drawColourGradientH(lb.r, lb.g, lb.b, lb.alpha1, lb.alpha2, x, y, r, h, 1);
  drawGlintLineV(bottom, middleY, top, left, rgbEnd, rgbMid);
  drawGlintLineV(bottom, middleY, top, static_cast<int>(r + x), rgbEnd, rgbMid);
  const BevelBar& tb = s.bars[2];
  drawColourGradientV(tb.r, tb.g, tb.b, tb.alpha1, tb.alpha2, x, static_cast<float>(top) - r, w, r, 1);
  drawGlintLineH(left, middleX, right, top, rgbEnd, rgbMid);
  drawGlintLineH(left, middleX, right, static_cast<int>(static_cast<float>(top) - r), rgbEnd, rgbMid);
  const BevelBar& bb = s.bars[3];
  drawColourGradientV(bb.r, bb.g, bb.b, bb.alpha1, bb.alpha2, x, y, w, r, 1);
  drawGlintLineH(left, middleX, right, bottom, rgbEnd, rgbMid);
  drawGlintLineH(left, middleX, right, static_cast<int>(r + y), rgbEnd, rgbMid);
}

// An alpha of practically 0 means no material colour: tracking is switched off and the current
// colour is left alone. Note that alpha comes first.
void setMaterialColour(float alpha, float r, float g, float b) {
  if (alpha > 0.00001f) {
    glEnable(GL_COLOR_MATERIAL);
    static constexpr float kWhite[4] = {1.0f, 1.0f, 1.0f, 1.0f};
    glMaterialfv(GL_FRONT_AND_BACK, GL_DIFFUSE, kWhite);
    glColor4f(r, g, b, alpha);
  } else {
    glDisable(GL_COLOR_MATERIAL);
  }
}

// Only stores the colour; it reaches OpenGL at the next setHighlightColour, and for that one call.
void setNextHighlight(float r, float g, float b, float a) {
  draw2D.highlightColour[0] = r;
  draw2D.highlightColour[1] = g;
  draw2D.highlightColour[2] = b;
  draw2D.highlightColour[3] = a;
  draw2D.highlightArmed = 1;
}

void setHighlightColour() {
  if (draw2D.highlightArmed) glColor4fv(draw2D.highlightColour);
  else glColor4f(0.7f, 0.7f, 0.7f, 1.0f);
  // Disarming makes the highlight one-shot: a second call gives the 0.7 grey.
  draw2D.highlightArmed = 0;
}

// Also discards a highlight that is armed but not yet used, so call setNextHighlight after this,
// not before.
void resetColour() {
  glColor4f(1.0f, 1.0f, 1.0f, 1.0f);
  draw2D.highlightArmed = 0;
}

}  // namespace render
