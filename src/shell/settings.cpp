// SPDX-FileCopyrightText: 2026 The br-ROVKA developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/settings.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>

#include "audio/audio.h"
#include "glass/game.h"
#include "glass/top20.h"
#include "glass/view.h"
#include "shell/harness.h"
#include "support/files.h"
#include "support/log.h"
#include "support/safe_write.h"
#include "support/text.h"
#include "ui/screens.h"

namespace shell {

static constexpr int kNameMaxBytes = 15;          // as long as the menu's name row takes
static constexpr int kLoggedLinesMax = 12;        // a garbage file is not copied into the log
static constexpr unsigned kConfigFolderMode = 0700;  // as the desktop's configuration folders

namespace {

// The file in use this run (empty: none), and what it held when last read or written.
struct SettingsFile {
  std::string path;
  Settings saved;
};
// An empty path turns saving off for the run, because saveSettingsWhenChanged checks it first.
SettingsFile settingsFile;

// The carriage return is stripped too, so files with Windows line ends read the same.
std::string trim(const std::string& text) {
  std::size_t b = text.find_first_not_of(" \t\r");
  if (b == std::string::npos) return {};
  std::size_t e = text.find_last_not_of(" \t\r");
  return text.substr(b, e - b + 1);
}

// The two words of a switch; the first one sets 1.
bool readSwitch(const std::string& value, const char* one, const char* zero, int& out) {
  if (value == one) out = 1;
  else if (value == zero) out = 0;
  else return false;
  return true;
}

bool readVolume(const std::string& value, int& out) {
  // At most three digits get through, so atoi cannot overflow, and signs or fractions are refused.
  if (value.empty() || value.size() > 3 || value.find_first_not_of("0123456789") != std::string::npos) return false;
  int v = std::atoi(value.c_str());
  if (v > 100) return false;
  // Rounds to the nearest volume step. If the step were 10, 47 would give (47 + 5) / 10 * 10 = 50,
  // and 44 would give 40.
  out = (v + audio::kVolumeStepPercent / 2) / audio::kVolumeStepPercent * audio::kVolumeStepPercent;
  return true;
}

// A name as the menu's row could have typed it: Windows-1251, no control characters, not blank.
bool readName(const std::string& value, std::string& out) {
  // Converted before the length test, so the limit counts Windows-1251 bytes, one for each letter,
  // and not the longer UTF-8 form.
  std::string name = support::trimBlanks(support::utf8ToCp1251(value));
  if (name.empty() || static_cast<int>(name.size()) > kNameMaxBytes) return false;
  // The bytes must be unsigned: as signed chars, Cyrillic letters would be negative and fail the
  // test for control characters.
  for (unsigned char c : name)
    if (c < 32 || c == 127) return false;
  out = name;
  return true;
}

// One key=value line into s; false (with why) when it is not one this file may hold.
bool readLine(const std::string& key, const std::string& value, Settings& s, const char*& why) {
  // Set in advance for all the known keys; it means something only when the result is false.
  why = "a value it cannot take";
  if (key == "turn") return readSwitch(value, "counter-clockwise", "clockwise", s.turnCounterClockwise);
  if (key == "fall") return readSwitch(value, "cells", "smooth", s.discreteStep);
  if (key == "ghost") return readSwitch(value, "on", "off", s.ghost);
  if (key == "dark-glass") return readSwitch(value, "on", "off", s.darkGlass);
  if (key == "sound") return readSwitch(value, "on", "off", s.soundOn);
  if (key == "volume") return readVolume(value, s.volumePercent);
  if (key == "name") return readName(value, s.playerName);
  if (key == "window") return readSwitch(value, "fullscreen", "window", s.fullscreen);
  why = "an unknown key";
  return false;
}

}  // namespace

// The first usable source wins: the named file, then the configuration folder, then the home
// folder. An empty result means there is nowhere to keep settings, and loadSettings then leaves
// loading and saving off.
std::string settingsFilePath() {
  const char* file = std::getenv("BROVKA_SETTINGS_FILE");
  if (file && file[0]) return file;
  const char* config = std::getenv("XDG_CONFIG_HOME");
  // A relative folder is passed over, since it would depend on the working directory.
  if (config && config[0] == '/') return std::string(config) + "/brovka/" + kSettingsFileName;
  const char* home = std::getenv("HOME");
  if (home && home[0]) return std::string(home) + "/.config/brovka/" + kSettingsFileName;
  return {};
}

// The keys and words must match those in readLine, or the game would ignore its own lines at the
// next start.
std::string formatSettings(const Settings& s) {
  std::string out = "# br-ROVKA settings, written by the game (lines it does not know are ignored)\n";
  out += std::string("turn=") + (s.turnCounterClockwise ? "counter-clockwise" : "clockwise") + "\n";
  out += std::string("fall=") + (s.discreteStep ? "cells" : "smooth") + "\n";
  out += std::string("ghost=") + (s.ghost ? "on" : "off") + "\n";
  out += std::string("dark-glass=") + (s.darkGlass ? "on" : "off") + "\n";
  out += std::string("sound=") + (s.soundOn ? "on" : "off") + "\n";
  out += "volume=" + std::to_string(s.volumePercent) + "\n";
  // An empty name is left out because readName refuses a blank value.
  if (!s.playerName.empty()) out += "name=" + support::cp1251ToUtf8(s.playerName) + "\n";
  out += std::string("window=") + (s.fullscreen ? "fullscreen" : "window") + "\n";
  return out;
}

// Applies the lines in order, so a repeated key takes its last accepted value: "volume=30"
// followed by "volume=50" ends with the second. Settings without a usable line keep what the
// caller put in.
void parseSettings(const std::string& text, Settings& into) {
  int lineNo = 0, logged = 0, unused = 0;
  std::size_t at = 0;
  while (at < text.size()) {
    std::size_t end = text.find('\n', at);
    // The last line may lack a newline; it then ends with the text, and at = end + 1 stops the
    // loop.
    if (end == std::string::npos) end = text.size();
    std::string line = trim(text.substr(at, end - at));
    at = end + 1;
    ++lineNo;
    if (line.empty() || line[0] == '#' || line[0] == ';' || line[0] == '[') continue;
    const char* why = "no key=value";
    // Splits at the first equals sign, so "name=a=b" gives the name "a=b".
    std::size_t equals = line.find('=');
    // The line works on a copy, so a refused one leaves the settings as they were.
    Settings attempt = into;
    bool used = equals != std::string::npos &&
                readLine(trim(line.substr(0, equals)), trim(line.substr(equals + 1)), attempt, why);
    if (used) {
      into = attempt;
      continue;
    }
    ++unused;
    if (logged < kLoggedLinesMax) {
      ++logged;
      std::string shown = line.size() > 60 ? line.substr(0, 60) + "..." : line;
      support::logMessage("\n  settings: line %d ignored (%s): %s", lineNo, why, shown.c_str());
    }
  }
  if (unused > logged) support::logMessage("\n  settings: %d more lines ignored", unused - logged);
}

bool readSettingsFile(const std::string& path, Settings& s) {
  int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) {
    // A file that does not exist is normal on a first run and is not logged.
    if (errno != ENOENT) support::logMessage("\n  settings: cannot open %s: %s", path.c_str(), std::strerror(errno));
    return false;
  }
  struct stat st;
  // Asks about the open descriptor and not the path, so the file checked is the one that is read.
  bool ok = ::fstat(fd, &st) == 0;
  if (ok && !S_ISREG(st.st_mode)) {
    support::logMessage("\n  settings: %s is not a file; the defaults are used", path.c_str());
    ok = false;
  } else if (ok && st.st_size > kSettingsFileMaxBytes) {
    support::logMessage("\n  settings: %s is too long for a settings file; the defaults are used", path.c_str());
    ok = false;
  }
  std::string text;
  while (ok) {
    char buffer[4096];
    ssize_t n = ::read(fd, buffer, sizeof buffer);
    // A signal interrupted the read before any data came, so it is tried again.
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) {
      support::logMessage("\n  settings: cannot read %s: %s", path.c_str(), std::strerror(errno));
      ok = false;
    }
    if (n <= 0) break;
    text.append(buffer, static_cast<std::size_t>(n));
    if (static_cast<int>(text.size()) > kSettingsFileMaxBytes) ok = false;  // it grew meanwhile
  }
  ::close(fd);
  // Parsed only after the whole file was read, so a failure midway leaves s untouched.
  if (ok) parseSettings(text, s);
  return ok;
}

