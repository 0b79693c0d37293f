// Quests: the offers drawn when the quest panel opens, taking one blindly, and the automatic
// fulfilment of search, hunt and fence quests, of which the first three pay.
#pragma once

namespace support {
struct DumpWriter;
}

namespace campaign {

struct QuestPanel {
  int questOffers[3] = {};  // quest ids of rows 1..3
  int questChoice = 0;      // 0, or the row taken since the offers were drawn
};
extern QuestPanel questState;  // not "questPanel": SelectTarget::questPanel would shadow it

// The "квэст" tab: shown in phase 1 while winsAtFence <= 1.
bool questTabShown();
void openQuestPanel();
// A permutation of 1, 2, 3 by the placing rule; offers = 600 + each.
void drawQuestOffers();
void takeQuest(int row);
void checkSearchQuests();
void countHunt();
void checkFenceQuests();
void creditQuest(int reward);

// Offer row 1..3: its text, whether it is dimmed, its tooltip; the panel's note lines 1..3.
void questRowText(int row, char* out, int size);
bool questRowDimmed(int row);
void questRowTooltip(char* out, int size);
const char* questNote(int line);
const char* questPanelTitle();

// campaign.quest.offers <a> <b> <c>, campaign.quest.choice <row>.
void dumpQuests(support::DumpWriter& w);

}  // namespace campaign
