// Shared set-up of the tests of the campaign's rules: a fresh campaign, a scripted random source
// that answers the next draws by name and then falls back to the seeded generator, and the sounds
// the rules asked for.
#pragma once

#include <gtest/gtest.h>

#include <cstring>
#include <deque>
#include <string>
#include <vector>

#include "campaign/heroes.h"
#include "campaign/items.h"
#include "campaign/sounds.h"
#include "campaign/state.h"
#include "campaign/store.h"
#include "glass/game.h"
#include "glass/hooks.h"
#include "shell/shell.h"
#include "support/random.h"
#include "support/text.h"

namespace campaign::rules_test {

struct Draw {
  int lo = 0, hi = 0;
};

// The scripted answers still to give, and every draw asked for while a script was set.
inline std::deque<int> scripted;
inline std::vector<Draw> draws;
inline std::vector<campaign::CampaignSound> sounds;

inline int scriptedSource(int lo, int hi) {
  draws.push_back({lo, hi});
  if (scripted.empty()) {
    // Past the script: the generator's own answer, as randomInRange gives it.
    long long span = static_cast<long long>(hi) - lo + 1;
    return span <= 0 ? lo : static_cast<int>(lo + static_cast<long long>(support::nextRandom()) % span);
  }
  int v = scripted.front();
  scripted.pop_front();
  EXPECT_TRUE(v >= lo && v <= hi) << "scripted " << v << " outside " << lo << ".." << hi;
  return v;
}

// The next draws answer with these values in order.
inline void script(std::initializer_list<int> values) {
  scripted.assign(values.begin(), values.end());
  draws.clear();
  support::randomSource = scriptedSource;
}

inline void recordSound(const campaign::CampaignSound& s) { sounds.push_back(s); }

// Windows-1251 text of a notice slot (1..4) as UTF-8, "" when the slot is free.
inline std::string noticeText(int slot) {
  const campaign::Notice& n = campaign::campaign.notices[slot - 1];
  return n.remainingMs > 0 ? support::cp1251ToUtf8(n.text) : "";
}
inline std::string utf8(const char* cp1251) { return cp1251 ? support::cp1251ToUtf8(cp1251) : "(null)"; }

// The numbers of the sounds asked for, in order.
inline std::vector<int> soundNumbers() {
  std::vector<int> v;
  for (const auto& s : sounds) v.push_back(s.number);
  return v;
}

class RulesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    support::randomSource = nullptr;
    support::seedRandom(4242);
    scripted.clear();
    draws.clear();
    sounds.clear();
    shell::frameClock.frameMs = 16;
    glass::resetGlassHooks();
    glass::game = glass::GlassGame{};
    campaign::resetCampaign();
    campaign::installCampaignGlassHooks();
    campaign::campaignSoundHook = recordSound;
  }
  void TearDown() override {
    EXPECT_TRUE(scripted.empty()) << scripted.size() << " scripted draws were not asked for";
    support::randomSource = nullptr;
    campaign::campaignSoundHook = nullptr;
    glass::resetGlassHooks();
  }

  // A campaign at a fence, between rounds, with the hero's kit and no notices.
  static void atFence(int hero, int fence, int coins = 100) {
    equipStartingKit(hero);
    campaign.hero = hero;
    campaign.fence = fence;
    campaign.coins = coins;
  }

  // Adds item id and returns its record (the most recently placed one).
  static campaign::ItemRecord* give(int id, int count = 1, int list = 0, int slot = 0) {
    EXPECT_TRUE(campaign::addItem(campaign::heroStore, id, count, list, slot)) << id;
    return campaign::heroStore.lastPlaced;
  }
  // Puts a wand, armour or helmet into its equipment slot with the given level, cap and mark.
  static campaign::ItemRecord* equip(int id, int level, int cap, int mark = 0) {
    ItemRecord* item = give(id);
    if (!item) return nullptr;
    EXPECT_TRUE(moveItem(heroStore, item, kListEquipment, item->slotKind));
    item->level = level;
    item->cap = cap;
    item->mark = mark;
    return item;
  }
  // Selects the record in the hero's store as a click would.
  static void select(campaign::ItemRecord* item) {
    clearSelection();
    clickSlot(item->ownerList, item->ownerSlot);
    ASSERT_EQ(selectedItem(), item);
    sounds.clear();  // the store's own click sound is not the rule under test
  }
  static int owned(int id) { return campaign::countById(campaign::heroStore, id, 0, true, false); }
};

}  // namespace campaign::rules_test
