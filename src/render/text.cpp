/*
 * Draws single lines of text as textured quads, one sheet texture per font. loadFonts reads the
 * font table, picks one tier of sheets for the window height, and loads each listed font's metrics
 * and sheet into the shared fontState. The character quads are worked out there once, already
 * scaled, so drawText and textWidth only look up quads and advances by byte. fontSheetFiles walks
 * the same table without loading anything, to name the sheets in advance. Loading, drawing and
 * releasing make GL calls and so need a current context; until a load succeeds, drawing shows
 * nothing and measuring gives 0.
 */
#include "render/text.h"

#include <GL/gl.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <new>
#include <string>
#include <vector>

#include "render/image.h"
#include "render/prefetch.h"
#include "render/still.h"
#include "render/textures.h"
#include "support/files.h"
#include "support/log.h"

namespace render {

namespace {

constexpr int kCharacters = 256;
// Also the size of the array the tier line is parsed into, so the tier count is checked against it
// first.
constexpr int kMaxTiers = 16;
constexpr int kMaxSheetSide = 8192;

// One character in sheet pixels. x and y are the box's top-left corner on the sheet; left and top
// place that corner relative to the pen on the baseline, with top counted upwards.
struct GlyphBox {
  int x = 0, y = 0, width = 0, height = 0, left = 0, top = 0, advance = 0;
};

// A glyph's quad relative to the pen, with its place on the sheet.
struct GlyphQuad {
  bool drawn = false;
  float x0 = 0, y0 = 0, x1 = 0, y1 = 0;
  float s0 = 0, t0 = 0, s1 = 0, t1 = 0;
};

// One slot of the font table. It holds a GL texture name that plain assignment does not delete, so
// releaseFonts deletes the texture before it resets the slot.
struct Font {
  bool loaded = false;
  unsigned texture = 0;
  float scale = 1;          // window pixels per sheet pixel
  float descent = 0;        // window pixels
  float lineHeight = 0;     // ascent + descent, window pixels
  // Kept as fractions of a pixel; rounding each one would make long lines drift from their true
  // width.
  float advance[kCharacters] = {};
  GlyphQuad quads[kCharacters];
};

// The window size is the one given to loadFonts. The glyph scales were derived from it, so a new
// window size needs another loadFonts.
struct FontState {
  Font fonts[kFontSlots];
  int windowWidth = 0;
  int windowHeight = 0;
};

FontState fontState;

// Font 6 has always been drawn as font 5.
const Font* fontFor(int fontNo) {
  // readFontTable refuses an entry for 6, so that slot stays empty and this redirection is the
  // only way the number gets a font.
  if (fontNo == 6) fontNo = 5;
  if (fontNo < 0 || fontNo >= kFontSlots) return nullptr;
  const Font& f = fontState.fonts[fontNo];
  return f.loaded ? &f : nullptr;
}

struct MaskLetter {
  char letter;
  float r, g, b;
};
constexpr MaskLetter kMaskColours[] = {
    {'a', 0.90f, 0.96f, 1.00f}, {'b', 0.20f, 0.30f, 0.65f}, {'c', 0.35f, 0.92f, 1.00f}, {'d', 0.62f, 0.74f, 1.00f},
    {'e', 0.25f, 0.90f, 0.55f}, {'f', 1.00f, 0.45f, 0.85f}, {'g', 1.00f, 0.82f, 0.30f}, {'h', 0.62f, 0.64f, 0.68f},
    {'i', 0.50f, 0.45f, 1.00f}, {'j', 0.40f, 0.80f, 0.60f}, {'k', 0.00f, 0.00f, 0.00f}, {'l', 0.70f, 1.00f, 0.35f},
    {'m', 0.95f, 0.35f, 0.75f}, {'n', 0.25f, 0.35f, 0.80f}, {'o', 1.00f, 0.62f, 0.25f}, {'p', 1.00f, 0.62f, 0.80f},
    {'q', 0.45f, 1.00f, 0.80f}, {'r', 1.00f, 0.38f, 0.35f}, {'s', 0.80f, 0.85f, 0.92f}, {'t', 0.30f, 0.82f, 0.80f},
    {'u', 0.48f, 0.62f, 1.00f}, {'v', 0.78f, 0.58f, 1.00f}, {'w', 1.00f, 1.00f, 1.00f}, {'x', 0.55f, 0.60f, 0.70f},
    {'y', 1.00f, 0.97f, 0.40f}, {'z', 0.75f, 0.95f, 1.00f},
};
constexpr float kCapitalDim = 0.6f;

// Reads count whole numbers separated by blanks from the start of the line and ignores whatever
// follows them. The limit of 100000 either way keeps later sums such as x + width far from int
// overflow, and it also rejects the clamped value strtol returns for a number too long for a long.
// On failure the values before the bad one have already been written.
bool leadingInts(const std::string& line, int* values, int count) {
  const char* p = line.c_str();
  for (int i = 0; i < count; ++i) {
    // strtol leaves end at p when it finds no number, which is how a line that is too short is
    // noticed.
    char* end = nullptr;
    long v = std::strtol(p, &end, 10);
    if (end == p || v < -100000 || v > 100000) return false;
    values[i] = static_cast<int>(v);
    p = end;
  }
  return true;
}

// A metrics file as read. Characters the file does not list keep an all-zero box, so they draw
// nothing and do not move the pen.
struct Sheet {
  int size = 0, ascent = 0, descent = 0, lineHeight = 0, width = 0, height = 0;
  GlyphBox glyphs[kCharacters];
};

// Reads a metrics file; every box must lie inside the sheet.
bool readMetrics(const std::string& path, Sheet& sheet) {
  FILE* f = support::openTextList(path.c_str());
  if (!f) return false;
  std::string line;
  bool ok = support::readTextLine(f, line) != 0;  // a title
  int head[6] = {};
  // Each step runs only while ok holds, so a failure stops the reading but still reaches the
  // fclose at the end.
  ok = ok && support::readTextLine(f, line) && leadingInts(line, head, 6);
  if (ok) {
    sheet.size = head[0];
    sheet.ascent = head[1];
    sheet.descent = head[2];
    sheet.lineHeight = head[3];
    sheet.width = head[4];
    sheet.height = head[5];
    ok = sheet.width > 0 && sheet.height > 0 && sheet.width <= kMaxSheetSide && sheet.height <= kMaxSheetSide;
  }
  while (ok && support::readTextLine(f, line)) {
    int v[8] = {};
    if (!leadingInts(line, v, 8)) {
      ok = false;
      break;
    }
    // The line is the character code, then x, y, width, height, left, top and advance. A box of
    // zero width or height passes the check, which lets a blank carry an advance without a
    // picture. A code listed again replaces its earlier box.
    GlyphBox g{v[1], v[2], v[3], v[4], v[5], v[6], v[7]};
    bool inside = g.x >= 0 && g.y >= 0 && g.width >= 0 && g.height >= 0 && g.x + g.width <= sheet.width &&
                  g.y + g.height <= sheet.height;
    if (v[0] < 0 || v[0] >= kCharacters || !inside) {
      ok = false;
      break;
    }
    sheet.glyphs[v[0]] = g;
  }
  std::fclose(f);
  return ok;
}

// Packs a decoded RGB or RGBA sheet into luminance and alpha pairs (the glyph is white, its halo
// black). The pairs land at or before the pixel they come from.
void packLuminanceAlpha(DecodedImage& image) {
  // An RGB sheet has no alpha, so its brightness serves as both values.
  const int step = image.bitsPerPixel == 32 ? 4 : 3;
  uint8_t* px = image.pixels.get();
  // The order must be front to back: RGB pixel 5 is read at byte 15 and written at bytes 10 and
  // 11, which belong to pixel 3, already read. Running backwards would overwrite pixels still to
  // be read.
  for (std::size_t i = 0, n = static_cast<std::size_t>(image.width) * image.height; i < n; ++i) {
    const uint8_t luminance = px[i * step];
    const uint8_t alpha = step == 4 ? px[i * step + 3] : luminance;
    px[2 * i] = luminance;
    px[2 * i + 1] = alpha;
  }
  image.bitsPerPixel = 16;
}

// Uploads a sheet decoded by decodeFontSheet as luminance and alpha. Sheets are cut to the rows
// their glyphs use; a context without such sizes gets a power-of-two texture with the sheet in its
// top-left corner. textureWidth and textureHeight receive the texture's size.
unsigned uploadSheet(const DecodedImage& image, int& textureWidth, int& textureHeight) {
  const int w = image.width, h = image.height;
  const uint8_t* px = image.pixels.get();
  unsigned name = 0;
  glGenTextures(1, &name);
  glBindTexture(GL_TEXTURE_2D, name);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP);
  // Rows are 2 * w bytes with no padding. Under GL's default alignment of 4, a sheet of odd width
  // would be read with its rows skewed.
  glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
  const bool npot = npotTextures();
  // The caller needs these sizes because texture coordinates are fractions of the texture, not of
  // the sheet: a sheet 300 wide may sit in a texture 512 wide.
  textureWidth = npot ? w : nextPowerOfTwo(w);
  textureHeight = npot ? h : nextPowerOfTwo(h);
  if (textureWidth == w && textureHeight == h) {
    glTexImage2D(GL_TEXTURE_2D, 0, GL_LUMINANCE_ALPHA, w, h, 0, GL_LUMINANCE_ALPHA, GL_UNSIGNED_BYTE, px);
    return name;
  }
  // The sheet's rows run top first and go in from the top of the texture.
  glTexImage2D(GL_TEXTURE_2D, 0, GL_LUMINANCE_ALPHA, textureWidth, textureHeight, 0, GL_LUMINANCE_ALPHA,
               GL_UNSIGNED_BYTE, nullptr);
  // The offset sets the sheet against t = 1, the edge layOutGlyphs measures from. A sheet 300 high
  // in a texture 512 high starts at row 212.
  glTexSubImage2D(GL_TEXTURE_2D, 0, 0, textureHeight - h, w, h, GL_LUMINANCE_ALPHA, GL_UNSIGNED_BYTE, px);
  return name;
}

// Each character's quad relative to the pen and its advance, scaled to the window.
void layOutGlyphs(Font& font, const Sheet& sheet, int textureWidth, int textureHeight) {
  const float s = font.scale;
  const float sw = static_cast<float>(textureWidth), sh = static_cast<float>(textureHeight);
  for (int c = 0; c < kCharacters; ++c) {
    const GlyphBox& g = sheet.glyphs[c];
    font.advance[c] = static_cast<float>(g.advance) * s;
    // The advance is stored before this test, so a blank still moves the pen; its quad keeps drawn
    // false.
    if (g.width <= 0 || g.height <= 0) continue;
    float x0 = static_cast<float>(g.left) * s, x1 = static_cast<float>(g.left + g.width) * s;
    // With left 2, top 18, width 10, height 20 and scale 0.5, the quad runs from x 1 to 6 and from
    // y -1 to 9; the negative y0 is the part below the baseline.
    float y1 = static_cast<float>(g.top) * s, y0 = static_cast<float>(g.top - g.height) * s;
    // Sheet rows run top first; texture rows bottom first.
    float s0 = static_cast<float>(g.x) / sw, s1 = static_cast<float>(g.x + g.width) / sw;
    float t1 = 1.0f - static_cast<float>(g.y) / sh, t0 = 1.0f - static_cast<float>(g.y + g.height) / sh;
    font.quads[c] = GlyphQuad{true, x0, y0, x1, y1, s0, t0, s1, t1};
  }
}

// Fills font only after the metrics and the sheet have both been accepted, so a failed load leaves
// the slot as it was and creates no texture.
bool loadFont(Font& font, const std::string& stem, int tier, int windowHeight) {
  std::string name = stem + "_" + std::to_string(tier);
  Sheet sheet;
  if (!readMetrics(name + ".txt", sheet)) {
    support::logMessage("\n  font metrics %s.txt missing or broken", name.c_str());
    return false;
  }
  DecodedImage image;
  // A sheet decoded ahead of time is used if there is one; otherwise it is read and decoded here
  // by the same decodeFontSheet, so both ways give luminance and alpha pairs.
  if (!takePrefetchedFontSheet((name + ".tga").c_str(), image)) {
    support::ByteReader file;
    if (!support::loadFile(file, (name + ".tga").c_str(), nullptr, nullptr)) {
      support::logMessage("\n  font sheet %s.tga missing", name.c_str());
      return false;
    }
    image = decodeFontSheet(file.data.get(), static_cast<std::size_t>(file.length));
  }
  // The boxes were checked against the size in the metrics file, so the picture must have exactly
  // that size for them to lie inside it.
  if (!image.pixels || image.width != sheet.width || image.height != sheet.height) {
    support::logMessage("\n  font sheet %s.tga broken", name.c_str());
    return false;
  }
  // A 900 pixel window using the 1080 tier gives 0.833, so a descent of 6 sheet pixels becomes 5
  // window pixels.
  font.scale = static_cast<float>(windowHeight) / static_cast<float>(tier);
  font.descent = static_cast<float>(sheet.descent) * font.scale;
  font.lineHeight = static_cast<float>(sheet.ascent + sheet.descent) * font.scale;
  int textureWidth = 0, textureHeight = 0;
  font.texture = uploadSheet(image, textureWidth, textureHeight);
  layOutGlyphs(font, sheet, textureWidth, textureHeight);
  font.loaded = true;
  return true;
}

}  // namespace

