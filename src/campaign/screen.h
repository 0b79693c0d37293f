// SPDX-FileCopyrightText: 2026 The br-ROVKA developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The campaign screen: its widgets under the screen's full-window panel (the status panels, the
// enemy box, the round buttons, the workshop tabs, the equipment, bag and belt rows, the shop, the
// fence column and the three dialogs), the round result panel's callbacks, and the keyboard links
// between them. The callbacks come through a table, so the tree is built and tested without the
// drawing or the rules.
#pragma once

#include <cstdint>

#include "render/still.h"
#include "ui/screens.h"
#include "ui/widget.h"

namespace campaign {

// Callbacks of one dialog (quest, jeweler, smith): its frame, head, title, close button, the take
// (or action) cells and the text cells beside them.
struct DialogCallbacks {
  ui::WidgetCallbacks frame, head, title, close, take, text;
};

// Draw and click callbacks of the campaign screen's widgets by role; what stays null gives a
// widget without it. A caption, text or picture inside a clickable widget takes that widget's
// click, so a click anywhere on the widget works.
struct CampaignScreenCallbacks {
  ui::WidgetCallback background = nullptr;  // the campaign screen's own panel
  ui::WidgetCallbacks victoryPanel, victoryCaption, victoryPicture;
  ui::WidgetCallbacks statusFrame, statusText;  // the top bar's cells 1..4
  ui::WidgetCallbacks statusLine;
  ui::WidgetCallbacks coinsFrame, coinsText;  // the coins bar's cells 1..3
  ui::WidgetCallbacks bonusFrame, bonusText;  // the bonus bar's cells 1..4: the situation rows
  ui::WidgetCallbacks enemyBox, resultMark;
  ui::WidgetCallbacks escapeButton, roundButton, manoeuvreButton, buttonCaption;
  ui::WidgetCallbacks workshopTab, workshopCaption;
  ui::WidgetCallbacks equipmentSlot, bagSlot, beltSlot, slotPicture, slotText;
  ui::WidgetCallbacks fenceHighlight, brakeSlot, brakeCaption, shopButton, shopCaption;
  ui::WidgetCallbacks shopPanel, shopRow, shopRowText;
  ui::WidgetCallbacks fenceRow, fenceCaption, fenceMark;
  DialogCallbacks quest, jeweler, smith;
  ui::WidgetCallbacks resultPanel, resultText, resultOk;
};

// The callbacks of the game: the campaign screen's drawing and its clicks on the rules.
extern const CampaignScreenCallbacks campaignScreenCallbacks;

inline constexpr int kTopBarCells = 4;
inline constexpr int kCoinsCells = 3;
inline constexpr int kSituationRows = 4;
inline constexpr int kEquipmentSlots = 3;
inline constexpr int kBagSlots = 7;
inline constexpr int kBeltSlots = 6;
inline constexpr int kShopPanelRows = 6;
inline constexpr int kFenceRows = 6;
inline constexpr int kQuestRows = 3;
inline constexpr int kWorkshopRows = 4;

struct DialogWidgets {
  ui::Widget* panel = nullptr;
  ui::Widget* head = nullptr;
  ui::Widget* title = nullptr;
  ui::Widget* close = nullptr;
  ui::Widget* rows = nullptr;  // the take cells from the top one down, then the text cells likewise
  int rowCount = 0;
};

// The widgets the campaign screen switches, reads and links; null where one could not be made.
struct CampaignWidgets {
  ui::Widget* screen = nullptr;
  ui::Widget* victoryPanel = nullptr;
  ui::Widget* victoryPicture = nullptr;
  ui::Widget* topBar = nullptr;  // status frames 1..4
  ui::Widget* statusLine = nullptr;
  ui::Widget* coinsBar = nullptr;  // frames 1..3
  ui::Widget* bonusBar = nullptr;  // frames 1..4
  ui::Widget* enemyBox = nullptr;
  ui::Widget* resultMark = nullptr;
  ui::Widget* roundButtons = nullptr;
  ui::Widget* escapeButton = nullptr;
  ui::Widget* roundButton = nullptr;
  ui::Widget* manoeuvreButton = nullptr;
  ui::Widget* workshopTabs = nullptr;  // tabs 1..3: smith, jeweler, quests
  ui::Widget* equipmentRow = nullptr;  // slots 1..3, then the fence-highlight, brake and shop buttons
  ui::Widget* fenceHighlight = nullptr;
  ui::Widget* brakeSlot = nullptr;
  ui::Widget* shopButton = nullptr;
  ui::Widget* bagRow = nullptr;   // slots 1..7
  ui::Widget* beltRow = nullptr;  // slots 1..6
  ui::Widget* shopPanel = nullptr;  // rows 1..6
  ui::Widget* fenceColumn = nullptr;  // rows 6 (top) down to 1
  ui::Widget* fenceMarks = nullptr;   // marks 6 down to 1
  DialogWidgets quest, jeweler, smith;
  ui::Widget* noticeStrip = nullptr;
  ui::Widget* resultPanel = nullptr;
  ui::Widget* resultText = nullptr;
  ui::Widget* resultOk = nullptr;
};
extern CampaignWidgets campaignWidgets;

// Builds the campaign screen under ui::screens.campaignScreen with the given callbacks, puts the
// callbacks on the round result panel, fills ui::screens.campaign and sets the keyboard links.
// Call once right after ui::buildScreens; nothing is built when the screen's panel is missing.
void buildCampaignScreen(const CampaignScreenCallbacks& callbacks);
// The keyboard links between the rows, bars, buttons and dialogs (after every tree exists); a
// missing widget leaves the links to and from it out.
void linkCampaignScreen();
// Shutdown (the tree itself goes with the root): every reference cleared.
void forgetCampaignScreen();

// Slot `slot` (from 1) of a store list (kListEquipment, kListBag, kListBelt), or null.
ui::Widget* slotWidget(int list, int slot);
// The fence row numbered `fence` 1..6, or null.
ui::Widget* fenceRowWidget(int fence);
// Take (or action) cell `cell` of a dialog, numbered as its rows are (the top one highest).
ui::Widget* dialogCell(const DialogWidgets& dialog, int cell);
// The store list and slot a slot widget (or its picture or text) stands for; false for others.
bool slotOf(const ui::Widget* w, int& list, int& slot);
// A short name of a campaign widget ("bagSlot 3", "roundButton", "smithCell 4"), false for
// widgets that are not the campaign screen's.
bool describeCampaignWidget(const ui::Widget* w, char* out, int size);

// ---- the frame: the shell's campaign screen frame calls these in its order ----

// The glass screen's enemy picture on a campaign glass; call before ui::buildScreens.
void installGlassEnemyPicture();
// Whether the campaign screen (not the title screen) is shown.
bool campaignScreenShown();
// Step 2 of the frame: the screen's animated values.
void advanceScreenAnimations();
// Step 7: the keyboard steps, the press and the pointer, the campaign tick, and the view the rules
// ask for applied to the widgets.
void updateCampaignScreen();
// What the rules decide about the widgets: the dialogs, the result panel, the tabs, the victory,
// and a move of the keyboard selection.
void applyCampaignView();
// Before the widget tree: whether the moving parts (the selection's pulse, the blinking, the
// result panel fading in) are drawn over the still picture of the rest (unless the exit panel
// lies over the screen).
void prepareCampaignDrawing();
// The key of everything the still part shows (render/still.h); 0 when it is not to be kept.
uint64_t campaignStillKey();
// The widget tree as the still part (noting where the moving parts go), and those parts after it
// (still: what render::drawStill did this frame).
void drawCampaignStill();
void drawCampaignMovingParts(render::StillResult still);
// The notice stack: one line a notice from x = 0.05 W, y = 0.68 H upward, 0.04 H apart.
void drawNotices();

}  // namespace campaign
