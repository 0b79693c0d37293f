// Entry point: the command line, where the game finds its files, then the program.
#include <cstdio>
#include <string>

#include "platform/platform.h"
#include "shell/harness.h"
#include "shell/shell.h"
#include "support/files.h"

// A game run from its build tree keeps res/ beside it and works in the current directory. An
// installed game finds res/ in its data folder and keeps the Top-20 tables and the log in the
// player's data folder, so nothing is written into system folders.
static void findGameFiles() {
  std::string exe = platform::executableDirectory();
  std::string installed = exe + "../share/brovka";
  if (platform::directoryExists(exe + "res") || !platform::directoryExists(installed + "/res")) {
    support::setResourceBase(exe);
    return;
  }
  support::setResourceBase(installed);
  std::string data = platform::userDataDirectory();
  if (data.empty() || !platform::makeDirectories(data) || !platform::changeDirectory(data))
    std::fprintf(stderr, "brovka: cannot use the data folder %s; working in the current folder\n", data.c_str());
}

int main(int argc, char** argv) {
  platform::catchTerminationSignals();
  int parsed = shell::parseCommandLine(argc, argv);
  if (parsed != shell::kRunGame) return parsed;
  findGameFiles();
  return shell::runProgram();
}
