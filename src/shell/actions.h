// SPDX-FileCopyrightText: 2026 The br-ROVKA developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Input actions: the table of thirteen key-bound actions read from "res/base/sig.txt", and their
// evaluation once a frame against the key-state table (held, timed presses, release, chords,
// auto-repeat, cycles, cooldowns and group arbitration).
#pragma once

#include <cstdint>
#include <cstdio>

namespace shell {

inline constexpr int kActionCount = 13;      // the table; the thirteenth stays disabled
inline constexpr int kDefinedActions = 12;   // definitions in the file, in table order
inline constexpr int kDisabledCooldownMs = 9000555;
inline constexpr const char* kActionFile = "res/base/sig.txt";

// Table positions the screens read.
enum ActionSlot : int {
  kActionPause = 0,        // keyboard pause of the glass
  kActionClick = 1,        // the pointer click: 1, 2 or 3 presses
  kActionSecondClick = 2,  // right button
  kActionLeft = 3,
  kActionRight = 4,
  kActionRotate = 5,
  kActionDrop = 6,
  kActionUp = 7,           // selection up
  kActionDown = 8,         // selection down
  kActionPress = 9,        // press the selected widget
  kActionStoredPiece = 10, // the stored piece of variant 3
  kActionCancel = 11,      // the keyboard's second click
};

enum TriggerType : int { kHeld = 0, kTimedPresses = 1, kOnRelease = 2, kChord = 3, kThreeKeyChord = 4 };

struct InputAction {
  int enabled = 0;
  int armed = 0;
  int errorCode = 0;  // 0 valid, 1 no key, 2/3 chord without first / with only its first key, 4/5 three-key chord
  int cooldownMs = 0;
  int group = 0;      // 1..199 arbitration group, 0 none
  int priority = 0;
  int triggerType = kHeld;
  int key1 = 0, key2 = 0, key3 = 0;
  int exclusive = 0;  // keys consumed by a chord do not count
  int extra = 0;
  int ignoreSingle = 0;
  int cycleValue = 0;
  int cycleMax = 0;
  int cycleMode = 0;  // 0 wrap, 1 stop at the top, 2 bounce
  int repeatDelayMs = 0;
  int repeatLimit = 0;
  int cycleDirection = 1;
  uint32_t repeatStartTick = 0;
  int repeatCount = 0;
  int pressWindowMs = 0;
  int secondWindowMs = 0;
  int firstWindowLeft = 0;
  int secondWindowLeft = 0;
  int cooldownLeft = 0;
  int heldMs = 0;
  int fired = 0;  // this frame: 0 nothing, 1 fired or single press, 2 double, 3 triple
  int x1 = 0, y1 = 0, x2 = 0, y2 = 0, x3 = 0, y3 = 0;
  int waitRelease = 0;
  char name[12] = {};
};

struct ActionTable {
  InputAction actions[kActionCount];
  int consumedKey[256] = {};  // keys a chord holds this frame
};
extern ActionTable actionTable;

inline InputAction& action(int slot) { return actionTable.actions[slot]; }
inline int actionFired(int slot) { return slot >= 0 && slot < kActionCount ? actionTable.actions[slot].fired : 0; }

// Reads one ten-line definition from stream into action.
void loadActionDefinition(InputAction& action, FILE* stream);
// Clears the table and reads the twelve definitions of path; 0 when the file cannot be opened.
int loadActionDefinitions(const char* path);
// Evaluates the actions first..last of the table (inclusive) against this frame's keys.
void evaluateActions(int first, int last);
// A frame without the input phase (the glass while the window has no focus) fires nothing, so the
// pointer routing never sees the last focused frame's click again.
void clearFiredActions();
// Both screen frames: the whole table.
inline void evaluateAllActions() { evaluateActions(0, kActionCount - 1); }
// The continue prompt's test: key is one of the rotate action's keys and the glass accepts keys now;
// a taken key also clears the rotate action's fired state.
int rotateKeyAccepts(int key);

// The glass's side of the rotate checker: 1 while its key cooldown is 0 and the pause panel is hidden.
// Filled by the glass screen; unset means the keys are free.
extern int (*glassKeysFree)();

}  // namespace shell
