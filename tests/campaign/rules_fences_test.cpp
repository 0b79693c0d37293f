// The fences and the campaign's bookkeeping: the warm-up and the fence glasses through the glass
// engine's hooks, storming refusals, arrival rewards, victory, top-ups and the loss condition, the
// notice stack, the status texts and the state dump.
#include <cstdio>

#include "campaign/dump.h"
#include "campaign/rounds.h"
#include "glass/stages.h"
#include "rules_fixture.h"
#include "support/dump.h"

namespace campaign {
using namespace rules_test;

namespace {

// Plays the campaign from the warm-up to the lair by calling the same entry points as the screens
// and then reading the global state. Storming a fence needs wins and a fee and starts a campaign
// glass; leaving that glass hands its result and score back, which either moves the hero to the
// next fence or leaves him where he is. The remaining tests cover what surrounds this path:
// victory, top-ups, notices, texts, the dump and the reset. Most of them depend on the round
// phase, the wins at the fence and the victory flag, so these are set before each call.
class Fences : public RulesTest {
 protected:
  // The player leaves a finished campaign glass the way the glass screen does it.
  static void leaveGlass(int result, int score = 0) {
    // An ASSERT in a helper leaves the helper only, not the calling test, so the test goes on and
    // its own checks fail after it.
    ASSERT_TRUE(glass::game.campaignGlass);
    // A result of 1 is a lost glass and 2 a won one.
    glass::game.campaignResult = result;
    glass::game.score = score;
    // The panel must be waiting for the player with its key lock run out. The final assertion
    // fails if continueAfterPanel does not accept this state.
    glass::game.awaitingPlayer = true;
    glass::game.panelKeyLock = 0;
    glass::game.gameOverState = 0;
    ASSERT_TRUE(glass::continueAfterPanel());
  }
  // Between rounds at fence with wins, enough coins, the fence's enemies loaded.
  static void readyToStorm(int fence, int wins = 3) {
    // 100 coins cover the fee of 5 many times over, so coins do not get in the way unless a test
    // lowers them.
    atFence(2, fence, 100);
    loadFenceEnemies(fence);
    campaign.winsAtFence = wins;
  }
};

TEST_F(Fences, TheWarmUpLeadsToFenceOneEitherWay) {
  script({1});
  chooseHero(5);
  leaveGlass(1, 30);
  EXPECT_FALSE(glass::game.campaignGlass);
  EXPECT_EQ(campaign.coins, 20);  // 30 less the loss penalty
  EXPECT_EQ(campaign.fence, 1);
  // The score of 30 counted as coins, but a lost warm-up brings no points. The won one below
  // brings its 70.
  EXPECT_EQ(campaign.points, 0);
  // Losing the warm-up is not losing a fence, so later rewards are not cut.
  EXPECT_FALSE(campaign.fenceLost);
  EXPECT_EQ(campaign.fenceEnemies[0], 1);
  EXPECT_EQ(campaign.fenceEnemies[1], 2);
  EXPECT_EQ(campaign.fenceEnemies[2], 1);
  EXPECT_EQ(campaignView.select, SelectTarget::defaultWidget);
  EXPECT_EQ(shell::shell.glassScreenActive, 0);

  SetUp();
  script({1});
  chooseHero(3);
  leaveGlass(2, 70);
  EXPECT_EQ(campaign.coins, 60);
  EXPECT_EQ(campaign.fence, 1);
  EXPECT_EQ(campaign.points, 70);
  EXPECT_EQ(campaign.fenceEnemies[1], 2);
}

TEST_F(Fences, StormingIsRefusedUntilThreeWinsBetweenRoundsWithTheFee) {
  struct Case {
    const char* name;
    int wins, phase, coins;
    bool victory;
    std::vector<int> sounds;
    const char* notice;
    int noticeMs;
    bool started;
    SelectTarget select;
  };
  // The cases show the order of the refusals. Victory comes first and is silent, then missing
  // wins, then the phase, then the coins. With two wins in the middle of a round just sound 9 is
  // heard, so the wins are looked at before the phase. The fee is 5: 4 coins are refused and 5 are
  // enough.
  const Case cases[] = {
      {"after victory nothing at all", 3, 1, 100, true, {}, "", 0, false, SelectTarget::none},
      {"two wins: only a sound", 2, 1, 100, false, {9}, "", 0, false, SelectTarget::roundButton},
      {"two wins in a round: still only the sound", 2, 2, 100, false, {9}, "", 0, false, SelectTarget::roundButton},
      {"in a round", 3, 2, 100, false, {6}, "Надо закончить раунд", 4200, false, SelectTarget::roundButton},
      {"too few coins", 3, 1, 4, false, {6}, "Требуется монет:5", 3800, false, SelectTarget::roundButton},
      {"stormed", 3, 1, 5, false, {}, "", 0, true, SelectTarget::roundButton},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    SetUp();
    readyToStorm(2, c.wins);
    campaign.roundPhase = c.phase;
    campaign.coins = c.coins;
    campaign.victory = c.victory;
    startFenceGlass();
    EXPECT_EQ(soundNumbers(), c.sounds);
    EXPECT_EQ(noticeText(1), c.notice);
    EXPECT_EQ(campaign.notices[0].remainingMs, c.noticeMs);
    EXPECT_EQ(glass::game.campaignGlass, c.started);
    EXPECT_EQ(campaignView.select, c.select);
    EXPECT_EQ(campaign.coins, c.started ? 0 : c.coins);
    // Starting spends the fee and all three wins, while a refusal leaves both as they were.
    EXPECT_EQ(campaign.winsAtFence, c.started ? 0 : c.wins);
    TearDown();
  }
}

TEST_F(Fences, ALostFenceGlassAllowsAnotherAttemptAfterOneMoreWin) {
  readyToStorm(3);
  startFenceGlass();
  leaveGlass(1);
  EXPECT_EQ(campaign.fence, 3);
  EXPECT_TRUE(campaign.fenceLost);
  // Starting had set the wins to zero. The loss gives two back, so a single further win opens the
  // fence again.
  EXPECT_EQ(campaign.winsAtFence, 2);
  EXPECT_EQ(campaign.coins, 95);  // only the fee

  campaign.enemy = 4;
  // While fenceLost is set, a win still counts towards the next attempt but pays no coins.
  grantReward(3, 4, 20);
  EXPECT_EQ(noticeText(1), "ноль выгоды");
  EXPECT_EQ(campaign.winsAtFence, 3);
  EXPECT_EQ(campaign.coins, 95);
  startFenceGlass();
  EXPECT_TRUE(glass::game.campaignGlass);
  leaveGlass(2, 10);
  // Winning the glass ends the unpaid state and moves the hero on.
  EXPECT_FALSE(campaign.fenceLost);
  EXPECT_EQ(campaign.fence, 4);
}

TEST_F(Fences, AWonFenceGlassMovesOnWithItsRewards) {
  struct Case {
    int from;
    std::initializer_list<int> script;  // the lair's second type
    int wand;                           // given on arrival, 0 = none
    int enemies[3];
  };
  // Arriving at fence 5 or at the lair draws the second enemy type, here 6, while the first and
  // third are the same fixed type. Arriving at the earlier fences draws nothing.
  const Case cases[] = {
      {1, {}, 0, {4, 2, 3}},           {2, {}, kItemWand2, {3, 5, 4}}, {3, {}, 0, {7, 6, 5}},
      {4, {6}, kItemWand3, {8, 6, 8}}, {5, {6}, 0, {9, 6, 9}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.from);
    SetUp();
    readyToStorm(c.from);
    startFenceGlass();
    campaign.points = 7;
    // Scripted after the glass has started, so the draws counted below are those of the arrival.
    script(c.script);
    leaveGlass(2, 120);
    EXPECT_EQ(draws.size(), c.script.size());  // nothing else draws on arrival
    EXPECT_EQ(campaign.fence, c.from + 1);
    // The score is added to the points already there: 7 + 120 = 127.
    EXPECT_EQ(campaign.points, 127);
    for (int k = 0; k < 3; ++k) EXPECT_EQ(campaign.fenceEnemies[k], c.enemies[k]);
    EXPECT_EQ(owned(kItemWand2), c.wand == kItemWand2 ? 1 : 0);
    EXPECT_EQ(owned(kItemWand3), c.wand == kItemWand3 ? 1 : 0);
    TearDown();
  }
}

TEST_F(Fences, TheFirstWinAtTheLairIsVictory) {
  // No wins at all, to show that at the lair one win is enough and three are not asked for.
  readyToStorm(kLairFence, 0);
  campaign.enemy = 9;
  grantReward(3, 4, 20);
  EXPECT_TRUE(campaign.victory);
  sounds.clear();
  clickRoundButton();
  EXPECT_EQ(noticeText(2), "Победа - выходи из игры.");
  // Even with the three wins a storming needs, nothing starts after victory.
  campaign.winsAtFence = 3;
  startFenceGlass();
  EXPECT_FALSE(glass::game.campaignGlass);
  // A win elsewhere is no victory.
  SetUp();
  readyToStorm(5, 0);
  grantReward(3, 4, 20);
  EXPECT_FALSE(campaign.victory);
}

TEST_F(Fences, TopUpsFollowTheRounds) {
  atFence(1, 1, 0);
  topUpCoins();
  topUpCoins();
  topUpCoins();
  // Each top-up gives 10 coins. Round 1 allows 20 in all, so the third call changes nothing. Round
  // 2 raises the limit to 30, which leaves room for one more.
  EXPECT_EQ(campaign.coins, 20);
  EXPECT_EQ(campaign.donated, 20);
  campaign.roundNumber = 2;
  topUpCoins();
  topUpCoins();
  EXPECT_EQ(campaign.coins, 30);
  EXPECT_EQ(campaign.donated, 30);

  struct Case {
    int round, donated, coins;
    bool lost;
  };
  // Lost only when no top-up is left and the coins cannot pay a round and a loss.
  const Case cases[] = {{2, 30, 10, true}, {2, 30, 11, false}, {3, 30, 0, false}, {1, 0, 0, false}};
  for (const Case& c : cases) {
    campaign.roundNumber = c.round;
    campaign.donated = c.donated;
    campaign.coins = c.coins;
    EXPECT_EQ(isCampaignLost(), c.lost) << c.round << " " << c.coins;
    char text[64];
    // The status row and its tooltip follow the same loss condition, so both must change together.
    roundPanelText(2, text, sizeof text);
    EXPECT_EQ(utf8(text), c.lost ? "конец" : "усиляйся");
    EXPECT_EQ(utf8(roundPanelTooltip(2)), c.lost ? "Игра проиграна. Закрой окно игры. Это лиш рулетка."
                                                 : "Экипируй одежду, бонусы., Повышай свойства орудий.");
  }

  // The values lie on both sides of each threshold: 100, 500 and 3000 already give the higher
  // rank.
  const struct {
    int donated;
    const char* word;
  } ranks[] = {{0, "-"},         {99, "-"},         {100, "бронза"}, {499, "бронза"},
               {500, "серебро"}, {2999, "серебро"}, {3000, "золото"}};
  for (const auto& r : ranks) EXPECT_EQ(utf8(rankWord(r.donated)), r.word) << r.donated;
}

TEST_F(Fences, TheFenceHighlightButton) {
  readyToStorm(2, 2);
  clickFenceHighlight();
  EXPECT_EQ(campaignView.select, SelectTarget::fenceRow);
  campaign.winsAtFence = 3;
  // Cleared so that the second click has to select the row again. With three wins it does the same
  // as before but with another sound.
  campaignView.select = SelectTarget::none;
  clickFenceHighlight();
  EXPECT_EQ(campaignView.select, SelectTarget::fenceRow);
  EXPECT_EQ(soundNumbers(), (std::vector<int>{6, 9}));

  campaignView.select = SelectTarget::none;
  campaign.roundPhase = 2;
  clickFenceHighlight();
  campaign.roundPhase = 1;
  campaign.victory = true;
  clickFenceHighlight();
  EXPECT_EQ(campaignView.select, SelectTarget::none);
  // Still the two sounds of the first clicks: in a round and after victory the button neither
  // selects nor sounds.
  EXPECT_EQ(sounds.size(), 2u);
}

TEST_F(Fences, NoticesStackInFourSlotsAndTheFifthDropsTheOldest) {
  for (int k = 1; k <= 4; ++k) postNotice(1000 * k, 7, support::formatText("n%d", k).c_str());
  ASSERT_EQ(sounds.size(), 4u);
  // The sound source follows the slot, and the fourth notice starts again with the first source.
  const int sources[4] = {kSourceFirst, kSourceSecond, kSourceThird, kSourceFirst};
  for (int k = 0; k < 4; ++k) EXPECT_EQ(sounds[k].source, sources[k]) << k;
  // With all four slots full a draw decides whether the new notice sounds. 0 keeps it silent, but
  // it is still shown.
  script({0});
  postNotice(5000, 7, "n5");
  EXPECT_EQ(sounds.size(), 4u);  // the coin said no
  EXPECT_EQ(noticeText(1), "n2");
  EXPECT_EQ(noticeText(4), "n5");
  EXPECT_EQ(campaign.notices[3].remainingMs, 5000);

  // Counted down by the campaign tick; a notice whose time runs out frees its slot.
  shell::frameClock.frameMs = 100;
  // 20 ticks of 100 ms take exactly the 2000 ms of n2, so slot 1 is freed. n3 had 3000 and stays
  // in slot 2: notices do not move up when one runs out.
  for (int k = 0; k < 20; ++k) campaignTick();
  EXPECT_EQ(noticeText(1), "");
  EXPECT_EQ(noticeText(2), "n3");
  // A new notice takes the first free slot, which may stand before older ones.
  postNotice(100, 0, "n6");
  EXPECT_EQ(noticeText(1), "n6");

  // Seeded: the fifth notice sounds half of the time.
  support::randomSource = nullptr;
  // Long notices fill all four slots, so each one in the count below meets a full stack.
  for (int k = 1; k <= 4; ++k) postNotice(100000, 7, "full");
  sounds.clear();
  const int n = 4000;
  for (int k = 0; k < n; ++k) postNotice(100000, 7, "more");
  // For 4000 fair tosses the standard deviation is about 0.008, so 0.03 leaves nearly four of them
  // on each side.
  EXPECT_NEAR(sounds.size() / double(n), 0.5, 0.03);
}

TEST_F(Fences, StatusTexts) {
  campaign.roundNumber = 7;
  campaign.questsDone = 2;
  campaign.points = 340;
  // Coins can fall below zero, and the text must keep the sign.
  campaign.coins = -3;
  campaign.donated = 120;
  char text[64];
  const struct {
    int row;
    const char* text;
  } rounds[] = {{1, "Раунд 7"}, {3, "Квэсты 2"}, {4, "очков 340"}},
    coins[] = {{1, "монет -3"}, {2, "вклад 120"}, {3, "бронза"}};
  for (const auto& r : rounds) {
    roundPanelText(r.row, text, sizeof text);
    EXPECT_EQ(utf8(text), r.text);
  }
  for (const auto& r : coins) {
    coinsPanelText(r.row, text, sizeof text);
    EXPECT_EQ(utf8(text), r.text);
  }
  EXPECT_EQ(utf8(coinsPanelTooltip(2)), "Жми, чтобы пополнить Монеты и звание донатера");

  // The verdict is positive when the hero is weaker and negative when he is stronger. It is shown
  // in phase 3, while phase 2 has one fixed word.
  const struct {
    int phase, verdict;
    const char* word;
  } words[] = {{2, 0, "сражайся"}, {3, 1, "герой слаб"}, {3, -1, "герой сильней"}, {3, 0, "силы равны"}};
  for (const auto& w : words) {
    campaign.roundPhase = w.phase;
    campaign.forceVerdict = w.verdict;
    roundPanelText(2, text, sizeof text);
    EXPECT_EQ(utf8(text), w.word);
    EXPECT_EQ(utf8(roundPanelTooltip(2)), "Нажимай кнопки на фоне кинжала.");
    forcesReadout(text, sizeof text);
    EXPECT_EQ(utf8(text), "");  // only between rounds
  }
  campaign.roundPhase = 1;
  campaign.enemyAttack = 12, campaign.enemyDefence = 8, campaign.heroAttack = 30, campaign.heroDefence = 6;
  forcesReadout(text, sizeof text);
  // The enemy's attack and defence come first, then the hero's.
  EXPECT_EQ(utf8(text), "A12 8   A30 6");

  fenceRowLabel(4, text, sizeof text);
  EXPECT_EQ(utf8(text), "ограда4");
  EXPECT_EQ(utf8(fenceTooltip(6)), "Логово Старгода - не забудь купить ледо-гроб.");
  // There is no seventh fence, so the tooltip is null and not an empty text.
  EXPECT_EQ(fenceTooltip(7), nullptr);
  campaign.winsAtFence = 2;
  EXPECT_FALSE(fencesBlink());
  // The fences blink under two of the conditions for storming: three wins and the phase between
  // rounds.
  campaign.winsAtFence = 3;
  EXPECT_TRUE(fencesBlink());
  campaign.roundPhase = 2;
  EXPECT_FALSE(fencesBlink());

  // Null until a win has been recorded.
  EXPECT_EQ(lastWinTooltip(), nullptr);
  campaign.lastWin = 2;
  EXPECT_EQ(utf8(lastWinTooltip()), "Яростная победа в последнем раунде");
}

TEST_F(Fences, TheDumpHoldsEveryFieldNoticesAndItemIds) {
  script({2});
  chooseHero(5);
  ItemRecord* strength = give(kBonusStrength);
  campaign.heroBonusItem = refTo(strength);
  campaign.heroBonus = kBonusStrength;
  postNotice(4200, 0, "Надо закончить раунд"_cp);
  FILE* f = std::tmpfile();
  ASSERT_NE(f, nullptr);
  support::DumpWriter w{f};
  writeCampaignDump(w);
  // Writing left the position at the end of the file. The stream must be rewound before it can be
  // read back.
  std::rewind(f);
  std::string dump;
  char line[512];
  while (std::fgets(line, sizeof line, f)) dump += line;
  std::fclose(f);
  // Each expected line ends in a line break, so "campaign.coins 30" cannot match 300. References
  // are written as the id of their item, 502 for the strength bonus, and as 0 when empty.
  for (const char* expected :
       {"campaign.hero 5\n", "campaign.coins 30\n", "campaign.fence 0\n", "campaign.fenceEnemies 0 0 0\n",
        "campaign.heroBonusItem 502\n", "campaign.fenceBonusItem 0\n", "campaign.resultFadeMs 1200\n",
        "campaign.rewardedQuestsLeft 3\n", "campaign.notice.1 4200 Надо закончить раунд\n", "campaign.notice.2 0\n",
        "campaign.view.select firstBagSlot\n", "campaign.jewelerRound 0\n"})
    EXPECT_NE(dump.find(expected), std::string::npos) << expected;
}

TEST_F(Fences, AResetStartsAFreshCampaign) {
  script({1});
  chooseHero(1);
  // Points, an open shop and a notice are set on purpose, so that the reset has something to clear
  // in the campaign, the view and the notice stack.
  campaign.points = 99;
  campaignView.shopOpen = true;
  postNotice(1000, 0, "x");
  resetCampaign();
  EXPECT_EQ(campaign.hero, 0);
  EXPECT_EQ(campaign.coins, 50);
  EXPECT_EQ(campaign.points, 0);
  EXPECT_EQ(campaign.resultFadeMs, 1200);
  EXPECT_FALSE(campaignView.shopOpen);
  EXPECT_EQ(noticeText(1), "");
  // The chosen hero's equipment is gone, but both stores are filled again: Скорость is back in
  // belt slot 6 and in the shop's first place.
  EXPECT_EQ(itemAt(heroStore, kListEquipment, 1), nullptr);
  ASSERT_NE(itemAt(heroStore, kListBelt, 6), nullptr);
  EXPECT_EQ(itemAt(heroStore, kListBelt, 6)->id, kBonusSpeed);
  ASSERT_NE(itemAt(shopStore, kListBag, 1), nullptr);
  EXPECT_EQ(itemAt(shopStore, kListBag, 1)->id, kBonusSpeed);
}

}  // namespace
}  // namespace campaign
