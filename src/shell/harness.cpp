#include "shell/harness.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <ctime>

#include "audio/audio.h"
#include "campaign/dump.h"
#include "glass/game.h"
#include "glass/view.h"
#include "glass/top20.h"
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
    "  --help            show this help and exit\n"
    "  --version         show the version and exit\n";

static bool parseNumber(const char* text, long long lo, long long hi, long long& out) {
  if (!text || !*text) return false;
  char* end = nullptr;
  long long v = std::strtoll(text, &end, 10);
  if (!end || *end != 0 || v < lo || v > hi) return false;
  out = v;
  return true;
}

int parseCommandLine(int argc, char** argv) {
  HarnessOptions& o = harness.options;
  for (int i = 1; i < argc; ++i) {
    const char* arg = argv[i];
    auto value = [&]() -> const char* { return i + 1 < argc ? argv[++i] : nullptr; };
    long long n = 0;
    if (std::strcmp(arg, "--help") == 0) {
      std::fputs(kUsage, stdout);
      return 1;
    } else if (std::strcmp(arg, "--version") == 0) {
      std::printf("brovka %s\n", BROVKA_VERSION);
      return 1;
    } else if (std::strcmp(arg, "--seed") == 0) {
      if (!parseNumber(value(), 0, 0xFFFFFFFFLL, n)) {
        std::fprintf(stderr, "brovka: --seed takes a number from 0 to 4294967295\n");
        return 2;
      }
      o.seedGiven = true;
      o.seed = static_cast<uint32_t>(n);
    } else if (std::strcmp(arg, "--frame-ms") == 0) {
      if (!parseNumber(value(), 1, 100000, n)) {
        std::fprintf(stderr, "brovka: --frame-ms takes a number from 1 to 100000\n");
        return 2;
      }
      o.fixedFrameMs = static_cast<int>(n);
    } else if (std::strcmp(arg, "--script") == 0 || std::strcmp(arg, "--record") == 0) {
      const char* file = value();
      if (!file) {
        std::fprintf(stderr, "brovka: %s takes a file name\n", arg);
        return 2;
      }
      (arg[2] == 's' ? o.scriptPath : o.recordPath) = file;
    } else if (std::strcmp(arg, "--gallery") == 0) {
      const char* file = value();
      if (!file) {
        std::fprintf(stderr, "brovka: --gallery takes a file name\n");
        return 2;
      }
      o.galleryPath = file;
    } else if (std::strcmp(arg, "--stats") == 0) {
      o.stats = true;
    } else if (std::strcmp(arg, "--redraw") == 0) {
      o.redraw = true;
    } else {
      std::fprintf(stderr, "brovka: unknown option '%s'\nTry 'brovka --help'.\n", arg);
      return 2;
    }
  }
  if (!o.scriptPath.empty()) {
    std::string error;
    if (!loadScript(o.scriptPath.c_str(), harness.script, error)) {
      std::fprintf(stderr, "brovka: %s: %s\n", o.scriptPath.c_str(), error.c_str());
      return 2;
    }
  }
  return 0;
}

static void writeRecordLine(const char* text) {
  if (harness.record) std::fprintf(harness.record, "%d %s\n", harness.frame, text);
}

static void recordMessageLine(const Message& m) {
  std::string line = recordMessage(m);
  if (!line.empty()) writeRecordLine(line.c_str());
}

void startHarness() {
  harness.startSeconds = preciseSeconds();
  const HarnessOptions& o = harness.options;
  bool scripted = !o.scriptPath.empty();
  for (const ScriptCommand& c : harness.script.commands) {
    if (c.op == ScriptOp::FrameTime) harness.replaying = true;
  }
  harness.seedUsed = o.seedGiven ? o.seed : tickCount();
  if (!o.seedGiven) {
    for (const ScriptCommand& c : harness.script.commands)
      if (c.op == ScriptOp::Seed) harness.seedUsed = static_cast<uint32_t>(c.a);
  }
  setScriptedInput(scripted);
  bool virtualTime = o.fixedFrameMs > 0 || harness.replaying || !o.recordPath.empty();
  setVirtualClock(virtualTime);
  setSleeping(!(o.fixedFrameMs > 0 || harness.replaying));
  if (o.redraw) render::stillLayer.enabled = 0;
  // Answers of frame 0 serve the boxes shown before the first frame (the window-size question).
  for (const ScriptCommand& c : harness.script.commands)
    if (c.frame == 0 && c.op == ScriptOp::Answer) deliverScriptInput(c);
  if (!o.recordPath.empty()) {
    harness.record = std::fopen(o.recordPath.c_str(), "w");
    if (!harness.record) std::fprintf(stderr, "brovka: cannot write %s\n", o.recordPath.c_str());
    std::fprintf(harness.record ? harness.record : stderr, "# br-ROVKA recording; replay with --script\n");
    char line[32];
    std::snprintf(line, sizeof line, "seed %u", harness.seedUsed);
    writeRecordLine(line);
    setMessageRecorder(recordMessageLine);
  }
}

