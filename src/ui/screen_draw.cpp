// SPDX-FileCopyrightText: 2026 The br-ROVKA developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Drawing and clicks of the title screen, the corner strip, the exit panel, the glass title line
// and the pointer: a winter night of ice-blue panels with yellow light for what is on.
#include "ui/screen_draw.h"

#include <GL/gl.h>

#include <array>
#include <cmath>

#include "glass/stages.h"
#include "render/draw2d.h"
#include "render/slots.h"
#include "render/still.h"
#include "render/text.h"
#include "render/textures.h"
#include "shell/shell.h"
#include "shell/window.h"
#include "support/text.h"
#include "ui/screens.h"

namespace ui {

static constexpr int kPointerSizePx = 32;

static constexpr int kTitleFont = 5;
static constexpr int kStoryFont = 1;
static constexpr int kHeroNameFont = 4;
static constexpr int kButtonFont = 4;
static constexpr int kHeroNameFontBold = 2;
static constexpr int kSmallFont = 11;
static constexpr int kBigFont = 5;

static constexpr int kSnowflakes = 70;
// The card leaves the top of its box free: the last story line reaches down into the cards.
static constexpr float kCardTopInset = 0.1f;  // of the card's height
static constexpr float kSnowFallPxPerMs = 0.012f;

// Hero names and tooltips by hero number: a card names the hero its click chooses.
static const char* const kHeroNames[kHeroCount] = {"поняшка"_cp, "чебурага"_cp, "гномороз"_cp, "снегурка"_cp,
                                                    "снеговик"_cp};
static const char* const kHeroDescriptions[kHeroCount] = {
    "50 монет., хорошо бегает., делит магию ..."_cp,
    "50 монет., ушастая тайна - кое-что видит"_cp,
    "60 монет., полный шмот., хитрый рудокоп"_cp,
    "90 монет., броне-трусы хранят бонус., плохо бегает"_cp,
    "30 монет., жезл морозилки., без броника., без мозгов"_cp,
};
static const char* const kVariantTooltips[kVariantCount] = {
    "Вариации цветных линий ... Лёгкий"_cp, "Вариации цветных линий ... Спорт"_cp,
    "Вариации цветных линий ... Кувшин"_cp, "Вариации цветных линий ... Бутыль"_cp,
    "Вариации цветных линий ... Талия"_cp,  "Вариации цветных линий ... Помеха"_cp,
};
static const char* const kStoryLines[4] = {
    "Чудесные герои намерены сражаться и возвести Новогода на трон."_cp,
    "Старгод возвёл вокруг себя 6 оград из ледяных лесов и буреломов."_cp,
    "Каждые три победы над зачароваными помошниками злодея дают шанс"_cp,
    "приблизиться к логову Старгода и победить его."_cp,
};

const char* heroName(int hero) { return hero >= 1 && hero <= kHeroCount ? kHeroNames[hero - 1] : ""; }
const char* variantTooltip(int variant) {
  return variant >= 1 && variant <= kVariantCount ? kVariantTooltips[variant - 1] : "";
}

// ---- seams to the modules that act on the clicks ------------------------------------------------

ScreenHooks screenHooks;

// Binds a picture of the texture table; false when the slot holds none (then flat colours are drawn).
static bool bindPicture(int slot) {
  glDisable(GL_TEXTURE_2D);
  if (slot < 0 || slot >= render::kTextureSlots || !render::textureTable.slots[slot].glName) return false;
  render::bindTexture(slot);
  return true;
}

// ---- small drawing helpers ----------------------------------------------------------------------

static void flat() {
  glDisable(GL_TEXTURE_2D);
  render::setBlendMode(38);
}

static void fill(float x, float y, float w, float h, float r, float g, float b, float a) {
  flat();
  glColor4f(r, g, b, a);
  render::drawQuad(x, y, w, h, 1);
}

static void outline(float x, float y, float w, float h, float r, float g, float b, float a) {
  flat();
  glColor4f(r, g, b, a);
  render::drawQuad(x + 0.5f, y + 0.5f, w - 1.0f, h - 1.0f, 0);
}

static void fillWidget(const Widget* w, float r, float g, float b, float a) {
  fill(static_cast<float>(w->x), static_cast<float>(w->y), static_cast<float>(w->width),
       static_cast<float>(w->height), r, g, b, a);
}

static void outlineWidget(const Widget* w, float inset, float r, float g, float b, float a) {
  outline(static_cast<float>(w->x) + inset, static_cast<float>(w->y) + inset,
          static_cast<float>(w->width) - 2 * inset, static_cast<float>(w->height) - 2 * inset, r, g, b, a);
}

// An ice panel: a vertical gradient, a lighter rim and a glint along the top.
static void icePanel(const Widget* w, float glow) {
  float x = static_cast<float>(w->x), y = static_cast<float>(w->y);
  float wd = static_cast<float>(w->width), ht = static_cast<float>(w->height);
  flat();
  const float top[4] = {0.16f + 0.10f * glow, 0.30f + 0.12f * glow, 0.52f + 0.12f * glow, 0.80f};
  const float bottom[4] = {0.04f, 0.08f + 0.04f * glow, 0.20f + 0.08f * glow, 0.85f};
  render::drawCornerColourQuad(bottom, bottom, top, top, x, y, wd, ht, 1);
  render::drawColourGradientV(0.85f, 0.95f, 1.0f, 0.35f + 0.3f * glow, 0.0f, x + 2, y + ht * 0.55f, wd - 4,
                              ht * 0.45f - 2, 1);
  outline(x, y, wd, ht, 0.55f + 0.4f * glow, 0.8f + 0.2f * glow, 1.0f, 0.9f);
}

// A card's ice rim: only the strips its picture leaves free are filled, which spares a software
// renderer the blended pixels the picture would cover anyway.
static void cardRim(float x, float y, float wd, float ht, float px, float py, float pw, float ph, float glow) {
  flat();
  glColor4f(0.10f + 0.12f * glow, 0.20f + 0.14f * glow, 0.42f + 0.12f * glow, 0.85f);
  render::drawQuad(x, y, wd, py - y, 1);
  render::drawQuad(x, py + ph, wd, y + ht - (py + ph), 1);
  render::drawQuad(x, py, px - x, ph, 1);
  render::drawQuad(px + pw, py, x + wd - (px + pw), ph, 1);
  outline(x, y, wd, ht, 0.55f + 0.4f * glow, 0.8f + 0.2f * glow, 1.0f, 0.9f);
}

static bool hoveredOrChild(const Widget* w) {
  if (w->hovered) return true;
  for (const Widget* c : w->children)
    if (c && c->hovered) return true;
  return false;
}

static bool isSelected(const Widget* w) { return screens.selectedWidget == w; }

// Brightness of the selection's pulse, 0..1, on the frame clock.
static float selectionPulse() {
  float phaseMs = static_cast<float>(shell::frameClock.nowTickMs % 1200u);
  return 0.5f + 0.5f * std::sin(phaseMs / 1200.0f * 6.2831853f);
}

static void drawSelectionFrame(float x, float y, float wd, float ht, float pulse) {
  flat();
  glColor4f(1.0f, 0.95f, 0.45f, 0.55f + 0.45f * pulse);
  glLineWidth(2.0f);
  render::drawQuad(x + 1, y + 1, wd - 2, ht - 2, 0);
  glLineWidth(1.0f);
}

// What moves on the title screen: drawn over the still picture of the rest when nothing covers
// the screen. The callbacks only note where; a kept picture keeps what its drawing noted.
struct ScreenAnimations {
  bool onTop = false;
  bool snow = false;
  float snowBox[4] = {0, 0, 0, 0};
  bool selection = false;
  float selectionBox[4] = {0, 0, 0, 0};
};
static ScreenAnimations animations;

static void selectionFrame(float x, float y, float wd, float ht, float pulse) {
  if (!animations.onTop) {
    drawSelectionFrame(x, y, wd, ht, pulse);
    return;
  }
  animations.selection = true;
  const float box[4] = {x, y, wd, ht};
  for (int i = 0; i < 4; ++i) animations.selectionBox[i] = box[i];
}

static void selectionFrame(const Widget* w, float pulse) {
  selectionFrame(static_cast<float>(w->x), static_cast<float>(w->y), static_cast<float>(w->width),
                 static_cast<float>(w->height), pulse);
}

// ---- the title screen ---------------------------------------------------------------------------

// A cheap hash for the fixed layout of the snowflakes (decoration, not a game choice).
static float hashUnit(int i, int salt) {
  unsigned v = static_cast<unsigned>(i) * 2654435761u + static_cast<unsigned>(salt) * 40503u;
  v ^= v >> 15;
  v *= 2246822519u;
  v ^= v >> 13;
  return static_cast<float>(v & 0xFFFF) / 65535.0f;
}

static void drawSnow(float wd, float ht) {
  float fallPx = kSnowFallPxPerMs * static_cast<float>(shell::frameClock.nowTickMs % 1000000u);
  flat();
  float unit = ht / 600.0f;
  // One batch for all the flakes: each separate quad would be a draw of its own.
  glLoadIdentity();
  glBegin(GL_QUADS);
  for (int i = 0; i < kSnowflakes; ++i) {
    float size = (1.0f + 2.5f * hashUnit(i, 3)) * unit;
    float speed = 0.5f + hashUnit(i, 4);
    float y = ht - std::fmod(hashUnit(i, 2) * ht + fallPx * speed, ht);
    float x = hashUnit(i, 1) * wd + std::sin((y / ht + hashUnit(i, 5)) * 6.2831853f) * 6.0f * unit;
    glColor4f(0.85f, 0.92f, 1.0f, 0.25f + 0.5f * hashUnit(i, 6));
    glVertex2f(x, y);
    glVertex2f(x + size, y);
    glVertex2f(x + size, y + size);
    glVertex2f(x, y + size);
  }
  glEnd();
}

// The background, the switches (both off), the pointer, the hero cards and the variant buttons.
static constexpr auto kTitleFirstFrameSlots = [] {
  std::array<int, 3 + kHeroCount + kVariantCount> slots{render::kSlotTitleBackground, render::kSlotToggleOff,
                                                        render::kSlotPointer};
  for (int i = 0; i < kHeroCount; ++i) slots[3 + i] = render::kSlotHeroFirst + i;
  for (int i = 0; i < kVariantCount; ++i) slots[3 + kHeroCount + i] = render::kSlotVariantFirst + i;
  return slots;
}();

std::span<const int> titleFirstFrameSlots() { return kTitleFirstFrameSlots; }

void drawTitleBackground(Widget* w) {
  float x = static_cast<float>(w->x), y = static_cast<float>(w->y);
  float wd = static_cast<float>(w->width), ht = static_cast<float>(w->height);
  if (bindPicture(render::kSlotTitleBackground)) {
    // The picture is drawn close to its own size: plain bilinear filtering looks the same as
    // the mipmaps and costs a software renderer far less over the whole window.
    static unsigned filteredName = 0;
    if (filteredName != render::textureTable.slots[render::kSlotTitleBackground].glName) {
      filteredName = render::textureTable.slots[render::kSlotTitleBackground].glName;
      glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    }
    render::setBlendMode(0);
    glColor4f(1, 1, 1, 1);
    // In its own proportions at every window size: cropped at the sides or the top and bottom.
    const render::TextureSlot& picture = render::textureTable.slots[render::kSlotTitleBackground];
    render::drawPictureCovering(picture.width, picture.height, x, y, wd, ht);
  } else {
    flat();
    const float sky[4] = {0.01f, 0.02f, 0.08f, 1.0f};
    const float horizon[4] = {0.07f, 0.13f, 0.30f, 1.0f};
    render::drawCornerColourQuad(horizon, horizon, sky, sky, x, y, wd, ht, 1);
    // A low aurora and the snowfield under the cards.
    render::drawColourGradientV(0.2f, 0.8f, 0.6f, 0.0f, 0.12f, x, y + ht * 0.72f, wd, ht * 0.16f, 1);
    render::drawColourGradientV(0.2f, 0.8f, 0.6f, 0.12f, 0.0f, x, y + ht * 0.60f, wd, ht * 0.12f, 1);
    render::drawColourGradientV(0.75f, 0.85f, 1.0f, 0.0f, 0.30f, x, y, wd, ht * 0.40f, 1);
  }
  if (!animations.onTop) {
    drawSnow(wd, ht);
    return;
  }
  animations.snow = true;
  animations.snowBox[2] = wd;
  animations.snowBox[3] = ht;
}

void prepareScreenDrawing() {
  animations.onTop = !(screens.exitPanel && screens.exitPanel->visible);
}

uint64_t screensStillKey() {
  if (!animations.onTop || !screens.heroChoiceScreen || !screens.heroChoiceScreen->visible) return 0;
  uint64_t key = treeKey(0x7171e);
  key = render::mixKey(key, reinterpret_cast<uintptr_t>(screens.selectedWidget));
  key = render::mixKey(key, static_cast<uint64_t>(screens.darkGlass) << 1 | (shell::shell.freeHandMode & 1));
  return key;
}

void drawScreensStill() {
  animations.snow = false;
  animations.selection = false;
  drawWidgetTree();
}

void drawScreenAnimations() {
  if (!animations.onTop) return;
  if (animations.snow) drawSnow(animations.snowBox[2], animations.snowBox[3]);
  if (animations.selection) {
    const float* b = animations.selectionBox;
    drawSelectionFrame(b[0], b[1], b[2], b[3], selectionPulse());
  }
}

void drawTitleBar(Widget* w) {
  float x = static_cast<float>(w->x), y = static_cast<float>(w->y);
  float wd = static_cast<float>(w->width), ht = static_cast<float>(w->height);
  flat();
  render::drawColourGradientV(0.02f, 0.05f, 0.15f, 0.85f, 0.45f, x, y, wd, ht, 1);
  render::drawColourGradientH(0.5f, 1.0f, 1.0f, 0.0f, 0.8f, x, y, wd * 0.5f, 2, 1);
  render::drawColourGradientH(0.5f, 1.0f, 1.0f, 0.8f, 0.0f, x + wd * 0.5f, y, wd * 0.5f, 2, 1);
}

void drawTitleCaption(Widget* w) { drawCaption(w, kTitleFont, "В Е Т Р О Г О Р"_cp, 0.5f, 1.0f, 1.0f, 1.0f); }

void drawStoryFrame(Widget* w) {
  float x = static_cast<float>(w->x), y = static_cast<float>(w->y);
  float wd = static_cast<float>(w->width), ht = static_cast<float>(w->height);
  flat();
  render::drawColourGradientH(0.0f, 0.02f, 0.06f, 0.0f, 0.45f, x, y, wd * 0.5f, ht, 1);
  render::drawColourGradientH(0.0f, 0.02f, 0.06f, 0.45f, 0.0f, x + wd * 0.5f, y, wd * 0.5f, ht, 1);
}

void drawStoryLine(Widget* w) {
  if (w->index < 1 || w->index > 4) return;
  drawCaption(w, kStoryFont, kStoryLines[w->index - 1], 0.2f, 0.7f, 0.3f, 1.0f);
}

void drawLineFrame(Widget* w) {
  icePanel(w, 0.0f);
}

void drawExtraGameCaption(Widget* w) {
  drawCaption(w, kStoryFont, "+  доп-игра: brekovin-rovka  +"_cp, 0.2f, 0.9f, 0.3f, 1.0f);
}

static int* toggleFlag(const Widget* w) {
  const Widget* outer = w->parent == screens.darkGlassToggle || w->parent == screens.freeHandToggle ? w->parent : w;
  if (outer == screens.darkGlassToggle) return &screens.darkGlass;
  if (outer == screens.freeHandToggle) return &shell::shell.freeHandMode;
  return nullptr;
}

static void toggleTooltip(const Widget* w) {
  const Widget* outer = w->parent == screens.darkGlassToggle || w->parent == screens.freeHandToggle ? w->parent : w;
  if (outer == screens.darkGlassToggle)
    shell::setTooltip("Тёмный градиент в стакане сбора цветных ледышек"_cp, nullptr, nullptr, nullptr);
  else if (outer == screens.freeHandToggle)
    shell::setTooltip("Управление Свободная_рука"_cp, nullptr, nullptr, nullptr);
}

void drawSwitch(Widget* w) {
  // The slide switch itself is the light's picture; the box only answers the pointer.
  bool hot = hoveredOrChild(w);
  if (hot) fillWidget(w, 0.6f, 0.85f, 1.0f, 0.22f);
  if (isSelected(w)) selectionFrame(w, selectionPulse());
  if (hot) toggleTooltip(w);
}

void drawSwitchLight(Widget* w) {
  const int* flag = toggleFlag(w);
  bool on = flag && *flag;
  // The switch spans its box's width (the picture is square, the track across its middle), so
  // the knob stays round whatever the window's shape.
  const Widget* box = w->parent ? w->parent : w;
  float wd = static_cast<float>(box->width);
  float x = static_cast<float>(box->x);
  float y = static_cast<float>(box->y) + (static_cast<float>(box->height) - wd) * 0.5f;
  if (bindPicture(on ? render::kSlotToggleOn : render::kSlotToggleOff)) {
    render::setBlendMode(38);
    glColor4f(1, 1, 1, 1);
    render::drawQuad(x, y, wd, wd, 1);
  } else {
    // Without the pictures: a track and a knob at the side the switch is thrown to.
    flat();
    float trackH = wd * 0.48f, trackY = y + (wd - trackH) * 0.5f;
    const float lit[4] = {1.0f, 0.95f, 0.35f, 1.0f};
    const float deep[4] = {0.9f, 0.6f, 0.05f, 1.0f};
    const float dark[4] = {0.17f, 0.23f, 0.4f, 1.0f};
    const float darker[4] = {0.05f, 0.08f, 0.18f, 1.0f};
    if (on) render::drawCornerColourQuad(deep, deep, lit, lit, x, trackY, wd, trackH, 1);
    else render::drawCornerColourQuad(darker, darker, dark, dark, x, trackY, wd, trackH, 1);
    float knob = trackH * 0.8f, inset = (trackH - knob) * 0.5f;
    if (on) glColor4f(1.0f, 1.0f, 0.92f, 1.0f);
    else glColor4f(0.6f, 0.66f, 0.78f, 1.0f);
    render::drawQuad(on ? x + wd - inset - knob : x + inset, trackY + inset, knob, knob, 1);
  }
  if (w->hovered) toggleTooltip(w);
}

void clickDarkGlass(Widget*) { screens.darkGlass = !screens.darkGlass; }
void clickFreeHand(Widget*) { shell::shell.freeHandMode = !shell::shell.freeHandMode; }

static const Widget* cardOf(const Widget* w) { return w->parent == screens.heroCards ? w : w->parent; }

void drawHeroCard(Widget* w) {
  bool hot = hoveredOrChild(w);
  bool selected = isSelected(w);
  float glow = hot ? 1.0f : selected ? 0.6f : 0.0f;
  float x = static_cast<float>(w->x), y = static_cast<float>(w->y);
  float wd = static_cast<float>(w->width), ht = static_cast<float>(w->height);
  float pad = wd * 0.07f;
  float picY = y + ht * 0.03f, picH = ht * 0.84f;
  cardRim(x, y, wd, ht * (1.0f - kCardTopInset), x + pad, picY, wd - 2 * pad, picH, glow);
  if (bindPicture(render::kSlotHeroFirst + w->index - 1)) {
    render::setBlendMode(38);
    glColor4f(1, 1, 1, 1);
    render::drawQuad(x + pad, picY, wd - 2 * pad, picH, 1);
  } else {
    // Without the picture: a hero-coloured glow in the window of the card.
    static const float tint[kHeroCount][3] = {
        {0.95f, 0.55f, 0.85f}, {0.6f, 0.45f, 0.3f}, {0.4f, 0.8f, 0.5f}, {0.5f, 0.75f, 1.0f}, {0.9f, 0.95f, 1.0f}};
    int h = w->index >= 1 && w->index <= kHeroCount ? w->index - 1 : 0;
    flat();
    render::drawColourGradientV(tint[h][0], tint[h][1], tint[h][2], 0.05f, 0.55f, x + pad, picY, wd - 2 * pad, picH, 1);
    outline(x + pad, picY, wd - 2 * pad, picH, tint[h][0], tint[h][1], tint[h][2], 0.6f);
  }
  if (selected) selectionFrame(x, y, wd, ht * (1.0f - kCardTopInset), selectionPulse());
  if (hot && w->index >= 1 && w->index <= kHeroCount)
    shell::setTooltip(kHeroDescriptions[w->index - 1], nullptr, nullptr, nullptr);
}

void drawHeroName(Widget* w) {
  const Widget* card = cardOf(w);
  bool hot = hoveredOrChild(card);
  if (hot) setCaptionColour(255, 255, 200, 255);
  drawCaption(w, kHeroNameFont, heroName(w->index), 1.0f, 1.0f, 0.0f, 1.0f);
}

void clickHeroCard(Widget* w) {
  if (screenHooks.chooseHero) screenHooks.chooseHero(w->index);
}

void drawVariantButton(Widget* w) {
  bool hot = w->hovered != 0;
  bool selected = isSelected(w);
  float x = static_cast<float>(w->x), y = static_cast<float>(w->y);
  float wd = static_cast<float>(w->width), ht = static_cast<float>(w->height);
  // The glow keeps inside the button's box: the picture sits a little inside it.
  float inset = hot || selected ? 3.0f : 0.0f;
  if (hot || selected) fill(x, y, wd, ht, 1.0f, 0.95f, 0.5f, hot ? 0.55f : 0.3f);
  if (bindPicture(render::kSlotVariantFirst + w->index - 1)) {
    render::setBlendMode(38);
    glColor4f(1, 1, 1, 1);
    render::drawQuad(x + inset, y + inset, wd - 2 * inset, ht - 2 * inset, 1);
  } else {
    icePanel(w, hot ? 1.0f : 0.2f);
    FormattedText number = formatText("%d", w->index);
    drawCaption(w, kBigFont, number.c_str(), 0.9f, 1.0f, 1.0f, 1.0f);
  }
  if (selected) selectionFrame(w, selectionPulse());
  if (hot) shell::setTooltip(variantTooltip(w->index), nullptr, nullptr, nullptr);
}

void clickVariantButton(Widget* w) {
  if (w->index >= 1 && w->index <= kVariantCount) glass::startExtraGame(w->index);
}

// ---- the corner strip ---------------------------------------------------------------------------

void drawCornerStrip(Widget* w) {
  float x = static_cast<float>(w->x), y = static_cast<float>(w->y);
  float wd = static_cast<float>(w->width), ht = static_cast<float>(w->height);
  flat();
  render::drawColourGradientH(0.02f, 0.05f, 0.12f, 0.0f, 0.8f, x, y, wd, ht, 1);
}

static void cornerButton(const Widget* w) {
  float glow = w->hovered ? 1.0f : 0.0f;
  fillWidget(w, 0.08f + 0.2f * glow, 0.14f + 0.2f * glow, 0.28f + 0.2f * glow, 0.9f);
  outlineWidget(w, 0, 0.5f, 0.7f, 0.9f, 0.9f);
}

void drawMinimiseButton(Widget* w) {
  cornerButton(w);
  if (w->hovered) shell::setTooltip("Свернуть"_cp, nullptr, nullptr, nullptr);
  float x = static_cast<float>(w->x), y = static_cast<float>(w->y), wd = static_cast<float>(w->width);
  fill(x + wd * 0.25f, y + 3, wd * 0.5f, 2, 0.9f, 0.95f, 1.0f, 1.0f);
}

void clickMinimiseButton(Widget*) { minimiseFromScreens(); }

void drawQuitButton(Widget* w) {
  cornerButton(w);
  if (w->hovered) shell::setTooltip("Выход"_cp, nullptr, nullptr, nullptr);
  float cx = static_cast<float>(w->x) + static_cast<float>(w->width) * 0.5f;
  float cy = static_cast<float>(w->y) + static_cast<float>(w->height) * 0.5f;
  float r = static_cast<float>(w->height < w->width ? w->height : w->width) * 0.28f;
  flat();
  glColor4f(1.0f, 0.55f, 0.5f, 1.0f);
  glLineWidth(2.0f);
  glLoadIdentity();
  glBegin(GL_LINES);
  glVertex2f(cx - r, cy - r);
  glVertex2f(cx + r, cy + r);
  glVertex2f(cx - r, cy + r);
  glVertex2f(cx + r, cy - r);
  glEnd();
  glLineWidth(1.0f);
}

void clickQuitButton(Widget*) { shell::shell.quitRequested = 1; }

void drawEscButton(Widget* w) {
  if (w->hovered) {
    fillWidget(w, 0.2f, 0.3f, 0.5f, 0.6f);
    shell::setTooltip("Свернуть или выйти"_cp, nullptr, nullptr, nullptr);  // what the exit panel offers
  }
  drawCaption(w, kButtonFont, "Esc", 0.5f, 0.5f, 0.7f, 1.0f);
}

// The Esc button opens and closes the exit panel as the key does.
void clickEscButton(Widget*) {
  if (!screens.exitPanel || !screens.exitStrip) return;
  if (shell::shell.glassScreenActive) {
    screens.exitPanel->visible = !screens.exitPanel->visible;
    if (screens.settingsMenu) screens.settingsMenu->visible = !screens.settingsMenu->visible;
    return;
  }
  screens.exitPanel->visible = !screens.exitPanel->visible;
  screens.exitStrip->visible = screens.exitPanel->visible;
}

// ---- the exit panel -----------------------------------------------------------------------------

void drawExitPanel(Widget* w) { fillWidget(w, 0.0f, 0.02f, 0.06f, 0.55f); }

void drawExitStrip(Widget* w) {
  float x = static_cast<float>(w->x), y = static_cast<float>(w->y);
  float wd = static_cast<float>(w->width), ht = static_cast<float>(w->height);
  flat();
  render::drawColourGradientV(0.04f, 0.1f, 0.24f, 0.95f, 0.8f, x, y, wd, ht, 1);
  render::drawColourGradientH(0.5f, 0.9f, 1.0f, 0.0f, 0.9f, x, y, wd * 0.5f, 2, 1);
  render::drawColourGradientH(0.5f, 0.9f, 1.0f, 0.9f, 0.0f, x + wd * 0.5f, y, wd * 0.5f, 2, 1);
}

// The exit strip's big captions are wider than their boxes in small windows: then a smaller bold
// font keeps them whole instead of cut at the box.
static void fittedCaption(const Widget* w, const char* text, float r, float g, float b, float a) {
  int font = kBigFont;
  for (int smaller : {kHeroNameFontBold, kStoryFont})
    if (render::textWidth(text, font) > w->width) font = smaller;
  drawCaption(w, font, text, r, g, b, a);
}

void drawExitMinimise(Widget* w) { fittedCaption(w, "свернуть окно <"_cp, 0.9f, 0.9f, 0.6f, 1.0f); }
void drawExitMinimiseHint(Widget* w) { drawCaption(w, kButtonFont, "левая мышки"_cp, 0.3f, 0.6f, 0.7f, 0.4f); }
void drawExitCancel(Widget* w) { fittedCaption(w, "Esc отмена"_cp, 0.7f, 0.7f, 0.7f, 1.0f); }
void drawExitQuit(Widget* w) { fittedCaption(w, "> выход из игры"_cp, 0.9f, 0.9f, 0.6f, 1.0f); }
void drawExitQuitHint(Widget* w) { drawCaption(w, kButtonFont, "правая мышки"_cp, 0.3f, 0.6f, 0.7f, 0.4f); }

// ---- the glass title line -------------------------------------------------

// The title line shares the top right corner with the corner strip: small, and moved left where
// it would run under the strip's buttons.
void drawGlassTitleLine(Widget* w) {
  static constexpr const char* kTitle = " <> brekovin-Rovka v4";
  const int area[4] = {0, 0, shell::glWindow.windowWidth, shell::glWindow.windowHeight};
  int x = w->x;
  const int width = render::textWidth(kTitle, kSmallFont), height = render::textHeight(kSmallFont);
  if (screens.cornerStrip) {
    int end = screens.cornerStrip->x - 4;
    if (x + width > end) x = end - width;
  }
  // A dark veil under it: the stage pictures put the bright moon in that corner.
  int pad = height / 4 + 1;
  render::drawVeil(0.02f, 0.04f, 0.12f, 0.55f, static_cast<float>(x), static_cast<float>(w->y),
                   static_cast<float>(width + pad), static_cast<float>(height + pad));
  glColor4f(0.5f, 0.7f, 0.9f, 0.8f);
  render::drawText(kTitle, kSmallFont, x, w->y, area, nullptr, 0, 0);
}

// ---- the pointer --------------------------------------------------------------------------------

void drawPointer(int cursorX, int cursorY) {
  render::setBlendMode(38);
  glColor4f(1, 1, 1, 1);
  float x = static_cast<float>(cursorX), y = static_cast<float>(cursorY - kPointerSizePx);
  if (bindPicture(render::kSlotPointer)) {
    render::drawQuad(x, y, kPointerSizePx, kPointerSizePx, 1);
    return;
  }
  // Without the picture: an ice-white arrow with a dark rim.
  float top = static_cast<float>(cursorY), s = kPointerSizePx * 0.7f;
  glLoadIdentity();
  for (int pass = 0; pass < 2; ++pass) {
    float grow = pass == 0 ? 1.5f : 0.0f;
    if (pass == 0) glColor4f(0.05f, 0.1f, 0.25f, 0.9f);
    else glColor4f(0.92f, 0.97f, 1.0f, 1.0f);
    glBegin(GL_TRIANGLES);
    glVertex2f(x - grow, top + grow);
    glVertex2f(x - grow, top - s - grow * 2);
    glVertex2f(x + s * 0.72f + grow * 2, top - s * 0.72f);
    glEnd();
  }
}

}  // namespace ui