bool writeSettingsFile(const std::string& path, const Settings& s) {
  std::size_t slash = path.rfind('/');
  // A bare file name or a file directly under the root has no folder to make.
  if (slash != std::string::npos && slash > 0 && !support::makeFolders(path.substr(0, slash), kConfigFolderMode)) {
    support::logMessage("\n  settings: cannot make the folder of %s: %s", path.c_str(), std::strerror(errno));
    return false;
  }
  std::string error;
  if (support::writeFileSafely(path, formatSettings(s), &error)) return true;
  support::logMessage("\n  settings: cannot save %s (%s)", path.c_str(), error.c_str());
  return false;
}

// The discrete-step setting as the player chose it: the brush holds its own while in play.
static int chosenDiscreteStep() {
  // While savedInterval is not 0, the player's choice sits in savedDiscreteStep and the live
  // setting is a temporary one. Saving the live one would store the brush's value.
  return glass::game.savedInterval != 0 ? glass::game.savedDiscreteStep : glass::glassSettings.discreteStep;
}

// A new setting has to be added here and in readLine, formatSettings, applySettings and
// changedSinceSaved. The fullscreen value is not read from the game, so it passes through from the
// last saved settings.
Settings currentSettings() {
  Settings s = settingsFile.saved;  // what the game cannot tell now stays as it was
  s.turnCounterClockwise = glass::glassSettings.turnCounterClockwise;
  s.discreteStep = chosenDiscreteStep();
  s.ghost = glass::glassView.ghost;
  s.darkGlass = ui::screens.darkGlass;
  if (audio::sound.soundEnabled) s.soundOn = audio::sound.soundMuted ? 0 : 1;
  s.volumePercent = audio::sound.volumePercent;
  s.playerName = glass::top20.lastName;
  return s;
}

