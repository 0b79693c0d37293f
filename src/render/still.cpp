// SPDX-FileCopyrightText: 2026 The br-ROVKA developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "render/still.h"

#include <GL/gl.h>
#include <GL/glext.h>

#include <cstring>

#include "platform/platform.h"
#include "render/textures.h"

namespace render {

StillLayer stillLayer;

// Frames a picture must have held before a change is taken for a single step worth keeping.
static constexpr int kQuietFrames = 3;

// Framebuffer objects with blits, where the driver has them: the kept picture is then copied
// into the window by a blit, which a software renderer does as a plain copy of rows; without
// them it is drawn as one opaque texture quad.
struct BlitEntryPoints {
  int known = 0;  // 0 not asked yet, 1 present, -1 absent
  PFNGLGENFRAMEBUFFERSEXTPROC genFramebuffers = nullptr;
  PFNGLDELETEFRAMEBUFFERSEXTPROC deleteFramebuffers = nullptr;
  PFNGLBINDFRAMEBUFFEREXTPROC bindFramebuffer = nullptr;
  PFNGLFRAMEBUFFERTEXTURE2DEXTPROC framebufferTexture2D = nullptr;
  PFNGLCHECKFRAMEBUFFERSTATUSEXTPROC checkFramebufferStatus = nullptr;
  PFNGLBLITFRAMEBUFFEREXTPROC blitFramebuffer = nullptr;
};
static BlitEntryPoints blit;
static unsigned framebuffer = 0;

template <typename T>
static void entry(T& to, const char* name) {
  to = reinterpret_cast<T>(platform::glProcAddress(name));
}

static bool blitsAvailable() {
  if (blit.known == 0) {
    blit.known = -1;
    if (hasGLExtension("GL_EXT_framebuffer_object") && hasGLExtension("GL_EXT_framebuffer_blit")) {
      entry(blit.genFramebuffers, "glGenFramebuffersEXT");
      entry(blit.deleteFramebuffers, "glDeleteFramebuffersEXT");
      entry(blit.bindFramebuffer, "glBindFramebufferEXT");
      entry(blit.framebufferTexture2D, "glFramebufferTexture2DEXT");
      entry(blit.checkFramebufferStatus, "glCheckFramebufferStatusEXT");
      entry(blit.blitFramebuffer, "glBlitFramebufferEXT");
      if (blit.genFramebuffers && blit.deleteFramebuffers && blit.bindFramebuffer && blit.framebufferTexture2D &&
          blit.checkFramebufferStatus && blit.blitFramebuffer)
        blit.known = 1;
    }
  }
  return blit.known == 1;
}

uint64_t mixKey(uint64_t key, uint64_t value) {
  key ^= value + 0x9E3779B97F4A7C15ull + (key << 6) + (key >> 2);
  return key * 0xFF51AFD7ED558CCDull;
}

uint64_t mixKeyBytes(uint64_t key, const void* data, std::size_t size) {
  const auto* bytes = static_cast<const unsigned char*>(data);
  std::size_t i = 0;
  for (; i + 8 <= size; i += 8) {
    uint64_t word;
    std::memcpy(&word, bytes + i, 8);
    key = mixKey(key, word);
  }
  uint64_t tail = 0;
  for (; i < size; ++i) tail = tail << 8 | bytes[i];
  return mixKey(mixKey(key, tail), size);
}

// The parts kept go too: a part drawn alone over the old picture would keep the rest of it.
void forgetStill() {
  stillLayer.keptKey = 0;
  stillLayer.keptBaseKey = 0;
}

void releaseStillLayer() {
  if (framebuffer && blit.known == 1) blit.deleteFramebuffers(1, &framebuffer);
  framebuffer = 0;
  blit = BlitEntryPoints{};
  if (stillLayer.texture) glDeleteTextures(1, &stillLayer.texture);
  stillLayer.texture = 0;
  stillLayer.keptKey = 0;
  stillLayer.lastKey = 0;
}

// Which pictures the texture table holds: a slot filled, emptied or replaced changes the key.
static uint64_t textureDigest() {
  uint64_t h = 0;
  for (const TextureSlot& slot : textureTable.slots)
    if (slot.glName)
      h = mixKey(h, (static_cast<uint64_t>(slot.glName) << 32) ^ (static_cast<uint64_t>(slot.width) << 16) ^
                        static_cast<uint64_t>(slot.height));
  return h;
}

// Makes the texture (and with blits the framebuffer around it) fit a window of width x height.
static bool prepareTexture(int width, int height) {
  bool npot = npotTextures();
  int tw = npot ? width : nextPowerOfTwo(width);
  int th = npot ? height : nextPowerOfTwo(height);
  if (stillLayer.texture && tw == stillLayer.textureWidth && th == stillLayer.textureHeight) return true;
  if (!stillLayer.texture) glGenTextures(1, &stillLayer.texture);
  glBindTexture(GL_TEXTURE_2D, stillLayer.texture);
  // Four bytes a pixel in the window's own order, so that a blit is a copy of rows.
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, tw, th, 0, GL_BGRA, GL_UNSIGNED_BYTE, nullptr);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP);
  stillLayer.textureWidth = tw;
  stillLayer.textureHeight = th;
  if (blitsAvailable()) {
    if (!framebuffer) blit.genFramebuffers(1, &framebuffer);
    blit.bindFramebuffer(GL_FRAMEBUFFER_EXT, framebuffer);
    blit.framebufferTexture2D(GL_FRAMEBUFFER_EXT, GL_COLOR_ATTACHMENT0_EXT, GL_TEXTURE_2D, stillLayer.texture, 0);
    bool complete = blit.checkFramebufferStatus(GL_FRAMEBUFFER_EXT) == GL_FRAMEBUFFER_COMPLETE_EXT;
    blit.bindFramebuffer(GL_FRAMEBUFFER_EXT, 0);
    if (!complete) {
      blit.deleteFramebuffers(1, &framebuffer);
      framebuffer = 0;
      blit.known = -1;
    }
  }
  return true;
}

