// A round from its start to its result: the situation, the buttons of each phase with their
// prices and sounds, the rewards, the settling of every outcome and the result panel.
#include "campaign/bonuses.h"
#include "campaign/rounds.h"
#include "rules_fixture.h"

namespace campaign {
using namespace rules_test;

namespace {

using Rounds = RulesTest;

// Follows a round through its phases: drawSituation sets condition and bonus, the three buttons
// move from phase 1 to 3 and take their prices, settleRound books the outcome, and closeResult
// opens the next round. All of it shares the global campaign and campaignView, so tests often set
// the phase or enemy directly to enter midway. Scripts list draws in the order the rules ask for
// them, and the remaining tests cover rewards, loot, button texts and the fading result panel.
TEST_F(Rounds, TheSituationOfANewRoundDrawsInOrder) {
  struct Case {
    const char* name;
    int hero;
    bool iceWand;
    std::initializer_list<int> script;
    int condition, heroBonus;
  };
  // The condition comes first, then the ice wand's frost, then a weakening, then a find; on the
  // last two a 0 hits and the next value picks which one. So 505, 1, 0, 2 is the condition, no
  // weakening, a find, the ribbon. A weakening leaves no room for a find, which is why that row
  // stops after three values.
  const Case cases[] = {
      {"nothing drawn for the hero", 1, false, {502, 1, 1}, 502, 0},
      {"weakness", 1, false, {501, 0, 2}, 501, kBonusWeakness},
      {"slowness", 2, false, {503, 0, 0}, 503, kBonusBrake},
      {"a find", 3, false, {505, 1, 0, 2}, 505, kItemRibbon},
      {"hero 4 draws no weakness, only a find", 4, false, {504, 0, 1}, 504, kItemCandle},
      {"the ice wand's frost on 3", 5, true, {501, 3, 1}, 501, kBonusFrost},
      {"the ice wand without frost", 5, true, {501, 2, 1, 0, 0}, 501, kItemToy},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    SetUp();
    atFence(c.hero, 1);
    // Confirms that the kit matches the row, as the ice wand adds a draw and would shift every
    // later value.
    ASSERT_EQ(itemAt(heroStore, kListEquipment, 1)->id == kItemIceWand, c.iceWand);
    campaign.heroBonus = kBonusStrength;  // last round's bonus is gone
    script(c.script);
    drawSituation(true);
    EXPECT_EQ(campaign.roundCondition, c.condition);
    EXPECT_EQ(campaign.heroBonus, c.heroBonus);
    EXPECT_EQ(draws.size(), c.script.size());
    TearDown();
  }
}

TEST_F(Rounds, AManoeuvreRedrawsTheConditionAndKeepsAPlacedBonus) {
  atFence(1, 1);
  ItemRecord* strength = give(kBonusStrength);
  campaign.heroBonus = kBonusStrength;
  campaign.heroBonusItem = refTo(strength);
  // The condition and one chance that misses; with a bonus already placed, no find is asked for.
  script({503, 1});
  drawSituation(false);
  EXPECT_EQ(campaign.roundCondition, 503);
  EXPECT_EQ(campaign.heroBonus, kBonusStrength);
  // The reference must still lead to the same record, not merely carry the same bonus number.
  EXPECT_EQ(resolve(campaign.heroBonusItem, heroStore), strength);
}

TEST_F(Rounds, PoisonLocksTheNextTwoRoundsOnly) {
  atFence(2, 1);
  campaign.enemyBonus = kBonusPoison;
  settleRound(kOutcomeLost);
  // Three for two locked rounds: the counter has run down to 0 when the third situation is drawn,
  // and that round is free again.
  EXPECT_EQ(campaign.poisonRounds, 3);
  for (int round = 1; round <= 3; ++round) {
    SCOPED_TRACE(round);
    closeResult();
    script({501, 1, 1});
    drawSituation(true);
    if (round < 3) {
      EXPECT_EQ(campaign.heroBonus, kBonusPoison);
      EXPECT_TRUE(campaign.heroBonusLocked);
      EXPECT_EQ(draws.size(), 1u);  // only the condition
      // A locked round leaves the two 1s unasked; they are dropped so that the settling below
      // cannot take them.
      scripted.clear();
      cancelHeroBonus();
      // No time passes in the test, so the first notice still occupies slot 1 and the second
      // round's goes to slot 2.
      EXPECT_EQ(noticeText(1 + (round - 1)), "нельзя отменить");
    } else {
      EXPECT_EQ(campaign.heroBonus, 0);
      EXPECT_EQ(campaign.poisonRounds, 0);
    }
    // Otherwise the settling could still see the poison that started this.
    campaign.enemyBonus = 0;
    settleRound(kOutcomeFled);  // settling unlocks
    EXPECT_FALSE(campaign.heroBonusLocked);
  }
}

TEST_F(Rounds, StartingARoundPaysPicksAndShowsTheSituation) {
  // 11 coins are just enough: 1 for starting and 10 in reserve for a loss.
  atFence(3, 2, 11);
  loadFenceEnemies(2);
  // 1 and 0 pick the first enemy type, 507 is its bonus, 502 the condition, and the last two 1s
  // refuse a weakening and a find.
  script({1, 0, 507, 502, 1, 1});
  clickRoundButton();
  EXPECT_EQ(soundNumbers(), std::vector<int>{12});
  EXPECT_EQ(campaign.coins, 10);
  EXPECT_EQ(campaign.roundPhase, 2);
  EXPECT_EQ(campaign.enemy, 4);  // the first type of fence 2
  EXPECT_EQ(campaign.enemyBonus, 507);
  EXPECT_EQ(campaign.roundCondition, 502);
  EXPECT_EQ(campaign.forceVerdict, 0);

  clickRoundButton();  // to the final stage, with the verdict
  EXPECT_EQ(campaign.roundPhase, 3);
  EXPECT_EQ(campaign.forceVerdict, 1);  // гномороз with his kit against a собака: 19 against 60
  EXPECT_EQ(sounds.size(), 1u);

  clickRoundButton();
  ASSERT_EQ(sounds.size(), 2u);
  EXPECT_EQ(sounds[1].number, 11);
  EXPECT_EQ(sounds[1].source, kSourceSecond);
  EXPECT_FLOAT_EQ(sounds[1].pitchLow, 1.6f);
  EXPECT_FLOAT_EQ(sounds[1].pitchHigh, 1.8f);
  // The blows come from the generator, so either result of an ordinary attack is accepted.
  EXPECT_TRUE(campaign.outcome == kOutcomeWon || campaign.outcome == kOutcomeLost);
  EXPECT_TRUE(campaignView.resultShown);

  // The result panel lies over the buttons until it is closed.
  int round = campaign.roundNumber;
  clickRoundButton();
  clickEscapeButton();
  clickManoeuvreButton();
  EXPECT_EQ(sounds.size(), 2u);
  closeResult();
  // The second call must do nothing, or the round number would rise by two.
  closeResult();
  EXPECT_EQ(campaign.roundNumber, round + 1);
  EXPECT_EQ(campaign.roundPhase, 1);
  // Refilled on closing, so that the next result panel fades in from the beginning.
  EXPECT_EQ(campaign.resultFadeMs, campaignSettings.resultFadeTotalMs);
  EXPECT_EQ(campaignView.select, SelectTarget::roundButton);
  EXPECT_FALSE(campaignView.resultShown);
}

TEST_F(Rounds, ARoundIsRefusedWithoutTheMoneyForALossAndAfterVictory) {
  // One coin short: after paying 1 for the start, 9 would not cover the loss penalty of 10.
  atFence(3, 1, 10);
  clickRoundButton();
  EXPECT_EQ(soundNumbers(), std::vector<int>{8});
  EXPECT_EQ(campaign.coins, 10);
  EXPECT_EQ(campaign.roundPhase, 1);
  EXPECT_EQ(noticeText(1), "");

  campaign.victory = true;
  // Plenty of money, so that the refusal can only come from the victory.
  campaign.coins = 100;
  clickRoundButton();
  EXPECT_EQ(noticeText(1), "Победа - выходи из игры.");
  EXPECT_EQ(campaign.notices[0].remainingMs, 3200);
  EXPECT_EQ(soundNumbers(), (std::vector<int>{8, 10}));
  EXPECT_EQ(campaign.roundPhase, 1);
}

TEST_F(Rounds, EscapeAndFuryCostsTakeCoinsBelowZero) {
  atFence(2, kLairFence, 3);
  campaign.roundPhase = 2;
  campaign.enemy = 9;  // старгод: no running past, no furious win without armour
  clickEscapeButton();
  // The price of 2 is taken even though running past fails; the failure leads on to phase 3
  // without a result panel.
  EXPECT_EQ(campaign.coins, 1);
  EXPECT_EQ(campaign.roundPhase, 3);
  EXPECT_FALSE(campaignView.resultShown);
  clickManoeuvreButton();  // furious, lost: -4 and the loss penalty
  EXPECT_EQ(campaign.outcome, kOutcomeLostFuriously);
  // Only starting a round looks at the purse. Later prices and penalties are taken regardless,
  // here 1 - 4 - 10 = -13.
  EXPECT_EQ(campaign.coins, 1 - 4 - 10);
  ASSERT_EQ(sounds.size(), 2u);
  EXPECT_EQ(sounds[0].number, 10);
  EXPECT_EQ(sounds[0].source, kSourceFirst);
  EXPECT_EQ(sounds[1].number, 10);
  EXPECT_EQ(sounds[1].source, kSourceSecond);
}

TEST_F(Rounds, PhaseTwoEscapeAndManoeuvre) {
  atFence(3, 1, 50);
  campaign.roundPhase = 2;
  campaign.enemy = 1;  // кролик: running past always works
  script({1});         // no Тормоз gift
  clickEscapeButton();
  EXPECT_EQ(campaign.outcome, kOutcomeRanPast);
  EXPECT_EQ(campaign.coins, 48);
  closeResult();

  // Entered directly, which skips the start button with its price and its enemy draw; the rabbit
  // from above stays the enemy.
  campaign.roundPhase = 2;
  script({503, 1, 1});
  clickManoeuvreButton();
  EXPECT_EQ(campaign.coins, 47);
  EXPECT_EQ(campaign.roundPhase, 3);
  EXPECT_EQ(campaign.roundCondition, 503);
  // The manoeuvre reaches phase 3 without comparing the forces, unlike the round button, so no
  // verdict is shown.
  EXPECT_EQ(campaign.forceVerdict, 0);
  clickEscapeButton();  // flee from a кролик
  EXPECT_EQ(campaign.outcome, kOutcomeFled);
  // Fleeing in phase 3 costs 3, one more than trying to run past in phase 2.
  EXPECT_EQ(campaign.coins, 44);
  // Nothing happens between rounds.
  closeResult();
  clickEscapeButton();
  clickManoeuvreButton();
  EXPECT_EQ(campaign.coins, 44);
}

TEST_F(Rounds, EachOutcomeSettlesItsCoinsWinsAndMessage) {
  struct Case {
    int outcome;
    int enemyBonus;
    std::initializer_list<int> script;  // the first draws of the settling
    int coins, points, wins, lastWin, poison;
    const char* message;
    float tint[3];
  };
  // Fence 2, no wins yet, 100 coins; gifts after a win draw on from the generator.
  const Case cases[] = {
      {1, 0, {1}, 100, 0, 0, 0, 0, "Пробежали мимо врага.", {0.7f, 0.7f, 0.7f}},
      {2, 0, {}, 100, 0, 0, 0, 0, "Успешно убежали из боя.", {1, 1, 1}},
      {3, 0, {}, 90, 0, 0, 0, 0, "Попытались убежать, но враг победил.", {1, 0.5f, 0.5f}},
      {4, 0, {4}, 108, 100, 1, 1, 0, "Герой победил в бою.", {1, 1, 1}},
      {5, kBonusPoison, {}, 90, 0, 0, 0, 3, "Герой проиграл бой.", {1, 0.5f, 0.5f}},
      {6, 0, {2}, 104, 125, 1, 2, 0, "Яростный бой приносит победу и подарки.", {1, 1, 1}},
      {7, 0, {}, 90, 0, 0, 0, 0, "Попытались яростно сражаться, но враг победил.", {1, 0.5f, 0.5f}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.outcome);
    SetUp();
    atFence(2, 2, 100);
    campaign.enemy = 4;
    campaign.enemyBonus = c.enemyBonus;
    script(c.script);
    settleRound(c.outcome);
    EXPECT_EQ(campaign.outcome, c.outcome);
    EXPECT_EQ(campaign.coins, c.coins);
    EXPECT_EQ(campaign.points, c.points);
    EXPECT_EQ(campaign.winsAtFence, c.wins);
    EXPECT_EQ(campaign.lastWin, c.lastWin);
    EXPECT_EQ(campaign.poisonRounds, c.poison);
    EXPECT_EQ(utf8(outcomeMessage(c.outcome)), c.message);
    float rgb[3];
    resultTint(c.outcome, rgb);
    for (int k = 0; k < 3; ++k) EXPECT_FLOAT_EQ(rgb[k], c.tint[k]);
    EXPECT_TRUE(campaignView.resultShown);
    if (c.outcome == 4) {
      EXPECT_EQ(noticeText(1), "монеты: +8   счёт: +100");
    }
    TearDown();
  }
}

TEST_F(Rounds, RunningPastGivesATormozAQuarterOfTheTime) {
  atFence(1, 1);
  int before = owned(kBonusBrake);
  script({0});
  settleRound(kOutcomeRanPast);
  EXPECT_EQ(owned(kBonusBrake), before + 1);
  // Seeded: about a quarter of the settlings.
  support::randomSource = nullptr;
  int gifts = 0;
  const int n = 4000;
  for (int k = 0; k < n; ++k) {
    int had = owned(kBonusBrake);
    settleRound(kOutcomeRanPast);
    gifts += owned(kBonusBrake) > had;
    // Keeps the gifts from piling up in the store over the 4000 settlings.
    removeById(heroStore, kBonusBrake, 10, true);
  }
  EXPECT_NEAR(gifts / double(n), 0.25, 0.03);
}

TEST_F(Rounds, TheRewardFactorFallsWithTheWinsAndVanishesAfterALostFence) {
  struct Case {
    int wins;
    bool fenceLost;
    int factor;
  };
  // The factor is 5 minus the wins, never below 0, and a lost fence makes it 0 at once. It scales
  // the points only: 3 wins give 20 x 2 = 40 points, while the coins stay at 4 x 3 = 12 until the
  // factor reaches 0 and nothing is paid.
  const Case cases[] = {{0, false, 5}, {3, false, 2}, {4, false, 1}, {5, false, 0}, {7, false, 0}, {0, true, 0}};
  for (const Case& c : cases) {
    SetUp();
    atFence(1, 3, 100);
    campaign.winsAtFence = c.wins;
    campaign.fenceLost = c.fenceLost;
    EXPECT_EQ(rewardFactor(), c.factor) << c.wins;
    script({4});
    grantReward(3, 4, 20);
    EXPECT_EQ(campaign.winsAtFence, c.wins + 1);  // the win counts either way
    if (c.factor == 0) {
      EXPECT_EQ(noticeText(1), "ноль выгоды");
      EXPECT_EQ(campaign.notices[0].remainingMs, 3400);
      EXPECT_EQ(campaign.coins, 100);
      // Without a payment the 4 is never drawn, and TearDown would report it as left over.
      scripted.clear();
    } else {
      EXPECT_EQ(campaign.points, 20 * c.factor);
      EXPECT_EQ(campaign.coins, 100 + 4 * 3);
      EXPECT_EQ(campaign.notices[0].remainingMs, 5800);
    }
    EXPECT_TRUE(sounds.empty());
    TearDown();
  }
}

TEST_F(Rounds, AFindBecomesLootOnlyWhileTheRoundPays) {
  struct Case {
    int outcome, wins;
    std::initializer_list<int> script;  // the reward's coins, then a helmet as the win gift
    bool looted;
  };
  // After a won fight the loot looks at the factor with the new win counted.
  const Case cases[] = {{kOutcomeFled, 0, {}, true},
                        {kOutcomeWon, 3, {3, 0, 0}, true},
                        {kOutcomeWon, 4, {3}, false},
                        {kOutcomeFled, 5, {}, false},
                        {kOutcomeLost, 0, {}, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.outcome * 10 + c.wins);
    SetUp();
    atFence(1, 1, 100);
    campaign.winsAtFence = c.wins;
    campaign.heroBonus = kItemCandle;
    script(c.script);
    settleRound(c.outcome);
    ItemRecord* front = itemAt(heroStore, kListBelt, 1);
    // A candle from elsewhere must not pass as loot, which is why the win gift is scripted to be a
    // helmet and the count has to be exactly 1.
    bool looted = front && front->id == kItemCandle && front->count == 1;
    EXPECT_EQ(looted, c.looted);
    if (c.outcome != kOutcomeLost) {
      EXPECT_EQ(campaign.heroBonus, 0);
    }
    TearDown();
  }
}

TEST_F(Rounds, TheSixthWinAtAFencePaysNothingAndGivesNoGift) {
  for (int outcome : {kOutcomeWon, kOutcomeWonFuriously}) {
    SetUp();
    atFence(1, 2, 100);
    // Five wins bring the reward factor to 0, so the next win only raises the counter.
    campaign.winsAtFence = 5;
    int items = 0;
    StoreCursor cursor;
    while (nextItem(heroStore, cursor)) ++items;
    script({});
    settleRound(outcome);
    EXPECT_TRUE(draws.empty()) << outcome;  // no coins drawn, no gift table
    EXPECT_EQ(campaign.winsAtFence, 6);
    EXPECT_EQ(campaign.coins, 100);
    EXPECT_EQ(noticeText(1), "ноль выгоды");
    StoreCursor after;
    while (nextItem(heroStore, after)) --items;
    // Counted up before the settling and down after it, so 0 means the number of items is
    // unchanged.
    EXPECT_EQ(items, 0);
    TearDown();
  }
}

TEST_F(Rounds, ButtonTextsFollowThePhase) {
  struct Case {
    int phase;
    const char *round, *escape, *manoeuvre;
    bool escapeTip;
  };
  // The digits are the prices the buttons take: 2 to run past, 1 for the manoeuvre, 3 to flee, 4
  // for the furious attack. In phase 1 both side buttons show x and have no tooltip, as they do
  // nothing between rounds.
  const Case cases[] = {
      {1, "старт", "x", "x", false}, {2, "бой", "Б 2", "М 1", true}, {3, "атака", "У 3", "Я 4", true}};
  for (const Case& c : cases) {
    campaign.roundPhase = c.phase;
    char text[64];
    roundButtonLabel(text, sizeof text);
    EXPECT_EQ(utf8(text), c.round);
    escapeButtonLabel(text, sizeof text);
    EXPECT_EQ(utf8(text), c.escape);
    manoeuvreButtonLabel(text, sizeof text);
    EXPECT_EQ(utf8(text), c.manoeuvre);
    EXPECT_EQ(escapeButtonTooltip() != nullptr, c.escapeTip);
    EXPECT_EQ(manoeuvreButtonTooltip() != nullptr, c.escapeTip);
    EXPECT_NE(roundButtonTooltip(), nullptr);
  }
  campaign.roundPhase = 3;
  EXPECT_EQ(utf8(manoeuvreButtonTooltip()), "Яростно и рисковано атаковать, чтобы усилить шанс подарка");
}

TEST_F(Rounds, TheEnemysBonusIsHiddenInPhaseTwoExceptFromHero2) {
  campaign.enemy = 5;
  campaign.enemyBonus = kBonusMirror;
  campaign.roundCondition = kBonusBrake;
  campaign.heroBonus = 0;
  char text[64];
  for (int hero : {1, 2}) {
    campaign.hero = hero;
    for (int phase : {1, 2, 3}) {
      campaign.roundPhase = phase;
      situationText(2, text, sizeof text);
      // Text and tooltip have to hide the bonus together, otherwise one would give away what the
      // other conceals.
      bool hidden = phase == 2 && hero != 2;
      EXPECT_EQ(utf8(text), hidden ? "не видно" : "зеркало") << hero << phase;
      EXPECT_EQ(utf8(situationTooltip(2)),
                hidden ? "Бонус врага не виден герою" : "Зеркало - эфект отразится в создателя эфекта");
    }
  }
  // Slots 1 to 4 are the enemy, its bonus, the condition and the hero's bonus; an empty bonus
  // reads x.
  situationText(1, text, sizeof text);
  EXPECT_EQ(utf8(text), "метель");
  EXPECT_EQ(utf8(situationTooltip(1)), "Метель - морозит и может выставить Зеркало");
  situationText(3, text, sizeof text);
  EXPECT_EQ(utf8(text), "тормоз");
  situationText(4, text, sizeof text);
  EXPECT_EQ(utf8(text), "x");
}

TEST_F(Rounds, TheResultPanelFadesIn) {
  // With the whole fade time still ahead the panel already shows at a quarter, and it grows more
  // opaque as the time runs down.
  EXPECT_FLOAT_EQ(resultAlpha(), 0.25f);
  campaign.resultFadeMs = 600;
  EXPECT_FLOAT_EQ(resultAlpha(), 0.75f);
  campaign.resultFadeMs = 200;
  EXPECT_FLOAT_EQ(resultAlpha(), 1.0f);  // capped

  campaign.resultFadeMs = 20;
  countDownResultFade();  // the panel is not shown: nothing counts
  EXPECT_EQ(campaign.resultFadeMs, 20);
  campaignView.resultShown = true;
  countDownResultFade();
  // One frame of 16 ms: 20 - 16 = 4. While time is left there is no close button and nothing is
  // selected.
  EXPECT_EQ(campaign.resultFadeMs, 4);
  EXPECT_FALSE(resultCloseShown());
  EXPECT_EQ(campaignView.select, SelectTarget::none);
  // The next frame uses up the remaining 4 ms; only then does the close button appear and take the
  // selection.
  countDownResultFade();
  EXPECT_TRUE(resultCloseShown());
  EXPECT_EQ(campaignView.select, SelectTarget::resultOk);
}

}  // namespace
}  // namespace campaign
