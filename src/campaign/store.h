// Owned items: one fixed pool of records, and the stores that refer to them through numbered lists
// of slots (equipment, bag, belt). Placement rules for new items (stacking, free slots, the belt
// that pushes its oldest item out), removal, counting, iteration, moving, merging, and the click
// logic with which the player rearranges the hero's items.
#pragma once

#include <vector>

#include "campaign/items.h"

namespace support {
struct DumpWriter;
}

namespace campaign {

inline constexpr int kPoolSize = 100;
inline constexpr int kMaxListSlots = 1000;

// The three lists of a store, numbered as the rules number them.
inline constexpr int kListEquipment = 1;
inline constexpr int kListBag = 2;
inline constexpr int kListBelt = 3;

// The records every store takes its items from, and the scratch record that looks a definition
// up without owning it.
struct ItemPool {
  ItemRecord records[kPoolSize];
  ItemRecord scratch;
};
extern ItemPool itemPool;

// A reference to an owned record that notices when the record was released: it holds the serial
// the record had when the reference was made. Every reference kept outside a store (the store's
// selection, placed bonuses, the smith's and jeweler's chosen items) is one of these.
struct ItemRef {
  ItemRecord* record = nullptr;
  int serial = 0;
};

// A slot entry is valid only while its record is in use, still has the stored serial and is owned
// by this store; a lookup that finds an invalid entry clears it.
using SlotEntry = ItemRef;

struct ItemStore {
  bool valid = false;  // false until created; an invalid store refuses every operation
  ItemRecord* lastPlaced = nullptr;
  std::vector<SlotEntry> lists[3];  // lists[list - 1][slot - 1]

  // The hero's click state (clickSlot): one selected item and one marked empty bag slot.
  ItemRef selected;
  int selectedList = 0;
  int selectedSlot = 0;
  int markedSlot = 0;  // bag slot, 0 = none
};

// The campaign's two stores.
extern ItemStore heroStore;
extern ItemStore shopStore;

// Empties the store and creates its lists (a size above 1 gives that many slots, at most
// kMaxListSlots; otherwise the list has none); valid when any list was created.
void createStore(ItemStore& store, int equipmentSize, int bagSize, int beltSize);
// Slots of a list (0 for an invalid store or list number).
int listSize(const ItemStore& store, int list);
// The valid record in that slot, or null (also for slot numbers out of range).
ItemRecord* itemAt(ItemStore& store, int list, int slot);
// A new item of id placed by the rules: count 1..5 for a stackable (0 or above 5 = a full stack);
// list 0 = automatic placement; slot 0 = the first free slot of the list (the front of the belt).
// A check pass on the scratch record changes nothing when the real pass would fail.
bool addItem(ItemStore& store, int id, int count, int list, int slot);
// Removes amount units of a record this store owns (0 = the whole item); the units removed.
int removeItem(ItemStore& store, ItemRecord* record, int amount);
// Removes amount units of items with that id: equipment (when included), bag, belt, in slot order.
int removeById(ItemStore& store, int id, int amount, bool includeEquipment);
// Units of that id owned, counting stops once needed is reached (needed <= 0: no limit); with
// asFlag 1 or 0.
int countById(ItemStore& store, int id, int needed, bool includeEquipment, bool asFlag);

// Iteration over the belt's slots in order, then the bag's: the next non-empty one after cursor.
struct StoreCursor {
  int list = 0;  // 0 = before the start
  int slot = 0;
};
ItemRecord* nextItem(ItemStore& store, StoreCursor& cursor);

// Moves an owned record to (list, slot), swapping with an occupant.
bool moveItem(ItemStore& store, ItemRecord* record, int list, int slot);
// Moves units between two stacks of the same id.
bool mergeInto(ItemStore& store, ItemRecord* from, ItemRecord* to);

// The record a reference points at while it is still the same item and owned by store; else null.
ItemRecord* resolve(const ItemRef& ref, const ItemStore& store);
ItemRef refTo(ItemRecord* record);

// The player's click on a slot of the hero's store (equipment, bag or belt cells).
void clickSlot(int list, int slot);
// The hero's selected item, or null; and the selection and mark cleared.
ItemRecord* selectedItem();
void clearSelection();

// Program start: the pool emptied, the shop's one bag list of 6 slots with 503, 301, 202, 203 and
// 500, the hero's 3 equipment, 7 bag and 6 belt slots with 503 in belt slot 6.
void setUpStores();

// store.<hero|shop>.<equipment|bag|belt>.<slot> <id> <count> <level> <cap> <mark> for every
// occupied slot, store.hero.selected <list> <slot> and store.hero.marked <slot> (these two once the
// hero's store exists).
void dumpStores(support::DumpWriter& w);

}  // namespace campaign