// Copies a rectangle between the window and the kept picture, pixel for pixel; toWindow false
// takes it.
static void blitPicture(bool toWindow, int x, int y, int w, int h) {
  blit.bindFramebuffer(GL_READ_FRAMEBUFFER_EXT, toWindow ? framebuffer : 0);
  blit.bindFramebuffer(GL_DRAW_FRAMEBUFFER_EXT, toWindow ? 0 : framebuffer);
  blit.blitFramebuffer(x, y, x + w, y + h, x, y, x + w, y + h, GL_COLOR_BUFFER_BIT, GL_NEAREST);
  blit.bindFramebuffer(GL_FRAMEBUFFER_EXT, 0);
}

// Takes a rectangle of the window's picture as drawn so far (the whole window when the texture
// is new or was taken at another size).
static void capture(int width, int height, int x, int y, int w, int h) {
  glPushAttrib(GL_TEXTURE_BIT | GL_ENABLE_BIT | GL_SCISSOR_BIT);
  glDisable(GL_SCISSOR_TEST);
  prepareTexture(width, height);
  if (framebuffer) {
    blitPicture(false, x, y, w, h);
  } else {
    glBindTexture(GL_TEXTURE_2D, stillLayer.texture);
    glCopyTexSubImage2D(GL_TEXTURE_2D, 0, x, y, x, y, w, h);
  }
  glPopAttrib();
  stillLayer.width = width;
  stillLayer.height = height;
}

// Puts the kept picture back into the whole window: opaque and unfiltered.
static void putBack(int width, int height) {
  glPushAttrib(GL_ALL_ATTRIB_BITS);
  glDisable(GL_SCISSOR_TEST);
  if (framebuffer) {
    blitPicture(true, 0, 0, width, height);
    glPopAttrib();
    return;
  }
  glViewport(0, 0, width, height);
  glDisable(GL_BLEND);
  glDisable(GL_DEPTH_TEST);
  glDisable(GL_ALPHA_TEST);
  glEnable(GL_TEXTURE_2D);
  glBindTexture(GL_TEXTURE_2D, stillLayer.texture);
  glTexEnvi(GL_TEXTURE_ENV, GL_TEXTURE_ENV_MODE, GL_REPLACE);
  glMatrixMode(GL_PROJECTION);
  glPushMatrix();
  glLoadIdentity();
  glOrtho(0, width, 0, height, -1, 1);
  glMatrixMode(GL_MODELVIEW);
  glPushMatrix();
  glLoadIdentity();
  float s = static_cast<float>(width) / static_cast<float>(stillLayer.textureWidth);
  float t = static_cast<float>(height) / static_cast<float>(stillLayer.textureHeight);
  glColor4f(1, 1, 1, 1);
  glBegin(GL_QUADS);
  glTexCoord2f(0, 0);
  glVertex2f(0, 0);
  glTexCoord2f(s, 0);
  glVertex2f(static_cast<float>(width), 0);
  glTexCoord2f(s, t);
  glVertex2f(static_cast<float>(width), static_cast<float>(height));
  glTexCoord2f(0, t);
  glVertex2f(0, static_cast<float>(height));
  glEnd();
  glPopMatrix();
  glMatrixMode(GL_PROJECTION);
  glPopMatrix();
  glMatrixMode(GL_MODELVIEW);
  glPopAttrib();
}

