// SPDX-FileCopyrightText: 2026 The br-ROVKA developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/lists.h"

#include <cerrno>
#include <cstdlib>

#include "support/files.h"

namespace shell {

static constexpr long kListIntLimit = 1000000000L;

int parseLeadingInts(const std::string& text, int* values, int count) {
  const char* p = text.c_str();
  int read = 0;
  for (; read < count; ++read) {
    while (*p == ' ' || *p == '\t') ++p;
    char* end = nullptr;
    errno = 0;
    long v = std::strtol(p, &end, 10);
    // No number here ends the parse: "12 7 abc" with count 3 stores 12 and 7, leaves values[2]
    // alone and returns 2.
    if (end == p) break;
    // strtol returns the largest or smallest long for numbers out of its range, so the clamp
    // covers those too.
    if (v > kListIntLimit) v = kListIntLimit;
    if (v < -kListIntLimit) v = -kListIntLimit;
    values[read] = static_cast<int>(v);
    p = end;
  }
  return read;
}

int readLineInts(FILE* stream, int* values, int count) {
  std::string line;
  if (!support::readTextLine(stream, line)) return 0;
  return parseLeadingInts(line, values, count);
}

}  // namespace shell
