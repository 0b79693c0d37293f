// The item catalogue: one table of every id with its texts and fixed definition values, the enemy
// names beside it, the quest draws, the display texts and the gift tables.
#include "campaign/items.h"

#include <cstdio>

#include "campaign/state.h"
#include "campaign/store.h"
#include "support/random.h"
#include "support/text.h"

namespace campaign {

// Turns catalogue ids into texts and item records, and decides by random draw which items the hero
// receives as gifts. Lookups share one search of a constant table; defineItem adds a quest's
// random goal and a serial number to the plain definition. The gift functions read the current
// fence, and winGift the enemy too, then pass the drawn id to addItem on the hero's store. Adding,
// dropping or reordering a draw changes what the later ones return.
static constexpr int kQuestPrice = 5;
static constexpr int kHuntCount = 3;
static constexpr int kSearchTargets[2] = {kItemToy, kItemCandle};
static constexpr int kSearchCountLow = 3;  // 3 or 4
static constexpr int kFenceCountLow = 6;   // 6 or 7
static constexpr uint8_t kGrey[3] = {136, 136, 136};

// Rows are filled by position, so a field inserted or moved here shifts the meaning of the numbers
// in the table below. With itemClass 0 findEntry succeeds but lookUpDefinition fails: the id has a
// name yet cannot be owned.
struct CatalogueEntry {
  int id;
  const char* name;
  const char* description;
  int itemClass;  // 0: a name only (enemy types, the ice cube), no definition
  int slotKind;
  int quality;
  // equipmentPower multiplies level by cap, so шлем1 (2 and 2) starts at 4 and жезл5 (1 and 9) at
  // 9 before marks.
  int level;
  int cap;
  int price;
  int container;
};

// clang-format off
static constexpr CatalogueEntry kCatalogue[] = {
    // Enemy types: names only.
    {1, "кролик"_cp, "Кролик - слабый враг, воришка бонусов"_cp, 0, 0, 0, 0, 0, 0, 0},
    {2, "паук"_cp, "Паук - слабый враг, но паутина тормозит"_cp, 0, 0, 0, 0, 0, 0, 0},
    {3, "белка"_cp, "Белка - напрыгивает и отравляет"_cp, 0, 0, 0, 0, 0, 0, 0},
    {4, "собака"_cp, "Собака - выносливый враг"_cp, 0, 0, 0, 0, 0, 0, 0},
    {5, "метель"_cp, "Метель - морозит и может выставить Зеркало"_cp, 0, 0, 0, 0, 0, 0, 0},
    {6, "волчень"_cp, "Волчень - яростный и сильный враг"_cp, 0, 0, 0, 0, 0, 0, 0},
    {7, "жмрад"_cp, "Жмрад - дикий охотник"_cp, 0, 0, 0, 0, 0, 0, 0},
    {8, "светофор"_cp, "Светофор - страж логова"_cp, 0, 0, 0, 0, 0, 0, 0},
    {9, "старгод"_cp, "Старгод - главный враг"_cp, 0, 0, 0, 0, 0, 0, 0},
    {10, "портал"_cp, "Портал - очень быстрый ледопад"_cp, 0, 0, 0, 0, 0, 0, 0},
    // Equipment: slot, quality, level, cap, price.
    {101, "шлем1"_cp, "шлем1 (простой)"_cp, kClassEquipment, kSlotKindHelmet, 1, 2, 2, 10, 0},
    {102, "броник1"_cp, "броник1 (простой)"_cp, kClassEquipment, kSlotKindArmour, 1, 1, 2, 10, 0},
    {103, "жезл1"_cp, "жезл1 (простой)"_cp, kClassEquipment, kSlotKindWand, 1, 1, 3, 10, 0},
    {104, "шлем2"_cp, "шлем2 (красный)"_cp, kClassEquipment, kSlotKindHelmet, 2, 1, 3, 10, 0},
    {105, "бронь2"_cp, "бронь2 (красный)"_cp, kClassEquipment, kSlotKindArmour, 2, 1, 3, 10, 0},
    {106, "жезл2"_cp, "жезл2 (красный)"_cp, kClassEquipment, kSlotKindWand, 2, 1, 5, 10, 0},
    {107, "шлем3"_cp, "шлем3 (продвинутый)"_cp, kClassEquipment, kSlotKindHelmet, 3, 2, 3, 10, 0},
    {108, "бронь3"_cp, "бронь3 (продвинутый)"_cp, kClassEquipment, kSlotKindArmour, 3, 1, 4, 10, 0},
    {109, "жезл3"_cp, "жезл3 (продвинутый)"_cp, kClassEquipment, kSlotKindWand, 3, 1, 7, 10, 0},
    {110, "шлем4"_cp, "шлем4 (качество Небо)"_cp, kClassEquipment, kSlotKindHelmet, 4, 1, 4, 10, 0},
    {111, "бронь4"_cp, "бронь4 (качество Небо)"_cp, kClassEquipment, kSlotKindArmour, 4, 1, 5, 10, 0},
    {112, "жезл4"_cp, "жезл4 (качество Небо)"_cp, kClassEquipment, kSlotKindWand, 4, 1, 8, 10, 0},
    {113, "шлем5"_cp, "шлем5 (качество Солнце)"_cp, kClassEquipment, kSlotKindHelmet, 5, 1, 5, 100, 0},
    {114, "бронь5"_cp, "бронь5 (качество Солнце)"_cp, kClassEquipment, kSlotKindArmour, 5, 2, 6, 100, 0},
    {115, "жезл5"_cp, "жезл5 (качество Солнце)"_cp, kClassEquipment, kSlotKindWand, 5, 1, 9, 100, 0},
    {121, "ледожезл"_cp, "ледо-жезл (красный) с эфектом Изморози"_cp, kClassEquipment, kSlotKindWand, 2, 1, 4, 10, 0},
    // The shop's containers.
    {202, "коробка"_cp, "коробка - можно получить подарки"_cp, kClassEquipment, 0, 0, 0, 0, 30, 1},
    {203, "сундук"_cp, "сундук - солидные подарки"_cp, kClassEquipment, 0, 0, 0, 0, 50, 1},
    // Stackables.
    {301, "порошок"_cp, "порошок для усиления шмоток"_cp, kClassStackable, 0, 0, 0, 0, 20, 0},
    {401, "игрушка"_cp, "игрушка ёлочная зеркальная"_cp, kClassStackable, 0, 0, 0, 0, 10, 0},
    {402, "свечка"_cp, "свечка в форме башни"_cp, kClassStackable, 0, 0, 0, 0, 10, 0},
    {403, "лента"_cp, "лента блестяшка"_cp, kClassStackable, 0, 0, 0, 0, 10, 0},
    {404, "бусинка"_cp, "бусинка никуда не годная"_cp, kClassStackable, 0, 0, 0, 0, 10, 0},
    {405, "ветка"_cp, "ветка хвойного дерева"_cp, kClassStackable, 0, 0, 0, 0, 10, 0},
    {406, "петарда"_cp, "петарда полосатая опасная"_cp, kClassStackable, 0, 0, 0, 0, 10, 0},
    // Effect bonuses.
    {500, "ледогроб"_cp, "Ледо-гроб для боя со Старгодом"_cp, kClassEffect, 0, 0, 0, 0, 10, 0},
    {501, "слабость"_cp, "Слабость атаки (анти Сила)"_cp, kClassEffect, 0, 0, 0, 0, 5, 0},
    {502, "сила"_cp, "Сила атаки (анти Слабость)"_cp, kClassEffect, 0, 0, 0, 0, 25, 0},
    {503, "скорость"_cp, "Скорость движения (анти Тормоз)"_cp, kClassEffect, 0, 0, 0, 0, 5, 0},
    {504, "тормоз"_cp, "Тормоз движения (анти Скорость)"_cp, kClassEffect, 0, 0, 0, 0, 5, 0},
    {505, "бодрость"_cp, "Бодрость - опора Ярости и наглых действий"_cp, kClassEffect, 0, 0, 0, 0, 25, 0},
    {506, "зеркало"_cp, "Зеркало - эфект отразится в создателя эфекта"_cp, kClassEffect, 0, 0, 0, 0, 25, 0},
    {507, "изморозь"_cp, "Изморозь - замораживает цель"_cp, kClassEffect, 0, 0, 0, 0, 50, 0},
    {508, "огнелуч"_cp, "Огне-луч - поджигает цель"_cp, kClassEffect, 0, 0, 0, 0, 50, 0},
    {509, "контра"_cp, "Контра - убирает бонус"_cp, kClassEffect, 0, 0, 0, 0, 50, 0},
    {510, "отрава"_cp, "Отрава - мешает в следущем раунде"_cp, kClassEffect, 0, 0, 0, 0, 50, 0},
    {511, "страхи"_cp, "Страхи - заставляют бежать"_cp, kClassEffect, 0, 0, 0, 0, 50, 0},
    // The glass's ice cube: the fence quest's target, a name only.
    {599, "ледышка"_cp, "ледышка"_cp, 0, 0, 0, 0, 0, 0, 0},
    // Quests: the description is the tooltip's format (target name, required count).
    {601, "поиск"_cp, "Найди предмет (%s) %d штук"_cp, kClassQuest, 0, 0, 0, 0, kQuestPrice, 0},
    {602, "охота"_cp, "Победить врага (%s) %d раза подряд"_cp, kClassQuest, 0, 0, 0, 0, kQuestPrice, 0},
    {603, "ограда"_cp, "Собрать на ограде (%s) %d за раз"_cp, kClassQuest, 0, 0, 0, 0, kQuestPrice, 0},
};
// clang-format on

static constexpr const char* kQualityWords[6] = {
    "", "простой"_cp, "красный"_cp, "продвинутый"_cp, "качество Небо"_cp, "качество Солнце"_cp};
static constexpr uint8_t kQualityColours[6][3] = {{136, 136, 136}, {136, 136, 136}, {249, 137, 135},
                                                  {3, 255, 21},    {3, 210, 255},   {255, 240, 3}};

static int serialCounter = kFirstSerial;

// Linear search that returns the first match, so an id entered twice would hide its second row.
static const CatalogueEntry* findEntry(int id) {
  for (const CatalogueEntry& e : kCatalogue)
    if (e.id == id) return &e;
  return nullptr;
}

// The "x" can reach the player: an empty situation row (id 0) and a quest credit without a gift
// both print it.
const char* itemName(int id) {
  const CatalogueEntry* e = findEntry(id);
  return e ? e->name : "x";
}

const char* itemDescription(int id) {
  const CatalogueEntry* e = findEntry(id);
  return e ? e->description : "x";
}

bool hasDefinition(int id) {
  const CatalogueEntry* e = findEntry(id);
  return e && e->itemClass != kClassFree;
}

// Checks the id before touching the record, so a failed call keeps the old contents. On success
// the record is wiped first, owner and list position included, so it must not be run on a record
// that a store still holds.
bool lookUpDefinition(ItemRecord& record, int id) {
  const CatalogueEntry* e = findEntry(id);
  if (!e || e->itemClass == kClassFree) return false;
  record = ItemRecord{};
  record.id = id;
  record.count = 1;
  record.maxStack = e->itemClass == kClassStackable ? kMaxStack : 0;
  record.itemClass = e->itemClass;
  record.slotKind = e->slotKind;
  record.container = e->container;
  record.price = e->price;
  record.quality = e->quality;
  record.level = e->level;
  record.cap = e->cap;
  // This target never varies and needs no draw; the required count stays 0 until drawQuest sets
  // it.
  if (id == kQuestFence) record.mark = kItemIceCube;
  return true;
}

// The random part of a quest, target first, then the required count.
static void drawQuest(ItemRecord& record) {
  if (record.id == kQuestSearch) {
    record.mark = kSearchTargets[support::randomInRange(0, 1)];
    record.cap = kSearchCountLow + support::randomInRange(0, 1);
  } else if (record.id == kQuestHunt) {
    // Picks entry 1 or 2 of the fence's enemy set, which must be loaded before a hunt quest is
    // defined. The id is copied, so a later change of the set does not alter the target.
    record.mark = campaign.fenceEnemies[1 + support::randomInRange(0, 1)];
    record.cap = kHuntCount;
  } else if (record.id == kQuestFence) {
    record.mark = kItemIceCube;
    record.cap = kFenceCountLow + support::randomInRange(0, 1);
  }
}

// Adds to lookUpDefinition what may differ between two items of one id. An unknown id returns
// before the draws and the counter, so a failed call uses up neither random numbers nor a serial.
bool defineItem(ItemRecord& record, int id) {
  if (!lookUpDefinition(record, id)) return false;
  if (record.itemClass == kClassQuest) drawQuest(record);
  record.serial = serialCounter++;
  return true;
}

int nextSerial() { return serialCounter; }

void resetCatalogue() { serialCounter = kFirstSerial; }

const char* qualityWord(int quality) { return quality >= 1 && quality <= 5 ? kQualityWords[quality] : ""; }

void qualityColour(int quality, uint8_t rgb[3]) {
  const uint8_t* c = quality >= 1 && quality <= 5 ? kQualityColours[quality] : kGrey;
  for (int k = 0; k < 3; ++k) rgb[k] = c[k];
}

// Containers carry the equipment class too; without the second test a box would be labelled with
// level 0 and cap 0.
static bool showsEquipmentStats(const ItemRecord& item) {
  return item.itemClass == kClassEquipment && item.container == 0;
}

void itemNameColour(const ItemRecord& item, uint8_t rgb[3]) {
  qualityColour(showsEquipmentStats(item) ? item.quality : 0, rgb);
}

void itemSecondLabel(const ItemRecord& item, char* out, std::size_t size) {
  if (!out || size == 0) return;
  if (item.itemClass == kClassStackable)
    std::snprintf(out, size, "%d/%d", item.count, item.maxStack);
  else if (item.itemClass == kClassQuest)
    std::snprintf(out, size, "Q:%d/%d", item.level, item.cap);
  else if (showsEquipmentStats(item))
    std::snprintf(out, size, "%d*%d %s%d", item.level, item.cap, "ю"_cp, item.mark);
  else
    out[0] = 0;
}

void itemTooltip(const ItemRecord& item, char* out, std::size_t size) {
  if (!out || size == 0) return;
  // Compares addresses, so the hint appears only for the selected record itself; a copy with equal
  // fields gets its ordinary description.
  if (item.itemClass != kClassFree && resolve(heroStore.selected, heroStore) == &item) {
    std::snprintf(out, size, "%s", "Кликни, чтобы отменить мигание"_cp);
    return;
  }
  // The quest formats are the descriptions of 601..603, spelt here as literal formats.
  const char* target = itemName(item.mark);
  switch (item.itemClass == kClassQuest ? item.id : 0) {
    case kQuestSearch:
      std::snprintf(out, size, "%s (%s) %d %s", "Найди предмет"_cp, target, item.cap, "штук"_cp);
      break;
    case kQuestHunt:
      std::snprintf(out, size, "%s (%s) %d %s", "Победить врага"_cp, target, item.cap, "раза подряд"_cp);
      break;
    case kQuestFence:
      std::snprintf(out, size, "%s (%s) %d %s", "Собрать на ограде"_cp, target, item.cap, "за раз"_cp);
      break;
    default: std::snprintf(out, size, "%s", itemDescription(item.id)); break;
  }
}

// The gift tables. r(lo, hi) is the one draw; the order of the calls is the behaviour.
static int r(int lo, int hi) { return support::randomInRange(lo, hi); }

// The count of 0 asks for a full stack, so a box that yields 401 gives five toys, while winGift
// hands out one or two trinkets.
static void give(int id) { addItem(heroStore, id, 0, 0, 0); }

static void giveTrinkets(int id, int count) { addItem(heroStore, id, count, kListBelt, 0); }

// The strong gift of the high fences is drawn first but only kept in g: the special gifts after it
// can return and discard it. At fence 5, against an enemy other than 5 and 7, one win in five
// gives 104..106, another fifth gives 110..114, and the remaining three fifths split evenly
// between trinkets and 101..103.
void winGift() {
  const int fence = campaign.fence;
  int g = 0;
  // The fence test stands first, so lower fences make no draw here; swapping the conditions would
  // use up a random number.
  if (fence > 4 && r(0, 3) == 0) g = 110 + r(0, 4);
  if (fence == 4 && r(0, 2) == 1) g = 107 + r(0, 2);
  if (fence >= 2) {
    if (r(0, 4) == 2) {
      give(104 + r(0, 2));
      return;
    }
    if (campaign.enemy == 5 && r(0, 1) == 1) {
      give(kItemIceWand);
      return;
    }
    if (campaign.enemy == 7 && r(0, 1) == 1) {
      give(kBonusStrength);
      return;
    }
  }
  if (g == 0) {
    if (r(0, 1) == 1) {
      // The id is drawn in its own statement because C++ leaves the evaluation order of call
      // arguments open; with both draws inside the call their order could vary.
      int id = kItemToy + r(0, 5);
      giveTrinkets(id, r(1, 2));
      return;
    }
    g = kItemHelmet1 + r(0, 2);
  }
  give(g);
}

// The fury gift's fallback: Бодрость a quarter of the time, else a small stack of 401..403.
static void furyFallback() {
  if (r(0, 3) == 0) {
    give(kBonusVigour);
    return;
  }
  int id = kItemToy + r(0, 2);
  giveTrinkets(id, r(1, 2));
}

// The tests are nested, so the odds multiply: at fence 4 powder has 1/4, equipment 3/4 * 1/3 = 1/4
// and the fallback the other half; at fence 3 it is 1/4 for Зеркало and 3/8 for each of the other
// two.
void furyGift() {
  const int fence = campaign.fence;
  if (fence > 4) {
    if (r(0, 1) == 1)
      give(110 + r(0, 5));
    else
      furyFallback();
  } else if (fence == 4) {
    if (r(0, 3) == 0)
      give(kItemPowder);
    else if (r(0, 2) != 0)
      furyFallback();
    else
      give(107 + r(0, 5));
  } else if (fence == 3) {
    if (r(0, 3) == 0)
      give(kBonusMirror);
    else if (r(0, 1) == 0)
      furyFallback();
    else
      give(104 + r(0, 4));
  } else if (fence == 2) {
    if (r(0, 1) == 0)
      furyFallback();
    else
      give(104 + r(0, 2));
  } else {
    furyFallback();
  }
}

// Returns an id only; openContainer adds the item. At fences 2 and 3 the odds are 1/4 for one of
// 104..106, 3/4 * 2/3 = 1/2 for 106 and 1/4 for 401 or 402, so 106 fills 7 boxes of 12 in all.
static int boxContent(int fence) {
  if (fence > 3) {
    if (r(0, 3) != 0) return r(0, 1) != 0 ? r(109, 110) : r(401, 402);
    return r(107, 109);
  }
  if (fence < 2) return r(401, 402);
  if (r(0, 3) == 0) return r(104, 106);
  return r(0, 2) != 0 ? 106 : r(401, 402);
}

// Fences 3 and 4 pass both early returns: three chests in four hold powder, the rest 110 or 111.
static int chestContent(int fence) {
  if (fence > 4) return r(0, 1) != 0 ? 114 : 115;
  if (fence < 3) return r(0, 1) != 0 ? kItemIceWand : kBonusStrength;
  return r(0, 3) != 0 ? kItemPowder : r(110, 111);
}

// The fence that counts is the one current at opening. An id other than the box and the chest adds
// nothing.
void openContainer(int id) {
  if (id == kItemBox)
    give(boxContent(campaign.fence));
  else if (id == kItemChest)
    give(chestContent(campaign.fence));
}

}  // namespace campaign
