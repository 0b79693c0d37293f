// SPDX-FileCopyrightText: 2026 The br-ROVKA developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Picture files: Truevision TGA (types 2 and 10, 24 and 32 bits) and the raw pixel format,
// decoded to RGB or RGBA rows bottom row first, the layout texture uploads take directly.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>

namespace render {

struct DecodedImage {
  std::unique_ptr<uint8_t[]> pixels;  // null when the file was refused
  int width = 0;
  int height = 0;
  int bitsPerPixel = 0;  // 24 (RGB) or 32 (RGBA)
};

inline constexpr const char* kTgaBadType = "Only TGA (Uncompr. RGB) or (RLE RGB) image types";
inline constexpr const char* kTgaBadDepth = "Only TGA (24) or (32) bit pixel";
inline constexpr const char* kTgaNoMemory = "TargaDecode can't allocate memory";

// Where refusals are told: by default a message box (caption "Error", OK). Tests and fuzzers
// replace it; null stays silent.
using ImageErrorReporter = void (*)(const char* message);
extern ImageErrorReporter imageErrorReporter;
void showImageErrorBox(const char* message);
// While held (per thread), a refusal's message is kept, the first one of them, instead of told:
// a worker thread decodes this way and the main thread tells the message when it takes the
// result. Holding again forgets a kept message.
void holdImageRefusals(bool hold);
const char* takeHeldImageRefusal();  // the kept message or null; forgets it
// Tells a refusal's message as the decoders do: to the reporter, or kept while held.
void reportImageRefusal(const char* message);

// Decodes a whole TGA file held in memory. Never reads outside [bytes, bytes + length): a file
// shorter than its header and the pixels it declares is refused without a message, as an
// unreadable file is.
DecodedImage decodeTga(const uint8_t* bytes, std::size_t length);
// The raw format: width, height, bytes per pixel (3 = RGB, else RGBA) as little-endian int32,
// then the pixels already in decoded layout. Short or nonsensical files are refused.
DecodedImage decodeRawImage(const uint8_t* bytes, std::size_t length);
// Check a file as the decoders above would read it, without decoding: the same refusals and
// messages; on success the size and depth go into info (its pixels stay null). True when the
// decoder would give pixels (barring memory).
bool checkTga(const uint8_t* bytes, std::size_t length, DecodedImage& info);
bool checkRawImage(const uint8_t* bytes, std::size_t length, DecodedImage& info);

}  // namespace render
