// SPDX-FileCopyrightText: 2026 The br-ROVKA developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/text.h"

#include <cstdarg>
#include <cstdio>

namespace support {

// Converts between UTF-8 and Windows-1251 through the table and decoder in the header, and formats
// text. Malformed bytes become U+FFFD, which the code page lacks, so they are dropped here like
// other unmappable characters.
std::string utf8ToCp1251(std::string_view utf8) {
  std::string out;
  out.reserve(utf8.size());
  std::size_t pos = 0;
  while (pos < utf8.size()) {
    int b = cp1251FromCodePoint(decodeUtf8(utf8, pos));
    if (b >= 0) out.push_back(static_cast<char>(b));
  }
  return out;
}

std::string cp1251ToUtf8(std::string_view text) {
  std::string out;
  out.reserve(text.size() * 2);
  for (char ch : text) {
    auto b = static_cast<unsigned char>(ch);
    char32_t c = b < 0x80 ? b : kCp1251High[b - 0x80];
    // Byte 0x98 has a zero table entry and becomes U+FFFD; a real NUL byte stays NUL.
    if (c == 0 && b != 0) c = 0xFFFD;
    if (c < 0x80) {
      out.push_back(static_cast<char>(c));
    } else if (c < 0x800) {
      // Two-byte form: byte 0xC0 maps to U+0410 and gives 0xD0 0x90.
      out.push_back(static_cast<char>(0xC0 | (c >> 6)));
      out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
    } else {
      out.push_back(static_cast<char>(0xE0 | (c >> 12)));
      out.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
      out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
    }
  }
  return out;
}

std::string formatText(const char* format, ...) {
  va_list args;
  va_start(args, format);
  va_list copy;
  // Measuring consumes a va_list, so it runs on a copy and args stays usable for printing.
  va_copy(copy, args);
  int n = std::vsnprintf(nullptr, 0, format, copy);
  va_end(copy);
  std::string out;
  if (n > 0) {
    // One extra char holds vsnprintf's NUL, cut off again afterwards.
    out.resize(static_cast<std::size_t>(n) + 1);
    std::vsnprintf(out.data(), out.size(), format, args);
    out.resize(static_cast<std::size_t>(n));
  }
  va_end(args);
  return out;
}

}  // namespace support
