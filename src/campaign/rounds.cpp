// The rounds: the three buttons of each phase, the situation of a round, the forces of both sides,
// the fight tests, the rewards and the settling of the outcomes, and the result panel.
#include "campaign/rounds.h"

#include <algorithm>
#include <cstdio>

#include "campaign/bonuses.h"
#include "campaign/heroes.h"
#include "campaign/items.h"
#include "campaign/quests.h"
#include "campaign/sounds.h"
#include "campaign/state.h"
#include "campaign/store.h"
#include "support/random.h"
#include "support/text.h"
#include "ui/animated.h"

namespace campaign {

using support::randomInRange;

// Runs a round as a small state machine: start leads from phase 1 to 2; fight, manoeuvre or a
// failed run past lead to 3; a successful run past and the actions of phase 3 end in settleRound.
// The button handlers take the price, call the matching test and pass its result on as an outcome,
// which settleRound pays or punishes before it opens the result panel. While the panel is shown
// the handlers ignore clicks, and closeResult returns to phase 1. The tests change forces and
// bonuses in the shared campaign record as they run, so the order of calls matters.
static constexpr int kPhaseBetween = 1, kPhaseSituation = 2, kPhaseFinal = 3;
static constexpr int kEnemyRabbit = 1, kEnemySpider = 2, kEnemySquirrel = 3, kEnemyDog = 4, kEnemyBlizzard = 5,
                     kEnemyWolf = 6, kEnemyStinker = 7, kEnemyPortal = 10;

static constexpr int kStartSound = 12;
static constexpr int kRefusedSound = 8;
static constexpr int kActionSound = 10;
static constexpr int kAttackSound = 11;
static constexpr float kAttackPitchLow = 1.6f;
static constexpr float kAttackPitchHigh = 1.8f;
static constexpr int kVictoryNoticeMs = 3200;
static constexpr int kNoGainMs = 3400;
static constexpr int kRewardMs = 5800;

static constexpr int kConditionTerm = 10;  // Слабость and Сила change attack by this much
static constexpr int kSpeedTerm = 5;       // Скорость and Тормоз change defence by this much
static constexpr int kWandMarkWeight = 10, kArmourMarkWeight = 10, kHelmetMarkWeight = 5;
static constexpr int kFullRewardWins = 5;  // the reward factor is this minus the wins at the fence

// ---- the situation -----------------------------------------------------------------------------

void drawSituation(bool newRound) {
  campaign.roundCondition = randomInRange(kBonusWeakness, kBonusVigour);
  if (newRound) {
    if (campaign.poisonRounds > 0) {
      // The test below uses the value before the decrement: the 3 set by settleRound gives two
      // poisoned rounds (3 to 2, 2 to 1), and the third (1 to 0) falls through to a normal draw.
      int was = campaign.poisonRounds;
      campaign.poisonRounds -= 1;
      if (was > 1) {
        campaign.heroBonusItem = ItemRef{};
        campaign.heroBonus = kBonusPoison;
        campaign.heroBonusLocked = true;
        return;
      }
    }
    campaign.heroBonusItem = ItemRef{};
    campaign.heroBonus = 0;
    ItemRecord* wand = itemAt(heroStore, kListEquipment, kSlotKindWand);
    if (wand && wand->id == kItemIceWand && randomInRange(1, 5) == 3) campaign.heroBonus = kBonusFrost;
  }
  // Hero 4 is spared this draw. For the others Слабость comes in 3/16 of the cases and Тормоз in
  // 1/16, replacing whatever bonus is there, Изморозь from the wand included.
  if (campaign.hero != 4 && randomInRange(0, 3) == 0)
    campaign.heroBonus = randomInRange(0, 3) != 0 ? kBonusWeakness : kBonusBrake;
  if (campaign.heroBonus == 0 && randomInRange(0, 3) == 0) campaign.heroBonus = kItemToy + randomInRange(0, 2);
}

// ---- forces -------------------------------------------------------------------------------------

int equipmentPower(int slot) {
  // An empty slot counts as 0. A wand of level 2 and cap 5 with mark 1 gives 2 * 5 + 10 * 1 = 20;
  // the same values on a helmet give 15.
  ItemRecord* item = itemAt(heroStore, kListEquipment, slot);
  if (!item) return 0;
  int markWeight = slot == kSlotKindHelmet ? kHelmetMarkWeight
                   : slot == kSlotKindWand ? kWandMarkWeight
                                           : kArmourMarkWeight;
  return item->level * item->cap + markWeight * item->mark;
}

// +term for the raising bonus, -term for the lowering one, 0 otherwise.
static int termOf(int bonus, int lowering, int raising, int term) {
  return bonus == lowering ? -term : bonus == raising ? term : 0;
}

// Recomputes the four forces from scratch, so random additions of an earlier fight are
// overwritten. It also has a lasting effect: Контра wipes the hero's bonus, and callers that read
// heroBonus afterwards see that. The hero's defence is returned unclamped because furyFight must
// know when it fell below zero.
int computeForces(int heroAttackExtra, int heroDefenceExtra) {
  // The enemy's Контра takes the hero's bonus away, except from hero 4.
  if (campaign.enemyBonus == kBonusCounter && campaign.hero != 4) {
    campaign.heroBonus = 0;
    campaign.heroBonusItem = ItemRef{};
  }
  const int condition = campaign.roundCondition;
  int enemyAttack = enemyBaseAttack(campaign.enemy) +
                    termOf(condition, kBonusWeakness, kBonusStrength, kConditionTerm) +
                    termOf(campaign.enemyBonus, kBonusWeakness, kBonusStrength, kConditionTerm);
  int enemyDefence = enemyBaseDefence(campaign.enemy) + termOf(condition, kBonusBrake, kBonusSpeed, kSpeedTerm) +
                     termOf(campaign.enemyBonus, kBonusBrake, kBonusSpeed, kSpeedTerm);
  ItemRecord* wand = itemAt(heroStore, kListEquipment, kSlotKindWand);
  ItemRecord* helmet = itemAt(heroStore, kListEquipment, kSlotKindHelmet);
  // Without a wand the helmet's marks add no attack either. Wand 103 (1 * 3) with mark 1 and a
  // helmet with mark 2 gives 3 + 10 + 5 * 2 = 23.
  int wandAttack = wand ? equipmentPower(kSlotKindWand) + kHelmetMarkWeight * (helmet ? helmet->mark : 0) : 0;
  int heroAttack = wandAttack + termOf(condition, kBonusWeakness, kBonusStrength, kConditionTerm) +
                   termOf(campaign.heroBonus, kBonusWeakness, kBonusStrength, kConditionTerm) + heroAttackExtra;
  int heroDefence = equipmentPower(kSlotKindArmour) + equipmentPower(kSlotKindHelmet) +
                    termOf(condition, kBonusBrake, kBonusSpeed, kSpeedTerm) +
                    termOf(campaign.heroBonus, kBonusBrake, kBonusSpeed, kSpeedTerm) + heroDefenceExtra;
  campaign.enemyAttack = std::clamp(enemyAttack, kForceMin, kForceMax);
  campaign.enemyDefence = std::clamp(enemyDefence, kForceMin, kForceMax);
  campaign.heroAttack = std::clamp(heroAttack, kForceMin, kForceMax);
  campaign.heroDefence = std::clamp(heroDefence, kForceMin, kForceMax);
  return heroDefence;
}

// Returns 1 when the hero is clearly weaker and -1 when he is clearly stronger, the limit being
// about two thirds of the other side's sum. With e = 30, h = 19 gives 1 and h = 20 gives 0.
int compareForces() {
  computeForces(0, 0);
  int e = campaign.enemyAttack + campaign.enemyDefence;
  int h = campaign.heroAttack + campaign.heroDefence;
  if (h < e - e / 3) return 1;
  if (e < h - h / 3) return -1;
  return 0;
}

// ---- the fight tests ----------------------------------------------------------------------------

static bool stargodWithoutCoffin() {
  // Has to be asked after computeForces, which may have removed the coffin through Контра; asked
  // before, the coffin would still count.
  return campaign.fence == kLairFence && campaign.enemy == kEnemyStargod && campaign.heroBonus != kItemIceCoffin;
}

// Up to five exchanges of blows: 1 won, 0 lost, -1 undecided.
static int exchangeBlows() {
  // An exchange decides only if exactly one side breaks through; if both or neither do, the next
  // one is drawn. With h = 8, l = 5, m = 6, n = 7 the hero wins at once.
  const int a = campaign.heroAttack, g = campaign.enemyAttack;
  for (int k = 0; k < 5; ++k) {
    int h = randomInRange(a / 2, a);
    int l = randomInRange(2, campaign.enemyDefence);
    int m = randomInRange(g / 2, g);
    int n = randomInRange(2, campaign.heroDefence);
    if (n < m && l >= h) return 0;  // the enemy's blow gets through, the hero's is stopped
    if (n >= m && l < h) return 1;
  }
  return -1;
}

// The cautious attack: 1 less attack, 5 more defence, and random additions to both defences. An
// exchange left undecided counts as a win here, while furyFight counts it as a loss.
int fight() {
  computeForces(-1, 5);
  if (stargodWithoutCoffin()) return 0;
  // Added after the clamp in computeForces, so a defence may exceed kForceMax. At fence 3 each
  // side gains 1 to 6.
  campaign.enemyDefence += randomInRange(1, 2 * campaign.fence);
  campaign.heroDefence += randomInRange(1, 2 * campaign.fence);
  enemyEffect();
  heroEffect();
  const int a = campaign.heroAttack, g = campaign.enemyAttack;
  // A defence below half the opposing attack ends the fight in two of three cases, tested in the
  // hero's favour first. With a = 21 the limit is 10, so an enemy defence of 9 qualifies and 10
  // does not.
  if (campaign.enemyDefence < a / 2 && randomInRange(0, 2) != 0) return 1;
  if (campaign.heroDefence < g / 2 && randomInRange(0, 2) != 0) return 0;
  return exchangeBlows() == 0 ? 0 : 1;
}

// Attack rises by 3, defence drops by 5, and the random additions go to the attacks. A defence
// below half the opposing attack decides without a draw, and the hero's is tested first, the
// reverse of fight.
int furyFight() {
  int unclampedDefence = computeForces(3, -5);
  if (unclampedDefence < 0) return 0;
  if (stargodWithoutCoffin() && randomInRange(0, 1) == 1) return 0;
  vigourBoost();
  campaign.enemyAttack += randomInRange(1, 3 * campaign.fence);
  campaign.heroAttack += randomInRange(1, 3 * campaign.fence);
  enemyEffect();
  heroEffect();
  const int a = campaign.heroAttack, g = campaign.enemyAttack;
  if (campaign.heroDefence < g / 2) return 0;
  if (campaign.enemyDefence < a / 2) return 1;
  return exchangeBlows() == 1 ? 1 : 0;
}

// Works in two stages: the enemy decides whether there is a chance, then hero, bonus and condition
// decide what becomes of it. Against the wolf (1 in 4) hero 1 without Скорость gets past in 1/4 +
// 3/4 * 1/2 = 5 of 8 tries.
int runPast() {
  bool chance = true;
  switch (campaign.enemy) {
    case kEnemyRabbit: return 1;
    case kEnemySpider: chance = randomInRange(1, 5) != 3; break;
    case kEnemySquirrel: chance = randomInRange(1, 4) != 2; break;
    case kEnemyBlizzard: chance = randomInRange(1, 10) == 8; break;
    case kEnemyWolf: chance = randomInRange(1, 4) == 4; break;
    case kEnemyStinker: chance = randomInRange(1, 2) == 2; break;
    case kEnemyGuard: chance = randomInRange(1, 3) == 2; break;
    case kEnemyStargod:
    case kEnemyPortal: return 0;
    default: break;  // собака and any other type
  }
  const bool speed = campaign.heroBonus == kBonusSpeed;
  const bool brake = campaign.roundCondition == kBonusBrake;
  if (chance) {
    // For hero 4 a good chance is not enough: Тормоз stops him even with Скорость, and with
    // neither a coin toss decides.
    if (campaign.hero != 4) return 1;
    if (brake) return 0;
    return speed ? 1 : randomInRange(0, 1);
  }
  // A failed chance: hero 1 gets a second one; the others only with Скорость and no Тормоз.
  if (campaign.hero == 1) return speed ? 1 : randomInRange(0, 1);
  if (brake || !speed) return 0;
  return randomInRange(0, 1);
}

int flee() {
  bool pass = false;
  switch (campaign.enemy) {
    case 0:
    case kEnemyRabbit: pass = true; break;
    case kEnemySpider: pass = randomInRange(1, 5) == 3; break;
    case kEnemyDog: pass = randomInRange(1, 2) != 2; break;
    case kEnemyBlizzard: pass = randomInRange(1, 2) != 1; break;
    case kEnemyWolf: pass = randomInRange(1, 4) == 2; break;
    case kEnemyGuard: pass = randomInRange(1, 3) == 3; break;
    default: break;  // белка, жмрад, старгод, портал never let the hero go
  }
  if (!pass) return 0;
  // Even a passed draw fails when the enemy has Скорость and the hero is hero 4 or the condition
  // is Тормоз.
  bool caught = campaign.enemyBonus == kBonusSpeed && (campaign.hero == 4 || campaign.roundCondition == kBonusBrake);
  return caught ? 0 : 1;
}

// ---- rewards and settling -----------------------------------------------------------------------

int rewardFactor() {
  // Falls from 5 for the first win at a fence to 1 for the fifth and 0 after that. Asking has a
  // side effect: at 0 a trinket in heroBonus is erased.
  int f = campaign.fenceLost ? 0 : std::max(kFullRewardWins - campaign.winsAtFence, 0);
  if (f == 0 && campaign.heroBonus >= kItemToy && campaign.heroBonus <= kItemCracker) campaign.heroBonus = 0;
  return f;
}

// Reads the factor before counting the win. Points scale with the factor, coins with the fence: a
// first normal win at fence 2 brings 20 * 5 = 100 points and 6 or 8 coins. A win that pays nothing
// is still counted and still advances hunt quests.
void grantReward(int coinsLo, int coinsHi, int pointsPerFactor) {
  int f = rewardFactor();
  if (f < 1) {
    postNotice(kNoGainMs, 0, "ноль выгоды"_cp);
  } else {
    int points = pointsPerFactor * f;
    campaign.points += points;
    int coins = randomInRange(coinsLo, coinsHi) * campaign.fence;
    campaign.coins += coins;
    char text[kNoticeTextBytes];
    std::snprintf(text, sizeof text, "%s +%d   %s +%d", "монеты:"_cp, coins, "счёт:"_cp, points);
    postNotice(kRewardMs, 0, text);
  }
  campaign.winsAtFence += 1;
  // The first win at the lair is the fight against Старгод: the campaign is won.
  if (campaign.fence == kLairFence && campaign.winsAtFence == 1) campaign.victory = true;
  countHunt();
}

// Turns a trinket in heroBonus into one belt item, then clears the bonus so that it is not
// collected twice. Effect bonuses stay, and an empty bonus (0) fails the lookup. The scratch
// record is overwritten on the way.
void grantLoot() {
  if (rewardFactor() <= 0) return;
  // The found-item test looks the definition up on the scratch record.
  if (!lookUpDefinition(itemPool.scratch, campaign.heroBonus) || itemPool.scratch.itemClass == kClassEffect) return;
  addItem(heroStore, campaign.heroBonus, 1, kListBelt, 0);
  campaign.heroBonus = 0;
}

// campaign.outcome stays 0 while rewards and penalties are applied and takes its value at the end,
// together with the panel flag.
void settleRound(int outcome) {
  campaign.outcome = 0;
  consumeBonus(outcome);
  switch (outcome) {
    case kOutcomeRanPast:
      grantLoot();
      if (randomInRange(0, 3) == 0) addItem(heroStore, kBonusBrake, 0, 0, 0);
      break;
    case kOutcomeFled: grantLoot(); break;
    case kOutcomeCaught:
    case kOutcomeLost:
    case kOutcomeLostFuriously:
      campaign.coins -= campaignSettings.lossPenalty;
      if (campaign.enemyBonus == kBonusPoison) campaign.poisonRounds = 3;
      break;
    case kOutcomeWon:
      campaign.lastWin = 1;
      grantReward(3, 4, 20);
      // grantReward has already counted this win, so the factor is one lower here: the fifth win
      // at a fence still pays points but brings no gift and no trinket.
      if (rewardFactor() > 0) winGift();
      grantLoot();
      break;
    case kOutcomeWonFuriously:
      campaign.lastWin = 2;
      grantReward(2, 4, 25);
      if (rewardFactor() > 0) furyGift();
      grantLoot();
      break;
    default: break;
  }
  campaign.outcome = outcome;
  campaignView.resultShown = true;
}

// Resets the fade for the next result, since settleRound does not. The flag stops repeated calls,
// which would count the round twice.
void closeResult() {
  if (!campaignView.resultShown) return;
  campaignView.resultShown = false;
  campaign.roundNumber += 1;
  campaign.resultFadeMs = campaignSettings.resultFadeTotalMs;
  campaignView.select = SelectTarget::roundButton;
  campaign.roundPhase = kPhaseBetween;
}

// ---- the buttons --------------------------------------------------------------------------------

void clickRoundButton() {
  if (campaignView.resultShown) return;  // the result panel lies over the buttons
  switch (campaign.roundPhase) {
    case kPhaseBetween:
      if (campaign.victory) {
        postNotice(kVictoryNoticeMs, kActionSound, "Победа - выходи из игры."_cp);
      } else if (campaign.coins < campaignSettings.roundPrice + campaignSettings.lossPenalty) {
        playCampaignSound(kRefusedSound);
      } else {
        playCampaignSound(kStartSound);
        // Only the round price is taken now; the test above also reserves the loss penalty, which
        // settleRound takes if the attack fails.
        campaign.coins -= campaignSettings.roundPrice;
        pickEnemy();
        drawSituation(true);
        campaign.roundPhase = kPhaseSituation;
        campaign.forceVerdict = 0;
      }
      break;
    case kPhaseSituation:
      campaign.roundPhase = kPhaseFinal;
      // The other ways into phase 3, a manoeuvre or a failed run past, compute no verdict and
      // leave the 0 set at the start.
      campaign.forceVerdict = compareForces();
      break;
    case kPhaseFinal: {
      CampaignSound s;
      s.number = kAttackSound;
      s.source = kSourceSecond;
      s.pitchLow = kAttackPitchLow;
      s.pitchHigh = kAttackPitchHigh;
      playCampaignSound(s);
      settleRound(fight() ? kOutcomeWon : kOutcomeLost);
      break;
    }
    default: break;
  }
}

// The price is taken before the test, so it is gone whether or not the hero escapes. A failed run
// past does not end the round but leads to phase 3, where the same button means flight.
void clickEscapeButton() {
  if (campaignView.resultShown) return;
  if (campaign.roundPhase == kPhaseSituation) {
    playCampaignSound(kActionSound, kSourceFirst);
    campaign.coins -= campaignSettings.runPastPrice;
    if (runPast())
      settleRound(kOutcomeRanPast);
    else
      campaign.roundPhase = kPhaseFinal;
  } else if (campaign.roundPhase == kPhaseFinal) {
    playCampaignSound(kActionSound, kSourceSecond);
    campaign.coins -= campaignSettings.fleePrice;
    settleRound(flee() ? kOutcomeFled : kOutcomeCaught);
  }
}

void clickManoeuvreButton() {
  if (campaignView.resultShown) return;
  if (campaign.roundPhase == kPhaseSituation) {
    playCampaignSound(kActionSound, kSourceFirst);
    campaign.coins -= campaignSettings.manoeuvrePrice;
    // Passing false redraws the condition without counting down poison or clearing the hero's
    // bonus first.
    drawSituation(false);
    campaign.roundPhase = kPhaseFinal;
  } else if (campaign.roundPhase == kPhaseFinal) {
    playCampaignSound(kActionSound, kSourceSecond);
    campaign.coins -= campaignSettings.furyPrice;
    settleRound(furyFight() ? kOutcomeWonFuriously : kOutcomeLostFuriously);
  }
}

// ---- texts --------------------------------------------------------------------------------------

static void copyOut(char* out, int size, const char* text) {
  if (out && size > 0) std::snprintf(out, static_cast<size_t>(size), "%s", text);
}

void roundButtonLabel(char* out, int size) {
  const int phase = campaign.roundPhase;
  copyOut(out, size, phase == kPhaseSituation ? "бой"_cp : phase == kPhaseFinal ? "атака"_cp : "старт"_cp);
}

const char* roundButtonTooltip() {
  switch (campaign.roundPhase) {
    case kPhaseSituation: return "Вступить в бой и подготовиться к финальной атаке"_cp;
    case kPhaseFinal: return "Получить результат раунда"_cp;
    default: return "Начать очередной раунд и посмотреть ситуацию"_cp;
  }
}

void escapeButtonLabel(char* out, int size) {
  if (!out || size <= 0) return;
  auto n = static_cast<size_t>(size);
  if (campaign.roundPhase == kPhaseSituation)
    std::snprintf(out, n, "%s %d", "Б"_cp, campaignSettings.runPastPrice);
  else if (campaign.roundPhase == kPhaseFinal)
    std::snprintf(out, n, "%s %d", "У"_cp, campaignSettings.fleePrice);
  else
    std::snprintf(out, n, "x");
}

// Null in phase 1, where the button does nothing and is labelled "x", so callers must allow for
// it.
const char* escapeButtonTooltip() {
  switch (campaign.roundPhase) {
    case kPhaseSituation: return "Пробежать мимо, надеясь, что враг не среагирует"_cp;
    case kPhaseFinal: return "Убежать от врага, который намерен преследовать героя"_cp;
    default: return nullptr;
  }
}

void manoeuvreButtonLabel(char* out, int size) {
  if (!out || size <= 0) return;
  auto n = static_cast<size_t>(size);
  if (campaign.roundPhase == kPhaseSituation)
    std::snprintf(out, n, "%s %d", "М"_cp, campaignSettings.manoeuvrePrice);
  else if (campaign.roundPhase == kPhaseFinal)
    std::snprintf(out, n, "%s %d", "Я"_cp, campaignSettings.furyPrice);
  else
    std::snprintf(out, n, "x");
}

const char* manoeuvreButtonTooltip() {
  switch (campaign.roundPhase) {
    case kPhaseSituation: return "Провести манёвр обхода и поменять часть ситуации"_cp;
    case kPhaseFinal: return "Яростно и рисковано атаковать, чтобы усилить шанс подарка"_cp;
    default: return nullptr;
  }
}

// The enemy's bonus is hidden in phase 2, except from hero 2.
static bool enemyBonusVisible() { return campaign.roundPhase != kPhaseSituation || campaign.hero == 2; }

// An empty bonus or an unknown row gives id 0, for which itemName and itemDescription return "x".
static int situationId(int row) {
  switch (row) {
    case 1: return campaign.enemy;
    case 2: return campaign.enemyBonus;
    case 3: return campaign.roundCondition;
    case 4: return campaign.heroBonus;
    default: return 0;
  }
}

void situationText(int row, char* out, int size) {
  if (row == 2 && !enemyBonusVisible())
    copyOut(out, size, "не видно"_cp);
  else
    copyOut(out, size, itemName(situationId(row)));
}

const char* situationTooltip(int row) {
  if (row < 1 || row > 4) return nullptr;
  if (row == 2 && !enemyBonusVisible()) return "Бонус врага не виден герою"_cp;
  return itemDescription(situationId(row));
}

const char* outcomeMessage(int outcome) {
  switch (outcome) {
    case kOutcomeRanPast: return "Пробежали мимо врага."_cp;
    case kOutcomeFled: return "Успешно убежали из боя."_cp;
    case kOutcomeCaught: return "Попытались убежать, но враг победил."_cp;
    case kOutcomeWon: return "Герой победил в бою."_cp;
    case kOutcomeLost: return "Герой проиграл бой."_cp;
    case kOutcomeWonFuriously: return "Яростный бой приносит победу и подарки."_cp;
    case kOutcomeLostFuriously: return "Попытались яростно сражаться, но враг победил."_cp;
    default: return "";
  }
}

void resultTint(int outcome, float rgb[3]) {
  float r = 1, g = 1, b = 1;
  if (outcome == kOutcomeRanPast)
    r = g = b = 0.7f;
  else if (outcome == kOutcomeCaught || outcome == kOutcomeLost || outcome == kOutcomeLostFuriously)
    g = b = 0.5f;
  rgb[0] = r;
  rgb[1] = g;
  rgb[2] = b;
}

float resultAlpha() {
  const float total = static_cast<float>(campaignSettings.resultFadeTotalMs);
  // The added 0.25 makes the panel visible from the start and opaque before the countdown ends:
  // with a total of 1000, alpha is 0.25 at 1000 left, 0.75 at 500 and 1 from 250 on. The total
  // must not be 0.
  float alpha = (total - static_cast<float>(campaign.resultFadeMs)) / total + 0.25f;
  return alpha > 1.0f ? 1.0f : alpha;
}

void countDownResultFade() {
  // The early return lets the selection move happen once, at the step that reaches 0; otherwise
  // later calls would keep pulling it back to the close button.
  if (!campaignView.resultShown || campaign.resultFadeMs <= 0) return;
  ui::countDown(campaign.resultFadeMs);
  // Faded in: the close button shows and takes the keyboard selection.
  if (campaign.resultFadeMs == 0) campaignView.select = SelectTarget::resultOk;
}

bool resultCloseShown() { return campaignView.resultShown && campaign.resultFadeMs <= 0; }

}  // namespace campaign
