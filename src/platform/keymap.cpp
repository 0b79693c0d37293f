// SPDX-FileCopyrightText: 2026 The br-ROVKA developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Physical keys to Windows virtual-key codes, and the key names scripts use.
#include <SDL.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "platform/win.h"

namespace platform {

// Turns key positions into the key codes the game's messages carry, and converts those codes to
// and from text. translateKey in platform.cpp calls the scancode mapping for each key event, drops
// a result of 0 or less, and builds the key message from the rest. The two name functions share
// one table and handle letters and digits ahead of it. Nothing here keeps state, so calls may come
// in any order.
int virtualKeyFromScancode(SDL_Scancode code) {
  if (code >= SDL_SCANCODE_A && code <= SDL_SCANCODE_Z) return 'A' + (code - SDL_SCANCODE_A);
  if (code >= SDL_SCANCODE_1 && code <= SDL_SCANCODE_9) return '1' + (code - SDL_SCANCODE_1);
  if (code >= SDL_SCANCODE_F1 && code <= SDL_SCANCODE_F12) return VK_F1 + (code - SDL_SCANCODE_F1);
  // VK_NUMPAD0 stands before keypad 1, hence the extra 1: keypad 7 gives 0x60 + 1 + 6 = 0x67.
  if (code >= SDL_SCANCODE_KP_1 && code <= SDL_SCANCODE_KP_9) return VK_NUMPAD0 + 1 + (code - SDL_SCANCODE_KP_1);
  switch (code) {
    // SDL numbers 0 after 9, in the main row and on the keypad alike, so neither zero fits the
    // range arithmetic above.
    case SDL_SCANCODE_0: return '0';
    case SDL_SCANCODE_KP_0: return VK_NUMPAD0;
    case SDL_SCANCODE_RETURN: case SDL_SCANCODE_KP_ENTER: return VK_RETURN;
    case SDL_SCANCODE_ESCAPE: return VK_ESCAPE;
    case SDL_SCANCODE_BACKSPACE: return VK_BACK;
    case SDL_SCANCODE_TAB: return VK_TAB;
    case SDL_SCANCODE_SPACE: return VK_SPACE;
    case SDL_SCANCODE_LEFT: return VK_LEFT;
    case SDL_SCANCODE_RIGHT: return VK_RIGHT;
    case SDL_SCANCODE_UP: return VK_UP;
    case SDL_SCANCODE_DOWN: return VK_DOWN;
    case SDL_SCANCODE_PAGEUP: return VK_PRIOR;
    case SDL_SCANCODE_PAGEDOWN: return VK_NEXT;
    case SDL_SCANCODE_HOME: return VK_HOME;
    case SDL_SCANCODE_END: return VK_END;
    case SDL_SCANCODE_INSERT: return VK_INSERT;
    case SDL_SCANCODE_DELETE: return VK_DELETE;
    // Left and right modifiers share one code; only the scancode that translateKey packs into
    // lParam still tells them apart.
    case SDL_SCANCODE_LSHIFT: case SDL_SCANCODE_RSHIFT: return VK_SHIFT;
    case SDL_SCANCODE_LCTRL: case SDL_SCANCODE_RCTRL: return VK_CONTROL;
    case SDL_SCANCODE_LALT: case SDL_SCANCODE_RALT: return VK_MENU;
    case SDL_SCANCODE_PAUSE: return VK_PAUSE;
    case SDL_SCANCODE_CAPSLOCK: return VK_CAPITAL;
    case SDL_SCANCODE_PRINTSCREEN: return VK_SNAPSHOT;
    case SDL_SCANCODE_NUMLOCKCLEAR: return VK_NUMLOCK;
    case SDL_SCANCODE_SCROLLLOCK: return VK_SCROLL;
    case SDL_SCANCODE_KP_MULTIPLY: return VK_MULTIPLY;
    case SDL_SCANCODE_KP_PLUS: return VK_ADD;
    case SDL_SCANCODE_KP_MINUS: return VK_SUBTRACT;
    case SDL_SCANCODE_KP_PERIOD: return VK_DECIMAL;
    case SDL_SCANCODE_KP_DIVIDE: return VK_DIVIDE;
    case SDL_SCANCODE_SEMICOLON: return VK_OEM_1;
    case SDL_SCANCODE_EQUALS: return VK_OEM_PLUS;
    case SDL_SCANCODE_COMMA: return VK_OEM_COMMA;
    case SDL_SCANCODE_MINUS: return VK_OEM_MINUS;
    case SDL_SCANCODE_PERIOD: return VK_OEM_PERIOD;
    case SDL_SCANCODE_SLASH: return VK_OEM_2;
    case SDL_SCANCODE_GRAVE: return VK_OEM_3;
    case SDL_SCANCODE_LEFTBRACKET: return VK_OEM_4;
    case SDL_SCANCODE_BACKSLASH: return VK_OEM_5;
    case SDL_SCANCODE_RIGHTBRACKET: return VK_OEM_6;
    case SDL_SCANCODE_APOSTROPHE: return VK_OEM_7;
    default: return 0;
  }
}

struct KeyName {
  const char* name;
  int code;
};

// Searched from the top in both directions, so a repeated name or code would resolve to its first
// entry. Letters and digits need no rows.
static constexpr KeyName kKeyNames[] = {
    {"VK_LBUTTON", VK_LBUTTON}, {"VK_RBUTTON", VK_RBUTTON}, {"VK_MBUTTON", VK_MBUTTON},
    {"VK_BACK", VK_BACK},       {"VK_TAB", VK_TAB},         {"VK_RETURN", VK_RETURN},
    {"VK_SHIFT", VK_SHIFT},     {"VK_CONTROL", VK_CONTROL}, {"VK_MENU", VK_MENU},
    {"VK_PAUSE", VK_PAUSE},     {"VK_CAPITAL", VK_CAPITAL}, {"VK_ESCAPE", VK_ESCAPE},
    {"VK_SPACE", VK_SPACE},     {"VK_PRIOR", VK_PRIOR},     {"VK_NEXT", VK_NEXT},
    {"VK_END", VK_END},         {"VK_HOME", VK_HOME},       {"VK_LEFT", VK_LEFT},
    {"VK_UP", VK_UP},           {"VK_RIGHT", VK_RIGHT},     {"VK_DOWN", VK_DOWN},
    {"VK_SNAPSHOT", VK_SNAPSHOT}, {"VK_INSERT", VK_INSERT}, {"VK_DELETE", VK_DELETE},
    {"VK_NUMPAD0", 0x60}, {"VK_NUMPAD1", 0x61}, {"VK_NUMPAD2", 0x62}, {"VK_NUMPAD3", 0x63},
    {"VK_NUMPAD4", 0x64}, {"VK_NUMPAD5", 0x65}, {"VK_NUMPAD6", 0x66}, {"VK_NUMPAD7", 0x67},
    {"VK_NUMPAD8", 0x68}, {"VK_NUMPAD9", 0x69}, {"VK_MULTIPLY", VK_MULTIPLY}, {"VK_ADD", VK_ADD},
    {"VK_SUBTRACT", VK_SUBTRACT}, {"VK_DECIMAL", VK_DECIMAL}, {"VK_DIVIDE", VK_DIVIDE},
    {"VK_F1", 0x70}, {"VK_F2", 0x71}, {"VK_F3", 0x72}, {"VK_F4", 0x73}, {"VK_F5", 0x74},
    {"VK_F6", 0x75}, {"VK_F7", 0x76}, {"VK_F8", 0x77}, {"VK_F9", 0x78}, {"VK_F10", 0x79},
    {"VK_F11", 0x7A}, {"VK_F12", 0x7B}, {"VK_NUMLOCK", VK_NUMLOCK}, {"VK_SCROLL", VK_SCROLL},
    {"VK_OEM_1", VK_OEM_1}, {"VK_OEM_PLUS", VK_OEM_PLUS}, {"VK_OEM_COMMA", VK_OEM_COMMA},
    {"VK_OEM_MINUS", VK_OEM_MINUS}, {"VK_OEM_PERIOD", VK_OEM_PERIOD}, {"VK_OEM_2", VK_OEM_2},
    {"VK_OEM_3", VK_OEM_3}, {"VK_OEM_4", VK_OEM_4}, {"VK_OEM_5", VK_OEM_5}, {"VK_OEM_6", VK_OEM_6},
    {"VK_OEM_7", VK_OEM_7},
};

int virtualKeyFromName(const char* name) {
  // Without the empty check, strtol would read "" as 0 and stop at the terminator, making it pass
  // as code 0.
  if (!name || !name[0]) return -1;
  // A lone digit names its key, not a code: "5" gives 53, the character '5'.
  if (name[1] == 0 && ((name[0] >= 'A' && name[0] <= 'Z') || (name[0] >= '0' && name[0] <= '9'))) return name[0];
  // Lower case must be raised because its character values belong to other keys: 'a' is 0x61,
  // which is VK_NUMPAD1.
  if (name[1] == 0 && name[0] >= 'a' && name[0] <= 'z') return name[0] - 'a' + 'A';
  for (const KeyName& k : kKeyNames)
    if (std::strcmp(k.name, name) == 0) return k.code;
  char* end = nullptr;
  // Base 0 also takes hex and octal, so "0x25" and "37" both give VK_LEFT. Trailing characters or
  // a value outside 0..255 end in -1.
  long v = std::strtol(name, &end, 0);
  if (end && *end == 0 && v >= 0 && v <= 255) return static_cast<int>(v);
  return -1;
}

// Callers must use the returned pointer, not the buffer: a table name comes back as a static
// string and leaves the buffer untouched. Otherwise the result lives only as long as the buffer
// does.
const char* virtualKeyName(int code, char* buffer, int bufferSize) {
  if ((code >= 'A' && code <= 'Z') || (code >= '0' && code <= '9')) {
    std::snprintf(buffer, static_cast<std::size_t>(bufferSize), "%c", code);
    return buffer;
  }
  for (const KeyName& k : kKeyNames)
    if (k.code == code) return k.name;
  // A code without a name becomes decimal text, which needs up to four bytes for 0..255 with the
  // terminator; a smaller buffer cuts it short.
  std::snprintf(buffer, static_cast<std::size_t>(bufferSize), "%d", code);
  return buffer;
}

}  // namespace platform
