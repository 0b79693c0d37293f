// Start-up of the real game binary as it meets its session.
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <cstdlib>
#include <string>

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
