// SPDX-FileCopyrightText: 2026 The br-ROVKA developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The glass engine's hook slots and their defaults.
#include "glass/hooks.h"

#include "shell/shell.h"

namespace glass {

// skipDrawingOnce is set on hiding as well as on showing, and also when the screen flag already
// had the requested value.
static void defaultShowGlassScreen(bool visible) {
  shell::shell.glassScreenActive = visible ? 1 : 0;
  shell::shell.skipDrawingOnce = 1;
}

// Only one slot starts filled. The fallbacks for the null ones live in the hook functions below,
// so engine code calls those and not a slot directly: calling through a null pointer is undefined.
// The designated initialisers have to keep the member order of GlassHooks.
GlassHooks glassHooks = {
    .showGlassScreen = defaultShowGlassScreen,
    .showPanel = nullptr,
    .menuOverlayShown = nullptr,
    .variantSelected = nullptr,
    .loadBackground = nullptr,
    .viewHeight = nullptr,
    .loadTop20 = nullptr,
    .top20GameStarted = nullptr,
    .refreshLiveView = nullptr,
    .rankFinalScore = nullptr,
    .beginNameEntry = nullptr,
    .stepNameEntry = nullptr,
    .campaignFence = nullptr,
    .campaignHero = nullptr,
    .takeSlowdownItem = nullptr,
    .finishCampaignGlass = nullptr,
};

void resetGlassHooks() {
  glassHooks = GlassHooks{};
  // Has to follow the clearing, which nulls this slot too: hookShowGlassScreen does nothing on
  // null, so the shell's flags would no longer change.
  glassHooks.showGlassScreen = defaultShowGlassScreen;
}

void hookShowGlassScreen(bool visible) {
  if (glassHooks.showGlassScreen) glassHooks.showGlassScreen(visible);
}
void hookShowPanel(GlassPanel panel, bool visible) {
  if (glassHooks.showPanel) glassHooks.showPanel(panel, visible);
}
bool hookMenuOverlayShown() { return glassHooks.menuOverlayShown ? glassHooks.menuOverlayShown() : false; }
void hookVariantSelected(int variant) {
  if (glassHooks.variantSelected) glassHooks.variantSelected(variant);
}
// 0 stands both for an empty slot and for a picture that did not load.
int hookLoadBackground(const char* path) { return glassHooks.loadBackground ? glassHooks.loadBackground(path) : 0; }
int hookViewHeight() { return glassHooks.viewHeight ? glassHooks.viewHeight() : 0; }
void hookLoadTop20() {
  if (glassHooks.loadTop20) glassHooks.loadTop20();
}
void hookTop20GameStarted() {
  if (glassHooks.top20GameStarted) glassHooks.top20GameStarted();
}
void hookRefreshLiveView(int score, int cubes, int chainPoints, int linePoints) {
  if (glassHooks.refreshLiveView) glassHooks.refreshLiveView(score, cubes, chainPoints, linePoints);
}
// Until the Top-20 table is wired in, no score enters it.
int hookRankFinalScore(int score) { return glassHooks.rankFinalScore ? glassHooks.rankFinalScore(score) : 0; }
void hookBeginNameEntry(int place) {
  if (glassHooks.beginNameEntry) glassHooks.beginNameEntry(place);
}
bool hookStepNameEntry(bool left, bool right, bool turn, bool drop) {
  // True ends the entry at its first step, so without an owner nobody waits for a name that cannot
  // be typed.
  return glassHooks.stepNameEntry ? glassHooks.stepNameEntry(left, right, turn, drop) : true;
}
// 0 is also a real fence, the warm-up, so an empty slot looks the same: drawProgressLine adds 1
// and shows fence 1.
int hookCampaignFence() { return glassHooks.campaignFence ? glassHooks.campaignFence() : 0; }
// Here 0 lies outside the heroes 1..5, so it can be told from a real one.
int hookCampaignHero() { return glassHooks.campaignHero ? glassHooks.campaignHero() : 0; }
bool hookTakeSlowdownItem() { return glassHooks.takeSlowdownItem ? glassHooks.takeSlowdownItem() : false; }
void hookFinishCampaignGlass() {
  if (glassHooks.finishCampaignGlass) glassHooks.finishCampaignGlass();
}

}  // namespace glass
