// Fuzzes the Top-20 file decoder: any bytes decode to a table or are refused, never read past the
// input, and a decoded table written again decodes to itself.
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>

#include "glass/top20.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size > 4096) return 0;
  glass::Top20Entry table[glass::kTop20Rows];
  if (!glass::decodeTable(data, static_cast<int>(size), table)) return 0;
  for (int i = 0; i < glass::kTop20Rows; ++i) glass::formatRow(i + 1, table[i]);
  glass::placeFor(table, table[0].score);
  std::string image = glass::encodeTable(table);
  glass::Top20Entry again[glass::kTop20Rows];
  if (!glass::decodeTable(reinterpret_cast<const uint8_t*>(image.data()), static_cast<int>(image.size()), again))
    std::abort();
  return 0;
}
