// The generated sound pack: every listed file is a clean 16-bit mono 22050 Hz WAV that the game's
// loader reads as it is, loud enough, never clipped, with no click at either end.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

namespace {

struct PackSound {
  std::string path;
  std::vector<int16_t> samples;
  std::string header;
};

std::string readBytes(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

uint32_t le(const std::string& b, std::size_t at, int bytes) {
  uint32_t v = 0;
  for (int i = bytes - 1; i >= 0; --i) v = (v << 8) | static_cast<uint8_t>(b[at + static_cast<std::size_t>(i)]);
  return v;
}

// The list's entries by number, read the way the list is laid out (title, count, then triples).
std::map<int, PackSound> readPack() {
  std::map<int, PackSound> pack;
  std::istringstream list(readBytes(std::string(BROVKA_RES_DIR) + "/base/zvu_start.txt"));
  std::string line;
  std::getline(list, line);
  std::getline(list, line);
  int count = std::stoi(line);
  for (int i = 0; i < count && std::getline(list, line); ++i) {
    int number = std::stoi(line);
    PackSound s;
    std::getline(list, s.path);
    std::getline(list, line);
    std::string bytes = readBytes(std::string(BROVKA_RES_DIR) + "/../" + s.path);
    s.header = bytes.substr(0, 44);
    for (std::size_t at = 44; at + 1 < bytes.size(); at += 2)
      s.samples.push_back(static_cast<int16_t>(le(bytes, at, 2)));
    pack[number] = s;
  }
  return pack;
}

double peakOf(const std::vector<int16_t>& v) {
  int peak = 0;
  for (int16_t x : v) peak = std::max(peak, std::abs(static_cast<int>(x)));
  return peak / 32768.0;
}

TEST(GeneratedPack, HoldsEverySoundTheGamePlays) {
  std::map<int, PackSound> pack = readPack();
  for (int number : {1, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13}) EXPECT_TRUE(pack.count(number)) << number;
}

TEST(GeneratedPack, EverySoundIsACleanWavOfThePacksFormat) {
  for (const auto& [number, s] : readPack()) {
    SCOPED_TRACE(s.path);
    ASSERT_EQ(44u, s.header.size());
    EXPECT_EQ("RIFF", s.header.substr(0, 4));
    EXPECT_EQ("WAVEfmt ", s.header.substr(8, 8));
    EXPECT_EQ(1u, le(s.header, 20, 2));      // PCM
    EXPECT_EQ(1u, le(s.header, 22, 2));      // mono
    EXPECT_EQ(22050u, le(s.header, 24, 4));  // Hz
    EXPECT_EQ(16u, le(s.header, 34, 2));     // bits
    EXPECT_EQ("data", s.header.substr(36, 4));
    EXPECT_EQ(s.samples.size() * 2, le(s.header, 40, 4));
    double seconds = static_cast<double>(s.samples.size()) / 22050.0;
    EXPECT_GT(seconds, 0.03);
    EXPECT_LE(seconds, 2.5);
    double peak = peakOf(s.samples);
    EXPECT_GT(peak, 0.2) << "too quiet";
    EXPECT_LT(peak, 0.89) << "less than 1 dB of headroom";
    // Starting and ending at silence: no click when a sound starts, ends or loops.
    EXPECT_EQ(0, s.samples.front());
    EXPECT_EQ(0, s.samples.back());
    EXPECT_LT(std::abs(s.samples[1]), 3000);
    EXPECT_LT(std::abs(s.samples[s.samples.size() - 2]), 300);
  }
}

// Every file's header is the one of the committed fixture, made by an earlier build, but for its
// two length fields: the loader's idea of the pack's files and what the generator writes stay one.
TEST(GeneratedPack, EveryHeaderIsTheFixturesButForItsLengths) {
  std::string fixture = readBytes(std::string(BROVKA_SOURCE_DIR) + "/tests/audio/fixtures/pack.wav");
  ASSERT_EQ(fixture.size(), 44u + 128u);
  for (const auto& [number, s] : readPack()) {
    SCOPED_TRACE(s.path);
    std::string header = s.header;
    ASSERT_EQ(header.size(), 44u);
    EXPECT_EQ(le(header, 4, 4), 36 + s.samples.size() * 2);
    EXPECT_EQ(le(header, 40, 4), s.samples.size() * 2);
    header.replace(4, 4, fixture, 4, 4);
    header.replace(40, 4, fixture, 40, 4);
    EXPECT_EQ(header, fixture.substr(0, 44));
  }
}

TEST(GeneratedPack, SoundsDifferFromEachOther) {
  std::map<int, PackSound> pack = readPack();
  for (auto a = pack.begin(); a != pack.end(); ++a)
    for (auto b = std::next(a); b != pack.end(); ++b) EXPECT_NE(a->second.samples, b->second.samples);
}

}  // namespace
