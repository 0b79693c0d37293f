// SPDX-FileCopyrightText: 2026 The br-ROVKA developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The OpenAL side of the game's sound: device, listener, the three sources and every play.
#include "audio/audio.h"

#include <AL/al.h>
#include <AL/alc.h>

#include <cstdio>
#include <string>
#include <thread>
#include <vector>

#include "audio/soundpack.h"
#include "platform/platform.h"
#include "platform/win.h"
#include "support/dump.h"
#include "support/random.h"

namespace audio {

SoundState sound;
SoundStats soundStats;

static constexpr float kStartListenerGain = 0.9f;
static constexpr float kUnmutedListenerGain = 0.95f;
static constexpr float kDopplerFactor = 1.0f;
static constexpr float kSpeedOfSoundMps = 343.0f;
static constexpr float kSourceDistance = 2.0f;    // in front of the listener
static constexpr float kSourceSideOffset = 0.1f;  // left and right of the centre source
// The name the game asks for stands for the system's default device here.
static constexpr const char* kDeviceName = "DirectSound3D";

// The listener's gain at full volume: the start-up value until the first unmute, then the unmuted one.
static float fullVolumeGain = kStartListenerGain;

static float listenerGain() { return fullVolumeGain * static_cast<float>(sound.volumePercent) / 100.0f; }

static ALCdevice* device() { return static_cast<ALCdevice*>(sound.device); }
static ALCcontext* context() { return static_cast<ALCcontext*>(sound.context); }

static void closeDevice() {
  if (sound.context) {
    alcMakeContextCurrent(nullptr);
    alcDestroyContext(context());
  }
  if (sound.device) alcCloseDevice(device());
  sound.context = nullptr;
  sound.device = nullptr;
}

static void placeListener() {
  const ALfloat orientation[6] = {0.0f, 0.0f, -1.0f, 0.0f, 1.0f, 0.0f};  // at, up
  alListener3f(AL_POSITION, 0.0f, 0.0f, 0.0f);
  alListener3f(AL_VELOCITY, 0.0f, 0.0f, 0.0f);
  alListenerfv(AL_ORIENTATION, orientation);
}

// The messages of an opening made ahead on a worker thread wait here until initSound shows them.
struct SoundBox {
  std::string text;
  std::string caption;
  unsigned flags = 0;
};

struct EarlyOpening {
  std::thread worker;
  bool holding = false;  // the worker's boxes go to boxes (only the worker runs while it is set)
  std::vector<SoundBox> boxes;
  int result = 0;  // 1 opened with the pack loaded

