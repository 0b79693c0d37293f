// Raw input: the window procedure, the key-state table, the cursor, the one-line text editor and
// the continue prompt that swallows its keys.
#pragma once

#include <cstdint>
#include <string>

#include "platform/platform.h"
#include "shell/gestures.h"
#include "support/dump.h"

namespace shell {

// The table is read once per frame. A key that goes down and up again before a frame reads it
// stays down for that frame and is let go for the next, so a quick tap is never lost.
struct KeyState {
  int keyDown[256] = {};  // 1 while the key or mouse button (1 left, 2 right, 4 middle) is down
  int pressUnread[256] = {};  // went down since the last frame
  int releaseDue[256] = {};   // let go before a frame read its press: up after the next frame
};
extern KeyState keys;

// The one text entry of the program (name entry and the like).
struct TextEntry {
  std::string entryText;
  int entryStart = 0;       // length of the initial text: a fixed prefix
  int entryCursor = 0;
  int entryMaxLength = 0;   // characters that may be typed after the prefix
  int* entryResult = nullptr;  // the caller's flag: -1 editing, 1 accepted, 2 cancelled
};
extern TextEntry textEntry;

// What the continue prompt asks of the glass screen, filled by the glass; unset = never waiting.
struct ContinuePromptHooks {
  int (*waiting)() = nullptr;   // the glass waits for the player and neither blocking sub-state is set
  void (*proceed)() = nullptr;  // the player let go of a taken key: the game continues
};
extern ContinuePromptHooks continuePrompt;

intptr_t windowProc(platform::WindowHandle window, uint32_t message, uintptr_t wParam, intptr_t lParam);
void clearKeyState();
// At the end of each frame: the presses it read may let go now, and the system pointer stays held
// only while the frame's gesture pad pinned it.
void endFrameInput();
// Reads the cursor into cursorX, cursorY (window pixels, y upward from the bottom edge).
void readCursor();

// 1 if started; refused (0) while another entry exists, for a null flag or a flag that is not 0.
// maxLength <= 0 means 125.
int beginTextEntry(int* resultFlag, const char* initialText, int maxLength);
// 1 once the entry of resultFlag has ended: outText = the text (accepted) or empty (cancelled);
// resetFlag sets the caller's flag back to 0. The entry is then cleared.
int finishTextEntry(int* resultFlag, std::string& outText, int resetFlag);
int textEntryActive();
// One Windows-1251 code for the editor; 1 when it was handled (the typing click plays).
int textEntryChar(int code);

// The harness's state dump: keys down, the actions, the gesture counters, the text entry.
void dumpInputState(support::DumpWriter& w);

// 1 when the glass's continue prompt takes the key: nothing else sees it, and its release continues.
int continuePromptTakes(int key, int pressed);

}  // namespace shell