DecodedImage decodeFontSheet(const uint8_t* bytes, std::size_t length) {
  DecodedImage image = decodeTga(bytes, length);
  if (!image.pixels) return image;
  packLuminanceAlpha(image);
  // The pairs fill the front half; only that is kept.
  const std::size_t pairs = static_cast<std::size_t>(image.width) * static_cast<std::size_t>(image.height) * 2;
  // If this allocation fails, the larger buffer stays in use; its front already holds the pairs,
  // so only memory is lost.
  std::unique_ptr<uint8_t[]> kept(new (std::nothrow) uint8_t[pairs]);
  if (kept) {
    std::memcpy(kept.get(), image.pixels.get(), pairs);
    image.pixels = std::move(kept);
  }
  return image;
}

// Capitals are looked up as their small letter and then dimmed: 'F' gives 0.6, 0.27, 0.51. For any
// other byte rgb is left untouched, so the caller must check the result.
bool maskColour(char letter, float rgb[3]) {
  float dim = 1.0f;
  if (letter >= 'A' && letter <= 'Z') {
    letter = static_cast<char>(letter - 'A' + 'a');
    dim = kCapitalDim;
  }
  for (const MaskLetter& m : kMaskColours)
    if (m.letter == letter) {
      rgb[0] = m.r * dim;
      rgb[1] = m.g * dim;
      rgb[2] = m.b * dim;
      return true;
    }
  return false;
}

