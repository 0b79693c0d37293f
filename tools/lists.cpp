// SPDX-FileCopyrightText: 2026 The br-ROVKA developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The text lists: every file of assets/base/*.txt is written to res/base in Windows-1251.
#include <dirent.h>

#include <algorithm>
#include <cstdio>
#include <vector>

#include "assets.h"
#include "support/text.h"

namespace tools {

bool writeLists(const AssetPaths& paths) {
  std::string from = paths.assets + "/base";
  DIR* dir = ::opendir(from.c_str());
  if (!dir) return true;  // no lists yet
  std::vector<std::string> names;
  while (dirent* e = ::readdir(dir)) {
    std::string name = e->d_name;
    if (name.size() > 4 && name.compare(name.size() - 4, 4, ".txt") == 0) names.push_back(name);
  }
  ::closedir(dir);
  std::sort(names.begin(), names.end());
  bool ok = true;
  for (const std::string& name : names) {
    std::string utf8;
    if (!readFileBytes(from + "/" + name, utf8)) {
      std::fprintf(stderr, "brovka_assets: cannot read %s/%s\n", from.c_str(), name.c_str());
      ok = false;
      continue;
    }
    ok = writeFileBytes(paths.res + "/base/" + name, support::utf8ToCp1251(utf8)) && ok;
  }
  return ok;
}

}  // namespace tools
