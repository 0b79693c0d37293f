// SPDX-FileCopyrightText: 2026 The br-ROVKA developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The glass grid: building, clearing, cell access, gravity, line finding, ring tests and turns.
#include "glass/grid.h"

#include <cstring>

#include "support/random.h"

namespace glass {

static constexpr int kMinWidth = 7;
static constexpr int kMinHeight = 11;
// Grids up to this many cells mark listed cells in a table instead of searching the list.
static constexpr int kMarkedCellsMax = 1024;

void initGrid(GlassGrid& g, int width, int height) {
  destroyGrid(g);
  g.width = width < kMinWidth ? kMinWidth : width;
  g.height = height <= kMinHeight - 1 ? kMinHeight : height;
  g.cellCount = g.width * g.height;
  g.lastRow = g.height - 1;
  g.cells = std::make_unique<int32_t[]>(static_cast<size_t>(g.cellCount));
  g.rowStart = std::make_unique<int32_t[]>(static_cast<size_t>(g.height) + 1);
  g.rowEnd = std::make_unique<int32_t[]>(static_cast<size_t>(g.height) + 1);
  for (int r = 0; r < g.height; ++r) {
    g.rowStart[r] = r * g.width;
    g.rowEnd[r] = r * g.width + g.width - 1;
  }
  clearGrid(g);
}

void destroyGrid(GlassGrid& g) {
  g.cells.reset();
  g.rowStart.reset();
  g.rowEnd.reset();
  g.width = g.height = g.cellCount = g.lastRow = 0;
}

void clearGrid(GlassGrid& g) {
  if (!g.cells) return;
  for (int i = 0; i < g.cellCount; ++i) {
    int column = i % g.width;
    int row = i / g.width;
    bool wall = column == 0 || column == g.width - 1 || row == g.lastRow;
    g.cells[i] = wall ? kWall : kEmpty;
  }
}

int cellAt(const GlassGrid& g, int i) {
  if (i < 0 || i >= g.cellCount) return kWall;
  return g.cells[i];
}

int setCell(GlassGrid& g, int i, int v) {
  if (cellAt(g, i) == kWall) return 0;
  g.cells[i] = v;
  return v;
}

bool isRowValid(const GlassGrid& g, int r) { return r >= 0 && r <= g.lastRow; }

bool isRowFull(const GlassGrid& g, int r) {
  if (!isRowValid(g, r)) return false;
  for (int i = g.rowStart[r]; i <= g.rowEnd[r]; ++i)
    if (g.cells[i] == kEmpty) return false;
  return true;
}

int recolourFromNeighbour(GlassGrid& g, int i) {
  int own = cellAt(g, i);
  if (own == kWall || own == kEmpty) return 0;
  const int neighbours[4] = {i - 1, i + 1, i - g.width, i + g.width};
  int kept[4];
  int keptCount = 0;
  for (int n : neighbours) {
    int v = cellAt(g, n);
    if (v > 0) kept[keptCount++] = v;
  }
  if (keptCount == 0) return 0;
  int colour = kept[support::randomInRange(0, keptCount - 1)];
  g.cells[i] = colour;
  return colour;
}

bool settleStep(GlassGrid& g) {
  bool moved = false;
  int32_t* cells = g.cells.get();
  for (int i = g.cellCount - 1; i >= 0; --i) {
    int below = i + g.width;
    if (cells[i] > 0 && below < g.cellCount && cells[below] == kEmpty) {
      cells[below] = cells[i];
      cells[i] = kEmpty;
      moved = true;
    }
  }
  return moved;
}

// The running list of found cells; marks which cells are already listed.
struct LineList {
  int* cells;
  int* colours;
  int capacity;
  int count;
  bool useMarks;
  uint8_t marked[kMarkedCellsMax];
};

static bool isListed(const LineList& list, int cell) {
  if (list.useMarks) return list.marked[cell] != 0;
  for (int k = 0; k < list.count; ++k)
    if (list.cells[k] == cell) return true;
  return false;
}

// Lists the cells of a run of runLength cells ending just before index end on a line of step.
static void listRun(LineList& list, int end, int step, int runLength, int colour, bool testListed) {
  int cell = end - runLength * step;
  for (int k = 0; k < runLength; ++k, cell += step) {
    if (list.count >= list.capacity) return;
    if (testListed && isListed(list, cell)) continue;
    list.cells[list.count] = cell;
    list.colours[list.count] = colour;
    list.count += 1;
    if (list.useMarks) list.marked[cell] = 1;
  }
}

// Scans one straight line of count cells from start by step and lists its long runs.
static void scanLine(const GlassGrid& g, LineList& list, int minLength, int start, int step, int count,
                     bool testListed) {
  int runLength = 0;
  int runColour = 0;
  const int32_t* cells = g.cells.get();
  for (int k = 0, i = start; k <= count; ++k, i += step) {
    // One position past the end reads as a wall, so the last run is always closed.
    int v = k < count ? cells[i] : kWall;
    if (runLength > 0 && v == runColour) {
      runLength += 1;
      continue;
    }
    if (runLength >= minLength) listRun(list, i, step, runLength, runColour, testListed);
    runLength = 0;
    if (v > 0) {
      runColour = v;
      runLength = 1;
    }
  }
}

static int minInt(int a, int b) { return a < b ? a : b; }

int findLines(const GlassGrid& g, int minLength, int* outCells, int* outColours, int capacity) {
  if (minLength < 2 || !g.cells || capacity <= 0) return 0;
  LineList list;
  list.cells = outCells;
  list.colours = outColours;
  list.capacity = capacity;
  list.count = 0;
  list.useMarks = g.cellCount <= kMarkedCellsMax;
  if (list.useMarks) std::memset(list.marked, 0, static_cast<size_t>(g.cellCount));
  const int w = g.width;
  const int rows = g.height;
  // Rows: one pass over all indices; the side walls break runs between rows.
  scanLine(g, list, minLength, 0, 1, g.cellCount, false);
  // Columns, top to bottom.
  for (int c = 0; c < w; ++c) scanLine(g, list, minLength, c, w, rows, true);
  // Down-right diagonals from column 0 of every row but the floor, then from the top row.
  for (int r = 0; r < g.lastRow; ++r) scanLine(g, list, minLength, r * w, w + 1, minInt(rows - r, w), true);
  for (int c = 1; c <= w - 2; ++c) scanLine(g, list, minLength, c, w + 1, minInt(rows, w - c), true);
  // Up-right diagonals from column 1 of every row, then from the floor row.
  for (int r = 0; r <= g.lastRow; ++r) scanLine(g, list, minLength, r * w + 1, 1 - w, minInt(r + 1, w - 1), true);
  for (int c = 1; c <= w - 2; ++c)
    scanLine(g, list, minLength, g.lastRow * w + c, 1 - w, minInt(rows, w - c), true);
  return list.count;
}

int ringCell(const GlassGrid& g, int centre, int k) {
  const int w = g.width;
  switch (k) {
    case 1: return centre - w - 1;
    case 2: return centre - w;
    case 3: return centre - w + 1;
    case 4: return centre + 1;
    case 5: return centre + w + 1;
    case 6: return centre + w;
    case 7: return centre + w - 1;
    case 8: return centre - 1;
    default: return centre;
  }
}

bool ringCollides(const GlassGrid& g, int centre, const int* ring) {
  for (int k = 1; k <= 8; ++k)
    if (ring[k] != 0 && cellAt(g, ringCell(g, centre, k)) != kEmpty) return true;
  return false;
}

bool stampRing(GlassGrid& g, int centre, const int* ring) {
  for (int k = 1; k <= 8; ++k) {
    if (ring[k] == 0) continue;
    int cell = ringCell(g, centre, k);
    if (cellAt(g, cell) == kWall) return false;
    g.cells[cell] = ring[k];
  }
  return true;
}

bool rotateRing(const GlassGrid& g, int centre, int* ring, int steps) {
  int d = 1;
  if (steps < 0) {
    d = -1;
    steps = -steps;
  }
  int copy[kRingSize] = {};
  for (int k = 1; k <= 8; ++k) copy[k] = ring[k];
  for (int s = 0; s < steps; ++s) {
    int turned[kRingSize] = {};
    for (int k = 1; k <= 8; ++k) {
      int to = k + d;
      if (to > 8) to = 1;
      if (to < 1) to = 8;
      turned[to] = copy[k];
    }
    if (ringCollides(g, centre, turned)) return false;
    for (int k = 1; k <= 8; ++k) copy[k] = turned[k];
  }
  for (int k = 1; k <= 8; ++k) ring[k] = copy[k];
  ring[0] = 0;
  return true;
}

}  // namespace glass
