// The gallery: every filled texture slot and every font on pages of the window's size, stitched
// into one PNG, so the whole art set can be looked at at once (brovka --gallery FILE.png).
#pragma once

namespace render {

// Draws the next page into the back buffer of a width x height window. The first pass over the
// pages is captured and written to pngPath after its last page; the pages are then shown
// kGalleryPasses times in all (for frame statistics). Returns false once everything is shown.
bool galleryFrame(const char* pngPath, int width, int height);

inline constexpr int kGalleryPasses = 5;

// The gallery's PNG could not be written.
bool galleryWriteFailed();

}  // namespace render
