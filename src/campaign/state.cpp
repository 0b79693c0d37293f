// SPDX-FileCopyrightText: 2026 The br-ROVKA developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The campaign state record, the screen's view of it, and the notice stack.
#include "campaign/state.h"

#include <cstdio>
#include <cstring>

#include "campaign/sounds.h"
#include "support/log.h"
#include "support/random.h"
#include "ui/animated.h"

namespace campaign {

CampaignState campaign;
CampaignView campaignView;

static void copyText(char (&into)[kNoticeTextBytes], const char* text) {
  std::snprintf(into, sizeof into, "%s", text ? text : "");
}

void postNotice(int durationMs, int sound, const char* text, const char* mask) {
  support::logMessage("\n  %s", text ? text : "");
  Notice* slots = campaign.notices;
  int slot = 0;
  while (slot < kNoticeSlots && slots[slot].remainingMs > 0) ++slot;
  bool playSound = sound > 0;
  if (slot == kNoticeSlots) {
    // All four are shown: the oldest leaves, the newer three move up, the new one comes last.
    playSound = playSound && support::randomInRange(0, 1) == 1;
    std::memmove(&slots[0], &slots[1], sizeof(Notice) * (kNoticeSlots - 1));
    slot = kNoticeSlots - 1;
  }
  Notice& n = slots[slot];
  n = Notice{};
  n.remainingMs = durationMs > 0 ? durationMs : 1;
  copyText(n.text, text);
  copyText(n.mask, mask);
  // Slots 2 and 3 sound on the second and third interface sources, the others on the first.
  int source = slot == 1 ? kSourceSecond : slot == 2 ? kSourceThird : kSourceFirst;
  if (playSound) playCampaignSound(sound, source);
}

void countDownNotices() {
  for (Notice& n : campaign.notices) ui::countDown(n.remainingMs);
}

}  // namespace campaign
