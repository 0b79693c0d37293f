// SPDX-FileCopyrightText: 2026 The br-ROVKA developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Input actions: the definition reader and the per-frame evaluation rules.
#include <gtest/gtest.h>

#include <cctype>
#include <cstdio>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "shell/actions.h"
#include "shell/input.h"
#include "shell/shell.h"
#include "support/files.h"

namespace {

using namespace shell;

// Reads one definition from text.
InputAction readDefinition(const std::string& text) {
  // Parses the text through the same FILE-based reader that the shipped list uses, by opening
  // memory as a stream. The returned action is whatever the reader left in a fresh InputAction, so
  // a field it never reached still has its default.
  InputAction a;
  // fmemopen takes a writable pointer and reads from this buffer in place, so the copy has to
  // outlive the stream; the stream is closed before the function returns.
  std::string copy = text;
  FILE* f = fmemopen(copy.data(), copy.size(), "rb");
  loadActionDefinition(a, f);
  std::fclose(f);
  return a;
}

std::string definition(const std::string& name, const std::string& keyLine, const std::string& timed,
                       const std::string& trigger, const std::string& cycleFlag, const std::string& cycle,
                       const std::string& last) {
  return "c\nc\nc\n" + name + "\n" + keyLine + "\n" + timed + "\n" + trigger + "\n" + cycleFlag + "\n" + cycle +
         "\n" + last + "\n";
}

// The evaluator works on global state, so the fixture resets the four globals it reads or changes.
// Tests drive it by setting key states and stepping frames; no real clock or input device takes
// part.
class ActionsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    actionTable = ActionTable{};
    keys = KeyState{};
    textEntry = TextEntry{};
    frameClock = FrameClock{};
    frameClock.nowTickMs = 1000000;
  }
  // One frame of ms milliseconds with the keys as they are; returns what action slot fired.
  int frame(int ms, int slot = 0) {
    // The frame length and the tick move by the same amount before the evaluation, so a duration
    // summed from frames and one taken as a tick difference agree.
    frameClock.frameMs = ms;
    frameClock.nowTickMs += static_cast<uint32_t>(ms);
    // The whole table is evaluated, not just the slot asked for. Group and chord rules work
    // between slots, and tests read the other slots' fired values after the call.
    evaluateActions(0, kActionCount - 1);
    return actionTable.actions[slot].fired;
  }
  // Sets up a slot directly, without the definition reader and its checks. The trigger type stays
  // at its default, kHeld, unless the test changes it. The reference points into the global table,
  // so later changes take effect, but a further SetUp wipes them and held must then be called
  // again.
  InputAction& held(int slot, int key) {
    InputAction& a = actionTable.actions[slot];
    a.enabled = 1;
    a.armed = 1;
    a.key1 = key;
    return a;
  }
};

TEST(ActionDefinitions, ReadsEveryFieldOfADefinition) {
  // The blanks around the name have to be trimmed and the word after the sixth number ignored.
  // With "1" on the timed line, the trigger line reads as a marker 1 followed by the press window,
  // the second window and ignoreSingle: 300, 250 and 1. The cycle line also carries the repeat
  // delay 400 and the repeat limit 3.
  InputAction a = readDefinition(definition("  rotate  ", "1 38 87 32 1 7 rest", "1", "1 300 250 1", "1",
                                            "2 5 2 400 3", "150 4 9 1"));
  EXPECT_STREQ(a.name, "rotate");
  EXPECT_EQ(a.enabled, 1);
  EXPECT_EQ(a.errorCode, 0);
  EXPECT_EQ(a.armed, 1);
  EXPECT_EQ(a.key1, 38);
  EXPECT_EQ(a.key2, 87);
  EXPECT_EQ(a.key3, 32);
  EXPECT_EQ(a.exclusive, 1);
  EXPECT_EQ(a.extra, 7);
  EXPECT_EQ(a.triggerType, kTimedPresses);
  EXPECT_EQ(a.pressWindowMs, 300);
  EXPECT_EQ(a.secondWindowMs, 250);
  EXPECT_EQ(a.ignoreSingle, 1);
  EXPECT_EQ(a.cycleValue, 2);
  EXPECT_EQ(a.cycleMax, 5);
  EXPECT_EQ(a.cycleMode, 2);
  EXPECT_EQ(a.repeatDelayMs, 400);
  EXPECT_EQ(a.repeatLimit, 3);
  EXPECT_EQ(a.cooldownMs, 150);
  EXPECT_EQ(a.group, 4);
  EXPECT_EQ(a.priority, 9);
}