namespace {

struct FontTableEntry {
  int number = -1;
  std::string stem;  // directory + stem: the sheet and metrics files add "_TIER.tga" / "_TIER.txt"
};

// Reads the font table: the entries in file order and the tier for the window height. False when
// the table is broken (a font number out of range, 6 or listed twice included).
bool readFontTable(FILE* f, const std::string& base, int windowHeight, int& tier, std::vector<FontTableEntry>& entries) {
  std::string line;
  int tierCount = 0, fontCount = 0;
  int tiers[kMaxTiers] = {};
  // The table starts with a title line, the tier count, all tiers on one line and the font count,
  // followed by one line per font with its number and stem.
  bool ok = support::readTextLine(f, line) && support::readTextLine(f, line) && leadingInts(line, &tierCount, 1) &&
            tierCount >= 1 && tierCount <= kMaxTiers;
  ok = ok && support::readTextLine(f, line) && leadingInts(line, tiers, tierCount);
  ok = ok && support::readTextLine(f, line) && leadingInts(line, &fontCount, 1) && fontCount >= 1 &&
       fontCount <= kFontSlots;
  // The sheets of the smallest tier at least as tall as the window; above the largest, the largest.
  tier = 0;
  // A tier of 0 means none chosen yet, which works because listed tiers must be positive. With
  // tiers 720, 1080 and 1440, a window 900 high takes 1080, and one 2000 high falls through to the
  // next loop and takes 1440.
  for (int i = 0; ok && i < tierCount; ++i) {
    if (tiers[i] <= 0) ok = false;
    else if (tiers[i] >= windowHeight && (tier == 0 || tiers[i] < tier)) tier = tiers[i];
  }
  if (ok && tier == 0)
    for (int i = 0; i < tierCount; ++i) tier = tiers[i] > tier ? tiers[i] : tier;
  bool listed[kFontSlots] = {};
  for (int i = 0; ok && i < fontCount; ++i) {
    int number = -1;
    char stem[64] = {};
    // The width of 63 leaves room for the terminator in stem, and a stem ends at the first blank.
    // A number listed twice is refused because loading a slot again would lose the name of its
    // first texture.
    ok = support::readTextLine(f, line) && std::sscanf(line.c_str(), "%d %63s", &number, stem) == 2 && number >= 0 &&
         number < kFontSlots && number != 6 && !listed[number];
    if (!ok) break;
    listed[number] = true;
    entries.push_back(FontTableEntry{number, base + stem});
  }
  return ok;
}

}  // namespace

