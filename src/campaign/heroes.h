// SPDX-FileCopyrightText: 2026 The br-ROVKA developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The five heroes (name, description, coins, starting kit) and the ten enemy types (base attack
// and defence; names share the item lookup), the enemy set of each fence and the enemy pick.
#pragma once

namespace campaign {

inline constexpr int kHeroCount = 5;
inline constexpr int kEnemyTypes = 10;
inline constexpr int kEnemyStargod = 9;
inline constexpr int kEnemyGuard = 8;  // светофор, the lair's guard

// Hero 1..5; "" / 0 for any other number. Windows-1251.
const char* heroName(int hero);
const char* heroDescription(int hero);
int heroCoins(int hero);
// The hero's starting equipment added to the hero's store, each moved to its equipment slot.
void equipStartingKit(int hero);

// Enemy type 1..10; 0 for any other type.
int enemyBaseAttack(int type);
int enemyBaseDefence(int type);

// Fills fenceEnemies by the fence's table (fences 5 and 6 draw their second type now); any other
// fence leaves them unchanged.
void loadFenceEnemies(int fence);
// A round starts: lastWin cleared, enemy and enemyBonus drawn.
void pickEnemy();

}  // namespace campaign
