// SPDX-FileCopyrightText: 2026 The br-ROVKA developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Window-message, virtual-key and message-box constants with the values the game's files store.
#pragma once

#include <cstdint>

namespace platform {

// Window messages.
inline constexpr uint32_t WM_CREATE = 0x0001;
inline constexpr uint32_t WM_DESTROY = 0x0002;
inline constexpr uint32_t WM_SIZE = 0x0005;
// The state sits in the low word of wParam and the minimised flag in the high word, so take
// lowWord before comparing with the WA_ values: 0x10001 is active and minimised.
inline constexpr uint32_t WM_ACTIVATE = 0x0006;
inline constexpr uint32_t WM_SETFOCUS = 0x0007;
inline constexpr uint32_t WM_KILLFOCUS = 0x0008;
inline constexpr uint32_t WM_CLOSE = 0x0010;
inline constexpr uint32_t WM_KEYDOWN = 0x0100;
inline constexpr uint32_t WM_KEYUP = 0x0101;
// Carries a character code, not a virtual key as WM_KEYDOWN does.
inline constexpr uint32_t WM_CHAR = 0x0102;
// Sent in place of WM_KEYDOWN while Alt is held, so a handler of plain keys alone misses Alt
// combinations.
inline constexpr uint32_t WM_SYSKEYDOWN = 0x0104;
inline constexpr uint32_t WM_SYSKEYUP = 0x0105;
inline constexpr uint32_t WM_SYSCOMMAND = 0x0112;
inline constexpr uint32_t WM_MOUSEMOVE = 0x0200;
inline constexpr uint32_t WM_LBUTTONDOWN = 0x0201;
inline constexpr uint32_t WM_LBUTTONUP = 0x0202;
inline constexpr uint32_t WM_RBUTTONDOWN = 0x0204;
inline constexpr uint32_t WM_RBUTTONUP = 0x0205;
inline constexpr uint32_t WM_MBUTTONDOWN = 0x0207;
inline constexpr uint32_t WM_MBUTTONUP = 0x0208;
// The signed delta is in the high word of wParam; read it with signedHighWord.
inline constexpr uint32_t WM_MOUSEWHEEL = 0x020A;

// WM_SIZE kinds, WM_ACTIVATE states.
inline constexpr uintptr_t SIZE_RESTORED = 0;
inline constexpr uintptr_t SIZE_MINIMIZED = 1;
inline constexpr uintptr_t SIZE_MAXIMIZED = 2;
inline constexpr uintptr_t WA_INACTIVE = 0;
inline constexpr uintptr_t WA_ACTIVE = 1;

// WM_SYSCOMMAND commands.
inline constexpr uintptr_t SC_SIZE = 0xF000;
// These codes end in a zero hex digit because Windows uses the low four bits of wParam itself;
// mask with 0xFFF0 before comparing.
inline constexpr uintptr_t SC_MOVE = 0xF010;
inline constexpr uintptr_t SC_MINIMIZE = 0xF020;
inline constexpr uintptr_t SC_MAXIMIZE = 0xF030;
inline constexpr uintptr_t SC_CLOSE = 0xF060;
inline constexpr uintptr_t SC_KEYMENU = 0xF100;
inline constexpr uintptr_t SC_RESTORE = 0xF120;
inline constexpr uintptr_t SC_SCREENSAVE = 0xF140;
inline constexpr uintptr_t SC_HOTKEY = 0xF150;
inline constexpr uintptr_t SC_MONITORPOWER = 0xF170;
inline constexpr uintptr_t SC_CONTEXTHELP = 0xF180;

// Virtual-key codes (letters and digits are their ASCII capitals).
inline constexpr int VK_LBUTTON = 0x01;
inline constexpr int VK_RBUTTON = 0x02;
inline constexpr int VK_MBUTTON = 0x04;
inline constexpr int VK_BACK = 0x08;
inline constexpr int VK_TAB = 0x09;
inline constexpr int VK_RETURN = 0x0D;
inline constexpr int VK_SHIFT = 0x10;
inline constexpr int VK_CONTROL = 0x11;
// The Alt key; deliverScriptInput follows it to choose between plain and system key messages.
inline constexpr int VK_MENU = 0x12;
inline constexpr int VK_PAUSE = 0x13;
inline constexpr int VK_CAPITAL = 0x14;
inline constexpr int VK_ESCAPE = 0x1B;
inline constexpr int VK_SPACE = 0x20;
inline constexpr int VK_PRIOR = 0x21;
inline constexpr int VK_NEXT = 0x22;
inline constexpr int VK_END = 0x23;
inline constexpr int VK_HOME = 0x24;
inline constexpr int VK_LEFT = 0x25;
inline constexpr int VK_UP = 0x26;
inline constexpr int VK_RIGHT = 0x27;
inline constexpr int VK_DOWN = 0x28;
inline constexpr int VK_SNAPSHOT = 0x2C;
inline constexpr int VK_INSERT = 0x2D;
inline constexpr int VK_DELETE = 0x2E;
// The keypad digits run on from here: 5 is VK_NUMPAD0 + 5, or 0x65.
inline constexpr int VK_NUMPAD0 = 0x60;
inline constexpr int VK_MULTIPLY = 0x6A;
inline constexpr int VK_ADD = 0x6B;
inline constexpr int VK_SUBTRACT = 0x6D;
inline constexpr int VK_DECIMAL = 0x6E;
inline constexpr int VK_DIVIDE = 0x6F;
// Function keys are consecutive, so F5 is VK_F1 + 4, or 0x74.
inline constexpr int VK_F1 = 0x70;
inline constexpr int VK_F2 = 0x71;
inline constexpr int VK_F4 = 0x73;
inline constexpr int VK_F12 = 0x7B;
inline constexpr int VK_NUMLOCK = 0x90;
inline constexpr int VK_SCROLL = 0x91;
// The character on an OEM key depends on the keyboard layout.
inline constexpr int VK_OEM_1 = 0xBA;
inline constexpr int VK_OEM_PLUS = 0xBB;
inline constexpr int VK_OEM_COMMA = 0xBC;
inline constexpr int VK_OEM_MINUS = 0xBD;
inline constexpr int VK_OEM_PERIOD = 0xBE;
inline constexpr int VK_OEM_2 = 0xBF;
inline constexpr int VK_OEM_3 = 0xC0;
inline constexpr int VK_OEM_4 = 0xDB;
inline constexpr int VK_OEM_5 = 0xDC;
inline constexpr int VK_OEM_6 = 0xDD;
inline constexpr int VK_OEM_7 = 0xDE;

// Message-box kinds and answers.
inline constexpr int MB_OK = 0x00;
// Buttons use the low hex digit and icons the next, so one of each combines with |: a yes/no
// question is 0x24.
inline constexpr int MB_YESNO = 0x04;
inline constexpr int MB_ICONERROR = 0x10;
inline constexpr int MB_ICONQUESTION = 0x20;
// Icons are values, not single flags: 0x30 equals error | question, so compare kind & 0xF0 as a
// whole.
inline constexpr int MB_ICONWARNING = 0x30;
inline constexpr int MB_ICONINFORMATION = 0x40;
inline constexpr int IDOK = 1;
inline constexpr int IDYES = 6;
// Both answers are nonzero, so compare with IDYES rather than testing for truth.
inline constexpr int IDNO = 7;

// Packs two 16-bit values as Windows does for lParam and wParam.
constexpr intptr_t makeLong(int low, int high) {
  // Each half is cut to 16 bits, so 70000 would come back as 4464. Going through uint32_t keeps
  // the upper half of a 64-bit result zero: makeLong(0, -120) is 0xFF880000, not a negative
  // number.
  return static_cast<intptr_t>(static_cast<uint32_t>((low & 0xFFFF) | ((high & 0xFFFF) << 16)));
}
// Unsigned, 0..65535, for states and flags; coordinates and wheel deltas need the signed forms.
constexpr int lowWord(intptr_t v) { return static_cast<int>(v & 0xFFFF); }
constexpr int highWord(intptr_t v) { return static_cast<int>((v >> 16) & 0xFFFF); }
// The int16_t cast restores the sign: a high word of 0xFF88 gives -120, where highWord gives
// 65416.
constexpr int signedHighWord(intptr_t v) { return static_cast<int16_t>(static_cast<uint16_t>((v >> 16) & 0xFFFF)); }
// For x coordinates, which can be negative: 0xFFFB gives -5.
constexpr int signedLowWord(intptr_t v) { return static_cast<int16_t>(static_cast<uint16_t>(v & 0xFFFF)); }

// Virtual-key code for a name ("VK_LEFT", "A", "65"); -1 when unknown.
int virtualKeyFromName(const char* name);
// Name of a virtual-key code for recorded scripts ("VK_LEFT", "A"), or its number.
const char* virtualKeyName(int code, char* buffer, int bufferSize);

}  // namespace platform
