// The item catalogue: definitions, the quest draws, the display texts, and the gift tables with
// every branch reached through a scripted random source, plus their stated chances on the seeded
// generator.
#include <map>

#include "items_fixture.h"

using namespace items_test;

namespace {

using CatalogueTest = ItemsTest;

// Walks ids -5 to 999, so negative ids and the gaps between the defined ranges go through the
// refusal path as well. For each id defineItem and hasDefinition must agree, and the fields of an
// accepted record must fit its class.
TEST_F(CatalogueTest, EveryDefinitionIsConsistentWithItsClass) {
  int defined = 0;
  for (int id = -5; id < 1000; ++id) {
    ItemRecord r;
    // A marker that no accepted definition can leave behind, since prices are checked to be above
    // 0 below. If a refused defineItem wrote the price, the -77 would be gone.
    r.price = -77;
    const bool ok = defineItem(r, id);
    ASSERT_EQ(ok, hasDefinition(id)) << id;
    if (!ok) {
      EXPECT_EQ(r.price, -77) << id << ": a refused definition leaves the record as it was";
      continue;
    }
    ++defined;
    EXPECT_STRNE(itemName(id), "x") << id;
    EXPECT_EQ(r.id, id);
    EXPECT_EQ(r.count, 1) << id;
    EXPECT_GT(r.price, 0) << id;
    EXPECT_EQ(r.owner, nullptr);
    EXPECT_EQ(r.maxStack, r.itemClass == kClassStackable ? kMaxStack : 0) << id;
    // Containers share the equipment class but carry no slot kind or quality, so they are left out
    // here. The two comparisons with stats work both ways: wearable equipment must have a kind in
    // 1..3 and a quality in 1..5, and everything else must lie outside those ranges.
    const bool stats = r.itemClass == kClassEquipment && !r.container;
    EXPECT_EQ(r.slotKind >= 1 && r.slotKind <= 3, stats) << id;
    EXPECT_EQ(r.quality >= 1 && r.quality <= 5, stats) << id;
    if (stats) {
      EXPECT_LE(r.level, r.cap) << id;
    }
    if (r.itemClass == kClassQuest) {
      EXPECT_GT(r.cap, 0) << id;
    }
  }
  // The sum is 40 definitions. A new item makes this fail until its group is raised, even when its
  // record passes the checks above.
  EXPECT_EQ(defined, 16 + 2 + 7 + 12 + 3);
}

// Having a name and having a definition are separate. Ids 1 to 10 and the ice cube have names for
// display but cannot be defined as items, while 0 and 11 fall back to the name "x".
TEST_F(CatalogueTest, NamesShareOneLookupWithTheEnemies) {
  EXPECT_EQ(utf8(itemName(0)), "x");
  EXPECT_EQ(utf8(itemDescription(0)), "x");
  EXPECT_EQ(utf8(itemName(11)), "x");
  for (int type = 1; type <= 10; ++type) {
    EXPECT_STRNE(itemName(type), "x") << type;
    EXPECT_STRNE(itemDescription(type), "x") << type;
  }
  EXPECT_EQ(utf8(itemName(5)), "метель");
  EXPECT_EQ(utf8(itemDescription(10)), "Портал - очень быстрый ледопад");
  EXPECT_FALSE(hasDefinition(5));
  EXPECT_EQ(utf8(itemName(kItemIceCube)), "ледышка");
  EXPECT_FALSE(hasDefinition(kItemIceCube));
  EXPECT_EQ(utf8(itemName(kItemIceWand)), "ледожезл");
  EXPECT_EQ(utf8(itemDescription(kItemIceWand)), "ледо-жезл (красный) с эфектом Изморози");
}

// The fixture resets the catalogue first, so the counter is at its start. Reading nextSerial takes
// nothing: a still gets 101 afterwards. Neither the refused id 599 nor the look-up of 301 uses a
// number, which is why b gets 102.
TEST_F(CatalogueTest, SerialsStartAt101AndRiseWithEveryDefinition) {
  ItemRecord a, b;
  EXPECT_EQ(nextSerial(), 101);
  ASSERT_TRUE(defineItem(a, 101));
  EXPECT_FALSE(defineItem(b, 599));
  ASSERT_TRUE(lookUpDefinition(b, 301));
  EXPECT_EQ(b.serial, 0) << "a look-up takes no serial";
  ASSERT_TRUE(defineItem(b, 301));
  EXPECT_EQ(a.serial, 101);
  EXPECT_EQ(b.serial, 102);
  resetCatalogue();
  EXPECT_EQ(nextSerial(), kFirstSerial);
}

TEST_F(CatalogueTest, QuestsDrawTheirTargetThenTheirCount) {
  // The hunt takes its target from these entries: draw 0 must give 2 (the second entry) and draw 1
  // must give 3 (the third). The 4 in the first entry is in none of the expected marks, so a draw
  // that began at the first entry would fail.
  campaign::campaign.fenceEnemies[0] = 4;
  campaign::campaign.fenceEnemies[1] = 2;
  campaign::campaign.fenceEnemies[2] = 3;
  struct Case {
    int id;
    std::vector<Draw> draws;
    int mark, cap;
  };
  // The search draws twice: 0 then 1 gives the toy and 3 + 1 = 4 pieces. The hunt draws its target
  // and keeps a fixed count of 3. The fence quest has a fixed target and draws the count, 6 + 0 or
  // 6 + 1.
  const Case cases[] = {
      {kQuestSearch, {{0, 1, 0}, {0, 1, 1}}, kItemToy, 4},
      {kQuestSearch, {{0, 1, 1}, {0, 1, 0}}, kItemCandle, 3},
      {kQuestHunt, {{0, 1, 0}}, 2, 3},
      {kQuestHunt, {{0, 1, 1}}, 3, 3},
      {kQuestFence, {{0, 1, 0}}, kItemIceCube, 6},
      {kQuestFence, {{0, 1, 1}}, kItemIceCube, 7},
  };
  for (const Case& c : cases) {
    // Must come before defineItem, which makes the quest's draws itself. It also rewinds the
    // script position, so the check below counts this case's draws alone.
    playScript(c.draws);
    ItemRecord r;
    ASSERT_TRUE(defineItem(r, c.id));
    EXPECT_EQ(scriptPos, c.draws.size()) << c.id;
    EXPECT_EQ(r.mark, c.mark) << c.id;
    EXPECT_EQ(r.cap, c.cap) << c.id;
    EXPECT_EQ(r.level, 0);
    EXPECT_EQ(r.price, 5);
  }
}

TEST_F(CatalogueTest, DisplayTexts) {
  struct Case {
    int id;
    int count, level, cap, mark;  // set after the definition (0 keeps it)
    const char* label;
    const char* tooltip;
    uint8_t colour[3];
  };
  // For 109 the level set to 4 comes first in "4*7 ю0"; for 103 the mark set to 2 comes last in
  // "1*3 ю2". Quests show level/cap, as "Q:2/4". Quest 602 keeps its cap because a hunt's count is
  // 3 whatever is drawn, while 601 and 603 set theirs because no script is played here and their
  // counts would depend on the generator.
  const Case cases[] = {
      {103, 0, 0, 0, 2, "1*3 ю2", "жезл1 (простой)", {136, 136, 136}},
      {109, 0, 4, 0, 0, "4*7 ю0", "жезл3 (продвинутый)", {3, 255, 21}},
      {114, 0, 0, 0, 0, "2*6 ю0", "бронь5 (качество Солнце)", {255, 240, 3}},
      {202, 0, 0, 0, 0, "", "коробка - можно получить подарки", {136, 136, 136}},
      {301, 3, 0, 0, 0, "3/5", "порошок для усиления шмоток", {136, 136, 136}},
      {507, 0, 0, 0, 0, "", "Изморозь - замораживает цель", {136, 136, 136}},
      {601, 0, 2, 4, 402, "Q:2/4", "Найди предмет (свечка) 4 штук", {136, 136, 136}},
      {602, 0, 1, 0, 5, "Q:1/3", "Победить врага (метель) 3 раза подряд", {136, 136, 136}},
      {603, 0, 0, 7, 0, "Q:0/7", "Собрать на ограде (ледышка) 7 за раз", {136, 136, 136}},
  };
  for (const Case& c : cases) {
    ItemRecord r;
    ASSERT_TRUE(defineItem(r, c.id));
    // Zero means "keep the defined value", so a case cannot ask for a zero this way. The 0 in
    // "Q:0/7" comes from the definition.
    if (c.count) r.count = c.count;
    if (c.level) r.level = c.level;
    if (c.cap) r.cap = c.cap;
    if (c.mark) r.mark = c.mark;
    char label[32], tip[128];
    itemSecondLabel(r, label, sizeof label);
    itemTooltip(r, tip, sizeof tip);
    EXPECT_EQ(utf8(label), c.label) << c.id;
    EXPECT_EQ(utf8(tip), c.tooltip) << c.id;
    uint8_t rgb[3];
    itemNameColour(r, rgb);
    EXPECT_EQ(rgb[0], c.colour[0]) << c.id;
    EXPECT_EQ(rgb[1], c.colour[1]) << c.id;
    EXPECT_EQ(rgb[2], c.colour[2]) << c.id;
  }
  // Called directly because no case above shows this word. Quality 6 lies past the range 1..5 and
  // must give an empty text.
  EXPECT_EQ(utf8(qualityWord(4)), "качество Небо");
  EXPECT_EQ(utf8(qualityWord(6)), "");
  uint8_t rgb[3];
  qualityColour(2, rgb);
  // Packs the three channels into one number, so a single check covers the colour. Each channel is
  // below 256, so two different colours cannot give the same sum.
  EXPECT_EQ(rgb[0] * 65536 + rgb[1] * 256 + rgb[2], 249 * 65536 + 137 * 256 + 135);
  // The selected item's tooltip asks for the click that ends its blinking.
  ASSERT_TRUE(addItem(heroStore, 101, 1, kListBag, 3));
  clickSlot(kListBag, 3);
  char tip[128];
  itemTooltip(*itemAt(heroStore, kListBag, 3), tip, sizeof tip);
  EXPECT_EQ(utf8(tip), "Кликни, чтобы отменить мигание");
  // A second click on the same slot ends the selection, so the tooltip goes back to naming the
  // item.
  clickSlot(kListBag, 3);
  itemTooltip(*itemAt(heroStore, kListBag, 3), tip, sizeof tip);
  EXPECT_EQ(utf8(tip), "шлем1 (простой)");
  // A buffer too small is cut, not overrun.
  char small[4];
  // Room for three characters and the terminator. The text is Windows-1251, one byte a letter, so
  // the cut cannot split a letter.
  itemTooltip(*itemAt(heroStore, kListBag, 3), small, sizeof small);
  EXPECT_EQ(std::string(small).size(), 3u);
}

// The gift tables: the draws asked for in order, and where the gift arrives in an empty hero store.
enum class Table { win, fury, box, chest, other };
// One path through a gift table: the campaign state it starts from, the draws it must ask for, and
// the resulting store as onlyItem writes it.
struct GiftCase {
  const char* name;
  Table table;
  // The fence picks the branch of the table. The enemy matters in the rows with 5 and 7, which
  // reach the ice wand and the strength gift; most other rows use 1 as a neutral value.
  int fence, enemy;
  std::vector<Draw> draws;
  const char* gift;  // "B1 112", "T1 404x2", "" for nothing
};

// In WinBlizzardMissFallsThrough the 1 of 0..4 misses the red roll, the 0 of 0..1 misses the ice
// wand, the 1 of 0..1 picks trinkets, the 5 of 0..5 gives 401 + 5 = 406 and the 1 of 1..2 is the
// count: "T1 406x1". In the first row the later red roll replaces the high-fence gift, hence 105.
// Trinkets won in a fight land on the belt, those from a box in the bag as a stack of five.
const GiftCase kGifts[] = {
    {"WinHighFenceRollOverriddenByTheRedRoll",
     Table::win,
     5,
     1,
     {{0, 3, 0}, {0, 4, 1}, {0, 4, 2}, {0, 2, 1}},
     "B1 105"},
    {"WinHighFenceRollKept", Table::win, 6, 1, {{0, 3, 0}, {0, 4, 4}, {0, 4, 3}}, "B1 114"},
    {"WinHighFenceMissThenEquipment", Table::win, 5, 1, {{0, 3, 1}, {0, 4, 0}, {0, 1, 0}, {0, 2, 2}}, "B1 103"},
    {"WinFenceFourRoll", Table::win, 4, 1, {{0, 2, 1}, {0, 2, 2}, {0, 4, 0}}, "B1 109"},
    {"WinBlizzardGivesTheIceWand", Table::win, 3, 5, {{0, 4, 0}, {0, 1, 1}}, "B1 121"},
    {"WinBlizzardMissFallsThrough",
     Table::win,
     3,
     5,
     {{0, 4, 1}, {0, 1, 0}, {0, 1, 1}, {0, 5, 5}, {1, 2, 1}},
     "T1 406x1"},
    {"WinHunterGivesStrength", Table::win, 4, 7, {{0, 2, 0}, {0, 4, 4}, {0, 1, 1}}, "B1 502"},
    {"WinFenceOneTrinkets", Table::win, 1, 1, {{0, 1, 1}, {0, 5, 3}, {1, 2, 2}}, "T1 404x2"},
    {"WinFenceOneEquipment", Table::win, 1, 2, {{0, 1, 0}, {0, 2, 1}}, "B1 102"},
    {"FuryHighFence", Table::fury, 5, 1, {{0, 1, 1}, {0, 5, 5}}, "B1 115"},
    {"FuryHighFenceFallbackVigour", Table::fury, 6, 1, {{0, 1, 0}, {0, 3, 0}}, "B1 505"},
    {"FuryHighFenceFallbackTrinkets", Table::fury, 5, 1, {{0, 1, 0}, {0, 3, 2}, {0, 2, 2}, {1, 2, 1}}, "T1 403x1"},
    {"FuryFenceFourPowder", Table::fury, 4, 1, {{0, 3, 0}}, "B1 301x5"},
    {"FuryFenceFourFallback", Table::fury, 4, 1, {{0, 3, 1}, {0, 2, 1}, {0, 3, 0}}, "B1 505"},
    {"FuryFenceFourEquipment", Table::fury, 4, 1, {{0, 3, 3}, {0, 2, 0}, {0, 5, 5}}, "B1 112"},
    {"FuryFenceThreeMirror", Table::fury, 3, 1, {{0, 3, 0}}, "B1 506"},
    {"FuryFenceThreeFallback", Table::fury, 3, 1, {{0, 3, 1}, {0, 1, 0}, {0, 3, 1}, {0, 2, 0}, {1, 2, 2}}, "T1 401x2"},
    {"FuryFenceThreeEquipment", Table::fury, 3, 1, {{0, 3, 2}, {0, 1, 1}, {0, 4, 4}}, "B1 108"},
    {"FuryFenceTwoFallback", Table::fury, 2, 1, {{0, 1, 0}, {0, 3, 0}}, "B1 505"},
    {"FuryFenceTwoEquipment", Table::fury, 2, 1, {{0, 1, 1}, {0, 2, 2}}, "B1 106"},
    {"FuryFenceOne", Table::fury, 1, 1, {{0, 3, 3}, {0, 2, 1}, {1, 2, 2}}, "T1 402x2"},
    {"BoxHighFenceRare", Table::box, 4, 1, {{0, 3, 1}, {0, 1, 1}, {109, 110, 110}}, "B1 110"},
    {"BoxHighFenceTrinkets", Table::box, 5, 1, {{0, 3, 3}, {0, 1, 0}, {401, 402, 402}}, "B1 402x5"},
    {"BoxHighFenceAdvanced", Table::box, 4, 1, {{0, 3, 0}, {107, 109, 108}}, "B1 108"},
    {"BoxLowFence", Table::box, 1, 1, {{401, 402, 401}}, "B1 401x5"},
    {"BoxMiddleFenceRed", Table::box, 2, 1, {{0, 3, 0}, {104, 106, 105}}, "B1 105"},
    {"BoxMiddleFenceWand", Table::box, 3, 1, {{0, 3, 1}, {0, 2, 2}}, "B1 106"},
    {"BoxMiddleFenceTrinkets", Table::box, 3, 1, {{0, 3, 3}, {0, 2, 0}, {401, 402, 402}}, "B1 402x5"},
    {"ChestHighFenceArmour", Table::chest, 5, 1, {{0, 1, 1}}, "B1 114"},
    {"ChestHighFenceWand", Table::chest, 6, 1, {{0, 1, 0}}, "B1 115"},
    {"ChestLowFenceIceWand", Table::chest, 2, 1, {{0, 1, 1}}, "B1 121"},
    {"ChestLowFenceStrength", Table::chest, 0, 1, {{0, 1, 0}}, "B1 502"},
    {"ChestMiddleFencePowder", Table::chest, 3, 1, {{0, 3, 2}}, "B1 301x5"},
    {"ChestMiddleFenceSky", Table::chest, 4, 1, {{0, 3, 0}, {110, 111, 111}}, "B1 111"},
    {"OtherIdOpensNothing", Table::other, 3, 1, {}, ""},
};

// The one item in the hero's store: "B1 112".
std::string onlyItem() {
  // Stays empty when the store holds nothing, which is what a row with the gift "" expects.
  std::string found;
  int items = 0;
  for (int list = kListEquipment; list <= kListBelt; ++list)
    for (int slot = 1; slot <= listSize(heroStore, list); ++slot)
      if (ItemRecord* r = itemAt(heroStore, list, slot)) {
        ++items;
        found = std::string(list == kListBag    ? "B"
                            : list == kListBelt ? "T"
                                                : "E") +
                std::to_string(slot) + " " + itemText(r);
      }
  // No row expects "several", so a table that hands out a second item fails even if the first one
  // is right.
  return items > 1 ? "several" : found;
}

// Containers are opened by id without being put in the store first, so onlyItem sees nothing but
// the gift. The helmet stands for an id that is no container: it must draw nothing and give
// nothing.
void runTable(Table table) {
  switch (table) {
    case Table::win: winGift(); break;
    case Table::fury: furyGift(); break;
    case Table::box: openContainer(kItemBox); break;
    case Table::chest: openContainer(kItemChest); break;
    case Table::other: openContainer(kItemHelmet1); break;
  }
}

// GoogleTest finds this by argument lookup, so it must stay in the namespace of GiftCase. Without
// it a failing case would be printed as raw bytes.
void PrintTo(const GiftCase& c, std::ostream* os) { *os << c.name; }

// ItemsTest is a plain fixture, so the parameter comes in through the separate interface. Each row
// is a test of its own and starts from the fixture's empty stores.
class Gifts : public ItemsTest, public ::testing::WithParamInterface<GiftCase> {};

TEST_P(Gifts, DrawInTheStatedOrderAndArriveWhereTheTableSays) {
  const GiftCase& c = GetParam();
  // The gift tables read the fence and the enemy from the campaign state, so both are set before
  // the table runs.
  campaign::campaign.fence = c.fence;
  campaign::campaign.enemy = c.enemy;
  playScript(c.draws);
  runTable(c.table);
  // Catches a table that stops drawing early. Extra draws and wrong ranges are reported by the
  // scripted source while the table runs.
  EXPECT_EQ(scriptPos, c.draws.size()) << "draws left unused";
  EXPECT_EQ(onlyItem(), c.gift);
}

// The row's name becomes part of the test name, so it must be unique and made of letters, digits
// and underscores.
INSTANTIATE_TEST_SUITE_P(Catalogue, Gifts, ::testing::ValuesIn(kGifts),
                         [](const ::testing::TestParamInfo<GiftCase>& p) { return p.param.name; });

// The belt's first slot is already taken by 503. The draws pick trinkets, 401 + 0 and a count of
// 2, and the new stack must take slot 1 and push 503 to slot 2, not fill the first free slot.
TEST_F(CatalogueTest, TrinketGiftsEnterTheBeltFront) {
  campaign::campaign.fence = 1;
  ASSERT_TRUE(addItem(heroStore, 503, 0, kListBelt, 1));
  playScript({{0, 1, 1}, {0, 5, 0}, {1, 2, 2}});
  winGift();
  EXPECT_EQ(layout(heroStore), "E: . . . |B: . . . . . . . |T: 401x2 503 . . . .");
}

// The chances the tables state, on the seeded generator.
TEST_F(CatalogueTest, StatedChancesOnTheSeededGenerator) {
  struct Case {
    const char* name;
    Table table;
    int fence;
    const char* wanted;  // onlyItem() values that count, separated by ';'
    double chance;
  };
  // The chances follow from the draw ranges: one value of 0..4 opens the red roll, 0.2; one value
  // of 0..3 gives the fury gift, 0.25; three of the four values of 0..3 give powder, 0.75. Each
  // wanted list must end with ';', or its last entry is not checked by the closing loop.
  const Case cases[] = {
      {"won fight at fence 1: a piece of simple equipment", Table::win, 1, "B1 101;B1 102;B1 103;", 0.5},
      {"won fight at fence 1: a trinket stack", Table::win, 1,
       "T1 401x1;T1 402x1;T1 403x1;T1 404x1;T1 405x1;T1 406x1;T1 401x2;T1 402x2;T1 403x2;T1 404x2;"
       "T1 405x2;T1 406x2;",
       0.5},
      {"won fight at fence 3: a red piece", Table::win, 3, "B1 104;B1 105;B1 106;", 0.2},
      {"furious win at fence 1: Бодрость", Table::fury, 1, "B1 505;", 0.25},
      {"chest at fence 3: powder", Table::chest, 3, "B1 301x5;", 0.75},
  };
  constexpr int kRuns = 20000;
  // Seeded once for all cases, which then share one stream of numbers. Changing kRuns or the order
  // of the cases changes what the later ones draw.
  support::seedRandom(2024);
  for (const Case& c : cases) {
    int hits = 0;
    std::map<std::string, int> seen;
    for (int k = 0; k < kRuns; ++k) {
      // Each run needs an empty pool and hero store. With the last gift still in place onlyItem
      // would answer "several".
      itemPool = {};
      createStore(heroStore, 3, 7, 6);
      campaign::campaign.fence = c.fence;
      runTable(c.table);
      std::string got = onlyItem() + ";";
      // The key keeps its ';', as in "B1 101;", the same form in which the closing loop cuts the
      // wanted texts.
      seen[got] += 1;
      if (std::string(c.wanted).find(got) != std::string::npos) ++hits;
    }
    // With 20000 runs the standard deviation of a 0.5 chance is about 0.0035, so 0.015 leaves more
    // than four of them on either side, yet a chance wrong by 0.05 still fails.
    EXPECT_NEAR(hits / double(kRuns), c.chance, 0.015) << c.name;
    // Every outcome of the wanted set turns up.
    for (std::size_t p = 0, q; (q = std::string(c.wanted).find(';', p)) != std::string::npos; p = q + 1)
      EXPECT_GT(seen[std::string(c.wanted).substr(p, q - p + 1)], 0)
          << c.name << ": " << std::string(c.wanted).substr(p, q - p);
  }
}

}  // namespace
