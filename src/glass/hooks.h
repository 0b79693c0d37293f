// SPDX-FileCopyrightText: 2026 The br-ROVKA developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Where the glass engine meets the modules around it: the glass screen and its panels, stage
// backgrounds, the Top-20 table and the campaign. Each slot is a plain function pointer with a
// safe default; the owning module assigns its own function at start-up. A null slot also acts as
// the default.
#pragma once

namespace glass {

enum class GlassPanel {
  result,        // the stage result / game result panel
  chooser,       // "Выбирай версию поля"
  storedPieces,  // the three stored pieces of variant 3
};

struct GlassHooks {
  // Glass screen shown or hidden (starting an extra game or a campaign round, leaving a round).
  // Default: switches the shell's screen flag and skips drawing one frame.
  void (*showGlassScreen)(bool visible);
  // A panel of the glass screen shown or hidden. Default: nothing.
  void (*showPanel)(GlassPanel panel, bool visible);
  // The settings menu overlay is open (the chooser then waits). Default: false.
  bool (*menuOverlayShown)();
  // A variant was selected: cell sizes of the glass drawing follow from it. Default: nothing.
  void (*variantSelected)(int variant);
  // Loads a background picture ("res/fon3.tga") with nearest filtering; the height it is drawn
  // at in window pixels, 0 when it did not load (then no background). Default: 0.
  int (*loadBackground)(const char* path);
  // Height of the window in pixels, for the vertical offset of tall backgrounds. Default: 0.
  int (*viewHeight)();

  // Top-20 table. Loads the current variant's table if it is not loaded yet. Default: nothing.
  void (*loadTop20)();
  // A new game began: the table is to be reloaded at the next glass step. Default: nothing.
  void (*top20GameStarted)();
  // The live view after each scoring step. Default: nothing.
  void (*refreshLiveView)(int score, int cubes, int chainPoints, int linePoints);
  // Place 1..20 the final score takes, 0 when it does not enter. Default: 0.
  int (*rankFinalScore)(int score);
  // The name entry for place begins (sounds and the panel are the engine's). Default: nothing.
  void (*beginNameEntry)(int place);
  // One frame of the name entry with the glass actions of the frame (they drive the letter
  // keyboard); true once it ended and the entry is stored. Default: true.
  bool (*stepNameEntry)(bool left, bool right, bool turn, bool drop);

  // Campaign. The current fence 0..6 and hero 1..5. Defaults: 0.
  int (*campaignFence)();
  int (*campaignHero)();
  // The hero's prepared bonus item for this round is item 504: remove it from the hero's store,
  // clear the reference and return true. Default: false.
  bool (*takeSlowdownItem)();
  // The player left a finished campaign round; the campaign reads game.campaignResult and
  // game.score. Default: nothing.
  void (*finishCampaignGlass)();
};
extern GlassHooks glassHooks;

// The hooks with their defaults filled in where a slot is null.
void hookShowGlassScreen(bool visible);
void hookShowPanel(GlassPanel panel, bool visible);
bool hookMenuOverlayShown();
void hookVariantSelected(int variant);
int hookLoadBackground(const char* path);
int hookViewHeight();
void hookLoadTop20();
void hookTop20GameStarted();
void hookRefreshLiveView(int score, int cubes, int chainPoints, int linePoints);
int hookRankFinalScore(int score);
void hookBeginNameEntry(int place);
bool hookStepNameEntry(bool left, bool right, bool turn, bool drop);
int hookCampaignFence();
int hookCampaignHero();
bool hookTakeSlowdownItem();
void hookFinishCampaignGlass();

// All slots back to their defaults (tests).
void resetGlassHooks();

}  // namespace glass
