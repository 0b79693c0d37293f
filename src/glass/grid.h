// SPDX-FileCopyrightText: 2026 The br-ROVKA developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The glass: a well of integer cells stored row by row, walls -1, empty 0, ice colours 1..9,
// with the operations figures, collection and stages work through.
#pragma once

#include <cstdint>
#include <memory>

namespace glass {

inline constexpr int kWall = -1;
inline constexpr int kEmpty = 0;
inline constexpr int kRingSize = 9;  // element 0 unused (always 0), 1..8 clockwise from upper left

struct GlassGrid {
  int32_t width = 0;      // cells per row, walls included; never below 7
  int32_t height = 0;     // rows, floor included; never below 11
  int32_t cellCount = 0;
  int32_t lastRow = 0;    // the floor row
  std::unique_ptr<int32_t[]> rowStart;  // height + 1 entries; the spare one stays 0
  std::unique_ptr<int32_t[]> rowEnd;
  std::unique_ptr<int32_t[]> cells;     // row-major, index = row * width + column
};

// Builds the arrays for max(width, 7) x (height <= 10 ? 11 : height) and clears the grid.
void initGrid(GlassGrid& g, int width, int height);
void destroyGrid(GlassGrid& g);
// Side columns and the floor row become walls, everything else empty.
void clearGrid(GlassGrid& g);

// The cell value; -1 outside the grid.
int cellAt(const GlassGrid& g, int i);
// Stores v unless the cell is a wall or outside (then 0); returns what was stored.
int setCell(GlassGrid& g, int i, int v);
bool isRowValid(const GlassGrid& g, int r);
// No cell of the row, walls included, is empty.
bool isRowFull(const GlassGrid& g, int r);
// Gives a cube the colour of one of its coloured orthogonal neighbours, chosen at random;
// the new colour, or 0 when nothing changed.
int recolourFromNeighbour(GlassGrid& g, int i);
// One step of gravity from the bottom up; true when any cube moved.
bool settleStep(GlassGrid& g);
// Every cube in a straight run of at least minLength equal colours along rows, columns and both
// diagonals, each cell listed once, at most capacity entries; the number written.
int findLines(const GlassGrid& g, int minLength, int* outCells, int* outColours, int capacity);

// Cell index of ring element k (1..8) around centre.
int ringCell(const GlassGrid& g, int centre, int k);
// Any cube of the ring would sit on a cell that is not empty (the centre is not tested).
bool ringCollides(const GlassGrid& g, int centre, const int* ring);
// Writes the ring's cubes in order 1..8; false at the first one that would land on a wall.
bool stampRing(GlassGrid& g, int centre, const int* ring);
// Turns the ring by |steps| 45-degree steps (positive clockwise), each position tested;
// false and the ring untouched when one is blocked.
bool rotateRing(const GlassGrid& g, int centre, int* ring, int steps);

}  // namespace glass
