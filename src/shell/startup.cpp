#include "shell/startup.h"

#include "audio/audio.h"
#include "glass/top20.h"
#include "platform/platform.h"
#include "shell/gestures.h"
#include "shell/input.h"
#include "shell/shell.h"

namespace shell {

StartupHooks startupHooks;

static constexpr int kFrameDelayMs = 10;

// ---- the name entry of the Top-20 table types into the shell's editor ---------------------------

// The table's name entry marks its flag as editing before it asks; the editor wants it clear. The
// offered name is set as text rather than as a prefix, so the player can erase it.
static void beginNameEntry(const std::string& initial, int maxChars, int* result) {
  if (!result) return;
  *result = 0;
  if (!beginTextEntry(result, "", maxChars)) {
    *result = -1;
    return;
  }
  setTextEntryText(initial);
}

static std::string nameEntryText() { return textEntry.entryText; }

static void wireScreens() {
  glass::nameEditor = glass::NameEditor{
      .begin = beginNameEntry,
      .text = nameEntryText,
      .setText = setTextEntryText,
      .deleteBeforeCursor = deleteBeforeTextCursor,
  };
  gestureHooks.letterGridShown = glass::letterGridShown;
  gestureHooks.letterGridRowDown = glass::letterGridRowDown;
  gestureHooks.letterGridRowUp = glass::letterGridRowUp;
}

void setUpGame() {
  wireScreens();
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
