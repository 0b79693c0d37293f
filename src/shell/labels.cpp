#include "shell/labels.h"

#include <cstdio>

#include "shell/lists.h"
#include "support/files.h"

namespace shell {

LabelTable labelTable;

static constexpr int kMinRecords = 2;

void clearLabelTable() { labelTable = LabelTable{}; }

void loadLabelTable(const char* fileName) {
  clearLabelTable();
  FILE* f = support::openTextList(fileName);
  if (!f) return;
  readLabelTable(f);
  std::fclose(f);
}

void readLabelTable(FILE* f) {
  int count = 0;
  readLineInts(f, &count, 1);
  std::string line;
  // The table only grows by lines actually read, so a large count in a short file costs nothing.
  for (int n = 0; count >= kMinRecords && n < count; ++n) {
    if (!support::readTextLine(f, line)) break;  // key or comment
    if (!support::readTextLine(f, line)) break;
    labelTable.entries.push_back(line);          // English
    if (!support::readTextLine(f, line)) break;
    labelTable.entries.push_back(line);          // Russian
  }
}

const char* labelText(int n) {
  const std::vector<std::string>& e = labelTable.entries;
  if (e.empty()) return "...";
  if (n < 1) return ".0.";
  if (static_cast<long long>(n) * 2 > static_cast<long long>(e.size())) return ".Z.";
  return e[static_cast<std::size_t>(n) * 2 - 1].c_str();
}

}  // namespace shell
