// Raw input: the window procedure, the key-state table and the cursor.
#pragma once

#include <cstdint>

#include "platform/platform.h"

namespace shell {

struct KeyState {
  int keyDown[256] = {};  // 1 while the key or mouse button (1 left, 2 right, 4 middle) is down
};
extern KeyState keys;

// Event counters of the mouse gesture pad, shown by the debug overlay.
struct ButtonCounters {
  int longPressSteps = 0;
  int clickHoldSteps = 0;
  int clicks = 0;
  int doubleClicks = 0;
  int longPressesEnded = 0;
  int clickHoldsEnded = 0;
  int longPressRepeats = 0;
  int clickHoldRepeats = 0;
};
struct GestureCounters {
  ButtonCounters buttons[3];  // left, right, middle
  int rightHoldMs = 0;
  int middleIgnoring = 0;
  int wheelBack = 0;
  int wheelForward = 0;
};
extern GestureCounters gestureCounters;

intptr_t windowProc(platform::WindowHandle window, uint32_t message, uintptr_t wParam, intptr_t lParam);
void clearKeyState();
// Reads the cursor into cursorX, cursorY (window pixels, y upward from the bottom edge).
void readCursor();

}  // namespace shell