// Codes 2 to 5 belong to chords: 2 and 3 for the first and second key of a two-key chord, 4 and 5
// for the holder and third key of a three-key chord. The other rejected definitions here share
// code 1, whether the cause is the keys, the enabled flag, the trigger or the cycle.
TEST(ActionDefinitions, BadDefinitionsAreDisabledWithTheirCode) {
  struct Case {
    const char* what;
    std::string text;
    int errorCode;
    int key1;
  };
  const std::vector<Case> cases = {
      {"a key code of 300 is stored as 0; no key left", definition("k", "1 300 0 0 0 0", "0", "0", "0", "0", "0 0 0 1"), 1, 0},
      {"all keys 0", definition("k", "1 0 0 0 0 0", "0", "0", "0", "0", "0 0 0 1"), 1, 0},
      {"enabled 0", definition("k", "0 37 0 0 0 0", "0", "0", "0", "0", "0 0 0 1"), 1, 37},
      {"chord without its first key", definition("k", "1 0 65 0 0 0", "0", "3", "0", "0", "0 0 0 1"), 2, 0},
      {"chord with only its first key", definition("k", "1 16 0 0 0 0", "0", "3", "0", "0", "0 0 0 1"), 3, 16},
      {"three-key chord without a holder", definition("k", "1 0 0 65 0 0", "0", "4", "0", "0", "0 0 0 1"), 4, 0},
      {"three-key chord without its third key", definition("k", "1 16 17 0 0 0", "0", "4", "0", "0", "0 0 0 1"), 5, 16},
      {"trigger 1 switches off", definition("k", "1 37 0 0 0 0", "0", "1", "0", "0", "0 0 0 1"), 1, 37},
      {"timed presses with k other than 1", definition("k", "1 37 0 0 0 0", "1", "2 300 0 0", "0", "0", "0 0 0 1"), 1, 37},
      {"cycle top below 2", definition("k", "1 37 0 0 0 0", "0", "0", "1", "1 1 0 0 0", "0 0 0 1"), 1, 37},
      {"cycle top below its start", definition("k", "1 37 0 0 0 0", "0", "0", "1", "4 3 0 0 0", "0 0 0 1"), 1, 37},
  };
  // Rejection clears enabled and armed and sets the special cooldown, but the keys that were read
  // remain. The chord "1 16 0 0 0 0" therefore ends with code 3 and key1 still 16, while 300 has
  // already become 0 when it was stored.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    InputAction a = readDefinition(c.text);
    EXPECT_EQ(a.errorCode, c.errorCode);
    EXPECT_EQ(a.enabled, 0);
    EXPECT_EQ(a.armed, 0);
    EXPECT_EQ(a.cooldownMs, kDisabledCooldownMs);
    EXPECT_EQ(a.key1, c.key1);
  }
}

TEST(ActionDefinitions, ShortAndGarbledFilesLeaveTheRestAtDefaults) {
  // Cut after the key line: no trigger, cycle or active flag, so the action is never evaluated.
  InputAction cut = readDefinition("c\nc\nc\nleft\n1 37 65 100 0 0\n");
  EXPECT_EQ(cut.key1, 37);
  EXPECT_EQ(cut.triggerType, kHeld);
  EXPECT_EQ(cut.armed, 0);
  // Words where numbers belong read as nothing; an overlong name keeps 11 characters.
  InputAction garbled = readDefinition(definition("averyverylongname", "x y z", "?", "!", "", "", "zz"));
  // The name is cut, not rejected. The code 1 checked next comes from the key line "x y z", which
  // yields neither an enabled flag nor a key.
  EXPECT_STREQ(garbled.name, "averyverylo");
  EXPECT_EQ(garbled.errorCode, 1);
  EXPECT_EQ(readDefinition("").enabled, 0);
}

