// Loading the sound pack: the list's entries, one buffer per sound number, raw samples after the header.
#include "audio/soundpack.h"

#include <AL/al.h>

#include <climits>
#include <cstdio>
#include <new>
#include <string>

#include "audio/audio.h"
#include "support/files.h"

namespace audio {

// A sound file larger than this is taken as broken and left silent (the pack's longest is a few seconds).
static constexpr long kMaxSoundFileBytes = 16L * 1024 * 1024;

WholeFile readWholeFile(const char* path) {
  WholeFile file;
  // Only plain files: a folder has no length, and opening a pipe would wait for a writer. The
  // length of one too large is still told.
  FILE* f = support::openForReading(support::resolveResource(path).c_str(), LONG_MAX);
  if (!f) return file;
  if (std::fseek(f, 0, SEEK_END) == 0) file.length = std::ftell(f);
  if (file.length < 0) file.length = 0;
  if (file.length > 0 && file.length <= kMaxSoundFileBytes && std::fseek(f, 0, SEEK_SET) == 0) {
    file.data.reset(new (std::nothrow) uint8_t[static_cast<std::size_t>(file.length)]);
    std::size_t want = static_cast<std::size_t>(file.length);
    if (file.data && std::fread(file.data.get(), 1, want, f) != want) file.data.reset();
  }
  std::fclose(f);
  return file;
}

// Uploads the samples after the header. A file shorter than the header gives a negative size,
// which OpenAL refuses with an error that fails the load at the next entry or at the end; the
// pointer then stays at the start of the block so nothing past it is ever touched. An odd byte
// after the last whole sample is dropped: OpenAL would refuse the whole buffer for it, and with
// it the rest of the pack.
static void uploadSamples(unsigned buffer, const WholeFile& file) {
  long size = file.length - kWavHeaderBytes;
  if (size > 0) size -= size % 2;
  const uint8_t* samples = size >= 0 ? file.data.get() + kWavHeaderBytes : file.data.get();
  alBufferData(buffer, AL_FORMAT_MONO16, samples, static_cast<ALsizei>(size), kPackSampleRateHz);
}

static int clampSoundNumber(int n) { return n < 0 ? 0 : n > kSoundSlots - 1 ? kSoundSlots - 1 : n; }

// Reads the entries after the count line; 0 at the first entry that fails the load.
static int readEntries(FILE* list, int count, unsigned* buffers) {
  for (int i = 0; i < count; ++i) {
    int n = 0;
    support::readTextInt(list, n);
    support::skipLine(list);
    n = clampSoundNumber(n);
    if (buffers[n] != 0) return 0;  // listed twice
    std::string path;
    if (!support::readTextLine(list, path)) return 0;
    ALuint name = 0;
    alGenBuffers(1, &name);
    buffers[n] = name;
    // Also catches a refused upload of the entry before.
    if (alGetError() != AL_NO_ERROR) return 0;
    WholeFile file = readWholeFile(support::trimBlanks(path).c_str());
    if (file.data) uploadSamples(buffers[n], file);  // a missing or empty file stays silent
    support::skipLine(list);
  }
  return 1;
}

int loadSoundList(FILE* list, unsigned* buffers) {
  int count = 0;
  support::skipLine(list);  // the title
  // A list without its count (an empty file among them) is as broken as a missing one; a count
  // of 0 is a list of no sounds.
  if (!support::readTextInt(list, count)) return 0;
  support::skipLine(list);
  if (count > kSoundSlots) count = kSoundSlots;
  return readEntries(list, count, buffers);
}

int loadSoundPack(unsigned* buffers, const char* listPath) {
  FILE* list = support::openTextList(listPath);
  if (!list) return 0;
  int ok = loadSoundList(list, buffers);
  std::fclose(list);
  if (!ok) return 0;
  return alGetError() == AL_NO_ERROR ? 1 : 0;
}

}  // namespace audio
