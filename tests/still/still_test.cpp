// The kept still picture changes nothing a player sees: a scripted session drawn with it and the
// same session drawn whole every frame (--redraw) give the same screenshots, byte for byte, on
// the title screen (hover, selection, toggles, the exit panel) and in the glass (falling,
// landing, removal, the menu, the pause).
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "game_runner.h"

using testing_support::GameRun;
using testing_support::runGame;
using testing_support::TempDir;

namespace {

struct Session {
  const char* name;
  std::string script;           // input lines
  std::vector<int> shotFrames;  // a screenshot at each
};

std::string key(int frame, const char* vk, int held = 2) {
  std::ostringstream s;
  s << frame << " key down " << vk << "\n" << frame + held << " key up " << vk << "\n";
  return s.str();
}

std::string click(int frame, int x, int y) {
  std::ostringstream s;
  s << frame << " move " << x << " " << y << "\n"
    << frame + 1 << " button left down\n"
    << frame + 2 << " button left up\n";
  return s.str();
}

Session titleSession() {
  Session s{"title", "", {}};
  s.script += "20 move 283 265\n";        // over the second hero card
  s.script += key(40, "VK_RIGHT");        // the selection moves on
  // Over the dark-glass toggle, then a click with the pointer held still: the click fires when
  // its double-click window has passed (frame 78), and only the toggle's picture changes.
  s.script += "60 move 83 289\n";
  s.script += "62 button left down\n";
  s.script += "63 button left up\n";
  s.script += "95 move 400 40\n";
  s.script += key(100, "VK_ESCAPE");  // the exit panel over the screen
  s.script += key(120, "VK_ESCAPE");  // and away again
  s.script += "124 move 179 483\n";   // over the first variant button: its tooltip
  s.shotFrames = {5, 12, 20, 21, 22, 30, 41, 42, 50, 63, 64, 70, 77, 78, 79, 80, 84, 90, 104, 110, 124, 125, 126, 135};
  return s;
}

Session glassSession() {
  Session s{"glass", click(5, 179, 483), {}};
  for (int f = 30; f < 420; f += 45) {
    s.script += key(f, "VK_LEFT");
    s.script += key(f + 8, "VK_UP");
    s.script += key(f + 16, "VK_DOWN", 20);
  }
  s.script += key(430, "VK_ESCAPE");  // the settings menu over the glass
  s.script += key(445, "VK_ESCAPE");
  s.script += "455 focus off\n";      // the pause veil
  s.script += "470 focus on\n";
  for (int f = 12; f < 490; f += 9) s.shotFrames.push_back(f);
  return s;
}

// Variant 3 keeps stored pieces under the well: taking one changes the panel and the figure.
Session storedPiecesSession() {
  Session s{"stored", click(5, 340, 483), {}};
  for (int f = 30; f < 330; f += 50) {
    s.script += key(f, "VK_RIGHT");
    s.script += key(f + 10, "Q");
    s.script += key(f + 20, "VK_DOWN", 20);
  }
  for (int f = 14; f < 340; f += 11) s.shotFrames.push_back(f);
  return s;
}

std::string scriptWithShots(const Session& s) {
  std::string script = s.script;
  for (int f : s.shotFrames) script += std::to_string(f) + " screenshot shot" + std::to_string(f) + ".png\n";
  int last = s.shotFrames.empty() ? 10 : s.shotFrames.back();
  return script + std::to_string(last + 2) + " quit\n";
}

int framesPutBack(const std::string& output) {
  std::size_t at = output.find("still picture: ");
  return at == std::string::npos ? -1 : std::atoi(output.c_str() + at + 15);
}

// Test names say which session; the parameter's bytes say nothing.
void PrintTo(const Session& s, std::ostream* out) { *out << s.name; }

class StillPicture : public ::testing::TestWithParam<Session> {};

TEST_P(StillPicture, LooksTheSameAsDrawingEveryFrameWhole) {
  const Session& s = GetParam();
  TempDir kept, whole;
  std::string script = scriptWithShots(s);
  GameRun a = runGame(kept, {"--frame-ms", "16", "--seed", "7", "--stats"}, script);
  GameRun b = runGame(whole, {"--frame-ms", "16", "--seed", "7", "--redraw"}, script);
  ASSERT_EQ(a.exitCode, 0) << a.output;
  ASSERT_EQ(b.exitCode, 0) << b.output;
  // The run must really have put the picture back, or the comparison proves nothing.
  EXPECT_GT(framesPutBack(a.output), static_cast<int>(s.shotFrames.size()) / 3) << a.output;
  for (int f : s.shotFrames) {
    std::string name = "shot" + std::to_string(f) + ".png";
    std::string picture = kept.read(name);
    ASSERT_FALSE(picture.empty()) << name;
    EXPECT_TRUE(picture == whole.read(name)) << s.name << ": " << name << " differs";
  }
}

INSTANTIATE_TEST_SUITE_P(Sessions, StillPicture, ::testing::Values(titleSession(), glassSession(), storedPiecesSession()),
                         [](const ::testing::TestParamInfo<Session>& p) { return std::string(p.param.name); });

}  // namespace