  ~EarlyOpening() {
    if (worker.joinable()) worker.join();
  }
};
static EarlyOpening early;

static void showBox(const char* text, const char* caption, unsigned flags) {
  if (early.holding) early.boxes.push_back(SoundBox{text, caption, flags});
  else platform::messageBox(text, caption, flags);
}

static void warn(const char* text) { showBox(text, "Error", platform::MB_OK | platform::MB_ICONWARNING); }

// 1 when the device is open with its context current; 0 on failure, and *reported then tells
// whether the failure was already shown to the player.
static int openDevice(bool* reported) {
  *reported = false;
  // The default device: a Windows device name means nothing to OpenAL Soft on Linux.
  sound.device = alcOpenDevice(nullptr);
  if (!sound.device) {
    char text[96];
    std::snprintf(text, sizeof text, "%s  sound device not present", kDeviceName);
    warn(text);
    *reported = true;
    return 0;
  }
  sound.context = alcCreateContext(device(), nullptr);
  ALCenum error = alcGetError(device());
  if (error != ALC_NO_ERROR || !sound.context) {
    const ALCchar* what = alcGetString(device(), error);
    char text[160];
    std::snprintf(text, sizeof text, "ALC error: %s", what ? what : "");
    warn(text);
    *reported = true;
    if (sound.context) alcDestroyContext(context());
    sound.context = nullptr;
    closeDevice();
    return 0;
  }
  alcMakeContextCurrent(context());
  if (alcGetError(device()) != ALC_NO_ERROR) {
    closeDevice();
    return 0;
  }
  placeListener();
  alGetError();
  fullVolumeGain = kStartListenerGain;
  alListenerf(AL_GAIN, listenerGain());
  alDopplerFactor(kDopplerFactor);
  alSpeedOfSound(kSpeedOfSoundMps);
  return 1;
}

// Opens the device and loads the pack; 1 when sound can play. Failures are shown (or held) once.
static int openSound() {
  sound.soundEnabled = 0;
  bool reported = false;
  bool opened = openDevice(&reported);
  platform::pinLoadedLibraries();  // the back-end libraries the device opened stay until exit
  if (!opened) {
    // One box per failure: the device's own text when it gave one.
    if (!reported) showBox("not InitOpenAL", "err", platform::MB_OK);
    return 0;
  }
  if (!loadSoundPack(sound.soundBuffers, kSoundListPath)) {
    showBox("not LoadPackWAV", "err", platform::MB_OK);
    shutdownSound();
    return 0;
  }
  return 1;
}

void startSoundEarly() {
  if (early.worker.joinable() || sound.device) return;
  early.holding = true;
  early.boxes.clear();
  early.worker = std::thread([] { early.result = openSound(); });
}

void initSound() {
  int opened = 0;
  if (early.worker.joinable()) {
    early.worker.join();
    early.holding = false;
    for (const SoundBox& box : early.boxes) platform::messageBox(box.text.c_str(), box.caption.c_str(), box.flags);
    early.boxes.clear();
    opened = early.result;
  } else {
    opened = openSound();
  }
  if (!opened) return;
  sound.soundEnabled = 1;
  placeListener();
}

void abandonEarlySound() {
  if (!early.worker.joinable()) return;
  early.worker.join();
  early.holding = false;
  early.boxes.clear();
  shutdownSound();
}

// Sound is unavailable without a device, and for the one operation that meets a pending AL error
// (reading the error clears it, so the next operation runs again).
static bool soundAvailable() {
  if (sound.soundEnabled == 0) return false;
  return alGetError() == AL_NO_ERROR;
}

static bool createSource(unsigned& source) {
  if (!soundAvailable()) return false;
  deleteSource(source);
  ALuint name = 0;
  alGenSources(1, &name);
  if (alGetError() != AL_NO_ERROR) {
    source = 0;
    return false;
  }
  source = name;
  alSourcef(name, AL_PITCH, 1.0f);
  alSourcef(name, AL_GAIN, 1.0f);
  alSource3f(name, AL_POSITION, 0.0f, 0.0f, 0.0f);
  alSource3f(name, AL_VELOCITY, 0.0f, 0.0f, 0.0f);
  alSourcei(name, AL_LOOPING, AL_FALSE);
  return true;
}

void attachBuffer(unsigned& source, int soundNumber) {
  if (!soundAvailable()) return;
  if (source == 0 || !alIsSource(source)) {
    if (!createSource(source)) return;
  }
  if (soundNumber < 1 || soundNumber >= kSoundSlots) return;
  unsigned buffer = sound.soundBuffers[soundNumber];
  if (buffer != 0 && alIsBuffer(buffer)) alSourcei(source, AL_BUFFER, static_cast<ALint>(buffer));
}

static void placeSource(unsigned& source, float x) {
  attachBuffer(source, 1);
  if (source == 0) return;
  alSourcei(source, AL_SOURCE_RELATIVE, AL_TRUE);
  alSource3f(source, AL_POSITION, x, 0.0f, -kSourceDistance);
  // The sources stand in front of the listener to be placed left, centre and right, not to sound
  // far away: at their own distance the distance model leaves their gain whole (its default
  // reference of 1 would halve it).
  alSourcef(source, AL_REFERENCE_DISTANCE, kSourceDistance);
}

void createSources() {
  placeSource(sound.sourceCentre, 0.0f);
  placeSource(sound.sourceLeft, -kSourceSideOffset);
  placeSource(sound.sourceRight, kSourceSideOffset);
}

// pitchLow plus one of the steps 1..pitchSteps of the range, so pitchLow itself only without steps.
static float pickPitch(float pitchLow, float pitchHigh, int pitchSteps) {
  if (pitchSteps < 1) return pitchLow;
  int k = support::randomInRange(1, pitchSteps);
  float range = pitchHigh - pitchLow;
  return pitchLow + static_cast<float>(k) * (range / static_cast<float>(pitchSteps));
}

void playSound(unsigned& source, int soundNumber, int looping, float gain, float pitchLow, float pitchHigh,
               int pitchSteps) {
  if (soundNumber >= 0 && soundNumber < kSoundSlots) soundStats.requests[soundNumber] += 1;
  // The pitch is drawn before anything can return, so a game without a sound card takes the same
  // random numbers as one with sound, and a seed replays the same game on both.
  float pitch = pickPitch(pitchLow, pitchHigh, pitchSteps);
  if (!soundAvailable() || source == 0 || !alIsSource(source)) return;
  if (soundAvailable()) {
    alSourcef(source, AL_GAIN, 0.0f);
    alSourcei(source, AL_LOOPING, AL_FALSE);
    alSourceStop(source);
    alSourcef(source, AL_PITCH, 1.0f);
    alSourcef(source, AL_GAIN, 1.0f);
    alSource3f(source, AL_VELOCITY, 0.0f, 0.0f, 0.0f);
  }
  attachBuffer(source, soundNumber);
  if (soundAvailable()) {
    alSourcei(source, AL_LOOPING, looping ? AL_TRUE : AL_FALSE);
    alSourcef(source, AL_GAIN, gain);
  }
  if (soundAvailable()) alSourcef(source, AL_PITCH, pitch);
  alSourcePlay(source);
  soundStats.started += 1;
}

void deleteSource(unsigned& source) {
  if (source != 0 && sound.context && alIsSource(source)) {
    ALint state = 0;
    alGetSourcei(source, AL_SOURCE_STATE, &state);
    if (state == AL_PLAYING || state == AL_PAUSED) alSourceStop(source);
    alDeleteSources(1, &source);
  }
  source = 0;
}

void stopAllSounds() {
  deleteSource(sound.sourceCentre);
  deleteSource(sound.sourceLeft);
  deleteSource(sound.sourceRight);
}

void toggleMute() {
  if (sound.soundEnabled == 0) return;
  if (sound.soundMuted == 1) {
    sound.soundMuted = 0;
    fullVolumeGain = kUnmutedListenerGain;
    alListenerf(AL_GAIN, listenerGain());
  } else {
    sound.soundMuted = 1;
    alListenerf(AL_GAIN, 0.0f);
  }
}

void setVolume(int percent) {
  if (percent < 0) percent = 0;
  if (percent > 100) percent = 100;
  sound.volumePercent = (percent + kVolumeStepPercent / 2) / kVolumeStepPercent * kVolumeStepPercent;
  if (sound.soundEnabled && !sound.soundMuted) alListenerf(AL_GAIN, listenerGain());
}

void shutdownSound() {
  deleteSource(sound.sourceRight);
  deleteSource(sound.sourceLeft);
  deleteSource(sound.sourceCentre);
  for (unsigned& buffer : sound.soundBuffers) {
    if (buffer != 0 && sound.context && alIsBuffer(buffer)) alDeleteBuffers(1, &buffer);
    buffer = 0;
  }
  sound.soundEnabled = 0;
  closeDevice();
}

void dumpSound(support::DumpWriter& w) {
  support::dumpInt(w, "sound.soundEnabled", sound.soundEnabled);
  support::dumpInt(w, "sound.soundMuted", sound.soundMuted);
  support::dumpInt(w, "sound.volumePercent", sound.volumePercent);
  int loaded = 0;
  for (unsigned buffer : sound.soundBuffers) loaded += buffer != 0;
  support::dumpInt(w, "sound.buffers", loaded);
  support::dumpInt(w, "sound.started", soundStats.started);
  char name[32];
  for (int n = 0; n < kSoundSlots; ++n) {
    if (soundStats.requests[n] == 0) continue;
    std::snprintf(name, sizeof name, "sound.played.%d", n);
    support::dumpInt(w, name, soundStats.requests[n]);
  }
}

void printSoundStats() {
  int total = 0;
  for (int count : soundStats.requests) total += count;
  std::printf("sounds %d (started %d)", total, soundStats.started);
  for (int n = 0; n < kSoundSlots; ++n)
    if (soundStats.requests[n] != 0) std::printf("  %d:%d", n, soundStats.requests[n]);
  std::printf("\n");
}

}  // namespace audio
