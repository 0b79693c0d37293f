// The item pool and the stores: slot entries checked on every look-up, the placement plan that an
// addition works out on the scratch record before it touches anything, the belt's front, removal,
// counting, iteration, moving, merging and the hero's click logic.
#include "campaign/store.h"

#include <cstdio>
#include <functional>

#include "campaign/sounds.h"
#include "support/dump.h"

namespace campaign {

static constexpr int kSoundSelect = 5;
static constexpr int kSoundDeselect = 6;
static constexpr int kSoundMoved = 7;

static constexpr int kShopBagSlots = 6;
static constexpr int kHeroEquipmentSlots = 3;
static constexpr int kHeroBagSlots = 7;
static constexpr int kHeroBeltSlots = 6;
// setUpStores adds these in order, each to the first free bag slot, so the order here is the order
// on the shelf. There must be no more ids than kShopBagSlots, because the shop has no belt to take
// the rest.
static constexpr int kShopStock[] = {kBonusSpeed, kItemPowder, kItemBox, kItemChest, kItemIceCoffin};
static constexpr int kHeroStartBeltSlot = 6;

ItemPool itemPool;
ItemStore heroStore;
ItemStore shopStore;

static bool isList(int list) { return list >= kListEquipment && list <= kListBelt; }

// std::less orders pointers even when they point into different objects, which the built-in
// comparison does not promise. That lets any pointer be tested here before it is dereferenced.
static bool inPool(const ItemRecord* r) {
  std::less<const ItemRecord*> before;
  return r && !before(r, itemPool.records) && before(r, itemPool.records + kPoolSize);
}

static bool isStack(const ItemRecord* r) { return r->itemClass == kClassStackable; }

// Gives 0 for an invalid store or an unknown list number, so callers that loop or compare against
// the size need no check of their own.
int listSize(const ItemStore& store, int list) {
  if (!store.valid || !isList(list)) return 0;
  return static_cast<int>(store.lists[list - 1].size());
}

static SlotEntry* entryAt(ItemStore& store, int list, int slot) {
  if (slot < 1 || slot > listSize(store, list)) return nullptr;
  return &store.lists[list - 1][slot - 1];
}

// Turns a stored reference back into a record, or null once it no longer holds. The pool test must
// come first because the later tests read through the pointer. The serial test rejects a reference
// whose record has since been given to another item.
ItemRecord* resolve(const ItemRef& ref, const ItemStore& store) {
  ItemRecord* r = ref.record;
  if (!store.valid || !inPool(r) || r->itemClass == kClassFree || r->serial != ref.serial || r->owner != &store)
    return nullptr;
  return r;
}

ItemRef refTo(ItemRecord* record) { return record ? ItemRef{record, record->serial} : ItemRef{}; }

// The look-up the rest of the file relies on. It is not read-only: an entry that fails the checks
// is emptied on the spot, so a stale slot counts as free from then on.
ItemRecord* itemAt(ItemStore& store, int list, int slot) {
  SlotEntry* e = entryAt(store, list, slot);
  if (!e) return nullptr;
  ItemRecord* r = resolve(*e, store);
  // The record also has to say it sits here, so one record never shows in two slots.
  if (r && (r->ownerList != list || r->ownerSlot != slot)) r = nullptr;
  if (!r) *e = SlotEntry{};
  return r;
}

// Whether the record is one this store holds in the slot the record names.
static bool owns(ItemStore& store, const ItemRecord* r) { return r && itemAt(store, r->ownerList, r->ownerSlot) == r; }

// Writes both halves of the link, the slot's entry and the record's own position, which itemAt
// requires to agree. It clears neither the record's old slot nor an occupant's position, so
// callers deal with those first.
static void placeAt(ItemStore& store, ItemRecord* r, int list, int slot) {
  store.lists[list - 1][slot - 1] = refTo(r);
  r->owner = &store;
  r->ownerList = list;
  r->ownerSlot = slot;
}

static void clearSlotOf(ItemStore& store, const ItemRecord* r) {
  if (SlotEntry* e = entryAt(store, r->ownerList, r->ownerSlot)) *e = SlotEntry{};
}

// Wipes the record, including its list and slot. A placed record therefore needs clearSlotOf
// before this call, since afterwards its slot can no longer be found from it.
static void release(ItemStore& store, ItemRecord* r) {
  if (store.lastPlaced == r) store.lastPlaced = nullptr;
  *r = ItemRecord{};
}

// Only finds a free record and does not reserve it: a second call before defineItem would return
// the same one.
static ItemRecord* takeRecord() {
  for (ItemRecord& r : itemPool.records)
    if (r.itemClass == kClassFree) return &r;
  return nullptr;
}

static int firstFreeSlot(ItemStore& store, int list) {
  int n = listSize(store, list);
  for (int slot = 1; slot <= n; ++slot)
    if (!itemAt(store, list, slot)) return slot;
  return 0;
}

// The units the list's stacks of that id can still take (skipping one record).
static int room(ItemStore& store, int list, int id, const ItemRecord* skip) {
  int total = 0;
  int n = listSize(store, list);
  for (int slot = 1; slot <= n; ++slot) {
    ItemRecord* r = itemAt(store, list, slot);
    if (r && r != skip && r->id == id && isStack(r) && r->count < kMaxStack) total += kMaxStack - r->count;
  }
  return total;
}

// Pours units into the list's stacks of that id in slot order; the units left over.
static int fillStacks(ItemStore& store, int list, int id, int units) {
  int n = listSize(store, list);
  for (int slot = 1; slot <= n && units > 0; ++slot) {
    ItemRecord* r = itemAt(store, list, slot);
    if (!r || r->id != id || !isStack(r) || r->count >= kMaxStack) continue;
    int take = kMaxStack - r->count < units ? kMaxStack - r->count : units;
    r->count += take;
    units -= take;
    store.lastPlaced = r;
  }
  return units;
}

// The record enters belt slot 1; the items up to the first empty slot move one slot higher, and
// with no empty slot the last item leaves the store.
static bool putAtFrontOfBelt(ItemStore& store, ItemRecord* r) {
  int n = listSize(store, kListBelt);
  if (n == 0) return false;
  // Every slot below the one found holds a checked record, so the shift below can follow the
  // record pointers without a null test. With items in 1, 2 and 4, slot 3 is found: 2 moves to 3,
  // 1 moves to 2, and 4 stays put.
  int empty = firstFreeSlot(store, kListBelt);
  if (empty == 0) {
    ItemRecord* last = itemAt(store, kListBelt, n);
    clearSlotOf(store, last);
    release(store, last);
    empty = n;
  }
  std::vector<SlotEntry>& belt = store.lists[kListBelt - 1];
  // Runs from the gap down to the front so that each entry is copied before it is overwritten. The
  // records' own slot numbers must follow, or itemAt would drop the entries as stale.
  for (int slot = empty - 1; slot >= 1; --slot) {
    belt[slot] = belt[slot - 1];  // slot -> slot + 1
    belt[slot].record->ownerSlot = slot + 1;
  }
  placeAt(store, r, kListBelt, 1);
  return true;
}

// Where an addition goes, worked out before anything changes.
struct AddPlan {
  ItemRecord* into = nullptr;  // a stack that takes units first, up to a full stack
  int fillList = -1;           // the remaining units fill this list's stacks (0 = bag, then belt)
  int list = 0;                // otherwise the new record takes this slot (belt slot 0 = the front)
  int slot = 0;
};

// The first free bag slot, else the front of the belt.
static bool planBagOrBelt(ItemStore& store, AddPlan& plan) {
  if (int slot = firstFreeSlot(store, kListBag)) {
    plan.list = kListBag;
    plan.slot = slot;
    return true;
  }
  plan.list = kListBelt;
  plan.slot = 0;
  return listSize(store, kListBelt) > 0;
}

// The first free slot of the list (the front for the belt).
static bool planInList(ItemStore& store, int list, AddPlan& plan) {
  plan.list = list;
  plan.slot = list == kListBelt ? 0 : firstFreeSlot(store, list);
  return list == kListBelt ? listSize(store, list) > 0 : plan.slot > 0;
}

// Units of a stack placed automatically: into the bag's and belt's stacks when they hold them all,
// else as a new stack.
static bool planStackAnywhere(ItemStore& store, int id, int units, const ItemRecord* skip, AddPlan& plan) {
  if (room(store, kListBag, id, skip) + room(store, kListBelt, id, skip) >= units) {
    plan.fillList = 0;
    return true;
  }
  return planBagOrBelt(store, plan);
}

// Chooses the destination without moving any item or changing a count. List 0 means anywhere and
// allows only slot 0; a real list with slot 0 means the first suitable place in it.
static bool planAddition(ItemStore& store, const ItemRecord& item, int list, int slot, AddPlan& plan) {
  if (list == 0 && slot != 0) return false;
  if (list != 0 && (!isList(list) || slot < 0 || slot > listSize(store, list))) return false;
  if (!isStack(&item)) {
    if (list == 0) return planBagOrBelt(store, plan);
    if (slot == 0) return planInList(store, list, plan);
    plan.list = list;
    plan.slot = slot;
    return itemAt(store, list, slot) == nullptr;
  }
  const int units = item.count;
  if (list == 0) return planStackAnywhere(store, item.id, units, nullptr, plan);
  if (slot == 0) {
    // The units are poured into existing stacks only when all of them fit. With room for 3 and 5
    // units to add, the 5 become a new stack and the existing ones stay as they are.
    if (room(store, list, item.id, nullptr) >= units) {
      plan.fillList = list;
      return true;
    }
    return planInList(store, list, plan);
  }
  ItemRecord* occupant = itemAt(store, list, slot);
  if (!occupant) {
    plan.list = list;
    plan.slot = slot;
    return true;
  }
  if (occupant->id != item.id || !isStack(occupant) || occupant->count > kMaxStack) return false;
  plan.into = occupant;
  int fits = kMaxStack - occupant->count;
  if (fits >= units) return true;
  // An equipment slot takes the whole amount or nothing; the excess is not sent on to the bag or
  // belt.
  if (list == kListEquipment) return false;
  // The occupant is skipped because its room is already used up by the first part. If it can take
  // 2 of 5 units, a place is sought for the other 3 alone.
  return planStackAnywhere(store, item.id, units - fits, occupant, plan);
}

// Carries out a plan in the order it was worked out: the named stack, then the stacks to fill,
// then a new slot. A plan with fillList set was checked for enough room, so no units remain and
// its unset list 0 does not reach placeAt.
static void applyAddition(ItemStore& store, ItemRecord* r, const AddPlan& plan) {
  int units = r->count;
  if (plan.into) {
    int take = kMaxStack - plan.into->count < units ? kMaxStack - plan.into->count : units;
    plan.into->count += take;
    units -= take;
    store.lastPlaced = plan.into;
  }
  if (units > 0 && plan.fillList >= 0) {
    if (plan.fillList == 0)
      units = fillStacks(store, kListBelt, r->id, fillStacks(store, kListBag, r->id, units));
    else
      units = fillStacks(store, plan.fillList, r->id, units);
  }
  // Everything went into existing stacks, so the new record goes back to the pool. lastPlaced
  // already points at the stack filled last.
  if (units == 0) {
    release(store, r);
    return;
  }
  r->count = units;
  if (plan.list == kListBelt && plan.slot == 0)
    putAtFrontOfBelt(store, r);
  else
    placeAt(store, r, plan.list, plan.slot);
  // Set after the placement, because pushing the last item off a full belt can reset lastPlaced.
  store.lastPlaced = r;
}

void createStore(ItemStore& store, int equipmentSize, int bagSize, int beltSize) {
  // Records of the store's earlier contents are freed first; once the lists are replaced, nothing
  // would lead back to them and they would stay taken in the pool.
  for (ItemRecord& r : itemPool.records)
    if (r.owner == &store) r = ItemRecord{};
  store = ItemStore{};
  const int sizes[3] = {equipmentSize, bagSize, beltSize};
  for (int k = 0; k < 3; ++k) {
    // Sizes above kMaxListSlots are cut to it, and a size of 1 or less gives an empty list. A
    // store whose lists are all empty stays invalid.
    int n = sizes[k] > 1 ? (sizes[k] < kMaxListSlots ? sizes[k] : kMaxListSlots) : 0;
    store.lists[k].assign(static_cast<std::size_t>(n), SlotEntry{});
    if (n > 0) store.valid = true;
  }
}

bool addItem(ItemStore& store, int id, int count, int list, int slot) {
  if (!store.valid || count < 0) return false;
  // Check pass: the scratch record takes the definition and the plan is made; nothing changes.
  ItemRecord& scratch = itemPool.scratch;
  if (!lookUpDefinition(scratch, id)) return false;
  // For a stackable item, a count of 0 or one above kMaxStack means a full stack. Other items
  // ignore the count passed in and keep their definition's.
  if (isStack(&scratch)) scratch.count = count >= 1 && count <= kMaxStack ? count : kMaxStack;
  const int units = scratch.count;
  AddPlan plan;
  bool fits = planAddition(store, scratch, list, slot, plan);
  scratch = ItemRecord{};
  if (!fits) return false;
  // A free record is needed even when the units will all merge into existing stacks, so with the
  // pool full the addition fails. Nothing in the store has changed by this point.
  ItemRecord* r = takeRecord();
  if (!r) return false;
  defineItem(*r, id);
  r->count = units;
  applyAddition(store, r, plan);
  return true;
}

// Returns the units actually taken. Amount 0 takes the whole item, as does an amount that reaches
// the stack's count; a record the store does not hold gives 0.
int removeItem(ItemStore& store, ItemRecord* record, int amount) {
  if (amount < 0 || !owns(store, record)) return 0;
  if (isStack(record) && amount > 0 && amount < record->count && amount < kMaxStack) {
    record->count -= amount;
    return amount;
  }
  int units = isStack(record) ? record->count : 1;
  clearSlotOf(store, record);
  release(store, record);
  return units;
}

// Equipment (when included), bag, belt.
static constexpr int kVisitOrder[3] = {kListEquipment, kListBag, kListBelt};

int removeById(ItemStore& store, int id, int amount, bool includeEquipment) {
  int removed = 0;
  for (int list : kVisitOrder) {
    if (list == kListEquipment && !includeEquipment) continue;
    int n = listSize(store, list);
    // The loop stops once enough is removed, so removeItem always gets at least 1 here and not the
    // 0 that means everything. Removing 5 from stacks of 3 and 4 empties the first and leaves 2 in
    // the second.
    for (int slot = 1; slot <= n && removed < amount; ++slot) {
      ItemRecord* r = itemAt(store, list, slot);
      if (r && r->id == id) removed += removeItem(store, r, amount - removed);
    }
  }
  return removed;
}

int countById(ItemStore& store, int id, int needed, bool includeEquipment, bool asFlag) {
  int owned = 0;
  for (int list : kVisitOrder) {
    if (list == kListEquipment && !includeEquipment) continue;
    int n = listSize(store, list);
    // With needed above 0 the count stops as soon as it is reached, so the result can be less than
    // the total owned. It can also exceed needed, since a stack is counted whole: needed 3 with
    // stacks of 2 and 5 gives 7.
    for (int slot = 1; slot <= n && !(needed > 0 && owned >= needed); ++slot) {
      ItemRecord* r = itemAt(store, list, slot);
      if (r && r->id == id) owned += isStack(r) ? r->count : 1;
    }
  }
  if (asFlag) return (needed > 0 ? owned >= needed : owned > 0) ? 1 : 0;
  return owned;
}

// Walks the belt, then the bag; equipment is not visited. The cursor keeps a position and not a
// record, so the caller may remove the returned item and carry on.
ItemRecord* nextItem(ItemStore& store, StoreCursor& cursor) {
  int list = cursor.list;
  int slot = cursor.slot;
  if (list == 0) {
    list = kListBelt;
    slot = 0;
  }
  if ((list != kListBelt && list != kListBag) || slot < 0) return nullptr;
  for (;;) {
    ++slot;
    if (slot > listSize(store, list)) {
      if (list == kListBag) {
        // Parks the cursor on the last bag slot, so that a further call ends here again instead of
        // starting over.
        cursor = StoreCursor{kListBag, listSize(store, kListBag)};
        return nullptr;
      }
      list = kListBag;
      slot = 0;
      continue;
    }
    if (ItemRecord* r = itemAt(store, list, slot)) {
      cursor = StoreCursor{list, slot};
      return r;
    }
  }
}

// Slot 0 asks for the first free slot, or the front of the belt. Moves within the belt are
// refused. Entering the front of a full belt destroys the item in its last slot.
bool moveItem(ItemStore& store, ItemRecord* record, int list, int slot) {
  if (!owns(store, record) || !isList(list) || slot < 0 || slot > listSize(store, list)) return false;
  const int fromList = record->ownerList;
  const int fromSlot = record->ownerSlot;
  if (fromList == kListBelt && list == kListBelt) return false;
  if (slot == 0) {
    if (list == kListBelt) {
      if (listSize(store, kListBelt) == 0) return false;
      clearSlotOf(store, record);
      return putAtFrontOfBelt(store, record);
    }
    int free = firstFreeSlot(store, list);
    if (free == 0) return false;
    clearSlotOf(store, record);
    placeAt(store, record, list, free);
    return true;
  }
  ItemRecord* occupant = itemAt(store, list, slot);
  if (occupant == record) return true;
  // The record leaves its old slot before the occupant is put there; clearing it later would wipe
  // the occupant's new entry.
  clearSlotOf(store, record);
  if (occupant) placeAt(store, occupant, fromList, fromSlot);
  placeAt(store, record, list, slot);
  return true;
}

// Fails when the target is already full, which lets clickSlot fall back to swapping the two. With
// room for 2 and 5 units to pour, the target fills up and the source keeps 3.
bool mergeInto(ItemStore& store, ItemRecord* from, ItemRecord* to) {
  if (from == to || !owns(store, from) || !owns(store, to)) return false;
  if (!isStack(from) || !isStack(to) || from->id != to->id) return false;
  if (from->count < 1 || from->count > kMaxStack || to->count < 1 || to->count >= kMaxStack) return false;
  int free = kMaxStack - to->count;
  if (free < from->count) {
    to->count = kMaxStack;
    from->count -= free;
    return true;
  }
  to->count += from->count;
  clearSlotOf(store, from);
  release(store, from);
  return true;
}

// Re-reads the position from the record, since the item may have moved after it was selected. If
// the item is gone the selection is dropped, but a marked slot stays.
ItemRecord* selectedItem() {
  ItemStore& s = heroStore;
  ItemRecord* r = resolve(s.selected, s);
  if (!r) {
    s.selected = ItemRef{};
    s.selectedList = 0;
    s.selectedSlot = 0;
    return nullptr;
  }
  s.selectedList = r->ownerList;
  s.selectedSlot = r->ownerSlot;
  return r;
}

void clearSelection() {
  heroStore.selected = ItemRef{};
  heroStore.selectedList = 0;
  heroStore.selectedSlot = 0;
  heroStore.markedSlot = 0;
}

// The clicked item goes to the marked bag slot: moved, or one unit split off a larger stack.
static bool fillMarkedSlot(ItemRecord* clicked) {
  ItemStore& s = heroStore;
  const int marked = s.markedSlot;
  if (marked < 1 || marked > listSize(s, kListBag) || itemAt(s, kListBag, marked)) return false;
  if (!isStack(clicked) || clicked->count <= 1) return moveItem(s, clicked, kListBag, marked);
  // The record is taken before the clicked stack loses a unit, so a full pool leaves the stack
  // untouched.
  ItemRecord* copy = takeRecord();
  if (!copy) return false;
  defineItem(*copy, clicked->id);
  copy->count = 1;
  clicked->count -= 1;
  placeAt(s, copy, kListBag, marked);
  s.lastPlaced = copy;
  return true;
}

// Two clicks make one action: the first selects an item or marks an empty bag slot, the second
// moves, merges, swaps or splits. Clicking the selected item again deselects it.
void clickSlot(int list, int slot) {
  ItemStore& s = heroStore;
  if (slot < 1 || slot > listSize(s, list)) return;
  ItemRecord* clicked = itemAt(s, list, slot);
  ItemRecord* selected = selectedItem();
  if (clicked) {
    if (clicked == selected) {
      clearSelection();
      playCampaignSound(kSoundDeselect);
      return;
    }
    if (!selected) {
      if (s.markedSlot != 0) {
        if (fillMarkedSlot(clicked)) {
          playCampaignSound(kSoundMoved);
          clearSelection();
          return;
        }
        s.markedSlot = 0;  // the mark went stale (filled meanwhile): the click selects instead
      }
      s.selected = refTo(clicked);
      s.selectedList = list;
      s.selectedSlot = slot;
      playCampaignSound(kSoundSelect);
      return;
    }
    // When either side is equipment, the two items would trade places, so both must be of the same
    // slot kind. Otherwise nothing moves and the selection is just cleared.
    bool equipmentSide = list == kListEquipment || selected->ownerList == kListEquipment;
    if (!(equipmentSide && selected->slotKind != clicked->slotKind)) {
      // A successful merge may free the selected record, so it must not be used after this line. A
      // refused move, such as belt to belt, makes no sound.
      if (mergeInto(s, selected, clicked) || moveItem(s, selected, list, slot)) playCampaignSound(kSoundMoved);
    }
    clearSelection();
    return;
  }
  if (selected) {
    // An equipment slot's number is the slot kind it accepts. A click on the wrong empty one is
    // ignored and the selection is kept for another try.
    if (list == kListEquipment && selected->slotKind != slot) return;
    if (moveItem(s, selected, list, slot)) playCampaignSound(kSoundMoved);
    clearSelection();
    return;
  }
  if (list == kListBag) s.markedSlot = s.markedSlot == slot ? 0 : slot;
}

void setUpStores() {
  // The pool is emptied before the stores are rebuilt; resetting it afterwards would wipe the
  // items just added.
  itemPool = ItemPool{};
  createStore(shopStore, 0, kShopBagSlots, 0);
  for (int id : kShopStock) addItem(shopStore, id, 0, 0, 0);
  createStore(heroStore, kHeroEquipmentSlots, kHeroBagSlots, kHeroBeltSlots);
  addItem(heroStore, kBonusSpeed, 0, kListBelt, kHeroStartBeltSlot);
}

static void dumpStore(support::DumpWriter& w, const char* storeName, ItemStore& store) {
  static constexpr const char* kListNames[3] = {"equipment", "bag", "belt"};
  for (int list = kListEquipment; list <= kListBelt; ++list) {
    int n = listSize(store, list);
    for (int slot = 1; slot <= n; ++slot) {
      const ItemRecord* r = itemAt(store, list, slot);
      if (!r) continue;
      char name[64];
      std::snprintf(name, sizeof name, "store.%s.%s.%d", storeName, kListNames[list - 1], slot);
      const int values[5] = {r->id, r->count, r->level, r->cap, r->mark};
      support::dumpInts(w, name, values, 5);
    }
  }
}

void dumpStores(support::DumpWriter& w) {
  dumpStore(w, "hero", heroStore);
  dumpStore(w, "shop", shopStore);
  if (!heroStore.valid) return;  // no hero store yet: no click state to show
  // Uses resolve and not selectedItem, so that writing the dump does not alter the selection. A
  // stale selection is written as 0 0.
  const ItemRecord* selected = resolve(heroStore.selected, heroStore);
  const int where[2] = {selected ? selected->ownerList : 0, selected ? selected->ownerSlot : 0};
  support::dumpInts(w, "store.hero.selected", where, 2);
  support::dumpInt(w, "store.hero.marked", heroStore.markedSlot);
}

}  // namespace campaign
