// Controllers: SDL controller events to pad messages, and the mapping of pad messages to keys.
#include "platform/gamepad.h"

#include <SDL.h>

#include "platform/platform.h"
#include "platform/win.h"

namespace platform {

namespace {

// Everything on a controller that holds a key.
enum Source : int {
  kDpadUp, kDpadDown, kDpadLeft, kDpadRight,
  kStickUp, kStickDown, kStickLeft, kStickRight,
  kButtonA, kButtonB, kButtonX, kButtonY, kButtonStart,
  kSourceCount,
};

constexpr int kSourceKeys[kSourceCount] = {
    VK_UP, VK_DOWN, VK_LEFT, VK_RIGHT,
    VK_UP, VK_DOWN, VK_LEFT, VK_RIGHT,
    VK_SPACE, VK_DOWN, VK_RETURN, 'Q', VK_ESCAPE,
};

// The buttons of pad messages, in their script order, and the source each holds.
constexpr const char* kButtonNames[kPadButtonCount] = {"a", "b", "x", "y", "start", "up", "down", "left", "right"};
constexpr int kButtonSources[kPadButtonCount] = {kButtonA, kButtonB, kButtonX, kButtonY, kButtonStart,
                                                 kDpadUp, kDpadDown, kDpadLeft, kDpadRight};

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
  int key = kSourceKeys[source];
  int& holders = pads.keyHolders[key];
  if (down) {
    if (holders++ == 0) sink(WM_KEYDOWN, key);
  } else if (holders > 0 && --holders == 0) {
    sink(WM_KEYUP, key);
  }
}

// One axis of the stick holds one of its two arrow keys, with a gap between press and release so
// a stick resting near the threshold does not chatter.
bool stickHolds(uint32_t held, int source, int value, int sign) {
  bool wasHeld = (held & (1u << source)) != 0;
  return sign * value > (wasHeld ? kStickReleaseLevel : kStickPressLevel);
}

void stickAxis(int pad, int negative, int positive, int value, GamepadKeySink sink) {
  uint32_t held = pads.held[pad];
  setSource(pad, negative, stickHolds(held, negative, value, -1), sink);
  setSource(pad, positive, stickHolds(held, positive, value, 1), sink);
}

// Whether the axis at value would press or let go one of its keys.
bool stickChanges(int pad, int negative, int positive, int value) {
  uint32_t held = pads.held[pad];
  auto is = [&](int source) { return (held & (1u << source)) != 0; };
  return stickHolds(held, negative, value, -1) != is(negative) || stickHolds(held, positive, value, 1) != is(positive);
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
  switch (button) {
    case SDL_CONTROLLER_BUTTON_A: return 0;
    case SDL_CONTROLLER_BUTTON_B: return 1;
    case SDL_CONTROLLER_BUTTON_X: return 2;
    case SDL_CONTROLLER_BUTTON_Y: return 3;
    case SDL_CONTROLLER_BUTTON_START: return 4;
    case SDL_CONTROLLER_BUTTON_DPAD_UP: return 5;
    case SDL_CONTROLLER_BUTTON_DPAD_DOWN: return 6;
    case SDL_CONTROLLER_BUTTON_DPAD_LEFT: return 7;
    case SDL_CONTROLLER_BUTTON_DPAD_RIGHT: return 8;
    default: return -1;
  }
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
    case PadInput::Stick: return d.control < 2;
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
  pinLoadedLibraries();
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
      if (e.caxis.axis == SDL_CONTROLLER_AXIS_LEFTX && stickChanges(slot, kStickLeft, kStickRight, e.caxis.value))
        post(padInput(slot, PadInput::Stick, 0), e.caxis.value);
      else if (e.caxis.axis == SDL_CONTROLLER_AXIS_LEFTY && stickChanges(slot, kStickUp, kStickDown, e.caxis.value))
        post(padInput(slot, PadInput::Stick, 1), e.caxis.value);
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
      setSource(d.pad, kButtonSources[d.control], lParam != 0, sink);
      break;
    case PadInput::Stick: {
      int value = static_cast<int>(lParam < -32768 ? -32768 : lParam > 32767 ? 32767 : lParam);
      if (d.control == 0) stickAxis(d.pad, kStickLeft, kStickRight, value, sink);
      else stickAxis(d.pad, kStickUp, kStickDown, value, sink);
      break;
    }
    case PadInput::Unplug:
      for (int s = 0; s < kSourceCount; ++s) setSource(d.pad, s, false, sink);
      break;
  }
}

int padButtonFromName(const std::string& name) {
  for (int b = 0; b < kPadButtonCount; ++b)
    if (name == kButtonNames[b]) return b;
  return -1;
}

std::string formatPadMessage(uintptr_t wParam, intptr_t lParam) {
  DecodedPad d;
  if (!decode(wParam, d)) return {};
  std::string line = "pad ";
  if (d.pad != 0) line += std::to_string(d.pad) + " ";
  switch (d.kind) {
    case PadInput::Button: return line + (lParam ? "down " : "up ") + kButtonNames[d.control];
    case PadInput::Stick: return line + "stick " + (d.control == 0 ? "x " : "y ") + std::to_string(lParam);
    case PadInput::Unplug: return line + "unplug";
  }
  return {};
}

}  // namespace platform
