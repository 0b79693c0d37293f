// The Top-20 tables: the file to the byte, bad files, placing, the live view, the name entry with
// its letter keyboard, the reset and the crash-safe save.
#include "glass/top20.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstring>
#include <fstream>
#include <iterator>

#include "game_runner.h"
#include "shell/input.h"
#include "support/files.h"
#include "support/random.h"
#include "support/text.h"

namespace {

using glass::top20;
using testing_support::TempDir;

std::string nameOf(const glass::Top20Entry& e) { return support::trimBlanks(std::string(e.name, 12)); }

// Puts a Windows-1251 name of at most 12 bytes into e, padded with spaces.
void setName(glass::Top20Entry& e, const char* cp1251) {
  std::memset(e.name, ' ', 12);
  std::memcpy(e.name, cp1251, std::strlen(cp1251));
  e.name[12] = 0;
}

// Each test runs in its own working directory, where the table files go.
class Top20Test : public ::testing::Test {
 protected:
  TempDir dir;
  char oldDir[4096] = {};
  void SetUp() override {
    ASSERT_NE(getcwd(oldDir, sizeof oldDir), nullptr);
    ASSERT_EQ(chdir(dir.path.c_str()), 0);
    glass::initTop20();
    glass::nameEditor = {};
    shell::textEntry = {};
    support::beforeReplaceRename = nullptr;
    support::seedRandom(7);
  }
  void TearDown() override {
    glass::nameEditor = {};
    support::beforeReplaceRename = nullptr;
    ASSERT_EQ(chdir(oldDir), 0);
  }
};

uint32_t word(const std::string& bytes, std::size_t at) {
  uint32_t v = 0;
  for (int i = 3; i >= 0; --i) v = v << 8 | static_cast<unsigned char>(bytes[at + i]);
  return v;
}

TEST_F(Top20Test, FirstGameOfAVariantCreatesTheDefaultFile) {
  glass::chooseTableVariant(1);
  glass::ensureTableLoaded();
  EXPECT_EQ(top20.tableLoaded, 1);
  std::string file = dir.read("rovkav4-0201");
  ASSERT_EQ(file.size(), 1280u);
  EXPECT_EQ(word(file, 0), 1u);
  EXPECT_EQ(word(file, 4), 977676u);
  for (int k = 1; k <= 20; ++k) {
    EXPECT_EQ(nameOf(top20.storedTable[k - 1]), "---");
    EXPECT_EQ(top20.storedTable[k - 1].score, 950 - 10 * k);
    EXPECT_EQ(top20.storedTable[k - 1].timeMs, 1680000);
  }
  // What was written reads back as the same table.
  glass::Top20Entry read[20];
  ASSERT_TRUE(glass::decodeTable(reinterpret_cast<const uint8_t*>(file.data()), 1280, read));
  EXPECT_EQ(std::memcmp(read, top20.storedTable, sizeof read), 0);
}

TEST_F(Top20Test, FileNamesOfTheSevenVariants) {
  const char* names[] = {"rovkav4-0201", "rovkav4-0402", "rovkav4-0603", "rovkav4-0804",
                         "rovkav4-1005", "rovkav4-1206", "rovkav4-1407"};
  for (int v = 1; v <= 7; ++v) EXPECT_EQ(glass::tableFileName(v), names[v - 1]);
}

// A table with Cyrillic names, spaces inside names and every field in use.
void fillSampleTable(glass::Top20Entry table[20]) {
  glass::defaultTable(table);
  glass::Top20Entry e;
  setName(e, "Дед Мороз ё!"_cp);
  e.score = 12345;
  e.timeMs = 1000;
  e.cubes = 678;
  e.chainPoints = 4000;
  e.linePoints = 3000;
  e.day = 31;
  e.month = 12;
  e.year = 2026;
  for (int i = 0; i < 8; ++i) {
    e.chainHistogram[i] = i < 2 ? 1000 + i : 200 + i;
    e.sizeHistogram[i] = i < 2 ? 60000 : 255 - i;
  }
  glass::insertEntry(table, 1, e);
  setName(e, " a Снегурочк"_cp);
  e.score = 951;
  glass::insertEntry(table, 2, e);
}

TEST_F(Top20Test, CyrillicNamesAndAllFieldsSurviveSaveAndLoad) {
  fillSampleTable(top20.storedTable);
  glass::Top20Entry saved[20];
  std::memcpy(saved, top20.storedTable, sizeof saved);
  ASSERT_TRUE(glass::saveTable("table"));
  glass::initTop20();
  glass::loadTable("table");
  for (int i = 0; i < 20; ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(std::memcmp(&top20.storedTable[i], &saved[i], sizeof saved[i]), 0);
  }
  EXPECT_EQ(nameOf(top20.storedTable[0]), "Дед Мороз ё!"_cp);
  EXPECT_EQ(std::string(top20.storedTable[1].name, 12), " a Снегурочк"_cp);
}

TEST_F(Top20Test, SavingLeavesTheGameGeneratorWhereItWas) {
  support::seedRandom(99);
  uint32_t expected = support::nextRandom();
  support::seedRandom(99);
  glass::Top20Entry table[20];
  glass::defaultTable(table);
  std::string a = glass::encodeTable(table);
  EXPECT_EQ(support::nextRandom(), expected);
  EXPECT_EQ(a.size(), 1280u);
}

// Any file that is not a whole table of ours with a matching sum gives the default table, which
// then replaces the file.
TEST_F(Top20Test, BrokenFilesGiveTheDefaultTableAndAreReplaced) {
  fillSampleTable(top20.storedTable);
  ASSERT_TRUE(glass::saveTable("good"));
  std::string good = dir.read("good");
  std::string changedScore = good;
  changedScore[8 + 19 * 63 + 24] ^= 1;  // the first place's score (its block is the last)
  std::string wrongTag = good;
  wrongTag[4] ^= 0x40;
  std::string random(1280, 0);
  for (char& c : random) c = static_cast<char>(support::nextRandom());
  struct Case {
    const char* what;
    std::string bytes;
  } cases[] = {{"changed score", changedScore}, {"wrong tag", wrongTag},      {"short", good.substr(0, 1279)},
               {"long", good + "x"},            {"empty", ""},                {"random", random},
               {"header only", good.substr(0, 8)}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    dir.write("t", c.bytes);
    fillSampleTable(top20.storedTable);
    glass::loadTable("t");
    EXPECT_EQ(nameOf(top20.storedTable[0]), "---");
    EXPECT_EQ(top20.storedTable[0].score, 940);
    glass::Top20Entry reread[20];
    std::string now = dir.read("t");
    ASSERT_TRUE(glass::decodeTable(reinterpret_cast<const uint8_t*>(now.data()), static_cast<int>(now.size()), reread));
    EXPECT_EQ(reread[19].score, 750);
  }
  // A missing file likewise.
  glass::loadTable("missing");
  EXPECT_TRUE(dir.exists("missing"));
  // The untouched file loads as it was.
  glass::loadTable("good");
  EXPECT_EQ(top20.storedTable[0].score, 12345);
}

// tests/top20/fixtures/rovkav4-0201 was written by an earlier build. Every player's tables are
// files like it: a change to the layout in the writer and the reader together (an addend, the
// order of the blocks, an offset) would fail them all on the sum check and replace them.
TEST_F(Top20Test, ATableWrittenByAnEarlierBuildReadsToItsRows) {
  std::string file;
  {
    std::ifstream in(std::string(BROVKA_SOURCE_DIR) + "/tests/top20/fixtures/rovkav4-0201", std::ios::binary);
    file.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  }
  ASSERT_EQ(file.size(), 1280u);
  dir.write("rovkav4-0201", file);
  glass::chooseTableVariant(1);
  glass::ensureTableLoaded();
  EXPECT_EQ(dir.read("rovkav4-0201"), file);  // read, not replaced
  struct Row {
    int place;
    const char* name;  // UTF-8, blanks as stored
    int score, timeMs, cubes, chainPoints, linePoints, day, month, year;
    int chain[8], size[8];
  };
  const Row rows[] = {
      {1, "Дед Мороз ё!", 90000, 1000, 100, 5000, 3000, 1, 1, 2020, {3, 1003, 2, 3, 4, 5, 6, 7},
       {60000, 59999, 58, 87, 116, 145, 174, 203}},
      {2, " Снегурочка ", 85679, 1000, 137, 4789, 3097, 2, 2, 2021, {10, 1010, 13, 14, 15, 16, 17, 18},
       {59987, 59986, 63, 92, 121, 150, 179, 208}},
      {12, "Игрок 12    ", 42469, 1000, 507, 2679, 4067, 12, 12, 2031, {80, 1080, 123, 124, 125, 126, 127, 128},
       {59857, 59856, 113, 142, 171, 200, 229, 2}},
      {20, "---         ", 7901, 1680000, 803, 991, 4843, 20, 8, 2039, {136, 1136, 211, 212, 213, 214, 215, 216},
       {59753, 59752, 153, 182, 211, 240, 13, 42}},
  };
  for (const Row& want : rows) {
    SCOPED_TRACE(want.place);
    const glass::Top20Entry& e = top20.storedTable[want.place - 1];
    EXPECT_EQ(std::string(e.name, 12), support::utf8ToCp1251(want.name));
    EXPECT_EQ(e.score, want.score);
    EXPECT_EQ(e.timeMs, want.timeMs);
    EXPECT_EQ(e.cubes, want.cubes);
    EXPECT_EQ(e.chainPoints, want.chainPoints);
    EXPECT_EQ(e.linePoints, want.linePoints);
    EXPECT_EQ(e.day, want.day);
    EXPECT_EQ(e.month, want.month);
    EXPECT_EQ(e.year, want.year);
    for (int i = 0; i < 8; ++i) {
      EXPECT_EQ(e.chainHistogram[i], want.chain[i]) << i;
      EXPECT_EQ(e.sizeHistogram[i], want.size[i]) << i;
    }
  }
  for (int place = 1; place <= 20; ++place) EXPECT_EQ(top20.storedTable[place - 1].score, 90000 - (place - 1) * 4321);
}

TEST_F(Top20Test, PlacingRule) {
  glass::Top20Entry table[20];
  glass::defaultTable(table);
  table[3].timeMs = 999;  // 910, as if made by a game without a finished time
  struct Case {
    int score, place;
  } cases[] = {{941, 1}, {940, 1}, {935, 2}, {920, 3}, {910, 5}, {911, 4}, {750, 20}, {751, 20}, {745, 0},
               {749, 0}, {0, 0},   {-5, 0}};
  for (const Case& c : cases) EXPECT_EQ(glass::placeFor(table, c.score), c.place) << c.score;

  glass::Top20Entry e;
  e.score = 750;
  glass::insertEntry(table, 20, e);
  EXPECT_EQ(table[19].score, 750);
  EXPECT_EQ(table[18].score, 760);
  glass::insertEntry(table, 1, e);
  EXPECT_EQ(table[0].score, 750);
  EXPECT_EQ(table[1].score, 940);
  EXPECT_EQ(table[19].score, 760);  // the old twentieth dropped out
}

TEST_F(Top20Test, LiveViewShowsThePlayerAtThePlaceTheScoreTakes) {
  glass::loadTable(glass::tableFileName());
  glass::GameResult game;
  game.score = 900;
  game.cubes = 80;
  game.chainPoints = 450;
  game.linePoints = 225;
  glass::refreshLiveView(game);
  EXPECT_EQ(top20.liveRank, 5);
  EXPECT_NE(top20.rowTexts[4].text.find("> игрок"_cp), std::string::npos);
  EXPECT_NE(top20.rowTexts[4].text.find("  900 (50 080 25)  0:01s"), std::string::npos) << top20.rowTexts[4].text;
  EXPECT_EQ(top20.rowTexts[5].text.substr(0, 6), " 6 ---");
  EXPECT_EQ(top20.storedTable[4].score, 900);  // the stored table is not touched
  for (int i = 0; i < 20; ++i) EXPECT_EQ(top20.rowTexts[i].mask.size(), top20.rowTexts[i].text.size());

  game.score = 745;
  glass::refreshLiveView(game);
  EXPECT_EQ(top20.liveRank, 0);
  for (const glass::RowText& row : top20.rowTexts) EXPECT_EQ(row.text.find("> игрок"_cp), std::string::npos);
}

TEST_F(Top20Test, RowTextAndMaskOfOddAndEvenPlaces) {
  glass::Top20Entry e;
  setName(e, "Ёлка"_cp);
  e.score = 1234;
  e.timeMs = 1680000;
  e.cubes = 7;
  e.chainPoints = 617;
  e.linePoints = 1233;
  e.day = 1;
  e.month = 2;
  e.year = 2026;
  glass::RowText odd = glass::formatRow(3, e);
  EXPECT_EQ(odd.text, " 3 Ёлка          01.02.026   1234 (50 007 99) 28:00s"_cp);
  EXPECT_EQ(odd.mask, "aa aaaaaaaaaaaa  ttxttxttt  qqqqq vcc ttt ccv aawaaw");
  glass::RowText even = glass::formatRow(12, e);
  EXPECT_EQ(even.mask, "ss ssssssssssss  vvyvvyvvv  ooooo wdd uuu ddw ssxssx");
  e.score = 0;
  EXPECT_NE(glass::formatRow(1, e).text.find("    0 (00 007 00)"), std::string::npos);
}

// The name entry on the shell's own editor; typed text arrives as Windows-1251 codes.
std::string& editorText() { return shell::textEntry.entryText; }
void useShellEditor() {
  shell::textEntry = {};
  glass::nameEditor = glass::kShellNameEditor;
}
void type(const std::string& cp1251) {
  for (char c : cp1251) shell::textEntryChar(static_cast<unsigned char>(c));
}

glass::GameResult scoring(int score) {
  glass::GameResult g;
  g.score = score;
  g.cubes = 60;
  g.chainHistogram[0] = 3;
  g.sizeHistogram[1] = 4;
  return g;
}

TEST_F(Top20Test, NameEntryEndingsAreStoredAndSavedAtOnce) {
  useShellEditor();
  struct Case {
    const char* what;
    std::string typed;
    int ending;  // 1 Enter, 2 Esc
    std::string stored;
  } cases[] = {{"Esc", "Вася", 2, "Comp"},
               {"blank", "   ", 1, "Zero"},
               {"long name cut to 12 bytes", "Александра Петровна", 1, "Александра П"_cp},
               {"blanks around", "  Петя ", 1, "Петя"_cp}};
  int score = 2000;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    glass::loadTable(glass::tableFileName());
    ASSERT_EQ(glass::enterResult(scoring(score)), 1);
    EXPECT_EQ(top20.highlightRow, 1);
    EXPECT_EQ(editorText(), "");
    type(support::utf8ToCp1251(c.typed));
    shell::textEntryChar(c.ending == 1 ? 13 : 27);  // a full editor has already accepted by itself
    EXPECT_TRUE(glass::stepNameEntry(false, false, false, false, 16));
    EXPECT_EQ(top20.nameEntryActive, 0);
    // Read back from the file, not from memory.
    glass::initTop20();
    glass::loadTable(glass::tableFileName());
    EXPECT_EQ(nameOf(top20.storedTable[0]), c.stored);
    EXPECT_EQ(top20.storedTable[0].score, score);
    EXPECT_EQ(top20.storedTable[0].cubes, 60);
    EXPECT_EQ(top20.storedTable[0].chainHistogram[0], 3);
    EXPECT_EQ(top20.storedTable[0].sizeHistogram[1], 4);
    EXPECT_EQ(top20.storedTable[0].timeMs, 1000);
    score += 100;
  }
}

