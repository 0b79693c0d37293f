// SPDX-FileCopyrightText: 2026 The br-ROVKA developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The campaign screen as built at start-up: rectangles and anchors at two window sizes, cell
// numbers, what starts hidden, the clicks of the captions, and the keyboard links walked step by
// step, with and without a dialog open.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "campaign/screen.h"
#include "campaign/store.h"
#include "shell/input.h"
#include "shell/shell.h"
#include "ui/frame_input.h"
#include "ui/screens.h"

using campaign::campaignWidgets;
using ui::Widget;

namespace {

// Shared by the click tests: countClick adds to it, and the check that reads it sets it back to 0
// first, so a count of 1 means exactly one click from one press.
int clicks = 0;
void countClick(Widget*) { clicks += 1; }
void noDraw(Widget*) {}

// Every role drawn, and clicked where the screen has a click: the hit tests then work as in play.
campaign::CampaignScreenCallbacks testCallbacks() {
  campaign::CampaignScreenCallbacks cb;
  // The draw function comes first and the click second. Captions, pictures and texts get the pair
  // without a click, so a click counted with the pointer over one of them can only have come
  // through the cell around it.
  ui::WidgetCallbacks drawn{noDraw, nullptr}, clicked{noDraw, countClick};
  cb.background = noDraw;
  for (ui::WidgetCallbacks* c : {&cb.victoryPanel, &cb.victoryCaption, &cb.victoryPicture, &cb.statusFrame,
                                 &cb.statusText, &cb.statusLine, &cb.enemyBox, &cb.resultMark, &cb.buttonCaption,
                                 &cb.workshopCaption, &cb.slotPicture, &cb.slotText, &cb.brakeCaption,
                                 &cb.shopCaption, &cb.shopRowText, &cb.fenceCaption, &cb.fenceMark, &cb.coinsText,
                                 &cb.bonusText, &cb.resultPanel, &cb.resultText})
    *c = drawn;
  for (ui::WidgetCallbacks* c : {&cb.coinsFrame, &cb.bonusFrame, &cb.escapeButton, &cb.roundButton,
                                 &cb.manoeuvreButton, &cb.workshopTab, &cb.equipmentSlot, &cb.bagSlot, &cb.beltSlot,
                                 &cb.fenceHighlight, &cb.brakeSlot, &cb.shopButton, &cb.shopPanel, &cb.shopRow,
                                 &cb.fenceRow, &cb.resultOk})
    *c = clicked;
  for (campaign::DialogCallbacks* d : {&cb.quest, &cb.jeweler, &cb.smith}) {
    // The three dialogs share one pattern: only the close and take widgets can be clicked, the
    // other parts are merely drawn.
    d->frame = d->head = d->title = d->text = drawn;
    d->close = d->take = clicked;
  }
  return cb;
}

// Builds the screen from nothing, in an order that matters: the old tree goes first, because a
// test may call this again on top of the fixture's build; the root gets its size before anything
// is laid out in it; and the campaign part comes after buildScreens, since it needs the screen
// panel found there.
void build(int width, int height) {
  ui::releaseWidgetTree();
  ui::initRootWidget(width, height);
  // The shell state, the frame clock, the keys and the frame's input are globals that outlive a
  // test. Without these resets the cursor left over a cell by one test would still be there in the
  // next.
  shell::shell = shell::ShellState{};
  shell::frameClock.frameMs = 16;
  shell::clearKeyState();
  ui::dropFrameInput();
  ui::buildScreens();
  campaign::buildCampaignScreen(testCallbacks());
  ui::showCampaignScreen();
}

// The text is a widget's name and, for numbered cells, its number, as in "bagSlot 3". The buffer
// is local, so the result is returned as a string of its own.
std::string nameOf(const Widget* w) {
  char name[64];
  ui::describeWidget(w, name, sizeof name);
  return name;
}

// The widget the dump names so (the cell itself, not its caption).
Widget* find(Widget* w, const std::string& name) {
  if (!w) return nullptr;
  // A widget is tested before its children, so where a cell and something inside it share a
  // description the cell wins. The root is passed over. Visibility plays no part: cells of a
  // closed dialog are found too, which the rectangle tables rely on.
  if (w != &ui::rootWidget && nameOf(w) == name) return w;
  for (Widget* c : w->children)
    if (Widget* f = find(c, name)) return f;
  return nullptr;
}
Widget* find(const std::string& name) { return find(&ui::rootWidget, name); }

// Window pixels with y growing upward, so x and y are the lower left corner. At 800x600 topBarCell
// 1 spans y 558 to 594, just under the top edge.
struct Rect {
  const char* widget;
  int x, y, width, height;
};

void expectRects(const Rect* rects, std::size_t count) {
  for (std::size_t i = 0; i < count; ++i) {
    const Rect& r = rects[i];
    const Widget* w = find(r.widget);
    // A fatal assertion leaves only this function, which must return void for that: the rows after
    // a missing widget go unchecked. A wrong number is reported and the table continues.
    ASSERT_NE(w, nullptr) << r.widget;
    EXPECT_EQ(w->x, r.x) << r.widget;
    EXPECT_EQ(w->y, r.y) << r.widget;
    EXPECT_EQ(w->width, r.width) << r.widget;
    EXPECT_EQ(w->height, r.height) << r.widget;
  }
}

class CampaignScreen : public ::testing::Test {
 protected:
  void SetUp() override { build(800, 600); }
  void TearDown() override {
    // campaignWidgets points at widgets of the screens, so the campaign side lets go before the
    // screens are released.
    campaign::forgetCampaignScreen();
    ui::releaseScreens();
  }
};

TEST_F(CampaignScreen, RectanglesAt800x600) {
  const Rect rects[] = {
      {"topBarCell 1", 80, 558, 160, 36},     {"topBarCell 4", 560, 558, 160, 36},
      {"coinsCell 2", 330, 522, 170, 33},     {"bonusCell 4", 516, 388, 92, 33},
      {"enemyBox", 602, 290, 100, 198},       {"roundButton", 344, 320, 88, 30},
      {"escapeButton", 288, 320, 56, 24},     {"workshopTab 3", 718, 480, 79, 36},
      {"equipmentSlot 1", 464, 222, 96, 78},  {"equipmentSlot 3", 656, 222, 96, 78},
      {"fenceHighlight", 176, 222, 57, 46},   {"brakeSlot", 239, 222, 92, 46},
      {"shopButton", 348, 229, 97, 62},       {"bagSlot 1", 128, 132, 96, 78},
      {"bagSlot 7", 704, 132, 96, 78},        {"beltSlot 1", 176, 48, 96, 78},
      {"beltSlot 6", 656, 48, 96, 78},        {"fenceRow 6", 24, 329, 96, 37},
      {"fenceRow 1", 24, 54, 96, 37},         {"shopRow 6", 656, 216, 96, 78},
      {"smithCell 4", 268, 423, 112, 30},     {"smithCell 1", 268, 333, 112, 30},
      {"questCell 3", 268, 413, 112, 40},     {"questCell 1", 268, 333, 112, 40},
      {"smithClose", 409, 309, 225, 19},
  };
  expectRects(rects, std::size(rects));
  // Inside a slot: the picture strip and the text above it; the round button's caption.
  const Widget* slot = find("equipmentSlot 1");
  // Inner widgets hold window coordinates too, not offsets: 473 is the slot's 464 plus 9. The text
  // runs from 253 to 292 and so ends below the slot's top edge at 222 + 78 = 300.
  EXPECT_EQ(slot->children[0]->x, 473);
  EXPECT_EQ(slot->children[0]->y, 237);
  EXPECT_EQ(slot->children[1]->y, 253);
  EXPECT_EQ(slot->children[1]->height, 39);
  const Widget* caption = campaignWidgets.roundButton->children[0];
  EXPECT_EQ(caption->x, 348);
  EXPECT_EQ(caption->y, 323);
  EXPECT_EQ(campaignWidgets.resultMark->x, 609);
  EXPECT_EQ(campaignWidgets.resultMark->y, 307);
  // A negative x is intended: the picture begins 72 pixels left of the window.
  EXPECT_EQ(campaignWidgets.victoryPicture->x, -72);
  EXPECT_EQ(campaignWidgets.victoryPanel->y, 396);
  // The first mark belongs to the top row and the last to the bottom one, each 9 pixels above the
  // lower edge of its row: 329 + 9 = 338 and 54 + 9 = 63.
  EXPECT_EQ(campaignWidgets.fenceMarks->children.front()->y, 338);
  EXPECT_EQ(campaignWidgets.fenceMarks->children.back()->y, 63);
}

TEST_F(CampaignScreen, RectanglesAt1920x1080) {
  // Replaces the 800x600 tree of SetUp; widget pointers taken before this call would be stale.
  build(1920, 1080);
  // The larger size shows the rounding. A slot is 230 wide (0.12 of 1920 is 230.4), and bagSlot 7
  // at 1687 fits a row starting at 307 with six whole steps of 230. Scaling its 800-wide position
  // instead, 704 / 800 = 0.88, would give 1689.
  const Rect rects[] = {
      {"topBarCell 1", 192, 1004, 384, 64},      {"coinsCell 2", 793, 939, 409, 59},
      {"bonusCell 4", 1236, 698, 220, 60},       {"enemyBox", 1445, 522, 240, 356},
      {"roundButton", 825, 576, 211, 54},        {"workshopTab 3", 1726, 864, 191, 64},
      {"equipmentSlot 1", 1113, 399, 230, 140},  {"shopButton", 836, 413, 234, 112},
      {"bagSlot 7", 1687, 237, 230, 140},        {"beltSlot 6", 1572, 86, 230, 140},
      {"fenceRow 6", 57, 592, 230, 67},          {"fenceRow 1", 57, 92, 230, 67},
      {"shopRow 6", 1572, 388, 230, 140},        {"smithCell 4", 643, 761, 270, 54},
      {"smithCell 1", 643, 599, 270, 54},        {"questCell 1", 643, 599, 270, 72},
      {"questClose", 981, 556, 541, 34},
  };
  expectRects(rects, std::size(rects));
  EXPECT_EQ(campaignWidgets.smith.title->y, 822);
  EXPECT_EQ(campaignWidgets.victoryPicture->width, 1056);
}

TEST_F(CampaignScreen, CellsAreNumberedAsTheRowsCountThem) {
  // Joins the numbers of consecutive children, each followed by a space, hence the space at the
  // end of the expected strings. The parent must have at least from + count children.
  auto indices = [](const Widget* parent, std::size_t from, std::size_t count) {
    std::string s;
    for (std::size_t i = from; i < from + count; ++i) s += std::to_string(parent->children[i]->index) + " ";
    return s;
  };
  // Fence and dialog rows are stored from the highest number down, so a child's position is not
  // its number: fence row 6 is child 0. The bag and the top bar count upward from 1.
  EXPECT_EQ(indices(campaignWidgets.fenceColumn, 0, 6), "6 5 4 3 2 1 ");
  EXPECT_EQ(indices(campaignWidgets.fenceMarks, 0, 6), "6 5 4 3 2 1 ");
  // Eight children in two runs of four, the second repeating the numbers of the first; the quest
  // dialog does the same with three.
  EXPECT_EQ(indices(campaignWidgets.smith.rows, 0, 8), "4 3 2 1 4 3 2 1 ");
  EXPECT_EQ(indices(campaignWidgets.quest.rows, 0, 6), "3 2 1 3 2 1 ");
  EXPECT_EQ(indices(campaignWidgets.bagRow, 0, 7), "1 2 3 4 5 6 7 ");
  EXPECT_EQ(indices(campaignWidgets.topBar, 0, 4), "1 2 3 4 ");
  ASSERT_EQ(campaignWidgets.equipmentRow->children.size(), 6u);
  // A cell's picture and text carry its number; the fence row 6 lies on top.
  EXPECT_EQ(campaignWidgets.beltRow->children[4]->children[1]->index, 5);
  EXPECT_GT(campaignWidgets.fenceColumn->children[0]->y, campaignWidgets.fenceColumn->children[1]->y);
  EXPECT_EQ(campaign::fenceRowWidget(6), campaignWidgets.fenceColumn->children[0]);
  EXPECT_EQ(campaign::slotWidget(campaign::kListBelt, 6), campaignWidgets.beltRow->children[5]);
  // The equipment row has six children, yet there is no equipment slot 4: the lookup must not hand
  // out the row's other children as slots.
  EXPECT_EQ(campaign::slotWidget(campaign::kListEquipment, 4), nullptr);
}

TEST_F(CampaignScreen, DialogsVictoryAndShopStartHidden) {
  // The flag checked is the widget's own. smith.close is 1 while its panel is 0, so opening the
  // dialog takes only the panel's flag.
  const campaign::CampaignWidgets& c = campaignWidgets;
  for (const Widget* w : {c.victoryPanel, c.victoryPicture, c.shopPanel, c.quest.panel, c.jeweler.panel,
                          c.smith.panel, c.resultOk, c.resultPanel})
    EXPECT_EQ(w->visible, 0) << nameOf(w);
  for (const Widget* w : {c.topBar, c.statusLine, c.coinsBar, c.bonusBar, c.enemyBox, c.roundButton, c.workshopTabs,
                          c.equipmentRow, c.bagRow, c.beltRow, c.fenceColumn, c.fenceMarks, c.smith.close,
                          c.resultText})
    EXPECT_EQ(w->visible, 1) << nameOf(w);
  // The ui side keeps its own pointers to some of these widgets; both sets must lead to the same
  // objects.
  EXPECT_EQ(ui::screens.campaign.smithClose, c.smith.close);
  EXPECT_EQ(ui::screens.campaign.roundButton, c.roundButton);
}

TEST_F(CampaignScreen, AClickOnACaptionOrPictureIsTheWidgetsClick) {
  // The pointer over the middle of a cell's last inner widget (a slot's text, a button's or a
  // fence row's caption, a bar's text): the inner widget is hovered and clicks as its cell.
  auto check = [](const char* name) {
    Widget* cell = find(name);
    ASSERT_NE(cell, nullptr) << name;
    ASSERT_FALSE(cell->children.empty()) << name;
    // The last child is the innermost target here, and it has no click of its own in
    // testCallbacks.
    const Widget* inside = cell->children.back();
    shell::shell.cursorX = inside->x + inside->width / 2;
    shell::shell.cursorY = inside->y + inside->height / 2;
    clicks = 0;
    // One press must be reported as taken, count once and leave the inner widget hovered. A count
    // of 2 would mean that the press was delivered twice.
    EXPECT_EQ(ui::routePointer(1, nullptr), 1) << name;
    EXPECT_EQ(clicks, 1) << name;
    EXPECT_EQ(inside->hovered, 1) << name;
  };
  for (const char* name :
       {"bagSlot 3", "roundButton", "fenceRow 4", "workshopTab 2", "coinsCell 2", "bonusCell 4", "brakeSlot"})
    check(name);
  // The shop panel starts hidden, so its rows cannot be hit until it is shown. It comes last
  // because it shares space with the equipment row: shopRow 6 and equipmentSlot 3 both start at x
  // 656, at y 216 and 222.
  campaignWidgets.shopPanel->visible = 1;
  check("shopRow 2");
}

// One key press: the widget selected before it, the key, and the widget that must be selected
// after it.
struct Step {
  const char* from;
  char key;  // u d l r
  const char* to;
};

void walk(const Step* steps, std::size_t count) {
  for (std::size_t i = 0; i < count; ++i) {
    const Step& s = steps[i];
    Widget* from = find(s.from);
    ASSERT_NE(from, nullptr) << s.from;
    // The selection is set afresh for each step, so the rows of a table do not depend on one
    // another and one wrong link does not spoil the next.
    ui::screens.selectedWidget = from;
    // The two calls take direction differently: vertical wants 1 for up and 0 for down, horizontal
    // -1 for left and 1 for right.
    switch (s.key) {
      case 'u': ui::stepSelectionVertical(1); break;
      case 'd': ui::stepSelectionVertical(0); break;
      case 'l': ui::stepSelectionHorizontal(-1); break;
      case 'r': ui::stepSelectionHorizontal(1); break;
    }
    EXPECT_EQ(nameOf(ui::screens.selectedWidget), s.to) << s.from << " " << s.key;
  }
}

TEST_F(CampaignScreen, KeyboardLinks) {
  // Sideways links form rings. The top bar leads into the coins bar, then the workshop tabs, then
  // back to topBarCell 1; escape, round and manoeuvre buttons lead through the four bonus cells
  // back to escape. In the smith dialog, right from the close button goes 4, 3, 2, 1 and back to
  // close. Links need not be mirrored: beltSlot 2 goes down to coinsCell 2, which goes down to
  // roundButton. No dialog is open here, yet the sideways steps inside them still work.
  const Step steps[] = {
      {"bagSlot 3", 'u', "equipmentSlot 1"},   {"bagSlot 3", 'd', "beltSlot 3"},
      {"bagSlot 7", 'd', "beltSlot 6"},        {"bagSlot 7", 'r', "bagSlot 1"},
      {"beltSlot 2", 'd', "coinsCell 2"},      {"beltSlot 5", 'u', "bagSlot 5"},
      {"equipmentSlot 2", 'u', "roundButton"}, {"equipmentSlot 2", 'd', "bagSlot 4"},
      {"shopButton", 'u', "roundButton"},      {"brakeSlot", 'd', "bagSlot 4"},
      {"fenceHighlight", 'u', "roundButton"},  {"escapeButton", 'l', "bonusCell 4"},
      {"manoeuvreButton", 'r', "bonusCell 1"}, {"roundButton", 'u', "coinsCell 2"},
      {"roundButton", 'd', "equipmentSlot 1"}, {"escapeButton", 'u', "coinsCell 2"},
      {"manoeuvreButton", 'd', "equipmentSlot 1"}, {"roundButton", 'l', "escapeButton"},
      {"roundButton", 'r', "manoeuvreButton"}, {"bonusCell 1", 'l', "manoeuvreButton"},
      {"bonusCell 4", 'r', "escapeButton"},    {"bonusCell 2", 'u', "coinsCell 2"},
      {"bonusCell 3", 'd', "equipmentSlot 1"}, {"bonusCell 2", 'r', "bonusCell 3"},
      {"coinsCell 1", 'l', "topBarCell 4"},    {"coinsCell 3", 'r', "workshopTab 1"},
      {"coinsCell 2", 'u', "bagSlot 4"},       {"coinsCell 1", 'd', "roundButton"},
      {"workshopTab 1", 'l', "coinsCell 3"},   {"workshopTab 3", 'r', "topBarCell 1"},
      {"workshopTab 2", 'u', "bagSlot 4"},     {"workshopTab 2", 'd', "roundButton"},
      {"topBarCell 1", 'l', "workshopTab 3"},  {"topBarCell 4", 'r', "coinsCell 1"},
      {"topBarCell 2", 'u', "bagSlot 4"},      {"topBarCell 3", 'd', "roundButton"},
      {"questClose", 'l', "questCell 1"},      {"questClose", 'r', "questCell 3"},
      {"questCell 3", 'l', "questClose"},      {"questCell 1", 'r', "questClose"},
      {"jewelerClose", 'r', "jewelerCell 4"},  {"jewelerCell 1", 'r', "jewelerClose"},
      {"smithClose", 'l', "smithCell 1"},      {"smithCell 4", 'l', "smithClose"},
      {"smithCell 4", 'r', "smithCell 3"},     {"smithCell 2", 'l', "smithCell 3"},
  };
  walk(steps, std::size(steps));
}

TEST_F(CampaignScreen, VerticalStepsStayInsideAnOpenDialog) {
  // An open dialog changes the vertical order to equipment, bag, belt, close button and round
  // again. The slot number is now kept where the next row has it: equipmentSlot 2 goes down to
  // bagSlot 2, not 4, while bagSlot 7 still goes to beltSlot 6. From widgets outside that loop,
  // such as roundButton, a step lands on equipmentSlot 1.
  campaignWidgets.smith.panel->visible = 1;
  const Step steps[] = {
      {"equipmentSlot 2", 'u', "smithClose"}, {"equipmentSlot 2", 'd', "bagSlot 2"},
      {"bagSlot 5", 'u', "smithClose"},       {"bagSlot 5", 'd', "beltSlot 5"},
      {"bagSlot 7", 'd', "beltSlot 6"},       {"beltSlot 3", 'u', "smithClose"},
      {"beltSlot 3", 'd', "smithClose"},      {"roundButton", 'u', "equipmentSlot 1"},
      {"smithCell 4", 'd', "equipmentSlot 1"}, {"smithClose", 'u', "equipmentSlot 1"},
      {"coinsCell 2", 'd', "equipmentSlot 1"},
  };
  walk(steps, std::size(steps));
  // One dialog is closed before the other opens, so that the close button reached can only be that
  // of the quest dialog.
  campaignWidgets.smith.panel->visible = 0;
  campaignWidgets.quest.panel->visible = 1;
  const Step quest[] = {{"bagSlot 1", 'u', "questClose"}, {"equipmentSlot 3", 'd', "bagSlot 3"}};
  walk(quest, std::size(quest));
}

TEST_F(CampaignScreen, AHiddenSelectionStepsFromTheRoundButton) {
  ui::screens.selectedWidget = find("shopRow 6");  // the shop panel is hidden
  ui::stepSelectionVertical(1);
  // The same target as the step up from roundButton in the KeyboardLinks table.
  EXPECT_EQ(nameOf(ui::screens.selectedWidget), "coinsCell 2");
}

TEST_F(CampaignScreen, AMissingWidgetLeavesItsLinksOut) {
  // Every link undone, then set again as if the coins bar could not be made.
  for (Widget* row : {campaignWidgets.beltRow, campaignWidgets.roundButtons, campaignWidgets.coinsBar,
                      campaignWidgets.equipmentRow})
    for (Widget* w : row->children) w->navLeft = w->navRight = w->navUp = w->navDown = nullptr;
  // Only the pointer is dropped; the bar itself stays in the tree. The links were cleared
  // beforehand because a null found below would otherwise prove nothing, and an old link could
  // pass for a new one.
  campaignWidgets.coinsBar = nullptr;
  campaign::linkCampaignScreen();
  EXPECT_EQ(campaign::slotWidget(campaign::kListBelt, 1)->navDown, nullptr);
  EXPECT_EQ(campaignWidgets.roundButton->navUp, nullptr);
  // The missing bar costs only the links that lead to it; the same button still gets its link
  // down.
  EXPECT_EQ(campaignWidgets.roundButton->navDown, campaign::slotWidget(campaign::kListEquipment, 1));
  EXPECT_EQ(campaign::slotWidget(campaign::kListEquipment, 2)->navDown, campaign::slotWidget(campaign::kListBag, 4));
}

TEST(CampaignScreenMissing, NoScreenPanelBuildsNothingButTheResultPanel) {
  ui::releaseWidgetTree();
  ui::initRootWidget(800, 600);
  ui::buildScreens();
  // Must stand between the two builds: buildScreens provides the panel, and buildCampaignScreen
  // looks for it.
  ui::screens.campaignScreen = nullptr;
  campaign::buildCampaignScreen(testCallbacks());
  EXPECT_EQ(campaignWidgets.roundButton, nullptr);
  EXPECT_EQ(campaignWidgets.bagRow, nullptr);
  EXPECT_EQ(ui::screens.campaign.smithPanel, nullptr);
  // The result widgets do not hang on the campaign panel, so they exist without it. The check is
  // fatal because the next line reads through the pointer.
  ASSERT_NE(campaignWidgets.resultOk, nullptr);
  EXPECT_EQ(campaignWidgets.resultOk->click, countClick);
  ui::stepSelectionVertical(1);  // with nothing to step to, nothing happens
  // This test has no fixture, so it cleans up by itself, in the same order as TearDown.
  campaign::forgetCampaignScreen();
  ui::releaseScreens();
}

}  // namespace
