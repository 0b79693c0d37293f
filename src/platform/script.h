// Timed input scripts for the harness: parsing, delivery into the message queue, and the recorder
// that writes a session in the same format.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace platform {

enum class ScriptOp {
  Key,         // a = 1 down / 0 up, b = virtual key
  Char,        // a = Windows-1251 code
  Text,        // text = Windows-1251 bytes, typed as one WM_CHAR each
  Move,        // a = x, b = y (window pixels, y from the top)
  Button,      // a = 0 left / 1 right / 2 middle, b = 1 down / 0 up
  Wheel,       // a = delta (120 a notch)
  Pad,         // a = the pad message's wParam (platform::padInput), b = its value
  Focus,       // a = 1 on / 0 off
  Minimise,
  Restore,
  Close,
  Answer,      // a = IDYES / IDNO for the next message box
  Screenshot,  // text = file name
  Dump,        // text = file name
  Quit,
  FrameTime,   // a = milliseconds this frame and the following ones last
  Seed,        // a = seed of the generator
  // a = 1: the window system carries out the game's minimise requests; 0: it ignores them
  WindowManager,
};

struct ScriptCommand {
  int frame = 0;
  ScriptOp op = ScriptOp::Quit;
  int a = 0;
  int b = 0;
  std::string text;
  int line = 0;
};

struct Script {
  std::vector<ScriptCommand> commands;  // in frame order, stable for equal frames
};

// Parses a script; on a malformed line returns false with error = "line N: what".
bool parseScript(const std::string& content, Script& out, std::string& error);
// A path that cannot be read as a file (a directory, say) is an error, not an empty script.
bool loadScript(const char* path, Script& out, std::string& error);

// Puts an input command into the message queue as the window system would deliver it.
// Commands that are not input (screenshot, dump, quit, frame time, seed) are the caller's.
void deliverScriptInput(const ScriptCommand& command);

// Formats a message taken from the window system as a script command without its frame;
// empty when the message is not recorded.
struct Message;
std::string recordMessage(const Message& message);

}  // namespace platform
