// The glass screen's texts and panels: key hints, score and progress, the chain, the stage and
// game result panel with its histograms, the field-variant chooser, the Top-20 table and the
// name entry, and the bevelled frames around the panels.
#include <GL/gl.h>

#include <cstdio>
#include <cstring>
#include <string>

#include "glass/collection.h"
#include "glass/game.h"
#include "glass/hooks.h"
#include "glass/menu.h"
#include "glass/top20.h"
#include "glass/variants.h"
#include "glass/view.h"
#include "platform/win.h"
#include "render/draw2d.h"
#include "render/slots.h"
#include "render/still.h"
#include "render/text.h"
#include "render/textures.h"
#include "shell/actions.h"
#include "shell/input.h"
#include "shell/labels.h"
#include "shell/shell.h"
#include "shell/window.h"
#include "support/text.h"
#include "ui/screens.h"
#include "ui/widget.h"

namespace glass {

// A rectangle given as fractions of the window, resolved to pixels (x, y lower-left).
struct Box {
  int x, y, w, h;
};

static Box windowBox(double fx, double fy, double fw, double fh) {
  int W = shell::glWindow.windowWidth, H = shell::glWindow.windowHeight;
  return Box{static_cast<int>(fx * W), static_cast<int>(fy * H), static_cast<int>(fw * W), static_cast<int>(fh * H)};
}

static Box inside(const Box& b, double fx, double fy, double fw, double fh) {
  return Box{b.x + static_cast<int>(fx * b.w), b.y + static_cast<int>(fy * b.h), static_cast<int>(fw * b.w),
             static_cast<int>(fh * b.h)};
}

// The panels of the glass screen, window-relative.
static Box resultsPanel() { return windowBox(0.01, 0.25, 0.67, 0.65); }
static Box chooserPanel() { return windowBox(0.03, 0.03, 0.67, 0.24); }  // clear of the table panel
static Box tablePanel() { return windowBox(0.72, 0.02, 0.265, 0.94); }
// The name entry stands in the strip under the result panel, clear of it: both panels' frames reach
// 0.012 H outside them, and a gap is left between the two.
static Box letterGridPanel() { return windowBox(0.25, 0.014, 0.72, 0.2); }

static void colour(float r, float g, float b, float a = 1.0f) { glColor4f(r, g, b, a); }

static void text(const char* s, int font, int x, int y) { render::drawText(s, font, x, y, nullptr, nullptr, 0, 0); }

// Centred horizontally in the box, the line box's bottom on its bottom edge lifted to the middle.
static void textCentred(const char* s, int font, const Box& b) {
  int tw = render::textWidth(s, font);
  int th = render::textHeight(font);
  text(s, font, b.x + (b.w - tw) / 2, b.y + (b.h - th) / 2);
}

static void textLeft(const char* s, int font, const Box& b) {
  int th = render::textHeight(font);
  text(s, font, b.x, b.y + (b.h - th) / 2);
}

// A dark veil under a line of small text, as wide as the text: the stage pictures have bright
// snow where the hints stand, and light text on it cannot be read.
static void textVeil(const char* s, int font, int x, int y) {
  int tw = render::textWidth(s, font), th = render::textHeight(font);
  if (tw <= 0 || th <= 0) return;
  int pad = th / 3 + 1;
  render::beginOrtho2D(0, static_cast<float>(shell::glWindow.windowWidth), 0,
                       static_cast<float>(shell::glWindow.windowHeight));
  render::drawVeil(0.02f, 0.04f, 0.12f, 0.6f, static_cast<float>(x - pad), static_cast<float>(y - pad / 2),
                   static_cast<float>(tw + 2 * pad), static_cast<float>(th + pad));
  render::setBlendMode(0);
  render::endOrtho2D();
}

static void panelBack(const Box& b, float alpha) {
  render::setBlendMode(38);
  if (render::textureTable.slots[render::kSlotPanel].glName) {
    render::bindTexture(render::kSlotPanel);
    colour(1, 1, 1, alpha);
  } else {
    glDisable(GL_TEXTURE_2D);
    colour(0.05f, 0.1f, 0.25f, alpha);
  }
  render::drawQuad(static_cast<float>(b.x), static_cast<float>(b.y), static_cast<float>(b.w), static_cast<float>(b.h),
                   1);
  glDisable(GL_TEXTURE_2D);
}

static constexpr double kBevelOfWindowH = 0.012;  // width of the panels' bevelled frames

static void bevel(const Box& b) {
  int H = shell::glWindow.windowHeight;
  unsigned char end[3] = {127, 127, 127}, mid[3] = {0, 0, 0};
  render::setBlendMode(38);
  render::bindTexture(render::kSlotBevel);
  render::drawBevelFrame(nullptr, static_cast<float>(b.x), static_cast<float>(b.y), static_cast<float>(b.w),
                         static_cast<float>(b.h), static_cast<float>(H * kBevelOfWindowH), 1, end, mid);
  glDisable(GL_TEXTURE_2D);
}

static bool tableShown() { return glassTableShown(); }

// Step 8 of the glass frame, inside the 2D mode: the panels' backs, their bevelled frames and the
// stage progress bar.
void drawGlassPanelFrames() {
  if (glassView.resultShown) panelBack(resultsPanel(), 0.88f);
  if (glassView.chooserShown) panelBack(chooserPanel(), 0.88f);
  if (tableShown()) panelBack(tablePanel(), 1.0f);  // opaque: the moon of the sky behind would show through the rows
  if (letterGridShown()) panelBack(letterGridPanel(), 0.92f);
  if (glassView.resultShown) bevel(resultsPanel());
  if (glassView.chooserShown) bevel(chooserPanel());
  if (tableShown()) bevel(tablePanel());
  if (letterGridShown()) bevel(letterGridPanel());
  if (!glassView.chooserShown && !tableShown() && !glassView.resultShown) {  // with the play HUD
    Box bar = windowBox(0.64, 0.56, 0.2, 0.021);
    render::setBlendMode(38);
    glDisable(GL_TEXTURE_2D);
    colour(0.1f, 0.15f, 0.3f, 0.8f);
    render::drawQuad(static_cast<float>(bar.x), static_cast<float>(bar.y), static_cast<float>(bar.w),
                     static_cast<float>(bar.h), 1);
    int p = stageProgress();
    if (p > 100) p = 100;
    if (p > 0)
      render::drawColourGradientH(0.3f, 0.85f, 1.0f, 0.6f, 1.0f, static_cast<float>(bar.x), static_cast<float>(bar.y),
                                  static_cast<float>(bar.w * p / 100), static_cast<float>(bar.h), 1);
  }
  render::setBlendMode(0);
  colour(1, 1, 1);
}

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

// "name: key/key/key" of an input action as the action list binds it.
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

static void drawKeyHints() {
  std::string moves, others;
  appendBinding(moves, "влево"_cp, shell::kActionLeft);
  moves += "  ";
  appendBinding(moves, "вправо"_cp, shell::kActionRight);
  appendBinding(others, "поворот"_cp, shell::kActionRotate);
  others += "  ";
  appendBinding(others, "сброс"_cp, shell::kActionDrop);
  others += "  Tab ";
  others += "рекорды"_cp;
  // A little right of the settings menu panel, whose frame would touch them.
  Box movesLine = windowBox(0.63, 0.16, 0.23, 0.04), othersLine = windowBox(0.63, 0.09, 0.23, 0.04);
  textVeil(moves.c_str(), 11, movesLine.x, movesLine.y + (movesLine.h - render::textHeight(11)) / 2);
  textVeil(others.c_str(), 11, othersLine.x, othersLine.y + (othersLine.h - render::textHeight(11)) / 2);
  colour(0.6f, 0.75f, 0.9f);
  textLeft(moves.c_str(), 11, movesLine);
  textLeft(others.c_str(), 11, othersLine);
}

// The chains and collections of this game by length and size, in two narrow columns either side
// of the well wherever the window leaves room for them.
static void drawLiveColumn(const Box& column, const int* histogram, bool chains) {
  char label[40];
  for (int k = 0; k < kHistogramBuckets; ++k) {
    Box row = inside(column, 0, 1.0 - 0.1 * (k + 1), 1, 0.1);
    int n = histogramCount(histogram, k);
    if (chains) std::snprintf(label, sizeof label, "%s %d: %d", "цепь"_cp, k + 2, n);
    else std::snprintf(label, sizeof label, "%s %d%s: %d", "по"_cp, k + 3, k == kHistogramBuckets - 1 ? "+" : "", n);
    colour(0.55f, 0.7f, 0.9f, n > 0 ? 1.0f : 0.55f);
    textLeft(label, 11, row);
  }
}

static void drawLiveColumns() {
  int W = shell::glWindow.windowWidth;
  int colW = static_cast<int>(0.28 * 0.67 * W * 0.6);
  int wellRight = glassView.wellX + (game.grid ? game.grid->width : 0) * glassView.cellPx;
  Box live = windowBox(0.01, 0.25, 0.67, 0.65);
  int y = live.y + static_cast<int>(0.2 * live.h), h = static_cast<int>(0.75 * live.h);
  if (glassView.wellX >= colW + 8) drawLiveColumn(Box{glassView.wellX - colW - 4, y, colW, h}, game.chainHistogramGame, true);
  if (wellRight + colW + 8 <= static_cast<int>(0.62 * W))
    drawLiveColumn(Box{wellRight + 6, y, colW, h}, game.sizeHistogramGame, false);
}

// The points of the last collection while they fade, else the fall interval.
static void drawPointsLine() {
  char line[128];
  if (game.lastShowTimer > 0 && game.lastPoints > 0) {
    std::snprintf(line, sizeof line, "+%d  (%d %s)", game.lastPoints, game.lastCollected, "шт."_cp);
    colour(0.5f, 1.0f, 0.6f, game.lastShowTimer > 500 ? 1.0f : static_cast<float>(game.lastShowTimer) / 500.0f);
  } else {
    std::snprintf(line, sizeof line, "%s %d %s", "падение"_cp, game.fallInterval, "мс"_cp);
    colour(0.6f, 0.7f, 0.85f);
  }
  textCentred(line, 4, windowBox(0.62, 0.58, 0.24, 0.04));
}

static bool playHudShown() { return !glassView.chooserShown && !glassTableShown() && !glassView.resultShown; }

uint64_t glassHudKey(uint64_t key) {
  const int values[12] = {game.minLineLength, game.chainCount, game.chainBonus, game.bestPoints, game.score,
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

void drawGlassPointsOverlay() {
  if (glassView.movingOnTop && playHudShown()) drawPointsLine();
}

static void drawPlayHud() {
  char line[128];
  drawKeyHints();
  drawLiveColumns();
  const ui::Widget* stored = ui::screens.glass.chooser;
  if (glassView.storedPiecesShown && stored) {
    Box hint{stored->x, stored->y, stored->width, stored->height};
    // The pointer is held in the corner during play, so the panel is reached by the wheel, not a click.
    const char* storedHint = "запас: колесо мыши вперёд, Q или E"_cp;
    Box hintLine = inside(hint, 0.1, 0.71, 0.8, 0.26);
    int tw = render::textWidth(storedHint, 4);
    textVeil(storedHint, 4, hintLine.x + (hintLine.w - tw) / 2, hintLine.y + (hintLine.h - render::textHeight(4)) / 2);
    colour(0.6f, 0.85f, 1.0f);
    textCentred(storedHint, 4, hintLine);
  }

  std::snprintf(line, sizeof line, "x%1d", game.minLineLength);
  colour(0.55f, 0.9f, 1.0f);
  textCentred(line, 5, windowBox(0.71, 0.3, 0.06, 0.04));

  if (game.chainCount > 0) {
    std::snprintf(line, sizeof line, "%s %2d (+%d)", "цепь"_cp, game.chainCount, game.chainBonus);
    colour(1.0f, 0.85f, 0.4f);
    textLeft(line, 1, windowBox(0.62, 0.37, 0.23, 0.05));
  }
  if (game.bestPoints > 0) {
    std::snprintf(line, sizeof line, "+%d %s", game.bestPoints, "лучший"_cp);
    colour(0.7f, 0.8f, 0.9f);
    textLeft(line, 4, windowBox(0.67, 0.42, 0.18, 0.04));
  }
  std::snprintf(line, sizeof line, "%5d", game.score);
  colour(1.0f, 1.0f, 1.0f);
  textCentred(line, 9, windowBox(0.72, 0.48, 0.13, 0.06));
  if (!glassView.movingOnTop) drawPointsLine();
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
  textCentred(line, 5, windowBox(0.64, 0.65, 0.2, 0.045));
}

// A histogram as rows from the top down: bucket 0 first. chains: "цепь 2" .. "цепь 9";
// sizes: "по 3" .. "по 10+".
static void drawHistogramColumn(const Box& column, const int* histogram, bool chains) {
  char label[48], value[16];
  for (int k = 0; k < kHistogramBuckets; ++k) {
    Box row = inside(column, 0, 1.0 - 0.1 * (k + 1), 1, 0.1);
    if (chains) std::snprintf(label, sizeof label, "%s %d", "цепь"_cp, k + 2);
    else std::snprintf(label, sizeof label, "%s %d%s", "по"_cp, k + 3, k == kHistogramBuckets - 1 ? "+" : "");
    std::snprintf(value, sizeof value, "%d", histogramCount(histogram, k));
    colour(0.7f, 0.8f, 0.95f);
    textLeft(label, 4, inside(row, 0, 0, 0.6, 1));
    colour(1.0f, 1.0f, 0.8f);
    textLeft(value, 4, inside(row, 0.65, 0, 0.35, 1));
  }
}

static int share(int part) { return game.score > 0 ? static_cast<int>(static_cast<long long>(part) * 100 / game.score) : 0; }

static void drawResultPanel() {
  if (!glassView.resultShown) return;
  Box panel = resultsPanel();
  char line[128];
  bool over = game.gameOverState != 0;
  if (over) std::snprintf(line, sizeof line, "%s", "Игра окончена"_cp);
  else if (game.campaignGlass) std::snprintf(line, sizeof line, "%s", "Ограда взята!"_cp);
  else std::snprintf(line, sizeof line, "%s %d %s", "Этап"_cp, game.stage, "пройден!"_cp);
  colour(1.0f, 0.9f, 0.5f);
  textCentred(line, 9, inside(panel, 0.1, 0.86, 0.8, 0.1));
  if (!over) {
    std::snprintf(line, sizeof line, "%s: %d %s, %d %s, %d %s", shell::labelText(12), game.score - game.stageStartScore,
                  "очков"_cp, game.stageLinePoints, "за линии"_cp, game.stageChainPoints, "за цепи"_cp);
    colour(0.85f, 0.95f, 0.85f);
    textCentred(line, 4, inside(panel, 0.05, 0.81, 0.9, 0.05));  // under the title, clear of the score
  }

  Box middle = inside(panel, 0.3, 0.32, 0.4, 0.5);
  std::snprintf(line, sizeof line, "%s %d", "очки:"_cp, game.score);
  colour(1, 1, 1);
  textCentred(line, 5, inside(middle, 0, 0.75, 1, 0.2));
  std::snprintf(line, sizeof line, "%s %d", "кубиков:"_cp, game.cubesCollected);
  colour(0.8f, 0.9f, 1.0f);
  textCentred(line, 1, inside(middle, 0, 0.55, 1, 0.15));
  std::snprintf(line, sizeof line, "%s %d (%d%%)", "линии:"_cp, game.linePoints, share(game.linePoints));
  textCentred(line, 1, inside(middle, 0, 0.3, 1, 0.15));
  std::snprintf(line, sizeof line, "%s %d (%d%%)", "цепи:"_cp, game.chainPoints, share(game.chainPoints));
  textCentred(line, 1, inside(middle, 0, 0.1, 1, 0.15));

  colour(0.6f, 0.8f, 1.0f);
  textCentred("цепи"_cp, 1, inside(panel, 0, 0.72, 0.28, 0.06));
  textCentred("сборы"_cp, 1, inside(panel, 0.72, 0.72, 0.28, 0.06));
  drawHistogramColumn(inside(panel, 0.02, 0.14, 0.26, 0.58), over ? game.chainHistogramGame : game.chainHistogramStage,
                      true);
  drawHistogramColumn(inside(panel, 0.74, 0.14, 0.26, 0.58), over ? game.sizeHistogramGame : game.sizeHistogramStage,
                      false);
  if (game.gameOverState == 5) {
    std::snprintf(line, sizeof line, "%s %d %s", "Вы заняли"_cp, game.rankMarker, "место! Введите имя"_cp);
    colour(1.0f, 1.0f, 0.5f);
  } else if (game.panelKeyLock > 0) {
    line[0] = 0;
  } else {
    std::snprintf(line, sizeof line, "%s", "Enter, пробел или щелчок: дальше"_cp);
    colour(0.7f, 1.0f, 0.7f);
  }
  if (line[0]) textCentred(line, 4, inside(panel, 0.25, 0.04, 0.5, 0.1));
}

static void drawChooser() {
  if (!glassView.chooserShown) return;
  Box panel = chooserPanel();
  colour(1.0f, 0.95f, 0.6f);
  textCentred("Выбирай версию поля"_cp, 5, inside(panel, 0.1, 0.66, 0.8, 0.32));
  Box cells = inside(panel, 0.05, 0.33, 0.9, 0.32);
  for (int v = 1; v <= 6; ++v) {
    Box cell = inside(cells, 0.1667 * (v - 1), 0, 0.1667, 1);
    bool chosen = v == game.chosenVariant;
    if (chosen) {
      render::beginOrtho2D(0, static_cast<float>(shell::glWindow.windowWidth), 0,
                           static_cast<float>(shell::glWindow.windowHeight));
      render::setBlendMode(38);
      glDisable(GL_TEXTURE_2D);
      render::drawColourGradientV(0.3f, 0.8f, 1.0f, 0.15f, 0.6f, static_cast<float>(cell.x + 2),
                                  static_cast<float>(cell.y), static_cast<float>(cell.w - 4), static_cast<float>(cell.h),
                                  1);
      render::endOrtho2D();
      colour(1.0f, 1.0f, 0.6f);
    } else {
      colour(0.7f, 0.8f, 0.95f);
    }
    textCentred(variantChooserName(v), 1, cell);
  }
  colour(0.6f, 0.8f, 0.9f);
  textCentred("влево-вправо: выбор, поворот или Enter: играть"_cp, 4, inside(panel, 0.1, 0, 0.8, 0.32));
}

// The Top-20 rows in the table panel, as many of their columns as the panel holds.
static void drawTable() {
  if (!tableShown()) return;
  Box b = tablePanel();
  int rowH = b.h / 22;
  colour(1.0f, 0.95f, 0.6f);
  textCentred("Таблица рекордов"_cp, 1, inside(b, 0, 0.955, 1, 0.04));
  colour(1, 1, 1);
  // The rows keep clear of the bevelled frame on both sides.
  int inset = static_cast<int>(shell::glWindow.windowHeight * kBevelOfWindowH) + 6;
  drawTop20Table(b.x + inset, b.y + b.h - rowH, rowH, 11, b.w - 2 * inset);
}

static void drawLetterGrid() {
  if (!letterGridShown()) return;
  Box b = letterGridPanel();
  drawNameEntry(b.x, b.y, b.w, b.h, 1);
}

// The settings menu's backdrop dims the window before the panels above are drawn: the panels
// shown under the open menu are dimmed as the rest, so the menu stands alone in front of them.
static void dimPanelsUnderMenu() {
  if (!glassView.menuOpen) return;
  Box shown[4];
  int n = 0;
  if (glassView.resultShown) shown[n++] = resultsPanel();
  if (glassView.chooserShown) shown[n++] = chooserPanel();
  if (tableShown()) shown[n++] = tablePanel();
  if (letterGridShown()) shown[n++] = letterGridPanel();
  if (n == 0) return;
  render::beginOrtho2D(0, static_cast<float>(shell::glWindow.windowWidth), 0,
                       static_cast<float>(shell::glWindow.windowHeight));
  for (int i = 0; i < n; ++i)  // the backdrop's own veil
    render::drawVeil(0.0f, 0.02f, 0.06f, 0.55f, static_cast<float>(shown[i].x), static_cast<float>(shown[i].y),
                     static_cast<float>(shown[i].w), static_cast<float>(shown[i].h));
  render::setBlendMode(0);
  render::endOrtho2D();
}

void drawGlassHud() {
  // The play HUD gives way to the panels that would cross it.
  if (playHudShown()) drawPlayHud();
  drawResultPanel();
  drawChooser();
  drawTable();
  drawLetterGrid();
  dimPanelsUnderMenu();
  drawSettingsMenu();
}

}  // namespace glass
