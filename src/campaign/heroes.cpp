// The hero and enemy tables, the starting kit, the enemy sets of the fences and the enemy pick.
#include "campaign/heroes.h"

#include "campaign/items.h"
#include "campaign/state.h"
#include "campaign/store.h"
#include "support/random.h"
#include "support/text.h"

namespace campaign {

struct HeroEntry {
  const char* name;
  const char* description;
  int coins;
  int kit[3];  // starting equipment, 0 = none; each goes to the slot its kind names
};

static const HeroEntry kHeroes[kHeroCount] = {
    {"поняшка"_cp, "50 монет., хорошо бегает., делит магию ..."_cp, 50, {kItemWand1, kItemArmour1, 0}},
    {"чебурага"_cp, "50 монет., ушастая тайна - кое-что видит"_cp, 50, {kItemWand1, kItemArmour1, 0}},
    {"гномороз"_cp, "60 монет., полный шмот., хитрый рудокоп"_cp, 60, {kItemWand1, kItemArmour1, kItemHelmet1}},
    {"снегурка"_cp, "90 монет., броне-трусы хранят бонус., плохо бегает"_cp, 90, {kItemWand1, 0, 0}},
    {"снеговик"_cp, "30 монет., жезл морозилки., без броника., без мозгов"_cp, 30, {kItemIceWand, 0, 0}},
};

struct EnemyEntry {
  int attack;
  int defence;
};

// Types 1..10: кролик, паук, белка, собака, метель, волчень, жмрад, светофор, старгод, портал.
static constexpr EnemyEntry kEnemies[kEnemyTypes] = {
    {3, 3}, {5, 5}, {10, 10}, {20, 30}, {30, 20}, {40, 30}, {45, 45}, {50, 60}, {90, 90}, {15, 85},
};

// Enemy sets of fences 1..6; a 0 in the second column is drawn on arrival.
static constexpr int kFenceSets[kLairFence][3] = {
    {1, 2, 1}, {4, 2, 3}, {3, 5, 4}, {7, 6, 5}, {kEnemyGuard, 0, kEnemyGuard}, {kEnemyStargod, 0, kEnemyStargod},
};
static constexpr int kGuardSecondLo = 4, kGuardSecondHi = 7;  // fence 5: one of собака..жмрад
static constexpr int kLairSecondLo = 5, kLairSecondHi = 6;    // fence 6: метель or волчень
static constexpr int kGuardFence = 5;

static const HeroEntry* heroEntry(int hero) { return hero >= 1 && hero <= kHeroCount ? &kHeroes[hero - 1] : nullptr; }

const char* heroName(int hero) { return heroEntry(hero) ? heroEntry(hero)->name : ""; }
const char* heroDescription(int hero) { return heroEntry(hero) ? heroEntry(hero)->description : ""; }
int heroCoins(int hero) { return heroEntry(hero) ? heroEntry(hero)->coins : 0; }

void equipStartingKit(int hero) {
  const HeroEntry* h = heroEntry(hero);
  if (!h) return;
  for (int id : h->kit) {
    if (id == 0) continue;
    // Added where any new item goes, then moved to the equipment slot of its kind.
    if (!addItem(heroStore, id, 1, 0, 0)) continue;
    ItemRecord* item = heroStore.lastPlaced;
    if (item && item->id == id) moveItem(heroStore, item, kListEquipment, item->slotKind);
  }
}

int enemyBaseAttack(int type) { return type >= 1 && type <= kEnemyTypes ? kEnemies[type - 1].attack : 0; }
int enemyBaseDefence(int type) { return type >= 1 && type <= kEnemyTypes ? kEnemies[type - 1].defence : 0; }

void loadFenceEnemies(int fence) {
  if (fence < 1 || fence > kLairFence) return;
  const int* set = kFenceSets[fence - 1];
  int second = set[1];
  if (fence == kGuardFence) second = support::randomInRange(kGuardSecondLo, kGuardSecondHi);
  if (fence == kLairFence) second = support::randomInRange(kLairSecondLo, kLairSecondHi);
  campaign.fenceEnemies[0] = set[0];
  campaign.fenceEnemies[1] = second;
  campaign.fenceEnemies[2] = set[2];
}

void pickEnemy() {
  campaign.lastWin = 0;
  int candidate;
  if (support::randomInRange(1, 3) == 2)
    candidate = campaign.fenceEnemies[1];
  else
    candidate = support::randomInRange(0, 5) != 0 ? campaign.fenceEnemies[2] : campaign.fenceEnemies[0];
  // The first fight at the guard's fence and at the lair is always against the third type.
  bool guarded = campaign.winsAtFence == 0 && (campaign.fence == kGuardFence || campaign.fence == kLairFence);
  campaign.enemy = guarded ? campaign.fenceEnemies[2] : candidate;
  campaign.enemyBonus = support::randomInRange(kBonusWeakness, kBonusFears);
}

}  // namespace campaign
