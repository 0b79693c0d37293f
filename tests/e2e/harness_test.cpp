// The real game binary driven by scripts: screenshots, window sizes, replays and failures.
#include <gtest/gtest.h>

#include <string>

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

TEST(Harness, NoDisplayEndsWithTheMessageAndStatusZero) {
  TempDir dir;
  GameRun run = runGame(dir, {"--frame-ms", "16"}, "10 quit\n", "DISPLAY=:987 SDL_VIDEODRIVER=x11");
  EXPECT_EQ(run.exitCode, 0) << run.output;
  EXPECT_NE(run.output.find("not RegisterClass"), std::string::npos) << run.output;
}

TEST(Harness, HelpAndVersion) {
  TempDir dir;
  GameRun help = runGame(dir, {"--help"});
  EXPECT_EQ(help.exitCode, 0);
  EXPECT_NE(help.output.find("--frame-ms"), std::string::npos);
  GameRun version = runGame(dir, {"--version"});
  EXPECT_EQ(version.exitCode, 0);
  EXPECT_EQ(version.output.rfind("brovka ", 0), 0u) << version.output;
}
