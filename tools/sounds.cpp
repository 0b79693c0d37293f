// SPDX-FileCopyrightText: 2026 The br-ROVKA developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The sound pack: every sound the game plays, synthesised here, written as res/snd/*.wav with the
// list res/base/zvu_start.txt, plus one listen file beside res/: the whole pack, then a stretch
// of a glass game mixed as the game's three sources play it.
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "assets.h"
#include "synth.h"

namespace tools {

namespace {

// A winter night: struck glass and ice, small bells, snow; everything short and soft-edged, and
// every pitched sound in C major or its A minor, so the pack sounds like one game.

// Partials of a small glass bar (a glockenspiel-like ring).
const std::vector<Partial> kGlassBar = {
    {1.0, 1.0, 0.30}, {2.756, 0.32, 0.11}, {5.404, 0.12, 0.05}, {8.933, 0.05, 0.025}};
// A hand bell: bright, with the octave and a sharp upper partial.
const std::vector<Partial> kHandBell = {
    {1.0, 1.0, 0.45}, {2.0, 0.45, 0.30}, {2.92, 0.28, 0.18}, {4.16, 0.16, 0.10}, {5.43, 0.08, 0.06}};
// A large bell: the hum below, the minor third above the prime that gives it its sad colour.
const std::vector<Partial> kLargeBell = {{0.5, 0.55, 0.90}, {1.0, 1.0, 0.60},   {1.189, 0.55, 0.45}, {1.5, 0.30, 0.35},
                                         {2.0, 0.45, 0.28}, {2.52, 0.18, 0.18}, {3.01, 0.12, 0.12}};
// An ice cube knocking on ice: high, inharmonic, gone at once.
const std::vector<Partial> kIce = {{1.0, 1.0, 0.020}, {1.59, 0.7, 0.014}, {2.31, 0.45, 0.010}, {3.17, 0.25, 0.007}};
// A coin: metallic, dry.
const std::vector<Partial> kCoin = {{1.0, 1.0, 0.10}, {2.32, 0.6, 0.07}, {4.25, 0.35, 0.045}, {6.63, 0.2, 0.03}};
// A tiny sleigh-bell pellet bell.
const std::vector<Partial> kPellet = {{1.0, 1.0, 0.05}, {1.46, 0.6, 0.035}, {2.11, 0.4, 0.025}};

// 1: the sources' first sound, a tiny glass "ting".
Samples soundTing() {
  Samples s = makeSilence(0.05);
  addStrike(s, 0.0, 1568.0, kGlassBar, 0.5, 0.002, 0.6);
  addRoom(s, 0.25, 0.15);
  return s;
}

// 3: the typing click: a soft tap on a frosted wooden key, duller than the ice of the glass.
Samples soundTap() {
  Samples s = makeSilence(0.06);
  addGlide(s, 0.0, 0.045, 1500.0, 1150.0, 0.6, 0.0008, 0.008);
  addNoiseBurst(s, 0.0, 0.02, 2400.0, 1.2, 0.3, 0.0005, 0.004, 31);
  lowPass(s, 4500.0);
  return s;
}

// 4: a figure landing: a soft knock of ice on packed snow.
Samples soundLanding() {
  Samples s = makeSilence(0.26);
  addGlide(s, 0.0, 0.16, 210.0, 120.0, 0.7, 0.002, 0.045);
  addGlide(s, 0.0, 0.07, 660.0, 500.0, 0.6, 0.0015, 0.02);  // the knock small speakers carry
  addNoiseBurst(s, 0.0, 0.09, 900.0, 0.8, 0.45, 0.002, 0.025, 7);  // the snow's crunch
  addNoiseBurst(s, 0.012, 0.06, 2300.0, 1.2, 0.15, 0.002, 0.015, 9);
  addStrike(s, 0.003, 1900.0, kIce, 0.22, 0.001);  // a faint clink of the cubes
  lowPass(s, 5200.0);
  addRoom(s, 0.12, 0.12);
  return s;
}

// 5: the turn tick. Also looped at half speed while the glass settles, a rolling rattle of ice, so
// it is exactly 60 ms long, starts and ends at silence and has no room tail.
Samples soundTick() {
  Samples s = makeSilence(0.06);
  addStrike(s, 0.0, 2900.0, kIce, 0.55, 0.0008);
  addNoiseBurst(s, 0.0, 0.012, 5000.0, 2.0, 0.25, 0.0005, 0.003, 5);
  s.resize(static_cast<std::size_t>(sampleAt(0.06)));
  return s;
}

// 6: a refusal: two muted knocks falling a fourth, like knocking on frozen wood.
Samples soundRefusal() {
  Samples s = makeSilence(0.3);
  addGlide(s, 0.0, 0.12, 330.0, 300.0, 0.8, 0.003, 0.04);
  addNoiseBurst(s, 0.0, 0.03, 1200.0, 1.0, 0.2, 0.001, 0.008, 11);
  addGlide(s, 0.11, 0.16, 247.0, 220.0, 0.8, 0.003, 0.05);
  addNoiseBurst(s, 0.11, 0.03, 900.0, 1.0, 0.2, 0.001, 0.008, 13);
  lowPass(s, 3000.0);
  addRoom(s, 0.12, 0.1);
  return s;
}

// 7: a collection: three glass notes rising (G, B, D) and a sparkle of frost.
Samples soundCollect() {
  Samples s = makeSilence(0.4);
  const double notes[3] = {1568.0, 1975.5, 2349.3};
  for (int i = 0; i < 3; ++i) addStrike(s, 0.045 * i, notes[i], kGlassBar, 0.5 - 0.06 * i, 0.002, 0.8);
  for (int i = 0; i < 6; ++i)
    addNoiseBurst(s, 0.02 + 0.04 * i, 0.03, 6500.0 + 300.0 * i, 6.0, 0.05, 0.002, 0.01, 100 + i);
  addRoom(s, 0.3, 0.3);
  return s;
}

// 8: too few coins: two dull coins dropping a major third (A to F).
Samples soundNoCoins() {
  Samples s = makeSilence(0.35);
  addStrike(s, 0.0, 1760.0, kCoin, 0.5, 0.001);
  addStrike(s, 0.13, 1396.9, kCoin, 0.45, 0.001);
  addGlide(s, 0.13, 0.2, 180.0, 140.0, 0.25, 0.004, 0.06);  // the empty purse's thud
  lowPass(s, 4500.0);
  addRoom(s, 0.15, 0.15);
  return s;
}

// 9: a gift or a notice: a shake of sleigh bells.
Samples soundSleighBells() {
  Samples s = makeSilence(0.55);
  NoiseSource pick{2024};
  for (int i = 0; i < 18; ++i) {
    double t = 0.018 * i + 0.012 * pick.next();
    double shake = 0.5 + 0.5 * std::sin(3.14159 * i / 9.0);  // two shakes
    double hz = 3100.0 + 1300.0 * pick.next();
    addStrike(s, t, hz, kPellet, 0.12 + 0.16 * shake, 0.0015);
  }
  addNoiseBurst(s, 0.0, 0.35, 7000.0, 2.0, 0.04, 0.02, 0.12, 77);  // the rattle inside
  addRoom(s, 0.25, 0.25);
  return s;
}

// 10: an interface result: one clear hand bell on G.
Samples soundResult() {
  Samples s = makeSilence(0.1);
  addStrike(s, 0.0, 784.0, kHandBell, 0.6, 0.002, 1.1);
  addRoom(s, 0.3, 0.35);
  return s;
}

// 11: an event or a missed table: a distant large bell.
Samples soundDistantBell() {
  Samples s = makeSilence(0.1);
  addStrike(s, 0.0, 440.0, kLargeBell, 0.5, 0.004, 0.7);
  lowPass(s, 3800.0);
  addRoom(s, 0.4, 0.5, 0.55);
  return s;
}

// 12: a stage completed or a round started: glass bells up a major chord to the octave.
Samples soundStage() {
  Samples s = makeSilence(0.5);
  const double notes[4] = {1046.5, 1318.5, 1568.0, 2093.0};
  for (int i = 0; i < 4; ++i) addStrike(s, 0.11 * i, notes[i], kGlassBar, 0.45, 0.002, 0.9);
  addStrike(s, 0.33, 523.25, kHandBell, 0.3, 0.004, 0.8);  // the low bell under the last note
  addRoom(s, 0.35, 0.5);
  return s;
}

// 13: a place in the Top-20 table: sleigh bells, a rising run of glass bells and a ringing chord.
Samples soundTopPlace() {
  Samples s = makeSilence(1.2);
  const double run[6] = {1046.5, 1174.7, 1318.5, 1568.0, 1760.0, 2093.0};
  for (int i = 0; i < 6; ++i) addStrike(s, 0.09 * i, run[i], kGlassBar, 0.38, 0.002, 0.9);
  const double chord[3] = {523.25, 659.25, 784.0};
  for (int i = 0; i < 3; ++i) addStrike(s, 0.56, chord[i], kHandBell, 0.22, 0.004, 0.6 + 0.2 * i);
  NoiseSource pick{1231};
  for (int i = 0; i < 24; ++i) {
    double t = 0.56 + 0.02 * i + 0.01 * pick.next();
    double hz = 3300.0 + 1200.0 * pick.next();
    addStrike(s, t, hz, kPellet, 0.12 * (1.0 - i / 30.0), 0.0015);
  }
  addRoom(s, 0.35, 0.6);
  return s;
}

struct SoundRecipe {
  int number;
  const char* file;   // under res/snd/
  const char* about;  // the list's separator line
  Samples (*make)();
  double peak;      // linear full scale
  double longestS;  // the ring is faded out by then
  bool loops;       // looped by the game: kept at its exact length
};

const SoundRecipe kRecipes[] = {
    {.number = 1,
     .file = "01-ting.wav",
     .about = "first sound of the sources",
     .make = soundTing,
     .peak = 0.5,
     .longestS = 0.9,
     .loops = false},
    {.number = 3,
     .file = "03-tap.wav",
     .about = "typing click",
     .make = soundTap,
     .peak = 0.5,
     .longestS = 0.06,
     .loops = false},
    {.number = 4,
     .file = "04-landing.wav",
     .about = "figure landing",
     .make = soundLanding,
     .peak = 0.7,
     .longestS = 0.3,
     .loops = false},
    {.number = 5,
     .file = "05-tick.wav",
     .about = "turn tick, settling loop",
     .make = soundTick,
     .peak = 0.5,
     .longestS = 0.06,
     .loops = true},
    {.number = 6,
     .file = "06-refusal.wav",
     .about = "refusal, empty action",
     .make = soundRefusal,
     .peak = 0.5,
     .longestS = 0.35,
     .loops = false},
    {.number = 7,
     .file = "07-collect.wav",
     .about = "collection",
     .make = soundCollect,
     .peak = 0.6,
     .longestS = 1.0,
     .loops = false},
    {.number = 8,
     .file = "08-no-coins.wav",
     .about = "too few coins",
     .make = soundNoCoins,
     .peak = 0.55,
     .longestS = 0.5,
     .loops = false},
    {.number = 9,
     .file = "09-sleigh-bells.wav",
     .about = "gift, notice",
     .make = soundSleighBells,
     .peak = 0.55,
     .longestS = 0.7,
     .loops = false},
    {.number = 10,
     .file = "10-result.wav",
     .about = "interface result",
     .make = soundResult,
     .peak = 0.6,
     .longestS = 1.2,
     .loops = false},
    {.number = 11,
     .file = "11-distant-bell.wav",
     .about = "event, missed table",
     .make = soundDistantBell,
     .peak = 0.6,
     .longestS = 2.0,
     .loops = false},
    {.number = 12,
     .file = "12-stage.wav",
     .about = "stage completed, round started",
     .make = soundStage,
     .peak = 0.65,
     .longestS = 1.6,
     .loops = false},
    {.number = 13,
     .file = "13-top-place.wav",
     .about = "place in the Top-20 table",
     .make = soundTopPlace,
     .peak = 0.7,
     .longestS = 2.5,
     .loops = false},
};

Samples finish(const SoundRecipe& r) {
  Samples s = r.make();
  if (r.loops) {
    normalisePeak(s, r.peak);
    fadeEdges(s, 0.0005, 0.004);
    return s;
  }
  trimTail(s, 0.002 * peakLevel(s));  // 54 dB down
  double fadeS = 0.02;
  int longest = sampleAt(r.longestS);
  if (static_cast<int>(s.size()) > longest) {
    s.resize(static_cast<std::size_t>(longest));
    fadeS = r.longestS * 0.3;  // a long ring is let go gently, not cut
  }
  normalisePeak(s, r.peak);
  fadeEdges(s, 0.0005, fadeS);
  return s;
}

// A stretch of a glass game as the three sources would play it, to judge the pack as a whole: turn
// ticks, landings, collections with the settling rattle and its bell, a gift, a stage, the table.
struct SceneEvent {
  double atS;
  int source;  // 0 centre (the figure), 1 left (settling), 2 right (events)
  int number;
  double gain, pitch;
  double loopUntilS;  // > 0: looped until then
};

const SceneEvent kScene[] = {
    {0.3, 0, 5, 0.8, 0.95, 0},  {0.55, 0, 5, 0.8, 0.92, 0}, {1.2, 0, 4, 0.9, 0.86, 0}, {1.9, 0, 5, 0.8, 0.97, 0},
    {2.6, 0, 7, 0.9, 1.0, 0},   {2.6, 1, 5, 0.5, 0.5, 3.3}, {3.3, 1, 10, 0.8, 1.0, 0}, {4.4, 0, 4, 0.9, 0.83, 0},
    {5.0, 0, 7, 0.9, 1.0, 0},   {5.0, 1, 5, 0.5, 0.5, 5.5}, {5.5, 1, 6, 0.4, 0.8, 0},  {6.1, 2, 9, 0.8, 0.96, 0},
    {6.9, 0, 7, 0.9, 1.0, 0},   {6.9, 1, 5, 0.5, 0.5, 7.7}, {7.7, 1, 10, 0.9, 0.6, 0}, {7.8, 2, 12, 0.9, 1.0, 0},
    {10.0, 2, 13, 1.0, 1.0, 0}, {13.0, 2, 11, 0.9, 0.9, 0},
};
constexpr double kListenerGain = 0.9;

// Plays sound into out from atS at pitch (linear interpolation, as a simple resampler would),
// looping until loopUntilS, cut off at cutS as a restarted source is.
void mixInto(Samples& out, const Samples& sound, double atS, double gain, double pitch, double loopUntilS,
             double cutS) {
  if (sound.empty()) return;
  int start = sampleAt(atS), cut = sampleAt(cutS);
  double length = static_cast<double>(sound.size());
  double end = loopUntilS > 0 ? (loopUntilS - atS) * kSynthRateHz : (length - 1) / pitch;
  for (int i = 0; start + i < cut && i < end; ++i) {
    double at = std::fmod(i * pitch, length);
    std::size_t k = static_cast<std::size_t>(at);
    double f = at - static_cast<double>(k);
    double v = sound[k] * (1.0 - f) + sound[(k + 1) % sound.size()] * f;
    std::size_t o = static_cast<std::size_t>(start + i);
    if (o >= out.size()) out.resize(o + 1, 0.0f);
    out[o] += static_cast<float>(v * gain * kListenerGain);
  }
}

Samples mixScene(const std::vector<Samples>& byNumber) {
  Samples out = makeSilence(15.0);
  const int events = static_cast<int>(std::size(kScene));
  for (int e = 0; e < events; ++e) {
    const SceneEvent& ev = kScene[e];
    double cutS = 60.0;  // never cut
    for (int later = e + 1; later < events; ++later)
      if (kScene[later].source == ev.source) {
        cutS = kScene[later].atS;
        break;
      }
    mixInto(out, byNumber[static_cast<std::size_t>(ev.number)], ev.atS, ev.gain, ev.pitch, ev.loopUntilS, cutS);
  }
  return out;
}

}  // namespace

bool writeSounds(const AssetPaths& paths) {
  if (!makeDirectories(paths.res + "/snd")) return false;
  bool report = std::getenv("BROVKA_SOUND_REPORT") != nullptr;
  bool ok = true;
  std::string list = "br-ROVKA sound list: count, then number, file and a note for each sound\n";
  list += std::to_string(std::size(kRecipes)) + "\n";
  Samples listen = makeSilence(0.3);
  std::vector<Samples> byNumber(32);
  for (const SoundRecipe& r : kRecipes) {
    Samples s = finish(r);
    byNumber[static_cast<std::size_t>(r.number)] = s;
    ok = writeFileBytes(paths.res + "/snd/" + r.file, wavFile(s)) && ok;
    list += std::to_string(r.number) + "\nres/snd/" + r.file + "\n-- " + r.about + "\n";
    // The listen file plays the looping sound as the game loops it while the glass settles.
    int times = r.loops ? 12 : 1;
    for (int k = 0; k < times; ++k) listen.insert(listen.end(), s.begin(), s.end());
    Samples gap = makeSilence(0.5);
    listen.insert(listen.end(), gap.begin(), gap.end());
    if (report)
      std::printf("sound %2d %-22s %5.0f ms  peak %6.1f dBFS  rms %6.1f dBFS\n", r.number, r.file,
                  1000.0 * static_cast<double>(s.size()) / kSynthRateHz, toDecibels(peakLevel(s)),
                  toDecibels(rmsLevel(s)));
  }
  ok = writeFileBytes(paths.res + "/base/zvu_start.txt", list) && ok;
  Samples scene = mixScene(byNumber);
  if (report) std::printf("game scene  peak %6.1f dBFS\n", toDecibels(peakLevel(scene)));
  listen.insert(listen.end(), scene.begin(), scene.end());
  ok = writeFileBytes(paths.res + "/../listen-sounds.wav", wavFile(listen)) && ok;
  return ok;
}

}  // namespace tools
