// SPDX-FileCopyrightText: 2026 The br-ROVKA developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Fuzzes the picture decoders: a TGA or raw file of any bytes is decoded or refused, never read
// outside the bytes it came in, and the TGA check says the same as the TGA decoder.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <memory>

#include "render/image.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
  render::imageErrorReporter = nullptr;  // refusals are expected here, boxes are not
  // An exact-size copy, so a read one byte too far is caught.
  std::unique_ptr<uint8_t[]> bytes(new uint8_t[size > 0 ? size : 1]);
  if (size > 0) std::memcpy(bytes.get(), data, size);
  render::DecodedImage tga = render::decodeTga(bytes.get(), size);
  // The start-up check passes a file exactly when the decoder gives pixels.
  render::DecodedImage info;
  if (render::checkTga(bytes.get(), size, info) != (tga.pixels != nullptr)) std::abort();
  if (tga.pixels) {
    // Touch the last byte of the buffer the decoder says it made.
    std::size_t n = static_cast<std::size_t>(tga.width) * tga.height * (tga.bitsPerPixel / 8);
    volatile uint8_t last = tga.pixels[n - 1];
    (void)last;
  }
  render::DecodedImage raw = render::decodeRawImage(bytes.get(), size);
  (void)raw;
  return 0;
}
