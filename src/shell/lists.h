// SPDX-FileCopyrightText: 2026 The br-ROVKA developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Reading the plain-text start-up lists line by line: leading integers of a line, the rest ignored.
#pragma once

#include <cstdio>
#include <string>

namespace shell {

// Reads one line and parses up to count integers from its start, separated by blanks; values not
// read keep what they held. Returns how many were read (0 also at the end of the stream). Numbers
// are clamped to +-1000000000 so sums of two of them never overflow an int.
int readLineInts(FILE* stream, int* values, int count);
// Parses up to count leading integers of text, as above.
int parseLeadingInts(const std::string& text, int* values, int count);

}  // namespace shell
