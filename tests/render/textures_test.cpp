// SPDX-FileCopyrightText: 2026 The br-ROVKA developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The texture table on a real context: the list file, slot clamping, file kinds, mipmap modes
// with hand-made levels, uploads, binding and release.
#include <gtest/gtest.h>

#include <GL/gl.h>

#include <array>
#include <string>
#include <vector>

#include "game_runner.h"
#include "gl_fixture.h"
#include "render/image.h"
#include "render/prefetch.h"
#include "render/textures.h"

namespace {

using render_test::solidTga;
using testing_support::TempDir;

// Messages caught in place of the error box, in the order they came. The list is shared by the
// whole file, so SetUp empties it before the reporter is swapped.
std::vector<std::string> reported;
void recordMessage(const char* message) { reported.push_back(message); }

// GoogleTest builds a new fixture for each test, so every test has its own folder, while
// render::textureTable is global and has to be emptied between tests.
class Textures : public render_test::GLTest {
 protected:
  void SetUp() override {
    GLTest::SetUp();
    reported.clear();
    render::imageErrorReporter = recordMessage;
  }
  void TearDown() override {
    // The textures go first, while the context that GLTest opened still exists to delete them in.
    // The reporter is put back so that later tests do not write into this list.
    render::releaseAllTextures();
    render::imageErrorReporter = render::showImageErrorBox;
    GLTest::TearDown();
  }
  // Writes a list of (slot line, file, mode) entries and loads it.
  int loadList(const std::vector<std::array<std::string, 3>>& entries) {
    std::string list = "textures\n" + std::to_string(entries.size()) + " entries\n";
    // An entry is a separator, the slot line, the path and the mode. The spaces around the path
    // and the word after the count are there on purpose: the loader has to trim the one and stop
    // reading the number at the other.
    for (const auto& e : entries) list += "-\n" + e[0] + "\n  " + dir.file(e[1]) + "  \n" + e[2] + "\n";
    dir.write("list.txt", list);
    return render::loadTextureList(render::textureTable, dir.file("list.txt").c_str());
  }
  TempDir dir;
};

TEST_F(Textures, SlotNumbersAreClampedAndTheLastOneSetsSlotsUsed) {
  dir.write("a.tga", solidTga(4, 4, 24, 255, 0, 0));
  dir.write("b.tga", solidTga(4, 2, 32, 0, 255, 0));
  // The slot -3 is clamped to 0 and 600 to 500, the two ends of the table. Slot 500 comes last in
  // the list, so slotsUsed becomes 500 + 1 = 501; after a release it goes back to 1, not 0.
  ASSERT_EQ(loadList({{{"-3 and a comment", "b.tga", "0"}}, {{"600", "a.tga", "0"}}}), 1);
  const render::TextureSlot& top = render::textureTable.slots[500];
  const render::TextureSlot& bottom = render::textureTable.slots[0];
  // The slot has a GL name as soon as the list is loaded, although no bind has happened yet.
  EXPECT_NE(top.glName, 0u);
  EXPECT_EQ(top.bitsPerPixel, 24);
  EXPECT_NE(bottom.glName, 0u);
  EXPECT_EQ(bottom.height, 2);
  EXPECT_EQ(top.pixels, nullptr);  // freed after upload
  EXPECT_EQ(render::textureTable.slotsUsed, 501);
  render::releaseAllTextures();
  EXPECT_EQ(render::textureTable.slots[500].glName, 0u);
  EXPECT_EQ(render::textureTable.slotsUsed, 1);
}

TEST_F(Textures, BadListsFailAndKeepWhatLoaded) {
  dir.write("a.tga", solidTga(4, 4, 24, 255, 0, 0));
  dir.write("short.tga", solidTga(4, 4, 24, 255, 0, 0).substr(0, 40));
  // The second entry for slot 7 fails the load, but the first is not rolled back: its slot keeps
  // its name until it is released.
  EXPECT_EQ(loadList({{{"7", "a.tga", "0"}}, {{"7", "a.tga", "0"}}}), 0) << "a slot listed twice";
  EXPECT_NE(render::textureTable.slots[7].glName, 0u);
  render::releaseAllTextures();
  EXPECT_EQ(loadList({{{"3", "missing.tga", "0"}}}), 0);
  EXPECT_EQ(loadList({{{"3", "short.tga", "0"}}}), 0);
  EXPECT_EQ(loadList({{{"no number", "a.tga", "0"}}}), 0);
  // The count promises two entries, and the second stops after its slot number 5, with no file or
  // mode line.
  dir.write("cut.txt", "textures\n2\n-\n4\n" + dir.file("a.tga") + "\n0\n-\n5\n");
  EXPECT_EQ(render::loadTextureList(render::textureTable, dir.file("cut.txt").c_str()), 0) << "an entry cut short";
  EXPECT_EQ(render::loadTextureList(render::textureTable, dir.file("nothing.txt").c_str()), 0);
  // Missing, short and misnumbered entries are told through the return value alone. A message goes
  // to the reporter when a file's image type is refused, as the next test shows.
  EXPECT_TRUE(reported.empty());
}

TEST_F(Textures, AnyThreeLetterExtensionIsTgaAndNoExtensionIsRaw) {
  dir.write("picture.bmp", "BM not a targa file at all, just some bytes");
  // The .bmp ending does not choose another decoder: the file is read as a TGA and refused for its
  // type. The real.bmp below holds TGA data and loads under the same ending.
  EXPECT_EQ(loadList({{{"1", "picture.bmp", "0"}}}), 0);
  ASSERT_EQ(reported.size(), 1u);
  EXPECT_EQ(reported[0], render::kTgaBadType);
  render::releaseAllTextures();

  dir.write("real.bmp", solidTga(2, 2, 24, 1, 2, 3));
  // A raw picture starts with three little-endian 32-bit numbers: width 2, height 1 and 4 bytes
  // per pixel, which gives the 32 bits checked below. Then come 2 * 1 * 4 = 8 bytes of pixels.
  std::string raw = {2, 0, 0, 0, 1, 0, 0, 0, 4, 0, 0, 0, 10, 20, 30, 40, 50, 60, 70, 80};
  dir.write("rawpicture", raw);
  ASSERT_EQ(loadList({{{"1", "real.bmp", "0"}}, {{"2", "rawpicture", "0"}}}), 1);
  const render::TextureSlot& r = render::textureTable.slots[2];
  EXPECT_EQ(r.width, 2);
  EXPECT_EQ(r.height, 1);
  EXPECT_EQ(r.bitsPerPixel, 32);
  render::bindTexture(2);
  unsigned char texel[8] = {};
  glGetTexImage(GL_TEXTURE_2D, 0, GL_RGBA, GL_UNSIGNED_BYTE, texel);
  // Byte 4 is the red of the second pixel. It is still 50, so the raw bytes reach GL in RGBA order
  // without a swap.
  EXPECT_EQ(texel[4], 50);
}

TEST_F(Textures, ModesSetFiltersAndTooSmallPicturesGetNoMipmaps) {
  dir.write("rgb16.tga", solidTga(16, 16, 24, 9, 9, 9));
  dir.write("rgba16.tga", solidTga(16, 16, 32, 9, 9, 9));
  // Mode 5 asks for mipmaps, but 16 by 16 is too small for it, so slots 1 and 2 fall back to plain
  // filters: nearest for 24 bits, linear for 32. Mode 1 accepts the same 24-bit picture and builds
  // its levels.
  ASSERT_EQ(loadList({{{"1", "rgb16.tga", "5"}}, {{"2", "rgba16.tga", "5"}}, {{"3", "rgb16.tga", "1"}}, {{"4", "rgb16.tga", "0"}}}), 1);
  struct Expect {
    int slot, mipmaps, minFilter, magFilter;
  };
  for (Expect e : {Expect{1, 0, GL_NEAREST, GL_NEAREST}, Expect{2, 0, GL_LINEAR, GL_LINEAR},
                   Expect{3, 1, GL_LINEAR_MIPMAP_LINEAR, GL_LINEAR}, Expect{4, 0, GL_NEAREST, GL_NEAREST}}) {
    SCOPED_TRACE(e.slot);
    EXPECT_EQ(render::textureTable.slots[e.slot].hasMipmaps, e.mipmaps);
    // The parameter queries below read whatever texture is bound, so each slot has to be bound
    // before it is asked about.
    render::bindTexture(e.slot);
    GLint minFilter = 0, magFilter = 0, wrap = 0;
    glGetTexParameteriv(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, &minFilter);
    glGetTexParameteriv(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, &magFilter);
    glGetTexParameteriv(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, &wrap);
    EXPECT_EQ(minFilter, e.minFilter);
    EXPECT_EQ(magFilter, e.magFilter);
    EXPECT_EQ(wrap, GL_REPEAT);
  }
}

TEST_F(Textures, HandMadeLevelsReplaceTheAutomaticOnesAndTheLastRepeats) {
  dir.write("pic.tga", solidTga(16, 16, 24, 200, 0, 0));
  dir.write("pic1.tga", solidTga(8, 8, 24, 0, 100, 0));
  dir.write("pic2.tga", solidTga(4, 4, 24, 0, 0, 100));
  dir.write("pic3.tga", solidTga(2, 2, 24, 50, 60, 70));
  ASSERT_EQ(loadList({{{"9", "pic.tga", "4"}}}), 1);
  ASSERT_EQ(render::textureTable.slots[9].hasMipmaps, 1);
  render::bindTexture(9);
  // A 16 by 16 picture has five levels, with sides 16, 8, 4, 2 and 1. The files pic1 to pic3 fill
  // levels 1 to 3; there is no pic4.tga, so the 1 by 1 level takes the colour of pic3 again. Each
  // file has its own colour, which shows where a level came from.
  const int expected[5][3] = {{200, 0, 0}, {0, 100, 0}, {0, 0, 100}, {50, 60, 70}, {50, 60, 70}};
  for (int level = 0; level < 5; ++level) {
    SCOPED_TRACE(level);
    GLint w = 0;
    glGetTexLevelParameteriv(GL_TEXTURE_2D, level, GL_TEXTURE_WIDTH, &w);
    EXPECT_EQ(w, 16 >> level);
    unsigned char texels[16 * 16 * 3] = {};
    // With an alignment of 1 the rows are written without padding, so level 0 fills the 16 * 16 *
    // 3 buffer exactly.
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glGetTexImage(GL_TEXTURE_2D, level, GL_RGB, GL_UNSIGNED_BYTE, texels);
    EXPECT_EQ(texels[0], expected[level][0]);
    EXPECT_EQ(texels[1], expected[level][1]);
    EXPECT_EQ(texels[2], expected[level][2]);
  }
}

TEST_F(Textures, AMissingOrMisfitLevelFileKeepsTheAutomaticLevel) {
  dir.write("pic.tga", solidTga(32, 32, 24, 200, 0, 0));
  // Level 2 of a 32 by 32 picture has sides of 32 >> 2 = 8, so this file does not fit, and there
  // is no pic1.tga at all. Both levels should then be shrunk from pic.tga and show its red of 200.
  dir.write("pic2.tga", solidTga(3, 3, 24, 0, 0, 100));  // not the 8x8 level 2 needs
  ASSERT_EQ(loadList({{{"9", "pic.tga", "4"}}}), 1);
  render::bindTexture(9);
  unsigned char texels[16 * 16 * 3] = {};
  glPixelStorei(GL_PACK_ALIGNMENT, 1);
  // Level 0 is left out because the buffer is sized for level 1, 16 by 16; the full 32 by 32
  // picture would overrun it.
  for (int level : {1, 2}) {
    glGetTexImage(GL_TEXTURE_2D, level, GL_RGB, GL_UNSIGNED_BYTE, texels);
    EXPECT_EQ(texels[0], 200) << level;
  }
}

// A picture read with loadImageFile and uploaded with createTexture replaces whatever the slot
// held: the mode sets filters and levels (hand-made ones named from currentTextureName), the
// pixels go or stay as asked, and a slot without pixels of a known depth is refused.
TEST_F(Textures, CreateTextureUploadsTheSlotsPixels) {
  dir.write("old.tga", solidTga(4, 4, 24, 1, 1, 1));
  dir.write("rgb.tga", solidTga(16, 16, 24, 200, 100, 50));
  dir.write("rgba.tga", solidTga(8, 4, 32, 10, 20, 30));
  dir.write("pic.tga", solidTga(16, 16, 24, 200, 0, 0));
  dir.write("pic1.tga", solidTga(8, 8, 24, 0, 100, 0));
  struct Case {
    const char* file;
    int mode, freePixels, mipmaps;
    GLint minFilter;
    int level;                // the level whose first texel is looked at
    std::vector<int> texel;  // RGBA
  };
  // The third row looks at level 4, the 1 by 1 end of a 16 by 16 chain, so a chain that stops
  // early is noticed. The last row looks at level 1, which has to come from pic1.tga. Pictures of
  // 24 bits read back with an alpha of 255.
  const Case cases[] = {
      {"rgb.tga", 0, 1, 0, GL_NEAREST, 0, {200, 100, 50, 255}},
      {"rgba.tga", 0, 0, 0, GL_LINEAR, 0, {10, 20, 30, 255}},
      {"rgb.tga", 1, 0, 1, GL_LINEAR_MIPMAP_LINEAR, 4, {200, 100, 50, 255}},
      {"rgb.tga", 5, 1, 0, GL_NEAREST, 0, {200, 100, 50, 255}},  // mode 5 needs sides of 32
      {"pic.tga", 4, 1, 1, GL_LINEAR_MIPMAP_LINEAR, 1, {0, 100, 0, 255}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(&c - cases);
    // The slot first gets a listed picture that still waits for its first bind. createTexture has
    // to clear that waiting file name, or the bind below would load old.tga over the new pixels.
    ASSERT_EQ(loadList({{{"3", "old.tga", "0"}}}), 1);
    render::TextureSlot& slot = render::textureTable.slots[3];
    // The caller sets this name before createTexture, which has only the slot's pixels and would
    // not know where to look for pic1.tga in mode 4.
    render::textureTable.currentTextureName = dir.file(c.file);
    ASSERT_EQ(render::loadImageFile(slot, dir.file(c.file).c_str()), 1);
    EXPECT_EQ(render::createTexture(render::textureTable, slot, c.mode, c.freePixels), 1);
    EXPECT_NE(slot.glName, 0u);
    EXPECT_TRUE(slot.fileName.empty()) << "old.tga is not uploaded over it at the bind";
    EXPECT_EQ(slot.pixels == nullptr, c.freePixels == 1);
    EXPECT_EQ(slot.hasMipmaps, c.mipmaps);
    render::bindTexture(3);
    EXPECT_EQ(integer(GL_TEXTURE_BINDING_2D), static_cast<GLint>(slot.glName));
    GLint minFilter = 0;
    glGetTexParameteriv(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, &minFilter);
    EXPECT_EQ(minFilter, c.minFilter);
    std::vector<unsigned char> texels(16 * 16 * 4);
    glGetTexImage(GL_TEXTURE_2D, c.level, GL_RGBA, GL_UNSIGNED_BYTE, texels.data());
    EXPECT_EQ(std::vector<int>(texels.begin(), texels.begin() + 4), c.texel);
    render::releaseAllTextures();
  }
  // Two refusals: a slot without pixels, and one whose pixels are there but whose depth is set to
  // 16, neither 24 nor 32. Both slots are local and lie outside the table, so releasing the table
  // does not touch them.
  render::TextureSlot none;
  EXPECT_EQ(render::createTexture(render::textureTable, none, 0, 1), 0);
  render::TextureSlot deep;
  ASSERT_EQ(render::loadImageFile(deep, dir.file("rgb.tga").c_str()), 1);
  deep.bitsPerPixel = 16;
  EXPECT_EQ(render::createTexture(render::textureTable, deep, 0, 1), 0);
  EXPECT_EQ(deep.glName, 0u);
  EXPECT_NE(deep.pixels, nullptr) << "a refused slot keeps its pixels";
}

TEST_F(Textures, BindingAnEmptyOrOutOfRangeSlotChangesNothing) {
  dir.write("a.tga", solidTga(4, 4, 24, 255, 0, 0));
  ASSERT_EQ(loadList({{{"10", "a.tga", "0"}}}), 1);
  // Texturing is switched off and texture 0 bound first, so that a bind which does anything leaves
  // a trace.
  glDisable(GL_TEXTURE_2D);
  glBindTexture(GL_TEXTURE_2D, 0);
  // Slot 501 is one past the last, 11 is in range but empty, and the other two lie far outside.
  // Numbers are not clamped here as they are in a list, where 600 means 500.
  for (int slot : {501, 11, -1, 100000}) {
    render::bindTexture(slot);
    EXPECT_FALSE(glIsEnabled(GL_TEXTURE_2D)) << slot;
    EXPECT_EQ(integer(GL_TEXTURE_BINDING_2D), 0) << slot;
  }
  render::bindTexture(10);
  EXPECT_TRUE(glIsEnabled(GL_TEXTURE_2D));
  EXPECT_EQ(integer(GL_TEXTURE_BINDING_2D), static_cast<GLint>(render::textureTable.slots[10].glName));
}

TEST_F(Textures, ReloadingASlotReplacesItsPictureAndAFailureKeepsTheOld) {
  dir.write("a.tga", solidTga(4, 4, 24, 255, 0, 0));
  dir.write("tall.tga", solidTga(4, 16, 32, 0, 0, 255));
  ASSERT_EQ(loadList({{{"3", "a.tga", "0"}}}), 1);
  ASSERT_EQ(render::reloadTexture(3, dir.file("tall.tga").c_str(), 0), 1);
  EXPECT_EQ(render::textureTable.slots[3].height, 16);
  // The failed reload leaves the slot as the one before it made it: height 16 from tall.tga, not 4
  // from a.tga.
  EXPECT_EQ(render::reloadTexture(3, dir.file("gone.tga").c_str(), 0), 0);
  EXPECT_NE(render::textureTable.slots[3].glName, 0u);
  EXPECT_EQ(render::textureTable.slots[3].height, 16);
  // A good file does not help an impossible slot: 501 is refused, not moved to 500.
  EXPECT_EQ(render::reloadTexture(501, dir.file("a.tga").c_str(), 0), 0);
}

TEST_F(Textures, APictureBrokenAfterStartUpLeavesItsSlotEmptyWithoutAMessage) {
  dir.write("a.tga", solidTga(4, 4, 24, 255, 0, 0));
  dir.write("b.tga", solidTga(4, 4, 24, 0, 255, 0));
  ASSERT_EQ(loadList({{{"1", "a.tga", "0"}}, {{"2", "b.tga", "1"}}}), 1);
  // The load checks the files, and the pixels are read at the first bind. Changing both files in
  // between makes that second read fail: a.tga is no TGA any more, and b.tga is now 8 by 8 where 4
  // by 4 was checked.
  dir.write("a.tga", "BM not a targa any more");
  dir.write("b.tga", solidTga(8, 8, 24, 0, 255, 0));  // decodes, but not at the size checked
  glDisable(GL_TEXTURE_2D);
  for (int slot : {1, 2}) {
    SCOPED_TRACE(slot);
    render::bindTexture(slot);
    // A failed bind also gives up the slot's name, so from then on the slot counts as empty.
    EXPECT_EQ(render::textureTable.slots[slot].glName, 0u);
    EXPECT_FALSE(glIsEnabled(GL_TEXTURE_2D));
  }
  EXPECT_TRUE(reported.empty()) << "in play a refusal is logged, not shown";
}

// Moving to a screen gives back the GL memory of big uploaded pictures no bind on that screen
// has used; a released picture is read from its file again at its next bind, with its pixels.
TEST_F(Textures, AScreenGivesUpTheBigPicturesOnlyOtherScreensDrew) {
  // The sides are chosen from the limit itself, so the big pictures follow it if the constant
  // changes. The 64 by 64 picture stays well below it.
  const int wide = 512, tall = render::kScreenPictureTexels / wide;
  dir.write("title.tga", solidTga(wide, tall, 32, 10, 20, 30));
  dir.write("both.tga", solidTga(wide, tall, 24, 40, 50, 60));
  dir.write("small.tga", solidTga(64, 64, 32, 70, 80, 90));
  dir.write("unseen.tga", solidTga(wide, tall, 32, 1, 2, 3));
  dir.write("glass.tga", solidTga(wide, tall + 1, 24, 100, 110, 120));
  ASSERT_EQ(loadList({{{"1", "title.tga", "1"}}, {{"2", "both.tga", "0"}}, {{"3", "small.tga", "1"}},
                      {{"4", "unseen.tga", "0"}}, {{"5", "glass.tga", "0"}}}),
            1);
  struct Step {
    int screen;
    int released;
    std::vector<int> waiting;  // slots whose picture waits for a bind, after the move
    std::vector<int> drawn;    // then bound on that screen
  };
  // Entering screen 1 first gives back slots 1 and 2, which only screen 0 has drawn. Slot 2 is
  // then drawn on screen 1 as well, so the move back releases slot 5 alone. The next move releases
  // slot 1, and the last finds nothing more to give back. Slot 4 is never bound in these steps, so
  // it keeps waiting and is not counted as released.
  const Step steps[] = {
      {0, 0, {1, 2, 3, 4, 5}, {1, 2, 3}},
      {1, 2, {1, 2, 4, 5}, {2, 5}},  // both.tga is not yet known to be drawn here too
      {0, 1, {1, 4, 5}, {1}},        // the small picture and the one both screens draw stay
      {1, 1, {1, 4, 5}, {}},
      {0, 0, {1, 4, 5}, {}},
  };
  for (const Step& step : steps) {
    SCOPED_TRACE(&step - steps);
    EXPECT_EQ(render::enterScreen(step.screen), step.released);
    std::vector<int> waiting;
    for (int slot = 1; slot <= 5; ++slot) {
      // A released slot keeps a nonzero name; what marks it as waiting is that its file name is
      // filled in again.
      EXPECT_NE(render::textureTable.slots[slot].glName, 0u) << slot;
      if (!render::textureTable.slots[slot].fileName.empty()) waiting.push_back(slot);
    }
    EXPECT_EQ(waiting, step.waiting);
    for (int slot : step.drawn) render::bindTexture(slot);
  }
  render::bindTexture(1);
  EXPECT_EQ(render::textureTable.slots[1].hasMipmaps, 1);
  std::vector<unsigned char> texels(static_cast<std::size_t>(wide) * tall * 4);
  glGetTexImage(GL_TEXTURE_2D, 0, GL_RGBA, GL_UNSIGNED_BYTE, texels.data());
  EXPECT_EQ(std::vector<int>(texels.begin(), texels.begin() + 4), (std::vector<int>{10, 20, 30, 255}));
  // A picture that can no longer be read when its screen returns leaves its slot empty.
  EXPECT_EQ(render::enterScreen(1), 1);
  // The move to screen 1 has just released slot 1, so its next bind has to read the file, which is
  // now broken. Without that release the uploaded picture would still be drawn.
  dir.write("title.tga", "gone since start-up");
  render::enterScreen(0);
  render::bindTexture(1);
  EXPECT_EQ(render::textureTable.slots[1].glName, 0u);
}

// The start-up worker gives the loaders what they would have read themselves: the same checks
// and refusal messages in list order, and the pictures it decoded ahead.
TEST_F(Textures, PrefetchedPicturesLoadAsReadDirectly) {
  dir.write("a.tga", solidTga(4, 4, 24, 255, 0, 0));
  dir.write("b.tga", solidTga(2, 2, 32, 0, 0, 255));
  dir.write("c.bmp", "BM not a targa file at all, just some bytes");
  // Slot numbers, not places in the list: the worker decodes the picture of slot 2 ahead and just
  // checks the others.
  const int ahead[] = {2};
  std::string list = "textures\n3\n-\n1\n" + dir.file("a.tga") + "\n0\n-\n2\n" + dir.file("b.tga") + "\n1\n-\n3\n" +
                     dir.file("c.bmp") + "\n0\n";
  dir.write("list.txt", list);
  render::startPrefetch(dir.path.c_str(), 600, dir.file("list.txt").c_str(), ahead, 1);
  // The load fails at c.bmp, the last entry, so slots 1 and 2 are already filled and stay usable.
  EXPECT_EQ(render::loadTextureList(render::textureTable, dir.file("list.txt").c_str()), 0);
  EXPECT_EQ(reported, std::vector<std::string>{render::kTgaBadType});
  EXPECT_EQ(render::textureTable.slots[1].width, 4);
  EXPECT_NE(render::textureTable.slots[2].glName, 0u);
  // With the file spoilt after the load, the blue of 255 read back below can only come from the
  // pixels decoded ahead.
  dir.write("b.tga", "gone since it was decoded ahead");
  render::bindTexture(2);
  unsigned char texels[2 * 2 * 4] = {};
  glGetTexImage(GL_TEXTURE_2D, 0, GL_RGBA, GL_UNSIGNED_BYTE, texels);
  EXPECT_EQ(texels[2], 255);
  EXPECT_EQ(render::textureTable.slots[2].hasMipmaps, 1);
  render::stopPrefetch();
}

// A file that is both a font sheet and a listed picture is decoded ahead in both layouts, and the
// picture's check and pixels never come from the sheet, even when no font takes it.
TEST_F(Textures, APictureIsNeverGivenAFontSheetsPixels) {
  // Font font05 at height 600 makes the worker look for font05_600.tga, the same file the picture
  // list puts in slot 1.
  dir.write("_tfonts.txt", "fonts\n1\n600\n1\n5 font05\n");
  dir.write("font05_600.tga", solidTga(4, 2, 24, 0, 0, 255));
  dir.write("list.txt", "textures\n1\n-\n1\n" + dir.file("font05_600.tga") + "\n0\n");
  const int ahead[] = {1};
  render::startPrefetch(dir.path.c_str(), 600, dir.file("list.txt").c_str(), ahead, 1);
  ASSERT_EQ(render::loadTextureList(render::textureTable, dir.file("list.txt").c_str()), 1);
  const render::TextureSlot& slot = render::textureTable.slots[1];
  EXPECT_EQ(slot.bitsPerPixel, 24);
  render::bindTexture(1);
  ASSERT_NE(slot.glName, 0u);
  unsigned char texels[4 * 2 * 4] = {};
  glGetTexImage(GL_TEXTURE_2D, 0, GL_RGBA, GL_UNSIGNED_BYTE, texels);
  EXPECT_EQ(std::vector<int>(texels, texels + 4), (std::vector<int>{0, 0, 255, 255}));
  render::DecodedImage sheet;
  // The sheet is still there after the picture was taken, and it has the 16-bit layout of a font
  // sheet while the slot has 24 bits: two separate results under one path.
  ASSERT_TRUE(render::takePrefetchedFontSheet(dir.file("font05_600.tga").c_str(), sheet));
  EXPECT_EQ(sheet.bitsPerPixel, 16);
  render::stopPrefetch();
}

// The start-up worker and the loader read one list alike, however odd: the worker checks every
// picture the loader will check, in its order, decodes ahead the whole entries of the slots it is
// given, and reads nothing the loader will not.
TEST_F(Textures, TheWorkerReadsTheListAsTheLoaderDoes) {
  for (const char* name : {"a.tga", "b.tga", "c.tga"}) dir.write(name, solidTga(2, 2, 24, 1, 2, 3));
  auto entry = [&](const std::string& slotLine, const std::string& name, const std::string& modeLine) {
    return "-\n" + slotLine + "\n" + dir.file(name) + "\n" + modeLine + "\n";
  };
  struct Read {
    int slot;
    std::string name;
    bool whole;  // else the loader checks the picture and stops before its mode
  };
  struct Case {
    const char* name;
    std::string list;
    std::vector<Read> read;  // what the loader reads, in order
  };
  // The slots are those left after clamping. The count 4294967298 is 2^32 + 2, so cut to 32 bits
  // it would read as 2 and lose the third entry. A blank or repeated slot line stops the reading
  // before that entry's file, while a bad or absent mode stops it after the file was checked.
  const Case cases[] = {
      {"SlotsOutOfRange", "x\n2\n" + entry("-3", "a.tga", "0") + entry("600 top", "b.tga", "1"),
       {{0, "a.tga", true}, {500, "b.tga", true}}},
      {"CountPastTheBound", "x\n4294967298 pictures\n" + entry("1", "a.tga", "0") + entry("2", "b.tga", "0") +
                                entry("500", "c.tga", "0"),
       {{1, "a.tga", true}, {2, "b.tga", true}, {500, "c.tga", true}}},
      {"BlankSlotLine", "x\n2\n" + entry("5", "a.tga", "0") + entry("  ", "b.tga", "0"), {{5, "a.tga", true}}},
      {"ModeNotANumber", "x\n2\n" + entry("1", "a.tga", "fast") + entry("0", "b.tga", "0"), {{1, "a.tga", false}}},
      {"FileEndsAfterAName", "x\n2\n" + entry("1", "a.tga", "0") + "-\n0\n" + dir.file("c.tga"),
       {{1, "a.tga", true}, {0, "c.tga", false}}},
      {"RepeatedSlot", "x\n3\n" + entry("7", "a.tga", "0") + entry("7", "b.tga", "0") + entry("0", "c.tga", "0"),
       {{7, "a.tga", true}}},
  };
  const int ahead[] = {0, 500};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    dir.write("list.txt", c.list);
    render::startPrefetch(dir.path.c_str(), 600, dir.file("list.txt").c_str(), ahead, 2);
    for (const Read& r : c.read) {
      SCOPED_TRACE(r.name);
      render::DecodedImage image;
      bool passed = false;
      // Slots 0 and 500 are the ones asked for ahead. In FileEndsAfterAName slot 0 has no mode
      // line, so its picture is checked but not decoded.
      if (r.whole && (r.slot == 0 || r.slot == 500)) {
        EXPECT_TRUE(render::takePrefetchedImage(dir.file(r.name).c_str(), image)) << "decoded ahead";
        EXPECT_NE(image.pixels, nullptr);
      } else {
        EXPECT_TRUE(render::takePrefetchedCheck(dir.file(r.name).c_str(), image, passed)) << "checked";
        EXPECT_TRUE(passed);
      }
    }
    // Each result is handed out once, so after the loop above nothing may be left for any of the
    // three files. A leftover would be a file the worker read although the loader would not.
    for (const char* name : {"a.tga", "b.tga", "c.tga"}) {
      render::DecodedImage info;
      bool passed = false;
      EXPECT_FALSE(render::takePrefetchedCheck(dir.file(name).c_str(), info, passed)) << name << " read for nothing";
    }
    // The worker is stopped before the list is loaded again, so the second half of the case shows
    // what the loader makes of the list by itself.
    render::stopPrefetch();

    render::loadTextureList(render::textureTable, dir.file("list.txt").c_str());
    std::vector<std::pair<int, std::string>> loaded, expected;
    // Nothing has been bound, so each loaded slot still holds the path it waits to read.
    for (int slot = 0; slot < render::kTextureSlots; ++slot)
      if (render::textureTable.slots[slot].glName) loaded.emplace_back(slot, render::textureTable.slots[slot].fileName);
    // The loaded slots come in table order and these in list order, so the comparison needs the
    // whole entries of a case to have rising slot numbers, as 1, 2, 500 do.
    for (const Read& r : c.read)
      if (r.whole) expected.emplace_back(r.slot, dir.file(r.name));
    EXPECT_EQ(loaded, expected);
    // Slots left filled would turn up among the loaded ones of the next case.
    render::releaseAllTextures();
  }
}

}  // namespace
