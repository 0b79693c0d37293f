// SPDX-FileCopyrightText: 2026 The br-ROVKA developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "render/image.h"

#include <algorithm>
#include <bit>
#include <cstring>
#include <new>

#include "platform/platform.h"
#include "support/log.h"

namespace render {

ImageErrorReporter imageErrorReporter = showImageErrorBox;

static constexpr std::size_t kTgaHeaderBytes = 18;
static constexpr int kTgaTopFirstBit = 0x20;
static constexpr int kFlipLimitWidth = 32768;  // wider pictures are left as decoded (a 16-bit signed width)

void showImageErrorBox(const char* message) { platform::messageBox(message, "Error", platform::MB_OK); }

// A thread that holds refusals keeps the first one here instead of telling it.
static thread_local bool holdingRefusals = false;
static thread_local const char* heldRefusal = nullptr;

void holdImageRefusals(bool hold) {
  holdingRefusals = hold;
  heldRefusal = nullptr;
}

const char* takeHeldImageRefusal() {
  const char* message = heldRefusal;
  heldRefusal = nullptr;
  return message;
}

void reportImageRefusal(const char* message) {
  if (holdingRefusals) {
    if (!heldRefusal) heldRefusal = message;
    return;
  }
  if (imageErrorReporter) imageErrorReporter(message);
}

static DecodedImage refuse(const char* message) {
  reportImageRefusal(message);
  return {};
}

static std::unique_ptr<uint8_t[]> allocatePixels(std::size_t bytes) {
  return std::unique_ptr<uint8_t[]>(new (std::nothrow) uint8_t[bytes > 0 ? bytes : 1]);
}

namespace {

static_assert(std::endian::native == std::endian::little, "the pixel swap below reads words little-endian");

// Copies one BGR(A) pixel as RGB(A).
template <int N>
inline void putPixel(uint8_t* to, const uint8_t* from) {
  if constexpr (N == 4) {
    // One word in, one word out: blue and red change places.
    uint32_t p;
    std::memcpy(&p, from, 4);
    p = (p & 0xFF00FF00u) | ((p >> 16) & 0xFFu) | ((p & 0xFFu) << 16);
    std::memcpy(to, &p, 4);
  } else {
    to[0] = from[2];
    to[1] = from[1];
    to[2] = from[0];
  }
}

// Walks the run-length packets of [in, end) until they have given pixelCount pixels, handing each
// packet to put(from, n, run): n pixels read from `from` on, or when run the one pixel there
// repeated n times. A packet that passes the end of the picture is cut there, its other pixels
// left unread. The one walk of both the decoder and the start-up check, so that they agree on
// every file. False when the data ends before the picture is full.
template <int N, typename Put>
bool walkRunLength(const uint8_t* in, const uint8_t* end, std::size_t pixelCount, Put put) {
  std::size_t filled = 0;
  while (filled < pixelCount) {
    if (in >= end) return false;
    const int header = *in++;
    const bool run = (header & 0x80) != 0;
    std::size_t n = static_cast<std::size_t>(header & 0x7F) + 1;
    if (n > pixelCount - filled) n = pixelCount - filled;
    const std::size_t bytes = run ? N : n * N;
    if (static_cast<std::size_t>(end - in) < bytes) return false;
    put(in, n, run);
    in += bytes;
    filled += n;
  }
  return true;
}

// Decodes the pixel data [in, end) into out. File rows go to buffer rows in order when
// sameOrder, else from the last buffer row up. False when the data ends early.
template <int N>
bool decodePixels(const uint8_t* in, const uint8_t* end, uint8_t* out, int width, int height, bool runLength,
                  bool sameOrder) {
  const std::size_t rowBytes = static_cast<std::size_t>(width) * N;
  auto rowStart = [&](int fileRow) {
    int row = sameOrder ? fileRow : height - 1 - fileRow;
    return out + static_cast<std::size_t>(row) * rowBytes;
  };
  if (!runLength) {
    for (int fileRow = 0; fileRow < height; ++fileRow) {
      uint8_t* to = rowStart(fileRow);
      for (int x = 0; x < width; ++x, in += N, to += N) putPixel<N>(to, in);
    }
    return true;
  }
  int fileRow = 0;
  std::size_t left = static_cast<std::size_t>(width);  // pixels still to fill in the current row
  uint8_t* to = rowStart(0);
  // A packet may cross rows; the walk never gives more pixels than the picture has.
  auto put = [&](const uint8_t* from, std::size_t n, bool run) {
    while (n > 0) {
      const std::size_t k = n < left ? n : left;
      if (run) {
        for (std::size_t i = 0; i < k; ++i, to += N) putPixel<N>(to, from);
      } else {
        for (std::size_t i = 0; i < k; ++i, from += N, to += N) putPixel<N>(to, from);
      }
      n -= k;
      left -= k;
      if (left == 0 && ++fileRow < height) {
        to = rowStart(fileRow);
        left = static_cast<std::size_t>(width);
      }
    }
  };
  const std::size_t pixelCount = static_cast<std::size_t>(width) * static_cast<std::size_t>(height);
  return walkRunLength<N>(in, end, pixelCount, put);
}

// Whether the run-length data [in, end) fills a picture of pixelCount pixels, walked as
// decodePixels walks it.
template <int N>
bool runLengthDataComplete(const uint8_t* in, const uint8_t* end, std::size_t pixelCount) {
  return walkRunLength<N>(in, end, pixelCount, [](const uint8_t*, std::size_t, bool) {});
}

}  // namespace

namespace {

// What a TGA header says, once it has passed the checks every reader of the file makes.
struct TgaLayout {
  int width = 0, height = 0, depth = 0;
  bool runLength = false, topFirst = false;
  std::size_t start = 0;  // first byte of the pixel data
};

// Reads and checks the header of a file held in memory; false when the file is refused (the two
// kinds of refusal that have a message are told here).
bool readTgaLayout(const uint8_t* bytes, std::size_t length, TgaLayout& t) {
  if (!bytes || length < kTgaHeaderBytes) return false;
  int idLength = bytes[0];
  int colourMapType = bytes[1];
  int imageType = bytes[2];
  t.width = bytes[12] | (bytes[13] << 8);
  t.height = bytes[14] | (bytes[15] << 8);
  t.depth = bytes[16];
  t.topFirst = (bytes[17] & kTgaTopFirstBit) != 0;
  t.runLength = imageType == 10;
  if (imageType != 2 && imageType != 10) {
    reportImageRefusal(kTgaBadType);
    return false;
  }
  if (colourMapType != 0 || (t.depth != 24 && t.depth != 32)) {
    reportImageRefusal(kTgaBadDepth);
    return false;
  }
  if (t.width == 0 || t.height == 0) return false;
  const std::size_t pixelBytes = t.depth == 32 ? 4 : 3;
  const std::size_t pixelCount = static_cast<std::size_t>(t.width) * static_cast<std::size_t>(t.height);
  t.start = kTgaHeaderBytes + static_cast<std::size_t>(idLength);
  if (t.start > length) return false;
  const std::size_t available = length - t.start;
  // Refuse files too short for what they declare before asking for the memory: an uncompressed
  // file needs every pixel, a run-length file at least one packet per 128 pixels.
  if (!t.runLength && available / pixelBytes < pixelCount) return false;
  if (t.runLength && available / (pixelBytes + 1) < (pixelCount + 127) / 128) return false;
  return true;
}

}  // namespace

DecodedImage decodeTga(const uint8_t* bytes, std::size_t length) {
  TgaLayout t;
  if (!readTgaLayout(bytes, length, t)) return {};
  const std::size_t pixelBytes = t.depth == 32 ? 4 : 3;
  const std::size_t pixelCount = static_cast<std::size_t>(t.width) * static_cast<std::size_t>(t.height);
  std::unique_ptr<uint8_t[]> out = allocatePixels(pixelCount * pixelBytes);
  if (!out) return refuse(kTgaNoMemory);

  // The result holds the bottom row first; pictures too small or too wide for the flip keep the
  // top row first, as the flip would otherwise have reordered them.
  const bool flipped = t.height >= 2 && t.width < kFlipLimitWidth;
  const bool sameOrder = t.topFirst != flipped;
  const uint8_t* data = bytes + t.start;
  const bool ok = pixelBytes == 4
                      ? decodePixels<4>(data, bytes + length, out.get(), t.width, t.height, t.runLength, sameOrder)
                      : decodePixels<3>(data, bytes + length, out.get(), t.width, t.height, t.runLength, sameOrder);
  if (!ok) return {};
  DecodedImage image;
  image.pixels = std::move(out);
  image.width = t.width;
  image.height = t.height;
  image.bitsPerPixel = t.depth;
  return image;
}

bool checkTga(const uint8_t* bytes, std::size_t length, DecodedImage& info) {
  TgaLayout t;
  if (!readTgaLayout(bytes, length, t)) return false;
  const uint8_t* data = bytes + t.start;
  const std::size_t pixelCount = static_cast<std::size_t>(t.width) * static_cast<std::size_t>(t.height);
  if (t.runLength && !(t.depth == 32 ? runLengthDataComplete<4>(data, bytes + length, pixelCount)
                                     : runLengthDataComplete<3>(data, bytes + length, pixelCount)))
    return false;
  info.pixels.reset();
  info.width = t.width;
  info.height = t.height;
  info.bitsPerPixel = t.depth;
  return true;
}

static int32_t readLe32(const uint8_t* p) {
  return static_cast<int32_t>(static_cast<uint32_t>(p[0]) | (static_cast<uint32_t>(p[1]) << 8) |
                              (static_cast<uint32_t>(p[2]) << 16) | (static_cast<uint32_t>(p[3]) << 24));
}

// The raw header's size and depth, when the data holds every pixel it declares.
static bool readRawLayout(const uint8_t* bytes, std::size_t length, DecodedImage& info) {
  static constexpr std::size_t kRawHeaderBytes = 12;
  if (!bytes || length < kRawHeaderBytes) return false;
  int32_t width = readLe32(bytes), height = readLe32(bytes + 4), bytesPerPixel = readLe32(bytes + 8);
  if (width <= 0 || height <= 0) return false;
  const std::size_t pixelBytes = bytesPerPixel == 3 ? 3 : 4;
  const std::size_t available = (length - kRawHeaderBytes) / pixelBytes;
  if (available / static_cast<std::size_t>(width) < static_cast<std::size_t>(height)) {
    support::logMessage("\n  raw picture shorter than its %dx%d pixels", width, height);
    return false;
  }
  info.width = width;
  info.height = height;
  info.bitsPerPixel = pixelBytes == 3 ? 24 : 32;
  return true;
}

DecodedImage decodeRawImage(const uint8_t* bytes, std::size_t length) {
  static constexpr std::size_t kRawHeaderBytes = 12;
  DecodedImage image;
  if (!readRawLayout(bytes, length, image)) return {};
  const std::size_t size = static_cast<std::size_t>(image.width) * static_cast<std::size_t>(image.height) *
                           static_cast<std::size_t>(image.bitsPerPixel / 8);
  image.pixels = allocatePixels(size);
  if (!image.pixels) return {};
  std::memcpy(image.pixels.get(), bytes + kRawHeaderBytes, size);
  return image;
}

bool checkRawImage(const uint8_t* bytes, std::size_t length, DecodedImage& info) {
  info.pixels.reset();
  return readRawLayout(bytes, length, info);
}

}  // namespace render
