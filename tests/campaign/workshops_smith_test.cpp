// The smith: choosing the target and the sacrifice, powder, the forge chance and the forge, the
// percent roll with its tens table and its units test, and chosen items that went away.
#include <string>

#include "workshops_fixture.h"

namespace workshops_test {
namespace {

using namespace campaign;

class SmithTest : public CampaignFixture {
 protected:
  static std::string cellText(int cell) {
    char text[64];
    smithCellText(cell, text, sizeof text);
    return text;
  }
  // Chooses target and sacrifice through the cells.
  static void choose(const ItemRecord* target, const ItemRecord* sacrifice) {
    select(target);
    smithClick(4);
    select(sacrifice);
    smithClick(3);
    ASSERT_EQ(smithTarget(), target);
    ASSERT_EQ(smithSacrifice(), sacrifice);
    heard.clear();
  }
};

ItemRecord equipment(int slotKind, int quality, int level, int cap) {
  ItemRecord r;
  r.itemClass = kClassEquipment;
  r.count = 1;
  r.slotKind = slotKind;
  r.quality = quality;
  r.level = level;
  r.cap = cap;
  return r;
}

ItemRecord stack(int id, int count) {
  ItemRecord r;
  r.id = id;
  r.itemClass = kClassStackable;
  r.count = count;
  r.maxStack = kMaxStack;
  return r;
}

ItemRecord effect() {
  ItemRecord r;
  r.id = kBonusVigour;
  r.itemClass = kClassEffect;
  r.count = 1;
  return r;
}

TEST(ForgeChance, MatchPowderCapAndTheLevelTables) {
  struct Case {
    const char* what;
    ItemRecord target, sacrifice;
    int powder, chance;
  };
  const Case cases[] = {
      {"another slot kind, no powder", equipment(1, 1, 1, 3), equipment(2, 1, 1, 2), 0, 65},
      {"the same slot kind", equipment(1, 1, 1, 3), equipment(1, 1, 1, 3), 0, 90},
      {"a full stack", equipment(1, 1, 1, 3), stack(401, 5), 0, 90},
      {"a stack of four", equipment(1, 1, 1, 3), stack(401, 4), 0, 65},
      {"an effect item never matches", equipment(1, 2, 1, 5), effect(), 0, 65},
      {"powder counts up to the limit of level 2", equipment(3, 2, 2, 3), stack(402, 5), 3, 84 + 10},
      {"level 3: limit 2", equipment(3, 3, 3, 5), equipment(3, 1, 1, 2), 2, 76 + 20},
      {"level 4: limit 4", equipment(1, 3, 4, 7), equipment(1, 1, 1, 2), 5, 60 + 40},
      {"level 5: limit 6", equipment(1, 3, 5, 7), equipment(2, 1, 1, 2), 6, 50 + 60 - 25},
      {"level 6: limit 7", equipment(1, 5, 6, 9), equipment(1, 1, 1, 2), 7, 24 + 70},
      {"level 7: limit 5", equipment(1, 5, 7, 9), equipment(1, 1, 1, 2), 9, 8 + 50},
      {"level 8: limit 3, no match", equipment(1, 5, 8, 9), equipment(2, 1, 1, 2), 9, 2 + 30 - 25},
      {"at its cap", equipment(1, 1, 3, 3), equipment(1, 1, 1, 3), 0, 0},
      {"negative powder", equipment(1, 1, 1, 3), equipment(1, 1, 1, 3), -1, 0},
  };
  for (const Case& c : cases) EXPECT_EQ(forgeChance(&c.target, &c.sacrifice, c.powder), c.chance) << c.what;
  ItemRecord target = equipment(1, 1, 1, 3);
  EXPECT_EQ(forgeChance(&target, nullptr, 0), 0);
  EXPECT_EQ(forgeChance(nullptr, &target, 0), 0);
}

TEST_F(SmithTest, ASuccessfulForgeRaisesTheLevelShowsItAndUsesTheRound) {
  ItemRecord* wand = give(kItemWand1);
  ItemRecord* other = give(kItemWand1);
  choose(wand, other);
  EXPECT_EQ(cellText(1), "> 90% <");
  EXPECT_EQ(cellText(4), "жезл1"_cp);
  scriptRandom({2});  // the tens test of 90 succeeds on its first draw
  smithClick(1);
  EXPECT_EQ(wand->level, 2);
  EXPECT_EQ(smith.forgeResult, 2);
  EXPECT_EQ(smith.forgeDisplayMs, campaignSettings.workshopResultMs);
  EXPECT_EQ(owned(kItemWand1), 1);
  EXPECT_EQ(smithTarget(), nullptr);
  EXPECT_EQ(cellText(1), "стало:2"_cp);
  EXPECT_EQ(cellText(2), "стало:2"_cp);
  EXPECT_STREQ(smithCellTooltip(1), "Результат сковки шмотки"_cp);
  EXPECT_TRUE(smithCellDimmed(1) && smithCellDimmed(2));
  EXPECT_FALSE(smithCellDimmed(3));
  EXPECT_TRUE(noticeTexts().empty());
  smithClick(4);
  EXPECT_EQ(heard, (std::vector<int>{6}));

  // A refusal in a later round shows "не идёт", not the old result, and blocks nothing.
  campaign::campaign.roundNumber = 2;
  smith.forgeDisplayMs = 0;
  select(give(kItemHelmet1));  // at its cap
  smithClick(4);
  EXPECT_EQ(cellText(4), "не идёт"_cp);
  EXPECT_EQ(cellText(1), "> 0% <");
  select(wand);
  smithClick(4);
  EXPECT_EQ(smithTarget(), wand);
}

TEST_F(SmithTest, AFailedForgeSpendsTheSacrificeAndPostsANotice) {
  ItemRecord* wand = give(kItemWand1);
  ItemRecord* armour = give(kItemArmour1);
  choose(wand, armour);
  EXPECT_EQ(cellText(1), "> 65% <");
  // 65: the tens test of 6 fails twice, then the units test of 5 misses luckyB.
  lucky.luckyB = 7;
  scriptRandom({1, 1, 8});
  smithClick(1);
  EXPECT_EQ(script.asked, (std::vector<std::pair<int, int>>{{1, 2}, {1, 10}, {1, 20}}));
  EXPECT_EQ(wand->level, 1);
  EXPECT_EQ(owned(kItemArmour1), 0);
  EXPECT_EQ(smith.forgeResult, 0);
  EXPECT_EQ(campaign::campaign.smithRound, 1);
  EXPECT_EQ(noticeTexts(), (std::vector<std::string>{"Кузня.. не получилось"_cp}));
  EXPECT_EQ(heard, (std::vector<int>{9}));
  heard.clear();
  smithClick(4);
  EXPECT_EQ(heard, (std::vector<int>{6}));  // used this round
  campaign::campaign.roundNumber = 2;
  select(wand);
  smithClick(4);
  EXPECT_EQ(heard, (std::vector<int>{10}));
}

TEST_F(SmithTest, RefusedChoicesShowNotGoing) {
  ItemRecord* wand = give(kItemWand2);      // quality 2
  ItemRecord* capped = give(kItemHelmet1);  // level 2 of cap 2
  ItemRecord* powder = give(kItemPowder, kListBag, 0, 2);
  ItemRecord* quest = give(kQuestSearch);
  ItemRecord* better = give(kItemWand3);  // quality 3
  ItemRecord* fine = give(kItemArmour1);

  smithClick(4);  // nothing selected
  EXPECT_EQ(heard, (std::vector<int>{6}));
  for (const ItemRecord* item : {capped, powder, quest}) {
    select(item);
    smith.forgeDisplayMs = 0;
    smithClick(4);
    EXPECT_EQ(heard, (std::vector<int>{7})) << item->id;
    EXPECT_EQ(smithTarget(), nullptr);
    EXPECT_EQ(selectedItem(), nullptr);
    EXPECT_EQ(smith.forgeDisplayMs, campaignSettings.workshopResultMs);
    EXPECT_EQ(cellText(4), "не идёт"_cp);
  }
  select(wand);
  smithClick(4);
  EXPECT_EQ(heard, (std::vector<int>{10}));
  EXPECT_EQ(cellText(4), "жезл2"_cp);
  for (const ItemRecord* item : {better, powder, quest, wand}) {
    select(item);
    smith.forgeDisplayMs = 0;
    smithClick(3);
    EXPECT_EQ(heard, (std::vector<int>{7})) << item->id;
    EXPECT_EQ(smithSacrifice(), nullptr);
    EXPECT_EQ(cellText(3), "не идёт"_cp);
  }
  select(fine);
  smithClick(3);
  EXPECT_EQ(heard, (std::vector<int>{10}));
  EXPECT_EQ(cellText(3), "броник1"_cp);
  smithClick(3);  // a second click puts the sacrifice back
  EXPECT_EQ(smithSacrifice(), nullptr);
  smithClick(4);
  EXPECT_EQ(smithTarget(), nullptr);
  heard.clear();
  select(fine);
  smithClick(3);  // no target: the sacrifice cell does nothing
  EXPECT_TRUE(heard.empty());
  EXPECT_EQ(smithSacrifice(), nullptr);
}

TEST_F(SmithTest, PowderIsLimitedByTheTargetAndTheHeroesStockAndSpentBagFirst) {
  ItemRecord* helmet = give(107);  // шлем3, level 2 of cap 3: powder limit 1
  ItemRecord* wand = give(kItemWand3);
  wand->level = 4;  // powder limit 4, more than the two owned
  ItemRecord* armour = give(kItemArmour1);
  give(kItemPowder, kListBelt, 0, 1);
  give(kItemPowder, kListBag, 0, 1);

  choose(helmet, armour);
  for (int k = 0; k < 3; ++k) smithClick(2);
  EXPECT_EQ(smith.forgePowder, 1);
  EXPECT_EQ(cellText(2), "+ 1/1");
  smithClick(4);
  smith.forgePowder = 0;
  select(wand);
  smithClick(4);
  for (int k = 0; k < 3; ++k) smithClick(2);
  EXPECT_EQ(smith.forgePowder, 2);
  EXPECT_EQ(cellText(2), "+ 2/4");
  EXPECT_EQ(heard, (std::vector<int>{10}));

  // Asking for more powder than owned fails before anything is spent.
  EXPECT_EQ(forge(wand, armour, 3), 0);
  EXPECT_EQ(owned(kItemPowder), 2);
  EXPECT_EQ(owned(kItemArmour1), 1);

  scriptRandom({2, 1, 1});  // 60 + 10 - 25 = 45 fails
  EXPECT_EQ(forge(wand, armour, 1), 0);
  EXPECT_EQ(owned(kItemArmour1), 0);
  EXPECT_EQ(countById(heroStore, kItemPowder, 0, false, false), 1);
  ItemRecord* left = itemAt(heroStore, kListBelt, 1);
  ASSERT_NE(left, nullptr);
  EXPECT_EQ(left->id, kItemPowder);  // the bag's powder went first
}

// A chosen item that leaves the store is never touched again, even when a new item takes its
// pool record.
TEST_F(SmithTest, ChosenItemsThatWentAwayReadAsNone) {
  struct Case {
    const char* how;
    bool targetGoes;  // else the sacrifice goes
    void (*takeAway)(ItemRecord* item);
  };
  const Case cases[] = {
      {"target removed", true, [](ItemRecord* item) { removeItem(heroStore, item, 0); }},
      {"target pushed out of the belt", true,
       [](ItemRecord* item) {
         while (item->owner == &heroStore) give(kBonusWeakness, kListBelt);
       }},
      {"sacrifice removed", false, [](ItemRecord* item) { removeItem(heroStore, item, 0); }},
      {"sacrifice merged away", false,
       [](ItemRecord* item) {
         ItemRecord* into = give(kItemToy, kListBag, 7, 1);
         ASSERT_TRUE(mergeInto(heroStore, item, into));
       }},
  };
  for (const Case& c : cases) {
    SetUp();
    ItemRecord* wand = give(kItemWand1, kListBelt);
    ItemRecord* sacrifice = give(kItemToy, kListBag, 1, 3);
    ItemRecord* spare = give(kItemWand1);
    choose(wand, sacrifice);
    ItemRecord* gone = c.targetGoes ? wand : sacrifice;
    c.takeAway(gone);
    ASSERT_NE(gone->owner, &heroStore) << c.how;
    // New items until one of them is given the record that was freed.
    ItemRecord* reused = nullptr;
    for (int k = 0; k < kPoolSize && !reused; ++k) {
      if (!addItem(heroStore, c.targetGoes ? kItemWand1 : kItemToy, 1, kListBag, 0)) break;
      if (heroStore.lastPlaced == gone || gone->owner == &heroStore) reused = gone;
    }
    ASSERT_EQ(reused, gone) << c.how;
    int levelBefore = reused->level;
    int wandsBefore = owned(kItemWand1);
    int toysBefore = owned(kItemToy);
    EXPECT_EQ(c.targetGoes ? smithTarget() : smithSacrifice(), nullptr) << c.how;
    char text[64];
    smithCellText(c.targetGoes ? 4 : 3, text, sizeof text);
    EXPECT_STREQ(text, "") << c.how;
    smithClick(1);
    EXPECT_EQ(smith.forgeResult, 0) << c.how;
    EXPECT_EQ(reused->owner, &heroStore) << c.how;
    EXPECT_EQ(reused->level, levelBefore) << c.how;
    EXPECT_EQ(owned(kItemWand1), wandsBefore) << c.how;
    EXPECT_EQ(owned(kItemToy), toysBefore) << c.how;
    EXPECT_EQ(spare->level, 1) << c.how;
    EXPECT_EQ(heard, (std::vector<int>{6, 9})) << c.how;
  }
}

class PercentRollTest : public CampaignFixture {};

// Every row of the tens table and every group of the units test, with the ranges drawn in order:
// an "or" draws only when the part before it failed, and the units test only when the tens failed.
TEST_F(PercentRollTest, TensRowsAndUnitsGroupsDrawTheirRanges) {
  using Ranges = std::vector<std::pair<int, int>>;
  struct Case {
    int n;
    std::vector<int> answers;
    bool result;
    Ranges asked;
  };
  const Case cases[] = {
      {10, {2}, true, {{1, 10}}},
      {10, {3}, false, {{1, 10}}},  // units 0: no second draw
      {20, {2}, true, {{1, 5}}},
      {30, {2}, true, {{1, 3}}},
      {30, {1}, false, {{1, 3}}},
      {40, {1}, true, {{1, 5}}},
      {40, {2, 5}, true, {{1, 5}, {1, 5}}},
      {40, {5, 1}, false, {{1, 5}, {1, 5}}},
      {50, {1}, true, {{1, 2}}},
      {50, {2}, false, {{1, 2}}},
      {60, {2}, true, {{1, 2}}},
      {60, {1, 3}, true, {{1, 2}, {1, 10}}},
      {60, {1, 2}, false, {{1, 2}, {1, 10}}},
      {70, {1}, true, {{1, 2}}},
      {70, {2, 1}, true, {{1, 2}, {1, 5}}},
      {70, {2, 2}, false, {{1, 2}, {1, 5}}},
      {80, {1}, true, {{1, 2}}},
      {80, {2, 2}, true, {{1, 2}, {1, 3}}},
      {80, {2, 3}, false, {{1, 2}, {1, 3}}},
      {90, {2}, true, {{1, 2}}},
      {90, {1, 3}, true, {{1, 2}, {1, 5}}},
      {90, {1, 1, 4}, true, {{1, 2}, {1, 5}, {1, 5}}},
      {90, {1, 4, 3}, false, {{1, 2}, {1, 5}, {1, 5}}},
      // Units 1..3 against luckyA = 11, 4..6 against luckyB = 7, 7..9 against luckyC = 3.
      {1, {11}, true, {{1, 100}}},
      {2, {11}, true, {{1, 50}}},
      {3, {12}, false, {{1, 33}}},
      {14, {1, 7}, true, {{1, 10}, {1, 25}}},
      {25, {1, 7}, true, {{1, 5}, {1, 20}}},
      {56, {2, 11}, false, {{1, 2}, {1, 16}}},
      {67, {1, 1, 3}, true, {{1, 2}, {1, 10}, {1, 14}}},
      {78, {2, 2, 3}, true, {{1, 2}, {1, 5}, {1, 12}}},
      {99, {1, 1, 1, 3}, true, {{1, 2}, {1, 5}, {1, 5}, {1, 11}}},
      {99, {1, 1, 1, 11}, false, {{1, 2}, {1, 5}, {1, 5}, {1, 11}}},
      {0, {}, false, {}},
      {-5, {}, false, {}},
      {100, {}, true, {}},
      {150, {}, true, {}},
  };
  lucky.luckyA = 11;
  lucky.luckyB = 7;
  lucky.luckyC = 3;
  for (const Case& c : cases) {
    scriptRandom(c.answers);
    EXPECT_EQ(percentRoll(c.n), c.result) << c.n;
    EXPECT_EQ(script.asked, c.asked) << c.n;
  }
}

// How often percentRoll(n) succeeds on the real generator. Up to 50 the table gives about n %;
// above it falls short: the tens test of 4 gives 36 %, 7 gives 60 %, 8 about 67 %, 9 68 %, and a
// units digit adds only its share of what the tens test left (so 65 succeeds 57 % of the time and
// 90 only 68 %).
TEST_F(PercentRollTest, SuccessRatesOnTheGenerator) {
  struct Case {
    int n;
    double rate;
  };
  const Case cases[] = {{10, 0.10}, {20, 0.20},    {33, 1.0 / 3 + 2.0 / 3 / 33},
                        {40, 0.36}, {50, 0.50},    {65, 0.55 + 0.45 / 20},
                        {70, 0.60}, {80, 2.0 / 3}, {90, 0.68}};
  support::seedRandom(2024);
  drawLuckyNumbers();
  constexpr int kTrials = 40000;
  for (const Case& c : cases) {
    int hits = 0;
    for (int k = 0; k < kTrials; ++k) hits += percentRoll(c.n) ? 1 : 0;
    EXPECT_NEAR(static_cast<double>(hits) / kTrials, c.rate, 0.012) << c.n;
  }
}

TEST_F(PercentRollTest, LuckyNumbersAreDrawnCBAOnTheFirstFrameAndEveryEightSeconds) {
  scriptRandom({5, 10, 20});
  tickWorkshops();
  EXPECT_EQ(script.asked, (std::vector<std::pair<int, int>>{{2, 8}, {4, 16}, {8, 24}}));
  EXPECT_EQ(lucky.luckyC, 5);
  EXPECT_EQ(lucky.luckyB, 10);
  EXPECT_EQ(lucky.luckyA, 20);
  smith.forgeDisplayMs = 100;
  jeweler.jewelerDisplayMs = 30;
  shell::frameClock.frameMs = 40;
  for (int ms = 40; ms < campaignSettings.luckyRedrawMs; ms += 40) tickWorkshops();
  EXPECT_EQ(script.asked.size(), 3u);
  EXPECT_EQ(smith.forgeDisplayMs, 0);
  EXPECT_EQ(jeweler.jewelerDisplayMs, 0);
  scriptRandom({8, 16, 24});
  tickWorkshops();  // 8000 ms after the first drawing
  EXPECT_EQ(lucky.luckyA, 24);
  EXPECT_EQ(lucky.luckyC, 8);
}

}  // namespace
}  // namespace workshops_test
