// SPDX-FileCopyrightText: 2026 The br-ROVKA developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The campaign screen as the game draws it, at 800x600 and 1920x1080: a screenshot after the
// warm-up glass whose sampled pixels show the panels where their rectangles put them; and the
// victory, drawn in this process from a campaign set up as won (no play reaches it quickly).
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <string>

#include "audio/audio.h"
#include "campaign/screen.h"
#include "campaign/heroes.h"
#include "campaign/state.h"
#include "game_runner.h"
#include "glass/view.h"
#include "glass_screen/png_reader.h"
#include "platform/platform.h"
#include "render/screenshot.h"
#include "shell/harness.h"
#include "shell/labels.h"
#include "shell/shell.h"
#include "shell/startup.h"
#include "shell/window.h"
#include "support/files.h"
#include "support/random.h"
#include "ui/screens.h"

using testing_support::GameRun;
using testing_support::readDump;
using testing_support::runGame;
using testing_support::TempDir;

namespace {

struct Area {
  double fx, fy, fw, fh;  // of the window, y from the bottom
};

// Whether some pixel inside the area (window fractions) passes the test.
template <typename Test>
bool anyPixel(const RgbImage& img, const Area& a, Test test) {
  int x0 = static_cast<int>(a.fx * img.width), x1 = static_cast<int>((a.fx + a.fw) * img.width);
  int top = static_cast<int>((1.0 - a.fy - a.fh) * img.height), bottom = static_cast<int>((1.0 - a.fy) * img.height);
  for (int y = top; y < bottom; ++y)
    for (int x = x0; x < x1; ++x)
      if (test(img.at(x, y))) return true;
  return false;
}

bool yellowText(const uint8_t* p) { return p[0] > 220 && p[1] > 190 && p[2] < 170; }
bool cyanText(const uint8_t* p) { return p[0] < 170 && p[1] > 220 && p[2] > 220; }
bool gold(const uint8_t* p) { return p[0] > 170 && p[1] > 120 && p[2] < 90; }

// Hero card 1, the warm-up glass filled with Down held, left with Enter: the campaign screen
// between rounds at fence 1.
std::string toCampaignScreen(int width, int height) {
  int x = static_cast<int>(0.2187 * width), y = static_cast<int>(0.435 * height);
  return "10 move " + std::to_string(x) + " " + std::to_string(y) +
         "\n12 button left down\n14 button left up\n50 key down VK_DOWN\n1500 key up VK_DOWN\n"
         "1520 key down VK_RETURN\n1522 key up VK_RETURN\n1560 move 2 2\n1600 screenshot c.png\n"
         "1601 dump d.txt\n1602 quit\n";
}

class Pictures : public ::testing::TestWithParam<int> {};

TEST_P(Pictures, PanelsStandWhereTheirRectanglesPutThem) {
  const int width = GetParam() == 0 ? 800 : 1920, height = GetParam() == 0 ? 600 : 1080;
  TempDir dir;
  dir.write("wsize.txt", "window size\n1\n" + std::to_string(width) + " " + std::to_string(height) + "\n800 600\n");
  GameRun run = runGame(dir, {"--frame-ms", "16", "--seed", "3"}, toCampaignScreen(width, height));
  ASSERT_EQ(run.exitCode, 0) << run.output;
  ASSERT_EQ(readDump(dir.read("d.txt"))["ui.screen"], "campaign");
  RgbImage img;
  ASSERT_TRUE(readPng(dir.path + "/c.png", img));
  ASSERT_EQ(img.width, width);
  // The round button's "старт" in cyan; the top bar's phase word "усиляйся" in yellow in its
  // second cell and not in the first; the coin at the left of the coins bar; the reached fence's
  // label in yellow in the lowest fence row and not in the top one.
  EXPECT_TRUE(anyPixel(img, {0.43, 0.534, 0.11, 0.05}, cyanText));
  EXPECT_FALSE(anyPixel(img, {0.2, 0.534, 0.15, 0.05}, cyanText));
  EXPECT_TRUE(anyPixel(img, {0.3, 0.93, 0.2, 0.06}, yellowText));
  EXPECT_FALSE(anyPixel(img, {0.1, 0.93, 0.2, 0.06}, yellowText));
  EXPECT_TRUE(anyPixel(img, {0.2, 0.87, 0.06, 0.055}, gold));
  EXPECT_FALSE(anyPixel(img, {0.4, 0.87, 0.1, 0.055}, gold));
  const double rowH = 0.75 * 0.0833;
  EXPECT_TRUE(anyPixel(img, {0.035, -0.14 + 0.75 - 6 * rowH - 5 * rowH / 2, 0.11, rowH}, yellowText));
  EXPECT_FALSE(anyPixel(img, {0.035, -0.14 + 0.75 - rowH, 0.11, rowH}, yellowText));
}

INSTANTIATE_TEST_SUITE_P(Sizes, Pictures, ::testing::Values(0, 1),
                         [](const ::testing::TestParamInfo<int>& p) { return p.param == 0 ? "800x600" : "1920x1080"; });

// The victory: the "победа" panel and the picture over the lower left, the fence column gone.
// With BROVKA_DOCS_DIR set the picture is also written there as campaign-victory.png.
TEST(Victory, ThePanelAndThePictureReplaceTheFenceColumn) {
  TempDir dir;
  char oldDir[4096] = {};
  ASSERT_NE(getcwd(oldDir, sizeof oldDir), nullptr);
  ASSERT_EQ(chdir(dir.path.c_str()), 0);
  dir.write("wsize.txt", "window size\n1\n800 600\n800 600\n");
  shell::harness.options.fixedFrameMs = 16;
  shell::harness.options.seedGiven = true;
  shell::harness.options.seed = 5;
  support::setResourceBase(std::string(BROVKA_RES_DIR) + "/../");
  shell::startHarness();
  support::seedRandom(shell::harness.seedUsed);
  shell::chooseWindowSize();
  shell::loadLabelTable(shell::kLabelFile);
  ASSERT_TRUE(shell::createGLWindow(shell::glWindow.windowWidth, shell::glWindow.windowHeight));
  glass::setUpGlassScreen();
  shell::setUpGame();
  shell::shell.windowActive = 1;
  // A won campaign: hero 3 at the lair, Старгод beaten in the last round.
  campaign::chooseHero(3);
  campaign::CampaignState& c = campaign::campaign;
  c.fence = campaign::kLairFence;
  campaign::loadFenceEnemies(c.fence);
  c.victory = true;
  c.winsAtFence = 1;
  c.enemy = 9;
  c.lastWin = 1;
  c.roundNumber = 57;
  c.points = 4120;
  c.questsDone = 3;
  ui::showCampaignScreen();
  shell::shell.cursorX = 600;
  shell::shell.cursorY = 100;
  for (int i = 0; i < 3; ++i) shell::runFrame(1);
  ASSERT_TRUE(render::saveScreenshot("victory.png", shell::glWindow.windowWidth, shell::glWindow.windowHeight));
  EXPECT_EQ(campaign::campaignWidgets.fenceColumn->visible, 0);
  EXPECT_EQ(campaign::campaignWidgets.victoryPanel->visible, 1);
  if (const char* docs = std::getenv("BROVKA_DOCS_DIR"))
    std::ofstream(std::string(docs) + "/campaign-victory.png", std::ios::binary) << dir.read("victory.png");
  shell::killGLWindow();
  shell::clearLabelTable();
  RgbImage img;
  ASSERT_TRUE(readPng(dir.path + "/victory.png", img));
  ASSERT_EQ(chdir(oldDir), 0);
  // The star of the victory picture is gold inside its rectangle; the fence labels are gone.
  EXPECT_TRUE(anyPixel(img, {0.0, 0.2, 0.46, 0.43}, gold));
  EXPECT_FALSE(anyPixel(img, {0.035, 0.07, 0.11, 0.08}, yellowText));
}

}  // namespace
