// Shared set-up of the item tests: a fresh pool, catalogue and stores, the sounds the campaign
// asks for, a scripted random source that checks the range of every draw, and the stores written
// as one line of text ("E: . . . | B: 401x4 . . | T: 503 . .") for readable expectations.
#pragma once

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "campaign/items.h"
#include "campaign/sounds.h"
#include "campaign/state.h"
#include "campaign/store.h"
#include "support/random.h"
#include "support/text.h"

namespace items_test {

using namespace campaign;

inline std::vector<int> heardSounds;
inline void hearSound(const CampaignSound& s) { heardSounds.push_back(s.number); }

// One scripted draw: the range randomInRange must be asked for, and the value it gives.
struct Draw {
  int lo, hi, value;
};
inline std::vector<Draw> script;
inline std::size_t scriptPos = 0;
inline int scriptedDraw(int lo, int hi) {
  if (scriptPos >= script.size()) {
    ADD_FAILURE() << "unscripted draw " << lo << ".." << hi;
    return lo;
  }
  const Draw& d = script[scriptPos++];
  EXPECT_EQ(lo, d.lo) << "draw " << scriptPos;
  EXPECT_EQ(hi, d.hi) << "draw " << scriptPos;
  return d.value;
}
inline void playScript(std::vector<Draw> draws) {
  script = std::move(draws);
  scriptPos = 0;
  support::randomSource = scriptedDraw;
}

// "401x4" for a stack, "101" for anything else, "." for an empty slot.
inline std::string itemText(const ItemRecord* r) {
  if (!r) return ".";
  std::string s = std::to_string(r->id);
  if (r->itemClass == kClassStackable) s += "x" + std::to_string(r->count);
  return s;
}

inline std::string layout(ItemStore& store) {
  static const char* const kNames[3] = {"E:", "B:", "T:"};
  std::string out;
  for (int list = kListEquipment; list <= kListBelt; ++list) {
    if (list > kListEquipment) out += " |";
    out += kNames[list - 1];
    for (int slot = 1; slot <= listSize(store, list); ++slot) out += " " + itemText(itemAt(store, list, slot));
  }
  return out;
}

inline int recordsInUse() {
  int n = 0;
  for (const ItemRecord& r : itemPool.records) n += r.itemClass != kClassFree;
  return n;
}

// Everything an operation may change: the pool, both stores, the serial counter, the sounds.
struct Snapshot {
  std::vector<unsigned char> pool;
  std::vector<SlotEntry> entries[2][3];
  ItemRef selected;
  int marked = 0;
  ItemRecord* lastPlaced[2] = {};
  int serial = 0;
  std::size_t sounds = 0;
};
inline Snapshot snapshot() {
  Snapshot s;
  const auto* bytes = reinterpret_cast<const unsigned char*>(&itemPool);
  s.pool.assign(bytes, bytes + sizeof itemPool);
  ItemStore* stores[2] = {&heroStore, &shopStore};
  for (int k = 0; k < 2; ++k) {
    for (int l = 0; l < 3; ++l) s.entries[k][l] = stores[k]->lists[l];
    s.lastPlaced[k] = stores[k]->lastPlaced;
  }
  s.selected = heroStore.selected;
  s.marked = heroStore.markedSlot;
  s.serial = nextSerial();
  s.sounds = heardSounds.size();
  return s;
}
inline bool sameEntries(const std::vector<SlotEntry>& a, const std::vector<SlotEntry>& b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i)
    if (a[i].record != b[i].record || a[i].serial != b[i].serial) return false;
  return true;
}
inline bool operator==(const Snapshot& a, const Snapshot& b) {
  for (int k = 0; k < 2; ++k)
    for (int l = 0; l < 3; ++l)
      if (!sameEntries(a.entries[k][l], b.entries[k][l])) return false;
  return a.pool == b.pool && a.selected.record == b.selected.record && a.selected.serial == b.selected.serial &&
         a.marked == b.marked && a.lastPlaced[0] == b.lastPlaced[0] && a.lastPlaced[1] == b.lastPlaced[1] &&
         a.serial == b.serial && a.sounds == b.sounds;
}

class ItemsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    itemPool = {};
    resetCatalogue();
    campaign::campaign = CampaignState{};
    createStore(heroStore, 3, 7, 6);
    createStore(shopStore, 0, 6, 0);
    heardSounds.clear();
    campaignSoundHook = hearSound;
    support::seedRandom(7);
  }
  void TearDown() override {
    support::randomSource = nullptr;
    campaignSoundHook = nullptr;
  }
  // Puts an item where the test says (the slot must take it).
  static void put(ItemStore& store, int list, int slot, int id, int count = 1) {
    ASSERT_TRUE(addItem(store, id, count, list, slot)) << id << " into " << list << "." << slot;
  }
};

// The UTF-8 form of a Windows-1251 text, for comparisons with literals.
inline std::string utf8(const char* cp1251) { return support::cp1251ToUtf8(cp1251); }

}  // namespace items_test
