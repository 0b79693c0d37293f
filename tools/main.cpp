// SPDX-FileCopyrightText: 2026 The br-ROVKA developers
// SPDX-License-Identifier: GPL-3.0-or-later
// brovka_assets ASSETS_DIR RES_DIR: generates every resource the game reads.
#include <cstdio>

#include "assets.h"

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: brovka_assets ASSETS_DIR RES_DIR\n");
    return 2;
  }
  tools::AssetPaths paths{argv[1], argv[2]};
  if (!tools::makeDirectories(paths.res + "/base")) return 1;
  bool ok = tools::writeLists(paths);
  ok = tools::writeFonts(paths) && ok;
  ok = tools::writePictures(paths) && ok;
  ok = tools::writeSounds(paths) && ok;
  ok = tools::writeIcons(paths) && ok;
  return ok ? 0 : 1;
}
