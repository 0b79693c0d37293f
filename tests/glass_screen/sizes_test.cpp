// SPDX-FileCopyrightText: 2026 The br-ROVKA developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The glass screen and the title screen as drawn at 800x600, 1024x768 and 1920x1080: the Top-20
// table keeps its score column with long names, the pictures keep their proportions (a moon stays
// round), the panels' text stands on a ground that hides the glass, the menu dims everything
// behind it, and panels shown together keep apart. With BROVKA_SIZES_PICTURES set to a folder, the
// frames are also saved there as PNGs to look at.
#include <GL/gl.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "gl_context.h"
#include "glass/game.h"
#include "glass/grid.h"
#include "glass/menu.h"
#include "glass/stages.h"
#include "glass/top20.h"
#include "glass/top20_draw.h"
#include "glass/view.h"
#include "platform/platform.h"
#include "platform/win.h"
#include "render/draw2d.h"
#include "render/screenshot.h"
#include "render/slots.h"
#include "render/textures.h"
#include "shell/input.h"
#include "shell/shell.h"
#include "shell/startup.h"
#include "shell/window.h"
#include "support/text.h"
#include "ui/screens.h"
#include "ui/widget.h"

using namespace glass;

namespace {

struct Size {
  int width, height;
};

std::string sizeName(const testing::TestParamInfo<Size>& info) {
  return std::to_string(info.param.width) + "x" + std::to_string(info.param.height);
}

// The back buffer as drawn, bottom row first.
struct Frame {
  int width = 0, height = 0;
  std::vector<unsigned char> rgb;
  const unsigned char* at(int x, int y) const {
    return &rgb[(static_cast<std::size_t>(y) * static_cast<std::size_t>(width) + static_cast<std::size_t>(x)) * 3];
  }
  int luminance(int x, int y) const {
    const unsigned char* p = at(x, y);
    return (2 * p[0] + 5 * p[1] + p[2]) / 8;
  }
};

class SizedScreens : public ::testing::TestWithParam<Size> {
 protected:
  std::unique_ptr<testing_support::GLContext> gl;
  int W = 0, H = 0;

  void SetUp() override {
    W = GetParam().width;
    H = GetParam().height;
    gl = std::make_unique<testing_support::GLContext>(W, H);
    ASSERT_TRUE(gl->ok());
    platform::setVirtualClock(true);
    platform::setSleeping(false);
    shell::glWindow.windowHandle = gl->window();
    setUpGlassScreen();
    ASSERT_EQ(shell::initGL(), 1);
    shell::setUpGame();
    shell::shell.windowActive = 1;
    shell::shell.inputFocus = 1;
    startExtraGame(1);
  }
  void TearDown() override {
    shell::clearKeyState();
    shell::releaseGLObjects();
    shell::glWindow.windowHandle = nullptr;
    platform::setVirtualClock(false);
    gl.reset();
  }
  void frames(int n) {
    for (int i = 0; i < n; ++i) {
      platform::advanceVirtualTime(16);
      shell::runFrame(1);
    }
  }
  Frame grab(const char* name) {
    Frame f;
    f.width = W;
    f.height = H;
    f.rgb.resize(static_cast<std::size_t>(W) * static_cast<std::size_t>(H) * 3);
    glReadBuffer(GL_BACK);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, W, H, GL_RGB, GL_UNSIGNED_BYTE, f.rgb.data());
    if (const char* folder = std::getenv("BROVKA_SIZES_PICTURES"))
      render::saveScreenshot((std::string(folder) + "/" + name + "-" + std::to_string(W) + "x" + std::to_string(H) + ".png").c_str(), W, H);
    return f;
  }
  // Every empty cell of the glass filled with cubes of one colour (0: emptied again).
  static void fillGlass(int colour) {
    GlassGrid& g = *game.grid;
    for (int i = 0; i < g.cellCount; ++i)
      if (cellAt(g, i) >= 0) setCell(g, i, colour);
  }
  // The largest difference of two frames inside w's box shrunk by inset pixels on every side.
  static int largestDifference(const Frame& a, const Frame& b, const ui::Widget* w, int inset) {
    int most = 0;
    for (int y = w->y + inset; y < w->y + w->height - inset; y += 2)
      for (int x = w->x + inset; x < w->x + w->width - inset; x += 2)
        for (int k = 0; k < 3; ++k) most = std::max(most, std::abs(a.at(x, y)[k] - b.at(x, y)[k]));
    return most;
  }
};

