/*
 * Draws a long sheet of textures and font samples one window-sized page per call and stitches the
 * first pass into a PNG. galleryFrame first runs layOut without a page to measure the sheet, then
 * runs it again for each page, where Page maps sheet positions to the screen and skips what lies
 * outside. capture copies each first-pass page from the back buffer into the shared image. All
 * progress lives in one static state sized on the first call, so width and height must stay the
 * same from call to call.
 */
#include "render/gallery.h"

#include <GL/gl.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <vector>

#include "render/draw2d.h"
#include "render/text.h"
#include "render/textures.h"
#include "support/png.h"
#include "support/text.h"

namespace render {

namespace {

// pages == 0 marks a sheet not yet measured. frame counts on through all passes, and the page
// shown is its remainder by pages.
struct GalleryState {
  int frame = 0;
  int pages = 0;
  int contentHeight = 0;
  std::vector<uint8_t> image;  // RGB, rows top first, width x pages*height
  bool written = false;
  bool writeFailed = false;
};

GalleryState gallery;

constexpr float kTileColumns = 8;
const char* const kPangram = "Съешь же ещё этих мягких французских булок, да выпей чаю! ЁЖ 0123456789"_cp;
const char* const kMaskSample = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ";

// The page's view of the virtual sheet: y runs down from the top of page 0.
struct Page {
  int index, width, height;
  // With height 600, sheet position 650 on page 1 gives 600 - (650 - 600) = 550, 50 pixels below
  // the top edge.
  float toScreenY(float sheetY) const { return static_cast<float>(height) - (sheetY - static_cast<float>(index * height)); }
  // A partial overlap counts. With height 600, an item from 590 to 620 is drawn on pages 0 and 1,
  // each showing its part, and the parts join in the stitched image.
  bool shows(float top, float bottom) const {
    return bottom >= static_cast<float>(index * height) && top <= static_cast<float>((index + 1) * height);
  }
};

void label(const Page& p, const char* text, int font, float x, float sheetY, float r, float g, float b) {
  int h = textHeight(font);
  if (!p.shows(sheetY, sheetY + static_cast<float>(h))) return;
  glColor4f(r, g, b, 1);
  drawText(text, font, static_cast<int>(x), static_cast<int>(p.toScreenY(sheetY + static_cast<float>(h))), nullptr,
           nullptr, 0, 0);
}

// Lays out a sheet width W wide (and on the given page draws it); returns its height.
int layOut(int W, const Page* page) {
  const float tile = static_cast<float>(W) / kTileColumns;
  const int smallFont = 11, headFont = 5;
  const float labelH = static_cast<float>(std::max(textHeight(smallFont), 8));
  float y = 8;
  if (page) label(*page, "br-ROVKA: картинки по слотам и шрифты"_cp, headFont, 10, y, 0.6f, 0.95f, 1.0f);
  y += static_cast<float>(textHeight(headFont)) + 8;

  int column = 0;
  for (int slot = 0; slot < kTextureSlots; ++slot) {
    const TextureSlot& s = textureTable.slots[slot];
    // An unused slot takes no column, so the tiles close up; the label carries the slot number for
    // that reason.
    if (!s.glName) continue;
    float x = static_cast<float>(column) * tile;
    if (page && page->shows(y, y + tile + labelH)) {
      float top = page->toScreenY(y), bottom = page->toScreenY(y + tile);
      beginOrtho2D(0, static_cast<float>(page->width), 0, static_cast<float>(page->height));
      setBlendMode(0);
      glDisable(GL_TEXTURE_2D);
      // A checkerboard shows the pictures' transparency.
      for (int k = 0; k < 4; ++k) {
        // Half of the tile inside its 3-pixel margins; k % 2 picks the column and k / 2 the row,
        // with squares 0 and 3 sharing the darker shade.
        float q = (tile - 6) / 2;
        glColor3f((k == 0 || k == 3) ? 0.22f : 0.32f, (k == 0 || k == 3) ? 0.24f : 0.34f, (k == 0 || k == 3) ? 0.3f : 0.4f);
        drawQuad(x + 3 + static_cast<float>(k % 2) * q, bottom + 3 + static_cast<float>(k / 2) * q, q, q, 1);
      }
      float aspect = s.height > 0 ? static_cast<float>(s.width) / static_cast<float>(s.height) : 1;
      // Fits the picture inside the tile in its own proportions. With a tile of 106, a 200x100
      // picture becomes 100x50 and is centred by an offset of 25.
      float w = tile - 6, h = tile - 6;
      if (aspect > 1) h = w / aspect;
      else w = h * aspect;
      setBlendMode(38);
      bindTexture(slot);
      glColor4f(1, 1, 1, 1);
      drawQuad(x + 3 + (tile - 6 - w) / 2, bottom + 3 + (tile - 6 - h) / 2, w, h, 1);
      glDisable(GL_TEXTURE_2D);
      setBlendMode(0);
      endOrtho2D();
      (void)top;
      char text[48];
      std::snprintf(text, sizeof text, "%d: %dx%d%s", slot, s.width, s.height, s.hasMipmaps ? " m" : "");
      label(*page, text, smallFont, x + 4, y + tile, 0.85f, 0.9f, 1.0f);
    }
    if (++column == static_cast<int>(kTileColumns)) {
      column = 0;
      y += tile + labelH + 4;
    }
  }
  // A part-filled last row still needs its height; a full one was counted in the loop. 17 pictures
  // take two steps there and one here.
  if (column != 0) y += tile + labelH + 4;

  y += 10;
  for (int font = 0; font < kFontSlots; ++font) {
    char head[32];
    std::snprintf(head, sizeof head, "%d", font);
    float h = static_cast<float>(textHeight(font));
    if (page) {
      label(*page, head, 7, 8, y, 1.0f, 0.85f, 0.4f);
      label(*page, kPangram, font, static_cast<float>(textWidth("00", 7) + 16), y, 0.95f, 0.97f, 1.0f);
    }
    y += h + 6;
  }
  // The colour-mask letters, lower case and capitals, on font 5.
  if (page && page->shows(y, y + static_cast<float>(textHeight(5)))) {
    glColor4f(1, 1, 1, 1);
    drawText(kMaskSample, 5, textWidth("00", 7) + 16, static_cast<int>(page->toScreenY(y + static_cast<float>(textHeight(5)))), nullptr,
             kMaskSample, 0, 0);
  }
  y += static_cast<float>(textHeight(5)) + 10;
  return static_cast<int>(y);
}

void capture(int page, int width, int height) {
  std::vector<uint8_t> rows(static_cast<std::size_t>(width) * height * 3);
  // Rows are packed without padding. At the default alignment of 4, a width of 101 would take 304
  // bytes a row instead of 303 and overrun the buffer.
  glPixelStorei(GL_PACK_ALIGNMENT, 1);
  glReadBuffer(GL_BACK);
  glReadPixels(0, 0, width, height, GL_RGB, GL_UNSIGNED_BYTE, rows.data());
  std::size_t rowBytes = static_cast<std::size_t>(width) * 3;
  for (int y = 0; y < height; ++y) {
    // OpenGL returns the bottom row first and the image wants the top first. For page 1 at height
    // 600, image row 600 comes from row 599 of the read.
    std::size_t to = (static_cast<std::size_t>(page) * height + y) * rowBytes;
    std::memcpy(gallery.image.data() + to, rows.data() + static_cast<std::size_t>(height - 1 - y) * rowBytes, rowBytes);
  }
}

}  // namespace

bool galleryFrame(const char* pngPath, int width, int height) {
  if (width <= 0 || height <= 0) return false;
  if (gallery.pages == 0) {
    gallery.contentHeight = layOut(width, nullptr);
    // Rounds up: 1300 rows at height 600 give (1300 + 599) / 600 = 3 pages.
    gallery.pages = std::max(1, (gallery.contentHeight + height - 1) / height);
    gallery.image.assign(static_cast<std::size_t>(width) * height * gallery.pages * 3, 0);
  }
  if (gallery.frame >= gallery.pages * kGalleryPasses) return false;
  const int page = gallery.frame % gallery.pages;
  glViewport(0, 0, width, height);
  glClearColor(0.05f, 0.07f, 0.16f, 1);
  glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
  glClearColor(0, 0, 0, 0);
  Page p{page, width, height};
  layOut(width, &p);
  // Must run before the caller swaps buffers, as the page is read from the back buffer.
  if (gallery.frame < gallery.pages) capture(page, width, height);
  if (gallery.frame == gallery.pages - 1 && pngPath && !gallery.written) {
    // Cuts the blank rest of the last page: 1300 rows are written, not 1800.
    int h = std::min(gallery.contentHeight, gallery.pages * height);
    if (!support::writePng(pngPath, gallery.image.data(), width, h)) {
      std::fprintf(stderr, "brovka: cannot write %s\n", pngPath);
      gallery.writeFailed = true;
    }
    // Set after a failure too, so writing is tried once; writeFailed keeps the outcome.
    gallery.written = true;
  }
  gallery.frame += 1;
  return true;
}

// Meaningful only once galleryFrame has drawn the last page of the first pass; until then it is
// false.
bool galleryWriteFailed() { return gallery.writeFailed; }

}  // namespace render