std::vector<std::string> fontSheetFiles(const char* directory, int windowHeight) {
  std::string base = directory ? std::string(directory) + "/" : std::string();
  std::vector<std::string> files;
  FILE* f = support::openTextList((base + kFontTableFile).c_str());
  if (!f) return files;
  int tier = 0;
  std::vector<FontTableEntry> entries;
  // When the table is broken, entries may hold the fonts read before the bad line; they are used
  // only when the result is true.
  if (readFontTable(f, base, windowHeight, tier, entries))
    for (const FontTableEntry& e : entries) files.push_back(e.stem + "_" + std::to_string(tier) + ".tga");
  std::fclose(f);
  return files;
}

// All or nothing: the old fonts go first, and if any font fails, those already loaded are released
// too, so no slot is left loaded after a 0.
int loadFonts(const char* directory, int windowWidth, int windowHeight) {
  releaseFonts();
  fontState.windowWidth = windowWidth;
  fontState.windowHeight = windowHeight;
  std::string base = directory ? std::string(directory) + "/" : std::string();
  FILE* f = support::openTextList((base + kFontTableFile).c_str());
  if (!f) {
    support::logMessage("\n  font table %s%s missing", base.c_str(), kFontTableFile);
    return 0;
  }
  int tier = 0;
  std::vector<FontTableEntry> entries;
  bool ok = readFontTable(f, base, windowHeight, tier, entries);
  std::fclose(f);
  for (std::size_t i = 0; ok && i < entries.size(); ++i)
    ok = loadFont(fontState.fonts[entries[i].number], entries[i].stem, tier, windowHeight);
  if (!ok) {
    support::logMessage("\n  font table %s%s broken", base.c_str(), kFontTableFile);
    releaseFonts();
    return 0;
  }
  return 1;
}