// The offered name stands until the player types; left empty, the entry takes it, and a typed
// name is offered next time.
TEST_F(Top20Test, TheOfferedNameIsTakenWhenNothingIsTyped) {
  useShellEditor();
  glass::loadTable(glass::tableFileName());
  struct Case {
    std::string typed;
    std::string stored, offeredNext;
  } cases[] = {{"", "Кварп"_cp, "Кварп"_cp},
               {"Вася", "Вася"_cp, "Вася"_cp},
               {"", "Вася"_cp, "Вася"_cp},
               {"Пе\x08\x08", "Вася"_cp, "Вася"_cp},  // typed and taken back again
               {"  ", "Zero", "Вася"_cp}};
  int score = 3000;
  for (const Case& c : cases) {
    SCOPED_TRACE(score);
    ASSERT_EQ(glass::enterResult(scoring(score)), 1);
    EXPECT_EQ(editorText(), "");
    type(support::utf8ToCp1251(c.typed));
    glass::stepNameEntry(false, false, false, false, 16);
    shell::textEntryChar(13);
    EXPECT_TRUE(glass::stepNameEntry(false, false, false, false, 16));
    EXPECT_EQ(nameOf(top20.storedTable[0]), c.stored);
    EXPECT_EQ(top20.lastName, c.offeredNext);
    score += 10;
  }
}

