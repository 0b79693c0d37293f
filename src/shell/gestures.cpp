/*
 * Turns mouse button states and wheel notches into gestures, and those into selection moves on the
 * campaign or signals for the glass. installGestureHandlers ties the pad to the live key table,
 * after which runGestureStep times the wheel and the buttons and calls the handlers. Selection
 * moves go straight out through the hooks, while most glass moves wait in glassGestureSignals
 * until applyGlassGestureSignals joins them to the action table. That join has to follow the
 * action evaluation, which resets fired, and come before the next gesture step, which clears the
 * signals. Times are ticks in milliseconds, and a tick of 0 stands for "not running".
 */
#include "shell/gestures.h"

#include <cstdio>

#include "platform/platform.h"
#include "shell/actions.h"
#include "shell/input.h"
#include "shell/lists.h"
#include "shell/shell.h"
#include "support/files.h"

namespace shell {

using namespace platform;

GesturePad gesturePad;
GestureCounters gestureCounters;
GestureHooks gestureHooks;
GlassGestureSignals glassGestureSignals;

static constexpr int kWheelCollectMs = 400;   // a gesture is the notches of this long after its first
static constexpr int kWheelDeadMs = 180;      // wheel input is dead this long after each gesture
static constexpr int kWheelGestureDelta = 200;
static constexpr int kPinLimit = 31999;
static constexpr int kLetterGridColumns = 11;
static constexpr int kLetterGridKeys = 33;

struct ButtonTuning {
  int holdThresholdMs, doubleClickMs, cooldownMs, repeatMsHold, repeatMsClickHold;
};
// In the order left, right, middle. A 0 switches that feature off: the right button has no double
// click and so clicks as soon as it is released, and the middle one has no long press.
static constexpr ButtonTuning kBuiltInTuning[3] = {
    {.holdThresholdMs = 900, .doubleClickMs = 550, .cooldownMs = 0, .repeatMsHold = 500, .repeatMsClickHold = 1000},
    {.holdThresholdMs = 500, .doubleClickMs = 0, .cooldownMs = 0, .repeatMsHold = 0, .repeatMsClickHold = 0},
    {.holdThresholdMs = 0, .doubleClickMs = 350, .cooldownMs = 2200, .repeatMsHold = 0, .repeatMsClickHold = 0},
};

// The pad and tick of the running step, for the handlers' repeat checks.
static GesturePad* stepPad = nullptr;
static int64_t stepNow = 0;

// ---- wheel --------------------------------------------------------------------------------------

static bool inWheelDeadTime(const WheelState& w, int64_t now) {
  // Both ends are excluded: after a gesture at tick 1000 the wheel is dead from 1001 to 1179.
  return w.lastWheelGestureTick != 0 && w.lastWheelGestureTick < now && now < w.lastWheelGestureTick + kWheelDeadMs;
}

void addWheelNotch(WheelState& w, int delta, int64_t now) {
  if (w.wheelPressed) return;
  if (inWheelDeadTime(w, now)) {
    w.wheelAccum = 0;
    w.wheelStartTick = 0;
    return;
  }
  if (w.wheelStartTick == 0) {
    // The first notch only starts the gesture.
    w.wheelStartTick = now;
    w.wheelAccum = 0;
    return;
  }
  // Summed in 64 bits and then clamped, so a long run of notches cannot overflow the int.
  long long sum = static_cast<long long>(w.wheelAccum) + delta;
  if (sum > 1000000000LL) sum = 1000000000LL;
  if (sum < -1000000000LL) sum = -1000000000LL;
  w.wheelAccum = static_cast<int>(sum);
}

// Counts only while notches are being collected: it throws the collection away and shuts out
// further notches until releaseWheel.
void pressWheel(WheelState& w, int64_t now) {
  if (w.wheelPressed || w.wheelStartTick == 0) return;
  if (now > w.wheelStartTick && now < w.wheelStartTick + kWheelCollectMs) {
    w.wheelAccum = 0;
    w.wheelStartTick = 0;
    w.wheelPressed = 1;
  }
}

// Starts the dead time as a finished gesture does, so notches right after the release are ignored.
void releaseWheel(WheelState& w, int64_t now) {
  w.wheelAccum = 0;
  w.wheelStartTick = 0;
  w.wheelPressed = 0;
  w.lastWheelGestureTick = now;
}

static void evaluateWheel(WheelState& w, int64_t now, int& back, int& forward) {
  if (w.wheelStartTick == 0) return;
  if (inWheelDeadTime(w, now)) {
    w.wheelAccum = 0;
    w.wheelStartTick = 0;
    return;
  }
  if (now <= w.wheelStartTick + kWheelCollectMs) return;
  // Cleared before the sum is judged, so a scroll too weak to count ends here too and the next
  // notch starts afresh; no dead time follows it.
  w.wheelStartTick = 0;
  // The starting notch is not in the sum, so with notches of 120 it takes three: the first starts
  // the collection and the next two give 240, which is above 200.
  if (w.wheelAccum < -kWheelGestureDelta) back = 1;
  else if (w.wheelAccum > kWheelGestureDelta) forward = 1;
  else return;
  w.wheelAccum = 0;
  w.lastWheelGestureTick = now;
}

// ---- buttons ------------------------------------------------------------------------------------

static void resetPress(ButtonGesture& b) {
  b.pressTick = 0;
  b.wasDown = 0;
  b.clickStage = 0;
  b.firstClickTick = 0;
  b.repeatTick = 0;
  b.waitRelease = 0;
  b.holdKind = 0;
}

// Withdraws a single click that is still waiting for a possible second press; once that second
// press is down, nothing is changed.
void dropWaitingClick(ButtonGesture& b) {
  if (b.clickStage > 1 || b.firstClickTick == 0) return;
  b.clickStage = 0;
  b.firstClickTick = 0;
}

void swallowPress(ButtonGesture& b) {
  resetPress(b);
  b.event = kGestureNone;
  // Set after resetPress, which clears it. A button still down is then ignored until it has been
  // released.
  b.waitRelease = b.downFlag && *b.downFlag ? 1 : 0;
}

// Clearing the press first makes the event a one-time matter: the next step finds nothing left to
// report. Only clicks and double clicks start a cooldown, not the end of a hold.
static void reportEvent(ButtonGesture& b, int event, int64_t now) {
  resetPress(b);
  b.event = event;
  if (event == kClick || event == kDoubleClick) b.cooldownStart = b.cooldownMs > 0 ? now : 0;
}

// repeatTick starts at now, so the first repeat comes one full interval after the hold begins, not
// at its start.
static void startHold(ButtonGesture& b, int kind, int64_t now) {
  b.holdKind = kind;
  b.pressTick = 0;
  b.holdStart = now;
  b.holdMs = 0;
  b.repeatTick = now;
}

// A clock that went backwards (or times that make no sense) abandons the press being timed.
static bool clockJumped(ButtonGesture& b, int64_t now) {
  bool jumped = false;
  int64_t* times[] = {&b.pressTick, &b.firstClickTick, &b.holdStart, &b.cooldownStart, &b.repeatTick};
  for (int64_t* t : times) {
    // Pulling a future tick back to now lets timing resume at the next step instead of waiting for
    // the clock to catch up.
    if (*t > now) {
      *t = now;
      jumped = true;
    }
    if (*t < 0) *t = 0;
  }
  return jumped;
}

static void buttonDown(ButtonGesture& b, int64_t now) {
  int hold = b.holdThresholdMs, window = b.doubleClickMs;
  if (b.pressTick != 0) {
    b.wasDown = 1;
    // The left button's built-in 900 ms means a press at tick 1000 becomes a hold on the first
    // step after 1900. The holdKind test matters because a running long press sets pressTick again
    // and would otherwise start a second hold.
    if (hold > 0 && now > b.pressTick + hold && b.holdKind == 0) {
      // Stage 0 is a plain long press. Stage 2 is a second press kept down; moving it to 3 stops
      // its release from being taken for a double click.
      if (b.clickStage == 0) {
        startHold(b, 1, now);
      } else if (b.clickStage == 2) {
        b.clickStage = 3;
        startHold(b, 2, now);
      }
    }
    return;
  }
  if (b.waitRelease) {
    b.wasDown = 1;
    return;
  }
  if (hold != 0 || window != 0) {
    b.wasDown = 1;
    if (b.clickStage == 0) {
      b.pressTick = now;
    } else if (b.clickStage == 1) {  // second press inside the window
      b.pressTick = now;
      b.clickStage = 2;
    }
    return;
  }
  // A button without timing clicks as it goes down.
  reportEvent(b, kClick, now);
  // Must follow reportEvent, which clears the flag; without it a button kept down would click
  // again and again.
  b.waitRelease = 1;
}

static void buttonUp(ButtonGesture& b, int64_t now) {
  if (b.waitRelease) {
    b.waitRelease = 0;
    b.wasDown = 0;
    return;
  }
  if (b.wasDown) {
    // Tested before the hold kinds and the single click, because stage 2 means the second press
    // ended before it became a hold.
    if (b.clickStage == 2) {
      reportEvent(b, kDoubleClick, now);
    } else if (b.holdKind == 1) {
      reportEvent(b, kLongPressEnded, now);
    } else if (b.holdKind == 2) {
      reportEvent(b, kClickHoldEnded, now);
    } else if (b.doubleClickMs > 0) {
      if (b.clickStage == 0) {  // wait for a possible second press
        b.clickStage = 1;
        b.firstClickTick = now;
        // Ends the timing of the first press, so the second one is measured from its own start.
        b.pressTick = 0;
      }
    } else {
      reportEvent(b, kClick, now);
    }
  }
  b.wasDown = 0;
}

static void stepButton(ButtonGesture& b, int64_t now) {
  if (clockJumped(b, now)) {
    resetPress(b);
    b.event = 0;
    return;
  }
  // While the cooldown lasts the button is not read at all. The step that ends it also returns
  // early, so a button held throughout begins a new press one step later.
  if (b.cooldownStart != 0) {
    b.event = 0;
    if (now > b.cooldownStart + b.cooldownMs) b.cooldownStart = 0;
    return;
  }
  // Judged before the button is read, so a late second press cannot become a double click: with a
  // release at tick 1000 and a window of 550, a step at 1560 reports the single click even if the
  // button is down again.
  if (b.doubleClickMs > 0 && b.firstClickTick != 0 && b.clickStage <= 1 && now > b.firstClickTick + b.doubleClickMs) {
    reportEvent(b, kClick, now);
    return;
  }
  b.event = 0;
  if (b.holdKind != 0) {
    int64_t held = now - b.holdStart;
    b.holdMs = now > b.holdStart ? static_cast<int>(held > 1000000000 ? 1000000000 : held) : 1;
  }
  if (*b.downFlag != 0) buttonDown(b, now);
  else buttonUp(b, now);
}

// A positive answer uses up the interval, so asking twice in one step gives 1 and then 0. With an
// interval of 500 a repeat is due at the earliest 501 ms after the last; an interval of 0 gives
// none.
int repeatDue(ButtonGesture& b, int64_t now) {
  int interval = b.holdKind == 1 ? b.repeatMsHold : b.holdKind == 2 ? b.repeatMsClickHold : 0;
  if (interval <= 0) return 0;
  if (b.repeatTick >= now) {
    b.repeatTick = now;
    return 0;
  }
  if (now > b.repeatTick + interval) {
    b.repeatTick = now;
    return 1;
  }
  return 0;
}

void runGestureStep(GesturePad& pad, int64_t now, int& outWheelBack, int& outWheelForward) {
  stepPad = &pad;
  stepNow = now;
  // Signals last for one step: those not joined to the actions by now are lost.
  glassGestureSignals = GlassGestureSignals{};
  if (!pad.pinOff) {
    platform::setCursorPos(pad.pinX, pad.pinY);
    pad.pinnedThisFrame = 1;
  }

  outWheelBack = 0;
  outWheelForward = 0;
  evaluateWheel(pad.wheel, now, outWheelBack, outWheelForward);
  if (outWheelBack) {
    if (pad.wheelBackHandler) pad.wheelBackHandler(kWheelBack);
  } else if (outWheelForward) {
    if (pad.wheelForwardHandler) pad.wheelForwardHandler(kWheelForward);
  }

  // All buttons are stepped before a handler runs, so handlers see the whole pad at the same tick.
  for (ButtonGesture& b : pad.buttons)
    if (b.downFlag) stepButton(b, now);
  for (ButtonGesture& b : pad.buttons) {
    if (!b.downFlag) continue;
    // A running hold is reported on each step in place of the event. On release reportEvent has
    // already cleared holdKind, so the ended event gets through.
    int event = b.holdKind == 1 ? kLongPressHeld : b.holdKind == 2 ? kClickHoldHeld : b.event;
    if (event < kLongPressHeld || event > kClickHoldEnded) continue;
    if (b.handlers[event - 1]) b.handlers[event - 1](event);
  }

  gestureCounters.rightHoldMs = pad.buttons[1].holdMs;
  gestureCounters.middleIgnoring = pad.buttons[2].cooldownStart != 0 ? 1 : 0;
  // Outside a step stepRepeatDue then answers false and does not touch a pad.
  stepPad = nullptr;
}

// ---- handlers -----------------------------------------------------------------------------------

static bool onCampaign() { return shell.glassScreenActive == 0; }

static bool stepRepeatDue(int button) { return stepPad && repeatDue(stepPad->buttons[button], stepNow); }

static void selectionHorizontal(int dir) {
  if (onCampaign() && gestureHooks.stepSelectionHorizontal) gestureHooks.stepSelectionHorizontal(dir);
}

static void selectionVertical(int up) {
  if (gestureHooks.stepSelectionVertical) gestureHooks.stepSelectionVertical(up);
}

// On the glass the left button moves left (a double click turns), the right button moves right (a
// long press drops), the middle button turns, the wheel back drops; see the README's mouse scheme.
static void leftButtonHandler(int event) {
  ButtonCounters& c = gestureCounters.buttons[0];
  bool glass = !onCampaign();
  switch (event) {
    case kLongPressHeld:
      c.longPressSteps += 1;
      // The long press moves on its repeats alone, so the step in which it begins moves nothing.
      // With the built-in times the first move comes about 1400 ms after the press, 900 to become
      // a hold and 500 for the interval.
      if (stepRepeatDue(0)) {
        c.longPressRepeats += 1;
        selectionHorizontal(-1);
        if (glass) glassGestureSignals.left = 1;
      }
      break;
    case kClickHoldHeld:
      c.clickHoldSteps += 1;
      if (stepRepeatDue(0)) {
        c.clickHoldRepeats += 1;
        if (glass) glassGestureSignals.turn = 1;
      }
      break;
    case kClick:
      c.clicks += 1;
      selectionHorizontal(-1);
      if (glass) glassGestureSignals.left = 1;
      break;
    case kDoubleClick:
      c.doubleClicks += 1;
      selectionHorizontal(-1);
      if (glass) glassGestureSignals.turn = 1;
      break;
    case kLongPressEnded: c.longPressesEnded += 1; break;
    case kClickHoldEnded: c.clickHoldsEnded += 1; break;
    default: break;
  }
}

static void rightButtonHandler(int event) {
  ButtonCounters& c = gestureCounters.buttons[1];
  bool glass = !onCampaign();
  switch (event) {
    case kLongPressHeld:
      c.longPressSteps += 1;
      // The built-in repeat time here is 0, so the campaign selection moves during a right long
      // press only if the tuning file gives one. The drop below does not depend on it and is
      // signalled on every step of the hold.
      if (stepRepeatDue(1)) {
        c.longPressRepeats += 1;
        selectionHorizontal(+1);
      }
      if (glass) glassGestureSignals.drop = 1;
      break;
    case kClickHoldHeld: c.clickHoldSteps += 1; break;
    case kClick:
      c.clicks += 1;
      selectionHorizontal(+1);
      if (glass) glassGestureSignals.right = 1;
      break;
    case kDoubleClick:
      c.doubleClicks += 1;
      selectionHorizontal(+1);
      if (glass) glassGestureSignals.right = 1;
      break;
    case kLongPressEnded: c.longPressesEnded += 1; break;
    case kClickHoldEnded: c.clickHoldsEnded += 1; break;
    default: break;
  }
}

static void middleButtonHandler(int event) {
  ButtonCounters& c = gestureCounters.buttons[2];
  switch (event) {
    case kLongPressHeld: c.longPressSteps += 1; break;
    case kClickHoldHeld: c.clickHoldSteps += 1; break;
    case kClick:
      c.clicks += 1;
      // The one middle gesture with an effect besides counting; a double click neither presses nor
      // turns.
      if (onCampaign()) {
        if (gestureHooks.raisePressRequest) gestureHooks.raisePressRequest();
      } else {
        glassGestureSignals.turn = 1;
      }
      break;
    case kDoubleClick: c.doubleClicks += 1; break;
    case kLongPressEnded: c.longPressesEnded += 1; break;
    case kClickHoldEnded: c.clickHoldsEnded += 1; break;
    default: break;
  }
}

static int* shownLetterGrid() {
  int* p = gestureHooks.letterGridSelection ? gestureHooks.letterGridSelection() : nullptr;
  // The selection counts from 1 to 33; a value outside that range is treated like a hidden grid,
  // and the wheel then goes to the campaign or the glass.
  return p && *p >= 1 && *p <= kLetterGridKeys ? p : nullptr;
}

static void wheelBackHandler(int) {
  gestureCounters.wheelBack += 1;
  // Moves one row down in the same column and wraps from the last row to the first: 5 becomes 16,
  // and 27 becomes 5.
  if (int* p = shownLetterGrid()) {
    *p = *p > 2 * kLetterGridColumns ? *p - 2 * kLetterGridColumns : *p + kLetterGridColumns;
  } else if (onCampaign()) {
    selectionVertical(0);
  } else {
    glassGestureSignals.drop = 1;
  }
}

static void wheelForwardHandler(int) {
  gestureCounters.wheelForward += 1;
  // The opposite way, one row up with a wrap to the last row: 16 becomes 5, and 5 becomes 27.
  if (int* p = shownLetterGrid()) {
    *p = *p <= kLetterGridColumns ? *p + 2 * kLetterGridColumns : *p - kLetterGridColumns;
  } else if (onCampaign()) {
    selectionVertical(1);
  } else if (gestureHooks.glassPlaying && gestureHooks.glassPlaying() && gestureHooks.useStoredPiece) {
    gestureHooks.useStoredPiece();
  }
}

void applyGlassGestureSignals() {
  // The pointer chooses a row where it rests: the buttons' gestures would move the row away again.
  if (gestureHooks.pointerTakesButtons && gestureHooks.pointerTakesButtons()) {
    glassGestureSignals = GlassGestureSignals{};
    return;
  }
  // The result panel waits for a continue key; with the mouse alone a turn gesture is that key.
  if (glassGestureSignals.turn && continuePrompt.waiting && continuePrompt.waiting()) {
    // The other signals of the step go too, so the gesture that closes the panel does not also
    // move a piece.
    glassGestureSignals = GlassGestureSignals{};
    if (continuePrompt.proceed) continuePrompt.proceed();
    return;
  }
  // A signal fills in only where the action has not fired by itself, so a key and a gesture in the
  // same frame give one move and a result already there is not overwritten.
  const struct {
    int signal;
    int slot;
  } joins[] = {
      {glassGestureSignals.left, kActionLeft},
      {glassGestureSignals.right, kActionRight},
      {glassGestureSignals.turn, kActionRotate},
      {glassGestureSignals.drop, kActionDrop},
  };
  for (const auto& j : joins)
    if (j.signal && action(j.slot).fired == 0) action(j.slot).fired = 1;
  // Calling this again before the next step therefore adds nothing.
  glassGestureSignals = GlassGestureSignals{};
}

// ---- tuning -------------------------------------------------------------------------------------

void applyBuiltInTuning(GesturePad& pad) {
  for (int i = 0; i < 3; ++i) {
    ButtonGesture& b = pad.buttons[i];
    b.holdThresholdMs = kBuiltInTuning[i].holdThresholdMs;
    b.doubleClickMs = kBuiltInTuning[i].doubleClickMs;
    b.cooldownMs = kBuiltInTuning[i].cooldownMs;
    b.repeatMsHold = kBuiltInTuning[i].repeatMsHold;
    b.repeatMsClickHold = kBuiltInTuning[i].repeatMsClickHold;
  }
  pad.pinX = 1;
  pad.pinY = 1;
}

// On failure the pad keeps the tuning it had.
int loadGestureTuning(GesturePad& pad, const char* path) {
  FILE* f = support::openTextList(path);
  if (!f) return 0;
  readGestureTuning(pad, f);
  std::fclose(f);
  return 1;
}

void readGestureTuning(GesturePad& pad, FILE* f) {
  support::skipLine(f);  // a title
  // The values stand one to a line, five for each button in pad order and then the two pin
  // coordinates. A line without a number leaves its field as it was but still takes up its place.
  for (ButtonGesture& b : pad.buttons) {
    int* fields[] = {&b.holdThresholdMs, &b.doubleClickMs, &b.cooldownMs, &b.repeatMsHold, &b.repeatMsClickHold};
    for (int* field : fields) {
      int v = 0;
      // A negative time means "off", the same as 0.
      if (readLineInts(f, &v, 1) == 1) *field = v > 0 ? v : 0;
    }
  }
  int* pins[] = {&pad.pinX, &pad.pinY};
  for (int* pin : pins) {
    int v = 0;
    // A coordinate beyond 31999 either way is ignored, not clamped: 40000 keeps the earlier pin.
    if (readLineInts(f, &v, 1) == 1 && v >= -kPinLimit && v <= kPinLimit) *pin = v;
  }
}

void installGestureHandlers() {
  gesturePad = GesturePad{};
  gestureCounters = GestureCounters{};
  // Must come before the file is read, since the file only overwrites the values it really gives.
  applyBuiltInTuning(gesturePad);
  loadGestureTuning(gesturePad, kGestureFile);
  static constexpr int kButtonKeys[3] = {VK_LBUTTON, VK_RBUTTON, VK_MBUTTON};
  static constexpr GestureHandler kHandlers[3] = {leftButtonHandler, rightButtonHandler, middleButtonHandler};
  for (int i = 0; i < 3; ++i) {
    ButtonGesture& b = gesturePad.buttons[i];
    // Points into the live key table, so each step sees the current state without copying; a
    // button with no pointer is skipped by runGestureStep.
    b.downFlag = &keys.keyDown[kButtonKeys[i]];
    for (GestureHandler& h : b.handlers) h = kHandlers[i];
  }
  gesturePad.wheelBackHandler = wheelBackHandler;
  gesturePad.wheelForwardHandler = wheelForwardHandler;
}

}  // namespace shell
