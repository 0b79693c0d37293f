// SPDX-FileCopyrightText: 2026 The br-ROVKA developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The campaign's sounds: every click and notice asks for a sound number on one of the three
// interface sources. The logic never touches the sound device itself; it goes through one hook
// that plays on the audio sources (the default) or that a test replaces to hear what was asked.
#pragma once

namespace campaign {

// The interface sources: first = centre, second = left, third = right.
inline constexpr int kSourceFirst = 1;
inline constexpr int kSourceSecond = 2;
inline constexpr int kSourceThird = 3;

// The values every campaign interface sound uses unless a rule says otherwise.
inline constexpr float kInterfaceGain = 0.8f;
inline constexpr float kInterfacePitchLow = 0.9f;
inline constexpr float kInterfacePitchHigh = 1.0f;
inline constexpr int kInterfacePitchSteps = 10;

struct CampaignSound {
  int source = kSourceFirst;
  int number = 0;
  float gain = kInterfaceGain;
  float pitchLow = kInterfacePitchLow;
  float pitchHigh = kInterfacePitchHigh;
  int pitchSteps = kInterfacePitchSteps;
};

// Where the campaign's sounds go; null plays them on the audio sources.
using CampaignSoundHook = void (*)(const CampaignSound& sound);
extern CampaignSoundHook campaignSoundHook;

// Sound number on a source with the interface values.
void playCampaignSound(int number, int source = kSourceFirst);
// The same with values of its own.
void playCampaignSound(const CampaignSound& sound);

}  // namespace campaign
