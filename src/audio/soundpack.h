// SPDX-FileCopyrightText: 2026 The br-ROVKA developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The sound pack: the list "res/base/zvu_start.txt" and the WAV files it names, each turned into
// one OpenAL buffer at its sound number.
#pragma once

#include <cstdint>
#include <cstdio>
#include <memory>

namespace audio {

inline constexpr const char* kSoundListPath = "res/base/zvu_start.txt";
inline constexpr int kWavHeaderBytes = 44;  // the canonical RIFF/WAVE header, skipped unread
inline constexpr int kPackSampleRateHz = 22050;

struct WholeFile {
  std::unique_ptr<uint8_t[]> data;  // null when the file is missing, empty, too large or not a plain file
  long length = 0;                  // the file's length, 0 when it could not be opened
};
WholeFile readWholeFile(const char* path);

// Fills buffers (all 0 beforehand) from the list; 1 on success, 0 on failure. Needs a current
// OpenAL context. On failure nothing is undone: the caller deletes what was made.
int loadSoundPack(unsigned* buffers, const char* listPath);
// The list's entries from an open stream, without the final error check (for the fuzzer).
int loadSoundList(FILE* list, unsigned* buffers);

}  // namespace audio
