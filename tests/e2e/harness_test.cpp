// The real game binary driven by scripts: screenshots, window sizes, replays and failures.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <string>
#include <vector>

#include "game_runner.h"

using testing_support::GameRun;
using testing_support::pngSize;
using testing_support::readDump;
using testing_support::runGame;
using testing_support::TempDir;

TEST(Harness, ScreenshotAtFrameFiveAndQuitAtTen) {
  TempDir dir;
  GameRun run = runGame(dir, {"--frame-ms", "16", "--stats"}, "5 screenshot shot.png\n5 dump d.txt\n10 quit\n");
  ASSERT_EQ(run.exitCode, 0) << run.output;
  int w = 0, h = 0;
  pngSize(dir.read("shot.png"), w, h);
  EXPECT_EQ(w, 800);
  EXPECT_EQ(h, 600);
  auto dump = readDump(dir.read("d.txt"));
  EXPECT_EQ(dump["shell.frame"], "5");
  EXPECT_EQ(dump["shell.frameMs"], "16");
  EXPECT_EQ(dump["shell.windowWidth"], "800");
  EXPECT_NE(run.output.find("frames 10"), std::string::npos) << run.output;
}

TEST(Harness, WindowSizeFileModeOneOpensItsSize) {
  TempDir dir;
  dir.write("wsize.txt", "window\n1\n1024 768\n640 480\n");
  GameRun run = runGame(dir, {"--frame-ms", "16"}, "5 screenshot shot.png\n10 quit\n");
  ASSERT_EQ(run.exitCode, 0) << run.output;
  int w = 0, h = 0;
  pngSize(dir.read("shot.png"), w, h);
  EXPECT_EQ(w, 1024);
  EXPECT_EQ(h, 768);
  EXPECT_EQ(run.output.find("messagebox"), std::string::npos) << run.output;
}

TEST(Harness, MalformedScriptStopsBeforeTheWindowWithItsLineNumber) {
  TempDir dir;
  GameRun run = runGame(dir, {}, "# a comment\n5 screenshot a.png\n6 key sideways A\n");
  EXPECT_EQ(run.exitCode, 2);
  EXPECT_NE(run.output.find("line 3"), std::string::npos) << run.output;
  GameRun bad = runGame(dir, {"--frame-ms", "zero"});
  EXPECT_EQ(bad.exitCode, 2);
}

TEST(Harness, CloseWhileMinimisedEndsAfterOneNap) {
  TempDir dir;
  GameRun run = runGame(dir, {"--frame-ms", "16", "--stats"}, "5 minimise\n6 dump d.txt\n6 close\n100 quit\n");
  ASSERT_EQ(run.exitCode, 0) << run.output;
  auto dump = readDump(dir.read("d.txt"));
  EXPECT_EQ(dump["shell.windowActive"], "0");
  // Frames 0 to 4 drawn, frame 5 the nap; the close waiting after it ends the loop.
  EXPECT_NE(run.output.find("frames 6\n"), std::string::npos) << run.output;
  EXPECT_NE(run.output.find("campaign frames 5 "), std::string::npos) << run.output;
}

TEST(Harness, AltF4ClosesTheWindow) {
  TempDir dir;
  GameRun run = runGame(dir, {"--frame-ms", "16", "--stats"},
                        "3 key down VK_MENU\n3 key down VK_F4\n4 key up VK_F4\n4 key up VK_MENU\n100 quit\n");
  ASSERT_EQ(run.exitCode, 0) << run.output;
  EXPECT_NE(run.output.find("frames 3\n"), std::string::npos) << run.output;
}

// Whatever order the window system reports minimising and the loss of the focus in, the window ends
// minimised and the loop naps: frames 0 to 39 are drawn, 40 to 44 are naps.
TEST(Harness, MinimisedAndFocusLostInEitherOrderNap) {
  for (const char* order : {"40 minimise\n40 focus off\n", "40 focus off\n40 minimise\n"}) {
    SCOPED_TRACE(order);
    TempDir dir;
    GameRun run = runGame(dir, {"--frame-ms", "16", "--stats"}, std::string(order) + "42 dump d.txt\n45 quit\n");
    ASSERT_EQ(run.exitCode, 0) << run.output;
    auto dump = readDump(dir.read("d.txt"));
    EXPECT_EQ(dump["shell.windowActive"], "0");
    EXPECT_EQ(dump["shell.inputFocus"], "0");
    EXPECT_NE(run.output.find("campaign frames 40 "), std::string::npos) << run.output;
  }
}

