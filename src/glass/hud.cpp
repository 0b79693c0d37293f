// SPDX-FileCopyrightText: 2026 The br-ROVKA developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The glass screen's texts and panels, each drawn by its widget from the widget's own rectangle:
// key hints, score and progress, the chain, the stage and game result panel with its histograms,
// the live columns beside the well, the field-variant chooser and the stored pieces' hint; and the
// panels' ground and frame that the table, the letter grid and the menu share.
#include "glass/hud.h"

#include <GL/gl.h>

#include <cstdio>
#include <cstring>
#include <string>

#include "glass/collection.h"
#include "glass/game.h"
#include "glass/hooks.h"
#include "glass/menu.h"
#include "glass/top20.h"
#include "glass/top20_draw.h"
#include "glass/variants.h"
#include "glass/view.h"
#include "platform/win.h"
#include "render/draw2d.h"
#include "render/slots.h"
#include "render/still.h"
#include "render/text.h"
#include "render/textures.h"
#include "shell/actions.h"
#include "shell/labels.h"
#include "shell/window.h"
#include "support/text.h"
#include "ui/screens.h"
#include "ui/widget.h"

namespace glass {

static constexpr double kBevelOfWindowH = 0.012;  // width of the panels' bevelled frames
static constexpr float kSmallestTextScale = 0.6f;  // a fitted line is not drawn smaller than this
static constexpr int kHintFont = 11;
static constexpr int kLiveColumnGapPx = 4;  // between a live column and the well's wall
// The histogram columns' label cells run from 8 (the top row) down to 0. The result panel's
// columns carry their head in cell 8 and bucket k in cell 7 - k; the live columns have no head.
static constexpr int kTopHistogramCell = 8;

static void colour(float r, float g, float b, float a = 1.0f) { glColor4f(r, g, b, a); }

// ---- shared pieces ------------------------------------------------------------------------------

static float fitScale(const char* text, int font, int width) {
  int tw = render::textWidth(text, font);
  if (tw <= width || tw <= 0) return 1.0f;
  float scale = static_cast<float>(width) / static_cast<float>(tw);
  return scale < kSmallestTextScale ? kSmallestTextScale : scale;
}

void drawFittedText(int x, int y, int width, int height, const char* text, int font, TextAlign align) {
  if (!text || !text[0]) return;
  float scale = fitScale(text, font, width);
  int tw = render::textWidthScaled(text, font, scale), th = render::textHeightScaled(font, scale);
  int at = x;
  if (align == TextAlign::centre) at = x + (width - tw) / 2;
  else if (align == TextAlign::right) at = x + width - tw;
  render::drawTextScaled(text, font, scale, at, y + (height - th) / 2, nullptr, nullptr, 0, 0);
}

void drawFittedText(const ui::Widget* w, const char* text, int font, TextAlign align) {
  if (w) drawFittedText(w->x, w->y, w->width, w->height, text, font, align);
}

void drawPanelGround(const ui::Widget* w, float alpha) {
  if (!w) return;
  render::setBlendMode(38);
  if (render::textureTable.slots[render::kSlotPanel].glName) {
    render::bindTexture(render::kSlotPanel);
    colour(1, 1, 1, alpha);
  } else {
    glDisable(GL_TEXTURE_2D);
    colour(0.05f, 0.1f, 0.25f, alpha);
  }
  render::drawQuad(static_cast<float>(w->x), static_cast<float>(w->y), static_cast<float>(w->width),
                   static_cast<float>(w->height), 1);
  glDisable(GL_TEXTURE_2D);
  render::setBlendMode(0);
  colour(1, 1, 1);
}

void drawPanelFrame(const ui::Widget* w) {
  if (!w) return;
  unsigned char end[3] = {127, 127, 127}, mid[3] = {0, 0, 0};
  render::setBlendMode(38);
  render::bindTexture(render::kSlotBevel);
  render::drawBevelFrame(nullptr, static_cast<float>(w->x), static_cast<float>(w->y), static_cast<float>(w->width),
                         static_cast<float>(w->height),
                         static_cast<float>(shell::glWindow.windowHeight * kBevelOfWindowH), 1, end, mid);
  glDisable(GL_TEXTURE_2D);
  render::setBlendMode(0);
  colour(1, 1, 1);
}

// A dark veil under a line of small text, as wide as the text: the stage pictures have bright
// snow where the hints stand, and light text on it cannot be read.
static void textVeil(const ui::Widget* w, const char* text, int font, TextAlign align) {
  float scale = fitScale(text, font, w->width);
  int tw = render::textWidthScaled(text, font, scale), th = render::textHeightScaled(font, scale);
  if (tw <= 0 || th <= 0) return;
  int x = align == TextAlign::centre ? w->x + (w->width - tw) / 2 : w->x;
  int y = w->y + (w->height - th) / 2;
  int pad = th / 3 + 1;
  render::drawVeil(0.02f, 0.04f, 0.12f, 0.6f, static_cast<float>(x - pad), static_cast<float>(y - pad / 2),
                   static_cast<float>(tw + 2 * pad), static_cast<float>(th + pad));
  render::setBlendMode(0);
}

static bool playHudShown() { return !glassView.chooserShown && !glassTableShown() && !glassView.resultShown; }

// ---- the play HUD -------------------------------------------------------------------------------

// A short name of a key for the hints.
static const char* keyLabel(int vk, char* buffer, int size) {
  using namespace platform;
  switch (vk) {
    case VK_LEFT: return "Left";
    case VK_RIGHT: return "Right";
    case VK_UP: return "Up";
    case VK_DOWN: return "Down";
    case VK_SPACE: return "Space";
    case VK_RETURN: return "Enter";
    case VK_LBUTTON: return "L-mouse";
    case VK_RBUTTON: return "R-mouse";
    default: break;
  }
  if (vk >= VK_NUMPAD0 && vk <= VK_NUMPAD0 + 9) std::snprintf(buffer, static_cast<std::size_t>(size), "Num%d", vk - VK_NUMPAD0);
  else if ((vk >= 'A' && vk <= 'Z') || (vk >= '0' && vk <= '9')) std::snprintf(buffer, static_cast<std::size_t>(size), "%c", vk);
  else std::snprintf(buffer, static_cast<std::size_t>(size), "#%d", vk);
  return buffer;
}

// "name key/key" of an input action as the action list binds it.
static void appendBinding(std::string& out, const char* name, int slot) {
  const shell::InputAction& a = shell::action(slot);
  out += name;
  out += ' ';
  bool first = true;
  for (int key : {a.key1, a.key2}) {
    if (key <= 0) continue;
    char buffer[16];
    if (!first) out += '/';
    out += keyLabel(key, buffer, sizeof buffer);
    first = false;
  }
  if (first) out += "-";
}

// Hint line 3 (the top one): the moves; 2: turn and drop; 1: the table and the menu.
static void drawKeyHint(ui::Widget* w) {
  std::string line;
  if (w->index == 3) {
    appendBinding(line, "влево"_cp, shell::kActionLeft);
    line += "  ";
    appendBinding(line, "вправо"_cp, shell::kActionRight);
  } else if (w->index == 2) {
    appendBinding(line, "поворот"_cp, shell::kActionRotate);
    line += "  ";
    appendBinding(line, "сброс"_cp, shell::kActionDrop);
  } else {
    line = "Tab "_cp + std::string("рекорды"_cp) + "  Esc " + "меню"_cp;
  }
  textVeil(w, line.c_str(), kHintFont, TextAlign::left);
  colour(0.6f, 0.75f, 0.9f);
  drawFittedText(w, line.c_str(), kHintFont, TextAlign::left);
}

static void drawMultiplier(ui::Widget* w) {
  char line[16];
  std::snprintf(line, sizeof line, "x%1d", currentMinLineLength());  // the stage's run length from its start
  colour(0.55f, 0.9f, 1.0f);
  drawFittedText(w, line, 5, TextAlign::centre);
}

static void drawChainLine(ui::Widget* w) {
  if (game.chainCount <= 0) return;
  char line[64];
  std::snprintf(line, sizeof line, "%s %2d (+%d)", "цепь"_cp, game.chainCount, game.chainBonus);
  colour(1.0f, 0.85f, 0.4f);
  drawFittedText(w, line, 1, TextAlign::left);
}

static void drawBestLine(ui::Widget* w) {
  if (game.bestPoints <= 0) return;
  char line[64];
  std::snprintf(line, sizeof line, "+%d %s", game.bestPoints, "лучший"_cp);
  colour(0.7f, 0.8f, 0.9f);
  drawFittedText(w, line, 4, TextAlign::left);
}

// The points of the last collection while they fade, else the fall interval.
static void drawPointsLine(const ui::Widget* w) {
  char line[128];
  if (game.lastShowTimer > 0 && game.lastPoints > 0) {
    std::snprintf(line, sizeof line, "+%d  (%d %s)", game.lastPoints, game.lastCollected, "шт."_cp);
    colour(0.5f, 1.0f, 0.6f, game.lastShowTimer > 500 ? 1.0f : static_cast<float>(game.lastShowTimer) / 500.0f);
  } else {
    std::snprintf(line, sizeof line, "%s %d %s", "падение"_cp, game.fallInterval, "мс"_cp);
    colour(0.6f, 0.7f, 0.85f);
  }
  drawFittedText(w, line, 4, TextAlign::centre);
}

static void drawProgressBar(const ui::Widget* w) {
  render::setBlendMode(38);
  glDisable(GL_TEXTURE_2D);
  colour(0.1f, 0.15f, 0.3f, 0.8f);
  render::drawQuad(static_cast<float>(w->x), static_cast<float>(w->y), static_cast<float>(w->width),
                   static_cast<float>(w->height), 1);
  int p = stageProgress();
  if (p > 100) p = 100;
  if (p > 0)
    render::drawColourGradientH(0.3f, 0.85f, 1.0f, 0.6f, 1.0f, static_cast<float>(w->x), static_cast<float>(w->y),
                                static_cast<float>(w->width * p / 100), static_cast<float>(w->height), 1);
  render::setBlendMode(0);
}

// Indicator 1: the score; 2: the stage's progress bar; 3: the points line.
static void drawIndicator(ui::Widget* w) {
  if (w->index == 1) {
    char line[32];
    std::snprintf(line, sizeof line, "%5d", game.score);
    colour(1.0f, 1.0f, 1.0f);
    drawFittedText(w, line, 9, TextAlign::centre);
  } else if (w->index == 2) {
    drawProgressBar(w);
  } else if (!glassView.movingOnTop) {  // else it is drawn over the moving parts
    drawPointsLine(w);
  }
}

static void drawProgressLine(ui::Widget* w) {
  char line[64];
  // The fence the glass leads to: the warm-up (fence 0) leads to the first.
  const int fenceAhead = hookCampaignFence() + 1;
  if (game.campaignGlass && game.campaignResult == 2)
    std::snprintf(line, sizeof line, "%s%1d:100%%", "ограда"_cp, fenceAhead);
  else if (game.campaignGlass && game.campaignResult == 1)
    std::snprintf(line, sizeof line, "%s%1d:  0%%", "ограда"_cp, fenceAhead);
  else if (game.campaignGlass)
    std::snprintf(line, sizeof line, "%s%1d:%3d%%", "ограда"_cp, fenceAhead, stageProgress());
  else std::snprintf(line, sizeof line, " %s%1d:%3d%%", "Этап"_cp, game.stage, stageProgress());
  colour(0.8f, 0.95f, 1.0f);
  drawFittedText(w, line, 5, TextAlign::centre);
}

void drawGlassPointsOverlay() {
  const ui::Widget* w = ui::screens.glass.indicators[2];
  if (glassView.movingOnTop && w && ui::isShown(w)) drawPointsLine(w);
}

uint64_t glassHudKey(uint64_t key) {
  const int values[12] = {currentMinLineLength(), game.chainCount, game.chainBonus, game.bestPoints, game.score,
                          game.stage, stageProgress(), game.campaignGlass, game.campaignResult,
                          game.campaignGlass ? hookCampaignFence() : 0, glassView.resultShown, letterGridShown()};
  return render::mixKeyBytes(key, values, sizeof values);
}

uint64_t glassHintsKey(uint64_t key) {
  for (int slot : {shell::kActionLeft, shell::kActionRight, shell::kActionRotate, shell::kActionDrop}) {
    const shell::InputAction& a = shell::action(slot);
    key = render::mixKey(key, static_cast<uint64_t>(static_cast<uint32_t>(a.key1)) << 32 | static_cast<uint32_t>(a.key2));
  }
  return key;
}

uint64_t glassColumnsKey(uint64_t key) {
  key = render::mixKeyBytes(key, game.chainHistogramGame, sizeof game.chainHistogramGame);
  return render::mixKeyBytes(key, game.sizeHistogramGame, sizeof game.sizeHistogramGame);
}

// ---- histograms: the live columns and the result panel's ------------------------------------------

// Bucket k's label: chains "цепь 2" .. "цепь 9", sizes "по 3" .. "по 10+".
static void bucketLabel(char* out, int size, bool chains, int k) {
  if (chains) std::snprintf(out, static_cast<std::size_t>(size), "%s %d", "цепь"_cp, k + 2);
  else std::snprintf(out, static_cast<std::size_t>(size), "%s %d%s", "по"_cp, k + 3, k == kHistogramBuckets - 1 ? "+" : "");
}

// The histogram a column of the result panel (or a live column) shows: column 1 the chains,
// column 2 the collection sizes; the stage's on a stage result, the game's otherwise.
static const int* columnHistogram(const ui::Widget* column, bool live) {
  bool chains = column && column->index == 1;
  bool stage = !live && game.gameOverState == 0;
  if (chains) return stage ? game.chainHistogramStage : game.chainHistogramGame;
  return stage ? game.sizeHistogramStage : game.sizeHistogramGame;
}

static int bucketOf(const ui::Widget* cell, bool live) { return kTopHistogramCell - (live ? 0 : 1) - cell->index; }

static void drawLiveLabel(ui::Widget* w) {
  int k = bucketOf(w, true);
  if (k < 0 || k >= kHistogramBuckets || !w->parent) return;
  char label[48], line[64];
  int n = histogramCount(columnHistogram(w->parent, true), k);
  bucketLabel(label, sizeof label, w->parent->index == 1, k);
  std::snprintf(line, sizeof line, "%s: %d", label, n);
  colour(0.55f, 0.7f, 0.9f, n > 0 ? 1.0f : 0.55f);
  drawFittedText(w, line, kHintFont, TextAlign::left);
}

static void drawResultLabel(ui::Widget* w) {
  if (!w->parent) return;
  if (w->index == kTopHistogramCell) {
    colour(0.6f, 0.8f, 1.0f);
    drawFittedText(w, w->parent->index == 1 ? "цепи"_cp : "сборы"_cp, 1, TextAlign::left);
    return;
  }
  int k = bucketOf(w, false);
  if (k < 0 || k >= kHistogramBuckets) return;
  char label[48];
  bucketLabel(label, sizeof label, w->parent->index == 1, k);
  colour(0.7f, 0.8f, 0.95f);
  drawFittedText(w, label, 4, TextAlign::left);
}

static void drawResultValue(ui::Widget* w) {
  int k = bucketOf(w, false);
  if (k < 0 || k >= kHistogramBuckets || !w->parent) return;
  char value[16];
  std::snprintf(value, sizeof value, "%d", histogramCount(columnHistogram(w->parent, false), k));
  colour(1.0f, 1.0f, 0.8f);
  drawFittedText(w, value, 4, TextAlign::left);
}

static void drawResultTotal(ui::Widget* w) {
  char line[48];
  std::snprintf(line, sizeof line, "%s %d", "всего"_cp, histogramTotal(columnHistogram(w->parent, false)));
  colour(0.6f, 0.8f, 1.0f);
  drawFittedText(w, line, 4, TextAlign::centre);
}

// Where the live columns stand: beside the well's walls, each only where the window leaves it
// room (the left one right of the window's edge, the right one left of the HUD).
static void placeLiveColumns() {
  ui::GlassScreenWidgets& g = ui::screens.glass;
  if (!g.liveColumns || !game.grid) return;
  int W = shell::glWindow.windowWidth;
  int wellRight = glassView.wellX + game.grid->width * glassView.cellPx;
  for (int side = 0; side < 2; ++side) {
    ui::Widget* column = g.liveColumn[side];
    const ui::Widget* label = ui::childAt(column, 1, 0);
    if (!column || !label) continue;
    int labelWidth = label->width;
    int x = side == 0 ? glassView.wellX - kLiveColumnGapPx - labelWidth : wellRight + kLiveColumnGapPx + 2;
    ui::moveWidget(column, x - column->x, 0);
    bool room = side == 0 ? x >= kLiveColumnGapPx : x + labelWidth + kLiveColumnGapPx <= static_cast<int>(0.62 * W);
    column->visible = room ? 1 : 0;
  }
}

// ---- the result panel -----------------------------------------------------------------------------

static int share(int part) { return game.score > 0 ? static_cast<int>(static_cast<long long>(part) * 100 / game.score) : 0; }

static void drawResultsPanel(ui::Widget* w) {
  drawPanelGround(w, 1.0f);
  drawPanelFrame(w);
}

// Middle line 4: the title; 3: the score; 2: the cubes; 1: the stage's points or the stage reached.
static void drawResultsLine(ui::Widget* w) {
  char line[128];
  bool over = game.gameOverState != 0;
  switch (w->index) {
    case 4:
      if (over) std::snprintf(line, sizeof line, "%s", "Игра окончена"_cp);
      else if (game.campaignGlass) std::snprintf(line, sizeof line, "%s", "Ограда взята!"_cp);
      else std::snprintf(line, sizeof line, "%s %d %s", "Этап"_cp, game.stage, "пройден!"_cp);
      colour(1.0f, 0.9f, 0.5f);
      drawFittedText(w, line, 9, TextAlign::centre);
      return;
    case 3:
      std::snprintf(line, sizeof line, "%s %d", "очки:"_cp, game.score);
      colour(1, 1, 1);
      drawFittedText(w, line, 5, TextAlign::centre);
      return;
    case 2:
      std::snprintf(line, sizeof line, "%s %d", "кубиков:"_cp, game.cubesCollected);
      colour(0.8f, 0.9f, 1.0f);
      drawFittedText(w, line, 1, TextAlign::centre);
      return;
    default:
      if (over) std::snprintf(line, sizeof line, "%s %d", "этап"_cp, game.stage);
      else std::snprintf(line, sizeof line, "%s: +%d %s", shell::labelText(12), game.score - game.stageStartScore, "очков"_cp);
      colour(0.85f, 0.95f, 0.85f);
      drawFittedText(w, line, 4, TextAlign::centre);
      return;
  }
}

// Half line 5: the line points, 6: the chain points; the stage's on a stage result.
static void drawResultsHalfLine(ui::Widget* w) {
  char line[96];
  bool lines = w->index == 5;
  if (game.gameOverState != 0) {
    int points = lines ? game.linePoints : game.chainPoints;
    std::snprintf(line, sizeof line, "%s %d (%d%%)", lines ? "линии:"_cp : "цепи:"_cp, points, share(points));
  } else {
    std::snprintf(line, sizeof line, "%s +%d", lines ? "за линии:"_cp : "за цепи:"_cp,
                  lines ? game.stageLinePoints : game.stageChainPoints);
  }
  colour(0.8f, 0.9f, 1.0f);
  drawFittedText(w, line, 4, TextAlign::centre);
}

static void drawResultsCaption(ui::Widget* w) {
  char line[128];
  if (game.gameOverState == 5) {
    std::snprintf(line, sizeof line, "%s %d %s", "Вы заняли"_cp, game.rankMarker, "место! Введите имя"_cp);
    colour(1.0f, 1.0f, 0.5f);
  } else if (game.panelKeyLock > 0) {
    return;
  } else {
    std::snprintf(line, sizeof line, "%s", "Enter, пробел или щелчок: дальше"_cp);
    colour(0.7f, 1.0f, 0.7f);
  }
  drawFittedText(w, line, 4, TextAlign::centre);
}

// ---- the choosers -----------------------------------------------------------------------------

static void drawVariantChooser(ui::Widget* w) {
  drawPanelGround(w, 1.0f);
  drawPanelFrame(w);
}

static void drawVariantChooserTitle(ui::Widget* w) {
  colour(1.0f, 0.95f, 0.6f);
  drawFittedText(w, "Выбирай версию поля"_cp, 5, TextAlign::centre);
}

static void drawVariantChooserCell(ui::Widget* w) {
  bool chosen = w->index == game.chosenVariant;
  if (chosen) {
    render::setBlendMode(38);
    glDisable(GL_TEXTURE_2D);
    render::drawColourGradientV(0.3f, 0.8f, 1.0f, 0.15f, 0.6f, static_cast<float>(w->x + 2), static_cast<float>(w->y),
                                static_cast<float>(w->width - 4), static_cast<float>(w->height), 1);
    render::setBlendMode(0);
    colour(1.0f, 1.0f, 0.6f);
  } else {
    colour(0.7f, 0.8f, 0.95f);
  }
  drawFittedText(w->x + 2, w->y, w->width - 4, w->height, variantChooserName(w->index), 1, TextAlign::centre);
}

static void drawVariantChooserHint(ui::Widget* w) {
  colour(0.6f, 0.8f, 0.9f);
  drawFittedText(w, "влево-вправо: выбор, поворот или Enter: играть"_cp, 4, TextAlign::centre);
}

// The stored pieces of variant 3 are drawn with the scene; their panel carries the hint. The
// pointer is held in the corner during play, so the panel is reached by the wheel, not a click.
static void drawStoredPiecesHint(ui::Widget* w) {
  const char* hint = "запас: колесо мыши вперёд, Q или E"_cp;
  textVeil(w, hint, 4, TextAlign::centre);
  colour(0.6f, 0.85f, 1.0f);
  drawFittedText(w, hint, 4, TextAlign::centre);
}

// ---- visibility and installation ----------------------------------------------------------------

static void show(ui::Widget* w, bool shown) {
  if (w) w->visible = shown ? 1 : 0;
}

void applyGlassWidgetVisibility() {
  ui::GlassScreenWidgets& g = ui::screens.glass;
  bool play = playHudShown();
  for (ui::Widget* w : g.keyHints) show(w, play);
  for (ui::Widget* w : g.indicators) show(w, play);
  for (ui::Widget* w : {g.multiplier, g.stageScore, g.bestScore, g.progress, g.liveColumns}) show(w, play);
  show(g.table, glassTableShown());
  show(g.stageGrid, letterGridShown());
  show(g.enemyPicture, game.campaignGlass);
  placeLiveColumns();
}

void installGlassScreenCallbacks() {
  ui::GlassScreenCallbacks& cb = ui::glassScreenCallbacks;
  cb.keyHint.draw = drawKeyHint;
  cb.multiplier.draw = drawMultiplier;
  cb.stageScore.draw = drawChainLine;
  cb.bestScore.draw = drawBestLine;
  cb.indicator.draw = drawIndicator;
  cb.progress.draw = drawProgressLine;
  cb.resultsPanel.draw = drawResultsPanel;
  cb.resultsLabel.draw = drawResultLabel;
  cb.resultsValue.draw = drawResultValue;
  cb.resultsTotal.draw = drawResultTotal;
  cb.resultsMiddleLine.draw = drawResultsLine;
  cb.resultsHalfLine.draw = drawResultsHalfLine;
  cb.resultsCaption.draw = drawResultsCaption;
  cb.liveLabel.draw = drawLiveLabel;
  cb.table.draw = drawTop20Panel;
  cb.tableName.draw = drawTop20NameCell;
  cb.tableScore.draw = drawTop20ScoreCell;
  cb.chooserHint.draw = drawStoredPiecesHint;
  cb.variantChooser.draw = drawVariantChooser;
  cb.variantChooserTitle.draw = drawVariantChooserTitle;
  cb.variantChooserCell.draw = drawVariantChooserCell;
  cb.variantChooserHint.draw = drawVariantChooserHint;
  cb.stageGrid.draw = drawNameEntryPanel;
  cb.stageGridHead.draw = drawNameEntryHead;
  cb.stageGridCell.draw = drawLetterKey;
  cb.stageGridFoot.draw = drawNameEntryFoot;
  cb.settingsMenu.draw = drawSettingsMenu;
  cb.settingsRow.draw = drawSettingsRow;
  cb.settingsMenuItems = kMenuItemCount;
}

}  // namespace glass
