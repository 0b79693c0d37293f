// Bitmap-font text: twelve fonts over Windows-1251, drawn with display lists.
#pragma once

namespace render {

inline constexpr int kFontCount = 12;

// Loads the font sheets and their table from directory; 1 on success.
int loadFonts(const char* directory);
// Deletes the fonts' display lists and textures.
void releaseFonts();
// Draws text (Windows-1251) with font fontNo at (x, y) inside area (x, y, w, h of the window).
// colourMask, when its length equals the text's, colours each character by its letter.
// skipFront and skipBack characters are left out. Leaves blending and texturing off.
void drawText(const char* text, int fontNo, int x, int y, const int* area, const char* colourMask, int skipFront,
              int skipBack);
// Width in pixels of text drawn with fontNo.
int textWidth(const char* text, int fontNo);

}  // namespace render
