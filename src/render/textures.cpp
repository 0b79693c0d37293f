#include "render/textures.h"

#include <GL/gl.h>
#include <GL/glu.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <new>

#include "render/image.h"
#include "render/prefetch.h"
#include "render/still.h"
#include "support/files.h"
#include "support/log.h"

namespace render {

TextureTable textureTable;

static constexpr int kMaxSlot = kTextureSlots - 1;
static constexpr int kMaxMipLevels = 999;
// Modes 4..7: the smallest side the picture needs for hand-made levels.
static constexpr int kHandMadeMinSide[4] = {16, 32, 64, 128};
static constexpr std::size_t kStripTexels = 64 * 1024;  // texels widened and uploaded at a time

// The integer at the start of a line (after blanks); false when there is none.
static bool leadingInt(const std::string& line, int& value) {
  const char* p = line.c_str();
  while (*p == ' ' || *p == '\t') ++p;
  char* end = nullptr;
  long v = std::strtol(p, &end, 10);
  if (end == p) return false;
  if (v > 1000000L) v = 1000000L;
  if (v < -1000000L) v = -1000000L;
  value = static_cast<int>(v);
  return true;
}

static int clampSlot(int slot) { return slot < 0 ? 0 : slot > kMaxSlot ? kMaxSlot : slot; }

bool hasThreeLetterExtension(const std::string& name) {
  return name.size() > 4 && name[name.size() - 4] == '.';
}

int loadImageFile(TextureSlot& slot, const char* fileName) {
  DecodedImage image;
  if (!fileName) return 0;
  if (takePrefetchedImage(fileName, image)) {
    slot.pixels.reset();
  } else {
    support::ByteReader file;
    if (!support::loadFile(file, fileName, nullptr, nullptr)) return 0;
    slot.pixels.reset();
    const auto* bytes = file.data.get();
    auto length = static_cast<std::size_t>(file.length);
    image = hasThreeLetterExtension(fileName) ? decodeTga(bytes, length) : decodeRawImage(bytes, length);
  }
  if (!image.pixels) return 0;
  slot.pixels = std::move(image.pixels);
  slot.width = image.width;
  slot.height = image.height;
  slot.bitsPerPixel = image.bitsPerPixel;
  return 1;
}

int checkImageFile(TextureSlot& slot, const char* fileName) {
  if (!fileName) return 0;
  DecodedImage info;
  bool ok = false;
  if (!takePrefetchedCheck(fileName, info, ok)) {
    support::ByteReader file;
    if (!support::loadFile(file, fileName, nullptr, nullptr)) return 0;
    const auto* bytes = file.data.get();
    auto length = static_cast<std::size_t>(file.length);
    ok = hasThreeLetterExtension(fileName) ? checkTga(bytes, length, info) : checkRawImage(bytes, length, info);
  }
  if (!ok) return 0;
  slot.width = info.width;
  slot.height = info.height;
  slot.bitsPerPixel = info.bitsPerPixel;
  return 1;
}

static GLenum formatOf(int bitsPerPixel) { return bitsPerPixel == 32 ? GL_RGBA : GL_RGB; }

// Replaces levels 1..mode-1 by the files NAME1.tga, NAME2.tga ... beside NAME.tga; the last one
// also fills every smaller level. A level file that is missing or of the wrong size is skipped.
static void uploadHandMadeLevels(const std::string& baseName, int mode, int width, int height) {
  if (baseName.size() <= 4) return;
  std::string stem = baseName.substr(0, baseName.size() - 4);
  int w = width, h = height;
  for (int level = 1; level < mode && level <= kMaxMipLevels; ++level) {
    w = w > 1 ? w / 2 : 1;
    h = h > 1 ? h / 2 : 1;
    std::string name = stem + std::to_string(level) + ".tga";
    support::ByteReader file;
    if (!support::loadFile(file, name.c_str(), nullptr, nullptr)) continue;
    DecodedImage image = decodeTga(file.data.get(), static_cast<std::size_t>(file.length));
    if (!image.pixels) continue;
    if (image.width != w || image.height != h) {
      support::logMessage("\n  mip level %s is %dx%d, not %dx%d", name.c_str(), image.width, image.height, w, h);
      continue;
    }
    GLenum format = formatOf(image.bitsPerPixel);
    glTexImage2D(GL_TEXTURE_2D, level, static_cast<GLint>(format), w, h, 0, format, GL_UNSIGNED_BYTE,
                 image.pixels.get());
    if (level == mode - 1) {
      // Smaller levels repeat the last picture; each needs fewer bytes than it holds.
      int lw = w, lh = h;
      for (int further = level + 1; further <= kMaxMipLevels && (lw > 1 || lh > 1); ++further) {
        lw = lw > 1 ? lw / 2 : 1;
        lh = lh > 1 ? lh / 2 : 1;
        glTexImage2D(GL_TEXTURE_2D, further, static_cast<GLint>(format), lw, lh, 0, format, GL_UNSIGNED_BYTE,
                     image.pixels.get());
      }
    }
  }
}

static bool powerOfTwo(int v) { return v > 0 && (v & (v - 1)) == 0; }

bool hasGLExtension(const char* name) {
  const char* all = reinterpret_cast<const char*>(glGetString(GL_EXTENSIONS));
  if (!all) return false;
  std::size_t n = std::strlen(name);
  for (const char* p = std::strstr(all, name); p; p = std::strstr(p + n, name))
    if ((p == all || p[-1] == ' ') && (p[n] == ' ' || p[n] == 0)) return true;
  return false;
}

bool npotTextures() {
  const char* version = reinterpret_cast<const char*>(glGetString(GL_VERSION));
  return (version && version[0] >= '2' && version[0] <= '9') || hasGLExtension("GL_ARB_texture_non_power_of_two");
}

int nextPowerOfTwo(int v) {
  int p = 1;
  while (p < v) p <<= 1;
  return p;
}

// The next smaller level of a w x h picture of n bytes per pixel: each texel the rounded mean of
// the 2 x 2 texels above it, or of the two along the longer side once a side is 1 (as GLU makes
// them). from and to may be the same buffer.
static void halveLevel(const uint8_t* from, int w, int h, int n, uint8_t* to) {
  const int w2 = w > 1 ? w / 2 : 1, h2 = h > 1 ? h / 2 : 1;
  const std::size_t row = static_cast<std::size_t>(w) * static_cast<std::size_t>(n);
  for (int y = 0; y < h2; ++y) {
    const uint8_t* a = from + static_cast<std::size_t>(h > 1 ? 2 * y : y) * row;
    uint8_t* out = to + static_cast<std::size_t>(y) * static_cast<std::size_t>(w2) * static_cast<std::size_t>(n);
    if (w > 1 && h > 1) {
      const uint8_t* b = a + row;
      for (int x = 0; x < w2; ++x, a += 2 * n, b += 2 * n)
        for (int c = 0; c < n; ++c) *out++ = static_cast<uint8_t>((a[c] + a[c + n] + b[c] + b[c + n] + 2) / 4);
    } else {
      const std::size_t step = w > 1 ? static_cast<std::size_t>(n) : row;  // the pair's other texel
      for (int x = 0; x < w2; ++x, a += w > 1 ? 2 * n : n)
        for (int c = 0; c < n; ++c) *out++ = static_cast<uint8_t>((a[c] + a[c + step]) / 2);
    }
  }
}

// Uploads one level. Three-byte rows go in strips widened to four bytes: the driver keeps an RGB
// texture in four bytes a texel anyway and copies four-byte rows straight in, where it would
// convert three-byte data texel by texel; a strip at a time adds almost nothing to memory.
static void uploadLevel(int level, GLenum format, int w, int h, int bytesPerPixel, const uint8_t* pixels) {
  const auto internal = static_cast<GLint>(format);
  const std::size_t rowTexels = static_cast<std::size_t>(w);
  const int stripRows = static_cast<int>(kStripTexels / rowTexels) > 0 ? static_cast<int>(kStripTexels / rowTexels) : 1;
  std::unique_ptr<uint8_t[]> strip;
  if (bytesPerPixel == 3) strip.reset(new (std::nothrow) uint8_t[rowTexels * static_cast<std::size_t>(stripRows) * 4]);
  if (!strip) {
    glTexImage2D(GL_TEXTURE_2D, level, internal, w, h, 0, formatOf(bytesPerPixel * 8), GL_UNSIGNED_BYTE, pixels);
    return;
  }
  glTexImage2D(GL_TEXTURE_2D, level, internal, w, h, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
  for (int y = 0; y < h; y += stripRows) {
    const int rows = h - y < stripRows ? h - y : stripRows;
    const uint8_t* from = pixels + static_cast<std::size_t>(y) * rowTexels * 3;
    uint8_t* to = strip.get();
    for (std::size_t i = 0, n = rowTexels * static_cast<std::size_t>(rows); i < n; ++i, from += 3, to += 4) {
      to[0] = from[0];
      to[1] = from[1];
      to[2] = from[2];
      to[3] = 0xFF;
    }
    glTexSubImage2D(GL_TEXTURE_2D, level, 0, y, w, rows, GL_RGBA, GL_UNSIGNED_BYTE, strip.get());
  }
}

// Uploads level 0 and every smaller level down to 1 x 1. Power-of-two pictures are halved here;
// others go through GLU, which first scales them to a power of two. True when the levels are in.
static bool uploadWithMipmaps(const TextureSlot& slot, GLenum format) {
  const int w0 = slot.width, h0 = slot.height, n = slot.bitsPerPixel / 8;
  GLint maxSide = 0;
  glGetIntegerv(GL_MAX_TEXTURE_SIZE, &maxSide);
  if (!powerOfTwo(w0) || !powerOfTwo(h0) || w0 > maxSide || h0 > maxSide) {
    return gluBuild2DMipmaps(GL_TEXTURE_2D, static_cast<GLint>(format), w0, h0, format, GL_UNSIGNED_BYTE,
                             slot.pixels.get()) == 0;
  }
  uploadLevel(0, format, w0, h0, n, slot.pixels.get());
  if (w0 == 1 && h0 == 1) return true;
  const int w1 = w0 > 1 ? w0 / 2 : 1, h1 = h0 > 1 ? h0 / 2 : 1;
  std::unique_ptr<uint8_t[]> level(new (std::nothrow) uint8_t[static_cast<std::size_t>(w1) * h1 * n]);
  if (!level) return false;
  halveLevel(slot.pixels.get(), w0, h0, n, level.get());
  int w = w1, h = h1;
  for (int index = 1;; ++index) {
    uploadLevel(index, format, w, h, n, level.get());
    if (w == 1 && h == 1) break;
    halveLevel(level.get(), w, h, n, level.get());
    w = w > 1 ? w / 2 : 1;
    h = h > 1 ? h / 2 : 1;
  }
  return true;
}

// Whether an upload gives the slot mipmaps: a positive mode, and a picture big enough
// for hand-made levels when the mode has them.
static int takesMipmaps(int mipMode, int width, int height) {
  if (mipMode <= 0) return 0;
  int minSide = mipMode >= 4 && mipMode <= 7 ? kHandMadeMinSide[mipMode - 4] : 1;
  return width >= minSide && height >= minSide ? 1 : 0;
}

// Uploads slot.pixels into the slot's texture name (made here when it has none).
static void uploadPixels(TextureTable& table, TextureSlot& slot, int mipMode) {
  if (slot.glName == 0) glGenTextures(1, &slot.glName);
  glBindTexture(GL_TEXTURE_2D, slot.glName);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_REPEAT);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_REPEAT);
  glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
  const GLenum format = formatOf(slot.bitsPerPixel);
  slot.hasMipmaps = 0;
  if (takesMipmaps(mipMode, slot.width, slot.height)) {
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    // Level 0 and the levels below share one internal format, or they would not make one texture.
    if (uploadWithMipmaps(slot, format)) {
      slot.hasMipmaps = 1;
      if (mipMode >= 4 && mipMode <= 7) uploadHandMadeLevels(table.currentTextureName, mipMode, slot.width, slot.height);
    }
  }
  if (!slot.hasMipmaps) {
    GLint filter = slot.bitsPerPixel == 24 ? GL_NEAREST : GL_LINEAR;
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, filter);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, filter);
  }
  if (!slot.hasMipmaps) uploadLevel(0, format, slot.width, slot.height, slot.bitsPerPixel / 8, slot.pixels.get());
}