TEST_F(Top20Test, AScoreThatDoesNotEnterTakesNoName) {
  glass::loadTable(glass::tableFileName());
  EXPECT_EQ(glass::enterResult(scoring(745)), 0);
  EXPECT_EQ(top20.highlightRow, -1);
  EXPECT_FALSE(glass::letterGridShown());
  EXPECT_FALSE(glass::stepNameEntry(true, true, true, true, 16));
}

TEST_F(Top20Test, LetterKeyboardMovesWrapInRowsAndColumns) {
  glass::loadTable(glass::tableFileName());
  glass::enterResult(scoring(800));
  struct Move {
    bool left, right, drop;
    int wheel;  // 1 back (row down), -1 forward (row up)
    int expected;
  } moves[] = {{true, false, false, 0, 11}, {false, true, false, 0, 1},  {false, false, true, 0, 12},
               {true, false, false, 0, 22}, {false, true, false, 0, 12}, {false, false, true, 0, 23},
               {false, false, true, 0, 1},  {false, false, false, -1, 23}, {false, false, false, -1, 12},
               {false, false, false, 1, 23}, {false, true, false, 0, 24}, {false, false, false, 1, 2}};
  int n = 0;
  for (const Move& m : moves) {
    if (m.wheel > 0) glass::letterGridRowDown();
    if (m.wheel < 0) glass::letterGridRowUp();
    glass::stepNameEntry(m.left, m.right, false, m.drop, 16);
    glass::stepNameEntry(false, false, false, false, 16);
    EXPECT_EQ(top20.selectedKey, m.expected) << "move " << n++;
  }
  // Drop fires in every frame it is held: the grid moves one row per press.
  for (int frame = 0; frame < 5; ++frame) glass::stepNameEntry(false, false, false, true, 16);
  EXPECT_EQ(top20.selectedKey, 13);
}

