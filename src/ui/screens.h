// SPDX-FileCopyrightText: 2026 The br-ROVKA developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The screens built under the root widget: the hero choice (title) screen, the campaign screen's
// place, the glass screen's widgets, the corner strip, the exit panel and the settings menu; the
// keyboard selection over them, the exit panel's handling, and the caption and format helpers.
#pragma once

#include <cstdio>

#include "ui/widget.h"

namespace support {
struct DumpWriter;
}

namespace ui {

inline constexpr int kHeroCount = 5;
inline constexpr int kVariantCount = 6;
inline constexpr int kMinimiseLockOutMs = 1000;
// The press code the keyboard hands to routePointer (the mouse gives 1 left, 2 right).
inline constexpr int kKeyboardPressCode = 3;

// A draw and a click callback for one role of the glass screen; both may be null.
struct WidgetCallbacks {
  WidgetCallback draw = nullptr;
  WidgetCallback click = nullptr;
};

// The callbacks the glass screen's drawing puts on its widgets. Fill it before buildScreens;
// what stays null gives a widget without that callback.
struct GlassScreenCallbacks {
  WidgetCallbacks keyHint, multiplier, stageScore, bestScore, indicator, progress;
  WidgetCallbacks resultsPanel, resultsColumn, resultsLabel, resultsValue, resultsTotal, resultsMiddle,
      resultsMiddleLine, resultsHalfLine, resultsCaption;
  WidgetCallbacks liveColumns, liveColumn, liveLabel;
  WidgetCallbacks table, tableName, tableScore, enemyPicture;
  WidgetCallbacks chooser, chooserHint, chooserCell;
  WidgetCallbacks variantChooser, variantChooserTitle, variantChooserCell, variantChooserHint;
  WidgetCallbacks stageGrid, stageGridHead, stageGridCell, stageGridFoot;
  WidgetCallbacks titleLine;  // null draw = the title text in its default colours
  WidgetCallbacks settingsMenu, settingsRow;
  int settingsMenuItems = 10;  // rows of the settings menu: one per item of the glass's menu
};
extern GlassScreenCallbacks glassScreenCallbacks;

// Widgets of the glass screen the game switches or reads later.
struct GlassScreenWidgets {
  Widget* keyHints[3] = {};  // from the bottom line up
  Widget* multiplier = nullptr;  // "x%1d"
  Widget* stageScore = nullptr;  // "%s %2d (+%d)"
  Widget* bestScore = nullptr;   // "+%d лучший"
  Widget* indicators[3] = {};
  Widget* progress = nullptr;  // fence or stage progress
  Widget* resultsPanel = nullptr;
  Widget* resultsColumns[2] = {};  // each: label cells 8..0, value cells 8..0, a total line
  Widget* resultsMiddle = nullptr;
  Widget* resultsCaption = nullptr;
  Widget* liveColumns = nullptr;
  Widget* liveColumn[2] = {};  // label cells 8..0
  Widget* table = nullptr;     // Top-20: name cells 0..19, then score cells 0..19
  Widget* enemyPicture = nullptr;  // a campaign glass's enemy; the campaign gives its callback
  Widget* chooser = nullptr;
  Widget* chooserCells = nullptr;  // cells 1..3
  Widget* variantChooser = nullptr;
  Widget* variantChooserCells = nullptr;  // cells 1..6
  Widget* stageGrid = nullptr;            // the name-entry letter grid
  Widget* stageGridCells = nullptr;       // cells 1..33 (11 x 3)
  Widget* titleLine = nullptr;
};

// Places of the campaign's widgets that this module's logic reads; the campaign fills them.
struct CampaignScreenWidgets {
  Widget* roundButton = nullptr;
  Widget* equipmentRow = nullptr;
  Widget* bagRow = nullptr;
  Widget* beltRow = nullptr;
  Widget* questPanel = nullptr;
  Widget* jewelerPanel = nullptr;
  Widget* smithPanel = nullptr;
  Widget* questClose = nullptr;
  Widget* jewelerClose = nullptr;
  Widget* smithClose = nullptr;
};

struct Screens {
  Widget* heroChoiceScreen = nullptr;
  Widget* campaignScreen = nullptr;
  Widget* noticeStrip = nullptr;  // also the tooltip's panel
  Widget* roundResultPanel = nullptr;
  Widget* resultText = nullptr;
  Widget* resultOkButton = nullptr;
  Widget* glassScreen = nullptr;
  Widget* cornerStrip = nullptr;
  Widget* minimiseButton = nullptr;
  Widget* quitButton = nullptr;
  Widget* escButton = nullptr;
  Widget* exitPanel = nullptr;
  Widget* exitStrip = nullptr;
  Widget* exitMinimise = nullptr;
  Widget* exitCancel = nullptr;
  Widget* exitQuit = nullptr;
  Widget* settingsMenu = nullptr;
  Widget* settingsRows = nullptr;  // rows 1..n