// Resetting the slot clears both the texture name and loaded, so a repeated call deletes nothing
// twice and fontFor returns null until the next load.
void releaseFonts() {
  for (Font& f : fontState.fonts) {
    if (f.texture) glDeleteTextures(1, &f.texture);
    f = Font{};
  }
}

int textWidth(const char* text, int fontNo) {
  const Font* font = fontFor(fontNo);
  if (!font || !text) return 0;
  float w = 0;
  // Bytes are read as unsigned because characters from 128 up would be negative indexes where char
  // is signed. The sum is rounded once: three advances of 10.4 give 31, where rounding each would
  // give 30.
  for (const unsigned char* p = reinterpret_cast<const unsigned char*>(text); *p; ++p) w += font->advance[*p];
  return static_cast<int>(std::lround(w));
}

int textHeight(int fontNo) {
  const Font* font = fontFor(fontNo);
  return font ? static_cast<int>(std::lround(font->lineHeight)) : 0;
}

void drawText(const char* text, int fontNo, int x, int y, const int* area, const char* colourMask, int skipFront,
              int skipBack) {
  const Font* font = fontFor(fontNo);
  const int length = text ? static_cast<int>(std::strlen(text)) : 0;
  const int first = skipFront > 0 ? skipFront : 0;
  // Negative skips count as 0. With "abcdef", skipFront 1 and skipBack 2, characters 1 to 3 are
  // drawn, "bcd"; when the skips meet or cross, nothing is.
  const int end = length - (skipBack > 0 ? skipBack : 0);
  // A line wholly outside the part of the window being drawn again changes nothing there.
  bool culled = false;
  if (font && first < end && stillLayer.clipOn) {
    float lineW = 0;
    for (int i = first; i < end; ++i) lineW += font->advance[static_cast<unsigned char>(text[i])];
    float margin = font->lineHeight;
    if (outsideStillPart(static_cast<float>(x) - margin, static_cast<float>(y) - margin, lineW + 2 * margin,
                         font->lineHeight + 2 * margin))
      culled = true;
  }
  if (font && first < end && !culled) {
    const int W = fontState.windowWidth, H = fontState.windowHeight;
    int ax = 0, ay = 0, aw = W, ah = H;
    if (area) {
      ax = area[0];
      ay = area[1];
      aw = area[2];
      ah = area[3];
    }
    // Without an area of its own the line is drawn in the viewport already set, which must then
    // cover the whole window.
    const bool ownViewport = ax != 0 || ay != 0 || aw != W || ah != H;
    GLint oldViewport[4] = {0, 0, W, H};
    // An empty area shows nothing, and glOrtho refuses a range of zero width or height.
    if (aw > 0 && ah > 0) {
      if (ownViewport) {
        glGetIntegerv(GL_VIEWPORT, oldViewport);
        glViewport(ax, ay, aw, ah);
      }
      const bool depthTest = glIsEnabled(GL_DEPTH_TEST);
      if (depthTest) glDisable(GL_DEPTH_TEST);
      glMatrixMode(GL_PROJECTION);
      glPushMatrix();
      glLoadIdentity();
      // The projection spans exactly the area's window pixels, so x and y mean the same whatever
      // the area is, and anything beyond it is clipped. An area of {100, 50, 200, 30} maps x 100
      // to 300 and y 50 to 80, and a pen at 110 still lands at window pixel 110.
      glOrtho(ax, ax + aw, ay, ay + ah, -1, 1);
      glMatrixMode(GL_MODELVIEW);
      glPushMatrix();
      glLoadIdentity();
      glTranslatef(static_cast<float>(x), static_cast<float>(y) + font->descent, 0);
      glEnable(GL_TEXTURE_2D);
      glBindTexture(GL_TEXTURE_2D, font->texture);
      glEnable(GL_BLEND);
      glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
      const auto* bytes = reinterpret_cast<const unsigned char*>(text);
      // The mask is compared with the whole text, not the part left after the skips, and is
      // indexed by the same i, so skipping characters does not shift the colours.
      const bool masked = colourMask && static_cast<int>(std::strlen(colourMask)) == length;
      // The whole line in one batch of the characters' quads placed along the pen, because on a
      // software renderer every separate draw costs more than its pixels.
      float current[4] = {1, 1, 1, 1};
      // The colour has to be fetched before glBegin, since GL allows no queries inside the batch.
      // Its alpha is kept for masked characters, so a faded line stays faded.
      if (masked) glGetFloatv(GL_CURRENT_COLOR, current);
      float pen = 0;
      glBegin(GL_QUADS);
      for (int i = first; i < end; ++i) {
        if (masked) {
          float rgb[3];
          if (maskColour(colourMask[i], rgb)) glColor4f(rgb[0], rgb[1], rgb[2], current[3]);
          else glColor4fv(current);
        }
        const GlyphQuad& q = font->quads[bytes[i]];
        if (q.drawn) {
          glTexCoord2f(q.s0, q.t0);
          glVertex2f(pen + q.x0, q.y0);
          glTexCoord2f(q.s1, q.t0);
          glVertex2f(pen + q.x1, q.y0);
          glTexCoord2f(q.s1, q.t1);
          glVertex2f(pen + q.x1, q.y1);
          glTexCoord2f(q.s0, q.t1);
          glVertex2f(pen + q.x0, q.y1);
        }
        pen += font->advance[bytes[i]];
      }
      glEnd();
      // The modelview matrix is still the current mode here, so it is popped first, then the
      // projection; the mode is left at modelview.
      glPopMatrix();
      glMatrixMode(GL_PROJECTION);
      glPopMatrix();
      glMatrixMode(GL_MODELVIEW);
      if (depthTest) glEnable(GL_DEPTH_TEST);
      if (ownViewport) glViewport(oldViewport[0], oldViewport[1], oldViewport[2], oldViewport[3]);
    }
  }
  // Done even when nothing was drawn, so callers find the same state after a missing font, an
  // empty text or a culled line.
  glDisable(GL_BLEND);
  glDisable(GL_TEXTURE_2D);
}

}  // namespace render
