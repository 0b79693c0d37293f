// SPDX-FileCopyrightText: 2026 The br-ROVKA developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The player's settings kept between runs: the settings menu's options, the player name and the
// window mode, in a small key=value file in the player's configuration folder. The file is read
// leniently (what it cannot use is logged and left at its default) and written safely (a new file
// beside it, flushed, renamed over it).
#pragma once

#include <string>

namespace shell {

struct Settings {
  int turnCounterClockwise = 1;  // turn=counter-clockwise|clockwise
  int discreteStep = 0;          // fall=smooth|cells
  int ghost = 0;                 // ghost=on|off
  int darkGlass = 0;             // dark-glass=on|off
  int soundOn = 1;               // sound=on|off
  int volumePercent = 100;       // volume=0..100, a multiple of 10
  std::string playerName;        // name=... (UTF-8 in the file, Windows-1251 here); empty = the built-in name
  int fullscreen = 0;            // window=window|fullscreen: kept for the window layer, which applies it
};

inline constexpr const char* kSettingsFileName = "settings.ini";
// A settings file longer than this is not a settings file: it is ignored whole.
inline constexpr int kSettingsFileMaxBytes = 16 * 1024;

// Where the file lives: $BROVKA_SETTINGS_FILE when set, else $XDG_CONFIG_HOME/brovka/settings.ini
// (only an absolute XDG_CONFIG_HOME counts), else ~/.config/brovka/settings.ini; empty when none
// of these can be known.
std::string settingsFilePath();

// The text of a settings file and back. parseSettings starts from `into` and changes only what a
// line sets well; every line it cannot use is logged with its number and why.
std::string formatSettings(const Settings& s);
void parseSettings(const std::string& text, Settings& into);

// Reads path into s (which keeps its values where the file says nothing usable); false when the
// file is missing, not a regular file or unreadable (logged, except a file that does not exist).
bool readSettingsFile(const std::string& path, Settings& s);
// Writes s to path through a new file created beside it, then renamed over it; the folder is
// made when missing. False on any failure (logged); the old file then stays as it was.
bool writeSettingsFile(const std::string& path, const Settings& s);

// The settings as the game holds them now, and the other way round.
Settings currentSettings();
void applySettings(const Settings& s);

// Start-up, after the sound and the first game are set up: reads the file and applies it. A run
// with --script or --record leaves the player's file alone (its replay must start as it did),
// unless BROVKA_SETTINGS_FILE names a file.
void loadSettings();
// Once a frame: writes the file when the game's settings differ from the ones last read or
// written. A failed write is not tried again until the settings change once more.
void saveSettingsWhenChanged();

}  // namespace shell
