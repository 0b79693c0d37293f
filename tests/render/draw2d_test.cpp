// SPDX-FileCopyrightText: 2026 The br-ROVKA developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The 2D kit on a real context: the pixel mode, blend codes, quads with their texture corners and
// colours, outlines, the colour setters and the bevelled frame, read back from GL.
#include <gtest/gtest.h>

#include <GL/gl.h>

#include <functional>
#include <string>
#include <vector>

#include "gl_fixture.h"
#include "render/draw2d.h"

namespace {

using Pixel = std::vector<int>;
using render_test::kHeight;
using render_test::kWidth;

// Fixture for the 2D kit: each test gets its own GL context from GLTest and draws between
// beginOrtho2D and endOrtho2D, then reads the back buffer with pixel(). The kit's state,
// render::draw2D, is a global outside the context, so SetUp puts it back to its defaults;
// otherwise a mode or an armed highlight left by one test would reach the next.
class Draw2D : public render_test::GLTest {
 protected:
  void SetUp() override {
    GLTest::SetUp();
    render::draw2D = render::Draw2DState{};
  }
  void TearDown() override {
    // Both clean-ups are GL calls, so they come before the base TearDown, which destroys the
    // context.
    if (render::draw2D.ortho2DActive) render::endOrtho2D();
    if (texture_) glDeleteTextures(1, &texture_);
    GLTest::TearDown();
  }
  // The projection spans the window exactly, so one unit is one pixel and the coordinates given to
  // the quads are the ones pixel() reads. A return of 1 means the mode was entered; 0 means it was
  // already on.
  void begin() { ASSERT_EQ(render::beginOrtho2D(0, kWidth, 0, kHeight), 1); }
  // A 2x2 texture: red lower-left, green lower-right, blue upper-left, white upper-right.
  void bindCornerTexture() {
    const unsigned char texels[12] = {255, 0, 0, 0, 255, 0, 0, 0, 255, 255, 255, 255};
    glGenTextures(1, &texture_);
    glBindTexture(GL_TEXTURE_2D, texture_);
    // A row here is 2 x 3 = 6 bytes. With GL's default alignment of 4 the second row would be read
    // from byte 8 instead of byte 6.
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGB, 2, 2, 0, GL_RGB, GL_UNSIGNED_BYTE, texels);
    // The default minifying filter wants mipmaps, and without them the texture would be
    // incomplete. Nearest sampling also keeps texels unmixed: on an 80 pixel quad each one is a
    // plain 40 x 40 block.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
    glEnable(GL_TEXTURE_2D);
  }
  static GLint frontPolygonMode() {
    // GL answers this query with two values, front then back, so the array needs room for both.
    GLint mode[2] = {};
    glGetIntegerv(GL_POLYGON_MODE, mode);
    return mode[0];
  }
  static std::vector<float> currentColour() {
    float c[4] = {};
    glGetFloatv(GL_CURRENT_COLOR, c);
    return {c[0], c[1], c[2], c[3]};
  }

 private:
  // Zero until bindCornerTexture runs; glGenTextures never hands out zero, so TearDown can use it
  // to mean "no texture".
  GLuint texture_ = 0;
};

// Black is also the clear colour, so expecting kBlack means that nothing visible was drawn there.
const Pixel kBlack = {0, 0, 0}, kRed = {255, 0, 0}, kGreen = {0, 255, 0}, kBlue = {0, 0, 255}, kWhite = {255, 255, 255};

