// SPDX-FileCopyrightText: 2026 The br-ROVKA developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/random.h"

namespace support {

RandomState randomState;
RandomSource randomSource = nullptr;

// PCG32 (O'Neill's permuted congruential generator): small, fast and well distributed.
static constexpr uint64_t kMultiplier = 6364136223846793005ULL;
static constexpr uint64_t kIncrement = 1442695040888963407ULL;

void seedRandom(uint32_t seed) {
  // The step after adding the seed mixes it in; without it, seeds 0 and 1 would start with the
  // same value.
  randomState.state = 0;
  nextRandom();
  randomState.state += seed;
  nextRandom();
}

uint32_t nextRandom() {
  uint64_t old = randomState.state;
  randomState.state = old * kMultiplier + kIncrement;
  auto xorshifted = static_cast<uint32_t>(((old >> 18u) ^ old) >> 27u);
  auto rot = static_cast<uint32_t>(old >> 59u);
  // The mask keeps the shift below 32 when rot is 0.
  uint32_t r = (xorshifted >> rot) | (xorshifted << ((32u - rot) & 31u));
  return r >> 1;
}

int randomInRange(int lo, int hi) {
  if (randomSource) return randomSource(lo, hi);
  // Counted in 64 bits, since hi - lo + 1 can overflow int. For 3 to 5 the span is 3, and a drawn
  // 7 gives 4.
  int64_t span = static_cast<int64_t>(hi) - lo + 1;
  if (span <= 0) return lo;
  return static_cast<int>(lo + static_cast<int64_t>(nextRandom()) % span);
}

}  // namespace support