// A table of twelve-letter Cyrillic names with wide shares and long times.
void longNamesTable() {
  static const char* const kNames[] = {"Снегурочка12", "Дед Морозище", "Ёлочка-Ёжик!", "Щелкунчик-Ж", "Шоколадница!"};
  Top20Entry table[kTop20Rows];
  defaultTable(table);
  for (int i = 0; i < kTop20Rows; ++i) {
    std::string name = support::utf8ToCp1251(kNames[i % 5]);
    name.resize(kTop20NameBytes, ' ');
    std::copy(name.begin(), name.end(), table[i].name);
    table[i].score = 99000 - i * 1000;
    table[i].cubes = 900 + i;
    table[i].chainPoints = table[i].score / 3;
    table[i].linePoints = table[i].score / 2;
    table[i].timeMs = 3599000 - i * 61000;
  }
  std::copy(table, table + kTop20Rows, top20.storedTable);
  std::copy(table, table + kTop20Rows, top20.liveTable);
  formatRowTexts(table);
  top20.tableLoaded = 1;
}

}  // namespace

// Tab held in play shows the table: every row's score is drawn in the score column, and that
// column lies inside the table. Long names are cut in small windows and whole in large ones.
TEST_P(SizedScreens, TheTopTwentyKeepsItsScoreColumnWithLongNames) {
  frames(3);
  longNamesTable();
  shell::keys.keyDown[platform::VK_TAB] = 1;
  frames(2);
  ASSERT_TRUE(glassTableShown());
  longNamesTable();  // the live view of the first frames put the default rows back
  frames(1);
  Frame f = grab("table");
  const Top20Layout l = drawnTop20Layout();
  // The same table with other scores of the same width: only the score column may change.
  for (Top20Entry& e : top20.liveTable) e.score = e.score / 1000 * 1000 + 111;
  formatRowTexts(top20.liveTable);
  frames(1);
  Frame other = grab("table-other");
  const ui::Widget* table = ui::screens.glass.table;
  ASSERT_NE(table, nullptr);
  for (int row = 0; row < kTop20Rows; ++row) {
    const ui::Widget* score = ui::childAt(table, kTop20Rows + row + 1, 0);
    ASSERT_NE(score, nullptr);
    ASSERT_LE(score->x + l.width[3], table->x + table->width) << "the score column runs out of the table";
    int bright = 0, changed = 0;
    for (int y = score->y; y < score->y + score->height; ++y)
      for (int x = score->x; x < score->x + l.width[3]; ++x) {
        bright += f.luminance(x, y) > 140;
        changed += std::abs(f.luminance(x, y) - other.luminance(x, y)) > 60;
      }
    EXPECT_GT(bright, 10) << "nothing drawn in the score column of row " << row + 1;
    EXPECT_GT(changed, 5) << "the score column of row " << row + 1 << " does not show the score";
  }
  // What the small window gives up for it, and what the large one keeps.
  if (W == 800) {
    EXPECT_LT(l.nameBytes, kTop20NameBytes);
    EXPECT_TRUE(l.date);
  }
  if (W == 1920) {
    EXPECT_EQ(l.nameBytes, kTop20NameBytes);
    EXPECT_TRUE(l.time);
    EXPECT_TRUE(l.date);
  }
}

// The stage picture and the title picture cover the window in their own proportions: the moon
// of the first stage and the title's moon are as wide as they are tall.
TEST_P(SizedScreens, PicturesKeepTheirProportions) {
  frames(3);
  const render::TextureSlot& stage = render::textureTable.slots[render::kSlotStageBackground];
  ASSERT_GT(stage.height, 0);
  render::CoverRect c = render::coverRect(stage.width, stage.height, W, H);
  EXPECT_NEAR(c.w / c.h, static_cast<float>(stage.width) / static_cast<float>(stage.height), 0.01f);
  EXPECT_GE(c.w, static_cast<float>(W));
  EXPECT_GE(c.h, static_cast<float>(H));
  // Scrolled so that the moon (painted at 0.75, 0.12 of the picture, radius 0.045 of its width)
  // stands in the window, as far as the offset may go; nothing else over it.
  float moonFromBottom = (1.0f - 0.12f) * c.h;
  game.backgroundOffset = static_cast<int>(std::max(static_cast<float>(H) - c.h, static_cast<float>(H) / 2 - moonFromBottom));
  game.nextCentre = 0;
  glClearColor(0, 0, 0, 1);
  glClear(GL_COLOR_BUFFER_BIT);
  drawGlassScene();
  Frame f = grab("stage");
  auto radii = [&](float cx, float cy, float r, int* out) {
    int x0 = static_cast<int>(cx), y0 = static_cast<int>(cy);
    int centre = f.luminance(x0, y0), sky = f.luminance(std::clamp(static_cast<int>(cx + 3 * r), 0, W - 1), y0);
    int threshold = (centre + sky) / 2;
    const int dx[4] = {1, -1, 0, 0}, dy[4] = {0, 0, 1, -1};
    for (int d = 0; d < 4; ++d) {
      int n = 0;
      while (n < 3 * r && x0 + dx[d] * n >= 0 && x0 + dx[d] * n < W && y0 + dy[d] * n >= 0 && y0 + dy[d] * n < H &&
             f.luminance(x0 + dx[d] * n, y0 + dy[d] * n) > threshold)
        ++n;
      out[d] = n;
    }
  };
  float r = 0.045f * c.w;
  int stageMoon[4];
  radii(c.x + 0.75f * c.w, static_cast<float>(game.backgroundOffset) + moonFromBottom, r, stageMoon);
  float across = static_cast<float>(stageMoon[0] + stageMoon[1]), upDown = static_cast<float>(stageMoon[2] + stageMoon[3]);
  EXPECT_NEAR(across / upDown, 1.0f, 0.08f) << across << " x " << upDown;
  EXPECT_NEAR(across, 2 * r, 0.25f * r);

  // The title's moon: 0.9, 0.2 of its picture, radius 0.05 of its height.
  ui::showHeroChoiceScreen();
  frames(2);
  Frame title = grab("title");
  const render::TextureSlot& picture = render::textureTable.slots[render::kSlotTitleBackground];
  render::CoverRect t = render::coverRect(picture.width, picture.height, W, H);
  int titleMoon[4];
  float tr = 0.05f * t.h;
  f = title;
  radii(t.x + 0.9f * t.w, t.y + 0.8f * t.h, tr, titleMoon);
  across = static_cast<float>(titleMoon[0] + titleMoon[1]);
  upDown = static_cast<float>(titleMoon[2] + titleMoon[3]);
  EXPECT_NEAR(across / upDown, 1.0f, 0.08f) << across << " x " << upDown;
  EXPECT_NEAR(across, 2 * tr, 0.25f * tr);
}

