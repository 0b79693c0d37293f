// SPDX-FileCopyrightText: 2026 The br-ROVKA developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Collecting lines after a landing, the settling, chains, scoring and the histograms.
#pragma once

namespace glass {

inline constexpr int kScoreCut = 99999;

// Removes every cube in a long enough line; the number removed.
int collectLines();
// The scoring step: final = false right after a landing, true after the settling.
void collect(bool final);
// The settling frames after a landing, ending with the second collection.
void settlePhase();
// Records the current chain and starts a new one.
void endChain();
void recordCollectionSize(int cubes);
void recordChain(int links);
// Count of bucket index (0 outside 0..7) of a histogram in its held form.
int histogramCount(const int* histogram, int index);
int histogramTotal(const int* histogram);
void clearHistogram(int* histogram);
// Line points of a landing that collected n cubes.
int linePointsFor(int n);
// The minimum line length of the current variant and stage.
int currentMinLineLength();

}  // namespace glass
