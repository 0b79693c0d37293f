// The item store's operations on the hero's store filled as in play (3 equipment, 7 bag and 6 belt
// slots, most of them occupied). Each benchmark keeps the store in a steady state, so every
// iteration does the same work: an addition is paired with its removal, a move with the move back.
#include <benchmark/benchmark.h>

#include "campaign/items.h"
#include "campaign/sounds.h"
#include "campaign/state.h"
#include "campaign/store.h"
#include "support/random.h"

using namespace campaign;

namespace {

void silent(const CampaignSound&) {}

// E: 103 102 101  B: 401x3 401x4 104 . 301x2 505 .  T: 501 502 402x5 503 404x1 .
void fillHeroStore() {
  itemPool = {};
  resetCatalogue();
  createStore(heroStore, 3, 7, 6);
  addItem(heroStore, 103, 1, kListEquipment, 1);
  addItem(heroStore, 102, 1, kListEquipment, 2);
  addItem(heroStore, 101, 1, kListEquipment, 3);
  addItem(heroStore, 401, 3, kListBag, 1);
  addItem(heroStore, 401, 4, kListBag, 2);
  addItem(heroStore, 104, 1, kListBag, 3);
  addItem(heroStore, 301, 2, kListBag, 5);
  addItem(heroStore, 505, 1, kListBag, 6);
  addItem(heroStore, 501, 1, kListBelt, 1);
  addItem(heroStore, 502, 1, kListBelt, 2);
  addItem(heroStore, 402, 5, kListBelt, 3);
  addItem(heroStore, 503, 1, kListBelt, 4);
  addItem(heroStore, 404, 1, kListBelt, 5);
  campaignSoundHook = silent;
}

void BM_ItemAt(benchmark::State& state) {
  fillHeroStore();
  for (auto _ : state) benchmark::DoNotOptimize(itemAt(heroStore, kListBag, 6));
}
BENCHMARK(BM_ItemAt);

// A piece of equipment into the first free bag slot, then removed again.
void BM_AddAutomaticThenRemove(benchmark::State& state) {
  fillHeroStore();
  for (auto _ : state) {
    addItem(heroStore, 106, 1, 0, 0);
    benchmark::DoNotOptimize(removeItem(heroStore, heroStore.lastPlaced, 0));
  }
}
BENCHMARK(BM_AddAutomaticThenRemove);

// Units that merge into existing stacks (the new record taken and released), then taken away.
void BM_AddMergingStackThenRemoveById(benchmark::State& state) {
  fillHeroStore();
  for (auto _ : state) {
    addItem(heroStore, 401, 2, 0, 0);
    benchmark::DoNotOptimize(removeById(heroStore, 401, 2, false));
  }
  state.SetItemsProcessed(state.iterations() * 2);
}
BENCHMARK(BM_AddMergingStackThenRemoveById);

// The worst addition: a full belt, so every item entering its front pushes the last one out.
void BM_AddAtTheFrontOfAFullBelt(benchmark::State& state) {
  fillHeroStore();
  addItem(heroStore, 504, 1, kListBelt, 6);
  for (auto _ : state) benchmark::DoNotOptimize(addItem(heroStore, 504, 1, kListBelt, 0));
}
BENCHMARK(BM_AddAtTheFrontOfAFullBelt);

// A refused addition: the check pass over a full bag and a given occupied slot.
void BM_AddRefused(benchmark::State& state) {
  fillHeroStore();
  for (auto _ : state) benchmark::DoNotOptimize(addItem(heroStore, 403, 1, kListBag, 1));
}
BENCHMARK(BM_AddRefused);

void BM_CountById(benchmark::State& state) {
  fillHeroStore();
  for (auto _ : state) benchmark::DoNotOptimize(countById(heroStore, 401, 0, true, false));
}
BENCHMARK(BM_CountById);

// One whole walk over belt and bag.
void BM_NextItemWalk(benchmark::State& state) {
  fillHeroStore();
  for (auto _ : state) {
    StoreCursor cursor;
    int n = 0;
    while (nextItem(heroStore, cursor)) ++n;
    benchmark::DoNotOptimize(n);
  }
}
BENCHMARK(BM_NextItemWalk);

// Two bag items swapped and swapped back.
void BM_MoveItemSwap(benchmark::State& state) {
  fillHeroStore();
  for (auto _ : state) {
    moveItem(heroStore, itemAt(heroStore, kListBag, 3), kListBag, 6);
    benchmark::DoNotOptimize(moveItem(heroStore, itemAt(heroStore, kListBag, 3), kListBag, 6));
  }
  state.SetItemsProcessed(state.iterations() * 2);
}
BENCHMARK(BM_MoveItemSwap);

// Two stacks of 401 that pass units back and forth (3 + 4 -> 2 + 5, refused, 5 + 2, refused ...).
void BM_MergeInto(benchmark::State& state) {
  fillHeroStore();
  bool flip = false;
  for (auto _ : state) {
    ItemRecord* a = itemAt(heroStore, kListBag, flip ? 2 : 1);
    ItemRecord* b = itemAt(heroStore, kListBag, flip ? 1 : 2);
    if (!mergeInto(heroStore, a, b)) flip = !flip;
    benchmark::DoNotOptimize(a);
  }
}
BENCHMARK(BM_MergeInto);

// A click that selects an item and the click that deselects it.
void BM_ClickSelectDeselect(benchmark::State& state) {
  fillHeroStore();
  for (auto _ : state) {
    clickSlot(kListBelt, 4);
    clickSlot(kListBelt, 4);
  }
  state.SetItemsProcessed(state.iterations() * 2);
}
BENCHMARK(BM_ClickSelectDeselect);

// The marked-slot split of one unit and the merge back of the split unit.
void BM_ClickSplitThenMergeBack(benchmark::State& state) {
  fillHeroStore();
  for (auto _ : state) {
    clickSlot(kListBag, 4);   // marked
    clickSlot(kListBelt, 3);  // one unit of 402 split into bag slot 4
    clickSlot(kListBag, 4);   // selected
    clickSlot(kListBelt, 3);  // merged back
  }
  state.SetItemsProcessed(state.iterations() * 4);
}
BENCHMARK(BM_ClickSplitThenMergeBack);

// A won fight's gift at fence 4 on a full store (bag full, so gifts go to the belt's front).
void BM_WinGift(benchmark::State& state) {
  fillHeroStore();
  addItem(heroStore, 106, 1, kListBag, 4);
  addItem(heroStore, 106, 1, kListBag, 7);
  campaign::campaign.fence = 4;
  campaign::campaign.enemy = 7;
  support::seedRandom(3);
  for (auto _ : state) winGift();
}
BENCHMARK(BM_WinGift);

}  // namespace
