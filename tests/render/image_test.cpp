// SPDX-FileCopyrightText: 2026 The br-ROVKA developers
// SPDX-License-Identifier: GPL-3.0-or-later
// TGA and raw picture decoding: orientation, run packets, refusals and short files; the start-up
// check agrees with the decoder on every file.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "render/image.h"

namespace {

using Bytes = std::vector<uint8_t>;

std::vector<std::string> reported;
void recordMessage(const char* message) { reported.push_back(message); }

Bytes tgaHeader(int type, int width, int height, int depth, int descriptor) {
  Bytes b(18, 0);
  b[2] = static_cast<uint8_t>(type);
  b[12] = static_cast<uint8_t>(width & 255);
  b[13] = static_cast<uint8_t>(width >> 8);
  b[14] = static_cast<uint8_t>(height & 255);
  b[15] = static_cast<uint8_t>(height >> 8);
  b[16] = static_cast<uint8_t>(depth);
  b[17] = static_cast<uint8_t>(descriptor);
  return b;
}

Bytes operator+(Bytes a, const Bytes& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

// Four BGR pixels of a 2x2 picture: bottom-left, bottom-right, top-left, top-right.
const Bytes kBL = {1, 2, 3}, kBR = {4, 5, 6}, kTL = {7, 8, 9}, kTR = {10, 11, 12};
// What the decoder must give for them: RGB, bottom row first.
const Bytes kDecoded2x2 = {3, 2, 1, 6, 5, 4, 9, 8, 7, 12, 11, 10};

struct DecodeCase {
  const char* name;
  Bytes file;
  Bytes pixels;      // expected buffer; empty = refused
  int bits;
  const char* message;  // expected message of a refusal, or null for none
};

std::vector<DecodeCase> decodeCases() {
  const Bytes bottomFirst = tgaHeader(2, 2, 2, 24, 0) + kBL + kBR + kTL + kTR;
  const Bytes topFirst = tgaHeader(2, 2, 2, 24, 0x20) + kTL + kTR + kBL + kBR;
  // A run of three pixels that crosses from the bottom row into the top one, then one literal.
  const Bytes runAcrossRows = tgaHeader(10, 2, 2, 24, 0) + Bytes{0x82} + kBL + Bytes{0x00} + kTR;
  const Bytes oneRun32 = tgaHeader(10, 3, 2, 32, 8) + Bytes{0x85, 9, 8, 7, 200};
  const Bytes withId = [] {
    Bytes b = tgaHeader(2, 1, 1, 24, 0) + Bytes{0xEE, 0xEE} + Bytes{1, 2, 3};
    b[0] = 2;
    return b;
  }();
  Bytes sixRgba;
  for (int i = 0; i < 6; ++i) sixRgba = sixRgba + Bytes{7, 8, 9, 200};
  return {
      {"BottomRowFirst", bottomFirst, kDecoded2x2, 24, nullptr},
      {"TopRowFirstGivesTheSameBuffer", topFirst, kDecoded2x2, 24, nullptr},
      {"RunPacketCrossesARow", runAcrossRows, {3, 2, 1, 3, 2, 1, 3, 2, 1, 12, 11, 10}, 24, nullptr},
      {"RunOf32BitPixelsFillsBothRows", oneRun32, sixRgba, 32, nullptr},
      {"OneRowIsLeftAsItIs", tgaHeader(2, 3, 1, 24, 0) + kBL + kBR + kTL, {3, 2, 1, 6, 5, 4, 9, 8, 7}, 24, nullptr},
      {"ImageIdIsSkipped", withId, {3, 2, 1}, 24, nullptr},
      {"ColourMappedTypeRefused", tgaHeader(1, 2, 2, 24, 0) + kBL + kBR + kTL + kTR, {}, 0, render::kTgaBadType},
      {"Depth16Refused", tgaHeader(2, 2, 2, 16, 0) + Bytes(8, 0), {}, 0, render::kTgaBadDepth},
      {"ColourMapPresentRefused", [] { Bytes b = tgaHeader(2, 1, 1, 24, 0) + Bytes{1, 2, 3}; b[1] = 1; return b; }(), {}, 0,
       render::kTgaBadDepth},
      {"FileCutShortRefusedSilently", tgaHeader(2, 2, 2, 24, 0) + kBL + kBR + kTL + Bytes{10, 11}, {}, 0, nullptr},
      {"RunFileCutShortRefusedSilently", tgaHeader(10, 2, 2, 24, 0) + Bytes{0x01} + kBL, {}, 0, nullptr},
      // Run-length packets that pass the end of the picture or of the data.
      {"RawPacketPastThePictureLeavesTheRestUnread", tgaHeader(10, 1, 2, 24, 0) + Bytes{0x05} + kBL + kTL,
       {3, 2, 1, 9, 8, 7}, 24, nullptr},
      {"RunPacketPastThePictureFillsIt", tgaHeader(10, 2, 1, 32, 0) + Bytes{0xFF, 9, 8, 7, 200}, {7, 8, 9, 200, 7, 8, 9, 200},
       32, nullptr},
      {"DataAfterThePictureIsIgnored", tgaHeader(10, 2, 1, 24, 0) + Bytes{0x81} + kTR + Bytes{0x00, 1, 2},
       {12, 11, 10, 12, 11, 10}, 24, nullptr},
      {"RunValueCutShortRefused", tgaHeader(10, 2, 2, 24, 0) + Bytes{0x81} + kBL + Bytes{0x81, 4, 5}, {}, 0, nullptr},
      {"RawPacketCutInTheSecondRowRefused", tgaHeader(10, 2, 2, 24, 0) + Bytes{0x03} + kBL + kBR + kTL + Bytes{10, 11},
       {}, 0, nullptr},
      {"DataEndsBetweenPacketsRefused", tgaHeader(10, 2, 2, 24, 0) + Bytes{0x82} + kBL, {}, 0, nullptr},
      {"HeaderCutShortRefusedSilently", Bytes(17, 0), {}, 0, nullptr},
      {"EmptyPictureRefused", tgaHeader(2, 0, 5, 24, 0), {}, 0, nullptr},
      {"HugeSizeInATinyFileRefused", tgaHeader(10, 65535, 65535, 32, 0) + Bytes{0xFF, 1, 2, 3, 4}, {}, 0, nullptr},
  };
}

void PrintTo(const DecodeCase& c, std::ostream* os) { *os << c.name; }

class Decode : public testing::TestWithParam<DecodeCase> {};

// The start-up check passes a file exactly when the decoder gives pixels, with the same message
// and the same size and depth.
TEST_P(Decode, TheCheckAgreesWithTheDecoder) {
  const DecodeCase& c = GetParam();
  reported.clear();
  render::imageErrorReporter = recordMessage;
  render::DecodedImage info;
  const bool passed = render::checkTga(c.file.data(), c.file.size(), info);
  render::imageErrorReporter = render::showImageErrorBox;
  EXPECT_EQ(passed, c.bits != 0);
  EXPECT_EQ(reported, c.message ? std::vector<std::string>{c.message} : std::vector<std::string>{});
  EXPECT_EQ(info.pixels, nullptr);
  if (passed) {
    EXPECT_EQ(info.bitsPerPixel, c.bits);
    EXPECT_EQ(static_cast<std::size_t>(info.width) * info.height * (c.bits / 8), c.pixels.size());
  }
}

TEST_P(Decode, GivesTheBufferOrRefuses) {
  const DecodeCase& c = GetParam();
  reported.clear();
  render::imageErrorReporter = recordMessage;
  render::DecodedImage image = render::decodeTga(c.file.data(), c.file.size());
  render::imageErrorReporter = render::showImageErrorBox;
  if (c.message) {
    ASSERT_EQ(reported.size(), 1u);
    EXPECT_EQ(reported[0], c.message);
  } else {
    EXPECT_TRUE(reported.empty());
  }
  if (c.bits == 0) {
    EXPECT_EQ(image.pixels, nullptr);
    return;
  }
  ASSERT_NE(image.pixels, nullptr);
  EXPECT_EQ(image.bitsPerPixel, c.bits);
  const std::size_t size = static_cast<std::size_t>(image.width) * image.height * (c.bits / 8);
  Bytes got(image.pixels.get(), image.pixels.get() + size);
  EXPECT_EQ(got, c.pixels);
}

INSTANTIATE_TEST_SUITE_P(Cases, Decode, testing::ValuesIn(decodeCases()),
                         [](const testing::TestParamInfo<DecodeCase>& p) { return std::string(p.param.name); });

// Pictures 32768 or more wide were never flipped: they come out top row first.
TEST(Decode, PicturesTooWideToFlipStayTopRowFirst) {
  Bytes wide = tgaHeader(10, 32768, 2, 24, 0);  // bottom row first in the file
  for (int packet = 0; packet < 512; ++packet) wide = wide + Bytes{0xFF, static_cast<uint8_t>(packet < 256 ? 1 : 2), 0, 0};
  render::DecodedImage image = render::decodeTga(wide.data(), wide.size());
  ASSERT_NE(image.pixels, nullptr);
  EXPECT_EQ(image.pixels[2], 2);                   // the top row (blue 2) first
  EXPECT_EQ(image.pixels[32768 * 3 * 2 - 1], 1);  // the bottom row last
}

Bytes raw(int width, int height, int bytesPerPixel, std::size_t pixelBytes) {
  Bytes b;
  for (int v : {width, height, bytesPerPixel})
    for (int k = 0; k < 4; ++k) b.push_back(static_cast<uint8_t>((static_cast<unsigned>(v) >> (8 * k)) & 255));
  for (std::size_t i = 0; i < pixelBytes; ++i) b.push_back(static_cast<uint8_t>(i));
  return b;
}

TEST(RawImage, ThreeBytesAreRgbAnythingElseRgbaAndShortFilesAreRefused) {
  render::DecodedImage rgb = render::decodeRawImage(raw(2, 1, 3, 6).data(), 18);
  ASSERT_NE(rgb.pixels, nullptr);
  EXPECT_EQ(rgb.bitsPerPixel, 24);
  EXPECT_EQ(rgb.pixels[5], 5);
  Bytes rgbaFile = raw(1, 2, 7, 8);
  render::DecodedImage rgba = render::decodeRawImage(rgbaFile.data(), rgbaFile.size());
  ASSERT_NE(rgba.pixels, nullptr);
  EXPECT_EQ(rgba.bitsPerPixel, 32);
  EXPECT_EQ(rgba.pixels[7], 7);
  Bytes shortFile = raw(2, 2, 4, 15);
  EXPECT_EQ(render::decodeRawImage(shortFile.data(), shortFile.size()).pixels, nullptr);
  Bytes negative = raw(-1, 2, 3, 6);
  EXPECT_EQ(render::decodeRawImage(negative.data(), negative.size()).pixels, nullptr);
  Bytes huge = raw(0x7FFFFFFF, 0x7FFFFFFF, 4, 16);
  EXPECT_EQ(render::decodeRawImage(huge.data(), huge.size()).pixels, nullptr);
  EXPECT_EQ(render::decodeRawImage(huge.data(), 11).pixels, nullptr);
}

}  // namespace
