// The fences: the hero's choice and the warm-up glass, storming a fence, the end of a campaign
// glass, the coin top-up and the loss condition, the glass engine's campaign hooks, the texts of
// the status panels and the campaign state in the dump.
#include <cstdio>
#include <string>

#include "campaign/bonuses.h"
#include "campaign/heroes.h"
#include "campaign/items.h"
#include "campaign/quests.h"
#include "campaign/sounds.h"
#include "campaign/state.h"
#include "campaign/store.h"
#include "glass/game.h"
#include "glass/hooks.h"
#include "glass/stages.h"
#include "support/dump.h"
#include "support/random.h"
#include "support/text.h"

namespace campaign {

// Choosing a hero starts the warm-up glass at fence 0, and later glasses are bought with three won
// fights and coins. The glass engine reports back through the installed hooks, and
// finishCampaignGlass then moves the fence, coins, points and enemy set on or sends the hero back
// for another fight. The panel texts and the dump read the same global campaign state without
// changing it. The hooks must be installed before a campaign glass is played, or its result never
// reaches the campaign.
static constexpr int kWinsToStorm = 3;
static constexpr int kWinsAfterLostFence = 2;  // one more won fight allows another attempt
static constexpr int kWandTwoFence = 3;        // arriving here gives a жезл2
static constexpr int kWandThreeFence = 5;      // and here a жезл3
static constexpr int kBeadsLo = 1, kBeadsHi = 2;
// Compared with the engine's campaignResult; a different value is handled as a win.
static constexpr int kGlassLost = 1;

static constexpr int kNotYetSound = 9;
static constexpr int kRefusedSound = 6;
static constexpr int kFinishRoundMs = 4200;
static constexpr int kCoinsNeededMs = 3800;

// The limits are exclusive: 100 is the first bronze, 500 the first silver and 3000 the first gold.
static constexpr int kGoldAbove = 2999, kSilverAbove = 499, kBronzeAbove = 99;

// ---- the hero and the campaign glasses -------------------------------------------------------------

void chooseHero(int cardIndex) {
  // One hero a campaign; a card outside 1..5 is no hero.
  if (campaign.hero != 0 || cardIndex < 1 || cardIndex > kHeroCount) return;
  // The guard above has already limited cardIndex to a valid hero, so the kit and coin lookups
  // find an entry.
  equipStartingKit(cardIndex);
  campaign.coins = heroCoins(cardIndex);
  addItem(heroStore, kItemBead, support::randomInRange(kBeadsLo, kBeadsHi), kListBelt, 0);
  // A non-zero hero blocks a second choice. It is set before the glass starts so that the
  // currentHero hook already answers with the new hero.
  campaign.hero = cardIndex;
  campaignView.select = SelectTarget::firstBagSlot;
  startCampaignGlass();
}

// Shared by the warm-up and the fence glasses. Clearing lastWin also silences lastWinTooltip. The
// glass:: prefix is needed, as without it the function would call itself.
void startCampaignGlass() {
  campaign.lastWin = 0;
  glass::startCampaignGlass();
}

void startFenceGlass() {
  if (campaign.victory) return;
  campaignView.select = SelectTarget::roundButton;
  // The conditions are tested in the order wins, phase, coins, so the player hears about the first
  // one that fails, and nothing is paid until all of them hold.
  if (campaign.winsAtFence < kWinsToStorm) {
    playCampaignSound(kNotYetSound);
    return;
  }
  if (campaign.roundPhase != 1) {
    postNotice(kFinishRoundMs, kRefusedSound, "Надо закончить раунд"_cp);
    return;
  }
  if (campaign.coins < campaignSettings.fenceGlassPrice) {
    playCampaignSound(kRefusedSound);
    char text[kNoticeTextBytes];
    std::snprintf(text, sizeof text, "%s%d", "Требуется монет:"_cp, campaignSettings.fenceGlassPrice);
    // The sound was already played directly above, so the notice gets 0 as its sound.
    postNotice(kCoinsNeededMs, 0, text);
    return;
  }
  // The price is spent whatever the result; a lost glass does not return it, and the next attempt
  // costs it again.
  campaign.coins -= campaignSettings.fenceGlassPrice;
  // The glass's set-up takes a placed Тормоз (takeFenceSlowdown) or clears the fence bonus.
  startCampaignGlass();
  // After a win the next fence starts from zero wins, which also makes pickEnemy force the guard
  // or lair enemy in the first fight there. After a loss finishCampaignGlass raises the count to
  // 2.
  campaign.winsAtFence = 0;
}

// Selects the fence row and gives a sound, 6 below three wins and 9 from three on; it does not
// start the glass.
void clickFenceHighlight() {
  if (campaign.victory || campaign.roundPhase != 1) return;
  campaignView.select = SelectTarget::fenceRow;
  playCampaignSound(campaign.winsAtFence < kWinsToStorm ? kRefusedSound : kNotYetSound);
}

// Reached through the engine's hook when a campaign glass ends. A loss returns early, so points,
// quests and wands are handled for wins alone.
void finishCampaignGlass() {
  // The glass engine has switched back to the campaign screen.
  campaignView.select = SelectTarget::defaultWidget;
  glass::game.campaignGlass = false;
  if (glass::game.campaignResult == kGlassLost) {
    // Fence 0 is the warm-up, which has no fights to go back to, so a loss there still moves on,
    // without points.
    if (campaign.fence == 0) {
      // The warm-up leads to fence 1 either way; losing it costs the penalty.
      campaign.coins -= campaignSettings.lossPenalty;
      campaign.fence = 1;
      campaign.fenceLost = false;
      loadFenceEnemies(campaign.fence);
    } else {
      // The fence and its enemies stay as they are. With the count at 2, one more won fight
      // reaches the three that startFenceGlass asks for.
      campaign.fenceLost = true;
      campaign.winsAtFence = kWinsAfterLostFence;
    }
    return;
  }
  campaign.fenceLost = false;
  campaign.points += glass::game.score;
  // The lair is the last fence, so a win there keeps the number, and the next call draws its
  // second enemy again.
  if (campaign.fence < kLairFence) campaign.fence += 1;
  loadFenceEnemies(campaign.fence);
  checkFenceQuests();
  // Tested after the step up, so the wand comes on arrival: winning at fence 2 gives the first
  // one. As the fence only rises here, 3 and 5 are each reached once.
  if (campaign.fence == kWandTwoFence) addItem(heroStore, kItemWand2, 0, 0, 0);
  if (campaign.fence == kWandThreeFence) addItem(heroStore, kItemWand3, 0, 0, 0);
}

// ---- coins and the end ---------------------------------------------------------------------------

static bool topUpAllowed() { return campaign.roundNumber >= campaign.donated / campaignSettings.topUpStep; }

// The number of steps already donated may not exceed the round number. Starting from 0 donated,
// round 1 allows two top-ups (1 >= 0, then 1 >= 1) and refuses the third (1 >= 2) until round 2.
// The step must not be 0, as it is the divisor.
void topUpCoins() {
  if (!topUpAllowed()) return;
  campaign.coins += campaignSettings.topUpStep;
  campaign.donated += campaignSettings.topUpStep;
}

// Too few coins alone do not end the game while a top-up is open. Holding exactly the round price
// plus the penalty is still enough to go on.
bool isCampaignLost() {
  return !topUpAllowed() && campaign.coins < campaignSettings.roundPrice + campaignSettings.lossPenalty;
}

const char* rankWord(int donated) {
  // Tested from the highest limit down, since each test has no upper bound; the other way round,
  // 3000 would come out as bronze.
  if (donated > kGoldAbove) return "золото"_cp;
  if (donated > kSilverAbove) return "серебро"_cp;
  if (donated > kBronzeAbove) return "бронза"_cp;
  return "-";
}

// ---- the glass engine's hooks --------------------------------------------------------------------

static int currentFence() { return campaign.fence; }
static int currentHero() { return campaign.hero; }

// The engine learns the fence and hero through these functions instead of reading the campaign
// state itself. takeFenceSlowdown removes the item it reports, so that hook is for one call per
// glass.
void installCampaignGlassHooks() {
  glass::glassHooks.campaignFence = currentFence;
  glass::glassHooks.campaignHero = currentHero;
  glass::glassHooks.takeSlowdownItem = takeFenceSlowdown;
  glass::glassHooks.finishCampaignGlass = finishCampaignGlass;
}

// ---- status texts --------------------------------------------------------------------------------

static void copyOut(char* out, int size, const char* text) {
  // The text goes through "%s" so that a percent sign in it is not read as a format. Text that is
  // too long is cut and still terminated.
  if (out && size > 0) std::snprintf(out, static_cast<size_t>(size), "%s", text);
}

static const char* roundStateWord() {
  switch (campaign.roundPhase) {
    case 1: return isCampaignLost() ? "конец"_cp : "усиляйся"_cp;
    case 2: return "сражайся"_cp;
    case 3:
      // The verdict is seen from the enemy's side: 1 means the hero is weaker, -1 that he is
      // stronger, and other values count as equal.
      return campaign.forceVerdict == 1    ? "герой слаб"_cp
             : campaign.forceVerdict == -1 ? "герой сильней"_cp
                                           : "силы равны"_cp;
    default: return "";
  }
}

// Rows count from 1. An unknown row gives an empty string, so a usable buffer is terminated in
// every case.
void roundPanelText(int row, char* out, int size) {
  if (!out || size <= 0) return;
  auto n = static_cast<size_t>(size);
  switch (row) {
    case 1: std::snprintf(out, n, "%s %d", "Раунд"_cp, campaign.roundNumber); break;
    case 2: copyOut(out, size, roundStateWord()); break;
    case 3: std::snprintf(out, n, "%s %d", "Квэсты"_cp, campaign.questsDone); break;
    case 4: std::snprintf(out, n, "%s %d", "очков"_cp, campaign.points); break;
    default: out[0] = 0; break;
  }
}

// Unlike the panel text, an unknown row gives null here, so the caller has to test for it.
const char* roundPanelTooltip(int row) {
  switch (row) {
    case 1: return "Играется этот раунд"_cp;
    case 2:
      // Tested before the loss condition, which makes the tooltip agree with roundStateWord: the
      // end of the game is announced in phase 1 only.
      if (campaign.roundPhase != 1) return "Нажимай кнопки на фоне кинжала."_cp;
      return isCampaignLost() ? "Игра проиграна. Закрой окно игры. Это лиш рулетка."_cp
                              : "Экипируй одежду, бонусы., Повышай свойства орудий."_cp;
    case 3: return "Исполненых квэстов"_cp;
    case 4: return "Счёт удачных действий"_cp;
    default: return nullptr;
  }
}

void coinsPanelText(int row, char* out, int size) {
  if (!out || size <= 0) return;
  auto n = static_cast<size_t>(size);
  switch (row) {
    case 1: std::snprintf(out, n, "%s %d", "монет"_cp, campaign.coins); break;
    case 2: std::snprintf(out, n, "%s %d", "вклад"_cp, campaign.donated); break;
    case 3: copyOut(out, size, rankWord(campaign.donated)); break;
    default: out[0] = 0; break;
  }
}

const char* coinsPanelTooltip(int row) {
  switch (row) {
    case 1: return "Монеты для закупки предметов и действий"_cp;
    case 2: return "Жми, чтобы пополнить Монеты и звание донатера"_cp;
    case 3: return "Звание донатера прибавляет хорошего настроения"_cp;
    default: return nullptr;
  }
}

void forcesReadout(char* out, int size) {
  if (!out || size <= 0) return;
  if (campaign.roundPhase != 1) {
    out[0] = 0;  // shown between rounds only
    return;
  }
  // The enemy's pair comes first, attack before defence: 20 and 30 against 15 and 10 reads "A20 30
  // A15 10".
  std::snprintf(out, static_cast<size_t>(size), "A%d %d   A%d %d", campaign.enemyAttack, campaign.enemyDefence,
                campaign.heroAttack, campaign.heroDefence);
}

void fenceRowLabel(int row, char* out, int size) {
  if (out && size > 0) std::snprintf(out, static_cast<size_t>(size), "%s%d", "ограда"_cp, row);
}

// Uses the win and phase conditions of startFenceGlass but not the price, so the fences can blink
// while the coins are still short.
bool fencesBlink() { return campaign.winsAtFence >= kWinsToStorm && campaign.roundPhase == 1; }

const char* fenceTooltip(int row) {
  switch (row) {
    case 1: return "Кролики и пауки. Три победы и жми любую ограду."_cp;
    case 2: return "Здесь обитают: пауки, много белок, собаки."_cp;
    case 3: return "Собаки, метель. Иногда добавляются слабые враги."_cp;
    case 4: return "Здесь тебя ждут: метель, волчень, жмрад ..."_cp;
    case 5: return "Страж логова Светофор вызывает всякую подмогу."_cp;
    case 6: return "Логово Старгода - не забудь купить ледо-гроб."_cp;
    default: return nullptr;
  }
}

// Returns null when there is no recent win to tell of, as after startCampaignGlass or pickEnemy
// has reset lastWin.
const char* lastWinTooltip() {
  if (campaign.lastWin == 1) return "Герой победил в последнем раунде"_cp;
  if (campaign.lastWin == 2) return "Яростная победа в последнем раунде"_cp;
  return nullptr;
}

// ---- dump ----------------------------------------------------------------------------------------

static int refId(const ItemRef& ref) {
  // The dump gets the item's id, not its address, so equal states give equal text; a reference
  // that no longer resolves is written as 0.
  ItemRecord* item = resolve(ref, heroStore);
  return item ? item->id : 0;
}

static const char* selectName(SelectTarget t) {
  switch (t) {
    case SelectTarget::none: return "none";
    case SelectTarget::defaultWidget: return "defaultWidget";
    case SelectTarget::roundButton: return "roundButton";
    case SelectTarget::firstBagSlot: return "firstBagSlot";
    case SelectTarget::fenceRow: return "fenceRow";
    case SelectTarget::shopLastRow: return "shopLastRow";
    case SelectTarget::questPanel: return "questPanel";
    case SelectTarget::jewelerPanel: return "jewelerPanel";
    case SelectTarget::smithPanel: return "smithPanel";
    case SelectTarget::questTab: return "questTab";
    case SelectTarget::jewelerTab: return "jewelerTab";
    case SelectTarget::smithTab: return "smithTab";
    case SelectTarget::resultOk: return "resultOk";
  }
  // Reached when the value matches none of the enumerators above.
  return "none";
}

// Records are written in table order, with flags as 1 or 0. The scalars are split into two tables
// so that the fenceEnemies array can stand between them.
void dumpCampaignState(support::DumpWriter& w) {
  const CampaignState& c = campaign;
  const struct {
    const char* name;
    int value;
  } fields[] = {
      {"campaign.coins", c.coins},
      {"campaign.rewardedQuestsLeft", c.rewardedQuestsLeft},
      {"campaign.roundPhase", c.roundPhase},
      {"campaign.roundNumber", c.roundNumber},
      {"campaign.fence", c.fence},
      {"campaign.winsAtFence", c.winsAtFence},
      {"campaign.fenceLost", c.fenceLost ? 1 : 0},
      {"campaign.points", c.points},
      {"campaign.questsDone", c.questsDone},
      {"campaign.donated", c.donated},
      {"campaign.hero", c.hero},
      {"campaign.victory", c.victory ? 1 : 0},
  };
  for (const auto& f : fields) support::dumpInt(w, f.name, f.value);
  support::dumpInts(w, "campaign.fenceEnemies", c.fenceEnemies, 3);
  const struct {
    const char* name;
    int value;
  } rest[] = {
      {"campaign.enemy", c.enemy},
      {"campaign.enemyBonus", c.enemyBonus},
      {"campaign.roundCondition", c.roundCondition},
      {"campaign.heroBonus", c.heroBonus},
      {"campaign.heroBonusItem", refId(c.heroBonusItem)},
      {"campaign.heroBonusLocked", c.heroBonusLocked ? 1 : 0},
      {"campaign.fenceBonusItem", refId(c.fenceBonusItem)},
      {"campaign.poisonRounds", c.poisonRounds},
      {"campaign.forceVerdict", c.forceVerdict},
      {"campaign.enemyAttack", c.enemyAttack},
      {"campaign.enemyDefence", c.enemyDefence},
      {"campaign.heroAttack", c.heroAttack},
      {"campaign.heroDefence", c.heroDefence},
      {"campaign.outcome", c.outcome},
      {"campaign.lastWin", c.lastWin},
      {"campaign.resultFadeMs", c.resultFadeMs},
      {"campaign.shopRound", c.shopRound},
      {"campaign.smithRound", c.smithRound},
      {"campaign.jewelerRound", c.jewelerRound},
  };
  for (const auto& f : rest) support::dumpInt(w, f.name, f.value);
  for (int k = 0; k < kNoticeSlots; ++k) {
    const Notice& n = c.notices[k];
    char name[32];
    // Slots are numbered from 1 in the dump. The prefix takes 16 characters, which leaves room in
    // the 32 bytes for any int and the terminator.
    std::snprintf(name, sizeof name, "campaign.notice.%d", k + 1);
    std::string value = std::to_string(n.remainingMs);
    // A slot without text is written as its remaining time alone, with no trailing space.
    if (n.text[0]) value += std::string(" ") + n.text;
    support::dumpText(w, name, value);
  }
  const CampaignView& v = campaignView;
  support::dumpInt(w, "campaign.view.shopOpen", v.shopOpen);
  support::dumpInt(w, "campaign.view.smithOpen", v.smithOpen);
  support::dumpInt(w, "campaign.view.jewelerOpen", v.jewelerOpen);
  support::dumpInt(w, "campaign.view.questOpen", v.questOpen);
  support::dumpInt(w, "campaign.view.resultShown", v.resultShown);
  support::dumpText(w, "campaign.view.select", selectName(v.select));
}

}  // namespace campaign
