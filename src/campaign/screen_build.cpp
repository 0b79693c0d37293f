// SPDX-FileCopyrightText: 2026 The br-ROVKA developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Building the campaign screen's widgets with their rectangles, anchors and cell numbers, and the
// keyboard links between them.
#include "campaign/screen.h"

#include <cstdio>
#include <initializer_list>

#include "campaign/store.h"
#include "ui/screen_draw.h"

namespace campaign {

// Holds the one shared set of widget pointers that this code works from: the building functions
// fill it, and the lookups, widget descriptions and keyboard links read it. It only refers to
// widgets, since the tree owns them, and a widget that could not be made stays null here. Building
// goes from the containers down to their cells, then hands some references to the ui layer, and
// sets the links last because they look up finished cells. Cells are found by their position among
// the parent's children, so the order of creation matters.
CampaignWidgets campaignWidgets;

using ui::Widget;
using ui::WidgetCallback;
using ui::WidgetCallbacks;

static constexpr int R = 1;  // relative to the parent
static constexpr int W = 0;  // relative to the window

// A null parent gives null, so a container that could not be made quietly leaves out everything
// meant to go inside it, and callers can nest calls without checking each result.
static Widget* make(Widget* parent, WidgetCallback draw, WidgetCallback click, float fx, float fy, float fw, float fh,
                    int anchor, int relative, int visible = 1) {
  if (!parent) return nullptr;
  Widget* w = ui::createWidget(parent, draw, click, fx, fy, fw, fh, anchor, relative);
  if (w) w->visible = visible;
  return w;
}

static Widget* make(Widget* parent, const WidgetCallbacks& cb, float fx, float fy, float fw, float fh, int anchor,
                    int relative, int visible = 1) {
  return make(parent, cb.draw, cb.click, fx, fy, fw, fh, anchor, relative, visible);
}

// A caption, text or picture inside a clickable widget: its own drawing, the parent's click.
static Widget* inner(Widget* parent, const WidgetCallbacks& cb, float fx, float fy, float fw, float fh) {
  // The check must stand here as well as in make, because parent->click is read before make is
  // called. The click is taken at this moment, so a click put on the parent later does not reach
  // the inner widget.
  if (!parent) return nullptr;
  return make(parent, cb.draw, parent->click, fx, fy, fw, fh, ui::kAnchorLowerLeft, R);
}

// Numbers the cell with its subtree and replicates it.
static void grid(Widget* cell, float gapX, float gapY, int cols, int rows, int first, int descending) {
  // Captions and pictures have to be inside the cell before this call, since the copies are made
  // from the cell as it stands. With descending set, the numbers fall from first: a first of 6
  // over six rows gives 6 at the top and 1 at the bottom.
  if (!cell) return;
  ui::setCellIndex(cell, first, 1);
  ui::replicateGrid(cell, gapX, gapY, cols, rows, first, descending);
}

static constexpr int kUpperLeft = ui::kAnchorUpperLeft;
static constexpr int kLowerLeft = ui::kAnchorLowerLeft;

// A row of item slots: a slot with its picture and its text, replicated.
static Widget* slotRow(Widget* screen, const WidgetCallbacks& slotCb, const CampaignScreenCallbacks& cb, float fx,
                       float fy, float fw, float cellX, float cellW, int count) {
  // The row itself neither draws nor clicks; it only gives the slots their common rectangle. cellX
  // and cellW are fractions of this row, not of the window: seven bag slots of 0.1429 fill it from
  // 0, while three equipment slots of 0.1667 starting at 0.5 fill its right half.
  Widget* row = make(screen, nullptr, nullptr, fx, fy, fw, 0.13f, kLowerLeft, W);
  Widget* slot = make(row, slotCb, cellX, 0, cellW, 1, kUpperLeft, R);
  inner(slot, cb.slotPicture, 0.1f, 0.2f, 0.8f, 0.3f);
  inner(slot, cb.slotText, 0.1f, 0.4f, 0.8f, 0.5f);
  grid(slot, 0, 0, count, 1, 1, 0);
  return row;
}

// If the panel cannot be made, the head, title, close button and rows all come out null, but
// rowCount is still set.
static DialogWidgets buildDialog(Widget* screen, const DialogCallbacks& cb, int rowCount) {
  DialogWidgets d;
  d.rowCount = rowCount;
  // The final 0 creates the dialog hidden.
  d.panel = make(screen, cb.frame, 0.3f, 0.51f, 0.705f, 0.29f, kLowerLeft, W, 0);
  d.head = make(d.panel, cb.head, 0, 0.85f, 1, 0.15f, kLowerLeft, R);
  d.title = make(d.panel, cb.title, 0.25f, 0.87f, 0.5f, 0.1f, kLowerLeft, R);
  // The title's text stands in the head around it, not cut to its own narrow box.
  if (d.title) d.title->drawsInside = 1;
  d.close = make(d.panel, cb.close, 0.3f, 0.02f, 0.4f, 0.11f, kLowerLeft, R);
  d.rows = make(d.panel, nullptr, nullptr, 0, 0.15f, 1, 0.7f, kLowerLeft, R);
  // The row height must match the row count so the cells fill the container: three quest rows of
  // 0.3333 or four workshop rows of 0.25. A dialog with another count would need its own height
  // here.
  const float h = rowCount == kQuestRows ? 0.3333f : 0.25f;
  // The take cells must be made before the text cells, because dialogCell counts positions from
  // the start of this container. With four rows, positions 1 to 4 are take cells 4 down to 1, and
  // the text cells follow.
  grid(make(d.rows, cb.take, 0.05f, 0, 0.2f, h, kUpperLeft, R), 0, 0, 1, rowCount, rowCount, 1);
  // Text cells carry the same numbers as the take cells beside them, so either one's index names
  // the same dialog row. They use their own click callback rather than that of the take cell.
  grid(make(d.rows, cb.text, 0.27f, 0, 0.715f, h, kUpperLeft, R), 0, 0, 1, rowCount, rowCount, 1);
  return d;
}

// The screen must not be null, as it is written to at once; buildCampaignScreen checks it.
static void buildScreenWidgets(Widget* screen, const CampaignScreenCallbacks& cb) {
  CampaignWidgets& c = campaignWidgets;
  screen->draw = cb.background;
  screen->drawsInside = 1;

  // Both victory widgets start hidden. They are separate children of the screen, so each has to be
  // shown and hidden on its own.
  c.victoryPanel = make(screen, cb.victoryPanel, 0.12f, 0.66f, 0.12f, 0.17f, kLowerLeft, W, 0);
  make(c.victoryPanel, cb.victoryCaption, 0.1f, 0.45f, 0.8f, 0.3f, kLowerLeft, R);
  c.victoryPicture = make(screen, cb.victoryPicture, -0.09f, 0, 0.55f, 0.63f, kLowerLeft, W, 0);

  c.topBar = make(screen, nullptr, nullptr, 0.1f, 0.93f, 0.8f, 0.06f, kLowerLeft, W);
  if (Widget* frame = make(c.topBar, cb.statusFrame, 0, 0, 0.25f, 1, kUpperLeft, R)) {
    // Made with make and not inner, so the text has the click given for statusText instead of
    // inheriting the frame's.
    make(frame, cb.statusText, 0, 0.1f, 1, 0.8f, kLowerLeft, R);
    grid(frame, 0, 0, kTopBarCells, 1, 1, 0);
  }
  c.statusLine = make(screen, cb.statusLine, 0.2f, 0.74f, 0.5f, 0.05f, kLowerLeft, W);

  c.coinsBar = make(screen, nullptr, nullptr, 0.2f, 0.87f, 0.64f, 0.055f, kLowerLeft, W);
  if (Widget* frame = make(c.coinsBar, cb.coinsFrame, 0, 0, 0.3333f, 1, kUpperLeft, R)) {
    inner(frame, cb.coinsText, 0.05f, 0.1f, 0.9f, 0.9f);
    grid(frame, 0, 0, kCoinsCells, 1, 1, 0);
  }
  c.bonusBar = make(screen, nullptr, nullptr, 0.3f, 0.647f, 0.46f, 0.056f, kLowerLeft, W);
  if (Widget* frame = make(c.bonusBar, cb.bonusFrame, 0, 0, 0.25f, 1, kUpperLeft, R)) {
    inner(frame, cb.bonusText, 0.1f, 0.2f, 0.9f, 0.8f);
    grid(frame, 0, 0, kSituationRows, 1, 1, 0);
  }
  c.enemyBox = make(screen, cb.enemyBox, 0.753f, 0.484f, 0.125f, 0.33f, kLowerLeft, W);
  c.resultMark = make(c.enemyBox, cb.resultMark, 0.07f, 0.09f, 0.23f, 0.15f, kLowerLeft, R);

  // This container spans the window and the three buttons are placed relative to the window too.
  // It serves to group them, so that linkCampaignScreen can link them all as its children.
  c.roundButtons = make(screen, nullptr, nullptr, 0, 0, 1, 1, ui::kAnchorFill, W);
  c.escapeButton = make(c.roundButtons, cb.escapeButton, 0.36f, 0.534f, 0.07f, 0.04f, kLowerLeft, W);
  inner(c.escapeButton, cb.buttonCaption, 0.05f, 0.15f, 0.9f, 0.85f);
  c.roundButton = make(c.roundButtons, cb.roundButton, 0.43f, 0.534f, 0.11f, 0.05f, kLowerLeft, W);
  inner(c.roundButton, cb.buttonCaption, 0.05f, 0.1f, 0.9f, 0.9f);
  c.manoeuvreButton = make(c.roundButtons, cb.manoeuvreButton, 0.54f, 0.534f, 0.07f, 0.04f, kLowerLeft, W);
  inner(c.manoeuvreButton, cb.buttonCaption, 0.05f, 0.15f, 0.9f, 0.85f);

  c.workshopTabs = make(screen, nullptr, nullptr, 0.7f, 0.8f, 0.3f, 0.06f, kLowerLeft, W);
  if (Widget* tab = make(c.workshopTabs, cb.workshopTab, 0, 0, 0.3333f, 1, kUpperLeft, R)) {
    inner(tab, cb.workshopCaption, 0.1f, 0.1f, 0.8f, 0.7f);
    grid(tab, 0, 0, 3, 1, 1, 0);
  }

  c.equipmentRow = slotRow(screen, cb.equipmentSlot, cb, 0.22f, 0.37f, 0.72f, 0.5f, 0.1667f, kEquipmentSlots);
  // These three buttons must be added after slotRow has made the slots. slotWidget takes children
  // 1 to 3 of the row as the slots, and a button created earlier would shift them. They lie in the
  // left half, which the slots leave free.
  c.fenceHighlight = make(c.equipmentRow, cb.fenceHighlight, 0, 0, 0.1f, 0.6f, kLowerLeft, R);
  c.brakeSlot = make(c.equipmentRow, cb.brakeSlot, 0.11f, 0, 0.16f, 0.6f, kLowerLeft, R);
  inner(c.brakeSlot, cb.brakeCaption, 0.1f, 0.35f, 0.8f, 0.6f);
  c.shopButton = make(c.equipmentRow, cb.shopButton, 0.3f, 0.1f, 0.17f, 0.8f, kLowerLeft, R);
  inner(c.shopButton, cb.shopCaption, 0.15f, 0.35f, 0.7f, 0.5f);
  c.bagRow = slotRow(screen, cb.bagSlot, cb, 0.16f, 0.22f, 0.84f, 0, 0.1429f, kBagSlots);
  c.beltRow = slotRow(screen, cb.beltSlot, cb, 0.22f, 0.08f, 0.72f, 0, 0.1667f, kBeltSlots);

  // Covers almost the same part of the window as the equipment row, and starts hidden.
  c.shopPanel = make(screen, cb.shopPanel, 0.22f, 0.36f, 0.72f, 0.13f, kLowerLeft, W, 0);
  if (Widget* row = make(c.shopPanel, cb.shopRow, 0, 0, 0.1667f, 1, kUpperLeft, R)) {
    inner(row, cb.shopRowText, 0.1f, 0.4f, 0.8f, 0.5f);
    grid(row, 0, 0, kShopPanelRows, 1, 1, 0);
  }

  // The column's rectangle runs from -0.14 to 0.61 of the window height, so part of it lies beyond
  // the window's edge.
  c.fenceColumn = make(screen, nullptr, nullptr, 0.03f, -0.14f, 0.12f, 0.75f, kLowerLeft, W);
  if (Widget* row = make(c.fenceColumn, cb.fenceRow, 0, 0, 1, 0.0833f, kUpperLeft, R)) {
    inner(row, cb.fenceCaption, 0.05f, 0.3f, 0.9f, 0.7f);
    // Row 6 is created first and stands on top, so number and child position run in opposite
    // directions; fenceRowWidget converts between them.
    grid(row, 0, 0.5f, 1, kFenceRows, kFenceRows, 1);
  }
  c.fenceMarks = make(screen, nullptr, nullptr, 0.025f, -0.125f, 0.03f, 0.75f, kLowerLeft, W);
  // Same count, height, gap and numbering as the fence rows, so that mark n goes with row n. The
  // two containers differ slightly in their offsets.
  grid(make(c.fenceMarks, cb.fenceMark, 0, 0, 1, 0.0833f, kUpperLeft, R), 0, 0.5f, 1, kFenceRows, kFenceRows, 1);

  c.quest = buildDialog(screen, cb.quest, kQuestRows);
  c.jeweler = buildDialog(screen, cb.jeweler, kWorkshopRows);
  c.smith = buildDialog(screen, cb.smith, kWorkshopRows);
}

// Both callbacks are replaced even when the new one is null, so a role left empty in the table
// removes what the widget had before.
static void putCallbacks(Widget* w, const WidgetCallbacks& cb) {
  if (!w) return;
  w->draw = cb.draw;
  w->click = cb.click;
}

// The round result panel and the notice strip are built with the other screens (they lie over
// all of them); the campaign gives the panel its drawing and the OK button its click.
static void fillResultPanel(const CampaignScreenCallbacks& cb) {
  CampaignWidgets& c = campaignWidgets;
  // The strip is only remembered here; unlike the panel, its text and its button, it gets no
  // callbacks.
  c.noticeStrip = ui::screens.noticeStrip;
  c.resultPanel = ui::screens.roundResultPanel;
  c.resultText = ui::screens.resultText;
  c.resultOk = ui::screens.resultOkButton;
  putCallbacks(c.resultPanel, cb.resultPanel);
  putCallbacks(c.resultText, cb.resultText);
  putCallbacks(c.resultOk, cb.resultOk);
}

// Goes the other way from fillResultPanel: it hands the ui layer the campaign widgets it refers
// to. It must run after the build, as it copies the pointers as they are at that moment.
static void fillUiReferences() {
  const CampaignWidgets& c = campaignWidgets;
  ui::CampaignScreenWidgets& u = ui::screens.campaign;
  u.roundButton = c.roundButton;
  u.equipmentRow = c.equipmentRow;
  u.bagRow = c.bagRow;
  u.beltRow = c.beltRow;
  u.questPanel = c.quest.panel;
  u.jewelerPanel = c.jeweler.panel;
  u.smithPanel = c.smith.panel;
  u.questClose = c.quest.close;
  u.jewelerClose = c.jeweler.close;
  u.smithClose = c.smith.close;
}

void buildCampaignScreen(const CampaignScreenCallbacks& callbacks) {
  // Both sets are cleared first, so that no pointer from an earlier tree survives when a widget is
  // not made this time. fillResultPanel has to come after this, or its references would be wiped.
  campaignWidgets = CampaignWidgets{};
  ui::screens.campaign = ui::CampaignScreenWidgets{};
  fillResultPanel(callbacks);
  Widget* screen = ui::screens.campaignScreen;
  campaignWidgets.screen = screen;
  // Without the screen's panel its widgets stay null, and the remaining steps still run: the
  // result panel keeps its callbacks and the links with a missing end are left out.
  if (screen) buildScreenWidgets(screen, callbacks);
  fillUiReferences();
  linkCampaignScreen();
  ui::screenHooks.describeWidget = describeCampaignWidget;
}

// Deletes no widget; it only drops the pointers. Afterwards the lookups by slot, fence row and
// dialog cell have nothing to find.
void forgetCampaignScreen() {
  campaignWidgets = CampaignWidgets{};
  ui::screens.campaign = ui::CampaignScreenWidgets{};
}

// ---- lookups ------------------------------------------------------------------------------------

static Widget* rowOf(int list) {
  switch (list) {
    case kListEquipment: return campaignWidgets.equipmentRow;
    case kListBag: return campaignWidgets.bagRow;
    case kListBelt: return campaignWidgets.beltRow;
    default: return nullptr;
  }
}

static int slotCount(int list) {
  switch (list) {
    case kListEquipment: return kEquipmentSlots;
    case kListBag: return kBagSlots;
    case kListBelt: return kBeltSlots;
    // A count of 0 makes slotWidget refuse every slot of an unknown list.
    default: return 0;
  }
}

ui::Widget* slotWidget(int list, int slot) {
  // The upper bound matters most for the equipment row, where position 4 is the fence-highlight
  // button and not a slot.
  if (slot < 1 || slot > slotCount(list)) return nullptr;
  return ui::childAt(rowOf(list), slot, 0);
}

ui::Widget* fenceRowWidget(int fence) {
  if (fence < 1 || fence > kFenceRows) return nullptr;
  // Turns the number into a position from the top: fence 6 gives 7 - 6 = 1, the first child, and
  // fence 1 gives 6, the last.
  return ui::childAt(campaignWidgets.fenceColumn, kFenceRows + 1 - fence, 0);
}

ui::Widget* dialogCell(const DialogWidgets& dialog, int cell) {
  // The bound also keeps the text cells out, as they follow the take cells in the same container.
  // A dialog that was never built has a rowCount of 0, so every cell is refused.
  if (cell < 1 || cell > dialog.rowCount) return nullptr;
  // With four rows, cell 4 is child 1 and cell 1 is child 4.
  return ui::childAt(dialog.rows, dialog.rowCount + 1 - cell, 0);
}

// Leaves list and slot untouched when it returns false.
bool slotOf(const ui::Widget* w, int& list, int& slot) {
  if (!w) return false;
  for (int l : {kListEquipment, kListBag, kListBelt}) {
    const Widget* row = rowOf(l);
    // A missing row must be skipped, since a widget without a parent would otherwise compare equal
    // to the null row and pass for a slot.
    if (!row) continue;
    // Accepts the slot itself or a direct child of it, such as its picture or text; anything
    // nested deeper is not matched.
    const Widget* s = w->parent == row ? w : w->parent && w->parent->parent == row ? w->parent : nullptr;
    if (!s || s->index < 1 || s->index > slotCount(l)) continue;
    // The fence-highlight, brake and shop buttons share the equipment row but are no slots.
    if (l == kListEquipment && ui::childAt(row, s->index, 0) != s) continue;
    list = l;
    slot = s->index;
    return true;
  }
  return false;
}

// The cell itself when w is one or lies inside one of parent's cells.
static const Widget* cellIn(const Widget* w, const Widget* parent) {
  // The null check on parent is needed for the comparison below: a widget at the top of the tree
  // has a null parent too and would count as a cell.
  if (!w || !parent) return nullptr;
  if (w->parent == parent) return w;
  if (w->parent && w->parent->parent == parent) return w->parent;
  return nullptr;
}

// Tries the slots first, then the single widgets, then the numbered cells. A name longer than the
// buffer is cut by snprintf and still ends in a null character.
bool describeCampaignWidget(const ui::Widget* w, char* out, int size) {
  if (!w || size <= 0) return false;
  const CampaignWidgets& c = campaignWidgets;
  auto named = [&](const char* name) {
    std::snprintf(out, static_cast<std::size_t>(size), "%s", name);
    return true;
  };
  auto numbered = [&](const char* name, int n) {
    std::snprintf(out, static_cast<std::size_t>(size), "%s %d", name, n);
    return true;
  };
  int list = 0, slot = 0;
  if (slotOf(w, list, slot))
    return numbered(list == kListEquipment ? "equipmentSlot" : list == kListBag ? "bagSlot" : "beltSlot", slot);
  // Filled on each call, so the names follow the pointers as they are now, also after a rebuild or
  // after forgetCampaignScreen.
  const struct {
    const Widget* widget;
    const char* name;
  } single[] = {
      {c.roundButton, "roundButton"},       {c.escapeButton, "escapeButton"}, {c.manoeuvreButton, "manoeuvreButton"},
      {c.fenceHighlight, "fenceHighlight"}, {c.brakeSlot, "brakeSlot"},       {c.shopButton, "shopButton"},
      {c.quest.close, "questClose"},        {c.jeweler.close, "jewelerClose"}, {c.smith.close, "smithClose"},
      {c.resultOk, "resultOk"},             {c.enemyBox, "enemyBox"},
  };
  // A direct child answers with its parent's name, so a button's caption gives the button and the
  // result mark gives "enemyBox". Null entries are skipped because a parentless widget would match
  // them.
  for (const auto& s : single)
    if (s.widget && (w == s.widget || w->parent == s.widget)) return named(s.name);
  const struct {
    const Widget* parent;
    const char* name;
  } cells[] = {
      {c.topBar, "topBarCell"},        {c.coinsBar, "coinsCell"},     {c.bonusBar, "bonusCell"},
      {c.workshopTabs, "workshopTab"}, {c.shopPanel, "shopRow"},      {c.fenceColumn, "fenceRow"},
      {c.quest.rows, "questCell"},     {c.jeweler.rows, "jewelerCell"}, {c.smith.rows, "smithCell"},
  };
  // The number is the cell's index, not its position, so the top fence row reads "fenceRow 6". A
  // dialog's take and text cells of one row give the same name.
  for (const auto& k : cells)
    if (const Widget* cell = cellIn(w, k.parent)) return numbered(k.name, cell->index);
  return false;
}

// ---- keyboard links -----------------------------------------------------------------------------

// One link, left out when either side is missing or both are the same widget.
static void link(Widget* from, Widget* Widget::*field, Widget* to) {
  // Sets one direction only; the way back needs its own call. A missing target leaves whatever
  // link the widget already had, it does not clear it.
  if (!from || !to || from == to) return;
  from->*field = to;
}

// The link on every (non-null) child of parent.
static void linkChildren(Widget* parent, Widget* Widget::*field, Widget* to) {
  if (!parent) return;
  // Reaches direct children only, so captions inside the cells get no links.
  for (Widget* child : parent->children) link(child, field, to);
}

// In the bars and tabs linked below, whose children are one ascending row of cells, this is the
// cell with the highest number.
static Widget* lastChild(const Widget* w) {
  return w && !w->children.empty() ? w->children.back() : nullptr;
}

// The close button and the take cells of a dialog form a ring for the horizontal steps.
static void linkDialog(const DialogWidgets& d) {
  // Cells are numbered upward from the bottom, so the top one has the number rowCount. A dialog
  // that is missing gives null for both cells, and link then leaves them out.
  Widget* top = dialogCell(d, d.rowCount);
  Widget* lowest = dialogCell(d, 1);
  link(d.close, &Widget::navLeft, lowest);
  link(d.close, &Widget::navRight, top);
  link(top, &Widget::navLeft, d.close);
  link(lowest, &Widget::navRight, d.close);
}

// Sideways, the ends join into two rings: the coins bar, workshop tabs and top bar follow one
// another to the right and back to the coins, and the round buttons join the bonus bar at both
// ends. Vertical steps enter a row at a fixed widget, wherever the selection was before.
void linkCampaignScreen() {
  const CampaignWidgets& c = campaignWidgets;
  Widget* firstEquipment = slotWidget(kListEquipment, 1);
  // The middle one of the seven bag slots, the entry point for steps that lead into the bag.
  Widget* bag4 = slotWidget(kListBag, 4);
  Widget* coins1 = ui::childAt(c.coinsBar, 1, 0);
  Widget* coins2 = ui::childAt(c.coinsBar, 2, 0);
  Widget* coins3 = ui::childAt(c.coinsBar, 3, 0);
  Widget* firstBonus = ui::childAt(c.bonusBar, 1, 0);
  Widget* lastBonus = lastChild(c.bonusBar);
  Widget* firstTab = ui::childAt(c.workshopTabs, 1, 0);
  Widget* lastTab = lastChild(c.workshopTabs);
  Widget* firstTop = ui::childAt(c.topBar, 1, 0);
  Widget* lastTop = lastChild(c.topBar);

  ui::linkPanels(c.bagRow, c.beltRow);                                            // 1
  linkChildren(c.bagRow, &Widget::navUp, firstEquipment);                         // 2
  linkChildren(c.beltRow, &Widget::navDown, coins2);
  // Applies to the fence-highlight, brake and shop buttons as well, since they are children of
  // this row like the slots.
  linkChildren(c.equipmentRow, &Widget::navUp, c.roundButton);                    // 3
  linkChildren(c.equipmentRow, &Widget::navDown, bag4);
  link(c.escapeButton, &Widget::navLeft, lastBonus);                              // 4
  link(c.manoeuvreButton, &Widget::navRight, firstBonus);
  linkChildren(c.roundButtons, &Widget::navUp, coins2);                           // 5
  linkChildren(c.roundButtons, &Widget::navDown, firstEquipment);
  link(firstBonus, &Widget::navLeft, c.manoeuvreButton);
  link(lastBonus, &Widget::navRight, c.escapeButton);
  linkChildren(c.bonusBar, &Widget::navUp, coins2);                               // 6
  linkChildren(c.bonusBar, &Widget::navDown, firstEquipment);
  link(coins1, &Widget::navLeft, lastTop);
  link(coins3, &Widget::navRight, firstTab);
  linkChildren(c.coinsBar, &Widget::navUp, bag4);                                 // 7
  // Going down from the coins leads to the round button, then the first equipment slot, then the
  // fourth bag slot.
  linkChildren(c.coinsBar, &Widget::navDown, c.roundButton);
  link(firstTab, &Widget::navLeft, coins3);
  link(lastTab, &Widget::navRight, firstTop);
  linkChildren(c.workshopTabs, &Widget::navUp, bag4);                             // 8
  linkChildren(c.workshopTabs, &Widget::navDown, c.roundButton);
  link(firstTop, &Widget::navLeft, lastTab);
  link(lastTop, &Widget::navRight, coins1);
  linkChildren(c.topBar, &Widget::navUp, bag4);                                   // 9
  linkChildren(c.topBar, &Widget::navDown, c.roundButton);
  for (const DialogWidgets* d : {&c.quest, &c.jeweler, &c.smith}) linkDialog(*d);  // 10
}

}  // namespace campaign
