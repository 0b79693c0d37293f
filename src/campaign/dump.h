// The campaign's records in the harness state dump.
#pragma once

namespace support {
struct DumpWriter;
}

namespace campaign {

void writeCampaignDump(support::DumpWriter& w);

}  // namespace campaign
