// SPDX-FileCopyrightText: 2026 The br-ROVKA developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The synthesiser behind the sound pack.
#include "synth.h"

#include <algorithm>
#include <cmath>

namespace tools {

static constexpr double kPi = 3.14159265358979323846;
// Kept a little under the half-rate limit: at 22050 Hz this is about 9480 Hz, against a limit of
// 11025 Hz.
static constexpr double kTopHz = 0.43 * kSynthRateHz;  // partials above this would fold back

Samples makeSilence(double seconds) { return Samples(static_cast<std::size_t>(sampleAt(seconds)), 0.0f); }

// Rounds to the nearest sample, so 0.06 s at 22050 Hz is 1323 samples.
int sampleAt(double seconds) { return static_cast<int>(std::lround(seconds * kSynthRateHz)); }

// Only ever grows the buffer, filling with silence, so layers can be added in any order and may
// run past the length the sound began with.
static void ensureLength(Samples& s, int length) {
  if (static_cast<int>(s.size()) < length) s.resize(static_cast<std::size_t>(length), 0.0f);
}

// Smooth rise from 0 to 1 over attack samples.
static double attackGain(int i, int attack) {
  if (i >= attack) return 1.0;
  // Half a cosine wave: 0 at i = 0, 0.5 halfway and level at both ends, so the rise itself makes
  // no click.
  return 0.5 - 0.5 * std::cos(kPi * static_cast<double>(i) / attack);
}

// Adds to what the buffer already holds, one decaying sine per partial. startS must not be
// negative, as it becomes an index.
void addStrike(Samples& s, double startS, double noteHz, const std::vector<Partial>& partials, double level,
               double attackS, double detuneHz) {
  int start = sampleAt(startS);
  int attack = std::max(1, sampleAt(attackS));
  for (const Partial& p : partials) {
    double hz = noteHz * p.ratio;
    // A glass bar struck at 1568 Hz keeps its 5.404 partial (8473 Hz) but loses the 8.933 one
    // (14007 Hz).
    if (hz <= 0 || hz > kTopHz) continue;
    int length = sampleAt(p.decayS * 7.0);  // down by 60 dB
    ensureLength(s, start + length);
    double step = 2.0 * kPi * hz / kSynthRateHz;
    double beatStep = 2.0 * kPi * (hz + detuneHz) / kSynthRateHz;
    // Per-sample factor that brings env down to 1/e after decayS seconds; decayS must be above
    // zero.
    double fall = std::exp(-1.0 / (p.decayS * kSynthRateHz));
    double env = 1.0;
    for (int i = 0; i < length; ++i) {
      double v = std::sin(step * i);
      // The second sine drifts against the first and makes a slow beat at detuneHz: 0.6 Hz swells
      // about once in 1.7 s. The weights sum to 1, so the pair never exceeds the single sine's
      // level.
      if (detuneHz != 0.0) v = 0.6 * v + 0.4 * std::sin(beatStep * i + 1.3);
      s[static_cast<std::size_t>(start + i)] += static_cast<float>(level * p.level * env * attackGain(i, attack) * v);
      env *= fall;
    }
  }
}

void addGlide(Samples& s, double startS, double lengthS, double fromHz, double toHz, double level, double attackS,
              double decayS) {
  int start = sampleAt(startS);
  int length = sampleAt(lengthS);
  int attack = std::max(1, sampleAt(attackS));
  ensureLength(s, start + length);
  double phase = 0.0;
  double fall = std::exp(-1.0 / (decayS * kSynthRateHz));
  double env = 1.0;
  for (int i = 0; i < length; ++i) {
    double t = static_cast<double>(i) / length;
    // Moves by equal ratios, not equal steps, as pitch is heard: halfway from 210 to 120 Hz is
    // about 159 Hz. Both ends must be above zero.
    double hz = fromHz * std::pow(toHz / fromHz, t);
    // The phase is summed step by step because the frequency changes; sin(2 * pi * hz * time)
    // would jump ahead of the intended pitch.
    phase += 2.0 * kPi * hz / kSynthRateHz;
    s[static_cast<std::size_t>(start + i)] += static_cast<float>(level * env * attackGain(i, attack) * std::sin(phase));
    env *= fall;
  }
}

double NoiseSource::next() {
  // A xorshift step: the same seed gives the same sequence on every run, and a state of zero would
  // stay zero for good.
  state ^= state << 13;
  state ^= state >> 17;
  state ^= state << 5;
  return static_cast<double>(state) / 4294967296.0;
}

// The band-pass biquad of the audio cookbook (constant peak gain).
struct BandPass {
  // There is no b1 because it is zero for this filter; the others are already divided by a0.
  double b0, b2, a1, a2;
  double x1 = 0, x2 = 0, y1 = 0, y2 = 0;
  BandPass(double centreHz, double q) {
    double w = 2.0 * kPi * std::min(centreHz, kTopHz) / kSynthRateHz;
    double alpha = std::sin(w) / (2.0 * q);
    double a0 = 1.0 + alpha;
    b0 = alpha / a0;
    b2 = -alpha / a0;
    a1 = -2.0 * std::cos(w) / a0;
    a2 = (1.0 - alpha) / a0;
  }
  double run(double x) {
    // Uses the last two inputs and outputs, so samples must be fed in order and each burst needs a
    // filter of its own.
    double y = b0 * x + b2 * x2 - a1 * y1 - a2 * y2;
    x2 = x1;
    x1 = x;
    y2 = y1;
    y1 = y;
    return y;
  }
};

void addNoiseBurst(Samples& s, double startS, double lengthS, double centreHz, double q, double level, double attackS,
                   double decayS, uint32_t seed) {
  int start = sampleAt(startS);
  int length = sampleAt(lengthS);
  int attack = std::max(1, sampleAt(attackS));
  ensureLength(s, start + length);
  // Setting the low bit keeps the state from being zero. An even seed therefore gives the same
  // noise as the next odd one: 100 and 101 both start from 101.
  NoiseSource noise{seed | 1u};
  BandPass filter(centreHz, q);
  double fall = std::exp(-1.0 / (decayS * kSynthRateHz));
  double env = 1.0;
  // The filter's own gain falls with narrow bands; make up for it so levels stay comparable.
  double makeUp = std::sqrt(q) * 1.8;
  for (int i = 0; i < length; ++i) {
    double v = filter.run(noise.next() * 2.0 - 1.0) * makeUp;
    double edge = std::min(1.0, static_cast<double>(length - i) / std::max(1, attack));  // no cut-off click
    s[static_cast<std::size_t>(start + i)] += static_cast<float>(level * env * attackGain(i, attack) * edge * v);
    env *= fall;
  }
}

void lowPass(Samples& s, double cutoffHz) {
  // One-pole smoothing: y covers the share a of its distance to the input at each sample. It
  // filters the whole buffer, so layers added afterwards are not dulled.
  double a = 1.0 - std::exp(-2.0 * kPi * cutoffHz / kSynthRateHz);
  double y = 0.0;
  for (float& v : s) {
    y += a * (v - y);
    v = static_cast<float>(y);
  }
}

void highPass(Samples& s, double cutoffHz) {
  double a = std::exp(-2.0 * kPi * cutoffHz / kSynthRateHz);
  double y = 0.0, x1 = 0.0;
  for (float& v : s) {
    y = a * (y + v - x1);
    // The input must be saved before v is overwritten, since the next step needs the unfiltered
    // sample.
    x1 = v;
    v = static_cast<float>(y);
  }
}

namespace {

struct Comb {
  std::vector<double> line;
  std::size_t at = 0;
  double feedback, damping, store = 0.0;
  double run(double x) {
    double out = line[at];
    // The echo is smoothed before it is fed back, so each pass loses more of its highs. feedback
    // must stay below 1 for the tail to die away.
    store = out * (1.0 - damping) + store * damping;
    line[at] = x + store * feedback;
    at = (at + 1) % line.size();
    return out;
  }
};

struct AllPass {
  std::vector<double> line;
  std::size_t at = 0;
  double run(double x) {
    double delayed = line[at];
    // A single 1 comes out as -0.5 at once, then as 1 after one line length, 0.5 after two, and so
    // on, halving.
    double out = delayed - 0.5 * x;
    line[at] = x + 0.5 * delayed;
    at = (at + 1) % line.size();
    return out;
  }
};

}  // namespace

void addRoom(Samples& s, double wet, double tailS, double damping, double feedback) {
  // Delay lengths in samples at 22050 Hz, mutually prime so the echoes do not stack.
  static const int kCombs[4] = {557, 617, 683, 743};
  static const int kAllPasses[2] = {277, 113};
  // The tail's silence is appended before the loop so that the echoes have samples to ring into.
  ensureLength(s, static_cast<int>(s.size()) + sampleAt(tailS));
  std::vector<Comb> combs;
  for (int n : kCombs)
    combs.push_back(Comb{std::vector<double>(static_cast<std::size_t>(n), 0.0), 0, feedback, damping});
  std::vector<AllPass> passes;
  for (int n : kAllPasses) passes.push_back(AllPass{std::vector<double>(static_cast<std::size_t>(n), 0.0), 0});
  for (float& v : s) {
    // Shares the input among the four parallel combs; their sum then passes through the two
    // all-passes in turn, and the dry sound stays at full level.
    double in = v * 0.25;
    double sum = 0.0;
    for (Comb& c : combs) sum += c.run(in);
    for (AllPass& p : passes) sum = p.run(sum);
    v = static_cast<float>(v + wet * sum);
  }
}

void fadeEdges(Samples& s, double fadeInS, double fadeOutS) {
  int n = static_cast<int>(s.size());
  if (n == 0) return;
  // At least one sample, so the first is zero, and at most the whole sound; in a short sound the
  // two fades may overlap and multiply.
  int in = std::min(n, std::max(1, sampleAt(fadeInS)));
  int out = std::min(n, std::max(1, sampleAt(fadeOutS)));
  for (int i = 0; i < in; ++i) s[static_cast<std::size_t>(i)] *= static_cast<float>(attackGain(i, in));
  for (int i = 0; i < out; ++i) s[static_cast<std::size_t>(n - 1 - i)] *= static_cast<float>(attackGain(i, out));
  s.front() = 0.0f;
  s.back() = 0.0f;
}

void trimTail(Samples& s, double threshold) {
  std::size_t last = s.size();
  while (last > 0 && std::fabs(s[last - 1]) < threshold) --last;
  // Leaves 20 ms after the last sample that reaches the threshold, room for a fade-out; a buffer
  // wholly below it keeps at most its first 20 ms.
  std::size_t keep = std::min(s.size(), last + static_cast<std::size_t>(sampleAt(0.02)));
  s.resize(keep);
}

void normalisePeak(Samples& s, double peak) {
  double now = peakLevel(s);
  // Silence has no peak to scale and would divide by zero.
  if (now <= 0.0) return;
  double k = peak / now;
  for (float& v : s) v = static_cast<float>(v * k);
}

double peakLevel(const Samples& s) {
  double peak = 0.0;
  for (float v : s) peak = std::max(peak, static_cast<double>(std::fabs(v)));
  return peak;
}

double rmsLevel(const Samples& s) {
  if (s.empty()) return 0.0;
  double sum = 0.0;
  for (float v : s) sum += static_cast<double>(v) * v;
  return std::sqrt(sum / static_cast<double>(s.size()));
}

// Silence gets a finite floor instead of minus infinity; a level of 0.5 gives about -6 dB.
double toDecibels(double level) { return level > 0.0 ? 20.0 * std::log10(level) : -999.0; }

std::vector<int16_t> toPcm16(const Samples& s) {
  std::vector<int16_t> pcm(s.size());
  for (std::size_t i = 0; i < s.size(); ++i) {
    // Clamping first keeps an overloud sample from wrapping round to the opposite sign; -1.0
    // becomes -32767.
    double v = std::clamp(static_cast<double>(s[i]), -1.0, 1.0) * 32767.0;
    pcm[i] = static_cast<int16_t>(std::lround(v));
  }
  return pcm;
}

static void putLE(std::string& out, uint32_t value, int bytes) {
  // Low byte first whatever the machine's own order: 22050 (0x5622) in four bytes is 22 56 00 00.
  for (int i = 0; i < bytes; ++i) out.push_back(static_cast<char>((value >> (8 * i)) & 0xFF));
}

std::string wavFile(const Samples& s) {
  std::vector<int16_t> pcm = toPcm16(s);
  uint32_t dataBytes = static_cast<uint32_t>(pcm.size() * 2);
  std::string out;
  out.reserve(44 + dataBytes);
  out += "RIFF";
  // The size leaves out the 8 bytes up to and including itself: 4 for "WAVE", 24 for the fmt chunk
  // and 8 for the data header make 36. One second at 22050 Hz has 44100 data bytes, so 44136 is
  // written.
  putLE(out, 36 + dataBytes, 4);
  out += "WAVEfmt ";
  putLE(out, 16, 4);                // fmt chunk size
  putLE(out, 1, 2);                 // PCM
  putLE(out, 1, 2);                 // mono
  putLE(out, kSynthRateHz, 4);      // sample rate
  putLE(out, kSynthRateHz * 2, 4);  // bytes per second
  putLE(out, 2, 2);                 // bytes per frame
  putLE(out, 16, 2);                // bits per sample
  out += "data";
  putLE(out, dataBytes, 4);
  for (int16_t v : pcm) putLE(out, static_cast<uint16_t>(v), 2);
  return out;
}

}  // namespace tools