TEST_F(Draw2D, TheModeDoesNotNestAndLeavingItRestoresBothMatrices) {
  // The fixture turns the depth test off; it is turned on here so that both switching it off and
  // restoring it can be seen.
  glEnable(GL_DEPTH_TEST);
  EXPECT_EQ(render::beginOrtho2D(0, kWidth, 0, kHeight), 1);
  EXPECT_EQ(integer(GL_PROJECTION_STACK_DEPTH), 2);
  EXPECT_EQ(integer(GL_MODELVIEW_STACK_DEPTH), 2);
  EXPECT_FALSE(glIsEnabled(GL_DEPTH_TEST));
  EXPECT_EQ(integer(GL_DEPTH_WRITEMASK), GL_FALSE);
  // The refused second call must push no matrices, since the single endOrtho2D below pops only one
  // level from each stack.
  EXPECT_EQ(render::beginOrtho2D(0, 10, 0, 10), 0);
  EXPECT_EQ(integer(GL_PROJECTION_STACK_DEPTH), 2);
  EXPECT_EQ(integer(GL_MODELVIEW_STACK_DEPTH), 2);
  EXPECT_EQ(render::endOrtho2D(), 1);
  EXPECT_EQ(integer(GL_PROJECTION_STACK_DEPTH), 1);
  EXPECT_EQ(integer(GL_MODELVIEW_STACK_DEPTH), 1);
  EXPECT_EQ(integer(GL_MATRIX_MODE), GL_MODELVIEW);
  EXPECT_TRUE(glIsEnabled(GL_DEPTH_TEST));
  EXPECT_EQ(integer(GL_DEPTH_WRITEMASK), GL_TRUE);
  // Leaving again with the mode off touches nothing.
  glDisable(GL_DEPTH_TEST);
  // A real leave ends in GL_MODELVIEW with the depth test back on, so this opposite state would
  // expose a second restore.
  glMatrixMode(GL_PROJECTION);
  EXPECT_EQ(render::endOrtho2D(), 0);
  EXPECT_FALSE(glIsEnabled(GL_DEPTH_TEST));
  EXPECT_EQ(integer(GL_MATRIX_MODE), GL_PROJECTION);
  EXPECT_EQ(integer(GL_PROJECTION_STACK_DEPTH), 1);
}

TEST_F(Draw2D, QuadsOutsideTheModeDrawNothingAndChangeNothing) {
  // Line mode serves as a marker: a filled drawQuad sets GL_FILL, so finding GL_LINE afterwards
  // shows that the calls returned before touching the state.
  glPolygonMode(GL_FRONT, GL_LINE);
  const float c[4] = {1, 1, 1, 1};
  glColor4f(1, 1, 1, 1);
  render::drawQuad(0, 0, kWidth, kHeight, 1);
  render::drawQuadMirrored(0, 0, kWidth, kHeight, 1);
  render::drawQuadSubTexture(0, 0, kWidth, kHeight, 0, 1, 0, 1);
  render::drawGreyGradientV(1, 1, 1, 0, 0, kWidth, kHeight, 1);
  render::drawColourGradientH(1, 1, 1, 1, 1, 0, 0, kWidth, kHeight, 1);
  render::drawCornerColourQuad(c, c, c, c, 0, 0, kWidth, kHeight, 1);
  EXPECT_EQ(frontPolygonMode(), GL_LINE);
  glPolygonMode(GL_FRONT, GL_FILL);
  // Outside the mode the matrices are still the identity, which puts vertex (0, 0) at the window's
  // centre, so a stray quad would start about here.
  EXPECT_EQ(pixel(kWidth / 2, kHeight / 2), kBlack);
  EXPECT_EQ(pixel(0, 0), kBlack);
}

