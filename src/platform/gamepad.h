// SPDX-FileCopyrightText: 2026 The br-ROVKA developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Game controllers inside the platform layer: the D-pad, the left stick and the face buttons reach
// the game as the virtual keys of the keyboard, and controllers may come and go while it runs.
// A controller's input first becomes a pad message (what the player did on which controller), so
// scripts and recordings drive the same mapping a real controller goes through.
#pragma once

#include <cstdint>
#include <string>

union SDL_Event;

namespace platform {

// Mapping to keys: D-pad and left stick = the arrow keys, A = Space (turn), B = Down (drop),
// X = Enter, Y = Q (stored piece), Start = Escape.
inline constexpr int kStickPressLevel = 16000;    // a stick pushed past this holds its arrow key
inline constexpr int kStickReleaseLevel = 12000;  // and lets go below this
inline constexpr int kMaxPads = 8;

// The private message that carries one controller input: wParam from padInput, lParam the value
// (1 pressed / 0 released for a button, the position -32768..32767 for a stick axis).
inline constexpr uint32_t kPadMessage = 0x8000 + 0x47;  // in the application's message range

enum class PadInput : int { Button = 1, Stick = 2, Unplug = 3 };
// Buttons: 0..8 = a, b, x, y, start, up, down, left, right (the last four the D-pad).
inline constexpr int kPadButtonCount = 9;
// Stick axes: 0 = x (left negative), 1 = y (up negative).
uintptr_t padInput(int pad, PadInput kind, int control);

// Brings up the controller subsystem; controllers already attached then arrive as added.
void openGamepads();
void closeGamepads();
// Key messages for the game: WM_KEYDOWN / WM_KEYUP with a virtual key.
using GamepadKeySink = void (*)(uint32_t message, int virtualKey);
// Pad messages (wParam, lParam) for the queue.
using PadMessageSink = void (*)(uintptr_t wParam, intptr_t lParam);
// Handles a controller event (attach, detach, button, axis) by posting a pad message for each input
// that may change a key; false when e is something else.
bool translateGamepadEvent(const SDL_Event& e, PadMessageSink post);
// Runs a pad message through the mapping: the keys it presses or lets go.
void applyPadMessage(uintptr_t wParam, intptr_t lParam, GamepadKeySink sink);

// Script words: "a", "start", "up" ... for buttons, -1 when unknown.
int padButtonFromName(const std::string& name);
// The script command of a pad message without its frame: "pad down a", "pad 1 stick x -20000",
// "pad unplug"; empty when the message is malformed.
std::string formatPadMessage(uintptr_t wParam, intptr_t lParam);

}  // namespace platform
