// The campaign screen's drawing.
#include "campaign/screen.h"

namespace campaign {

const CampaignScreenCallbacks campaignScreenCallbacks{};

}  // namespace campaign
