// The shop's one purchase a round, the workshop tabs with their three panels, and the dump lines.
#include <cstdio>
#include <string>

#include "campaign/dump.h"
#include "support/dump.h"
#include "workshops_fixture.h"

namespace workshops_test {
namespace {

using namespace campaign;

class ShopTest : public CampaignFixture {};

// The button needs phase 1 and a shopRound, the round of the last purchase, that differs from the
// current round: 1 against round 1 hides it, 1 against round 2 shows it again.
TEST_F(ShopTest, ButtonShownOnlyBetweenRoundsBeforeThisRoundsPurchase) {
  struct Case {
    int phase, shopRound, roundNumber;
    bool shown;
  };
  for (Case c :
       {Case{1, 0, 1, true}, Case{2, 0, 1, false}, Case{3, 0, 1, false}, Case{1, 1, 1, false}, Case{1, 1, 2, true}}) {
    campaign::campaign.roundPhase = c.phase;
    campaign::campaign.shopRound = c.shopRound;
    campaign::campaign.roundNumber = c.roundNumber;
    // Without this reset a shop opened by one row would still be open in the next, and the rows
    // that expect it closed would fail.
    campaignView = CampaignView{};
    EXPECT_EQ(shopButtonShown(), c.shown) << c.phase << " " << c.shopRound << " " << c.roundNumber;
    // Called even while the button is hidden, to show that openShop checks the condition itself
    // and then leaves the view untouched.
    openShop();
    EXPECT_EQ(campaignView.shopOpen, c.shown);
    EXPECT_EQ(campaignView.select, c.shown ? SelectTarget::shopLastRow : SelectTarget::none);
  }
}

TEST_F(ShopTest, RowsShowTheStockByNameWithPriceTooltips) {
  // Rows count from 1 and this array from 0, so it needs an entry for every row up to kShopRows;
  // the last one closes the shop and sells nothing.
  const char* names[] = {"скорость"_cp, "порошок"_cp, "коробка"_cp, "сундук"_cp, "ледогроб"_cp, "закрыть"_cp};
  char text[128];
  for (int row = 1; row <= kShopRows; ++row) {
    shopRowText(row, text, sizeof text);
    EXPECT_STREQ(text, names[row - 1]) << row;
  }
  shopRowTooltip(2, text, sizeof text);
  EXPECT_STREQ(text, "порошок для усиления шмоток (цена20)"_cp);
  shopRowTooltip(6, text, sizeof text);
  EXPECT_STREQ(text, "Закрыть и не тратить монет"_cp);
}

TEST_F(ShopTest, OnePurchaseARoundAndRefusalsAreSilent) {
  // Set directly and not through openShop, which would refuse once this round's purchase is made,
  // as the second attempt below needs.
  campaignView.shopOpen = true;
  buy(2);  // powder, 20 coins: a full stack
  EXPECT_EQ(campaign::campaign.coins, 30);
  EXPECT_EQ(campaign::campaign.shopRound, 1);
  EXPECT_EQ(owned(kItemPowder), 5);
  EXPECT_FALSE(campaignView.shopOpen);
  EXPECT_EQ(campaignView.select, SelectTarget::firstBagSlot);
  ASSERT_NE(shopRowItem(2), nullptr);  // the stock never runs out
  EXPECT_EQ(shopRowItem(2)->id, kItemPowder);

  campaignView.shopOpen = true;
  // The refused purchase still closes the panel, but takes no coins and gives no sound or notice.
  buy(1);  // a second purchase this round
  EXPECT_EQ(campaign::campaign.coins, 30);
  EXPECT_FALSE(campaignView.shopOpen);
  EXPECT_EQ(owned(kBonusSpeed), 1);  // only the starting one
  EXPECT_TRUE(heard.empty());
  EXPECT_TRUE(noticeTexts().empty());

  campaign::campaign.roundNumber = 2;
  campaign::campaign.coins = 4;
  // Being too poor does not use up the round: shopRound stays 1, so the purchase with 5 coins
  // further down still succeeds in round 2. The panel has been closed since the second attempt, so
  // buy does not depend on it being open.
  buy(1);  // too few coins for 5
  EXPECT_EQ(campaign::campaign.coins, 4);
  EXPECT_EQ(campaign::campaign.shopRound, 1);
  buy(6);  // "закрыть"
  EXPECT_EQ(campaign::campaign.shopRound, 1);
  campaign::campaign.coins = 5;
  buy(1);
  EXPECT_EQ(campaign::campaign.coins, 0);
  EXPECT_EQ(owned(kBonusSpeed), 2);
  EXPECT_TRUE(heard.empty());
}

TEST_F(ShopTest, ABoxGivesItsContentsNotItself) {
  campaign::campaign.fence = 1;
  // The scripted answer is the id of the item the box gives, and scriptedAnswer checks that it
  // lies in the range asked.
  scriptRandom({402});  // a box below fence 2: one of 401..402
  buy(3);
  // The campaign starts with 50 coins and the box costs 30. Its contents arrive as a stack of
  // five, and no box is left in the bag or belt.
  EXPECT_EQ(campaign::campaign.coins, 20);
  EXPECT_EQ(owned(kItemBox), 0);
  EXPECT_EQ(owned(kItemCandle), 5);
}

class TabsTest : public CampaignFixture {};

TEST_F(TabsTest, ATabTogglesItsPanelAndHidesTheOthers) {
  clickWorkshopTab(kTabSmith);
  EXPECT_TRUE(campaignView.smithOpen);
  EXPECT_EQ(campaignView.select, SelectTarget::smithPanel);
  // Powder is set by hand to catch a close that skips the clean-up. It is set again before the
  // last click, so both ways out are covered: switching to another tab and clicking the smith's
  // own tab.
  smith.forgePowder = 1;
  clickWorkshopTab(kTabJeweler);
  EXPECT_FALSE(campaignView.smithOpen);
  EXPECT_EQ(smith.forgePowder, 0);  // however the smith closes, its powder is given back
  EXPECT_TRUE(campaignView.jewelerOpen);
  EXPECT_EQ(campaignView.select, SelectTarget::jewelerPanel);
  clickWorkshopTab(kTabQuest);
  EXPECT_FALSE(campaignView.jewelerOpen);
  EXPECT_TRUE(campaignView.questOpen);
  EXPECT_EQ(campaignView.select, SelectTarget::questPanel);
  clickWorkshopTab(kTabSmith);
  EXPECT_FALSE(campaignView.questOpen);
  EXPECT_TRUE(campaignView.smithOpen);
  smith.forgePowder = 1;
  clickWorkshopTab(kTabSmith);
  EXPECT_FALSE(campaignView.smithOpen);
  EXPECT_EQ(smith.forgePowder, 0);
  // Four openings give 11 each and the final close gives 7. A panel hidden by opening another adds
  // no sound of its own.
  EXPECT_EQ(heard, (std::vector<int>{11, 11, 11, 11, 7}));

  // Outside phase 1 the tabs are hidden, and clicking them does nothing and stays silent.
  campaign::campaign.roundPhase = 2;
  heard.clear();
  for (int tab = kTabSmith; tab <= kTabQuest; ++tab) {
    EXPECT_FALSE(workshopTabShown(tab));
    clickWorkshopTab(tab);
  }
  EXPECT_FALSE(campaignView.smithOpen || campaignView.jewelerOpen || campaignView.questOpen);
  EXPECT_TRUE(heard.empty());
}

TEST_F(TabsTest, CloseButtonsGiveTheSelectionBackAndTheSmithForgetsItsPowder) {
  clickWorkshopTab(kTabSmith);
  smith.forgePowder = 2;
  // Drops the 11 of the first opening, so the list at the end starts with the smith's close: 7,
  // then 11 and 7 for each of the other two panels.
  heard.clear();
  closeWorkshopPanel(kTabSmith);
  EXPECT_FALSE(campaignView.smithOpen);
  EXPECT_EQ(smith.forgePowder, 0);
  // Closing moves the selection to the tab that belongs to the panel, so each of the three panels
  // has its own target to check.
  EXPECT_EQ(campaignView.select, SelectTarget::smithTab);
  clickWorkshopTab(kTabJeweler);
  closeWorkshopPanel(kTabJeweler);
  EXPECT_EQ(campaignView.select, SelectTarget::jewelerTab);
  clickWorkshopTab(kTabQuest);
  closeWorkshopPanel(kTabQuest);
  EXPECT_FALSE(campaignView.questOpen);
  EXPECT_EQ(campaignView.select, SelectTarget::questTab);
  EXPECT_EQ(heard, (std::vector<int>{7, 11, 7, 11, 7}));
}

TEST_F(TabsTest, TheQuestTabGoesAwayAfterTheSecondWinAtAFence) {
  campaign::campaign.winsAtFence = 1;
  EXPECT_TRUE(workshopTabShown(kTabQuest));
  clickWorkshopTab(kTabQuest);
  EXPECT_TRUE(campaignView.questOpen);
  campaign::campaign.winsAtFence = 2;
  EXPECT_FALSE(workshopTabShown(kTabQuest));
  EXPECT_TRUE(workshopTabShown(kTabSmith));
  heard.clear();
  // Clicking the vanished tab leaves the quest panel closed and answers 6, neither the 11 of
  // opening nor the 7 of closing. The smith's tab does not depend on the wins.
  clickWorkshopTab(kTabQuest);
  EXPECT_FALSE(campaignView.questOpen);
  EXPECT_EQ(heard, (std::vector<int>{6}));
}

// Uses no fixture, so the test sets the global state it needs itself.
TEST(WorkshopDump, WritesTheSmithJewelerAndQuestLines) {
  campaign::smith = SmithState{};
  campaign::smith.forgePowder = 2;
  campaign::jeweler = JewelerState{};
  campaign::jeweler.jewelerResult = 3;
  // The offers are distinct and out of numeric order, so a dump that sorted or repeated them would
  // not match.
  campaign::questState.questOffers[0] = 603;
  campaign::questState.questOffers[1] = 601;
  campaign::questState.questOffers[2] = 602;
  campaign::questState.questChoice = 2;
  FILE* f = std::tmpfile();
  ASSERT_NE(f, nullptr);
  support::DumpWriter w{f};
  writeCampaignDump(w);
  std::string text;
  // The same stream was just written, and C requires repositioning before reading from it; this
  // also returns to the start of the dump.
  std::rewind(f);
  // The character is held in an int so that EOF stays distinct from every byte value.
  for (int c; (c = std::fgetc(f)) != EOF;) text += static_cast<char>(c);
  std::fclose(f);
  // Each line is searched for with its newline, so a value of 2 cannot match the start of 20.
  // Other lines may stand around them.
  for (const char* line :
       {"campaign.smith.forgePowder 2\n", "campaign.smith.forgeTarget 0 0 0\n", "campaign.jeweler.jewelerResult 3\n",
        "campaign.quest.offers 603 601 602\n", "campaign.quest.choice 2\n"})
    EXPECT_NE(text.find(line), std::string::npos) << line;
  // Clears the offers and the choice so that they do not leak into a later test that runs without
  // the fixture's reset.
  campaign::questState = QuestPanel{};
}

}  // namespace
}  // namespace workshops_test
