// The campaign's part of the state dump: each module writes its own records.
#include "campaign/dump.h"

namespace campaign {

void writeCampaignDump(support::DumpWriter&) {}

}  // namespace campaign