TEST_F(Top20Test, LetterKeysTypeCapitalThenSmallAndAccept) {
  useShellEditor();
  glass::loadTable(glass::tableFileName());
  glass::enterResult(scoring(800));
  glass::pressLetterKey(31);  // ь has no capital: it cannot start a name
  EXPECT_EQ(editorText(), "");
  glass::pressLetterKey(1);
  EXPECT_EQ(editorText(), "А"_cp);
  glass::pressLetterKey(25);
  glass::pressLetterKey(26);
  glass::pressLetterKey(29);
  glass::pressLetterKey(31);
  EXPECT_EQ(editorText(), "Ашёяь"_cp);
  glass::pressLetterKey(32);
  EXPECT_EQ(editorText(), "Ашёя"_cp);
  glass::pressLetterKey(33);
  EXPECT_TRUE(glass::stepNameEntry(false, false, false, false, 16));
  EXPECT_EQ(nameOf(top20.storedTable[14]), "Ашёя"_cp);  // 800 goes above the default 800
  EXPECT_EQ(top20.lastName, "Ашёя"_cp);

  // The next entry offers that name; accepting an emptied text stores it.
  glass::enterResult(scoring(801));
  glass::pressLetterKey(27);
  EXPECT_EQ(editorText(), "Э"_cp);
  glass::pressLetterKey(32);
  glass::pressLetterKey(32);
  glass::pressLetterKey(33);
  glass::stepNameEntry(false, false, false, false, 16);
  EXPECT_EQ(nameOf(top20.storedTable[14]), "Ашёя"_cp);
  EXPECT_EQ(top20.storedTable[14].score, 801);
}

