// SPDX-FileCopyrightText: 2026 The br-ROVKA developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Plugs the Top-20 table into the glass engine's game steps and the mouse wheel's letter rows.
#include "glass/top20.h"

#include <cstring>

#include "glass/game.h"
#include "glass/hooks.h"
#include "shell/gestures.h"
#include "shell/shell.h"

namespace glass {

// The running game as the table sees it.
static GameResult currentGame() {
  GameResult r;
  r.score = game.score;
  r.cubes = game.cubesCollected;
  r.chainPoints = game.chainPoints;
  r.linePoints = game.linePoints;
  static_assert(sizeof r.chainHistogram == sizeof game.chainHistogramGame);
  std::memcpy(r.chainHistogram, game.chainHistogramGame, sizeof r.chainHistogram);
  std::memcpy(r.sizeHistogram, game.sizeHistogramGame, sizeof r.sizeHistogram);
  return r;
}

static void loadForGame() {
  chooseTableVariant(game.variant);
  ensureTableLoaded();
}

static void gameStarted() {
  chooseTableVariant(game.variant);
  markTableForReload();
}

static void liveView(int score, int cubes, int chainPoints, int linePoints) {
  GameResult r = currentGame();
  r.score = score;
  r.cubes = cubes;
  r.chainPoints = chainPoints;
  r.linePoints = linePoints;
  refreshLiveView(r);
}

static void nameEntryBegins(int) { beginNameEntry(currentGame()); }

// The engine hands over the frame's glass actions (keys and mouse gestures).
static bool nameEntryStep(bool left, bool right, bool turn, bool drop) {
  return stepNameEntry(left, right, turn, drop, shell::frameMs());
}

void installTop20Hooks() {
  glassHooks.loadTop20 = loadForGame;
  glassHooks.top20GameStarted = gameStarted;
  glassHooks.refreshLiveView = liveView;
  glassHooks.rankFinalScore = qualifies;
  glassHooks.beginNameEntry = nameEntryBegins;
  glassHooks.stepNameEntry = nameEntryStep;
  shell::gestureHooks.letterGridSelection = [] { return top20.nameEntryActive ? &top20.selectedKey : nullptr; };
}

}  // namespace glass
