// SPDX-FileCopyrightText: 2026 The br-ROVKA developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The widget tree without a window: rectangles, grids, cloning, routing, selection steps.
#include "ui/widget.h"

#include <gtest/gtest.h>

#include "shell/shell.h"

using namespace ui;

namespace {

// Record what onClick received. They live outside the fixture because a click callback is a plain
// function that gets only the widget; SetUp resets both, so no count carries over from one test to
// the next.
int clicks = 0;
Widget* lastClicked = nullptr;
// Does nothing, yet a non-null draw callback is enough to make a widget hoverable, as
// HiddenWidgetKeepsItsHover shows with a widget that has no click handler.
void onDraw(Widget*) {}
void onClick(Widget* w) {
  ++clicks;
  lastClicked = w;
}

// A fresh 800 x 600 root for each test; the tree is torn down after it.
class WidgetTree : public ::testing::Test {
 protected:
  // The old tree is released before the root is set up again, so every test starts with an empty
  // 800 x 600 root. The cursor position is not reset here; a test that routes the pointer calls
  // pointAt first.
  void SetUp() override {
    releaseWidgetTree();
    initRootWidget(800, 600);
    clicks = 0;
    lastClicked = nullptr;
  }
  void TearDown() override { releaseWidgetTree(); }
  // createWidget leaves visible at 0, and hidden widgets take no part in routing. The argument
  // must not be null, since it is written to at once.
  static Widget* shown(Widget* w) {
    w->visible = 1;
    return w;
  }
  // Sets the cursor that routePointer reads. As with the widget rectangles, y grows upward from
  // the bottom of the window.
  static void pointAt(int x, int y) {
    shell::shell.cursorX = x;
    shell::shell.cursorY = y;
  }
};

// The inputs come first, then the expected rectangle. storedAnchor is separate because an unknown
// code is not kept: 42 goes in and 0 is stored.
struct RectCase {
  int anchor;
  float fx, fy, fw, fh;
  int x, y, width, height, storedAnchor;
};

// The anchor picks the edges that the fractions are measured from. Anchor 5 with fx = -0.1 starts
// at the right edge: 100 + 200 - 50 = 250, less 20, gives x = 230. Anchor 12 centres across and
// sits at the top: 100 + (200 - 50) / 2 + 20 = 195, y = 50 + 100 - 30 = 120.
TEST_F(WidgetTree, ResolvesEveryAnchorAgainstItsParent) {
  // Parent (100, 50, 200, 100); W = trunc(200 |fw|), H = trunc(100 |fh|).
  const RectCase cases[] = {
      {7, 0.1f, 0.2f, 0.25f, 0.3f, 120, 70, 50, 30, 7},
      {11, 0, 0, 0.25f, 0.3f, 100, 120, 50, 30, 11},     // upper-left corner of the parent
      {11, 0, -0.2f, 0.25f, 0.3f, 100, 100, 50, 30, 11}, // negative fy: below the top edge
      {1, 0, 0, 0.25f, 0.3f, 250, 120, 50, 30, 1},
      {5, -0.1f, 0.1f, 0.25f, 0.3f, 230, 60, 50, 30, 5},
      {6, 0, 0, 0.25f, 0.3f, 175, 50, 50, 30, 6},
      {12, 0.1f, 0, 0.25f, 0.3f, 195, 120, 50, 30, 12},
      {3, 0, 0, 0.25f, 0.3f, 250, 85, 50, 30, 3},
      {9, 0, 0.1f, 0.25f, 0.3f, 100, 95, 50, 30, 9},
      {100, 0.5f, 0.5f, 0.1f, 0.1f, 100, 50, 200, 100, 100},  // fills, fractions ignored
      {25, 0.5f, 0.5f, 0.25f, 0.3f, 0, 0, 50, 30, 25},        // size only
      {42, 0.5f, 0.5f, -0.25f, -0.3f, 0, 0, 50, 30, 0},       // unknown code, negative sizes
      {7, 0.333f, 0, 0.0833f, 1, 166, 50, 16, 100, 7},        // truncation toward zero
  };
  // Anchor 25 resolves a size only, so the rectangle is written by hand below. That must happen
  // before the loop, because a child's rectangle is computed from its parent when the child is
  // created.
  Widget* parent = shown(createWidget(&rootWidget, nullptr, nullptr, 0, 0, 0, 0, 25, 0));
  ASSERT_NE(parent, nullptr);
  parent->x = 100;
  parent->y = 50;
  parent->width = 200;
  parent->height = 100;
  for (const RectCase& c : cases) {
    // The last argument, 1, measures the fractions against the parent; 0 would measure them
    // against the window.
    Widget* w = createWidget(parent, nullptr, nullptr, c.fx, c.fy, c.fw, c.fh, c.anchor, 1);
    ASSERT_NE(w, nullptr);
    SCOPED_TRACE(c.anchor);
    EXPECT_EQ(w->x, c.x);
    EXPECT_EQ(w->y, c.y);
    EXPECT_EQ(w->width, c.width);
    EXPECT_EQ(w->height, c.height);
    EXPECT_EQ(w->anchor, c.storedAnchor);
    EXPECT_EQ(w->visible, 0);
    EXPECT_EQ(w->parent, parent);
  }
  // Every case was attached to the parent, the one with the unknown anchor code included.
  EXPECT_EQ(parent->children.size(), std::size(cases));
}

// The small parent is 80 x 60 at (400, 300). With a last argument of 0 the child is measured
// against the window, so x = 0.1 * 800 = 80; relative to the parent it would have been 400 + 8 =
// 408. Only the rectangle ignores the parent: the child still hangs under it in the tree.
TEST_F(WidgetTree, WindowRelativeChildIgnoresItsSmallParent) {
  Widget* small = createWidget(&rootWidget, nullptr, nullptr, 0.5f, 0.5f, 0.1f, 0.1f, 7, 0);
  Widget* child = createWidget(small, nullptr, nullptr, 0.1f, 0.2f, 0.5f, 0.5f, 7, 0);
  ASSERT_TRUE(small && child);
  EXPECT_EQ(child->parent, small);
  EXPECT_EQ(child->x, 80);
  EXPECT_EQ(child->y, 120);
  EXPECT_EQ(child->width, 400);
  EXPECT_EQ(child->height, 300);
}

// Expected number and lower-left corner of one grid cell.
struct GridCell {
  int index, x, y;
};

TEST_F(WidgetTree, GridsNumberInReadingOrder) {
  // Nine cells stacked downward numbered 8 .. 0.
  Widget* column = shown(createWidget(&rootWidget, nullptr, nullptr, 0, 0, 0.5f, 0.9f, 7, 0));
  // Anchor 11 puts the prototype at the top of the column: the column is 540 high and the cell 54,
  // so y = 486. The copies go downward from there, and the ninth ends up at y = 54.
  Widget* cell = createWidget(column, onDraw, nullptr, 0, 0, 1, 0.1f, 11, 1);
  // The label has to exist before the grid is made, because the copies take over the subtree the
  // prototype has at that moment.
  Widget* label = createWidget(cell, onDraw, nullptr, 0, 0, 0.5f, 1, 7, 1);
  ASSERT_TRUE(cell && label);
  setCellIndex(cell, 8, 1);
  // One column, nine rows, first number 8; the final 1 makes the numbers count down. The prototype
  // is itself the first cell, so nine cells mean eight copies.
  replicateGridNoGap(cell, 1, 9, 8, 1);
  ASSERT_EQ(column->children.size(), 9u);
  for (int i = 0; i < 9; ++i) {
    const Widget* c = column->children[i];
    EXPECT_EQ(c->index, 8 - i);
    EXPECT_EQ(c->y, 540 - 54 * (i + 1));
    ASSERT_EQ(c->children.size(), 1u);
    EXPECT_EQ(c->children[0]->index, 8 - i);  // the subtree carries the number too
    EXPECT_EQ(c->children[0]->y, c->y);
  }

  // Three cells in a row numbered 1, 2, 3, with a gap of half a cell.
  Widget* row = shown(createWidget(&rootWidget, nullptr, nullptr, 0, 0, 1, 0.1f, 7, 0));
  Widget* first = createWidget(row, onDraw, onClick, 0, 0, 0.1f, 1, 11, 1);
  ASSERT_NE(first, nullptr);
  // Gaps are fractions of the cell size: a cell is 80 wide, so the step is 80 + 0.5 * 80 = 120.
  // The final 0 makes the numbers count up.
  replicateGrid(first, 0.5f, 0, 3, 1, 1, 0);
  const GridCell expected[] = {{1, 0, 0}, {2, 120, 0}, {3, 240, 0}};
  ASSERT_EQ(row->children.size(), 3u);
  for (int i = 0; i < 3; ++i) {
    EXPECT_EQ(row->children[i]->index, expected[i].index);
    EXPECT_EQ(row->children[i]->x, expected[i].x);
    EXPECT_EQ(row->children[i]->y, expected[i].y);
    // Copies share the prototype's click handler.
    EXPECT_EQ(row->children[i]->click, onClick);
  }

  // Two rows of two: reading order, the second row one cell height plus the gap lower.
  Widget* block = shown(createWidget(&rootWidget, nullptr, nullptr, 0, 0, 1, 1, 100, 0));
  Widget* b = createWidget(block, onDraw, nullptr, 0, 0, 0.1f, 0.1f, 11, 1);
  ASSERT_NE(b, nullptr);
  // No setCellIndex call comes first, so this also shows that the grid numbers the prototype. The
  // row step is 60 + 1.0 * 60 = 120, which takes y from 540 to 420.
  replicateGrid(b, 0, 1.0f, 2, 2, 5, 0);
  ASSERT_EQ(block->children.size(), 4u);
  const GridCell block4[] = {{5, 0, 540}, {6, 80, 540}, {7, 0, 420}, {8, 80, 420}};
  for (int i = 0; i < 4; ++i) {
    EXPECT_EQ(block->children[i]->index, block4[i].index);
    EXPECT_EQ(block->children[i]->x, block4[i].x);
    EXPECT_EQ(block->children[i]->y, block4[i].y);
  }
}

// The two kinds of link differ: navLeft is copied, the panel links are not. If they were copied,
// two panels would claim the same neighbour while that neighbour points back to just one of them.
TEST_F(WidgetTree, CloneCopiesTheSubtreeButNotThePanelLinks) {
  Widget* panel = shown(createWidget(&rootWidget, onDraw, onClick, 0, 0, 0.5f, 0.5f, 7, 0));
  Widget* other = createWidget(&rootWidget, nullptr, nullptr, 0, 0, 0.1f, 0.1f, 7, 0);
  Widget* inner = shown(createWidget(panel, onDraw, nullptr, 0.1f, 0.1f, 0.5f, 0.5f, 7, 1));
  ASSERT_TRUE(panel && other && inner);
  linkPanels(panel, other);
  panel->navLeft = other;
  panel->index = 4;
  Widget* copy = cloneRight(panel, 10);
  ASSERT_NE(copy, nullptr);
  EXPECT_EQ(copy->parent, &rootWidget);
  // A clone goes to the end of its parent's list, and among overlapping siblings the later one
  // wins the pointer.
  EXPECT_EQ(rootWidget.children.back(), copy);
  EXPECT_EQ(copy->x, panel->x + panel->width + 10);
  EXPECT_EQ(copy->navLeft, other);
  EXPECT_EQ(copy->index, 4);
  EXPECT_EQ(copy->panelBelow, nullptr);
  EXPECT_EQ(other->panelAbove, panel);
  ASSERT_EQ(copy->children.size(), 1u);
  EXPECT_NE(copy->children[0], inner);
  EXPECT_EQ(copy->children[0]->parent, copy);
  // The whole subtree moves by the same amount: inner is at x = 40, so its copy is at 40 + 400 +
  // 10 = 450.
  EXPECT_EQ(copy->children[0]->x, inner->x + panel->width + 10);
  Widget* below = cloneBelow(inner, 5);
  ASSERT_NE(below, nullptr);
  EXPECT_EQ(below->parent, panel);
  // Nothing keeps a clone inside its parent: 30 - 150 - 5 gives y = -125.
  EXPECT_EQ(below->y, inner->y - inner->height - 5);
}

TEST_F(WidgetTree, RoutingPicksTheInnermostTopmostWidget) {
  // Two siblings sharing the edge x = 100, and a card whose child covers it wholly.
  Widget* left = shown(createWidget(&rootWidget, onDraw, onClick, 0, 0, 0.125f, 0.1f, 7, 0));    // 0..100
  Widget* right = shown(createWidget(&rootWidget, onDraw, onClick, 0.125f, 0, 0.125f, 0.1f, 7, 0));  // 100..200
  Widget* card = shown(createWidget(&rootWidget, onDraw, onClick, 0.5f, 0.5f, 0.1f, 0.1f, 7, 0));
  Widget* cover = shown(createWidget(card, onDraw, onClick, 0, 0, 1, 1, 100, 1));
  Widget* container = shown(createWidget(&rootWidget, nullptr, nullptr, 0, 0.8f, 0.2f, 0.2f, 7, 0));
  // Created without shown(), so it stays hidden although the point (10, 540) lies inside its
  // rectangle.
  Widget* shield = createWidget(container, nullptr, nullptr, 0, 0, 0.5f, 1, 7, 1);  // hidden, no callbacks
  ASSERT_TRUE(left && right && card && cover && container && shield);
  struct Case {
    int x, y;
    Widget* hovered;
  };
  const Case cases[] = {
      {100, 30, right},      // the shared edge goes to the later sibling
      {99, 30, left},
      {420, 320, cover},     // the covered card is never hovered itself
      {400, 300, cover},     // ... not even on its own corner
      {10, 540, nullptr},    // a container without callbacks, and a hidden shield, hover nothing
      {700, 500, nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.x);
    pointAt(c.x, c.y);
    // With a press, the return value tells whether a click was delivered.
    EXPECT_EQ(routePointer(1, nullptr), c.hovered ? 1 : 0);
    EXPECT_EQ(lastClicked, c.hovered);
    // One routing pass also clears the hover of the widget that had it before, so at most one of
    // these is lit.
    for (Widget* w : {left, right, card, cover, container}) EXPECT_EQ(w->hovered, w == c.hovered ? 1 : 0);
    // Without this, a click left from an earlier case could hide that a later one delivered none.
    lastClicked = nullptr;
  }
  // No press: hover only.
  pointAt(50, 30);
  // The loop above delivered four clicks; the count has to start again from zero.
  clicks = 0;
  EXPECT_EQ(routePointer(0, nullptr), 0);
  EXPECT_EQ(left->hovered, 1);
  EXPECT_EQ(clicks, 0);
}

// A designated widget gets the click wherever the cursor is, but it and its parent must both be
// visible.
TEST_F(WidgetTree, DesignatedWidgetCountsOnlyWhenShown) {
  Widget* panel = shown(createWidget(&rootWidget, nullptr, nullptr, 0, 0, 0.5f, 0.5f, 7, 0));
  Widget* button = shown(createWidget(panel, nullptr, onClick, 0, 0, 0.5f, 0.5f, 7, 1));  // no draw needed
  ASSERT_TRUE(panel && button);
  pointAt(790, 590);  // far away: geometry plays no part
  EXPECT_EQ(routePointer(3, button), 1);
  EXPECT_EQ(button->hovered, 1);
  EXPECT_EQ(lastClicked, button);

  clicks = 0;
  button->visible = 0;
  EXPECT_EQ(routePointer(3, button), 0);
  button->visible = 1;
  panel->visible = 0;
  EXPECT_EQ(routePointer(3, button), 0);
  EXPECT_EQ(clicks, 0);
}

// Routing skips hidden widgets entirely, so the flag goes stale: it stays 1 while the widget is
// hidden and is corrected by the first pass after it is shown again. Code that reads hovered must
// not take it as proof that the pointer is there now.
TEST_F(WidgetTree, HiddenWidgetKeepsItsHover) {
  Widget* w = shown(createWidget(&rootWidget, onDraw, nullptr, 0, 0, 0.5f, 0.5f, 7, 0));
  ASSERT_NE(w, nullptr);
  pointAt(10, 10);
  routePointer(0, nullptr);
  EXPECT_EQ(w->hovered, 1);
  w->visible = 0;
  pointAt(700, 500);
  routePointer(0, nullptr);
  EXPECT_EQ(w->hovered, 1);
  w->visible = 1;
  routePointer(0, nullptr);
  EXPECT_EQ(w->hovered, 0);
}

// The cells are never shown, so the step does not depend on their visible flag. The selection is
// passed by reference and changed in place.
TEST_F(WidgetTree, HorizontalStepWrapsAndFollowsExplicitLinks) {
  Widget* row = shown(createWidget(&rootWidget, nullptr, nullptr, 0, 0, 1, 0.1f, 7, 0));
  Widget* cell = createWidget(row, onDraw, onClick, 0, 0, 0.1f, 1, 11, 1);
  Widget* elsewhere = createWidget(&rootWidget, onDraw, nullptr, 0, 0.5f, 0.1f, 0.1f, 7, 0);
  ASSERT_TRUE(cell && elsewhere);
  replicateGridNoGap(cell, 4, 1, 1, 0);
  Widget* sel = row->children[3];
  stepSelectionHorizontal(sel, +1);
  EXPECT_EQ(sel, row->children[0]);
  stepSelectionHorizontal(sel, -1);
  EXPECT_EQ(sel, row->children[3]);
  // Steps larger than one wrap too: from position 3, two to the left is position 1.
  stepSelectionHorizontal(sel, -2);
  EXPECT_EQ(sel, row->children[1]);
  // The explicit link wins over the neighbour in the row, which would have been children[2].
  sel->navRight = elsewhere;
  stepSelectionHorizontal(sel, +1);
  EXPECT_EQ(sel, elsewhere);
  // An only child and a widget outside its parent's list stay where they are.
  Widget* lone = createWidget(elsewhere, onDraw, nullptr, 0, 0, 1, 1, 100, 1);
  Widget* stay = lone;
  stepSelectionHorizontal(stay, +1);
  EXPECT_EQ(stay, lone);
}

// The hop works on the cell's index, not its list position, hence the numbering from 1 in the
// helper. Only the visibility of the panel counts; the cells themselves stay hidden.
TEST_F(WidgetTree, PanelHopTakesTheSameIndexAndPassesHiddenPanels) {
  auto row = [](int cells, int visible) {
    Widget* r = createWidget(&rootWidget, nullptr, nullptr, 0, 0, 1, 0.1f, 7, 0);
    r->visible = visible;
    Widget* c = createWidget(r, onDraw, onClick, 0, 0, 0.1f, 1, 11, 1);
    setCellIndex(c, 1, 1);
    replicateGridNoGap(c, cells, 1, 1, 0);
    return r;
  };
  Widget* top = row(3, 1);
  Widget* hidden = row(7, 0);
  Widget* bottom = row(7, 1);
  linkPanels(top, hidden);
  linkPanels(hidden, bottom);
  // Index 6 has no match in the row of three, so it becomes 3.
  Widget* sel = bottom->children[5];  // index 6
  hopToNeighbourPanel(sel, 1);
  EXPECT_EQ(sel, top->children[2]);  // over the hidden row, clamped to the last of three
  hopToNeighbourPanel(sel, 1);
  EXPECT_EQ(sel, top->children[2]);  // nothing above: no move
  hopToNeighbourPanel(sel, 0);
  // The hop down starts from index 3; the 6 from before the clamping is not remembered.
  EXPECT_EQ(sel, bottom->children[2]);

  // A ring of hidden panels: the ninth one met takes the selection.
  Widget* ring[10];
  for (Widget*& r : ring) r = row(2, 0);
  // Each panel is linked above the one before it, so hopping up from ring[0] meets ring[1] first
  // and ring[9] ninth. That one is accepted although it is hidden.
  for (int i = 0; i < 9; ++i) linkPanels(ring[i + 1], ring[i]);
  Widget* start = ring[0]->children[0];
  hopToNeighbourPanel(start, 1);
  EXPECT_EQ(start->parent, ring[9]);
}

// The last argument chooses between clamping and null for a number out of range: with two
// children, 9 clamps to the second, while 3 without clamping gives null.
TEST_F(WidgetTree, ChildAtCountsFromOneAndClamps) {
  Widget* p = createWidget(&rootWidget, nullptr, nullptr, 0, 0, 1, 1, 100, 0);
  // Checked before any child exists: an empty parent gives null even with clamping on.
  EXPECT_EQ(childAt(p, 1, 1), nullptr);
  Widget* a = createWidget(p, nullptr, nullptr, 0, 0, 1, 1, 100, 1);
  Widget* b = createWidget(p, nullptr, nullptr, 0, 0, 1, 1, 100, 1);
  EXPECT_EQ(childAt(p, 2, 0), b);
  EXPECT_EQ(childAt(p, 0, 1), a);
  EXPECT_EQ(childAt(p, 9, 1), b);
  EXPECT_EQ(childAt(p, 0, 0), nullptr);
  EXPECT_EQ(childAt(p, 3, 0), nullptr);
}

}  // namespace
