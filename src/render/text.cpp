#include "render/text.h"

// The font sheets arrive with the asset generator; until then there is nothing to draw with.
namespace render {

int loadFonts(const char*) { return 1; }
void releaseFonts() {}
void drawText(const char*, int, int, int, const int*, const char*, int, int) {}
int textWidth(const char*, int) { return 0; }

}  // namespace render
