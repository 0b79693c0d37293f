// The four fight tests of a round, each branch reached by a scripted random source, and the forces
// they start from.
#include "campaign/rounds.h"
#include "rules_fixture.h"

namespace campaign {
using namespace rules_test;

namespace {

// Checks the four ways to settle an encounter (fight, furyFight, runPast and flee) and the force
// sums behind them. A case writes its situation straight into the global campaign, scripts the
// coming random draws, then compares the result and, in the tables, the number of draws asked. The
// scripts therefore depend on the exact order in which the rules draw. Table cases that equip
// items rebuild the campaign by calling SetUp and TearDown themselves, while the run-past and flee
// cases only overwrite plain fields.
class Fights : public RulesTest {
 protected:
  // Hero 2 with a wand and an armour of the given powers, fighting at fence 1 with neutral bonuses.
  static void heroWithPowers(int wandPower, int armourPower, int enemy) {
    campaign.hero = 2;
    campaign.fence = 1;
    campaign.enemy = enemy;
    campaign.enemyBonus = 0;
    campaign.heroBonus = 0;
    campaign.roundCondition = 0;
    // A power of 0 leaves the slot empty. Cap 1 and no mark make an item's power equal to the
    // level passed here, so the numbers in the tables can be read as powers.
    if (wandPower > 0) equip(kItemWand1, wandPower, 1);
    if (armourPower > 0) equip(kItemArmour1, armourPower, 1);
  }
};

// The values campaign.enemy takes. Many scripts below count from the dog, whose base attack is 20
// and base defence 30.
constexpr int kRabbit = 1, kSpider = 2, kSquirrel = 3, kDog = 4, kBlizzard = 5, kWolf = 6, kStinker = 7, kGuard = 8,
              kStargod = 9, kPortal = 10;

// The first draw goes to the enemy's defence, the second to the hero's. Each exchange then takes
// four: the hero's blow, the defence against it, the enemy's blow, the defence against that. Wand
// 41 and armour 25 against the dog give attack 40 and defence 31 against 20 and 31, so 40, 2, 10,
// 31 wins: 40 beats 2, and 31 stops 10. Both blows landing, or both being stopped, decides
// nothing.
TEST_F(Fights, OrdinaryAttackReachesEachBranch) {
  struct Case {
    const char* name;
    int wand, armour, enemy;
    std::initializer_list<int> script;
    int won;
    // Two defence draws plus four for each exchange, so five exchanges make 2 + 5 x 4 = 22. An
    // early decision asks one chance draw instead, giving 3; when that chance refuses, one
    // exchange follows and the count is 2 + 1 + 4 = 7.
    int drawsAsked;
  };
  // Hero attack = wand - 1, hero defence = armour + 5; both defences get random 1..2 at fence 1.
  const Case cases[] = {
      {"early win: enemy defence below half the attack", 100, 0, kRabbit, {1, 1, 1}, 1, 3},
      {"early win refused by its chance, then won in an exchange", 100, 0, kRabbit, {1, 1, 0, 99, 2, 1, 6}, 1, 7},
      {"early loss: hero defence below half the enemy attack", 3, 0, kDog, {1, 1, 2}, 0, 3},
      {"exchange: enemy blow through, hero blow stopped", 41, 25, kDog, {1, 1, 20, 31, 20, 2}, 0, 6},
      {"exchange: hero blow through, enemy blow stopped", 41, 25, kDog, {1, 1, 40, 2, 10, 31}, 1, 6},
      {"undecided, then lost in the second exchange", 41, 25, kDog, {1, 1, 40, 2, 20, 2, 20, 31, 20, 2}, 0, 10},
      {"five undecided exchanges win",
       41,
       25,
       kDog,
       {1, 1, 40, 2, 20, 2, 40, 2, 20, 2, 20, 31, 10, 31, 20, 31, 10, 31, 40, 2, 20, 2},
       1,
       22},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The framework calls SetUp once for the whole test, so each case asks for its own empty store
    // before equipping.
    SetUp();
    heroWithPowers(c.wand, c.armour, c.enemy);
    script(c.script);
    EXPECT_EQ(fight(), c.won);
    // Draws past the end of the script are answered by the generator and still recorded, so this
    // count shows extra draws; TearDown reports scripted values nobody asked for.
    EXPECT_EQ(static_cast<int>(draws.size()), c.drawsAsked);
    TearDown();
  }
}

TEST_F(Fights, OrdinaryAttackUsesTheForcesWithItsExtrasAndTheFenceRange) {
  heroWithPowers(41, 25, kDog);
  campaign.fence = 4;
  script({8, 3, 40, 2, 10, 31});
  EXPECT_EQ(fight(), 1);
  // Stops the test here if too few draws were recorded, because the lines below index into them.
  ASSERT_GE(draws.size(), 3u);
  EXPECT_EQ(draws[0].hi, 8);                    // 1..2 x fence
  EXPECT_EQ(campaign.heroAttack, 40);           // wand 41 - 1
  EXPECT_EQ(campaign.heroDefence, 25 + 5 + 3);  // armour + 5 + the draw
  EXPECT_EQ(campaign.enemyDefence, 30 + 8);
  EXPECT_EQ(draws[2].lo, 20);  // h = A/2 .. A
  EXPECT_EQ(draws[2].hi, 40);
}

TEST_F(Fights, StargodBeatsEveryOrdinaryAttackWithoutTheIceCoffin) {
  heroWithPowers(150, 150, kStargod);
  campaign.fence = kLairFence;
  // An empty script still installs the recording source and clears the old draws, which is what
  // lets the check for no draws mean something.
  script({});
  EXPECT_EQ(fight(), 0);
  EXPECT_TRUE(draws.empty());  // lost before any blow

  campaign.heroBonus = kItemIceCoffin;
  script({});
  fight();
  // More than the two defence draws. The result itself is not checked, since the blows come from
  // the generator.
  EXPECT_GT(draws.size(), 2u);  // with it the fight is fought
}

// With wand 41 and armour 25 the hero attacks with 41 + 3 + 1 = 45 and defends with 20 plus a
// quarter, 25; the dog attacks with 20 + 1 = 21. The exchange keeps the order of the ordinary
// attack, but five undecided exchanges lose here where they win there. A negative defence loses
// before anything is drawn; Скорость adds 5 and lifts -5 to 0, which is enough to go on.
TEST_F(Fights, FuriousAttackReachesEachBranch) {
  struct Case {
    const char* name;
    int wand, armour, enemy, condition;
    std::initializer_list<int> script;
    int won;
    // There is no chance draw here, so an early decision costs 2 draws and a single exchange 2 + 4
    // = 6.
    int drawsAsked;
  };
  // Hero attack = wand + 3 + random 1..3, defence = armour - 5 and a quarter more; the enemy's
  // attack gets random 1..3 at fence 1.
  const Case cases[] = {
      {"no armour: the unclamped defence is -5", 40, 0, kRabbit, 0, {}, 0, 0},
      {"no armour but Скорость as the condition: defence 0 fights on", 100, 0, kRabbit, kBonusSpeed, {1, 1}, 1, 2},
      {"early loss: hero defence below half the enemy attack", 3, 5, kDog, 0, {3, 1}, 0, 2},
      {"early win: enemy defence below half the attack, no chance draw", 100, 5, kRabbit, 0, {1, 1}, 1, 2},
      {"exchange won", 41, 25, kDog, 0, {1, 1, 45, 2, 10, 25}, 1, 6},
      {"exchange lost", 41, 25, kDog, 0, {1, 1, 22, 30, 21, 2}, 0, 6},
      {"five undecided exchanges lose",
       41,
       25,
       kDog,
       0,
       {1, 1, 45, 2, 21, 2, 45, 2, 21, 2, 22, 30, 10, 25, 22, 30, 10, 25, 45, 2, 21, 2},
       0,
       22},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    SetUp();
    heroWithPowers(c.wand, c.armour, c.enemy);
    // Has to follow heroWithPowers, which sets the condition back to 0.
    campaign.roundCondition = c.condition;
    script(c.script);
    EXPECT_EQ(furyFight(), c.won);
    EXPECT_EQ(static_cast<int>(draws.size()), c.drawsAsked);
    TearDown();
  }
}

TEST_F(Fights, StargodWinsHalfOfTheFuriousAttacksBeforeTheFight) {
  heroWithPowers(150, 150, kStargod);
  campaign.fence = kLairFence;
  // A 1 on the coin loses at once, hence the single draw.
  script({1});
  EXPECT_EQ(furyFight(), 0);
  EXPECT_EQ(draws.size(), 1u);
  // The 0 passes the coin and the two 1s feed the attack extras; whatever the exchanges need after
  // that comes from the generator.
  script({0, 1, 1});
  furyFight();
  EXPECT_GT(draws.size(), 1u);  // the coin fell the other way: the fight is fought
  script({});
  campaign.heroBonus = kItemIceCoffin;
  furyFight();
  ASSERT_FALSE(draws.empty());
  // The range of the first draw tells which step asked for it: up to 3 x fence belongs to an
  // attack extra, not to the coin.
  EXPECT_EQ(draws[0].hi, 3 * kLairFence);  // no coin with the ice coffin
}

TEST_F(Fights, HeroesWithoutArmourLoseEveryFuriousAttackUnlessFast) {
  // Heroes 4 and 5 start without armour and helmet; a seeded run of furious attacks on a rabbit.
  for (int hero : {4, 5}) {
    SetUp();
    atFence(hero, 1);
    campaign.enemy = kRabbit;
    int won = 0;
    for (int k = 0; k < 200; ++k) {
      // Conditions run through 501..505, where 503 is Скорость, while every third round has it as
      // the hero's bonus. Over 15 rounds that makes 3 + 5 - 1 = 7 fast ones, so both kinds of
      // round occur often.
      campaign.roundCondition = 501 + k % 5;
      campaign.heroBonus = k % 3 == 0 ? kBonusSpeed : 0;
      campaign.enemyBonus = 0;
      int result = furyFight();
      bool fast = campaign.roundCondition == kBonusSpeed || campaign.heroBonus == kBonusSpeed;
      if (!fast) {
        EXPECT_EQ(result, 0) << hero << " " << k;
      }
      won += result;
    }
    // Guards against a run in which the hero loses everything, which would satisfy the check above
    // without showing that Скорость matters.
    EXPECT_GT(won, 0) << hero;  // Скорость lets the rabbit be beaten
  }
}

TEST_F(Fights, RunningPastByEnemyAndHero) {
  struct Case {
    const char* name;
    int enemy, hero, condition, heroBonus;
    std::initializer_list<int> script;
    int success;
  };
  // The enemy's rule gives a first answer, which the hero may then change. Hero 4 can lose a
  // success, with Тормоз deciding before Скорость, though not against the rabbit; hero 1 gets a
  // second try after a failure. For example 3, 1 for hero 1 against the spider fails on the 3 and
  // succeeds on the 1.
  const Case cases[] = {
      {"кролик always, also hero 4 under Тормоз", kRabbit, 4, kBonusBrake, 0, {}, 1},
      {"паук chance holds", kSpider, 2, 0, 0, {1}, 1},
      {"паук chance fails: no second one without Скорость", kSpider, 2, 0, 0, {3}, 0},
      {"белка chance fails on 2", kSquirrel, 3, 0, 0, {2}, 0},
      {"метель holds only on 8", kBlizzard, 2, 0, 0, {8}, 1},
      {"волчень holds only on 4", kWolf, 2, 0, 0, {3}, 0},
      {"жмрад holds on 2", kStinker, 2, 0, 0, {2}, 1},
      {"светофор holds on 2", kGuard, 2, 0, 0, {2}, 1},
      {"собака always holds", kDog, 2, 0, 0, {}, 1},
      {"старгод always fails, even for hero 1 with Скорость", kStargod, 1, 0, kBonusSpeed, {}, 0},
      {"портал always fails", kPortal, 1, 0, 0, {}, 0},
      {"hero 4: a held chance fails under Тормоз", kDog, 4, kBonusBrake, kBonusSpeed, {}, 0},
      {"hero 4: a held chance succeeds with Скорость", kDog, 4, 0, kBonusSpeed, {}, 1},
      {"hero 4: a held chance is a coin otherwise (lost)", kDog, 4, 0, 0, {0}, 0},
      {"hero 4: a held chance is a coin otherwise (won)", kSpider, 4, 0, 0, {1, 1}, 1},
      {"hero 1: a failed chance gets a second one", kSpider, 1, kBonusBrake, 0, {3, 1}, 1},
      {"hero 1: the second chance is sure with Скорость", kSpider, 1, 0, kBonusSpeed, {3}, 1},
      {"others: a failed chance with Скорость and no Тормоз is a coin", kSpider, 3, 0, kBonusSpeed, {3, 1}, 1},
      {"others: with Скорость but under Тормоз it fails", kSpider, 3, kBonusBrake, kBonusSpeed, {3}, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    campaign.enemy = c.enemy;
    campaign.hero = c.hero;
    campaign.roundCondition = c.condition;
    campaign.heroBonus = c.heroBonus;
    script(c.script);
    EXPECT_EQ(runPast(), c.success);
    // Checked inside the loop because the next script replaces both lists, so TearDown sees only
    // what the last case left.
    EXPECT_EQ(draws.size(), c.script.size());
  }
}

TEST_F(Fights, FleeingByEnemyAndTheEnemysSpeed) {
  struct Case {
    const char* name;
    int enemy, hero, condition, enemyBonus;
    std::initializer_list<int> script;
    int success;
  };
  // An enemy with Скорость catches the hero only together with a second reason, either hero 4 or
  // Тормоз as the condition; the last row shows that its speed alone changes nothing.
  const Case cases[] = {
      {"кролик lets go", kRabbit, 2, 0, 0, {}, 1},
      {"type 0 lets go", 0, 2, 0, 0, {}, 1},
      {"паук on 3", kSpider, 2, 0, 0, {3}, 1},
      {"паук otherwise not", kSpider, 2, 0, 0, {4}, 0},
      {"собака unless 2", kDog, 2, 0, 0, {1}, 1},
      {"собака on 2 not", kDog, 2, 0, 0, {2}, 0},
      {"метель unless 1", kBlizzard, 2, 0, 0, {1}, 0},
      {"волчень on 2", kWolf, 2, 0, 0, {2}, 1},
      {"светофор on 3", kGuard, 2, 0, 0, {3}, 1},
      {"белка never", kSquirrel, 2, 0, 0, {}, 0},
      {"жмрад never", kStinker, 2, 0, 0, {}, 0},
      {"старгод never", kStargod, 2, 0, 0, {}, 0},
      {"портал never", kPortal, 2, 0, 0, {}, 0},
      {"a fast enemy catches hero 4", kRabbit, 4, 0, kBonusSpeed, {}, 0},
      {"a fast enemy catches a hero under Тормоз", kRabbit, 2, kBonusBrake, kBonusSpeed, {}, 0},
      {"a fast enemy alone does not", kRabbit, 2, 0, kBonusSpeed, {}, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    campaign.enemy = c.enemy;
    campaign.hero = c.hero;
    campaign.roundCondition = c.condition;
    campaign.enemyBonus = c.enemyBonus;
    script(c.script);
    EXPECT_EQ(flee(), c.success);
    EXPECT_EQ(draws.size(), c.script.size());
  }
}

TEST_F(Fights, ForcesAddEquipmentConditionAndBonusesAndClamp) {
  campaign.hero = 2;
  campaign.enemy = 7;                        // жмрад 45 / 45
  campaign.roundCondition = kBonusStrength;  // +10 attack on both sides
  campaign.enemyBonus = kBonusSpeed;         // +5 enemy defence
  campaign.heroBonus = kBonusWeakness;       // -10 hero attack
  // Level 1 and cap 3 multiply to 3, and each mark on a wand adds 10. The helmet below works
  // alike, 2 x 2, with 5 for its mark.
  equip(kItemWand1, 1, 3, 2);                // 3 + 10 x 2
  equip(kItemHelmet1, 2, 2, 1);              // 4 + 5 x 1, and its mark adds 5 to the attack
  // The return value is the hero's defence before clamping, which the furious attack needs to
  // recognise a negative one; the campaign's fields hold the clamped forces.
  EXPECT_EQ(computeForces(0, 0), 9);
  EXPECT_EQ(campaign.enemyAttack, 55);
  EXPECT_EQ(campaign.enemyDefence, 50);
  EXPECT_EQ(campaign.heroAttack, 23 + 5 + 10 - 10);
  EXPECT_EQ(campaign.heroDefence, 9);

  campaign.roundCondition = kBonusBrake;  // -5 defence on both sides
  campaign.heroBonus = kBonusSpeed;
  // The arguments are extras for the hero's attack and defence. The defence sums to 9 - 5 + 5 - 20
  // = -11, returned as it is, while the field stops at kForceMin.
  EXPECT_EQ(computeForces(200, -20), 9 - 5 + 5 - 20);
  EXPECT_EQ(campaign.heroAttack, kForceMax);
  EXPECT_EQ(campaign.heroDefence, kForceMin);
  // The enemy's own +5 and the condition's -5 cancel out, leaving the base 45.
  EXPECT_EQ(campaign.enemyDefence, 45);

  // Without a wand the helmet's mark adds no attack.
  removeItem(heroStore, itemAt(heroStore, kListEquipment, 1), 0);
  computeForces(0, 0);
  EXPECT_EQ(campaign.heroAttack, kForceMin);
  EXPECT_EQ(equipmentPower(1), 0);
  EXPECT_EQ(equipmentPower(3), 9);
}

TEST_F(Fights, TheEnemysCounterTakesTheHerosBonusExceptFromHero4) {
  ItemRecord* strength = give(kBonusStrength);
  for (int hero : {1, 4}) {
    campaign.hero = hero;
    campaign.enemy = 1;
    campaign.enemyBonus = kBonusCounter;
    // Set again on each pass, because computeForces clears the bonus and its item reference when
    // the counter strikes.
    campaign.heroBonus = kBonusStrength;
    campaign.heroBonusItem = refTo(strength);
    computeForces(0, 0);
    EXPECT_EQ(campaign.heroBonus, hero == 4 ? kBonusStrength : 0) << hero;
    EXPECT_EQ(campaign.heroBonusItem.record != nullptr, hero == 4) << hero;
  }
  EXPECT_EQ(owned(kBonusStrength), 1);  // the item stays owned
}

// A side leads when its sum is more than one and a half times the other's; 1 means the enemy
// leads, -1 the hero. Against 50, a hero sum of 33 is behind (49.5 < 50) and 34 is even (51); 75
// is still even and 76 is ahead.
TEST_F(Fights, TheVerdictComparesTheSumsByAThird) {
  struct Case {
    int wandPower;
    int verdict;
  };
  // собака: E = 50; H = wand + 2 (the clamped defence without armour).
  const Case cases[] = {{31, 1}, {32, 0}, {73, 0}, {74, -1}};
  for (const Case& c : cases) {
    SetUp();
    heroWithPowers(c.wandPower, 0, kDog);
    EXPECT_EQ(compareForces(), c.verdict) << c.wandPower;
    TearDown();
  }
}

}  // namespace
}  // namespace campaign
