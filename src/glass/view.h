// SPDX-FileCopyrightText: 2026 The br-ROVKA developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The glass screen as the player sees it: where the well sits in the window, which of its panels
// are shown, and the drawing and input steps the glass screen frame runs.
#pragma once

#include <cstdint>

#include "render/still.h"

namespace support {
struct DumpWriter;
}

namespace glass {

struct GlassView {
  // Layout of the current variant's well, from the window size (set when a variant is selected).
  int cellPx = 24;  // side of one cell in pixels
  int wellX = 0;    // lower-left corner of the grid (column 0, bottom of the floor row)
  int wellY = 0;
  // Panels and overlays, as this frame's widgets show them.
  int resultShown = 0;
  int chooserShown = 0;
  int storedPiecesShown = 0;
  int menuOpen = 0;        // the settings (pause) menu
  int darkGlass = 0;       // a darker gradient inside the well, the title screen's toggle
  int ghost = 0;           // a faint copy of the falling figure where it would land (a setting)
  int bothButtonsDown = 0; // both mouse buttons were down at the last frame (the pause toggle)
  int animationMs = 0;     // a free-running clock for glows and pulses
  // Nothing covers the well this frame: what moves in it (the figure, its ghost, the removal,
  // the blocking cell) and the fading points line are drawn over the still picture of the rest.
  int movingOnTop = 0;
  int focusedFrames = 0;  // drawn frames with the input focus: none of the game moves between them
  int drawnFocus = 1;     // this frame's input focus
};
extern GlassView glassView;

// Installs the glass screen's side of the engine's, the input's and the gestures' seams, and the
// callbacks of its widgets: before the screens are built (shell::initGL builds them).
void setUpGlassScreen();
// Lays the well of the current variant out in a window of width x height.
void layOutWell(int variant, int width, int height);

// Steps of the glass screen frame, in the order it runs them.
void finishSettingsTextEntry();
void applyGlassPanelVisibility();
// The game input of one focused frame; false when the two-button pause toggle acted (the frame
// then ends without drawing).
bool runGlassGameInput();
// Once a drawn frame, before any drawing: advances the glows' clock and the figure's motion and
// decides movingOnTop (inputFocus 0 = the pause veil covers everything).
void prepareGlassDrawing(int inputFocus);
// The still part of the scene; with movingOnTop the moving parts are left to drawGlassMovingParts.
void drawGlassScene();
// The key of the still picture of this frame (render/still.h): what the scene, the widgets and
// the HUD draw in plain play; 0 (draw whole) while anything covers the well.
uint64_t glassStillKey();
// After glassStillKey: what changed since the kept picture when only parts of the window did (the
// cells that changed, the HUD, the live columns, the stored pieces); the base key alone otherwise.
render::StillRegion glassStillRegion();
// The still part of this frame became the kept picture.
void glassStillTaken();
// With movingOnTop: the moving parts and the fading points line, over everything drawn before.
void drawGlassMovingParts();
// The points line of the HUD, when movingOnTop leaves it to the moving parts.
void drawGlassPointsOverlay();
// What the play HUD's values and the progress bar show (right of the well), mixed into key.
uint64_t glassHudKey(uint64_t key);
// What the key hints show (the bindings of the four glass actions), mixed into key.
uint64_t glassHintsKey(uint64_t key);
// What the live columns beside the well show, mixed into key.
uint64_t glassColumnsKey(uint64_t key);

// The result panel waits for the player and may be dismissed now (not during its key lock, a
// name entry or the settings menu): the continue prompt then takes its keys.
bool resultPanelDismissable();
// A game runs on the glass screen and nothing holds it (menu, panel, chooser, game over).
bool glassInPlay();
// A key of the turn action is down (it came from the keyboard, not from the mouse scheme).
bool turnKeyHeld();

// The settings menu (also the pause of the glass), with the dimmed exit panel behind it.
void toggleSettingsMenu();
bool settingsMenuShown();
// The pointer is drawn over the open menu, and moves freely there.
bool menuPointerShown();
void showSettingsMenu(bool shown);

// The Top-20 table panel is shown: while a variant is being chosen, on the result of a finished
// game, and in play while Tab is held (its live view then shows where the running game stands).
bool glassTableShown();

// The glass.view records of the harness dump (layout, panels, menu).
void dumpGlassView(support::DumpWriter& w);
// glass.view.background: where the stage picture is drawn (x y w h, window pixels, y up).
void dumpGlassBackground(support::DumpWriter& w);

}  // namespace glass
