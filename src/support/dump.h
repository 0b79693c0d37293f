// SPDX-FileCopyrightText: 2026 The br-ROVKA developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The state dump of the harness: one "record.field value ..." a line.
#pragma once

#include <cstdio>
#include <string>

namespace support {

struct DumpWriter {
  FILE* file = nullptr;
};

void dumpInt(DumpWriter& w, const char* name, long long value);
void dumpFloat(DumpWriter& w, const char* name, double value);
// Text values are written as UTF-8 (converted from Windows-1251), so dumps read as plain text.
void dumpText(DumpWriter& w, const char* name, const std::string& cp1251);
void dumpInts(DumpWriter& w, const char* name, const int* values, int count);

}  // namespace support
