// SPDX-FileCopyrightText: 2026 The br-ROVKA developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Building the screens under the root, the keyboard selection over them, the exit panel, and the
// caption and format helpers every draw callback uses.
#include "ui/screens.h"

#include <GL/gl.h>

#include <cstdarg>
#include <cstring>

#include "platform/platform.h"
#include "platform/win.h"
#include "render/text.h"
#include "shell/input.h"
#include "shell/shell.h"
#include "shell/window.h"
#include "glass/game.h"
#include "glass/hooks.h"
#include "shell/gestures.h"
#include "shell/startup.h"
#include "support/dump.h"
#include "ui/animated.h"
#include "ui/frame_input.h"
#include "ui/screen_draw.h"

namespace ui {

// Creates the widget tree once, keeps pointers to its parts in the shared screens record, and from
// then on changes screens by flipping visible flags, not by rebuilding. buildScreens clears that
// record, installs hooks so the glass engine, gestures and start-up can call back in, then adds
// the panels in drawing order. While running, routeCampaignScreen turns the frame's keys and
// pointer into a selection or a press, and handleExitPanel turns Esc and the exit choices into
// panels, minimising or quitting. The two share minimiseLockOutMs: minimising sets it, and presses
// and clicks are dropped until it runs out.
Screens screens;
// The builders pass these callbacks on to each widget as they create it, so they have to be filled
// in before buildScreens; a later change does not reach widgets that already stand.
GlassScreenCallbacks glassScreenCallbacks;

// ---- building -----------------------------------------------------------------------------------

static constexpr int R = 1;  // relative to the parent
static constexpr int W = 0;  // relative to the window

static Widget* make(Widget* parent, WidgetCallback draw, WidgetCallback click, float fx, float fy, float fw, float fh,
                    int anchor, int relative, int visible = 1) {
  // A null parent gives a null widget, so when one creation fails everything below it quietly
  // becomes null too. That is why the builders can chain calls with few checks, and why later code
  // tests screens pointers before use.
  if (!parent) return nullptr;
  Widget* w = createWidget(parent, draw, click, fx, fy, fw, fh, anchor, relative);
  if (w) w->visible = visible;
  return w;
}

// Unpacks a draw and click pair. Either may be null, which gives a widget that only holds a place
// or only shows something.
static Widget* make(Widget* parent, const WidgetCallbacks& cb, float fx, float fy, float fw, float fh, int anchor,
                    int relative, int visible = 1) {
  return make(parent, cb.draw, cb.click, fx, fy, fw, fh, anchor, relative, visible);
}

// Numbers the cell with its subtree and replicates it.
static void grid(Widget* cell, float gapX, float gapY, int cols, int rows, int first, int descending) {
  // The cell must already have its children when it comes here, because numbering and copying work
  // on the subtree as it stands. A child added to the cell afterwards would belong to the first
  // cell alone.
  if (!cell) return;
  setCellIndex(cell, first, 1);
  replicateGrid(cell, gapX, gapY, cols, rows, first, descending);
}

// Hands its argument back, null included, so that it can wrap a make call in place.
static Widget* insideOnly(Widget* w) {
  if (w) w->drawsInside = 1;
  return w;
}

// The bands that hold cards, buttons and story lines have no callbacks: they are there to give
// their cells a common box and a common parent, and the selection code recognises cards and
// buttons by that parent.
static void buildHeroChoiceScreen() {
  Widget* screen = insideOnly(make(&rootWidget, drawTitleBackground, nullptr, 0, 0, 1, 1, kAnchorFill, W));
  screens.heroChoiceScreen = screen;
  if (!screen) return;

  screens.titleBar = insideOnly(make(screen, drawTitleBar, nullptr, 0, 0, 1, 0.08f, kAnchorUpperLeft, R));
  make(screens.titleBar, drawTitleCaption, nullptr, 0.1f, 0.2f, 0.8f, 0.7f, kAnchorLowerLeft, R);

  screens.storyBand = make(screen, nullptr, nullptr, 0, 0.7f, 1, 0.2f, kAnchorLowerLeft, W);
  if (Widget* frame = insideOnly(make(screens.storyBand, drawStoryFrame, nullptr, 0, 0, 1, 0.25f, kAnchorUpperLeft, R))) {
    make(frame, drawStoryLine, nullptr, 0, 0.25f, 1, 0.7f, kAnchorLowerLeft, R);
    // Four rows of height 0.25 fill the band exactly. The line inside the frame was made first, so
    // each copy of the frame has its own line carrying the row's number.
    grid(frame, 0, 0, 1, 4, 1, 0);
  }

  screens.extraGameLabel =
      insideOnly(make(screen, drawLineFrame, nullptr, 0.15f, 0.23f, 0.7f, 0.07f, kAnchorLowerLeft, R));
  make(screens.extraGameLabel, drawExtraGameCaption, nullptr, 0.1f, 0.25f, 0.8f, 0.7f, kAnchorLowerLeft, R);

  screens.darkGlassToggle =
      insideOnly(make(screen, drawSwitch, clickDarkGlass, 0.09f, 0.5f, 0.03f, 0.036f, kAnchorLowerLeft, R));
  // The light covers the middle 80% of the switch and would take the clicks there, so it has the
  // same click callback as the frame. selectableUnder maps it back to the frame for the keyboard
  // selection.
  insideOnly(make(screens.darkGlassToggle, drawSwitchLight, clickDarkGlass, 0.1f, 0.1f, 0.8f, 0.8f, kAnchorLowerLeft, R));
  screens.freeHandToggle =
      insideOnly(make(screen, drawSwitch, clickFreeHand, 0.88f, 0.5f, 0.03f, 0.036f, kAnchorLowerLeft, R));
  insideOnly(make(screens.freeHandToggle, drawSwitchLight, clickFreeHand, 0.1f, 0.1f, 0.8f, 0.8f, kAnchorLowerLeft, R));

  screens.heroCards = make(screen, nullptr, nullptr, 0.157f, 0.4f, 0.685f, 0.33f, kAnchorLowerLeft, W);
  if (Widget* card = insideOnly(make(screens.heroCards, drawHeroCard, clickHeroCard, 0, 0, 0.18f, 1, kAnchorUpperLeft, R))) {
    // The name chooses the hero too: a player clicks anywhere on the card.
    make(card, drawHeroName, clickHeroCard, 0.1f, 0, 0.8f, 0.12f, kAnchorLowerLeft, R);
    // Cards are numbered from 1, and the name inside a card gets the card's number, so
    // clickHeroCard finds the same index whichever of the two was clicked.
    grid(card, 0.1f, 0, kHeroCount, 1, 1, 0);
  }

  screens.variantButtons = make(screen, nullptr, nullptr, 0.2f, 0.16f, 0.6f, 0.07f, kAnchorLowerLeft, W);
  if (Widget* button = insideOnly(
          make(screens.variantButtons, drawVariantButton, clickVariantButton, 0, 0, 0.0833f, 1, kAnchorUpperLeft, R)))
    grid(button, 1.0f, 0, kVariantCount, 1, 1, 0);
}

// Text and button get no callbacks here. The OK button has a hidden flag of its own, so showing
// the panel does not show the button.
static void buildRoundResultPanel() {
  Widget* panel = make(&rootWidget, nullptr, nullptr, 0, 0, 1, 1, kAnchorFill, W, 0);
  screens.roundResultPanel = panel;
  screens.resultText = make(panel, nullptr, nullptr, 0.15f, 0.45f, 0.7f, 0.1f, kAnchorLowerLeft, R);
  screens.resultOkButton = make(panel, nullptr, nullptr, 0.3f, 0.31f, 0.4f, 0.1f, kAnchorLowerLeft, R, 0);
}

// A column of label cells numbered 8 down to 0 (and value cells beside them when given).
static Widget* resultsColumn(Widget* parent, float fx, float fw, const GlassScreenCallbacks& cb, bool withValues) {
  // withValues selects the callback set as well as the layout: the result panel's columns have
  // labels, values and a total, the live ones labels only.
  Widget* column =
      make(parent, withValues ? cb.resultsColumn : cb.liveColumn, fx, 0.2f, fw, 0.75f, kAnchorLowerLeft, R);
  if (!column) return nullptr;
  // Nine cells of height 0.1 take the top 0.9 of the column, with number 8 at the top and 0 at the
  // bottom. The tenth that remains is where the total goes.
  grid(make(column, withValues ? cb.resultsLabel : cb.liveLabel, 0, 0, 0.6f, 0.1f, kAnchorUpperLeft, R), 0, 0, 1, 9,
       8, 1);
  if (withValues) {
    // Starts at 0.65, just right of the labels that end at 0.6, and uses the same count and
    // numbering, so a label and its value in one row share an index.
    grid(make(column, cb.resultsValue, 0.65f, 0, 0.35f, 0.1f, kAnchorUpperLeft, R), 0, 0, 1, 9, 8, 1);
    make(column, cb.resultsTotal, 0, 0, 0.85f, 0.1f, kAnchorLowerCentre, R);
  }
  return column;
}

// The Top-20 table: twenty name cells and twenty score cells, numbered from 0. The rows start under
// the table's title and keep clear of its frame on both sides.
static Widget* scoreTable(const WidgetCallbacks& panel, const WidgetCallbacks& name, const WidgetCallbacks& score) {
  // Hangs from screens.glassScreen, which must therefore be set before this is called; otherwise
  // the table and its cells all come out null.
  Widget* table = insideOnly(make(screens.glassScreen, panel, 0.72f, 0.02f, 0.265f, 0.94f, kAnchorLowerLeft, W, 0));
  // The negative offset moves the first row down from the top edge. Twenty rows of 0.045 take 0.9
  // of the height, so they run from 0.06 to 0.96 and leave 0.04 free at the bottom.
  grid(make(table, name, 0.05f, -0.06f, 0.59f, 0.045f, kAnchorUpperLeft, R), 0, 0, 1, 20, 0, 0);
  grid(make(table, score, 0.65f, -0.06f, 0.31f, 0.045f, kAnchorUpperLeft, R), 0, 0, 1, 20, 0, 0);
  return table;
}

// Panels that open on demand are created hidden and switched later through their pointers in
// screens.glass. Children are created visible, so showing or hiding a panel takes one flag.
static void buildGlassScreen() {
  const GlassScreenCallbacks& cb = glassScreenCallbacks;
  GlassScreenWidgets& g = screens.glass;
  Widget* screen = make(&rootWidget, nullptr, nullptr, 0, 0, 1, 1, kAnchorFill, W, 0);
  screens.glassScreen = screen;
  if (!screen) return;

  // A third hint line under the two: the menu's and the table's keys do not fit beside the moves.
  const float hintHeights[3] = {0.02f, 0.09f, 0.16f};
  for (int i = 0; i < 3; ++i) {
    g.keyHints[i] = make(screen, cb.keyHint, 0.62f, hintHeights[i], 0.23f, 0.04f, kAnchorLowerLeft, W);
    setCellIndex(g.keyHints[i], i + 1, 1);
  }
  g.multiplier = make(screen, cb.multiplier, 0.71f, 0.3f, 0.06f, 0.04f, kAnchorLowerLeft, W);
  g.stageScore = make(screen, cb.stageScore, 0.62f, 0.37f, 0.23f, 0.05f, kAnchorLowerLeft, W);
  g.bestScore = make(screen, cb.bestScore, 0.67f, 0.42f, 0.18f, 0.04f, kAnchorLowerLeft, W);
  g.indicators[0] = make(screen, cb.indicator, 0.72f, 0.48f, 0.13f, 0.06f, kAnchorLowerLeft, W);
  g.indicators[1] = make(screen, cb.indicator, 0.64f, 0.56f, 0.2f, 0.021f, kAnchorLowerLeft, W);
  g.indicators[2] = make(screen, cb.indicator, 0.62f, 0.58f, 0.24f, 0.04f, kAnchorLowerLeft, W);
  for (int i = 0; i < 3; ++i) setCellIndex(g.indicators[i], i + 1, 1);
  g.progress = make(screen, cb.progress, 0.64f, 0.65f, 0.2f, 0.045f, kAnchorLowerLeft, W);

  // The panels' frames lie outside their boxes: they are not clipped to them.
  g.resultsPanel = insideOnly(make(screen, cb.resultsPanel, 0.01f, 0.25f, 0.67f, 0.65f, kAnchorLowerLeft, W, 0));
  if (g.resultsPanel) {
    // The columns keep clear of the panel's rim.
    g.resultsColumns[0] = resultsColumn(g.resultsPanel, 0.03f, 0.25f, cb, true);
    g.resultsColumns[1] = resultsColumn(g.resultsPanel, 0.72f, 0.25f, cb, true);
    // The last argument 0 numbers the column alone. With 1, as grid uses it, the number would
    // overwrite the 8 to 0 of the cells inside. Each cell keeps its row number and can learn its
    // side from the parent.
    setCellIndex(g.resultsColumns[0], 1, 0);
    setCellIndex(g.resultsColumns[1], 2, 0);
    g.resultsMiddle = make(g.resultsPanel, cb.resultsMiddle, 0, 0.32f, 0.4f, 0.6f, kAnchorLowerCentre, R);
    const float lineHeights[4] = {0.1f, 0.3f, 0.55f, 0.8f};
    for (int i = 0; i < 4; ++i) {
      // The four lines are numbered 1 to 4 and the two half lines below them 5 and 6, so the
      // numbers stay distinct across both callbacks. The top line is taller and ends at 0.8 + 0.2
      // = 1, the panel's upper edge.
      Widget* line = make(g.resultsMiddle, cb.resultsMiddleLine, 0, lineHeights[i], 1, i < 3 ? 0.15f : 0.2f,
                          kAnchorLowerCentre, R);
      setCellIndex(line, i + 1, 1);
    }
    setCellIndex(make(g.resultsMiddle, cb.resultsHalfLine, 0.04f, 0, 0.46f, 0.1f, kAnchorLowerLeft, R), 5, 1);
    setCellIndex(make(g.resultsMiddle, cb.resultsHalfLine, 0.54f, 0, 0.46f, 0.1f, kAnchorLowerLeft, R), 6, 1);
    g.resultsCaption = make(g.resultsPanel, cb.resultsCaption, 0.25f, 0.04f, 0.5f, 0.1f, kAnchorLowerLeft, R);
  }

  g.liveColumns = make(screen, cb.liveColumns, 0.01f, 0.25f, 0.67f, 0.65f, kAnchorLowerLeft, W);
  if (g.liveColumns) {
    g.liveColumn[0] = resultsColumn(g.liveColumns, 0, 0.28f, cb, false);
    g.liveColumn[1] = resultsColumn(g.liveColumns, 0.74f, 0.28f, cb, false);
    setCellIndex(g.liveColumn[0], 1, 0);
    setCellIndex(g.liveColumn[1], 2, 0);
  }

  g.table = scoreTable(cb.table, cb.tableName, cb.tableScore);
  g.enemyPicture = make(screen, cb.enemyPicture, 0.85f, 0.12f, 0.125f, 0.33f, kAnchorLowerLeft, W, 0);

  g.chooser = insideOnly(make(screen, cb.chooser, 0.05f, 0.02f, 0.5f, 0.12f, kAnchorLowerLeft, W, 0));
  make(g.chooser, cb.chooserHint, 0.1f, 0.71f, 0.8f, 0.26f, kAnchorLowerLeft, R);
  g.chooserCells = make(g.chooser, nullptr, nullptr, 0.05f, 0.03f, 0.9f, 0.68f, kAnchorLowerLeft, R);
  grid(make(g.chooserCells, cb.chooserCell, 0, 0, 0.3333f, 1, kAnchorUpperLeft, R), 0, 0, 3, 1, 1, 0);

  g.variantChooser = insideOnly(make(screen, cb.variantChooser, 0.03f, 0.03f, 0.67f, 0.24f, kAnchorLowerLeft, W, 0));
  make(g.variantChooser, cb.variantChooserTitle, 0.1f, 0.66f, 0.8f, 0.32f, kAnchorLowerLeft, R);
  g.variantChooserCells = make(g.variantChooser, nullptr, nullptr, 0.05f, 0.33f, 0.9f, 0.32f, kAnchorLowerLeft, R);
  grid(make(g.variantChooserCells, cb.variantChooserCell, 0, 0, 0.1667f, 1, kAnchorUpperLeft, R), 0, 0, 6, 1, 1, 0);
  make(g.variantChooser, cb.variantChooserHint, 0.1f, 0, 0.8f, 0.32f, kAnchorLowerLeft, R);

  // The name entry's letter grid stands in the strip under the result panel, clear of it.
  g.stageGrid = insideOnly(make(screen, cb.stageGrid, 0.25f, 0.014f, 0.72f, 0.2f, kAnchorLowerLeft, W, 0));
  make(g.stageGrid, cb.stageGridHead, 0.1f, 0.8f, 0.8f, 0.2f, kAnchorLowerLeft, R);
  g.stageGridCells = make(g.stageGrid, nullptr, nullptr, 0.02f, 0.2f, 0.96f, 0.6f, kAnchorLowerLeft, R);
  // Eleven columns of 0.0909 and three rows of 0.3333 fill the box, giving 33 cells numbered from
  // 1. A change to either count needs the matching cell size changed with it.
  grid(make(g.stageGridCells, cb.stageGridCell, 0, 0, 0.0909f, 0.3333f, kAnchorUpperLeft, R), 0, 0, 11, 3, 1, 0);
  make(g.stageGrid, cb.stageGridFoot, 0.1f, 0, 0.8f, 0.2f, kAnchorLowerLeft, R);

  // Works on a copy, so filling in the default draw callback leaves glassScreenCallbacks as it
  // was. A click callback that was supplied is kept even when the drawing falls back to the
  // default.
  WidgetCallbacks title = cb.titleLine;
  if (!title.draw) title.draw = drawGlassTitleLine;
  // The line moves left of its box where the corner strip's buttons would cover it: it is not
  // clipped to the box (its text stays inside the window).
  g.titleLine = insideOnly(make(screen, title, 0, 0, 0.25f, 0.02f, kAnchorUpperRight, W));
}

static void buildCornerStrip() {
  Widget* strip = make(&rootWidget, drawCornerStrip, nullptr, 0, 0, 0.12f, 0.03f, kAnchorUpperRight, W);
  screens.cornerStrip = insideOnly(strip);
  // Takes the right 45% of the strip. The Esc button spans 0.2 to 0.55 from the left, so it ends
  // where this box begins and the two do not overlap.
  Widget* inner = make(strip, nullptr, nullptr, 0, 0, 0.45f, 1, kAnchorUpperRight, R);
  screens.minimiseButton =
      insideOnly(make(inner, drawMinimiseButton, clickMinimiseButton, 0, 0, 0.45f, 1, kAnchorLowerLeft, R));
  screens.quitButton = insideOnly(make(inner, drawQuitButton, clickQuitButton, 0, 0, 0.45f, 1, kAnchorLowerRight, R));
  screens.escButton = make(strip, drawEscButton, clickEscButton, 0.2f, 0, 0.35f, 1, kAnchorUpperLeft, R);
}

// The choices have no click callbacks: minimising and quitting from here come from the frame input
// that handleExitPanel reads.
static void buildExitPanel() {
  Widget* panel = insideOnly(make(&rootWidget, drawExitPanel, nullptr, 0, 0, 1, 1, kAnchorFill, W, 0));
  screens.exitPanel = panel;
  // The strip has its own hidden flag below the hidden panel, and both must be set for it to
  // appear. This lets the glass screen raise the panel without the strip, with the settings menu
  // in its place.
  Widget* strip = insideOnly(make(panel, drawExitStrip, nullptr, 0, 0, 1, 0.15f, kAnchorUpperLeft, W, 0));
  screens.exitStrip = strip;
  screens.exitMinimise = make(strip, drawExitMinimise, nullptr, 0.15f, 0.2f, 0.25f, 0.4f, kAnchorLowerLeft, R);
  make(screens.exitMinimise, drawExitMinimiseHint, nullptr, 0, 0, 1, 0.45f, kAnchorUpperLeft, R);
  screens.exitCancel = make(strip, drawExitCancel, nullptr, 0.42f, 0.2f, 0.16f, 0.4f, kAnchorLowerLeft, R);
  screens.exitQuit = make(strip, drawExitQuit, nullptr, 0.6f, 0.2f, 0.25f, 0.4f, kAnchorLowerLeft, R);
  make(screens.exitQuit, drawExitQuitHint, nullptr, 0, 0, 1, 0.45f, kAnchorUpperLeft, R);
}

static void buildSettingsMenu() {
  const GlassScreenCallbacks& cb = glassScreenCallbacks;
  // Above the variant chooser, which it would otherwise cover.
  Widget* menu = insideOnly(make(&rootWidget, cb.settingsMenu, 0.01f, 0.3f, 0.61f, 0.66f, kAnchorLowerLeft, W, 0));
  screens.settingsMenu = menu;
  // The glass screen draws the menu whole (its head and foot lines too) over these places.
  make(menu, nullptr, nullptr, 0.15f, 0.93f, 0.7f, 0.05f, kAnchorLowerLeft, R);
  screens.settingsRows = make(menu, nullptr, nullptr, 0.05f, 0.09f, 0.9f, 0.82f, kAnchorLowerLeft, R);
  // Keeps the row height from dividing by zero when no item count was given: 0 gives one row over
  // the whole box, 8 gives rows of 0.125.
  int n = cb.settingsMenuItems > 0 ? cb.settingsMenuItems : 1;
  grid(make(screens.settingsRows, cb.settingsRow, 0, 0, 1, 1.0f / static_cast<float>(n), kAnchorUpperLeft, R), 0, 0,
       1, n, 1, 0);
  make(menu, nullptr, nullptr, 0.25f, 0.02f, 0.5f, 0.05f, kAnchorLowerLeft, R);
}

// ---- where the screens meet the glass engine and the input ---------------------------------------

static void glassScreenShown(bool visible) {
  // Hiding the glass has to bring some other screen forward: the campaign if this glass belongs to
  // it and its screen exists, otherwise the title.
  if (visible) showGlassScreen();
  else if (glass::game.campaignGlass && screens.campaignScreen) showCampaignScreen();
  else showHeroChoiceScreen();
}

// The engine's panel names do not match the field names here: its chooser is variantChooser, while
// storedPieces is the field called chooser. A panel that was never created is ignored.
static void glassPanelShown(glass::GlassPanel panel, bool visible) {
  Widget* w = nullptr;
  switch (panel) {
    case glass::GlassPanel::result: w = screens.glass.resultsPanel; break;
    case glass::GlassPanel::chooser: w = screens.glass.variantChooser; break;
    case glass::GlassPanel::storedPieces: w = screens.glass.chooser; break;
  }
  if (w) w->visible = visible ? 1 : 0;
}

static bool settingsMenuShown() { return screens.settingsMenu && screens.settingsMenu->visible; }

// Only leaves a mark, which routeCampaignScreen picks up and clears on its next call. Several
// requests before then count as one press.
static void raisePressRequest() { screens.pressRequested = 1; }

// The six panels the glass screen's frame and handlers switch.
static int missingGlassPanels() {
  const GlassScreenWidgets& g = screens.glass;
  const Widget* panels[] = {g.resultsPanel, g.chooser, g.variantChooser, g.stageGrid, g.table, screens.settingsMenu};
  int missing = 0;
  for (const Widget* w : panels)
    if (!w) ++missing;
  return missing;
}

static void installScreenHooks() {
  glass::glassHooks.showGlassScreen = glassScreenShown;
  glass::glassHooks.showPanel = glassPanelShown;
  glass::glassHooks.menuOverlayShown = settingsMenuShown;
  // The lambda picks the overload that takes only a direction and acts on the current selection.
  shell::gestureHooks.stepSelectionHorizontal = [](int dir) { stepSelectionHorizontal(dir); };
  shell::gestureHooks.stepSelectionVertical = stepSelectionVertical;
  shell::gestureHooks.raisePressRequest = raisePressRequest;
  shell::startupHooks.missingGlassPanels = missingGlassPanels;
}

void buildScreens() {
  // Clears the pointers and the state kept beside them, such as the lock-out and the Esc flags,
  // but frees no widgets. Before a second build the old tree has to go through releaseScreens.
  screens = Screens{};
  installScreenHooks();
  buildHeroChoiceScreen();
  // The campaign fills its screen; its place comes here so that the drawing order holds.
  screens.campaignScreen = make(&rootWidget, nullptr, nullptr, 0, 0, 1, 1, kAnchorFill, W, 0);
  screens.noticeStrip = make(&rootWidget, nullptr, nullptr, 0.1f, 0.025f, 0.8f, 0.05f, kAnchorLowerLeft, W, 0);
  buildRoundResultPanel();
  buildGlassScreen();
  buildCornerStrip();
  buildExitPanel();
  buildSettingsMenu();
  showStartScreens();
}

void releaseScreens() {
  // The tree goes first and the record right after it, so that no pointer to a released widget
  // stays behind in screens.
  releaseWidgetTree();
  screens = Screens{};
}

void showStartScreens() {
  for (Widget* w : {screens.heroChoiceScreen, screens.cornerStrip})
    if (w) w->visible = 1;
  for (Widget* w : {screens.campaignScreen, screens.noticeStrip, screens.roundResultPanel, screens.glassScreen,
                    screens.exitPanel, screens.exitStrip, screens.settingsMenu})
    if (w) w->visible = 0;
  // Sets the selection afresh to the first hero card, since the old one may lie on a screen that
  // was just hidden.
  screens.selectedWidget = childAt(screens.heroCards, 1, 0);
}

void showGlassScreen() {
  if (screens.heroChoiceScreen) screens.heroChoiceScreen->visible = 0;
  if (screens.campaignScreen) screens.campaignScreen->visible = 0;
  if (screens.glassScreen) screens.glassScreen->visible = 1;
  // This flag also decides what Esc opens in handleExitPanel: the settings menu while it is set,
  // the exit strip otherwise. It has to change together with the visible screen.
  shell::shell.glassScreenActive = 1;
  shell::shell.skipDrawingOnce = 1;
}

void showCampaignScreen() {
  if (screens.glassScreen) screens.glassScreen->visible = 0;
  if (screens.heroChoiceScreen) screens.heroChoiceScreen->visible = 0;
  // The settings menu and the exit panel hang from the root, so hiding the glass screen above does
  // not cover them; left alone, they would stay on top of the campaign.
  if (screens.settingsMenu) screens.settingsMenu->visible = 0;
  if (screens.exitPanel) screens.exitPanel->visible = 0;
  if (screens.campaignScreen) screens.campaignScreen->visible = 1;
  shell::shell.glassScreenActive = 0;
  shell::shell.skipDrawingOnce = 1;
}

void showHeroChoiceScreen() {
  if (screens.glassScreen) screens.glassScreen->visible = 0;
  if (screens.campaignScreen) screens.campaignScreen->visible = 0;
  if (screens.settingsMenu) screens.settingsMenu->visible = 0;
  if (screens.exitPanel) screens.exitPanel->visible = 0;
  if (screens.heroChoiceScreen) screens.heroChoiceScreen->visible = 1;
  shell::shell.glassScreenActive = 0;
  shell::shell.skipDrawingOnce = 1;
}

// ---- captions and formatting --------------------------------------------------------------------

struct CaptionColour {
  int armed = 0;
  unsigned char rgba[4] = {};
};
// A colour for one caption: setCaptionColour arms it and the next drawCaption that really draws
// uses it up. Arming twice before a caption keeps the later colour.
static CaptionColour captionColour;

void setCaptionColour(unsigned char r, unsigned char g, unsigned char b, unsigned char a) {
  captionColour.armed = 1;
  captionColour.rgba[0] = r;
  captionColour.rgba[1] = g;
  captionColour.rgba[2] = b;
  captionColour.rgba[3] = a;
}

void drawCaption(const Widget* widget, int fontNo, const char* text, float r, float g, float b, float a) {
  // Returns before the armed colour is touched, so after a null widget or text it still waits for
  // the next caption.
  if (!widget || !text) return;
  // Centres the text in the box: at x 100 with width 200, a text 120 wide starts at 140. A text
  // wider than the box gives a negative half and sticks out evenly on both sides.
  int x = widget->x + (widget->width - render::textWidth(text, fontNo)) / 2;
  if (captionColour.armed) {
    glColor4ubv(captionColour.rgba);
    captionColour.armed = 0;
  } else {
    glColor4f(r, g, b, a);
  }
  // The area is the whole window, not the widget's box, so a caption wider than its box is still
  // drawn.
  const int area[4] = {0, 0, shell::glWindow.windowWidth, shell::glWindow.windowHeight};
  render::drawText(text, fontNo, x, widget->y, area, nullptr, 0, 0);
}

// The result is returned by value, so several calls in one expression do not overwrite each other.
// Text too long for the buffer is cut but still terminated, and a null format gives an empty text.
FormattedText formatText(const char* format, ...) {
  FormattedText out;
  std::memset(out.text, 0, sizeof out.text);
  if (!format) return out;
  va_list args;
  va_start(args, format);
  std::vsnprintf(out.text, sizeof out.text, format, args);
  va_end(args);
  return out;
}

// ---- keyboard selection -------------------------------------------------------------------------

void pointerPosition(int& x, int& y) {
  x = shell::shell.cursorX;
  y = shell::shell.cursorY;
}

// Checks the widget and all its ancestors, because hiding a panel leaves its children's own flags
// set. A null widget counts as shown, so callers test for null first.
bool isShown(const Widget* w) {
  for (; w; w = w->parent)
    if (!w->visible) return false;
  return true;
}

static bool isChildOf(const Widget* w, const Widget* panel) { return w && panel && w->parent == panel; }

// From a row slot to the slot of the same index in another row, clamped to that row.
static Widget* sameIndexIn(const Widget* row, int index) { return childAt(row, index, 1); }

// With a campaign dialog open the vertical step stays inside it.
static bool stepInsideDialog(Widget* panel, Widget* close, int up) {
  if (!panel || !panel->visible) return false;
  const CampaignScreenWidgets& c = screens.campaign;
  Widget*& sel = screens.selectedWidget;
  Widget* target = nullptr;
  if (isChildOf(sel, c.equipmentRow)) target = up ? close : sameIndexIn(c.bagRow, sel->index);
  else if (isChildOf(sel, c.bagRow)) target = up ? close : sameIndexIn(c.beltRow, sel->index);
  else if (isChildOf(sel, c.beltRow)) target = close;
  else target = childAt(c.equipmentRow, 1, 0);
  if (target) sel = target;
  // True means the dialog is open, even if there was nothing to move to. The caller then stops, so
  // the selection cannot slip to widgets behind the dialog.
  return true;
}

void stepSelectionVertical(int up) {
  Widget*& sel = screens.selectedWidget;
  if (!sel) return;
  const CampaignScreenWidgets& c = screens.campaign;
  // A selection left on a hidden widget is first moved to the round button, and the step then
  // continues from there.
  if (!isShown(sel) && c.roundButton) sel = c.roundButton;
  if (stepInsideDialog(c.questPanel, c.questClose, up) || stepInsideDialog(c.jewelerPanel, c.jewelerClose, up) ||
      stepInsideDialog(c.smithPanel, c.smithClose, up))
    return;
  // Explicit links between widgets win over the general rules below, which apply only where no
  // link is set.
  if (Widget* target = up ? sel->navUp : sel->navDown) {
    sel = target;
    return;
  }
  // Off the title screen the move is left to hopToNeighbourPanel. On the title there are just two
  // rows, so up and down do the same: from a card to the button of the same number, from anything
  // else to the cards.
  if (!screens.heroChoiceScreen || !screens.heroChoiceScreen->visible) {
    hopToNeighbourPanel(sel, up);
    return;
  }
  Widget* target = isChildOf(sel, screens.heroCards) ? childAt(screens.variantButtons, sel->index, 1)
                                                      : childAt(screens.heroCards, sel->index, 1);
  if (target) sel = target;
}

void stepSelectionHorizontal(int dir) { stepSelectionHorizontal(screens.selectedWidget, dir); }

int pressSelectedWidget() {
  if (!screens.selectedWidget) return 0;
  return routePointer(kKeyboardPressCode, screens.selectedWidget);
}

// Widgets of the title screen the keyboard can select: the cards, the variant buttons, the toggles.
static Widget* selectableUnder(Widget* w) {
  if (!w) return nullptr;
  if (w->parent == screens.heroCards || w->parent == screens.variantButtons) return w;
  // The name inside a card stands for the card, so the selection lands on the card itself, where
  // the vertical step looks for it.
  if (w->parent && w->parent->parent == screens.heroCards) return w->parent;
  if (w == screens.darkGlassToggle || w == screens.freeHandToggle) return w;
  if (w->parent && (w->parent == screens.darkGlassToggle || w->parent == screens.freeHandToggle)) return w->parent;
  return nullptr;
}

static Widget* hoveredIn(Widget* w) {
  if (!w || !w->visible) return nullptr;
  // Goes through the children backwards because later ones are drawn on top, and asks them before
  // the widget itself. The result is the uppermost, innermost hovered widget; a hidden widget
  // rules out its whole subtree.
  for (auto it = w->children.rbegin(); it != w->children.rend(); ++it)
    if (Widget* h = hoveredIn(*it)) return h;
  return w->hovered ? w : nullptr;
}

void routeCampaignScreen() {
  static int lastCursorX = -1, lastCursorY = -1;
  const FrameInput& in = frameInput;
  bool locked = screens.minimiseLockOutMs > 0;
  // At most one step is taken per call, with up before down, left and right. It comes before the
  // press, so a step and a press in the same frame act on the newly selected widget.
  if (in.stepUp) stepSelectionVertical(1);
  else if (in.stepDown) stepSelectionVertical(0);
  else if (in.stepLeft) stepSelectionHorizontal(-1);
  else if (in.stepRight) stepSelectionHorizontal(1);
  bool press = in.press || screens.pressRequested;
  // Cleared even while locked, so a press requested during the lock-out is lost rather than
  // carried out when it ends.
  screens.pressRequested = 0;
  // A press that was handled ends the frame here, before the pointer click, so one frame does not
  // trigger both. The stored cursor position is not updated either, so a movement in this frame is
  // still noticed in the next.
  if (press && !locked && pressSelectedWidget()) return;
  routePointer(locked ? 0 : in.click, nullptr);
  // The pointer takes the selection only when it moves. Otherwise a cursor resting on a card would
  // undo each keyboard step at once.
  bool moved = shell::shell.cursorX != lastCursorX || shell::shell.cursorY != lastCursorY;
  lastCursorX = shell::shell.cursorX;
  lastCursorY = shell::shell.cursorY;
  // Comes after routePointer, so that the hovered flags it reads belong to the current cursor
  // position.
  if (moved && screens.heroChoiceScreen && screens.heroChoiceScreen->visible)
    if (Widget* target = selectableUnder(hoveredIn(screens.heroChoiceScreen))) screens.selectedWidget = target;
}

// ---- the exit panel -----------------------------------------------------------------------------

void minimiseFromScreens() {
  if (screens.exitPanel) screens.exitPanel->visible = 0;
  if (screens.exitStrip) screens.exitStrip->visible = 0;
  // Discards the rest of this frame's input, so the key that chose minimising is not acted on
  // again by code that runs later.
  dropFrameInput();
  shell::shell.inputFocus = 0;
  platform::minimiseWindow(shell::glWindow.windowHandle);
  screens.minimiseLockOutMs = kMinimiseLockOutMs;
}

void handleExitPanel() {
  Widget* panel = screens.exitPanel;
  Widget* strip = screens.exitStrip;
  if (!panel || !strip) return;
  // The lock-out set by minimiseFromScreens runs down here, and until it has expired neither Esc
  // nor the exit choices do anything. routeCampaignScreen only reads the value, so this function
  // must keep being called for its lock to end.
  if (!countDownExpired(screens.minimiseLockOutMs)) return;
  if (strip->visible) {
    if (frameInput.minimiseChoice) {
      minimiseFromScreens();
      return;
    }
    if (frameInput.quitChoice) {
      shell::shell.quitRequested = 1;
      return;
    }
  }
  // While the settings menu is open, Esc is not handled here, so closing the menu is not this
  // function's task.
  if (screens.settingsMenu && screens.settingsMenu->visible) return;
  if (frameInput.escapeDown) {
    // An Esc that cancels a name being typed (the entry is still there, its flag already set)
    // does only that, however long it is held.
    if (shell::textEntry.entryResult != nullptr) screens.escEndedTextEntry = 1;
    if (!screens.escEndedTextEntry) screens.escWasDown = 1;
    return;
  }
  screens.escEndedTextEntry = 0;
  // The panel switches when Esc is released, not when it goes down. If the key is held for ten
  // frames, each sets escWasDown and the eleventh, with the key up, switches once.
  if (!screens.escWasDown) return;
  screens.escWasDown = 0;
  panel->visible = !panel->visible;
  if (shell::shell.glassScreenActive) {
    // The menu is hidden whenever this point is reached, because a visible one returned earlier,
    // so the switch opens it.
    if (screens.settingsMenu) screens.settingsMenu->visible = !screens.settingsMenu->visible;
  } else {
    strip->visible = !strip->visible;
  }
}

// ---- dump ---------------------------------------------------------------------------------------

void describeWidget(const Widget* w, char* out, std::size_t size) {
  if (!w) {
    std::snprintf(out, size, "none");
    return;
  }
  struct Known {
    const Widget* parentOrSelf;
    const char* name;
    bool cell;
  };
  const Known known[] = {
      {screens.heroCards, "heroCard", true},
      {screens.variantButtons, "variantButton", true},
      {screens.darkGlassToggle, "darkGlassToggle", false},
      {screens.freeHandToggle, "freeHandToggle", false},
      {screens.minimiseButton, "minimiseButton", false},
      {screens.quitButton, "quitButton", false},
      {screens.escButton, "escButton", false},
      {screens.campaign.roundButton, "roundButton", false},
  };
  for (const Known& k : known) {
    // Skips parts that were never created. Without this, a null entry would match a widget that
    // has no parent, and it would be dumped under a wrong name.
    if (!k.parentOrSelf) continue;
    // Only direct children of the row match, giving for example "heroCard 3". The name inside that
    // card goes on to the hook and, if that declines, ends as "widget 3".
    if (k.cell && w->parent == k.parentOrSelf) {
      std::snprintf(out, size, "%s %d", k.name, w->index);
      return;
    }
    if (!k.cell && w == k.parentOrSelf) {
      std::snprintf(out, size, "%s", k.name);
      return;
    }
  }
  if (screenHooks.describeWidget && screenHooks.describeWidget(w, out, static_cast<int>(size))) return;
  std::snprintf(out, size, "widget %d", w->index);
}

// The order decides if more than one screen is flagged visible: glass before campaign before
// title.
static const char* visibleScreenName() {
  if (screens.glassScreen && screens.glassScreen->visible) return "glass";
  if (screens.campaignScreen && screens.campaignScreen->visible) return "campaign";
  if (screens.heroChoiceScreen && screens.heroChoiceScreen->visible) return "heroChoice";
  return "none";
}

void dumpScreens(support::DumpWriter& out) {
  char name[64];
  support::dumpText(out, "ui.screen", visibleScreenName());
  describeWidget(screens.selectedWidget, name, sizeof name);
  support::dumpText(out, "ui.selected", name);
  describeWidget(hoveredIn(&rootWidget), name, sizeof name);
  support::dumpText(out, "ui.hovered", name);
  // Reads only the widget's own flag, unlike isShown, so a strip can be reported as 1 while the
  // panel around it is hidden.
  auto shown = [](const Widget* w) { return w && w->visible ? 1 : 0; };
  support::dumpInt(out, "ui.heroChoiceScreen", shown(screens.heroChoiceScreen));
  support::dumpInt(out, "ui.glassScreen", shown(screens.glassScreen));
  support::dumpInt(out, "ui.cornerStrip", shown(screens.cornerStrip));
  support::dumpInt(out, "ui.exitPanel", shown(screens.exitPanel));
  support::dumpInt(out, "ui.exitStrip", shown(screens.exitStrip));
  support::dumpInt(out, "ui.settingsMenu", shown(screens.settingsMenu));
  support::dumpInt(out, "ui.darkGlass", screens.darkGlass);
  support::dumpInt(out, "ui.minimiseLockOutMs", screens.minimiseLockOutMs);
}

}  // namespace ui
