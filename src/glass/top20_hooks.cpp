// Plugs the Top-20 table into the glass engine's game steps and the mouse wheel's letter rows.
#include "glass/top20.h"

#include <cstring>

#include "glass/game.h"
#include "glass/hooks.h"
#include "shell/actions.h"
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

// The glass actions of this frame, from the keys and from the mouse gestures.
static bool nameEntryStep() {
  const shell::GlassGestureSignals& g = shell::glassGestureSignals;
  bool left = shell::actionFired(shell::kActionLeft) || g.left;
  bool right = shell::actionFired(shell::kActionRight) || g.right;
  bool rotate = shell::actionFired(shell::kActionRotate) || g.turn;
  bool drop = shell::actionFired(shell::kActionDrop) || g.drop;
  return stepNameEntry(left, right, rotate, drop, shell::frameMs());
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
