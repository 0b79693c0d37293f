#include "render/still.h"

#include <GL/gl.h>
#include <GL/glext.h>

#include <cstring>

#include "platform/platform.h"
#include "render/textures.h"

namespace render {

StillLayer stillLayer;

// Room for the look-ahead run's vertices: 11 floats a vertex, three vertices a triangle. A still
// part that does not fit is drawn every frame.
static constexpr std::size_t kFeedbackFloats = 1u << 18;
// Frames a picture must have held before a change is taken for a single step worth keeping.
static constexpr int kQuietFrames = 3;

static uint64_t extraKey = 0;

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

static bool hasExtension(const char* name) {
  const char* all = reinterpret_cast<const char*>(glGetString(GL_EXTENSIONS));
  if (!all) return false;
  std::size_t n = std::strlen(name);
  for (const char* p = std::strstr(all, name); p; p = std::strstr(p + n, name))
    if ((p == all || p[-1] == ' ') && (p[n] == ' ' || p[n] == 0)) return true;
  return false;
}

template <typename T>
static void entry(T& to, const char* name) {
  to = reinterpret_cast<T>(platform::glProcAddress(name));
}

static bool blitsAvailable() {
  if (blit.known == 0) {
    blit.known = -1;
    if (hasExtension("GL_EXT_framebuffer_object") && hasExtension("GL_EXT_framebuffer_blit")) {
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

static uint64_t mix(uint64_t h, uint64_t v) {
  h ^= v + 0x9E3779B97F4A7C15ull + (h << 6) + (h >> 2);
  return h * 0xFF51AFD7ED558CCDull;
}

void markStill(uint64_t value) {
  if (stillLayer.recording == 2) extraKey = mix(extraKey, value);
}

void forgetStill() { stillLayer.keptKey = 0; }

void releaseStillLayer() {
  if (framebuffer && blit.known == 1) blit.deleteFramebuffers(1, &framebuffer);
  framebuffer = 0;
  blit = BlitEntryPoints{};
  if (stillLayer.texture) glDeleteTextures(1, &stillLayer.texture);
  stillLayer.texture = 0;
  stillLayer.keptKey = 0;
  stillLayer.lastKey = 0;
  stillLayer.feedback.clear();
  stillLayer.feedback.shrink_to_fit();
}

// Which pictures the texture table holds: a slot filled, emptied or replaced changes the key.
static uint64_t textureDigest() {
  uint64_t h = 0;
  for (const TextureSlot& slot : textureTable.slots)
    if (slot.glName) h = mix(h, (static_cast<uint64_t>(slot.glName) << 32) ^ (static_cast<uint64_t>(slot.width) << 16) ^
                                   static_cast<uint64_t>(slot.height));
  return h;
}

// Runs draw() in feedback mode: nothing reaches the window, every vertex it would draw (window
// position, colour, texture coordinates) comes back and is hashed. 0 = could not tell.
static uint64_t lookAhead(void (*draw)(), int width, int height) {
  if (stillLayer.feedback.size() != kFeedbackFloats) stillLayer.feedback.assign(kFeedbackFloats, 0.0f);
  glFeedbackBuffer(static_cast<GLsizei>(kFeedbackFloats), GL_3D_COLOR_TEXTURE, stillLayer.feedback.data());
  glPushAttrib(GL_ALL_ATTRIB_BITS);
  glRenderMode(GL_FEEDBACK);
  extraKey = 0;
  stillLayer.recording = 2;
  draw();
  stillLayer.recording = 1;
  GLint count = glRenderMode(GL_RENDER);
  glPopAttrib();
  if (count <= 0) return 0;  // overflow (-1) or nothing drawn
  uint64_t h = mix(mix(mix(0x5115u, static_cast<uint64_t>(width)), static_cast<uint64_t>(height)), extraKey);
  h = mix(h, textureDigest());
  const float* f = stillLayer.feedback.data();
  for (GLint i = 0; i < count; ++i) {
    uint32_t bits;
    std::memcpy(&bits, &f[i], sizeof bits);
    h = mix(h, bits);
  }
  return h ? h : 1;
}

static int nextPowerOfTwo(int v) {
  int p = 1;
  while (p < v) p <<= 1;
  return p;
}

static bool npotTextures() {
  const char* version = reinterpret_cast<const char*>(glGetString(GL_VERSION));
  return (version && version[0] >= '2' && version[0] <= '9') || hasExtension("GL_ARB_texture_non_power_of_two");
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

// Copies between the window and the kept picture, pixel for pixel; toWindow false takes it.
static void blitPicture(bool toWindow, int width, int height) {
  blit.bindFramebuffer(GL_READ_FRAMEBUFFER_EXT, toWindow ? framebuffer : 0);
  blit.bindFramebuffer(GL_DRAW_FRAMEBUFFER_EXT, toWindow ? 0 : framebuffer);
  blit.blitFramebuffer(0, 0, width, height, 0, 0, width, height, GL_COLOR_BUFFER_BIT, GL_NEAREST);
  blit.bindFramebuffer(GL_FRAMEBUFFER_EXT, 0);
}

// Takes the window's picture as drawn so far.
static void capture(int width, int height) {
  glPushAttrib(GL_TEXTURE_BIT | GL_ENABLE_BIT | GL_SCISSOR_BIT);
  glDisable(GL_SCISSOR_TEST);
  prepareTexture(width, height);
  if (framebuffer) {
    blitPicture(false, width, height);
  } else {
    glBindTexture(GL_TEXTURE_2D, stillLayer.texture);
    glCopyTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, 0, 0, width, height);
  }
  glPopAttrib();
  stillLayer.width = width;
  stillLayer.height = height;
  ++stillLayer.captures;
}

// Puts the kept picture back into the whole window: opaque and unfiltered.
static void putBack(int width, int height) {
  glPushAttrib(GL_ALL_ATTRIB_BITS);
  glDisable(GL_SCISSOR_TEST);
  if (framebuffer) {
    blitPicture(true, width, height);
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

void drawStill(void (*draw)(), int width, int height) {
  if (!stillLayer.enabled || width <= 0 || height <= 0) {
    stillLayer.recording = 1;
    draw();
    stillLayer.recording = 0;
    ++stillLayer.framesDrawn;
    return;
  }
  uint64_t key = lookAhead(draw, width, height);
  if (key != 0 && key == stillLayer.keptKey && stillLayer.texture && width == stillLayer.width &&
      height == stillLayer.height) {
    stillLayer.recording = 0;
    putBack(width, height);
    if (key == stillLayer.lastKey) ++stillLayer.framesUnchanged;
    else stillLayer.framesUnchanged = 0;
    stillLayer.lastKey = key;
    ++stillLayer.framesKept;
    return;
  }
  draw();
  stillLayer.recording = 0;
  ++stillLayer.framesDrawn;
  // A picture that changes every frame (an animation) is not worth the copy: it is kept once it
  // held still for two frames. After a quiet spell, a change is most often a single step (a
  // landing, a hover) and the new picture is kept at once.
  bool changed = key != stillLayer.lastKey;
  if (key != 0 && (!changed || stillLayer.framesUnchanged >= kQuietFrames)) {
    capture(width, height);
    stillLayer.keptKey = key;
  }
  stillLayer.framesUnchanged = changed ? 0 : stillLayer.framesUnchanged + 1;
  stillLayer.lastKey = key;
}

}  // namespace render
