// SPDX-FileCopyrightText: 2026 The br-ROVKA developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The mouse gesture pad: button state machines on an injected tick, the wheel, the handlers, the
// tuning file.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <utility>
#include <vector>

#include "shell/actions.h"
#include "shell/gestures.h"
#include "shell/input.h"
#include "shell/shell.h"

namespace {

using namespace shell;

// The start must not be 0: a pressTick of 0 means that no press is running, so a press at tick 0
// could not be told from none.
constexpr int64_t kStart = 1000000;  // tick of time 0 in the timelines
constexpr int kStepMs = 10;

// Times are relative to kStart. The defaulted comparison lets EXPECT_EQ compare whole timelines,
// so an extra or missing report fails as surely as a wrong one.
struct Report {
  int atMs;
  int event;
  bool operator==(const Report&) const = default;
};

std::string show(const std::vector<Report>& reports) {
  std::string s;
  for (const Report& r : reports) s += "(" + std::to_string(r.atMs) + "," + std::to_string(r.event) + ")";
  return s;
}

class GestureTest : public ::testing::Test {
 protected:
  // The hooks are emptied here, so a test that needs one must set it in its own body, after this
  // has run.
  void SetUp() override {
    keys = KeyState{};
    shell::shell = ShellState{};
    gestureHooks = GestureHooks{};
    installGestureHandlers();
    applyBuiltInTuning(gesturePad);
  }
  // Steps the pad every 10 ms from 0 to endMs with the button's key following the changes
  // (time, down); returns the one-shot events reported and the steps where a hold began.
  std::vector<Report> run(int button, const std::vector<std::pair<int, int>>& changes, int endMs) {
    // Maps the button index to its key code. The middle button is index 2 but key 4, so the code
    // is not simply the index plus one.
    static constexpr int kKeys[3] = {1, 2, 4};
    std::vector<Report> reports;
    std::size_t next = 0;
    int previousHold = 0;
    for (int t = 0; t <= endMs; t += kStepMs) {
      while (next < changes.size() && changes[next].first <= t) keys.keyDown[kKeys[button]] = changes[next++].second;
      // The changes due at t have been applied by now, so a change at time t is already seen by
      // the step at t. The wheel results are not used here.
      int back = 0, forward = 0;
      runGestureStep(gesturePad, kStart + t, back, forward);
      const ButtonGesture& b = gesturePad.buttons[button];
      if (b.event != 0) reports.push_back({t, b.event});
      // A hold lasts over many steps, so only the change from 0 is reported. Its end arrives as a
      // one-shot event through the check above.
      if (b.holdKind != 0 && previousHold == 0) reports.push_back({t, b.holdKind});  // 1 or 2: a hold began
      previousHold = b.holdKind;
    }
    return reports;
  }
};

TEST_F(GestureTest, ButtonTimingsWithTheBuiltInValues) {
  struct Case {
    const char* what;
    int button;
    std::vector<std::pair<int, int>> changes;
    int endMs;
    std::vector<Report> expected;
  };
  // A wait has to be exceeded, not just reached, which puts a report one 10 ms step late. Left
  // click: release at 100 plus 550 is 650, so it comes at 660. Right long press: 200 plus 500 is
  // 700, so 710. Middle click: reported at 460, then deaf until 2660, which swallows the press at
  // 600 but not the one at 3000.
  const std::vector<Case> cases = {
      {"left click: reported 550 ms after the release", 0, {{0, 1}, {100, 0}}, 1000, {{660, kClick}}},
      {"left double click: on the second release, no click", 0, {{0, 1}, {100, 0}, {200, 1}, {300, 0}}, 1500,
       {{300, kDoubleClick}}},
      {"left long press: starts after 900 ms, ends on release", 0, {{0, 1}, {2000, 0}}, 2100,
       {{910, kLongPressHeld}, {2000, kLongPressEnded}}},
      {"left click-then-hold", 0, {{0, 1}, {100, 0}, {200, 1}, {1300, 0}}, 1400,
       {{1110, kClickHoldHeld}, {1300, kClickHoldEnded}}},
      {"right click: at once on release; a long press after 500 ms", 1, {{0, 1}, {100, 0}, {200, 1}, {800, 0}}, 900,
       {{100, kClick}, {710, kLongPressHeld}, {800, kLongPressEnded}}},
      {"middle click: 350 ms after release, then 2200 ms ignored", 2,
       {{0, 1}, {100, 0}, {600, 1}, {700, 0}, {3000, 1}, {3100, 0}}, 3600, {{460, kClick}, {3460, kClick}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Each case needs a fresh fixture, since a running cooldown or a key left down would shift the
    // next timeline.
    SetUp();
    std::vector<Report> got = run(c.button, c.changes, c.endMs);
    EXPECT_EQ(got, c.expected) << show(got);
  }
}

TEST_F(GestureTest, LongPressHandlerRunsEveryStepAndCountsRepeatsEvery500Ms) {
  run(0, {{0, 1}, {2000, 0}}, 2100);
  const ButtonCounters& c = gestureCounters.buttons[0];
  // The step at 2000 sees the release and counts as the end, not as a held step, so 109 steps
  // remain. A repeat needs more than 500 ms since the last mark: 910, 1420, 1930, and the next
  // would be 2440, after the release.
  EXPECT_EQ(c.longPressSteps, (2000 - 910) / kStepMs);  // steps 910..1990
  EXPECT_EQ(c.longPressRepeats, 2);                     // at 1420 and 1930
  EXPECT_EQ(c.longPressesEnded, 1);
  EXPECT_EQ(c.clicks, 0);
}

TEST_F(GestureTest, ClockGoingBackAbandonsThePress) {
  keys.keyDown[1] = 1;
  int back = 0, forward = 0;
  runGestureStep(gesturePad, kStart + 500, back, forward);
  EXPECT_NE(gesturePad.buttons[0].pressTick, 0);
  // The key is still down, but the tick is now 500 ms before the recorded press. The press is
  // dropped without a click or hold, and this same step does not start a new one.
  runGestureStep(gesturePad, kStart, back, forward);
  EXPECT_EQ(gesturePad.buttons[0].pressTick, 0);
  EXPECT_EQ(gesturePad.buttons[0].holdKind, 0);
  EXPECT_EQ(gesturePad.buttons[0].event, 0);
}

TEST_F(GestureTest, WheelGestures) {
  struct Case {
    const char* what;
    std::vector<std::pair<int, int>> notches;  // (time, delta)
    int pressAtMs;                             // the wheel pressed at this time, -1 never
    std::vector<Report> expected;              // 7 back, 8 forward
  };
  // The window runs from the first notch, so notches ending at 90 or at 200 both report at 410. In
  // the dead-time case the gesture at 410 blocks until 590 and the notch at 500 is lost; the next
  // window starts at 800 and reports at 1210. Had that notch counted, 500, 800 and 900 would have
  // reported at 910.
  const std::vector<Case> cases = {
      {"three notches back within 400 ms", {{0, -120}, {100, -120}, {200, -120}}, -1, {{410, kWheelBack}}},
      {"three notches forward", {{0, 120}, {50, 120}, {90, 120}}, -1, {{410, kWheelForward}}},
      {"two notches give nothing", {{0, -120}, {100, -120}}, -1, {}},
      {"a notch in the 180 ms after a gesture is dead",
       {{0, -120}, {100, -120}, {200, -120}, {500, -120}, {800, -120}, {900, -120}, {1000, -120}}, -1,
       {{410, kWheelBack}, {1210, kWheelBack}}},
      {"pressing the wheel drops the gesture", {{0, -120}, {100, -120}, {200, -120}}, 300, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    SetUp();
    std::vector<Report> got;
    std::size_t next = 0;
    // Within one step the notches come first, then the wheel press, then the pad. The press at 300
    // therefore finds all three notches collected and the window still open.
    for (int t = 0; t <= 1500; t += kStepMs) {
      while (next < c.notches.size() && c.notches[next].first <= t)
        addWheelNotch(gesturePad.wheel, c.notches[next++].second, kStart + t);
      if (t == c.pressAtMs) pressWheel(gesturePad.wheel, kStart + t);
      int back = 0, forward = 0;
      runGestureStep(gesturePad, kStart + t, back, forward);
      if (back) got.push_back({t, kWheelBack});
      if (forward) got.push_back({t, kWheelForward});
    }
    EXPECT_EQ(got, c.expected) << show(got);
  }
}

TEST_F(GestureTest, GlassGesturesJoinTheGlassActions) {
  // The fixture does not reset the action table, so the test does. It is cleared again before each
  // further gesture, so a firing from an earlier part cannot satisfy a later check.
  shell::shell.glassScreenActive = 1;
  actionTable = ActionTable{};
  // Right click moves right at once; wheel back drops; a left double click turns.
  keys.keyDown[2] = 1;
  int back = 0, forward = 0;
  runGestureStep(gesturePad, kStart, back, forward);
  keys.keyDown[2] = 0;
  runGestureStep(gesturePad, kStart + 10, back, forward);
  // The pad step alone does not mark an action as fired. The handlers it runs leave signals, and
  // this call carries them into the action table, so it has to follow the steps.
  applyGlassGestureSignals();
  EXPECT_EQ(actionFired(kActionRight), 1);
  EXPECT_EQ(actionFired(kActionLeft), 0);

  actionTable = ActionTable{};
  for (int t : {20, 30, 40}) addWheelNotch(gesturePad.wheel, -120, kStart + t);
  // One late step is enough: it is 480 ms after the first notch, past the 400 ms window.
  runGestureStep(gesturePad, kStart + 500, back, forward);
  applyGlassGestureSignals();
  EXPECT_EQ(back, 1);
  EXPECT_EQ(actionFired(kActionDrop), 1);

  actionTable = ActionTable{};
  // The pad sees a key only when it is stepped, so each press and release gets its own step.
  // Merging two of them would lose an edge and with it the double click.
  const int presses[][2] = {{1000, 1}, {1050, 0}, {1100, 1}, {1150, 0}};
  for (const auto& p : presses) {
    keys.keyDown[1] = p[1];
    runGestureStep(gesturePad, kStart + p[0], back, forward);
  }
  applyGlassGestureSignals();
  EXPECT_EQ(actionFired(kActionRotate), 1);
  EXPECT_EQ(gestureCounters.buttons[0].doubleClicks, 1);
}

// These live at namespace scope so that lambdas without captures can use them. The start values
// differ from what the test expects, so a hook that never ran is noticed. The fixture does not
// reset them.
int lastHorizontal = 0;
int lastVertical = -1;
int letterPosition = 0;

TEST_F(GestureTest, CampaignHandlersMoveTheSelectionAndTheLetterGrid) {
  gestureHooks.stepSelectionHorizontal = [](int dir) { lastHorizontal = dir; };
  gestureHooks.stepSelectionVertical = [](int up) { lastVertical = up; };
  int back = 0, forward = 0;
  keys.keyDown[2] = 1;
  runGestureStep(gesturePad, kStart, back, forward);
  keys.keyDown[2] = 0;
  runGestureStep(gesturePad, kStart + 10, back, forward);
  EXPECT_EQ(lastHorizontal, +1);

  for (int t : {20, 30, 40}) addWheelNotch(gesturePad.wheel, 120, kStart + t);
  runGestureStep(gesturePad, kStart + 500, back, forward);
  EXPECT_EQ(lastVertical, 1);

  // With the letter grid shown the wheel moves its selection by rows of eleven, wrapping.
  gestureHooks.letterGridSelection = [] { return &letterPosition; };
  struct Case {
    int from, delta, to;
  };
  // The grid wraps at 33, three rows of eleven: 30 + 11 = 41 becomes 8, and 5 - 11 = -6 becomes
  // 27. Wheel back moves down a row, wheel forward up.
  const Case cases[] = {{5, -120, 16}, {30, -120, 8}, {5, 120, 27}, {16, 120, 5}};
  int64_t t = kStart + 1000;
  for (const Case& c : cases) {
    letterPosition = c.from;
    for (int i = 0; i < 3; ++i) addWheelNotch(gesturePad.wheel, c.delta, t + i * 10);
    runGestureStep(gesturePad, t + 500, back, forward);
    EXPECT_EQ(letterPosition, c.to) << c.from << " " << c.delta;
    // A full second between cases lets the dead time after each gesture run out; otherwise the
    // next notches would be ignored.
    t += 1000;
  }
  EXPECT_EQ(lastVertical, 1);  // the selection stayed
  // One forward gesture moved the selection and two moved the grid; both back gestures belong to
  // the grid.
  EXPECT_EQ(gestureCounters.wheelForward, 3);
  EXPECT_EQ(gestureCounters.wheelBack, 2);
}

TEST(GestureTuning, FileValuesOverTheBuiltInOnes) {
  struct Case {
    const char* what;
    std::string text;
    int leftHold, middleCooldown, pinX, pinY;
  };
  // The file has a title line, then one number per line, again read by position: the left hold
  // time is the 1st, the middle cooldown the 14th and the pins the last two. "700 ms" reads as
  // 700. A pin of 31999 is taken but 32000 is not, and a refused value leaves the others in force.
  const std::vector<Case> cases = {
      {"all values", "t\n800\n500\n0\n400\n900\n500\n0\n0\n0\n0\n0\n300\n2000\n0\n0\n-5\n31999\n", 800, 2000, -5, 31999},
      {"short file keeps the rest", "t\n700 ms\n", 700, 2200, 1, 1},
      {"pins out of range are ignored", "t\n1\n1\n1\n1\n1\n1\n1\n1\n1\n1\n1\n1\n1\n1\n1\n32000\n-40000\n", 1, 1, 1, 1},
      {"garbage and negatives", "t\nabc\n\n-7\n", 900, 2200, 1, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    std::string path = ::testing::TempDir() + "hand1_test.txt";
    // Each case reuses the same path, and opening for writing empties the file, so a short text is
    // not followed by the rest of a longer one. It must be closed before loading so that the
    // buffered text is on disk.
    FILE* f = std::fopen(path.c_str(), "wb");
    std::fwrite(c.text.data(), 1, c.text.size(), f);
    std::fclose(f);
    GesturePad pad;
    // The built-in values go in first because the loader only overwrites what it can read; this is
    // what a short file falls back on.
    applyBuiltInTuning(pad);
    ASSERT_EQ(loadGestureTuning(pad, path.c_str()), 1);
    EXPECT_EQ(pad.buttons[0].holdThresholdMs, c.leftHold);
    EXPECT_EQ(pad.buttons[2].cooldownMs, c.middleCooldown);
    EXPECT_EQ(pad.pinX, c.pinX);
    EXPECT_EQ(pad.pinY, c.pinY);
    EXPECT_GE(pad.buttons[0].cooldownMs, 0);
  }
  GesturePad pad;
  EXPECT_EQ(loadGestureTuning(pad, "/nonexistent/hand1.txt"), 0);
}

TEST(GestureTuning, TheShippedFileHoldsTheBuiltInValues) {
  GesturePad shipped, builtIn;
  applyBuiltInTuning(builtIn);
  // The shipped pad is deliberately not given the built-in values first. Otherwise a line missing
  // from the file would be filled in from them and the comparison would still pass.
  ASSERT_EQ(loadGestureTuning(shipped, BROVKA_RES_DIR "/base/hand1.txt"), 1);
  for (int i = 0; i < 3; ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(shipped.buttons[i].holdThresholdMs, builtIn.buttons[i].holdThresholdMs);
    EXPECT_EQ(shipped.buttons[i].doubleClickMs, builtIn.buttons[i].doubleClickMs);
    EXPECT_EQ(shipped.buttons[i].cooldownMs, builtIn.buttons[i].cooldownMs);
    EXPECT_EQ(shipped.buttons[i].repeatMsHold, builtIn.buttons[i].repeatMsHold);
    EXPECT_EQ(shipped.buttons[i].repeatMsClickHold, builtIn.buttons[i].repeatMsClickHold);
  }
  EXPECT_EQ(shipped.pinX, 1);
  EXPECT_EQ(shipped.pinY, 1);
}

}  // namespace