// The corner strip's minimise button where the window system does nothing with the request (no
// window manager, or a tiling one): the game takes its focus back, and the next glass game plays.
TEST(Harness, AMinimiseTheWindowSystemIgnoresPausesNothing) {
  TempDir dir;
  GameRun run = runGame(dir, {"--seed", "3", "--frame-ms", "16"},
                        "0 wm ignore\n5 move 766 9\n10 button left down\n12 button left up\n35 dump asked.txt\n"
                        "90 key down VK_DOWN\n91 key up VK_DOWN\n100 key down VK_RETURN\n101 key up VK_RETURN\n"
                        "190 dump start.txt\n200 key down VK_LEFT\n201 key up VK_LEFT\n206 dump moved.txt\n207 quit\n");
  ASSERT_EQ(run.exitCode, 0) << run.output;
  auto asked = readDump(dir.read("asked.txt"));
  EXPECT_EQ(asked["shell.inputFocus"], "0");  // the request is out, its answer not yet due
  EXPECT_EQ(asked["shell.windowActive"], "1");
  auto start = readDump(dir.read("start.txt"));
  ASSERT_EQ(start["shell.screen"], "glass");
  EXPECT_EQ(start["shell.inputFocus"], "1");
  auto moved = readDump(dir.read("moved.txt"));
  int width = std::stoi(start["glass.grid.width"]);
  EXPECT_EQ(std::stoi(moved["glass.figurePos"]) % width, std::stoi(start["glass.figurePos"]) % width - 1);
}

// SIGTERM and SIGINT end a scripted run as closing the window does: the recording is closed with
// its last frame, the statistics are printed, and the status tells the shell which signal it was.
TEST(Harness, TerminationSignalsEndARunCleanly) {
  for (const char* signal : {"TERM", "INT"}) {
    SCOPED_TRACE(signal);
    TempDir dir;
    dir.write("script.txt", "5 dump ready.txt\n100000000 quit\n");
    // Job control puts the game in a process group of its own, where SIGINT is not ignored.
    dir.write("run.sh", std::string("set -m\n'" BROVKA_BINARY "' --frame-ms 16 --script script.txt --record rec.txt "
                                    "--stats > out.txt 2>&1 &\npid=$!\n"
                                    "for i in $(seq 600); do [ -e ready.txt ] && break; sleep 0.05; done\n"
                                    "kill -") +
                            signal +
                            " $pid\nfor i in $(seq 400); do kill -0 $pid 2>/dev/null || break; sleep 0.05; done\n"
                            "kill -KILL $pid 2>/dev/null && echo 'still running'\nwait $pid\necho \"status $?\"\n");
    GameRun run = testing_support::runCommand("cd '" + dir.path + "' && bash run.sh 2>&1");
    EXPECT_NE(run.output.find(std::string("status ") + (signal[0] == 'T' ? "143" : "130")), std::string::npos)
        << run.output << dir.read("out.txt");
    std::string recording = dir.read("rec.txt");
    ASSERT_GE(recording.size(), 6u);
    EXPECT_NE(recording.find(" close\n"), std::string::npos) << recording;
    EXPECT_EQ(recording.substr(recording.size() - 5), "quit\n") << recording;
    EXPECT_NE(dir.read("out.txt").find("peak RSS"), std::string::npos) << dir.read("out.txt");
  }
}

TEST(Harness, AScriptThatIsADirectoryIsAnError) {
  TempDir dir;
  ASSERT_EQ(::mkdir(dir.file("folder").c_str(), 0755), 0);
  GameRun run = runGame(dir, {"--frame-ms", "16", "--script", "folder"});
  EXPECT_EQ(run.exitCode, 2);
  EXPECT_NE(run.output.find("folder: is a directory"), std::string::npos) << run.output;
}

