// Input through the real game: scripted keys and buttons go through the message pump to the actions
// and the dump; a game without its action list does not start.
#include <gtest/gtest.h>

#include <cstdlib>
#include <map>
#include <sstream>
#include <string>
#include <vector>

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
  // The keyboard alone reaches the glass: down to the field variants, Enter on the first.
  std::string script = "2 key down VK_DOWN\n3 key up VK_DOWN\n5 key down VK_RETURN\n6 key up VK_RETURN\n";
  int frame = 40;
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
  frame = 40;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.key);
    auto dump = readDump(dir.read("d" + std::to_string(frame) + ".txt"));
    EXPECT_EQ(dump["shell.screen"], "glass");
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

TEST(InputEndToEnd, OnlyMouseButtonsAndTheWheelMoveTurnAndDropAFigure) {
  // A click on the first field variant starts the extra game; then only gestures play.
  TempDir dir;
  GameRun run = runGame(dir, {"--seed", "5", "--frame-ms", "16"},
                        "5 move 180 482\n6 button left down\n7 button left up\n"
                        "60 dump start.txt\n"
                        "60 button right down\n61 button right up\n70 dump right.txt\n"
                        "80 button left down\n81 button left up\n125 dump left.txt\n"
                        "130 button left down\n131 button left up\n134 button left down\n135 button left up\n"
                        "140 dump turned.txt\n"
                        "150 wheel -120\n151 wheel -120\n152 wheel -120\n230 dump dropped.txt\n231 quit\n");
  ASSERT_EQ(run.exitCode, 0) << run.output;
  auto start = readDump(dir.read("start.txt"));
  ASSERT_EQ(start["shell.screen"], "glass");
  int width = std::stoi(start["glass.grid.width"]);
  int pos = std::stoi(start["glass.figurePos"]);
  ASSERT_GT(pos, 0);
  auto right = readDump(dir.read("right.txt"));
  EXPECT_EQ(std::stoi(right["glass.figurePos"]) % width, pos % width + 1);
  auto left = readDump(dir.read("left.txt"));
  EXPECT_EQ(std::stoi(left["glass.figurePos"]) % width, pos % width);
  auto turned = readDump(dir.read("turned.txt"));
  EXPECT_NE(turned["glass.figureRing"], left["glass.figureRing"]);
  EXPECT_EQ(turned["input.gesture.left"], "0 0 1 1 0 0 0 0");  // one click, one double click
  auto dropped = readDump(dir.read("dropped.txt"));
  EXPECT_EQ(dropped["input.gesture.wheel"], "1 0");
  EXPECT_GT(std::stoi(dropped["glass.score"]), 0);  // the figure landed
  int height = std::stoi(dropped["glass.grid.height"]);
  std::istringstream floorRow(dropped["glass.grid.row." + std::to_string(height - 2)]);
  std::vector<int> cells;
  for (int v; floorRow >> v;) cells.push_back(v);
  ASSERT_EQ(static_cast<int>(cells.size()), width);
  EXPECT_GT(cells[static_cast<std::size_t>(pos % width)], 0) << "landed in the column it was moved back to";
}

// The column of the falling figure in a dump.
int figureColumn(std::map<std::string, std::string>& dump) {
  return std::stoi(dump["glass.figurePos"]) % std::stoi(dump["glass.grid.width"]);
}

// A press and its release between two frames (a touchpad's tap, a quick click or key): the frame
// after them sees the press, for keys, mouse buttons and controller buttons alike.
TEST(InputEndToEnd, TapsShorterThanAFrameAreNotLost) {
  struct Case {
    const char* what;
    const char* toTheGlass;  // taps that start a game from the title screen
    const char* left;        // a tap that moves the figure one column left
  };
  const Case cases[] = {
      {"keys", "10 key down VK_DOWN\n10 key up VK_DOWN\n20 key down VK_RETURN\n20 key up VK_RETURN\n",
       "key down VK_LEFT\n{F} key up VK_LEFT\n"},
      {"mouse button", "5 move 180 482\n30 button left down\n30 button left up\n",
       "key down VK_LEFT\n{F} key up VK_LEFT\n"},
      {"controller", "10 pad down down\n10 pad up down\n20 pad down x\n20 pad up x\n",
       "pad down left\n{F} pad up left\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    std::string left = c.left;
    left.replace(left.find("{F}"), 3, "110");
    std::string script =
        std::string(c.toTheGlass) + "100 dump start.txt\n110 " + left + "116 dump moved.txt\n117 quit\n";
    TempDir dir;
    GameRun run = runGame(dir, {"--seed", "3", "--frame-ms", "16"}, script);
    EXPECT_EQ(run.exitCode, 0) << run.output;
    auto start = readDump(dir.read("start.txt"));
    EXPECT_EQ(start["shell.screen"], "glass");
    if (start["shell.screen"] != "glass") continue;
    auto moved = readDump(dir.read("moved.txt"));
    EXPECT_EQ(figureColumn(moved), figureColumn(start) - 1);
    EXPECT_EQ(moved["input.keyDown"], "");
  }
}

// Left let go while Alt is held arrives as a system key's release: the figure must not run on to
// the wall.
TEST(InputEndToEnd, AKeyLetGoWithAltHeldIsLetGo) {
  TempDir dir;
  GameRun run = runGame(dir, {"--seed", "3", "--frame-ms", "16"},
                        "10 key down VK_DOWN\n11 key up VK_DOWN\n20 key down VK_RETURN\n21 key up VK_RETURN\n"
                        "100 dump start.txt\n110 key down VK_LEFT\n111 key down VK_MENU\n112 key up VK_LEFT\n"
                        "113 dump released.txt\n114 key up VK_MENU\n160 dump later.txt\n161 quit\n");
  ASSERT_EQ(run.exitCode, 0) << run.output;
  auto start = readDump(dir.read("start.txt"));
  ASSERT_EQ(start["shell.screen"], "glass");
  EXPECT_EQ(readDump(dir.read("released.txt"))["input.keyDown"], "");
  auto later = readDump(dir.read("later.txt"));
  EXPECT_EQ(later["input.keyDown"], "");
  EXPECT_EQ(figureColumn(later), figureColumn(start) - 1);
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
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 1) << output;
  EXPECT_NE(output.find("messagebox [Error] not InitGL"), std::string::npos) << output;
  EXPECT_NE(output.find("brovka: cannot start: not InitGL: input actions res/base/sig.txt missing"), std::string::npos)
      << output;
  std::size_t first = output.find("messagebox");
  EXPECT_EQ(output.find("messagebox", first + 1), std::string::npos) << output;
}

}  // namespace
