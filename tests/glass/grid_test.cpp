// The glass grid: building, clearing, access, gravity, line finding, ring tests and turns.
#include <algorithm>
#include <utility>

#include "glass_fixture.h"

using namespace glass;
using namespace glass_test;

namespace {

// Ties initGrid and destroyGrid to a scope, so a grid is also released when a failing ASSERT
// leaves the test early.
struct OwnedGrid {
  GlassGrid g;
  OwnedGrid(int w, int h) { initGrid(g, w, h); }
  ~OwnedGrid() { destroyGrid(g); }
};

}  // namespace

TEST(GlassGrid, InitClampsTheSizeAndClearsToWallsAndFloor) {
  struct Case {
    int w, h, wantW, wantH;
  };
  // Width and height are raised separately to at least 7 and 11: 5x8 grows in both, 7x10 only in
  // height, and larger sizes stay as asked.
  for (Case c : {Case{5, 8, 7, 11}, Case{7, 11, 7, 11}, Case{7, 10, 7, 11}, Case{17, 17, 17, 17}}) {
    OwnedGrid o(c.w, c.h);
    EXPECT_EQ(o.g.width, c.wantW);
    EXPECT_EQ(o.g.height, c.wantH);
    EXPECT_EQ(o.g.cellCount, c.wantW * c.wantH);
    EXPECT_EQ(o.g.lastRow, c.wantH - 1);
    // rowStart and rowEnd are both inclusive cell indexes: in a 7x11 grid the last row runs from
    // 70 to 76.
    EXPECT_EQ(o.g.rowStart[c.wantH - 1], (c.wantH - 1) * c.wantW);
    EXPECT_EQ(o.g.rowEnd[c.wantH - 1], c.wantH * c.wantW - 1);
  }
  OwnedGrid o(11, 14);
  EXPECT_EQ(cellAt(o.g, 0), kWall);
  EXPECT_EQ(cellAt(o.g, 10), kWall);
  // The top row is open between its two side walls; there is no ceiling. The floor is row 13,
  // which is cells 13 * 11 = 143 to 153.
  for (int i = 1; i <= 9; ++i) EXPECT_EQ(cellAt(o.g, i), 0);
  for (int i = 143; i <= 153; ++i) EXPECT_EQ(cellAt(o.g, i), kWall);
}

TEST(GlassGrid, OutsideReadsAsWallAndWallsRefuseWrites) {
  OwnedGrid o(11, 14);
  EXPECT_EQ(cellAt(o.g, -1), kWall);
  EXPECT_EQ(cellAt(o.g, o.g.cellCount), kWall);
  // setCell returns the value it stored, or 0 when it refuses because the target is a wall or lies
  // outside the grid.
  EXPECT_EQ(setCell(o.g, 0, 5), 0);
  EXPECT_EQ(cellAt(o.g, 0), kWall);
  EXPECT_EQ(setCell(o.g, -3, 5), 0);
  EXPECT_EQ(setCell(o.g, o.g.cellCount, 5), 0);
  EXPECT_EQ(setCell(o.g, 12, 5), 5);
  EXPECT_EQ(cellAt(o.g, 12), 5);
  // The floor has no empty cell and so counts as full. Row 14 does not, although single cells
  // outside the grid read as wall.
  EXPECT_TRUE(isRowFull(o.g, 13));
  EXPECT_FALSE(isRowFull(o.g, 0));
  EXPECT_FALSE(isRowFull(o.g, 14));
  EXPECT_FALSE(isRowFull(o.g, -1));
}

