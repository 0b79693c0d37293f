// Byte streams, files, the log, Windows-1251 text and the random generator.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <fstream>
#include <string>

#include "game_runner.h"
#include "support/files.h"
#include "support/log.h"
#include "support/random.h"
#include "support/text.h"

using namespace support;
using testing_support::TempDir;

// Runs a test body inside a fresh working directory.
struct InTempDir : ::testing::Test {
  TempDir dir;
  std::string previous;
  void SetUp() override {
    char buffer[4096];
    previous = getcwd(buffer, sizeof buffer) ? buffer : "/";
    ASSERT_EQ(chdir(dir.path.c_str()), 0);
  }
  void TearDown() override { ASSERT_EQ(chdir(previous.c_str()), 0); }
};

using ByteReaderTest = InTempDir;

TEST_F(ByteReaderTest, ReadsLittleEndianValuesAndStopsAtTheEnd) {
  dir.write("data.bin", std::string("\x01\xFE\xFF\x78\x56\x34", 6));
  ByteReader r;
  ASSERT_EQ(loadFile(r, "data", ".bin", "tag"), 1);
  EXPECT_EQ(r.length, 6);
  EXPECT_EQ(readByte(r, 0), 1);
  EXPECT_EQ(r.cursor, 0);
  EXPECT_EQ(readByte(r, 1), 1);
  EXPECT_EQ(readInt16(r, 1), -2);          // 0xFFFE
  EXPECT_EQ(r.cursor, 3);
  EXPECT_EQ(readInt32(r, 1), 0);           // exactly 3 bytes left: nothing read
  EXPECT_EQ(r.cursor, 3);
  EXPECT_EQ(readInt16(r, 1), 0x5678);
  EXPECT_EQ(readByte(r, 1), 0x34);
  EXPECT_EQ(readByte(r, 1), 0);
  EXPECT_EQ(r.cursor, 6);
  // A reader that holds data refuses another load until it is freed.
  EXPECT_EQ(loadFile(r, "data.bin", "", ""), 0);
  freeReader(r);
  EXPECT_EQ(r.length, 0);
  EXPECT_EQ(loadFile(r, "data.bin", nullptr, nullptr), 1);
}

TEST_F(ByteReaderTest, RefusesBadArgumentsAndTakesAnEmptyFile) {
  dir.write("empty", "");
  ByteReader r;
  EXPECT_EQ(loadFile(r, "", "", ""), 0);
  EXPECT_EQ(loadFile(r, "empty", "", "12345"), 0);  // tags are at most 4 characters
  EXPECT_EQ(loadFile(r, "missing", "", ""), 0);
  ASSERT_EQ(loadFile(r, "empty", "", "1234"), 1);
  EXPECT_EQ(r.length, 0);
  EXPECT_EQ(readByte(r, 1), 0);
  EXPECT_EQ(readInt16(r, 1), 0);
  EXPECT_EQ(readInt32(r, 1), 0);
  EXPECT_EQ(r.cursor, 0);
}

TEST_F(ByteReaderTest, CreateReplacingWritesAFreshFileButKeepsAReadOnlyOne) {
  dir.write("table", "old contents");
  FILE* f = createReplacing("ta", "ble");
  ASSERT_NE(f, nullptr);
  EXPECT_EQ(writeInt32(977676, f), 4);
  EXPECT_EQ(writeInt16(-2, f), 2);
  EXPECT_EQ(writeByte(0x1FF, f), 1);
  std::fclose(f);
  EXPECT_EQ(dir.read("table"), std::string("\x0C\xEB\x0E\x00\xFE\xFF\xFF", 7));
  EXPECT_EQ(writeInt32(1, nullptr), 0);
  EXPECT_EQ(createReplacing("", ""), nullptr);

  ASSERT_EQ(chmod("table", 0444), 0);
  EXPECT_EQ(createReplacing("table", ""), nullptr);
  EXPECT_EQ(dir.read("table").size(), 7u);
}

