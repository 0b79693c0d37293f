// SPDX-FileCopyrightText: 2026 The br-ROVKA developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The settings file: its text both ways, what a bad file gives, where it lives, the safe write,
// and settings that survive a restart of the real game.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <string>

#include "game_runner.h"
#include "shell/settings.h"
#include "support/safe_write.h"
#include "support/text.h"

using shell::Settings;
using testing_support::TempDir;

namespace {

// The test works inside a temporary folder, so the log lines land in its log.txt.
class SettingsFiles : public ::testing::Test {
 protected:
  TempDir dir;
  char previous[4096] = {};
  void SetUp() override {
    ASSERT_NE(getcwd(previous, sizeof previous), nullptr);
    ASSERT_EQ(chdir(dir.path.c_str()), 0);
  }
  void TearDown() override { ASSERT_EQ(chdir(previous), 0); }
  std::string log() const { return dir.read("log.txt"); }
};

Settings unusual() {
  Settings s;
  s.turnCounterClockwise = 0;
  s.discreteStep = 1;
  s.ghost = 1;
  s.darkGlass = 1;
  s.soundOn = 0;
  s.volumePercent = 30;
  s.playerName = "Ёлка Ж"_cp;
  s.fullscreen = 1;
  return s;
}

void expectSame(const Settings& a, const Settings& b, const std::string& what) {
  EXPECT_EQ(a.turnCounterClockwise, b.turnCounterClockwise) << what;
  EXPECT_EQ(a.discreteStep, b.discreteStep) << what;
  EXPECT_EQ(a.ghost, b.ghost) << what;
  EXPECT_EQ(a.darkGlass, b.darkGlass) << what;
  EXPECT_EQ(a.soundOn, b.soundOn) << what;
  EXPECT_EQ(a.volumePercent, b.volumePercent) << what;
  EXPECT_EQ(a.playerName, b.playerName) << what;
  EXPECT_EQ(a.fullscreen, b.fullscreen) << what;
}

}  // namespace

TEST_F(SettingsFiles, EveryFieldSurvivesTheFileBothWays) {
  for (const Settings& s : {Settings{}, unusual()}) {
    ASSERT_TRUE(shell::writeSettingsFile(dir.file("cfg/brovka/settings.ini"), s));
    Settings back;
    back.volumePercent = 90;  // every field is read back, not left at what it was
    back.ghost = s.ghost ? 0 : 1;
    ASSERT_TRUE(shell::readSettingsFile(dir.file("cfg/brovka/settings.ini"), back));
    expectSame(back, s, "round trip");
  }
  // The name is UTF-8 in the file, so that a player can read and edit it.
  EXPECT_NE(dir.read("cfg/brovka/settings.ini").find("name=Ёлка Ж\n"), std::string::npos);
  EXPECT_EQ(log(), "") << "a good file logs nothing";
  // A folder made for the file is the player's own.
  struct stat st;
  ASSERT_EQ(stat(dir.file("cfg/brovka").c_str(), &st), 0);
  EXPECT_EQ(st.st_mode & 0777, 0700u);
}

// What each bad file gives: the fields it sets well are taken, all else keeps its value, and each
// line not taken is logged with its number.
TEST_F(SettingsFiles, ABadFileIsReadLeniently) {
  const Settings start = unusual();
  struct Case {
    const char* what;
    std::string text;
    bool readable;
    void (*expect)(Settings&);  // what the file changes from start
    const char* logged;         // a part of the log, or "" for nothing logged
  };
  const Case cases[] = {
      {"empty", "", true, [](Settings&) {}, ""},
      {"comments, sections and blank lines", "# c\n; c\n[brovka]\n\n   \n", true, [](Settings&) {}, ""},
      {"a good line among garbage",
       "\x01\xff\xfe garbage\nghost=off\n=\n==on\n",
       true,
       [](Settings& s) { s.ghost = 0; },
       "line 1 ignored (no key=value)"},
      {"unknown keys", "colour=blue\nGhost=off\nvolume=60\n", true, [](Settings& s) { s.volumePercent = 60; },
       "line 2 ignored (an unknown key): Ghost=off"},
      {"values out of range",
       "volume=110\nvolume=-10\nvolume=5x\nturn=left\nsound=1\nname=\nname=" + std::string(16, 'a') + "\n",
       true, [](Settings&) {}, "line 7 ignored (a value it cannot take)"},
      {"blanks, CR LF and a volume between steps", "  ghost = off \r\nvolume=44\r\nname=  Дед  \r\n", true,
       [](Settings& s) {
         s.ghost = 0;
         s.volumePercent = 40;
         s.playerName = "Дед"_cp;
       },
       ""},
      {"the last of two lines wins", "fall=cells\nfall=smooth\nwindow=window\n", true,
       [](Settings& s) {
         s.discreteStep = 0;
         s.fullscreen = 0;
       },
       ""},
      {"a name with a control character", "name=a\tb\n", true, [](Settings&) {}, "line 1 ignored"},
  };
  for (const Case& c : cases) {
    dir.write("settings.ini", c.text);
    std::remove(dir.file("log.txt").c_str());
    Settings got = start;
    EXPECT_EQ(shell::readSettingsFile(dir.file("settings.ini"), got), c.readable) << c.what;
    Settings want = start;
    c.expect(want);
    expectSame(got, want, c.what);
    if (c.logged[0]) EXPECT_NE(log().find(c.logged), std::string::npos) << c.what << "\n" << log();
    else EXPECT_EQ(log(), "") << c.what;
  }
}

