// Quests: the offers' placing rule, taking a quest blindly, the search, hunt and fence
// fulfilment, the three rewarded quests, and the panel's rows.
#include <set>
#include <string>

#include "glass/collection.h"
#include "glass/game.h"
#include "workshops_fixture.h"

namespace workshops_test {
namespace {

using namespace campaign;

// Drives the quest code through the shared campaign state: three offers are drawn into questState,
// taking one puts a quest item into the hero's store, and the later checks raise that item's level
// until it reaches its cap. A fulfilled quest leaves the store and ends in one credit step, which
// pays coins, posts a notice and may add a bonus item. Random answers are scripted where a result
// depends on them, and the script must be set before the call that draws. Tests that loop over
// full campaigns call SetUp again for each case, since coins, notices and counters would otherwise
// add up.
class QuestTest : public CampaignFixture {
 protected:
  void TearDown() override {
    // The histograms belong to the global glass::game, so sizes recorded by a fence quest test
    // must not outlive it.
    glass::clearHistogram(glass::game.sizeHistogramGame);
    glass::clearHistogram(glass::game.sizeHistogramStage);
    CampaignFixture::TearDown();
  }
  // A quest of id with its target and count set.
  static ItemRecord* giveQuest(int id, int target, int cap, int list = kListBag) {
    ItemRecord* q = give(id, list);
    // mark is what the quest looks for: an item id for a search, an enemy number for a hunt. cap
    // is the number to reach, or the exact group size for a fence quest, and level is the progress
    // so far.
    q->mark = target;
    q->cap = cap;
    q->level = 0;
    return q;
  }
  // Walks the whole store with one cursor until nextItem returns null, so a quest is found whether
  // it lies in the belt or in the bag.
  static std::vector<int> heldQuests() {
    std::vector<int> ids;
    StoreCursor cursor;
    while (ItemRecord* item = nextItem(heroStore, cursor))
      if (item->itemClass == kClassQuest) ids.push_back(item->id);
    return ids;
  }
  static std::vector<int> offers() {
    return {questState.questOffers[0], questState.questOffers[1], questState.questOffers[2]};
  }
};

// The kinds 601, 602 and 603 are placed in that order, each at a drawn place from 1 to 3. If the
// place is taken, its left neighbour is tried, then its right one, and then a coin picks the end
// from which the first empty place is sought.
TEST_F(QuestTest, OffersFollowThePlacingRule) {
  struct Case {
    std::vector<int> answers;  // the places drawn, and the coin where all three neighbours were taken
    std::vector<int> offers;
  };
  // For {2, 1, 1, 0}: 601 goes to place 2 and 602 to place 1. 603 draws 1, which is taken, has
  // nothing to its left and 602's neighbour 601 to its right, so the coin 0 searches from the end
  // and finds place 3.
  const Case cases[] = {
      {{1, 2, 3}, {601, 602, 603}},    {{3, 2, 1}, {603, 602, 601}},
      {{2, 2, 2}, {602, 601, 603}},     // left of a taken place, then right of it
      {{1, 1, 1, 1}, {601, 602, 603}},  // 1 taken, then its right; all near taken: first empty from the start
      {{3, 3, 3, 0}, {603, 602, 601}},  // left of 3; then the first empty from the end
      {{1, 3, 1}, {601, 603, 602}},    {{3, 1, 2}, {602, 603, 601}},
      {{2, 1, 1, 0}, {602, 601, 603}},
  };
  for (const Case& c : cases) {
    scriptRandom(c.answers);
    // Starts from a made choice, so that the zero expected below proves a new drawing opens the
    // offers for taking again.
    questState.questChoice = 2;
    drawQuestOffers();
    EXPECT_EQ(offers(), c.offers) << c.answers[0] << c.answers[1] << c.answers[2];
    // Every scripted answer must be used up: a fourth one exists just where the coin is needed, so
    // a needless coin toss shows up too.
    EXPECT_EQ(script.next, c.answers.size());
    EXPECT_EQ(questState.questChoice, 0);
  }
}

TEST_F(QuestTest, EveryOrderOfTheThreeKindsComesUp) {
  std::set<std::vector<int>> seen;
  // The orders are not equally likely. 601 at place 3 with 602 at place 1 needs exactly the draws
  // 3 and 1, about one chance in nine, so 500 seeds leave ample room for all six.
  for (uint32_t seed = 1; seed <= 500; ++seed) {
    support::seedRandom(seed);
    drawQuestOffers();
    std::vector<int> o = offers();
    EXPECT_EQ(std::set<int>(o.begin(), o.end()), (std::set<int>{601, 602, 603})) << seed;
    seen.insert(o);
  }
  EXPECT_EQ(seen.size(), 6u);
}

TEST_F(QuestTest, OpeningThePanelDrawsOffersAndRowsStayBlindUntilTaken) {
  openQuestPanel();
  EXPECT_TRUE(campaignView.questOpen);
  ASSERT_EQ(std::set<int>({questState.questOffers[0], questState.questOffers[1], questState.questOffers[2]}),
            (std::set<int>{601, 602, 603}));
  char text[64];
  // No quest is taken yet and the hero may not look ahead, so the three rows show the same word
  // whatever lies behind them.
  for (int row = 1; row <= 3; ++row) {
    questRowText(row, text, sizeof text);
    EXPECT_STREQ(text, "zадание"_cp);
    EXPECT_TRUE(questRowDimmed(row));
  }
  questRowTooltip(text, sizeof text);
  EXPECT_STREQ(text, "3 плати - заработай 25 (условия на предмете)"_cp);

  // The drawn order is random, so it is replaced by a known one before the names are compared.
  questState.questOffers[0] = 602;
  questState.questOffers[1] = 603;
  questState.questOffers[2] = 601;
  campaign::campaign.hero = 2;  // sees the kinds before choosing
  questRowText(1, text, sizeof text);
  EXPECT_STREQ(text, "охота"_cp);
  // Back to a hero without that foresight, so the names below appear because a quest was taken.
  campaign::campaign.hero = 1;
  takeQuest(3);
  const char* names[] = {"охота"_cp, "ограда"_cp, "поиск"_cp};
  for (int row = 1; row <= 3; ++row) {
    questRowText(row, text, sizeof text);
    EXPECT_STREQ(text, names[row - 1]);
    // After the choice the taken row stands out and the two others stay dimmed.
    EXPECT_EQ(questRowDimmed(row), row != 3);
  }
}

TEST_F(QuestTest, TakingAQuestReplacesEveryHeldOneAndPaysWithoutACheck) {
  giveQuest(kQuestHunt, 1, 3, kListBelt);
  giveQuest(kQuestSearch, kItemToy, 3, kListBag);
  giveQuest(kQuestFence, kItemIceCube, 6, kListBag);
  questState.questOffers[0] = 601;
  questState.questOffers[1] = 603;
  questState.questOffers[2] = 602;
  // One coin less than the price of 3: taking still succeeds and leaves 2 - 3 = -1.
  campaign::campaign.coins = 2;
  // Rows count from 1, so row 2 takes questOffers[1], the fence quest. One was held already, and
  // the single id left shows that the old copy went too.
  takeQuest(2);
  EXPECT_EQ(heldQuests(), (std::vector<int>{kQuestFence}));
  EXPECT_EQ(campaign::campaign.coins, -1);
  EXPECT_EQ(questState.questChoice, 2);
  takeQuest(1);  // one quest per drawing
  EXPECT_EQ(heldQuests(), (std::vector<int>{kQuestFence}));
  EXPECT_EQ(campaign::campaign.coins, -1);
}

TEST_F(QuestTest, ASearchIsFulfilledInTheFrameTheLastPieceArrives) {
  ItemRecord* quest = giveQuest(kQuestSearch, kItemCandle, 3);
  give(kItemCandle, kListBelt, 0, 2);
  give(kItemToy, kListBag, 0, 2);
  checkSearchQuests();
  // The two candles in the belt count and the toys do not, so the level is 2 of 3 and nothing is
  // paid yet.
  EXPECT_EQ(quest->level, 2);
  EXPECT_EQ(campaign::campaign.questsDone, 0);

  give(kItemCandle, kListBag, 0, 1);  // the third piece
  // The first answer names a possible bonus, the second decides whether it is given. Only 0 would
  // give it.
  scriptRandom({503, 4});             // no gift
  checkSearchQuests();
  EXPECT_TRUE(heldQuests().empty());
  // The three pieces are taken from belt and bag together, while the toys stay.
  EXPECT_EQ(owned(kItemCandle), 0);
  EXPECT_EQ(owned(kItemToy), 2);
  EXPECT_EQ(campaign::campaign.questsDone, 1);
  EXPECT_EQ(campaign::campaign.rewardedQuestsLeft, 2);
  // The campaign starts with 50 coins and the reward adds 25. The 25 points come on top of zero.
  EXPECT_EQ(campaign::campaign.coins, 75);
  EXPECT_EQ(campaign::campaign.points, 25);
  EXPECT_EQ(noticeTexts(), (std::vector<std::string>{"Квэст-зачёт (+25  +x)"_cp, "Квэст-предметы найдены"_cp}));
  EXPECT_EQ(heard, (std::vector<int>{10}));

  // Only the pieces asked for are taken.
  support::randomSource = nullptr;
  giveQuest(kQuestSearch, kItemToy, 4);
  give(kItemToy, kListBag, 0, 3);
  scriptRandom({503, 4});
  checkSearchQuests();
  EXPECT_TRUE(heldQuests().empty());
  // The two toys kept from the first search and the three new ones make five. The quest takes
  // four.
  EXPECT_EQ(owned(kItemToy), 1);
  EXPECT_EQ(campaign::campaign.questsDone, 2);
}

TEST_F(QuestTest, AHuntCountsOnlyWinsAgainstItsTarget) {
  ItemRecord* quest = giveQuest(kQuestHunt, 2, 3);
  // Two of the four wins are against enemy 2, so the level ends at 2 and the quest stays open.
  for (int enemy : {2, 3, 2, 5}) {
    campaign::campaign.enemy = enemy;
    countHunt();
  }
  EXPECT_EQ(quest->level, 2);
  EXPECT_EQ(campaign::campaign.questsDone, 0);
  campaign::campaign.enemy = 2;
  // Set just before the third matching win, because fulfilment is the step that draws.
  scriptRandom({502, 1});
  countHunt();
  EXPECT_TRUE(heldQuests().empty());
  EXPECT_EQ(campaign::campaign.questsDone, 1);
  EXPECT_EQ(noticeTexts(), (std::vector<std::string>{"Квэст-зачёт (+25  +x)"_cp, "Квэст-охоты исполнен"_cp}));
}

TEST_F(QuestTest, AFenceQuestNeedsAGroupOfExactlyItsSize) {
  struct Case {
    int cap;
    std::vector<int> groups;  // sizes collected at once in the glass just won
    bool fulfilled;
  };
  // A larger group does not stand in for the exact size: 8 or 12 fail a quest for 7. Other sizes
  // beside the right one do no harm, as in {5, 7, 6, 6} for 6.
  const Case cases[] = {
      {7, {8}, false}, {7, {7}, true},   {7, {6, 6, 9}, false},   {6, {6, 3}, true},
      {6, {}, false},  {7, {12}, false}, {6, {5, 7, 6, 6}, true},
  };
  for (const Case& c : cases) {
    SetUp();
    // Recorded sizes add up, so the 7 of the second case must be gone before the third case asks
    // for a 7 among {6, 6, 9}.
    glass::clearHistogram(glass::game.sizeHistogramGame);
    for (int size : c.groups) glass::recordCollectionSize(size);
    giveQuest(kQuestFence, kItemIceCube, c.cap);
    // A quest that stays open draws nothing, so the other cases get no script.
    if (c.fulfilled) scriptRandom({505, 8});
    checkFenceQuests();
    EXPECT_EQ(heldQuests().empty(), c.fulfilled) << c.cap << " " << c.groups.size();
    EXPECT_EQ(campaign::campaign.questsDone, c.fulfilled ? 1 : 0);
  }
}

TEST_F(QuestTest, OnlyThreeQuestsPayAndOneInNineGivesABonus) {
  struct Case {
    int left;
    std::vector<int> answers;
    int coins, gift;
    const char* notice;
  };
  // With no rewarded quest left there is no draw and no coin, so the 50 starting coins stay as
  // they are.
  const Case cases[] = {
      {3, {504, 0}, 75, kBonusBrake, "Квэст-зачёт (+25  +тормоз)"_cp},
      {1, {505, 3}, 75, 0, "Квэст-зачёт (+25  +x)"_cp},
      {0, {}, 50, 0, "Квэст-зачёт (выгоды нет)"_cp},
  };
  for (const Case& c : cases) {
    SetUp();
    campaign::campaign.rewardedQuestsLeft = c.left;
    scriptRandom(c.answers);
    creditQuest(campaignSettings.questReward);
    if (c.left > 0) {
      // The bonus is drawn first, from 502 to 505, even if none is given. The second draw has nine
      // values, 0 to 8, of which 0 gives it.
      EXPECT_EQ(script.asked, (std::vector<std::pair<int, int>>{{502, 505}, {0, 8}}));
    }
    EXPECT_EQ(campaign::campaign.coins, c.coins) << c.left;
    // The count stops at zero instead of going negative.
    EXPECT_EQ(campaign::campaign.rewardedQuestsLeft, c.left > 0 ? c.left - 1 : 0);
    EXPECT_EQ(noticeTexts(), (std::vector<std::string>{c.notice}));
    EXPECT_EQ(heard, (std::vector<int>{10}));
    // The hero owns one Скорость from the start, so its count is 1 without any gift.
    for (int id = kBonusStrength; id <= kBonusVigour; ++id)
      EXPECT_EQ(owned(id), id == c.gift ? 1 : id == kBonusSpeed ? 1 : 0) << id;
  }
}

}  // namespace
}  // namespace workshops_test
