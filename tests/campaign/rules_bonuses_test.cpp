// Bonuses: placing effect items (the fence's Тормоз, the two combinations, the lock), cancelling,
// consuming after a round, the fence glass's brake, and the effect arithmetic of a fight.
#include "campaign/bonuses.h"
#include "campaign/rounds.h"
#include "glass/game.h"
#include "rules_fixture.h"

namespace campaign {
using namespace rules_test;

namespace {

// Sets up one situation in the global campaign state, calls one bonus function and compares the
// fields it changed. An effect item goes from the selection into the hero's slot or the fence's
// slot, stays in the store while it is placed, and is used up by a combination, by the fence glass
// or by the round's outcome. The fight functions work in place on the attack and defence fields,
// so those are written again before each case. Scripted answers replace chance, and the number of
// draws is compared as well, because a surplus draw would shift later random results.
class Bonuses : public RulesTest {
 protected:
  void SetUp() override {
    RulesTest::SetUp();
    atFence(2, 1);
    // placeBonus acts in phase 2 alone, so the placing tests need this phase.
    campaign.roundPhase = 2;
  }
  // The Скорость every hero starts with in belt slot 6.
  static ItemRecord* speed() {
    ItemRecord* s = itemAt(heroStore, kListBelt, 6);
    // A failed EXPECT does not end the helper; the caller still gets whatever the slot held, which
    // may be null.
    EXPECT_TRUE(s && s->id == kBonusSpeed);
    return s;
  }
};

TEST_F(Bonuses, SpeedOverAFindMakesMirrorOrFireRay) {
  // find is already in the hero's bonus slot when Скорость is placed over it, and result is the
  // bonus the two make together.
  struct Case {
    int find, result;
    const char* notice;
  };
  const Case cases[] = {{kItemToy, kBonusMirror, "собрано зеркало"}, {kItemCandle, kBonusFireRay, "собран огне-луч"}};
  for (const Case& c : cases) {
    // A combination uses up Скорость and leaves the slot locked, so the second case needs a new
    // campaign.
    SetUp();
    campaign.heroBonus = c.find;
    select(speed());
    placeBonus();
    EXPECT_EQ(campaign.heroBonus, c.result);
    // The combined bonus is a bare id without an item behind it, so the reference must be empty
    // although heroBonus is set.
    EXPECT_EQ(campaign.heroBonusItem.record, nullptr);
    EXPECT_EQ(owned(kBonusSpeed), 0);  // used up
    EXPECT_TRUE(campaign.heroBonusLocked);
    EXPECT_EQ(noticeText(1), c.notice);
    EXPECT_EQ(campaign.notices[0].remainingMs, 4500);
    EXPECT_EQ(soundNumbers(), std::vector<int>{9});
    EXPECT_EQ(selectedItem(), nullptr);
    TearDown();
  }
}

TEST_F(Bonuses, PlacingOverAFindLocksTheBonus) {
  // A find occupies the slot. The effect takes its place, and this replacement is what sets the
  // lock.
  campaign.heroBonus = kItemRibbon;
  ItemRecord* strength = give(kBonusStrength);
  select(strength);
  placeBonus();
  EXPECT_EQ(campaign.heroBonus, kBonusStrength);
  // The slot keeps a reference to the item and not just its id, so that consuming and cancelling
  // work on this very record.
  EXPECT_EQ(resolve(campaign.heroBonusItem, heroStore), strength);
  EXPECT_TRUE(campaign.heroBonusLocked);
  EXPECT_EQ(noticeText(1), "выставлен бонус");
  EXPECT_EQ(campaign.notices[0].remainingMs, 3500);

  // A locked bonus cannot be taken back: the attempt posts a notice and leaves the slot as it was.
  cancelHeroBonus();
  EXPECT_EQ(noticeText(2), "нельзя отменить");
  EXPECT_EQ(campaign.heroBonus, kBonusStrength);
  EXPECT_EQ(soundNumbers(), (std::vector<int>{9, 9}));

  ItemRecord* vigour = give(kBonusVigour);
  select(vigour);
  // The lock also refuses a second effect. Without it Бодрость would replace the strength bonus
  // that is already set.
  placeBonus();
  EXPECT_EQ(noticeText(3), "заморожено");
  EXPECT_EQ(campaign.notices[2].remainingMs, 2800);
  EXPECT_EQ(campaign.heroBonus, kBonusStrength);
  EXPECT_EQ(selectedItem(), nullptr);  // refused, but placing acted
  // Just the refusal's sound is in the list here, and it differs from the 9 of placing and of the
  // refused cancel.
  EXPECT_EQ(soundNumbers(), std::vector<int>{6});
}

TEST_F(Bonuses, PlacingOnlyActsForAnEffectItemInPhaseTwo) {
  ItemRecord* strength = give(kBonusStrength);
  // Placing in another phase does nothing and keeps the selection, unlike the refusal by a lock,
  // which drops it.
  campaign.roundPhase = 3;
  select(strength);
  placeBonus();
  EXPECT_EQ(campaign.heroBonus, 0);
  EXPECT_EQ(selectedItem(), strength);  // the selection stays

  campaign.roundPhase = 2;
  // A bead is not an effect item, so even in phase 2 it stays selected and no notice appears.
  select(give(kItemBead));
  placeBonus();
  EXPECT_EQ(campaign.heroBonus, 0);
  EXPECT_NE(selectedItem(), nullptr);
  EXPECT_EQ(noticeText(1), "");

  // Onto a free bonus slot the effect is placed without a lock, and can be taken back.
  select(strength);
  placeBonus();
  EXPECT_FALSE(campaign.heroBonusLocked);
  cancelHeroBonus();
  // This is the second notice, since placing the strength bonus posted the first.
  EXPECT_EQ(noticeText(2), "отменить бонус");
  EXPECT_EQ(campaign.heroBonus, 0);
  EXPECT_EQ(campaign.heroBonusItem.record, nullptr);
  // Cancelling clears the slot and its reference. The item was in the store all along and needs no
  // returning.
  EXPECT_EQ(owned(kBonusStrength), 1);

  // A bonus that came without an item stays.
  campaign.heroBonus = kBonusWeakness;
  cancelHeroBonus();
  EXPECT_EQ(campaign.heroBonus, kBonusWeakness);
}

TEST_F(Bonuses, TormozGoesToTheFenceAndSlowsTheNextFenceGlass) {
  ItemRecord* brake = give(kBonusBrake);
  select(brake);
  placeBonus();
  // The brake passes by the hero's slot, which stays free for another bonus.
  EXPECT_EQ(campaign.heroBonus, 0);
  EXPECT_EQ(resolve(campaign.fenceBonusItem, heroStore), brake);
  EXPECT_EQ(noticeText(1), "ограда будет легче");
  EXPECT_EQ(utf8(fenceBonusName()), "тормоз");

  // A fence glass starts only between rounds, in phase 1, and after three wins.
  campaign.roundPhase = 1;
  campaign.winsAtFence = 3;
  startFenceGlass();
  EXPECT_TRUE(glass::game.campaignGlass);
  // The brake makes the pieces wait 1100 ms per step instead of this fence's own 600.
  EXPECT_EQ(glass::game.fallInterval, 1100);
  // The item is used up at the start of the glass, whatever its result will be.
  EXPECT_EQ(owned(kBonusBrake), 0);
  EXPECT_EQ(campaign.fenceBonusItem.record, nullptr);
  EXPECT_EQ(utf8(fenceBonusName()), "x");

  // Without one the fence's own speed; a brake that left the store meanwhile does nothing.
  glass::game = glass::GlassGame{};
  brake = give(kBonusBrake);
  campaign.fenceBonusItem = refTo(brake);
  // Leaves a reference to a record that is no longer in the store. Starting the glass has to look
  // the item up again instead of trusting the pointer, then drop the reference and keep the
  // interval at 600.
  removeItem(heroStore, brake, 0);
  // Starting the first glass spent the three wins, so they are set again.
  campaign.winsAtFence = 3;
  startFenceGlass();
  EXPECT_EQ(glass::game.fallInterval, 600);
  EXPECT_EQ(campaign.fenceBonusItem.record, nullptr);
}

TEST_F(Bonuses, CancellingTheFenceBonusKeepsTheItem) {
  ItemRecord* brake = give(kBonusBrake);
  campaign.fenceBonusItem = refTo(brake);
  // Only the fence's reference is dropped. The brake stays in the store and can be placed again.
  cancelFenceBonus();
  EXPECT_EQ(campaign.fenceBonusItem.record, nullptr);
  EXPECT_EQ(owned(kBonusBrake), 1);
  EXPECT_EQ(noticeText(1), "отменить бонус");
  EXPECT_EQ(campaign.notices[0].remainingMs, 2500);
}

TEST_F(Bonuses, APlacedItemIsConsumedByOutcome) {
  // script holds the answers consumeBonus may draw. An empty list means that the outcome alone
  // decides.
  struct Case {
    int outcome;
    std::initializer_list<int> script;
    bool removed;
  };
  // Being caught or losing always costs the item, while running past or winning furiously always
  // spares it. Fleeing, winning and losing furiously draw: 0 keeps the item, and the other
  // scripted answers, such as 2 after a win, remove it.
  const Case cases[] = {
      {kOutcomeRanPast, {}, false},       {kOutcomeFled, {1}, true},
      {kOutcomeFled, {0}, false},         {kOutcomeCaught, {}, true},
      {kOutcomeWon, {2}, true},           {kOutcomeWon, {0}, false},
      {kOutcomeLost, {}, true},           {kOutcomeWonFuriously, {}, false},
      {kOutcomeLostFuriously, {4}, true}, {kOutcomeLostFuriously, {0}, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.outcome);
    SetUp();
    ItemRecord* strength = give(kBonusStrength);
    campaign.heroBonus = kBonusStrength;
    campaign.heroBonusItem = refTo(strength);
    campaign.heroBonusLocked = true;
    script(c.script);
    consumeBonus(c.outcome);
    EXPECT_EQ(owned(kBonusStrength), c.removed ? 0 : 1);
    // The slot, the reference and the lock are cleared for every outcome, even where the item
    // itself survives for another round.
    EXPECT_EQ(campaign.heroBonus, 0);
    EXPECT_EQ(campaign.heroBonusItem.record, nullptr);
    EXPECT_FALSE(campaign.heroBonusLocked);
    // Catches an outcome that draws although its result is fixed, as well as one that skips its
    // draw.
    EXPECT_EQ(draws.size(), c.script.size());
    TearDown();
  }
  // A bonus without an item is left for the rest of the settling.
  campaign.heroBonus = kItemToy;
  script({});
  consumeBonus(kOutcomeLost);
  EXPECT_EQ(campaign.heroBonus, kItemToy);
  EXPECT_TRUE(draws.empty());
}

constexpr int kRabbit = 1, kSpider = 2, kSquirrel = 3, kDog = 4, kBlizzard = 5, kWolf = 6, kStinker = 7, kGuard = 8,
              kStargod = 9, kPortal = 10;
// Zero stands for an empty bonus slot and equally for a round without a condition.
constexpr int kNone = 0;

TEST_F(Bonuses, EnemyEffectByEnemyAndBonus) {
  struct Case {
    const char* name;
    int enemy, enemyBonus, heroBonus, hero, attack;
    std::initializer_list<int> script;
    int result;
  };
  // The share of the attack is truncated before it is added or subtracted. Poison at 0.3 of 15 is
  // 4.5, cut to 4, which gives 19 when added and 15 - 4 = 11 when reflected. Truncating the final
  // sum would give 10 in the second case. A mirror turns most shares into a loss, but counter,
  // паук's poison and светофор's fire are added in spite of it.
  const Case cases[] = {
      {"кролик: frost adds half", kRabbit, kBonusFrost, kNone, 2, 100, {}, 150},
      {"the hero's mirror reflects poison", kRabbit, kBonusPoison, kBonusMirror, 2, 100, {}, 70},
      {"counter is never reflected", kRabbit, kBonusCounter, kBonusMirror, 2, 100, {}, 110},
      {"no effect bonus, no change", kRabbit, kBonusWeakness, kNone, 2, 100, {}, 100},
      {"truncated toward zero when added", kRabbit, kBonusPoison, kNone, 2, 15, {}, 19},
      {"truncated toward zero when subtracted", kRabbit, kBonusPoison, kBonusMirror, 2, 15, {}, 11},
      {"паук: poison 0.7, not reflected", kSpider, kBonusPoison, kBonusMirror, 2, 100, {1}, 170},
      {"паук: poison stays 0.3, not reflected", kSpider, kBonusPoison, kBonusMirror, 2, 100, {0}, 130},
      {"паук: fears nothing for hero 5", kSpider, kBonusFears, kNone, 5, 100, {}, 100},
      {"паук: fears 0.35", kSpider, kBonusFears, kNone, 2, 100, {1}, 135},
      {"паук: fears 0.2 reflected", kSpider, kBonusFears, kBonusMirror, 2, 100, {0}, 80},
      {"белка: poison a half", kSquirrel, kBonusPoison, kNone, 2, 100, {}, 150},
      {"белка: poison a half, reflected", kSquirrel, kBonusPoison, kBonusMirror, 2, 100, {}, 50},
      {"белка: fire 0.3", kSquirrel, kBonusFireRay, kNone, 2, 100, {1}, 130},
      {"белка: fire stays 0.4", kSquirrel, kBonusFireRay, kNone, 2, 100, {0}, 140},
      {"белка: a ribbon turns another bonus against her", kSquirrel, kBonusWeakness, kItemRibbon, 2, 100, {1}, 75},
      {"белка: a ribbon subtracts her frost", kSquirrel, kBonusFrost, kItemRibbon, 2, 100, {0}, 50},
      {"собака: a toy turns her bonus against her", kDog, kBonusFrost, kItemToy, 2, 100, {1}, 75},
      {"собака: a toy subtracts her frost", kDog, kBonusFrost, kItemToy, 2, 100, {0}, 50},
      {"собака: counter a half", kDog, kBonusCounter, kNone, 2, 100, {1}, 150},
      {"собака: counter stays 0.1", kDog, kBonusCounter, kNone, 2, 100, {0}, 110},
      {"метель: frost added despite a mirror", kBlizzard, kBonusFrost, kBonusMirror, 2, 100, {}, 150},
      {"метель: fire against a mirror", kBlizzard, kBonusFireRay, kBonusMirror, 2, 100, {}, 32},
      {"метель: fire subtracted", kBlizzard, kBonusFireRay, kNone, 2, 100, {}, 66},
      {"волчень: fears 0.8 on hero 4", kWolf, kBonusFears, kNone, 4, 100, {}, 180},
      {"волчень: fears 0.6", kWolf, kBonusFears, kNone, 2, 100, {}, 160},
      {"волчень: fears 0.6 reflected", kWolf, kBonusFears, kBonusMirror, 2, 100, {}, 40},
      {"жмрад: counter a quarter", kStinker, kBonusCounter, kNone, 2, 100, {1}, 125},
      {"жмрад: counter stays 0.1", kStinker, kBonusCounter, kNone, 2, 100, {0}, 110},
      {"жмрад: fire a quarter", kStinker, kBonusFireRay, kNone, 2, 100, {}, 125},
      {"светофор: fire 0.6 despite a mirror", kGuard, kBonusFireRay, kBonusMirror, 2, 100, {}, 160},
      {"светофор: halved for hero 1", kGuard, kBonusPoison, kNone, 1, 100, {}, 115},
      {"светофор: whole for hero 2", kGuard, kBonusPoison, kNone, 2, 100, {}, 130},
      {"старгод: halved for hero 1", kStargod, kBonusFrost, kNone, 1, 100, {}, 125},
      {"старгод: halved and reflected", kStargod, kBonusFrost, kBonusMirror, 1, 100, {}, 75},
      {"портал: nothing", kPortal, kBonusFrost, kNone, 2, 100, {}, 100},
      {"no enemy: nothing", 0, kBonusFrost, kNone, 2, 100, {}, 100},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // There is no SetUp between these cases: the fields that vary are all written anew, and
    // enemyAttack must be, because the last call overwrote it.
    campaign.enemy = c.enemy;
    campaign.enemyBonus = c.enemyBonus;
    campaign.heroBonus = c.heroBonus;
    campaign.hero = c.hero;
    campaign.enemyAttack = c.attack;
    script(c.script);
    enemyEffect();
    EXPECT_EQ(campaign.enemyAttack, c.result);
    // The empty scripts matter too: they show that the fixed effects leave the random sequence
    // alone.
    EXPECT_EQ(draws.size(), c.script.size());
  }
}

TEST_F(Bonuses, HeroEffectByHeroAndBonus) {
  struct Case {
    const char* name;
    int hero, heroBonus, enemyBonus, enemy, attack;
    std::initializer_list<int> script;
    int result;
  };
  // The hero's shares differ from the enemy's: poison is 0.25 here and 0.3 there. Hero 1 loses a
  // tenth by fire, 15 - 1 = 14 after truncation. Hero 2 loses half of the reflected frost, 100 -
  // 25 = 75. Hero 4 draws for a reflected bonus: with 1 the fears' 0.2 is doubled and kept, giving
  // 140, and with 0 it is subtracted, giving 80. The draw happens even with no bonus to reflect,
  // so leaving it out would shift later draws.
  const Case cases[] = {
      {"hero 1: fire cuts a tenth", 1, kBonusFireRay, kNone, kRabbit, 100, {}, 90},
      {"hero 1: poison cuts a tenth", 1, kBonusPoison, kNone, kRabbit, 100, {}, 90},
      {"hero 1: fears cut a tenth", 1, kBonusFears, kNone, kRabbit, 100, {}, 90},
      {"hero 1: the tenth truncated", 1, kBonusFireRay, kNone, kRabbit, 15, {}, 14},
      {"hero 1: frost adds half", 1, kBonusFrost, kNone, kRabbit, 100, {}, 150},
      {"hero 1: frost reflected by a mirror", 1, kBonusFrost, kBonusMirror, kRabbit, 100, {}, 50},
      {"frost adds nothing against метель", 1, kBonusFrost, kNone, kBlizzard, 100, {}, 100},
      {"hero 2: frost adds half", 2, kBonusFrost, kNone, kRabbit, 100, {}, 150},
      {"hero 2: frost halved when reflected", 2, kBonusFrost, kBonusMirror, kRabbit, 100, {}, 75},
      {"hero 2: poison does nothing", 2, kBonusPoison, kNone, kRabbit, 100, {}, 100},
      {"hero 2: fire adds 0.4, truncated", 2, kBonusFireRay, kNone, kRabbit, 15, {}, 21},
      {"counter is never reflected", 2, kBonusCounter, kBonusMirror, kRabbit, 100, {}, 110},
      {"hero 3: frost doubles", 3, kBonusFrost, kNone, kRabbit, 100, {}, 200},
      {"hero 3: frost doubles against метель too", 3, kBonusFrost, kNone, kBlizzard, 100, {}, 200},
      {"hero 3: frost reflected takes it all", 3, kBonusFrost, kBonusMirror, kRabbit, 100, {}, 0},
      {"hero 3: fire reflected subtracts 0.4", 3, kBonusFireRay, kBonusMirror, kRabbit, 100, {}, 60},
      {"hero 3: fire adds 0.8 half of the time", 3, kBonusFireRay, kNone, kRabbit, 100, {1}, 180},
      {"hero 3: fire adds 0.4 otherwise", 3, kBonusFireRay, kNone, kRabbit, 100, {0}, 140},
      {"hero 4: reflected fears subtracted", 4, kBonusFears, kBonusMirror, kRabbit, 100, {0}, 80},
      {"hero 4: reflected fears doubled and kept", 4, kBonusFears, kBonusMirror, kRabbit, 100, {1}, 140},
      {"hero 4: poison doubled and kept", 4, kBonusPoison, kNone, kRabbit, 100, {1}, 150},
      {"hero 4: frost added", 4, kBonusFrost, kNone, kRabbit, 100, {}, 150},
      {"hero 4: a mirror over no bonus still draws", 4, kNone, kBonusMirror, kRabbit, 100, {1}, 100},
      {"hero 5: frost never reflected", 5, kBonusFrost, kBonusMirror, kRabbit, 100, {}, 150},
      {"hero 5: frost nothing against метель", 5, kBonusFrost, kNone, kBlizzard, 100, {}, 100},
      {"hero 5: reflected fire counts double", 5, kBonusFireRay, kBonusMirror, kRabbit, 100, {}, 20},
      {"hero 5: fire adds 0.4", 5, kBonusFireRay, kNone, kRabbit, 100, {}, 140},
      {"hero 5: poison subtracted", 5, kBonusPoison, kNone, kRabbit, 100, {}, 75},
      {"no hero: nothing", 0, kBonusPoison, kNone, kRabbit, 100, {}, 100},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    campaign.hero = c.hero;
    campaign.heroBonus = c.heroBonus;
    campaign.enemyBonus = c.enemyBonus;
    campaign.enemy = c.enemy;
    // Written for each case, since heroEffect changes the attack in place.
    campaign.heroAttack = c.attack;
    script(c.script);
    heroEffect();
    EXPECT_EQ(campaign.heroAttack, c.result);
    EXPECT_EQ(draws.size(), c.script.size());
  }
}

TEST_F(Bonuses, VigourRaisesBothDefencesInAFuriousAttack) {
  struct Case {
    const char* name;
    // e and d are the enemy's and the hero's defence before the boost. The two fields below hold
    // the values after it.
    int enemy, enemyBonus, heroBonus, condition, e, d;
    int enemyDefence, heroDefence;
  };
  // The quarters and halves are summed first and the result truncated once. In the last case 6 *
  // (1 + 0.25 + 0.25) = 9, while cutting each 1.5 to 1 would give 8. The hero's own vigour adds a
  // half to his fixed quarter, 20 * 1.75 = 35, and vigour on both sides leaves just that quarter.
  const Case cases[] = {
      {"the hero always gains a quarter", kDog, kNone, kNone, kNone, 30, 20, 30, 25},
      {"волчень gains a quarter", kWolf, kNone, kNone, kNone, 30, 20, 37, 25},
      {"the enemy's vigour a half", kDog, kBonusVigour, kNone, kNone, 30, 20, 45, 25},
      {"vigour on both sides cancels", kDog, kBonusVigour, kBonusVigour, kNone, 30, 20, 30, 25},
      {"the hero's vigour a half more", kDog, kNone, kBonusVigour, kNone, 30, 20, 30, 35},
      {"vigour as the condition a quarter to both", kDog, kNone, kNone, kBonusVigour, 30, 20, 37, 30},
      {"the sum is truncated once", kWolf, kNone, kNone, kBonusVigour, 6, 6, 9, 9},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    campaign.enemy = c.enemy;
    campaign.enemyBonus = c.enemyBonus;
    campaign.heroBonus = c.heroBonus;
    campaign.roundCondition = c.condition;
    // The defences are both input and result, so values left by the case before would be boosted
    // twice.
    campaign.enemyDefence = c.e;
    campaign.heroDefence = c.d;
    vigourBoost();
    EXPECT_EQ(campaign.enemyDefence, c.enemyDefence);
    EXPECT_EQ(campaign.heroDefence, c.heroDefence);
  }
}

}  // namespace
}  // namespace campaign
