// Between rounds: the shop (one purchase a round), the workshop tabs and their three panels, the
// smith (forging a level with a sacrifice and powder), the jeweler (marks) and the lucky numbers
// behind the percent rolls.
#pragma once

#include "campaign/store.h"

namespace support {
struct DumpWriter;
}

namespace campaign {

struct SmithState {
  ItemRef forgeTarget;
  ItemRef forgeSacrifice;
  int forgePowder = 0;
  int forgeResult = 0;
  int forgeDisplayMs = 0;
};
struct JewelerState {
  ItemRef jewelerItem;
  int jewelerResult = 0;
  int jewelerDisplayMs = 0;
};
struct LuckyNumbers {
  int luckyA = 0;    // 8..24
  int luckyB = 0;    // 4..16
  int luckyC = 0;    // 2..8
  int redrawMs = 0;  // countdown to the next drawing; 0 = due
};
extern SmithState smith;
extern JewelerState jeweler;
extern LuckyNumbers lucky;

inline constexpr int kShopRows = 6;  // five stock rows and "закрыть"
inline constexpr int kWorkshopCells = 4;
// The workshop tabs 1..3.
inline constexpr int kTabSmith = 1;
inline constexpr int kTabJeweler = 2;
inline constexpr int kTabQuest = 3;

enum class IdentifyMode { free, coins, again };

// Shop.
bool shopButtonShown();
void openShop();
void buy(int row);
// The item shown in shop row 1..5, or null.
ItemRecord* shopRowItem(int row);
void shopRowText(int row, char* out, int size);
void shopRowTooltip(int row, char* out, int size);

// Workshop tabs: shown in phase 1 (the quest tab also needs winsAtFence <= 1); a click toggles its
// panel. Each panel's close button.
bool workshopTabShown(int tab);
void clickWorkshopTab(int tab);
void closeWorkshopPanel(int tab);
// Hides every panel but keptTab's (0 = all); a hidden smith forgets the powder added.
void hideWorkshopPanels(int keptTab);
const char* workshopTabCaption(int tab);
const char* workshopTabTooltip(int tab);

// Smith.
int powderLimit(int level);
int baseForgeChance(int levelToReach);
void smithClick(int cell);
int forgeChance(const ItemRecord* target, const ItemRecord* sacrifice, int powder);
int forge(ItemRecord* target, ItemRecord* sacrifice, int powder);
bool percentRoll(int n);
// Cell 1..4: its text, its note, its tooltip (null for none), whether it is dimmed.
void smithCellText(int cell, char* out, int size);
const char* smithCellNote(int cell);
const char* smithCellTooltip(int cell);
bool smithCellDimmed(int cell);
// The chosen target and sacrifice as they are now (null when none or no longer the hero's).
ItemRecord* smithTarget();
ItemRecord* smithSacrifice();

// Jeweler.
void jewelerClick(int cell);
int identify(ItemRecord* item, IdentifyMode mode);
void jewelerCellText(int cell, char* out, int size);
const char* jewelerCellNote(int cell);
const char* jewelerCellTooltip(int cell);
bool jewelerCellDimmed(int cell);
// The chosen item as it is now (null when none or no longer the hero's).
ItemRecord* jewelerChosen();

// The lucky numbers drawn in the order C, B, A.
void drawLuckyNumbers();
// Campaign tick: the smith's and jeweler's result displays counted down, the lucky numbers
// redrawn when their countdown ran out (the first frame draws them).
void tickWorkshops();

// campaign.smith.<field>, campaign.jeweler.<field>, campaign.lucky.<A|B|C>.
void dumpWorkshops(support::DumpWriter& w);

}  // namespace campaign
