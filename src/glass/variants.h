// SPDX-FileCopyrightText: 2026 The br-ROVKA developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The seven field variants: their grids, names, obstacle layouts and the campaign round's
// settings by fence.
#pragma once

#include "glass/grid.h"

namespace glass {

inline constexpr int kVariantCount = 7;
inline constexpr int kCampaignVariant = 7;

// The grid of variant v (1..7; anything else gives variant 1's).
GlassGrid& variantGrid(int v);
// Width and height of variant v's grid.
int variantWidth(int v);
int variantHeight(int v);
// The start-menu tooltip and the chooser label (Windows-1251); "" for a variant without one.
const char* variantTooltipName(int v);
const char* variantChooserName(int v);
// Lays the current variant's obstacles for the current stage into the cleared grid; in a
// campaign round also applies the fence's settings.
void layOutStage(GlassGrid& grid);
// Lays variant's obstacles for the given stage into the cleared grid, and nothing else: no random
// choice and no setting of the game changes (variant 7 gets its campaign shape without a fence's).
void layOutVariantStage(GlassGrid& grid, int variant, int stage);

}  // namespace glass
