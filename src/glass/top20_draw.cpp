// SPDX-FileCopyrightText: 2026 The br-ROVKA developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "glass/top20_draw.h"

#include <GL/gl.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <string>

#include "glass/hud.h"
#include "glass/top20.h"
#include "render/draw2d.h"
#include "render/text.h"
#include "support/text.h"
#include "ui/screens.h"

namespace glass {

constexpr const char* kNamePrompt = "(Таблица рекордов) ваше ИМЯ:"_cp;
constexpr int kKeyGapPx = 4;
// Table rows are not drawn smaller than this, nor their line boxes lower than this many pixels.
constexpr float kSmallestTableScale = 0.85f;
constexpr int kSmallestTableLinePx = 12;
constexpr float kTableScaleStep = 0.05f;
constexpr int kShortestCutName = 3;      // name bytes kept before the ellipsis at least
constexpr char kEllipsis = '\x85';       // "…" in Windows-1251

// The columns of a row as formatted ("%2d %s  %02d.%02d.%03d  %5d (%02d %03d %02d) %2d:%02ds"):
// place, name, date, score, the bracketed shares, the time. The name is always the 12 bytes after
// the place; the rest is found by its blanks, since a wide value (a share of 100 % and more, a
// thousand cubes) moves what follows it.
enum Column { kPlace, kName, kDate, kScore, kShares, kTime, kColumnCount };
constexpr int kNameStart = 3;

struct RowSpans {
  int from[kColumnCount] = {}, to[kColumnCount] = {};
};

static Top20Layout drawnLayout;

const Top20Layout& drawnTop20Layout() { return drawnLayout; }

// Where each column of a row stands, without its padding; false for a row that is not a table row.
static bool rowSpans(const RowText& row, RowSpans& out) {
  const std::string& t = row.text;
  int n = static_cast<int>(t.size());
  if (n < kNameStart + kTop20NameBytes || row.mask.size() != t.size()) return false;
  auto blank = [&](int i) { return i < n && t[static_cast<std::size_t>(i)] == ' '; };
  auto trimmed = [&](Column c, int from, int to) {
    while (from < to && blank(from)) ++from;
    while (to > from && blank(to - 1)) --to;
    out.from[c] = from;
    out.to[c] = to;
  };
  trimmed(kPlace, 0, kNameStart);
  out.from[kName] = kNameStart;  // a name's own leading blanks are kept
  out.to[kName] = kNameStart + kTop20NameBytes;
  while (out.to[kName] > kNameStart && blank(out.to[kName] - 1)) --out.to[kName];
  int at = kNameStart + kTop20NameBytes;
  auto word = [&](Column c, char stop) {
    while (blank(at)) ++at;
    int from = at;
    while (at < n && !blank(at) && t[static_cast<std::size_t>(at)] != stop) ++at;
    trimmed(c, from, at);
  };
  word(kDate, 0);
  word(kScore, '(');
  while (blank(at)) ++at;
  int sharesFrom = at;
  if (at < n && t[static_cast<std::size_t>(at)] == '(') {
    while (at < n && t[static_cast<std::size_t>(at)] != ')') ++at;
    if (at < n) ++at;
  }
  trimmed(kShares, sharesFrom, at);
  trimmed(kTime, at, n);
  return out.to[kScore] > out.from[kScore] && out.to[kDate] > out.from[kDate];
}

// The name as shown: whole, or its first nameBytes bytes and an ellipsis; mask alike.
static void shownName(const RowText& row, const RowSpans& spans, int nameBytes, char* text, char* mask, int size) {
  int from = spans.from[kName];
  int n = spans.to[kName] - from;
  bool cut = n > nameBytes;
  if (cut) n = nameBytes;
  if (n + 2 > size) n = size - 2;
  std::memcpy(text, row.text.data() + from, static_cast<std::size_t>(n));
  std::memcpy(mask, row.mask.data() + from, static_cast<std::size_t>(n));
  if (cut) {
    text[n] = kEllipsis;
    mask[n] = n > 0 ? mask[n - 1] : 'a';
    ++n;
  }
  text[n] = mask[n] = 0;
}

static int spanWidth(const RowText& row, const RowSpans& spans, Column c, const Top20Layout& l) {
  char text[64], mask[64];
  if (c == kName) {
    shownName(row, spans, l.nameBytes, text, mask, sizeof text);
  } else {
    int n = std::min(spans.to[c] - spans.from[c], static_cast<int>(sizeof text) - 1);
    std::memcpy(text, row.text.data() + spans.from[c], static_cast<std::size_t>(n));
    text[n] = 0;
  }
  return render::textWidthScaled(text, l.fontNo, l.scale);
}

// Each column is as wide as its widest entry, so that the columns line up.
static void measure(Top20Layout& l) {
  for (int& w : l.width) w = 0;
  for (const RowText& row : top20.rowTexts) {
    RowSpans spans;
    if (!rowSpans(row, spans)) continue;
    for (int c = 0; c < kColumnCount; ++c)
      l.width[c] = std::max(l.width[c], spanWidth(row, spans, static_cast<Column>(c), l));
  }
  l.gap = std::max(render::textWidthScaled("  ", l.fontNo, l.scale), 4);
}

static int nameCellNeeds(const Top20Layout& l) {
  return l.width[kPlace] + l.gap + l.width[kName] + (l.date ? l.gap + l.width[kDate] : 0);
}

static int scoreCellNeeds(const Top20Layout& l) {
  return l.width[kScore] + (l.time ? l.gap + l.width[kTime] : 0) + (l.shares ? l.gap + l.width[kShares] : 0);
}

Top20Layout layOutTop20Rows(int fontNo, int nameWidth, int scoreWidth) {
  Top20Layout l;
  l.fontNo = fontNo;
  int lineHeight = render::textHeight(fontNo);
  float smallest = kSmallestTableScale;
  if (lineHeight > 0) smallest = std::max(smallest, static_cast<float>(kSmallestTableLinePx) / static_cast<float>(lineHeight));
  smallest = std::min(smallest, 1.0f);
  // The place, the whole name, the date and the score: drawn smaller until they fit.
  l.date = true;
  for (l.scale = 1.0f;; l.scale -= kTableScaleStep) {
    if (l.scale < smallest) l.scale = smallest;
    measure(l);
    if ((nameCellNeeds(l) <= nameWidth && l.width[kScore] <= scoreWidth) || l.scale <= smallest) break;
  }
  // Then the names are cut, and only when even the shortest cut does not fit, the date goes.
  auto fitName = [&]() {
    for (l.nameBytes = kTop20NameBytes;; --l.nameBytes) {
      measure(l);
      if (nameCellNeeds(l) <= nameWidth || l.nameBytes <= kShortestCutName) return nameCellNeeds(l) <= nameWidth;
    }
  };
  if (!fitName()) {
    l.date = false;
    fitName();
  }
  // The score cell's extras: the shares go first, the time last.
  l.time = l.shares = true;
  if (scoreCellNeeds(l) > scoreWidth) l.shares = false;
  if (scoreCellNeeds(l) > scoreWidth) l.time = false;
  return l;
}

void dumpTop20Layout(support::DumpWriter& w) {
  const Top20Layout& l = drawnLayout;
  support::dumpInt(w, "glass.view.table.scalePercent", static_cast<int>(l.scale * 100.0f + 0.5f));
  support::dumpInt(w, "glass.view.table.nameBytes", l.nameBytes);
  const int shown[3] = {l.date ? 1 : 0, l.time ? 1 : 0, l.shares ? 1 : 0};
  support::dumpInts(w, "glass.view.table.dateTimeShares", shown, 3);
}

// A column of a row drawn at x in cell w, right-aligned in its width when asked.
static void drawColumn(const ui::Widget* w, const RowText& row, const RowSpans& spans, Column c, int x, bool right) {
  const Top20Layout& l = drawnLayout;
  int from = spans.from[c], to = spans.to[c];
  if (to <= from) return;
  if (right) x += l.width[c] - spanWidth(row, spans, c, l);
  int y = w->y + (w->height - render::textHeightScaled(l.fontNo, l.scale)) / 2;
  render::drawTextScaled(row.text.c_str(), l.fontNo, l.scale, x, y, nullptr, row.mask.c_str(), from,
                         static_cast<int>(row.text.size()) - to);
}

// A marking band behind a row: the live game or the entry being named.
static void drawRowBand(int x, int y, int width, int height) {
  render::setBlendMode(38);
  glDisable(GL_TEXTURE_2D);
  render::drawColourGradientH(0.35f, 0.75f, 1.0f, 0.55f, 0.05f, static_cast<float>(x), static_cast<float>(y),
                              static_cast<float>(width), static_cast<float>(height), 1);
  render::setBlendMode(0);
  render::resetColour();
}

void drawTop20Panel(ui::Widget* w) {
  // Opaque: the moon of the sky behind would show through the rows.
  drawPanelGround(w, 1.0f);
  drawPanelFrame(w);
  const ui::Widget* firstName = ui::childAt(w, 1, 0);
  const ui::Widget* firstScore = ui::childAt(w, kTop20Rows + 1, 0);
  if (!firstName || !firstScore) return;
  drawnLayout = layOutTop20Rows(11, firstName->width, firstScore->width);
  int titleY = firstName->y + firstName->height;
  glColor4f(1.0f, 0.95f, 0.6f, 1.0f);
  drawFittedText(w->x, titleY, w->width, w->y + w->height - titleY, "Таблица рекордов"_cp, 1, TextAlign::centre);
  int marked = top20.highlightRow > 0 ? top20.highlightRow : top20.liveRank;
  const ui::Widget* name = ui::childAt(w, marked, 0);
  const ui::Widget* score = ui::childAt(w, kTop20Rows + marked, 0);
  if (marked >= 1 && marked <= kTop20Rows && name && score)
    drawRowBand(name->x - 4, name->y, score->x + score->width - name->x + 8, name->height);
  glColor4f(1, 1, 1, 1);
}

void drawTop20NameCell(ui::Widget* w) {
  if (w->index < 0 || w->index >= kTop20Rows) return;
  const RowText& row = top20.rowTexts[w->index];
  const Top20Layout& l = drawnLayout;
  glColor4f(1, 1, 1, 1);
  RowSpans spans;
  if (!rowSpans(row, spans)) {  // not a table row: the text as it is
    render::drawTextScaled(row.text.c_str(), l.fontNo, l.scale, w->x, w->y, nullptr, row.mask.c_str(), 0, 0);
    return;
  }
  drawColumn(w, row, spans, kPlace, w->x, true);
  int x = w->x + l.width[kPlace] + l.gap;
  char text[32], mask[32];
  shownName(row, spans, l.nameBytes, text, mask, sizeof text);
  int y = w->y + (w->height - render::textHeightScaled(l.fontNo, l.scale)) / 2;
  render::drawTextScaled(text, l.fontNo, l.scale, x, y, nullptr, mask, 0, 0);
  if (l.date) drawColumn(w, row, spans, kDate, x + l.width[kName] + l.gap, false);
}

void drawTop20ScoreCell(ui::Widget* w) {
  int i = w->index;
  RowSpans spans;
  if (i < 0 || i >= kTop20Rows || !rowSpans(top20.rowTexts[i], spans)) return;
  const RowText& row = top20.rowTexts[i];
  const Top20Layout& l = drawnLayout;
  glColor4f(1, 1, 1, 1);
  drawColumn(w, row, spans, kScore, w->x, true);
  int x = w->x + l.width[kScore];
  if (l.shares) {
    drawColumn(w, row, spans, kShares, x + l.gap, false);
    x += l.gap + l.width[kShares];
  }
  if (l.time) drawColumn(w, row, spans, kTime, x + l.gap, false);
}

// ---- the name entry -------------------------------------------------------------------------------

// The label of a letter key: its capital (ь has only the small letter), delete and accept.
static void keyLabel(int key, char out[8]) {
  static const char* const kTail[] = {"Ё"_cp, "Э"_cp, "Ю"_cp, "Я"_cp, "Ы"_cp, "ь"_cp, "<-", "OK"};
  if (key >= 1 && key <= 25) {
    out[0] = static_cast<char>(191 + key);
    out[1] = 0;
    return;
  }
  const char* label = key >= 26 && key <= kLetterKeys ? kTail[key - 26] : "";
  std::snprintf(out, 8, "%s", label);
}

void drawNameEntryPanel(ui::Widget* w) {
  drawPanelGround(w, 1.0f);
  drawPanelFrame(w);
}

// The prompt and the name after it; an empty entry shows the offered name dimmed: it is what an
// empty entry takes.
void drawNameEntryHead(ui::Widget* w) {
  const int font = 1;
  bool offered = top20.entryName.empty();
  std::string shown = (offered ? top20.lastName : top20.entryName) + "_";
  std::string mask(shown.size(), offered ? 'D' : 'a');
  mask.back() = 'y';
  std::string line = std::string(kNamePrompt) + "  " + shown;
  std::string lineMask = std::string(std::strlen(kNamePrompt) + 2, 'w') + mask;
  float scale = 1.0f;
  int tw = render::textWidth(line.c_str(), font);
  if (tw > w->width && tw > 0) scale = std::max(0.6f, static_cast<float>(w->width) / static_cast<float>(tw));
  int y = w->y + (w->height - render::textHeightScaled(font, scale)) / 2;
  glColor4f(1, 1, 1, 1);
  render::drawTextScaled(line.c_str(), font, scale, w->x, y, nullptr, lineMask.c_str(), 0, 0);
}

void drawLetterKey(ui::Widget* w) {
  int key = w->index;
  if (key < 1 || key > kLetterKeys) return;
  float x = static_cast<float>(w->x + kKeyGapPx / 2), y = static_cast<float>(w->y + kKeyGapPx / 2);
  float kw = static_cast<float>(w->width - kKeyGapPx), kh = static_cast<float>(w->height - kKeyGapPx);
  render::setBlendMode(38);
  glDisable(GL_TEXTURE_2D);
  if (key == top20.selectedKey) render::drawColourGradientV(0.6f, 0.9f, 1.0f, 0.9f, 0.5f, x, y, kw, kh, 1);
  else render::drawColourGradientV(0.3f, 0.45f, 0.7f, 0.5f, 0.3f, x, y, kw, kh, 1);
  render::setBlendMode(0);
  char label[8];
  keyLabel(key, label);
  glColor4f(1, 1, 1, 1);
  drawFittedText(w, label, 1, TextAlign::centre);
}

void drawNameEntryFoot(ui::Widget* w) {
  glColor4f(0.6f, 0.8f, 0.9f, 1.0f);
  drawFittedText(w, "влево-вправо: буква, вниз: ряд, поворот: нажать; Enter: готово"_cp, 4, TextAlign::left);
}

}  // namespace glass
