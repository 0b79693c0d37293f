// SPDX-FileCopyrightText: 2026 The br-ROVKA developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The glass screen as drawn: what the screenshots show against the grid of the dump, the pause
// overlay, the two-button pause, the stage result panel, the chooser and the settings menu.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "game_runner.h"
#include "glass_screen/png_reader.h"

using testing_support::GameRun;
using testing_support::readDump;
using testing_support::runGame;
using testing_support::TempDir;

namespace {

constexpr int kW = 800, kH = 600;

// Script lines that click field variant v's button on the title screen at frame f.
std::string clickVariant(int v, int f) {
  double bw = 0.0833 * 0.6 * kW;
  int x = static_cast<int>(0.2 * kW + (v - 1) * 2 * bw + bw / 2);
  int y = static_cast<int>(kH - 0.195 * kH);
  std::ostringstream s;
  s << f << " move " << x << " " << y << "\n" << f + 2 << " button left down\n" << f + 3 << " button left up\n";
  return s.str();
}

// Script lines that press both mouse buttons at frame down and let them go at frame up: the pause.
std::string bothButtons(int down, int up) {
  std::ostringstream s;
  s << down << " button left down\n" << down << " button right down\n" << up << " button left up\n" << up
    << " button right up\n";
  return s.str();
}

std::vector<int> ints(const std::string& text) {
  std::vector<int> v;
  std::istringstream in(text);
  for (int x; in >> x;) v.push_back(x);
  return v;
}

struct Sample {
  int cls;  // -2 side wall or floor, -1 obstacle, 0 empty, 1..9 ice colour
  double rgb[3];
};

double distance(const double* a, const double* b) {
  return std::sqrt((a[0] - b[0]) * (a[0] - b[0]) + (a[1] - b[1]) * (a[1] - b[1]) + (a[2] - b[2]) * (a[2] - b[2]));
}

}  // namespace

class VariantScreenshot : public ::testing::TestWithParam<int> {};

// Every cell of the glass, sampled at the same place inside it, looks like the other cells of
// its kind and unlike the cells of every other kind: walls, obstacles, empty cells and each ice
// colour are told apart as the grid of the dump says.
TEST_P(VariantScreenshot, CellsMatchTheDumpedGrid) {
  int v = GetParam();
  TempDir dir;
  std::string script = clickVariant(v, 5);
  for (int k = 0; k < 3; ++k) script += std::to_string(40 + k * 110) + " key down VK_DOWN\n" +
                                        std::to_string(43 + k * 110) + " key up VK_DOWN\n";
  script += "480 screenshot shot.png\n480 dump d.txt\n481 quit\n";
  GameRun run = runGame(dir, {"--frame-ms", "16", "--seed", std::to_string(100 + v)}, script);
  ASSERT_EQ(run.exitCode, 0) << run.output;
  auto dump = readDump(dir.read("d.txt"));
  ASSERT_EQ(dump["glass.variant"], std::to_string(v));
  RgbImage image;
  ASSERT_TRUE(readPng(dir.file("shot.png"), image));
  int width = std::stoi(dump["glass.grid.width"]), height = std::stoi(dump["glass.grid.height"]);
  int cell = std::stoi(dump["glass.view.cellPx"]);
  int wellX = std::stoi(dump["glass.view.wellX"]), wellY = std::stoi(dump["glass.view.wellY"]);
  int figure = std::stoi(dump["glass.figurePos"]);
  ASSERT_GT(cell, 8);

  std::vector<Sample> samples;
  int cubes = 0;
  for (int r = 0; r < height; ++r) {
    std::vector<int> row = ints(dump["glass.grid.row." + std::to_string(r)]);
    ASSERT_EQ(static_cast<int>(row.size()), width);
    for (int c = 0; c < width; ++c) {
      // The falling figure and its halo cover the cells around it.
      if (figure > 0 && std::abs(r - figure / width) <= 2 && std::abs(c - figure % width) <= 2) continue;
      int value = row[c];
      bool outer = c == 0 || c == width - 1 || r == height - 1;
      int cls = value == -1 ? (outer ? -2 : -1) : value;
      if (cls > 0) ++cubes;
      // A small patch a fifth into the cell from its upper-left corner, away from the signs.
      int x0 = wellX + c * cell + cell / 5, yTop = kH - (wellY + (height - r) * cell) + cell / 5;
      Sample s{cls, {0, 0, 0}};
      for (int dy = 0; dy < 3; ++dy)
        for (int dx = 0; dx < 3; ++dx)
          for (int k = 0; k < 3; ++k) s.rgb[k] += image.at(x0 + dx, yTop + dy)[k] / 9.0;
      samples.push_back(s);
    }
  }
  EXPECT_GT(cubes, 0) << "the drops landed no cubes";
  std::map<int, std::vector<double>> mean;
  std::map<int, int> count;
  for (const Sample& s : samples) {
    auto& m = mean[s.cls];
    m.resize(3);
    for (int k = 0; k < 3; ++k) m[k] += s.rgb[k];
    ++count[s.cls];
  }
  for (auto& [cls, m] : mean)
    for (double& x : m) x /= count[cls];
  int wrong = 0;
  for (const Sample& s : samples) {
    double own = distance(s.rgb, mean[s.cls].data());
    for (auto& [cls, m] : mean) {
      // Empty cells show the background through the glass, so they vary; they need only differ
      // from walls and ice.
      if (cls == s.cls || (s.cls == 0 && cls == 0)) continue;
      if (distance(s.rgb, m.data()) < own && !(s.cls == 0 && distance(s.rgb, m.data()) > 40)) {
        ++wrong;
        break;
      }
    }
  }
  EXPECT_EQ(wrong, 0) << "of " << samples.size() << " cells in variant " << v;
}

