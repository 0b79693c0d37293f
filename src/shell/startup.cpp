#include "shell/startup.h"

#include "audio/audio.h"
#include "glass/figures.h"
#include "glass/game.h"
#include "glass/stages.h"
#include "glass/top20.h"
#include "glass/view.h"
#include "platform/platform.h"
#include "shell/gestures.h"
#include "shell/input.h"
#include "shell/shell.h"

namespace shell {

StartupHooks startupHooks;

static constexpr int kFrameDelayMs = 10;

// ---- where input meets the glass -----------------------------------------------------------------

static int glassWaitsForPlayer() { return glass::resultPanelDismissable() ? 1 : 0; }
static void continueGlass() { glass::continueAfterPanel(); }
static int glassPlaying() { return glass::glassInPlay() ? 1 : 0; }

static void wireInput() {
  continuePrompt = ContinuePromptHooks{.waiting = glassWaitsForPlayer, .proceed = continueGlass};
  gestureHooks.glassPlaying = glassPlaying;
  gestureHooks.useStoredPiece = glass::useStoredPiece;
}

void setUpGame() {
  installGestureHandlers();
  glass::installTop20Hooks();
  wireInput();
  // A missing panel ends the program quietly before its first frame.
  if (startupHooks.missingGlassPanels && startupHooks.missingGlassPanels() > 0) shell.quitRequested = 1;
  glass::setUpGlassGame();
  shell.debugOverlayOn = 0;
  shell.frameDelayMs = kFrameDelayMs;
  audio::createSources();
  // The first frame's frameMs is the time since set-up.
  frameClock.lastTickMs = platform::tickCount();
}

}  // namespace shell
