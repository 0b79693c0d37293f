// SPDX-FileCopyrightText: 2026 The br-ROVKA developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Game start and reset, stages and their speed rules, the stage pause, the end of a game, the
// variant chooser and the hand-over of a campaign round.
#pragma once

#include "glass/grid.h"

namespace glass {

inline constexpr int kStagePauseMs = 1500;
inline constexpr int kStageEndSettleSteps = 20;
inline constexpr int kLastStageCubes = 155;  // the last stage ends above this many cubes

void resetGame();
// The glass game's first state at start-up: variant 1 selected and its first stage laid out.
void setUpGlassGame();
// Makes variant v (1..7, anything else counts as 1) current; returns its grid.
GlassGrid& selectVariant(int v);
// Begins the next stage.
void startStage(GlassGrid& grid);
// A stage result: the stage pause step of stepGlass; true while it holds the frame.
bool stepStagePause();
void startExtraGame(int v);
void startCampaignGlass();
// The variant chooser before an extra game; true while it takes the frame.
bool stepChooser(bool left, bool right, bool turn);
void gameOver();
// Advances the game-over sequence; the glass actions of the frame go to the name entry.
void stepGameOver(bool left = false, bool right = false, bool turn = false, bool drop = false);
// The player dismissed the result panel; false when it cannot be dismissed yet.
bool continueAfterPanel();
// The stage target a game of variant v starts with.
int startTargetFor(int v);

}  // namespace glass