TEST_F(Draw2D, BlendCodesFollowTheTable) {
  struct Row {
    int code;
    bool on;
    GLenum src, dst;
  };
  // In most rows the codes go in blocks of eight by source factor, and the place in the block
  // picks the destination: 38 = 32 + 6 has the same destination as code 6. Codes 9 and 41 leave
  // that pattern and give GL_SRC_ALPHA with GL_ZERO.
  const Row rows[] = {
      {0, false, 0, 0}, {-5, false, 0, 0},
      {1, true, GL_ZERO, GL_ZERO}, {2, true, GL_ZERO, GL_ONE}, {3, true, GL_ZERO, GL_SRC_COLOR},
      {4, true, GL_ZERO, GL_ONE_MINUS_SRC_COLOR}, {5, true, GL_ZERO, GL_SRC_ALPHA}, {6, true, GL_ZERO, GL_ONE_MINUS_SRC_ALPHA},
      {7, true, GL_ZERO, GL_DST_ALPHA}, {8, true, GL_ZERO, GL_ONE_MINUS_DST_ALPHA}, {12, true, GL_ONE, GL_ONE_MINUS_SRC_COLOR},
      {19, true, GL_DST_COLOR, GL_SRC_COLOR}, {34, true, GL_SRC_ALPHA, GL_ONE}, {38, true, GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA},
      {39, true, GL_SRC_ALPHA, GL_DST_ALPHA}, {40, true, GL_SRC_ALPHA, GL_ONE_MINUS_DST_ALPHA},
      {9, true, GL_SRC_ALPHA, GL_ZERO}, {41, true, GL_SRC_ALPHA, GL_ZERO}, {33, true, GL_SRC_ALPHA, GL_ZERO},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.code);
    // No row expects GL_ONE with GL_ONE, so factors that setBlendMode failed to set cannot pass by
    // chance.
    glBlendFunc(GL_ONE, GL_ONE);
    render::setBlendMode(r.code);
    EXPECT_EQ(glIsEnabled(GL_BLEND) == GL_TRUE, r.on);
    if (!r.on) continue;
    EXPECT_EQ(integer(GL_BLEND_SRC), static_cast<GLint>(r.src));
    EXPECT_EQ(integer(GL_BLEND_DST), static_cast<GLint>(r.dst));
  }
}

// Each quad kind shows the texture's corners where its texture coordinates put them; drawn with
// back faces culled, so a quad that shows at all is counter-clockwise.
TEST_F(Draw2D, QuadsPutTheTextureCornersInPlace) {
  struct Case {
    const char* name;
    std::function<void()> draw;
    Pixel lowerLeft, lowerRight, upperLeft, upperRight;
  };
  // For drawQuadSubTexture the last four numbers are the bottom, top, left and right of the
  // texture range. With 0, 1, 0.5, 1 only the right column is sampled: green below, white above.
  const Case cases[] = {
      {"plain", [] { render::drawQuad(100, 60, 80, 80, 1); }, kRed, kGreen, kBlue, kWhite},
      {"mirrored", [] { render::drawQuadMirrored(100, 60, 80, 80, 1); }, kGreen, kRed, kWhite, kBlue},
      {"sub-texture of the right column", [] { render::drawQuadSubTexture(100, 60, 80, 80, 0, 1, 0.5f, 1); }, kGreen,
       kGreen, kWhite, kWhite},
      {"sub-texture of the top row", [] { render::drawQuadSubTexture(100, 60, 80, 80, 0.5f, 1, 0, 1); }, kBlue, kWhite,
       kBlue, kWhite},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    glClear(GL_COLOR_BUFFER_BIT);
    begin();
    bindCornerTexture();
    glEnable(GL_CULL_FACE);
    glCullFace(GL_BACK);
    glColor4f(1, 1, 1, 1);
    // If this offset were kept, the quad would start at x = 600, outside the 320 pixel window, and
    // every sample would be black.
    glMatrixMode(GL_MODELVIEW);
    glTranslatef(500, 500, 0);  // quads load the identity first
    c.draw();
    glDisable(GL_CULL_FACE);
    glDisable(GL_TEXTURE_2D);
    render::endOrtho2D();
    // The quad covers x 100-180 and y 60-140. The samples lie 10 pixels in from its corners, well
    // inside one texel's block, and the last one lies 10 pixels left of it.
    EXPECT_EQ(pixel(110, 70), c.lowerLeft);
    EXPECT_EQ(pixel(170, 70), c.lowerRight);
    EXPECT_EQ(pixel(110, 130), c.upperLeft);
    EXPECT_EQ(pixel(170, 130), c.upperRight);
    EXPECT_EQ(pixel(90, 100), kBlack);
  }
}

