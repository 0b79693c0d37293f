// SPDX-FileCopyrightText: 2026 The br-ROVKA developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Controllers: SDL controller events to pad messages, and the mapping of pad messages to keys.
#include "platform/gamepad.h"

#include <SDL.h>

#include "platform/win.h"

namespace platform {

namespace {

// A pad button: the controller's button, its name in scripts and recordings, and the key it holds.
// The order is the buttons' numbering in pad messages.
struct PadButton {
  SDL_GameControllerButton sdl;
  const char* name;
  int key;
};
constexpr PadButton kButtons[kPadButtonCount] = {
    {SDL_CONTROLLER_BUTTON_A, "a", VK_SPACE},
    {SDL_CONTROLLER_BUTTON_B, "b", VK_DOWN},
    {SDL_CONTROLLER_BUTTON_X, "x", VK_RETURN},
    {SDL_CONTROLLER_BUTTON_Y, "y", 'Q'},
    {SDL_CONTROLLER_BUTTON_START, "start", VK_ESCAPE},
    {SDL_CONTROLLER_BUTTON_DPAD_UP, "up", VK_UP},
    {SDL_CONTROLLER_BUTTON_DPAD_DOWN, "down", VK_DOWN},
    {SDL_CONTROLLER_BUTTON_DPAD_LEFT, "left", VK_LEFT},
    {SDL_CONTROLLER_BUTTON_DPAD_RIGHT, "right", VK_RIGHT},
};

// An axis of the left stick, in pad-message order, and the arrow keys of its two directions.
struct StickAxis {
  SDL_GameControllerAxis sdl;
  int negativeKey;
  int positiveKey;
};
constexpr StickAxis kStickAxes[] = {
    {SDL_CONTROLLER_AXIS_LEFTX, VK_LEFT, VK_RIGHT},
    {SDL_CONTROLLER_AXIS_LEFTY, VK_UP, VK_DOWN},
};
constexpr int kStickAxisCount = static_cast<int>(sizeof kStickAxes / sizeof kStickAxes[0]);

// Everything on a controller that holds a key, a bit each: the buttons by their number, then the
// negative and the positive direction of each stick axis.
constexpr int kSourceCount = kPadButtonCount + 2 * kStickAxisCount;
constexpr int stickSource(int axis, bool positive) { return kPadButtonCount + 2 * axis + (positive ? 1 : 0); }
constexpr uint32_t stickBits(int axis) { return 3u << stickSource(axis, false); }

int sourceKey(int source) {
  if (source < kPadButtonCount) return kButtons[source].key;
  const StickAxis& axis = kStickAxes[(source - kPadButtonCount) / 2];
  return (source - kPadButtonCount) % 2 ? axis.positiveKey : axis.negativeKey;
}

struct OpenPad {
  SDL_GameController* controller = nullptr;
  SDL_JoystickID id = -1;
};

struct GamepadState {
  bool up = false;
  OpenPad pads[kMaxPads];       // a controller's slot is its pad number in pad messages
  uint32_t held[kMaxPads] = {};  // a bit per source of each pad number
  int keyHolders[256] = {};      // sources of all pads holding each key: one key press for all
};
GamepadState pads;

int findPad(SDL_JoystickID id) {
  for (int slot = 0; slot < kMaxPads; ++slot)
    if (pads.pads[slot].controller && pads.pads[slot].id == id) return slot;
  return -1;
}

void setSource(int pad, int source, bool down, GamepadKeySink sink) {
  uint32_t bit = 1u << source;
  uint32_t& held = pads.held[pad];
  if (((held & bit) != 0) == down) return;
  held = down ? (held | bit) : (held & ~bit);
  int key = sourceKey(source);
  int& holders = pads.keyHolders[key];
  if (down) {
    if (holders++ == 0) sink(WM_KEYDOWN, key);
  } else if (holders > 0 && --holders == 0) {
    sink(WM_KEYUP, key);
  }
}

// The direction bits an axis of the stick holds at value, given those it holds now. Each direction
// presses past one level and lets go below a lower one, so a stick resting near the threshold does
// not chatter.
uint32_t stickHolds(uint32_t held, int axis, int value) {
  uint32_t holds = 0;
  for (bool positive : {false, true}) {
    uint32_t bit = 1u << stickSource(axis, positive);
    int push = positive ? value : -value;
    if (push > ((held & bit) != 0 ? kStickReleaseLevel : kStickPressLevel)) holds |= bit;
  }
  return holds;
}

void addPad(int deviceIndex) {
  if (!SDL_IsGameController(deviceIndex)) return;
  SDL_GameController* c = SDL_GameControllerOpen(deviceIndex);
  if (!c) return;
  SDL_JoystickID id = SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(c));
  if (findPad(id) >= 0) {  // reported twice: keep the first
    SDL_GameControllerClose(c);
    return;
  }
  for (OpenPad& p : pads.pads) {
    if (p.controller) continue;
    p = OpenPad{c, id};
    return;
  }
  SDL_GameControllerClose(c);  // no room
}

int buttonOfSdl(int button) {
  for (int b = 0; b < kPadButtonCount; ++b)
    if (kButtons[b].sdl == button) return b;
  return -1;
}

int axisOfSdl(int axis) {
  for (int a = 0; a < kStickAxisCount; ++a)
    if (kStickAxes[a].sdl == axis) return a;
  return -1;
}

struct DecodedPad {
  int pad;
  PadInput kind;
  int control;
};

bool decode(uintptr_t wParam, DecodedPad& d) {
  d.pad = static_cast<int>(wParam & 0xF);
  int kind = static_cast<int>((wParam >> 4) & 0xF);
  d.kind = static_cast<PadInput>(kind);
  d.control = static_cast<int>((wParam >> 8) & 0xFF);
  if (d.pad >= kMaxPads || (wParam >> 16) != 0) return false;
  switch (d.kind) {
    case PadInput::Button: return d.control < kPadButtonCount;
    case PadInput::Stick: return d.control < kStickAxisCount;
    case PadInput::Unplug: return d.control == 0;
    default: return false;
  }
}

}  // namespace

