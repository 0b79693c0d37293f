// SPDX-FileCopyrightText: 2026 The br-ROVKA developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Drawing the tree on a real hidden GL window: each draw callback is clipped to its box grown by a
// pixel, a hidden subtree draws nothing, and the tree leaves the GL state as it found it.
#include <gtest/gtest.h>

#include "gl_context.h"
#include "render/draw2d.h"
#include "ui/widget.h"

using namespace ui;

namespace {

// Paints a quad much larger than the widget: only the widget's box may show it.
void paintOversized(Widget* w) {
  glDisable(GL_TEXTURE_2D);
  render::setBlendMode(0);
  glColor3f(1, 0, 0);
  render::drawQuad(static_cast<float>(w->x - 50), static_cast<float>(w->y - 50), static_cast<float>(w->width + 100),
                   static_cast<float>(w->height + 100), 1);
}

// Paints exactly its own box in green.
void paintInside(Widget* w) {
  glDisable(GL_TEXTURE_2D);
  render::setBlendMode(0);
  glColor3f(0, 1, 0);
  render::drawQuad(static_cast<float>(w->x), static_cast<float>(w->y), static_cast<float>(w->width),
                   static_cast<float>(w->height), 1);
}

struct Pixel {
  unsigned char r, g, b;
};

Pixel readPixel(int x, int y) {
  Pixel p{};
  glReadBuffer(GL_BACK);
  glReadPixels(x, y, 1, 1, GL_RGB, GL_UNSIGNED_BYTE, &p);
  return p;
}

TEST(WidgetDrawing, ClipsEachCallbackToItsOwnBox) {
  testing_support::GLContext gl(200, 200);
  ASSERT_TRUE(gl.ok());
  releaseWidgetTree();
  initRootWidget(200, 200);
  Widget* big = createWidget(&rootWidget, paintOversized, nullptr, 0.25f, 0.25f, 0.25f, 0.25f, 7, 0);  // 50..100
  // Drawn after the clipped one: nothing of the earlier box may cut it.
  Widget* inside = createWidget(&rootWidget, paintInside, nullptr, 0.6f, 0.6f, 0.3f, 0.3f, 7, 0);  // 120..180
  Widget* hiddenPanel = createWidget(&rootWidget, nullptr, nullptr, 0, 0, 0.2f, 0.2f, 7, 0);
  Widget* hiddenChild = createWidget(hiddenPanel, paintInside, nullptr, 0, 0, 1, 1, 100, 1);
  ASSERT_TRUE(big && inside && hiddenPanel && hiddenChild);
  big->visible = inside->visible = hiddenChild->visible = 1;
  inside->drawsInside = 1;

  glClearColor(0, 0, 0, 0);
  glClear(GL_COLOR_BUFFER_BIT);
  render::beginOrtho2D(0, 200, 0, 200);
  GLint matrixMode = 0;
  drawWidgetTree();
  glGetIntegerv(GL_MATRIX_MODE, &matrixMode);
  EXPECT_EQ(matrixMode, GL_MODELVIEW);
  EXPECT_FALSE(glIsEnabled(GL_SCISSOR_TEST));
  render::endOrtho2D();

  struct Probe {
    int x, y;
    unsigned char r, g;
  };
  const Probe probes[] = {
      {75, 75, 255, 0},   // inside the clipped widget
      {49, 49, 255, 0},   // the one-pixel margin of its box
      {101, 75, 0, 0},    // just outside the margin
      {75, 30, 0, 0},     // where the oversized quad reached but the box does not
      {150, 150, 0, 255}, // the unclipped widget
      {10, 10, 0, 0},     // the hidden panel's child
  };
  for (const Probe& p : probes) {
    SCOPED_TRACE(p.x * 1000 + p.y);
    Pixel px = readPixel(p.x, p.y);
    EXPECT_EQ(px.r, p.r);
    EXPECT_EQ(px.g, p.g);
  }
  releaseWidgetTree();
}

}  // namespace
