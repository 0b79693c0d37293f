// SPDX-FileCopyrightText: 2026 The br-ROVKA developers
// SPDX-License-Identifier: GPL-3.0-or-later
// An OpenAL context on the default device (the null back-end in the test runs), for tests that
// load buffers without going through initSound.
#pragma once

#include <AL/al.h>
#include <AL/alc.h>

namespace testing_support {

class OpenALContext {
 public:
  OpenALContext() {
    device_ = alcOpenDevice(nullptr);
    if (device_) context_ = alcCreateContext(device_, nullptr);
    if (context_) alcMakeContextCurrent(context_);
    alGetError();
  }
  ~OpenALContext() {
    alcMakeContextCurrent(nullptr);
    if (context_) alcDestroyContext(context_);
    if (device_) alcCloseDevice(device_);
  }
  OpenALContext(const OpenALContext&) = delete;
  OpenALContext& operator=(const OpenALContext&) = delete;
  bool ok() const { return context_ != nullptr; }

 private:
  ALCdevice* device_ = nullptr;
  ALCcontext* context_ = nullptr;
};

}  // namespace testing_support
