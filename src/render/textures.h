// The texture table: 501 numbered slots filled at start-up from "res/base/pix_start.txt"; screens
// draw pictures by slot number only.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

namespace render {

inline constexpr int kTextureSlots = 501;  // slot numbers 0..500
inline constexpr const char* kTextureListFile = "res/base/pix_start.txt";

struct TextureSlot {
  unsigned glName = 0;  // 0 = empty slot
  int hasMipmaps = 0;
  int width = 0;
  int height = 0;
  int bitsPerPixel = 0;
  std::unique_ptr<uint8_t[]> pixels;  // decoded pixels while loading; freed after upload
};

struct TextureTable {
  int slotsUsed = 1;  // after a load: the last slot number read + 1
  TextureSlot slots[kTextureSlots];
  std::string currentTextureName;  // the file being loaded; mip-level files are named from it
};
extern TextureTable textureTable;

// Loads every entry of the list into table; 1 when all loaded, 0 at the first failure (the slots
// loaded so far stay).
int loadTextureList(TextureTable& table, const char* listFileName);
// Reads a picture into slot.pixels: a TGA file when the name has a three-letter extension
// (whatever it is), else the raw format. 1/0.
int loadImageFile(TextureSlot& slot, const char* fileName);
// Uploads slot.pixels as a GL texture. mipMode 0 none, 4..7 with hand-made levels, other > 0
// automatic. Needs table.currentTextureName for modes 4..7. 1/0.
int createTexture(TextureTable& table, TextureSlot& slot, int mipMode, int freePixels);
// Loads one slot again while running (stage backgrounds): 1 when the new picture is in place,
// 0 when it could not be read (the old texture then stays).
int reloadTexture(int slot, const char* fileName, int mipMode);
// Binds a slot's texture and enables texturing; a slot above 500, below 0 or empty changes nothing.
void bindTexture(int slot);
void bindTextureObject(const TextureSlot& slot);
// Deletes every texture and frees pixel memory; slotsUsed = 1.
void releaseAllTextures();

}  // namespace render
