// SPDX-FileCopyrightText: 2026 The br-ROVKA developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The device, the listener and the three sources, on a real OpenAL context with the game's pack.
#include <AL/al.h>
#include <gtest/gtest.h>

#include <cmath>
#include <set>

#include "audio/audio.h"
#include "platform/platform.h"
#include "support/random.h"

namespace {

using audio::sound;

// Each test gets a new sound state, a fixed random seed, the loaded pack and three open sources.
// The tests work on the global sound state directly, so none may depend on what another left
// there.
class Sources : public ::testing::Test {
 protected:
  void SetUp() override {
    platform::setScriptedInput(true);  // a failure would print its message box instead of waiting
    // Both globals outlive a test. A volume of 30 left by one test would upset the gains the next
    // one expects, and the request counts are compared as exact totals.
    sound = audio::SoundState{};
    audio::soundStats = audio::SoundStats{};
    support::seedRandom(7);
    audio::initSound();
    // A failure here returns before createSources and skips the test body, but TearDown still
    // runs.
    ASSERT_EQ(1, sound.soundEnabled) << "the pack in res/ must load on the null device";
    audio::createSources();
  }
  // Sources go before the buffers, since OpenAL refuses to delete a buffer that a source still
  // holds. Some tests have already shut the sound down themselves, so both calls must bear being
  // repeated.
  void TearDown() override {
    audio::stopAllSounds();
    audio::shutdownSound();
  }
  static float sourceFloat(unsigned source, ALenum what) {
    // A failed query leaves the variable untouched, so -1 shows up as a value that no gain or
    // pitch here can have.
    float v = -1.0f;
    alGetSourcef(source, what, &v);
    return v;
  }
  static int sourceInt(unsigned source, ALenum what) {
    ALint v = -1;
    alGetSourcei(source, what, &v);
    return v;
  }
  static float listenerGain() {
    float v = -1.0f;
    alGetListenerf(AL_GAIN, &v);
    return v;
  }
};

TEST_F(Sources, ThreeListenerRelativeSourcesInFrontOfTheListener) {
  struct Case {
    unsigned source;
    float x;
  };
  // The sources differ only in x. Being listener-relative, they keep these places wherever the
  // listener is, and z = -2 is ahead because the listener looks down the negative z axis.
  const Case cases[] = {{sound.sourceCentre, 0.0f}, {sound.sourceLeft, -0.1f}, {sound.sourceRight, 0.1f}};
  std::set<unsigned> names;
  for (const Case& c : cases) {
    ASSERT_TRUE(alIsSource(c.source));
    names.insert(c.source);
    float p[3] = {};
    alGetSourcefv(c.source, AL_POSITION, p);
    EXPECT_FLOAT_EQ(c.x, p[0]);
    EXPECT_FLOAT_EQ(0.0f, p[1]);
    EXPECT_FLOAT_EQ(-2.0f, p[2]);
    EXPECT_EQ(AL_TRUE, sourceInt(c.source, AL_SOURCE_RELATIVE));
    // createSources gives every source buffer 1 to start with; later tests use it as the sign that
    // nothing else was attached.
    EXPECT_EQ(static_cast<int>(sound.soundBuffers[1]), sourceInt(c.source, AL_BUFFER));
  }
  // The set drops duplicates, so three names left means three distinct sources.
  EXPECT_EQ(3u, names.size());
  EXPECT_FLOAT_EQ(0.9f, listenerGain());
  // The first three floats are the direction looked in, the last three the up direction: -z and
  // +y.
  float o[6] = {};
  alGetListenerfv(AL_ORIENTATION, o);
  EXPECT_FLOAT_EQ(-1.0f, o[2]);
  EXPECT_FLOAT_EQ(1.0f, o[4]);
}

TEST_F(Sources, PitchIsOneOfTheStepsAbovePitchLow) {
  std::set<int> hundredths;
  for (int i = 0; i < 300; ++i) {
    // From 0.9 to 1.0 in 10 steps makes each step 0.01. The draw gives step 1 to 10, so the low
    // end itself is never played.
    audio::playSound(sound.sourceCentre, 5, 0, 0.8f, 0.9f, 1.0f, 10);
    float pitch = sourceFloat(sound.sourceCentre, AL_PITCH);
    int k = static_cast<int>(std::lround((pitch - 0.9f) * 100.0f));
    // Rounding alone would hide a pitch between steps: 0.934 gives k = 3, but misses 0.93 by 0.004
    // and fails here.
    ASSERT_NEAR(0.9f + 0.01f * static_cast<float>(k), pitch, 1e-5f);
    hundredths.insert(k);
  }
  EXPECT_EQ((std::set<int>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10}), hundredths);  // 0.91 .. 1.0, never 0.9

