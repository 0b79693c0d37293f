// SPDX-FileCopyrightText: 2026 The br-ROVKA developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The field variants: grid sizes, obstacle layouts by stage, names.
#include "glass_fixture.h"

#include "support/random.h"
#include "support/text.h"

using namespace glass;
using namespace glass_test;

namespace {

class Variants : public GlassTest {
 protected:
  // The glass of variant v at stage s as a picture.
  std::vector<std::string> layout(int v, int s) {
    GlassGrid& g = startGame(v);
    while (game.stage < s) startStage(g);
    return picture(g);
  }
  static int playingColumns(const std::string& row) {
    int n = 0;
    for (char c : row) n += c != '#';
    return n;
  }
};

}  // namespace

TEST_F(Variants, GridSizes) {
  const int sizes[8][2] = {{0, 0}, {11, 14}, {13, 15}, {13, 13}, {15, 16}, {16, 17}, {17, 17}, {13, 15}};
  for (int v = 1; v <= 7; ++v) {
    EXPECT_EQ(variantGrid(v).width, sizes[v][0]) << v;
    EXPECT_EQ(variantGrid(v).height, sizes[v][1]) << v;
  }
  EXPECT_EQ(&variantGrid(9), &variantGrid(1));
}

TEST_F(Variants, ObstacleLayouts) {
  // Variant 1: two corner blocks on the lowest playing row.
  auto v1 = layout(1, 1);
  EXPECT_EQ(v1[12], "##.......##");
  for (int r = 0; r < 12; ++r) EXPECT_EQ(v1[r], "#.........#") << r;
  // Variant 3: the narrow neck, shoulders and foot.
  auto v3 = layout(3, 1);
  EXPECT_EQ(v3[0], "##.........##");
  EXPECT_EQ(v3[1], "##.........##");
  EXPECT_EQ(v3[2], "#...........#");
  EXPECT_EQ(v3[10], "##.........##");
  EXPECT_EQ(v3[11], "###.......###");
  // Variant 4: the bottle's neck, and ten coloured cubes in two columns at stage 1 only.
  auto v4 = layout(4, 1);
  EXPECT_EQ(v4[0], "###.........###");
  EXPECT_EQ(v4[1], "##...........##");
  for (int r = 5; r <= 9; ++r) {
    std::string row = "#.............#";
    row[5] = row[9] = static_cast<char>('0' + r - 4);
    EXPECT_EQ(v4[r], row) << r;
  }
  auto v4later = layout(4, 2);
  for (int r = 2; r < 15; ++r) EXPECT_EQ(v4later[r], "#.............#") << r;
  // Variant 5: the waist narrows rows 7 to 9; row 8 keeps ten columns.
  auto v5 = layout(5, 1);
  EXPECT_EQ(v5[7], "##............##");
  EXPECT_EQ(v5[8], "###..........###");
  EXPECT_EQ(v5[9], "##............##");
  EXPECT_EQ(playingColumns(v5[8]), 10);
  EXPECT_EQ(v5[6], "#..............#");
  // Variant 6: a plus of walls around cell 144.
  GlassGrid& g6 = startGame(6);
  for (int cell : {127, 143, 144, 145, 161}) EXPECT_EQ(cellAt(g6, cell), kWall) << cell;
  int walls = 0;
  for (int i = 0; i < g6.cellCount; ++i) walls += cellAt(g6, i) == kWall;
  EXPECT_EQ(walls, 17 * 2 + 15 + 5);
}

TEST_F(Variants, SportNarrowsItsGlassByStage) {
  struct Case {
    int stage, width, lowRowWidth;
  };
  for (Case c : {Case{1, 7, 7}, Case{2, 7, 7}, Case{3, 9, 7}, Case{4, 9, 7}, Case{5, 11, 9}, Case{9, 11, 9}}) {
    auto rows = layout(2, c.stage);
    for (int r = 0; r < 13; ++r) EXPECT_EQ(playingColumns(rows[r]), c.width) << "stage " << c.stage << " row " << r;
    EXPECT_EQ(playingColumns(rows[13]), c.lowRowWidth) << "stage " << c.stage;
  }
}

