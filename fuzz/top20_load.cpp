// Fuzzes the Top-20 file decoder: any bytes decode to a table or are refused without reading past
// the input, and a table that decodes is formatted, placed and written again to the same scores.
// An input starting with an odd byte (as a real table's version does) is also read as byte
// patches on a valid file, so that files which pass the sum check but carry odd names, dates and
// counters are reached as well.
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>

#include "glass/top20.h"

static void exercise(const uint8_t* bytes, int length) {
  glass::Top20Entry table[glass::kTop20Rows];
  if (!glass::decodeTable(bytes, length, table)) return;
  for (int i = 0; i < glass::kTop20Rows; ++i) glass::formatRow(i + 1, table[i]);
  glass::placeFor(table, table[0].score);
  std::string image = glass::encodeTable(table);
  glass::Top20Entry again[glass::kTop20Rows];
  if (!glass::decodeTable(reinterpret_cast<const uint8_t*>(image.data()), static_cast<int>(image.size()), again))
    std::abort();
  for (int i = 0; i < glass::kTop20Rows; ++i)
    if (again[i].score != table[i].score || std::memcmp(again[i].name, table[i].name, sizeof table[i].name) != 0)
      std::abort();
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size > 4096) return 0;
  exercise(data, static_cast<int>(size));
  if (size == 0 || data[0] % 2 == 0) return 0;
  glass::Top20Entry table[glass::kTop20Rows];
  glass::defaultTable(table);
  std::string image = glass::encodeTable(table);
  for (size_t i = 1; i + 2 < size; i += 3) {
    size_t at = (static_cast<size_t>(data[i]) << 8 | data[i + 1]) % image.size();
    image[at] = static_cast<char>(data[i + 2]);
  }
  exercise(reinterpret_cast<const uint8_t*>(image.data()), static_cast<int>(image.size()));
  return 0;
}