  // With zero steps the pitch is exactly the low value, and the high value, here 0.0, plays no
  // part.
  audio::playSound(sound.sourceLeft, 5, 1, 0.5f, 0.5f, 0.0f, 0);
  EXPECT_FLOAT_EQ(0.5f, sourceFloat(sound.sourceLeft, AL_PITCH));
  EXPECT_FLOAT_EQ(0.5f, sourceFloat(sound.sourceLeft, AL_GAIN));
  EXPECT_EQ(AL_TRUE, sourceInt(sound.sourceLeft, AL_LOOPING));
  EXPECT_EQ(AL_PLAYING, sourceInt(sound.sourceLeft, AL_SOURCE_STATE));
}

TEST_F(Sources, NumbersOutsideOneTo300KeepThePreviousBuffer) {
  for (int number : {0, 301, -1}) {
    SCOPED_TRACE(number);
    audio::playSound(sound.sourceRight, 7, 0, 0.9f, 1.0f, 0.0f, 0);
    // An out-of-range number does not cancel the request: the source plays again with the buffer
    // it already has.
    audio::playSound(sound.sourceRight, number, 0, 0.9f, 1.0f, 0.0f, 0);
    EXPECT_EQ(static_cast<int>(sound.soundBuffers[7]), sourceInt(sound.sourceRight, AL_BUFFER));
    EXPECT_EQ(AL_PLAYING, sourceInt(sound.sourceRight, AL_SOURCE_STATE));
  }
  audio::playSound(sound.sourceRight, 2, 0, 0.9f, 1.0f, 0.0f, 0);  // a number the pack leaves empty
  EXPECT_EQ(static_cast<int>(sound.soundBuffers[7]), sourceInt(sound.sourceRight, AL_BUFFER));
}

TEST_F(Sources, ANewSoundStopsTheOldOneOnItsSource) {
  audio::playSound(sound.sourceLeft, 5, 1, 0.5f, 0.5f, 0.0f, 0);  // the looping settling sound
  ASSERT_EQ(AL_PLAYING, sourceInt(sound.sourceLeft, AL_SOURCE_STATE));
  audio::playSound(sound.sourceLeft, 10, 0, 0.8f, 1.0f, 0.0f, 0);
  // Changing the buffer of a playing source is an AL error: the reset must have stopped it.
  EXPECT_EQ(AL_NO_ERROR, alGetError());
  EXPECT_EQ(static_cast<int>(sound.soundBuffers[10]), sourceInt(sound.sourceLeft, AL_BUFFER));
  EXPECT_EQ(AL_FALSE, sourceInt(sound.sourceLeft, AL_LOOPING));
  EXPECT_FLOAT_EQ(1.0f, sourceFloat(sound.sourceLeft, AL_PITCH));
  EXPECT_EQ(AL_PLAYING, sourceInt(sound.sourceLeft, AL_SOURCE_STATE));
  EXPECT_LT(sourceInt(sound.sourceLeft, AL_SAMPLE_OFFSET), 22050 / 2);  // started again, not resumed
}

TEST_F(Sources, APendingErrorSkipsOnlyTheOperationThatMeetsIt) {
  alSourcei(0xDEAD, AL_LOOPING, AL_TRUE);  // leaves AL_INVALID_NAME pending
  // The call meets the pending error and neither attaches buffer 12 nor starts playing. Reading an
  // OpenAL error clears it, so the same call works the second time.
  audio::playSound(sound.sourceCentre, 12, 0, 0.9f, 1.0f, 0.0f, 0);
  EXPECT_EQ(static_cast<int>(sound.soundBuffers[1]), sourceInt(sound.sourceCentre, AL_BUFFER));
  EXPECT_NE(AL_PLAYING, sourceInt(sound.sourceCentre, AL_SOURCE_STATE));
  audio::playSound(sound.sourceCentre, 12, 0, 0.9f, 1.0f, 0.0f, 0);
  EXPECT_EQ(static_cast<int>(sound.soundBuffers[12]), sourceInt(sound.sourceCentre, AL_BUFFER));
  EXPECT_EQ(AL_PLAYING, sourceInt(sound.sourceCentre, AL_SOURCE_STATE));

  alSourcei(0xDEAD, AL_LOOPING, AL_TRUE);
  audio::attachBuffer(sound.sourceRight, 13);  // skipped
  EXPECT_EQ(static_cast<int>(sound.soundBuffers[1]), sourceInt(sound.sourceRight, AL_BUFFER));
  audio::attachBuffer(sound.sourceRight, 13);
  EXPECT_EQ(static_cast<int>(sound.soundBuffers[13]), sourceInt(sound.sourceRight, AL_BUFFER));
}

TEST_F(Sources, MuteTogglesListenerGainAndUnmutesTo095) {
  audio::toggleMute();
  EXPECT_EQ(1, sound.soundMuted);
  EXPECT_FLOAT_EQ(0.0f, listenerGain());
  // Unmuting does not return to the starting gain of 0.9: it uses its own base of 0.95.
  audio::toggleMute();
  EXPECT_EQ(0, sound.soundMuted);
  EXPECT_FLOAT_EQ(0.95f, listenerGain());
}

