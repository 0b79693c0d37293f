/*
 * Turns the definitions of the action file into a table of actions and works out which of them
 * fire in a frame. Loading first disables the whole table, then fills it entry by entry; one whose
 * keys or numbers do not fit is switched off but keeps its place. Evaluation reads the key states
 * and the frame clock, takes the actions in table order through cooldown, trigger, auto-repeat and
 * cycle, and lets one action per group keep its result. The outcome stays in fired until the next
 * evaluation rebuilds it, so readers must come between the two.
 */
#include "shell/actions.h"

#include <cstring>
#include <string>

#include "platform/win.h"
#include "shell/input.h"
#include "shell/lists.h"
#include "shell/shell.h"
#include "support/files.h"

namespace shell {

using namespace platform;

ActionTable actionTable;
int (*glassKeysFree)() = nullptr;

static constexpr int kGroupCount = 200;  // groups 1..199
static constexpr int kMaxEvaluated = 201;

// ---- definitions --------------------------------------------------------------------------------

static int validKey(int code) { return code >= 1 && code <= 255 ? code : 0; }

// An error code already found is kept; a definition refused for its numbers alone gets 1, so a
// disabled action carries a nonzero code either way.
static void disable(InputAction& a) {
  a.enabled = 0;
  if (a.errorCode == 0) a.errorCode = 1;
  a.cooldownMs = kDisabledCooldownMs;
}

// The first test also catches a switched-off action, so codes 2 to 5 are reached only with at
// least one key bound. In a three-key chord key1 and key2 are alternative holders, hence code 4
// needs both missing.
static int keyError(const InputAction& a) {
  if (a.enabled <= 0 || (a.key1 == 0 && a.key2 == 0 && a.key3 == 0)) return 1;
  if (a.triggerType == kChord) {
    if (a.key1 == 0) return 2;
    if (a.key2 == 0 && a.key3 == 0) return 3;
  }
  if (a.triggerType == kThreeKeyChord) {
    if (a.key1 == 0 && a.key2 == 0) return 4;
    if (a.key3 == 0) return 5;
  }
  return 0;
}

// Each flag line is followed by one line, in a long or a short form, so a definition has the same
// length whichever form it uses. A refused definition is still read to its end, which leaves the
// stream at the start of the next one.
void loadActionDefinition(InputAction& a, FILE* stream) {
  std::string line;
  for (int i = 0; i < 3; ++i) support::readTextLine(stream, line);  // comments
  a = InputAction{};
  if (support::readTextLine(stream, line)) {
    std::string name = support::trimBlanks(line);
    std::snprintf(a.name, sizeof a.name, "%s", name.c_str());
  }

  int keyLine[6] = {0, 0, 0, 0, 0, 0};
  readLineInts(stream, keyLine, 6);
  a.enabled = keyLine[0];
  // A code outside 1..255 becomes 0, meaning unbound, so later code can index the 256-entry key
  // tables with it.
  a.key1 = validKey(keyLine[1]);
  a.key2 = validKey(keyLine[2]);
  a.key3 = validKey(keyLine[3]);
  a.exclusive = keyLine[4] != 0;
  a.extra = keyLine[5];

  int timedFlag = 0;
  readLineInts(stream, &timedFlag, 1);
  bool refused = false;
  if (timedFlag != 0) {
    int timed[4] = {0, 0, 0, 0};
    readLineInts(stream, timed, 4);
    a.triggerType = kTimedPresses;
    refused = timed[0] != 1;
    a.pressWindowMs = timed[1] > 0 ? timed[1] : 0;
    a.secondWindowMs = timed[2] > 0 ? timed[2] : 0;
    a.ignoreSingle = timed[3] != 0;
  } else {
    int t = 0;
    readLineInts(stream, &t, 1);
    // Type 1 needs the windows that come with the timed form, so naming it here is refused; an
    // unknown number falls back to kHeld.
    if (t == 1) refused = true;
    a.triggerType = (t == kOnRelease || t == kChord || t == kThreeKeyChord) ? t : kHeld;
  }

  int cycleFlag = 0;
  readLineInts(stream, &cycleFlag, 1);
  if (cycleFlag != 0) {
    int cycle[5] = {0, 0, 0, 0, 0};
    readLineInts(stream, cycle, 5);
    // The top must be at least 2 and the start must lie between 1 and the top: a start of 3 with a
    // top of 2 is refused.
    if (cycle[1] < 2 || cycle[0] < 1 || cycle[1] < cycle[0]) {
      refused = true;
    } else {
      a.cycleValue = cycle[0];
      a.cycleMax = cycle[1];
      a.cycleMode = (cycle[2] == 1 || cycle[2] == 2) ? cycle[2] : 0;
      a.repeatDelayMs = cycle[3] > 0 ? cycle[3] : 0;
      a.repeatLimit = cycle[4] > 0 ? cycle[4] : 0;
    }
  } else {
    int c = 0;
    readLineInts(stream, &c, 1);
    if (c == 1) {
      a.cycleValue = 1;
      a.cycleMax = 2;
    }
  }

  int last[4] = {0, 0, 0, 0};
  readLineInts(stream, last, 4);
  a.cooldownMs = last[0] > 0 ? last[0] : 0;
  a.group = last[1];
  a.priority = last[2];

  a.errorCode = keyError(a);
  if (a.errorCode != 0 || refused) disable(a);
  // Set after disable, so a refused action stays unarmed as well.
  a.armed = a.enabled > 0 && last[3] != 0;
}

int loadActionDefinitions(const char* path) {
  actionTable = ActionTable{};
  // This is what keeps the entry beyond the twelve definitions inert, and the whole table when the
  // file cannot be opened.
  for (InputAction& a : actionTable.actions) disable(a);
  FILE* f = support::openTextList(path);
  if (!f) return 0;
  for (int i = 0; i < kDefinedActions; ++i) loadActionDefinition(actionTable.actions[i], f);
  std::fclose(f);
  return 1;
}

// ---- evaluation ---------------------------------------------------------------------------------

// Keys that type text belong to the editor while a text entry runs, so typing a name does not also
// move the figure or press the on-screen letter keys. Space stays an action key: it is the
// controller's turn button, and a typed space arrives in a frame the letter keyboard ignores.
static bool typesText(int code) {
  return (code >= '0' && code <= '9') || (code >= 'A' && code <= 'Z') ||
         (code >= VK_NUMPAD0 && code <= VK_DIVIDE) || (code >= VK_OEM_1 && code <= VK_OEM_3) ||
         (code >= VK_OEM_4 && code <= VK_OEM_7) || code == 0xE2;
}

static bool keyIsDown(int code) {
  if (code <= 0 || code > 255 || keys.keyDown[code] == 0) return false;
  return !(textEntryActive() && typesText(code));
}

static void recordPosition(int& x, int& y) {
  x = shell.cursorX;
  y = shell.cursorY;
}

// Mode 2 clamps at an end before it turns round, so an end value lasts for two firings: with a top
// of 3 the values run 1, 2, 3, 3, 2, 1, 1, 2.
static void advanceCycle(InputAction& a) {
  if (a.cycleMode == 1) {
    if (a.cycleValue < a.cycleMax) a.cycleValue += 1;
    return;
  }
  if (a.cycleMode == 2) {
    if (a.cycleDirection != 1 && a.cycleDirection != -1) a.cycleDirection = 1;
    a.cycleValue += a.cycleDirection;
    if (a.cycleValue > a.cycleMax) {
      a.cycleValue = a.cycleMax;
      a.cycleDirection = -a.cycleDirection;
    } else if (a.cycleValue < 1) {
      a.cycleValue = 1;
      a.cycleDirection = -a.cycleDirection;
    }
    return;
  }
  a.cycleValue += 1;
  if (a.cycleValue > a.cycleMax) a.cycleValue = 1;
}

// One, two or three presses inside the windows; the result of a frame is 0..3.
static void evaluateTimedPresses(InputAction& a, int ms) {
  // The three keys are pooled: after a counted press all of them must be seen up before another
  // press counts, so a key held down is one press.
  bool anyDown = keyIsDown(a.key1) || keyIsDown(a.key2) || keyIsDown(a.key3);
  bool press = false;
  if (a.waitRelease) {
    if (!anyDown) a.waitRelease = 0;
  } else {
    press = anyDown;
  }
  if (a.secondWindowLeft > 0) {
    if (press) {
      a.fired = 3;
      a.waitRelease = 1;
      a.secondWindowLeft = 0;
      recordPosition(a.x3, a.y3);
    } else {
      a.secondWindowLeft -= ms;
      if (a.secondWindowLeft <= 0) {
        a.secondWindowLeft = 0;
        a.fired = 2;
      }
    }
  } else if (a.firstWindowLeft > 0) {
    if (press) {
      a.firstWindowLeft = 0;
      a.waitRelease = 1;
      recordPosition(a.x2, a.y2);
      // With a second window the double press is held back in case a third follows; without one it
      // is reported at once.
      if (a.secondWindowMs != 0) a.secondWindowLeft = a.secondWindowMs;
      else a.fired = 2;
    } else {
      // A single press is known only when the window has run out: with a 300 ms window and 16 ms
      // frames, 1 is reported on the 19th frame after the press.
      a.firstWindowLeft -= ms;
      if (a.firstWindowLeft <= 0) {
        a.firstWindowLeft = 0;
        a.fired = 1;
      }
    }
  } else if (press) {
    a.waitRelease = 1;
    a.firstWindowLeft = a.pressWindowMs;
    recordPosition(a.x1, a.y1);
  }
  if (a.ignoreSingle && a.fired <= 1) a.fired = 0;
}

// Held: fires while any key is down; a consumed key held down silences an exclusive action.
static void evaluateHeld(InputAction& a) {
  bool anyDown = false;
  const int keyCodes[3] = {a.key1, a.key2, a.key3};
  for (int code : keyCodes) {
    if (!keyIsDown(code)) continue;
    // Returning here leaves fired at the 0 set by evaluateAction, even if another key of this
    // action is down.
    if (a.exclusive && actionTable.consumedKey[code]) return;
    anyDown = true;
  }
  a.fired = anyDown ? 1 : 0;
}

static void evaluateOnRelease(InputAction& a, int ms) {
  if (keyIsDown(a.key1) || keyIsDown(a.key2) || keyIsDown(a.key3)) {
    // The first frame stores 1 and not 0, because a nonzero heldMs is what tells the later release
    // that a key was down.
    a.heldMs = a.heldMs == 0 ? 1 : a.heldMs + ms;
    if (a.heldMs > 1000000000) a.heldMs = 1000000000;
  } else if (a.heldMs > 0) {
    a.heldMs = 0;
    a.fired = 1;
  }
}

static bool freeKeyDown(int code) { return keyIsDown(code) && !actionTable.consumedKey[code]; }

// A chord holds key1 (marked consumed) and fires on key2 or key3. A chord without its holding key
// down does not fire.
static void evaluateChord(InputAction& a) {
  if (!keyIsDown(a.key1)) return;
  // Marked even if the chord does not fire, so merely holding key1 already silences exclusive
  // actions evaluated later.
  actionTable.consumedKey[a.key1] = 1;
  if (keyIsDown(a.key2)) {
    a.fired = actionTable.consumedKey[a.key2] ? 0 : 1;
    return;
  }
  a.fired = freeKeyDown(a.key3) ? 1 : 0;
}

// Three keys: key1 or key2 holds, key3 fires.
static void evaluateThreeKeyChord(InputAction& a) {
  int holder = keyIsDown(a.key1) ? a.key1 : keyIsDown(a.key2) ? a.key2 : 0;
  if (holder == 0) return;
  actionTable.consumedKey[holder] = 1;
  a.fired = freeKeyDown(a.key3) ? 1 : 0;
}

// After a first firing the action falls silent until it has been firing repeatDelayMs, then it
// fires every frame (up to repeatLimit times).
static void applyAutoRepeat(InputAction& a, uint32_t now) {
  if (a.fired == 0) {
    a.repeatStartTick = 0;
    return;
  }
  if (a.repeatStartTick == 0) {
    a.repeatStartTick = now;
    a.repeatCount = 0;
    a.fired = a.triggerType == kOnRelease ? 0 : 1;
    return;
  }
  // The signed difference of unsigned ticks stays right when the tick counter wraps: from
  // 0xFFFFFFF0 to 5 gives 21.
  auto elapsed = static_cast<int32_t>(now - a.repeatStartTick);
  if (elapsed <= 0) {
    a.repeatStartTick = now;
    a.fired = 0;
    return;
  }
  if (elapsed < a.repeatDelayMs) {
    a.fired = 0;
    return;
  }
  // The first firing is not counted, so a repeatLimit of 3 allows four firings in all; 0 means no
  // limit.
  if (a.repeatCount < 1000000000) a.repeatCount += 1;
  a.fired = (a.repeatLimit == 0 || a.repeatCount <= a.repeatLimit) ? 1 : 0;
}

static void evaluateAction(InputAction& a, int ms, uint32_t now) {
  a.fired = 0;
  a.cooldownLeft = a.cooldownLeft > ms ? a.cooldownLeft - ms : 0;
  if (a.enabled <= 0 || !a.armed) return;
  if (a.cycleValue < 1) a.cycleValue = 0;
  if (a.cycleMax < 2) a.cycleMax = a.cycleValue + 1;

  // Timed presses need both a window and a cycle value; without them the action reaches the
  // default case below and is evaluated as held.
  if (a.triggerType == kTimedPresses && a.pressWindowMs != 0 && a.cycleValue != 0) {
    evaluateTimedPresses(a, ms);
    // The press windows keep running during a cooldown and only their result is dropped, whereas
    // the other triggers are not evaluated at all until it ends.
    if (a.cooldownLeft > 0) {
      a.fired = 0;
      return;
    }
  } else {
    if (a.cooldownLeft > 0) return;
    switch (a.triggerType) {
      case kOnRelease: evaluateOnRelease(a, ms); break;
      case kChord: evaluateChord(a); break;
      case kThreeKeyChord: evaluateThreeKeyChord(a); break;
      default: evaluateHeld(a); break;
    }
  }

  if (a.cycleValue != 0 && a.repeatDelayMs != 0) applyAutoRepeat(a, now);

  if (a.fired == 0) return;
  if (a.triggerType != kTimedPresses && a.fired == 1) recordPosition(a.x1, a.y1);
  if (a.cycleValue != 0) advanceCycle(a);
  if (a.cooldownMs > 0) a.cooldownLeft = a.cooldownMs;
}

void evaluateActions(int first, int last) {
  if (first < 0) first = 0;
  if (last > kActionCount - 1) last = kActionCount - 1;
  if (last - first + 1 > kMaxEvaluated) last = first + kMaxEvaluated - 1;
  // The consumed marks describe this frame's held chord keys only: they are cleared before every
  // evaluation, so a holding key stops blocking exclusive actions as soon as it is released. A
  // chord marks its key when it is evaluated, so chords stand before the actions they block.
  std::memset(actionTable.consumedKey, 0, sizeof actionTable.consumedKey);
  int winner[kGroupCount];
  for (int& w : winner) w = -1;
  // At least 1 ms passes per frame, so windows and cooldowns keep counting down even if the clock
  // reports no time.
  int ms = frameClock.frameMs > 0 ? frameClock.frameMs : 1;
  uint32_t now = frameClock.nowTickMs;
  for (int i = first; i <= last; ++i) {
    InputAction& a = actionTable.actions[i];
    evaluateAction(a, ms, now);
    if (a.fired == 0 || a.group < 1 || a.group >= kGroupCount) continue;
    int& w = winner[a.group];
    if (w < 0) {
      w = i;
    } else if (a.priority > actionTable.actions[w].priority) {
      actionTable.actions[w].fired = 0;
      w = i;
    } else {
      a.fired = 0;
    }
  }
}

void clearFiredActions() {
  for (InputAction& a : actionTable.actions) a.fired = 0;
}

int rotateKeyAccepts(int key) {
  InputAction& r = actionTable.actions[kActionRotate];
  // Unbound keys are stored as 0, so a key of 0 must be turned away before the comparison or it
  // would match one of them.
  if (key <= 0 || r.enabled <= 0) return 0;
  if (key != r.key1 && key != r.key2 && key != r.key3) return 0;
  if (glassKeysFree && !glassKeysFree()) return 0;
  // The key is used up by the prompt, so the same press does not also turn the piece.
  r.fired = 0;
  return 1;
}

}  // namespace shell
