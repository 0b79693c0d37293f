// SPDX-FileCopyrightText: 2026 The br-ROVKA developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The campaign's records in the harness state dump.
#pragma once

namespace support {
struct DumpWriter;
}

namespace campaign {

void writeCampaignDump(support::DumpWriter& w);

}  // namespace campaign
