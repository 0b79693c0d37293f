// The campaign's part of the state dump: each module writes its own records.
#include "campaign/dump.h"

#include "campaign/store.h"

namespace campaign {

void writeCampaignDump(support::DumpWriter& w) { dumpStores(w); }

}  // namespace campaign
