// The shop, the workshop tabs and panels, the smith, the jeweler and the lucky numbers.
#include "campaign/workshops.h"

#include <cstdio>

#include "campaign/quests.h"
#include "campaign/sounds.h"
#include "campaign/state.h"
#include "support/dump.h"
#include "support/random.h"
#include "support/text.h"
#include "ui/animated.h"

namespace campaign {

// Gives the player one purchase, one forging and one identification per round, and writes the
// texts of the cells that offer them. A click on a choosing cell turns the hero's selected item
// into a serial-checked reference; a later click on an action cell resolves it again, so an item
// that has left the store counts as not chosen. The outcome is kept as a result plus a display
// countdown, which the cell texts read and tickWorkshops runs down. Each service closes itself by
// copying campaign.roundNumber into its own round field. Forging rolls go through percentRoll,
// which depends partly on the lucky numbers redrawn by the tick.
SmithState smith;
JewelerState jeweler;
LuckyNumbers lucky;

// Sounds of the shop and the workshops.
constexpr int kSoundRefused = 6;
constexpr int kSoundPanelClosed = 7;  // also a refused choice that starts the "не идёт" display
constexpr int kSoundNotPaid = 8;      // the jeweler's refusal: no mark to redo, already marked, no coins
constexpr int kSoundForgeFailed = 9;
constexpr int kSoundChosen = 10;
constexpr int kSoundPanelOpened = 11;

constexpr int kForgeFailedNoticeMs = 2500;
// In percentage points, like the powder bonus below: both are added to or taken from the base
// chance, not multiplied with it.
constexpr int kNoMatchPenalty = 25;
constexpr int kPercentPerPowder = 10;
constexpr int kLowestMarkedQuality = 2;  // grey (quality 1) equipment gets no mark

// The lucky numbers' ranges.
constexpr int kLuckyALow = 8, kLuckyAHigh = 24;
// The top of each range must fit the smallest draw that unitsTest compares it with: A up to 24
// against 33, B up to 16 against 16, C up to 8 against 11. A higher top would make some lucky
// numbers impossible to hit.
constexpr int kLuckyBLow = 4, kLuckyBHigh = 16;
constexpr int kLuckyCLow = 2, kLuckyCHigh = 8;

// The tests below count on both ends being drawn: roll(1, 2) is compared with 1 in some places and
// with 2 in others.
static int roll(int lo, int hi) { return support::randomInRange(lo, hi); }

// A stale reference is not cleared here; it just resolves to null, and the next click on its cell
// chooses anew.
ItemRecord* smithTarget() { return resolve(smith.forgeTarget, heroStore); }
ItemRecord* smithSacrifice() { return resolve(smith.forgeSacrifice, heroStore); }
ItemRecord* jewelerChosen() { return resolve(jeweler.jewelerItem, heroStore); }

// Shop.

bool shopButtonShown() { return campaign.roundPhase == 1 && campaign.shopRound != campaign.roundNumber; }

void openShop() {
  if (!shopButtonShown()) return;
  campaignView.shopOpen = true;
  campaignView.select = SelectTarget::shopLastRow;
}

ItemRecord* shopRowItem(int row) {
  // Row 6 is turned away although the shop's bag list has a slot 6, because that row is the
  // closing one.
  if (row < 1 || row >= kShopRows) return nullptr;
  return itemAt(shopStore, kListBag, row);
}

void shopRowText(int row, char* out, int size) {
  if (size <= 0) return;
  if (row == kShopRows) {
    std::snprintf(out, size, "%s", "закрыть"_cp);
    return;
  }
  const ItemRecord* item = shopRowItem(row);
  std::snprintf(out, size, "%s", item ? itemName(item->id) : "");
}

void shopRowTooltip(int row, char* out, int size) {
  if (size <= 0) return;
  if (row == kShopRows) {
    std::snprintf(out, size, "%s", "Закрыть и не тратить монет"_cp);
    return;
  }
  const ItemRecord* item = shopRowItem(row);
  if (item)
    std::snprintf(out, size, "%s (%s%d)", itemDescription(item->id), "цена"_cp, item->price);
  else
    out[0] = '\0';
}

// The shop closes whatever happens next. The closing row needs no branch of its own: shopRowItem
// gives null for row 6, so nothing is paid. A stackable is added with count 0, which means a full
// stack.
void buy(int row) {
  campaignView.shopOpen = false;
  campaignView.select = SelectTarget::firstBagSlot;
  if (campaign.shopRound == campaign.roundNumber) return;
  const ItemRecord* item = shopRowItem(row);
  if (!item || item->price <= 0 || campaign.coins < item->price) return;
  int id = item->id;
  int price = item->price;
  // A container is charged and the round closed before openContainer runs; its own record is not
  // added to the hero's store here.
  if (item->container) {
    campaign.coins -= price;
    campaign.shopRound = campaign.roundNumber;
    openContainer(id);
    return;
  }
  // The shop's stock never runs out: the hero gets a new item of the same id. An addition the
  // store refuses (its pool exhausted) is not paid for.
  if (!addItem(heroStore, id, 0, 0, 0)) return;
  campaign.coins -= price;
  // Set only after a successful purchase, so after a refusal shopButtonShown still answers true in
  // the same round.
  campaign.shopRound = campaign.roundNumber;
}

// Workshop tabs.

static bool* panelFlag(int tab) {
  // The null for an unknown number doubles as the validity check of the callers.
  switch (tab) {
    case kTabSmith: return &campaignView.smithOpen;
    case kTabJeweler: return &campaignView.jewelerOpen;
    case kTabQuest: return &campaignView.questOpen;
    default: return nullptr;
  }
}

// Every number other than the smith's and the jeweler's falls through to the quest panel, so
// callers check the tab with panelFlag first.
static SelectTarget panelTarget(int tab) {
  return tab == kTabSmith     ? SelectTarget::smithPanel
         : tab == kTabJeweler ? SelectTarget::jewelerPanel
                              : SelectTarget::questPanel;
}

static SelectTarget tabTarget(int tab) {
  return tab == kTabSmith     ? SelectTarget::smithTab
         : tab == kTabJeweler ? SelectTarget::jewelerTab
                              : SelectTarget::questTab;
}

bool workshopTabShown(int tab) {
  if (tab == kTabQuest) return questTabShown();
  return (tab == kTabSmith || tab == kTabJeweler) && campaign.roundPhase == 1;
}

// A panel hidden by any way: the smith forgets the powder added (its tooltip promises that
// closing the dialog cancels it).
static void hidePanel(int tab) {
  bool* flag = panelFlag(tab);
  if (!flag) return;
  *flag = false;
  // The powder was only counted, never taken from the store, so there is nothing to give back. The
  // chosen target and sacrifice stay chosen.
  if (tab == kTabSmith) smith.forgePowder = 0;
}

void hideWorkshopPanels(int keptTab) {
  // Relies on the tab numbers being consecutive from kTabSmith to kTabQuest.
  for (int tab = kTabSmith; tab <= kTabQuest; ++tab)
    if (tab != keptTab) hidePanel(tab);
}

void clickWorkshopTab(int tab) {
  if (campaign.roundPhase != 1) return;
  if (tab == kTabQuest) {
    openQuestPanel();
    return;
  }
  bool* flag = panelFlag(tab);
  if (!flag) return;
  // Closing by a second click leaves campaignView.select alone, while closeWorkshopPanel moves it
  // to the tab.
  if (*flag) {
    hidePanel(tab);
    playCampaignSound(kSoundPanelClosed);
    return;
  }
  // Hidden first so that two panels are not open together; going from the smith to the jeweler
  // therefore also drops the added powder.
  hideWorkshopPanels(tab);
  *flag = true;
  campaignView.select = panelTarget(tab);
  playCampaignSound(kSoundPanelOpened);
}

void closeWorkshopPanel(int tab) {
  if (!panelFlag(tab)) return;
  hidePanel(tab);
  playCampaignSound(kSoundPanelClosed);
  campaignView.select = tabTarget(tab);
}

const char* workshopTabCaption(int tab) {
  switch (tab) {
    case kTabSmith: return "кузня"_cp;
    case kTabJeweler: return "ювелир"_cp;
    case kTabQuest: return "квэст"_cp;
    default: return "";
  }
}

const char* workshopTabTooltip(int tab) {
  switch (tab) {
    case kTabSmith: return "Несколько предметов, ради одного сильного"_cp;
    case kTabJeweler: return "Опознать предмет, чтобы повысить его эфективность"_cp;
    case kTabQuest: return "Взять квэст на попутное исполнение"_cp;
    default: return "";
  }
}

// Smith.

int powderLimit(int level) {
  // Level 1 is within the accepted range yet yields 0, so a level 1 item takes no powder at all.
  // Level 6 takes the most, 7.
  static constexpr int kLimit[] = {0, 0, 1, 2, 4, 6, 7, 5, 3};  // by level 0..8
  if (level < 1 || level > 8) return 0;
  return kLimit[level];
}

int baseForgeChance(int levelToReach) {
  // Indexed by the level after forging, not the current one: a level 1 target reads entry 2, which
  // is 90.
  static constexpr int kChance[] = {0, 0, 90, 84, 76, 60, 50, 24, 8, 2};  // by level 0..9
  if (levelToReach < 2 || levelToReach > 9) return 0;
  return kChance[levelToReach];
}

// Both parts are needed: forgeResult keeps its value after the countdown ends, and a running
// countdown with result 0 means a refusal.
static bool smithShowsResult() { return smith.forgeDisplayMs > 0 && smith.forgeResult > 0; }

// Result 0 with a running display is how a refusal is stored. smithShowsResult stays false
// meanwhile, so the player can go on clicking during the message.
static void startSmithRefusal() {
  smith.forgeResult = 0;
  smith.forgeDisplayMs = campaignSettings.workshopResultMs;
  playCampaignSound(kSoundPanelClosed);
}

static void chooseForgeTarget() {
  ItemRecord* picked = selectedItem();
  if (!picked) {
    playCampaignSound(kSoundRefused);
    return;
  }
  if (picked->itemClass == kClassEquipment && picked->level < picked->cap) {
    smith.forgeTarget = refTo(picked);
    playCampaignSound(kSoundChosen);
  } else {
    startSmithRefusal();
  }
  // The selection is used up by a refusal as well, so another try needs a new selection.
  clearSelection();
}

// The target must not be null, since its quality is the upper limit for the sacrifice; smithClick
// checks that first. A stack of any size is accepted here, but forgeChance marks down one that is
// not full.
static void chooseForgeSacrifice(const ItemRecord* target) {
  ItemRecord* picked = selectedItem();
  if (!picked) {
    playCampaignSound(kSoundRefused);
    return;
  }
  // The target itself is no sacrifice: forging would release it and then raise its level.
  bool fits = picked != target && picked->itemClass != kClassQuest && picked->id != kItemPowder &&
              picked->quality <= target->quality;
  if (fits) {
    smith.forgeSacrifice = refTo(picked);
    playCampaignSound(kSoundChosen);
  } else {
    startSmithRefusal();
  }
  clearSelection();
}

// Powder in equipment slots is not counted, which matches the removal in forge. Counting stops at
// needed, so the result is only good for comparing with needed.
static int ownedPowder(int needed) { return countById(heroStore, kItemPowder, needed, false, false); }

// Cells 4 and 3 toggle their choice, cell 2 adds powder and cell 1 forges. While a result is
// shown, or once the round's forging is done, all cells refuse.
void smithClick(int cell) {
  if (smithShowsResult() || campaign.smithRound == campaign.roundNumber) {
    playCampaignSound(kSoundRefused);
    return;
  }
  ItemRecord* target = smithTarget();
  switch (cell) {
    case 4:
      if (target)
        smith.forgeTarget = {};
      else
        chooseForgeTarget();
      break;
    case 3:
      if (!target) break;
      if (smithSacrifice())
        smith.forgeSacrifice = {};
      else
        chooseForgeSacrifice(target);
      break;
    case 2:
      // Nothing leaves the store yet. With 2 powder added, the next click needs a limit of at
      // least 3 and 3 owned units.
      if (target && smith.forgePowder < powderLimit(target->level) &&
          ownedPowder(smith.forgePowder + 1) >= smith.forgePowder + 1)
        smith.forgePowder += 1;
      break;
    case 1:
      smith.forgeResult = forge(target, smithSacrifice(), smith.forgePowder);
      if (smith.forgeResult > 0)
        smith.forgeDisplayMs = campaignSettings.workshopResultMs;
      else
        postNotice(kForgeFailedNoticeMs, kSoundForgeFailed, "Кузня.. не получилось"_cp);
      // The choices, the powder and the round's attempt are used up whatever forge returned,
      // including a 0 for a missing target or sacrifice.
      smith.forgeTarget = {};
      smith.forgeSacrifice = {};
      smith.forgePowder = 0;
      campaign.smithRound = campaign.roundNumber;
      break;
    default: break;
  }
}

// For a level 4 target with 3 powder the base for level 5 is 60, plus 30 makes 90; a sacrifice
// that does not match lowers it to 65. The sum is not clamped: level 5 with 6 powder and a match
// gives 50 + 60 = 110, which percentRoll treats as certain.
int forgeChance(const ItemRecord* target, const ItemRecord* sacrifice, int powder) {
  if (!target || !sacrifice || powder < 0 || target->level >= target->cap) return 0;
  bool match =
      sacrifice->itemClass == kClassStackable ? sacrifice->count == kMaxStack : sacrifice->slotKind == target->slotKind;
  int limit = powderLimit(target->level);
  // Powder above the level's limit adds nothing to the chance.
  int fromPowder = (powder < limit ? powder : limit) * kPercentPerPowder;
  int chance = baseForgeChance(target->level + 1) + fromPowder;
  return match ? chance : chance - kNoMatchPenalty;
}

int forge(ItemRecord* target, ItemRecord* sacrifice, int powder) {
  if (!target || !sacrifice || target == sacrifice || powder < 0) {
    playCampaignSound(kSoundRefused);
    return 0;
  }
  if (target->level >= target->cap) return 0;
  // The stock is checked before any of it is removed, so a shortage costs neither powder nor
  // sacrifice. Past this point the powder is gone whether the roll succeeds or not.
  if (powder > 0) {
    if (ownedPowder(powder) < powder) return 0;
    removeById(heroStore, kItemPowder, powder, false);
  }
  // Must come before removeItem, because the match is read from the sacrifice's record, which is
  // released by the next line.
  int chance = forgeChance(target, sacrifice, powder);
  // Amount 0 takes the whole item, a full stack included, and it is lost on failure too.
  removeItem(heroStore, sacrifice, 0);
  if (chance > 0 && percentRoll(chance)) {
    target->level += 1;
    return target->level;
  }
  return 0;
}

// The tens test on n / 10: each "or" draws its next number only when the one before failed.
static bool tensTest(int d) {
  // With even draws 4 comes to 1/5 + 4/5 * 1/5 = 36 percent, and 9 to 1/2 + 1/2 * 36/100 = 68
  // percent. A zero lands in the default, so a chance below 10 rests on unitsTest alone.
  switch (d) {
    case 1: return roll(1, 10) == 2;
    case 2: return roll(1, 5) == 2;
    case 3: return roll(1, 3) == 2;
    case 4: return roll(1, 5) == 1 || roll(1, 5) == 5;
    case 5: return roll(1, 2) == 1;
    case 6: return roll(1, 2) == 2 || roll(1, 10) == 3;
    case 7: return roll(1, 2) == 1 || roll(1, 5) == 1;
    case 8: return roll(1, 2) == 1 || roll(1, 3) == 2;
    case 9: return roll(1, 2) == 2 || roll(1, 5) == 3 || roll(1, 5) == 4;
    default: return false;
  }
}

// The units test on n % 10 against the lucky numbers.
static bool unitsTest(int u) {
  // The size of the draw makes the hit chance roughly u percent: 4 draws from 25, which is 4
  // percent, and 7 draws from 14, about 7 percent.
  static constexpr int kRange[] = {0, 100, 50, 33, 25, 20, 16, 14, 12, 11};  // by u 0..9
  if (u < 1 || u > 9) return false;
  int luckyNumber = u <= 3 ? lucky.luckyA : u <= 6 ? lucky.luckyB : lucky.luckyC;
  // Before the first drawing the lucky numbers are 0, which a draw starting at 1 cannot match, so
  // the test fails.
  return roll(1, kRange[u]) == luckyNumber;
}

// For 65 it tries tensTest(6), and only if that fails unitsTest(5): 55 percent plus 5 percent of
// the remaining 45. The bounds settle 0 and 100 without a draw and keep the tens digit within
// 0..9.
bool percentRoll(int n) {
  if (n <= 0) return false;
  if (n >= 100) return true;
  return tensTest(n / 10) || unitsTest(n % 10);
}

void smithCellText(int cell, char* out, int size) {
  if (size <= 0) return;
  out[0] = '\0';
  const ItemRecord* target = smithTarget();
  // One refusal state serves cells 3 and 4; whether a target is chosen decides which of them shows
  // it.
  bool refusalShown = smith.forgeDisplayMs > 0 && smith.forgeResult == 0;
  switch (cell) {
    case 1:
      if (smithShowsResult())
        std::snprintf(out, size, "%s%d", "стало:"_cp, smith.forgeResult);
      else
        std::snprintf(out, size, "> %d%% <", forgeChance(target, smithSacrifice(), smith.forgePowder));
      break;
    case 2:
      if (smithShowsResult())
        std::snprintf(out, size, "%s%d", "стало:"_cp, smith.forgeResult);
      else
        std::snprintf(out, size, "+ %d/%d", smith.forgePowder, target ? powderLimit(target->level) : 0);
      break;
    case 3: {
      // A refused sacrifice shows "не идёт" in its own cell while the target stays chosen.
      const ItemRecord* sacrifice = smithSacrifice();
      if (sacrifice)
        std::snprintf(out, size, "%s", itemName(sacrifice->id));
      else if (refusalShown && target)
        std::snprintf(out, size, "%s", "не идёт"_cp);
      break;
    }
    case 4:
      if (target)
        std::snprintf(out, size, "%s", itemName(target->id));
      else if (refusalShown)
        std::snprintf(out, size, "%s", "не идёт"_cp);
      break;
    default: break;
  }
}

const char* smithCellNote(int cell) {
  switch (cell) {
    case 1: return "Жми, чтобы проверить комбинацию"_cp;
    case 2: return "Кликай здесь - добавляй Порошок"_cp;
    case 3: return "Кликни не нужный предмет, и сюда"_cp;
    case 4: return "<< Кликай шмотку, а потом сюда"_cp;
    default: return "";
  }
}

// Null, not an empty string, means that the cell has no tooltip, as for cells 3 and 4.
const char* smithCellTooltip(int cell) {
  if ((cell == 1 || cell == 2) && smithShowsResult()) return "Результат сковки шмотки"_cp;
  if (cell == 1) return "Применить комбинацию, чтобы усилить верхнюю шмотку"_cp;
  if (cell == 2) return "Потратить порошка (закрой диалог, чтобы отменить)"_cp;
  return nullptr;
}

// Only the two action cells are dimmed, although smithClick refuses all four once the round is
// used.
bool smithCellDimmed(int cell) { return (cell == 1 || cell == 2) && campaign.smithRound == campaign.roundNumber; }

// Jeweler.

static bool jewelerShowsResult() { return jeweler.jewelerDisplayMs > 0 && jeweler.jewelerResult > 0; }

static void chooseJewelerItem() {
  ItemRecord* picked = selectedItem();
  if (!picked) {
    playCampaignSound(kSoundRefused);
    return;
  }
  // Only the quality is checked. An item that already has a mark must get through, because
  // repeating an identification needs one.
  if (picked->quality < kLowestMarkedQuality) {
    jeweler.jewelerResult = 0;
    jeweler.jewelerDisplayMs = campaignSettings.workshopResultMs;
    playCampaignSound(kSoundPanelClosed);
  } else {
    jeweler.jewelerItem = refTo(picked);
    playCampaignSound(kSoundChosen);
  }
  clearSelection();
}

void jewelerClick(int cell) {
  if (jewelerShowsResult() || campaign.jewelerRound == campaign.roundNumber) {
    playCampaignSound(kSoundRefused);
    return;
  }
  if (cell == 4) {
    if (jewelerChosen())
      jeweler.jewelerItem = {};
    else
      chooseJewelerItem();
    return;
  }
  if (cell < 1 || cell > 3) return;
  IdentifyMode mode = cell == 1 ? IdentifyMode::again : cell == 2 ? IdentifyMode::coins : IdentifyMode::free;
  jeweler.jewelerResult = identify(jewelerChosen(), mode);
  // A result of 0 starts no display, whether the payment was refused or the free roll left the
  // item without a mark.
  if (jeweler.jewelerResult > 0) jeweler.jewelerDisplayMs = campaignSettings.workshopResultMs;
  // The choice and the round's attempt are used up even when identify refused.
  jeweler.jewelerItem = {};
  campaign.jewelerRound = campaign.roundNumber;
}

// The new mark of an identification by quality; the mark unchanged when the table gives none.
static int markFreely(int quality, int mark) {
  // Identify lets only unmarked items come here, so "unchanged" means still no mark. Quality 3
  // gets mark 2 in 1 of 20 cases, and half of the other 19 get mark 1; quality 4 and 5 always get
  // a mark.
  switch (quality) {
    case 2: return roll(1, 4) == 4 ? 1 : mark;
    case 3:
      if (roll(1, 20) == 7) return 2;
      return roll(1, 2) == 2 ? 1 : mark;
    case 4:
      if (roll(1, 10) == 6) return 3;
      return roll(1, 2) == 1 ? 2 : 1;
    case 5: return roll(1, 4) == 2 ? 3 : 2;
    default: return mark;
  }
}

// Serves both paid modes. A repeat replaces the old mark even with a lower one: quality 3 with
// mark 2 drops to 1 in three cases of four.
static int markPaid(int quality, int mark) {
  switch (quality) {
    case 2: return roll(1, 20) == 9 ? 2 : 1;
    case 3: return roll(1, 4) == 3 ? 2 : 1;
    case 4: return roll(1, 2) == 1 ? 3 : 2;
    case 5: return 3;
    default: return mark;
  }
}

// All or nothing: coins equal to the price are enough, and a refusal leaves them untouched.
static bool pay(int price) {
  if (campaign.coins < price) return false;
  campaign.coins -= price;
  return true;
}

int identify(ItemRecord* item, IdentifyMode mode) {
  if (!item) {
    playCampaignSound(kSoundRefused);
    return 0;
  }
  // Stands before any payment, so an item of too low quality costs nothing.
  if (item->quality < kLowestMarkedQuality) return 0;
  bool paid = mode != IdentifyMode::free;
  if (mode == IdentifyMode::again) {
    // The mark is tested before pay is called; the other way round, an item without a mark would
    // be charged and then refused. The branch below keeps the same order.
    if (item->mark <= 0 || !pay(campaignSettings.jewelerAgainPrice)) {
      playCampaignSound(kSoundNotPaid);
      return 0;
    }
  } else if (item->mark > 0 || (mode == IdentifyMode::coins && !pay(campaignSettings.jewelerCoinPrice))) {
    playCampaignSound(kSoundNotPaid);
    return 0;
  }
  item->mark = paid ? markPaid(item->quality, item->mark) : markFreely(item->quality, item->mark);
  return item->mark;
}

void jewelerCellText(int cell, char* out, int size) {
  if (size <= 0) return;
  out[0] = '\0';
  if (cell >= 1 && cell <= 3 && jewelerShowsResult()) {
    std::snprintf(out, size, "%s%d", "стало:"_cp, jeweler.jewelerResult);
    return;
  }
  switch (cell) {
    // The prices come from the same settings that identify charges, so text and cost cannot drift
    // apart.
    case 1: std::snprintf(out, size, "%s %d", "за"_cp, campaignSettings.jewelerAgainPrice); break;
    case 2: std::snprintf(out, size, "%s %d", "за"_cp, campaignSettings.jewelerCoinPrice); break;
    case 3: std::snprintf(out, size, "%s", "опознать"_cp); break;
    case 4:
      if (const ItemRecord* item = jewelerChosen())
        std::snprintf(out, size, "%s", itemName(item->id));
      else if (jeweler.jewelerDisplayMs > 0 && jeweler.jewelerResult == 0)
        std::snprintf(out, size, "%s", "не идёт"_cp);
      break;
    default: break;
  }
}

const char* jewelerCellNote(int cell) {
  switch (cell) {
    case 1: return "Самая сильная метка [ю3]"_cp;
    case 2: return "Зелёные часто получают [ю2]"_cp;
    case 3: return "Серые шмотки не получат метку"_cp;
    case 4: return "<< Кликай шмотку, а потом сюда"_cp;
    default: return "";
  }
}

const char* jewelerCellTooltip(int cell) {
  if (cell >= 1 && cell <= 3 && jewelerShowsResult()) return "Результат опознания предмета"_cp;
  switch (cell) {
    case 1: return "Опознать шмотку повторно"_cp;
    case 2: return "Опознать шмотку за монеты"_cp;
    case 3: return "Опознать шмотку бесплатно"_cp;
    default: return nullptr;
  }
}

bool jewelerCellDimmed(int cell) { return cell >= 1 && cell <= 3 && campaign.jewelerRound == campaign.roundNumber; }

// Lucky numbers and the tick.

void drawLuckyNumbers() {
  // Each line takes its own draw, so swapping lines would hand the numbers each other's draws.
  lucky.luckyC = roll(kLuckyCLow, kLuckyCHigh);
  lucky.luckyB = roll(kLuckyBLow, kLuckyBHigh);
  lucky.luckyA = roll(kLuckyALow, kLuckyAHigh);
}

void tickWorkshops() {
  ui::countDown(jeweler.jewelerDisplayMs);
  ui::countDown(smith.forgeDisplayMs);
  // A reset sets redrawMs back to 0 along with the numbers, so the next tick draws fresh ones.
  if (ui::countDownExpired(lucky.redrawMs)) {
    lucky.redrawMs = campaignSettings.luckyRedrawMs;
    drawLuckyNumbers();
  }
}

// Dump.

static void dumpRef(support::DumpWriter& w, const char* name, const ItemRef& ref) {
  const ItemRecord* item = resolve(ref, heroStore);
  // A stale reference is written as three zeros, the same as no choice.
  int values[3] = {item ? item->id : 0, item ? item->ownerList : 0, item ? item->ownerSlot : 0};
  support::dumpInts(w, name, values, 3);
}

void dumpWorkshops(support::DumpWriter& w) {
  dumpRef(w, "campaign.smith.forgeTarget", smith.forgeTarget);
  dumpRef(w, "campaign.smith.forgeSacrifice", smith.forgeSacrifice);
  support::dumpInt(w, "campaign.smith.forgePowder", smith.forgePowder);
  support::dumpInt(w, "campaign.smith.forgeResult", smith.forgeResult);
  support::dumpInt(w, "campaign.smith.forgeDisplayMs", smith.forgeDisplayMs);
  dumpRef(w, "campaign.jeweler.jewelerItem", jeweler.jewelerItem);
  support::dumpInt(w, "campaign.jeweler.jewelerResult", jeweler.jewelerResult);
  support::dumpInt(w, "campaign.jeweler.jewelerDisplayMs", jeweler.jewelerDisplayMs);
  // The countdown to the next drawing is not part of the dump.
  support::dumpInt(w, "campaign.lucky.A", lucky.luckyA);
  support::dumpInt(w, "campaign.lucky.B", lucky.luckyB);
  support::dumpInt(w, "campaign.lucky.C", lucky.luckyC);
}

}  // namespace campaign
