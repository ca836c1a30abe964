/*
 * Checks Knapsack's lookups against the small table that the fixture loads afresh before each
 * test. An id is looked for kind by kind; when no list has it and it falls in a range of book ids,
 * the book is built from the template row and kept among the consumables until the next Init. What
 * a lookup hands out is a copy, so several tests spoil the result and look the id up again. The
 * later tests pass changed tables to Init to show what a load rejects, keeps and clears.
 */
#include <climits>

#include "item_fixture.h"

namespace xh::testing_items {
namespace {

using Catalogue = ItemsTest;

TEST_F(Catalogue, LookupGivesACopyOfTheFirstKindThatHasTheId) {
  const struct {
    int id;
    ItemType type;
    const char* name;
  } cases[] = {
      {66, ItemType::None, "霹雳弹"},
      {54, ItemType::Consumable, "金创药"},
      {20, ItemType::Equipment, "布帽"},
      {40, ItemType::Weapon, "木剑"},
      {60, ItemType::Material, "人族遗骨"},
      {56, ItemType::Consumable, "桂花糕"},  // consumables are searched before materials
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.id);
    auto item = Knapsack::GetItemById(c.id);
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(item->ItemType, c.type);
    EXPECT_EQ(item->Name, c.name);
    EXPECT_EQ(item->Num, 1);
    // Spoils the copy; the fresh lookup on the next line would show the new name if the
    // catalogue's own record had been handed out.
    item->Name = "改过";
    EXPECT_EQ(Knapsack::GetItemById(c.id)->Name, c.name);
  }
}

TEST_F(Catalogue, TypedLookupsSearchOneDictionaryAndHandOutCopies) {
  EXPECT_EQ(Knapsack::GetConsumable(20), nullptr);
  EXPECT_EQ(Knapsack::GetEquipment(54), nullptr);
  // Id 56 is both a consumable and a material: GetItemById stops at the consumable, while this
  // lookup goes straight to the material.
  EXPECT_EQ(Knapsack::GetMaterial(56)->Name, "桂花");
  EXPECT_EQ(Knapsack::GetConsumable(10005), nullptr);  // typed lookups make no books

  auto helm = Knapsack::GetEquipment(20);
  helm->Strength = 99;
  EXPECT_EQ(Knapsack::GetEquipment(20)->Strength, 0);
  // Find reaches the stored definition itself, which must not have taken the 99 either.
  EXPECT_EQ((*Knapsack::GetEquipments().Find(20))->Strength, 0);
}

TEST_F(Catalogue, BooksAreCopiesOfTheTemplateWithIdNameAndEffectReplaced) {
  // The item id is a base plus the number in the effect: 10000 + 5 is the book of skill 5, 20000 +
  // 3 that of fate 3, 30000 + 2 that of race 2.
  const struct {
    int id;
    const char* name;
    const char* effect;
  } cases[] = {
      {10005, "技能书-铁布衫", "skill:5"},
      {20003, "转职-剑宗", "fate:3"},
      {30002, "改变种族-狐族", "race:2"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.id);
    auto item = Knapsack::GetItemById(c.id);
    ASSERT_NE(item, nullptr);
    // Has to hold before the static_cast, which checks nothing at run time.
    ASSERT_EQ(item->ItemType, ItemType::Consumable);
    const auto& book = static_cast<const Consumable&>(*item);
    EXPECT_EQ(book.Id, c.id);
    EXPECT_EQ(book.Name, c.name);
    EXPECT_EQ(book.Effect, c.effect);
    EXPECT_EQ(book.Quality, Quality::Rare);
    EXPECT_EQ(book.BuyPrice, 300);
    EXPECT_EQ(book.SellPrice, 120);
    EXPECT_EQ(book.Introduction, "书页泛黄，字迹却清楚。");
    EXPECT_EQ(book.ConsumableType, ConsumableType::main);
    EXPECT_EQ(book.Num, 1);

    // Made once, the book is a catalogue consumable like any other, until the next load.
    EXPECT_TRUE(Knapsack::GetConsumables().Contains(c.id));
    EXPECT_EQ(Knapsack::GetConsumable(c.id)->Name, c.name);
  }
  // Loading again drops the made books. The check goes through GetConsumable, because GetItemById
  // would simply make them anew.
  Knapsack::Init(std::make_shared<ItemArray>(TestTable()));
  for (const auto& c : cases) EXPECT_EQ(Knapsack::GetConsumable(c.id), nullptr) << c.id;
}

TEST_F(Catalogue, TheFirstLookupOfABookHandsOutACopyToo) {
  // The call that makes a book also stores it, so a rename of this very first result would reach
  // the catalogue if the stored object were returned.
  Knapsack::SkillBook(5)->Name = "改过";
  Knapsack::GetItemById(20003)->Name = "改过";
  EXPECT_EQ(Knapsack::GetItemById(10005)->Name, "技能书-铁布衫");
  EXPECT_EQ(Knapsack::GetItemById(20003)->Name, "转职-剑宗");
}

TEST_F(Catalogue, IdsThatNameNoBookGiveNullAndAddNothing) {
  // 9999 lies just below the skill books, and the ends of int probe the range arithmetic. The last
  // three do lie in book ranges, but no skill 6, fate 4 or race 9 is registered.
  const int ids[] = {9999, 40000, -1, INT_MIN, INT_MAX, 10006 /* unknown skill */, 20004 /* fate */, 30009 /* race */};
  const size_t before = Knapsack::GetConsumables().size();
  for (int id : ids) EXPECT_EQ(Knapsack::GetItemById(id), nullptr) << id;
  // 10000 - 3 = 9997 would fall below the skill books, and 20000 + 10003 = 30003 among the race
  // books, so the makers must check their own argument.
  EXPECT_EQ(Knapsack::SkillBook(-3), nullptr);
  EXPECT_EQ(Knapsack::FateBook(10003), nullptr);  // would take an id of the race books
  EXPECT_EQ(Knapsack::GetConsumables().size(), before);

  // Book 10005 has not been made in this test, so the lookup needs the skill's name and has no
  // hook to ask.
  ItemPorts::SkillName = nullptr;
  EXPECT_EQ(Knapsack::GetItemById(10005), nullptr);
}

TEST_F(Catalogue, WithoutTheTemplateNoBookCanBeMade) {
  auto table = TestTable();
  std::erase_if(table.consumables, [](const auto& c) { return c->Id == Knapsack::BookTemplateId; });
  Knapsack::Init(std::make_shared<ItemArray>(table));
  EXPECT_EQ(Knapsack::GetItemById(10005), nullptr);
  // Fate 3 is registered, so only the missing template can be the reason for null.
  EXPECT_EQ(Knapsack::FateBook(3), nullptr);
  EXPECT_FALSE(Knapsack::GetConsumables().Contains(10005));
}

TEST_F(Catalogue, ATableDefinitionInABookRangeIsFoundInsteadOfTheBook) {
  auto table = TestTable();
  table.consumables.push_back(Row<Consumable>(10005, "铁布衫拓本", ItemType::Consumable));
  Knapsack::Init(std::make_shared<ItemArray>(table));
  EXPECT_EQ(Knapsack::GetItemById(10005)->Name, "铁布衫拓本");
  // Asked for directly, the book is made but does not replace the definition.
  EXPECT_EQ(Knapsack::SkillBook(5)->Name, "技能书-铁布衫");
  EXPECT_EQ(Knapsack::GetConsumable(10005)->Name, "铁布衫拓本");
}

TEST_F(Catalogue, ABrokenTableStopsTheLoadAtTheBrokenRecord) {
  // The table has three consumables, so a pushed record is number 3; equipments[1] is an existing
  // row, spoiled in place.
  const struct {
    const char* fault;
    void (*spoil)(ItemArray&);
    const char* where;
  } cases[] = {
      {"duplicate id", [](ItemArray& t) { t.consumables.push_back(Row<Consumable>(54, "假药", ItemType::Consumable)); },
       "consumables[3]"},
      {"kind of another list", [](ItemArray& t) { t.consumables.push_back(Row<Consumable>(70, "怪", ItemType::None)); },
       "consumables[3]"},
      {"null record", [](ItemArray& t) { t.consumables.push_back(nullptr); }, "consumables[3]"},
      {"unknown quality",
       [](ItemArray& t) {
         t.consumables.push_back(Row<Consumable>(71, "怪", ItemType::Consumable));
         t.consumables.back()->Quality = static_cast<Quality>(5);
       },
       "consumables[3]"},
      {"unknown slot", [](ItemArray& t) { t.equipments[1]->EquipmentType = static_cast<EquipmentType>(10); },
       "equipments[1]"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.fault);
    // Needed anew for each case: the vectors hold shared pointers, so a spoiled row would stay
    // spoiled in a copied table.
    auto table = TestTable();
    c.spoil(table);
    try {
      Knapsack::Init(std::make_shared<ItemArray>(table));
      ADD_FAILURE() << "loaded";
    } catch (const ItemTableError& e) {
      EXPECT_NE(std::string(e.what()).find(c.where), std::string::npos) << e.what();
    }
    // What came before the broken record stays; what came after was never read.
    EXPECT_NE(Knapsack::GetItem(66), nullptr);
    // Consumable 56 is the last good record before consumables[3], and materials are read after
    // equipments, so these checks fit both fault positions.
    EXPECT_NE(Knapsack::GetConsumable(56), nullptr);
    EXPECT_EQ(Knapsack::GetMaterial(60), nullptr);
  }
}

TEST_F(Catalogue, NoTableLeavesTheCatalogueEmpty) {
  // Makes a book first, so that the empty load also has a made entry to clear.
  Knapsack::GetItemById(10005);
  Knapsack::Init(nullptr);
  EXPECT_TRUE(Knapsack::GetItems().empty());
  EXPECT_TRUE(Knapsack::GetConsumables().empty());
  EXPECT_TRUE(Knapsack::GetEquipments().empty());
  EXPECT_TRUE(Knapsack::GetWeapon().empty());
  EXPECT_TRUE(Knapsack::GetMaterical().empty());
  EXPECT_EQ(Knapsack::GetItemById(10005), nullptr);
}

}  // namespace
}  // namespace xh::testing_items
