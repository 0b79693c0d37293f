// The sound list reader: numbering, clamping, duplicates, short lists and broken WAV files.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <string>
#include <vector>

#include "audio/audio.h"
#include "audio/soundpack.h"
#include "game_runner.h"
#include "openal_context.h"

namespace {

using testing_support::TempDir;

// A WAV of the pack's kind: a 44-byte header (its contents are never read) and the samples.
std::string wav(int samples) { return std::string(44, 'H') + std::string(static_cast<std::size_t>(samples) * 2, '\1'); }

struct Entry {
  std::string number;  // the whole number line
  std::string path;    // the whole path line
};

std::string listText(const std::string& count, const std::vector<Entry>& entries, const char* eol = "\n") {
  std::string text = std::string("sounds") + eol + count + eol;
  for (const Entry& e : entries) text += e.number + eol + e.path + eol + "--" + eol;
  return text;
}

class SoundPack : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_TRUE(al.ok()) << "no OpenAL context (ALSOFT_DRIVERS=null expected)"; }
  void TearDown() override {
    for (unsigned& b : buffers)
      if (b != 0) {
        alDeleteBuffers(1, &b);
        b = 0;
      }
  }
  int load(const std::string& text) {
    dir.write("list.txt", text);
    return audio::loadSoundPack(buffers, dir.file("list.txt").c_str());
  }
  int loaded() const {
    int n = 0;
    for (unsigned b : buffers) n += b != 0;
    return n;
  }
  int bufferBytes(int number) const {
    ALint size = -1;
    alGetBufferi(buffers[number], AL_SIZE, &size);
    return size;
  }
  std::string file(const std::string& name, const std::string& bytes) const {
    dir.write(name, bytes);
    return dir.file(name);
  }
  testing_support::OpenALContext al;
  TempDir dir;
  unsigned buffers[audio::kSoundSlots] = {};
};

TEST_F(SoundPack, LoadsEachEntryAtItsNumberWithTheSamplesAfterTheHeader) {
  std::string a = file("a.wav", wav(100)), b = file("b.wav", wav(7));
  EXPECT_EQ(1, load(listText("2  entries", {{"4", a}, {"13 the top place", b}})));
  EXPECT_EQ(2, loaded());
  EXPECT_EQ(200, bufferBytes(4));
  EXPECT_EQ(14, bufferBytes(13));
}

TEST_F(SoundPack, TrimsSpacesAndTabsAroundThePathAndReadsWindowsLineEnds) {
  std::string a = file("a.wav", wav(10));
  EXPECT_EQ(1, load(listText("1", {{"6", "  " + a + "\t"}}, "\r\n")));
  EXPECT_EQ(20, bufferBytes(6));
}

TEST_F(SoundPack, CountZeroLoadsNothingAndSucceeds) {
  EXPECT_EQ(1, load(listText("0", {{"4", file("a.wav", wav(10))}})));
  EXPECT_EQ(0, loaded());
}

TEST_F(SoundPack, CountIsCappedAt301) {
  std::string a = file("a.wav", wav(2));
  std::vector<Entry> entries;
  for (int i = 0; i < 500; ++i) entries.push_back({std::to_string(i), a});
  // Entry 302 would be number 301, clamped onto 300: a duplicate, if it were read.
  EXPECT_EQ(1, load(listText("500", entries)));
  EXPECT_EQ(301, loaded());
}

TEST_F(SoundPack, MissingOrEmptyWavLeavesThatSoundSilentAndLoadingGoesOn) {
  std::string empty = file("empty.wav", "");
  std::string header = file("header.wav", std::string(44, 'H'));
  std::string good = file("good.wav", wav(5));
  EXPECT_EQ(1, load(listText("4", {{"3", dir.file("missing.wav")}, {"4", empty}, {"5", header}, {"6", good}})));
  EXPECT_EQ(4, loaded());
  EXPECT_EQ(0, bufferBytes(3));
  EXPECT_EQ(0, bufferBytes(4));
  EXPECT_EQ(0, bufferBytes(5));
  EXPECT_EQ(10, bufferBytes(6));
}

