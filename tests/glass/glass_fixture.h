// SPDX-FileCopyrightText: 2026 The br-ROVKA developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Shared set-up of the glass tests: a fresh game, a fixed frame length, and grids painted from
// pictures of digits ('#' wall, '.' empty, '1'..'9' a cube of that colour).
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "glass/collection.h"
#include "glass/figures.h"
#include "glass/game.h"
#include "glass/grid.h"
#include "glass/hooks.h"
#include "glass/stages.h"
#include "glass/variants.h"
#include "shell/shell.h"
#include "support/random.h"

namespace glass_test {

inline void setFrameMs(int ms) { shell::frameClock.frameMs = ms; }

// Writes the picture into the grid, row r of the picture into row r of the grid.
inline void paint(glass::GlassGrid& g, const std::vector<std::string>& rows) {
  ASSERT_EQ(static_cast<int>(rows.size()), g.height);
  for (int r = 0; r < g.height; ++r) {
    ASSERT_EQ(static_cast<int>(rows[r].size()), g.width) << "row " << r;
    for (int c = 0; c < g.width; ++c) {
      char ch = rows[r][c];
      g.cells[r * g.width + c] = ch == '#' ? glass::kWall : ch == '.' ? 0 : ch - '0';
    }
  }
}

// The grid as a picture, for readable failures.
inline std::vector<std::string> picture(const glass::GlassGrid& g) {
  std::vector<std::string> rows;
  for (int r = 0; r < g.height; ++r) {
    std::string row;
    for (int c = 0; c < g.width; ++c) {
      int v = g.cells[r * g.width + c];
      row += v < 0 ? '#' : v == 0 ? '.' : static_cast<char>('0' + (v > 9 ? 9 : v));
    }
    rows.push_back(row);
  }
  return rows;
}

inline int cellIndex(const glass::GlassGrid& g, int row, int column) { return row * g.width + column; }

// A fresh game and settings, default hooks, a fixed seed and 16 ms frames.
class GlassTest : public ::testing::Test {
 protected:
  void SetUp() override {
    glass::game = glass::GlassGame{};
    glass::glassSettings = glass::GlassSettings{};
    glass::resetGlassHooks();
    support::seedRandom(12345);
    setFrameMs(16);
  }
  void TearDown() override { glass::resetGlassHooks(); }

  // An extra game of variant v at stage 1, with the first figure not yet spawned.
  glass::GlassGrid& startGame(int v) {
    glass::startExtraGame(v);
    return *glass::game.grid;
  }

  // Runs frames of stepGlass with the same flags.
  static void frames(int count, bool left = false, bool right = false, bool turn = false, bool drop = false) {
    for (int k = 0; k < count; ++k) glass::stepGlass(left, right, turn, drop);
  }

  // Puts a figure in play at pos with the given centre and ring, past its entry delay.
  static void placeFigure(int pos, int centre, std::vector<int> ringCubes) {
    glass::game.figurePos = pos;
    glass::game.figureCentre = centre;
    for (int k = 0; k < glass::kRingSize; ++k) glass::game.figureRing[k] = 0;
    for (size_t k = 0; k < ringCubes.size() && k < 8; ++k) glass::game.figureRing[k + 1] = ringCubes[k];
    glass::game.entryDelay = 0;
    glass::game.dropLock = 0;
    glass::game.fallTimer = glass::game.fallInterval;
    glass::game.firstStepDone = true;
    glass::game.turnAnimation = 0;
  }

  // Runs frames until the settling after a landing is over (at most limit frames).
  static void settle(int limit = 400) {
    for (int k = 0; k < limit && glass::game.settleSteps > 0; ++k) glass::stepGlass(false, false, false, false);
  }
};

}  // namespace glass_test