void applySettings(const Settings& s) {
  glass::glassSettings.turnCounterClockwise = s.turnCounterClockwise ? 1 : 0;
  // Goes to the same place chosenDiscreteStep reads, so a brush in play keeps its own step mode.
  if (glass::game.savedInterval != 0) glass::game.savedDiscreteStep = s.discreteStep ? 1 : 0;
  else glass::glassSettings.discreteStep = s.discreteStep ? 1 : 0;
  glass::glassView.ghost = s.ghost ? 1 : 0;
  ui::screens.darkGlass = s.darkGlass ? 1 : 0;
  audio::setVolume(s.volumePercent);
  // soundMuted and soundOn have opposite senses, so equal values mean they disagree: muted 1 with
  // sound wanted 1, or muted 0 with sound wanted 0. Only then is the mute toggled.
  if (audio::sound.soundEnabled && audio::sound.soundMuted == (s.soundOn ? 1 : 0)) audio::toggleMute();
  if (!s.playerName.empty()) glass::top20.lastName = s.playerName;
}

// The settings the game holds differ from the last ones read or written (nothing is copied).
static bool changedSinceSaved() {
  // Compares the same fields that currentSettings collects. Sound is skipped without a device,
  // since the mute state then says nothing about the player's choice.
  const Settings& s = settingsFile.saved;
  return s.turnCounterClockwise != glass::glassSettings.turnCounterClockwise || s.discreteStep != chosenDiscreteStep() ||
         s.ghost != glass::glassView.ghost || s.darkGlass != ui::screens.darkGlass ||
         (audio::sound.soundEnabled && s.soundOn != (audio::sound.soundMuted ? 0 : 1)) ||
         s.volumePercent != audio::sound.volumePercent || s.playerName != glass::top20.lastName;
}

void loadSettings() {
  settingsFile = SettingsFile{};
  const char* file = std::getenv("BROVKA_SETTINGS_FILE");
  bool named = file && file[0];
  const HarnessOptions& o = harness.options;
  // Runs that play or record a script leave the player's settings alone unless a file is named.
  // The path stays empty, so nothing is saved later either.
  if (!named && (!o.scriptPath.empty() || !o.recordPath.empty())) return;
  settingsFile.path = settingsFilePath();
  if (settingsFile.path.empty()) return;
  Settings s;
  // The result is not needed: after a failure s still holds the defaults, and those are applied.
  readSettingsFile(settingsFile.path, s);
  applySettings(s);
  // What the game cannot take now (the sound switch without a device) stays as the file had it.
  settingsFile.saved = s;
  // Reads back what the game actually took, so changedSinceSaved finds no difference right after
  // loading and no write follows.
  settingsFile.saved = currentSettings();
}

void saveSettingsWhenChanged() {
  if (settingsFile.path.empty() || !changedSinceSaved()) return;
  // Updated before the write, so a write that fails is not repeated at each call but waits for the
  // next change.
  settingsFile.saved = currentSettings();
  writeSettingsFile(settingsFile.path, settingsFile.saved);
}

}  // namespace shell
