/*
 * Turns the command line into options held in one global record, which the functions called around
 * each main-loop iteration then read and update. parseCommandLine comes first, then startHarness,
 * then harnessBeforeLoop. Each iteration moves the clock at its start, takes statistics and
 * pending files once a frame is drawn, and ends by raising the frame number and delivering that
 * number's script commands. Recording and replay meet in this number: every recorded line carries
 * it, and a replayed line waits for it. finishHarness closes the recording and turns any failed
 * output into the exit status.
 */
#include "shell/harness.h"

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <ctime>

#include "audio/audio.h"
#include "campaign/dump.h"
#include "glass/game.h"
#include "glass/view.h"
#include "glass/top20.h"
#include "render/gallery.h"
#include "render/screenshot.h"
#include "render/still.h"
#include "shell/input.h"
#include "shell/shell.h"
#include "shell/startup.h"
#include "shell/window.h"
#include "support/dump.h"
#include "support/files.h"
#include "ui/screens.h"

namespace shell {

using namespace platform;

Harness harness;

static const char kUsage[] =
    "Usage: brovka [OPTION]...\n"
    "The falling-block colour puzzle in a glass, and a New-Year campaign.\n"
    "\n"
    "  --seed N          seed the random generator with N\n"
    "  --frame-ms N      advance both clocks exactly N ms per frame and never sleep\n"
    "  --script FILE     feed timed input from FILE (see README)\n"
    "  --record FILE     write this session's input and frame times to FILE\n"
    "  --stats           print frame-time statistics and peak memory at exit\n"
    "  --redraw          draw every frame whole (no kept still picture), for comparisons\n"
    "  --gallery FILE    draw every picture and font into FILE (PNG) and exit\n"
    "  -h, --help        show this help and exit\n"
    "  -V, --version     show the version and exit\n"
    "\n"
    "An option's value may also follow an equals sign (--seed=7). Relative file names, here and in\n"
    "a script, are taken from the working directory the game was started in.\n";

// The whole text must be the number: "12x" leaves end on the x and fails. A value too large for
// long long comes back from strtoll as its limit, so the range test rejects it too. out is
// untouched on failure.
static bool parseNumber(const char* text, long long lo, long long hi, long long& out) {
  if (!text || !*text) return false;
  char* end = nullptr;
  long long v = std::strtoll(text, &end, 10);
  if (!end || *end != 0 || v < lo || v > hi) return false;
  out = v;
  return true;
}

// The working directory the game was started in, for relative file names: an installed game
// changes its directory to the player's data folder before anything is written.
static std::string startDirectory() {
  // A path that does not fit the buffer makes getcwd fail; the empty result then makes
  // fromStartDirectory leave names as they were given.
  char buffer[4096];
  return getcwd(buffer, sizeof buffer) ? std::string(buffer) : std::string();
}

// Joins without tidying: "../a.txt" from "/home/u" becomes "/home/u/../a.txt". An empty path stays
// empty, because an empty option path means the option was not given.
static std::string fromStartDirectory(const std::string& start, const std::string& path) {
  if (path.empty() || path[0] == '/' || start.empty()) return path;
  return start + "/" + path;
}

// Help and version go to stdout; a failed write (a full disk, a closed pipe) is an error.
static int printAndExit(const char* text) {
  std::fputs(text, stdout);
  // fputs may only fill the buffer, so the flush is what brings a write error to light before the
  // exit status is chosen.
  if (std::fflush(stdout) != 0 || std::ferror(stdout)) {
    std::fprintf(stderr, "brovka: write error: %s\n", std::strerror(errno));
    return 1;
  }
  return 0;
}

static int usageError(const char* what, const char* arg) {
  std::fprintf(stderr, "brovka: %s '%s'\nTry 'brovka --help'.\n", what, arg);
  return 2;
}

// An output named on the command line must be writable before the window opens; a file this
// check makes is removed again.
static bool outputWritable(const std::string& path) {
  struct stat st {};
  // Must be asked before the open, since mode "ab" creates a missing file. Append mode also leaves
  // the contents of an existing file alone.
  bool existed = ::stat(path.c_str(), &st) == 0;
  FILE* f = std::fopen(path.c_str(), "ab");
  if (!f) return false;
  std::fclose(f);
  if (!existed) std::remove(path.c_str());
  return true;
}

// Options take effect in order, so a repeated one keeps its last value, and --help or --version
// returns before later arguments are looked at. Files are opened only after the whole line has
// parsed, so a usage error never empties an existing recording.
int parseCommandLine(int argc, char** argv) {
  HarnessOptions& o = harness.options;
  const std::string start = startDirectory();
  enum class Takes { nothing, number, file };
  struct Option {
    const char* name;
    Takes takes;
  };
  // takes decides how a value is read, while the chain of names further down decides what it does;
  // a new option needs an entry in both. A new file option also needs its own case where path is
  // chosen, or it would land in galleryPath.
  static constexpr Option kOptions[] = {
      {"--help", Takes::nothing},    {"--version", Takes::nothing}, {"--seed", Takes::number},
      {"--frame-ms", Takes::number}, {"--script", Takes::file},     {"--record", Takes::file},
      {"--gallery", Takes::file},    {"--stats", Takes::nothing},   {"--redraw", Takes::nothing},
  };
  for (int i = 1; i < argc; ++i) {
    std::string arg = argv[i];
    if (arg == "--") {
      // The game takes no operands: anything after the end of the options is a mistake.
      if (i + 1 < argc) return usageError("unexpected argument", argv[i + 1]);
      break;
    }
    // The short forms become the long ones here, so the table and the chain below know just one
    // spelling of each.
    if (arg == "-h" || arg == "-V") arg = arg == "-h" ? "--help" : "--version";
    std::string name = arg, attached;
    bool hasAttached = false;
    std::size_t equals = arg.find('=');
    // Splits at the first equals sign only: "--record=a=b.txt" gives the name "--record" and the
    // value "a=b.txt".
    if (arg.rfind("--", 0) == 0 && equals != std::string::npos) {
      name = arg.substr(0, equals);
      attached = arg.substr(equals + 1);
      hasAttached = true;
    }
    const Option* option = nullptr;
    for (const Option& candidate : kOptions)
      if (name == candidate.name) option = &candidate;
    if (!option) return usageError(arg[0] == '-' ? "unknown option" : "unexpected argument", argv[i]);
    if (option->takes == Takes::nothing && hasAttached) return usageError("option takes no value:", argv[i]);
    std::string value;
    if (option->takes != Takes::nothing) {
      if (hasAttached) {
        value = attached;
      } else if (i + 1 < argc) {
        // The next argument is the value even when it looks like an option: "--seed --stats"
        // offers "--stats" as the seed, which parseNumber then rejects. Raising i keeps it from
        // being read again as an option.
        value = argv[++i];
      } else {
        std::fprintf(stderr, "brovka: %s takes %s\nTry 'brovka --help'.\n", name.c_str(),
                     option->takes == Takes::number ? "a number" : "a file name");
        return 2;
      }
    }
    long long n = 0;
    if (name == "--help") {
      return printAndExit(kUsage);
    } else if (name == "--version") {
      return printAndExit("brovka " BROVKA_VERSION "\n");
    } else if (name == "--seed") {
      if (!parseNumber(value.c_str(), 0, 0xFFFFFFFFLL, n)) {
        std::fprintf(stderr, "brovka: --seed takes a number from 0 to 4294967295\n");
        return 2;
      }
      o.seedGiven = true;
      o.seed = static_cast<uint32_t>(n);
    } else if (name == "--frame-ms") {
      // The lower limit is 1 because a fixedFrameMs of 0 means that no fixed time was asked for.
      if (!parseNumber(value.c_str(), 1, 100000, n)) {
        std::fprintf(stderr, "brovka: --frame-ms takes a number from 1 to 100000\n");
        return 2;
      }
      o.fixedFrameMs = static_cast<int>(n);
    } else if (option->takes == Takes::file) {
      // "--script=" arrives here with an empty value; stored, it would look the same as an option
      // never given.
      if (value.empty()) {
        std::fprintf(stderr, "brovka: %s takes a file name\n", name.c_str());
        return 2;
      }
      std::string& path = name == "--script" ? o.scriptPath : name == "--record" ? o.recordPath : o.galleryPath;
      path = fromStartDirectory(start, value);
    } else if (name == "--stats") {
      o.stats = true;
    } else if (name == "--redraw") {
      o.redraw = true;
    }
  }
  if (!o.scriptPath.empty()) {
    std::string error;
    if (!loadScript(o.scriptPath.c_str(), harness.script, error)) {
      std::fprintf(stderr, "brovka: %s: %s\n", o.scriptPath.c_str(), error.c_str());
      return 2;
    }
    // For these two commands the text is an output file name, so it gets the same treatment as
    // names on the command line. Other commands' text is left alone.
    for (ScriptCommand& c : harness.script.commands)
      if (c.op == ScriptOp::Screenshot || c.op == ScriptOp::Dump) c.text = fromStartDirectory(start, c.text);
  }
  if (!o.recordPath.empty()) {
    // Mode "w" empties the file at once. A script that fails to load has already returned above,
    // so it leaves an old recording intact.
    harness.record = std::fopen(o.recordPath.c_str(), "w");
    if (!harness.record) {
      std::fprintf(stderr, "brovka: cannot write %s: %s\n", o.recordPath.c_str(), std::strerror(errno));
      return 2;
    }
  }
  if (!o.galleryPath.empty() && !outputWritable(o.galleryPath)) {
    std::fprintf(stderr, "brovka: cannot write %s: %s\n", o.galleryPath.c_str(), std::strerror(errno));
    return 2;
  }
  return kRunGame;
}

// The leading frame number tells a replay when to deliver the line. Without an open recording this
// does nothing, so callers need not test for one.
static void writeRecordLine(const char* text) {
  if (harness.record) std::fprintf(harness.record, "%d %s\n", harness.frame, text);
}

// An empty text from recordMessage means that this message leaves no line in the recording.
static void recordMessageLine(const Message& m) {
  std::string line = recordMessage(m);
  if (!line.empty()) writeRecordLine(line.c_str());
}

void startHarness() {
  harness.startSeconds = preciseSeconds();
  const HarnessOptions& o = harness.options;
  bool scripted = !o.scriptPath.empty();
  // A single frame-time command anywhere in the script makes the whole run a replay, which changes
  // both the clock and the sleeping below.
  for (const ScriptCommand& c : harness.script.commands) {
    if (c.op == ScriptOp::FrameTime) harness.replaying = true;
  }
  // --seed wins over the script's seed, and that wins over the tick count; of several seed
  // commands the last one counts. The value is kept in seedUsed so that a recording can write down
  // even a seed taken from the clock.
  harness.seedUsed = o.seedGiven ? o.seed : tickCount();
  if (!o.seedGiven) {
    for (const ScriptCommand& c : harness.script.commands)
      if (c.op == ScriptOp::Seed) harness.seedUsed = static_cast<uint32_t>(c.a);
  }
  setScriptedInput(scripted);
  // A recording also runs on the virtual clock, though it is played in real time: its steps are
  // measured in whole milliseconds and written down, so a replay can repeat them. That is why the
  // sleeping set next stays on for a plain recording but not for a fixed frame time or a replay.
  bool virtualTime = o.fixedFrameMs > 0 || harness.replaying || !o.recordPath.empty();
  setVirtualClock(virtualTime);
  setSleeping(!(o.fixedFrameMs > 0 || harness.replaying));
  if (o.redraw) render::stillLayer.enabled = 0;
  // Answers of frame 0 serve the boxes shown before the first frame (the window-size question).
  for (const ScriptCommand& c : harness.script.commands)
    if (c.frame == 0 && c.op == ScriptOp::Answer) deliverScriptInput(c);
  if (harness.record) {
    std::fprintf(harness.record, "# br-ROVKA recording; replay with --script\n");
    char line[32];
    std::snprintf(line, sizeof line, "seed %u", harness.seedUsed);
    writeRecordLine(line);
    // The recording holds the window system's answers to the game's minimise requests: its replay
    // takes those, not answers of its own.
    writeRecordLine("wm ignore");
    // Installed after the opening lines, so the seed comes before any recorded message.
    setMessageRecorder(recordMessageLine);
  }
}

// Delivers the commands of the current frame number.
static void deliverCommands() {
  auto& commands = harness.script.commands;
  // Stops at the first command for a later frame, so the list has to be in frame order: a command
  // for frame 3 placed after one for frame 5 would wait until frame 5.
  while (harness.nextCommand < commands.size() && commands[harness.nextCommand].frame <= harness.frame) {
    const ScriptCommand& c = commands[harness.nextCommand++];
    switch (c.op) {
      // Only queued here; takePending writes the file once the frame has been drawn.
      case ScriptOp::Screenshot: harness.pendingScreenshots.push_back(c.text); break;
      case ScriptOp::Dump: harness.pendingDumps.push_back(c.text); break;
      case ScriptOp::Quit: shell.quitRequested = 1; break;
      // Stays in force until the next such command, which matches a recording that notes only
      // changes.
      case ScriptOp::FrameTime: harness.scriptFrameMs = c.a; break;
      // startHarness has already used it, before the loop began.
      case ScriptOp::Seed: break;
      case ScriptOp::Answer:
        // Answers of frame 0 were delivered by startHarness; passing them on again would answer
        // twice.
        if (c.frame != 0) deliverScriptInput(c);
        break;
      default: deliverScriptInput(c); break;
    }
  }
}

void harnessBeforeLoop() {
  // Restarting the measurement here keeps the set-up time out of the first measured iteration.
  harness.lastCountedSeconds = preciseSeconds();
  deliverCommands();
}

void harnessObserveMessage(const Message& m) {
  // Sets a flag only, so several presses before the next drawn frame give one picture.
  if (m.message == WM_KEYDOWN && m.wParam == static_cast<uintptr_t>(VK_F12)) harness.screenshotRequested = true;
}

// Moves the virtual clock by one counted iteration; napMs > 0 = a minimised nap of that length. A
// recording notes every change of the iteration's length, so its replay runs on the same clock.
static void advanceClock(uint32_t napMs) {
  // The step comes from one of three sources, in this order: the fixed time, the replayed time,
  // the measured time. On the real clock there is nothing to move.
  const HarnessOptions& o = harness.options;
  if (!virtualClock()) return;
  int ms = 0;
  if (o.fixedFrameMs > 0) {
    ms = napMs > 0 ? static_cast<int>(napMs) : o.fixedFrameMs;
  } else if (harness.replaying) {
    // napMs is not needed here: the recording measured its naps like any other iteration and noted
    // their length.
    ms = harness.scriptFrameMs;
  } else {
    double now = preciseSeconds();
    // Rounds to whole milliseconds and then moves the mark by the rounded step, not to now, so the
    // remainder carries over. Two iterations of 16.4 ms give 16, then 16.8 rounded to 17; the
    // clock stays within about half a millisecond of real time instead of drifting.
    ms = static_cast<int>((now - harness.lastCountedSeconds) * 1000.0 + 0.5);
    harness.lastCountedSeconds += ms / 1000.0;
  }
  // recordedFrameMs starts at -1, so the first iteration always writes a line; steps of 16, 16 and
  // 17 write "ms 16" and "ms 17". The line carries the current frame number, and a replay delivers
  // that frame's commands before its clock moves, so the length applies to the same iteration.
  if (harness.record && ms != harness.recordedFrameMs) {
    char line[32];
    std::snprintf(line, sizeof line, "ms %d", ms);
    writeRecordLine(line);
    harness.recordedFrameMs = ms;
  }
  advanceVirtualTime(static_cast<uint32_t>(ms));
}

void harnessBeginFrame() { advanceClock(0); }
void harnessBeginIdle(uint32_t napMs) { advanceClock(napMs); }

// An output the run was asked for and could not write fails the run at its end.
static void outputFailed(const std::string& path) {
  std::fprintf(stderr, "brovka: cannot write %s\n", path.c_str());
  harness.outputFailed = true;
}

// One failed file does not stop the others. The lists are emptied either way, so a failed output
// is reported once and not tried again each frame.
static void takePending() {
  int w = glWindow.windowWidth, h = glWindow.windowHeight;
  for (const std::string& path : harness.pendingScreenshots)
    if (!render::saveScreenshot(path.c_str(), w, h)) outputFailed(path);
  harness.pendingScreenshots.clear();
  for (const std::string& path : harness.pendingDumps)
    if (!writeDumpFile(path.c_str())) outputFailed(path);
  harness.pendingDumps.clear();
}

void harnessFramePresented(double frameStartSeconds) {
  // Start-up ends when the first frame is on the screen, its swap included.
  if (harness.firstFrameSeconds == 0) harness.firstFrameSeconds = preciseSeconds();
  if (!harness.options.stats) return;
  harness.busyMsTotal += (preciseSeconds() - frameStartSeconds) * 1000.0;
  ++harness.busyFrames;
}

void harnessFrameDrawn(double frameStartSeconds, bool glassScreen) {
  if (harness.options.stats) {
    // Comes before the clock is read so that the time includes the drawing it completes. The files
    // are written after the measurement and do not add to the frame's time.
    render::finishDrawing();
    double ms = (preciseSeconds() - frameStartSeconds) * 1000.0;
    harness.frameTimes[glassScreen ? 1 : 0].push_back(static_cast<float>(ms));
  }
  if (harness.screenshotRequested) {
    harness.screenshotRequested = false;
    char name[64];
    std::time_t t = std::time(nullptr);
    std::tm local{};
    localtime_r(&t, &local);
    // The name has no directory, so an F12 picture goes to the current working directory, unlike a
    // script's pictures, whose names were made absolute at start.
    std::strftime(name, sizeof name, "brovka-%Y%m%d-%H%M%S.png", &local);
    harness.pendingScreenshots.push_back(name);
  }
  takePending();
}

void harnessEndIteration() {
  if (!harness.pendingDumps.empty() || !harness.pendingScreenshots.empty()) takePending();  // after a nap
  // The number rises before the delivery, so commands for frame 8 arrive at the end of frame 7,
  // ahead of frame 8's clock step.
  harness.frame += 1;
  deliverCommands();
}

// Picks the nearest measured value, without interpolating. With 100 values and p = 0.99 the index
// is 0.99 * 99 + 0.5 = 98.51, cut to 98: the second largest. nth_element reorders v, so the
// frames' order in time is lost afterwards.
static float percentile(std::vector<float>& v, double p) {
  if (v.empty()) return 0;
  std::size_t k = static_cast<std::size_t>(p * static_cast<double>(v.size() - 1) + 0.5);
  std::nth_element(v.begin(), v.begin() + static_cast<long>(k), v.end());
  return v[k];
}

int finishHarness() {
  // Dumps asked for the frame that the quit prevented still describe the final state.
  for (const std::string& path : harness.pendingDumps)
    if (!writeDumpFile(path.c_str())) outputFailed(path);
  harness.pendingDumps.clear();
  if (harness.record) {
    // Stamped with the last frame number, so that a replay ends where the recorded session did.
    writeRecordLine("quit");
    // ferror tells of writes that failed earlier, and fclose of the last buffered ones; the
    // recording counts as written only when both are clean.
    bool written = !std::ferror(harness.record);
    if (std::fclose(harness.record) != 0) written = false;
    // Clearing the pointer and the recorder keeps a later message from being written to the closed
    // file.
    harness.record = nullptr;
    setMessageRecorder(nullptr);
    if (!written) outputFailed(harness.options.recordPath);
  }
  if (render::galleryWriteFailed()) harness.outputFailed = true;
  // Taken after the dumps, the recording and the gallery have reported, so a failure in any of
  // them reaches the exit status, with or without --stats.
  int status = harness.outputFailed ? 1 : 0;
  if (!harness.options.stats) return status;
  std::printf("frames %d\n", harness.frame);
  if (harness.firstFrameSeconds > 0)
    std::printf("first frame %.1f ms after start\n", (harness.firstFrameSeconds - harness.startSeconds) * 1000.0);
  printStartupSteps(harness.startSeconds, harness.firstFrameSeconds);
  static const char* const kScreens[2] = {"campaign", "glass"};
  for (int s = 0; s < 2; ++s) {
    std::vector<float>& v = harness.frameTimes[s];
    // A screen that was never drawn gets no line, which also keeps max_element from being read on
    // an empty list.
    if (v.empty()) continue;
    float p50 = percentile(v, 0.50), p99 = percentile(v, 0.99);
    float max = *std::max_element(v.begin(), v.end());
    std::printf("%s frames %zu  p50 %.3f ms  p99 %.3f ms  max %.3f ms\n", kScreens[s], v.size(), p50, p99, max);
  }
  if (harness.busyFrames > 0)
    std::printf("frame and swap, mean %.3f ms (the loop's time besides its sleep)\n",
                harness.busyMsTotal / harness.busyFrames);
  std::printf("still picture: %d frames put back, %d drawn, %d patched, %d taken\n", render::stillLayer.framesKept,
              render::stillLayer.framesDrawn, render::stillLayer.framesPatched, render::stillLayer.captures);
  audio::printSoundStats();
  std::printf("peak RSS %ld KB\n", peakResidentKb());
  return status;
}

// The order of fields and sections is fixed and each part appends to the same file, so two dumps
// can be compared line by line.
void writeDump(FILE* file) {
  support::DumpWriter w{file};
  support::dumpText(w, "shell.screen", shell.glassScreenActive ? "glass" : "campaign");
  support::dumpInt(w, "shell.frame", harness.frame);
  support::dumpInt(w, "shell.windowWidth", glWindow.windowWidth);
  support::dumpInt(w, "shell.windowHeight", glWindow.windowHeight);
  support::dumpInt(w, "shell.frameMs", frameClock.frameMs);
  support::dumpInt(w, "shell.quitRequested", shell.quitRequested);
  support::dumpInt(w, "shell.windowActive", shell.windowActive);
  support::dumpInt(w, "shell.inputFocus", shell.inputFocus);
  support::dumpInt(w, "shell.glassScreenActive", shell.glassScreenActive);
  support::dumpInt(w, "shell.debugOverlayOn", shell.debugOverlayOn);
  support::dumpInt(w, "shell.freeHandMode", shell.freeHandMode);
  support::dumpInt(w, "shell.cursorX", shell.cursorX);
  support::dumpInt(w, "shell.cursorY", shell.cursorY);
  support::dumpInt(w, "shell.fps", frameClock.fps);
  // Memory figures only on request (the soak asks): they differ from run to run, and a replay
  // must dump exactly what its recording dumped.
  if (std::getenv("BROVKA_DUMP_MEMORY")) {
    support::dumpInt(w, "process.rssKb", platform::residentKb());
    support::dumpInt(w, "process.peakRssKb", platform::peakResidentKb());
  }
  audio::dumpSound(w);
  dumpInputState(w);
  glass::writeGlassDump(w);
  glass::dumpGlassView(w);
  glass::dumpTop20(w);
  ui::dumpScreens(w);
  campaign::writeCampaignDump(w);
}

bool writeDumpFile(const char* path) {
  FILE* f = std::fopen(path, "w");
  if (!f) return false;
  writeDump(f);
  // Closing writes out what is still buffered, so its result belongs to the answer.
  return std::fclose(f) == 0;
}

}  // namespace shell
