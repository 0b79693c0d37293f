// SPDX-FileCopyrightText: 2026 The br-ROVKA developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Sound: one OpenAL device and context, up to 300 sample buffers from the sound pack, and three
// listener-relative sources (centre, left, right). Sound is optional: without a device every
// operation does nothing.
#pragma once

namespace support {
struct DumpWriter;
}

namespace audio {

inline constexpr int kSoundSlots = 301;  // sound numbers 0..300; 1..300 can be played

struct SoundState {
  int soundEnabled = 0;  // 1 once the device is open and the pack loaded
  unsigned soundBuffers[kSoundSlots] = {};
  unsigned sourceCentre = 0;
  unsigned sourceLeft = 0;
  unsigned sourceRight = 0;
  int soundMuted = 0;
  int volumePercent = 100;  // the volume row of the settings menu: 0..100 in steps of 10
  void* device = nullptr;   // ALCdevice
  void* context = nullptr;  // ALCcontext
};
extern SoundState sound;

// What the game asked to hear, counted whether or not a device is there, for the dump and --stats.
struct SoundStats {
  int requests[kSoundSlots] = {};  // playSound calls per sound number (numbers outside 0..300 go uncounted)
  int started = 0;                 // sources actually started
};
extern SoundStats soundStats;

// Opens the device and loads the pack "res/base/zvu_start.txt"; reports a failure once by message box.
// After startSoundEarly it takes that opening's result and shows its boxes now, in their order.
void initSound();
// Starts the opening of initSound on a worker thread, its message boxes held for initSound.
void startSoundEarly();
// Ends an early opening whose initSound will not come (start-up failed before it).
void abandonEarlySound();
// Creates the three sources at their places in front of the listener, each holding sound 1.
void createSources();
// Restarts source with sound soundNumber (0 or above 300: the buffer it already has), a gain and a
// pitch: pitchLow when pitchSteps < 1, else one of pitchSteps steps above pitchLow up to pitchHigh.
void playSound(unsigned& source, int soundNumber, int looping, float gain, float pitchLow, float pitchHigh,
               int pitchSteps);
// Gives source the buffer of soundNumber (1..300 only), creating the source first when needed.
void attachBuffer(unsigned& source, int soundNumber);
// Stops and deletes source if it exists; the name becomes 0 in every case.
void deleteSource(unsigned& source);
void stopAllSounds();
// Listener gain 0 when muting, 0.95 (times the volume) when unmuting.
void toggleMute();
// The volume, 0..100 %, rounded to a step of 10 and clamped: the listener's gain is its full
// value (0.9 at start, 0.95 after an unmute) times the volume, and stays 0 while muted.
void setVolume(int percent);
inline constexpr int kVolumeStepPercent = 10;
// Deletes sources and buffers and closes the device.
void shutdownSound();

void dumpSound(support::DumpWriter& w);
void printSoundStats();

}  // namespace audio