// Clips a region to the window; false when nothing of it is left.
static bool clipToWindow(StillRegion& r, int width, int height) {
  int x0 = r.x < 0 ? 0 : r.x, y0 = r.y < 0 ? 0 : r.y;
  int x1 = r.x + r.width > width ? width : r.x + r.width;
  int y1 = r.y + r.height > height ? height : r.y + r.height;
  if (x1 <= x0 || y1 <= y0) return false;
  r = StillRegion{r.baseKey, x0, y0, x1 - x0, y1 - y0};
  return true;
}

StillResult drawStill(void (*draw)(), uint64_t key, int width, int height, unsigned clearMask,
                      const StillRegion* changed) {
  if (!stillLayer.enabled || key == 0 || width <= 0 || height <= 0) {
    glClear(clearMask);
    draw();
    ++stillLayer.framesDrawn;
    stillLayer.lastKey = 0;
    stillLayer.keptBaseKey = 0;
    stillLayer.framesUnchanged = 0;
    return StillResult::drawn;
  }
  // The window's size and the pictures in the texture table belong to every picture.
  uint64_t common = mixKey(mixKey(textureDigest(), static_cast<uint64_t>(width)), static_cast<uint64_t>(height));
  key = mixKey(key, common);
  if (key == 0) key = 1;
  uint64_t base = changed && changed->baseKey ? mixKey(changed->baseKey, common) : 0;
  bool sameSize = stillLayer.texture && width == stillLayer.width && height == stillLayer.height;
  bool isNew = key != stillLayer.lastKey;
  int heldBefore = stillLayer.framesUnchanged;  // frames the last picture had held
  stillLayer.framesUnchanged = isNew ? 0 : heldBefore + 1;
  stillLayer.lastKey = key;
  const unsigned depthOnly = clearMask & ~static_cast<unsigned>(GL_COLOR_BUFFER_BIT);
  if (key == stillLayer.keptKey && sameSize) {
    // Nothing drawn over a kept picture tests depth: the next drawn frame clears it.
    putBack(width, height);
    ++stillLayer.framesKept;
    return StillResult::kept;
  }
  // Only a part changed since the kept picture: put the picture back, draw again inside that
  // part alone (the scissor leaves the rest as it was, which is what drawing it would give) and
  // take that part into the picture.
  StillRegion part = changed ? *changed : StillRegion{};
  if (base != 0 && base == stillLayer.keptBaseKey && sameSize && clipToWindow(part, width, height)) {
    if (depthOnly) glClear(depthOnly);
    putBack(width, height);
    glPushAttrib(GL_SCISSOR_BIT);
    glEnable(GL_SCISSOR_TEST);
    glScissor(part.x, part.y, part.width, part.height);
    glClear(GL_COLOR_BUFFER_BIT);
    stillLayer.clipOn = 1;
    const int box[4] = {part.x, part.y, part.width, part.height};
    for (int i = 0; i < 4; ++i) stillLayer.clip[i] = box[i];
    draw();
    stillLayer.clipOn = 0;
    glPopAttrib();
    capture(width, height, part.x, part.y, part.width, part.height);
    stillLayer.keptKey = key;
    ++stillLayer.framesPatched;
    return StillResult::taken;
  }
  glClear(clearMask);
  draw();
  ++stillLayer.framesDrawn;
  // A picture that changes every frame (an animation) is not worth the copy: it is kept once it
  // held still for two frames. After a quiet spell, a change is most often a single step (a
  // landing, a hover) and the new picture is kept at once.
  if (isNew && heldBefore < kQuietFrames) return StillResult::drawn;
  capture(width, height, 0, 0, width, height);
  ++stillLayer.captures;
  stillLayer.keptKey = key;
  stillLayer.keptBaseKey = base;
  return StillResult::taken;
}

}  // namespace render
