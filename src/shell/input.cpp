#include "shell/input.h"

#include "shell/shell.h"
#include "shell/window.h"

namespace shell {

using namespace platform;

KeyState keys;
GestureCounters gestureCounters;

void clearKeyState() { keys = KeyState{}; }

static void setKey(uintptr_t code, int down) {
  if (code < 256) keys.keyDown[code] = down;
}

intptr_t windowProc(WindowHandle window, uint32_t message, uintptr_t wParam, intptr_t lParam) {
  switch (message) {
    case WM_CREATE:
    case WM_DESTROY:
      return 0;
    case WM_CLOSE:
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
      setKey(wParam, 1);
      return 0;
    case WM_KEYUP:
      setKey(wParam, 0);
      if (wParam == static_cast<uintptr_t>(VK_F2)) shell.debugOverlayOn = !shell.debugOverlayOn;
      return 0;
    case WM_SYSCOMMAND:
      switch (wParam & 0xFFF0) {
        case SC_SIZE: case SC_MOVE: case SC_MAXIMIZE: case SC_KEYMENU: case SC_SCREENSAVE:
        case SC_HOTKEY: case SC_MONITORPOWER: case SC_CONTEXTHELP:
          return 0;
        default:
          return defWindowProc(window, message, wParam, lParam);
      }
    case WM_LBUTTONDOWN: setKey(VK_LBUTTON, 1); return 0;
    case WM_LBUTTONUP: setKey(VK_LBUTTON, 0); return 0;
    case WM_RBUTTONDOWN: setKey(VK_RBUTTON, 1); return 0;
    case WM_RBUTTONUP: setKey(VK_RBUTTON, 0); return 0;
    case WM_MBUTTONDOWN: setKey(VK_MBUTTON, 1); return 0;
    case WM_MBUTTONUP: setKey(VK_MBUTTON, 0); return 0;
    default:
      return defWindowProc(window, message, wParam, lParam);
  }
}

void readCursor() {
  int x = 0, y = 0;
  getCursorPos(x, y);
  screenToClient(glWindow.windowHandle, x, y);
  shell.cursorX = x;
  shell.cursorY = glWindow.windowHeight - y;
}

}  // namespace shell
