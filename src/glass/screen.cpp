// SPDX-FileCopyrightText: 2026 The br-ROVKA developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The glass screen's place in the program: the seams it fills for the engine, the input and the
// gestures, the panels it shows, and the game input of a focused frame.
#include <GL/gl.h>

#include "glass/figures.h"
#include "glass/game.h"
#include "glass/hooks.h"
#include "glass/hud.h"
#include "glass/menu.h"
#include "glass/stages.h"
#include "glass/top20.h"
#include "glass/top20_draw.h"
#include "glass/variants.h"
#include "glass/view.h"
#include "platform/win.h"
#include "render/draw2d.h"
#include "render/slots.h"
#include "render/textures.h"
#include "shell/actions.h"
#include "shell/gestures.h"
#include "shell/input.h"
#include "shell/shell.h"
#include "shell/window.h"
#include "support/dump.h"
#include "ui/screens.h"
#include "ui/widget.h"

namespace glass {

GlassView glassView;

// ---- seams of the engine ------------------------------------------------------------------------

static void variantSelected(int variant) {
  layOutWell(variant, shell::glWindow.windowWidth, shell::glWindow.windowHeight);
}

// Stage backgrounds load without mipmaps: an opaque picture then filters nearest-neighbour.
static constexpr int kNoMipmaps = 0;

// The height the picture is drawn at: it covers the window in its own proportions.
static int loadBackground(const char* path) {
  if (!render::reloadTexture(render::kSlotStageBackground, path, kNoMipmaps)) return 0;
  const render::TextureSlot& s = render::textureTable.slots[render::kSlotStageBackground];
  return static_cast<int>(render::coverRect(s.width, s.height, shell::glWindow.windowWidth,
                                            shell::glWindow.windowHeight).h);
}

static int viewHeight() { return shell::glWindow.windowHeight; }

// ---- seams of the input -------------------------------------------------------------------------

bool resultPanelDismissable() {
  return shell::shell.glassScreenActive && game.awaitingPlayer && game.panelKeyLock <= 0 &&
         game.gameOverState != 5 && !settingsMenuShown() && !shell::textEntryActive();
}

static int glassKeysFree() { return game.panelKeyLock <= 0 && !glassView.menuOpen ? 1 : 0; }

bool glassInPlay() {
  return shell::shell.glassScreenActive && !settingsMenuShown() && game.gameOverState == 0 && !game.awaitingPlayer &&
         game.chooserState == 2;
}

static int pointerOverMenuRow();

bool turnKeyHeld() {
  const shell::InputAction& rotate = shell::action(shell::kActionRotate);
  for (int key : {rotate.key1, rotate.key2, rotate.key3})
    if (key > 0 && key < 256 && shell::keys.keyDown[key]) return true;
  return false;
}

void setUpGlassScreen() {
  glassHooks.variantSelected = variantSelected;
  glassHooks.loadBackground = loadBackground;
  glassHooks.viewHeight = viewHeight;
  shell::glassKeysFree = glassKeysFree;
  shell::gestureHooks.pointerTakesButtons = pointerOverMenuRow;
  installGlassScreenCallbacks();
}

// ---- the frame ----------------------------------------------------------------------------------

static int shown(const ui::Widget* w) { return w && w->visible ? 1 : 0; }

// The panels the engine switches live in the widget tree; the drawing reads them once a frame.
// The stored pieces belong to variant 3 alone, and the chooser gives way once a game runs.
void applyGlassPanelVisibility() {
  ui::GlassScreenWidgets& g = ui::screens.glass;
  if (g.chooser) g.chooser->visible = game.variant == 3 && game.chooserState == 2 ? 1 : 0;
  if (g.variantChooser && game.chooserState == 2) g.variantChooser->visible = 0;
  glassView.resultShown = shown(g.resultsPanel);
  glassView.chooserShown = shown(g.variantChooser);
  glassView.storedPiecesShown = shown(g.chooser);
  int wasOpen = glassView.menuOpen;
  glassView.menuOpen = settingsMenuShown() ? 1 : 0;
  if (glassView.menuOpen && !wasOpen) pauseSettlingSound();
  if (!glassView.menuOpen) settingsMenuClosed();
  glassView.darkGlass = ui::screens.darkGlass;
  applyGlassWidgetVisibility();
}

static bool pointerInside(int x, int y, int w, int h) {
  int cx = shell::shell.cursorX, cy = shell::shell.cursorY;
  return cx >= x && cx < x + w && cy >= y && cy < y + h;
}

// The menu row under the pointer, or -1.
static int menuRowUnderPointer() {
  for (int i = 0; i < kMenuItemCount; ++i) {
    int r[4];
    menuRowRect(i, r);
    if (pointerInside(r[0], r[1], r[2], r[3])) return i;
  }
  return -1;
}

// Shown once the mouse has moved in the open menu: a menu worked by keys or a pad shows none.
bool menuPointerShown() {
  return glassView.menuOpen != 0 && shell::shell.inputFocus == 1 && settingsMenu.pointerMoved != 0;
}

static int pointerOverMenuRow() {
  return glassView.menuOpen && shell::shell.inputFocus == 1 && menuRowUnderPointer() >= 0 ? 1 : 0;
}

// Mouse over the menu: moving over a row selects it, a click chooses the row under the pointer.
// A pointer resting over the rows leaves the keys' selection alone.
static void menuPointer(bool click) {
  int x = shell::shell.cursorX, y = shell::shell.cursorY;
  bool moved = settingsMenu.wasOpen && (x != settingsMenu.pointerX || y != settingsMenu.pointerY);
  settingsMenu.pointerX = x;
  settingsMenu.pointerY = y;
  if (!settingsMenu.wasOpen) settingsMenu.pointerMoved = 0;
  if (moved) settingsMenu.pointerMoved = 1;
  int row = menuRowUnderPointer();
  if (row < 0 || !settingsMenu.wasOpen) return;
  if (moved || click) settingsMenu.selected = row;
  if (click) chooseMenuItem(row);
}

// Both buttons went down together for the pause: neither button's press is a click or a gesture.
static void swallowBothButtons() {
  shell::swallowPress(shell::gesturePad.buttons[0]);
  shell::swallowPress(shell::gesturePad.buttons[1]);
  shell::InputAction& click = shell::action(shell::kActionClick);
  click.firstWindowLeft = 0;
  click.secondWindowLeft = 0;
  click.fired = 0;
}

// A click on the stored-pieces panel of variant 3 uses a piece.
static bool storedPanelClicked() {
  const ui::Widget* panel = ui::screens.glass.chooser;
  if (!glassView.storedPiecesShown || !panel) return false;
  return pointerInside(panel->x, panel->y, panel->width, panel->height);
}

bool runGlassGameInput() {
  using namespace shell;
  bool left = actionFired(kActionLeft) != 0, right = actionFired(kActionRight) != 0;
  bool turn = actionFired(kActionRotate) != 0, drop = actionFired(kActionDrop) != 0;
  bool click = actionFired(kActionClick) != 0;
  bool press = actionFired(kActionPress) != 0;

  // Both mouse buttons pressed together toggle the pause; that frame draws nothing.
  int both = keys.keyDown[platform::VK_LBUTTON] && keys.keyDown[platform::VK_RBUTTON];
  bool toggled = both && !glassView.bothButtonsDown;
  glassView.bothButtonsDown = both;
  if (toggled) {
    swallowBothButtons();
    toggleSettingsMenu();
    if (settingsMenuShown()) pauseSettlingSound();
    glassView.menuOpen = settingsMenuShown() ? 1 : 0;
    return false;
  }
  if (actionFired(kActionPause)) toggleSettingsMenu();
  if (settingsMenuShown() && !glassView.menuOpen) pauseSettlingSound();
  glassView.menuOpen = settingsMenuShown() ? 1 : 0;

  if (glassView.menuOpen) {
    menuPointer(click);
    stepSettingsMenu(left, right, turn, actionFired(kActionUp) != 0, actionFired(kActionDown) != 0, press);
    return true;
  }
  // A result panel also gives way to a click and to the turn of the mouse scheme. The keys take
  // their own way (the continue prompt); a turn key still held from play must not dismiss it.
  if (resultPanelDismissable() && (click || (turn && !turnKeyHeld()))) {
    // The click that goes on is not also a step of the next figure or the chooser when the
    // mouse scheme reports it, half a second later.
    if (click) dropWaitingClick(gesturePad.buttons[0]);
    continueAfterPanel();
    return true;
  }
  if (click && storedPanelClicked() && glassInPlay()) useStoredPiece();
  if (actionFired(kActionStoredPiece) && glassInPlay() && game.variant == 3) useStoredPiece();
  // The chooser also starts the game on Enter, as its hint says.
  bool chooserTurn = turn || (game.chooserState == 1 && press);
  runGlassFrame(left, right, chooserTurn, drop);
  return true;
}

bool glassTableShown() {
  if (letterGridShown()) return false;  // the name entry's keyboard takes that side of the screen
  bool held = shell::keys.keyDown[platform::VK_TAB] && !shell::textEntryActive() && !glassView.menuOpen;
  return glassView.chooserShown || (glassView.resultShown && game.gameOverState != 0) || held;
}

void dumpGlassView(support::DumpWriter& w) {
  using support::dumpInt;
  dumpInt(w, "glass.view.cellPx", glassView.cellPx);
  dumpInt(w, "glass.view.wellX", glassView.wellX);
  dumpInt(w, "glass.view.wellY", glassView.wellY);
  dumpInt(w, "glass.view.resultShown", glassView.resultShown);
  dumpInt(w, "glass.view.chooserShown", glassView.chooserShown);
  dumpInt(w, "glass.view.storedPiecesShown", glassView.storedPiecesShown);
  dumpInt(w, "glass.view.menuOpen", glassView.menuOpen);
  dumpInt(w, "glass.view.menuSelected", settingsMenu.selected);
  dumpInt(w, "glass.view.menuPointerShown", menuPointerShown() ? 1 : 0);
  dumpInt(w, "glass.view.darkGlass", glassView.darkGlass);
  dumpInt(w, "glass.view.ghost", glassView.ghost);
  dumpInt(w, "glass.view.tableShown", glassTableShown() ? 1 : 0);
  dumpTop20Layout(w);
  dumpGlassBackground(w);
  dumpInt(w, "glass.settings.turnCounterClockwise", glassSettings.turnCounterClockwise);
  dumpInt(w, "glass.settings.discreteStep", glassSettings.discreteStep);
}

}  // namespace glass
