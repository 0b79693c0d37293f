// SPDX-FileCopyrightText: 2026 The br-ROVKA developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The widget tree: creation and rectangle resolution, cloning and grids, drawing with clipping,
// pointer routing, the selection steps over the links, and destruction.
#include "ui/widget.h"

#include <GL/gl.h>

#include <cmath>
#include <new>

#include "render/still.h"
#include "shell/shell.h"

namespace ui {

// Builds and runs a tree of pixel rectangles hanging from one static root. The root must get its
// size first, because creation turns fractions into pixels once, against the parent or the root;
// clones copy those pixels and shift them. Drawing goes parent first, then children in list order,
// so later siblings land on top; pointer routing walks each list from the back, so the topmost
// sibling is asked first. Routing leaves its result in hovered, which the draw callbacks and the
// tree key read afterwards.
Widget rootWidget;

// The ninth neighbour is accepted even when hidden, so a ring of hidden panels cannot keep a hop
// going forever.
static constexpr int kMaxHiddenPanelsPerHop = 9;

// ---- creation -----------------------------------------------------------------------------------

void initRootWidget(int width, int height) {
  rootWidget.x = 0;
  rootWidget.y = 0;
  rootWidget.width = width;
  rootWidget.height = height;
  rootWidget.draw = nullptr;
  rootWidget.click = nullptr;
  rootWidget.anchor = 0;
  // Drawing, the key and the routing start at the root and stop at a hidden widget, so without
  // this nothing would show or react.
  rootWidget.visible = 1;
}

// Codes 25, 45, 65 and 85 are kept in the widget, but resolveRectangle has no position for them:
// like code 0 they set the size only.
static bool knownAnchor(int anchor) {
  switch (anchor) {
    case 1: case 3: case 5: case 6: case 7: case 9: case 11: case 12:
    case 25: case 45: case 65: case 85: case 100:
      return true;
    default:
      return false;
  }
}

// A positive offset moves right and up whatever the anchor. Example: parent 800 x 600 at (0, 0),
// upper right anchor, offsets -0.25, sizes 0.5: the widget is 400 x 300, x = 800 - 200 - 400 = 200
// and y = 600 - 150 - 300 = 150.
void resolveRectangle(Widget& w, int px, int py, int pw, int ph, float fx, float fy, float fw, float fh,
                      int anchor) {
  w.anchor = knownAnchor(anchor) ? anchor : 0;
  // Fill takes the reference rectangle as it is; all four fractions are ignored.
  if (w.anchor == kAnchorFill) {
    w.x = px;
    w.y = py;
    w.width = pw;
    w.height = ph;
    return;
  }
  w.width = static_cast<int>(static_cast<float>(pw) * std::fabs(fw));
  w.height = static_cast<int>(static_cast<float>(ph) * std::fabs(fh));
  // The offsets are single-precision products; the sums are taken wider and truncated.
  const double offX = static_cast<float>(fx * static_cast<float>(pw));
  const double offY = static_cast<float>(fy * static_cast<float>(ph));
  const double W = w.width, H = w.height;
  const double left = px + offX, bottom = py + offY;
  const double right = px + pw + offX - W, top = py + ph + offY - H;
  // Halves are taken as doubles and cut only by the final cast: a 50 wide widget in a 101 wide
  // parent at x 0 gets 50.5 - 25 = 25.5, stored as 25.
  const double centreX = px + pw / 2.0 + offX - W / 2.0, middleY = py + ph / 2.0 + offY - H / 2.0;
  double x, y;
  switch (w.anchor) {
    case kAnchorLowerLeft: x = left; y = bottom; break;
    case kAnchorUpperLeft: x = left; y = top; break;
    case kAnchorUpperRight: x = right; y = top; break;
    case kAnchorLowerRight: x = right; y = bottom; break;
    case kAnchorLowerCentre: x = centreX; y = bottom; break;
    case kAnchorUpperCentre: x = centreX; y = top; break;
    case kAnchorRightMiddle: x = right; y = middleY; break;
    case kAnchorLeftMiddle: x = left; y = middleY; break;
    default: return;  // size only: the position stays
  }
  w.x = static_cast<int>(x);
  w.y = static_cast<int>(y);
}

Widget* createWidget(Widget* parent, WidgetCallback draw, WidgetCallback click, float fx, float fy, float fw,
                     float fh, int anchor, int relativeToParent) {
  Widget* w = new (std::nothrow) Widget;
  if (!w) return nullptr;
  w->parent = parent;
  w->draw = draw;
  w->click = click;
  // Without a parent the fractions fall back to the window, whatever relativeToParent says.
  const Widget& ref = relativeToParent != 0 && parent ? *parent : rootWidget;
  resolveRectangle(*w, ref.x, ref.y, ref.width, ref.height, fx, fy, fw, fh, anchor);
  // A widget created without a parent is in no list, so the tree neither draws nor frees it; the
  // caller holds the only pointer.
  if (parent) parent->children.push_back(w);
  return w;
}

void setCellIndex(Widget* widget, int index, int recursive) {
  if (!widget) return;
  widget->index = index;
  if (recursive)
    for (Widget* c : widget->children) setCellIndex(c, index, 1);
}

Widget* childAt(const Widget* widget, int n, int clamp) {
  if (!widget || widget->children.empty()) return nullptr;
  int count = static_cast<int>(widget->children.size());
  if (n < 1) {
    if (!clamp) return nullptr;
    n = 1;
  } else if (n > count) {
    if (!clamp) return nullptr;
    n = count;
  }
  return widget->children[static_cast<std::size_t>(n - 1)];
}

// ---- cloning and grids --------------------------------------------------------------------------

Widget* cloneWidget(const Widget* source, int dx, int dy, Widget* newParent) {
  if (!source) return nullptr;
  Widget* copy = new (std::nothrow) Widget;
  if (!copy) return nullptr;
  copy->x = source->x + dx;
  copy->y = source->y + dy;
  copy->width = source->width;
  copy->height = source->height;
  copy->anchor = source->anchor;
  copy->hovered = source->hovered;
  copy->index = source->index;
  // Links are copied as they are: inside a cloned subtree they still lead to the source's targets,
  // not to the copies. The panel links are not copied and stay null.
  copy->navLeft = source->navLeft;
  copy->navRight = source->navRight;
  copy->navUp = source->navUp;
  copy->navDown = source->navDown;
  copy->visible = source->visible;
  copy->draw = source->draw;
  copy->click = source->click;
  copy->drawsInside = source->drawsInside;
  copy->parent = newParent ? newParent : source->parent;
  if (copy->parent) copy->parent->children.push_back(copy);
  // Index loop: the copy may have been appended to the very list being walked.
  std::size_t count = source->children.size();
  for (std::size_t i = 0; i < count; ++i)
    if (source->children[i]) cloneWidget(source->children[i], dx, dy, copy);
  return copy;
}

void moveWidget(Widget* widget, int dx, int dy) {
  if (!widget) return;
  widget->x += dx;
  widget->y += dy;
  for (Widget* c : widget->children) moveWidget(c, dx, dy);
}

Widget* cloneRight(const Widget* widget, int gapPx) {
  if (!widget) return nullptr;
  return cloneWidget(widget, widget->width + gapPx, 0, nullptr);
}

Widget* cloneBelow(const Widget* widget, int gapPx) {
  if (!widget) return nullptr;
  // y grows upward, so below means a negative shift.
  return cloneWidget(widget, 0, -(widget->height + gapPx), nullptr);
}

// With 3 columns, 2 rows and firstIndex 1 the first row becomes 1, 2, 3 and the second 4, 5, 6.
// Clones are appended to the cell's parent in that order, so child position and index agree when
// the cell was the first child and numbering rises from 1. A failed allocation leaves the cells
// made so far.
void replicateGrid(Widget* cell, float gapXFrac, float gapYFrac, int cols, int rows, int firstIndex, int descending) {
  if (!cell) return;
  int gapX = static_cast<int>(static_cast<float>(cell->width) * gapXFrac);
  int gapY = static_cast<int>(static_cast<float>(cell->height) * gapYFrac);
  int step = descending ? -1 : 1;
  // Only the cell itself is numbered here; each clone hands its number to its whole subtree.
  cell->index = firstIndex;
  int next = firstIndex + step;
  Widget* rowStart = cell;
  for (int row = 0; row < rows; ++row) {
    if (row > 0) {
      // Each row starts from the row start above it, not from the last cell, which brings x back
      // to the first column.
      rowStart = cloneBelow(rowStart, gapY);
      if (!rowStart) return;
      setCellIndex(rowStart, next, 1);
      next += step;
    }
    Widget* current = rowStart;
    for (int col = 1; col < cols; ++col) {
      current = cloneRight(current, gapX);
      if (!current) return;
      setCellIndex(current, next, 1);
      next += step;
    }
  }
}

void replicateGridNoGap(Widget* cell, int cols, int rows, int firstIndex, int descending) {
  replicateGrid(cell, 0.0f, 0.0f, cols, rows, firstIndex, descending);
}

// Links both ways, so a hop down can be answered by a hop up. A panel has one neighbour on each
// side; a later link replaces the earlier one.
void linkPanels(Widget* upper, Widget* lower) {
  if (!upper || !lower || upper == lower) return;
  upper->panelBelow = lower;
  lower->panelAbove = upper;
}

// ---- drawing ------------------------------------------------------------------------------------

// Each draw callback paints inside its widget's box grown by one pixel. The scissor is set only
// for callbacks that may paint outside their box, and only when the box differs from the one
// already set; llvmpipe pays far more for a scissor change than for the quads themselves.
struct ScissorCache {
  bool enabled = false;
  int box[4] = {0, 0, 0, 0};
  // A scissor set before the tree was drawn (a part of the window drawn again alone): every
  // widget's clipping keeps inside it.
  bool outer = false;
  int outerBox[4] = {0, 0, 0, 0};
};
static ScissorCache scissor;

static void setScissor(const int* box) {
  int x0 = box[0], y0 = box[1], x1 = box[0] + box[2], y1 = box[1] + box[3];
  if (scissor.outer) {
    const int* o = scissor.outerBox;
    if (x0 < o[0]) x0 = o[0];
    if (y0 < o[1]) y0 = o[1];
    if (x1 > o[0] + o[2]) x1 = o[0] + o[2];
    if (y1 > o[1] + o[3]) y1 = o[1] + o[3];
    // Boxes that do not meet would give a negative size, which glScissor rejects as an error.
    // Outer columns 0 to 100 and a box from 150 to 200 give x0 = 150, x1 = 100; raising x1 to 150
    // makes the width 0, and nothing is painted.
    if (x1 < x0) x1 = x0;
    if (y1 < y0) y1 = y0;
  }
  glScissor(x0, y0, x1 - x0, y1 - y0);
}

static void clipTo(const Widget& w) {
  // One pixel more on each side: x 10 and width 20 give a box from 9 that is 22 wide.
  int box[4] = {w.x - 1, w.y - 1, w.width + 2, w.height + 2};
  if (scissor.enabled && box[0] == scissor.box[0] && box[1] == scissor.box[1] && box[2] == scissor.box[2] &&
      box[3] == scissor.box[3])
    return;
  setScissor(box);
  // The box is remembered before the cut to the outer one, since clipTo compares it with uncut
  // widget boxes.
  for (int i = 0; i < 4; ++i) scissor.box[i] = box[i];
  // With an outer scissor the test is already on.
  if (!scissor.enabled && !scissor.outer) glEnable(GL_SCISSOR_TEST);
  scissor.enabled = true;
}

// A widget that keeps inside its box needs no clipping, but no other widget's box may cut it.
static void unclipFor(const Widget& w) {
  if (!scissor.enabled) return;
  const int* b = scissor.box;
  // A box left by an earlier widget may stay if it covers this one with its one pixel border; that
  // saves a state change.
  if (b[0] <= w.x - 1 && b[1] <= w.y - 1 && b[0] + b[2] >= w.x + w.width + 1 && b[1] + b[3] >= w.y + w.height + 1)
    return;
  if (scissor.outer) glScissor(scissor.outerBox[0], scissor.outerBox[1], scissor.outerBox[2], scissor.outerBox[3]);
  else glDisable(GL_SCISSOR_TEST);
  // Makes the next clipTo set its box again, even if it equals the remembered one.
  scissor.enabled = false;
}

static void drawWidget(Widget* w) {
  if (!w->visible) return;
  if (w->draw) {
    if (w->drawsInside) unclipFor(*w);
    else clipTo(*w);
    w->draw(w);
  }
  // Children are clipped to their own boxes, not to this one, so a child may show outside its
  // parent.
  for (Widget* c : w->children)
    if (c) drawWidget(c);
}

void drawWidgetTree() {
  glViewport(0, 0, rootWidget.width, rootWidget.height);
  // The viewport and both depth settings stay changed after the call; only the matrices and the
  // scissor are put back.
  glDisable(GL_DEPTH_TEST);
  glDepthMask(GL_FALSE);
  glMatrixMode(GL_PROJECTION);
  glPushMatrix();
  glLoadIdentity();
  // One unit is one pixel with the origin at the lower left, the same coordinates the widgets and
  // glScissor use.
  glOrtho(0, rootWidget.width, 0, rootWidget.height, -1, 1);
  glMatrixMode(GL_MODELVIEW);
  glPushMatrix();
  glLoadIdentity();
  // The cache starts empty for each draw, because other code may have changed the scissor since
  // the last one.
  scissor = ScissorCache{};
  scissor.outer = glIsEnabled(GL_SCISSOR_TEST) == GL_TRUE;
  if (scissor.outer) glGetIntegerv(GL_SCISSOR_BOX, scissor.outerBox);
  drawWidget(&rootWidget);
  if (scissor.enabled) {
    if (scissor.outer) glScissor(scissor.outerBox[0], scissor.outerBox[1], scissor.outerBox[2], scissor.outerBox[3]);
    else glDisable(GL_SCISSOR_TEST);
  }
  scissor.enabled = false;
  glMatrixMode(GL_PROJECTION);
  glPopMatrix();
  glMatrixMode(GL_MODELVIEW);
  glPopMatrix();
}

static uint64_t widgetKey(const Widget* w, uint64_t key) {
  if (!w->visible) return key;
  const int state[6] = {w->x, w->y, w->width, w->height, w->hovered, w->index};
  key = render::mixKeyBytes(key, state, sizeof state);
  // The address tells apart widgets with equal rectangles, so a key means something only within
  // one run. Text or other data a callback paints is not covered.
  key = render::mixKey(key, reinterpret_cast<uintptr_t>(w));
  for (const Widget* c : w->children)
    if (c) key = widgetKey(c, key);
  return key;
}

uint64_t treeKey(uint64_t key) { return widgetKey(&rootWidget, key); }

// ---- pointer routing ----------------------------------------------------------------------------

static bool contains(const Widget& w, int px, int py) {
  // Both edges count: x 10 and width 20 accept 10 to 30. Where two siblings touch, the later one
  // wins, as routing asks it first.
  return w.x <= px && px <= w.x + w.width && w.y <= py && py <= w.y + w.height;
}

int hitTest(const Widget* widget, int px, int py, const Widget* designated) {
  // With a designated widget the pointer's position plays no part.
  if (designated) return widget == designated;
  if (!contains(*widget, px, py)) return 0;
  for (auto it = widget->children.rbegin(); it != widget->children.rend(); ++it)
    if (*it && contains(**it, px, py)) return 0;  // a child, shown or not, shields its parent
  // A widget without callbacks is never hit by position, so siblings beneath it can still be.
  return widget->draw || widget->click ? 1 : 0;
}

struct RoutingPass {
  int button = 0;
  const Widget* designated = nullptr;
  int px = 0, py = 0;
  int hoverFound = 0;
  int clickCalled = 0;
};

// The first hit ends the search, but the walk goes on through the visible widgets to clear hover
// marks from the pass before.
static void visit(Widget* w, RoutingPass& pass) {
  if (!w->visible) return;  // keeps its hovered as it was
  w->hovered = 0;
  if (!pass.hoverFound && hitTest(w, pass.px, pass.py, pass.designated)) {
    w->hovered = 1;
    if (pass.button != 0 && w->click) {
      w->click(w);
      pass.clickCalled = 1;
    }
    pass.hoverFound = 1;
  }
  // Index loop from the back: a click callback may show or hide widgets but never adds any.
  for (std::size_t i = w->children.size(); i-- > 0;)
    if (i < w->children.size() && w->children[i]) visit(w->children[i], pass);
}

// The value of button matters only as zero or not. A designated widget under a hidden ancestor is
// not reached: no hover, no click, and the result is 0.
int routePointer(int button, Widget* designated) {
  RoutingPass pass;
  pass.button = button;
  pass.designated = designated;
  pass.px = shell::shell.cursorX;
  pass.py = shell::shell.cursorY;
  visit(&rootWidget, pass);
  return pass.clickCalled;
}

// ---- selection ----------------------------------------------------------------------------------

void stepSelectionHorizontal(Widget*& selection, int dir) {
  if (!selection || dir == 0) return;
  Widget* explicitTarget = dir < 0 ? selection->navLeft : selection->navRight;
  if (explicitTarget) {
    selection = explicitTarget;
    return;
  }
  const Widget* parent = selection->parent;
  if (!parent || parent->children.size() < 2) return;
  int count = static_cast<int>(parent->children.size());
  int at = -1;
  for (int i = 0; i < count; ++i)
    if (parent->children[static_cast<std::size_t>(i)] == selection) at = i;
  if (at < 0) return;
  // The remainder keeps its sign in C++, hence the second step: from place 0 of 5 with dir -1, -1
  // % 5 is -1, plus 5 is 4, the last sibling. Hidden siblings are not skipped.
  int to = ((at + dir) % count + count) % count;
  if (Widget* target = parent->children[static_cast<std::size_t>(to)]) selection = target;
}

void hopToNeighbourPanel(Widget*& selection, int up) {
  if (!selection) return;
  // The index serves as a child position counted from 1, clamped to the panel: from cell 5 a panel
  // of three cells gives its third.
  int n = selection->index;
  const Widget* panel = selection->parent;
  for (int hiddenMet = 1; panel && hiddenMet <= kMaxHiddenPanelsPerHop; ++hiddenMet) {
    const Widget* neighbour = up ? panel->panelAbove : panel->panelBelow;
    // A neighbour without children ends the hop and leaves the selection alone, even if further
    // panels follow.
    if (!neighbour || neighbour->children.empty()) return;
    Widget* cell = childAt(neighbour, n, 1);
    if (neighbour->visible || hiddenMet == kMaxHiddenPanelsPerHop) {
      if (cell) selection = cell;
      return;
    }
    panel = neighbour;
  }
}

// ---- destruction --------------------------------------------------------------------------------

void destroyWidget(Widget* widget) {
  if (!widget) return;
  std::vector<Widget*> children;
  // The list is taken out before the fields are reset; otherwise the reset would drop the only
  // pointers to the children.
  children.swap(widget->children);
  *widget = Widget{};
  for (Widget* c : children) {
    if (!c) continue;
    destroyWidget(c);
    delete c;
  }
}

// Links or references to these widgets kept elsewhere dangle after this. The root is left hidden
// and without size, so initRootWidget has to run before a new tree is built.
void releaseWidgetTree() { destroyWidget(&rootWidget); }

}  // namespace ui
