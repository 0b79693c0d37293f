// The jeweler: the mark table by quality in its three modes, its prices and refusals, choosing
// the item, one identification a round, and a chosen item that went away.
#include <string>

#include "workshops_fixture.h"

namespace workshops_test {
namespace {

using namespace campaign;

class JewelerTest : public CampaignFixture {
 protected:
  // Copies the cell's text out of a local 64-byte buffer into a string, so that expectations
  // compare contents and not addresses.
  static std::string cellText(int cell) {
    char text[64];
    jewelerCellText(cell, text, sizeof text);
    return text;
  }
};

// An equipment id of each quality 1..5 (the helmets).
int helmetOfQuality(int quality) { return 101 + 3 * (quality - 1); }

// Runs identify directly on one helmet per row, without the cells, so neither choosing an item nor
// the one-a-round rule plays a part here.
TEST_F(JewelerTest, MarksByQualityAndModeWithPricesAndRefusals) {
  struct Case {
    int quality;
    IdentifyMode mode;
    int markBefore, coins;
    // The draws must match this list exactly: a draw beyond it fails in scriptedAnswer, and an
    // answer left over fails the script.next check below. An empty list therefore states that the
    // row draws nothing.
    std::vector<int> answers;
    int mark, coinsAfter, result;
    std::vector<int> sounds;
  };
  using M = IdentifyMode;
  // A paid first identification costs 10 coins and a repeated one 20, taken even when the mark
  // drops: mark 3 with 20 coins becomes mark 2 with 0. Exactly the price is enough (10 coins leave
  // 0), while 9, or 19 for a repeat, is refused with sound 8 and nothing changes. An unlucky free
  // draw also returns 0 but makes no sound, and quality 1 returns 0 silently without taking coins.
  // Quality 5 for coins gives mark 3 without a draw.
  const Case cases[] = {
      {2, M::free, 0, 50, {4}, 1, 50, 1, {}},
      {2, M::free, 0, 50, {3}, 0, 50, 0, {}},
      {2, M::coins, 0, 50, {9}, 2, 40, 2, {}},
      {2, M::coins, 0, 50, {8}, 1, 40, 1, {}},
      {3, M::free, 0, 50, {7}, 2, 50, 2, {}},
      {3, M::free, 0, 50, {1, 2}, 1, 50, 1, {}},
      {3, M::free, 0, 50, {1, 1}, 0, 50, 0, {}},
      {3, M::coins, 0, 10, {3}, 2, 0, 2, {}},
      {3, M::coins, 0, 10, {4}, 1, 0, 1, {}},
      {4, M::free, 0, 50, {6}, 3, 50, 3, {}},
      {4, M::free, 0, 50, {1, 1}, 2, 50, 2, {}},
      {4, M::free, 0, 50, {1, 2}, 1, 50, 1, {}},
      {4, M::coins, 0, 50, {1}, 3, 40, 3, {}},
      {4, M::coins, 0, 50, {2}, 2, 40, 2, {}},
      {5, M::free, 0, 50, {2}, 3, 50, 3, {}},
      {5, M::free, 0, 50, {3}, 2, 50, 2, {}},
      {5, M::coins, 0, 50, {}, 3, 40, 3, {}},
      // Again: paid, from an existing mark, and it may lower it.
      {4, M::again, 3, 20, {2}, 2, 0, 2, {}},
      {2, M::again, 1, 50, {9}, 2, 30, 2, {}},
      {4, M::again, 0, 50, {}, 0, 50, 0, {8}},
      {4, M::again, 2, 19, {}, 2, 19, 0, {8}},
      {3, M::free, 1, 50, {}, 1, 50, 0, {8}},
      {3, M::coins, 1, 50, {}, 1, 50, 0, {8}},
      {3, M::coins, 0, 9, {}, 0, 9, 0, {8}},
      {1, M::coins, 0, 50, {}, 0, 50, 0, {}},
  };
  for (const Case& c : cases) {
    // The framework calls SetUp once per test, so each row calls it again. Otherwise sounds heard
    // in one row would still be in the list compared in the next.
    SetUp();
    ItemRecord* item = give(helmetOfQuality(c.quality));
    // Guards the id arithmetic of helmetOfQuality (quality 4 gives 101 + 9 = 110): if the
    // catalogue changed, the rows would test the wrong quality.
    ASSERT_EQ(item->quality, c.quality);
    item->mark = c.markBefore;
    campaign::campaign.coins = c.coins;
    scriptRandom(c.answers);
    EXPECT_EQ(identify(item, c.mode), c.result) << c.quality << " " << static_cast<int>(c.mode);
    EXPECT_EQ(item->mark, c.mark) << c.quality << " " << static_cast<int>(c.mode);
    EXPECT_EQ(campaign::campaign.coins, c.coinsAfter) << c.quality << " " << static_cast<int>(c.mode);
    EXPECT_EQ(script.next, c.answers.size());
    EXPECT_EQ(heard, c.sounds) << c.quality << " " << static_cast<int>(c.mode);
  }
  heard.clear();
  // A null item is answered with sound 6, unlike the 8 of a refused identification.
  EXPECT_EQ(identify(nullptr, IdentifyMode::free), 0);
  EXPECT_EQ(heard, (std::vector<int>{6}));
}

TEST_F(JewelerTest, ChoosingIdentifyingAndOneIdentificationARound) {
  ItemRecord* grey = give(kItemHelmet1);
  ItemRecord* red = give(kItemWand2);
  jewelerClick(4);
  EXPECT_EQ(heard, (std::vector<int>{6}));  // nothing selected
  select(grey);
  jewelerClick(4);
  EXPECT_EQ(heard, (std::vector<int>{7}));
  // A refused item is not kept as the choice and also loses its selection. Cell 3 stays undimmed,
  // so the refusal has not used up the round.
  EXPECT_EQ(jewelerChosen(), nullptr);
  EXPECT_EQ(selectedItem(), nullptr);
  EXPECT_EQ(cellText(4), "не идёт"_cp);
  EXPECT_FALSE(jewelerCellDimmed(3));

  select(red);
  jewelerClick(4);
  EXPECT_EQ(heard, (std::vector<int>{10}));
  EXPECT_EQ(cellText(4), "жезл2"_cp);
  EXPECT_EQ(cellText(1), "за 20"_cp);
  EXPECT_EQ(cellText(2), "за 10"_cp);
  scriptRandom({9});
  jewelerClick(2);  // for coins: quality 2 paid, 9 gives mark 2
  EXPECT_EQ(red->mark, 2);
  EXPECT_EQ(campaign::campaign.coins, 40);
  // The result keeps the new mark after the choice itself is released, which lets the three cells
  // go on showing it.
  EXPECT_EQ(jeweler.jewelerResult, 2);
  EXPECT_EQ(jewelerChosen(), nullptr);
  for (int cell = 1; cell <= 3; ++cell) {
    EXPECT_EQ(cellText(cell), "стало:2"_cp);
    EXPECT_STREQ(jewelerCellTooltip(cell), "Результат опознания предмета"_cp);
    EXPECT_TRUE(jewelerCellDimmed(cell));
  }
  EXPECT_FALSE(jewelerCellDimmed(4));
  heard.clear();
  jewelerClick(4);
  EXPECT_EQ(heard, (std::vector<int>{6}));

  // Next round: a free identification of the marked item is refused yet uses the round.
  campaign::campaign.roundNumber = 2;
  // The display time is cleared by hand because nothing in this test calls tickWorkshops, which
  // counts it down.
  jeweler.jewelerDisplayMs = 0;
  select(red);
  jewelerClick(4);
  heard.clear();
  jewelerClick(3);
  EXPECT_EQ(heard, (std::vector<int>{8}));
  EXPECT_EQ(red->mark, 2);
  // The refusal overwrites the earlier result of 2 with 0, so cell 3 returns to its ordinary
  // caption instead of "стало:2", although jewelerRound now names this round.
  EXPECT_EQ(jeweler.jewelerResult, 0);
  EXPECT_EQ(campaign::campaign.jewelerRound, 2);
  EXPECT_EQ(jewelerChosen(), nullptr);
  EXPECT_EQ(cellText(3), "опознать"_cp);
  heard.clear();
  jewelerClick(4);
  EXPECT_EQ(heard, (std::vector<int>{6}));
}

// The choice must not survive on the pool record's address alone, since a record that leaves the
// store can be handed out again for another item.
TEST_F(JewelerTest, AChosenItemPushedOutOfTheBeltIsNeverMarked) {
  ItemRecord* helmet = give(110, kListBelt);  // шлем4
  select(helmet);
  jewelerClick(4);
  ASSERT_EQ(jewelerChosen(), helmet);
  while (helmet->owner == &heroStore) give(kBonusWeakness, kListBelt);
  ItemRecord* reused = nullptr;
  // Adds helmets of the same id until one lands in the freed record. Then address, id and owner
  // all match the item that was chosen, and comparing those could not tell the two apart. The pool
  // size bounds the search.
  for (int k = 0; k < kPoolSize && !reused; ++k) {
    ASSERT_TRUE(addItem(heroStore, 110, 0, kListBag, 0));
    if (helmet->owner == &heroStore) reused = helmet;
  }
  ASSERT_EQ(reused, helmet);
  EXPECT_EQ(jewelerChosen(), nullptr);
  EXPECT_EQ(cellText(4), "");
  heard.clear();
  jewelerClick(2);
  // The pointer now names the newcomer, so this checks that the new item got no mark, and the next
  // line that no coins were taken for it.
  EXPECT_EQ(helmet->mark, 0);
  EXPECT_EQ(campaign::campaign.coins, 50);
  EXPECT_EQ(heard, (std::vector<int>{6}));
}

}  // namespace
}  // namespace workshops_test
