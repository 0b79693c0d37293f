// The campaign's part of the state dump: each module writes its own records.
#include "campaign/dump.h"

#include "campaign/quests.h"
#include "campaign/state.h"
#include "campaign/store.h"
#include "campaign/workshops.h"

namespace campaign {

void writeCampaignDump(support::DumpWriter& w) {
  dumpCampaignState(w);
  dumpStores(w);
  dumpWorkshops(w);
  dumpQuests(w);
}

}  // namespace campaign
