// SPDX-FileCopyrightText: 2026 The br-ROVKA developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Animated values and frame countdowns.
#include <gtest/gtest.h>

#include "glass_fixture.h"
#include "ui/animated.h"

using namespace ui;

TEST(AnimatedValue, HoldsItsValueUntilTheIntervalHasPassed) {
  AnimatedValue av;
  initAnimatedValueAt(av, 0.5f, 0.0f, 1.0f, 0.1f, kAnimatedModeWrap, 10, 1000);
  EXPECT_FLOAT_EQ(updateAnimatedValueAt(av, 0, 1005), 0.5f);
  EXPECT_FLOAT_EQ(updateAnimatedValueAt(av, 0, 1010), 0.5f);  // lastTime + interval >= now: not due
  // The two calls that were not due left the last time at 1000, so 30 ms count here: 0.5 + 3 *
  // 0.1. Had the call at 1010 moved it, only two intervals would be added.
  EXPECT_FLOAT_EQ(updateAnimatedValueAt(av, 0, 1030), 0.8f);  // three intervals at once
  // 70 ms have passed, but with snap set the step is a single 0.1 rather than seven.
  EXPECT_FLOAT_EQ(updateAnimatedValueAt(av, 1, 1100), 0.9f);  // snap: exactly one interval
}

TEST(AnimatedValue, FirstCallOfAnUnstartedValueOnlyStartsIt) {
  AnimatedValue av;
  // A last time of 0 marks the value as unstarted; without that rule the call at 5000 would add
  // 500 intervals. The other tests therefore start at 1 or later.
  initAnimatedValueAt(av, 0.25f, 0.0f, 1.0f, 0.5f, kAnimatedModeWrap, 10, 0);
  EXPECT_FLOAT_EQ(updateAnimatedValueAt(av, 0, 5000), 0.25f);
  EXPECT_EQ(av.lastTime, 5000u);
}

TEST(AnimatedValue, WrapAddsOrSubtractsTheUpperBound) {
  AnimatedValue av;
  initAnimatedValueAt(av, 0.9f, 0.0f, 1.0f, 0.3f, kAnimatedModeWrap, 10, 100);
  // 0.9 + 0.3 = 1.2, less the upper bound 1.0.
  EXPECT_NEAR(updateAnimatedValueAt(av, 1, 200), 0.2f, 1e-6);
  EXPECT_EQ(av.turnCount, 1);
  av.speed = -0.5f;
  // 0.2 - 0.5 = -0.3, plus 1.0; a wrap in either direction raises turnCount.
  EXPECT_NEAR(updateAnimatedValueAt(av, 1, 300), 0.7f, 1e-6);
  EXPECT_EQ(av.turnCount, 2);
}

TEST(AnimatedValue, RunOnceReachesTheEndExactlyAndStays) {
  AnimatedValue av;
  initAnimatedValueAt(av, 0.0f, 0.0f, 1.0f, 0.05f, kAnimatedModeOnce, 10, 1);
  uint32_t now = 1;
  // Steps of 11 ms, because exactly 10 would not be due yet. Forty steps of 0.05 cover twice the
  // range, so about half of them run after the end.
  for (int k = 0; k < 40; ++k) updateAnimatedValueAt(av, 1, now += 11);
  EXPECT_EQ(av.value, 1.0f);
  EXPECT_EQ(av.finished, 1);
  EXPECT_EQ(av.turnCount, 1);
  EXPECT_EQ(updateAnimatedValueAt(av, 1, now += 100), 1.0f);
}

TEST(AnimatedValue, BounceStaysInsideAndFlipsAtEachEnd) {
  AnimatedValue av;
  initAnimatedValueAt(av, 0.5f, 0.0f, 1.0f, 0.3f, kAnimatedModeBounce, 10, 1);
  uint32_t now = 1;
  int flips = 0;
  int lastDirection = av.direction;
  for (int k = 0; k < 100; ++k) {
    // The gaps run from 7 to 26 ms, mixing calls that are not due with calls spanning more than
    // one interval.
    float v = updateAnimatedValueAt(av, 0, now += 7 + k % 20);
    ASSERT_GE(v, 0.0f);
    ASSERT_LE(v, 1.0f);
    if (av.direction != lastDirection) ++flips;
    lastDirection = av.direction;
  }
  EXPECT_GT(flips, 5);
  EXPECT_EQ(flips, av.turnCount);
}

TEST(AnimatedValue, DisabledAndFrozenValues) {
  AnimatedValue av;
  // Mode 7 is none of the known modes, and the value then holds.
  initAnimatedValueAt(av, 0.5f, 0.0f, 1.0f, 0.3f, 7, 10, 1);
  EXPECT_FLOAT_EQ(updateAnimatedValueAt(av, 1, 100), 0.5f);
  av.finished = -1;
  EXPECT_FLOAT_EQ(updateAnimatedValueAt(av, 1, 200), 0.0f);
  // A zero interval must not divide by zero.
  initAnimatedValueAt(av, 0.0f, 0.0f, 100.0f, 1.0f, kAnimatedModeOnce, 0, 1);
  // 10 ms at speed 1 give 10, so a zero interval counts as 1 ms.
  EXPECT_FLOAT_EQ(updateAnimatedValueAt(av, 0, 11), 10.0f);
}

TEST(FrameCountdown, CountsDownByTheFrameLengthAndStopsAtZero) {
  glass_test::setFrameMs(40);
  struct Case {
    int start;
    int expired;
    int after;
  };
  // A countdown expires when no more than one frame is left: 40 expires, 41 leaves 1. One already
  // at or below zero reports expired and keeps its value, as -5 does.
  for (Case c : {Case{0, 1, 0}, Case{-5, 1, -5}, Case{30, 1, 0}, Case{40, 1, 0}, Case{41, 0, 1}, Case{100, 0, 60}}) {
    int ms = c.start;
    EXPECT_EQ(countDownExpired(ms), c.expired) << c.start;
    EXPECT_EQ(ms, c.after) << c.start;
  }
  int ms = 30;
  countDown(ms);
  EXPECT_EQ(ms, 0);
  ms = 100;
  countDown(ms);
  EXPECT_EQ(ms, 60);
  EXPECT_FLOAT_EQ(scaleByFrame(0.5f), 20.0f);
  glass_test::setFrameMs(1);
  EXPECT_FLOAT_EQ(scaleByFrame(0.5f), 0.5f);
}