uintptr_t padInput(int pad, PadInput kind, int control) {
  return static_cast<uintptr_t>(pad & 0xF) | (static_cast<uintptr_t>(kind) << 4) |
         (static_cast<uintptr_t>(control & 0xFF) << 8);
}

void openGamepads() {
  if (pads.up) return;
  pads = GamepadState{};
  pads.up = SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) == 0;
}

void closeGamepads() {
  if (!pads.up) return;
  for (OpenPad& p : pads.pads)
    if (p.controller) SDL_GameControllerClose(p.controller);
  pads = GamepadState{};
  SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
}

bool translateGamepadEvent(const SDL_Event& e, PadMessageSink post) {
  switch (e.type) {
    case SDL_CONTROLLERDEVICEADDED:
      if (pads.up) addPad(e.cdevice.which);
      return true;
    case SDL_CONTROLLERDEVICEREMOVED: {
      int slot = findPad(e.cdevice.which);
      if (slot < 0) return true;
      SDL_GameControllerClose(pads.pads[slot].controller);
      pads.pads[slot] = OpenPad{};
      // Its keys are let go when the message is taken, before any later controller event.
      if (pads.held[slot] != 0) post(padInput(slot, PadInput::Unplug, 0), 0);
      return true;
    }
    case SDL_CONTROLLERBUTTONDOWN:
    case SDL_CONTROLLERBUTTONUP: {
      int slot = findPad(e.cbutton.which);
      int button = buttonOfSdl(e.cbutton.button);
      if (slot >= 0 && button >= 0)
        post(padInput(slot, PadInput::Button, button), e.type == SDL_CONTROLLERBUTTONDOWN ? 1 : 0);
      return true;
    }
    case SDL_CONTROLLERAXISMOTION: {
      int slot = findPad(e.caxis.which);
      if (slot < 0) return true;
      // A stick reports every small motion; only those that press or let go a key become messages.
      int axis = axisOfSdl(e.caxis.axis);
      uint32_t held = pads.held[slot];
      if (axis >= 0 && stickHolds(held, axis, e.caxis.value) != (held & stickBits(axis)))
        post(padInput(slot, PadInput::Stick, axis), e.caxis.value);
      return true;
    }
    default:
      return false;
  }
}

void applyPadMessage(uintptr_t wParam, intptr_t lParam, GamepadKeySink sink) {
  DecodedPad d;
  if (!decode(wParam, d)) return;
  switch (d.kind) {
    case PadInput::Button:
      setSource(d.pad, d.control, lParam != 0, sink);
      break;
    case PadInput::Stick: {
      int value = static_cast<int>(lParam < -32768 ? -32768 : lParam > 32767 ? 32767 : lParam);
      uint32_t holds = stickHolds(pads.held[d.pad], d.control, value);
      for (bool positive : {false, true}) {
        int source = stickSource(d.control, positive);
        setSource(d.pad, source, (holds & (1u << source)) != 0, sink);
      }
      break;
    }
    case PadInput::Unplug:
      for (int s = 0; s < kSourceCount; ++s) setSource(d.pad, s, false, sink);
      break;
  }
}

int padButtonFromName(const std::string& name) {
  for (int b = 0; b < kPadButtonCount; ++b)
    if (name == kButtons[b].name) return b;
  return -1;
}

std::string formatPadMessage(uintptr_t wParam, intptr_t lParam) {
  DecodedPad d;
  if (!decode(wParam, d)) return {};
  std::string line = "pad ";
  if (d.pad != 0) line += std::to_string(d.pad) + " ";
  switch (d.kind) {
    case PadInput::Button: return line + (lParam ? "down " : "up ") + kButtons[d.control].name;
    case PadInput::Stick: return line + "stick " + (d.control == 0 ? "x " : "y ") + std::to_string(lParam);
    case PadInput::Unplug: return line + "unplug";
  }
  return {};
}

}  // namespace platform
