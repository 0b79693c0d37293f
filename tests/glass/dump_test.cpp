// SPDX-FileCopyrightText: 2026 The br-ROVKA developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The glass records of the harness dump, from the real game.
#include <gtest/gtest.h>

#include "game_runner.h"

using namespace testing_support;

// Runs the game with a fixed frame length and seed, lets a script write the dump and quit, then
// checks the parsed records by name and value.
TEST(GlassDump, TheGameDumpsTheGlassRecords) {
  TempDir dir;
  GameRun run = runGame(dir, {"--frame-ms", "16", "--seed", "3"}, "3 dump d.txt\n4 quit\n");
  // A failed run stops the test here, before the dump is read, and shows the game's own output.
  ASSERT_EQ(run.exitCode, 0) << run.output;
  auto dump = readDump(dir.read("d.txt"));
  for (const char* name :
       {"glass.variant", "glass.stage", "glass.stageTarget", "glass.score", "glass.fallInterval", "glass.figurePos",
        "glass.figureCentre", "glass.figureRing", "glass.nextCentre", "glass.nextRing", "glass.gameOverState",
        "glass.chooserState", "glass.cubesCollected", "glass.stageCubes", "glass.chainCount", "glass.chainBonus",
        "glass.awaitingPlayer", "glass.campaignResult", "glass.minLineLength", "glass.chainHistogramGame",
        "glass.chainHistogramStage", "glass.sizeHistogramGame", "glass.sizeHistogramStage"})
    EXPECT_TRUE(dump.count(name)) << name;
  EXPECT_EQ(dump["glass.figureRing"], "0 0 0 0 0 0 0 0 0");
  EXPECT_EQ(dump["glass.sizeHistogramGame"], "1 2 3 4 5 6 7 8");
  int width = std::stoi(dump["glass.grid.width"]);
  int height = std::stoi(dump["glass.grid.height"]);
  ASSERT_GE(width, 11);
  ASSERT_GE(height, 13);
  for (int r = 0; r < height; ++r) EXPECT_TRUE(dump.count("glass.grid.row." + std::to_string(r))) << r;
  // Rows are numbered from 0, so with a height of 14 the records row.0 to row.13 must exist and
  // row.14 must not.
  EXPECT_FALSE(dump.count("glass.grid.row." + std::to_string(height)));
  std::string floor;
  // Walls are dumped as -1, so the floor of an 11 wide glass is eleven of them with single spaces
  // between.
  for (int c = 0; c < width; ++c) floor += c ? " -1" : "-1";
  EXPECT_EQ(dump["glass.grid.row." + std::to_string(height - 1)], floor);
}
