// SPDX-FileCopyrightText: 2026 The br-ROVKA developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The campaign screen's drawing in the winter-night style of the title screen: ice panels and
// cells, the enemy in its box, the item pictures with their names in the quality colours, the
// fence column along the road, the dialogs, the round result and the victory; the moving parts
// (the selection's pulse, the blinking, the result fading in) over the still picture of the rest;
// the notices; the enemy picture on the campaign glass.
#include <GL/gl.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <initializer_list>

#include "campaign/items.h"
#include "campaign/quests.h"
#include "campaign/rounds.h"
#include "campaign/screen.h"
#include "campaign/screen_local.h"
#include "campaign/state.h"
#include "campaign/store.h"
#include "campaign/bonuses.h"
#include "campaign/workshops.h"
#include "glass/game.h"
#include "render/draw2d.h"
#include "render/slots.h"
#include "render/still.h"
#include "render/text.h"
#include "render/textures.h"
#include "support/text.h"
#include "ui/screens.h"
#include "ui/tooltip.h"

namespace campaign {

using ui::Widget;

// Fonts (sizes in render/text.h): the labels step down to the smaller ones where a box is small.
static constexpr int kFontText = 1;
static constexpr int kFontBoldText = 2;
static constexpr int kFontLabel = 4;
static constexpr int kFontBig = 5;
static constexpr int kFontSmall = 11;

static constexpr float kNoticeX = 0.05f;      // of the window's width
static constexpr float kNoticeY = 0.68f;      // of the window's height
static constexpr float kNoticeLine = 0.04f;   // of the window's height
static constexpr float kResultBandY = 0.27f;  // the result picture's band, of the window's height
static constexpr float kResultBandH = 0.34f;

// Texts of the screen's own captions and tooltips.
static const char* const kShopCaption = "магазин"_cp;
static const char* const kShopTooltip = "одна покупка за один раунд"_cp;
static const char* const kBrakeTooltip = "Выставляй сюда Тормоз после нажатия Старт"_cp;
static const char* const kFenceHighlightTooltip = "перевод подсветки в колонку оград"_cp;
static const char* const kBlinkingTooltip = "Кликни, чтобы отменить мигание"_cp;
static const char* const kCloseCaption = "< закрыть >"_cp;
static const char* const kVictoryCaption = "победа"_cp;
static const char* const kResultOkCaption = "ЛАДНО"_cp;
static const char* const kJewelerTitle = "усиление от ювелира"_cp;
static const char* const kSmithTitle = "усиление от кузнеца"_cp;

// ---- moving parts -------------------------------------------------------------------------------

enum class Part : uint8_t { selection, blinkingIcon, fenceLabel, fenceGlow, resultPicture, resultText, resultOk };

struct MovingPart {
  Part part;
  const Widget* widget;
};

// What moves, noted by the draw callbacks of the still part (the campaign screen's parts first,
// the round result panel's after them); a kept picture keeps the list its drawing noted.
struct Motion {
  bool onTop = false;
  // The round result stands faded in over the screen: everything is drawn into the still picture
  // then, what moves under the panel held at its full light.
  bool settled = false;
  static constexpr int kCapacity = 32;
  MovingPart parts[kCapacity] = {};
  int count = 0;
};
static Motion motion;
static Motion keptMotion;  // the parts of the frame whose still part is the kept picture

ScreenAnimations screenAnimations;

static void drawPart(const MovingPart& p, bool held = false);

static void moving(Part part, const Widget* w) {
  MovingPart p{part, w};
  if (!motion.onTop || motion.settled) {
    drawPart(p, motion.settled);
    return;
  }
  if (motion.count < Motion::kCapacity) motion.parts[motion.count++] = p;
}

// ---- small drawing helpers ----------------------------------------------------------------------

struct Box {
  float x, y, w, h;
};

static Box boxOf(const Widget* w) {
  return Box{static_cast<float>(w->x), static_cast<float>(w->y), static_cast<float>(w->width),
             static_cast<float>(w->height)};
}

static Box inset(const Box& b, float dx, float dy) { return Box{b.x + dx, b.y + dy, b.w - 2 * dx, b.h - 2 * dy}; }

static float windowWidth() { return static_cast<float>(ui::rootWidget.width); }
static float windowHeight() { return static_cast<float>(ui::rootWidget.height); }

static void flat() {
  glDisable(GL_TEXTURE_2D);
  render::setBlendMode(38);
}

static void fill(const Box& b, float r, float g, float bl, float a) {
  flat();
  glColor4f(r, g, bl, a);
  render::drawQuad(b.x, b.y, b.w, b.h, 1);
}

static void outline(const Box& b, float r, float g, float bl, float a, float width = 1.0f) {
  flat();
  glColor4f(r, g, bl, a);
  if (width != 1.0f) glLineWidth(width);
  render::drawQuad(b.x + 0.5f, b.y + 0.5f, b.w - 1.0f, b.h - 1.0f, 0);
  if (width != 1.0f) glLineWidth(1.0f);
}

// Binds a picture of the texture table; false when the slot holds none.
static bool bindPicture(int slot) {
  glDisable(GL_TEXTURE_2D);
  if (slot < 0 || slot >= render::kTextureSlots || !render::textureTable.slots[slot].glName) return false;
  render::bindTexture(slot);
  return true;
}

static bool picture(int slot, const Box& b, float r, float g, float bl, float a) {
  if (!bindPicture(slot)) return false;
  render::setBlendMode(38);
  glColor4f(r, g, bl, a);
  render::drawQuad(b.x, b.y, b.w, b.h, 1);
  glDisable(GL_TEXTURE_2D);
  return true;
}

// The largest box of the picture's shape (width / height = aspect) centred in b.
static Box fitted(const Box& b, float aspect) {
  float w = b.w, h = b.w / aspect;
  if (h > b.h) {
    h = b.h;
    w = b.h * aspect;
  }
  return Box{b.x + (b.w - w) * 0.5f, b.y + (b.h - h) * 0.5f, w, h};
}

// An ice panel: a vertical gradient, a lighter rim and a glint along the top.
static void icePanel(const Box& b, float glow, float alpha = 0.85f) {
  flat();
  const float top[4] = {0.16f + 0.10f * glow, 0.30f + 0.12f * glow, 0.52f + 0.12f * glow, alpha * 0.94f};
  const float bottom[4] = {0.04f, 0.08f + 0.04f * glow, 0.20f + 0.08f * glow, alpha};
  render::drawCornerColourQuad(bottom, bottom, top, top, b.x, b.y, b.w, b.h, 1);
  render::drawColourGradientV(0.85f, 0.95f, 1.0f, 0.25f + 0.3f * glow, 0.0f, b.x + 2, b.y + b.h * 0.55f, b.w - 4,
                              b.h * 0.45f - 2, 1);
  outline(b, 0.55f + 0.4f * glow, 0.8f + 0.2f * glow, 1.0f, 0.9f);
}

// A dark band behind a line of text.
static void band(const Box& b, float alpha) {
  flat();
  render::drawColourGradientH(0.0f, 0.03f, 0.1f, alpha * 0.4f, alpha, b.x, b.y, b.w * 0.5f, b.h, 1);
  render::drawColourGradientH(0.0f, 0.03f, 0.1f, alpha, alpha * 0.4f, b.x + b.w * 0.5f, b.y, b.w * 0.5f, b.h, 1);
}

static bool hoveredOrInside(const Widget* w) {
  if (w->hovered) return true;
  for (const Widget* c : w->children)
    if (c && c->visible && c->hovered) return true;
  return false;
}

// The cell a caption, picture or text belongs to.
static const Widget* cellOf(const Widget* w) { return w->parent ? w->parent : w; }

static void tooltip(const char* text) {
  if (text && *text) ui::setTooltip(text, nullptr, nullptr, nullptr);
}

// ---- text ---------------------------------------------------------------------------------------

struct Colour {
  float r, g, b, a;
};

static const Colour kWhite{0.92f, 0.97f, 1.0f, 1.0f};
static const Colour kDim{0.55f, 0.62f, 0.72f, 0.8f};

static void text(const char* s, int font, float x, float y, const Colour& c, const char* mask = nullptr) {
  const int area[4] = {0, 0, ui::rootWidget.width, ui::rootWidget.height};
  glColor4f(c.r, c.g, c.b, c.a);
  render::drawText(s, font, static_cast<int>(x), static_cast<int>(y), area, mask, 0, 0);
}

// The first of the fonts in which the text fits the box (the last one when none does).
static int fitFont(const char* s, float maxW, float maxH, std::initializer_list<int> fonts) {
  int chosen = kFontSmall;
  for (int f : fonts) {
    chosen = f;
    if (static_cast<float>(render::textWidth(s, f)) <= maxW && static_cast<float>(render::textHeight(f)) <= maxH + 2)
      break;
  }
  return chosen;
}

// Centred in the box both ways, in the largest of the fonts that fits.
static void centred(const char* s, const Box& b, const Colour& c, std::initializer_list<int> fonts,
                    const char* mask = nullptr) {
  if (!s || !*s) return;
  int font = fitFont(s, b.w, b.h, fonts);
  float x = b.x + (b.w - static_cast<float>(render::textWidth(s, font))) * 0.5f;
  float y = b.y + (b.h - static_cast<float>(render::textHeight(font))) * 0.5f;
  text(s, font, std::floor(x), std::floor(y), c, mask);
}

static void centred(const char* s, const Widget* w, const Colour& c, std::initializer_list<int> fonts) {
  centred(s, boxOf(w), c, fonts);
}

// ---- the background, the victory ----------------------------------------------------------------

// A quad of four corners (lower-left, lower-right, upper-right, upper-left), each with its colour.
static void cornerQuad(const float (&xy)[4][2], const float (&rgba)[4][4]) {
  flat();
  glBegin(GL_QUADS);
  for (int k = 0; k < 4; ++k) {
    glColor4fv(rgba[k]);
    glVertex2f(xy[k][0], xy[k][1]);
  }
  glEnd();
}

// A stretch of the road from (x0, y0) with half-width h0 up to (x1, y1) with half-width h1.
static void roadStretch(float x0, float y0, float h0, float x1, float y1, float h1, const float (&low)[4],
                        const float (&high)[4]) {
  const float xy[4][2] = {{x0 - h0, y0}, {x0 + h0, y0}, {x1 + h1, y1}, {x1 - h1, y1}};
  const float rgba[4][4] = {{low[0], low[1], low[2], low[3]},
                            {low[0], low[1], low[2], low[3]},
                            {high[0], high[1], high[2], high[3]},
                            {high[0], high[1], high[2], high[3]}};
  cornerQuad(xy, rgba);
}

// The road to the lair: from the foot of the window up through the six fences of the column (the
// rows lie across it), narrowing into the distance, lit warm as far as the hero has come, with
// the lair standing at its end above the last fence.
static void drawRoad() {
  const Widget* first = fenceRowWidget(1);
  const Widget* last = fenceRowWidget(kFenceRows);
  if (!first || !last) return;
  const float H = windowHeight();
  const float cx = static_cast<float>(first->x) + static_cast<float>(first->width) * 0.5f;
  const float foot = 0.0f, end = static_cast<float>(last->y + last->height) + 0.01f * H;
  const float wide = static_cast<float>(first->width) * 0.62f, narrow = static_cast<float>(first->width) * 0.3f;
  auto halfWidth = [&](float y) { return wide + (narrow - wide) * (y - foot) / (end - foot); };
  // The road winds a little: each fence sits a step left or right of the one below.
  auto bend = [&](float y) { return cx + 0.012f * windowWidth() * std::sin((y - foot) / (end - foot) * 9.0f); };
  const float edge[4] = {0.30f, 0.40f, 0.62f, 0.55f}, edgeFar[4] = {0.22f, 0.30f, 0.52f, 0.35f};
  const float snow[4] = {0.78f, 0.85f, 0.97f, 0.80f}, snowFar[4] = {0.52f, 0.60f, 0.84f, 0.55f};
  const float lit[4] = {1.0f, 0.82f, 0.45f, 0.30f}, litFar[4] = {1.0f, 0.78f, 0.40f, 0.22f};
  constexpr int kStretches = 24;
  // The lit part ends at the current fence's row; before the warm-up, at the foot.
  const Widget* reached = campaign.fence >= 1 ? fenceRowWidget(campaign.fence) : nullptr;
  const float litTo = reached ? static_cast<float>(reached->y) + static_cast<float>(reached->height) * 0.5f : foot;
  for (int k = 0; k < kStretches; ++k) {
    float y0 = foot + (end - foot) * static_cast<float>(k) / kStretches;
    float y1 = foot + (end - foot) * static_cast<float>(k + 1) / kStretches;
    float t0 = static_cast<float>(k) / kStretches, t1 = static_cast<float>(k + 1) / kStretches;
    float x0 = bend(y0), x1 = bend(y1), h0 = halfWidth(y0), h1 = halfWidth(y1);
    auto at = [](const float (&a)[4], const float (&b)[4], float t, float (&out)[4]) {
      for (int i = 0; i < 4; ++i) out[i] = a[i] + (b[i] - a[i]) * t;
    };
    float e0[4], e1[4], s0[4], s1[4];
    at(edge, edgeFar, t0, e0);
    at(edge, edgeFar, t1, e1);
    at(snow, snowFar, t0, s0);
    at(snow, snowFar, t1, s1);
    roadStretch(x0, y0, h0 * 1.12f, x1, y1, h1 * 1.12f, e0, e1);  // the trodden banks
    roadStretch(x0, y0, h0, x1, y1, h1, s0, s1);
    if (y1 <= litTo) {
      float l0[4], l1[4];
      at(lit, litFar, t0, l0);
      at(lit, litFar, t1, l1);
      roadStretch(x0, y0, h0, x1, y1, h1, l0, l1);
    }
    // Two sledge tracks.
    const float track[4] = {0.45f, 0.55f, 0.78f, 0.45f * (1.0f - 0.5f * t0)};
    const float trackFar[4] = {0.45f, 0.55f, 0.78f, 0.45f * (1.0f - 0.5f * t1)};
    for (float side : {-0.45f, 0.45f})
      roadStretch(x0 + side * h0, y0, 1.2f, x1 + side * h1, y1, 1.0f, track, trackFar);
  }
  // Between the last fence and the notices above it.
  float lairH = 0.07f * H, lairW = 2.0f * lairH;
  Box lair{bend(end) - lairW * 0.5f, end - 0.015f * H, lairW, lairH};
  bool atLair = campaign.fence >= kLairFence;
  picture(render::kSlotLair, lair, 1, 1, 1, atLair ? 1.0f : 0.8f);
}

void drawBackground(Widget* w) {
  Box b = boxOf(w);
  if (bindPicture(render::kSlotCampaignBackground)) {
    // Drawn near its own size: plain bilinear filtering looks the same as the mipmaps and costs a
    // software renderer far less over the whole window.
    static unsigned filteredName = 0;
    const render::TextureSlot& slot = render::textureTable.slots[render::kSlotCampaignBackground];
    if (filteredName != slot.glName) {
      filteredName = slot.glName;
      glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    }
    render::setBlendMode(0);
    glColor4f(1, 1, 1, 1);
    // In its own proportions at every window size: cropped at the sides or the top and bottom.
    render::drawPictureCovering(slot.width, slot.height, b.x, b.y, b.w, b.h);
    glDisable(GL_TEXTURE_2D);
  } else {
    flat();
    const float sky[4] = {0.01f, 0.02f, 0.08f, 1.0f};
    const float low[4] = {0.08f, 0.14f, 0.32f, 1.0f};
    render::drawCornerColourQuad(low, low, sky, sky, b.x, b.y, b.w, b.h, 1);
  }
  drawRoad();
}

void drawVictoryPanel(Widget* w) {
  Box b = boxOf(w);
  icePanel(b, 1.0f, 0.9f);
  outline(inset(b, 3, 3), 1.0f, 0.9f, 0.4f, 0.9f, 2.0f);
}

void drawVictoryCaption(Widget* w) {
  centred(kVictoryCaption, w, Colour{0.8f, 0.8f, 0.8f, 1.0f}, {kFontBig, kFontBoldText, kFontText});
}

void drawVictoryPicture(Widget* w) {
  Box b = boxOf(w);
  if (!picture(render::kSlotVictory, fitted(b, 1.0f), 1, 1, 1, 0.95f)) fill(b, 1.0f, 0.85f, 0.3f, 0.25f);
}

// ---- the top bar, the status line, the coins and the situation ----------------------------------

static void barCell(const Widget* w, bool hot) {
  Box b = boxOf(w);
  band(inset(b, 2, 1), hot ? 0.75f : 0.55f);
  flat();
  render::drawColourGradientH(0.5f, 0.9f, 1.0f, 0.0f, hot ? 0.9f : 0.5f, b.x, b.y, b.w * 0.5f, 1, 1);
  render::drawColourGradientH(0.5f, 0.9f, 1.0f, hot ? 0.9f : 0.5f, 0.0f, b.x + b.w * 0.5f, b.y, b.w * 0.5f, 1, 1);
}

void drawStatusFrame(Widget* w) {
  bool hot = hoveredOrInside(w);
  barCell(w, hot);
  if (hot) tooltip(roundPanelTooltip(w->index));
}

void drawStatusText(Widget* w) {
  char s[64];
  roundPanelText(w->index, s, sizeof s);
  Colour c = w->index == 2 ? Colour{1.0f, 0.92f, 0.5f, 1.0f} : kWhite;
  if (w->index == 2 && isCampaignLost()) c = Colour{1.0f, 0.45f, 0.4f, 1.0f};
  centred(s, w, c, {kFontText, kFontLabel, kFontSmall});
}

// "A%d %d   A%d %d": the enemy's attack and defence in red, the hero's in green.
void drawStatusLine(Widget* w) {
  char s[64];
  forcesReadout(s, sizeof s);
  char mask[64];
  const char* gap = std::strstr(s, "   ");
  std::size_t n = std::strlen(s), split = gap ? static_cast<std::size_t>(gap - s) : n;
  for (std::size_t i = 0; i < n && i + 1 < sizeof mask; ++i) mask[i] = i < split ? 'o' : i < split + 3 ? ' ' : 'l';
  mask[n < sizeof mask ? n : sizeof mask - 1] = 0;
  Box b = boxOf(w);
  int font = fitFont(s, b.w, b.h, {kFontBoldText, kFontLabel});
  float tw = static_cast<float>(render::textWidth(s, font));
  band(Box{b.x + (b.w - tw) * 0.5f - b.h * 0.5f, b.y + 1, tw + b.h, b.h - 2}, 0.5f);
  centred(s, b, kWhite, {font}, mask);
}

void drawCoinsFrame(Widget* w) {
  bool hot = hoveredOrInside(w);
  Box b = boxOf(w);
  icePanel(inset(b, 2, 1), hot ? 0.8f : 0.1f, 0.75f);
  if (w->index == 1) {
    float s = b.h * 0.8f;
    picture(render::kSlotCoin, Box{b.x + b.h * 0.2f, b.y + b.h * 0.1f, s, s}, 1, 1, 1, 1);
  }
  if (hot) tooltip(coinsPanelTooltip(w->index));
}

void drawCoinsText(Widget* w) {
  char s[64];
  coinsPanelText(w->index, s, sizeof s);
  Colour c = w->index == 1 ? Colour{1.0f, 0.9f, 0.45f, 1.0f} : w->index == 3 ? Colour{0.8f, 0.95f, 1.0f, 1.0f} : kWhite;
  if (w->index == 1 && campaign.coins < 0) c = Colour{1.0f, 0.45f, 0.4f, 1.0f};
  Box b = boxOf(w);
  if (w->index == 1) b = Box{b.x + b.h * 0.6f, b.y, b.w - b.h * 0.6f, b.h};  // beside the coin
  centred(s, b, c, {kFontText, kFontLabel, kFontSmall});
}

void drawBonusFrame(Widget* w) {
  bool hot = hoveredOrInside(w);
  Box b = boxOf(w);
  icePanel(inset(b, 2, 1), hot ? 0.8f : 0.0f, 0.8f);
  if (hot) tooltip(situationTooltip(w->index));
}

// The situation rows: the enemy, its bonus, the round's condition, the hero's bonus.
void drawBonusText(Widget* w) {
  char s[64];
  situationText(w->index, s, sizeof s);
  static const Colour kRow[kSituationRows] = {
      {1.0f, 0.75f, 0.6f, 1.0f}, {1.0f, 0.6f, 0.75f, 1.0f}, {0.8f, 0.9f, 1.0f, 1.0f}, {0.6f, 1.0f, 0.7f, 1.0f}};
  Colour c = w->index >= 1 && w->index <= kSituationRows ? kRow[w->index - 1] : kWhite;
  centred(s, inset(boxOf(w), 0, 1), c, {kFontText, kFontLabel, kFontSmall});
}

// ---- the enemy ----------------------------------------------------------------------------------

static void enemyPicture(int type, const Box& b) {
  if (type < 1 || type > 10) return;
  Box p = fitted(b, 0.5f);
  if (!picture(render::kSlotEnemyFirst + type - 1, p, 1, 1, 1, 1)) {
    fill(p, 0.5f, 0.2f, 0.3f, 0.5f);
    centred(itemName(type), p, kWhite, {kFontText, kFontLabel});
  }
}

// The enemy box keeps clear of the tabs above it and the bonus bar beside it.
static Box enemyArea(const Widget* w) {
  Box b = boxOf(w);
  const CampaignWidgets& c = campaignWidgets;
  if (c.workshopTabs && c.workshopTabs->y < b.y + b.h) b.h = static_cast<float>(c.workshopTabs->y) - 3 - b.y;
  if (c.bonusBar) {
    float right = static_cast<float>(c.bonusBar->x + c.bonusBar->width) + 3;
    if (right > b.x) {
      b.w -= right - b.x;
      b.x = right;
    }
  }
  return b;
}

void drawEnemyBox(Widget* w) {
  Box b = enemyArea(w);
  icePanel(b, w->hovered ? 0.6f : 0.0f, 0.7f);
  enemyPicture(campaign.enemy, inset(b, 3, 3));
  if (w->hovered && campaign.enemy >= 1) tooltip(itemDescription(campaign.enemy));
}

// The last-win marker: yellow for a win, magenta-red for a furious one.
void drawResultMark(Widget* w) {
  if (campaign.lastWin == 0) return;
  Box b = fitted(boxOf(w), 1.0f);
  bool fury = campaign.lastWin == 2;
  float r = 1.0f, g = fury ? 0.2f : 0.92f, bl = fury ? 0.6f : 0.2f;
  if (!picture(render::kSlotMarkWon, b, r, g, bl, 1.0f)) fill(b, r, g, bl, 0.9f);
  if (w->hovered) tooltip(lastWinTooltip());
}

// ---- the round buttons --------------------------------------------------------------------------

static void buttonFace(const Box& b, bool lit, float alpha = 1.0f) {
  if (!picture(lit ? render::kSlotButtonLit : render::kSlotButton, b, 1, 1, 1, alpha)) icePanel(b, lit ? 1.0f : 0.3f);
}

void drawRoundButtonFace(Widget* w) {
  bool hot = hoveredOrInside(w);
  buttonFace(boxOf(w), hot);
  if (!hot) return;
  const CampaignWidgets& c = campaignWidgets;
  if (w == c.roundButton) tooltip(roundButtonTooltip());
  else if (w == c.escapeButton) tooltip(escapeButtonTooltip());
  else if (w == c.manoeuvreButton) tooltip(manoeuvreButtonTooltip());
}

void drawButtonCaption(Widget* w) {
  const CampaignWidgets& c = campaignWidgets;
  const Widget* button = cellOf(w);
  char s[32] = "";
  if (button == c.roundButton) roundButtonLabel(s, sizeof s);
  else if (button == c.escapeButton) escapeButtonLabel(s, sizeof s);
  else if (button == c.manoeuvreButton) manoeuvreButtonLabel(s, sizeof s);
  bool big = button == c.roundButton;
  Colour colour = big ? Colour{0.5f, 1.0f, 1.0f, 1.0f} : Colour{0.85f, 0.95f, 1.0f, 1.0f};
  if (campaign.roundPhase == 1 && !big) colour = kDim;
  if (big) centred(s, button, colour, {kFontBig, kFontBoldText, kFontLabel});
  else centred(s, button, colour, {kFontBoldText, kFontLabel, kFontSmall});
}

// ---- the workshop tabs --------------------------------------------------------------------------

static bool tabOpen(int tab) {
  switch (tab) {
    case kTabSmith: return campaignView.smithOpen;
    case kTabJeweler: return campaignView.jewelerOpen;
    case kTabQuest: return campaignView.questOpen;
    default: return false;
  }
}

void drawWorkshopTab(Widget* w) {
  bool hot = hoveredOrInside(w);
  Box b = inset(boxOf(w), 2, 0);
  buttonFace(b, hot || tabOpen(w->index));
  if (tabOpen(w->index)) outline(b, 1.0f, 0.95f, 0.5f, 0.9f, 2.0f);
  if (hot) tooltip(workshopTabTooltip(w->index));
}

void drawWorkshopCaption(Widget* w) {
  centred(workshopTabCaption(cellOf(w)->index), w, Colour{0.9f, 0.97f, 1.0f, 1.0f}, {kFontText, kFontLabel, kFontSmall});
}

// ---- item slots ---------------------------------------------------------------------------------

static ItemRecord* slotItem(const Widget* w, int* listOut = nullptr) {
  int list = 0, slot = 0;
  if (!slotOf(w, list, slot)) return nullptr;
  if (listOut) *listOut = list;
  return itemAt(heroStore, list, slot);
}

static bool isSelectedItem(const ItemRecord* item) { return item && item == selectedItem(); }

static void itemIcon(int id, const Box& b, float alpha) {
  Box p = fitted(b, 1.0f);
  if (picture(render::itemIconSlot(id), p, 1, 1, 1, alpha)) return;
  fill(inset(p, p.w * 0.15f, p.h * 0.15f), 0.7f, 0.8f, 1.0f, 0.5f * alpha);
}

// A cell of items from the foot up: the second label (or the price), the name, the picture.
static constexpr float kSlotNameBottom = 0.2f;  // of the cell's height
static constexpr float kSlotNameTop = 0.4f;

static Box footBox(const Widget* cell) {
  Box b = boxOf(cell);
  return Box{b.x + 4, b.y + 3, b.w - 8, b.h * kSlotNameBottom - 3};
}

static Box nameBox(const Widget* cell) {
  Box b = boxOf(cell);
  return Box{b.x + 3, b.y + b.h * kSlotNameBottom, b.w - 6, b.h * (kSlotNameTop - kSlotNameBottom)};
}

static Box iconBox(const Widget* cell) {
  Box b = boxOf(cell);
  float bottom = b.y + b.h * kSlotNameTop;
  return Box{b.x + 4, bottom, b.w - 8, b.y + b.h - 5 - bottom};
}

static void nameColour(const ItemRecord& item, Colour& c) {
  uint8_t rgb[3];
  itemNameColour(item, rgb);
  c = Colour{rgb[0] / 255.0f, rgb[1] / 255.0f, rgb[2] / 255.0f, 1.0f};
}

// The faint outline of what an empty equipment slot takes: wand, armour, helmet.
static constexpr int kEquipmentHint[kEquipmentSlots] = {kItemWand1, kItemArmour1, kItemHelmet1};

void drawItemSlot(Widget* w) {
  int list = 0;
  ItemRecord* item = slotItem(w, &list);
  bool hot = hoveredOrInside(w);
  Box b = boxOf(w);
  Box cell = inset(b, 2, 2);
  if (!picture(render::kSlotItemCell, cell, hot ? 1.0f : 0.85f, hot ? 1.0f : 0.9f, 1.0f, 1.0f))
    icePanel(cell, hot ? 0.8f : 0.1f);
  if (hot) fill(inset(cell, 3, 3), 0.6f, 0.85f, 1.0f, 0.14f);
  if (list == kListBag && heroStore.markedSlot == w->index && !item) {
    // The marked empty bag slot: a split item will land here.
    outline(inset(cell, 4, 4), 0.4f, 1.0f, 0.6f, 0.95f, 2.0f);
    fill(inset(cell, 5, 5), 0.3f, 0.9f, 0.5f, 0.12f);
  }
  if (!item && list == kListEquipment && w->index >= 1 && w->index <= kEquipmentSlots)
    itemIcon(kEquipmentHint[w->index - 1], iconBox(w), 0.18f);
  if (item) {
    if (isSelectedItem(item)) {
      outline(inset(cell, 3, 3), 1.0f, 0.95f, 0.45f, 0.9f, 2.0f);
      moving(Part::blinkingIcon, w);
    } else {
      itemIcon(item->id, iconBox(w), 1.0f);
    }
    char label[32];
    itemSecondLabel(*item, label, sizeof label);
    centred(label, footBox(w), Colour{0.75f, 0.85f, 0.95f, 1.0f}, {kFontSmall});
  }
  if (hot) {
    if (isSelectedItem(item)) {
      tooltip(kBlinkingTooltip);
    } else if (item) {
      char tip[ui::kTooltipBufferSize];
      itemTooltip(*item, tip, sizeof tip);
      tooltip(tip);
    }
  }
}

// The slot's picture strip holds the item's name.
void drawSlotPicture(Widget* w) {
  const Widget* slot = cellOf(w);
  ItemRecord* item = slotItem(slot);
  if (!item) return;
  Colour c;
  nameColour(*item, c);
  centred(itemName(item->id), nameBox(slot), c, {kFontLabel, kFontSmall});
}

// The slot's text box holds the item's picture (drawn by the slot, under its name).
void drawSlotText(Widget*) {}

// ---- the equipment row's buttons ----------------------------------------------------------------

void drawFenceHighlight(Widget* w) {
  bool hot = w->hovered != 0;
  Box b = inset(boxOf(w), 2, 2);
  icePanel(b, hot ? 0.9f : 0.2f);
  // An arrow to the fence column.
  float cx = b.x + b.w * 0.5f, cy = b.y + b.h * 0.5f, s = (b.w < b.h ? b.w : b.h) * 0.32f;
  flat();
  glColor4f(1.0f, 0.95f, 0.55f, hot ? 1.0f : 0.8f);
  glLoadIdentity();
  glBegin(GL_TRIANGLES);
  glVertex2f(cx - s, cy);
  glVertex2f(cx + s * 0.2f, cy + s);
  glVertex2f(cx + s * 0.2f, cy - s);
  glEnd();
  render::drawQuad(cx + s * 0.2f, cy - s * 0.35f, s * 0.8f, s * 0.7f, 1);
  if (hot) tooltip(kFenceHighlightTooltip);
}

void drawBrakeSlot(Widget* w) {
  bool hot = hoveredOrInside(w);
  Box cell = inset(boxOf(w), 2, 2);
  if (!picture(render::kSlotItemCell, cell, 0.85f, 0.8f, 0.7f, 1.0f)) icePanel(cell, hot ? 0.8f : 0.1f);
  if (hot) fill(inset(cell, 3, 3), 1.0f, 0.9f, 0.6f, 0.14f);
  bool placed = resolve(campaign.fenceBonusItem, heroStore) != nullptr;
  const Widget* caption = w->children.empty() ? w : w->children[0];
  Box icon{cell.x + 3, cell.y + 3, static_cast<float>(caption->x) - cell.x - 3, cell.h - 6};
  if (icon.w > cell.h * 0.8f) icon.w = cell.h * 0.8f;
  itemIcon(kBonusBrake, icon, placed ? 1.0f : 0.25f);
  if (hot) tooltip(kBrakeTooltip);
}

void drawBrakeCaption(Widget* w) {
  const Widget* slot = cellOf(w);
  bool placed = resolve(campaign.fenceBonusItem, heroStore) != nullptr;
  Box b = boxOf(w);
  // Right of the Тормоз picture.
  float left = static_cast<float>(slot->x) + static_cast<float>(slot->height) * 0.75f;
  if (left > b.x) {
    b.w -= left - b.x;
    b.x = left;
  }
  centred(fenceBonusName(), b, placed ? Colour{1.0f, 0.9f, 0.6f, 1.0f} : Colour{0.85f, 0.8f, 0.6f, 0.7f},
          {kFontText, kFontLabel, kFontSmall});
}

void drawShopButton(Widget* w) {
  bool hot = hoveredOrInside(w);
  buttonFace(inset(boxOf(w), 2, 2), hot);
  if (hot) tooltip(kShopTooltip);
}

// The word with a coin before it.
void drawShopCaption(Widget* w) {
  bool hot = hoveredOrInside(cellOf(w));
  Box b = boxOf(w);
  int font = fitFont(kShopCaption, b.w - b.h * 0.5f, b.h, {kFontText, kFontLabel, kFontSmall});
  float tw = static_cast<float>(render::textWidth(kShopCaption, font));
  // The coin gives way to the word where the box is narrow: it shrinks, and goes when too small.
  float coin = std::min(b.h * 0.8f, b.w - tw - 4);
  if (coin < b.h * 0.4f) coin = 0;
  float gap = coin > 0 ? 3.0f : 0.0f;
  float x = b.x + (b.w - tw - coin - gap) * 0.5f;
  if (coin > 0) picture(render::kSlotCoin, Box{x, b.y + (b.h - coin) * 0.5f, coin, coin}, 1, 1, 1, 1);
  text(kShopCaption, font, x + coin + gap, std::floor(b.y + (b.h - static_cast<float>(render::textHeight(font))) * 0.5f),
       hot ? Colour{0.95f, 0.95f, 0.95f, 1.0f} : Colour{0.75f, 0.8f, 0.85f, 1.0f});
}

// ---- the shop -----------------------------------------------------------------------------------

static void dialogBack(const Box& b) {
  if (!picture(render::kSlotDialog, b, 1, 1, 1, 0.97f)) icePanel(b, 0.2f, 0.95f);
  outline(b, 0.6f, 0.85f, 1.0f, 0.9f);
}

void drawShopPanel(Widget* w) {
  Box b = boxOf(w);
  fill(inset(b, -4, -4), 0.0f, 0.02f, 0.08f, 0.6f);
  dialogBack(b);
}

void drawShopRow(Widget* w) {
  bool hot = hoveredOrInside(w);
  Box cell = inset(boxOf(w), 3, 3);
  if (!picture(render::kSlotItemCell, cell, 1, 1, 1, hot ? 1.0f : 0.8f)) icePanel(cell, hot ? 0.8f : 0.1f);
  if (hot) fill(inset(cell, 3, 3), 1.0f, 0.95f, 0.6f, 0.16f);
  const ItemRecord* item = shopRowItem(w->index);
  if (item) {
    itemIcon(item->id, iconBox(w), 1.0f);
    char s[64];
    shopRowText(w->index, s, sizeof s);
    centred(s, nameBox(w), Colour{0.85f, 0.92f, 1.0f, 1.0f}, {kFontLabel, kFontSmall});
    // The price beside a coin.
    char price[16];
    std::snprintf(price, sizeof price, "%d", item->price);
    Box foot = footBox(w);
    int font = fitFont(price, foot.w, foot.h, {kFontLabel, kFontSmall});
    float tw = static_cast<float>(render::textWidth(price, font)), coin = foot.h + 2;
    float x = foot.x + (foot.w - tw - coin - 3) * 0.5f;
    picture(render::kSlotCoin, Box{x, foot.y + (foot.h - coin) * 0.5f, coin, coin}, 1, 1, 1, 1);
    text(price, font, std::floor(x + coin + 3),
         std::floor(foot.y + (foot.h - static_cast<float>(render::textHeight(font))) * 0.5f),
         Colour{1.0f, 0.9f, 0.45f, 1.0f});
  }
  if (hot) {
    char tip[ui::kTooltipBufferSize];
    shopRowTooltip(w->index, tip, sizeof tip);
    tooltip(tip);
  }
}

// The row's text box: the close row's word (an item row draws its name under its picture).
void drawShopRowText(Widget* w) {
  const Widget* row = cellOf(w);
  if (shopRowItem(row->index)) return;
  char s[64];
  shopRowText(row->index, s, sizeof s);
  centred(s, w, Colour{0.9f, 0.85f, 0.7f, 1.0f}, {kFontText, kFontLabel, kFontSmall});
}

// ---- the fence column ---------------------------------------------------------------------------

static int currentFenceRow() { return campaign.fence < 1 ? 1 : campaign.fence; }

void drawFenceRow(Widget* w) {
  bool hot = hoveredOrInside(w);
  bool current = w->index == currentFenceRow() && campaign.fence >= 1;
  bool passed = w->index < campaign.fence;
  Box b = boxOf(w);
  float light = current ? 1.0f : passed ? 0.75f : 0.5f;
  if (current) fill(inset(b, -3, -3), 1.0f, 0.85f, 0.35f, 0.35f);
  if (!picture(render::kSlotFenceRow, b, light, light, current ? 0.8f : light, hot ? 1.0f : 0.9f))
    icePanel(b, current ? 1.0f : 0.1f);
  if (hot) fill(b, 0.7f, 0.9f, 1.0f, 0.18f);
  if (hot) tooltip(fenceTooltip(w->index));
}

static void fenceLabel(const Widget* w, float alpha) {
  const Widget* row = cellOf(w);
  char s[32];
  fenceRowLabel(row->index, s, sizeof s);
  bool current = row->index == currentFenceRow() && campaign.fence >= 1;
  Colour c = current ? Colour{1.0f, 0.95f, 0.55f, alpha} : Colour{0.85f, 0.95f, 1.0f, alpha};
  Box b = boxOf(w);
  int font = fitFont(s, b.w, b.h, {kFontBoldText, kFontLabel, kFontSmall});
  float tw = static_cast<float>(render::textWidth(s, font)), th = static_cast<float>(render::textHeight(font));
  band(Box{b.x + (b.w - tw) * 0.5f - 4, b.y + (b.h - th) * 0.5f, tw + 8, th}, 0.6f * alpha);
  centred(s, b, c, {font});
}

void drawFenceCaption(Widget* w) {
  if (fencesBlink()) moving(Part::fenceLabel, w);
  else fenceLabel(w, 1.0f);
}

// The current fence carries a glowing star, the fences behind a check.
void drawFenceMark(Widget* w) {
  if (campaign.fence < 1) return;
  Box b = fitted(boxOf(w), 1.0f);
  if (w->index == campaign.fence) moving(Part::fenceGlow, w);
  else if (w->index < campaign.fence) picture(render::kSlotMarkWon, inset(b, b.w * 0.15f, b.h * 0.15f), 1, 1, 1, 0.9f);
}

// ---- the dialogs --------------------------------------------------------------------------------

enum class Dialog { none, ofQuests, ofJeweler, ofSmith };

static Dialog dialogOf(const Widget* w) {
  const CampaignWidgets& c = campaignWidgets;
  for (; w; w = w->parent) {
    if (w == c.quest.panel) return Dialog::ofQuests;
    if (w == c.jeweler.panel) return Dialog::ofJeweler;
    if (w == c.smith.panel) return Dialog::ofSmith;
  }
  return Dialog::none;
}

void drawDialogFrame(Widget* w) {
  Box b = boxOf(w);
  fill(inset(b, -4, -4), 0.0f, 0.02f, 0.08f, 0.6f);
  dialogBack(b);
}

void drawDialogHead(Widget* w) {
  Box b = boxOf(w);
  flat();
  render::drawColourGradientV(0.1f, 0.2f, 0.45f, 0.9f, 0.6f, b.x + 2, b.y, b.w - 4, b.h - 2, 1);
  render::drawColourGradientH(0.6f, 0.9f, 1.0f, 0.0f, 0.9f, b.x, b.y, b.w * 0.5f, 1, 1);
  render::drawColourGradientH(0.6f, 0.9f, 1.0f, 0.9f, 0.0f, b.x + b.w * 0.5f, b.y, b.w * 0.5f, 1, 1);
}

void drawDialogTitle(Widget* w) {
  const char* title = "";
  switch (dialogOf(w)) {
    case Dialog::ofQuests: title = questPanelTitle(); break;
    case Dialog::ofJeweler: title = kJewelerTitle; break;
    case Dialog::ofSmith: title = kSmithTitle; break;
    case Dialog::none: break;
  }
  // The title fills its part of the head; the head's height bounds the font.
  Box b = boxOf(w);
  if (w->parent) {
    const Box head{b.x, static_cast<float>(w->parent->y) + static_cast<float>(w->parent->height) * 0.85f, b.w,
                   static_cast<float>(w->parent->height) * 0.15f};
    b = head;
  }
  centred(title, b, Colour{0.8f, 0.8f, 0.8f, 1.0f}, {kFontBig, kFontBoldText, kFontLabel, kFontSmall});
}

void drawDialogClose(Widget* w) {
  bool hot = w->hovered != 0;
  Box b = boxOf(w);
  if (hot) fill(b, 0.3f, 0.5f, 0.8f, 0.35f);
  centred(kCloseCaption, b, Colour{0.5f, hot ? 0.8f : 0.7f, 0.75f, 1.0f}, {kFontText, kFontLabel, kFontSmall});
}

static void cellText(Dialog d, int cell, char* out, int size) {
  switch (d) {
    case Dialog::ofQuests: questRowText(cell, out, size); break;
    case Dialog::ofJeweler: jewelerCellText(cell, out, size); break;
    case Dialog::ofSmith: smithCellText(cell, out, size); break;
    case Dialog::none: out[0] = 0; break;
  }
}

static bool cellDimmed(Dialog d, int cell) {
  switch (d) {
    case Dialog::ofQuests: return questRowDimmed(cell);
    case Dialog::ofJeweler: return jewelerCellDimmed(cell);
    case Dialog::ofSmith: return smithCellDimmed(cell);
    case Dialog::none: return false;
  }
  return false;
}

static void cellTooltip(Dialog d, int cell) {
  switch (d) {
    case Dialog::ofQuests: {
      char tip[ui::kTooltipBufferSize];
      questRowTooltip(tip, sizeof tip);
      tooltip(tip);
      break;
    }
    case Dialog::ofJeweler: tooltip(jewelerCellTooltip(cell)); break;
    case Dialog::ofSmith: tooltip(smithCellTooltip(cell)); break;
    case Dialog::none: break;
  }
}

// The item a workshop cell shows: the smith's target (cell 4) and sacrifice (cell 3), the
// jeweler's chosen item (cell 4).
static const ItemRecord* cellItem(Dialog d, int cell) {
  if (d == Dialog::ofSmith && cell == 4) return smithTarget();
  if (d == Dialog::ofSmith && cell == 3) return smithSacrifice();
  if (d == Dialog::ofJeweler && cell == 4) return jewelerChosen();
  return nullptr;
}

void drawDialogCell(Widget* w) {
  Dialog d = dialogOf(w);
  bool hot = w->hovered != 0;
  bool dimmed = cellDimmed(d, w->index);
  Box b = inset(boxOf(w), 1, 2);
  buttonFace(b, hot && !dimmed, dimmed ? 0.55f : 1.0f);
  char s[64];
  cellText(d, w->index, s, sizeof s);
  Colour c = dimmed ? kDim : Colour{0.95f, 0.97f, 1.0f, 1.0f};
  const ItemRecord* item = cellItem(d, w->index);
  if (item) {
    nameColour(*item, c);
    float icon = b.h - 4;
    itemIcon(item->id, Box{b.x + 3, b.y + 2, icon, icon}, 1.0f);
    centred(s, Box{b.x + icon + 5, b.y, b.w - icon - 7, b.h}, c, {kFontText, kFontLabel, kFontSmall});
  } else {
    centred(s, inset(b, 3, 0), c, {kFontText, kFontLabel, kFontSmall});
  }
  if (hot) cellTooltip(d, w->index);
}

// The note beside a cell: the smith's and jeweler's cell notes, the quest panel's three lines.
void drawDialogNote(Widget* w) {
  Dialog d = dialogOf(w);
  const char* note = "";
  int rows = d == Dialog::ofQuests ? kQuestRows : kWorkshopRows;
  switch (d) {
    case Dialog::ofQuests: note = questNote(rows + 1 - w->index); break;
    case Dialog::ofJeweler: note = jewelerCellNote(w->index); break;
    case Dialog::ofSmith: note = smithCellNote(w->index); break;
    case Dialog::none: break;
  }
  Box b = boxOf(w);
  int font = fitFont(note, b.w - 6, b.h, {kFontText, kFontLabel, kFontSmall});
  text(note, font, b.x + 4, std::floor(b.y + (b.h - static_cast<float>(render::textHeight(font))) * 0.5f),
       Colour{0.75f, 0.85f, 0.95f, 1.0f});
}

// ---- the round result ---------------------------------------------------------------------------

void drawResultPanel(Widget*) { moving(Part::resultPicture, nullptr); }
void drawResultText(Widget* w) { moving(Part::resultText, w); }
void drawResultOk(Widget* w) { moving(Part::resultOk, w); }

static void resultPicture() {
  float W = windowWidth(), H = windowHeight();
  float rgb[3];
  resultTint(campaign.outcome, rgb);
  float a = resultAlpha();
  Box b{0, std::floor(H * kResultBandY), W, std::floor(H * kResultBandH)};
  fill(b, 0.0f, 0.02f, 0.08f, 0.55f * a);
  if (!picture(render::kSlotRoundResult, b, rgb[0], rgb[1], rgb[2], a)) fill(b, rgb[0], rgb[1], rgb[2], 0.5f * a);
}

static void resultText(const Widget* w) {
  float a = resultAlpha();
  centred(outcomeMessage(campaign.outcome), w, Colour{1.0f, 1.0f, 0.95f, a}, {kFontBig, kFontBoldText, kFontText});
}

static void resultOk(const Widget* w) {
  Box face = inset(boxOf(w), 2, 2);
  buttonFace(face, w->hovered != 0);
  centred(kResultOkCaption, face, Colour{0.7f, 0.9f, 0.6f, 1.0f}, {kFontBig, kFontBoldText, kFontText});
}

// ---- the moving parts ---------------------------------------------------------------------------

static void selectionFrame(const Widget* w, float pulse) {
  Box b = boxOf(w);
  if (w->parent == campaignWidgets.roundButtons || w->parent == campaignWidgets.workshopTabs) b = inset(b, -1, -1);
  flat();
  glColor4f(1.0f, 0.95f, 0.45f, 0.5f + 0.5f * pulse);
  glLineWidth(2.0f);
  render::drawQuad(b.x + 1, b.y + 1, b.w - 2, b.h - 2, 0);
  glLineWidth(1.0f);
}

static void drawPart(const MovingPart& p, bool held) {
  ScreenAnimations a = screenAnimations;
  if (held) a.blink.value = a.fenceGlow.value = 1.0f;
  switch (p.part) {
    case Part::selection: {
      float t = a.pulse.value;
      selectionFrame(p.widget, 0.5f + 0.5f * std::sin(t * 6.2831853f));
      break;
    }
    case Part::blinkingIcon: {
      const ItemRecord* item = slotItem(p.widget);
      if (item) itemIcon(item->id, iconBox(p.widget), a.blink.value);
      break;
    }
    case Part::fenceLabel: fenceLabel(p.widget, a.blink.value); break;
    case Part::fenceGlow: {
      Box b = fitted(boxOf(p.widget), 1.0f);
      float g = a.fenceGlow.value;
      picture(render::kSlotGlow, inset(b, -b.w * 0.4f, -b.h * 0.4f), 1.0f, 0.85f, 0.4f, 0.5f * g);
      picture(render::kSlotFenceMark, b, 1, 1, 1, 0.6f + 0.4f * g);
      break;
    }
    case Part::resultPicture: resultPicture(); break;
    case Part::resultText: resultText(p.widget); break;
    case Part::resultOk: resultOk(p.widget); break;
  }
}

void prepareCampaignDrawing() {
  motion.onTop = !(ui::screens.exitPanel && ui::screens.exitPanel->visible);
  motion.settled = motion.onTop && resultCloseShown();
}

void drawCampaignStill() {
  motion.count = 0;
  ui::drawWidgetTree();
}

// The selection's frame is drawn where the selection is now (it is no part of the still picture):
// over the campaign screen, under the round result panel unless it is the panel's OK button.
static void drawSelection() {
  const Widget* sel = ui::screens.selectedWidget;
  if (!sel || !ui::isShown(sel)) return;
  drawPart(MovingPart{Part::selection, sel});
}

void drawCampaignMovingParts(render::StillResult still) {
  // A kept picture brings back the parts its drawing noted; frames drawn since may have noted others.
  if (still == render::StillResult::kept) {
    motion.count = keptMotion.count;
    std::copy(keptMotion.parts, keptMotion.parts + keptMotion.count, motion.parts);
  } else if (still == render::StillResult::taken) {
    keptMotion = motion;
  }
  if (!motion.onTop) return;
  bool okSelected = ui::screens.selectedWidget == campaignWidgets.resultOk;
  bool selectionDrawn = false;
  for (int i = 0; i < motion.count; ++i) {
    if (!selectionDrawn && !okSelected && motion.parts[i].part == Part::resultPicture) {
      drawSelection();
      selectionDrawn = true;
    }
    drawPart(motion.parts[i]);
  }
  if (!selectionDrawn) drawSelection();
  glDisable(GL_TEXTURE_2D);
}

// ---- the still picture's key --------------------------------------------------------------------

static uint64_t mixRef(uint64_t key, const ItemRef& ref) {
  key = render::mixKey(key, reinterpret_cast<uintptr_t>(ref.record));
  return render::mixKey(key, static_cast<uint64_t>(ref.serial));
}

static uint64_t mixStore(uint64_t key, ItemStore& store) {
  for (int list = 1; list <= 3; ++list)
    for (int slot = 1; slot <= listSize(store, list); ++slot) {
      const ItemRecord* r = itemAt(store, list, slot);
      const int32_t fields[8] = {r ? r->serial : 0, r ? r->id : 0,      r ? r->count : 0, r ? r->level : 0,
                                 r ? r->cap : 0,    r ? r->mark : 0,    r ? r->quality : 0, r ? r->price : 0};
      key = render::mixKeyBytes(key, fields, sizeof fields);
    }
  key = mixRef(key, store.selected);
  const int click[3] = {store.selectedList, store.selectedSlot, store.markedSlot};
  return render::mixKeyBytes(key, click, sizeof click);
}

// Everything the campaign screen's still part shows: the tree and the rules' state (not the
// selection, the notices and the round result, which are drawn over it).
uint64_t campaignStillKey() {
  if (!motion.onTop || !campaignScreenShown()) return 0;
  // The round result panel fading in is wholly a moving part: it stays out of the tree's key, so
  // that it coming up keeps the picture under it.
  // Once faded in it belongs to the picture (with what lies under it held still).
  Widget* panel = motion.settled ? nullptr : campaignWidgets.resultPanel;
  int panelShown = panel ? panel->visible : 0;
  if (panel) panel->visible = 0;
  uint64_t key = ui::treeKey(0xCA3Fu + (motion.settled ? 1u : 0u));
  if (panel) panel->visible = panelShown;
  const CampaignState& s = campaign;
  const int state[] = {s.coins,        s.rewardedQuestsLeft, s.roundPhase,    s.roundNumber,   s.fence,
                       s.winsAtFence,  s.fenceLost,          s.points,        s.questsDone,    s.donated,
                       s.hero,         s.victory,            s.fenceEnemies[0], s.fenceEnemies[1], s.fenceEnemies[2],
                       s.enemy,        s.enemyBonus,         s.roundCondition, s.heroBonus,    s.heroBonusLocked,
                       s.poisonRounds, s.forceVerdict,       s.enemyAttack,   s.enemyDefence,  s.heroAttack,
                       s.heroDefence,  s.outcome,            s.lastWin,       s.shopRound,     s.smithRound,
                       s.jewelerRound, fencesBlink(),        isCampaignLost()};
  key = render::mixKeyBytes(key, state, sizeof state);
  key = mixRef(key, s.heroBonusItem);
  key = mixRef(key, s.fenceBonusItem);
  key = mixStore(key, heroStore);
  key = mixStore(key, shopStore);
  key = mixRef(mixRef(key, smith.forgeTarget), smith.forgeSacrifice);
  key = mixRef(key, jeweler.jewelerItem);
  const int workshops[] = {smith.forgePowder,     smith.forgeResult,     smith.forgeDisplayMs > 0,
                           jeweler.jewelerResult, jeweler.jewelerDisplayMs > 0, questState.questOffers[0],
                           questState.questOffers[1], questState.questOffers[2], questState.questChoice,
                           campaignView.shopOpen, campaignView.smithOpen, campaignView.jewelerOpen,
                           campaignView.questOpen};
  return render::mixKeyBytes(key, workshops, sizeof workshops);
}

// ---- the notices --------------------------------------------------------------------------------

void drawNotices() {
  float W = windowWidth(), H = windowHeight();
  int x = static_cast<int>(kNoticeX * W);
  int line = static_cast<int>(kNoticeLine * H);
  for (int i = 0; i < kNoticeSlots; ++i) {
    Notice& n = campaign.notices[i];
    if (n.remainingMs <= 0) continue;
    n.x = x;
    n.y = static_cast<int>(kNoticeY * H) + i * line;
    n.font = kFontText;
    float tw = static_cast<float>(render::textWidth(n.text, n.font));
    float th = static_cast<float>(render::textHeight(n.font));
    float pad = th * 0.3f;
    // Fading out over the last half second.
    float a = n.remainingMs >= 500 ? 1.0f : static_cast<float>(n.remainingMs) / 500.0f;
    render::drawVeil(0.01f, 0.03f, 0.1f, 0.65f * a, static_cast<float>(n.x) - pad, static_cast<float>(n.y),
                     tw + 2 * pad, th);
    text(n.text, n.font, static_cast<float>(n.x), static_cast<float>(n.y), Colour{1.0f, 0.95f, 0.7f, a},
         n.mask[0] ? n.mask : nullptr);
  }
  glDisable(GL_TEXTURE_2D);
}

// ---- the campaign glass -------------------------------------------------------------------------

// The fence's first enemy stands beside the glass that storms it (the first fence's for the
// warm-up).
void drawGlassEnemyPicture(Widget* w) {
  if (!glass::game.campaignGlass) return;
  int type = campaign.fenceEnemies[0] ? campaign.fenceEnemies[0] : 1;
  Box b = boxOf(w);
  icePanel(b, 0.0f, 0.6f);
  enemyPicture(type, inset(b, 3, 3));
}

void installGlassEnemyPicture() { ui::glassScreenCallbacks.enemyPicture.draw = drawGlassEnemyPicture; }

// ---- the callback table -------------------------------------------------------------------------

static constexpr DialogCallbacks dialogCallbacks(ui::WidgetCallback take, ui::WidgetCallback close) {
  return DialogCallbacks{
      .frame = {drawDialogFrame, nullptr},
      .head = {drawDialogHead, nullptr},
      .title = {drawDialogTitle, nullptr},
      .close = {drawDialogClose, close},
      .take = {drawDialogCell, take},
      .text = {drawDialogNote, nullptr},
  };
}

const CampaignScreenCallbacks campaignScreenCallbacks{
    .background = drawBackground,
    .victoryPanel = {drawVictoryPanel, nullptr},
    .victoryCaption = {drawVictoryCaption, nullptr},
    .victoryPicture = {drawVictoryPicture, nullptr},
    .statusFrame = {drawStatusFrame, nullptr},
    .statusText = {drawStatusText, nullptr},
    .statusLine = {drawStatusLine, nullptr},
    .coinsFrame = {drawCoinsFrame, clickCoins},
    .coinsText = {drawCoinsText, nullptr},
    .bonusFrame = {drawBonusFrame, clickSituation},
    .bonusText = {drawBonusText, nullptr},
    .enemyBox = {drawEnemyBox, nullptr},
    .resultMark = {drawResultMark, nullptr},
    .escapeButton = {drawRoundButtonFace, clickEscape},
    .roundButton = {drawRoundButtonFace, clickRound},
    .manoeuvreButton = {drawRoundButtonFace, clickManoeuvre},
    .buttonCaption = {drawButtonCaption, nullptr},
    .workshopTab = {drawWorkshopTab, clickTab},
    .workshopCaption = {drawWorkshopCaption, nullptr},
    .equipmentSlot = {drawItemSlot, clickEquipmentSlot},
    .bagSlot = {drawItemSlot, clickBagSlot},
    .beltSlot = {drawItemSlot, clickBeltSlot},
    .slotPicture = {drawSlotPicture, nullptr},
    .slotText = {drawSlotText, nullptr},
    .fenceHighlight = {drawFenceHighlight, clickFenceHighlightButton},
    .brakeSlot = {drawBrakeSlot, clickBrakeSlot},
    .brakeCaption = {drawBrakeCaption, nullptr},
    .shopButton = {drawShopButton, clickShopButton},
    .shopCaption = {drawShopCaption, nullptr},
    .shopPanel = {drawShopPanel, clickShopPanel},
    .shopRow = {drawShopRow, clickShopRow},
    .shopRowText = {drawShopRowText, nullptr},
    .fenceRow = {drawFenceRow, clickFenceRow},
    .fenceCaption = {drawFenceCaption, nullptr},
    .fenceMark = {drawFenceMark, nullptr},
    .quest = dialogCallbacks(clickQuestCell, clickQuestClose),
    .jeweler = dialogCallbacks(clickJewelerCell, clickJewelerClose),
    .smith = dialogCallbacks(clickSmithCell, clickSmithClose),
    .resultPanel = {drawResultPanel, nullptr},
    .resultText = {drawResultText, nullptr},
    .resultOk = {drawResultOk, clickResultOk},
};

}  // namespace campaign