// The volume scales the listener's full gain in steps of 10 %; muting still silences it and
// unmuting brings back the volume, not full gain.
TEST_F(Sources, VolumeScalesTheListenerGainInStepsOfTen) {
  EXPECT_EQ(100, sound.volumePercent);
  EXPECT_FLOAT_EQ(0.9f, listenerGain());
  const struct {
    // The request is rounded to the nearest ten and kept within 0 to 100: 47 becomes 50, 44
    // becomes 40, -5 becomes 0 and 130 becomes 100. At 50 the gain is 0.9 * 50 / 100 = 0.45.
    int asked, kept;
  } steps[] = {{50, 50}, {47, 50}, {44, 40}, {-5, 0}, {130, 100}, {0, 0}, {70, 70}};
  for (const auto& s : steps) {
    audio::setVolume(s.asked);
    EXPECT_EQ(s.kept, sound.volumePercent) << s.asked;
    EXPECT_FLOAT_EQ(0.9f * static_cast<float>(s.kept) / 100.0f, listenerGain()) << s.asked;
  }
  audio::toggleMute();
  // While muted the new volume is only remembered; unmuting then applies it, 0.95 * 0.3 = 0.285.
  audio::setVolume(30);
  EXPECT_FLOAT_EQ(0.0f, listenerGain()) << "a volume step while muted is heard";
  audio::toggleMute();
  EXPECT_FLOAT_EQ(0.95f * 0.3f, listenerGain());
}

TEST_F(Sources, AttachCreatesAMissingSourceAndStopAllDeletesThem) {
  // Zero stands for no source. attachBuffer writes the new name back through its argument, and
  // deleteSource sets it to zero again.
  unsigned extra = 0;
  audio::attachBuffer(extra, 4);
  ASSERT_TRUE(alIsSource(extra));
  EXPECT_EQ(static_cast<int>(sound.soundBuffers[4]), sourceInt(extra, AL_BUFFER));
  audio::deleteSource(extra);
  EXPECT_EQ(0u, extra);

  // stopAllSounds zeroes the field, so the old name is kept to ask OpenAL whether the source is
  // really gone.
  unsigned centre = sound.sourceCentre;
  audio::playSound(sound.sourceCentre, 13, 0, 1.0f, 1.0f, 0.0f, 0);
  audio::stopAllSounds();
  EXPECT_EQ(0u, sound.sourceCentre);
  EXPECT_EQ(0u, sound.sourceLeft);
  EXPECT_EQ(0u, sound.sourceRight);
  EXPECT_FALSE(alIsSource(centre));
  audio::playSound(sound.sourceCentre, 13, 0, 1.0f, 1.0f, 0.0f, 0);  // no source: nothing happens
  EXPECT_EQ(0u, sound.sourceCentre);
}

TEST_F(Sources, ShutdownLeavesNothingBehindAndLaterCallsDoNothing) {
  audio::stopAllSounds();
  audio::shutdownSound();
  for (unsigned b : sound.soundBuffers) ASSERT_EQ(0u, b);
  EXPECT_EQ(nullptr, sound.device);
  EXPECT_EQ(nullptr, sound.context);
  EXPECT_EQ(0, sound.soundEnabled);
  // With sound disabled these calls must leave the state alone: no source name appears and the
  // mute flag stays 0.
  audio::createSources();
  audio::playSound(sound.sourceCentre, 4, 0, 0.9f, 0.8f, 0.9f, 10);
  audio::toggleMute();
  EXPECT_EQ(0u, sound.sourceCentre);
  EXPECT_EQ(0, sound.soundMuted);
}

TEST_F(Sources, EveryRequestIsCountedAndDrawsItsPitchEvenWithoutSound) {
  audio::playSound(sound.sourceCentre, 4, 0, 0.9f, 0.8f, 0.9f, 10);
  audio::playSound(sound.sourceCentre, 4, 0, 0.9f, 0.8f, 0.9f, 10);
  audio::playSound(sound.sourceRight, 13, 0, 1.0f, 1.0f, 0.0f, 0);
  EXPECT_EQ(2, audio::soundStats.requests[4]);
  EXPECT_EQ(1, audio::soundStats.requests[13]);
  EXPECT_EQ(3, audio::soundStats.started);

  // Without a device the same calls take the same random numbers, so a seed replays the same game.
  support::seedRandom(99);
  audio::playSound(sound.sourceCentre, 4, 0, 0.9f, 0.8f, 0.9f, 10);
  // The next number drawn shows how far the call moved the generator; a silent call that skipped
  // its pitch draw would give a different one.
  uint32_t withSound = support::nextRandom();
  audio::stopAllSounds();
  audio::shutdownSound();
  support::seedRandom(99);
  audio::playSound(sound.sourceCentre, 4, 0, 0.9f, 0.8f, 0.9f, 10);
  EXPECT_EQ(withSound, support::nextRandom());
  EXPECT_EQ(4, audio::soundStats.requests[4]);
  // Sound 4 was requested four times and sound 13 once, but the request made after shutdown does
  // not count as started: 5 - 1 = 4.
  EXPECT_EQ(4, audio::soundStats.started);
}

}  // namespace
