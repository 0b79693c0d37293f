// Drawing of the table and of the name-entry panel in a real GL window: the marked row and the
// selected key are where the state says. With BROVKA_TOP20_PICTURE set, the frame is also saved
// there as a PNG to look at.
#include <gtest/gtest.h>

#include <cstdlib>

#include "gl_context.h"
#include "glass/top20.h"
#include "render/draw2d.h"
#include "render/screenshot.h"
#include "render/text.h"
#include "shell/input.h"

namespace {

using glass::top20;

constexpr int kWidth = 800;
constexpr int kHeight = 720;

struct Pixel {
  int r, g, b;
  int sum() const { return r + g + b; }
};

Pixel pixelAt(int x, int y) {
  unsigned char p[4] = {};
  glReadPixels(x, y, 1, 1, GL_RGBA, GL_UNSIGNED_BYTE, p);
  return {p[0], p[1], p[2]};
}

TEST(Top20Draw, MarkedRowAndSelectedKeyAreDrawnWhereTheStateSays) {
  testing_support::GLContext gl(kWidth, kHeight);
  ASSERT_TRUE(gl.ok());
  ASSERT_EQ(render::loadFonts(BROVKA_RES_DIR "/base", kWidth, kHeight), 1);
  glass::initTop20();
  glass::nameEditor = {};
  glass::refreshLiveView({.score = 905});  // the live game stands at place 5
  ASSERT_EQ(top20.liveRank, 5);

  glClearColor(0, 0, 0, 1);
  glClear(GL_COLOR_BUFFER_BIT);
  render::beginOrtho2D(0, kWidth, 0, kHeight);
  constexpr int kTableTop = 700, kRowHeight = 18;
  glass::drawTop20Table(20, kTableTop, kRowHeight, 4);
  // A row's band lies under the row: place p is drawn from kTableTop - p * kRowHeight upward.
  int bandY = kTableTop - 5 * kRowHeight + 4;
  // (Sampled left of the text, where the band begins.)
  EXPECT_GT(pixelAt(17, bandY).b, 100);
  EXPECT_LT(pixelAt(17, bandY - 2 * kRowHeight).sum(), 30);

  glass::GameResult game;
  game.score = 2000;
  glass::enterResult(game);
  glass::stepNameEntry(false, false, false, false, 16);
  glass::stepNameEntry(false, true, false, true, 16);  // key 13: row 2, column 2
  ASSERT_EQ(top20.selectedKey, 13);
  constexpr int kPanelX = 100, kPanelY = 60, kPanelW = 600, kPanelH = 300;
  glass::drawNameEntry(kPanelX, kPanelY, kPanelW, kPanelH, 0);
  // The keys' corners: row r, column c at (116 + 52c, 75 + (h + 4)(2 - r)), 48 x h pixels: the
  // three rows share what the prompt's line leaves of the panel between margins of 15 pixels.
  const int keyHeight = (kPanelH - 2 * 15 - render::textHeight(0) - 3 * 4) / 3;
  ASSERT_GT(keyHeight, 30);
  auto keyCorner = [&](int key) {
    int row = (key - 1) / 11, column = (key - 1) % 11;
    return pixelAt(kPanelX + 16 + column * 52 + 3, kPanelY + 15 + (2 - row) * (keyHeight + 4) + 3);
  };
  Pixel selected = keyCorner(13), other = keyCorner(12), below = keyCorner(24);
  EXPECT_GT(selected.sum(), other.sum() + 60);
  EXPECT_GT(selected.sum(), below.sum() + 60);
  EXPECT_NEAR(other.sum(), below.sum(), 12);

  if (const char* path = std::getenv("BROVKA_TOP20_PICTURE")) render::saveScreenshot(path, kWidth, kHeight);
  render::endOrtho2D();
  render::releaseFonts();
  top20.nameEntryActive = 0;
}

}  // namespace
