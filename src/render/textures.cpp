#include "render/textures.h"

#include <GL/gl.h>
#include <GL/glu.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "render/image.h"
#include "render/still.h"
#include "support/files.h"
#include "support/log.h"

namespace render {

TextureTable textureTable;

static constexpr int kMaxSlot = kTextureSlots - 1;
static constexpr int kMaxMipLevels = 999;
// Modes 4..7: the smallest side the picture needs for hand-made levels.
static constexpr int kHandMadeMinSide[4] = {16, 32, 64, 128};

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

static bool hasThreeLetterExtension(const std::string& name) {
  return name.size() > 4 && name[name.size() - 4] == '.';
}

int loadImageFile(TextureSlot& slot, const char* fileName) {
  support::ByteReader file;
  if (!fileName || !support::loadFile(file, fileName, nullptr, nullptr)) return 0;
  slot.pixels.reset();
  const auto* bytes = file.data.get();
  auto length = static_cast<std::size_t>(file.length);
  DecodedImage image = hasThreeLetterExtension(fileName) ? decodeTga(bytes, length) : decodeRawImage(bytes, length);
  if (!image.pixels) return 0;
  slot.pixels = std::move(image.pixels);
  slot.width = image.width;
  slot.height = image.height;
  slot.bitsPerPixel = image.bitsPerPixel;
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

int createTexture(TextureTable& table, TextureSlot& slot, int mipMode, int freePixels) {
  if (!slot.pixels || (slot.bitsPerPixel != 24 && slot.bitsPerPixel != 32)) return 0;
  if (slot.glName) glDeleteTextures(1, &slot.glName);
  slot.glName = 0;
  glGenTextures(1, &slot.glName);
  glBindTexture(GL_TEXTURE_2D, slot.glName);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_REPEAT);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_REPEAT);
  glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
  const GLenum format = formatOf(slot.bitsPerPixel);
  slot.hasMipmaps = 0;
  if (mipMode > 0) {
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    bool handMade = mipMode >= 4 && mipMode <= 7;
    int minSide = handMade ? kHandMadeMinSide[mipMode - 4] : 1;
    if (slot.width >= minSide && slot.height >= minSide) {
      // The same internal format as level 0 below, or the levels would not make one texture.
      if (gluBuild2DMipmaps(GL_TEXTURE_2D, static_cast<GLint>(format), slot.width, slot.height, format, GL_UNSIGNED_BYTE,
                            slot.pixels.get()) == 0)
        slot.hasMipmaps = 1;
      if (slot.hasMipmaps && handMade)
        uploadHandMadeLevels(table.currentTextureName, mipMode, slot.width, slot.height);
    }
  }
  if (!slot.hasMipmaps) {
    GLint filter = slot.bitsPerPixel == 24 ? GL_NEAREST : GL_LINEAR;
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, filter);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, filter);
  }
  glTexImage2D(GL_TEXTURE_2D, 0, static_cast<GLint>(format), slot.width, slot.height, 0, format, GL_UNSIGNED_BYTE,
               slot.pixels.get());
  if (freePixels) slot.pixels.reset();
  return slot.glName != 0 ? 1 : 0;
}

int loadTextureList(TextureTable& table, const char* listFileName) {
  FILE* list = support::openFile(listFileName, "rb");
  if (!list) return 0;
  std::string line;
  int count = 0;
  support::readTextLine(list, line);  // a title
  if (!support::readTextLine(list, line) || !leadingInt(line, count)) {
    std::fclose(list);
    return 0;
  }
  if (count > kTextureSlots) count = kTextureSlots;
  int lastSlot = -1;
  int result = 1;
  for (int entry = 0; entry < count && result; ++entry) {
    int slotNumber = 0, mode = 0;
    result = 0;
    support::readTextLine(list, line);  // a comment line
    if (!support::readTextLine(list, line) || !leadingInt(line, slotNumber)) break;
    slotNumber = clampSlot(slotNumber);
    lastSlot = slotNumber;
    TextureSlot& slot = table.slots[slotNumber];
    if (slot.glName) {
      support::logMessage("\n  texture slot %d is listed twice", slotNumber);
      break;
    }
    if (!support::readTextLine(list, line)) break;
    table.currentTextureName = support::trimBlanks(line);
    if (!loadImageFile(slot, table.currentTextureName.c_str())) {
      support::logMessage("\n  cannot load picture %s", table.currentTextureName.c_str());
      break;
    }
    if (!support::readTextLine(list, line) || !leadingInt(line, mode)) break;
    result = createTexture(table, slot, mode, 1);
  }
  std::fclose(list);
  if (result && lastSlot >= 0) table.slotsUsed = lastSlot + 1;
  return result;
}

int reloadTexture(int slotNumber, const char* fileName, int mipMode) {
  if (slotNumber < 0 || slotNumber > kMaxSlot || !fileName) return 0;
  TextureSlot& slot = textureTable.slots[slotNumber];
  textureTable.currentTextureName = fileName;
  if (!loadImageFile(slot, fileName)) return 0;
  forgetStill();  // the slot's texture name may come back for the new picture
  return createTexture(textureTable, slot, mipMode, 1);
}

void bindTextureObject(const TextureSlot& slot) {
  if (slot.glName == 0) return;
  glEnable(GL_TEXTURE_2D);
  glBindTexture(GL_TEXTURE_2D, slot.glName);
}

void bindTexture(int slot) {
  if (slot < 0 || slot > kMaxSlot) return;
  bindTextureObject(textureTable.slots[slot]);
}

void releaseAllTextures() {
  for (TextureSlot& slot : textureTable.slots) {
    slot.pixels.reset();
    if (slot.glName) glDeleteTextures(1, &slot.glName);
    slot.glName = 0;
    slot.hasMipmaps = 0;
  }
  textureTable.slotsUsed = 1;
}

}  // namespace render
