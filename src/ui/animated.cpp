// SPDX-FileCopyrightText: 2026 The br-ROVKA developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Animated values and frame countdowns: every timer of the game counts down by frameMs.
#include "ui/animated.h"

#include "platform/platform.h"
#include "shell/shell.h"

namespace ui {

// Moves a float between two bounds as a millisecond clock advances, and counts int timers down by
// the frame length. An update checks that a step is due, turns the elapsed time into a number of
// intervals and passes it to the mode's step function, which also counts turns. Countdowns keep
// their state in the caller's int, so a second call in one frame subtracts the frame twice.
static constexpr int kTurnCountLimit = 9100200;

void initAnimatedValueAt(AnimatedValue& av, float value, float minValue, float maxValue, float speed, int mode,
                         int intervalMs, uint32_t now) {
  av.lastTime = now;
  av.intervalMs = intervalMs;
  av.minValue = minValue;
  av.maxValue = maxValue;
  av.mode = mode;
  av.direction = 1;
  av.finished = 0;
  av.value = value;
  av.speed = speed;
  av.turnCount = 0;
}

void initAnimatedValue(AnimatedValue& av, float value, float minValue, float maxValue, float speed, int mode,
                       int intervalMs) {
  initAnimatedValueAt(av, value, minValue, maxValue, speed, mode, intervalMs, platform::multimediaTime());
}

static void stepWrap(AnimatedValue& av, float t) {
  float v = av.value + t * av.speed;
  // The wrap adds or subtracts the upper bound, not the span: wrapping effects start at 0.
  if (v < av.minValue) {
    av.value = v + av.maxValue;
    av.turnCount += 1;
  } else if (v > av.maxValue) {
    av.value = v - av.maxValue;
    av.turnCount += 1;
  } else {
    av.value = v;
  }
}

static void stepOnce(AnimatedValue& av, float t) {
  // The stop is final until the value is initialised again.
  if (av.finished == 1) return;
  float v = av.value + t * av.speed;
  if (v < av.minValue) {
    av.value = av.minValue;
    av.finished = 1;
    av.turnCount += 1;
  } else if (v > av.maxValue) {
    av.value = av.maxValue;
    av.finished = 1;
    av.turnCount += 1;
  } else {
    av.value = v;
  }
}

static void stepBounce(AnimatedValue& av, float t) {
  // Turning negates the direction, and a 0 would stay 0 and never turn.
  if (av.direction != 1 && av.direction != -1) av.direction = 1;
  float v = av.direction == 1 ? av.value + t * av.speed : av.value - t * av.speed;
  if (v > av.maxValue) {
    // Overshoot is discarded: the value rests on the bound and heads back at the next step.
    av.value = av.maxValue;
    av.direction = -av.direction;
    av.turnCount += 1;
  } else if (v < av.minValue) {
    av.value = av.minValue;
    av.direction = -av.direction;
    av.turnCount += 1;
  } else {
    av.value = v;
  }
}

float updateAnimatedValueAt(AnimatedValue& av, int snap, uint32_t now) {
  // A disabled value reads as 0, not as its stored value.
  if (av.finished == -1) return 0.0f;
  // The first update of an unstarted value only stamps the clock.
  if (av.lastTime == 0) {
    av.lastTime = now;
    return av.value;
  }
  // An interval below 1 ms would divide by zero; such a value steps at most once per millisecond.
  uint32_t interval = av.intervalMs > 0 ? static_cast<uint32_t>(av.intervalMs) : 1u;
  // Strictly more than one interval must pass: from 1000 with interval 20, 1020 still waits and
  // 1021 steps with t = 1.05.
  if (av.lastTime + interval >= now) return av.value;
  float t = static_cast<float>(now - av.lastTime) / static_cast<float>(interval);
  av.lastTime = now;
  if (snap == 1) t = 1.0f;
  switch (av.mode) {
    case kAnimatedModeWrap: stepWrap(av, t); break;
    case kAnimatedModeOnce: stepOnce(av, t); break;
    case kAnimatedModeBounce: stepBounce(av, t); break;
    default: break;
  }
  // Restarting the count keeps it from overflowing, so it is no lifetime total.
  if (av.turnCount > kTurnCountLimit) av.turnCount = 0;
  return av.value;
}

float updateAnimatedValue(AnimatedValue& av, int snap) {
  return updateAnimatedValueAt(av, snap, platform::multimediaTime());
}

// With 16 ms frames, 20 becomes 4 and returns 0, then reaches 0 and returns 1. Later calls keep
// returning 1 until the caller sets ms again.
int countDownExpired(int& ms) {
  if (ms <= 0) return 1;
  ms -= shell::frameMs();
  if (ms <= 0) {
    ms = 0;
    return 1;
  }
  return 0;
}

void countDown(int& ms) {
  if (ms <= 0) return;
  ms -= shell::frameMs();
  if (ms < 0) ms = 0;
}

float scaleByFrame(float x) {
  int f = shell::frameMs();
  // A frame of 0 or 1 ms returns x unchanged, so movement never drops to zero.
  return f >= 2 ? x * static_cast<float>(f) : x;
}

}  // namespace ui