TEST(ActionDefinitions, TheShippedListBindsTheGlassKeys) {
  // Loading fills the global action table, which the checks below read. ASSERT stops the test here
  // on failure, since comparing an unfilled table would only add noise.
  ASSERT_EQ(loadActionDefinitions(BROVKA_RES_DIR "/base/sig.txt"), 1);
  struct Binding {
    int slot;
    const char* name;
    int key1, key2, key3;
  };
  // Ties each slot constant to the name and keys loaded into that slot, so reordering the list
  // without changing the constants fails here. Key order counts too: for left, 37, 65 and 100 are
  // the left arrow, A and numpad 4.
  const Binding bindings[] = {
      {kActionClick, "click", 1, 0, 0},     {kActionSecondClick, "click2", 2, 0, 0},
      {kActionLeft, "left", 37, 65, 100},   {kActionRight, "right", 39, 68, 102},
      {kActionRotate, "rotate", 38, 87, 32}, {kActionDrop, "drop", 40, 83, 98},
  };
  for (const Binding& b : bindings) {
    SCOPED_TRACE(b.name);
    const InputAction& a = actionTable.actions[b.slot];
    EXPECT_STREQ(a.name, b.name);
    EXPECT_EQ(a.errorCode, 0);
    EXPECT_EQ(a.armed, 1);
    EXPECT_EQ(a.key1, b.key1);
    EXPECT_EQ(a.key2, b.key2);
    EXPECT_EQ(a.key3, b.key3);
  }
  EXPECT_EQ(actionTable.actions[kActionClick].triggerType, kTimedPresses);
  for (int i = 0; i < kDefinedActions; ++i) EXPECT_EQ(actionTable.actions[i].errorCode, 0) << "slot " << i;
  EXPECT_EQ(actionTable.actions[12].enabled, 0);
  EXPECT_EQ(loadActionDefinitions("/nonexistent/sig.txt"), 0);
}

TEST_F(ActionsTest, HeldActionWithCooldownFiresAgainAfterTwoHundredMs) {
  held(0, 'A').cooldownMs = 200;
  keys.keyDown['A'] = 1;
  std::vector<int> fired;
  // The key stays down throughout, so only the cooldown holds the action back. Index 10 is 10 x 20
  // = 200 ms after index 0 and already fires: a cooldown that has just run out no longer blocks.
  for (int i = 0; i < 14; ++i) fired.push_back(frame(20));
  // Fires in the first frame, then rests 200 ms (frames 2..10), then fires again.
  EXPECT_EQ(fired, (std::vector<int>{1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1, 0, 0, 0}));
}

