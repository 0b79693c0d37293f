// SPDX-FileCopyrightText: 2026 The br-ROVKA developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Time-driven values for the draw callbacks (a float that wraps, runs once or bounces between two
// bounds) and the frame countdowns every timer of the game uses.
#pragma once

#include <cstdint>

namespace ui {

struct AnimatedValue {
  uint32_t lastTime = 0;  // multimedia-timer ms of the last step; 0 = not started
  int intervalMs = 0;     // the value moves at most once per this many ms
  float minValue = 0;
  float maxValue = 0;
  int mode = 0;       // 0 wrap, 1 run once to an end and stop, 2 bounce; other values freeze it
  int direction = 1;  // +1 or -1, bounce only
  int finished = 0;   // 1 once mode 1 reached an end; -1 disables the value
  float value = 0;
  float speed = 0;    // change per interval, signed
  int turnCount = 0;  // wraps, stops or bounces so far
};

inline constexpr int kAnimatedModeWrap = 0;
inline constexpr int kAnimatedModeOnce = 1;
inline constexpr int kAnimatedModeBounce = 2;

void initAnimatedValue(AnimatedValue& av, float value, float minValue, float maxValue, float speed, int mode,
                       int intervalMs);
// Advances the value if a step is due and returns it. snap != 0 makes a due step one interval long.
float updateAnimatedValue(AnimatedValue& av, int snap);
// The same two with the clock reading given (used by the two above and by the tests).
void initAnimatedValueAt(AnimatedValue& av, float value, float minValue, float maxValue, float speed, int mode,
                         int intervalMs, uint32_t now);
float updateAnimatedValueAt(AnimatedValue& av, int snap, uint32_t now);

// 1 when ms is or becomes spent by this frame (then ms = 0); otherwise ms -= frameMs and 0.
int countDownExpired(int& ms);
// ms -= frameMs while above 0, never below 0.
void countDown(int& ms);
// A per-millisecond amount turned into a per-frame amount: x * frameMs when frameMs >= 2, else x.
float scaleByFrame(float x);

}  // namespace ui
