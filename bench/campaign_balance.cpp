// The campaign's balance: whole campaigns played by three simple policies, 10 000 seeded campaigns
// per hero, summed up as a table; and the cost of one round from its start to its settling.
//
// A fence glass is a puzzle this program cannot play: its outcome is modelled as won with a fixed
// chance (kGlassWinPercent) for the warm-up and for every fence, with no points.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <vector>

#include "campaign/bonuses.h"
#include "campaign/heroes.h"
#include "campaign/rounds.h"
#include "campaign/sounds.h"
#include "campaign/state.h"
#include "campaign/store.h"
#include "campaign/workshops.h"
#include "glass/game.h"
#include "shell/shell.h"
#include "support/log.h"
#include "support/random.h"
#include "support/text.h"

namespace campaign {
namespace {

constexpr int kGlassWinPercent = 60;
constexpr int kCampaignsPerHero = 10000;
constexpr int kRoundCap = 1500;    // a campaign still going after this many rounds has stalled
constexpr int kReserveCoins = 21;  // the shopping policies keep a round, a loss and a storm's fee
// Must stay in ascending order: playCampaign() walks it with a single index that only moves
// forward. printHeader() and printRow() also name the three entries one by one.
constexpr int kSampleRounds[] = {25, 100, 400};
constexpr int kSamples = 3;
constexpr int kShopRowBox = 3, kShopRowChest = 4, kShopRowCoffin = 5;

// The values index kPolicyNames and are the benchmark's range arguments, so names, enumerators and
// the DenseRange bounds have to change together. kAttack has to run first, because its run prints
// the table header.
enum Policy { kAttack, kShop, kFury, kPolicies };
const char* const kPolicyNames[kPolicies] = {"attack", "attack+shop", "shop+fury"};

struct CampaignOutcome {
  bool victory = false;
  bool lost = false;  // ended by the loss condition (else stalled at the round cap)
  int rounds = 0;
  int fence = 0;
  int coinsAt[kSamples] = {};
  // Tells a campaign that held 0 coins at the sample from one that had ended before it.
  bool runningAt[kSamples] = {};
  int furyTried = 0, furyWon = 0;
  int fights = 0, fightsWon = 0;  // attacks, ordinary or furious
};

void silent(const CampaignSound&) {}

void quietCampaign() {
  campaignSoundHook = silent;
  support::logState.logMessageCount = support::kLogMessageLimit;  // no log file
  shell::frameClock.frameMs = 16;
}

// The player leaves the campaign glass just started; its outcome is drawn.
void finishModelledGlass() {
  // The draw comes from the seeded generator, so a campaign's glasses repeat with its seed.
  bool won = support::randomInRange(1, 100) <= kGlassWinPercent;
  // finishCampaignGlass() takes no arguments, so the drawn result (2 won, 1 not won) has to be in
  // glass::game before the call.
  glass::game.campaignGlass = false;
  glass::game.campaignResult = won ? 2 : 1;
  glass::game.score = 0;
  finishCampaignGlass();
}

// Ranks equipment for equipBest(). With level 2, cap 10 and mark 3 a helmet scores 20 + 15 = 35,
// and a piece for another slot 20 + 30 = 50.
int powerOf(const ItemRecord& item) {
  int weight = item.slotKind == kSlotKindHelmet ? 5 : 10;
  return item.level * item.cap + weight * item.mark;
}

// Every stronger piece of equipment in the bag or belt goes to its slot.
void equipBest() {
  for (int list : {kListBag, kListBelt}) {
    for (int slot = 1; slot <= listSize(heroStore, list); ++slot) {
      ItemRecord* item = itemAt(heroStore, list, slot);
      if (!item || item->itemClass != kClassEquipment || item->container || item->slotKind < 1) continue;
      ItemRecord* worn = itemAt(heroStore, kListEquipment, item->slotKind);
      // The slot kind doubles as the slot number in the equipment list. The comparison is strict,
      // so a piece of equal power stays where it is and two equals are not swapped on every pass.
      if (!worn || powerOf(*item) > powerOf(*worn)) moveItem(heroStore, item, kListEquipment, item->slotKind);
    }
  }
}

void shop() {
  int row = 0;
  bool coffin = countById(heroStore, kItemIceCoffin, 1, false, true) > 0;
  // At the lair fence a missing coffin goes before everything else. Otherwise the chest needs 50 +
  // 21 = 71 coins and the box 30 + 21 = 51, so 60 coins choose the box.
  if (campaign.fence == kLairFence && !coffin)
    row = kShopRowCoffin;
  else if (campaign.coins >= 50 + kReserveCoins)
    row = kShopRowChest;
  else if (campaign.coins >= 30 + kReserveCoins)
    row = kShopRowBox;
  // The chest and box rows already imply the reserve; the coin test matters for the coffin, which
  // was chosen without looking at the coins.
  if (row == 0 || campaign.coins < kReserveCoins) return;
  openShop();
  buy(row);
}

// Against Старгод the ice coffin is placed as the hero's bonus.
void placeCoffin() {
  for (int list : {kListBag, kListBelt}) {
    for (int slot = 1; slot <= listSize(heroStore, list); ++slot) {
      ItemRecord* item = itemAt(heroStore, list, slot);
      if (!item || item->id != kItemIceCoffin) continue;
      // An item still selected would make the next click act on that item instead of picking up
      // the coffin.
      clearSelection();
      clickSlot(list, slot);
      placeBonus();
      return;
    }
  }
}

// Plays one campaign on the global state. The campaign, the glass and the generator are all reset
// before the first draw, so hero, policy and seed settle the result.
CampaignOutcome playCampaign(int hero, Policy policy, uint32_t seed) {
  CampaignOutcome out;
  resetCampaign();
  glass::game = glass::GlassGame{};
  support::seedRandom(seed);
  chooseHero(hero);
  finishModelledGlass();
  int sample = 0;
  while (!campaign.victory && campaign.roundNumber <= kRoundCap) {
    const int price = campaignSettings.roundPrice + campaignSettings.lossPenalty;
    // Top-ups are rationed by round. With a step of 100 and 300 donated the quotient is 3, so
    // another is allowed at round 3 but not at round 2.
    while (campaign.coins < price && campaign.roundNumber >= campaign.donated / campaignSettings.topUpStep)
      topUpCoins();
    if (isCampaignLost()) {
      out.lost = true;
      break;
    }
    // A fence glass takes the place of a round; the loop then starts over, so victory, coins and
    // loss are checked again before anything else is played.
    if (campaign.winsAtFence >= 3 && campaign.coins >= campaignSettings.fenceGlassPrice) {
      startFenceGlass();
      if (glass::game.campaignGlass) finishModelledGlass();
      continue;
    }
    // The first pass puts on what earlier rounds brought, the second what the shop just gave, so a
    // purchase already counts in this round.
    if (policy != kAttack) {
      equipBest();
      shop();
      equipBest();
    }
    clickRoundButton();
    // The round did not start. Leaving here keeps the loop from spinning; with neither flag set,
    // the campaign counts among those that did not win.
    if (campaign.roundPhase != 2) break;
    if (policy != kAttack && campaign.enemy == kEnemyStargod) placeCoffin();
    clickRoundButton();
    // The manoeuvre replaces the third click of the round button, so each round is settled by one
    // or the other.
    if (policy == kFury && campaign.forceVerdict == -1) {
      clickManoeuvreButton();
      out.furyTried += 1;
      out.furyWon += campaign.outcome == kOutcomeWonFuriously;
    } else {
      clickRoundButton();
    }
    int o = campaign.outcome;
    // Other outcomes are not fights and stay out of the win rate.
    if (o == kOutcomeWon || o == kOutcomeLost || o == kOutcomeWonFuriously || o == kOutcomeLostFuriously) {
      out.fights += 1;
      out.fightsWon += o == kOutcomeWon || o == kOutcomeWonFuriously;
    }
    closeResult();
    // The sample for round 25 is taken once the round number has passed 25. A campaign that ends
    // earlier leaves the sample unset.
    while (sample < kSamples && campaign.roundNumber > kSampleRounds[sample]) {
      out.coinsAt[sample] = campaign.coins;
      out.runningAt[sample] = true;
      ++sample;
    }
  }
  out.victory = campaign.victory;
  out.rounds = campaign.roundNumber;
  out.fence = campaign.fence;
  return out;
}

struct Summary {
  int campaigns = 0, victories = 0, lost = 0;
  std::vector<int> roundsToVictory;
  long long coinsSum[kSamples] = {};
  int coinsCount[kSamples] = {};
  // Counts every campaign without a victory by its last fence, the lost ones included.
  int stalledAt[kLairFence + 1] = {};
  long long furyTried = 0, furyWon = 0;
  long long rounds = 0, fights = 0, fightsWon = 0;
};

void add(Summary& s, const CampaignOutcome& o) {
  s.campaigns += 1;
  if (o.victory) {
    s.victories += 1;
    s.roundsToVictory.push_back(o.rounds);
  } else {
    s.lost += o.lost;
    s.stalledAt[std::clamp(o.fence, 0, kLairFence)] += 1;
  }
  for (int k = 0; k < kSamples; ++k) {
    if (!o.runningAt[k]) continue;
    s.coinsSum[k] += o.coinsAt[k];
    s.coinsCount[k] += 1;
  }
  s.furyTried += o.furyTried;
  s.furyWon += o.furyWon;
  s.rounds += o.rounds;
  s.fights += o.fights;
  s.fightsWon += o.fightsWon;
}

void printHeader() {
  std::printf(
      "\nCampaign balance: %d seeded campaigns per hero and policy; a fence glass (and the warm-up) is not played "
      "but counted as won with chance %d%%; a campaign still going after %d rounds has stalled.\n"
      "Coins are the mean over the campaigns still going at that round (their share in brackets).\n\n",
      kCampaignsPerHero, kGlassWinPercent, kRoundCap);
  std::printf(
      "| policy | hero | victories | rounds to victory p50 / mean | rounds played | fights won | coins r%d |"
      " coins r%d | coins r%d | ended lost | ended at fence 1..6, %% of the others | furious won |\n",
      kSampleRounds[0], kSampleRounds[1], kSampleRounds[2]);
  std::printf("|---|---|---|---|---|---|---|---|---|---|---|---|\n");
}

void printRow(Policy policy, int hero, Summary& s) {
  // The median below needs sorted rounds; for an even count it is the upper middle one, with 4
  // values the third smallest.
  std::sort(s.roundsToVictory.begin(), s.roundsToVictory.end());
  double n = s.campaigns;
  char rounds[48] = "-";
  if (!s.roundsToVictory.empty()) {
    double mean = 0;
    for (int r : s.roundsToVictory) mean += r;
    mean /= static_cast<double>(s.roundsToVictory.size());
    std::snprintf(rounds, sizeof rounds, "%d / %.0f", s.roundsToVictory[s.roundsToVictory.size() / 2], mean);
  }
  char coins[kSamples][32];
  for (int k = 0; k < kSamples; ++k) {
    if (s.coinsCount[k] == 0)
      std::snprintf(coins[k], sizeof coins[k], "-");
    else
      std::snprintf(coins[k], sizeof coins[k], "%.0f (%.0f%%)", static_cast<double>(s.coinsSum[k]) / s.coinsCount[k],
                    100.0 * s.coinsCount[k] / n);
  }
  char stalled[96] = "";
  // The fence shares are percentages of these, while the victory and loss shares are of all
  // campaigns.
  int others = s.campaigns - s.victories;
  int used = 0;
  for (int f = 1; f <= kLairFence; ++f)
    used += std::snprintf(stalled + used, sizeof stalled - static_cast<size_t>(used), "%s%.0f", f > 1 ? " " : "",
                          others ? 100.0 * s.stalledAt[f] / others : 0.0);
  char fury[48] = "-";
  if (s.furyTried > 0)
    std::snprintf(fury, sizeof fury, "%.1f%% of %.1f a campaign", 100.0 * static_cast<double>(s.furyWon) / s.furyTried,
                  static_cast<double>(s.furyTried) / n);
  std::printf("| %s | %d %s | %.1f%% | %s | %.0f | %.1f%% | %s | %s | %s | %.1f%% | %s | %s |\n", kPolicyNames[policy],
              hero, support::cp1251ToUtf8(heroName(hero)).c_str(), 100.0 * s.victories / n, rounds,
              static_cast<double>(s.rounds) / n, s.fights ? 100.0 * static_cast<double>(s.fightsWon) / s.fights : 0.0,
              coins[0], coins[1], coins[2], 100.0 * s.lost / n, stalled, fury);
  std::fflush(stdout);
}

// One policy, all five heroes: 50 000 whole campaigns.
void BM_CampaignBalance(benchmark::State& state) {
  quietCampaign();
  auto policy = static_cast<Policy>(state.range(0));
  if (policy == kAttack) printHeader();
  for (auto _ : state) {
    for (int hero = 1; hero <= kHeroCount; ++hero) {
      Summary s;
      // The hero's factor keeps the heroes' seeds apart: under the first policy hero 1 uses
      // 1000003 to 1010002 and hero 2 starts at 2000006.
      for (int k = 0; k < kCampaignsPerHero; ++k)
        add(s, playCampaign(hero, policy, static_cast<uint32_t>(1000003u * hero + 7919u * policy + k)));
      printRow(policy, hero, s);
    }
  }
  state.counters["campaigns"] = kCampaignsPerHero * kHeroCount;
  campaignSoundHook = nullptr;
}
// One iteration is the whole experiment; a second would print the same rows again.
BENCHMARK(BM_CampaignBalance)->DenseRange(kAttack, kFury)->Iterations(1)->Unit(benchmark::kSecond);

// One round from the start button through the settling and the closed result panel, at fence 3
// with гномороз; the hero's store is set up afresh now and then so that it never fills up.
void BM_Round(benchmark::State& state) {
  quietCampaign();
  resetCampaign();
  support::seedRandom(5);
  equipStartingKit(3);
  campaign.hero = 3;
  campaign.fence = 3;
  loadFenceEnemies(3);
  int k = 0;
  for (auto _ : state) {
    // Coins are refilled and the wins cycle through 0 to 5 on each pass, so earlier results do not
    // drift into later rounds.
    campaign.coins = 1000;
    campaign.winsAtFence = k % 6;
    clickRoundButton();
    clickRoundButton();
    clickRoundButton();
    closeResult();
    // Every 64th round the stores are rebuilt with the timer stopped, which keeps that work out of
    // the measured round.
    if (++k % 64 == 0) {
      state.PauseTiming();
      setUpStores();
      equipStartingKit(3);
      state.ResumeTiming();
    }
  }
  campaignSoundHook = nullptr;
}
BENCHMARK(BM_Round);

}  // namespace
}  // namespace campaign
