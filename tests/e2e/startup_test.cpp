// Start-up of the real game binary as it meets its session: the bus, the display, its files and the
// outputs it is asked to write.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "game_runner.h"

using testing_support::GameRun;
using testing_support::runGame;
using testing_support::TempDir;

// A session without a bus (no address, no user bus in the runtime folder) must not make the bus
// library start a private bus daemon: a stand-in dbus-launch first in PATH notes any start.
TEST(Startup, WithoutASessionBusNoBusDaemonIsStarted) {
  // The bus library runs its own dbus-launch by full path when it is installed, and only looks in
  // PATH when it is not: the stand-in would then see nothing.
  struct stat installed {};
  if (::stat("/usr/bin/dbus-launch", &installed) == 0) GTEST_SKIP() << "/usr/bin/dbus-launch is installed";
  TempDir dir;
  ::mkdir(dir.file("bin").c_str(), 0755);
  ::mkdir(dir.file("runtime").c_str(), 0700);
  dir.write("bin/dbus-launch", "#!/bin/sh\necho \"$@\" > '" + dir.file("launched") + "'\nexit 1\n");
  ::chmod(dir.file("bin/dbus-launch").c_str(), 0755);
  const char* path = std::getenv("PATH");
  std::string env = "env -u DBUS_SESSION_BUS_ADDRESS XDG_RUNTIME_DIR='" + dir.file("runtime") + "' PATH='" +
                    dir.file("bin") + ":" + (path ? path : "/usr/bin:/bin") + "'";
  GameRun run = runGame(dir, {"--frame-ms", "16"}, "2 quit\n", env);
  ASSERT_EQ(run.exitCode, 0) << run.output;
  EXPECT_FALSE(dir.exists("launched")) << "dbus-launch " << dir.read("launched");
}

// No display: the game does not run invisibly on SDL's offscreen driver. It shows the window
// failure's box and says why on stderr, with a failing status; the offscreen driver runs only when
// asked for by name.
TEST(Startup, WithoutADisplayTheWindowFailsWithItsReason) {
  struct Case {
    const char* env;
    int status;
    const char* output;
  };
  const Case cases[] = {
      {"env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER", 1,
       "no display: DISPLAY and WAYLAND_DISPLAY are not set"},
      {"env -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER DISPLAY=:987", 1, "cannot open the display :987"},
      {"env -u DISPLAY -u WAYLAND_DISPLAY SDL_VIDEODRIVER=offscreen", 0, "frames 10"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.env);
    TempDir dir;
    GameRun run = runGame(dir, {"--frame-ms", "16", "--stats"}, "10 quit\n", c.env);
    EXPECT_EQ(run.exitCode, c.status) << run.output;
    EXPECT_NE(run.output.find(c.output), std::string::npos) << run.output;
    if (c.status != 0) {
      EXPECT_NE(run.output.find("messagebox [Error] not RegisterClass"), std::string::npos) << run.output;
      EXPECT_NE(run.output.find("brovka: cannot start: not RegisterClass: "), std::string::npos) << run.output;
    }
  }
}

// A copy of the game away from its res/ fails with the design's box and the real cause on stderr.
TEST(Startup, WithoutItsFilesTheGameSaysWhatIsMissing) {
  TempDir dir;
  ASSERT_EQ(std::system(("cp '" BROVKA_BINARY "' '" + dir.path + "/brovka'").c_str()), 0);
  dir.write("script.txt", "5 quit\n");
  GameRun run = testing_support::runCommand("cd '" + dir.path + "' && ./brovka --frame-ms 16 --script script.txt 2>&1");
  EXPECT_EQ(run.exitCode, 1) << run.output;
  EXPECT_NE(run.output.find("messagebox [Error] not InitGL"), std::string::npos) << run.output;
  EXPECT_NE(run.output.find("brovka: cannot start: not InitGL: font table res/base/_tfonts.txt missing"),
            std::string::npos)
      << run.output;
}

// Outputs asked for on the command line: one that cannot be made stops the run before the window,
// one that fails while written (a full disk) fails the run at its end.
TEST(Startup, OutputsThatCannotBeWrittenFailTheRun) {
  struct Case {
    std::vector<std::string> args;
    int status;
    const char* output;
  };
  const Case cases[] = {
      {{"--record", "missing/rec.txt", "--script", "quit.txt"}, 2, "cannot write"},
      {{"--gallery", "missing/gallery.png"}, 2, "cannot write"},
      {{"--record", "/dev/full", "--script", "quit.txt"}, 1, "cannot write /dev/full"},
      {{"--gallery", "/dev/full"}, 1, "cannot write /dev/full"},
      {{"--script", "dump.txt"}, 1, "cannot write"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.args[1]);
    TempDir dir;
    dir.write("quit.txt", "3 quit\n");
    dir.write("dump.txt", "2 dump missing/d.txt\n3 quit\n");
    std::vector<std::string> args = c.args;
    args.insert(args.begin(), {"--frame-ms", "16"});
    GameRun run = runGame(dir, args);
    EXPECT_EQ(run.exitCode, c.status) << run.output;
    EXPECT_NE(run.output.find(c.output), std::string::npos) << run.output;
    if (c.status == 2) {
      EXPECT_EQ(run.output.find("messagebox"), std::string::npos) << "the window opened";
    }
  }
}