TEST_F(Top20Test, RotatePressesTheSelectedKeyAtMostOncePer400Ms) {
  useShellEditor();
  glass::loadTable(glass::tableFileName());
  glass::enterResult(scoring(800));
  glass::stepNameEntry(false, true, true, false, 16);  // to key 2 (Б) and press it
  EXPECT_EQ(editorText(), "Б"_cp);
  for (int ms = 16; ms < 400; ms += 100) glass::stepNameEntry(false, false, true, false, 100);
  EXPECT_EQ(editorText(), "Бб"_cp);  // the press at 400 ms, not the three before it
  // Text typed on the keyboard in a frame keeps that frame's actions off the letter keyboard.
  type(" ");
  glass::stepNameEntry(false, true, true, false, 500);
  EXPECT_EQ(editorText(), "Бб "_cp);
  EXPECT_EQ(top20.selectedKey, 2);
}

TEST_F(Top20Test, ResetBacksUpOnceUntilAnotherVariantIsChosen) {
  glass::chooseTableVariant(3);
  glass::resetTable();  // no table file yet: nothing happens
  EXPECT_EQ(top20.resetDone, 0);
  fillSampleTable(top20.storedTable);
  glass::saveTable(glass::tableFileName());
  std::string before = dir.read("rovkav4-0603");

  glass::resetTable();
  EXPECT_EQ(top20.resetDone, 1);
  EXPECT_EQ(dir.read("rovkav4-0603_bak"), before);
  EXPECT_EQ(top20.storedTable[0].score, 940);
  EXPECT_NE(top20.rowTexts[0].text.find("  940 "), std::string::npos);

  // A second reset is ignored: the table saved since stays and the backup is the first one.
  fillSampleTable(top20.storedTable);
  glass::saveTable(glass::tableFileName());
  std::string second = dir.read("rovkav4-0603");
  glass::resetTable();
  EXPECT_EQ(dir.read("rovkav4-0603"), second);
  EXPECT_EQ(dir.read("rovkav4-0603_bak"), before);

  glass::chooseTableVariant(3);  // the same variant again does not count
  glass::resetTable();
  EXPECT_EQ(dir.read("rovkav4-0603"), second);
  glass::chooseTableVariant(4);
  glass::chooseTableVariant(3);
  glass::resetTable();
  EXPECT_EQ(dir.read("rovkav4-0603_bak"), second);
}

