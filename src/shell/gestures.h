// The mouse gesture pad: each button's presses read as click, double click, long press and
// click-then-hold (with auto-repeat and a cooldown), wheel turns read as whole gestures, the handler
// table they call, its counters for the debug overlay, and the tuning file "res/base/hand1.txt".
#pragma once

#include <cstdint>
#include <cstdio>

namespace shell {

inline constexpr const char* kGestureFile = "res/base/hand1.txt";

enum GestureEvent : int {
  kGestureNone = 0,
  kLongPressHeld = 1,
  kClickHoldHeld = 2,
  kClick = 3,
  kDoubleClick = 4,
  kLongPressEnded = 5,
  kClickHoldEnded = 6,
  kWheelBack = 7,
  kWheelForward = 8,
};

using GestureHandler = void (*)(int event);

// Times are tick-count milliseconds, held in 64 bits so that a long-running clock never turns them
// negative; 0 means "none".
struct ButtonGesture {
  int holdThresholdMs = 0;    // longer presses become long presses; 0 = none
  int doubleClickMs = 0;      // window for a second press; 0 = clicks reported at once
  int64_t pressTick = 0;
  int wasDown = 0;
  int clickStage = 0;         // 0 idle, 1 first click waiting, 2 second press down, 3 second press held
  int64_t holdStart = 0;
  int64_t firstClickTick = 0;
  int holdMs = 0;
  int waitRelease = 0;
  int holdKind = 0;           // 0 none, 1 long press, 2 click-then-hold
  int event = kGestureNone;   // this step's one-shot event: 3..6
  int cooldownMs = 0;
  int64_t cooldownStart = 0;
  int64_t repeatTick = 0;
  int repeatMsHold = 0;
  int repeatMsClickHold = 0;
  const int* downFlag = nullptr;  // the button's keyDown entry; a record without it is skipped
  GestureHandler handlers[6] = {};  // events 1..6
};

struct WheelState {
  int64_t wheelStartTick = 0;
  int wheelAccum = 0;
  int64_t lastWheelGestureTick = 0;
  int wheelPressed = 0;
};

struct GesturePad {
  ButtonGesture buttons[3];  // left, right, middle
  GestureHandler wheelBackHandler = nullptr;
  GestureHandler wheelForwardHandler = nullptr;
  int pinX = 1;
  int pinY = 1;
  int pinOff = 0;  // 1 while a panel takes the pointer (the glass's settings menu): the cursor moves freely;
                   // each screen's frame sets it before the step
  int pinnedThisFrame = 0;  // a step of this frame pinned the cursor: the system pointer is held
  WheelState wheel;
};
extern GesturePad gesturePad;

// Event counters of the gesture pad, shown by the debug overlay.
struct ButtonCounters {
  int longPressSteps = 0;
  int clickHoldSteps = 0;
  int clicks = 0;
  int doubleClicks = 0;
  int longPressesEnded = 0;
  int clickHoldsEnded = 0;
  int longPressRepeats = 0;
  int clickHoldRepeats = 0;
};
struct GestureCounters {
  ButtonCounters buttons[3];  // left, right, middle
  int rightHoldMs = 0;
  int middleIgnoring = 0;     // 1 while the middle button's cooldown runs
  int wheelBack = 0;
  int wheelForward = 0;
};
extern GestureCounters gestureCounters;

// What the handlers reach in the screens, filled at set-up by the modules that own them; an unset
// entry means that screen's part is not there and the handler only counts.
struct GestureHooks {
  void (*stepSelectionHorizontal)(int dir) = nullptr;
  void (*stepSelectionVertical)(int up) = nullptr;
  void (*raisePressRequest)() = nullptr;  // the campaign screen's press
  int* (*letterGridSelection)() = nullptr;  // the name-entry letter grid's position 1..33, null while hidden
  int (*glassPlaying)() = nullptr;          // a glass game runs and is not paused
  void (*useStoredPiece)() = nullptr;
  int (*pointerTakesButtons)() = nullptr;   // the pointer is over a row it chooses: the glass signals give way
};
extern GestureHooks gestureHooks;

// The glass signals the gestures gave this step; they join the glass actions' fired values.
struct GlassGestureSignals {
  int left = 0;
  int right = 0;
  int turn = 0;
  int drop = 0;
};
extern GlassGestureSignals glassGestureSignals;

// One step of the pad at tick now: pins the cursor (unless pinOff), reads the wheel into the two flags (0 or 1),
// runs the three buttons' state machines and calls their handlers.
void runGestureStep(GesturePad& pad, int64_t now, int& outWheelBack, int& outWheelForward);
// 1 when the held button's auto-repeat interval has elapsed.
int repeatDue(ButtonGesture& button, int64_t now);
// Forgets a single click still waiting out the double-click window: the screen has already taken
// it (a click that closed a panel is not also reported as a move afterwards).
void dropWaitingClick(ButtonGesture& button);
// Forgets the press the button is in, and reports nothing for it until it is released: the
// screen took the press for something else (both buttons together toggle the glass's pause).
void swallowPress(ButtonGesture& button);
// A wheel notch from the window procedure (delta 120 a notch, negative = back).
void addWheelNotch(WheelState& wheel, int delta, int64_t now);
// The middle button went down / up (the wheel was pressed or released).
void pressWheel(WheelState& wheel, int64_t now);
void releaseWheel(WheelState& wheel, int64_t now);

// Built-in tuning of the three buttons, then "res/base/hand1.txt" over it when the file exists;
// installs the handler table. Called once at set-up.
void installGestureHandlers();
// Reads a tuning file into pad (values not read keep theirs); 0 when it cannot be opened.
int loadGestureTuning(GesturePad& pad, const char* path);
void readGestureTuning(GesturePad& pad, FILE* stream);
void applyBuiltInTuning(GesturePad& pad);
// After the input actions of a glass frame: the gesture signals join the glass actions; a turn
// while the result panel waits continues the game instead.
void applyGlassGestureSignals();

}  // namespace shell