// The first window runs from the press, not the release: a press at index 0 fires 1 at index 15,
// which is 300 ms. Without a second window the second press decides at once. With one of 100 ms, a
// second press at index 2 is held back until index 7, five frames later, because a third press
// could still make it a triple.
TEST_F(ActionsTest, TimedPressesGiveSingleDoubleAndTriple) {
  struct Case {
    const char* what;
    int secondWindowMs;
    std::vector<int> keyByFrame;  // key state in each 20 ms frame
    std::vector<int> expected;
  };
  const std::vector<Case> cases = {
      {"one press fires 1 after 300 ms", 0, {1, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0},
       {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1, 0}},
      {"two presses 100 ms apart fire 2 at the second", 0, {1, 0, 0, 0, 0, 1, 0, 0},
       {0, 0, 0, 0, 0, 2, 0, 0}},
      {"three quick presses fire 3 at the third", 250, {1, 0, 1, 0, 1, 0, 0},
       {0, 0, 0, 0, 3, 0, 0}},
      {"two presses with a second window fire 2 when it closes", 100, {1, 0, 1, 0, 0, 0, 0, 0, 0},
       {0, 0, 0, 0, 0, 0, 0, 2, 0}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // The cases share one test body, so the fixture is reset by hand; otherwise a press window
    // left open by one case would run on into the next. It has to come before held, because it
    // clears the slot.
    SetUp();
    InputAction& a = held(0, 1);
    a.triggerType = kTimedPresses;
    a.pressWindowMs = 300;
    a.secondWindowMs = c.secondWindowMs;
    a.cycleValue = 1;
    a.cycleMax = 2;
    std::vector<int> fired;
    for (int down : c.keyByFrame) {
      // The key state is set before the frame is evaluated, so entry i of keyByFrame and entry i
      // of expected describe the same frame.
      keys.keyDown[1] = down;
      fired.push_back(frame(20));
    }
    EXPECT_EQ(fired, c.expected);
  }
}

TEST_F(ActionsTest, TimedPressesRecordWherePressesHappened) {
  InputAction& a = held(0, 1);
  a.triggerType = kTimedPresses;
  a.pressWindowMs = 300;
  a.cycleValue = 1;
  // The qualified name is needed because, with the using directive above, plain shell could mean
  // either the namespace or the variable.
  shell::shell.cursorX = 10;
  shell::shell.cursorY = 20;
  keys.keyDown[1] = 1;
  frame(20);
  keys.keyDown[1] = 0;
  frame(20);
  // The cursor moves while the key is up, so the two recorded positions must differ. The second
  // press comes 40 ms after the first, well inside the 300 ms window, and must leave x1 at 10.
  shell::shell.cursorX = 30;
  keys.keyDown[1] = 1;
  EXPECT_EQ(frame(20), 2);
  EXPECT_EQ(a.x1, 10);
  EXPECT_EQ(a.y1, 20);
  EXPECT_EQ(a.x2, 30);
}

TEST_F(ActionsTest, GroupKeepsOnlyTheHighestPriority) {
  InputAction& low = held(3, 'A');
  low.group = 5;
  low.priority = 2;
  InputAction& high = held(7, 'A');
  high.group = 5;
  high.priority = 7;
  InputAction& other = held(8, 'A');
  other.group = 6;
  InputAction& equal = held(9, 'A');
  equal.group = 5;
  equal.priority = 7;
  keys.keyDown['A'] = 1;
  // All four actions share one key, so without groups all would fire in this frame. Slot 3 comes
  // first but loses to slot 7, as priority 7 beats 2; slot order only settles the tie between 7
  // and 9. Group 6 is decided separately.
  frame(16);
  EXPECT_EQ(low.fired, 0);
  EXPECT_EQ(high.fired, 1);
  EXPECT_EQ(equal.fired, 0);  // equal priorities: the earlier action wins
  EXPECT_EQ(other.fired, 1);
}

TEST_F(ActionsTest, CyclesAdvanceOnEachFiringInTheirMode) {
  struct Case {
    int mode;
    std::vector<int> values;
  };
  // All modes start at 1 with a top of 3. Mode 2 goes back and forth and stays one extra firing at
  // each end: 2, 3, 3, 2, 1, 1, 2. Mode 0 wraps from 3 to 1, and mode 1 stops at 3.
  const Case cases[] = {
      {2, {2, 3, 3, 2, 1, 1, 2}},
      {0, {2, 3, 1, 2, 3, 1, 2}},
      {1, {2, 3, 3, 3, 3, 3, 3}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.mode);
    SetUp();
    InputAction& a = held(0, 'A');
    // Firing on release gives exactly one firing for each press and release pair, so the number of
    // cycle steps is known. The value is read after the firing frame and has already advanced,
    // which is why the lists begin with 2 and not 1.
    a.triggerType = kOnRelease;
    a.cycleValue = 1;
    a.cycleMax = 3;
    a.cycleMode = c.mode;
    std::vector<int> values;
    for (std::size_t i = 0; i < c.values.size(); ++i) {
      keys.keyDown['A'] = 1;
      frame(16);
      keys.keyDown['A'] = 0;
      EXPECT_EQ(frame(16), 1);
      values.push_back(a.cycleValue);
    }
    EXPECT_EQ(values, c.values);
  }
}

TEST_F(ActionsTest, OnReleaseCountsTheHoldAndFiresOnce) {
  InputAction& a = held(0, 'A');
  a.triggerType = kOnRelease;
  keys.keyDown['A'] = 1;
  EXPECT_EQ(frame(16), 0);
  // The first held frame counts as 1 ms, not as its own length; the next adds 16 and gives 17. The
  // release fires and sets the count back to 0, so the following frame with the key up has nothing
  // left to fire.
  EXPECT_EQ(a.heldMs, 1);
  EXPECT_EQ(frame(16), 0);
  EXPECT_EQ(a.heldMs, 17);
  keys.keyDown['A'] = 0;
  EXPECT_EQ(frame(16), 1);
  EXPECT_EQ(a.heldMs, 0);
  EXPECT_EQ(frame(16), 0);
}

TEST_F(ActionsTest, AutoRepeatWaitsItsDelayThenFiresUpToItsLimit) {
  InputAction& a = held(0, 'A');
  a.cycleValue = 1;
  a.cycleMax = 2;
  a.repeatDelayMs = 100;
  a.repeatLimit = 3;
  keys.keyDown['A'] = 1;
  std::vector<int> fired;
  for (int i = 0; i < 10; ++i) fired.push_back(frame(25));
  // The limit counts repeats, not the first firing. Index 0 fires on the press, index 4 is the
  // first frame 100 ms later, and indexes 4, 5 and 6 use up the three repeats. Further holding
  // gives nothing.
  EXPECT_EQ(fired, (std::vector<int>{1, 0, 0, 0, 1, 1, 1, 0, 0, 0}));
  keys.keyDown['A'] = 0;
  // This frame with the key up has to be evaluated, or the evaluator would see one unbroken hold
  // with its repeats used up.
  frame(25);
  keys.keyDown['A'] = 1;
  EXPECT_EQ(frame(25), 1);  // a new hold starts over
}

TEST_F(ActionsTest, ChordsConsumeTheirHoldingKeyForExclusiveActions) {
  // Slot 0: Ctrl+Left chord. Slot 1: Ctrl alone, exclusive. Slot 2: Left, not exclusive.
  InputAction& chord = held(0, 0x11);
  chord.triggerType = kChord;
  chord.key2 = 37;
  InputAction& ctrl = held(1, 0x11);
  ctrl.exclusive = 1;
  InputAction& left = held(2, 37);
  keys.keyDown[37] = 1;
  frame(16);
  EXPECT_EQ(chord.fired, 0);  // without its holding key a chord does not fire
  EXPECT_EQ(left.fired, 1);
  keys.keyDown[0x11] = 1;
  // Left is already down when Ctrl joins it, and the chord still fires. It takes the holding key,
  // so the exclusive Ctrl action stays silent although its key is down; the Left action is not
  // exclusive and fires as before.
  frame(16);
  EXPECT_EQ(chord.fired, 1);
  EXPECT_EQ(ctrl.fired, 0);
  EXPECT_EQ(left.fired, 1);
}

TEST_F(ActionsTest, ThreeKeyChordHoldsWithEitherFirstKey) {
  InputAction& a = held(0, 0x10);
  a.triggerType = kThreeKeyChord;
  a.key2 = 0x11;
  a.key3 = 'X';
  // X alone gives nothing. Then key2 is pressed while key1 stays up, so one holder is enough, and
  // the key actually held is the one marked as consumed.
  keys.keyDown['X'] = 1;
  EXPECT_EQ(frame(16), 0);
  keys.keyDown[0x11] = 1;
  EXPECT_EQ(frame(16), 1);
  EXPECT_EQ(actionTable.consumedKey[0x11], 1);
}

TEST_F(ActionsTest, TypingKeysBelongToTheEditorDuringTextEntry) {
  InputAction& letters = held(0, 'A');
  InputAction& arrows = held(1, 37);
  keys.keyDown['A'] = 1;
  keys.keyDown[37] = 1;
  int flag = 0;
  ASSERT_EQ(beginTextEntry(&flag, "", 5), 1);
  frame(16);
  EXPECT_EQ(letters.fired, 0);
  EXPECT_EQ(arrows.fired, 1);
  std::string text;
  flag = 2;
  finishTextEntry(&flag, text, 1);
  // A has been down since before the entry began. No new press is needed: the held action fires in
  // the first frame after the editor gives the key back.
  frame(16);
  EXPECT_EQ(letters.fired, 1);
}

}  // namespace

