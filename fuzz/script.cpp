// SPDX-FileCopyrightText: 2026 The br-ROVKA developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Fuzzes the --script reader: any bytes parse to commands or to one error naming a line, and every
// command parsed carries values its delivery can take.
#include <cstdint>
#include <cstdlib>
#include <string>

#include "platform/script.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::string content(reinterpret_cast<const char*>(data), size);
  platform::Script script;
  std::string error;
  if (!platform::parseScript(content, script, error)) {
    if (error.rfind("line ", 0) != 0) std::abort();
    return 0;
  }
  int lastFrame = 0;
  for (const platform::ScriptCommand& c : script.commands) {
    if (c.frame < lastFrame) std::abort();  // delivery walks the commands in frame order
    lastFrame = c.frame;
    switch (c.op) {
      case platform::ScriptOp::Key:
        if (c.b <= 0 || c.b > 255) std::abort();
        break;
      case platform::ScriptOp::Char:
        if (c.a < 0 || c.a > 255) std::abort();
        break;
      case platform::ScriptOp::Button:
        if (c.a < 0 || c.a > 2) std::abort();  // indexes the button message tables
        break;
      default:
        break;
    }
  }
  return 0;
}
