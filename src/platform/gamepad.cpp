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

constexpr int kMaxPads = 8;

struct OpenPad {
  SDL_GameController* controller = nullptr;
  SDL_JoystickID id = -1;
  uint32_t held = 0;  // a bit per source
};

struct GamepadState {
  bool up = false;
  OpenPad pads[kMaxPads];
  int keyHolders[256] = {};  // sources of all controllers holding each key: one key press for all
};
GamepadState pads;

OpenPad* findPad(SDL_JoystickID id) {
  for (OpenPad& p : pads.pads)
    if (p.controller && p.id == id) return &p;
  return nullptr;
}

void setSource(OpenPad& p, int source, bool down, GamepadKeySink sink) {
  uint32_t bit = 1u << source;
  if (((p.held & bit) != 0) == down) return;
  p.held = down ? (p.held | bit) : (p.held & ~bit);
  int key = kSourceKeys[source];
  int& holders = pads.keyHolders[key];
  if (down) {
    if (holders++ == 0) sink(WM_KEYDOWN, key);
  } else if (holders > 0 && --holders == 0) {
    sink(WM_KEYUP, key);
  }
}

void releaseAll(OpenPad& p, GamepadKeySink sink) {
  for (int s = 0; s < kSourceCount; ++s) setSource(p, s, false, sink);
}

void addPad(int deviceIndex) {
  if (!SDL_IsGameController(deviceIndex)) return;
  SDL_GameController* c = SDL_GameControllerOpen(deviceIndex);
  if (!c) return;
  SDL_JoystickID id = SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(c));
  if (findPad(id)) {  // reported twice: keep the first
    SDL_GameControllerClose(c);
    return;
  }
  for (OpenPad& p : pads.pads) {
    if (p.controller) continue;
    p = OpenPad{c, id, 0};
    return;
  }
  SDL_GameControllerClose(c);  // no room
}

void removePad(SDL_JoystickID id, GamepadKeySink sink) {
  OpenPad* p = findPad(id);
  if (!p) return;
  releaseAll(*p, sink);
  SDL_GameControllerClose(p->controller);
  *p = OpenPad{};
}

int buttonSource(int button) {
  switch (button) {
    case SDL_CONTROLLER_BUTTON_DPAD_UP: return kDpadUp;
    case SDL_CONTROLLER_BUTTON_DPAD_DOWN: return kDpadDown;
    case SDL_CONTROLLER_BUTTON_DPAD_LEFT: return kDpadLeft;
    case SDL_CONTROLLER_BUTTON_DPAD_RIGHT: return kDpadRight;
    case SDL_CONTROLLER_BUTTON_A: return kButtonA;
    case SDL_CONTROLLER_BUTTON_B: return kButtonB;
    case SDL_CONTROLLER_BUTTON_X: return kButtonX;
    case SDL_CONTROLLER_BUTTON_Y: return kButtonY;
    case SDL_CONTROLLER_BUTTON_START: return kButtonStart;
    default: return -1;
  }
}

// One axis of the stick holds one of its two arrow keys, with a gap between press and release so
// a stick resting near the threshold does not chatter.
void stickAxis(OpenPad& p, int negative, int positive, int value, GamepadKeySink sink) {
  bool negativeHeld = (p.held & (1u << negative)) != 0;
  bool positiveHeld = (p.held & (1u << positive)) != 0;
  setSource(p, negative, negativeHeld ? value < -kStickReleaseLevel : value < -kStickPressLevel, sink);
  setSource(p, positive, positiveHeld ? value > kStickReleaseLevel : value > kStickPressLevel, sink);
}

}  // namespace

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

bool translateGamepadEvent(const SDL_Event& e, GamepadKeySink sink) {
  switch (e.type) {
    case SDL_CONTROLLERDEVICEADDED:
      if (pads.up) addPad(e.cdevice.which);
      return true;
    case SDL_CONTROLLERDEVICEREMOVED:
      removePad(e.cdevice.which, sink);
      return true;
    case SDL_CONTROLLERBUTTONDOWN:
    case SDL_CONTROLLERBUTTONUP: {
      OpenPad* p = findPad(e.cbutton.which);
      int source = buttonSource(e.cbutton.button);
      if (p && source >= 0) setSource(*p, source, e.type == SDL_CONTROLLERBUTTONDOWN, sink);
      return true;
    }
    case SDL_CONTROLLERAXISMOTION: {
      OpenPad* p = findPad(e.caxis.which);
      if (!p) return true;
      if (e.caxis.axis == SDL_CONTROLLER_AXIS_LEFTX) stickAxis(*p, kStickLeft, kStickRight, e.caxis.value, sink);
      else if (e.caxis.axis == SDL_CONTROLLER_AXIS_LEFTY) stickAxis(*p, kStickUp, kStickDown, e.caxis.value, sink);
      return true;
    }
    default:
      return false;
  }
}

}  // namespace platform