INSTANTIATE_TEST_SUITE_P(AllVariants, VariantScreenshot, ::testing::Values(1, 2, 3, 4, 5, 6));

TEST(GlassScreen, FocusLossDrawsThePauseOverlay) {
  TempDir dir;
  std::string script = clickVariant(1, 5) + "40 screenshot play.png\n50 focus off\n55 screenshot pause.png\n"
                       "55 dump pause.txt\n56 quit\n";
  GameRun run = runGame(dir, {"--frame-ms", "16"}, script);
  ASSERT_EQ(run.exitCode, 0) << run.output;
  EXPECT_EQ(readDump(dir.read("pause.txt"))["shell.inputFocus"], "0");
  RgbImage play, pause;
  ASSERT_TRUE(readPng(dir.file("play.png"), play));
  ASSERT_TRUE(readPng(dir.file("pause.png"), pause));
  // The overlay is a blue veil over the whole window: every part turns towards (0, 0.2, 0.4).
  for (int y : {20, 300, 580}) {
    for (int x : {20, 400, 780}) {
      const uint8_t* a = play.at(x, y);
      const uint8_t* b = pause.at(x, y);
      EXPECT_NEAR(b[2], 0.3 * a[2] + 0.7 * 102, 12) << x << "," << y;
      EXPECT_NEAR(b[0], 0.3 * a[0], 12) << x << "," << y;
    }
  }
}

TEST(GlassScreen, BothMouseButtonsTogglePauseMenu) {
  TempDir dir;
  std::string script = clickVariant(2, 5) +
                       "40 button left down\n40 button right down\n42 dump open.txt\n43 button left up\n"
                       "48 dump still.txt\n"
                       "43 button right up\n50 button right down\n50 button left down\n52 dump closed.txt\n"
                       "53 button left up\n53 button right up\n54 quit\n";
  GameRun run = runGame(dir, {"--frame-ms", "16"}, script);
  ASSERT_EQ(run.exitCode, 0) << run.output;
  auto open = readDump(dir.read("open.txt"));
  auto closed = readDump(dir.read("closed.txt"));
  EXPECT_EQ(open["glass.view.menuOpen"], "1");
  EXPECT_EQ(closed["glass.view.menuOpen"], "0");
  // The game stands still while paused.
  auto still = readDump(dir.read("still.txt"));
  EXPECT_EQ(still["glass.view.menuOpen"], "1");
  EXPECT_EQ(open["glass.figurePos"], still["glass.figurePos"]);
  EXPECT_EQ(open["glass.figureRing"], still["glass.figureRing"]);
}

