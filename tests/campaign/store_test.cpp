// The item store: placement of new items, the belt's front, removal, counting, iteration, moving,
// merging, stale references and bad input.
#include <cstdio>
#include <functional>

#include "items_fixture.h"
#include "support/dump.h"

using namespace items_test;

namespace {

// Mirrors the argument order of the fixture's put: list, slot, id, count. PlacementCase below and
// addItem take id and count first and then list and slot, so numbers can't be copied from one form
// to the other unchanged.
struct Put {
  int list, slot, id, count;
};
struct PlacementCase {
  const char* name;
  std::vector<Put> before;  // into a store of 3 equipment, 3 bag and 3 belt slots
  // The arguments of the one addItem call under test. List 0 leaves the choice of list to the
  // store, and slot 0 the choice of slot within the given list; a slot given with list 0 is
  // refused.
  int id, count, list, slot;
  bool ok;
  // The expected layout: each list in slot order, a dot for an empty slot, and "x" with the units
  // after the id of a stackable item. A list of size 0 prints just its letter and colon.
  const char* after;
  int recordsAfter;  // pool records in use afterwards
  int beltSize = 3;
};

// List numbers start at 1, so 0 is free to mean "no list given" and the array index of a list is
// its number minus 1.
constexpr int E = kListEquipment, B = kListBag, T = kListBelt;

// A stack holds at most 5 units. Automatic placement tops up existing stacks only if together they
// take everything: 2 units beside one 401x4 start a new stack and leave the 4 alone, while two
// stacks of 4 have room for exactly 2 and both become 5. A given occupied slot works differently:
// it is filled first and the rest is then placed automatically. Adding 4 to slot 1 holding 4
// leaves 3 over, of which bag slot 2 takes 2 (3 to 5) and belt slot 1 takes 1 (4 to 5).
const PlacementCase kPlacements[] = {
    // Non-stackable items.
    {"AutoTakesTheFirstFreeBagSlot",
     {{B, 1, 101, 1}, {B, 3, 102, 1}},
     103,
     1,
     0,
     0,
     true,
     "E: . . . |B: 101 103 102 |T: . . .",
     3},
    {"AutoWithAFullBagGoesToTheBeltFront",
     {{B, 1, 101, 1}, {B, 2, 102, 1}, {B, 3, 103, 1}, {T, 1, 501, 1}},
     104,
     1,
     0,
     0,
     true,
     "E: . . . |B: 101 102 103 |T: 104 501 .",
     5},
    {"AutoWithAFullBagAndNoBeltRefuses",
     {{B, 1, 101, 1}, {B, 2, 102, 1}, {B, 3, 103, 1}},
     104,
     1,
     0,
     0,
     false,
     "E: . . . |B: 101 102 103 |T:",
     3,
     0},
    {"GivenSlotMustBeEmpty", {{B, 2, 101, 1}}, 102, 1, B, 2, false, "E: . . . |B: . 101 . |T: . . .", 1},
    {"GivenSlotOfTheBeltIsThatSlot", {}, 503, 0, T, 3, true, "E: . . . |B: . . . |T: . . 503", 1},
    {"ListWithoutAFreeSlotRefuses",
     {{E, 1, 103, 1}, {E, 2, 102, 1}, {E, 3, 101, 1}},
     104,
     1,
     E,
     0,
     false,
     "E: 103 102 101 |B: . . . |T: . . .",
     3},
    {"FullBeltPushesItsLastItemOut",
     {{T, 1, 501, 1}, {T, 2, 502, 1}, {T, 3, 503, 1}},
     504,
     1,
     T,
     0,
     true,
     "E: . . . |B: . . . |T: 504 501 502",
     3},
    {"BeltFrontShiftsOnlyUpToTheFirstGap",
     {{T, 1, 501, 1}, {T, 3, 503, 1}},
     504,
     1,
     T,
     0,
     true,
     "E: . . . |B: . . . |T: 504 501 503",
     3},
    // Stackable items, automatic placement.
    {"StackThatHalfFitsStartsANewStack",
     {{B, 1, 401, 4}},
     401,
     2,
     0,
     0,
     true,
     "E: . . . |B: 401x4 401x2 . |T: . . .",
     2},
    {"TwoStacksTakeAllUnitsWithoutANewRecord",
     {{B, 1, 401, 4}, {B, 3, 401, 4}},
     401,
     2,
     0,
     0,
     true,
     "E: . . . |B: 401x5 . 401x5 |T: . . .",
     2},
    {"UnitsFillBagStacksBeforeBeltStacks",
     {{T, 1, 401, 3}, {B, 2, 401, 4}},
     401,
     2,
     0,
     0,
     true,
     "E: . . . |B: . 401x5 . |T: 401x4 . .",
     2},
    {"OtherIdsGiveNoRoom", {{B, 1, 402, 1}}, 401, 1, 0, 0, true, "E: . . . |B: 402x1 401x1 . |T: . . .", 2},
    {"CountZeroIsAFullStack", {}, 301, 0, 0, 0, true, "E: . . . |B: 301x5 . . |T: . . .", 1},
    {"CountAboveFiveIsAFullStack", {}, 301, 9, 0, 0, true, "E: . . . |B: 301x5 . . |T: . . .", 1},
    {"NewStackWithAFullBagGoesToTheBeltFront",
     {{B, 1, 401, 5}, {B, 2, 101, 1}, {B, 3, 102, 1}, {T, 1, 501, 1}},
     401,
     2,
     0,
     0,
     true,
     "E: . . . |B: 401x5 101 102 |T: 401x2 501 .",
     5},
    // Stackable items in a given list.
    {"ListGivenFillsOnlyThatList",
     {{B, 1, 401, 4}, {T, 2, 401, 4}},
     401,
     1,
     T,
     0,
     true,
     "E: . . . |B: 401x4 . . |T: . 401x5 .",
     2},
    {"ListGivenWithoutRoomTakesTheBeltFront",
     {{B, 1, 401, 3}, {T, 2, 401, 4}},
     401,
     2,
     T,
     0,
     true,
     "E: . . . |B: 401x3 . . |T: 401x2 401x4 .",
     3},
    {"ListGivenWithoutRoomTakesItsFirstFreeSlot",
     {{B, 1, 401, 4}},
     401,
     2,
     B,
     0,
     true,
     "E: . . . |B: 401x4 401x2 . |T: . . .",
     2},
    // Stackable items in a given slot.
    {"EmptyGivenSlotTakesTheStack", {}, 404, 2, B, 3, true, "E: . . . |B: . . 404x2 |T: . . .", 1},
    {"OccupiedSlotMustHoldTheSameId", {{B, 1, 402, 1}}, 401, 1, B, 1, false, "E: . . . |B: 402x1 . . |T: . . .", 1},
    {"OccupantThatTakesAllUnitsKeepsThem", {{B, 2, 401, 2}}, 401, 3, B, 2, true, "E: . . . |B: . 401x5 . |T: . . .", 1},
    {"EquipmentStackThatDoesNotFitRefuses",
     {{E, 1, 401, 4}},
     401,
     2,
     E,
     1,
     false,
     "E: 401x4 . . |B: . . . |T: . . .",
     1},
    {"OccupantFilledRestMergesIntoBagAndBelt",
     {{B, 1, 401, 4}, {B, 2, 401, 3}, {T, 1, 401, 4}},
     401,
     4,
     B,
     1,
     true,
     "E: . . . |B: 401x5 401x5 . |T: 401x5 . .",
     3},
    {"OccupantFilledRestStartsANewStack",
     {{B, 1, 401, 4}, {B, 2, 401, 4}},
     401,
     3,
     B,
     1,
     true,
     "E: . . . |B: 401x5 401x4 401x2 |T: . . .",
     3},
    // Refusals of the input itself.
    {"IdWithoutDefinition", {}, 599, 1, 0, 0, false, "E: . . . |B: . . . |T: . . .", 0},
    {"NegativeCount", {}, 401, -1, 0, 0, false, "E: . . . |B: . . . |T: . . .", 0},
    {"SlotOutOfRange", {}, 101, 1, B, 4, false, "E: . . . |B: . . . |T: . . .", 0},
    {"NegativeSlot", {}, 101, 1, B, -1, false, "E: . . . |B: . . . |T: . . .", 0},
    {"NoSuchList", {}, 101, 1, 4, 0, false, "E: . . . |B: . . . |T: . . .", 0},
    {"SlotWithoutAList", {}, 101, 1, 0, 2, false, "E: . . . |B: . . . |T: . . .", 0},
};

// GoogleTest finds this overload through the parameter's namespace, so it must stay beside
// PlacementCase. Without it a failure would describe the case by its raw bytes.
void PrintTo(const PlacementCase& c, std::ostream* os) { *os << c.name; }

class Placement : public ItemsTest, public ::testing::WithParamInterface<PlacementCase> {};

TEST_P(Placement, AddItemPlacesByTheRules) {
  const PlacementCase& c = GetParam();
  // Replaces the fixture's larger hero store with three short lists, so that a few rows are enough
  // to fill one.
  createStore(heroStore, 3, 3, c.beltSize);
  // Rows with an explicit slot keep partial stacks of one id apart: {B, 1, 401, 4} and {B, 3, 401,
  // 4} stay two stacks, which automatic placement would not guarantee.
  for (const Put& p : c.before) put(heroStore, p.list, p.slot, p.id, p.count);
  // Taken after the setup rows, so the comparison below covers the tested call alone.
  const Snapshot before = snapshot();
  EXPECT_EQ(addItem(heroStore, c.id, c.count, c.list, c.slot), c.ok);
  EXPECT_EQ(layout(heroStore), c.after);
  EXPECT_EQ(recordsInUse(), c.recordsAfter);
  // A refusal is all or nothing. In EquipmentStackThatDoesNotFitRefuses the occupant has room for
  // one of the 2 units, yet it must still show 4 afterwards.
  if (!c.ok) {
    EXPECT_TRUE(snapshot() == before) << "a refused addition changed something";
  }
  // Checked after accepted and refused additions alike: the scratch record lies outside the pool's
  // records and must be free again whichever way addItem returned.
  EXPECT_EQ(itemPool.scratch.itemClass, kClassFree);
}

// The case names become part of the test names, so they must be unique and consist of letters,
// digits and underscores.
INSTANTIATE_TEST_SUITE_P(Store, Placement, ::testing::ValuesIn(kPlacements),
                         [](const ::testing::TestParamInfo<PlacementCase>& p) { return p.param.name; });

using StoreTest = ItemsTest;

TEST_F(StoreTest, ProgramStartFillsTheShopAndPutsSpeedInBeltSlotSix) {
  setUpStores();
  // The shop has a bag only, here with 6 slots; its equipment and belt have size 0.
  EXPECT_EQ(layout(shopStore), "E: |B: 503 301x5 202 203 500 . |T:");
  EXPECT_EQ(layout(heroStore), "E: . . . |B: . . . . . . . |T: . . . . . 503");
  ItemRecord* speed = itemAt(heroStore, T, 6);
  // Taken while the record is still in the belt, to show later that being pushed out makes the
  // reference stale.
  ItemRef speedRef = refTo(speed);
  // Six more belt insertions push Скорость out and release its record.
  for (int k = 0; k < 5; ++k) put(heroStore, T, 0, 501);
  // Shifting stops at the first gap, so the five insertions fill slots 1 to 5 and slot 6 keeps its
  // very record. Only with the belt full does the next one push it out.
  EXPECT_EQ(itemAt(heroStore, T, 6), speed);
  put(heroStore, T, 0, 504);
  EXPECT_EQ(layout(heroStore), "E: . . . |B: . . . . . . . |T: 504 501 501 501 501 501");
  EXPECT_EQ(resolve(speedRef, heroStore), nullptr);
  // Five shop items and six on the belt. The pushed-out record went back to the pool, otherwise
  // this would be 12.
  EXPECT_EQ(recordsInUse(), 5 + 6);
}

TEST_F(StoreTest, SerialsRiseWithEveryRecordTheStoreTakes) {
  put(heroStore, B, 1, 401, 4);
  put(heroStore, B, 2, 101);
  // Depends on the fixture's starting from a fresh pool; a record taken earlier would raise the
  // first serial seen here.
  EXPECT_EQ(itemAt(heroStore, B, 1)->serial, kFirstSerial);
  EXPECT_EQ(itemAt(heroStore, B, 2)->serial, kFirstSerial + 1);
  EXPECT_EQ(heroStore.lastPlaced, itemAt(heroStore, B, 2));
  put(heroStore, 0, 0, 401, 1);  // merged: the new record is released again
  // After a merge, lastPlaced names the stack that received the units (4 + 1 = 5) and not the
  // record that was taken and released for them.
  EXPECT_EQ(heroStore.lastPlaced, itemAt(heroStore, B, 1));
  put(heroStore, 0, 0, 102);
  // The merge used up kFirstSerial + 2 although its record was released, so the next item gets +
  // 3. Serials are not handed back, which lets a reference tell two uses of one record apart.
  EXPECT_EQ(itemAt(heroStore, B, 3)->serial, kFirstSerial + 3);
  removeItem(heroStore, itemAt(heroStore, B, 3), 0);
  EXPECT_EQ(heroStore.lastPlaced, nullptr) << "never left pointing at a released record";
}

TEST_F(StoreTest, PoolExhaustionRefusesUntilARecordIsFreed) {
  put(heroStore, B, 1, 402, 3);
  ItemStore big;
  // No belt to fall back on, and a bag long enough that the pool runs out before the slots do. If
  // kPoolSize grows past 201, this size must grow too.
  createStore(big, 0, 200, 0);
  put(big, B, 1, 401, 4);
  // With the hero's stack and big's stack already there, kPoolSize - 2 more items take the last
  // free record. They are non-stackable, so each needs a record and a slot of its own.
  for (int k = 2; k < kPoolSize; ++k) put(big, 0, 0, 101);
  EXPECT_EQ(recordsInUse(), kPoolSize);
  Snapshot full = snapshot();
  // The bag still has to have a free slot here, so that the refusal comes from the pool and not
  // from the list.
  EXPECT_FALSE(addItem(big, 102, 1, 0, 0));
  EXPECT_FALSE(addItem(big, 401, 1, 0, 0));  // even units that would merge need a record first
  EXPECT_FALSE(addItem(heroStore, 102, 1, 0, 0));
  EXPECT_TRUE(snapshot() == full);
  // No record for the split of a stack: the marked slot stays empty and the click selects.
  clickSlot(B, 5);
  // With slot 5 marked, this click would normally move one unit there, giving 402x2 and 402x1. The
  // unit needs a record of its own, so the stack must stay at 3.
  clickSlot(B, 1);
  EXPECT_EQ(layout(heroStore), "E: . . . |B: 402x3 . . . . . . |T: . . . . . .");
  EXPECT_EQ(selectedItem(), itemAt(heroStore, B, 1));
  clearSelection();
  // Records were handed out in pool order: index 0 to the hero's stack, index 1 to big's slot 1,
  // and so on, so slot 50 of big holds index 50. That is the one the last check expects to be
  // reused.
  EXPECT_EQ(removeItem(big, itemAt(big, B, 50), 0), 1);
  EXPECT_TRUE(addItem(heroStore, 102, 1, 0, 0));
  EXPECT_EQ(itemText(itemAt(heroStore, B, 2)), "102");
  EXPECT_EQ(itemAt(heroStore, B, 2), &itemPool.records[50]);  // the first free record in pool order
}

TEST_F(StoreTest, RemovedItemLeavesNoValidReference) {
  put(heroStore, B, 1, 101);
  ItemRecord* helmet = itemAt(heroStore, B, 1);
  ItemRef ref = refTo(helmet);
  clickSlot(B, 1);
  ASSERT_EQ(selectedItem(), helmet);
  // An amount of 0 removes the whole record. Removing the selected item must also drop the
  // selection, or the store would keep pointing at a released record.
  EXPECT_EQ(removeItem(heroStore, helmet, 0), 1);
  EXPECT_EQ(selectedItem(), nullptr);
  EXPECT_EQ(heroStore.selectedList, 0);
  // The same record taken again for another item: the old reference does not see it.
  put(shopStore, B, 2, 102);
  // Stops the test if the pool did not hand out the same record, since the checks below would then
  // pass without proving anything about reuse.
  ASSERT_EQ(itemAt(shopStore, B, 2), helmet);
  EXPECT_EQ(resolve(ref, heroStore), nullptr);
  // The shop owns the record now, yet the old reference must fail here as well: the right record
  // in the right store is not enough when the item has changed.
  EXPECT_EQ(resolve(ref, shopStore), nullptr);
  EXPECT_EQ(resolve(refTo(helmet), heroStore), nullptr) << "owned by the other store";
  // An entry whose record went back to the pool behind the store's back reads as empty, and the
  // look-up clears it.
  put(heroStore, B, 3, 103);
  *itemAt(heroStore, B, 3) = ItemRecord{};
  // This look-up has to come before the raw check on the next line, because it is the look-up that
  // empties the entry.
  EXPECT_EQ(itemAt(heroStore, B, 3), nullptr);
  EXPECT_EQ(heroStore.lists[B - 1][2].record, nullptr);
  // A copied entry names a slot its record is not in: one record never shows in two slots.
  put(heroStore, B, 4, 104);
  // Array indexes are slot numbers minus 1: this copies the entry of slot 4 into slot 6, while the
  // record itself still says slot 4.
  heroStore.lists[B - 1][5] = heroStore.lists[B - 1][3];
  EXPECT_EQ(itemAt(heroStore, B, 6), nullptr);
  EXPECT_EQ(itemText(itemAt(heroStore, B, 4)), "104");
}

TEST_F(StoreTest, ReCreatingAStoreReleasesItsRecords) {
  put(heroStore, B, 1, 101);
  put(shopStore, B, 1, 102);
  // The pool is shared by the stores, so creating a store again must release that store's own
  // records and leave the others in use. Here 2 in use becomes 1.
  createStore(heroStore, 3, 7, 6);
  EXPECT_EQ(recordsInUse(), 1);
  EXPECT_EQ(itemText(itemAt(shopStore, B, 1)), "102");
}

TEST_F(StoreTest, ListSizes) {
  ItemStore s;
  // Every list asked for has fewer than 2 slots, so each ends up with none, and a store without
  // slots is not valid.
  createStore(s, 1, 0, 1);
  EXPECT_FALSE(s.valid) << "lists of fewer than 2 slots have none";
  EXPECT_FALSE(addItem(s, 101, 1, 0, 0));
  // One usable list is enough to make the store valid. Sizes are brought into range rather than
  // refused: 5000 is cut to kMaxListSlots and -3 becomes 0.
  createStore(s, 2, 5000, -3);
  EXPECT_TRUE(s.valid);
  EXPECT_EQ(listSize(s, E), 2);
  EXPECT_EQ(listSize(s, B), kMaxListSlots);
  EXPECT_EQ(listSize(s, T), 0);
  EXPECT_EQ(listSize(s, 4), 0);
}

TEST_F(StoreTest, RemoveItemTakesUnitsOrTheWholeRecord) {
  struct Case {
    int id, count, amount, removed, left;  // left: units in the slot afterwards, 0 = gone
  };
  // An amount of 0 means everything, and an amount above the count is cut to it: asking for 9 of 4
  // units returns 4 and empties the slot.
  const Case cases[] = {
      {401, 4, 1, 1, 3}, {401, 4, 3, 3, 1}, {401, 4, 4, 4, 0}, {401, 4, 9, 4, 0},
      {401, 4, 0, 4, 0}, {401, 5, 5, 5, 0}, {101, 1, 1, 1, 0}, {101, 1, 0, 1, 0},
  };
  for (const Case& c : cases) {
    // GoogleTest calls SetUp once per test, so the loop calls it again to give each row an empty
    // store and pool.
    SetUp();
    put(heroStore, B, 1, c.id, c.count);
    EXPECT_EQ(removeItem(heroStore, itemAt(heroStore, B, 1), c.amount), c.removed) << c.id << " " << c.amount;
    ItemRecord* r = itemAt(heroStore, B, 1);
    EXPECT_EQ(r ? r->count : 0, c.left) << c.id << " " << c.amount;
    // A stack that keeps units keeps its record; one that reaches 0 must return it to the pool.
    EXPECT_EQ(recordsInUse(), c.left ? 1 : 0);
  }
}

TEST_F(StoreTest, RemoveAndCountByIdVisitEquipmentBagBelt) {
  put(heroStore, E, 1, 301, 2);
  put(heroStore, B, 4, 301, 3);
  put(heroStore, B, 6, 101);
  put(heroStore, T, 2, 301, 5);
  // 3 in the bag and 5 on the belt. The first flag adds the equipment's 2, which makes the 10 on
  // the next line.
  EXPECT_EQ(countById(heroStore, 301, 0, false, false), 8);
  EXPECT_EQ(countById(heroStore, 301, 0, true, false), 10);
  EXPECT_EQ(countById(heroStore, 301, 2, false, false), 3) << "stops at the first stack that reaches needed";
  // With the last flag the answer is 1 or 0 instead of a number of units: 9 needed against 8 held
  // gives 0, and exactly 8 gives 1.
  EXPECT_EQ(countById(heroStore, 301, 9, false, true), 0);
  EXPECT_EQ(countById(heroStore, 301, 8, false, true), 1);
  // With needed 0 the yes-or-no form asks whether there is any unit at all.
  EXPECT_EQ(countById(heroStore, 101, 0, false, true), 1);
  EXPECT_EQ(countById(heroStore, 102, 0, true, true), 0);
  // Six powder from stacks of 3 and 5: 3, then 3 more.
  EXPECT_EQ(removeById(heroStore, 301, 6, false), 6);
  EXPECT_EQ(layout(heroStore), "E: 301x2 . . |B: . . . . . 101 . |T: . 301x2 . . . .");
  // With the equipment included it is emptied first: 2 units from there and 1 from the belt, which
  // goes from 2 to 1.
  EXPECT_EQ(removeById(heroStore, 301, 3, true), 3);
  EXPECT_EQ(layout(heroStore), "E: . . . |B: . . . . . 101 . |T: . 301x1 . . . .");
  // A shortage is not a refusal: the single unit left is taken, and the result says how many were
  // really removed.
  EXPECT_EQ(removeById(heroStore, 301, 5, false), 1);
  // Here 0 removes nothing, unlike removeItem, where an amount of 0 takes the whole record.
  EXPECT_EQ(removeById(heroStore, 101, 0, false), 0);
  EXPECT_EQ(removeById(heroStore, 101, -2, false), 0);
  EXPECT_EQ(recordsInUse(), 1);
}

TEST_F(StoreTest, NextItemWalksTheBeltThenTheBag) {
  put(heroStore, E, 1, 103);
  put(heroStore, B, 2, 101);
  put(heroStore, B, 7, 102);
  put(heroStore, T, 3, 501);
  put(heroStore, T, 6, 502);
  std::string seen;
  StoreCursor cursor;
  while (ItemRecord* r = nextItem(heroStore, cursor)) seen += itemText(r) + " ";
  // The equipped 103 is missing because the walk does not visit equipment.
  EXPECT_EQ(seen, "501 502 101 102 ");
  EXPECT_EQ(nextItem(heroStore, cursor), nullptr) << "stays at the end";
  // Removing the item just returned does not disturb the walk.
  cursor = StoreCursor{};
  seen.clear();
  // Callers may use up items while walking: the cursor must find its next place without the record
  // it has just returned.
  while (ItemRecord* r = nextItem(heroStore, cursor)) {
    seen += itemText(r) + " ";
    removeItem(heroStore, r, 0);
  }
  EXPECT_EQ(seen, "501 502 101 102 ");
  EXPECT_EQ(layout(heroStore), "E: 103 . . |B: . . . . . . . |T: . . . . . .");
}

// The slot rules differ from adding: an occupied target swaps instead of refusing, and slot 0
// means the first free slot, or the front in the belt, where 501 shifts to slot 2 to make way for
// 105.
TEST_F(StoreTest, MoveItem) {
  struct Case {
    const char* name;
    int fromList, fromSlot, list, slot;
    bool ok;
    const char* after;
  };
  // Start: E: 102 . .  B: 101 105 . ... T: 501 . . ...
  const Case cases[] = {
      {"IntoAnEmptySlot", B, 1, B, 4, true, "E: 102 . . |B: . 105 . 101 . . . |T: 501 . . . . ."},
      {"SwapsWithTheOccupant", B, 2, E, 1, true, "E: 105 . . |B: 101 102 . . . . . |T: 501 . . . . ."},
      {"SlotZeroTakesTheFirstFree", E, 1, B, 0, true, "E: . . . |B: 101 105 102 . . . . |T: 501 . . . . ."},
      {"SlotZeroOfTheBeltIsItsFront", B, 2, T, 0, true, "E: 102 . . |B: 101 . . . . . . |T: 105 501 . . . ."},
      {"IntoItsOwnSlot", B, 1, B, 1, true, "E: 102 . . |B: 101 105 . . . . . |T: 501 . . . . ."},
      {"NotWithinTheBelt", T, 1, T, 4, false, "E: 102 . . |B: 101 105 . . . . . |T: 501 . . . . ."},
      {"SlotOutOfRange", B, 1, B, 8, false, "E: 102 . . |B: 101 105 . . . . . |T: 501 . . . . ."},
      {"NegativeSlot", B, 1, E, -1, false, "E: 102 . . |B: 101 105 . . . . . |T: 501 . . . . ."},
      {"NoSuchList", B, 1, 0, 1, false, "E: 102 . . |B: 101 105 . . . . . |T: 501 . . . . ."},
  };
  for (const Case& c : cases) {
    // Every row moves something, so the start layout is built afresh each time.
    SetUp();
    put(heroStore, E, 1, 102);
    put(heroStore, B, 1, 101);
    put(heroStore, B, 2, 105);
    put(heroStore, T, 1, 501);
    EXPECT_EQ(moveItem(heroStore, itemAt(heroStore, c.fromList, c.fromSlot), c.list, c.slot), c.ok) << c.name;
    EXPECT_EQ(layout(heroStore), c.after) << c.name;
  }
  // A full list has no first free slot.
  SetUp();
  createStore(heroStore, 3, 2, 2);
  put(heroStore, B, 1, 101);
  put(heroStore, B, 2, 102);
  put(heroStore, E, 1, 103);
  // The belt is empty here, but a move into a named list does not spill over into another one as
  // automatic placement does.
  EXPECT_FALSE(moveItem(heroStore, itemAt(heroStore, E, 1), B, 0));
}

TEST_F(StoreTest, MergeInto) {
  struct Case {
    int fromId, fromCount, toId, toCount;
    bool ok;
    const char* after;
  };
  // The target is filled up to 5 and the source keeps the rest: 3 into 3 gives 5 and 1. A source
  // with no units left disappears. If no unit can move, because the target is full, the ids differ
  // or the item doesn't stack, the result is false.
  const Case cases[] = {
      {401, 2, 401, 2, true, "E: . . . |B: . 401x4 . . . . . |T: . . . . . ."},
      {401, 3, 401, 3, true, "E: . . . |B: 401x1 401x5 . . . . . |T: . . . . . ."},
      {401, 2, 401, 3, true, "E: . . . |B: . 401x5 . . . . . |T: . . . . . ."},
      {401, 2, 401, 5, false, "E: . . . |B: 401x2 401x5 . . . . . |T: . . . . . ."},
      {401, 2, 402, 2, false, "E: . . . |B: 401x2 402x2 . . . . . |T: . . . . . ."},
      {101, 1, 101, 1, false, "E: . . . |B: 101 101 . . . . . |T: . . . . . ."},
  };
  for (const Case& c : cases) {
    SetUp();
    put(heroStore, B, 1, c.fromId, c.fromCount);
    // An explicit empty slot keeps the second stack separate; automatic placement could already
    // merge the two before mergeInto is called.
    put(heroStore, B, 2, c.toId, c.toCount);
    EXPECT_EQ(mergeInto(heroStore, itemAt(heroStore, B, 1), itemAt(heroStore, B, 2)), c.ok) << c.after;
    EXPECT_EQ(layout(heroStore), c.after);
  }
}

TEST_F(StoreTest, BadInputChangesNothing) {
  put(heroStore, E, 1, 103);
  put(heroStore, B, 1, 401, 3);
  put(heroStore, B, 2, 402, 5);
  put(heroStore, T, 1, 101);
  put(shopStore, B, 1, 401, 2);
  ItemRecord* stack = itemAt(heroStore, B, 1);
  ItemRecord* full = itemAt(heroStore, B, 2);
  ItemRecord* shops = itemAt(shopStore, B, 1);
  ItemRecord* belt = itemAt(heroStore, T, 1);
  // Default-constructed and not passed to createStore, so operations on it must notice that it has
  // no lists.
  ItemStore never;
  // Its fields are identical to the real record's, so only its address shows that it does not
  // belong to the pool.
  ItemRecord loose = *stack;  // a copy outside the pool that names the same slot
  struct Op {
    const char* name;
    std::function<long()> run;  // the result; 0 is the refusal of every operation
  };
  // The lambdas capture by reference and run later, in the loop below. clickSlot's entries return
  // a constant 0, so for them the snapshot comparison is the real check.
  const Op ops[] = {
      {"add to a store never created", [&] { return (long)addItem(never, 101, 1, 0, 0); }},
      {"add an unknown id", [&] { return (long)addItem(heroStore, 999, 1, 0, 0); }},
      {"add id 0", [&] { return (long)addItem(heroStore, 0, 1, 0, 0); }},
      {"add a negative count", [&] { return (long)addItem(heroStore, 101, -1, 0, 0); }},
      {"add a negative list", [&] { return (long)addItem(heroStore, 101, 1, -1, 0); }},
      {"add into a slot past the list", [&] { return (long)addItem(heroStore, 401, 1, kListBag, 8); }},
      {"remove another store's record", [&] { return (long)removeItem(heroStore, shops, 0); }},
      {"remove a record not in the pool", [&] { return (long)removeItem(heroStore, &loose, 0); }},
      {"remove the scratch record", [&] { return (long)removeItem(heroStore, &itemPool.scratch, 0); }},
      {"remove nothing", [&] { return (long)removeItem(heroStore, nullptr, 0); }},
      {"remove a negative amount", [&] { return (long)removeItem(heroStore, stack, -1); }},
      {"remove by id from a store never created", [&] { return (long)removeById(never, 401, 1, true); }},
      {"count in a store never created", [&] { return (long)countById(never, 401, 0, true, false); }},
      {"move another store's record", [&] { return (long)moveItem(heroStore, shops, kListBag, 5); }},
      {"move into list 4", [&] { return (long)moveItem(heroStore, stack, 4, 1); }},
      {"move to a negative slot", [&] { return (long)moveItem(heroStore, stack, kListBag, -2); }},
      {"move within the belt", [&] { return (long)moveItem(heroStore, belt, kListBelt, 3); }},
      {"merge into a full stack", [&] { return (long)mergeInto(heroStore, stack, full); }},
      {"merge a stack into itself", [&] { return (long)mergeInto(heroStore, stack, stack); }},
      {"merge with another store's stack", [&] { return (long)mergeInto(heroStore, shops, stack); }},
      {"merge into a copy", [&] { return (long)mergeInto(heroStore, stack, &loose); }},
      {"click list 0", [&] { return (clickSlot(0, 1), 0L); }},
      {"click list 4", [&] { return (clickSlot(4, 1), 0L); }},
      {"click slot 0", [&] { return (clickSlot(kListBag, 0), 0L); }},
      {"click a negative slot", [&] { return (clickSlot(kListBelt, -1), 0L); }},
      {"click past the list", [&] { return (clickSlot(kListEquipment, 4), 0L); }},
      {"next item of a store never created",
       [&] {
         // A fresh cursor, so the null result comes from the store and not from a walk that has
         // already ended.
         StoreCursor c;
         return (long)(nextItem(never, c) != nullptr);
       }},
  };
  for (const Op& op : ops) {
    // Taken anew for each operation, since they share one set of stores with no reset in between;
    // a change is then reported against the operation that made it.
    const Snapshot before = snapshot();
    EXPECT_EQ(op.run(), 0) << op.name;
    EXPECT_TRUE(snapshot() == before) << op.name << " changed something";
  }
  EXPECT_EQ(itemAt(heroStore, kListBag, 0), nullptr);
  // The hero's bag has 7 slots, so 8 is the first number past its end.
  EXPECT_EQ(itemAt(heroStore, kListBag, 8), nullptr);
  EXPECT_EQ(itemAt(heroStore, 0, 1), nullptr);
  EXPECT_EQ(itemAt(never, kListBag, 1), nullptr);
}

// The click logic: sequences of clicks, with the layout, sounds and click state they leave.
struct Click {
  int list, slot;
  // Count 0 gives a full stack for a stackable id, so 404 arrives as 404x5.
  int addId = 0;  // instead of a click: this item added automatically (count 0)
};
// In the cases, sound 5 comes with a selection, 6 with a second click on the selected item, and 7
// with a move, swap, merge or split. An attempt that fails is silent. Clicking an empty bag slot
// with nothing selected marks it; the next item clicked goes straight there without being
// selected, one unit if it is a stack, so 401x3 becomes 401x2 and 401x1.
struct ClickCase {
  const char* name;
  std::vector<Click> clicks;
  const char* after;
  std::vector<int> sounds;
  // List and slot are 0 when nothing is selected, and marked is 0 when no slot is marked. The
  // selection follows its item: in the last case 507 pushes the selected 501 from belt slot 1 to
  // 2, and 2 is expected.
  int selectedList, selectedSlot, marked;
};

// Every case starts from: E: . 102 .  B: 101 401x3 401x4 103 . . .  T: 501 . 502 . . .
const ClickCase kClicks[] = {
    {"SelectThenDeselect",
     {{B, 1}, {B, 1}},
     "E: . 102 . |B: 101 401x3 401x4 103 . . . |T: 501 . 502 . . .",
     {5, 6},
     0,
     0,
     0},
    {"SelectStays", {{T, 3}}, "E: . 102 . |B: 101 401x3 401x4 103 . . . |T: 501 . 502 . . .", {5}, T, 3, 0},
    {"SelectedMovesToAnEmptySlot",
     {{B, 1}, {T, 2}},
     "E: . 102 . |B: . 401x3 401x4 103 . . . |T: 501 101 502 . . .",
     {5, 7},
     0,
     0,
     0},
    {"HelmetDoesNotGoIntoTheWandSlot",
     {{B, 1}, {E, 1}},
     "E: . 102 . |B: 101 401x3 401x4 103 . . . |T: 501 . 502 . . .",
     {5},
     B,
     1,
     0},
    {"HelmetGoesIntoTheHelmetSlot",
     {{B, 1}, {E, 3}},
     "E: . 102 101 |B: . 401x3 401x4 103 . . . |T: 501 . 502 . . .",
     {5, 7},
     0,
     0,
     0},
    {"EquippedArmourOntoABagHelmetOnlyDeselects",
     {{E, 2}, {B, 1}},
     "E: . 102 . |B: 101 401x3 401x4 103 . . . |T: 501 . 502 . . .",
     {5},
     0,
     0,
     0},
    {"BagItemsSwap", {{B, 1}, {B, 4}}, "E: . 102 . |B: 103 401x3 401x4 101 . . . |T: 501 . 502 . . .", {5, 7}, 0, 0, 0},
    {"StacksMerge", {{B, 2}, {B, 3}}, "E: . 102 . |B: 101 401x2 401x5 103 . . . |T: 501 . 502 . . .", {5, 7}, 0, 0, 0},
    {"WithinTheBeltNothingMoves",
     {{T, 1}, {T, 2}},
     "E: . 102 . |B: 101 401x3 401x4 103 . . . |T: 501 . 502 . . .",
     {5},
     0,
     0,
     0},
    {"EmptyEquipmentOrBeltSlotDoesNothing",
     {{E, 1}, {T, 4}},
     "E: . 102 . |B: 101 401x3 401x4 103 . . . |T: 501 . 502 . . .",
     {},
     0,
     0,
     0},
    {"MarkAndUnmark",
     {{B, 6}, {B, 5}, {B, 5}},
     "E: . 102 . |B: 101 401x3 401x4 103 . . . |T: 501 . 502 . . .",
     {},
     0,
     0,
     0},
    {"MarkedSlotTakesOneUnitOfAStack",
     {{B, 6}, {B, 2}},
     "E: . 102 . |B: 101 401x2 401x4 103 . 401x1 . |T: 501 . 502 . . .",
     {7},
     0,
     0,
     0},
    {"MarkedSlotTakesAnItem",
     {{B, 7}, {T, 3}},
     "E: . 102 . |B: 101 401x3 401x4 103 . . 502 |T: 501 . . . . .",
     {7},
     0,
     0,
     0},
    {"EquippedArmourToTheMarkedSlot",
     {{B, 5}, {E, 2}},
     "E: . . . |B: 101 401x3 401x4 103 102 . . |T: 501 . 502 . . .",
     {7},
     0,
     0,
     0},
    {"FilledMarkedSlotGivesWayToASelection",
     {{B, 5}, {0, 0, 404}, {B, 1}},
     "E: . 102 . |B: 101 401x3 401x4 103 404x5 . . |T: 501 . 502 . . .",
     {5},
     B,
     1,
     0},
    {"HelmetOntoTheEquippedArmourOnlyDeselects",
     {{B, 1}, {E, 2}},
     "E: . 102 . |B: 101 401x3 401x4 103 . . . |T: 501 . 502 . . .",
     {5},
     0,
     0,
     0},
    {"BagArmourSwapsWithTheEquippedArmour",
     {{0, 0, 105}, {B, 5}, {E, 2}},
     "E: . 105 . |B: 101 401x3 401x4 103 102 . . |T: 501 . 502 . . .",
     {5, 7},
     0,
     0,
     0},
    {"SelectedItemPushedAlongTheBeltStaysSelected",
     {{T, 1}, {0, 0, 504}, {0, 0, 505}, {0, 0, 506}, {0, 0, 507}},
     "E: . 102 . |B: 101 401x3 401x4 103 504 505 506 |T: 507 501 502 . . .",
     {5},
     T,
     2,
     0},
};

void PrintTo(const ClickCase& c, std::ostream* os) { *os << c.name; }

class Clicks : public ItemsTest, public ::testing::WithParamInterface<ClickCase> {};

TEST_P(Clicks, LeaveTheExpectedStoreSoundsAndState) {
  const ClickCase& c = GetParam();
  // These placements must match the start layout given above kClicks, because the expected layouts
  // are written out from it.
  put(heroStore, E, 2, 102);
  put(heroStore, B, 1, 101);
  put(heroStore, B, 2, 401, 3);
  put(heroStore, B, 3, 401, 4);
  put(heroStore, B, 4, 103);
  put(heroStore, T, 1, 501);
  put(heroStore, T, 3, 502);
  for (const Click& k : c.clicks) {
    if (k.addId)
      put(heroStore, 0, 0, k.addId, 0);
    else
      clickSlot(k.list, k.slot);
  }
  EXPECT_EQ(layout(heroStore), c.after);
  // Compares the whole sequence in order, so a surplus sound fails too, including one made by
  // placing an item.
  EXPECT_EQ(heardSounds, c.sounds);
  ItemRecord* selected = selectedItem();
  // List and slot count only while selectedItem finds a record; otherwise 0 is compared, whatever
  // the two fields hold.
  EXPECT_EQ(selected ? heroStore.selectedList : 0, c.selectedList);
  EXPECT_EQ(selected ? heroStore.selectedSlot : 0, c.selectedSlot);
  EXPECT_EQ(heroStore.markedSlot, c.marked);
}

INSTANTIATE_TEST_SUITE_P(Store, Clicks, ::testing::ValuesIn(kClicks),
                         [](const ::testing::TestParamInfo<ClickCase>& p) { return p.param.name; });

TEST_F(StoreTest, DumpListsOccupiedSlotsAndTheClickState) {
  setUpStores();
  put(heroStore, E, 1, 103);
  // Set by hand so that the last column of one dumped line is not 0 and a dropped mark would show.
  itemAt(heroStore, E, 1)->mark = 2;
  // Selects the 503 that setUpStores put there, which gives the "selected 3 6" line.
  clickSlot(kListBelt, 6);
  std::FILE* f = std::tmpfile();
  ASSERT_NE(f, nullptr);
  support::DumpWriter w{f};
  dumpStores(w);
  // The stream was just written; C requires repositioning before reading from it, and the text has
  // to be read from its start.
  std::rewind(f);
  std::string text;
  // The size is not a limit on line length: fgets returns a longer line in pieces, and appending
  // them gives the same text.
  char line[256];
  while (std::fgets(line, sizeof line, f)) text += line;
  std::fclose(f);
  // The order is part of the expectation: the hero's slots, the shop's slots, then the hero's
  // click state. Empty slots and lists without items print nothing.
  EXPECT_EQ(text,
            "store.hero.equipment.1 103 1 1 3 2\n"
            "store.hero.belt.6 503 1 0 0 0\n"
            "store.shop.bag.1 503 1 0 0 0\n"
            "store.shop.bag.2 301 5 0 0 0\n"
            "store.shop.bag.3 202 1 0 0 0\n"
            "store.shop.bag.4 203 1 0 0 0\n"
            "store.shop.bag.5 500 1 0 0 0\n"
            "store.hero.selected 3 6\n"
            "store.hero.marked 0\n");
}

}  // namespace
