// SPDX-FileCopyrightText: 2026 The br-ROVKA developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Bitmap-font text on a real context: glyph placement, Cyrillic, the colour mask, skipped
// characters, clipping to the area, the state left behind and broken font files.
#include <gtest/gtest.h>

#include <GL/gl.h>

#include <string>
#include <vector>

#include "game_runner.h"
#include "gl_fixture.h"
#include "render/text.h"
#include "support/text.h"

namespace {

constexpr int kW = 800, kH = 600;  // the sheets of this height are drawn unscaled

class Text : public render_test::GLTest {
 protected:
  void SetUp() override {
    open(kW, kH);
    if (IsSkipped()) return;
    ASSERT_EQ(render::loadFonts(BROVKA_RES_DIR "/base", kW, kH), 1);
  }
  void TearDown() override {
    render::releaseFonts();
    GLTest::TearDown();
  }
  // The frame's pixels, RGB, rows bottom first.
  static std::vector<unsigned char> frame() {
    std::vector<unsigned char> p(static_cast<std::size_t>(kW) * kH * 3);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, kW, kH, GL_RGB, GL_UNSIGNED_BYTE, p.data());
    return p;
  }
  static void draw(const char* text, int x, int y, const char* mask = nullptr, int front = 0, int back = 0,
                   const int* area = nullptr) {
    glClear(GL_COLOR_BUFFER_BIT);
    glColor4f(1, 1, 1, 1);
    render::drawText(text, 5, x, y, area, mask, front, back);
  }
  struct Ink {
    int pixels = 0, outside = 0;
    long red = 0, green = 0, blue = 0;
  };
  // Lit pixels inside the box x0..x1, y0..y1 (and how many lie outside it).
  static Ink inkIn(const std::vector<unsigned char>& p, int x0, int y0, int x1, int y1) {
    Ink ink;
    for (int y = 0; y < kH; ++y)
      for (int x = 0; x < kW; ++x) {
        const unsigned char* c = &p[(static_cast<std::size_t>(y) * kW + x) * 3];
        if (c[0] + c[1] + c[2] < 200) continue;
        if (x < x0 || x > x1 || y < y0 || y > y1) {
          ++ink.outside;
          continue;
        }
        ++ink.pixels;
        ink.red += c[0];
        ink.green += c[1];
        ink.blue += c[2];
      }
    return ink;
  }
};

TEST_F(Text, CyrillicGlyphsLandInsideTheirLineBox) {
  const char* text = "ЖЁлка"_cp;
  int w = render::textWidth(text, 5), h = render::textHeight(5);
  ASSERT_GT(w, 40);
  EXPECT_NEAR(h, 0.040 * kH * 1.17, 4);  // ascent + descent of DejaVu at 0.040 H
  draw(text, 100, 200);
  Ink ink = inkIn(frame(), 100, 200, 100 + w, 200 + h);
  EXPECT_GT(ink.pixels, 150);
  EXPECT_EQ(ink.outside, 0);
  EXPECT_EQ(render::textWidth("ЖЖ"_cp, 5), 2 * render::textWidth("Ж"_cp, 5));
  EXPECT_EQ(render::textWidth("ab", 99), 0);
}

TEST_F(Text, YoHasItsDotsAndDiffersFromYe) {
  draw("Ё"_cp, 100, 200);
  std::vector<unsigned char> yo = frame();
  draw("Е"_cp, 100, 200);
  std::vector<unsigned char> ye = frame();
  // Ё carries its dots above the capital's top, where Е has nothing.
  int top = 200 + render::textHeight(5);
  Ink dots = inkIn(yo, 100, 200 + render::textHeight(5) * 3 / 4, 100 + 40, top);
  Ink none = inkIn(ye, 100, 200 + render::textHeight(5) * 3 / 4, 100 + 40, top);
  EXPECT_GT(dots.pixels, none.pixels + 10);
}

TEST_F(Text, TheMaskColoursEachCharacterWhenItsLengthMatches) {
  const char* text = "ЖЖ"_cp;
  int half = render::textWidth("Ж"_cp, 5), h = render::textHeight(5);
  draw(text, 100, 200, "ru");  // red, then ultramarine
  std::vector<unsigned char> p = frame();
  Ink left = inkIn(p, 100, 200, 100 + half - 1, 200 + h), right = inkIn(p, 100 + half, 200, 100 + 2 * half, 200 + h);
  EXPECT_GT(left.red, 2 * left.blue);
  EXPECT_GT(right.blue, 3 * right.red / 2);
  // A mask of another length is ignored: the current colour (white) draws everything.
  draw(text, 100, 200, "r");
  Ink white = inkIn(frame(), 100, 200, 100 + 2 * half, 200 + h);
  EXPECT_NEAR(static_cast<double>(white.red), static_cast<double>(white.blue), white.red * 0.05);
  // Letters that are not mask letters keep the current colour.
  float rgb[3];
  EXPECT_TRUE(render::maskColour('q', rgb));
  EXPECT_FALSE(render::maskColour('.', rgb));
}

