// Fuzzes the start-up worker, which reads the texture list and the font table a second time on
// its own thread and decodes ahead what the loaders then take: the input is a texture list
// "list.txt", optionally followed by a zero byte and a font table "_tfonts.txt" (else a valid one
// is used). Start-up is then run as the game runs it: the worker started, the fonts and the
// texture list loaded while it works (or after it was stopped early, when the list's first byte
// is odd), every slot bound, and everything released. Valid pictures and fonts lie beside them:
// "a.tga" 2x2, "m.tga" 32x32 with hand-made levels "m1.tga".."m3.tga", "r" raw 4x2, and the
// fonts "f" and "g" with 16x16 sheets for the tiers 600 and 1080.
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "gl_window.h"
#include "scratch.h"
#include "render/image.h"
#include "render/prefetch.h"
#include "render/text.h"
#include "render/textures.h"

static const char kTable[] = "fonts\n2\n600 1080\n2\n0 f\n3 g\n";
static const char kMetrics[] =
    "metrics\n12 10 2 13 16 16\n65 0 0 8 8 1 7 9\n66 8 0 8 8 0 8 8\n200 0 8 16 8 0 6 16\n";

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
  fuzz_support::enterScratchDirectory("brovka-fuzz-prefetch");
  fuzz_support::openGLWindow();
  render::imageErrorReporter = nullptr;
  writeFile("a.tga", tga(2, 2, 24));
  writeFile("m.tga", tga(32, 32, 32));
  writeFile("m1.tga", tga(16, 16, 32));
  writeFile("m2.tga", tga(8, 8, 32));
  writeFile("m3.tga", tga(4, 4, 24));
  std::string raw = le32(4) + le32(2) + le32(3);
  raw.append(4 * 2 * 3, '\x7f');
  writeFile("r", raw);
  std::string sheet = tga(16, 16, 32);
  sheet[17] = 0x20;
  for (const char* stem : {"f_600", "g_600", "f_1080", "g_1080"}) {
    writeFile((std::string(stem) + ".txt").c_str(), kMetrics);
    writeFile((std::string(stem) + ".tga").c_str(), sheet);
  }
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::string input(reinterpret_cast<const char*>(data), size);
  std::size_t zero = input.find('\0');
  writeFile("list.txt", input.substr(0, zero));
  writeFile("_tfonts.txt", zero == std::string::npos ? std::string(kTable) : input.substr(zero + 1));
  const int slots[] = {0, 1, 2, 3, 4, 5, 25};
  render::startPrefetch(".", 600, "list.txt", slots, static_cast<int>(sizeof slots / sizeof slots[0]));
  if (size > 0 && data[0] % 2 == 1) render::stopPrefetch();
  render::loadFonts(".", 800, 600);
  render::TextureTable& table = render::textureTable;
  int ok = render::loadTextureList(table, "list.txt");
  for (int slot = 0; slot < render::kTextureSlots; ++slot) render::bindTexture(slot);
  if (ok && (table.slotsUsed < 1 || table.slotsUsed > render::kTextureSlots)) std::abort();
  render::releaseAllTextures();  // stops the worker too
  render::releaseFonts();
  return 0;
}
