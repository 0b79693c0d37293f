// SPDX-FileCopyrightText: 2026 The br-ROVKA developers
// SPDX-License-Identifier: GPL-3.0-or-later
// How loud the game plays: the busiest moments of a glass game, all three sources sounding at once
// with the gains and pitches the game gives them, played on OpenAL Soft's wave-file device (stereo,
// its limiter off so that nothing hides a clip) at full volume; the peaks are printed in dBFS. A
// binary of its own, because OpenAL reads its configuration once per process.
#include <AL/al.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "audio/audio.h"
#include "game_runner.h"
#include "platform/platform.h"
#include "support/random.h"

namespace {

using audio::sound;
using testing_support::TempDir;

std::vector<int16_t> waveSamples(const std::string& bytes) {
  std::vector<int16_t> samples;
  std::size_t at = bytes.find("data");
  if (at == std::string::npos) return samples;
  for (std::size_t i = at + 8; i + 1 < bytes.size(); i += 2)
    samples.push_back(static_cast<int16_t>(static_cast<uint8_t>(bytes[i]) | (static_cast<uint8_t>(bytes[i + 1]) << 8)));
  return samples;
}

struct Play {
  int source;  // 0 centre (the figure), 1 left (the settling), 2 right (events)
  int number;
  int looping;
  float gain, pitch;
};

struct Moment {
  const char* what;
  Play plays[3];
};

// Each moment starts its three sounds together, as one frame of the game can.
const Moment kMoments[] = {
    {"a collection completes the stage", {{0, 7, 0, 0.9f, 1.0f}, {1, 5, 1, 0.5f, 0.5f}, {2, 12, 0, 0.9f, 1.0f}}},
    {"a landing, the settling's bell and a gift", {{0, 4, 0, 0.9f, 0.9f}, {1, 10, 0, 0.9f, 0.6f}, {2, 9, 0, 0.9f, 1.3f}}},
    {"a collection, its bell and a place in the table",
     {{0, 7, 0, 0.9f, 1.0f}, {1, 10, 0, 0.8f, 1.0f}, {2, 13, 0, 1.0f, 1.0f}}},
};

double dbfs(int peak) { return 20.0 * std::log10(std::max(peak, 1) / 32768.0); }

}  // namespace

TEST(PlayLevel, TheBusiestMomentsPeakNearMinusSixWithoutClipping) {
  TempDir dir;
  dir.write("alsoft.conf", "[general]\nchannels = stereo\nsample-type = int16\nfrequency = 44100\n"
                           "output-limiter = false\n[wave]\nfile = " + dir.file("heard.wav") + "\n");
  setenv("ALSOFT_DRIVERS", "wave", 1);
  setenv("ALSOFT_CONF", dir.file("alsoft.conf").c_str(), 1);
  platform::setScriptedInput(true);
  support::seedRandom(5);
  audio::initSound();
  ASSERT_EQ(1, sound.soundEnabled);
  audio::createSources();
  unsigned* sources[3] = {&sound.sourceCentre, &sound.sourceLeft, &sound.sourceRight};
  // The device mixes in real time: each moment sounds for 2.5 s, then 0.5 s of silence marks it off.
  for (const Moment& m : kMoments) {
    for (const Play& p : m.plays) audio::playSound(*sources[p.source], p.number, p.looping, p.gain, p.pitch, p.pitch, 0);
    usleep(2500000);
    audio::playSound(sound.sourceLeft, 5, 0, 0.0f, 1.0f, 1.0f, 0);  // the settling's loop stops
    usleep(500000);
  }
  audio::stopAllSounds();
  audio::shutdownSound();
  std::vector<int16_t> samples = waveSamples(dir.read("heard.wav"));
  const std::size_t perMoment = 44100 * 2 * 3;  // stereo frames of 3 s
  ASSERT_GT(samples.size(), perMoment * 2);
  int loudest = 0;
  for (std::size_t k = 0; k < std::size(kMoments); ++k) {
    int peak = 0;
    for (std::size_t i = k * perMoment; i < std::min(samples.size(), (k + 1) * perMoment); ++i)
      peak = std::max(peak, std::abs(static_cast<int>(samples[i])));
    std::printf("%-48s peak %6.1f dBFS\n", kMoments[k].what, dbfs(peak));
    EXPECT_LT(peak, 32000) << kMoments[k].what << " clips";
    loudest = std::max(loudest, peak);
  }
  EXPECT_GT(dbfs(loudest), -9.0) << "the game plays too softly";
  EXPECT_LT(dbfs(loudest), -3.0) << "the game plays too loudly";
}