int createTexture(TextureTable& table, TextureSlot& slot, int mipMode, int freePixels) {
  if (!slot.pixels || (slot.bitsPerPixel != 24 && slot.bitsPerPixel != 32)) return 0;
  if (slot.glName) glDeleteTextures(1, &slot.glName);
  slot.glName = 0;
  slot.fileName.clear();
  slot.source.clear();
  slot.screensDrawn = 0;
  uploadPixels(table, slot, mipMode);
  if (freePixels) slot.pixels.reset();
  return slot.glName != 0 ? 1 : 0;
}

void deferTexture(TextureSlot& slot, const char* fileName, int mipMode) {
  if (slot.glName) glDeleteTextures(1, &slot.glName);
  slot.glName = 0;
  glGenTextures(1, &slot.glName);
  slot.pixels.reset();
  slot.fileName = fileName ? fileName : "";
  slot.source.clear();
  slot.screensDrawn = 0;  // a new picture; a release keeps what it knew
  slot.mipMode = mipMode;
  slot.hasMipmaps = takesMipmaps(mipMode, slot.width, slot.height);
}

// The first bind of a deferred slot: decode the picture and upload it. A picture that can no
// longer be read (changed since start-up) leaves the slot empty, so it is drawn without it.
static void uploadDeferred(TextureSlot& slot) {
  std::string name = std::move(slot.fileName);
  slot.fileName.clear();
  const int width = slot.width, height = slot.height, bits = slot.bitsPerPixel;
  std::string savedName = std::move(textureTable.currentTextureName);
  textureTable.currentTextureName = name;
  // In play a refusal goes to the log, not into a message box over the game.
  holdImageRefusals(true);
  const bool ok = loadImageFile(slot, name.c_str()) && slot.width == width && slot.height == height &&
                  slot.bitsPerPixel == bits;
  if (ok) uploadPixels(textureTable, slot, slot.mipMode);
  const char* refusal = takeHeldImageRefusal();
  holdImageRefusals(false);
  textureTable.currentTextureName = std::move(savedName);
  slot.pixels.reset();
  if (ok && refusal) support::logMessage("\n  a mip level of %s: %s", name.c_str(), refusal);
  if (ok) slot.source = name;
  if (!ok) {
    support::logMessage("\n  picture %s changed since start-up (%s); its slot stays empty", name.c_str(),
                        refusal ? refusal : "unreadable");
    if (slot.glName) glDeleteTextures(1, &slot.glName);
    slot.glName = 0;
    slot.hasMipmaps = 0;
  }
}

