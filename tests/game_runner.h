// SPDX-FileCopyrightText: 2026 The br-ROVKA developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Runs the real game binary in a fresh temporary working directory, for end-to-end tests.
#pragma once

#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

namespace testing_support {

struct GameRun {
  int exitCode = -1;
  std::string output;  // stdout and stderr together
};

// A temporary directory removed when the object goes.
struct TempDir {
  std::string path;
  TempDir() {
    char pattern[] = "/tmp/brovka-test-XXXXXX";
    const char* made = mkdtemp(pattern);
    path = made ? made : "/tmp";
  }
  ~TempDir() {
    if (path.rfind("/tmp/brovka-test-", 0) == 0) std::system(("rm -rf '" + path + "'").c_str());
  }
  std::string file(const std::string& name) const { return path + "/" + name; }
  void write(const std::string& name, const std::string& content) const {
    std::ofstream(file(name), std::ios::binary) << content;
  }
  std::string read(const std::string& name) const {
    std::ifstream in(file(name), std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
  }
  bool exists(const std::string& name) const {
    struct stat st;
    return ::stat(file(name).c_str(), &st) == 0;
  }
};

// Runs a shell command and gathers what it prints. The leak checker's own thread-stopping at exit
// now and then crashes on a thread of the system libraries ("LeakSanitizer has encountered a fatal
// error"): that is the tool failing, not a finding, so such a run is made again. Runs are
// deterministic, so a real fault repeats.
inline GameRun runCommand(const std::string& command) {
  GameRun run;
  for (int attempt = 0; attempt < 3; ++attempt) {
    run = GameRun{};
    FILE* p = popen(command.c_str(), "r");
    if (!p) return run;
    char buffer[4096];
    for (std::size_t n; (n = std::fread(buffer, 1, sizeof buffer, p)) > 0;) run.output.append(buffer, n);
    int status = pclose(p);
    run.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    if (run.output.find("LeakSanitizer has encountered a fatal error") == std::string::npos) break;
  }
  return run;
}

// Runs the game in dir with the arguments; the script text, when given, is written to script.txt
// and passed with --script. env is put before the command as it stands ("VAR=value ...").
inline GameRun runGame(const TempDir& dir, const std::vector<std::string>& args, const std::string& script = "",
                       const std::string& env = "") {
  std::string command = "cd '" + dir.path + "' && " + env + " '" + BROVKA_BINARY + "'";
  if (!script.empty()) {
    dir.write("script.txt", script);
    command += " --script script.txt";
  }
  for (const std::string& a : args) command += " '" + a + "'";
  command += " 2>&1";
  return runCommand(command);
}

// A dump as a map from "record.field" to the rest of its line.
inline std::map<std::string, std::string> readDump(const std::string& text) {
  std::map<std::string, std::string> values;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) {
    std::size_t space = line.find(' ');
    if (space == std::string::npos) values[line] = "";
    else values[line.substr(0, space)] = line.substr(space + 1);
  }
  return values;
}

// Width and height of a PNG file's header, or 0 x 0 when it is not one.
inline void pngSize(const std::string& bytes, int& width, int& height) {
  width = height = 0;
  if (bytes.size() < 24 || bytes.compare(1, 3, "PNG") != 0) return;
  auto at = [&](std::size_t i) {
    return (static_cast<unsigned char>(bytes[i]) << 24) | (static_cast<unsigned char>(bytes[i + 1]) << 16) |
           (static_cast<unsigned char>(bytes[i + 2]) << 8) | static_cast<unsigned char>(bytes[i + 3]);
  };
  width = at(16);
  height = at(20);
}

}  // namespace testing_support