TEST(Harness, FocusLossAndF2ReachTheShell) {
  TempDir dir;
  GameRun run = runGame(dir, {"--frame-ms", "10"},
                        "2 key down VK_F2\n3 key up VK_F2\n4 focus off\n5 dump off.txt\n6 focus on\n"
                        "7 move 100 150\n8 dump on.txt\n9 quit\n");
  ASSERT_EQ(run.exitCode, 0) << run.output;
  auto off = readDump(dir.read("off.txt"));
  auto on = readDump(dir.read("on.txt"));
  EXPECT_EQ(off["shell.inputFocus"], "0");
  EXPECT_EQ(off["shell.debugOverlayOn"], "1");
  EXPECT_EQ(on["shell.inputFocus"], "1");
  EXPECT_EQ(on["shell.cursorX"], "100");
  EXPECT_EQ(on["shell.cursorY"], "450");  // y upward from the bottom of the 600-pixel window
}

TEST(Harness, ARecordingReplaysToTheSameState) {
  TempDir dir;
  const std::string session =
      "3 move 200 300\n4 key down VK_LEFT\n9 key up VK_LEFT\n12 text Снег\n15 button left down\n"
      "16 button left up\n20 wheel -120\n25 focus off\n28 focus on\n40 dump original.txt\n50 quit\n";
  GameRun first = runGame(dir, {"--frame-ms", "16", "--seed", "42", "--record", "rec.txt"}, session);
  ASSERT_EQ(first.exitCode, 0) << first.output;
  std::string recording = dir.read("rec.txt");
  EXPECT_NE(recording.find("0 seed 42"), std::string::npos) << recording;
  EXPECT_NE(recording.find("4 key down VK_LEFT"), std::string::npos) << recording;
  // The replay takes its seed and frame times from the recording alone.
  dir.write("replay.txt", recording + "40 dump replayed.txt\n");
  GameRun second = runGame(dir, {"--script", "replay.txt"});
  ASSERT_EQ(second.exitCode, 0) << second.output;
  std::string original = dir.read("original.txt");
  EXPECT_FALSE(original.empty());
  EXPECT_EQ(dir.read("replayed.txt"), original);
}

TEST(Harness, CommandLineAsGnuProgramsHaveIt) {
  struct Case {
    std::vector<std::string> args;
    int status;
    const char* output;  // a part of what it prints
  };
  const Case cases[] = {
      {{"--help"}, 0, "--frame-ms"},
      {{"-h"}, 0, "-V, --version"},
      {{"--version"}, 0, "brovka " BROVKA_VERSION},
      {{"-V"}, 0, "brovka " BROVKA_VERSION},
      {{"--frame-ms=16", "--seed=7", "--record=rec.txt", "--script=quit.txt", "--"}, 0, ""},
      {{"--", "--frame-ms"}, 2, "unexpected argument '--frame-ms'"},
      {{"extra"}, 2, "unexpected argument 'extra'"},
      {{"--stats=yes"}, 2, "takes no value"},
      {{"--seed="}, 2, "--seed takes a number"},
      {{"--record"}, 2, "--record takes a file name"},
      {{"--frame-ms=0"}, 2, "--frame-ms takes a number"},
      {{"--colour"}, 2, "unknown option '--colour'"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.args.front());
    TempDir dir;
    dir.write("quit.txt", "3 quit\n");
    GameRun run = runGame(dir, c.args);
    EXPECT_EQ(run.exitCode, c.status) << run.output;
    EXPECT_NE(run.output.find(c.output), std::string::npos) << run.output;
    if (c.status == 0 && c.args.size() > 1) {
      EXPECT_NE(dir.read("rec.txt").find("0 seed 7\n"), std::string::npos);
    }
  }
  // Help that cannot be written is a failure, as it is for any GNU program.
  for (const char* option : {"--help", "--version"}) {
    GameRun full = testing_support::runCommand(std::string("'" BROVKA_BINARY "' ") + option + " 2>&1 >/dev/full");
    EXPECT_EQ(full.exitCode, 1) << option;
    EXPECT_NE(full.output.find("brovka: write error"), std::string::npos) << full.output;
  }
}