// Delivers the commands of the current frame number.
static void deliverCommands() {
  auto& commands = harness.script.commands;
  while (harness.nextCommand < commands.size() && commands[harness.nextCommand].frame <= harness.frame) {
    const ScriptCommand& c = commands[harness.nextCommand++];
    switch (c.op) {
      case ScriptOp::Screenshot: harness.pendingScreenshots.push_back(c.text); break;
      case ScriptOp::Dump: harness.pendingDumps.push_back(c.text); break;
      case ScriptOp::Quit: shell.quitRequested = 1; break;
      case ScriptOp::FrameTime: harness.scriptFrameMs = c.a; break;
      case ScriptOp::Seed: break;
      case ScriptOp::Answer:
        if (c.frame != 0) deliverScriptInput(c);
        break;
      default: deliverScriptInput(c); break;
    }
  }
}

void harnessBeforeLoop() {
  harness.lastCountedSeconds = preciseSeconds();
  deliverCommands();
}

void harnessObserveMessage(const Message& m) {
  if (m.message == WM_KEYDOWN && m.wParam == static_cast<uintptr_t>(VK_F12)) harness.screenshotRequested = true;
}

// Moves the virtual clock by one counted iteration; napMs > 0 = a minimised nap of that length. A
// recording notes every change of the iteration's length, so its replay runs on the same clock.
static void advanceClock(uint32_t napMs) {
  const HarnessOptions& o = harness.options;
  if (!virtualClock()) return;
  int ms = 0;
  if (o.fixedFrameMs > 0) {
    ms = napMs > 0 ? static_cast<int>(napMs) : o.fixedFrameMs;
  } else if (harness.replaying) {
    ms = harness.scriptFrameMs;
  } else {
    double now = preciseSeconds();
    ms = static_cast<int>((now - harness.lastCountedSeconds) * 1000.0 + 0.5);
    harness.lastCountedSeconds += ms / 1000.0;
  }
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

static void takePending() {
  int w = glWindow.windowWidth, h = glWindow.windowHeight;
  for (const std::string& path : harness.pendingScreenshots)
    if (!render::saveScreenshot(path.c_str(), w, h)) std::fprintf(stderr, "brovka: cannot write %s\n", path.c_str());
  harness.pendingScreenshots.clear();
  for (const std::string& path : harness.pendingDumps)
    if (!writeDumpFile(path.c_str())) std::fprintf(stderr, "brovka: cannot write %s\n", path.c_str());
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
    std::strftime(name, sizeof name, "brovka-%Y%m%d-%H%M%S.png", &local);
    harness.pendingScreenshots.push_back(name);
  }
  takePending();
}

void harnessEndIteration() {
  if (!harness.pendingDumps.empty() || !harness.pendingScreenshots.empty()) takePending();  // after a nap
  harness.frame += 1;
  deliverCommands();
}

static float percentile(std::vector<float>& v, double p) {
  if (v.empty()) return 0;
  std::size_t k = static_cast<std::size_t>(p * static_cast<double>(v.size() - 1) + 0.5);
  std::nth_element(v.begin(), v.begin() + static_cast<long>(k), v.end());
  return v[k];
}

void finishHarness() {
  // Dumps asked for the frame that the quit prevented still describe the final state.
  for (const std::string& path : harness.pendingDumps)
    if (!writeDumpFile(path.c_str())) std::fprintf(stderr, "brovka: cannot write %s\n", path.c_str());
  harness.pendingDumps.clear();
  if (harness.record) {
    writeRecordLine("quit");
    std::fclose(harness.record);
    harness.record = nullptr;
    setMessageRecorder(nullptr);
  }
  if (!harness.options.stats) return;
  std::printf("frames %d\n", harness.frame);
  if (harness.firstFrameSeconds > 0)
    std::printf("first frame %.1f ms after start\n", (harness.firstFrameSeconds - harness.startSeconds) * 1000.0);
  printStartupSteps(harness.startSeconds, harness.firstFrameSeconds);
  static const char* const kScreens[2] = {"campaign", "glass"};
  for (int s = 0; s < 2; ++s) {
    std::vector<float>& v = harness.frameTimes[s];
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
}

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
  return std::fclose(f) == 0;
}

}  // namespace shell
