// Start-up resources and defaults: the set-up step run once the window and context exist.
#pragma once

namespace shell {

// What set-up asks of the screens, filled by the widget tree when it builds them; unset = the
// screens are not built and there is nothing to check.
struct StartupHooks {
  int (*missingGlassPanels)() = nullptr;  // how many of the glass screen's eight switched panels are missing
};
extern StartupHooks startupHooks;

inline constexpr const char* kFontDirectory = "res/base";

// Starts decoding the fonts and the first screen's pictures for a window of that height on a
// worker thread, before the display starts; render::stopPrefetch takes it over. The worker only
// reads and decodes files: it opens no library and starts no process.
void startDecoding(int windowHeight);
// Starts opening the sound device on a worker thread once the display is open and the GL driver
// loaded (opening it may load libraries and start a sound server); audio::initSound takes it over.
void startSoundDevice();

// In order: the gesture pad (and the input hooks of the glass), the panel check, the first glass
// game (variant 1), the shell's defaults, the three sound sources, the frame clock's start.
void setUpGame();

// The start-up timeline printed by --stats: each step notes when it ended; the print gives the
// milliseconds each step took after the one before (the first after `startSeconds`).
void noteStartupStep(const char* name);
void printStartupSteps(double startSeconds, double firstFrameSeconds);

}  // namespace shell