TEST_F(Variants, CampaignGlassHasLockedColouredCubesBetweenWalls) {
  static int fence = 3;
  static int hero = 1;
  glassHooks.campaignFence = [] { return fence; };
  glassHooks.campaignHero = [] { return hero; };
  startCampaignGlass();
  auto rows = picture(*game.grid);
  for (int r = 0; r <= 13; ++r) EXPECT_EQ(rows[r], r % 2 == 0 ? "###.......###" : "#3#.......#1#") << r;
  // They can never settle or make a line.
  EXPECT_FALSE(settleStep(*game.grid));
  EXPECT_EQ(collectLines(), 0);

  // Fence 0 adds two walls unless the hero is hero 3; fence 4 gives hero 3 two cubes in the walls.
  fence = 0;
  startCampaignGlass();
  EXPECT_EQ(cellAt(*game.grid, 94), kWall);
  EXPECT_EQ(cellAt(*game.grid, 100), kWall);
  hero = 3;
  startCampaignGlass();
  EXPECT_EQ(cellAt(*game.grid, 94), 0);
  fence = 4;
  startCampaignGlass();
  EXPECT_EQ(cellAt(*game.grid, 93), 2);
  EXPECT_EQ(cellAt(*game.grid, 101), 2);
  // Fences 1 and 2 fill the bottom rows with cubes of their ranges.
  fence = 2;
  startCampaignGlass();
  rows = picture(*game.grid);
  for (int r : {12, 13}) {
    EXPECT_EQ(rows[r].substr(4, 2), "89") << r;
    EXPECT_EQ(rows[r].substr(7, 2), "98") << r;
    for (int c : {3, 6, 9}) EXPECT_GE(rows[r][c], '7') << r;
  }
  fence = 1;
  startCampaignGlass();
  for (int r = 10; r <= 13; ++r) {
    int c3 = cellAt(*game.grid, r * 13 + 3), c9 = cellAt(*game.grid, r * 13 + 9);
    EXPECT_TRUE(c3 >= 5 && c3 <= 9 && c9 >= 2 && c9 <= 6) << r;
  }
}

// The chooser draws a variant's shape from a grid of its own: the same layout as the game's stage,
// laid without drawing a random number or touching the running game.
TEST_F(Variants, ShapeAloneIsTheStageLayoutAndLeavesTheGameAlone) {
  for (int v = 1; v <= 6; ++v)
    for (int s : {1, 2, 3, 5, 9}) {
      std::vector<std::string> played = layout(v, s);
      const int interval = game.fallInterval, target = game.stageTarget, stage = game.stage;
      const std::vector<std::string> before = picture(*game.grid);
      const uint64_t random = support::randomState.state;
      GlassGrid shape;
      initGrid(shape, variantWidth(v), variantHeight(v));
      layOutVariantStage(shape, v, s);
      EXPECT_EQ(picture(shape), played) << "variant " << v << " stage " << s;
      EXPECT_EQ(support::randomState.state, random) << v;
      EXPECT_EQ(picture(*game.grid), before) << v;
      EXPECT_EQ(game.fallInterval, interval);
      EXPECT_EQ(game.stageTarget, target);
      EXPECT_EQ(game.stage, stage);
      destroyGrid(shape);
    }
}

TEST_F(Variants, Names) {
  EXPECT_EQ(support::cp1251ToUtf8(variantChooserName(1)), "лёгкий");
  EXPECT_EQ(support::cp1251ToUtf8(variantChooserName(6)), "помеха");
  EXPECT_EQ(support::cp1251ToUtf8(variantTooltipName(5)), "Вариации цветных линий ... Талия");
  EXPECT_STREQ(variantChooserName(7), "");
  EXPECT_STREQ(variantChooserName(0), "");
}
