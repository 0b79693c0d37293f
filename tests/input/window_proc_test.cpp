// The window procedure's message rules, the one-line text editor and the continue prompt.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/win.h"
#include "shell/actions.h"
#include "shell/input.h"
#include "shell/shell.h"

namespace {

using namespace shell;
using namespace platform;

// Calls the window procedure directly, with no queue and no window, so the effect can be checked
// as soon as it returns.
void send(uint32_t message, uintptr_t wParam = 0, intptr_t lParam = 0) { windowProc(nullptr, message, wParam, lParam); }
// The cast keeps bytes from 0x80 up in the range 128 to 255; a signed char would otherwise widen
// to a huge wParam.
void type(const std::string& text) {
  for (char c : text) send(WM_CHAR, static_cast<unsigned char>(c));
}

class WindowProcTest : public ::testing::Test {
 protected:
  // The tests share these globals. The continue prompt test leaves its hooks and its rotate keys
  // set, and without this reset they would swallow keys in whichever test runs next.
  void SetUp() override {
    keys = KeyState{};
    shell::shell = ShellState{};
    continuePrompt = ContinuePromptHooks{};
    glassKeysFree = nullptr;
    actionTable = ActionTable{};
    textEntry = TextEntry{};  // an entry left by an earlier test points at its gone flag
  }
};

TEST_F(WindowProcTest, WindowMessagesSetTheShellFlags) {
  struct Case {
    const char* what;
    uint32_t message;
    uintptr_t wParam;
    int focusBefore, activeBefore;
    int focusAfter, activeAfter;
  };
  // Minimising clears both flags and restoring sets both, but maximising sets the focus flag and
  // leaves windowActive at 0. The focus messages touch inputFocus alone. In WM_ACTIVATE the low
  // word tells the activation and a nonzero high word means minimised, so makeLong(WA_ACTIVE, 1)
  // gives focus without making the window active.
  const Case cases[] = {
      {"minimised", WM_SIZE, SIZE_MINIMIZED, 1, 1, 0, 0},
      {"restored", WM_SIZE, SIZE_RESTORED, 0, 0, 1, 1},
      {"maximised", WM_SIZE, SIZE_MAXIMIZED, 0, 0, 1, 0},
      {"other size kinds", WM_SIZE, 4, 0, 0, 0, 0},
      {"activated", WM_ACTIVATE, WA_ACTIVE, 0, 0, 1, 1},
      {"activated while minimised", WM_ACTIVATE, static_cast<uintptr_t>(makeLong(WA_ACTIVE, 1)), 0, 0, 1, 0},
      {"focus gained", WM_SETFOCUS, 0, 0, 0, 1, 1},
      {"focus lost", WM_KILLFOCUS, 0, 1, 1, 0, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    shell::shell.inputFocus = c.focusBefore;
    shell::shell.windowActive = c.activeBefore;
    send(c.message, c.wParam);
    EXPECT_EQ(shell::shell.inputFocus, c.focusAfter);
    EXPECT_EQ(shell::shell.windowActive, c.activeAfter);
  }
  send(WM_CLOSE);
  EXPECT_EQ(shell::shell.quitRequested, 1);
}

TEST_F(WindowProcTest, KeysAndButtonsFillTheKeyTable) {
  send(WM_KEYDOWN, VK_LEFT);
  send(WM_LBUTTONDOWN);
  send(WM_RBUTTONDOWN);
  send(WM_MBUTTONDOWN);
  send(WM_KEYDOWN, 300);  // outside the table: ignored
  EXPECT_EQ(keys.keyDown[VK_LEFT], 1);
  EXPECT_EQ(keys.keyDown[1], 1);
  EXPECT_EQ(keys.keyDown[2], 1);
  EXPECT_EQ(keys.keyDown[4], 1);
  endFrameInput();  // a frame read the presses: their releases now let go at once
  send(WM_KEYUP, VK_LEFT);
  send(WM_LBUTTONUP);
  send(WM_RBUTTONUP);
  send(WM_MBUTTONUP);
  send(WM_KEYUP, 300);
  // The whole table is checked, not just the four codes used, so a code 300 wrapped into a byte
  // would show up at 300 - 256 = 44.
  for (int code = 0; code < 256; ++code) EXPECT_EQ(keys.keyDown[code], 0) << code;
}

// A press and its release before a frame reads the table: that frame sees the key down, the next
// one sees it up. Whatever modifier is held, a release lets its key go.
TEST_F(WindowProcTest, ATapBetweenTwoFramesIsReadByOneFrame) {
  struct Step {
    uint32_t message;  // 0 = a frame reads the table
    uintptr_t key;
    int downAfter;
  };
  struct Case {
    const char* what;
    std::vector<Step> steps;
  };
  // A release that comes before any frame has read the press is held back until endFrameInput. In
  // "tap, then pressed again" the second press cancels that waiting release, so the key is still
  // down after both frames.
  const std::vector<Case> cases = {
      {"key tap", {{WM_KEYDOWN, VK_LEFT, 1}, {WM_KEYUP, VK_LEFT, 1}, {0, 0, 0}, {0, 0, 0}}},
      {"button tap", {{WM_LBUTTONDOWN, VK_LBUTTON, 1}, {WM_LBUTTONUP, VK_LBUTTON, 1}, {0, 0, 0}}},
      {"tap, then pressed again",
       {{WM_KEYDOWN, 'A', 1}, {WM_KEYUP, 'A', 1}, {WM_KEYDOWN, 'A', 1}, {0, 0, 1}, {0, 0, 1}}},
      {"held across frames lets go at once", {{WM_KEYDOWN, 'A', 1}, {0, 0, 1}, {WM_KEYUP, 'A', 0}}},
      {"let go with Alt held", {{WM_KEYDOWN, VK_LEFT, 1}, {0, 0, 1}, {WM_SYSKEYUP, VK_LEFT, 0}}},
      {"tapped with Alt let go", {{WM_KEYDOWN, VK_LEFT, 1}, {WM_SYSKEYUP, VK_LEFT, 1}, {0, 0, 0}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    keys = KeyState{};
    // Frame steps carry key 0, so the key to check is taken from the first step, which is a press
    // in each case.
    uintptr_t key = c.steps.front().key;
    int step = 0;
    for (const Step& s : c.steps) {
      if (s.message == 0)
        endFrameInput();
      else
        send(s.message, s.key);
      EXPECT_EQ(keys.keyDown[key], s.downAfter) << "step " << step++;
    }
  }
}

TEST_F(WindowProcTest, TextEntryWithAPrefixAndMaximumThree) {
  int flag = 0;
  // The maximum counts typed letters without the prefix: "Ab" and 3 allow five characters in all.
  // The flag is -1 while editing, 1 once accepted and 2 once cancelled.
  ASSERT_EQ(beginTextEntry(&flag, "Ab", 3), 1);
  EXPECT_EQ(flag, -1);
  send(WM_CHAR, 8);  // Backspace cannot eat the prefix
  EXPECT_EQ(textEntry.entryText, "Ab");
  type("xy");
  EXPECT_EQ(flag, -1);
  type("z");
  EXPECT_EQ(flag, 1);  // full: accepted at the third letter
  EXPECT_EQ(textEntryActive(), 0);
  type("q");           // nothing more goes in
  std::string text;
  // The last argument asks for the flag to be set back to 0. Collecting also drops the editor's
  // pointer to it.
  EXPECT_EQ(finishTextEntry(&flag, text, 1), 1);
  EXPECT_EQ(text, "Abxyz");
  EXPECT_EQ(flag, 0);
  EXPECT_EQ(textEntry.entryResult, nullptr);
}

TEST_F(WindowProcTest, EditorCodes) {
  struct Case {
    const char* what;
    std::string typed;
    int handledLast;  // what textEntryChar said for the last code
    std::string text;
    int cursor;
  };
  // Traced for "ab$c#": the dollar sign moves the cursor to 0, c goes in there and gives "cab",
  // and the number sign moves the cursor to 3.
  const std::vector<Case> cases = {
      {"plain letters and Cyrillic bytes", "ab\xE0", 1, "ab\xE0", 3},
      {"number sign: cursor to the end, nothing inserted", "ab$c#", 1, "cab", 3},
      {"dollar sign: cursor to the start", "ab$c", 1, "cab", 1},
      {"percent sign: ignored, no click", "a%", 0, "a", 1},
      {"apostrophe: ignored", "a'", 0, "a", 1},
      {"Tab inserts two underscores", "a\tb", 1, "a__b", 4},
      {"Backspace deletes before the cursor", "abc\x08", 1, "ab", 2},
      {"Backspace at the start does nothing", "abc$\x08", 1, "abc", 0},
      {"control codes do nothing", "a\x01", 1, "a", 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    int flag = 0;
    ASSERT_EQ(beginTextEntry(&flag, "", 0), 1);
    // A maximum of 0 selects the default of 125.
    EXPECT_EQ(textEntry.entryMaxLength, 125);
    int handled = 0;
    for (char ch : c.typed) handled = textEntryChar(static_cast<unsigned char>(ch));
    EXPECT_EQ(handled, c.handledLast);
    EXPECT_EQ(textEntry.entryText, c.text);
    EXPECT_EQ(textEntry.entryCursor, c.cursor);
    // The test cancels by writing 2 into the flag itself. Starting out as "x" shows that a
    // cancelled entry empties the caller's string. The collect must succeed in each round, or the
    // next beginTextEntry would be refused.
    flag = 2;
    std::string out = "x";
    EXPECT_EQ(finishTextEntry(&flag, out, 1), 1);
    EXPECT_EQ(out, "");  // cancelled
  }
}

// In the Win32 key numbering Home is 0x24 and End 0x23, the codes of the dollar and number signs,
// which move the cursor the same way in the editor.
TEST_F(WindowProcTest, HomeAndEndReachTheEditorOnKeyUpOnly) {
  int flag = 0;
  ASSERT_EQ(beginTextEntry(&flag, "N", 10), 1);
  type("ame");
  send(WM_KEYDOWN, VK_HOME);
  EXPECT_EQ(keys.keyDown[VK_HOME], 0);
  EXPECT_EQ(textEntry.entryCursor, 4);
  send(WM_KEYUP, VK_HOME);
  // Home stops behind the one-letter prefix, at 1 and not 0, so X lands after the N: "Name"
  // becomes "NXame", and End then puts the exclamation mark last.
  EXPECT_EQ(textEntry.entryCursor, 1);
  type("X");
  send(WM_KEYDOWN, VK_END);
  send(WM_KEYUP, VK_END);
  type("!");
  EXPECT_EQ(textEntry.entryText, "NXame!");
  send(WM_KEYUP, VK_F2);  // F2 toggles the overlay even while typing
  EXPECT_EQ(shell::shell.debugOverlayOn, 1);
  send(WM_CHAR, 27);
  EXPECT_EQ(flag, 2);
  std::string out;
  finishTextEntry(&flag, out, 1);
  // Without an entry Home goes to the key table like any key.
  send(WM_KEYDOWN, VK_HOME);
  EXPECT_EQ(keys.keyDown[VK_HOME], 1);
}

// An entry is refused for a null flag, for a flag that is not 0, and while another entry is
// running or uncollected. The flag's address tells whose entry it is, so collecting with a
// different flag returns 0.
TEST_F(WindowProcTest, OnlyOneEntryAtATime) {
  int first = 0, second = 0, busy = 1;
  EXPECT_EQ(beginTextEntry(nullptr, "", 5), 0);
  EXPECT_EQ(beginTextEntry(&busy, "", 5), 0);
  ASSERT_EQ(beginTextEntry(&first, "", 5), 1);
  EXPECT_EQ(beginTextEntry(&second, "", 5), 0);
  std::string out;
  EXPECT_EQ(finishTextEntry(&second, out, 1), 0);  // not its entry
  EXPECT_EQ(finishTextEntry(&first, out, 1), 0);   // still editing
  send(WM_CHAR, 13);
  // Ended but not collected: a new entry still waits.
  EXPECT_EQ(beginTextEntry(&second, "", 5), 0);
  // With 0 as the last argument the editor is freed but the flag keeps its 1; it would have to be
  // cleared before it could start another entry.
  EXPECT_EQ(finishTextEntry(&first, out, 0), 1);
  EXPECT_EQ(first, 1);  // no reset asked
  EXPECT_EQ(beginTextEntry(&second, "", 5), 1);
}

// The hook lambdas capture nothing, so the values they return and count live at namespace scope.
int waitingNow = 0;
int proceeded = 0;
int keysFree = 1;

// A key the prompt takes never shows in the key table, and proceed runs on its release, not on the
// press.
TEST_F(WindowProcTest, ContinuePromptSwallowsItsKeys) {
  continuePrompt.waiting = [] { return waitingNow; };
  continuePrompt.proceed = [] { proceeded += 1; };
  glassKeysFree = [] { return keysFree; };
  InputAction& rotate = action(kActionRotate);
  rotate.enabled = 1;
  rotate.key1 = VK_UP;
  rotate.key2 = 'W';
  rotate.key3 = VK_SPACE;
  waitingNow = 1;
  proceeded = 0;

  struct Case {
    const char* what;
    int key;
    int free;
    bool taken;
  };
  // Space is also a rotate key, yet it is taken with free at 0: the glass's cooldown holds back
  // only the other rotate keys. W is taken first and refused second, because a refused W stays at
  // 1 in the table with no frame to clear it.
  const Case cases[] = {
      {"Enter", VK_RETURN, 1, true},
      {"Space", VK_SPACE, 0, true},
      {"a rotate key while the glass takes keys", 'W', 1, true},
      {"a rotate key during the glass's key cooldown", 'W', 0, false},
      {"any other key", VK_LEFT, 1, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    keysFree = c.free;
    // Set before each key so that the W cases can tell: a taken W clears it, so going on does not
    // also turn a figure, and a refused W leaves it at 1.
    rotate.fired = 1;
    int before = proceeded;
    send(WM_KEYDOWN, static_cast<uintptr_t>(c.key));
    EXPECT_EQ(keys.keyDown[c.key], c.taken ? 0 : 1);
    EXPECT_EQ(proceeded, before);
    send(WM_KEYUP, static_cast<uintptr_t>(c.key));
    EXPECT_EQ(proceeded, before + (c.taken ? 1 : 0));
    if (c.key == 'W') {
      EXPECT_EQ(rotate.fired, c.taken ? 0 : 1);
    }
  }
  // Not waiting: Enter is an ordinary key.
  waitingNow = 0;
  send(WM_KEYDOWN, VK_RETURN);
  EXPECT_EQ(keys.keyDown[VK_RETURN], 1);
}

}  // namespace
