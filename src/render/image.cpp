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

static DecodedImage refuse(const char* message) {
  if (imageErrorReporter) imageErrorReporter(message);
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
  int fileRow = 0, left = width;  // pixels still to fill in the current row
  uint8_t* to = rowStart(0);
  while (fileRow < height) {
    if (in >= end) return false;
    const int header = *in++;
    int count = (header & 0x7F) + 1;
    const bool run = (header & 0x80) != 0;
    while (count > 0 && fileRow < height) {
      int n = count < left ? count : left;
      if (static_cast<std::size_t>(end - in) < static_cast<std::size_t>(run ? 1 : n) * N) return false;
      if (run) {
        for (int i = 0; i < n; ++i, to += N) putPixel<N>(to, in);
      } else {
        for (int i = 0; i < n; ++i, in += N, to += N) putPixel<N>(to, in);
      }
      count -= n;
      left -= n;
      if (left == 0 && ++fileRow < height) {
        to = rowStart(fileRow);
        left = width;
      }
    }
    if (run) in += N;
  }
  return true;
}

}  // namespace

DecodedImage decodeTga(const uint8_t* bytes, std::size_t length) {
  if (!bytes || length < kTgaHeaderBytes) return {};
  int idLength = bytes[0];
  int colourMapType = bytes[1];
  int imageType = bytes[2];
  int width = bytes[12] | (bytes[13] << 8);
  int height = bytes[14] | (bytes[15] << 8);
  int depth = bytes[16];
  bool topFirst = (bytes[17] & kTgaTopFirstBit) != 0;
  if (imageType != 2 && imageType != 10) return refuse(kTgaBadType);
  if (colourMapType != 0 || (depth != 24 && depth != 32)) return refuse(kTgaBadDepth);
  if (width == 0 || height == 0) return {};

  const std::size_t pixelBytes = depth == 32 ? 4 : 3;
  const std::size_t pixelCount = static_cast<std::size_t>(width) * static_cast<std::size_t>(height);
  const std::size_t start = kTgaHeaderBytes + static_cast<std::size_t>(idLength);
  if (start > length) return {};
  const std::size_t available = length - start;
  // Refuse files too short for what they declare before asking for the memory: an uncompressed
  // file needs every pixel, a run-length file at least one packet per 128 pixels.
  if (imageType == 2 && available / pixelBytes < pixelCount) return {};
  if (imageType == 10 && available / (pixelBytes + 1) < (pixelCount + 127) / 128) return {};

  std::unique_ptr<uint8_t[]> out = allocatePixels(pixelCount * pixelBytes);
  if (!out) return refuse(kTgaNoMemory);

  // The result holds the bottom row first; pictures too small or too wide for the flip keep the
  // top row first, as the flip would otherwise have reordered them.
  const bool flipped = height >= 2 && width < kFlipLimitWidth;
  const bool ok = pixelBytes == 4 ? decodePixels<4>(bytes + start, bytes + length, out.get(), width, height,
                                                    imageType == 10, topFirst != flipped)
                                  : decodePixels<3>(bytes + start, bytes + length, out.get(), width, height,
                                                    imageType == 10, topFirst != flipped);
  if (!ok) return {};
  DecodedImage image;
  image.pixels = std::move(out);
  image.width = width;
  image.height = height;
  image.bitsPerPixel = depth;
  return image;
}

static int32_t readLe32(const uint8_t* p) {
  return static_cast<int32_t>(static_cast<uint32_t>(p[0]) | (static_cast<uint32_t>(p[1]) << 8) |
                              (static_cast<uint32_t>(p[2]) << 16) | (static_cast<uint32_t>(p[3]) << 24));
}

DecodedImage decodeRawImage(const uint8_t* bytes, std::size_t length) {
  static constexpr std::size_t kRawHeaderBytes = 12;
  if (!bytes || length < kRawHeaderBytes) return {};
  int32_t width = readLe32(bytes), height = readLe32(bytes + 4), bytesPerPixel = readLe32(bytes + 8);
  if (width <= 0 || height <= 0) return {};
  const std::size_t pixelBytes = bytesPerPixel == 3 ? 3 : 4;
  const std::size_t available = (length - kRawHeaderBytes) / pixelBytes;
  if (available / static_cast<std::size_t>(width) < static_cast<std::size_t>(height)) {
    support::logMessage("\n  raw picture shorter than its %dx%d pixels", width, height);
    return {};
  }
  const std::size_t size = static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * pixelBytes;
  std::unique_ptr<uint8_t[]> out = allocatePixels(size);
  if (!out) return {};
  std::memcpy(out.get(), bytes + kRawHeaderBytes, size);
  DecodedImage image;
  image.pixels = std::move(out);
  image.width = width;
  image.height = height;
  image.bitsPerPixel = pixelBytes == 3 ? 24 : 32;
  return image;
}

}  // namespace render