bool readTextureList(const char* listFileName, std::vector<TextureListEntry>& entries) {
  entries.clear();
  FILE* list = support::openTextList(listFileName);
  if (!list) return false;
  std::string line;
  int count = 0;
  support::readTextLine(list, line);  // a title
  if (!support::readTextLine(list, line) || !leadingInt(line, count)) {
    std::fclose(list);
    return false;
  }
  if (count > kTextureSlots) count = kTextureSlots;
  bool named[kTextureSlots] = {};
  for (int index = 0; index < count; ++index) {
    TextureListEntry& entry = entries.emplace_back();
    support::readTextLine(list, line);  // a comment line
    if (!support::readTextLine(list, line) || !leadingInt(line, entry.slot)) break;
    entry.slot = clampSlot(entry.slot);
    entry.held = TextureListEntry::kSlot;
    if (named[entry.slot]) break;
    named[entry.slot] = true;
    if (!support::readTextLine(list, line)) break;
    entry.fileName = support::trimBlanks(line);
    entry.held = TextureListEntry::kSlotAndName;
    if (!support::readTextLine(list, line) || !leadingInt(line, entry.mipMode)) break;
    entry.held = TextureListEntry::kWhole;
  }
  std::fclose(list);
  return true;
}

int loadTextureList(TextureTable& table, const char* listFileName) {
  std::vector<TextureListEntry> entries;
  if (!readTextureList(listFileName, entries)) return 0;
  int lastSlot = -1;
  int result = 1;
  for (const TextureListEntry& entry : entries) {
    result = 0;
    if (entry.held == TextureListEntry::kNothing) break;
    lastSlot = entry.slot;
    TextureSlot& slot = table.slots[entry.slot];
    if (slot.glName) {
      support::logMessage("\n  texture slot %d is listed twice", entry.slot);
      break;
    }
    if (entry.held == TextureListEntry::kSlot) break;
    table.currentTextureName = entry.fileName;
    if (!checkImageFile(slot, table.currentTextureName.c_str())) {
      support::logMessage("\n  cannot load picture %s", table.currentTextureName.c_str());
      break;
    }
    if (entry.held != TextureListEntry::kWhole) break;
    deferTexture(slot, table.currentTextureName.c_str(), entry.mipMode);
    result = slot.glName != 0 ? 1 : 0;
    if (!result) break;
  }
  if (result && lastSlot >= 0) table.slotsUsed = lastSlot + 1;
  return result;
}

