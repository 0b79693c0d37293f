// The game on a desktop of its own: a private X server without a window manager, the real game
// taking that server's pointer and keyboard, and xdotool as the player. What the game took from the
// window system is its recording; the recording's replay shows what the game did with it.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "game_runner.h"

namespace {

using testing_support::GameRun;
using testing_support::readDump;
using testing_support::runCommand;
using testing_support::runGame;
using testing_support::TempDir;

using Dump = std::map<std::string, std::string>;

bool toolInstalled(const char* tool) {
  return runCommand(std::string("command -v ") + tool + " >/dev/null 2>&1").exitCode == 0;
}

class LiveDesktop : public ::testing::Test {
 protected:
  void SetUp() override {
    if (!toolInstalled("xdotool") || !toolInstalled("Xvfb"))
      GTEST_SKIP() << "needs xdotool and Xvfb (test.sh installs them)";
    startServer();
    ASSERT_FALSE(display.empty()) << "no private X server";
  }

  void TearDown() override {
    if (game > 0) {
      kill(game, SIGKILL);
      waitpid(game, nullptr, 0);
    }
    if (server > 0) {
      kill(server, SIGTERM);
      waitpid(server, nullptr, 0);
    }
  }

  // Xvfb picks a free display number and writes it to the descriptor it is given.
  void startServer() {
    int fds[2];
    if (pipe(fds) != 0) return;
    server = fork();
    if (server == 0) {
      if (fds[1] != 3) {
        dup2(fds[1], 3);
        close(fds[1]);
      }
      if (fds[0] != 3) close(fds[0]);
      freopen("/dev/null", "w", stderr);
      execlp("Xvfb", "Xvfb", "-displayfd", "3", "-screen", "0", "1280x1024x24", "-nolisten", "tcp", nullptr);
      _exit(127);
    }
    close(fds[1]);
    std::string number;
    char c = 0;
    while (read(fds[0], &c, 1) == 1 && c != '\n') number += c;
    close(fds[0]);
    if (!number.empty()) display = ":" + number;
  }

  // The game as a player starts it (no script), recording what it takes; returns once its window is up.
  void startGame() {
    game = fork();
    if (game == 0) {
      if (chdir(dir.path.c_str()) != 0) _exit(127);
      setenv("DISPLAY", display.c_str(), 1);
      freopen("out.txt", "w", stdout);
      freopen("out.txt", "a", stderr);
      signal(SIGTERM, SIG_DFL);
      signal(SIGINT, SIG_DFL);
      execl(BROVKA_BINARY, BROVKA_BINARY, "--record", "rec.txt", nullptr);
      _exit(127);
    }
    GameRun found = xdo("search --sync --onlyvisible --name br-ROVKA", "timeout 120 ");
    ASSERT_EQ(found.exitCode, 0) << found.output << dir.read("out.txt");
    window = found.output.substr(0, found.output.find('\n'));
  }

  GameRun xdo(const std::string& commands, const std::string& prefix = "") {
    return runCommand("DISPLAY=" + display + " " + prefix + "xdotool " + commands + " 2>&1");
  }

  // Ends the game as a desktop does (SIGTERM); its exit status.
  int endGame() {
    kill(game, SIGTERM);
    int status = 0;
    for (int i = 0; i < 400; ++i) {
      if (waitpid(game, &status, WNOHANG) == game) {
        game = -1;
        return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
      }
      usleep(50000);
    }
    return -1;  // still running: TearDown ends it
  }

  // Frame of the first recorded line ending in what, -1 when none.
  int frameOf(const std::string& what) {
    std::istringstream in(dir.read("rec.txt"));
    for (std::string line; std::getline(in, line);) {
      std::size_t space = line.find(' ');
      if (space != std::string::npos && line.compare(space + 1, std::string::npos, what) == 0)
        return std::stoi(line.substr(0, space));
    }
    return -1;
  }

  // Replays the recording (on the test's own display, as a script) with a dump at each frame given.
  std::vector<Dump> replay(const std::vector<int>& frames) {
    std::string script = dir.read("rec.txt");
    for (std::size_t i = 0; i < frames.size(); ++i)
      script += std::to_string(frames[i]) + " dump replay" + std::to_string(i) + ".txt\n";
    dir.write("replay.txt", script);
    GameRun run = runGame(dir, {"--script", "replay.txt"});
    EXPECT_EQ(run.exitCode, 0) << run.output;
    std::vector<Dump> dumps;
    for (std::size_t i = 0; i < frames.size(); ++i)
      dumps.push_back(readDump(dir.read("replay" + std::to_string(i) + ".txt")));
    return dumps;
  }

