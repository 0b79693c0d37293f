// Scripts: the parser, the delivery of input commands into the message queue, and the recorder's lines.
#include "platform/script.h"

#include <sys/stat.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <sstream>

#include "platform/gamepad.h"
#include "platform/platform.h"
#include "support/text.h"

namespace platform {

// Accepts a whole word only: "12x" fails because strtol stops at the x, and the empty word needs
// its own test since strtol would stop at the terminator and yield 0. The limit of a thousand
// million either way keeps the cast to int exact and also rejects the saturated result of an
// overflow. On failure value is left untouched.
static bool parseInt(const std::string& word, int& value) {
  if (word.empty()) return false;
  char* end = nullptr;
  long v = std::strtol(word.c_str(), &end, 10);
  if (!end || *end != 0 || v < -1000000000L || v > 1000000000L) return false;
  value = static_cast<int>(v);
  return true;
}

// Turns one trimmed line, "FRAME COMMAND ARGUMENTS", into c. On false, why holds the reason and c
// may be half filled, so the caller must drop it.
static bool parseLine(const std::string& raw, ScriptCommand& c, std::string& why) {
  std::istringstream in(raw);
  std::string frame, op;
  in >> frame >> op;
  if (!parseInt(frame, c.frame) || c.frame < 0) {
    why = "expected a frame number";
    return false;
  }
  std::vector<std::string> args;
  for (std::string w; in >> w;) args.push_back(w);
  // The count must match exactly, so extra words, a trailing remark included, make the line an
  // error. Handlers call this before indexing args, and the short-circuit || relies on that order.
  auto need = [&](std::size_t n) {
    if (args.size() == n) return true;
    why = "'" + op + "' takes " + std::to_string(n) + " argument" + (n == 1 ? "" : "s");
    return false;
  };
  if (op == "key") {
    c.op = ScriptOp::Key;
    if (!need(2)) return false;
    // The comma operator stores the message in why, then returns false; the handlers below use the
    // same form.
    if (args[0] != "down" && args[0] != "up") return why = "key down|up", false;
    c.a = args[0] == "down";
    c.b = virtualKeyFromName(args[1].c_str());
    // Rejects code 0 as well as the -1 given for an unknown name.
    if (c.b <= 0) return why = "unknown key '" + args[1] + "'", false;
  } else if (op == "pad") {
    // pad [N] down|up BUTTON, pad [N] stick x|y VALUE, pad [N] unplug
    c.op = ScriptOp::Pad;
    int pad = 0;
    std::size_t at = 0;
    // The pad number is optional: "pad 1 down B" sets at to 1, while in "pad down B" the first
    // word is no number, so pad stays 0 and at stays 0.
    if (!args.empty() && parseInt(args[0], pad)) {
      if (pad < 0 || pad >= kMaxPads) return why = "pad number 0.." + std::to_string(kMaxPads - 1), false;
      at = 1;
    }
    std::size_t left = args.size() - at;
    const std::string word = left > 0 ? args[at] : std::string();
    if ((word == "down" || word == "up") && left == 2) {
      int button = padButtonFromName(args[at + 1]);
      if (button < 0) return why = "unknown pad button '" + args[at + 1] + "'", false;
      c.a = static_cast<int>(padInput(pad, PadInput::Button, button));
      c.b = word == "down";
    } else if (word == "stick" && left == 3 && (args[at + 1] == "x" || args[at + 1] == "y")) {
      if (!parseInt(args[at + 2], c.b) || c.b < -32768 || c.b > 32767) return why = "stick takes -32768..32767", false;
      // The comparison gives the axis index: 0 for x, 1 for y.
      c.a = static_cast<int>(padInput(pad, PadInput::Stick, args[at + 1] == "y"));
    } else if (word == "unplug" && left == 1) {
      c.a = static_cast<int>(padInput(pad, PadInput::Unplug, 0));
    } else {
      return why = "pad [N] down|up BUTTON, pad [N] stick x|y VALUE or pad [N] unplug", false;
    }
  } else if (op == "char") {
    c.op = ScriptOp::Char;
    if (!need(1) || !parseInt(args[0], c.a) || c.a < 0 || c.a > 255) return why = "char takes a code 0..255", false;
  } else if (op == "text") {
    c.op = ScriptOp::Text;
    // Cut from the raw line, not from args, so that inner and trailing spaces survive. The frame
    // word is a number by now, so the first "text" found is the command itself. Just one separator
    // is dropped: two spaces before "hi" type " hi".
    std::size_t at = raw.find("text");
    std::string rest = at == std::string::npos ? std::string() : raw.substr(at + 4);
    if (!rest.empty() && (rest[0] == ' ' || rest[0] == '\t')) rest.erase(0, 1);
    c.text = support::utf8ToCp1251(rest);
  } else if (op == "move") {
    c.op = ScriptOp::Move;
    if (!need(2) || !parseInt(args[0], c.a) || !parseInt(args[1], c.b)) return why = "move X Y", false;
  } else if (op == "button") {
    c.op = ScriptOp::Button;
    if (!need(2)) return false;
    // Delivery uses this number as an index into its message tables, so anything outside 0..2 has
    // to be refused here.
    c.a = args[0] == "left" ? 0 : args[0] == "right" ? 1 : args[0] == "middle" ? 2 : -1;
    if (c.a < 0 || (args[1] != "down" && args[1] != "up")) return why = "button left|right|middle down|up", false;
    c.b = args[1] == "down";
  } else if (op == "wheel") {
    c.op = ScriptOp::Wheel;
    // The delta travels in the 16-bit high word of wParam, hence the limits.
    if (!need(1) || !parseInt(args[0], c.a) || c.a < -32768 || c.a > 32767) return why = "wheel DELTA", false;
  } else if (op == "focus") {
    c.op = ScriptOp::Focus;
    if (!need(1) || (args[0] != "on" && args[0] != "off")) return why = "focus on|off", false;
    c.a = args[0] == "on";
  } else if (op == "minimise" || op == "minimize") {
    c.op = ScriptOp::Minimise;
    if (!need(0)) return false;
  } else if (op == "restore") {
    c.op = ScriptOp::Restore;
    if (!need(0)) return false;
  } else if (op == "close") {
    c.op = ScriptOp::Close;
    if (!need(0)) return false;
  } else if (op == "answer") {
    c.op = ScriptOp::Answer;
    if (!need(1) || (args[0] != "yes" && args[0] != "no")) return why = "answer yes|no", false;
    c.a = args[0] == "yes" ? IDYES : IDNO;
  } else if (op == "screenshot" || op == "dump") {
    c.op = op == "dump" ? ScriptOp::Dump : ScriptOp::Screenshot;
    if (!need(1)) return false;
    c.text = args[0];
  } else if (op == "quit") {
    c.op = ScriptOp::Quit;
    if (!need(0)) return false;
  } else if (op == "ms") {
    c.op = ScriptOp::FrameTime;
    if (!need(1) || !parseInt(args[0], c.a) || c.a < 0 || c.a > 3600000) return why = "ms takes 0..3600000", false;
  } else if (op == "wm") {
    c.op = ScriptOp::WindowManager;
    if (!need(1) || (args[0] != "answer" && args[0] != "ignore")) return why = "wm answer|ignore", false;
    c.a = args[0] == "answer";
  } else if (op == "seed") {
    c.op = ScriptOp::Seed;
    long long v = 0;
    if (!need(1)) return false;
    char* end = nullptr;
    // Parsed as 64 bits because seeds go up to 4294967295, beyond what parseInt takes.
    v = std::strtoll(args[0].c_str(), &end, 10);
    if (!end || *end != 0 || v < 0 || v > 0xFFFFFFFFLL) return why = "seed takes 0..4294967295", false;
    // Keeps the 32 bits but not the sign: 4294967295 is stored as -1, so a reader must cast back
    // to uint32_t.
    c.a = static_cast<int>(static_cast<uint32_t>(v));
  } else {
    why = op.empty() ? "missing command" : "unknown command '" + op + "'";
    return false;
  }
  return true;
}

// Reads line by line and stops at the first malformed one; out then still holds the commands
// before it, in file order and unsorted. A script with no commands succeeds.
bool parseScript(const std::string& content, Script& out, std::string& error) {
  out.commands.clear();
  std::istringstream in(content);
  std::string raw;
  int lineNo = 0;
  while (std::getline(in, raw)) {
    ++lineNo;
    // Matters for text, which takes the rest of the raw line: with Windows line ends the carriage
    // return would be typed as a character.
    if (!raw.empty() && raw.back() == '\r') raw.pop_back();
    std::size_t first = raw.find_first_not_of(" \t");
    // A # starts a comment only as the first visible character of a line. Skipped lines still
    // count in lineNo.
    if (first == std::string::npos || raw[first] == '#') continue;
    ScriptCommand c;
    c.line = lineNo;
    std::string why;
    if (!parseLine(raw.substr(first), c, why)) {
      error = "line " + std::to_string(lineNo) + ": " + why;
      return false;
    }
    out.commands.push_back(c);
  }
  // Lines may come in any frame order, but those of one frame must keep theirs: frames 5 "key
  // down", 3 "move", 5 "key up" become 3, 5 down, 5 up. An unstable sort could release the key
  // before pressing it.
  std::stable_sort(out.commands.begin(), out.commands.end(),
                   [](const ScriptCommand& x, const ScriptCommand& y) { return x.frame < y.frame; });
  return true;
}

bool loadScript(const char* path, Script& out, std::string& error) {
  FILE* f = std::fopen(path, "rb");
  if (!f) {
    error = std::string("cannot open: ") + std::strerror(errno);
    return false;
  }
  struct stat st {};
  // On Linux fopen can open a directory for reading and only the read fails, so it is caught here
  // with a clearer message.
  if (fstat(fileno(f), &st) == 0 && S_ISDIR(st.st_mode)) {
    std::fclose(f);
    error = "is a directory, not a script";
    return false;
  }
  std::string content;
  char buffer[4096];
  for (std::size_t n; (n = std::fread(buffer, 1, sizeof buffer, f)) > 0;) content.append(buffer, n);
  bool failed = std::ferror(f) != 0;
  // Saved before fclose, which may change errno.
  int readError = errno;
  std::fclose(f);
  if (failed) {
    error = std::string("cannot read: ") + std::strerror(readError);
    return false;
  }
  return parseScript(content, out, error);
}

// Outlives each call, since Alt and the key pressed with it arrive as separate commands.
static bool scriptedAltDown = false;

void deliverScriptInput(const ScriptCommand& c) {
  int x = 0, y = 0;
  // Read before the switch, so button and wheel messages carry the position left by the last move.
  getCursorPos(x, y);
  intptr_t at = makeLong(x, y);
  switch (c.op) {
    case ScriptOp::Key: {
      // Updated before sys is read: pressing Alt is itself a WM_SYSKEYDOWN, and so is any key
      // pressed while it is held, but releasing Alt gives a plain WM_KEYUP.
      if (c.b == VK_MENU) scriptedAltDown = c.a != 0;
      bool sys = scriptedAltDown;
      uint32_t message = c.a ? (sys ? WM_SYSKEYDOWN : WM_KEYDOWN) : (sys ? WM_SYSKEYUP : WM_KEYUP);
      intptr_t lParam = 1;
      // Sets bits 30 and 31, which mark a key that was down and is now released; the low bits keep
      // a repeat count of 1. The cast comes before the shift, as 3 << 30 does not fit a 32-bit
      // int.
      if (!c.a) lParam |= static_cast<intptr_t>(3) << 30;
      postMessage(nullptr, message, static_cast<uintptr_t>(c.b), lParam);
      break;
    }
    case ScriptOp::Char:
      postMessage(nullptr, WM_CHAR, static_cast<uintptr_t>(c.a), 1);
      break;
    case ScriptOp::Text:
      // Windows-1251 Cyrillic letters lie above 127. Where char is signed, byte 0xC0 would widen
      // to a huge wParam without the cast instead of 192.
      for (char ch : c.text) postMessage(nullptr, WM_CHAR, static_cast<unsigned char>(ch), 1);
      break;
    case ScriptOp::Move:
      // The cursor moves at once, so a button pressed later in the same frame is pressed here.
      setVirtualCursor(c.a, c.b);
      postMessage(nullptr, WM_MOUSEMOVE, 0, makeLong(c.a, c.b));
      break;
    case ScriptOp::Button: {
      // Both tables follow the order left, right, middle that parseLine assigns.
      static constexpr uint32_t kDown[] = {WM_LBUTTONDOWN, WM_RBUTTONDOWN, WM_MBUTTONDOWN};
      static constexpr uint32_t kUp[] = {WM_LBUTTONUP, WM_RBUTTONUP, WM_MBUTTONUP};
      postMessage(nullptr, c.b ? kDown[c.a] : kUp[c.a], 0, at);
      break;
    }
    case ScriptOp::Wheel:
      postMessage(nullptr, WM_MOUSEWHEEL, static_cast<uintptr_t>(makeLong(0, c.a)), at);
      break;
    case ScriptOp::Focus:
      // One focus command makes two messages, activation first. recordMessage writes a line only
      // for the second, so a replay does not double them.
      postMessage(nullptr, WM_ACTIVATE, c.a ? WA_ACTIVE : WA_INACTIVE, 0);
      postMessage(nullptr, c.a ? WM_SETFOCUS : WM_KILLFOCUS, 0, 0);
      break;
    case ScriptOp::Minimise:
      postMessage(nullptr, WM_SIZE, SIZE_MINIMIZED, 0);
      break;
    case ScriptOp::Restore:
      postMessage(nullptr, WM_SIZE, SIZE_RESTORED, 0);
      break;
    case ScriptOp::Close:
      postMessage(nullptr, WM_CLOSE, 0, 0);
      break;
    case ScriptOp::Pad:
      postMessage(nullptr, kPadMessage, static_cast<uintptr_t>(c.a), c.b);
      break;
    case ScriptOp::Answer:
      // Goes to the answer queue, not the message queue, so it must be delivered before the box it
      // answers opens.
      queueMessageBoxAnswer(c.a);
      break;
    case ScriptOp::WindowManager: setScriptedMinimiseAnswer(c.a != 0); break;
    default:
      break;
  }
}

// The inverse of deliverScriptInput for outside input; a returned line lacks the frame number,
// which the caller has to put in front for parseScript to accept it.
std::string recordMessage(const Message& m) {
  char name[16];
  switch (m.message) {
    // System and plain keys share one line form; on replay the recorded Alt key itself decides
    // again which message is posted.
    case WM_KEYDOWN: case WM_SYSKEYDOWN:
      return std::string("key down ") + virtualKeyName(static_cast<int>(m.wParam), name, sizeof name);
    case WM_KEYUP: case WM_SYSKEYUP:
      return std::string("key up ") + virtualKeyName(static_cast<int>(m.wParam), name, sizeof name);
    case WM_CHAR:
      return "char " + std::to_string(m.wParam & 0xFF);
    case WM_MOUSEMOVE:
      // Read as signed words, so a position left of or above the window, such as -5, is recorded
      // as -5 and not 65531.
      return "move " + std::to_string(signedLowWord(m.lParam)) + " " + std::to_string(signedHighWord(m.lParam));
    // Button lines hold no position; a replay presses wherever the preceding move line left the
    // cursor.
    case WM_LBUTTONDOWN: return "button left down";
    case WM_LBUTTONUP: return "button left up";
    case WM_RBUTTONDOWN: return "button right down";
    case WM_RBUTTONUP: return "button right up";
    case WM_MBUTTONDOWN: return "button middle down";
    case WM_MBUTTONUP: return "button middle up";
    case WM_MOUSEWHEEL: return "wheel " + std::to_string(signedHighWord(static_cast<intptr_t>(m.wParam)));
    case WM_SETFOCUS: return "focus on";
    case WM_KILLFOCUS: return "focus off";
    case WM_SIZE:
      if (m.wParam == SIZE_MINIMIZED) return "minimise";
      if (m.wParam == SIZE_RESTORED) return "restore";
      // Other size kinds, such as maximised, have no script command.
      return {};
    case WM_CLOSE: return "close";
    case kPadMessage: return formatPadMessage(m.wParam, m.lParam);
    default: return {};
  }
}

}  // namespace platform
