// SPDX-FileCopyrightText: 2026 The br-ROVKA developers
// SPDX-License-Identifier: GPL-3.0-or-later
// A scratch directory for a fuzz target's files. It is made under $TMPDIR when that is set:
// fuzz.sh gives each run a directory of its own there and removes it when the run ends, so runs
// leave nothing behind in /tmp.
#pragma once

#include <unistd.h>

#include <cstdlib>
#include <string>

namespace fuzz_support {

inline std::string makeScratchDirectory(const char* stem) {
  const char* base = std::getenv("TMPDIR");
  std::string path = std::string(base && *base ? base : "/tmp") + "/" + stem + "-XXXXXX";
  if (!mkdtemp(path.data())) std::abort();
  return path;
}

// Makes a scratch directory and works inside it from now on.
inline void enterScratchDirectory(const char* stem) {
  if (chdir(makeScratchDirectory(stem).c_str()) != 0) std::abort();
}

}  // namespace fuzz_support
