// SPDX-FileCopyrightText: 2026 The br-ROVKA developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The real game without a sound device, with a broken pack, and heard through a wave-file device.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "game_runner.h"

namespace {

using testing_support::readDump;
using testing_support::runGame;
using testing_support::TempDir;

int countOf(const std::string& text, const std::string& what) {
  int n = 0;
  for (std::size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + 1)) ++n;
  return n;
}

// Sets an environment variable for the games this test starts, and restores it afterwards.
struct ScopedEnv {
  std::string name, old;
  bool had;
  ScopedEnv(const char* n, const std::string& value) : name(n) {
    const char* v = std::getenv(n);
    had = v != nullptr;
    if (had) old = v;
    setenv(n, value.c_str(), 1);
  }
  ~ScopedEnv() {
    if (had)
      setenv(name.c_str(), old.c_str(), 1);
    else
      unsetenv(name.c_str());
  }
};

const char kScript[] =
    "5 dump dump.txt\n"
    "10 quit\n";

TEST(SoundInGame, NoDeviceShowsOneBoxAndTheGameRunsOnSilently) {
  ScopedEnv drivers("ALSOFT_DRIVERS", "no-such-backend");
  TempDir dir;
  auto run = runGame(dir, {"--seed", "1", "--frame-ms", "16"}, kScript);
  EXPECT_EQ(0, run.exitCode) << run.output;
  EXPECT_EQ(1, countOf(run.output, "messagebox")) << run.output;
  EXPECT_EQ(1, countOf(run.output, "messagebox [Error] DirectSound3D  sound device not present")) << run.output;
  auto dump = readDump(dir.read("dump.txt"));
  EXPECT_EQ("0", dump["sound.soundEnabled"]);
  EXPECT_EQ("0", dump["sound.buffers"]);
  EXPECT_EQ("5", dump["shell.frame"]);
}

TEST(SoundInGame, ABrokenPackShowsOneBoxAndTheGameRunsOnSilently) {
  TempDir dir;
  std::system(("mkdir -p '" + dir.file("res/base") + "'").c_str());
  // The list in the working directory comes before the one beside the game; it lists 4 twice.
  dir.write("res/base/zvu_start.txt", "sounds\n2\n4\nnone.wav\n--\n4\nnone.wav\n--\n");
  auto run = runGame(dir, {"--seed", "1", "--frame-ms", "16"}, kScript);
  EXPECT_EQ(0, run.exitCode) << run.output;
  EXPECT_EQ(1, countOf(run.output, "messagebox")) << run.output;
  EXPECT_EQ(1, countOf(run.output, "messagebox [err] not LoadPackWAV")) << run.output;
  auto dump = readDump(dir.read("dump.txt"));
  EXPECT_EQ("0", dump["sound.soundEnabled"]);
  EXPECT_EQ("0", dump["sound.buffers"]);
}

TEST(SoundInGame, ThePackLoadsAtStartUp) {
  TempDir dir;
  auto run = runGame(dir, {"--seed", "1", "--frame-ms", "16", "--stats"}, kScript);
  EXPECT_EQ(0, run.exitCode) << run.output;
  EXPECT_EQ(0, countOf(run.output, "messagebox")) << run.output;
  EXPECT_EQ(1, countOf(run.output, "\nsounds ")) << run.output;
  auto dump = readDump(dir.read("dump.txt"));
  EXPECT_EQ("1", dump["sound.soundEnabled"]);
  EXPECT_EQ("12", dump["sound.buffers"]);
}

}  // namespace
