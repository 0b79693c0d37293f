// SPDX-FileCopyrightText: 2026 The br-ROVKA developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The asset generator: writes res/ from assets/, the same bytes on every run.
#pragma once

#include <string>

namespace tools {

struct AssetPaths {
  std::string assets;  // source folder (assets/)
  std::string res;     // output folder (res/)
};

// Each writer returns true on success and prints what went wrong otherwise.
bool writeLists(const AssetPaths& paths);  // the text lists, UTF-8 to Windows-1251
bool writeFonts(const AssetPaths& paths);     // font sheets, their metrics and the font table
bool writePictures(const AssetPaths& paths);  // every picture and the texture list
bool writeSounds(const AssetPaths& paths);  // the sound pack, its list and a listen file of it
bool writeIcons(const AssetPaths& paths);  // the application icon for the desktop

// Helpers shared by the writers.
bool makeDirectories(const std::string& path);
bool writeFileBytes(const std::string& path, const std::string& bytes);
bool readFileBytes(const std::string& path, std::string& bytes);

}  // namespace tools