TEST_F(Text, SkippedCharactersAreNotDrawnAndTheRestStartsAtX) {
  draw("Ш"_cp, 100, 200);
  std::vector<unsigned char> alone = frame();
  draw("ЖШЖ"_cp, 100, 200, "rwg", 1, 1);
  EXPECT_EQ(frame(), alone);
  draw("ЖШЖ"_cp, 100, 200, nullptr, 3, 0);
  EXPECT_EQ(inkIn(frame(), 0, 0, 0, 0).outside, 0);
  draw("ЖШЖ"_cp, 100, 200, nullptr, 2, 2);
  EXPECT_EQ(inkIn(frame(), 0, 0, 0, 0).outside, 0);
}

TEST_F(Text, TheAreaClipsAndTheStateIsLeftAsTheKitExpects) {
  glEnable(GL_DEPTH_TEST);
  glEnable(GL_BLEND);
  glEnable(GL_TEXTURE_2D);
  const int area[4] = {0, 0, 130, kH};
  const char* text = "ЖЖЖЖЖЖ"_cp;
  draw(text, 100, 200, nullptr, 0, 0, area);
  EXPECT_FALSE(glIsEnabled(GL_BLEND));
  EXPECT_FALSE(glIsEnabled(GL_TEXTURE_2D));
  EXPECT_TRUE(glIsEnabled(GL_DEPTH_TEST));
  GLint viewport[4] = {};
  glGetIntegerv(GL_VIEWPORT, viewport);
  EXPECT_EQ(viewport[2], kW);
  EXPECT_EQ(integer(GL_MATRIX_MODE), GL_MODELVIEW);
  EXPECT_EQ(integer(GL_PROJECTION_STACK_DEPTH), 1);
  Ink ink = inkIn(frame(), 0, 0, 130, kH);
  EXPECT_GT(ink.pixels, 50);
  EXPECT_EQ(ink.outside, 0);
  // Unknown fonts and null text draw nothing and still leave the state off.
  glEnable(GL_BLEND);
  render::drawText(nullptr, 5, 0, 0, nullptr, nullptr, 0, 0);
  render::drawText("abc", 13, 0, 0, nullptr, nullptr, 0, 0);
  EXPECT_FALSE(glIsEnabled(GL_BLEND));
}

TEST_F(Text, FontSixIsDrawnAsFontFive) {
  EXPECT_EQ(render::textWidth("PAUSE", 6), render::textWidth("PAUSE", 5));
  EXPECT_EQ(render::textHeight(6), render::textHeight(5));
}

// Every tier the generator wrote loads, and a taller window takes a tier drawn at least as tall.
TEST_F(Text, EveryTierOfTheGeneratedSheetsLoads) {
  int previous = 0;
  for (int height : {200, 600, 900, 1080, 1440, 2160, 3000, 4000}) {
    SCOPED_TRACE(height);
    ASSERT_EQ(render::loadFonts(BROVKA_RES_DIR "/base", height * 4 / 3, height), 1);
    int h = render::textHeight(5);
    EXPECT_NEAR(h, 0.040 * height * 1.17, 0.005 * height + 2);
    EXPECT_GE(h, previous);
    previous = h;
  }
  render::loadFonts(BROVKA_RES_DIR "/base", kW, kH);
}

TEST(FontSheet, DecodesIntoLuminanceAlphaPairs) {
  struct Case {
    std::string file;
    int bits;  // of the file
    int luminance, alpha;
  };
  const Case cases[] = {
      {render_test::solidTga(5, 3, 32, 200, 200, 200), 32, 200, 255},
      {render_test::solidTga(5, 3, 24, 90, 90, 90), 24, 90, 90},  // no alpha: the ink is its own cover
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.bits);
    const auto* bytes = reinterpret_cast<const uint8_t*>(c.file.data());
    render::DecodedImage image = render::decodeFontSheet(bytes, c.file.size());
    ASSERT_NE(image.pixels, nullptr);
    EXPECT_EQ(image.bitsPerPixel, 16);
    EXPECT_EQ(image.width, 5);
    EXPECT_EQ(image.height, 3);
    EXPECT_EQ(image.pixels[0], c.luminance);
    EXPECT_EQ(image.pixels[2 * 14 + 1], c.alpha);
  }
  const std::string broken = render_test::solidTga(5, 3, 32, 1, 1, 1).substr(0, 30);
  render::imageErrorReporter = [](const char*) {};
  EXPECT_EQ(render::decodeFontSheet(reinterpret_cast<const uint8_t*>(broken.data()), broken.size()).pixels, nullptr);
  render::imageErrorReporter = render::showImageErrorBox;
}

TEST_F(Text, MissingOrBrokenFontFilesFailTheLoad) {
  testing_support::TempDir dir;
  EXPECT_EQ(render::loadFonts(dir.path.c_str(), kW, kH), 0);
  dir.write("_tfonts.txt", "fonts\n1\n600\n1\n5 font05 0.04 bold\n");
  EXPECT_EQ(render::loadFonts(dir.path.c_str(), kW, kH), 0) << "the sheet is missing";
  dir.write("font05_600.txt", "metrics\n24 22 6 28 64 64\n65 60 60 10 10 0 0 10\n");
  dir.write("font05_600.tga", std::string(18, '\0'));
  EXPECT_EQ(render::loadFonts(dir.path.c_str(), kW, kH), 0) << "a box outside the sheet, a broken sheet";
  dir.write("_tfonts.txt", "fonts\n99\n");
  EXPECT_EQ(render::loadFonts(dir.path.c_str(), kW, kH), 0);
  EXPECT_EQ(render::textWidth("a", 5), 0);
}

}  // namespace
