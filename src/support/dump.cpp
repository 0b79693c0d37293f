// SPDX-FileCopyrightText: 2026 The br-ROVKA developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/dump.h"

#include "support/text.h"

namespace support {

// With a null file the line is dropped without a word, so a caller can dump without asking first
// whether one is open.
void dumpInt(DumpWriter& w, const char* name, long long value) {
  if (w.file) std::fprintf(w.file, "%s %lld\n", name, value);
}

void dumpFloat(DumpWriter& w, const char* name, double value) {
  if (w.file) std::fprintf(w.file, "%s %.3f\n", name, value);
}

void dumpText(DumpWriter& w, const char* name, const std::string& cp1251) {
  if (w.file) std::fprintf(w.file, "%s %s\n", name, cp1251ToUtf8(cp1251).c_str());
}

// An empty list still gives its line, with the name alone; 3 and 7 under "a.b" give "a.b 3 7".
void dumpInts(DumpWriter& w, const char* name, const int* values, int count) {
  if (!w.file) return;
  std::fputs(name, w.file);
  for (int i = 0; i < count; ++i) std::fprintf(w.file, " %d", values[i]);
  std::fputc('\n', w.file);
}

}  // namespace support
