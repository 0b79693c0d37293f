// SPDX-FileCopyrightText: 2026 The br-ROVKA developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The bonuses of a round: placing an effect item (Тормоз goes to the fence glass), the two
// combinations, cancelling, consuming the placed item after a round, and the effect arithmetic
// that changes the attack and defence values of a fight.
#pragma once

namespace campaign {

// After every click on a bag or belt cell: places the selected effect item in phase 2.
void placeBonus();
// The hero-bonus row of the situation panel.
void cancelHeroBonus();
// The fence-bonus (brake) cell.
void cancelFenceBonus();
// First step of settling a round.
void consumeBonus(int outcome);
// Change enemyAttack / heroAttack in a fight; change both defences in a furious attack.
void enemyEffect();
void heroEffect();
void vigourBoost();
// The fence glass's set-up: a placed Тормоз is removed from the store and cleared; true when it
// was there (the glass then falls at 1100 ms).
bool takeFenceSlowdown();

// The fence-bonus cell's text: the name of the placed fence bonus, "x" when none.
const char* fenceBonusName();

}  // namespace campaign