TEST(GlassGrid, SettleStepDropsFloatingColumnsOneRowPerStep) {
  OwnedGrid o(7, 11);
  paint(o.g, {"#.....#", "#.....#", "#.....#", "#.3...#", "#.4...#", "#.....#", "#.....#", "#.....#",
              "#.....#", "#.2..1#", "#######"});
  // One step moves the whole floating stack down together: the 3 goes from row 3 to 4 and the 4
  // from row 4 to 5, with their order kept.
  EXPECT_TRUE(settleStep(o.g));
  EXPECT_EQ(cellAt(o.g, cellIndex(o.g, 4, 2)), 3);
  EXPECT_EQ(cellAt(o.g, cellIndex(o.g, 5, 2)), 4);
  EXPECT_EQ(cellAt(o.g, cellIndex(o.g, 3, 2)), 0);
  while (settleStep(o.g)) {
  }
  // The stack comes to rest on the 2 in row 9, so the 4 ends in row 8 and the 3 in row 7. From
  // then on settleStep returns false.
  EXPECT_EQ(picture(o.g)[7], "#.3...#");
  EXPECT_EQ(picture(o.g)[8], "#.4...#");
  EXPECT_FALSE(settleStep(o.g));
}

TEST(GlassGrid, FindLinesInAllFourDirections) {
  struct Case {
    const char* name;
    std::vector<std::string> rows;
    int minLength;
    // Counts cells, not lines: a row and a column of three that share one cell give 3 + 3 - 1 = 5.
    int found;
  };
  const std::vector<Case> cases = {
      {"row of three", {"#.....#", "#.....#", "#.....#", "#.....#", "#.....#", "#.....#", "#.....#", "#.....#",
                        "#.....#", "#.111.#", "#######"}, 3, 3},
      {"row of two", {"#.....#", "#.....#", "#.....#", "#.....#", "#.....#", "#.....#", "#.....#", "#.....#",
                      "#.....#", "#.11.1#", "#######"}, 3, 0},
      {"row and column sharing a cell", {"#.....#", "#.....#", "#.....#", "#.....#", "#.....#", "#.....#",
                                         "#.....#", "#...2.#", "#...2.#", "#.222.#", "#######"}, 3, 5},
      {"down-right diagonal", {"#.....#", "#.....#", "#.....#", "#.....#", "#.....#", "#.....#", "#4....#",
                               "#.4...#", "#..4..#", "#.123.#", "#######"}, 3, 3},
      {"up-right diagonal", {"#.....#", "#.....#", "#.....#", "#.....#", "#.....#", "#.....#", "#.....#",
                             "#...5.#", "#..51.#", "#.523.#", "#######"}, 3, 3},
      {"two colours in one row", {"#.....#", "#.....#", "#.....#", "#.....#", "#.....#", "#.....#", "#.....#",
                                  "#.....#", "#.....#", "#11222#", "#######"}, 3, 3},
      {"runs do not join across rows", {"#.....#", "#.....#", "#.....#", "#.....#", "#.....#", "#.....#",
                                        "#.....#", "#.....#", "#3....#", "#...33#", "#######"}, 3, 0},
      {"four needed", {"#.....#", "#.....#", "#.....#", "#.....#", "#.....#", "#.....#", "#.....#", "#.....#",
                       "#.....#", "#.666.#", "#######"}, 4, 0},
      {"a length below 2 finds nothing", {"#.....#", "#.....#", "#.....#", "#.....#", "#.....#", "#.....#",
                                          "#.....#", "#.....#", "#.....#", "#.666.#", "#######"}, 1, 0},
  };
  for (const Case& c : cases) {
    OwnedGrid o(7, 11);
    paint(o.g, c.rows);
    int cells[499];
    int colours[499];
    EXPECT_EQ(findLines(o.g, c.minLength, cells, colours, 499), c.found) << c.name;
  }
}

