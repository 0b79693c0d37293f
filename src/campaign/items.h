// The item catalogue: every id the hero can own (equipment, the shop's containers, stackable
// trinkets and powder, effect bonuses, quests) with its name, description and definition values,
// the quality words and colours, the display texts of an owned item, and the random gift tables.
// The same name lookup names the enemy types 1 to 10.
#pragma once

#include <cstddef>
#include <cstdint>

namespace campaign {

struct ItemStore;

// One owned item. The catalogue sets the first block; the store owns the last three fields.
struct ItemRecord {
  int32_t serial = 0;     // unique: the global definition counter at the time of definition
  int32_t id = 0;         // catalogue id
  int32_t count = 0;      // quantity of a stackable item; 1 otherwise
  int32_t maxStack = 0;   // kMaxStack for stackable items, 0 otherwise
  int32_t itemClass = 0;  // ItemClass; 0 marks a free record
  int32_t slotKind = 0;   // equipment slot it fits: 1 wand, 2 armour, 3 helmet; 0 for all others
  int32_t container = 0;  // 1 for the shop's box and chest
  int32_t price = 0;      // shop price
  int32_t quality = 0;    // 1..5 for equipment, 0 otherwise
  int32_t mark = 0;       // equipment: jeweler's mark 0..3; quest: target id
  int32_t level = 0;      // equipment: forge level; quest: progress counter
  int32_t cap = 0;        // equipment: highest forge level; quest: required count
  ItemStore* owner = nullptr;  // the store that holds it, or none
  int32_t ownerList = 0;       // 1..3
  int32_t ownerSlot = 0;       // slot number from 1
};

enum ItemClass : int32_t {
  kClassFree = 0,
  kClassEquipment = 1,  // also the shop's containers
  kClassStackable = 2,
  kClassEffect = 3,
  kClassQuest = 4,
};

inline constexpr int kMaxStack = 5;
inline constexpr int kFirstSerial = 101;

// Equipment slots (the equipment list's slot number equals the item's slotKind).
inline constexpr int kSlotKindWand = 1;
inline constexpr int kSlotKindArmour = 2;
inline constexpr int kSlotKindHelmet = 3;

// Ids the rules name.
inline constexpr int kItemHelmet1 = 101;
inline constexpr int kItemArmour1 = 102;
inline constexpr int kItemWand1 = 103;
inline constexpr int kItemWand2 = 106;
inline constexpr int kItemWand3 = 109;
inline constexpr int kItemIceWand = 121;
inline constexpr int kItemBox = 202;
inline constexpr int kItemChest = 203;
inline constexpr int kItemPowder = 301;
inline constexpr int kItemToy = 401;     // игрушка
inline constexpr int kItemCandle = 402;  // свечка
inline constexpr int kItemRibbon = 403;  // лента
inline constexpr int kItemBead = 404;    // бусинка
inline constexpr int kItemBranch = 405;
inline constexpr int kItemCracker = 406;
inline constexpr int kItemIceCoffin = 500;  // ледогроб
inline constexpr int kBonusWeakness = 501;  // Слабость
inline constexpr int kBonusStrength = 502;  // Сила
inline constexpr int kBonusSpeed = 503;     // Скорость
inline constexpr int kBonusBrake = 504;     // Тормоз
inline constexpr int kBonusVigour = 505;    // Бодрость
inline constexpr int kBonusMirror = 506;    // Зеркало
inline constexpr int kBonusFrost = 507;     // Изморозь
inline constexpr int kBonusFireRay = 508;   // Огне-луч
inline constexpr int kBonusCounter = 509;   // Контра
inline constexpr int kBonusPoison = 510;    // Отрава
inline constexpr int kBonusFears = 511;     // Страхи
inline constexpr int kItemIceCube = 599;    // ледышка: a name only, the fence quest's target
inline constexpr int kQuestSearch = 601;
inline constexpr int kQuestHunt = 602;
inline constexpr int kQuestFence = 603;

// Name and description of an id (enemy types 1..10 included); "x" for an id without an entry.
// Windows-1251, static storage.
const char* itemName(int id);
const char* itemDescription(int id);
// Whether defineItem can define the id.
bool hasDefinition(int id);
// Zeroes the record, fills the definition of id and takes the next serial; false (and the record
// untouched) for an id without a definition. A quest draws its target and count now (the hunt
// target from the current fence's enemy set).
bool defineItem(ItemRecord& record, int id);
// The fixed part of the definition only: no serial taken, no quest draws (the scratch record's
// look-up before an addition). False (and the record untouched) for an id without a definition.
bool lookUpDefinition(ItemRecord& record, int id);
// The next serial defineItem gives; starts at kFirstSerial.
int nextSerial();
// Back to the start of a run: the serial counter at kFirstSerial (tests, a new campaign).
void resetCatalogue();

// Quality 1..5: the word of the description and the colour of the name (RGB bytes); other
// qualities give "" and grey.
const char* qualityWord(int quality);
void qualityColour(int quality, uint8_t rgb[3]);
// The colour an owned item's name is drawn in: its quality's for equipment that is not a
// container, grey for every other item.
void itemNameColour(const ItemRecord& item, uint8_t rgb[3]);

// The second label of an owned item in a slot: "%d/%d" (count, maxStack) for a stackable,
// "Q:%d/%d" (level, cap) for a quest, "%d*%d ю%d" (level, cap, mark) for equipment that is not a
// container, "" otherwise. Windows-1251 into out.
void itemSecondLabel(const ItemRecord& item, char* out, std::size_t size);
// The tooltip of an owned item: its description, for a quest the description format filled with
// the target's name and cap.
void itemTooltip(const ItemRecord& item, char* out, std::size_t size);

// The gift tables. Each draws through randomInRange in its stated order and adds its result to
// the hero's store (count 0 = a full stack, automatic placement; trinket gifts at the front of the
// belt with their count). They read the current fence and enemy of the campaign state.
void winGift();
void furyGift();
void openContainer(int id);

}  // namespace campaign
