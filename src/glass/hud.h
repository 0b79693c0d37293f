// SPDX-FileCopyrightText: 2026 The br-ROVKA developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The glass screen's widgets as the player sees them: the callbacks that draw each of them from
// its own rectangle, and the pieces the panels share (ground, frame, a line of text fitted to a box).
#pragma once

#include "ui/widget.h"

namespace glass {

// Puts the glass screen's callbacks into ui::glassScreenCallbacks; before the screens are built.
void installGlassScreenCallbacks();

// Each frame before drawing: which of the glass screen's widgets are shown (the play HUD, the
// live columns beside the well, the table, the letter grid, the enemy picture), and where the
// live columns stand beside the current well.
void applyGlassWidgetVisibility();

// How a line of text stands in its box.
enum class TextAlign { left, centre, right };

// Draws text with font in w's box, vertically centred, in the current colour; a line wider than
// the box is drawn smaller to fit it (down to a readable size).
void drawFittedText(const ui::Widget* w, const char* text, int font, TextAlign align);
void drawFittedText(int x, int y, int width, int height, const char* text, int font, TextAlign align);
// A panel's frosted ground over w's box at alpha (1 = as opaque as the picture), and its bevelled
// frame just outside the box.
void drawPanelGround(const ui::Widget* w, float alpha);
void drawPanelFrame(const ui::Widget* w);

}  // namespace glass
