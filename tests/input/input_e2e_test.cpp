// Input through the real game: scripted keys and buttons go through the message pump to the actions
// and the dump; a game without its action list does not start.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "game_runner.h"

namespace {

using testing_support::GameRun;
using testing_support::readDump;
using testing_support::runGame;
using testing_support::TempDir;

TEST(InputEndToEnd, GlassKeysFireTheirActionsInTheFrameTheyGoDown) {
  struct Case {
    const char* key;
    int slot;
  };
  const Case cases[] = {
      {"VK_LEFT", 3}, {"A", 3}, {"VK_NUMPAD4", 3}, {"VK_RIGHT", 4}, {"D", 4}, {"VK_NUMPAD6", 4},
      {"VK_UP", 5},   {"W", 5}, {"VK_SPACE", 5},   {"VK_DOWN", 6},  {"S", 6}, {"VK_NUMPAD2", 6},
  };
  std::string script;
  int frame = 2;
  for (const Case& c : cases) {
    script += std::to_string(frame) + " key down " + c.key + "\n";
    script += std::to_string(frame) + " dump d" + std::to_string(frame) + ".txt\n";
    script += std::to_string(frame + 1) + " key up " + c.key + "\n";
    frame += 40;  // past every cooldown
  }
  script += std::to_string(frame) + " quit\n";
  TempDir dir;
  GameRun run = runGame(dir, {"--seed", "1", "--frame-ms", "16"}, script);
  ASSERT_EQ(run.exitCode, 0) << run.output;
  frame = 2;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.key);
    auto dump = readDump(dir.read("d" + std::to_string(frame) + ".txt"));
    for (int slot = 3; slot <= 6; ++slot)
      EXPECT_EQ(dump["input.action." + std::to_string(slot) + ".fired"], slot == c.slot ? "1" : "0") << slot;
    EXPECT_NE(dump["input.keyDown"], "");
    frame += 40;
  }
}

TEST(InputEndToEnd, ButtonsWheelAndF2ReachTheDump) {
  TempDir dir;
  GameRun run = runGame(dir, {"--frame-ms", "16"},
                        "2 button left down\n2 button right down\n3 dump held.txt\n"
                        "4 button left up\n4 button right up\n"
                        "5 key down VK_F2\n6 key up VK_F2\n7 dump after.txt\n8 quit\n");
  ASSERT_EQ(run.exitCode, 0) << run.output;
  auto held = readDump(dir.read("held.txt"));
  EXPECT_EQ(held["input.keyDown"], "1 2");
  EXPECT_EQ(held["input.action.1.errorCode"], "0");
  EXPECT_EQ(held["input.gesture.left"], "0 0 0 0 0 0 0 0");
  auto after = readDump(dir.read("after.txt"));
  EXPECT_EQ(after["input.keyDown"], "");
  EXPECT_EQ(after["shell.debugOverlayOn"], "1");
  EXPECT_EQ(after["input.action.2.fired"], "0");
  EXPECT_EQ(after["input.action.12.errorCode"], "1");  // the thirteenth stays disabled
}

TEST(InputEndToEnd, WithoutTheActionListTheGameSaysNotInitGLOnly) {
  // A copy of the game whose res/ lacks sig.txt, so the list is not found beside it either.
  TempDir dir;
  std::string command = "cp '" BROVKA_BINARY "' '" + dir.path + "/brovka' && cp -r '" BROVKA_RES_DIR "' '" +
                        dir.path + "/res' && rm '" + dir.path + "/res/base/sig.txt'";
  ASSERT_EQ(std::system(command.c_str()), 0);
  dir.write("script.txt", "5 quit\n");
  FILE* p = popen(("cd '" + dir.path + "' && ./brovka --frame-ms 16 --script script.txt 2>&1").c_str(), "r");
  ASSERT_NE(p, nullptr);
  std::string output;
  char buffer[4096];
  for (std::size_t n; (n = std::fread(buffer, 1, sizeof buffer, p)) > 0;) output.append(buffer, n);
  int status = pclose(p);
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << output;
  EXPECT_NE(output.find("messagebox [Error] not InitGL"), std::string::npos) << output;
  std::size_t first = output.find("messagebox");
  EXPECT_EQ(output.find("messagebox", first + 1), std::string::npos) << output;
}

}  // namespace