namespace {

// The README's controls table names the keys of every action of sig.txt, in table order.
TEST(ActionDefinitions, TheReadmeControlsTableMatchesTheList) {
  // Only names longer than one character need an entry. A single character stands for its own
  // code, so letters must be written in capitals: "A" gives 65, but "a" would give 97 and not
  // match.
  const std::map<std::string, int> codes = {
      {"left mouse button", 1}, {"right mouse button", 2}, {"Backspace", 8}, {"Enter", 13}, {"Pause", 19},
      {"Space", 32}, {"Left arrow", 37}, {"Up arrow", 38}, {"Right arrow", 39}, {"Down arrow", 40},
      {"Delete", 46}, {"numpad 0", 96}, {"numpad 2", 98}, {"numpad 4", 100}, {"numpad 5", 101},
      {"numpad 6", 102}, {"numpad 8", 104},
  };
  ASSERT_EQ(loadActionDefinitions(BROVKA_RES_DIR "/base/sig.txt"), 1);
  std::ifstream readme(BROVKA_SOURCE_DIR "/README.md");
  ASSERT_TRUE(readme.good());
  int rows = 0;
  bool inControls = false;
  for (std::string line; std::getline(readme, line);) {
    // Only a second-level heading switches the section on or off. A "### " line does not match the
    // prefix, so a subsection stays inside its section.
    if (line.rfind("## ", 0) == 0) inControls = line == "## Controls";
    // A leading digit in the first cell marks a data row, which skips the header and the dashes
    // below it. The size check comes before line[2] is read, and the cast is needed because
    // isdigit is undefined for negative char values.
    if (!inControls || line.rfind("| ", 0) != 0 || line.size() < 3 || !std::isdigit(static_cast<unsigned char>(line[2])))
      continue;
    // | slot | action | keys | fires |
    std::vector<std::string> cells;
    // Dropping the first bar keeps an empty cell from shifting the columns, so cells[0] is the
    // slot number.
    std::stringstream row(line.substr(1));
    for (std::string cell; std::getline(row, cell, '|');) cells.push_back(support::trimBlanks(cell));
    ASSERT_GE(cells.size(), 3u) << line;
    int slot = std::stoi(cells[0]);
    ASSERT_TRUE(slot >= 0 && slot < shell::kDefinedActions) << line;
    const shell::InputAction& a = shell::actionTable.actions[slot];
    // Only the first word has to equal the action name, so the cell may go on with a remark.
    // Without a blank, find returns npos and the whole cell is compared.
    EXPECT_EQ(cells[1].substr(0, cells[1].find(' ')), a.name) << line;
    std::vector<int> listed;
    std::stringstream keyNames(cells[2]);
    for (std::string name; std::getline(keyNames, name, ',');) {
      name = support::trimBlanks(name);
      auto known = codes.find(name);
      // An unknown longer name becomes -1, which equals no bound key, so a misspelling fails the
      // comparison below instead of being skipped.
      listed.push_back(known != codes.end() ? known->second : name.size() == 1 ? name[0] : -1);
    }
    std::vector<int> bound;
    // Unused keys are 0 and left out, while the order is kept: "Left arrow, A, numpad 4" must give
    // 37, 65, 100 in exactly that order.
    for (int key : {a.key1, a.key2, a.key3})
      if (key != 0) bound.push_back(key);
    EXPECT_EQ(listed, bound) << line;
    ++rows;
  }
  // Also catches a table that was not found, for example after its heading was renamed; the loop
  // would then check nothing and pass.
  EXPECT_EQ(rows, shell::kDefinedActions);
}

}  // namespace
