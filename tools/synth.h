// SPDX-FileCopyrightText: 2026 The br-ROVKA developers
// SPDX-License-Identifier: GPL-3.0-or-later
// A small synthesiser for the sound pack: sine partials with decays, filtered noise, a dark room
// reverb, and the 16-bit mono WAV writer the game's loader expects.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace tools {

inline constexpr int kSynthRateHz = 22050;

using Samples = std::vector<float>;

// One partial of a struck body: frequency as a multiple of the note, level, and the time in which
// it falls to 1/e.
struct Partial {
  double ratio;
  double level;
  double decayS;
};

Samples makeSilence(double seconds);
int sampleAt(double seconds);

// A struck note: every partial starts at startS with a short smooth attack and decays on its own.
// detuneHz adds a second copy of each partial that far above, for the slow beating of a real bell.
void addStrike(Samples& s, double startS, double noteHz, const std::vector<Partial>& partials, double level,
               double attackS = 0.002, double detuneHz = 0.0);
// A sine whose frequency glides exponentially from fromHz to toHz, under an attack-decay envelope.
void addGlide(Samples& s, double startS, double lengthS, double fromHz, double toHz, double level, double attackS,
              double decayS);
// A burst of noise through a band-pass filter, under an attack-decay envelope, cut at lengthS.
void addNoiseBurst(Samples& s, double startS, double lengthS, double centreHz, double q, double level, double attackS,
                   double decayS, uint32_t seed);

// Deterministic noise for the recipes: uniform in [0, 1).
struct NoiseSource {
  uint32_t state;
  double next();
};

void lowPass(Samples& s, double cutoffHz);
void highPass(Samples& s, double cutoffHz);
// A small dark room: parallel damped combs into two all-passes, mixed under the dry sound. The
// samples grow by tailS so the room can ring out.
void addRoom(Samples& s, double wet, double tailS, double damping = 0.45, double feedback = 0.74);
// Raised-cosine fades at both ends; the first and last samples become exactly 0.
void fadeEdges(Samples& s, double fadeInS, double fadeOutS);
// Cuts trailing near-silence (below threshold) but keeps a short fade out.
void trimTail(Samples& s, double threshold);
void normalisePeak(Samples& s, double peak);

double peakLevel(const Samples& s);
double rmsLevel(const Samples& s);
double toDecibels(double level);

// 16-bit signed little-endian, mono, kSynthRateHz, with the canonical 44-byte header.
std::string wavFile(const Samples& s);
std::vector<int16_t> toPcm16(const Samples& s);

}  // namespace tools
