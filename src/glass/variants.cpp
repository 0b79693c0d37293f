// SPDX-FileCopyrightText: 2026 The br-ROVKA developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The seven field variants: grids built once for the run, names, stage layouts, and the
// campaign round's settings by fence.
#include "glass/variants.h"

#include "glass/game.h"
#include "glass/hooks.h"
#include "support/random.h"
#include "support/text.h"

namespace glass {

using support::randomInRange;

// Keeps one grid per field variant for the whole run, sized from a table indexed by variant
// number, and fills a grid with the obstacles of a stage. The accessors hand out grids, sizes and
// names. layOutStage takes variant and stage from the shared game state and first places the walls
// and cubes of that variant. For a campaign glass it then lets the fence change cells and
// overwrite game settings, so the caller needs a cleared grid and must expect the game's rules to
// change.
struct VariantShape {
  int width;
  int height;
  const char* tooltipName;
  const char* chooserName;
};

static const VariantShape kVariants[kVariantCount + 1] = {
    {11, 14, "", ""},
    {11, 14, "Вариации цветных линий ... Лёгкий"_cp, "лёгкий"_cp},
    {13, 15, "Вариации цветных линий ... Спорт"_cp, "спорт"_cp},
    {13, 13, "Вариации цветных линий ... Кувшин"_cp, "кувшин"_cp},
    {15, 16, "Вариации цветных линий ... Бутыль"_cp, "бутыль"_cp},
    {16, 17, "Вариации цветных линий ... Талия"_cp, "талия"_cp},
    {17, 17, "Вариации цветных линий ... Помеха"_cp, "помеха"_cp},
    {13, 15, "", ""},
};

// The grids live for the whole run: built before main, released at exit from variant 7 down.
static GlassGrid variantGrids[kVariantCount + 1];

// Defined after variantGrids, so it is constructed later and destroyed earlier than the array it
// works on. Slot 0 is left uninitialised, and validVariant keeps callers away from it.
struct VariantGridsLifetime {
  VariantGridsLifetime() {
    for (int v = 1; v <= kVariantCount; ++v) initGrid(variantGrids[v], kVariants[v].width, kVariants[v].height);
  }
  ~VariantGridsLifetime() {
    for (int v = kVariantCount; v >= 1; --v) destroyGrid(variantGrids[v]);
  }
};
static VariantGridsLifetime variantGridsLifetime;

static int validVariant(int v) { return v >= 1 && v <= kVariantCount ? v : 1; }

GlassGrid& variantGrid(int v) { return variantGrids[validVariant(v)]; }
int variantWidth(int v) { return kVariants[validVariant(v)].width; }
int variantHeight(int v) { return kVariants[validVariant(v)].height; }

// Unlike the sizes, a number out of range gives an empty name here, not the name of variant 1.
const char* variantTooltipName(int v) { return v >= 1 && v <= kVariantCount ? kVariants[v].tooltipName : ""; }
const char* variantChooserName(int v) { return v >= 1 && v <= kVariantCount ? kVariants[v].chooserName : ""; }

static void setAt(GlassGrid& g, int row, int column, int value) { setCell(g, row * g.width + column, value); }

// With width 13, columns 2 and 10 become inner walls and columns 3 to 9 stay open for play.
// Columns 1 and 11 alternate wall and cube from row to row. The last row is not touched.
static void layOutCampaignGlass(GlassGrid& g) {
  const int w = g.width;
  for (int r = 0; r <= g.height - 2; ++r) {
    bool even = r % 2 == 0;
    setAt(g, r, 1, even ? kWall : 3);
    setAt(g, r, w - 2, even ? kWall : 1);
    setAt(g, r, 2, kWall);
    setAt(g, r, w - 3, kWall);
  }
}

// The fence decides speed, target, colours, line length and extra cells of a campaign glass.
static void applyFenceSettings(GlassGrid& g) {
  const int w = g.width;
  const int h = g.height;
  // For the 13 by 15 campaign grid this is 195 / 2 = 97, which is row 7, column 6: the exact
  // centre.
  const int half = g.cellCount / 2;
  const int hero = hookCampaignHero();
  switch (hookCampaignFence()) {
    case 0:
      game.fallInterval = 1000;
      game.stageTarget = 25;
      game.colourCount = 6;
      game.minLineLength = 3;
      if (hero != 3) {
        // Cells 94 and 100 lie in row 7, columns 3 and 9, the outermost open columns.
        setCell(g, half - 3, kWall);
        setCell(g, half + 3, kWall);
      }
      break;
    case 1:
      game.fallInterval = 600;
      game.stageTarget = 50;
      game.colourCount = 7;
      game.minLineLength = 3;
      // Rows 10 to 13 get cubes in every other open column, and the range of values slides down by
      // one from each column to the next.
      for (int r = 10; r <= h - 2; ++r) {
        setAt(g, r, 3, randomInRange(5, 9));
        setAt(g, r, 5, randomInRange(4, 8));
        setAt(g, r, 7, randomInRange(3, 7));
        setAt(g, r, 9, randomInRange(2, 6));
      }
      break;
    case 2:
      game.fallInterval = 800;
      game.stageTarget = 28;
      game.colourCount = 7;
      game.minLineLength = 4;
      // Fills the two lowest playing rows across all seven open columns; only columns 3, 6 and 9
      // vary.
      for (int r = 12; r <= h - 2; ++r) {
        setAt(g, r, 3, randomInRange(7, 9));
        setAt(g, r, 4, 8);
        setAt(g, r, 5, 9);
        setAt(g, r, 6, randomInRange(7, 9));
        setAt(g, r, 7, 9);
        setAt(g, r, 8, 8);
        setAt(g, r, 9, randomInRange(7, 9));
      }
      break;
    case 3:
      game.fallInterval = 700;
      game.stageTarget = 36;
      game.colourCount = 7;
      game.minLineLength = 4;
      break;
    case 4:
      game.fallInterval = 900;
      game.stageTarget = 30;
      game.colourCount = 6;
      game.minLineLength = 5;
      // Hero 3 finds two cubes set into the inner walls beside the playing columns.
      if (hero == 3) {
        // Cells 93 and 101 are columns 2 and 10 of row 7, where layOutCampaignGlass has already
        // put walls. The test keeps the write inside the grid and off its side columns.
        for (int cell : {half - 4, half + 4})
          if (cell > 0 && cell < g.cellCount && cell % w != 0 && cell % w != w - 1) g.cells[cell] = 2;
      }
      break;
    case 5:
      game.fallInterval = 500;
      game.stageTarget = 75;
      game.colourCount = 6;
      game.minLineLength = 3;
      break;
    default: break;
  }
  // Stands after the switch so that it overrides the interval of whichever fence was chosen.
  if (hookTakeSlowdownItem()) game.fallInterval = 1100;
}

void layOutVariantStage(GlassGrid& g, int variant, int stage) {
  const int w = g.width;
  const int h = g.height;
  const int low = h - 2;  // the lowest playing row
  switch (variant) {
    case 2:
      // The well widens with the stage: 7 open columns up to stage 2, 9 up to stage 4, then 11
      // with just the lowest corners blocked.
      if (stage <= 2) {
        for (int r = 0; r <= low; ++r)
          for (int c : {1, 2, w - 3, w - 2}) setAt(g, r, c, kWall);
      } else if (stage <= 4) {
        for (int r = 0; r <= low; ++r)
          for (int c : {1, w - 2}) setAt(g, r, c, kWall);
        setAt(g, low, 2, kWall);
        setAt(g, low, w - 3, kWall);
      } else {
        setAt(g, low, 1, kWall);
        setAt(g, low, w - 2, kWall);
      }
      break;
    case 3:
      for (int r : {0, 1, h - 3})
        for (int c : {1, w - 2}) setAt(g, r, c, kWall);
      for (int c : {1, 2, w - 3, w - 2}) setAt(g, low, c, kWall);
      break;
    case 4: {
      for (int c : {1, 2, w - 3, w - 2}) setAt(g, 0, c, kWall);
      setAt(g, 1, 1, kWall);
      setAt(g, 1, w - 2, kWall);
      if (stage == 1) {
        // Width 15 gives l = 5, so the cubes stand in columns 5 and 9, two either side of the
        // middle. Rows 5 to 9 hold the values 1 to 5.
        int l = w / 2 - 2;
        for (int r = 5; r <= 9; ++r) {
          setAt(g, r, l, r - 4);
          setAt(g, r, l + 4, r - 4);
        }
      }
      break;
    }
    case 5: {
      // Height 17 gives m = 8: row 8 narrows by two cells a side, rows 7 and 9 by one.
      int m = h / 2;
      setAt(g, m - 1, 1, kWall);
      setAt(g, m - 1, w - 2, kWall);
      for (int c : {1, 2, w - 3, w - 2}) setAt(g, m, c, kWall);
      setAt(g, m + 1, 1, kWall);
      setAt(g, m + 1, w - 2, kWall);
      break;
    }
    case 6: {
      // 289 / 2 = 144 is row 8, column 8, so the five walls form a plus at the centre. This relies
      // on both dimensions being odd.
      int e = g.cellCount / 2;
      for (int cell : {e, e - 1, e + 1, e - w, e + w}) setCell(g, cell, kWall);
      break;
    }
    case 7: layOutCampaignGlass(g); break;
    default:  // variant 1: two corner blocks on the lowest row
      setAt(g, low, 1, kWall);
      setAt(g, low, w - 2, kWall);
      break;
  }
}

void layOutStage(GlassGrid& g) {
  // Must come before the fence settings: run later, it would put walls back over the cubes that
  // fence 4 sets into them.
  layOutVariantStage(g, game.variant, game.stage);
  if (game.variant == kCampaignVariant && game.campaignGlass) applyFenceSettings(g);
}

}  // namespace glass
