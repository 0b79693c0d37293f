// SPDX-FileCopyrightText: 2026 The br-ROVKA developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The game heard: a glass game whose figure lands, played on OpenAL Soft's wave-file device, must
// leave that sound in the file. A binary of its own, because OpenAL reads its configuration once
// per process and the other sound tests run on the null device.
#include <AL/al.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "audio/audio.h"
#include "game_runner.h"
#include "glass/game.h"
#include "glass/hooks.h"
#include "glass/stages.h"
#include "platform/platform.h"
#include "shell/shell.h"
#include "support/random.h"

namespace {

using audio::sound;
using testing_support::TempDir;

static constexpr int kLandingSound = 4;
static constexpr int kCollectionSound = 7;

// The samples of a 16-bit WAV as the wave-file device writes it (an extensible header, so the
// data chunk is looked for rather than taken at byte 44).
std::vector<int16_t> waveSamples(const std::string& bytes) {
  std::vector<int16_t> samples;
  std::size_t at = bytes.find("data");
  if (at == std::string::npos) return samples;
  for (std::size_t i = at + 8; i + 1 < bytes.size(); i += 2)
    samples.push_back(static_cast<int16_t>(static_cast<uint8_t>(bytes[i]) | (static_cast<uint8_t>(bytes[i + 1]) << 8)));
  return samples;
}

TEST(SoundHeard, AFigureLandingIsWrittenToTheWaveDevice) {
  TempDir dir;
  dir.write("alsoft.conf", "[general]\nchannels = mono\nsample-type = int16\nfrequency = 22050\n[wave]\nfile = " +
                               dir.file("heard.wav") + "\n");
  setenv("ALSOFT_DRIVERS", "wave", 1);
  setenv("ALSOFT_CONF", dir.file("alsoft.conf").c_str(), 1);
  platform::setScriptedInput(true);
  audio::initSound();
  ASSERT_EQ(1, sound.soundEnabled);
  audio::createSources();

  glass::game = glass::GlassGame{};
  glass::resetGlassHooks();
  support::seedRandom(3);
  shell::frameClock.frameMs = 16;
  glass::startExtraGame(1);
  auto landed = [] { return audio::soundStats.requests[kLandingSound] + audio::soundStats.requests[kCollectionSound]; };
  for (int frame = 0; frame < 3000 && landed() == 0; ++frame) glass::stepGlass(false, false, false, true);
  ASSERT_GT(landed(), 0) << "the dropped figure never landed";

  // The device mixes in real time: wait (5 s at most) until the landing has been played out.
  ALint state = AL_PLAYING;
  for (int i = 0; i < 500 && state == AL_PLAYING; ++i) {
    usleep(10000);
    alGetSourcei(sound.sourceCentre, AL_SOURCE_STATE, &state);
  }
  EXPECT_EQ(AL_STOPPED, state);
  audio::stopAllSounds();
  audio::shutdownSound();  // closes the device, which completes the file

  std::vector<int16_t> samples = waveSamples(dir.read("heard.wav"));
  ASSERT_GT(samples.size(), 22050u / 10);
  int peak = 0;
  for (int16_t s : samples) peak = std::max(peak, std::abs(static_cast<int>(s)));
  EXPECT_GT(peak, 3000) << "the landing is not in the file";
  EXPECT_LT(peak, 32767) << "the output clipped";
}

}  // namespace
