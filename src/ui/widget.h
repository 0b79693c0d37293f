// SPDX-FileCopyrightText: 2026 The br-ROVKA developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The widget tree: every panel, button, label and list cell on screen is a Widget under the
// static root. Rectangles are resolved once from fractions and an anchor code; the tree draws
// itself with each widget clipped to its box, routes the pointer to one hovered widget, and moves
// a keyboard selection along its links.
#pragma once

#include <cstdint>
#include <vector>

namespace ui {

struct Widget;
using WidgetCallback = void (*)(Widget* widget);

// A node of the tree. A new widget is zero-filled: hidden, unlinked, without callbacks.
struct Widget {
  int x = 0, y = 0;  // lower-left corner in window pixels, y upward
  int width = 0, height = 0;
  Widget* panelAbove = nullptr;  // neighbour panels for the panel hop (set by linkPanels)
  Widget* panelBelow = nullptr;
  Widget* navLeft = nullptr;  // explicit targets of the selection steps; null = none
  Widget* navRight = nullptr;
  Widget* navUp = nullptr;
  Widget* navDown = nullptr;
  int anchor = 0;   // the anchor code the rectangle was resolved with (0 = none of the known ones)
  int hovered = 0;  // set by the pointer routing, read by draw callbacks
  int index = 0;    // cell number of a replicated grid cell
  Widget* parent = nullptr;
  std::vector<Widget*> children;  // owned; drawing order, later ones on top
  WidgetCallback draw = nullptr;
  WidgetCallback click = nullptr;
  int visible = 0;  // a hidden widget hides its whole subtree from drawing and the pointer
  // Ours: set by builders whose draw callback never paints outside the widget's own box, so the
  // tree can skip the scissor for it (the picture is the same; llvmpipe pays dearly per scissor).
  int drawsInside = 0;
};

// The root covers the window; it is the only widget not on the heap.
extern Widget rootWidget;

// Anchor codes: the point of the widget placed at the offset (see resolveRectangle).
inline constexpr int kAnchorUpperRight = 1;
inline constexpr int kAnchorRightMiddle = 3;
inline constexpr int kAnchorLowerRight = 5;
inline constexpr int kAnchorLowerCentre = 6;
inline constexpr int kAnchorLowerLeft = 7;
inline constexpr int kAnchorLeftMiddle = 9;
inline constexpr int kAnchorUpperLeft = 11;
inline constexpr int kAnchorUpperCentre = 12;
inline constexpr int kAnchorFill = 100;

void initRootWidget(int width, int height);
// A hidden widget appended to parent's children, its rectangle resolved from the fractions
// against the parent (relativeToParent != 0) or the window. Null when it cannot be allocated.
Widget* createWidget(Widget* parent, WidgetCallback draw, WidgetCallback click, float fx, float fy, float fw,
                     float fh, int anchor, int relativeToParent);
// Resolves w's rectangle against (px, py, pw, ph); used by createWidget.
void resolveRectangle(Widget& w, int px, int py, int pw, int ph, float fx, float fy, float fw, float fh, int anchor);
void setCellIndex(Widget* widget, int index, int recursive);
// The n-th child counting from 1; clamp = 1 maps n below 1 to the first and beyond the count to
// the last, clamp = 0 gives null there. Null when there are no children.
Widget* childAt(const Widget* widget, int n, int clamp);

// Deep copy moved by (dx, dy) pixels, appended to newParent (or to source's parent when null).
Widget* cloneWidget(const Widget* source, int dx, int dy, Widget* newParent);
Widget* cloneRight(const Widget* widget, int gapPx);
// Moves widget and its whole subtree by (dx, dy) pixels.
void moveWidget(Widget* widget, int dx, int dy);
Widget* cloneBelow(const Widget* widget, int gapPx);
// Turns cell into cols x rows siblings in reading order numbered from firstIndex upward (or
// downward with descending != 0). Gaps are fractions of the cell's width and height.
void replicateGrid(Widget* cell, float gapXFrac, float gapYFrac, int cols, int rows, int firstIndex, int descending);
void replicateGridNoGap(Widget* cell, int cols, int rows, int firstIndex, int descending);
void linkPanels(Widget* upper, Widget* lower);

// Draws the tree over the whole window, each draw callback clipped to its widget's box.
void drawWidgetTree();
// What the drawn widgets show as far as the tree knows it: the rectangle, hover and visibility of
// every shown widget, mixed into key (for the still picture of a screen).
uint64_t treeKey(uint64_t key);
// Hover and click over the tree: button 0 = no press this frame. designated, when given, counts
// as the widget under the pointer. Returns 1 when a click callback ran.
int routePointer(int button, Widget* designated);
// The routing's hit test at the point (px, py), for one widget.
int hitTest(const Widget* widget, int px, int py, const Widget* designated);

// Moves selection along navLeft/navRight, else among its siblings with wrap-around.
void stepSelectionHorizontal(Widget*& selection, int dir);
// Moves selection to the cell of the same index in the panel above (up = 1) or below, passing
// over up to eight hidden panels.
void hopToNeighbourPanel(Widget*& selection, int up);

// Deletes widget's subtree and clears its fields; widget itself stays (the root is static).
void destroyWidget(Widget* widget);
// Shutdown: the root cleared and every subtree under it destroyed.
void releaseWidgetTree();

}  // namespace ui