TEST_F(SoundPack, AnOddByteAfterTheLastSampleIsDroppedAndTheRestLoads) {
  std::string oddWav = file("odd.wav", std::string(44, 'H') + "abc");
  std::string oneByte = file("one.wav", std::string(44, 'H') + "a");
  std::string good = file("good.wav", wav(5));
  EXPECT_EQ(1, load(listText("3", {{"1", oddWav}, {"2", oneByte}, {"3", good}})));
  EXPECT_EQ(3, loaded());
  EXPECT_EQ(2, bufferBytes(1));
  EXPECT_EQ(0, bufferBytes(2));
  EXPECT_EQ(10, bufferBytes(3));
}

TEST_F(SoundPack, BrokenListsFail) {
  std::string a = file("a.wav", wav(4));
  std::string shortWav = file("short.wav", "RIFF1234");
  struct Case {
    const char* what;
    std::string text;
    int buffersMade;
  };
  const Case cases[] = {
      {"number listed twice", listText("2", {{"7", a}, {"7", a}}), 1},
      {"300 and 350 (clamped)", listText("2", {{"300", a}, {"350", a}}), 1},
      {"-4 and 0 (clamped)", listText("2", {{"-4", a}, {"0", a}}), 1},
      {"fewer entries than counted", listText("3", {{"1", a}, {"2", a}}), 2},
      {"WAV shorter than its header, last", listText("2", {{"1", a}, {"2", shortWav}}), 2},
      {"WAV shorter than its header, then another", listText("3", {{"1", shortWav}, {"2", a}, {"3", a}}), 2},
      // A list without its count is as broken as a missing one, an empty file first of all.
      {"empty list", "", 0},
      {"no count", "sounds\nmany\n1\n" + a + "\n--\n", 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    TearDown();
    EXPECT_EQ(0, load(c.text));
    EXPECT_EQ(c.buffersMade, loaded());
  }
  TearDown();
  EXPECT_EQ(0, audio::loadSoundPack(buffers, dir.file("no-such-list.txt").c_str()));
  EXPECT_EQ(0, loaded());
}

// A sound file of the pack as today's generator writes it (tests/audio/fixtures/pack.wav: its
// header, then 64 samples) plays at the pack's rate: 16-bit mono at 22050 Hz, header not played.
// At any other rate every sound of the game would play too high or too low.
TEST_F(SoundPack, APackFileBecomesA16BitMonoBufferAt22050Hz) {
  const std::string fixture = std::string(BROVKA_SOURCE_DIR) + "/tests/audio/fixtures/pack.wav";
  ASSERT_EQ(1, load(listText("1", {{"9", fixture}})));
  ALint frequency = 0, channels = 0, bits = 0;
  alGetBufferi(buffers[9], AL_FREQUENCY, &frequency);
  alGetBufferi(buffers[9], AL_CHANNELS, &channels);
  alGetBufferi(buffers[9], AL_BITS, &bits);
  EXPECT_EQ(22050, frequency);
  EXPECT_EQ(1, channels);
  EXPECT_EQ(16, bits);
  EXPECT_EQ(128, bufferBytes(9));
}

TEST(ReadWholeFile, GivesTheBytesOrNothing) {
  TempDir dir;
  dir.write("three.bin", "abc");
  dir.write("empty.bin", "");
  audio::WholeFile three = audio::readWholeFile(dir.file("three.bin").c_str());
  ASSERT_TRUE(three.data);
  EXPECT_EQ(3, three.length);
  EXPECT_EQ('c', three.data[2]);
  audio::WholeFile empty = audio::readWholeFile(dir.file("empty.bin").c_str());
  EXPECT_FALSE(empty.data);
  EXPECT_EQ(0, empty.length);
  EXPECT_FALSE(audio::readWholeFile(dir.file("missing.bin").c_str()).data);
  EXPECT_FALSE(audio::readWholeFile(dir.path.c_str()).data);  // a directory
  ASSERT_EQ(0, mkfifo(dir.file("pipe").c_str(), 0600));
  EXPECT_FALSE(audio::readWholeFile(dir.file("pipe").c_str()).data);  // returns at once, no writer needed
}

}  // namespace
