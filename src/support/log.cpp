/*
 * Formats each message into logState.lastMessage and, until the run's limit is reached, appends it
 * to the log file.
 */
#include "support/log.h"

#include <cstdarg>
#include <cstdio>

namespace support {

LogState logState;

static constexpr const char* kLogFileName = "log.txt";

void logMessage(const char* format, ...) {
  char text[kLastLogMessageSize];
  va_list args;
  va_start(args, format);
  std::vsnprintf(text, sizeof text, format, args);
  va_end(args);
  const char* start = text;
  while (*start == '\n' || *start == ' ') ++start;
  std::snprintf(logState.lastMessage, sizeof logState.lastMessage, "%s", start);
  // lastMessage is already set, so it stays current past the limit.
  if (logState.logMessageCount >= kLogMessageLimit) return;
  FILE* f = std::fopen(kLogFileName, "a+");
  if (!f) return;
  // The first formatting used up args; the list must be started again.
  va_start(args, format);
  std::vfprintf(f, format, args);
  va_end(args);
  logState.logMessageCount += 1;
  if (logState.logMessageCount == kLogMessageLimit)
    std::fprintf(f, "\n(%d) so mach msgs and log-sys close ...\n", kLogMessageLimit);
  std::fclose(f);
}

}  // namespace support