int reloadTexture(int slotNumber, const char* fileName, int mipMode) {
  if (slotNumber < 0 || slotNumber > kMaxSlot || !fileName) return 0;
  TextureSlot& slot = textureTable.slots[slotNumber];
  TextureSlot checked;
  if (!checkImageFile(checked, fileName)) return 0;
  slot.width = checked.width;
  slot.height = checked.height;
  slot.bitsPerPixel = checked.bitsPerPixel;
  deferTexture(slot, fileName, mipMode);
  forgetStill();  // the slot may keep its texture name for the new picture
  return slot.glName != 0 ? 1 : 0;
}

void bindTextureObject(TextureSlot& slot) {
  if (slot.glName == 0) return;
  if (!slot.fileName.empty()) {
    uploadDeferred(slot);
    if (slot.glName == 0) return;
  }
  glEnable(GL_TEXTURE_2D);
  glBindTexture(GL_TEXTURE_2D, slot.glName);
  slot.screensDrawn |= 1u << (textureTable.currentScreen & 31);
}

void bindTexture(int slot) {
  if (slot < 0 || slot > kMaxSlot) return;
  bindTextureObject(textureTable.slots[slot]);
}

int enterScreen(int screen) {
  int released = 0;
  const unsigned bit = 1u << (screen & 31);
  for (TextureSlot& slot : textureTable.slots) {
    const bool uploaded = slot.glName != 0 && slot.fileName.empty() && !slot.source.empty();
    if (!uploaded || (slot.screensDrawn & bit) || slot.screensDrawn == 0) continue;
    if (static_cast<long>(slot.width) * slot.height < kScreenPictureTexels) continue;
    std::string source = std::move(slot.source);
    const unsigned drawn = slot.screensDrawn;  // a picture both screens draw is soon known as one
    deferTexture(slot, source.c_str(), slot.mipMode);
    slot.screensDrawn = drawn;
    released += 1;
  }
  textureTable.currentScreen = screen;
  return released;
}

void releaseAllTextures() {
  stopPrefetch();
  for (TextureSlot& slot : textureTable.slots) {
    slot.pixels.reset();
    if (slot.glName) glDeleteTextures(1, &slot.glName);
    slot.glName = 0;
    slot.hasMipmaps = 0;
    slot.fileName.clear();
    slot.source.clear();
    slot.screensDrawn = 0;
  }
  textureTable.slotsUsed = 1;
  textureTable.currentScreen = 0;
}

}  // namespace render
