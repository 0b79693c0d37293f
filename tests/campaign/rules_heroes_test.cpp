// Heroes and enemies: the starting kits, the enemy sets of the fences and the enemy pick, with its
// chances checked on a seeded run.
#include "campaign/heroes.h"
#include "rules_fixture.h"

namespace campaign {
using namespace rules_test;

namespace {

using Heroes = RulesTest;

// Checks how a campaign is populated: chooseHero fills the store and starts the warm-up glass,
// loadFenceEnemies sets the three enemy types of a fence, and pickEnemy draws one of them with its
// bonus. All three work on the global campaign, and a pick reads the set that the load left there.
// Exact branches are reached with scripted draws, whereas the chances are measured over many picks
// from the seeded generator.
TEST_F(Heroes, EachHeroStartsWithItsKitCoinsAndBeads) {
  struct Case {
    int hero;
    const char* name;
    int coins;
    int equipment[3];
    int beads;
  };
  const Case cases[] = {
      {1, "поняшка", 50, {kItemWand1, kItemArmour1, 0}, 1},
      {2, "чебурага", 50, {kItemWand1, kItemArmour1, 0}, 2},
      {3, "гномороз", 60, {kItemWand1, kItemArmour1, kItemHelmet1}, 1},
      {4, "снегурка", 90, {kItemWand1, 0, 0}, 2},
      {5, "снеговик", 30, {kItemIceWand, 0, 0}, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.hero);
    // A campaign accepts only one hero, so without a fresh one the second case would be ignored.
    SetUp();
    // A leftover from an earlier campaign, there to show that choosing a hero clears it.
    campaign.lastWin = 2;
    // Only the bead count is scripted; later draws are answered by the generator, so the test
    // looks at the first draw instead of the total.
    script({c.beads});
    chooseHero(c.hero);
    ASSERT_FALSE(draws.empty());
    EXPECT_EQ(draws[0].lo, 1);  // the beads are the first draw
    EXPECT_EQ(draws[0].hi, 2);
    EXPECT_EQ(campaign.hero, c.hero);
    EXPECT_EQ(utf8(heroName(c.hero)), c.name);
    EXPECT_EQ(campaign.coins, c.coins);
    for (int slot = 1; slot <= 3; ++slot) {
      ItemRecord* item = itemAt(heroStore, kListEquipment, slot);
      // An empty slot counts as 0, matching the zeros in the table; slots 1 to 3 hold wand, armour
      // and helmet.
      EXPECT_EQ(item ? item->id : 0, c.equipment[slot - 1]) << slot;
    }
    EXPECT_EQ(itemAt(heroStore, kListBag, 1), nullptr);  // the kit left the bag for the equipment
    ItemRecord* beads = itemAt(heroStore, kListBelt, 1);
    ASSERT_NE(beads, nullptr);
    EXPECT_EQ(beads->id, kItemBead);
    EXPECT_EQ(beads->count, c.beads);
    ItemRecord* speed = itemAt(heroStore, kListBelt, 6);
    ASSERT_NE(speed, nullptr);
    EXPECT_EQ(speed->id, kBonusSpeed);
    // The warm-up glass starts at once, at fence 0.
    EXPECT_EQ(campaign.fence, 0);
    EXPECT_EQ(campaign.lastWin, 0);
    EXPECT_TRUE(glass::game.campaignGlass);
    EXPECT_EQ(glass::game.variant, 7);
    EXPECT_EQ(glass::game.campaignResult, 0);
    EXPECT_EQ(campaignView.select, SelectTarget::firstBagSlot);
    TearDown();
  }
}

TEST_F(Heroes, OnlyOneHeroACampaignAndOnlyCardsOneToFive) {
  // Just outside the valid cards on either side; neither may set a hero or start the glass.
  chooseHero(0);
  chooseHero(6);
  EXPECT_EQ(campaign.hero, 0);
  EXPECT_FALSE(glass::game.campaignGlass);
  chooseHero(4);
  // Cleared by hand so that a second start would show up as the flag being set again.
  glass::game.campaignGlass = false;
  chooseHero(2);
  EXPECT_EQ(campaign.hero, 4);
  EXPECT_EQ(campaign.coins, 90);
  EXPECT_FALSE(glass::game.campaignGlass);
}

TEST_F(Heroes, FenceEnemySets) {
  struct Case {
    int fence;
    std::initializer_list<int> script;
    int set[3];
  };
  // Only fences 5 and 6 draw, and only their middle type: 4..7 at fence 5 and 5..6 at fence 6. A 7
  // at fence 5 gives 8, 7, 8.
  const Case cases[] = {
      {1, {}, {1, 2, 1}},  {2, {}, {4, 2, 3}},  {3, {}, {3, 5, 4}},  {4, {}, {7, 6, 5}}, {5, {7}, {8, 7, 8}},
      {5, {4}, {8, 4, 8}}, {6, {5}, {9, 5, 9}}, {6, {6}, {9, 6, 9}}, {0, {}, {9, 9, 9}}, {7, {}, {9, 9, 9}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.fence);
    // Filled with 9 beforehand so that fences 0 and 7, which have no set, can be seen to leave the
    // array untouched.
    for (int& type : campaign.fenceEnemies) type = 9;
    script(c.script);
    loadFenceEnemies(c.fence);
    EXPECT_EQ(draws.size(), c.script.size());
    if (!draws.empty()) {
      EXPECT_EQ(draws[0].lo, c.fence == 5 ? 4 : 5);
      EXPECT_EQ(draws[0].hi, c.fence == 5 ? 7 : 6);
    }
    for (int k = 0; k < 3; ++k) EXPECT_EQ(campaign.fenceEnemies[k], c.set[k]) << k;
  }
  EXPECT_EQ(enemyBaseAttack(8), 50);
  EXPECT_EQ(enemyBaseDefence(10), 85);
  // Types run from 1 to 10; a number outside, such as 0 or 11, has force 0.
  EXPECT_EQ(enemyBaseAttack(11), 0);
  EXPECT_EQ(enemyBaseDefence(0), 0);
}

TEST_F(Heroes, PickingTheEnemyDrawsTypeThenBonus) {
  struct Case {
    const char* name;
    int fence, wins;
    std::initializer_list<int> script;
    int enemy;
  };
  // A 2 takes the second type at once, while 1 or 3 asks a further draw before the bonus. In the
  // first fight at fences 5 and 6 the type is still drawn, but the first type is used whatever it
  // says: the 2 is consumed and 501 becomes the bonus.
  const Case cases[] = {
      {"2: the second type", 2, 0, {2, 511}, 2},
      {"1 then 0: the first type", 2, 0, {1, 0, 501}, 4},
      {"3 then not 0: the third type", 2, 0, {3, 5, 505}, 3},
      {"the guard comes first at fence 5", 5, 0, {2, 501}, 8},
      {"Старгод comes first at the lair", 6, 0, {2, 501}, 9},
      {"the second fight at fence 5 draws normally", 5, 1, {2, 501}, 6},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    campaign.fence = c.fence;
    campaign.winsAtFence = c.wins;
    // Loading fence 0 changes nothing, which keeps fence 5 from drawing its middle type; the set
    // is then written by hand.
    loadFenceEnemies(c.fence == 5 ? 0 : c.fence);
    if (c.fence == 5) {
      campaign.fenceEnemies[0] = 8, campaign.fenceEnemies[1] = 6, campaign.fenceEnemies[2] = 8;
    }
    if (c.fence == 6) campaign.fenceEnemies[1] = 5;
    campaign.lastWin = 1;
    // Must come after the load, since at fence 6 that asks a draw which would otherwise use up the
    // first scripted value.
    script(c.script);
    pickEnemy();
    EXPECT_EQ(campaign.enemy, c.enemy);
    EXPECT_EQ(campaign.enemyBonus, *(c.script.end() - 1));
    EXPECT_EQ(draws.back().lo, 501);
    EXPECT_EQ(draws.back().hi, 511);
    EXPECT_EQ(campaign.lastWin, 0);
  }
}

// The second type has a third of the picks. The other two thirds split one to five: 2/3 x 1/6 =
// 1/9 for the first type and 2/3 x 5/6 = 5/9 for the third. The tolerance of 0.01 is about six
// standard deviations at 90000 picks.
TEST_F(Heroes, TheEnemyPickFollowsItsChances) {
  const int n = 90000;
  int counts[11] = {};
  campaign.fence = 2;
  loadFenceEnemies(2);  // собака, паук, белка
  for (int k = 0; k < n; ++k) {
    pickEnemy();
    counts[campaign.enemy] += 1;
  }
  EXPECT_NEAR(counts[2] / double(n), 1.0 / 3, 0.01);
  EXPECT_NEAR(counts[3] / double(n), 5.0 / 9, 0.01);
  EXPECT_NEAR(counts[4] / double(n), 1.0 / 9, 0.01);

  // Fence 1: кролик is both the first and the third type.
  campaign.fence = 1;
  loadFenceEnemies(1);
  int rabbits = 0;
  for (int k = 0; k < n; ++k) {
    pickEnemy();
    rabbits += campaign.enemy == 1;
  }
  // The rabbit collects both shares, 1/9 + 5/9 = 2/3.
  EXPECT_NEAR(rabbits / double(n), 2.0 / 3, 0.01);

  // Fence 5 after the guard: the second type drawn on arrival stays.
  campaign.fence = 5;
  loadFenceEnemies(5);
  const int second = campaign.fenceEnemies[1];
  // With one win the guard is no longer forced, so the second type can come up too.
  campaign.winsAtFence = 1;
  for (int k = 0; k < 300; ++k) {
    pickEnemy();
    EXPECT_TRUE(campaign.enemy == 8 || campaign.enemy == second);
  }
  // The middle type is drawn when the fence is loaded; a pick must not draw it again.
  EXPECT_EQ(campaign.fenceEnemies[1], second);
}

}  // namespace
}  // namespace campaign
