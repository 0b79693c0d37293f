// SPDX-FileCopyrightText: 2026 The br-ROVKA developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The glass game's three sound sources: A for events, B for settling, C for the figure.
#pragma once

namespace glass {

// pitchSteps 0 plays at pitchLow exactly.
void playEventSound(int buffer, float gain, float pitchLow, float pitchHigh = 0, int pitchSteps = 0, int looping = 0);
void playSettleSound(int buffer, float gain, float pitchLow, float pitchHigh = 0, int pitchSteps = 0, int looping = 0);
void playFigureSound(int buffer, float gain, float pitchLow, float pitchHigh = 0, int pitchSteps = 0, int looping = 0);

}  // namespace glass
