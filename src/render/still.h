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
  uint64_t lastKey = 0;      // what the last frame's still part drew
  int framesUnchanged = 0;   // frames in a row whose still part drew lastKey
  // Counters for --stats and the tests.
  int framesKept = 0;
  int framesDrawn = 0;
  int captures = 0;
};
extern StillLayer stillLayer;

// Keys say what a still part would draw: the screen mixes in everything its drawing depends on
// (the window size and the texture table are mixed in here). Equal keys must mean equal pictures.
uint64_t mixKey(uint64_t key, uint64_t value);
uint64_t mixKeyBytes(uint64_t key, const void* data, std::size_t size);

// Draws the still part of a frame at the window's size. key 0: draw() runs, nothing is kept.
// Otherwise, when key is the kept picture's, the picture is copied into the window and draw()
// does not run (true is returned); else draw() runs and its result is kept for the frames after.
bool drawStill(void (*draw)(), uint64_t key, int width, int height);
// The kept picture is forgotten (a texture reloaded under the same name).
void forgetStill();
void releaseStillLayer();

}  // namespace render
