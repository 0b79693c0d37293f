// SPDX-FileCopyrightText: 2026 The br-ROVKA developers
// SPDX-License-Identifier: GPL-3.0-or-later
// File helpers of the asset generator.
#include <sys/stat.h>

#include <cerrno>
#include <cstdio>

#include "assets.h"

namespace tools {

bool makeDirectories(const std::string& path) {
  for (std::size_t i = 1; i <= path.size(); ++i) {
    if (i == path.size() || path[i] == '/') {
      std::string part = path.substr(0, i);
      if (::mkdir(part.c_str(), 0755) != 0 && errno != EEXIST) {
        std::fprintf(stderr, "brovka_assets: cannot create %s\n", part.c_str());
        return false;
      }
    }
  }
  return true;
}

bool writeFileBytes(const std::string& path, const std::string& bytes) {
  // Unchanged files are left alone, so their times do not trigger rebuilds of what depends on them.
  std::string old;
  if (readFileBytes(path, old) && old == bytes) return true;
  FILE* f = std::fopen(path.c_str(), "wb");
  if (!f) {
    std::fprintf(stderr, "brovka_assets: cannot write %s\n", path.c_str());
    return false;
  }
  bool ok = std::fwrite(bytes.data(), 1, bytes.size(), f) == bytes.size();
  ok = std::fclose(f) == 0 && ok;
  if (!ok) std::fprintf(stderr, "brovka_assets: cannot write %s\n", path.c_str());
  return ok;
}

bool readFileBytes(const std::string& path, std::string& bytes) {
  bytes.clear();
  FILE* f = std::fopen(path.c_str(), "rb");
  if (!f) return false;
  char buffer[65536];
  for (std::size_t n; (n = std::fread(buffer, 1, sizeof buffer, f)) > 0;) bytes.append(buffer, n);
  std::fclose(f);
  return true;
}

}  // namespace tools
