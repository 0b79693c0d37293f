// The game log "log.txt" in the working directory: appended across runs, 1000 messages a run.
#pragma once

namespace support {

inline constexpr int kLogMessageLimit = 1000;

inline constexpr int kLastLogMessageSize = 256;

struct LogState {
  int logMessageCount = 0;  // messages written in this run
  char lastMessage[kLastLogMessageSize] = {};  // the latest message asked for, without its leading blanks
};
extern LogState logState;

// printf-style; opens and closes the file for every message, so nothing is lost on a crash.
void logMessage(const char* format, ...) __attribute__((format(printf, 1, 2)));

}  // namespace support
