// The one campaign state record, the campaign's prices, the notices every campaign rule posts,
// what the campaign screen is asked to show (its dialogs and where the keyboard selection goes),
// and the fences: the hero's choice, the start and end of a campaign glass, the coin top-up and
// the loss condition. The campaign keeps its state in memory only.
#pragma once

#include "campaign/store.h"

namespace support {
struct DumpWriter;
}

namespace campaign {

// Prices and timings; nothing changes them at run time.
struct CampaignSettings {
  int roundPrice = 1;
  int lossPenalty = 10;
  int fenceGlassPrice = 5;
  int runPastPrice = 2;
  int fleePrice = 3;
  int manoeuvrePrice = 1;
  int furyPrice = 4;
  int questPrice = 3;
  int questReward = 25;
  int jewelerCoinPrice = 10;
  int jewelerAgainPrice = 20;
  int topUpStep = 10;
  int resultFadeTotalMs = 1200;
  int workshopResultMs = 4000;
  int luckyRedrawMs = 8000;
};
inline constexpr CampaignSettings campaignSettings{};

inline constexpr int kNoticeSlots = 4;
inline constexpr int kNoticeTextBytes = 128;  // at most 127 bytes and the terminator

// One line of the notice stack; remainingMs 0 = a free slot.
struct Notice {
  int remainingMs = 0;
  char text[kNoticeTextBytes] = {};
  char mask[kNoticeTextBytes] = {};  // optional colour mask of the text drawing, "" = none
  int x = 0, y = 0, font = 0;        // where the screen last drew it
};

inline constexpr int kLairFence = 6;

struct CampaignState {
  int coins = 50;
  int rewardedQuestsLeft = 3;
  int roundPhase = 1;  // 1 between rounds, 2 situation shown, 3 final stage of the round
  int roundNumber = 1;
  int fence = 0;  // 0 before the warm-up glass, 1..5 ordinary fences, 6 the lair
  int winsAtFence = 0;
  bool fenceLost = false;
  int points = 0;
  int questsDone = 0;
  int donated = 0;
  int hero = 0;  // 1..5
  bool victory = false;
  int fenceEnemies[3] = {};  // first, second, third enemy type of the current fence
  int enemy = 0;
  int enemyBonus = 0;
  int roundCondition = 0;
  int heroBonus = 0;
  ItemRef heroBonusItem;
  bool heroBonusLocked = false;
  ItemRef fenceBonusItem;
  int poisonRounds = 0;
  int forceVerdict = 0;  // -1 hero stronger, 0 equal, 1 hero weak
  int enemyAttack = 1;
  int enemyDefence = 0;
  int heroAttack = 1;
  int heroDefence = 0;
  int outcome = 0;  // 1..7 of the last round
  int lastWin = 0;  // 0 none, 1 won, 2 won furiously in the last round
  int resultFadeMs = 1200;
  int shopRound = 0;
  int smithRound = 0;
  int jewelerRound = 0;
  Notice notices[kNoticeSlots];
};
extern CampaignState campaign;

// Widgets the rules move the keyboard selection to; the screen resolves them.
enum class SelectTarget {
  none,
  defaultWidget,  // the campaign screen's default: the round button
  roundButton,
  firstBagSlot,
  fenceRow,  // the fence row of the current fence (the first row while fence is 0)
  shopLastRow,
  questPanel,
  jewelerPanel,
  smithPanel,
  questTab,
  jewelerTab,
  smithTab,
  resultOk,
};

// What the screen shows that the rules decide; the screen applies it to its widgets each frame.
struct CampaignView {
  bool shopOpen = false;
  bool smithOpen = false;
  bool jewelerOpen = false;
  bool questOpen = false;
  bool resultShown = false;                  // the round result panel (its OK button once resultFadeMs ran out)
  SelectTarget select = SelectTarget::none;  // a move of the keyboard selection asked for
};
extern CampaignView campaignView;

// Shows text for durationMs in the first free notice slot and logs it; sound > 0 plays on the
// interface source of the slot taken. With all four busy the oldest is dropped and the sound
// plays only half of the time. text and mask are Windows-1251 (mask may be null).
void postNotice(int durationMs, int sound, const char* text, const char* mask = nullptr);
// Counts the notices down by frameMs; a notice whose time runs out frees its slot.
void countDownNotices();

// The state of a program start: every record fresh, the stores set up, no hero yet.
void resetCampaign();

// Hero card 1..5 clicked: the hero's kit and coins, 1 or 2 бусинка, the warm-up glass.
void chooseHero(int cardIndex);
// A campaign glass starts: the glass screen shown, variant 7.
void startCampaignGlass();
// A fence row clicked.
void startFenceGlass();
// The fence-highlight button beside the bag.
void clickFenceHighlight();
// The player left a finished campaign glass (the glass engine's hook).
void finishCampaignGlass();
// The second row of the coins panel.
void topUpCoins();
bool isCampaignLost();
// The donor's rank word for donated.
const char* rankWord(int donated);
// Once per campaign frame before drawing: notices, the workshops' displays, the lucky numbers,
// the search quests.
void campaignTick();
// The glass engine's campaign hooks (fence, hero, the fence glass's Тормоз, the hand-over back).
void installCampaignGlassHooks();

// Status texts of the campaign screen (Windows-1251 into out): round panel rows 1..4, coins panel
// rows 1..3, each with its tooltip (null when it has none), and the forces readout between rounds.
void roundPanelText(int row, char* out, int size);
const char* roundPanelTooltip(int row);
void coinsPanelText(int row, char* out, int size);
const char* coinsPanelTooltip(int row);
void forcesReadout(char* out, int size);
// Fence rows 1..6: the label "ограда%d", its tooltip, and whether the labels blink (a fence may be
// stormed).
void fenceRowLabel(int row, char* out, int size);
const char* fenceTooltip(int row);
bool fencesBlink();
// The last-win marker: 0 hidden, 1 yellow, 2 magenta-red, and its tooltip.
const char* lastWinTooltip();

// campaign.<field> <value> for every field, campaign.notice.<slot> <ms> <text>, and the view.
void dumpCampaignState(support::DumpWriter& w);

}  // namespace campaign