TEST_F(Draw2D, GradientsAndCornerColoursColourTheirEdges) {
  struct Case {
    const char* name;
    std::function<void()> draw;
    Pixel lowerLeft, lowerRight, upperLeft, upperRight;
  };
  // The corners go counter-clockwise from the lower left, while Case lists upper left before upper
  // right. Yellow, the upper left, is passed last and is the colour checked after the loop.
  const float ll[4] = {1, 0, 0, 1}, lr[4] = {0, 1, 0, 1}, ur[4] = {0, 0, 1, 1}, ul[4] = {1, 1, 0, 1};
  // The same leading 1, 0, 1 gives a white top in drawGreyGradientV but a white bottom in
  // drawAlphaGradientV, so these arguments cannot be carried over from one function to the other.
  const Case cases[] = {
      {"grey vertical", [] { render::drawGreyGradientV(1, 0, 1, 100, 60, 80, 80, 1); }, kBlack, kBlack, kWhite, kWhite},
      {"colour vertical", [] { render::drawColourGradientV(0, 1, 0, 1, 0, 100, 60, 80, 80, 1); }, kBlack, kBlack, kGreen,
       kGreen},
      {"colour horizontal", [] { render::drawColourGradientH(0, 0, 1, 1, 0, 100, 60, 80, 80, 1); }, kBlue, kBlack, kBlue,
       kBlack},
      {"alpha vertical", [] { render::drawAlphaGradientV(1, 0, 1, 100, 60, 80, 80, 1); }, kWhite, kWhite, kBlack, kBlack},
      {"alpha horizontal", [] { render::drawAlphaGradientH(1, 0, 1, 100, 60, 80, 80, 1); }, kBlack, kWhite, kBlack,
       kWhite},
      {"corner colours", [&] { render::drawCornerColourQuad(ll, lr, ur, ul, 100, 60, 80, 80, 1); }, kRed, kGreen,
       Pixel{255, 255, 0}, kBlue},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    glClear(GL_COLOR_BUFFER_BIT);
    begin();
    // Code 38 weighs the source by its alpha, so white at alpha 0.5 over black reads as about 127.
    render::setBlendMode(38);  // alpha gradients show as grey over black
    c.draw();
    render::setBlendMode(0);
    render::endOrtho2D();
    // Pixel centres lie half a pixel inside the edge, and a full ramp over 80 pixels changes by
    // about 3 per pixel, so the corners miss the pure colour slightly; 12 allows for that.
    auto near = [](Pixel got, Pixel want) {
      for (int i = 0; i < 3; ++i)
        if (std::abs(got[i] - want[i]) > 12) return false;
      return true;
    };
    EXPECT_TRUE(near(pixel(100, 60), c.lowerLeft)) << pixel(100, 60)[0] << "," << pixel(100, 60)[1] << "," << pixel(100, 60)[2];
    EXPECT_TRUE(near(pixel(179, 60), c.lowerRight));
    EXPECT_TRUE(near(pixel(100, 139), c.upperLeft));
    EXPECT_TRUE(near(pixel(179, 139), c.upperRight));
  }
  // The last vertex colour stays current.
  EXPECT_EQ(currentColour(), (std::vector<float>{1, 1, 0, 1}));
}

