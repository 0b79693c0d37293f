#include "shell/startup.h"

#include <malloc.h>

#include <cstdio>
#include <vector>

#include "audio/audio.h"
#include "campaign/state.h"
#include "glass/figures.h"
#include "glass/game.h"
#include "glass/stages.h"
#include "glass/top20.h"
#include "glass/view.h"
#include "platform/platform.h"
#include "render/prefetch.h"
#include "render/slots.h"
#include "render/textures.h"
#include "shell/gestures.h"
#include "shell/input.h"
#include "shell/shell.h"
#include "ui/screen_draw.h"

namespace shell {

StartupHooks startupHooks;

static constexpr int kFrameDelayMs = 10;
static constexpr int kMaxStartupSteps = 16;
static constexpr int kOwnMappingBytes = 128 * 1024;

struct StartupTimeline {
  const char* names[kMaxStartupSteps] = {};
  double seconds[kMaxStartupSteps] = {};
  int count = 0;
};
static StartupTimeline timeline;

void noteStartupStep(const char* name) {
  if (timeline.count >= kMaxStartupSteps) return;
  timeline.names[timeline.count] = name;
  timeline.seconds[timeline.count] = platform::preciseSeconds();
  timeline.count += 1;
}

void printStartupSteps(double startSeconds, double firstFrameSeconds) {
  if (timeline.count == 0) return;
  std::printf("start-up steps (ms):");
  double last = startSeconds;
  for (int i = 0; i < timeline.count; ++i) {
    std::printf(" %s %.1f", timeline.names[i], (timeline.seconds[i] - last) * 1000.0);
    last = timeline.seconds[i];
  }
  if (firstFrameSeconds > last) std::printf(" first-frame %.1f", (firstFrameSeconds - last) * 1000.0);
  std::printf("\n");
}

// ---- where input meets the glass -----------------------------------------------------------------

static int glassWaitsForPlayer() { return glass::resultPanelDismissable() ? 1 : 0; }
static void continueGlass() { glass::continueAfterPanel(); }
static int glassPlaying() { return glass::glassInPlay() ? 1 : 0; }

static void wireInput() {
  continuePrompt = ContinuePromptHooks{.waiting = glassWaitsForPlayer, .proceed = continueGlass};
  gestureHooks.glassPlaying = glassPlaying;
  gestureHooks.useStoredPiece = glass::useStoredPiece;
}

std::vector<int> firstFrameSlots() {
  std::vector<int> slots{render::kSlotGlow};
  for (int slot : ui::titleFirstFrameSlots()) slots.push_back(slot);
  return slots;
}

void startLoading(int windowHeight) {
  audio::startSoundEarly();
  // Pictures, sheets and files are big blocks that live a moment: a fixed threshold keeps each in
  // its own mapping, so freeing one gives its memory back instead of leaving it in a heap.
  mallopt(M_MMAP_THRESHOLD, kOwnMappingBytes);
  std::vector<int> slots = firstFrameSlots();
  render::startPrefetch(kFontDirectory, windowHeight, render::kTextureListFile, slots.data(),
                        static_cast<int>(slots.size()));
}

void setUpGame() {
  installGestureHandlers();
  glass::installTop20Hooks();
  wireInput();
  // A missing panel ends the program quietly before its first frame.
  if (startupHooks.missingGlassPanels && startupHooks.missingGlassPanels() > 0) shell.quitRequested = 1;
  glass::setUpGlassGame();
  // The campaign starts fresh with every program start: stores filled, no hero yet.
  campaign::resetCampaign();
  campaign::installCampaignGlassHooks();
  ui::screenHooks.chooseHero = campaign::chooseHero;
  shell.debugOverlayOn = 0;
  shell.frameDelayMs = kFrameDelayMs;
  audio::createSources();
  // The first frame's frameMs is the time since set-up.
  frameClock.lastTickMs = platform::tickCount();
}

}  // namespace shell