TEST(GlassScreen, EscapeMenuRowsWithTheKeyboard) {
  TempDir dir;
  // Esc opens the menu; right moves to the second row (turn direction) and Enter changes it;
  // right three times more reaches the dark glass, Space (a turn key) changes it; Esc closes it.
  std::string script = clickVariant(1, 5) +
                       "40 key down VK_ESCAPE\n41 key up VK_ESCAPE\n"
                       "45 key down VK_RIGHT\n46 key up VK_RIGHT\n"
                       "50 key down VK_RETURN\n51 key up VK_RETURN\n"
                       "55 key down VK_RIGHT\n56 key up VK_RIGHT\n60 key down VK_RIGHT\n61 key up VK_RIGHT\n"
                       "65 key down VK_RIGHT\n66 key up VK_RIGHT\n"
                       "70 key down VK_SPACE\n71 key up VK_SPACE\n75 dump menu.txt\n"
                       "80 key down VK_ESCAPE\n81 key up VK_ESCAPE\n85 dump after.txt\n86 quit\n";
  GameRun run = runGame(dir, {"--frame-ms", "16"}, script);
  ASSERT_EQ(run.exitCode, 0) << run.output;
  auto menu = readDump(dir.read("menu.txt"));
  auto after = readDump(dir.read("after.txt"));
  EXPECT_EQ(menu["glass.view.menuOpen"], "1");
  EXPECT_EQ(menu["glass.view.menuSelected"], "4");
  EXPECT_EQ(menu["glass.settings.turnCounterClockwise"], "0");
  EXPECT_EQ(menu["glass.view.darkGlass"], "1");
  // A tap for each step between rows, a ting for each option changed.
  EXPECT_EQ(menu["sound.played.3"], "4");
  EXPECT_EQ(menu["sound.played.1"], "2");
  EXPECT_EQ(after["glass.view.menuOpen"], "0");
}

TEST(GlassScreen, TabHeldShowsTheTopTwentyTableInPlay) {
  TempDir dir;
  std::string script = clickVariant(5, 5) + "40 dump play.txt\n41 key down VK_TAB\n44 dump held.txt\n"
                       "45 key up VK_TAB\n47 dump released.txt\n48 quit\n";
  GameRun run = runGame(dir, {"--frame-ms", "16"}, script);
  ASSERT_EQ(run.exitCode, 0) << run.output;
  EXPECT_EQ(readDump(dir.read("play.txt"))["glass.view.tableShown"], "0");
  EXPECT_EQ(readDump(dir.read("held.txt"))["glass.view.tableShown"], "1");
  EXPECT_EQ(readDump(dir.read("released.txt"))["glass.view.tableShown"], "0");
  // The live view is filled: twenty rows of the current variant's table.
  EXPECT_FALSE(readDump(dir.read("held.txt"))["top20.20"].empty());
}

// The mouse in the settings menu. Both buttons pressed together open it; neither press is also a
// click or a gesture. The pointer is free over the menu and drawn once the mouse moves: moving
// over a row selects it, a click chooses that row (and the click's gesture does not step the
// selection afterwards), a pointer resting there leaves the keys alone, and away from the rows
// the buttons step through them.
TEST(GlassScreen, TheMouseInTheSettingsMenu) {
  // Row r's centre in an 800x600 window, y from the top.
  auto row = [](int r) { return std::to_string(74 + 27 * r); };
  struct Case {
    const char* what;
    std::string input;  // after the menu opened at frame 43
    std::map<std::string, std::string> expected;
  };
  const Case cases[] = {
      {"the opening press is no click, and the pointer waits for the mouse to move",
       "",
       {{"glass.view.menuSelected", "0"}, {"glass.view.ghost", "0"}, {"glass.view.menuPointerShown", "0"}}},
      {"a click chooses the row under the pointer",
       "60 move 200 " + row(3) + "\n62 button left down\n63 button left up\n",
       {{"glass.view.menuSelected", "3"},
        {"glass.view.ghost", "1"},
        {"glass.view.menuOpen", "1"},
        {"glass.view.menuPointerShown", "1"}}},
      {"a resting pointer leaves the keys alone",
       "60 move 200 " + row(3) + "\n70 key down VK_DOWN\n71 key up VK_DOWN\n",
       {{"glass.view.menuSelected", "4"}}},
      {"away from the rows the right button steps down", "60 move 700 300\n62 button right down\n63 button right up\n",
       {{"glass.view.menuSelected", "1"}, {"glass.view.ghost", "0"}}},
  };
  for (const Case& c : cases) {
    TempDir dir;
    std::string script = clickVariant(1, 5) + bothButtons(40, 43) + c.input + "120 dump menu.txt\n121 quit\n";
    GameRun run = runGame(dir, {"--frame-ms", "16"}, script);
    ASSERT_EQ(run.exitCode, 0) << c.what << "\n" << run.output;
    auto menu = readDump(dir.read("menu.txt"));
    for (const auto& [field, value] : c.expected) EXPECT_EQ(menu[field], value) << c.what << ": " << field;
  }
}

