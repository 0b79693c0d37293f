// The command line and the test harness: seeds, fixed frame times, scripted and recorded input,
// frame statistics, screenshots and state dumps.
#pragma once

#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

#include "platform/platform.h"
#include "platform/script.h"

namespace shell {

struct HarnessOptions {
  bool seedGiven = false;
  uint32_t seed = 0;
  int fixedFrameMs = 0;  // > 0: both clocks advance exactly this much per frame, no sleeping
  std::string scriptPath;
  std::string recordPath;
  bool stats = false;
  bool redraw = false;      // --redraw: every frame drawn whole, without the kept still picture
  std::string galleryPath;  // --gallery: draw every picture and font into this PNG, then quit
};

struct Harness {
  HarnessOptions options;
  platform::Script script;
  std::size_t nextCommand = 0;
  int frame = 0;               // counted loop iterations: drawn frames and minimised naps
  int scriptFrameMs = 0;       // current frame time of a replayed recording, 0 = none
  bool replaying = false;      // the script carries frame times
  uint32_t seedUsed = 0;
  FILE* record = nullptr;
  int recordedFrameMs = -1;
  double lastCountedSeconds = 0;
  double startSeconds = 0;
  double firstFrameSeconds = 0;
  bool screenshotRequested = false;  // F12
  std::vector<std::string> pendingScreenshots;
  std::vector<std::string> pendingDumps;
  std::vector<float> frameTimes[2];  // milliseconds per drawn frame: [0] campaign, [1] glass
  double busyMsTotal = 0;            // frames and their swaps, all together (--stats)
  int busyFrames = 0;
  bool outputFailed = false;  // a screenshot, dump, recording or gallery could not be written
};
extern Harness harness;

// Parses the command line (--name value or --name=value, -h, -V, -- ends the options). Returns
// kRunGame to run, else the exit status: 0 after the help or the version, 1 when writing them
// failed, 2 on an error (printed to stderr). A malformed or unreadable script, and a --record or
// --gallery file that cannot be written, are errors. Relative file names, the script's included,
// are made absolute against the working directory the game was started in; the recording file
// is opened here.
inline constexpr int kRunGame = -1;
int parseCommandLine(int argc, char** argv);
// Applies the options before anything else starts: clocks, scripted input, the seed, the still
// picture.
void startHarness();
// Delivers the commands of frame 0 just before the main loop starts.
void harnessBeforeLoop();
// Sees every message before it is dispatched (F12 takes a screenshot).
void harnessObserveMessage(const platform::Message& message);
// Around one counted iteration of the main loop.
void harnessBeginFrame();
void harnessFrameDrawn(double frameStartSeconds, bool glassScreen);
// After the swap: the frame and its presenting took the loop this long before its sleep.
void harnessFramePresented(double frameStartSeconds);
void harnessEndIteration();
// A minimised iteration that naps napMs: with --frame-ms the clocks move by exactly that nap.
void harnessBeginIdle(uint32_t napMs);
// At exit: statistics, the recording closed. Returns 1 when an output could not be written, else 0.
int finishHarness();

// Writes the game state as "record.field value ..." lines; with BROVKA_DUMP_MEMORY set in the
// environment also the resident memory (process.rssKb, process.peakRssKb).
void writeDump(FILE* file);
bool writeDumpFile(const char* path);

}  // namespace shell
