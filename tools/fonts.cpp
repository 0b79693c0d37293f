// SPDX-FileCopyrightText: 2026 The br-ROVKA developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The bitmap fonts: for every font and every window-height tier a sheet of the Windows-1251
// characters 0x20..0xFF rendered by FreeType from DejaVu, with a dark halo for reading over
// pictures, its metrics, and the font table "_tfonts.txt".
#include <ft2build.h>
#include FT_FREETYPE_H

#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstdio>
#include <thread>
#include <vector>

#include "assets.h"
#include "support/text.h"

namespace tools {

// One row of the font table. emFraction is multiplied by a tier's window height to get the pixel
// size: font 1 at tier 1080 gives 0.029 * 1080 = 31.32, so 31 pixels.
struct FontRecipe {
  int number;
  const char* file;    // in the DejaVu folder
  float emFraction;    // pixel size as a fraction of the window height
  const char* title;
};

// Font 6 is drawn as font 5 and has no sheet of its own.
static constexpr FontRecipe kFonts[] = {
    {0, "DejaVuSans.ttf", 0.024f, "DejaVu Sans, small labels"},
    {1, "DejaVuSans.ttf", 0.029f, "DejaVu Sans, body text"},
    {2, "DejaVuSans-Bold.ttf", 0.029f, "DejaVu Sans Bold, body text"},
    {3, "DejaVuSerif.ttf", 0.032f, "DejaVu Serif, story"},
    {4, "DejaVuSansCondensed.ttf", 0.022f, "DejaVu Sans Condensed, hints"},
    {5, "DejaVuSans-Bold.ttf", 0.040f, "DejaVu Sans Bold, captions"},
    {7, "DejaVuSansMono.ttf", 0.026f, "DejaVu Sans Mono, tables"},
    {8, "DejaVuSansMono-Bold.ttf", 0.034f, "DejaVu Sans Mono Bold, numbers"},
    {9, "DejaVuSerif-Bold.ttf", 0.052f, "DejaVu Serif Bold, headings"},
    {10, "DejaVuSans-Bold.ttf", 0.075f, "DejaVu Sans Bold, big numbers"},
    {11, "DejaVuSansCondensed-Bold.ttf", 0.018f, "DejaVu Sans Condensed Bold, tiny"},
    {12, "DejaVuSerif-Italic.ttf", 0.032f, "DejaVu Serif Italic, notes"},
};
// Window heights that get their own sheets. Every font is rendered at every height, so the five
// tiers and twelve recipes make 60 sheets, and one more tier adds twelve.
static constexpr int kTiers[] = {600, 1080, 1600, 2160, 3000};
static constexpr int kFirstCode = 0x20;
static constexpr float kHaloAlpha = 0.72f;
static constexpr float kHaloFraction = 0.055f;  // of the pixel size

// One character's metrics and pixels. luminance and alpha hold width * height values, rows top
// first. A character without ink keeps width and height 0 and both vectors empty, but may still
// have an advance.
struct Glyph {
  int code = 0;
  int width = 0, height = 0;  // padded box
  int left = 0, top = 0;      // box offset from the pen: left, and up from the baseline
  int advance = 0;
  int x = 0, y = 0;           // place in the sheet
  std::vector<float> luminance, alpha;
};

// Maps a Windows-1251 byte to Unicode. ASCII maps to itself and 0x80..0xFF indexes the table from
// 0. The result 0 means there is nothing to draw, as for the control code 0x7F.
static char32_t codePointOf(int code) {
  if (code < 0x80) return code == 0x7F ? 0 : static_cast<char32_t>(code);
  return support::kCp1251High[code - 0x80];
}

// Distance in pixels to the nearest inked pixel, by two chamfer passes.
static std::vector<float> inkDistance(const std::vector<float>& coverage, int w, int h) {
  // A straight step costs 1 and a diagonal one about the square root of 2, so distances are close
  // but not exact: an offset of (2, 1) gives 2.4142 instead of 2.236.
  const float kBig = 1e6f, kA = 1.0f, kB = 1.4142f;
  std::vector<float> d(coverage.size());
  // Pixels at least half covered are the ink and start at 0. If no pixel reaches half coverage,
  // all distances stay huge and the glyph gets no halo.
  for (std::size_t i = 0; i < d.size(); ++i) d[i] = coverage[i] >= 0.5f ? 0.0f : kBig;
  auto at = [&](int x, int y) -> float& { return d[static_cast<std::size_t>(y) * w + x]; };
  // The first pass goes down and to the right, so the left and upper neighbours it reads already
  // hold their values from this pass.
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      float v = at(x, y);
      if (x > 0) v = std::min(v, at(x - 1, y) + kA);
      if (y > 0) v = std::min(v, at(x, y - 1) + kA);
      if (x > 0 && y > 0) v = std::min(v, at(x - 1, y - 1) + kB);
      if (x + 1 < w && y > 0) v = std::min(v, at(x + 1, y - 1) + kB);
      at(x, y) = v;
    }
  // The second pass runs in the opposite order and brings in ink from the right and from below.
  // Both passes are needed for a halo on all sides.
  for (int y = h - 1; y >= 0; --y)
    for (int x = w - 1; x >= 0; --x) {
      float v = at(x, y);
      if (x + 1 < w) v = std::min(v, at(x + 1, y) + kA);
      if (y + 1 < h) v = std::min(v, at(x, y + 1) + kA);
      if (x + 1 < w && y + 1 < h) v = std::min(v, at(x + 1, y + 1) + kB);
      if (x > 0 && y + 1 < h) v = std::min(v, at(x - 1, y + 1) + kB);
      at(x, y) = v;
    }
  return d;
}