TEST_F(Draw2D, OutlinesDrawTheEdgesAndReturnToFill) {
  const float c[4] = {1, 1, 1, 1};
  // The final 0 asks for an outline, where the other tests pass 1 for a filled quad.
  const std::function<void()> outlines[] = {
      [] { render::drawQuad(100, 60, 80, 80, 0); },
      [] { render::drawQuadMirrored(100, 60, 80, 80, 0); },
      [] { render::drawGreyGradientV(1, 1, 1, 100, 60, 80, 80, 0); },
      [&] { render::drawCornerColourQuad(c, c, c, c, 100, 60, 80, 80, 0); },
  };
  for (const auto& draw : outlines) {
    glClear(GL_COLOR_BUFFER_BIT);
    begin();
    glColor4f(1, 1, 1, 1);
    draw();
    EXPECT_EQ(frontPolygonMode(), GL_FILL);
    render::endOrtho2D();
    // The bottom edge lights one of the rows around y = 60, the middle stays dark.
    EXPECT_TRUE(pixel(140, 59) == kWhite || pixel(140, 60) == kWhite || pixel(140, 61) == kWhite);
    // This is the centre of the quad, which a filled one would have turned white.
    EXPECT_EQ(pixel(140, 100), kBlack);
  }
  // A filled drawQuad sets the fill mode itself.
  begin();
  glPolygonMode(GL_FRONT, GL_LINE);
  // The mode is still on when the test ends; TearDown leaves it.
  render::drawQuad(0, 0, 10, 10, 1);
  EXPECT_EQ(frontPolygonMode(), GL_FILL);
}

TEST_F(Draw2D, ColourSettersAndTheOneShotHighlight) {
  glColor4f(0.1f, 0.2f, 0.3f, 0.4f);
  // Alpha is the first argument. One this close to zero leaves the current colour alone, while 0.5
  // below sets it, with the alpha moved to the end.
  render::setMaterialColour(0.000001f, 1, 1, 1);
  EXPECT_EQ(currentColour(), (std::vector<float>{0.1f, 0.2f, 0.3f, 0.4f}));
  render::setMaterialColour(0.5f, 1, 0, 0);
  EXPECT_EQ(currentColour(), (std::vector<float>{1, 0, 0, 0.5f}));

  // The armed colour serves one setHighlightColour call; the next call falls back to grey 0.7.
  render::setNextHighlight(0.25f, 0.5f, 0.75f, 1);
  render::setHighlightColour();
  EXPECT_EQ(currentColour(), (std::vector<float>{0.25f, 0.5f, 0.75f, 1}));
  render::setHighlightColour();
  EXPECT_EQ(currentColour(), (std::vector<float>{0.7f, 0.7f, 0.7f, 1}));
  // Armed but not used, so resetColour has a pending highlight to drop besides setting white.
  render::setNextHighlight(1, 0, 0, 1);
  render::resetColour();
  EXPECT_EQ(render::draw2D.highlightArmed, 0);
  EXPECT_EQ(currentColour(), (std::vector<float>{1, 1, 1, 1}));
}

TEST_F(Draw2D, BevelFrameBarsLieOutsideTheRectangle) {
  begin();
  render::setBlendMode(0);  // the bars at their full colour, alpha ignored
  const unsigned char end[3] = {127, 127, 127}, mid[3] = {0, 0, 0};
  // The rectangle is x 100-150 and y 100-120 with bars 5 thick around it. The samples at 157 and
  // 127 lie 2 pixels beyond the right and top bars, so a bar that is too thick shows.
  render::drawBevelFrame(nullptr, 100, 100, 50, 20, 5, 1, end, mid);
  render::endOrtho2D();
  EXPECT_EQ(pixel(152, 110), kWhite) << "right bar x 150-155";
  EXPECT_EQ(pixel(97, 110), (Pixel{204, 204, 204})) << "left bar x 95-100";
  EXPECT_EQ(pixel(125, 122), kWhite) << "top bar y 120-125";
  EXPECT_EQ(pixel(125, 97), (Pixel{178, 178, 178})) << "bottom bar y 95-100";
  EXPECT_EQ(pixel(125, 110), kBlack) << "inside";
  EXPECT_EQ(pixel(157, 110), kBlack) << "outside";
  EXPECT_EQ(pixel(125, 127), kBlack) << "above";
}

}  // namespace
