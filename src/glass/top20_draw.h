// SPDX-FileCopyrightText: 2026 The br-ROVKA developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Drawing of the Top-20 table beside the glass and of the name-entry panel with its letter
// keyboard: the callbacks of their widgets, and how a table's rows are fitted to their cells.
#pragma once

#include "support/dump.h"
#include "ui/widget.h"

namespace glass {

// How the rows fit their cells: the name cell holds the place, the name and the date, the score
// cell the score, the time and the bracketed shares. The score and the place always stay; to fit
// the rest the font is drawn smaller (down to a readable size), then the names are cut with an
// ellipsis, then the date goes; of the score cell's extras the shares go before the time.
struct Top20Layout {
  int fontNo = 11;
  float scale = 1.0f;
  int nameBytes = 12;  // name bytes shown before an ellipsis (12: whole names)
  bool date = true, time = true, shares = true;
  int gap = 0;
  int width[6] = {};  // columns at this scale: place, name, date, score, shares, time
};
// The layout of the current rows for cells nameWidth and scoreWidth pixels wide.
Top20Layout layOutTop20Rows(int fontNo, int nameWidth, int scoreWidth);
// The layout the table was last drawn with.
const Top20Layout& drawnTop20Layout();
// glass.view.table.* records: the drawn layout.
void dumpTop20Layout(support::DumpWriter& w);

// The table: its ground, frame, title and the marked row (the panel), and each row's two cells.
void drawTop20Panel(ui::Widget* w);
void drawTop20NameCell(ui::Widget* w);
void drawTop20ScoreCell(ui::Widget* w);
// The name entry: its panel, the prompt with the name, one key of the letter keyboard (cells
// 1..33) and the hint under the keys.
void drawNameEntryPanel(ui::Widget* w);
void drawNameEntryHead(ui::Widget* w);
void drawLetterKey(ui::Widget* w);
void drawNameEntryFoot(ui::Widget* w);

}  // namespace glass
