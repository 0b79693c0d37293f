// Shared set-up of the shop, workshop and quest tests: a fresh campaign with its stores, the
// sounds asked for, and a random source that answers from a script and records the ranges asked.
#pragma once

#include <gtest/gtest.h>

#include <cstring>
#include <utility>
#include <vector>

#include "campaign/items.h"
#include "campaign/quests.h"
#include "campaign/sounds.h"
#include "campaign/state.h"
#include "campaign/store.h"
#include "campaign/workshops.h"
#include "shell/shell.h"
#include "support/random.h"
#include "support/text.h"

namespace workshops_test {

struct Script {
  std::vector<int> answers;
  std::size_t next = 0;
  std::vector<std::pair<int, int>> asked;
};
inline Script script;
inline std::vector<int> heard;

inline int scriptedAnswer(int lo, int hi) {
  script.asked.emplace_back(lo, hi);
  if (script.next >= script.answers.size()) {
    ADD_FAILURE() << "a draw of " << lo << ".." << hi << " beyond the script";
    return lo;
  }
  int v = script.answers[script.next++];
  EXPECT_TRUE(v >= lo && v <= hi) << v << " answered for " << lo << ".." << hi;
  return v;
}

// The next draws answer these values in order.
inline void scriptRandom(std::vector<int> answers) {
  script = Script{};
  script.answers = std::move(answers);
  support::randomSource = scriptedAnswer;
}

inline void hear(const campaign::CampaignSound& s) { heard.push_back(s.number); }

// Notice slot texts, in slot order, of the occupied slots.
inline std::vector<std::string> noticeTexts() {
  std::vector<std::string> out;
  for (const campaign::Notice& n : campaign::campaign.notices)
    if (n.remainingMs > 0) out.push_back(n.text);
  return out;
}

// Units of id the hero owns in the bag and belt.
inline int owned(int id) { return campaign::countById(campaign::heroStore, id, 0, true, false); }

class CampaignFixture : public ::testing::Test {
 protected:
  void SetUp() override {
    using namespace campaign;
    campaign::campaign = CampaignState{};
    campaignView = CampaignView{};
    smith = SmithState{};
    jeweler = JewelerState{};
    lucky = LuckyNumbers{};
    questState = QuestPanel{};
    resetCatalogue();
    setUpStores();
    heard.clear();
    campaignSoundHook = hear;
    support::randomSource = nullptr;
    support::seedRandom(5);
    shell::frameClock.frameMs = 16;
  }
  void TearDown() override {
    campaign::campaignSoundHook = nullptr;
    support::randomSource = nullptr;
    shell::frameClock.frameMs = 1;
  }

  // A new item placed in the given list (slot 0 = the first free one, the front of the belt).
  static campaign::ItemRecord* give(int id, int list = campaign::kListBag, int slot = 0, int count = 1) {
    campaign::ItemStore& s = campaign::heroStore;
    EXPECT_TRUE(campaign::addItem(s, id, count, list, slot)) << "adding " << id;
    return s.lastPlaced;
  }
  // Selects the item in the hero's store the way a click does, and forgets the click's sound.
  static void select(const campaign::ItemRecord* item) {
    ASSERT_NE(item, nullptr);
    campaign::clickSlot(item->ownerList, item->ownerSlot);
    ASSERT_EQ(campaign::selectedItem(), item);
    heard.clear();
  }
};

}  // namespace workshops_test