// Closing the menu with both buttons: the figure does not also step half a second later.
TEST(GlassScreen, BothButtonsThatCloseTheMenuMoveNothing) {
  TempDir dir;
  std::string script =
      clickVariant(1, 5) + bothButtons(40, 43) + bothButtons(60, 63) + "64 dump closed.txt\n120 dump later.txt\n121 quit\n";
  GameRun run = runGame(dir, {"--frame-ms", "16"}, script);
  ASSERT_EQ(run.exitCode, 0) << run.output;
  auto closed = readDump(dir.read("closed.txt"));
  auto later = readDump(dir.read("later.txt"));
  EXPECT_EQ(closed["glass.view.menuOpen"], "0");
  int width = std::atoi(closed["glass.grid.width"].c_str());
  ASSERT_GT(width, 0);
  // The figure falls meanwhile: its column is what a stray click would change.
  EXPECT_EQ(std::atoi(later["glass.figurePos"].c_str()) % width, std::atoi(closed["glass.figurePos"].c_str()) % width);
}

// With the free-hand switch on, the pad holds the pointer in the corner on both screens, and the
// settings menu frees it only while it is open: back on the title screen through the menu's row,
// the pointer is held again wherever the mouse goes.
TEST(GlassScreen, TheMenuFreesThePointerOnlyWhileOpen) {
  TempDir dir;
  // The switch is clicked and stays selected; Down twice reaches the variant buttons, Enter starts
  // the first. Esc opens the menu, Up twice wraps round to the title-screen row, Enter takes it.
  std::string script =
      "5 move 716 290\n7 button left down\n8 button left up\n60 key down VK_DOWN\n61 key up VK_DOWN\n"
      "70 key down VK_DOWN\n71 key up VK_DOWN\n80 key down VK_RETURN\n81 key up VK_RETURN\n120 dump play.txt\n"
      "130 key down VK_ESCAPE\n131 key up VK_ESCAPE\n140 key down VK_UP\n141 key up VK_UP\n150 key down VK_UP\n"
      "151 key up VK_UP\n160 move 700 500\n162 dump menu.txt\n170 key down VK_RETURN\n171 key up VK_RETURN\n"
      "200 move 400 300\n210 dump title.txt\n211 quit\n";
  GameRun run = runGame(dir, {"--frame-ms", "16"}, script);
  ASSERT_EQ(run.exitCode, 0) << run.output;
  auto play = readDump(dir.read("play.txt"));
  auto menu = readDump(dir.read("menu.txt"));
  auto title = readDump(dir.read("title.txt"));
  ASSERT_EQ(play["shell.freeHandMode"], "1");
  ASSERT_EQ(play["shell.glassScreenActive"], "1");
  EXPECT_EQ(menu["glass.view.menuOpen"], "1");
  EXPECT_EQ(menu["shell.cursorX"] + " " + menu["shell.cursorY"], "700 100");  // y up, away from the rows
  ASSERT_EQ(title["shell.glassScreenActive"], "0");
  EXPECT_EQ(title["shell.cursorX"] + " " + title["shell.cursorY"], play["shell.cursorX"] + " " + play["shell.cursorY"]);
}
