// SPDX-FileCopyrightText: 2026 The br-ROVKA developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Windows-1251 text: conversion from and to UTF-8, at compile time for literals.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace support {

// Unicode code point of each Windows-1251 byte from 0x80 to 0xFF (0 where the code page has none).
inline constexpr char32_t kCp1251High[128] = {
    0x0402, 0x0403, 0x201A, 0x0453, 0x201E, 0x2026, 0x2020, 0x2021,
    0x20AC, 0x2030, 0x0409, 0x2039, 0x040A, 0x040C, 0x040B, 0x040F,
    0x0452, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
    0x0000, 0x2122, 0x0459, 0x203A, 0x045A, 0x045C, 0x045B, 0x045F,
    0x00A0, 0x040E, 0x045E, 0x0408, 0x00A4, 0x0490, 0x00A6, 0x00A7,
    0x0401, 0x00A9, 0x0404, 0x00AB, 0x00AC, 0x00AD, 0x00AE, 0x0407,
    0x00B0, 0x00B1, 0x0406, 0x0456, 0x0491, 0x00B5, 0x00B6, 0x00B7,
    0x0451, 0x2116, 0x0454, 0x00BB, 0x0458, 0x0405, 0x0455, 0x0457,
    0x0410, 0x0411, 0x0412, 0x0413, 0x0414, 0x0415, 0x0416, 0x0417,
    0x0418, 0x0419, 0x041A, 0x041B, 0x041C, 0x041D, 0x041E, 0x041F,
    0x0420, 0x0421, 0x0422, 0x0423, 0x0424, 0x0425, 0x0426, 0x0427,
    0x0428, 0x0429, 0x042A, 0x042B, 0x042C, 0x042D, 0x042E, 0x042F,
    0x0430, 0x0431, 0x0432, 0x0433, 0x0434, 0x0435, 0x0436, 0x0437,
    0x0438, 0x0439, 0x043A, 0x043B, 0x043C, 0x043D, 0x043E, 0x043F,
    0x0440, 0x0441, 0x0442, 0x0443, 0x0444, 0x0445, 0x0446, 0x0447,
    0x0448, 0x0449, 0x044A, 0x044B, 0x044C, 0x044D, 0x044E, 0x044F,
};

// Windows-1251 byte for a code point; -1 when the code page lacks it.
constexpr int cp1251FromCodePoint(char32_t c) {
  if (c < 0x80) return static_cast<int>(c);
  if (c >= 0x0410 && c <= 0x044F) return static_cast<int>(c - 0x0410 + 0xC0);
  for (int i = 0; i < 128; ++i)
    if (kCp1251High[i] == c && c != 0) return 0x80 + i;
  return -1;
}

// Decodes one UTF-8 sequence at text[pos]; advances pos. Malformed bytes decode as U+FFFD.
constexpr char32_t decodeUtf8(std::string_view text, std::size_t& pos) {
  auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
  unsigned char b0 = byte(pos);
  if (b0 < 0x80) {
    ++pos;
    return b0;
  }
  int extra = (b0 & 0xE0) == 0xC0 ? 1 : (b0 & 0xF0) == 0xE0 ? 2 : (b0 & 0xF8) == 0xF0 ? 3 : 0;
  if (extra == 0 || pos + extra >= text.size()) {
    ++pos;
    return 0xFFFD;
  }
  char32_t c = b0 & (0x3F >> extra);
  for (int i = 1; i <= extra; ++i) {
    if ((byte(pos + i) & 0xC0) != 0x80) {
      ++pos;
      return 0xFFFD;
    }
    c = (c << 6) | (byte(pos + i) & 0x3F);
  }
  pos += extra + 1;
  return c;
}

// UTF-8 to Windows-1251; characters the code page lacks are dropped.
std::string utf8ToCp1251(std::string_view utf8);
// Windows-1251 to UTF-8.
std::string cp1251ToUtf8(std::string_view text);

// A string literal converted to Windows-1251 at compile time: "снеговик"_cp is a const char*
// to static storage holding the Windows-1251 bytes, NUL-terminated.
template <std::size_t N>
struct Utf8Literal {
  char bytes[N]{};
  consteval Utf8Literal(const char (&s)[N]) {
    for (std::size_t i = 0; i < N; ++i) bytes[i] = s[i];
  }
};

template <std::size_t N>
struct Cp1251Bytes {
  char data[N]{};
};

template <Utf8Literal S>
consteval auto convertLiteral() {
  Cp1251Bytes<sizeof(S.bytes)> out{};
  std::string_view in(S.bytes, sizeof(S.bytes) - 1);
  std::size_t pos = 0, n = 0;
  while (pos < in.size()) {
    int b = cp1251FromCodePoint(decodeUtf8(in, pos));
    if (b < 0) throw "character outside Windows-1251";  // a compile error in a consteval context
    out.data[n++] = static_cast<char>(b);
  }
  out.data[n] = 0;
  return out;
}

template <Utf8Literal S>
inline constexpr auto kCp1251Literal = convertLiteral<S>();

template <Utf8Literal S>
constexpr const char* operator""_cp() {
  return kCp1251Literal<S>.data;
}

// Formats printf-style into a std::string (the caller's format is a literal).
std::string formatText(const char* format, ...) __attribute__((format(printf, 1, 2)));

}  // namespace support

using support::operator""_cp;