  static int column(Dump& d) { return std::stoi(d["glass.figurePos"]) % std::stoi(d["glass.grid.width"]); }

  // Where xdotool says the system pointer is.
  std::pair<int, int> pointer() {
    GameRun where = xdo("getmouselocation");
    int x = -1, y = -1;
    std::sscanf(where.output.c_str(), "x:%d y:%d", &x, &y);
    return {x, y};
  }

  TempDir dir;
  std::string display;
  std::string window;
  pid_t server = -1;
  pid_t game = -1;
};

// A click and key presses as quick as a touchpad's tap or xdotool's (down and up before the next
// frame) reach the game, and a key let go while Alt is held is let go.
TEST_F(LiveDesktop, TapsAndKeysLetGoWithAltReachTheGame) {
  startGame();
  GameRun played =
      xdo("mousemove 180 482 mousedown 1 mouseup 1 sleep 2.5 key --delay 0 Left sleep 0.6 "
          "keydown Right sleep 0.15 keydown Alt_L sleep 0.15 keyup Right sleep 0.15 keyup Alt_L sleep 0.6");
  ASSERT_EQ(played.exitCode, 0) << played.output;
  EXPECT_EQ(endGame(), 143) << dir.read("out.txt");
  int tap = frameOf("key down VK_LEFT");
  int end = frameOf("quit");
  ASSERT_GT(tap, 0) << dir.read("rec.txt");
  auto dumps = replay({tap - 1, tap + 3, end});
  EXPECT_EQ(dumps[0]["shell.screen"], "glass") << "the click on the variant button was lost";
  EXPECT_EQ(column(dumps[1]), column(dumps[0]) - 1) << "the Left key's tap was lost";
  EXPECT_EQ(dumps[2]["input.keyDown"], "") << "a key stuck after Alt";
}

// Without a window manager the minimise request goes unanswered: the game takes its focus back and
// the glass game started next plays, not paused.
TEST_F(LiveDesktop, AMinimiseNobodyAnswersDoesNotPause) {
  startGame();
  GameRun played =
      xdo("key --delay 0 Escape sleep 0.6 key --delay 0 Left sleep 2 key --delay 0 Down sleep 0.6 "
          "key --delay 0 Return sleep 2.5 key --delay 0 Left sleep 0.6");
  ASSERT_EQ(played.exitCode, 0) << played.output;
  EXPECT_EQ(endGame(), 143) << dir.read("out.txt");
  std::string recording = dir.read("rec.txt");
  EXPECT_EQ(recording.find(" minimise\n"), std::string::npos) << "a window manager answered";
  int tap = -1;
  // The figure's Left is the last Left of the session.
  for (std::size_t at = recording.find(" key down VK_LEFT"); at != std::string::npos;
       at = recording.find(" key down VK_LEFT", at + 1))
    tap = std::stoi(recording.substr(recording.rfind('\n', at) + 1));
  ASSERT_GT(tap, 0) << recording;
  auto dumps = replay({tap - 1, tap + 3});
  ASSERT_EQ(dumps[0]["shell.screen"], "glass") << recording;
  EXPECT_EQ(dumps[0]["shell.inputFocus"], "1");
  EXPECT_EQ(column(dumps[1]), column(dumps[0]) - 1);
}

// In play the gesture pad holds the pointer: inside the game's window, never in the desktop's
// corner, and only while the window has the focus.
TEST_F(LiveDesktop, ThePointerIsHeldInTheWindowOnlyWhileItHasTheFocus) {
  startGame();
  ASSERT_EQ(xdo("mousemove 180 482 mousedown 1 mouseup 1 sleep 2.5 mousemove 1000 900 sleep 0.6").exitCode, 0);
  auto held = pointer();
  EXPECT_NE(held, std::make_pair(1, 1)) << "the pointer was sent to the desktop's corner";
  EXPECT_TRUE(held.first >= 0 && held.first < 800 && held.second >= 0 && held.second < 600)
      << held.first << " " << held.second;
  // The focus goes to the desktop (the root window): the pointer is the player's again.
  GameRun root = xdo("search --maxdepth 0 --name \"\"");
  ASSERT_EQ(root.exitCode, 0) << root.output;
  ASSERT_EQ(xdo("windowfocus --sync " + root.output.substr(0, root.output.find('\n')) +
                " sleep 0.6 mousemove 1000 900 sleep 0.6")
                .exitCode,
            0);
  EXPECT_EQ(pointer(), std::make_pair(1000, 900));
  EXPECT_EQ(endGame(), 143) << dir.read("out.txt");
}

}  // namespace
