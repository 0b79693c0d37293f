// SPDX-FileCopyrightText: 2026 The br-ROVKA developers
// SPDX-License-Identifier: GPL-3.0-or-later
// One figure's life: making it (by variant, stage and gifts), spawning with the preview swap,
// moving, turning, dropping, landing, the brush and the stored pieces of variant 3.
#pragma once

#include "glass/grid.h"

namespace glass {

// Fills a new figure; 0 when the game must end (blocked spawn block, or the last stage is over),
// otherwise the token (1 from the gift shapes).
int makeFigure(GlassGrid& grid, int& pos, int& centre, int* ring, int token);
// Makes the next figure enter the glass and refills the preview.
void spawnFigure();
// delta -1, +1 or the grid width; true when the figure moved.
bool moveFigure(int delta);
// The brush moves over cubes and stops only at walls.
bool moveBrush(int delta);
// Stamps the figure into the grid and starts the settling.
void landFigure();
// Variant 3: the preview becomes one of the stored pieces.
void useStoredPiece();
// Variant 3: fills the first empty stored-piece slot.
void fillStoredPiece();
// Variant 3, first stage: only the middle slot holds a piece.
void setInitialStoredPieces();
// The colour count of the figures of the current variant and stage.
int figureColourCount();
// Computes spawnCells for the grid.
void computeSpawnCells(const GlassGrid& grid);

}  // namespace glass
