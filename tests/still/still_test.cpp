// SPDX-FileCopyrightText: 2026 The br-ROVKA developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The kept still picture changes nothing a player sees: a scripted session drawn with it and the
// same session drawn whole every frame (--redraw) give the same screenshots, byte for byte, on
// the title screen (hover, selection, toggles, the exit panel) and in the glass (falling,
// landing, removal and settling in every variant, a stage won, a game lost with its name entry
// and chooser, every row of the settings menu, the menu over the result, table and chooser, the
// Top-20 held on Tab, the focus lost and regained, a smaller window) and on the campaign screen.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "game_runner.h"
#include "glass/top20.h"

using testing_support::GameRun;
using testing_support::runGame;
using testing_support::TempDir;

namespace {

struct Session {
  const char* name;
  std::string script;           // input lines
  std::vector<int> shotFrames;  // a screenshot at each
  bool smallWindow = false;     // 1024x768 instead of the screen's size
  bool lowTable = false;        // every Top-20 table low enough for any game to enter it
};

void addShots(Session& s, int from, int to, int step) {
  for (int f = from; f <= to; f += step) s.shotFrames.push_back(f);
}

// A recorded session of tests/golden (its own seed and frame length included), without its end.
std::string recording(const std::string& name) {
  std::ifstream in(std::string(BROVKA_SOURCE_DIR) + "/tests/golden/" + name + ".rec");
  std::string line, out;
  while (std::getline(in, line))
    if (line.find(" quit") == std::string::npos) out += line + "\n";
  return out;
}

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
  // The pointer over a card, off it for a frame and back: the picture of the first frame comes
  // back, with its tooltip; the selection steps away and back as quickly.
  s.script += "150 move 283 265\n151 move 283 40\n152 move 283 265\n";
  s.script += key(170, "VK_RIGHT", 1) + key(172, "VK_LEFT", 1);
  s.shotFrames = {5,   12,  20,  21,  22,  30,  41,  42,  50,  63,  64,  70,  77,  78,  79,  80,  84,
                  90,  104, 110, 124, 125, 126, 135, 150, 151, 152, 153, 156, 170, 171, 172, 173, 174, 178};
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

// Each variant played from its title button: moves, turns, drops, lines collected, the cubes
// settling, variant 3's stored pieces taken and variant 6's obstacles; the last one fills up.
Session variantSession(const char* name, int lastFrame) {
  Session s{name, recording(name), {}};
  addShots(s, 20, lastFrame - 10, 23);
  return s;
}

// A stage won: the result panel over the glass, then the next stage's background and well.
Session stageSession() {
  Session s{"stage", recording("stage"), {}};
  addShots(s, 500, 3500, 500);
  addShots(s, 4020, 4080, 3);
  addShots(s, 4090, 4340, 25);
  return s;
}

// A game lost: the blocking cell, the result panel, the name typed into the Top-20, the chooser
// and the next game.
Session gameOverSession() {
  Session s{"gameover", recording("gameover_name"), {}};
  s.lowTable = true;
  addShots(s, 200, 1790, 19);
  return s;
}

// Every row of the settings menu changed in turn while it pauses the game, the focus lost and
// regained between them, a new field from the menu, play going on from it, rows chosen with the
// pointer and the way back to the title screen.
Session menuSession() {
  Session s{"menu", click(5, 179, 483), {}};
  s.script += key(60, "VK_DOWN", 30);  // the figure on its way down when the menu opens
  s.script += key(95, "VK_ESCAPE");
  int f = 110;
  for (int row = 1; row <= 5; ++row, f += 40) {
    s.script += key(f, "VK_DOWN");
    s.script += key(f + 12, "VK_RETURN");
    s.shotFrames.insert(s.shotFrames.end(), {f + 1, f + 4, f + 13, f + 16, f + 24});
    if (row % 2) {
      s.script += std::to_string(f + 28) + " focus off\n" + std::to_string(f + 34) + " focus on\n";
      s.shotFrames.insert(s.shotFrames.end(), {f + 30, f + 36});
    }
  }
  // The player's name: typing starts, letters appear, Enter ends it.
  s.script += key(f, "VK_DOWN");
  s.script += key(f + 10, "VK_RETURN");
  s.script += std::to_string(f + 20) + " text Ivan\n";
  s.script += key(f + 40, "VK_RETURN");
  s.shotFrames.insert(s.shotFrames.end(), {f + 12, f + 15, f + 22, f + 26, f + 30, f + 42, f + 46, f + 55});
  f += 60;
  s.script += key(f, "VK_DOWN");  // a new field
  s.script += key(f + 10, "VK_DOWN");  // the table reset
  s.script += key(f + 20, "VK_RETURN");
  s.script += key(f + 35, "VK_UP");
  s.shotFrames.insert(s.shotFrames.end(), {f + 2, f + 12, f + 22, f + 26, f + 37});
  s.script += key(f + 45, "VK_RETURN");  // the chooser comes
  s.script += key(f + 60, "VK_RIGHT");
  s.script += key(f + 75, "VK_RETURN");  // variant 2 starts
  s.shotFrames.insert(s.shotFrames.end(), {f + 47, f + 52, f + 62, f + 66, f + 77, f + 82, f + 95});
  f += 110;
  s.script += key(f, "VK_ESCAPE");
  s.script += key(f + 10, "VK_RETURN");  // go on playing
  s.script += key(f + 25, "VK_ESCAPE");
  s.shotFrames.insert(s.shotFrames.end(), {f + 3, f + 12, f + 16, f + 27, f + 31});
  // The pointer over the rows selects them (rows 3 and 4 of an 800x600 window), a click changes
  // one, another goes to the title screen.
  s.script += std::to_string(f + 35) + " move 200 212\n" + std::to_string(f + 40) + " move 200 244\n";
  s.script += click(f + 44, 200, 244);
  s.script += click(f + 70, 200, 404);
  s.shotFrames.insert(s.shotFrames.end(), {f + 36, f + 41, f + 47, f + 52, f + 62, f + 72, f + 80, f + 95});
  return s;
}

// The settings menu over the panels of a lost game: over the result and the table, with the
// pointer moving and the focus lost and regained, then over the chooser.
Session menuOverPanelsSession() {
  Session s{"menu_panels", click(5, 179, 483), {}};
  addShots(s, 30, 290, 52);                // plain play, the picture put back
  s.script += key(300, "VK_DOWN", 850);    // held until the glass is full
  s.script += key(1200, "VK_ESCAPE");      // the menu over the result panel and the table
  s.script += "1215 move 200 212\n1225 move 300 300\n1235 focus off\n1245 focus on\n";
  s.shotFrames.insert(s.shotFrames.end(), {1180, 1201, 1204, 1210, 1216, 1226, 1236, 1240, 1246, 1250});
  s.script += key(1260, "VK_ESCAPE");      // closed: the result again
  s.script += key(1290, "VK_RETURN");      // the chooser
  s.script += key(1320, "VK_ESCAPE");      // the menu over the chooser and the table
  s.script += key(1350, "VK_ESCAPE");
  s.shotFrames.insert(s.shotFrames.end(), {1262, 1270, 1292, 1300, 1322, 1330, 1352, 1360});
  return s;
}

// The Top-20 held on Tab over play, the focus lost with Tab held and Tab let go meanwhile, and
// the focus lost in plain play and regained.
Session tabAndFocusSession() {
  Session s{"tab_focus", click(5, 340, 483), {}};
  s.script += key(60, "VK_TAB", 40);
  s.shotFrames.insert(s.shotFrames.end(), {58, 61, 64, 80, 99, 101, 104, 110});
  s.script += "130 key down VK_TAB\n140 focus off\n150 key up VK_TAB\n170 focus on\n";
  s.shotFrames.insert(s.shotFrames.end(), {132, 141, 145, 151, 155, 165, 171, 174, 180});
  s.script += key(190, "VK_DOWN", 20);
  s.script += "200 focus off\n";
  s.script += "240 focus on\n";
  s.shotFrames.insert(s.shotFrames.end(), {198, 201, 205, 230, 241, 244, 250, 262, 280});
  return s;
}

// A 1024x768 window: variant 3 with its stored pieces under the well, played a while.
Session smallWindowSession() {
  Session s{"small_window", click(5, 433, 620), {}};
  s.smallWindow = true;
  for (int f = 30; f < 330; f += 50) {
    s.script += key(f, "VK_LEFT");
    s.script += key(f + 10, "E");
    s.script += key(f + 20, "VK_DOWN", 20);
  }
  addShots(s, 8, 340, 12);
  return s;
}

// A click at a point given as fractions of the 800x600 window (y from the bottom, as the widgets).
std::string clickAt(int frame, double fx, double fy) {
  return click(frame, static_cast<int>(fx * 800), static_cast<int>(600 - fy * 600));
}

// The campaign screen: the warm-up glass lost, then between rounds the hover of the buttons, the
// shop opened and a purchase, the smith's panel with a blinking chosen item, a round through its
// three phases, the result fading in and closed, the exit panel over the screen.
Session campaignSession() {
  Session s{"campaign", click(10, 167, 300), {}};
  s.script += key(50, "VK_DOWN", 1450);  // the warm-up glass fills up
  s.script += key(1520, "VK_RETURN");
  s.shotFrames = {1530, 1545, 1560};
  s.script += "1570 move 396 340\n";         // over the shop button: its tooltip
  s.script += clickAt(1600, 0.485, 0.45);    // the shop opens
  s.script += clickAt(1630, 0.40, 0.43);     // a powder bought
  s.script += clickAt(1660, 0.75, 0.83);     // the smith's panel
  s.script += clickAt(1690, 0.64, 0.435);    // the wand chosen: it blinks
  s.script += "1730 move 600 500\n";
  s.script += clickAt(1760, 0.64, 0.435);    // and let go
  s.script += clickAt(1790, 0.652, 0.54);    // the panel closed
  s.script += key(1820, "VK_RETURN");        // the round starts from the keys
  s.script += key(1840, "VK_LEFT");          // the selection steps along the buttons
  s.script += key(1850, "VK_RIGHT");
  s.script += key(1860, "VK_RETURN");        // phase 3
  s.script += key(1880, "VK_RETURN");        // the attack: the result fades in
  s.script += key(1990, "VK_RETURN");        // OK
  s.script += key(2010, "VK_ESCAPE");        // the exit panel over the screen
  s.script += key(2030, "VK_ESCAPE");
  for (int f = 1575; f < 2045; f += 7) s.shotFrames.push_back(f);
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
  for (const TempDir* dir : {&kept, &whole}) {
    if (s.smallWindow) dir->write("wsize.txt", "window size\n1\n1024 768\n800 600\n");
    if (s.lowTable)
      for (int v = 1; v <= 6; ++v) {
        glass::Top20Entry table[glass::kTop20Rows];
        glass::defaultTable(table);
        for (int k = 0; k < glass::kTop20Rows; ++k) table[k].score = glass::kTop20Rows - k;
        dir->write(glass::tableFileName(v), glass::encodeTable(table));
      }
  }
  std::string script = scriptWithShots(s);
  GameRun a = runGame(kept, {"--frame-ms", "16", "--seed", "7", "--stats"}, script);
  GameRun b = runGame(whole, {"--frame-ms", "16", "--seed", "7", "--redraw", "--stats"}, script);
  ASSERT_EQ(a.exitCode, 0) << a.output;
  ASSERT_EQ(b.exitCode, 0) << b.output;
  // The first run must really have put the picture back and the second never, or the comparison
  // proves nothing.
  EXPECT_GT(framesPutBack(a.output), static_cast<int>(s.shotFrames.size()) / 3) << a.output;
  EXPECT_EQ(framesPutBack(b.output), 0) << b.output;
  for (int f : s.shotFrames) {
    std::string name = "shot" + std::to_string(f) + ".png";
    std::string picture = kept.read(name);
    ASSERT_FALSE(picture.empty()) << name;
    EXPECT_TRUE(picture == whole.read(name)) << s.name << ": " << name << " differs";
  }
}

INSTANTIATE_TEST_SUITE_P(Sessions, StillPicture,
                         ::testing::Values(titleSession(), glassSession(), storedPiecesSession(),
                                           variantSession("variant1", 1350), variantSession("variant2", 1650),
                                           variantSession("variant3", 1290), variantSession("variant4", 1350),
                                           variantSession("variant5", 1410), variantSession("variant6", 870),
                                           stageSession(), gameOverSession(), menuSession(), menuOverPanelsSession(),
                                           tabAndFocusSession(),
                                           smallWindowSession(), campaignSession()),
                         [](const ::testing::TestParamInfo<Session>& p) { return std::string(p.param.name); });

}  // namespace
