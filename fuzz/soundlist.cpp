// SPDX-FileCopyrightText: 2026 The br-ROVKA developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Fuzzes the sound list reader: any bytes as "res/base/zvu_start.txt", on OpenAL's null device.
#include <AL/al.h>
#include <AL/alc.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>

#include "audio/audio.h"
#include "audio/soundpack.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  setenv("ALSOFT_DRIVERS", "null", 1);
  ALCdevice* device = alcOpenDevice(nullptr);
  ALCcontext* context = device ? alcCreateContext(device, nullptr) : nullptr;
  if (!context || !alcMakeContextCurrent(context)) std::abort();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size == 0) return 0;
  FILE* list = fmemopen(const_cast<uint8_t*>(data), size, "rb");
  if (!list) return 0;
  unsigned buffers[audio::kSoundSlots] = {};
  audio::loadSoundList(list, buffers);
  std::fclose(list);
  alGetError();
  for (unsigned& b : buffers)
    if (b != 0) alDeleteBuffers(1, &b);
  alGetError();
  return 0;
}