// A run-length TGA of 32-bit pixels given as little-endian BGRA words, rows top first.
static std::string encodeTga32(const std::vector<uint32_t>& pixels, int width, int height) {
  std::string out(18, '\0');
  out[2] = 10;
  out[12] = static_cast<char>(width & 255);
  out[13] = static_cast<char>(width >> 8);
  out[14] = static_cast<char>(height & 255);
  out[15] = static_cast<char>(height >> 8);
  out[16] = 32;
  out[17] = 8 | 0x20;  // alpha bits; rows top first
  auto put = [&](uint32_t p) {
    char b[4] = {static_cast<char>(p & 255), static_cast<char>((p >> 8) & 255), static_cast<char>((p >> 16) & 255),
                 static_cast<char>(p >> 24)};
    out.append(b, 4);
  };
  // Packets are built within one row and do not cross into the next.
  for (int y = 0; y < height; ++y) {
    const uint32_t* row = pixels.data() + static_cast<std::size_t>(y) * width;
    int x = 0;
    while (x < width) {
      // A repeat packet holds 2 to 128 equal pixels: the top bit of its header marks the repeat
      // and the low seven bits hold the count less one. Five equal pixels give 0x84 and one pixel
      // value.
      int run = 1;
      while (x + run < width && run < 128 && row[x + run] == row[x]) ++run;
      if (run > 1) {
        out.push_back(static_cast<char>(0x80 | (run - 1)));
        put(row[x]);
        x += run;
        continue;
      }
      // A literal packet gathers up to 128 pixels and stops before a pixel that equals its
      // successor, leaving that pair to a repeat packet. For A B C C it writes header 1 with A and
      // B, then 0x81 with C.
      int start = x;
      while (x < width && x - start < 128 && !(x + 1 < width && row[x + 1] == row[x])) ++x;
      if (x == start) ++x;
      out.push_back(static_cast<char>(x - start - 1));
      for (int k = start; k < x; ++k) put(row[k]);
    }
  }
  return out;
}

// The finished bytes of one sheet. ok starts false, so a sheet that was not rendered counts as
// failed.
struct SheetResult {
  std::string tga, metrics;
  bool ok = false;
};

