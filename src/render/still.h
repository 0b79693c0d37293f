// SPDX-FileCopyrightText: 2026 The br-ROVKA developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The still picture of a screen: what a frame draws that did not move since the last frame, kept
// in a texture and put back with one opaque copy instead of drawing it again. On a software
// renderer a screen of blended pictures, panels and text costs many times that copy.
#pragma once

#include <cstddef>
#include <cstdint>

namespace render {

struct StillLayer {
  int enabled = 1;           // 0: every frame draws everything (for comparisons)
  unsigned texture = 0;      // the kept picture; 0 before the first capture
  int textureWidth = 0;      // the texture's size (the window's, or the next powers of two)
  int textureHeight = 0;
  int width = 0;             // the window size the picture was taken at
  int height = 0;
  uint64_t keptKey = 0;      // what the kept picture shows
  uint64_t keptBaseKey = 0;  // what it shows outside the parts that may be drawn again alone
  uint64_t lastKey = 0;      // what the last frame's still part drew
  int framesUnchanged = 0;   // frames in a row whose still part drew lastKey
  int clipOn = 0;             // a changed part alone is being drawn: the part's rectangle
  int clip[4] = {0, 0, 0, 0};
  // Counters for --stats and the tests.
  int framesKept = 0;
  int framesDrawn = 0;
  int framesPatched = 0;  // frames that drew one changed part over the kept picture
  int captures = 0;
};
extern StillLayer stillLayer;

// Keys say what a still part would draw: the screen mixes in everything its drawing depends on
// (the window size and the texture table are mixed in here). Equal keys must mean equal pictures.
uint64_t mixKey(uint64_t key, uint64_t value);
uint64_t mixKeyBytes(uint64_t key, const void* data, std::size_t size);

// What changed since the kept picture when only a part did: baseKey says what the rest shows
// (it must be the kept picture's), the rectangle (window pixels, lower-left origin) holds every
// pixel that may differ.
struct StillRegion {
  uint64_t baseKey = 0;
  int x = 0, y = 0, width = 0, height = 0;
};

enum class StillResult {
  kept,   // the kept picture was put back; draw() did not run
  drawn,  // draw() drew the still part; nothing was kept
  taken,  // draw() drew it (whole or the changed part) and the result is the kept picture now
};

// Clears the window (clearMask as glClear takes it) and draws the still part of a frame at the
// window's size. key 0: draw() runs, nothing is kept. When key is the kept picture's, the picture
// is copied into the window instead (no clearing: what is drawn over it tests no depth) and draw()
// does not run.
// Otherwise draw() runs: only inside changed->rectangle when changed->baseKey is the kept
// picture's, else over the whole window; its result is kept for the frames after.
StillResult drawStill(void (*draw)(), uint64_t key, int width, int height, unsigned clearMask,
                      const StillRegion* changed = nullptr);
// While a changed part alone is drawn, true for a rectangle (window pixels) wholly outside it:
// drawing it would change nothing, so the caller may skip it.
inline bool outsideStillPart(float x, float y, float w, float h) {
  const StillLayer& s = stillLayer;
  return s.clipOn && (x + w < static_cast<float>(s.clip[0]) || y + h < static_cast<float>(s.clip[1]) ||
                      x > static_cast<float>(s.clip[0] + s.clip[2]) || y > static_cast<float>(s.clip[1] + s.clip[3]));
}

// The kept picture is forgotten (a texture reloaded under the same name).
void forgetStill();
void releaseStillLayer();

}  // namespace render
