/*
 * Turns window messages into the state that a frame of the game reads: the table of held keys, the
 * wheel gestures, the focus flags and the text being typed. A key press is offered to the continue
 * prompt first and reaches the table only if neither the prompt nor the text editor keeps it.
 * endFrameInput has to run after the frame has read the table, because it carries out the releases
 * that were put off. A text entry goes from beginTextEntry through the typed characters to
 * finishTextEntry, and the caller's own flag carries its progress.
 */
#include "shell/input.h"

#include <cstdio>

#include "audio/audio.h"
#include "shell/actions.h"
#include "shell/shell.h"
#include "shell/window.h"

namespace shell {

using namespace platform;

KeyState keys;
TextEntry textEntry;
ContinuePromptHooks continuePrompt;

static constexpr int kDefaultEntryMaxLength = 125;
static constexpr int kTypingClickSound = 3;
static constexpr float kTypingClickGain = 0.7f;
static constexpr float kTypingClickPitch = 0.7f;

// Also drops releases still due. A key that is physically held reads as up until its next press
// message.
void clearKeyState() { keys = KeyState{}; }

// Puts off a release that comes before endFrameInput. A tap of Space within one frame: the press
// sets keyDown[32] and pressUnread[32] to 1, the release only sets releaseDue[32] to 1, the frame
// still reads keyDown[32] as 1, and endFrameInput then sets all three to 0.
static void setKey(uintptr_t code, int down) {
  // The code indexes arrays of 256, and WM_SYSKEYUP hands its wParam straight to this function, so
  // the bound is tested here too.
  if (code >= 256) return;
  if (down) {
    keys.keyDown[code] = 1;
    keys.pressUnread[code] = 1;
    // A second press in the same frame cancels the release that was due, so the key stays down
    // beyond that frame.
    keys.releaseDue[code] = 0;
  } else if (keys.pressUnread[code]) {
    keys.releaseDue[code] = 1;
  } else {
    keys.keyDown[code] = 0;
  }
}

void endFrameInput() {
  for (int code = 0; code < 256; ++code) {
    keys.pressUnread[code] = 0;
    if (keys.releaseDue[code]) keys.keyDown[code] = 0;
    keys.releaseDue[code] = 0;
  }
  // The pin lasts one frame: it is passed on and then cleared, so it has to be set again in each
  // frame that wants the pointer held.
  platform::holdCursor(gesturePad.pinnedThisFrame != 0);
  gesturePad.pinnedThisFrame = 0;
}

// ---- text entry ---------------------------------------------------------------------------------

int beginTextEntry(int* resultFlag, const char* initialText, int maxLength) {
  // A finished entry still occupies the slot until finishTextEntry clears entryResult, even when
  // its flag already holds 1 or 2.
  if (textEntry.entryResult != nullptr || resultFlag == nullptr || *resultFlag != 0) return 0;
  *resultFlag = -1;
  textEntry.entryText = initialText ? initialText : "";
  textEntry.entryStart = static_cast<int>(textEntry.entryText.size());
  textEntry.entryCursor = textEntry.entryStart;
  textEntry.entryMaxLength = maxLength > 0 ? maxLength : kDefaultEntryMaxLength;
  // The pointer is kept and written through later, so the caller's flag must outlive the entry.
  textEntry.entryResult = resultFlag;
  return 1;
}

int finishTextEntry(int* resultFlag, std::string& outText, int resetFlag) {
  // The address of the flag identifies the entry: a caller that asks with another flag gets 0 and
  // changes nothing.
  if (textEntry.entryResult == nullptr || resultFlag != textEntry.entryResult || *resultFlag == -1) return 0;
  // The accepted text includes the initial prefix, not just what was typed after it.
  if (*resultFlag == 1) outText = textEntry.entryText;
  else if (*resultFlag == 2) outText.clear();
  // Without the reset the flag keeps 1 or 2, and beginTextEntry refuses that flag until the caller
  // sets it to 0.
  if (resetFlag) *resultFlag = 0;
  textEntry.entryResult = nullptr;
  textEntry.entryText.clear();
  textEntry.entryCursor = 0;
  textEntry.entryStart = 0;
  return 1;
}

int textEntryActive() { return textEntry.entryResult != nullptr && *textEntry.entryResult == -1 ? 1 : 0; }

int textEntryChar(int code) {
  if (!textEntryActive()) return 0;
  code &= 0xFF;
  // The percent sign and the apostrophe share codes with the arrow keys: they cannot be typed.
  if (code == 37 || code == 39) return 0;
  TextEntry& e = textEntry;
  std::string& text = e.entryText;
  switch (code) {
    case 8:
      // Backspace stops at the prefix: with the initial text "AB" the cursor cannot go below 2.
      if (e.entryCursor > e.entryStart) {
        e.entryCursor -= 1;
        text.erase(static_cast<std::size_t>(e.entryCursor), 1);
      }
      break;
    case 9:
      text.insert(static_cast<std::size_t>(e.entryCursor), "__");
      e.entryCursor += 2;
      break;
    case 13: *e.entryResult = 1; break;
    case 27: *e.entryResult = 2; break;
    // Home and End; the number and dollar signs have the same codes and move the cursor too.
    case 36: e.entryCursor = e.entryStart; break;
    case 35: e.entryCursor = static_cast<int>(text.size()); break;
    default:
      // Other control codes change nothing but still count as handled. A character is one byte
      // here, so the cursor moves by one for Cyrillic letters as well.
      if (code >= 32) {
        text.insert(static_cast<std::size_t>(e.entryCursor), 1, static_cast<char>(code));
        e.entryCursor += 1;
      }
      break;
  }
  int length = static_cast<int>(text.size());
  if (e.entryCursor < e.entryStart) e.entryCursor = e.entryStart;
  if (e.entryCursor > length) e.entryCursor = length;
  // Filling the limit accepts the entry: with a prefix of 2 and a limit of 3, the third typed
  // character makes the length 5, and 5 - 2 >= 3 sets the flag to 1. The test for -1 keeps a
  // cancel from becoming an accept.
  if (length - e.entryStart >= e.entryMaxLength && *e.entryResult == -1) *e.entryResult = 1;
  return 1;
}

// ---- continue prompt ----------------------------------------------------------------------------

int continuePromptTakes(int key, int pressed) {
  if (!continuePrompt.waiting || !continuePrompt.waiting()) return 0;
  if (key != VK_RETURN && key != VK_SPACE && !rotateKeyAccepts(key)) return 0;
  // The game continues on the release, not the press, so the key is already up when play resumes.
  if (!pressed && continuePrompt.proceed) continuePrompt.proceed();
  return 1;
}

// ---- window procedure ---------------------------------------------------------------------------

static bool isHomeOrEnd(uintptr_t key) { return key == static_cast<uintptr_t>(VK_HOME) || key == static_cast<uintptr_t>(VK_END); }

static void keyPressed(uintptr_t key) {
  if (key >= 256) return;
  if (continuePromptTakes(static_cast<int>(key), 1)) return;
  // The editor acts on Home and End at their release, so their presses stay out of the table while
  // text is typed.
  if (textEntryActive() && isHomeOrEnd(key)) return;
  setKey(key, 1);
}

static void keyReleased(uintptr_t key) {
  if (key >= 256) return;
  // Must come before the prompt check: a key pressed before the prompt appeared would otherwise
  // stay down in the table once the prompt takes its release.
  setKey(key, 0);
  if (key == static_cast<uintptr_t>(VK_F2)) shell.debugOverlayOn = !shell.debugOverlayOn;
  if (continuePromptTakes(static_cast<int>(key), 0)) return;
  // VK_END is 35 and VK_HOME is 36, the codes that move the cursor in textEntryChar. The direct
  // call makes no typing click.
  if (textEntryActive() && isHomeOrEnd(key)) textEntryChar(static_cast<int>(key));
}

static void charTyped(uintptr_t code) {
  if (textEntryChar(static_cast<int>(code & 0xFF)))
    audio::playSound(audio::sound.sourceCentre, kTypingClickSound, 0, kTypingClickGain, kTypingClickPitch,
                     kTypingClickPitch, 0);
}

static bool swallowedSystemCommand(uintptr_t command) {
  // The system uses the low four bits of the command for itself, so they are masked off: 0xF012
  // becomes 0xF010, which is SC_MOVE.
  switch (command & 0xFFF0) {
    case SC_SIZE: case SC_MOVE: case SC_MAXIMIZE: case SC_KEYMENU: case SC_SCREENSAVE:
    case SC_HOTKEY: case SC_MONITORPOWER: case SC_CONTEXTHELP:
      return true;
    default:
      return false;
  }
}

intptr_t windowProc(WindowHandle window, uint32_t message, uintptr_t wParam, intptr_t lParam) {
  switch (message) {
    case WM_CREATE:
    case WM_DESTROY:
      return 0;
    case WM_CLOSE:
      // Closing is only requested here; this message does not destroy the window.
      shell.quitRequested = 1;
      return 0;
    case WM_SIZE:
      if (wParam == SIZE_MINIMIZED) {
        shell.inputFocus = 0;
        shell.windowActive = 0;
      } else if (wParam == SIZE_RESTORED) {
        shell.inputFocus = 1;
        shell.windowActive = 1;
      } else if (wParam == SIZE_MAXIMIZED) {
        shell.inputFocus = 1;
      }
      return 0;
    case WM_ACTIVATE:
      shell.inputFocus = 1;
      // A nonzero high word means the window is minimized, so it is not marked active.
      if (highWord(static_cast<intptr_t>(wParam)) == 0) shell.windowActive = 1;
      return 0;
    case WM_SETFOCUS:
      shell.inputFocus = 1;
      shell.windowActive = 1;
      return 0;
    case WM_KILLFOCUS:
      shell.inputFocus = 0;
      return 0;
    case WM_KEYDOWN:
      keyPressed(wParam);
      return 0;
    case WM_KEYUP:
      keyReleased(wParam);
      return 0;
    case WM_SYSKEYUP:
      // A key let go while Alt is held comes as a system key; it is let go all the same.
      setKey(wParam, 0);
      return defWindowProc(window, message, wParam, lParam);
    case WM_CHAR:
      charTyped(wParam);
      return 0;
    case WM_SYSCOMMAND:
      if (swallowedSystemCommand(wParam)) return 0;
      return defWindowProc(window, message, wParam, lParam);
    case WM_LBUTTONDOWN: setKey(VK_LBUTTON, 1); return 0;
    case WM_LBUTTONUP: setKey(VK_LBUTTON, 0); return 0;
    case WM_RBUTTONDOWN: setKey(VK_RBUTTON, 1); return 0;
    case WM_RBUTTONUP: setKey(VK_RBUTTON, 0); return 0;
    case WM_MBUTTONDOWN:
      setKey(VK_MBUTTON, 1);
      pressWheel(gesturePad.wheel, tickCount());
      return 0;
    case WM_MBUTTONUP:
      // The button leaves the table before the prompt is asked, the same order as in keyReleased.
      setKey(VK_MBUTTON, 0);
      if (continuePromptTakes(VK_MBUTTON, 0)) return 0;
      releaseWheel(gesturePad.wheel, tickCount());
      return 0;
    case WM_MOUSEWHEEL:
      // The high word is signed: turning the wheel toward the player gives a negative value.
      addWheelNotch(gesturePad.wheel, signedHighWord(static_cast<intptr_t>(wParam)), tickCount());
      return 0;
    default:
      return defWindowProc(window, message, wParam, lParam);
  }
}

// ---- state dump ---------------------------------------------------------------------------------

void dumpInputState(support::DumpWriter& w) {
  int down[256];
  int count = 0;
  for (int code = 0; code < 256; ++code)
    if (keys.keyDown[code]) down[count++] = code;
  support::dumpInts(w, "input.keyDown", down, count);
  char name[48];
  for (int i = 0; i < kActionCount; ++i) {
    const InputAction& a = actionTable.actions[i];
    std::snprintf(name, sizeof name, "input.action.%d.name", i);
    support::dumpText(w, name, a.name);
    std::snprintf(name, sizeof name, "input.action.%d.fired", i);
    support::dumpInt(w, name, a.fired);
    std::snprintf(name, sizeof name, "input.action.%d.cycleValue", i);
    support::dumpInt(w, name, a.cycleValue);
    std::snprintf(name, sizeof name, "input.action.%d.errorCode", i);
    support::dumpInt(w, name, a.errorCode);
  }
  static constexpr const char* kButtonNames[3] = {"left", "right", "middle"};
  for (int b = 0; b < 3; ++b) {
    const ButtonCounters& c = gestureCounters.buttons[b];
    const int values[8] = {c.longPressSteps, c.clickHoldSteps, c.clicks, c.doubleClicks,
                           c.longPressesEnded, c.clickHoldsEnded, c.longPressRepeats, c.clickHoldRepeats};
    std::snprintf(name, sizeof name, "input.gesture.%s", kButtonNames[b]);
    support::dumpInts(w, name, values, 8);
  }
  support::dumpInt(w, "input.gesture.rightHoldMs", gestureCounters.rightHoldMs);
  support::dumpInt(w, "input.gesture.middleIgnoring", gestureCounters.middleIgnoring);
  const int wheel[2] = {gestureCounters.wheelBack, gestureCounters.wheelForward};
  support::dumpInts(w, "input.gesture.wheel", wheel, 2);
  support::dumpInt(w, "input.textEntry.active", textEntryActive());
  support::dumpText(w, "input.textEntry.text", textEntry.entryText);
}

void readCursor() {
  int x = 0, y = 0;
  getCursorPos(x, y);
  screenToClient(glWindow.windowHandle, x, y);
  shell.cursorX = x;
  // Window coordinates count down from the top: in a window 600 high, y = 10 becomes 590.
  shell.cursorY = glWindow.windowHeight - y;
}

}  // namespace shell