// Renders one font at one tier in memory: glyphs with halos first, then their places, then the
// pixels and metrics. It writes no files, so workers can run it in parallel, each with its own
// library.
static SheetResult renderSheet(FT_Library library, const FontRecipe& recipe, int tier) {
  SheetResult result;
  FT_Face face = nullptr;
  std::string path = std::string(BROVKA_FONT_DIR) + "/" + recipe.file;
  if (FT_New_Face(library, path.c_str(), 0, &face) != 0) {
    std::fprintf(stderr, "brovka_assets: cannot open font %s\n", path.c_str());
    return result;
  }
  int em = std::max(6, static_cast<int>(std::lround(recipe.emFraction * static_cast<float>(tier))));
  FT_Set_Pixel_Sizes(face, 0, static_cast<FT_UInt>(em));
  // FreeType gives these sizes in 1/64 pixel, hence the shift by 6. Its descender is negative
  // below the baseline, so the sign is turned to make descent positive.
  int ascent = static_cast<int>(face->size->metrics.ascender >> 6);
  int descent = static_cast<int>(-(face->size->metrics.descender >> 6));
  int lineHeight = static_cast<int>(face->size->metrics.height >> 6);
  int halo = std::max(1, static_cast<int>(std::lround(static_cast<float>(em) * kHaloFraction)));
  // The halo fades to nothing at halo + 1 pixels from the ink, so this padding holds all of it.
  // Size 31 gives 31 * 0.055 = 1.7, so halo 2 and pad 4.
  int pad = halo + 2;

  std::vector<Glyph> glyphs;
  for (int code = kFirstCode; code <= 0xFF; ++code) {
    Glyph g;
    g.code = code;
    char32_t cp = codePointOf(code);
    if (cp != 0 && FT_Load_Char(face, cp, FT_LOAD_RENDER | FT_LOAD_TARGET_LIGHT) == 0) {
      FT_GlyphSlot slot = face->glyph;
      // Adding 32, half of 64, rounds the advance to the nearest pixel.
      g.advance = static_cast<int>((slot->advance.x + 32) >> 6);
      int bw = static_cast<int>(slot->bitmap.width), bh = static_cast<int>(slot->bitmap.rows);
      if (bw > 0 && bh > 0) {
        g.width = bw + 2 * pad;
        g.height = bh + 2 * pad;
        g.left = slot->bitmap_left - pad;
        g.top = slot->bitmap_top + pad;
        // The slot's bitmap is replaced by the next FT_Load_Char, so the coverage is copied here,
        // shifted by pad on both axes. Source rows are stepped by pitch, which can differ from the
        // width.
        std::vector<float> coverage(static_cast<std::size_t>(g.width) * g.height, 0.0f);
        for (int y = 0; y < bh; ++y)
          for (int x = 0; x < bw; ++x)
            coverage[static_cast<std::size_t>(y + pad) * g.width + x + pad] =
                slot->bitmap.buffer[y * slot->bitmap.pitch + x] / 255.0f;
        std::vector<float> distance = inkDistance(coverage, g.width, g.height);
        g.luminance.resize(coverage.size());
        g.alpha.resize(coverage.size());
        for (std::size_t i = 0; i < coverage.size(); ++i) {
          float ink = coverage[i];
          // Full halo up to halo pixels from the ink, then a one-pixel fade. With halo 1, distance
          // 1 gives 0.72, distance 1.4142 gives about 0.42 and distance 2 gives 0.
          float ring = std::clamp(static_cast<float>(halo) + 1.0f - distance[i], 0.0f, 1.0f) * kHaloAlpha;
          // White ink composited over the black halo. Luminance is divided by alpha because the
          // colour is stored unpremultiplied: ink 0.5 over ring 0.72 gives alpha 0.86 and
          // luminance 0.58.
          float a = ink + ring * (1.0f - ink);
          g.alpha[i] = a;
          g.luminance[i] = a > 0 ? ink / a : 0.0f;
        }
      }
    }
    // Characters without ink or a code point are kept too, so the metrics list all 224 codes.
    glyphs.push_back(std::move(g));
  }
  FT_Done_Face(face);

  // Shelf packing, tallest first, into a sheet a power of two wide and only as tall as its rows.
  std::vector<Glyph*> order;
  long area = 0;
  for (Glyph& g : glyphs)
    if (g.width > 0) {
      // These pointers reach into glyphs, which must not grow or be reordered from here on.
      order.push_back(&g);
      area += static_cast<long>(g.width + 1) * (g.height + 1);
    }
  // The stable sort keeps glyphs of equal height in code order, so the layout is repeatable.
  std::stable_sort(order.begin(), order.end(), [](const Glyph* a, const Glyph* b) { return a->height > b->height; });
  // The width is the first power of two from 64 whose square covers the area plus a quarter for
  // packing waste. An area of 10000 needs 12500, so 128 (16384) is taken.
  int sheetW = 64;
  while (static_cast<long>(sheetW) * sheetW < area * 5 / 4) sheetW *= 2;
  int x = 0, y = 0, rowH = 0;
  for (Glyph* g : order) {
    // Heights only fall along the order, so the first glyph of a row sets its height. One empty
    // pixel separates neighbours and rows.
    if (x + g->width > sheetW) {
      x = 0;
      y += rowH + 1;
      rowH = 0;
    }
    g->x = x;
    g->y = y;
    x += g->width + 1;
    rowH = std::max(rowH, g->height);
  }
  int used = y + rowH;
  // The texture holds only the rows in use; a context that needs power-of-two sides pads it.
  int sheetH = std::max(4, (used + 3) / 4 * 4);

  // White ink over a black halo: four bytes a pixel, B = G = R = luminance, then alpha.
  std::vector<uint32_t> sheet(static_cast<std::size_t>(sheetW) * sheetH, 0);
  for (Glyph* g : order)
    for (int gy = 0; gy < g->height; ++gy)
      for (int gx = 0; gx < g->width; ++gx) {
        std::size_t i = static_cast<std::size_t>(gy) * g->width + gx;
        auto l = static_cast<uint32_t>(std::lround(g->luminance[i] * 255.0f));
        auto a = static_cast<uint32_t>(std::lround(g->alpha[i] * 255.0f));
        sheet[static_cast<std::size_t>(g->y + gy) * sheetW + g->x + gx] = l | (l << 8) | (l << 16) | (a << 24);
      }
  result.tga = encodeTga32(sheet, sheetW, sheetH);

  char line[160];
  result.metrics = "br-ROVKA font sheet: size ascent descent lineHeight sheetWidth sheetHeight, then per "
                   "character: code x y width height left top advance\n";
  std::snprintf(line, sizeof line, "%d %d %d %d %d %d\n", em, ascent, descent, lineHeight, sheetW, sheetH);
  result.metrics += line;
  // Rows follow character codes, not packing order, because only the pointers were sorted.
  for (const Glyph& g : glyphs) {
    std::snprintf(line, sizeof line, "%d %d %d %d %d %d %d %d\n", g.code, g.x, g.y, g.width, g.height, g.left, g.top,
                  g.advance);
    result.metrics += line;
  }
  result.ok = true;
  return result;
}