  // The hero choice screen.
  Widget* titleBar = nullptr;
  Widget* storyBand = nullptr;  // line frames 1..4
  Widget* extraGameLabel = nullptr;
  Widget* darkGlassToggle = nullptr;
  Widget* freeHandToggle = nullptr;
  Widget* heroCards = nullptr;       // cards 1..5
  Widget* variantButtons = nullptr;  // buttons 1..6

  GlassScreenWidgets glass;
  CampaignScreenWidgets campaign;

  Widget* selectedWidget = nullptr;  // the keyboard selection
  int darkGlass = 0;                 // the dark gradient in the glass, read by the glass drawing
  int escWasDown = 0;                // Esc acts on release
  int escEndedTextEntry = 0;         // the Esc held now ended a text entry: it opens nothing
  int minimiseLockOutMs = 0;         // clicks and Esc are ignored while this runs
  int pressRequested = 0;            // the middle button's press of the selected widget
};
extern Screens screens;

// Builds every widget under the root in drawing order; call once after initRootWidget.
void buildScreens();
// Shutdown: the whole tree destroyed and every reference the screens kept cleared.
void releaseScreens();
// Start of the program: only the hero choice screen and the corner strip shown, card 1 selected.
void showStartScreens();
// Screen switches; each makes the next frame draw nothing.
void showGlassScreen();
void showCampaignScreen();
void showHeroChoiceScreen();

// One line of text centred on widget with its origin on the widget's bottom edge, over the whole
// window. A one-shot colour set just before takes the place of (r, g, b, a).
void drawCaption(const Widget* widget, int fontNo, const char* text, float r, float g, float b, float a);
void setCaptionColour(unsigned char r, unsigned char g, unsigned char b, unsigned char a);

// printf-style text in a 200-byte buffer, no heap; a null format gives an empty text.
struct FormattedText {
  char text[200];
  const char* c_str() const { return text; }
};
FormattedText formatText(const char* format, ...) __attribute__((format(printf, 1, 2)));

// The keyboard selection of the screens: steps along the links, up or down between panels,
// and the hero choice screen's move between cards and variant buttons.
void stepSelectionVertical(int up);
void stepSelectionHorizontal(int dir);
// Presses the selected widget as if clicked; 1 when its click ran.
int pressSelectedWidget();

// The campaign frame's update until the campaign adds its own: keyboard steps, Enter, and the
// pointer routed with this frame's click; the selection follows the pointer over the title screen.
void routeCampaignScreen();

// Every frame of both screens: the exit panel, Esc and the lock-out after minimising.
void handleExitPanel();
// The one minimise of the screens: hides the exit panel, drops the frame's input, minimises.
void minimiseFromScreens();

// The pointer in window pixels, y upward (what the routing tests against the widgets).
void pointerPosition(int& x, int& y);

// Whether w and all its ancestors are visible.
bool isShown(const Widget* w);
// A short name of a widget the screens know ("heroCard 2", "variantButton 3", ...), for dumps.
void describeWidget(const Widget* w, char* out, std::size_t size);
void dumpScreens(support::DumpWriter& w);

}  // namespace ui
