// The campaign's per-frame bookkeeping and the fresh state of a program start.
#include "campaign/items.h"
#include "campaign/quests.h"
#include "campaign/state.h"
#include "campaign/store.h"
#include "campaign/workshops.h"

namespace campaign {

void campaignTick() {
  countDownNotices();
  tickWorkshops();
  checkSearchQuests();
}

void resetCampaign() {
  campaign = CampaignState{};
  campaignView = CampaignView{};
  smith = SmithState{};
  jeweler = JewelerState{};
  lucky = LuckyNumbers{};
  questState = QuestPanel{};
  resetCatalogue();
  setUpStores();
  campaign.resultFadeMs = campaignSettings.resultFadeTotalMs;
}

}  // namespace campaign
