// Fuzzes the open-and-read helpers every reader of the game goes through: the bytes are a file,
// loaded whole under a size cap taken from the first byte and walked with the byte reader, then
// opened as a text list and read line by line, as numbers and as skipped lines. Nothing may be
// read outside the file, no line may be longer than the cap, and a load must give the file's bytes.
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "scratch.h"
#include "support/files.h"

static void writeFile(const char* name, const uint8_t* data, size_t size) {
  FILE* f = std::fopen(name, "wb");
  if (!f) std::abort();
  if (size > 0 && std::fwrite(data, 1, size, f) != size) std::abort();
  std::fclose(f);
}

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  fuzz_support::enterScratchDirectory("brovka-fuzz-files");
  return 0;
}

static void walkBytes(support::ByteReader& r, const uint8_t* data, size_t size) {
  for (int step = 0; r.cursor < r.length; ++step) {
    int at = r.cursor;
    switch (step % 4) {
      case 0:
        if (support::readByte(r, 1) != data[at]) std::abort();
        break;
      case 1: support::readInt16(r, 1); break;
      case 2: support::readInt32(r, 1); break;
      default: support::readUInt32(r, step % 8 == 3); break;
    }
    if (r.cursor < 0 || r.cursor > r.length || static_cast<size_t>(r.length) != size) std::abort();
    if (r.cursor == at && r.length - at >= 4) r.cursor += 1;  // a peek: step on
    if (r.cursor == at) break;  // too few bytes left for the value: nothing moves
  }
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  writeFile("f", data, size);
  // The cap: the whole file, or cut below it by the first byte, or none at all.
  long cap = size == 0 ? 0 : data[0] < 128 ? static_cast<long>(size) : static_cast<long>(size) - data[0] % 8;
  support::ByteReader r;
  support::FileFault fault = support::FileFault::none;
  int loaded = support::loadFile(r, "f", nullptr, "fz", cap, &fault);
  if (loaded != (static_cast<long>(size) <= cap)) std::abort();
  if (!loaded && fault != support::FileFault::tooLarge) std::abort();
  if (loaded) {
    if (r.length != static_cast<int>(size) || (size > 0 && std::memcmp(r.data.get(), data, size) != 0)) std::abort();
    walkBytes(r, data, size);
  }
  support::freeReader(r);

  FILE* list = support::openTextList("f");
  if (!list) std::abort();
  std::string line;
  for (int i = 0; i < 64; ++i) {
    int got = support::readTextLine(list, line);
    if (line.size() > static_cast<size_t>(support::kMaxTextLineBytes) || line.find('\n') != std::string::npos)
      std::abort();
    int value = 0;
    support::readTextInt(list, value);
    support::trimBlanks(line);
    if (!got && !support::skipLine(list) && std::feof(list)) break;
  }
  std::fclose(list);
  return 0;
}