// What the readers are given in place of a file: each is refused at once, as missing or broken,
// and a named pipe without a writer never makes the open wait.
TEST_F(ByteReaderTest, OnlyPlainFilesOfTheirSizeAreOpened) {
  dir.write("plain", "abc");
  dir.write("big", std::string(2000, 'x'));
  ASSERT_EQ(mkfifo("pipe", 0644), 0);
  ASSERT_EQ(mkdir("folder", 0755), 0);
  ASSERT_EQ(symlink("loop", "loop"), 0);
  struct Case {
    const char* name;
    long maxBytes;
    FileFault fault;
  };
  const Case cases[] = {
      {"plain", 3, FileFault::none},         {"missing", 100, FileFault::missing},
      {"folder/x", 100, FileFault::missing}, {"plain/x", 100, FileFault::missing},
      {"pipe", 100, FileFault::notAFile},    {"folder", 100, FileFault::notAFile},
      {"/dev/zero", 100, FileFault::notAFile}, {"big", 1999, FileFault::tooLarge},
      {"big", 2000, FileFault::none},        {"loop", 100, FileFault::unreadable},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    FileFault fault = FileFault::tooLarge;
    FILE* f = openForReading(c.name, c.maxBytes, &fault);
    EXPECT_EQ(fault, c.fault);
    EXPECT_EQ(f != nullptr, c.fault == FileFault::none);
    if (f) std::fclose(f);
    ByteReader r;
    EXPECT_EQ(loadFile(r, c.name, "", "", c.maxBytes, &fault), c.fault == FileFault::none ? 1 : 0);
    EXPECT_EQ(fault, c.fault);
  }
  // A text list is refused beyond a size no list of the game comes near.
  dir.write("list", std::string(static_cast<std::size_t>(kMaxTextFileBytes) + 1, '\n'));
  EXPECT_EQ(openTextList("list"), nullptr);
  dir.write("list", std::string(static_cast<std::size_t>(kMaxTextFileBytes), '\n'));
  FILE* list = openTextList("list");
  EXPECT_NE(list, nullptr);
  if (list) std::fclose(list);
}

// A save never writes through a link planted beside the table, under the old fixed name or any
// of the names a save tries first; the table stays a plain file and the link's target is untouched.
TEST_F(ByteReaderTest, ASaveFollowsNoPlantedLink) {
  dir.write("victim", "precious");
  const std::string victim = dir.file("victim");
  ASSERT_EQ(symlink(victim.c_str(), "t.new"), 0);
  for (int n = 0; n < 50; ++n) {
    std::string name = "t.new-" + std::to_string(getpid()) + "-" + std::to_string(n);
    ASSERT_EQ(symlink(victim.c_str(), name.c_str()), 0);
  }
  ASSERT_EQ(writeFileReplacing("t", reinterpret_cast<const uint8_t*>("table"), 5), 1);
  EXPECT_EQ(dir.read("victim"), "precious");
  EXPECT_EQ(dir.read("t"), "table");
  struct stat st;
  ASSERT_EQ(lstat("t", &st), 0);
  EXPECT_TRUE(S_ISREG(st.st_mode));

  // createReplacing removes a link under its name and makes a fresh file there.
  ASSERT_EQ(symlink(victim.c_str(), "c"), 0);
  FILE* f = createReplacing("c", "");
  ASSERT_NE(f, nullptr);
  std::fputs("new", f);
  std::fclose(f);
  EXPECT_EQ(dir.read("victim"), "precious");
  EXPECT_EQ(dir.read("c"), "new");
}

TEST(TextStreams, SkipLineHandlesEveryLineEnd) {
  // Lines: "a\n", "b\r\n", then a lone CR swallows the character after it ("x"), then "c\n", "d".
  FILE* f = tmpfile();
  std::fputs("a\nb\r\n\rxc\nd", f);
  std::rewind(f);
  EXPECT_EQ(skipLine(f), 1);
  EXPECT_EQ(std::fgetc(f), 'b');
  EXPECT_EQ(skipLine(f), 1);
  EXPECT_EQ(skipLine(f), 1);   // "\rxc\n"
  EXPECT_EQ(std::fgetc(f), 'd');
  EXPECT_EQ(skipLine(f), 0);   // end of stream
  std::fclose(f);
  EXPECT_EQ(skipLine(nullptr), 0);
}