// A run of three anywhere in the glass is found, in each of the four directions: every start
// cell, near the walls, the floor and the top as well as in the middle, on a glass wider than tall
// and one taller than wide.
TEST(GlassGrid, FindLinesFindsARunAtEveryPlace) {
  struct Direction {
    const char* name;
    int dr, dc;
  };
  // Four directions are enough, because a run read from its other end is the same run.
  const Direction directions[] = {{"row", 0, 1}, {"column", 1, 0}, {"down-right", 1, 1}, {"up-right", -1, 1}};
  // Both sizes are above the minimum, so initGrid keeps them and w can stand in for the grid's
  // width in the index sums below.
  for (auto [w, h] : {std::pair{11, 14}, std::pair{17, 11}}) {
    OwnedGrid o(w, h);
    for (const Direction& d : directions)
      for (int r = 0; r < o.g.lastRow; ++r)
        for (int c = 1; c < w - 1; ++c) {
          // The last cell of the run. Starts whose run would leave the top or touch the floor or
          // right wall are skipped; no direction goes left, so the left wall needs no test.
          const int er = r + 2 * d.dr, ec = c + 2 * d.dc;
          if (er < 0 || er >= o.g.lastRow || ec >= w - 1) continue;
          // Without this, runs from earlier places would stay in the glass and be counted too.
          clearGrid(o.g);
          for (int k = 0; k < 3; ++k) setCell(o.g, (r + k * d.dr) * w + c + k * d.dc, 6);
          int cells[64];
          int colours[64];
          int found = findLines(o.g, 3, cells, colours, 64);
          ASSERT_EQ(found, 3) << d.name << " from row " << r << " column " << c << " of " << w << "x" << h;
          // Sorting makes the check independent of the order in which findLines reports cells.
          std::sort(cells, cells + 3);
          // The lowest index is the start of the run, except for up-right, where it is the end. In
          // width 11 a run from row 5, column 3 covers 58, 48 and 38, so first is 38 and step is
          // 10.
          const int first = d.dr < 0 ? er * w + ec : r * w + c;
          const int step = d.dr < 0 ? w - 1 : d.dr * w + d.dc;
          for (int k = 0; k < 3; ++k) EXPECT_EQ(cells[k], first + k * step) << d.name << " " << r << "," << c;
        }
  }
}

TEST(GlassGrid, FindLinesListsEachCellOnceWithItsColourAndRespectsCapacity) {
  OwnedGrid o(7, 11);
  paint(o.g, {"#.....#", "#.....#", "#.....#", "#.....#", "#.....#", "#.....#", "#.....#", "#77777#",
              "#77777#", "#77777#", "#######"});
  int cells[499];
  int colours[499];
  int count = findLines(o.g, 3, cells, colours, 499);
  // Every cell of the 3 by 5 block lies on several runs, yet the count is the plain 15 cells.
  EXPECT_EQ(count, 15);
  std::vector<int> seen(o.g.cellCount, 0);
  for (int k = 0; k < count; ++k) {
    EXPECT_EQ(colours[k], 7);
    EXPECT_EQ(++seen[cells[k]], 1) << "cell " << cells[k] << " listed twice";
  }
  // With room for 4 the result is the number of entries listed, not the 15 that match.
  EXPECT_EQ(findLines(o.g, 3, cells, colours, 4), 4);
}

TEST(GlassGrid, FindLinesSeesRunsBeyondAnObstacleOnTheSameLine) {
  OwnedGrid o(9, 11);
  paint(o.g, {"#.......#", "#.......#", "#.......#", "#.......#", "#.......#", "#.......#", "#.......#",
              "#.......#", "#.......#", "#111#222#", "#########"});
  int cells[499];
  int colours[499];
  // The wall in column 4 ends the first run but not the search of the row, so both threes count.
  EXPECT_EQ(findLines(o.g, 3, cells, colours, 499), 6);
}