TEST_F(SettingsFiles, AFileThatCannotBeReadGivesTheDefaultsAndALogLine) {
  const Settings start = unusual();
  Settings got = start;
  EXPECT_FALSE(shell::readSettingsFile(dir.file("missing.ini"), got));
  expectSame(got, start, "missing");
  EXPECT_EQ(log(), "") << "a first run has no file: nothing to say";

  ASSERT_EQ(mkdir(dir.file("folder.ini").c_str(), 0755), 0);
  EXPECT_FALSE(shell::readSettingsFile(dir.file("folder.ini"), got));
  expectSame(got, start, "a folder");
  EXPECT_NE(log().find("is not a file"), std::string::npos) << log();

  dir.write("long.ini", std::string(shell::kSettingsFileMaxBytes + 1, '\n') + "ghost=off\n");
  EXPECT_FALSE(shell::readSettingsFile(dir.file("long.ini"), got));
  expectSame(got, start, "too long");
  EXPECT_NE(log().find("too long"), std::string::npos) << log();

  // Thousands of garbage lines give a few log lines, not thousands.
  std::string garbage;
  for (int i = 0; i < 2000; ++i) garbage += "x\n";
  dir.write("garbage.ini", garbage);
  std::remove(dir.file("log.txt").c_str());
  EXPECT_TRUE(shell::readSettingsFile(dir.file("garbage.ini"), got));
  EXPECT_NE(log().find("1988 more lines ignored"), std::string::npos) << log();
}

TEST_F(SettingsFiles, AFailedWriteLeavesTheOldFileAndNoLitter) {
  ASSERT_TRUE(shell::writeSettingsFile(dir.file("ro/settings.ini"), Settings{}));
  std::string before = dir.read("ro/settings.ini");
  ASSERT_EQ(chmod(dir.file("ro").c_str(), 0500), 0);
  if (geteuid() != 0) {  // root writes anyway
    EXPECT_FALSE(shell::writeSettingsFile(dir.file("ro/settings.ini"), unusual()));
    EXPECT_EQ(dir.read("ro/settings.ini"), before);
    EXPECT_NE(log().find("cannot save"), std::string::npos) << log();
  }
  ASSERT_EQ(chmod(dir.file("ro").c_str(), 0700), 0);
  // A folder where the file should be, and a file where its folder should be.
  ASSERT_EQ(mkdir(dir.file("settings.ini").c_str(), 0755), 0);
  EXPECT_FALSE(shell::writeSettingsFile(dir.file("settings.ini"), Settings{}));
  dir.write("plain", "x");
  EXPECT_FALSE(shell::writeSettingsFile(dir.file("plain/settings.ini"), Settings{}));
  EXPECT_NE(log().find("cannot make the folder"), std::string::npos) << log();
  // No temporary file is left behind by any of them.
  std::string listing = testing_support::runCommand("ls -a '" + dir.path + "' '" + dir.path + "/ro'").output;
  EXPECT_EQ(listing.find(".tmp-"), std::string::npos) << listing;
}

// A file linked from elsewhere (a dotfile manager's link) is written where the link points.
TEST_F(SettingsFiles, ALinkedFileStaysLinked) {
  ASSERT_TRUE(support::writeFileSafely(dir.file("real.ini"), "old\n", nullptr));
  ASSERT_EQ(symlink(dir.file("real.ini").c_str(), dir.file("link.ini").c_str()), 0);
  ASSERT_TRUE(support::writeFileSafely(dir.file("link.ini"), "new\n", nullptr));
  struct stat st;
  ASSERT_EQ(lstat(dir.file("link.ini").c_str(), &st), 0);
  EXPECT_TRUE(S_ISLNK(st.st_mode));
  EXPECT_EQ(dir.read("real.ini"), "new\n");
}

