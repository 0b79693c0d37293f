// SPDX-FileCopyrightText: 2026 The br-ROVKA developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The texture table: 501 numbered slots filled at start-up from "res/base/pix_start.txt"; screens
// draw pictures by slot number only. Start-up checks every listed picture and gives its slot a
// texture name, size and depth; the pixels are decoded and uploaded the first time the slot is
// bound, so only pictures a screen really draws take memory.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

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
  std::string fileName;  // a picture still to upload at the first bind, else empty
  int mipMode = 0;       // the mipmap mode it will be uploaded with
  std::string source;    // the file an uploaded picture came from: read again after a release
  unsigned screensDrawn = 0;  // one bit per screen that bound it since it was uploaded
};

struct TextureTable {
  int slotsUsed = 1;  // after a load: the last slot number read + 1
  TextureSlot slots[kTextureSlots];
  std::string currentTextureName;  // the file being loaded; mip-level files are named from it
  int currentScreen = 0;           // the screen now drawn (0 the title screen, 1 the glass)
};
extern TextureTable textureTable;

// One entry of the texture list as the file gives it: the slot number clamped to 0..500, the file
// name trimmed of blanks and the mipmap mode, as far as held says the entry goes.
struct TextureListEntry {
  enum Held { kNothing, kSlot, kSlotAndName, kWhole };  // kNothing: no slot number either
  Held held = kNothing;
  int slot = 0;
  std::string fileName;
  int mipMode = 0;
};
// Reads the entries of a texture list in file order: line 2 the count (at most 501, the rest of the
// line ignored), then four lines an entry (a comment, the slot, the file name, the mode). Stops
// after the first entry that is not whole and after one naming a slot an earlier entry named (it
// holds only its slot), as loading stops there. False when the file cannot be opened or line 2
// holds no number. The list loader and the start-up worker both read the list through this, so
// they agree on every entry.
bool readTextureList(const char* listFileName, std::vector<TextureListEntry>& entries);
// Loads every entry of the list into table; 1 when all loaded, 0 at the first failure (the slots
// loaded so far stay).
int loadTextureList(TextureTable& table, const char* listFileName);

// What the current GL context offers: an extension by its whole name, textures whose sides are
// not powers of two (GL 2.0 and later, or the extension), and the power of two a side rounds up to.
bool hasGLExtension(const char* name);
bool npotTextures();
int nextPowerOfTwo(int v);
// Whether a picture file is read as TGA: its name has a three-letter extension, whatever it is;
// any other name is the raw format.
bool hasThreeLetterExtension(const std::string& name);
// Reads a picture into slot.pixels: TGA or raw by hasThreeLetterExtension. 1/0.
int loadImageFile(TextureSlot& slot, const char* fileName);
// Uploads slot.pixels as a GL texture. mipMode 0 none, 4..7 with hand-made levels, other > 0
// automatic. Needs table.currentTextureName for modes 4..7. 1/0.
int createTexture(TextureTable& table, TextureSlot& slot, int mipMode, int freePixels);
// Checks a picture file as loadImageFile would read it and takes its size and depth into slot,
// without decoding it. 1/0.
int checkImageFile(TextureSlot& slot, const char* fileName);
// Names the slot's texture now and leaves fileName to be uploaded with mipMode at the first bind.
void deferTexture(TextureSlot& slot, const char* fileName, int mipMode);
// Loads one slot again while running (stage backgrounds): 1 when the new picture is in place,
// 0 when it could not be read (the old texture then stays).
int reloadTexture(int slot, const char* fileName, int mipMode);
// Binds a slot's texture and enables texturing; a slot above 500, below 0 or empty changes nothing.
// A picture not yet uploaded is uploaded first; one that can no longer be read empties its slot.
void bindTexture(int slot);
void bindTextureObject(TextureSlot& slot);
// Pictures of at least this many texels are given up by a screen that does not draw them.
inline constexpr int kScreenPictureTexels = 128 * 1024;
// The game moves to screen (0 the title screen, 1 the glass). Every big uploaded picture that
// only other screens have drawn gives its GL memory back and is read from its file again at its
// next bind; small pictures and the ones this screen drew stay. Returns the slots released.
int enterScreen(int screen);
// Deletes every texture and frees pixel memory; slotsUsed = 1.
void releaseAllTextures();

}  // namespace render
