// Fuzzes the --script file read: any bytes in the file load to commands or to one error naming
// a line, exactly as the same bytes parsed in memory do.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "platform/script.h"
#include "scratch.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  fuzz_support::enterScratchDirectory("brovka-fuzz-script-file");
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  FILE* f = std::fopen("script.txt", "wb");
  if (!f) std::abort();
  if (size > 0 && std::fwrite(data, 1, size, f) != size) std::abort();
  std::fclose(f);
  platform::Script fromFile, fromMemory;
  std::string fileError, memoryError;
  bool loaded = platform::loadScript("script.txt", fromFile, fileError);
  bool parsed = platform::parseScript(std::string(reinterpret_cast<const char*>(data), size), fromMemory, memoryError);
  if (loaded != parsed || fileError != memoryError) std::abort();
  if (!loaded && fileError.rfind("line ", 0) != 0) std::abort();
  if (fromFile.commands.size() != fromMemory.commands.size()) std::abort();
  return 0;
}
