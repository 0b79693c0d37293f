// The real game: extra games played to their end with a table of low scores on disk, one name
// typed on the keyboard and one on the letter grid, both found in the table file and the dump.
#include <gtest/gtest.h>

#include <string>

#include "game_runner.h"
#include "glass/top20.h"
#include "support/files.h"
#include "support/text.h"

namespace {

using testing_support::TempDir;

// A table whose scores 20 .. 1 any game with points beats.
std::string lowTable() {
  glass::Top20Entry table[glass::kTop20Rows];
  glass::defaultTable(table);
  for (int i = 0; i < glass::kTop20Rows; ++i) table[i].score = glass::kTop20Rows - i;
  return glass::encodeTable(table);
}

std::string readTableNames(const TempDir& dir, int rows) {
  std::string file = dir.read("rovkav4-0201");
  glass::Top20Entry table[glass::kTop20Rows];
  if (!glass::decodeTable(reinterpret_cast<const uint8_t*>(file.data()), static_cast<int>(file.size()), table))
    return "(not a table)";
  std::string names;
  for (int i = 0; i < rows; ++i)
    names += support::trimBlanks(std::string(table[i].name, glass::kTop20NameBytes)) + "/";
  return names;
}

// Drops figures, one every 8 frames, from frame `from` to `to`.
std::string dropFigures(int from, int to) {
  std::string s;
  for (int f = from; f < to; f += 8)
    s += std::to_string(f) + " key down VK_DOWN\n" + std::to_string(f + 2) + " key up VK_DOWN\n";
  return s;
}

std::string press(int frame, const char* key) {
  return std::to_string(frame) + " key down " + key + "\n" + std::to_string(frame + 2) + " key up " + key + "\n";
}

// The part of the script up to the second game's name entry.
std::string twoGamesScript() {
  return "10 move 178 482\n12 button left down\n14 button left up\n"  // the variant 1 cell of the title screen
         + dropFigures(60, 900) +
         "1000 dump over1.txt\n"
         "1010 text Дед Мороз\n1020 char 13\n"
         "1040 dump named1.txt\n"
         // Dismiss the result panel, start the next game from the chooser, and play it out.
         + press(1100, "VK_RETURN") + press(1150, "VK_UP") + dropFigures(1200, 2000) + "2200 dump over2.txt\n";
}

// Steps on the letter grid from key `from` to key `to`, from frame f on; returns the next free frame.
int walkLetterGrid(std::string& script, int from, int to, int f) {
  int rowFrom = (from - 1) / 11, rowTo = (to - 1) / 11;
  for (int i = 0; i < (rowTo - rowFrom + 3) % 3; ++i, f += 30) script += press(f, "VK_DOWN");
  for (int i = 0; i < ((to - 1) % 11 - (from - 1) % 11 + 11) % 11; ++i, f += 30) script += press(f, "VK_RIGHT");
  return f;
}

TEST(Top20EndToEnd, TwoGamesEnterTheTableWithATypedAndALetterGridName) {
  TempDir dir;
  dir.write("rovkav4-0201", lowTable());
  std::vector<std::string> args = {"--seed", "5", "--frame-ms", "16"};
  // The drops that end the second game also step the letter grid once its entry has begun; a
  // first run finds the key it then stands on (the run replays exactly), a second types on it.
  testing_support::GameRun probe = testing_support::runGame(dir, args, twoGamesScript() + "2201 quit\n");
  ASSERT_EQ(probe.exitCode, 0) << probe.output;
  int key = std::stoi(testing_support::readDump(dir.read("over2.txt"))["top20.selectedKey"]);
  dir.write("rovkav4-0201", lowTable());

  // А (key 1), Б (key 2), then OK (key 33).
  std::string script = twoGamesScript();
  int f = walkLetterGrid(script, key, 1, 2210);
  script += press(f, "VK_UP");
  f = walkLetterGrid(script, 1, 2, f + 30);
  script += press(f + 30, "VK_UP");
  f = walkLetterGrid(script, 2, 33, f + 60);
  script += press(f + 30, "VK_UP") + std::to_string(f + 80) + " dump named2.txt\n" + std::to_string(f + 90) +
            " quit\n";
  testing_support::GameRun run = testing_support::runGame(dir, args, script);
  ASSERT_EQ(run.exitCode, 0) << run.output;

  auto over1 = testing_support::readDump(dir.read("over1.txt"));
  ASSERT_EQ(over1["glass.gameOverState"], "5") << "the first game has not reached the name entry";
  EXPECT_EQ(over1["top20.nameEntryActive"], "1");
  auto named1 = testing_support::readDump(dir.read("named1.txt"));
  std::string score1 = named1["glass.score"];
  EXPECT_EQ(named1["top20.1"], "Дед Мороз " + score1);
  EXPECT_EQ(named1["glass.gameOverState"], "4");

  auto over2 = testing_support::readDump(dir.read("over2.txt"));
  ASSERT_EQ(over2["glass.gameOverState"], "5") << "the second game has not reached the name entry";
  auto named2 = testing_support::readDump(dir.read("named2.txt"));
  EXPECT_EQ(named2["glass.gameOverState"], "4");
  std::string score2 = named2["glass.score"];
  bool secondAbove = std::stoi(score2) >= std::stoi(score1);
  EXPECT_EQ(named2[secondAbove ? "top20.1" : "top20.2"], "Аб " + score2);
  EXPECT_EQ(named2[secondAbove ? "top20.2" : "top20.1"], "Дед Мороз " + score1);

  std::string names = readTableNames(dir, 3);
  EXPECT_EQ(names, secondAbove ? "Аб/Дед Мороз/---/"_cp : "Дед Мороз/Аб/---/"_cp);
}

// Resetting the table from the settings menu in play: the table held on Tab shows the running
// game against the default table it now holds, not at its place in the low table it had.
TEST(Top20EndToEnd, AResetInPlayMovesTheRunningGameOutOfTheTable) {
  TempDir dir;
  dir.write("rovkav4-0201", lowTable());
  std::string script = "10 move 178 482\n12 button left down\n14 button left up\n" + dropFigures(60, 100) +
                       "150 dump before.txt\n" + press(160, "VK_ESCAPE");
  int f = 170;
  for (int row = 0; row < 8; ++row, f += 6) script += press(f, "VK_RIGHT");  // to the reset row
  script += press(f, "VK_RETURN") + press(f + 10, "VK_ESCAPE") + std::to_string(f + 20) + " key down VK_TAB\n" +
            std::to_string(f + 24) + " dump after.txt\n" + std::to_string(f + 25) + " quit\n";
  testing_support::GameRun run = testing_support::runGame(dir, {"--frame-ms", "16"}, script);
  ASSERT_EQ(run.exitCode, 0) << run.output;
  auto before = testing_support::readDump(dir.read("before.txt"));
  ASSERT_GT(std::stoi(before["glass.score"]), 0);
  ASSERT_NE(before["top20.liveRank"], "0") << "the running game should stand in the low table";
  auto after = testing_support::readDump(dir.read("after.txt"));
  EXPECT_EQ(after["top20.resetDone"], "1");
  EXPECT_EQ(after["glass.view.tableShown"], "1");
  EXPECT_EQ(after["top20.1"], "--- 940");
  EXPECT_EQ(after["top20.liveRank"], "0");
}

// The game's window is closed while the name is entered: the score stays in the table under the
// name typed so far.
TEST(Top20EndToEnd, ClosingDuringTheNameEntryKeepsTheScore) {
  TempDir dir;
  dir.write("rovkav4-0201", lowTable());
  const std::string script = "10 move 178 482\n12 button left down\n14 button left up\n" + dropFigures(60, 900) +
                             "1000 dump over.txt\n1010 text Дед\n1030 close\n";
  testing_support::GameRun run = testing_support::runGame(dir, {"--seed", "5", "--frame-ms", "16"}, script);
  ASSERT_EQ(run.exitCode, 0) << run.output;
  ASSERT_EQ(testing_support::readDump(dir.read("over.txt"))["top20.nameEntryActive"], "1");
  EXPECT_EQ(readTableNames(dir, 2), "Дед/---/"_cp);
}

}  // namespace
