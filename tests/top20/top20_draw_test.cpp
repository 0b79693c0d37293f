// SPDX-FileCopyrightText: 2026 The br-ROVKA developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Drawing of the table and of the name-entry panel by their widgets in a real GL window: the marked
// row and the selected key are where the state says. With BROVKA_TOP20_PICTURE set, the frame is
// also saved there as a PNG to look at.
#include <gtest/gtest.h>

#include <cstdlib>

#include "gl_context.h"
#include "glass/hud.h"
#include "glass/top20.h"
#include "render/draw2d.h"
#include "render/screenshot.h"
#include "render/text.h"
#include "shell/input.h"
#include "ui/screens.h"
#include "ui/widget.h"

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

// Draws the widget tree with only the glass screen and the given panel of it shown.
void drawOnly(ui::Widget* panel) {
  for (ui::Widget* w : ui::rootWidget.children) w->visible = w == ui::screens.glassScreen;
  for (ui::Widget* w : ui::screens.glassScreen->children) w->visible = w == panel;
  glClearColor(0, 0, 0, 1);
  glClear(GL_COLOR_BUFFER_BIT);
  render::beginOrtho2D(0, kWidth, 0, kHeight);
  ui::drawWidgetTree();
  render::endOrtho2D();
}

TEST(Top20Draw, MarkedRowAndSelectedKeyAreDrawnWhereTheStateSays) {
  testing_support::GLContext gl(kWidth, kHeight);
  ASSERT_TRUE(gl.ok());
  ASSERT_EQ(render::loadFonts(BROVKA_RES_DIR "/base", kWidth, kHeight), 1);
  glass::installGlassScreenCallbacks();
  ui::releaseWidgetTree();
  ui::initRootWidget(kWidth, kHeight);
  ui::buildScreens();
  glass::initTop20();
  glass::nameEditor = {};
  glass::refreshLiveView({.score = 905});  // the live game stands at place 5
  ASSERT_EQ(top20.liveRank, 5);

  drawOnly(ui::screens.glass.table);
  // The band runs under the marked row's cells, from a little left of its name cell.
  const ui::Widget* fifth = ui::childAt(ui::screens.glass.table, 5, 0);
  const ui::Widget* seventh = ui::childAt(ui::screens.glass.table, 7, 0);
  ASSERT_TRUE(fifth && seventh);
  EXPECT_GT(pixelAt(fifth->x - 2, fifth->y + fifth->height / 2).b, 150);
  EXPECT_LT(pixelAt(seventh->x - 2, seventh->y + seventh->height / 2).b, 150);

  glass::GameResult game;
  game.score = 2000;
  glass::enterResult(game);
  glass::stepNameEntry(false, false, false, false, 16);
  glass::stepNameEntry(false, true, false, true, 16);  // key 13: row 2, column 2
  ASSERT_EQ(top20.selectedKey, 13);
  drawOnly(ui::screens.glass.stageGrid);
  // A key's lower-left corner, inside its cell.
  auto keyCorner = [](int key) {
    const ui::Widget* cell = ui::childAt(ui::screens.glass.stageGridCells, key, 0);
    return cell ? pixelAt(cell->x + 4, cell->y + 4) : Pixel{0, 0, 0};
  };
  Pixel selected = keyCorner(13), other = keyCorner(12), below = keyCorner(24);
  EXPECT_GT(selected.sum(), other.sum() + 60);
  EXPECT_GT(selected.sum(), below.sum() + 60);
  EXPECT_NEAR(other.sum(), below.sum(), 24);

  if (const char* path = std::getenv("BROVKA_TOP20_PICTURE")) render::saveScreenshot(path, kWidth, kHeight);
  ui::releaseWidgetTree();
  render::releaseFonts();
  top20.nameEntryActive = 0;
}

}  // namespace
