// Sound: one OpenAL device and context, up to 300 sample buffers from the sound pack, and three
// listener-relative sources (centre, left, right). Sound is optional: without a device every
// operation does nothing.
#pragma once

namespace audio {

inline constexpr int kSoundSlots = 301;  // sound numbers 0..300; 1..300 can be played

struct SoundState {
  int soundEnabled = 0;
  unsigned soundBuffers[kSoundSlots] = {};
  unsigned sourceCentre = 0;
  unsigned sourceLeft = 0;
  unsigned sourceRight = 0;
  int soundMuted = 0;
};
extern SoundState sound;

// Opens the device and loads the pack "res/base/zvu_start.txt"; reports failures once.
void initSound();
// Creates the three sources at their places in front of the listener.
void createSources();
// Restarts source with sound soundNumber, a gain and a pitch drawn from pitchSteps steps above pitchLow.
void playSound(unsigned& source, int soundNumber, int looping, float gain, float pitchLow, float pitchHigh,
               int pitchSteps);
void attachBuffer(unsigned& source, int soundNumber);
void deleteSource(unsigned& source);
void stopAllSounds();
void toggleMute();
void shutdownSound();

}  // namespace audio
