// Entry point: the command line, then the program.
#include "platform/platform.h"
#include "shell/harness.h"
#include "shell/shell.h"
#include "support/files.h"

int main(int argc, char** argv) {
  int parsed = shell::parseCommandLine(argc, argv);
  if (parsed == 1) return 0;
  if (parsed == 2) return 2;
  support::setResourceBase(platform::executableDirectory());
  return shell::runProgram();
}