TEST(SettingsPath, FromTheEnvironment) {
  struct Case {
    const char *file, *config, *home, *expected;
  };
  const Case cases[] = {
      {"/x/mine.ini", "/cfg", "/home/p", "/x/mine.ini"},
      {nullptr, "/cfg", "/home/p", "/cfg/brovka/settings.ini"},
      {nullptr, "relative", "/home/p", "/home/p/.config/brovka/settings.ini"},  // only an absolute one counts
      {"", "", "/home/p", "/home/p/.config/brovka/settings.ini"},
      {nullptr, nullptr, nullptr, ""},
  };
  auto put = [](const char* name, const char* value) {
    if (value) setenv(name, value, 1);
    else unsetenv(name);
  };
  const char* home = std::getenv("HOME");
  std::string savedHome = home ? home : "";
  for (const Case& c : cases) {
    put("BROVKA_SETTINGS_FILE", c.file);
    put("XDG_CONFIG_HOME", c.config);
    put("HOME", c.home);
    EXPECT_EQ(shell::settingsFilePath(), c.expected) << (c.config ? c.config : "(none)");
  }
  unsetenv("BROVKA_SETTINGS_FILE");
  unsetenv("XDG_CONFIG_HOME");
  put("HOME", home ? savedHome.c_str() : nullptr);
}

// The real game: the menu's changes are in the file when it quits and in the game when it
// starts again; a scripted run without a named file leaves the player's file alone.
TEST(SettingsInTheGame, SurviveARestart) {
  TempDir dir;
  const std::string env = "BROVKA_SETTINGS_FILE='" + dir.file("settings.ini") + "'";
  // Esc opens the menu on the glass; down to the ghost row (3) and press; down to the volume
  // row (6) and press twice: from 100 % round to silence and up to 10 %.
  std::string script =
      "40 key down VK_DOWN\n41 key up VK_DOWN\n50 key down VK_RETURN\n51 key up VK_RETURN\n"
      "100 key down VK_ESCAPE\n101 key up VK_ESCAPE\n";
  int f = 110;
  for (int i = 0; i < 3; ++i, f += 10) script += std::to_string(f) + " key down VK_DOWN\n" + std::to_string(f + 2) + " key up VK_DOWN\n";
  script += std::to_string(f) + " key down VK_RETURN\n" + std::to_string(f + 2) + " key up VK_RETURN\n";
  f += 10;
  for (int i = 0; i < 3; ++i, f += 10) script += std::to_string(f) + " key down VK_DOWN\n" + std::to_string(f + 2) + " key up VK_DOWN\n";
  for (int i = 0; i < 2; ++i, f += 10) script += std::to_string(f) + " key down VK_RETURN\n" + std::to_string(f + 2) + " key up VK_RETURN\n";
  script += std::to_string(f) + " dump first.txt\n" + std::to_string(f + 1) + " quit\n";
  auto run = testing_support::runGame(dir, {"--frame-ms", "16"}, script, env);
  ASSERT_EQ(run.exitCode, 0) << run.output;
  auto first = testing_support::readDump(dir.read("first.txt"));
  ASSERT_EQ(first["glass.view.ghost"], "1");
  ASSERT_EQ(first["sound.volumePercent"], "10");
  std::string file = dir.read("settings.ini");
  EXPECT_NE(file.find("ghost=on\n"), std::string::npos) << file;
  EXPECT_NE(file.find("volume=10\n"), std::string::npos) << file;

  run = testing_support::runGame(dir, {"--frame-ms", "16"}, "5 dump second.txt\n6 quit\n", env);
  ASSERT_EQ(run.exitCode, 0) << run.output;
  auto second = testing_support::readDump(dir.read("second.txt"));
  EXPECT_EQ(second["glass.view.ghost"], "1");
  EXPECT_EQ(second["sound.volumePercent"], "10");

  // Without the variable a scripted run neither reads nor writes the player's own file.
  TempDir home;
  ASSERT_EQ(system(("mkdir -p '" + home.file(".config/brovka") + "' && echo ghost=on > '" +
                    home.file(".config/brovka/settings.ini") + "'")
                       .c_str()),
            0);
  run = testing_support::runGame(dir, {"--frame-ms", "16"}, script, "HOME='" + home.path + "' XDG_CONFIG_HOME=");
  ASSERT_EQ(run.exitCode, 0) << run.output;
  EXPECT_EQ(testing_support::readDump(dir.read("first.txt"))["glass.view.ghost"], "1") << "the file was read";
  EXPECT_EQ(home.read(".config/brovka/settings.ini"), "ghost=on\n");
}
