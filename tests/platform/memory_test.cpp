// Giving back library code pages: they leave the resident set and the code still runs.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstring>
#include <sstream>
#include <string>

#include "platform/memory.h"

namespace {

// A field of /proc/self/status in kB, -1 when it cannot be read.
long statusKb(const char* field) {
  FILE* f = std::fopen("/proc/self/status", "r");
  if (!f) return -1;
  char line[256];
  long kb = -1;
  const std::size_t n = std::strlen(field);
  while (std::fgets(line, sizeof line, f))
    if (std::strncmp(line, field, n) == 0 && line[n] == ':') kb = std::atol(line + n + 1);
  std::fclose(f);
  return kb;
}

TEST(LibraryCode, LeavesTheResidentSetAndStillRuns) {
  const long before = statusKb("RssFile");
  if (before < 0) GTEST_SKIP() << "no /proc/self/status";
  const std::size_t dropped = platform::releaseLibraryCode();
  const long after = statusKb("RssFile");
  EXPECT_GT(dropped, 1024u * 1024u) << "libc, libstdc++ and GoogleTest are libraries with code";
  EXPECT_LT(after, before);
  // Code of the libraries runs again: the pages come back from the file.
  std::ostringstream text;
  text << std::sqrt(2.0) << ' ' << std::to_string(42);
  EXPECT_EQ(text.str(), "1.41421 42");
  EXPECT_GT(statusKb("RssFile"), 0);
  platform::trimHeaps();
  EXPECT_EQ(std::string("still") + " here", "still here");
}

}  // namespace
