// SPDX-FileCopyrightText: 2026 The br-ROVKA developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Fuzzes a WAV of the sound pack: any bytes as a listed sound file load as a sound, a silent one
// or a refused upload, on OpenAL's null device, without reading outside the file.
#include <AL/al.h>
#include <AL/alc.h>
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>

#include "audio/audio.h"
#include "audio/soundpack.h"
#include "scratch.h"

static const char kList[] = "sounds\n1\n7\n  sound.wav\t\n--\n";

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  setenv("ALSOFT_DRIVERS", "null", 1);
  fuzz_support::enterScratchDirectory("brovka-fuzz-wav");
  ALCdevice* device = alcOpenDevice(nullptr);
  ALCcontext* context = device ? alcCreateContext(device, nullptr) : nullptr;
  if (!context || !alcMakeContextCurrent(context)) std::abort();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  FILE* wav = std::fopen("sound.wav", "wb");
  if (!wav) std::abort();
  if (size > 0 && std::fwrite(data, 1, size, wav) != size) std::abort();
  std::fclose(wav);
  FILE* list = fmemopen(const_cast<char*>(kList), sizeof kList - 1, "rb");
  if (!list) std::abort();
  unsigned buffers[audio::kSoundSlots] = {};
  int ok = audio::loadSoundList(list, buffers);
  std::fclose(list);
  bool refused = alGetError() != AL_NO_ERROR;
  if (!ok || buffers[7] == 0) std::abort();  // one entry, well formed: it always gets its buffer
  ALint bytes = -1;
  alGetBufferi(buffers[7], AL_SIZE, &bytes);
  // The samples after the header are what the buffer holds, or nothing when they were refused.
  long expected = size > static_cast<size_t>(audio::kWavHeaderBytes) ? static_cast<long>(size) - audio::kWavHeaderBytes : 0;
  if (!refused && bytes != expected && bytes != (expected & ~1L)) std::abort();
  alDeleteBuffers(1, &buffers[7]);
  alGetError();
  return 0;
}
