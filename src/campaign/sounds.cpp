// SPDX-FileCopyrightText: 2026 The br-ROVKA developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The campaign's sounds through their hook, or on the three audio sources.
#include "campaign/sounds.h"

#include "audio/audio.h"

namespace campaign {

CampaignSoundHook campaignSoundHook = nullptr;

void playCampaignSound(const CampaignSound& s) {
  if (campaignSoundHook) {
    campaignSoundHook(s);
    return;
  }
  unsigned& source = s.source == kSourceSecond  ? audio::sound.sourceLeft
                     : s.source == kSourceThird ? audio::sound.sourceRight
                                                : audio::sound.sourceCentre;
  audio::playSound(source, s.number, 0, s.gain, s.pitchLow, s.pitchHigh, s.pitchSteps);
}

void playCampaignSound(int number, int source) {
  CampaignSound s;
  s.number = number;
  s.source = source;
  playCampaignSound(s);
}

}  // namespace campaign