TEST(GlassGrid, RingCollisionAndStamping) {
  OwnedGrid o(7, 11);
  int centre = cellIndex(o.g, 5, 3);
  // Ring places go clockwise from the upper left at 1: 2 is above, 4 right, 6 below and 8 left.
  // Index 0 is not a place, and a 0 entry is no cube.
  int ring[9] = {0, 0, 2, 0, 0, 0, 0, 0, 0};
  EXPECT_FALSE(ringCollides(o.g, centre, ring));
  setCell(o.g, centre, 4);  // the centre cell itself is not tested
  EXPECT_FALSE(ringCollides(o.g, centre, ring));
  setCell(o.g, centre - o.g.width, 1);
  EXPECT_TRUE(ringCollides(o.g, centre, ring));
  int atWall[9] = {0, 0, 0, 0, 0, 0, 0, 0, 3};
  EXPECT_TRUE(ringCollides(o.g, cellIndex(o.g, 5, 1), atWall));
  // Stamping stops at the first cube over a wall; earlier ones stay written.
  int stamped[9] = {0, 0, 5, 0, 0, 0, 0, 0, 6};
  // Place 2 is written before place 8 meets the wall, so a false result does not mean that the
  // grid is unchanged.
  EXPECT_FALSE(stampRing(o.g, cellIndex(o.g, 3, 1), stamped));
  EXPECT_EQ(cellAt(o.g, cellIndex(o.g, 2, 1)), 5);
  EXPECT_EQ(cellAt(o.g, cellIndex(o.g, 3, 0)), kWall);
}

TEST(GlassGrid, RotateRingTurnsByQuarterStepsThroughTheIntermediateCell) {
  OwnedGrid o(7, 11);
  int centre = cellIndex(o.g, 5, 3);
  struct Case {
    int steps;
    int to;
  };
  // A step is an eighth of a turn, clockwise when positive, and places wrap round: from 2, two
  // steps back pass 1 and reach 8, and eight steps return to 2.
  for (Case c : {Case{2, 4}, Case{-2, 8}, Case{1, 3}, Case{8, 2}, Case{-1, 1}}) {
    int ring[9] = {0, 0, 7, 0, 0, 0, 0, 0, 0};
    ASSERT_TRUE(rotateRing(o.g, centre, ring, c.steps)) << c.steps;
    for (int k = 1; k <= 8; ++k) EXPECT_EQ(ring[k], k == c.to ? 7 : 0) << "steps " << c.steps << " element " << k;
  }
  // The 45-degree cell on the way (upper right for a clockwise turn) is taken: no turn.
  setCell(o.g, ringCell(o.g, centre, 3), 1);
  int ring[9] = {0, 0, 7, 0, 0, 0, 0, 0, 0};
  EXPECT_FALSE(rotateRing(o.g, centre, ring, 2));
  // A refused turn leaves the ring as it was, so the same ring can be turned the other way below,
  // through the free place 1.
  EXPECT_EQ(ring[2], 7);
  EXPECT_EQ(ring[4], 0);
  EXPECT_TRUE(rotateRing(o.g, centre, ring, -2));
  EXPECT_EQ(ring[8], 7);
}

TEST(GlassGrid, RecolourFromNeighbour) {
  OwnedGrid o(7, 11);
  paint(o.g, {"#.....#", "#.....#", "#.....#", "#.....#", "#.....#", "#.....#", "#.....#", "#.....#",
              "#..3.3#", "#.21..#", "#######"});
  support::seedRandom(7);
  int lone = cellIndex(o.g, 8, 5);
  // The wall to the right of this cube is not taken as a colour.
  EXPECT_EQ(recolourFromNeighbour(o.g, lone), 0);  // no coloured neighbour
  EXPECT_EQ(cellAt(o.g, lone), 3);
  EXPECT_EQ(recolourFromNeighbour(o.g, cellIndex(o.g, 7, 4)), 0);  // empty cell
  EXPECT_EQ(recolourFromNeighbour(o.g, 0), 0);                     // wall
  bool sawLeft = false, sawAbove = false;
  for (int k = 0; k < 50; ++k) {
    // The previous round has recoloured this cell, so its colour 1 is put back before each draw.
    o.g.cells[cellIndex(o.g, 9, 3)] = 1;
    int v = recolourFromNeighbour(o.g, cellIndex(o.g, 9, 3));
    ASSERT_TRUE(v == 2 || v == 3) << v;
    EXPECT_EQ(cellAt(o.g, cellIndex(o.g, 9, 3)), v);
    sawLeft |= v == 2;
    sawAbove |= v == 3;
  }
  // The cube has a 2 on its left and a 3 above; seeing both shows that the choice is drawn rather
  // than fixed to one side.
  EXPECT_TRUE(sawLeft && sawAbove);
}
