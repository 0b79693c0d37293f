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

// Walks the run-length packets of [in, end) over a picture of width x height pixels of N bytes,
// handing each stretch of one row to put(from, n, run): n pixels read from `from` on, or one pixel
// repeated n times when run; newRow(fileRow) comes before the first stretch of every row after
// the first. The one walk for the decoder and the start-up check, so that they agree on every
// file. False when the data ends early; a raw packet cut by the end of the picture leaves its
// other pixels unread.
template <int N, typename Put, typename NewRow>
bool walkRunLength(const uint8_t* in, const uint8_t* end, int width, int height, Put put, NewRow newRow) {
  int fileRow = 0, left = width;  // pixels still to fill in the current row
  while (fileRow < height) {
    if (in >= end) return false;
    const int header = *in++;
    int count = (header & 0x7F) + 1;
    const bool run = (header & 0x80) != 0;
    while (count > 0 && fileRow < height) {
      int n = count < left ? count : left;
      if (static_cast<std::size_t>(end - in) < static_cast<std::size_t>(run ? 1 : n) * N) return false;
      put(in, n, run);
      if (!run) in += static_cast<std::size_t>(n) * N;
      count -= n;
      left -= n;
      if (left == 0 && ++fileRow < height) {
        newRow(fileRow);
        left = width;
      }
    }
    if (run) in += N;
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
  uint8_t* to = rowStart(0);
  return walkRunLength<N>(
      in, end, width, height,
      [&to](const uint8_t* from, int n, bool run) {
        if (run) {
          for (int i = 0; i < n; ++i, to += N) putPixel<N>(to, from);
        } else {
          for (int i = 0; i < n; ++i, from += N, to += N) putPixel<N>(to, from);
        }
      },
      [&](int fileRow) { to = rowStart(fileRow); });
}

// Whether the run-length data [in, end) fills the picture, walked as decodePixels walks it.
template <int N>
bool runLengthDataComplete(const uint8_t* in, const uint8_t* end, int width, int height) {
  return walkRunLength<N>(in, end, width, height, [](const uint8_t*, int, bool) {}, [](int) {});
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
  if (t.runLength && !(t.depth == 32 ? runLengthDataComplete<4>(data, bytes + length, t.width, t.height)
                                     : runLengthDataComplete<3>(data, bytes + length, t.width, t.height)))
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
