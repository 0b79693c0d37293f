// SPDX-FileCopyrightText: 2026 The br-ROVKA developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Drawing the glass scene: the stage background, the well with its walls and ice, the falling
// figure with its smooth fall and turn, the removal sparkle, the brush, the preview and the
// stored pieces of variant 3.
#include <GL/gl.h>

#include <cmath>
#include <cstring>
#include <string>
#include <vector>

#include "glass/game.h"
#include "glass/grid.h"
#include "glass/menu.h"
#include "glass/top20.h"
#include "glass/variants.h"
#include "glass/view.h"
#include "render/draw2d.h"
#include "render/slots.h"
#include "render/still.h"
#include "render/textures.h"
#include "shell/input.h"
#include "shell/shell.h"
#include "shell/window.h"
#include "support/dump.h"
#include "ui/screens.h"
#include "ui/widget.h"

namespace glass {

static constexpr int kTurnAnimationMs = 300;
static constexpr int kRemovalMs = 1500;

// The glow colour of each ice colour 1..9, matching the cubes' art.
static constexpr float kIceGlow[10][3] = {
    {1.0f, 1.0f, 1.0f},  {1.0f, 0.25f, 0.3f}, {1.0f, 0.6f, 0.15f}, {1.0f, 0.95f, 0.3f}, {0.35f, 1.0f, 0.4f},
    {0.3f, 0.95f, 1.0f}, {0.35f, 0.5f, 1.0f}, {0.75f, 0.4f, 1.0f}, {1.0f, 0.5f, 0.85f}, {0.95f, 0.97f, 1.0f},
};

// Where the figure was drawn last, to tell a fall step from a sideways move or a new figure.
struct FigureMotion {
  int lastRow = -1;
  int lastFallTimer = 0;
  int smooth = 0;  // the last fall step moved the figure one row: slide it down over the interval
};
static FigureMotion motion;

static void texturedQuad(float x, float y, float w, float h) {
  glBegin(GL_QUADS);
  glTexCoord2f(0, 0);
  glVertex2f(x, y);
  glTexCoord2f(1, 0);
  glVertex2f(x + w, y);
  glTexCoord2f(1, 1);
  glVertex2f(x + w, y + h);
  glTexCoord2f(0, 1);
  glVertex2f(x, y + h);
  glEnd();
}

static void flatQuad(float x, float y, float w, float h) {
  glBegin(GL_QUADS);
  glVertex2f(x, y);
  glVertex2f(x + w, y);
  glVertex2f(x + w, y + h);
  glVertex2f(x, y + h);
  glEnd();
}

static bool hasTexture(int slot) {
  return slot >= 0 && slot < render::kTextureSlots && render::textureTable.slots[slot].glName != 0;
}

// Binds a slot, or turns texturing off when the slot is empty (the quad is then flat colour).
static void useSlot(int slot) {
  if (hasTexture(slot)) render::bindTexture(slot);
  else glDisable(GL_TEXTURE_2D);
}

static float cellX(const GlassGrid& g, int i) { return static_cast<float>(glassView.wellX + (i % g.width) * glassView.cellPx); }
static float cellY(const GlassGrid& g, int i) {
  return static_cast<float>(glassView.wellY + (g.height - 1 - i / g.width) * glassView.cellPx);
}

void layOutWell(int variant, int width, int height) {
  GlassGrid& g = variantGrid(variant);
  int gw = g.width > 0 ? g.width : 13, gh = g.height > 0 ? g.height : 15;
  // The well takes the left part of the window; the HUD lives right of 0.62 W.
  int byWidth = static_cast<int>(0.56 * width) / gw;
  int byHeight = static_cast<int>(0.90 * height) / gh;
  int cell = byWidth < byHeight ? byWidth : byHeight;
  if (cell < 4) cell = 4;
  glassView.cellPx = cell;
  glassView.wellX = static_cast<int>(0.33 * width) - gw * cell / 2;
  if (glassView.wellX < 4) glassView.wellX = 4;
  glassView.wellY = (height - gh * cell) / 2;
  // Variant 3 keeps its stored pieces in a strip under the well: the well moves up above it.
  int strip = static_cast<int>(0.145 * height);
  if (variant == 3 && glassView.wellY < strip) {
    int fit = (height - strip - 4) / gh;
    if (fit < cell) {
      cell = fit < 4 ? 4 : fit;
      glassView.cellPx = cell;
      glassView.wellX = static_cast<int>(0.33 * width) - gw * cell / 2;
    }
    glassView.wellY = strip;
  }
}

// Where the stage picture is drawn (window pixels, y up): covering the window, its bottom
// backgroundOffset below the window's where it is taller (kept inside the picture when the window
// has changed its size since the offset was drawn).
static render::CoverRect backgroundRect() {
  const render::TextureSlot& stage = render::textureTable.slots[render::kSlotStageBackground];
  int W = shell::glWindow.windowWidth, H = shell::glWindow.windowHeight;
  render::CoverRect c = render::coverRect(stage.width, stage.height, W, H);
  if (c.h > static_cast<float>(H)) {
    float lowest = static_cast<float>(H) - c.h;
    float y = static_cast<float>(game.backgroundOffset);
    c.y = y < lowest ? lowest : y > 0 ? 0 : y;
  }
  return c;
}

// The stage picture as backgroundRect places it; without one, the idle picture covering the window.
static void drawBackground(int W, int H) {
  const render::TextureSlot& stage = render::textureTable.slots[render::kSlotStageBackground];
  glColor4f(1, 1, 1, 1);
  render::setBlendMode(0);
  if (stage.glName != 0 && stage.height > 0) {
    render::bindTexture(render::kSlotStageBackground);
    render::CoverRect c = backgroundRect();
    texturedQuad(c.x, c.y, c.w, c.h);
  } else if (hasTexture(render::kSlotGlassBackground)) {
    render::bindTexture(render::kSlotGlassBackground);
    const render::TextureSlot& idle = render::textureTable.slots[render::kSlotGlassBackground];
    render::drawPictureCovering(idle.width, idle.height, 0, 0, static_cast<float>(W), static_cast<float>(H));
  }
}

void dumpGlassBackground(support::DumpWriter& w) {
  render::CoverRect c = backgroundRect();
  const int rect[4] = {static_cast<int>(c.x), static_cast<int>(c.y), static_cast<int>(c.w), static_cast<int>(c.h)};
  support::dumpInts(w, "glass.view.background", rect, 4);
}

static void drawWellBack(const GlassGrid& g) {
  float c = static_cast<float>(glassView.cellPx);
  float x = static_cast<float>(glassView.wellX) + c, y = static_cast<float>(glassView.wellY) + c;
  float w = static_cast<float>(g.width - 2) * c, h = static_cast<float>(g.height - 1) * c;
  render::setBlendMode(38);
  useSlot(render::kSlotGlassBack);
  glColor4f(1, 1, 1, 0.88f);
  texturedQuad(x, y, w, h);
  if (glassView.darkGlass) {
    glDisable(GL_TEXTURE_2D);
    glBegin(GL_QUADS);
    glColor4f(0.0f, 0.0f, 0.05f, 0.35f);
    glVertex2f(x, y);
    glVertex2f(x + w, y);
    glColor4f(0.0f, 0.0f, 0.05f, 0.6f);
    glVertex2f(x + w, y + h);
    glVertex2f(x, y + h);
    glEnd();
  }
}

static bool isOuterWall(const GlassGrid& g, int i) {
  int col = i % g.width, row = i / g.width;
  return col == 0 || col == g.width - 1 || row == g.lastRow;
}

static void drawCells(const GlassGrid& g) {
  float c = static_cast<float>(glassView.cellPx);
  glColor4f(1, 1, 1, 1);
  // Walls, then obstacles, then the cubes colour by colour, so each texture is bound once.
  render::setBlendMode(0);
  useSlot(render::kSlotWall);
  // Cells outside the part of the window being drawn again are skipped (they would change nothing).
  auto skip = [&](int i) { return render::outsideStillPart(cellX(g, i), cellY(g, i), c, c); };
  for (int i = 0; i < g.cellCount; ++i)
    if (g.cells[i] == kWall && isOuterWall(g, i) && !skip(i)) texturedQuad(cellX(g, i), cellY(g, i), c, c);
  useSlot(render::kSlotObstacle);
  for (int i = 0; i < g.cellCount; ++i)
    if (g.cells[i] == kWall && !isOuterWall(g, i) && !skip(i)) texturedQuad(cellX(g, i), cellY(g, i), c, c);
  render::setBlendMode(38);
  for (int colour = 1; colour <= 9; ++colour) {
    useSlot(render::iceSlot(colour));
    if (!hasTexture(render::iceSlot(colour))) glColor3fv(kIceGlow[colour]);
    for (int i = 0; i < g.cellCount; ++i)
      if (g.cells[i] == colour && !skip(i)) texturedQuad(cellX(g, i), cellY(g, i), c, c);
    glColor4f(1, 1, 1, 1);
  }
}

static void drawRemoval(const GlassGrid& g) {
  if (game.removalTimer <= 0 || game.removedCount <= 0) return;
  float t = static_cast<float>(game.removalTimer) / static_cast<float>(kRemovalMs);  // 1 -> 0
  float c = static_cast<float>(glassView.cellPx);
  render::setBlendMode(34);  // additive light
  for (int pass = 0; pass < 2; ++pass) {
    int slot = pass == 0 ? render::kSlotGlow : render::kSlotSpark;
    useSlot(slot);
    float grow = pass == 0 ? 1.0f + 1.2f * (1.0f - t) : 0.6f + 1.6f * (1.0f - t);
    for (int k = 0; k < game.removedCount && k < kRemovedCapacity; ++k) {
      int colour = game.removedColours[k];
      const float* rgb = kIceGlow[colour >= 1 && colour <= 9 ? colour : 0];
      glColor4f(rgb[0], rgb[1], rgb[2], t * (pass == 0 ? 0.8f : 1.0f));
      float s = c * grow;
      int i = game.removedCells[k];
      texturedQuad(cellX(g, i) + (c - s) / 2, cellY(g, i) + (c - s) / 2, s, s);
    }
  }
  // The ice itself shrinks away in the first third of the animation.
  if (t > 0.66f) {
    render::setBlendMode(38);
    float s = c * (t - 0.66f) / 0.34f;
    for (int colour = 1; colour <= 9; ++colour) {
      useSlot(render::iceSlot(colour));
      glColor4f(1, 1, 1, 1);
      for (int k = 0; k < game.removedCount && k < kRemovedCapacity; ++k) {
        if (game.removedColours[k] != colour) continue;
        int i = game.removedCells[k];
        texturedQuad(cellX(g, i) + (c - s) / 2, cellY(g, i) + (c - s) / 2, s, s);
      }
    }
  }
}

// Ring element k's offset in cells from the centre (dx right, dy up).
static constexpr int kRingDx[9] = {0, -1, 0, 1, 1, 1, 0, -1, -1};
static constexpr int kRingDy[9] = {0, 1, 1, 1, 0, -1, -1, -1, 0};

// Draws a figure's cubes around (cx, cy), the centre of its centre cell, with cells of size c.
static void drawFigureCubes(int centre, const int* ring, float cx, float cy, float c, float angle, bool halo) {
  glPushMatrix();
  glTranslatef(cx, cy, 0);
  render::setBlendMode(38);
  if (halo && hasTexture(render::kSlotFigureGlow)) {
    render::bindTexture(render::kSlotFigureGlow);
    glColor4f(0.7f, 0.9f, 1.0f, 0.55f);
    for (int k = 0; k < 9; ++k) {
      int colour = k == 0 ? centre : ring[k];
      if (colour <= 0 || colour > 9) continue;
      float s = c * 1.5f;
      float dx = static_cast<float>(kRingDx[k]) * c, dy = static_cast<float>(kRingDy[k]) * c;
      if (k != 0) {
        glPushMatrix();
        glRotatef(angle, 0, 0, 1);
        texturedQuad(dx - s / 2, dy - s / 2, s, s);
        glPopMatrix();
      } else {
        texturedQuad(-s / 2, -s / 2, s, s);
      }
    }
  }
  glColor4f(1, 1, 1, 1);
  for (int k = 0; k < 9; ++k) {
    int colour = k == 0 ? centre : ring[k];
    if (colour <= 0 || colour > 9) continue;
    useSlot(render::iceSlot(colour));
    if (!hasTexture(render::iceSlot(colour))) glColor3fv(kIceGlow[colour]);
    float dx = static_cast<float>(kRingDx[k]) * c, dy = static_cast<float>(kRingDy[k]) * c;
    glPushMatrix();
    if (k != 0) glRotatef(angle, 0, 0, 1);
    texturedQuad(dx - c / 2, dy - c / 2, c, c);
    glPopMatrix();
    glColor4f(1, 1, 1, 1);
  }
  glPopMatrix();
}

static void updateMotion(const GlassGrid& g) {
  int row = game.figurePos / g.width;
  if (game.figurePos <= 0) motion.smooth = 0;
  else if (row == motion.lastRow + 1) motion.smooth = 1;
  else if (row != motion.lastRow) motion.smooth = 0;
  else if (game.fallTimer > motion.lastFallTimer) motion.smooth = 0;  // the timer restarted without a move
  motion.lastRow = game.figurePos > 0 ? row : -1;
  motion.lastFallTimer = game.fallTimer;
}

static void drawFallingFigure(const GlassGrid& g) {
  if (game.figurePos <= 0 || game.settleSteps > 0) return;
  float c = static_cast<float>(glassView.cellPx);
  float cx = cellX(g, game.figurePos) + c / 2, cy = cellY(g, game.figurePos) + c / 2;
  if (game.figureCentre == kBrushColour) {
    render::setBlendMode(38);
    useSlot(render::kSlotBrush);
    float pulse = 0.85f + 0.15f * std::sin(static_cast<float>(glassView.animationMs) * 0.008f);
    glColor4f(1, 1, 1, pulse);
    texturedQuad(cx - c * 0.7f, cy - c * 0.7f, c * 1.4f, c * 1.4f);
    // One small star a charge left, above the brush.
    useSlot(render::kSlotStar);
    glColor4f(1, 1, 1, 1);
    for (int k = 0; k < game.brushCharges && k < 8; ++k)
      texturedQuad(cx - c * 0.8f + static_cast<float>(k) * c * 0.42f, cy + c * 0.75f, c * 0.38f, c * 0.38f);
    return;
  }
  if (!glassSettings.discreteStep && motion.smooth && game.fallInterval > 0 && game.fallTimer > 0)
    cy += c * static_cast<float>(game.fallTimer) / static_cast<float>(game.fallInterval);
  float angle = 0;
  if (game.turnAnimation > 0) {
    float t = static_cast<float>(game.turnAnimation) / static_cast<float>(kTurnAnimationMs);
    angle = (glassSettings.turnCounterClockwise ? -90.0f : 90.0f) * t * t;
  }
  drawFigureCubes(game.figureCentre, game.figureRing, cx, cy, c, angle, true);
}

// Where the figure would land if it dropped now: the lowest free position straight below it.
static int landingPosition(const GlassGrid& g) {
  int pos = game.figurePos;
  while (cellAt(g, pos + g.width) == kEmpty && !ringCollides(g, pos + g.width, game.figureRing)) pos += g.width;
  return pos;
}

// The ghost: the figure's cubes faint where it would land, each with its colour's sign as the
// cubes have it (so that the ghost is told apart without the colours), and a thin outline.
static constexpr float kGhostAlpha = 0.3f;

static void drawGhost(const GlassGrid& g) {
  if (!glassView.ghost || game.figurePos <= 0 || game.settleSteps > 0 || game.figureCentre == kBrushColour) return;
  int pos = landingPosition(g);
  if (pos == game.figurePos) return;
  float c = static_cast<float>(glassView.cellPx);
  float cx = cellX(g, pos) + c / 2, cy = cellY(g, pos) + c / 2;
  render::setBlendMode(38);
  for (int k = 0; k < 9; ++k) {
    int colour = k == 0 ? game.figureCentre : game.figureRing[k];
    if (colour <= 0 || colour > 9) continue;
    const float* rgb = kIceGlow[colour];
    float x = cx + static_cast<float>(kRingDx[k]) * c - c / 2, y = cy + static_cast<float>(kRingDy[k]) * c - c / 2;
    useSlot(render::iceSlot(colour));
    if (hasTexture(render::iceSlot(colour))) glColor4f(1, 1, 1, kGhostAlpha);
    else glColor4f(rgb[0], rgb[1], rgb[2], kGhostAlpha);
    texturedQuad(x + 1, y + 1, c - 2, c - 2);
    glDisable(GL_TEXTURE_2D);
    glColor4f(rgb[0], rgb[1], rgb[2], 0.6f);
    glBegin(GL_LINE_LOOP);
    glVertex2f(x + 2, y + 2);
    glVertex2f(x + c - 2, y + 2);
    glVertex2f(x + c - 2, y + c - 2);
    glVertex2f(x + 2, y + c - 2);
    glEnd();
  }
  glColor4f(1, 1, 1, 1);
}

static void drawBlockingCell(const GlassGrid& g) {
  if (game.gameOverState == 0 || game.blockingCell <= 0 || game.blockingCell >= g.cellCount) return;
  float c = static_cast<float>(glassView.cellPx);
  // Under the game-over panels the mark holds still, so the still picture can be kept.
  float pulse = glassView.movingOnTop ? 0.5f + 0.5f * std::sin(static_cast<float>(glassView.animationMs) * 0.012f) : 0.5f;
  float x = cellX(g, game.blockingCell), y = cellY(g, game.blockingCell);
  glDisable(GL_TEXTURE_2D);
  render::setBlendMode(38);
  glColor4f(1.0f, 0.15f, 0.1f, 0.35f + 0.4f * pulse);
  flatQuad(x, y, c, c);
  glLineWidth(3.0f);
  glColor4f(1.0f, 0.9f, 0.2f, 1.0f);
  glBegin(GL_LINE_LOOP);
  glVertex2f(x + 1, y + 1);
  glVertex2f(x + c - 1, y + 1);
  glVertex2f(x + c - 1, y + c - 1);
  glVertex2f(x + 1, y + c - 1);
  glEnd();
  glLineWidth(1.0f);
}

// Where the preview box stands in a window of W x H: its lower-left corner and side; returns the
// size of its cells.
static float previewBox(int W, int H, float& x, float& y, float& side) {
  float c = static_cast<float>(glassView.cellPx < H * 0.045 ? glassView.cellPx : static_cast<int>(H * 0.045));
  side = c * 3.6f;
  x = static_cast<float>(W) * 0.63f;
  y = static_cast<float>(H) * 0.72f;
  return c;
}

// The preview box of the next figure, right of the well.
static void drawPreview(int W, int H) {
  if (game.nextCentre <= 0 || glassView.chooserShown || glassView.resultShown || glassTableShown()) return;
  float x, y, box;
  float c = previewBox(W, H, x, y, box);
  render::setBlendMode(38);
  useSlot(render::kSlotPreviewFrame);
  glColor4f(1, 1, 1, 0.9f);
  texturedQuad(x, y, box, box);
  if (game.nextCentre == kBrushColour) {
    useSlot(render::kSlotBrush);
    glColor4f(1, 1, 1, 1);
    texturedQuad(x + box / 2 - c * 0.7f, y + box / 2 - c * 0.7f, c * 1.4f, c * 1.4f);
    return;
  }
  drawFigureCubes(game.nextCentre, game.nextRing, x + box / 2, y + box / 2, c, 0, false);
}

// The three stored pieces of variant 3 in their panel's cells (a click on the panel uses one).
static void drawStoredPieces() {
  const ui::Widget* panel = ui::screens.glass.chooser;
  if (!glassView.storedPiecesShown || !panel) return;
  render::setBlendMode(38);
  for (int s = 0; s < kStoredPieceSlots; ++s) {
    const ui::Widget* cell = ui::childAt(ui::screens.glass.chooserCells, s + 1, 0);
    if (!cell) continue;
    float x = static_cast<float>(cell->x), y = static_cast<float>(cell->y);
    float w = static_cast<float>(cell->width), h = static_cast<float>(cell->height);
    float c = h * 0.62f;
    useSlot(render::kSlotPreviewFrame);
    glColor4f(1, 1, 1, game.bonusCooldown > 0 ? 0.45f : 0.85f);
    texturedQuad(x + 2, y, w - 4, h);
    const StoredPiece& p = game.bonusSlots[s];
    float cx = x + w / 2, cy = y + h / 2;
    if (p.centre == kBrushColour) {
      useSlot(render::kSlotBrush);
      glColor4f(1, 1, 1, 1);
      texturedQuad(cx - c / 2, cy - c / 2, c, c);
    } else if (p.centre > 0) {
      int ring[9] = {0, 0, 0, 0, 0, 0, 0, 0, p.left};
      drawFigureCubes(p.centre, ring, cx + (p.left ? c / 2 : 0), cy, c, 0, false);
    }
  }
}

void prepareGlassDrawing(int inputFocus) {
  // The glows and pulses stand still with the game while the window has no focus or the menu
  // pauses it.
  if (inputFocus == 1 && !glassView.menuOpen) glassView.animationMs += shell::frameMs();
  // Counted with the menu open too: its rows change in focused frames.
  if (inputFocus == 1) ++glassView.focusedFrames;
  glassView.drawnFocus = inputFocus;
  const GlassGrid* g = game.grid;
  if (g && g->cells && game.gameOverState == 0) updateMotion(*g);
  bool covered = glassView.resultShown || glassView.chooserShown || glassView.menuOpen || glassTableShown() ||
                 letterGridShown() || settingsMenuShown() || (ui::screens.exitPanel && ui::screens.exitPanel->visible);
  glassView.movingOnTop = inputFocus == 1 && !covered;
}

// The parts of the glass's still picture, this frame's and the kept one's: the rest (base), the
// HUD right of the well, the live columns beside it, the stored pieces and the cells.
struct GlassStillParts {
  uint64_t base = 0, hud = 0, preview = 0, columns = 0, stored = 0, cells = 0;
  std::vector<int32_t> cellValues;
};
static GlassStillParts stillNow, stillKept;

// The HUD's values stand in this part of the window (fractions of its width and height), with
// room for centred texts that outgrow their boxes.
static constexpr double kHudValuesFromW = 0.56, kHudValuesFromH = 0.27, kHudValuesToH = 0.715;
// The live column right of the well may reach this far (of the width).
static constexpr double kLiveColumnsEndFromW = 0.62;
static constexpr int kPartMarginPx = 2;

// What the moving parts show (drawn under a panel, they belong to the still part).
static uint64_t movingKey(uint64_t key) {
  const int state[22] = {game.figurePos, game.figureCentre, game.fallTimer, game.fallInterval, game.turnAnimation,
                         game.removalTimer, game.removedCount, game.settleSteps, game.gameOverState,
                         game.blockingCell, game.brushCharges, glassView.ghost, glassSettings.discreteStep,
                         glassSettings.turnCounterClockwise, motion.smooth, game.lastShowTimer, game.lastPoints,
                         game.lastCollected, glassView.animationMs, game.grid ? game.grid->cellCount : 0,
                         game.entryDelay, game.dropLock};
  key = render::mixKeyBytes(key, state, sizeof state);
  key = render::mixKeyBytes(key, game.figureRing, sizeof game.figureRing);
  int n = game.removedCount < kRemovedCapacity ? game.removedCount : kRemovedCapacity;
  if (n > 0) {
    key = render::mixKeyBytes(key, game.removedCells, sizeof game.removedCells[0] * static_cast<std::size_t>(n));
    key = render::mixKeyBytes(key, game.removedColours, sizeof game.removedColours[0] * static_cast<std::size_t>(n));
  }
  return key;
}

static uint64_t playKey();

// The settings menu pauses the game: the picture changes with the menu's rows and the pointer.
static uint64_t pausedKey() {
  if (glassView.resultShown || glassView.chooserShown || glassTableShown() || letterGridShown()) return 0;
  uint64_t key = movingKey(render::mixKey(playKey(), 0x9a05e));
  stillNow.base = 0;  // drawn whole when it changes
  char buffer[128];
  for (int i = 0; i < kMenuItemCount; ++i) {
    const char* text = menuItemText(i, buffer, sizeof buffer);
    if (text) key = render::mixKeyBytes(key, text, std::strlen(text));
  }
  return render::mixKey(key, static_cast<uint64_t>(settingsMenu.selected));
}

uint64_t glassStillKey() {
  using render::mixKey;
  using render::mixKeyBytes;
  // Without the focus the game stands still: the picture changes only with the pointer's hover
  // (the routing runs) and with the keys the window still hears (Tab shows the Top-20, letters
  // are typed into a name) until a focused frame comes.
  if (glassView.drawnFocus != 1) {
    stillNow.base = 0;
    uint64_t key = mixKey(ui::treeKey(0x9a05e), static_cast<uint64_t>(glassView.focusedFrames));
    // Enter or Space let go still goes past a result panel.
    const int shown[7] = {glassTableShown() ? 1 : 0, letterGridShown() ? 1 : 0, glassView.resultShown,
                          glassView.chooserShown, game.awaitingPlayer ? 1 : 0, game.gameOverState, game.stage};
    key = mixKeyBytes(key, shown, sizeof shown);
    const std::string& typed = shell::textEntry.entryText;
    return mixKeyBytes(mixKey(key, shell::textEntryActive() ? 1u : 0u), typed.data(), typed.size());
  }
  if (!glassView.movingOnTop) {
    stillNow.base = 0;
    return glassView.menuOpen ? pausedKey() : 0;
  }
  return playKey();
}

// The still part of plain play, by parts (stillNow), and the key of them all.
static uint64_t playKey() {
  using render::mixKey;
  const GlassGrid* g = game.grid;
  const int layout[9] = {glassView.cellPx, glassView.wellX, glassView.wellY, glassView.darkGlass,
                         glassView.chooserShown, glassView.storedPiecesShown, game.variant, game.backgroundOffset,
                         g ? g->width * 4096 + g->height : 0};
  stillNow.base = glassHintsKey(render::mixKeyBytes(ui::treeKey(0x61a55), layout, sizeof layout));
  stillNow.hud = glassHudKey(0x4d);
  stillNow.preview = render::mixKeyBytes(mixKey(0x9e, static_cast<uint64_t>(game.nextCentre)), game.nextRing,
                                         sizeof game.nextRing);
  stillNow.columns = glassColumnsKey(0xc0);
  stillNow.stored = mixKey(0x57, static_cast<uint64_t>(game.bonusCooldown > 0));
  for (const StoredPiece& p : game.bonusSlots)
    stillNow.stored = mixKey(mixKey(stillNow.stored, static_cast<uint64_t>(p.centre)), static_cast<uint64_t>(p.left));
  std::size_t n = g && g->cells && g->cellCount > 0 ? static_cast<std::size_t>(g->cellCount) : 0;
  stillNow.cellValues.assign(g && n ? g->cells.get() : nullptr, g && n ? g->cells.get() + n : nullptr);
  stillNow.cells = render::mixKeyBytes(0xce, stillNow.cellValues.data(), n * sizeof(int32_t));
  uint64_t key = mixKey(mixKey(mixKey(mixKey(stillNow.base, stillNow.hud), stillNow.columns), stillNow.stored),
                        stillNow.cells);
  key = mixKey(key, stillNow.preview);
  return key ? key : 1;
}

// Grows box (x0, y0, x1, y1; empty when x1 <= x0) to hold the rectangle.
static void addToBox(int* box, int x, int y, int w, int h) {
  if (w <= 0 || h <= 0) return;
  if (box[2] <= box[0]) {
    box[0] = x, box[1] = y, box[2] = x + w, box[3] = y + h;
    return;
  }
  if (x < box[0]) box[0] = x;
  if (y < box[1]) box[1] = y;
  if (x + w > box[2]) box[2] = x + w;
  if (y + h > box[3]) box[3] = y + h;
}

render::StillRegion glassStillRegion() {
  render::StillRegion region;
  region.baseKey = stillNow.base;
  if (stillNow.base == 0 || stillNow.base != stillKept.base) return region;
  const GlassGrid* g = game.grid;
  if (!g || stillNow.cellValues.size() != stillKept.cellValues.size()) return region;
  int W = shell::glWindow.windowWidth, H = shell::glWindow.windowHeight;
  int c = glassView.cellPx;
  int box[4] = {0, 0, 0, 0};
  if (stillNow.cells != stillKept.cells)
    for (std::size_t i = 0; i < stillNow.cellValues.size(); ++i)
      if (stillNow.cellValues[i] != stillKept.cellValues[i]) {
        int at = static_cast<int>(i);
        addToBox(box, static_cast<int>(cellX(*g, at)), static_cast<int>(cellY(*g, at)), c, c);
      }
  int hudX = static_cast<int>(kHudValuesFromW * W);
  if (stillNow.hud != stillKept.hud) {
    int y0 = static_cast<int>(kHudValuesFromH * H), y1 = static_cast<int>(kHudValuesToH * H);
    addToBox(box, hudX, y0, W - hudX, y1 - y0);
  }
  if (stillNow.preview != stillKept.preview) {
    float x, y, side;
    previewBox(W, H, x, y, side);
    addToBox(box, static_cast<int>(x), static_cast<int>(y), static_cast<int>(side) + 1, static_cast<int>(side) + 1);
  }
  if (stillNow.columns != stillKept.columns) {
    // The right column may reach 0.62 W, into the HUD's part.
    int wellRight = glassView.wellX + g->width * c;
    int columnsEnd = static_cast<int>(kLiveColumnsEndFromW * W);
    addToBox(box, 0, 0, glassView.wellX, H);
    addToBox(box, wellRight, 0, (columnsEnd > hudX ? columnsEnd : hudX) - wellRight, H);
  }
  if (stillNow.stored != stillKept.stored) {
    const ui::Widget* panel = ui::screens.glass.chooser;
    if (!panel) return region;
    addToBox(box, panel->x, panel->y, panel->width, panel->height);
  }
  if (box[2] <= box[0]) return region;
  region.x = box[0] - kPartMarginPx;
  region.y = box[1] - kPartMarginPx;
  region.width = box[2] - box[0] + 2 * kPartMarginPx;
  region.height = box[3] - box[1] + 2 * kPartMarginPx;
  return region;
}

void glassStillTaken() { stillKept = stillNow; }

static void drawMoving(const GlassGrid& g) {
  drawRemoval(g);
  if (game.gameOverState == 0) {
    drawGhost(g);
    drawFallingFigure(g);
  }
  drawBlockingCell(g);
}

void drawGlassMovingParts() {
  if (!glassView.movingOnTop) return;
  int W = shell::glWindow.windowWidth, H = shell::glWindow.windowHeight;
  const GlassGrid* g = game.grid;
  if (g && g->cells) {
    render::beginOrtho2D(0, static_cast<float>(W), 0, static_cast<float>(H));
    drawMoving(*g);
    glDisable(GL_TEXTURE_2D);
    render::setBlendMode(0);
    glColor4f(1, 1, 1, 1);
    render::endOrtho2D();
  }
  drawGlassPointsOverlay();
}

// While the variant chooser is shown the glass shows the shape of the variant it has selected, as
// that variant's first stage lays it out and still empty, standing clear above the chooser panel;
// the game left ready behind the chooser is not shown. One grid a variant, built on first sight.
static GlassGrid chooserPreviewGrids[kVariantCount + 1];
static constexpr double kPreviewFromH = 0.29, kPreviewToH = 0.975;  // above the chooser panel's frame

static const GlassGrid* chooserPreview() {
  int v = game.chosenVariant;
  if (!glassView.chooserShown || game.campaignGlass || v < 1 || v >= kCampaignVariant) return nullptr;
  GlassGrid& g = chooserPreviewGrids[v];
  if (!g.cells) {
    initGrid(g, variantWidth(v), variantHeight(v));
    layOutVariantStage(g, v, 1);
  }
  return g.cells ? &g : nullptr;
}

static void drawChooserPreview(const GlassGrid& g, int W, int H) {
  const int keptCell = glassView.cellPx, keptX = glassView.wellX, keptY = glassView.wellY;
  int band = static_cast<int>((kPreviewToH - kPreviewFromH) * H);
  int byWidth = static_cast<int>(0.56 * W) / g.width, byHeight = band / g.height;
  int cell = byWidth < byHeight ? byWidth : byHeight;
  glassView.cellPx = cell < 4 ? 4 : cell;
  glassView.wellX = static_cast<int>(0.33 * W) - g.width * glassView.cellPx / 2;
  glassView.wellY = static_cast<int>(kPreviewFromH * H) + (band - g.height * glassView.cellPx) / 2;
  drawWellBack(g);
  drawCells(g);
  glassView.cellPx = keptCell, glassView.wellX = keptX, glassView.wellY = keptY;
}

void drawGlassScene() {
  int W = shell::glWindow.windowWidth, H = shell::glWindow.windowHeight;
  render::beginOrtho2D(0, static_cast<float>(W), 0, static_cast<float>(H));
  drawBackground(W, H);
  const GlassGrid* g = game.grid;
  if (const GlassGrid* shape = chooserPreview()) {
    drawChooserPreview(*shape, W, H);
  } else if (g && g->cells) {
    drawWellBack(*g);
    drawCells(*g);
    if (!glassView.movingOnTop) drawMoving(*g);
  }
  drawPreview(W, H);
  drawStoredPieces();
  glDisable(GL_TEXTURE_2D);
  render::setBlendMode(0);
  glColor4f(1, 1, 1, 1);
  render::endOrtho2D();
}

}  // namespace glass
