// Game controllers inside the platform layer: the D-pad, the left stick and the face buttons reach
// the game as the virtual keys of the keyboard, and controllers may come and go while it runs.
#pragma once

#include <cstdint>

union SDL_Event;

namespace platform {

// Mapping to keys: D-pad and left stick = the arrow keys, A = Space (turn), B = Down (drop),
// X = Enter, Y = Q (stored piece), Start = Escape.
inline constexpr int kStickPressLevel = 16000;    // a stick pushed past this holds its arrow key
inline constexpr int kStickReleaseLevel = 12000;  // and lets go below this

// Brings up the controller subsystem; controllers already attached then arrive as added.
void openGamepads();
void closeGamepads();
// Key messages for the game: WM_KEYDOWN / WM_KEYUP with a virtual key.
using GamepadKeySink = void (*)(uint32_t message, int virtualKey);
// Handles a controller event (attach, detach, button, axis); false when e is something else.
bool translateGamepadEvent(const SDL_Event& e, GamepadKeySink sink);

}  // namespace platform