// A line far longer than any list's is refused as broken instead of growing without end; the
// reading goes on after it.
TEST(TextStreams, AnOverlongLineIsRefused) {
  FILE* f = tmpfile();
  std::fputs("short\r\n", f);
  std::fputs(std::string(static_cast<std::size_t>(kMaxTextLineBytes), 'a').c_str(), f);
  std::fputs("\n", f);
  std::fputs(std::string(static_cast<std::size_t>(kMaxTextLineBytes) + 1, 'b').c_str(), f);
  std::fputs("\nlast", f);
  std::rewind(f);
  std::string line;
  EXPECT_EQ(readTextLine(f, line), 1);
  EXPECT_EQ(line, "short");
  EXPECT_EQ(readTextLine(f, line), 1);
  EXPECT_EQ(line.size(), static_cast<std::size_t>(kMaxTextLineBytes));
  EXPECT_EQ(readTextLine(f, line), 0);
  EXPECT_TRUE(line.empty());
  EXPECT_EQ(readTextLine(f, line), 1);
  EXPECT_EQ(line, "last");
  EXPECT_EQ(readTextLine(f, line), 0);
  std::fclose(f);
}

TEST(TextStreams, TrimAndNumbers) {
  EXPECT_EQ(trimBlanks("  \tname \t"), "name");
  EXPECT_EQ(trimBlanks(" \t "), "");
  EXPECT_EQ(trimBlanks("a b"), "a b");
  EXPECT_EQ(intToText(-42), "-42");
  FILE* f = tmpfile();
  std::fputs("  12 x\n-99999999999 7", f);
  std::rewind(f);
  int v = 0;
  EXPECT_EQ(readTextInt(f, v), 1);
  EXPECT_EQ(v, 12);
  EXPECT_EQ(readTextInt(f, v), 0);  // "x" is not a number and stays in the stream
  EXPECT_EQ(std::fgetc(f), 'x');
  EXPECT_EQ(readTextInt(f, v), 1);
  EXPECT_EQ(v, INT32_MIN);          // clamped, never overflowing
  std::fclose(f);
}

using LogTest = InTempDir;

TEST_F(LogTest, StopsAfterAThousandMessagesWithAClosingLineAndAppendsAcrossRuns) {
  logState = LogState{};
  for (int i = 0; i < 1005; ++i) logMessage("m%d\n", i);
  std::string text = dir.read("log.txt");
  EXPECT_NE(text.find("m999\n\n(1000) so mach msgs and log-sys close ...\n"), std::string::npos);
  EXPECT_EQ(text.find("m1000"), std::string::npos);
  // A new run counts from zero and appends.
  logState = LogState{};
  logMessage("second run\n");
  EXPECT_EQ(dir.read("log.txt"), text + "second run\n");
  logState = LogState{};
}

TEST(Cp1251, ConvertsBothWaysIncludingYo) {
  const std::string utf8 = "Ёлка ёжик: Старгод № 1 — «снег»";
  std::string bytes = utf8ToCp1251(utf8);
  EXPECT_EQ(static_cast<unsigned char>(bytes[0]), 0xA8);  // Ё
  EXPECT_EQ(static_cast<unsigned char>(bytes[5]), 0xB8);  // ё
  EXPECT_EQ(cp1251ToUtf8(bytes), utf8);
  EXPECT_EQ(std::string("Ёлка ёжик: Старгод № 1 — «снег»"_cp), bytes);
  EXPECT_EQ(std::string("PAUSE"_cp), "PAUSE");
  // Characters the code page lacks are dropped; broken UTF-8 does not crash.
  EXPECT_EQ(utf8ToCp1251("a☃b"), "ab");
  EXPECT_EQ(utf8ToCp1251(std::string("\xD0", 1)), "");
  EXPECT_EQ(utf8ToCp1251(std::string("\xE2\x82", 2)), "");
}

TEST(Random, StaysInRangeAndReplaysFromTheSeed) {
  seedRandom(7);
  int first[20];
  bool seen[5] = {};
  for (int& v : first) {
    v = randomInRange(3, 7);
    ASSERT_GE(v, 3);
    ASSERT_LE(v, 7);
    seen[v - 3] = true;
  }
  for (bool s : seen) EXPECT_TRUE(s);
  seedRandom(7);
  for (int v : first) EXPECT_EQ(randomInRange(3, 7), v);
  EXPECT_EQ(randomInRange(5, 5), 5);
  EXPECT_EQ(randomInRange(5, 2), 5);  // an empty range never divides by zero
}
