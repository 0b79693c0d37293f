// SPDX-FileCopyrightText: 2026 The br-ROVKA developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The one pseudo-random generator of the process; every random choice of the game draws from it.
#pragma once

#include <cstdint>

namespace support {

struct RandomState {
  uint64_t state = 0x853c49e6748fea9bULL;
};
extern RandomState randomState;

// Seeds the generator; the same seed replays the same game.
void seedRandom(uint32_t seed);
// Next value, 0 .. 2^31 - 1.
uint32_t nextRandom();
// lo + (r mod (hi - lo + 1)); lo when the range is empty (hi < lo).
int randomInRange(int lo, int hi);

// A source that answers randomInRange in place of the generator while set (tests give a scripted
// sequence so that every branch of a random table is reached by name). Null = the generator.
using RandomSource = int (*)(int lo, int hi);
extern RandomSource randomSource;

}  // namespace support