// A save stopped between writing the new file and the rename, as by a crash, leaves the old table.
TEST_F(Top20Test, SaveStoppedBeforeTheRenameLeavesTheOldTable) {
  glass::loadTable("t");
  std::string old = dir.read("t");
  fillSampleTable(top20.storedTable);
  support::beforeReplaceRename = [](const char*) { return false; };
  EXPECT_FALSE(glass::saveTable("t"));
  EXPECT_EQ(dir.read("t"), old);
  support::beforeReplaceRename = nullptr;
  glass::loadTable("t");
  EXPECT_EQ(top20.storedTable[0].score, 940);
  // The leftover new file does not stand in the way of the next save.
  fillSampleTable(top20.storedTable);
  EXPECT_TRUE(glass::saveTable("t"));
  glass::loadTable("t");
  EXPECT_EQ(top20.storedTable[0].score, 12345);
}

// Killed for real between the write and the rename: the file still loads as the old table.
TEST_F(Top20Test, ProcessKilledMidSaveLeavesALoadableTable) {
  glass::loadTable("t");
  pid_t child = fork();
  if (child == 0) {
    fillSampleTable(top20.storedTable);
    support::beforeReplaceRename = [](const char*) -> bool { _exit(3); };
    glass::saveTable("t");
    _exit(0);
  }
  int status = 0;
  waitpid(child, &status, 0);
  ASSERT_TRUE(WIFEXITED(status));
  EXPECT_EQ(WEXITSTATUS(status), 3);
  glass::initTop20();
  std::string file = dir.read("t");
  glass::Top20Entry table[20];
  ASSERT_TRUE(glass::decodeTable(reinterpret_cast<const uint8_t*>(file.data()), static_cast<int>(file.size()), table));
  EXPECT_EQ(table[0].score, 940);
}

TEST_F(Top20Test, AnUnwritableTableKeepsTheGameGoingWithTheTableInMemory) {
  glass::loadTable("nodir/t");
  EXPECT_EQ(top20.tableLoaded, 1);
  EXPECT_EQ(top20.storedTable[0].score, 940);
  EXPECT_FALSE(dir.exists("nodir"));

  glass::loadTable("ro");
  ASSERT_EQ(chmod(dir.file("ro").c_str(), 0444), 0);
  std::string old = dir.read("ro");
  fillSampleTable(top20.storedTable);
  EXPECT_FALSE(glass::saveTable("ro"));
  EXPECT_EQ(dir.read("ro"), old);
  EXPECT_EQ(top20.storedTable[0].score, 12345);
}

