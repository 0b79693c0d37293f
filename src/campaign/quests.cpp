// The quest panel's offers and the fulfilment of search, hunt and fence quests.
#include "campaign/quests.h"

#include <cstdio>

#include "campaign/sounds.h"
#include "campaign/state.h"
#include "campaign/store.h"
#include "campaign/workshops.h"
#include "glass/collection.h"
#include "glass/game.h"
#include "support/dump.h"
#include "support/log.h"
#include "support/random.h"
#include "support/text.h"

namespace campaign {

// Draws quest offers, turns the row the player takes into an item of the hero's store, and pays
// quests out when their goal is met. A held quest lives as that item: mark is the target, level
// the progress, cap the amount needed. The three checks share one path: collect references,
// resolve each again, compare, remove the quest, then call creditQuest. questState holds just the
// offers and the row taken from them.
QuestPanel questState;

constexpr int kSoundRefused = 6;
constexpr int kSoundPanelClosed = 7;
constexpr int kSoundCredited = 10;
constexpr int kSoundPanelOpened = 11;

constexpr int kQuestNoticeMs = 4200;
constexpr int kNoGainNoticeMs = 4800;
constexpr int kCreditNoticeMs = 5800;
constexpr int kHeroSeesKinds = 2;   // this hero sees the quest kinds before choosing
constexpr int kBonusGiftLow = 502;  // a rewarded quest may give one of these effect bonuses
constexpr int kBonusGiftHigh = 505;
constexpr int kBonusGiftOneIn = 9;
constexpr int kMaxVisited = 999;   // items one walk over the store visits at most
constexpr int kSmallestGroup = 3;  // the glass's size histogram starts at groups of three

static int roll(int lo, int hi) { return support::randomInRange(lo, hi); }

bool questTabShown() { return campaign.roundPhase == 1 && campaign.winsAtFence <= 1; }

// Works as a toggle: a call with the panel open closes it. Each opening draws new offers and
// clears the choice, so another quest can be taken. Outside phase 1 nothing happens, and after two
// wins at the fence the call is refused with a sound.
void openQuestPanel() {
  if (campaign.roundPhase != 1) return;
  if (campaign.winsAtFence > 1) {
    playCampaignSound(kSoundRefused);
    campaignView.questOpen = false;
    return;
  }
  if (campaignView.questOpen) {
    campaignView.questOpen = false;
    playCampaignSound(kSoundPanelClosed);
    return;
  }
  campaignView.questOpen = true;
  campaignView.select = SelectTarget::questPanel;
  drawQuestOffers();
  hideWorkshopPanels(kTabQuest);
  playCampaignSound(kSoundPanelOpened);
}

// Puts 1, 2 and 3 in turn at a drawn place or, if that is taken, beside it, left before right. If
// 2 is drawn three times, 1 lands in the middle, 2 on the left and 3 on the right: offers 602,
// 601, 603.
void drawQuestOffers() {
  int place[4] = {};  // place[1..3]; 0 = empty
  for (int i = 1; i <= 3; ++i) {
    int r = roll(1, 3);
    if (place[r] == 0) {
      place[r] = i;
    } else if (r >= 2 && place[r - 1] == 0) {
      place[r - 1] = i;
    } else if (r < 3 && place[r + 1] == 0) {
      place[r + 1] = i;
    } else if (roll(0, 1) == 1) {
      // Reached when an end place was drawn and its neighbour is taken too. At most two places are
      // filled by now, so the search meets an empty one before leaving 1..3.
      int k = 1;
      while (place[k] != 0) ++k;
      place[k] = i;
    } else {
      int k = 3;
      while (place[k] != 0) --k;
      place[k] = i;
    }
  }
  for (int k = 0; k < 3; ++k) questState.questOffers[k] = 600 + place[k + 1];
  questState.questChoice = 0;
}

// The hero's quests of one id (0 = every quest), belt then bag, as references: fulfilling one
// removes items and may add a bonus that shifts the belt, so each is resolved again before use.
struct QuestList {
  ItemRef refs[kPoolSize];
  int count = 0;
};

static void collectQuests(int id, QuestList& out) {
  out.count = 0;
  StoreCursor cursor;
  for (int visited = 0; visited < kMaxVisited && out.count < kPoolSize; ++visited) {
    ItemRecord* item = nextItem(heroStore, cursor);
    if (!item) break;
    if (item->itemClass == kClassQuest && (id == 0 || item->id == id)) out.refs[out.count++] = refTo(item);
  }
}

// Accepts one row per drawing of offers. Held quests go before the new one is added; collected
// afterwards, the new one would be removed with them.
void takeQuest(int row) {
  if (questState.questChoice != 0 || row < 1 || row > 3) return;
  questState.questChoice = row;
  QuestList held;
  collectQuests(0, held);
  for (int k = 0; k < held.count; ++k)
    if (ItemRecord* quest = resolve(held.refs[k], heroStore)) removeItem(heroStore, quest, 0);
  addItem(heroStore, questState.questOffers[row - 1], 0, 0, 0);
  campaign.coins -= campaignSettings.questPrice;
}

void checkSearchQuests() {
  QuestList quests;
  collectQuests(kQuestSearch, quests);
  for (int k = 0; k < quests.count; ++k) {
    ItemRecord* quest = resolve(quests.refs[k], heroStore);
    if (!quest) continue;
    int target = quest->mark;
    int need = quest->cap;
    int owned = countById(heroStore, target, need, true, false);
    if (owned < need) {
      // Overwritten rather than added to, so the counter drops again when items leave the store.
      // With two of three owned the slot label reads Q:2/3.
      quest->level = owned;
      continue;
    }
    removeById(heroStore, target, need, true);
    support::logMessage("\n %s (%s)", "Квэст-поиск исполнен"_cp, itemName(target));
    removeItem(heroStore, quest, 0);
    creditQuest(campaignSettings.questReward);
    postNotice(kQuestNoticeMs, 0, "Квэст-предметы найдены"_cp);
  }
}

// Called by grantReward for each win, normal or furious. A quest advances only if its mark is the
// beaten enemy; with a cap of 3 the third such win completes it.
void countHunt() {
  QuestList quests;
  collectQuests(kQuestHunt, quests);
  for (int k = 0; k < quests.count; ++k) {
    ItemRecord* quest = resolve(quests.refs[k], heroStore);
    if (!quest || quest->mark != campaign.enemy) continue;
    quest->level += 1;
    if (quest->level < quest->cap) continue;
    support::logMessage("\n %s (%s)", "Квэст-охота исполнен"_cp, itemName(quest->mark));
    removeItem(heroStore, quest, 0);
    creditQuest(campaignSettings.questReward);
    postNotice(kQuestNoticeMs, 0, "Квэст-охоты исполнен"_cp);
  }
}

// Groups of exactly size cubes collected at once in the glass game just played. The last bucket
// of the histogram holds every larger group together, so it answers for no exact size.
static int groupsOfExactly(int size) {
  int index = size - kSmallestGroup;
  if (index < 0 || index >= glass::kHistogramBuckets - 1) return 0;
  return glass::histogramCount(glass::game.sizeHistogramGame, index);
}

void checkFenceQuests() {
  QuestList quests;
  collectQuests(kQuestFence, quests);
  for (int k = 0; k < quests.count; ++k) {
    ItemRecord* quest = resolve(quests.refs[k], heroStore);
    if (!quest) continue;
    int groups = groupsOfExactly(quest->cap);
    if (groups <= 0) continue;
    support::logMessage("\n %s %d) %s %d", "Квэст-ограды исполнен (за раз"_cp, quest->cap, "было"_cp, groups);
    removeItem(heroStore, quest, 0);
    creditQuest(campaignSettings.questReward);
    postNotice(kQuestNoticeMs, 0, "Квэст-ограды исполнен"_cp);
  }
}

// Once the rewarded quests are used up only a notice is posted: no coins, points or gift, and
// questsDone stays as it was.
void creditQuest(int reward) {
  if (campaign.rewardedQuestsLeft < 1) {
    postNotice(kNoGainNoticeMs, kSoundCredited, "Квэст-зачёт (выгоды нет)"_cp);
    return;
  }
  campaign.questsDone += 1;
  campaign.rewardedQuestsLeft -= 1;
  campaign.coins += reward;
  campaign.points += reward;
  // The gift is drawn first, then a 1 in 9 chance decides whether it is handed over. Without one
  // gift becomes 0, which itemName answers with "x", so the notice ends in "+x)".
  int gift = roll(kBonusGiftLow, kBonusGiftHigh);
  // A gift the store cannot take (its pool exhausted) is not announced.
  if (roll(0, kBonusGiftOneIn - 1) != 0 || !addItem(heroStore, gift, 0, 0, 0)) gift = 0;
  char text[kNoticeTextBytes];
  std::snprintf(text, sizeof text, "%s (+%d  +%s)", "Квэст-зачёт"_cp, reward, itemName(gift));
  postNotice(kCreditNoticeMs, kSoundCredited, text);
}

// Hides the kinds until a row is taken, except from hero 2. After the choice all three names show,
// not just the chosen one.
void questRowText(int row, char* out, int size) {
  if (size <= 0) return;
  if (row < 1 || row > 3) {
    out[0] = '\0';
    return;
  }
  bool kindsShown = questState.questChoice != 0 || campaign.hero == kHeroSeesKinds;
  std::snprintf(out, size, "%s", kindsShown ? itemName(questState.questOffers[row - 1]) : "zадание"_cp);
}

bool questRowDimmed(int row) { return row != questState.questChoice; }

void questRowTooltip(char* out, int size) {
  if (size <= 0) return;
  std::snprintf(out, size, "%d %s %d %s", campaignSettings.questPrice, "плати - заработай"_cp,
                campaignSettings.questReward, "(условия на предмете)"_cp);
}

const char* questNote(int line) {
  switch (line) {
    case 1: return "Авто-зачёт - следи за счётчиком."_cp;
    case 2: return "Новый выбор стирает старый квэст"_cp;
    case 3: return "Выбирай наугад одну из строк."_cp;
    default: return "";
  }
}

const char* questPanelTitle() { return "попутные квэсты"_cp; }

void dumpQuests(support::DumpWriter& w) {
  support::dumpInts(w, "campaign.quest.offers", questState.questOffers, 3);
  support::dumpInt(w, "campaign.quest.choice", questState.questChoice);
}

}  // namespace campaign
