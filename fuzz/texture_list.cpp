// Fuzzes the texture list and the uploads it leads to: the input is a list for
// "res/base/pix_start.txt", optionally followed by a zero byte and the bytes of one picture, which
// the list can name as "p.tga" (decoded as TGA) or "p" (raw). Small valid pictures lie beside it:
// "a.tga" 2x2, "m.tga" 32x32 with hand-made levels "m1.tga".."m3.tga", and "r" raw 4x2. Every
// slot is then bound, as the game's first frames do, so each picture is decoded and uploaded with
// its mip levels.
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "gl_window.h"
#include "scratch.h"
#include "render/image.h"
#include "render/textures.h"

static void writeFile(const char* name, const std::string& bytes) {
  FILE* f = std::fopen(name, "wb");
  if (!f) std::abort();
  if (!bytes.empty() && std::fwrite(bytes.data(), 1, bytes.size(), f) != bytes.size()) std::abort();
  std::fclose(f);
}

static std::string tga(int width, int height, int depth) {
  std::string t(18, '\0');
  t[2] = 2;
  t[12] = static_cast<char>(width & 0xFF);
  t[13] = static_cast<char>(width >> 8);
  t[14] = static_cast<char>(height & 0xFF);
  t[15] = static_cast<char>(height >> 8);
  t[16] = static_cast<char>(depth);
  for (int i = 0; i < width * height * depth / 8; ++i) t.push_back(static_cast<char>(i * 37));
  return t;
}

static std::string le32(int v) {
  std::string s(4, '\0');
  for (int i = 0; i < 4; ++i) s[i] = static_cast<char>((static_cast<unsigned>(v) >> (8 * i)) & 0xFF);
  return s;
}

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  fuzz_support::enterScratchDirectory("brovka-fuzz-textures");
  fuzz_support::openGLWindow();
  render::imageErrorReporter = nullptr;
  writeFile("a.tga", tga(2, 2, 24));
  writeFile("m.tga", tga(32, 32, 32));
  writeFile("m1.tga", tga(16, 16, 32));
  writeFile("m2.tga", tga(8, 8, 32));
  writeFile("m3.tga", tga(4, 4, 24));  // of another depth than the picture: taken as it is
  std::string raw = le32(4) + le32(2) + le32(3);
  raw.append(4 * 2 * 3, '\x7f');
  writeFile("r", raw);
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::string input(reinterpret_cast<const char*>(data), size);
  std::size_t zero = input.find('\0');
  std::string list = input.substr(0, zero);
  std::string picture = zero == std::string::npos ? std::string() : input.substr(zero + 1);
  writeFile("list.txt", list);
  writeFile("p.tga", picture);
  writeFile("p", picture);
  render::TextureTable& table = render::textureTable;
  int ok = render::loadTextureList(table, "list.txt");
  for (int slot = 0; slot < render::kTextureSlots; ++slot) render::bindTexture(slot);
  if (ok) {
    if (table.slotsUsed < 1 || table.slotsUsed > render::kTextureSlots) std::abort();
    for (const render::TextureSlot& slot : table.slots)
      if (slot.pixels) std::abort();  // a list that loads keeps no pixels: they go once uploaded
  }
  render::releaseAllTextures();
  return 0;
}
