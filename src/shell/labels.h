// SPDX-FileCopyrightText: 2026 The br-ROVKA developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The label table of "res/base/msgbase.txt": numbered records with an English and a Russian line;
// the game shows the Russian one.
#pragma once

#include <cstdio>
#include <string>
#include <vector>

namespace shell {

inline constexpr const char* kLabelFile = "res/base/msgbase.txt";

struct LabelTable {
  std::vector<std::string> entries;  // record n: entries 2n-2 (English) and 2n-1 (Russian)
};
extern LabelTable labelTable;

// Empties the table and reads fileName; a file that cannot be opened leaves it empty.
void loadLabelTable(const char* fileName);
void clearLabelTable();
// Appends the records of an open list (after the table was emptied).
void readLabelTable(FILE* stream);
// The Russian label of record n (from 1), or a marker: "..." for an empty table, ".0." for n < 1,
// ".Z." when record n is not complete.
const char* labelText(int n);

}  // namespace shell
