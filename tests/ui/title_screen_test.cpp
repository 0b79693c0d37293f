// SPDX-FileCopyrightText: 2026 The br-ROVKA developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The title screen in the real game: a click on each variant button starts that variant, the
// keyboard gets there too, Esc opens the exit panel, the corner strip minimises and its buttons
// explain themselves.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "game_runner.h"
#include "glass_screen/png_reader.h"

using testing_support::GameRun;
using testing_support::readDump;
using testing_support::runGame;
using testing_support::TempDir;

namespace {

// Centre of variant button n at 800 x 600, in the script's coordinates (y from the top).
std::string clickVariant(int n) {
  int x = 160 + 78 * (n - 1) + 19;
  int y = 600 - (96 + 21);
  return "5 move " + std::to_string(x) + " " + std::to_string(y) +
         "\n10 button left down\n12 button left up\n40 dump d.txt\n41 quit\n";
}

TEST(TitleScreen, ClickingAVariantButtonStartsThatVariant) {
  for (int n = 1; n <= 6; ++n) {
    SCOPED_TRACE(n);
    TempDir dir;
    GameRun run = runGame(dir, {"--frame-ms", "16", "--seed", "7"}, clickVariant(n));
    ASSERT_EQ(run.exitCode, 0) << run.output;
    auto dump = readDump(dir.read("d.txt"));
    EXPECT_EQ(dump["glass.variant"], std::to_string(n));
    EXPECT_EQ(dump["ui.screen"], "glass");
    EXPECT_EQ(dump["shell.glassScreenActive"], "1");
    EXPECT_EQ(dump["ui.heroChoiceScreen"], "0");
  }
}

TEST(TitleScreen, KeyboardSelectsAndPressesAVariantButton) {
  TempDir dir;
  const std::string script =
      "3 dump start.txt\n"
      "5 key down VK_DOWN\n7 key up VK_DOWN\n"
      "9 key down VK_RIGHT\n11 key up VK_RIGHT\n"
      "25 key down VK_RIGHT\n27 key up VK_RIGHT\n"
      "40 dump chosen.txt\n"
      "41 key down VK_RETURN\n43 key up VK_RETURN\n"
      "60 dump d.txt\n61 quit\n";
  GameRun run = runGame(dir, {"--frame-ms", "16"}, script);
  ASSERT_EQ(run.exitCode, 0) << run.output;
  auto start = readDump(dir.read("start.txt"));
  EXPECT_EQ(start["ui.screen"], "heroChoice");
  EXPECT_EQ(start["ui.selected"], "heroCard 1");
  EXPECT_EQ(start["ui.cornerStrip"], "1");
  EXPECT_EQ(start["ui.exitPanel"], "0");
  EXPECT_EQ(readDump(dir.read("chosen.txt"))["ui.selected"], "variantButton 3");
  auto dump = readDump(dir.read("d.txt"));
  EXPECT_EQ(dump["glass.variant"], "3");
  EXPECT_EQ(dump["ui.screen"], "glass");
}

TEST(TitleScreen, EscOpensTheExitPanelOnReleaseAndClosesItAgain) {
  TempDir dir;
  const std::string script =
      "5 key down VK_ESCAPE\n8 dump held.txt\n9 key up VK_ESCAPE\n12 dump open.txt\n"
      "15 key down VK_ESCAPE\n17 key up VK_ESCAPE\n20 dump closed.txt\n40 quit\n";
  GameRun run = runGame(dir, {"--frame-ms", "16"}, script);
  ASSERT_EQ(run.exitCode, 0) << run.output;
  EXPECT_EQ(readDump(dir.read("held.txt"))["ui.exitPanel"], "0");
  auto open = readDump(dir.read("open.txt"));
  EXPECT_EQ(open["ui.exitPanel"], "1");
  EXPECT_EQ(open["ui.exitStrip"], "1");
  auto closed = readDump(dir.read("closed.txt"));
  EXPECT_EQ(closed["ui.exitPanel"], "0");
  EXPECT_EQ(closed["ui.exitStrip"], "0");
}

TEST(TitleScreen, TheCornerMinimiseButtonMinimisesTheWindow) {
  TempDir dir;
  // The minimise button of the corner strip: 19 x 18 pixels at x 757, the top 18 rows.
  const std::string script = "5 move 766 9\n10 button left down\n12 button left up\n40 dump d.txt\n41 quit\n";
  GameRun run = runGame(dir, {"--frame-ms", "16"}, script);
  ASSERT_EQ(run.exitCode, 0) << run.output;
  auto dump = readDump(dir.read("d.txt"));
  EXPECT_EQ(dump["shell.windowActive"], "0");
  EXPECT_EQ(dump["ui.screen"], "heroChoice");
}

// The tooltip line over the notice strip at the bottom of the window: how far the band there is from
// the band of a frame with the pointer over nothing.
long tooltipBandChange(const RgbImage& shot, const RgbImage& bare) {
  long change = 0;
  for (int y = 558; y < 594; ++y)
    for (int x = 120; x < 680; ++x)
      for (int c = 0; c < 3; ++c) change += std::abs(shot.at(x, y)[c] - bare.at(x, y)[c]);
  return change;
}

RgbImage titleWithPointerAt(int x, int y) {
  TempDir dir;
  const std::string script =
      "5 move " + std::to_string(x) + " " + std::to_string(y) + "\n30 screenshot shot.png\n31 quit\n";
  GameRun run = runGame(dir, {"--frame-ms", "16", "--seed", "3"}, script);
  RgbImage shot;
  EXPECT_EQ(run.exitCode, 0) << run.output;
  EXPECT_TRUE(readPng(dir.file("shot.png"), shot));
  return shot;
}

TEST(TitleScreen, TheCornerStripButtonsHaveTooltipsAsTheOtherButtons) {
  RgbImage bare = titleWithPointerAt(30, 300);  // the sky left of the cards
  ASSERT_EQ(bare.width, 800);
  struct Case {
    const char* what;
    int x, y;
  };
  for (Case c : {Case{"variant button", 480, 483}, Case{"Esc", 740, 9}, Case{"minimise", 766, 9}, Case{"quit", 788, 9}}) {
    RgbImage shot = titleWithPointerAt(c.x, c.y);
    ASSERT_EQ(shot.width, 800) << c.what;
    EXPECT_GT(tooltipBandChange(shot, bare), 560L * 36 * 20) << c.what << ": no tooltip over the notice strip";
  }
}

}  // namespace