// A table that is there but cannot be read may hold every score the player made: the game plays
// with the default table in memory, saves nothing over the file and says why in the log. Here the
// file is a link that loops, and one of mode 200 read by its owner (a user other than root, whom
// the mode does not stop).
TEST_F(Top20Test, ATableThatCannotBeReadIsKeptAndPlayedWithTheDefault) {
  ASSERT_EQ(symlink("loop", "loop"), 0);
  fillSampleTable(top20.storedTable);
  glass::loadTable("loop");
  EXPECT_EQ(top20.storedTable[0].score, 940);
  glass::insertEntry(top20.storedTable, 1, glass::entryFromGame(scoring(5000), "Вася"_cp));
  EXPECT_FALSE(glass::saveTable("loop"));
  struct stat st;
  ASSERT_EQ(lstat("loop", &st), 0);
  EXPECT_TRUE(S_ISLNK(st.st_mode));
  EXPECT_NE(dir.read("log.txt").find("loop cannot be read"), std::string::npos);

  fillSampleTable(top20.storedTable);
  ASSERT_TRUE(glass::saveTable(glass::tableFileName()));
  const std::string scores = dir.read("rovkav4-0201");
  ASSERT_EQ(chmod("rovkav4-0201", 0200), 0);
  const uid_t nobody = 65534;
  if (geteuid() == 0) {
    ASSERT_EQ(chown(dir.path.c_str(), nobody, nobody), 0);
    ASSERT_EQ(chown("rovkav4-0201", nobody, nobody), 0);
    ASSERT_EQ(chown("log.txt", nobody, nobody), 0);
  }
  pid_t child = fork();
  if (child == 0) {
    if (geteuid() == 0 && (setgid(nobody) != 0 || setuid(nobody) != 0)) _exit(10);
    glass::initTop20();
    glass::chooseTableVariant(1);
    glass::ensureTableLoaded();
    if (top20.tableLoaded != 1 || top20.storedTable[0].score != 940) _exit(11);
    // A game that ends in the table stores its row in memory; the file stays as it was.
    useShellEditor();
    if (glass::enterResult(scoring(5000)) != 1) _exit(12);
    glass::storeNameEntryOnExit();
    if (top20.storedTable[0].score != 5000) _exit(13);
    _exit(0);
  }
  int status = 0;
  ASSERT_EQ(waitpid(child, &status, 0), child);
  ASSERT_TRUE(WIFEXITED(status));
  EXPECT_EQ(WEXITSTATUS(status), 0);
  EXPECT_EQ(dir.read("rovkav4-0201"), scores);
  EXPECT_NE(dir.read("log.txt").find("rovkav4-0201 cannot be read"), std::string::npos);

  // Once it can be read again, its scores are back; a table whose file is gone is written anew.
  ASSERT_EQ(chmod("rovkav4-0201", 0644), 0);
  glass::initTop20();
  glass::ensureTableLoaded();
  EXPECT_EQ(top20.storedTable[0].score, 12345);
  ASSERT_EQ(unlink("loop"), 0);
  glass::loadTable("loop");
  EXPECT_TRUE(dir.exists("loop"));
}

// The program closes while a name is entered: the row is stored under the name as it stands,
// the offered one when nothing was typed; with no entry running nothing is written.
TEST_F(Top20Test, ClosingDuringTheNameEntryStoresTheScore) {
  useShellEditor();
  glass::loadTable(glass::tableFileName());
  const std::string before = dir.read("rovkav4-0201");
  glass::storeNameEntryOnExit();
  EXPECT_EQ(dir.read("rovkav4-0201"), before);
  struct Case {
    std::string typed;
    std::string stored;
  } cases[] = {{"", "Кварп"_cp}, {"Пе"_cp, "Пе"_cp}};
  int score = 3000;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.stored);
    ASSERT_EQ(glass::enterResult(scoring(score)), 1);
    type(c.typed);
    glass::storeNameEntryOnExit();
    EXPECT_EQ(top20.nameEntryActive, 0);
    glass::initTop20();
    glass::loadTable(glass::tableFileName());
    EXPECT_EQ(nameOf(top20.storedTable[0]), c.stored);
    EXPECT_EQ(top20.storedTable[0].score, score);
    score += 100;
  }
}

}  // namespace
