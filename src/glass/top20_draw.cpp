// Drawing of the Top-20 table beside the glass and of the name-entry panel with its letter keyboard.
#include "glass/top20.h"

#include <algorithm>
#include <cstdio>
#include <string>

#include <GL/gl.h>

#include "render/draw2d.h"
#include "render/text.h"
#include "shell/window.h"
#include "support/text.h"

namespace glass {

constexpr const char* kNamePrompt = "(Таблица рекордов) ваше ИМЯ:"_cp;
constexpr int kKeyGapPx = 4;
constexpr unsigned char kFrameGlintEnd[3] = {90, 140, 200};
constexpr unsigned char kFrameGlintMid[3] = {230, 245, 255};

// Untextured quads in window pixels; a 2D mode the caller has set up is kept.
static int beginQuads() {
  int began = render::beginOrtho2D(0, static_cast<float>(shell::glWindow.windowWidth), 0,
                                   static_cast<float>(shell::glWindow.windowHeight));
  glDisable(GL_TEXTURE_2D);
  return began;
}

static void endQuads(int began) {
  if (began) render::endOrtho2D();
}

// A marking band behind a row: the live game or the entry being named.
static void drawRowBand(int x, int y, int width, int height, float r, float g, float b) {
  int began = beginQuads();
  render::setBlendMode(38);
  render::drawColourGradientH(r, g, b, 0.55f, 0.05f, static_cast<float>(x), static_cast<float>(y),
                              static_cast<float>(width), static_cast<float>(height), 1);
  render::setBlendMode(0);
  render::resetColour();
  endQuads(began);
}

// The columns of a row as formatted: place, name, date, score, the bracketed part, the time.
struct RowColumn {
  int start, end;
  bool rightAligned;
};
constexpr RowColumn kRowColumns[] = {{0, 3, true}, {3, 15, false}, {17, 26, false},
                                     {28, 33, true}, {33, 45, false}, {45, 52, false}};
constexpr int kRowColumnCount = 6;
constexpr int kFormattedRowLength = 52;

static int segmentWidth(const std::string& text, const RowColumn& c, int fontNo) {
  return render::textWidth(text.substr(c.start, c.end - c.start).c_str(), fontNo);
}

void drawTop20Table(int x, int y, int rowHeight, int fontNo, int maxWidth) {
  // Each column is as wide as its widest entry, so that the columns line up in any font.
  int columnWidth[kRowColumnCount] = {};
  for (const RowText& row : top20.rowTexts) {
    if (static_cast<int>(row.text.size()) != kFormattedRowLength) continue;
    for (int c = 0; c < kRowColumnCount; ++c)
      columnWidth[c] = std::max(columnWidth[c], segmentWidth(row.text, kRowColumns[c], fontNo));
  }
  int gap = std::max(render::textWidth("  ", fontNo), 4);
  int columnX[kRowColumnCount + 1] = {x};
  for (int c = 0; c < kRowColumnCount; ++c) columnX[c + 1] = columnX[c] + columnWidth[c] + (c < 3 ? gap : 0);
  // Columns that do not fit in maxWidth are left out from the right.
  int shownColumns = kRowColumnCount;
  while (maxWidth > 0 && shownColumns > 2 && columnX[shownColumns] - x > maxWidth) --shownColumns;

  int marked = top20.highlightRow > 0 ? top20.highlightRow : top20.liveRank;
  for (int i = 0; i < kTop20Rows; ++i) {
    int rowY = y - (i + 1) * rowHeight;
    const RowText& row = top20.rowTexts[i];
    bool columns = static_cast<int>(row.text.size()) == kFormattedRowLength;
    int width = columns ? columnX[shownColumns] - x : render::textWidth(row.text.c_str(), fontNo);
    if (i + 1 == marked) drawRowBand(x - 4, rowY - 2, width + 8, rowHeight, 0.35f, 0.75f, 1.0f);
    if (!columns) {  // a value wider than its column: the row as it is
      render::drawText(row.text.c_str(), fontNo, x, rowY, nullptr, row.mask.c_str(), 0, 0);
      continue;
    }
    for (int c = 0; c < shownColumns; ++c) {
      const RowColumn& column = kRowColumns[c];
      int at = columnX[c];
      if (column.rightAligned) at += columnWidth[c] - segmentWidth(row.text, column, fontNo);
      render::drawText(row.text.c_str(), fontNo, at, rowY, nullptr, row.mask.c_str(), column.start,
                       kFormattedRowLength - column.end);
    }
  }
}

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

void drawNameEntry(int x, int y, int width, int height, int fontNo) {
  if (!top20.nameEntryActive) return;
  int began = beginQuads();
  render::setBlendMode(38);
  render::drawColourGradientV(0.05f, 0.10f, 0.25f, 0.85f, 0.95f, static_cast<float>(x), static_cast<float>(y),
                              static_cast<float>(width), static_cast<float>(height), 1);
  render::setBlendMode(0);
  render::resetColour();
  render::drawBevelFrame(nullptr, static_cast<float>(x), static_cast<float>(y), static_cast<float>(width),
                         static_cast<float>(height), 6.0f, 0, kFrameGlintEnd, kFrameGlintMid);
  endQuads(began);
  int area[4] = {x, y, width, height};
  // One line at the top holds the prompt and the name after it; the letter keyboard fills the rest.
  int pad = std::max(8, height / 20);  // clear of the frame
  int textX = x + 16;
  int textY = y + height - pad - render::textHeight(fontNo);
  render::drawText(kNamePrompt, fontNo, textX, textY, area, nullptr, 0, 0);
  // An empty entry shows the offered name dimmed: it is what an empty entry takes.
  bool offered = top20.entryName.empty();
  std::string shown = (offered ? top20.lastName : top20.entryName) + "_";
  std::string mask(shown.size(), offered ? 'D' : 'a');
  mask.back() = 'y';
  int nameX = textX + render::textWidth(kNamePrompt, fontNo) + render::textWidth("  ", fontNo);
  render::drawText(shown.c_str(), fontNo, nameX, textY, area, mask.c_str(), 0, 0);

  // The letter keyboard: 3 rows of 11 keys under the line.
  int keyWidth = (width - 32 - (kLetterKeysPerRow - 1) * kKeyGapPx) / kLetterKeysPerRow;
  int keysBottom = y + pad;
  int keyHeight = std::max(4, (textY - kKeyGapPx - keysBottom - 2 * kKeyGapPx) / 3);
  for (int key = 1; key <= kLetterKeys; ++key) {
    int row = (key - 1) / kLetterKeysPerRow;
    int column = (key - 1) % kLetterKeysPerRow;
    int keyX = textX + column * (keyWidth + kKeyGapPx);
    int keyY = keysBottom + (2 - row) * (keyHeight + kKeyGapPx);
    bool selected = key == top20.selectedKey;
    int keyBegan = beginQuads();
    render::setBlendMode(38);
    if (selected) render::drawColourGradientV(0.6f, 0.9f, 1.0f, 0.9f, 0.5f, keyX, keyY, keyWidth, keyHeight, 1);
    else render::drawColourGradientV(0.3f, 0.45f, 0.7f, 0.5f, 0.3f, keyX, keyY, keyWidth, keyHeight, 1);
    render::setBlendMode(0);
    render::resetColour();
    endQuads(keyBegan);
    char label[8];
    keyLabel(key, label);
    int labelX = keyX + (keyWidth - render::textWidth(label, fontNo)) / 2;
    render::drawText(label, fontNo, labelX, keyY + (keyHeight - render::textHeight(fontNo)) / 2, area, nullptr, 0, 0);
  }
}

}  // namespace glass
