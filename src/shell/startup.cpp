#include "shell/startup.h"

#include "audio/audio.h"
#include "glass/top20.h"
#include "platform/platform.h"
#include "shell/gestures.h"
#include "shell/shell.h"

namespace shell {

StartupHooks startupHooks;

static constexpr int kFrameDelayMs = 10;

void setUpGame() {
  installGestureHandlers();
  glass::installTop20Hooks();
  // A missing panel ends the program quietly before its first frame.
  if (startupHooks.missingGlassPanels && startupHooks.missingGlassPanels() > 0) shell.quitRequested = 1;
  if (startupHooks.startFirstGlassGame) startupHooks.startFirstGlassGame();
  shell.debugOverlayOn = 0;
  shell.frameDelayMs = kFrameDelayMs;
  audio::createSources();
  // The first frame's frameMs is the time since set-up.
  frameClock.lastTickMs = platform::tickCount();
}

}  // namespace shell
