// The still picture of a screen: what a frame draws that did not move since the last frame, kept
// in a texture and put back with one opaque copy instead of drawing it again. On a software
// renderer a screen of blended pictures, panels and text costs many times that copy.
#pragma once

#include <cstdint>
#include <vector>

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
  int recording = 0;         // 1 while a still part runs: animated drawing goes to the overlay then
  std::vector<float> feedback;
  // Counters for --stats and the tests.
  int framesKept = 0;
  int framesDrawn = 0;
  int captures = 0;
};
extern StillLayer stillLayer;

// Draws the still part of a frame at the window's size: draw() runs once without drawing to tell
// what it would show; when that is the kept picture, the picture is copied into the window,
// otherwise draw() runs again for real, and its result is kept once it held still for two frames.
// draw() must give the same picture when run twice in a frame and change no game state.
void drawStill(void (*draw)(), int width, int height);
// Marks what the still part draws with a value that its vertices do not show (a texture's
// contents, a mode). Ignored outside the look-ahead run.
void markStill(uint64_t value);
// The kept picture is forgotten (textures reloaded, the context going away).
void forgetStill();
void releaseStillLayer();

}  // namespace render