// The result panel and the menu show nothing of the glass behind their text, and the menu dims
// everything behind it, the HUD's score too.
TEST_P(SizedScreens, PanelsStandOnAGroundThatHidesTheGlass) {
  frames(3);
  game.stageCubes = game.stageTarget;
  game.stagePause = kStagePauseMs;
  frames(120);
  ASSERT_EQ(glassView.resultShown, 1);
  const ui::Widget* panel = ui::screens.glass.resultsPanel;
  fillGlass(0);
  frames(1);
  Frame empty = grab("result-empty");
  fillGlass(4);
  frames(1);
  Frame full = grab("result-full");
  // The panel's rounded rim is left out.
  int throughPanel = largestDifference(empty, full, panel, H / 25);
  EXPECT_LE(throughPanel, 8) << "the glass shows through the result panel";

  // The menu over the play screen.
  continueAfterPanel();
  fillGlass(0);
  frames(2);
  ASSERT_EQ(glassView.resultShown, 0);
  const ui::Widget* score = ui::screens.glass.indicators[0];
  auto brightest = [&](const Frame& f) {
    int most = 0;
    for (int y = score->y; y < score->y + score->height; ++y)
      for (int x = score->x; x < score->x + score->width; ++x) most = std::max(most, f.luminance(x, y));
    return most;
  };
  int lit = brightest(grab("play"));
  openSettingsMenu();
  frames(2);
  Frame menuEmpty = grab("menu");
  EXPECT_LT(brightest(menuEmpty), lit * 6 / 10) << "the score is not dimmed behind the menu";
  fillGlass(6);
  frames(1);
  Frame menuFull = grab("menu-full");
  int throughMenu = largestDifference(menuEmpty, menuFull, ui::screens.settingsMenu, H / 60);
  EXPECT_LE(throughMenu, 8) << "the glass shows through the menu";
  std::printf("through the panel %d, the menu %d; score %d lit, %d dimmed\n", throughPanel, throughMenu, lit,
              brightest(menuEmpty));
}

// Panels that can stand on the screen together do not touch, their frames included.
TEST_P(SizedScreens, PanelsShownTogetherKeepApart) {
  const ui::GlassScreenWidgets& g = ui::screens.glass;
  const ui::Widget* pairs[][2] = {{ui::screens.settingsMenu, g.variantChooser},
                                  {ui::screens.settingsMenu, g.table},
                                  {g.variantChooser, g.table},
                                  {g.resultsPanel, g.table},
                                  {g.resultsPanel, g.stageGrid}};
  int frame = static_cast<int>(0.012 * H) + 1;
  for (const auto& p : pairs) {
    ASSERT_TRUE(p[0] && p[1]);
    const ui::Widget &a = *p[0], &b = *p[1];
    bool apart = a.x + a.width + frame <= b.x - frame || b.x + b.width + frame <= a.x - frame ||
                 a.y + a.height + frame <= b.y - frame || b.y + b.height + frame <= a.y - frame;
    EXPECT_TRUE(apart) << a.x << "," << a.y << " " << a.width << "x" << a.height << " and " << b.x << "," << b.y << " "
                       << b.width << "x" << b.height;
  }
}

INSTANTIATE_TEST_SUITE_P(ThreeSizes, SizedScreens,
                         ::testing::Values(Size{800, 600}, Size{1024, 768}, Size{1920, 1080}), sizeName);