static std::string sheetName(const FontRecipe& f, int tier) {
  char name[64];
  std::snprintf(name, sizeof name, "font%02d_%d", f.number, tier);
  return name;
}

// Renders all sheets in memory on worker threads, then writes them and the font table from the
// calling thread. A failure makes the result false but does not stop the remaining files.
bool writeFonts(const AssetPaths& paths) {
  constexpr int kFontCount = static_cast<int>(sizeof kFonts / sizeof kFonts[0]);
  constexpr int kTierCount = static_cast<int>(sizeof kTiers / sizeof kTiers[0]);
  std::vector<SheetResult> sheets(static_cast<std::size_t>(kFontCount * kTierCount));
  // One FreeType library per worker: a library and its faces are not shared across threads.
  // The biggest sheets first, handed out one at a time, so the workers finish together.
  std::vector<std::size_t> order(sheets.size());
  for (std::size_t i = 0; i < order.size(); ++i) order[i] = i;
  // Sheet i belongs to recipe i / kTierCount and tier i % kTierCount: 7 is the second recipe at
  // height 1600. These are positions in kFonts, not font numbers, which skip 6.
  auto size = [&](std::size_t i) { return kFonts[i / kTierCount].emFraction * static_cast<float>(kTiers[i % kTierCount]); };
  std::stable_sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) { return size(a) > size(b); });
  std::atomic<std::size_t> next{0};
  // hardware_concurrency may return 0 when the count is unknown; the clamp still gives one worker.
  unsigned workers = std::clamp(std::thread::hardware_concurrency(), 1u, 6u);
  std::vector<std::thread> pool;
  for (unsigned w = 0; w < workers; ++w)
    pool.emplace_back([&] {
      FT_Library library = nullptr;
      // A worker without a library takes no sheets, leaving them to the others. If none can start,
      // all sheets stay not ok.
      if (FT_Init_FreeType(&library) != 0) return;
      // The atomic increment gives every worker a different k, so each result slot has one writer
      // and needs no lock. The vector is already at full size and does not move.
      for (std::size_t k; (k = next++) < order.size();) {
        std::size_t i = order[k];
        sheets[i] = renderSheet(library, kFonts[i / kTierCount], kTiers[i % kTierCount]);
      }
      FT_Done_FreeType(library);
    });
  // The workers use locals of this function by reference, so all must finish before the results
  // are read or the function returns.
  for (std::thread& t : pool) t.join();

  bool ok = true;
  for (std::size_t i = 0; i < sheets.size(); ++i) {
    if (!sheets[i].ok) {
      ok = false;
      continue;
    }
    std::string stem = paths.res + "/base/" + sheetName(kFonts[i / kTierCount], kTiers[i % kTierCount]);
    // The write stands before && ok so that it still runs after an earlier failure.
    ok = writeFileBytes(stem + ".tga", sheets[i].tga) && ok;
    ok = writeFileBytes(stem + ".txt", sheets[i].metrics) && ok;
  }

  std::string table =
      "Шрифты br-ROVKA. Строка 2: число высот окна, строка 3: высоты, для которых нарисованы листы; "
      "строка 4: число шрифтов; далее: номер, имя листа (без _высоты), кегль (доля высоты окна), название\n";
  table += std::to_string(kTierCount) + "\n";
  for (int t = 0; t < kTierCount; ++t) table += std::to_string(kTiers[t]) + (t + 1 < kTierCount ? " " : "\n");
  table += std::to_string(kFontCount) + "\n";
  for (const FontRecipe& f : kFonts) {
    char line[160];
    // The sheet name here must match the stem made by sheetName, which adds the underscore and
    // height.
    std::snprintf(line, sizeof line, "%d font%02d %.3f %s\n", f.number, f.number, static_cast<double>(f.emFraction),
                  f.title);
    table += line;
  }
  ok = writeFileBytes(paths.res + "/base/_tfonts.txt", support::utf8ToCp1251(table)) && ok;
  return ok;
}

}  // namespace tools
