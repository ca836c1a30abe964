/*
 * Checks how Knapsack adds, removes and finds things in a hero's bag, which keeps its entries in
 * five lists by kind. Stackable things share one entry and raise its count, while equipment and
 * weapons become separate instances numbered from the global counter `GlobalData::Data.EqIndex`.
 * The tests act through Knapsack on fresh heroes and then read the lists directly. Because the
 * counter is global, tests that expect particular numbers set it first, and the others expect it
 * to stand at 0.
 */
#include "item_fixture.h"

namespace xh::testing_items {
namespace {

using Bag = ItemsTest;

// Counts entries, not pieces: a stack of 5 is one. Summing all five lists reveals an entry that
// landed in the wrong one.
size_t Entries(const ItemArray& bag) {
  return bag.Items.size() + bag.consumables.size() + bag.equipments.size() + bag.weapons.size() + bag.materials.size();
}

TEST_F(Bag, StackablesJoinTheFirstEntryOfTheirId) {
  const struct {
    int id;
    size_t (*count)(const ItemArray&);
  } cases[] = {
      {66, [](const ItemArray& b) { return b.Items.size(); }},
      {54, [](const ItemArray& b) { return b.consumables.size(); }},
      {60, [](const ItemArray& b) { return b.materials.size(); }},
      {10005, [](const ItemArray& b) { return b.consumables.size(); }},  // a book stacks like a consumable
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.id);
    HeroInfo hero;
    // The last argument is the instance index; -1 means that none is given.
    auto first = Knapsack::AddItem(hero, c.id, 2, -1);
    auto again = Knapsack::AddItem(hero, c.id, 3, -1);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(again, first);  // the bag's own entry
    EXPECT_EQ(first->Num, 5);
    EXPECT_EQ(c.count(*hero.ItemArray), 1u);
    EXPECT_EQ(Entries(*hero.ItemArray), 1u);
    EXPECT_EQ(first->Name, Knapsack::GetItemById(c.id)->Name);
  }
}

TEST_F(Bag, AddingNothingMakesNoEntry) {
  // Adding 0 returns null when the hero has no such stack, but returns the existing entry,
  // unchanged, when there is one.
  HeroInfo hero;
  EXPECT_EQ(Knapsack::AddItem(hero, 54, 0, -1), nullptr);
  EXPECT_TRUE(hero.ItemArray->consumables.empty());
  auto entry = Knapsack::AddItem(hero, 54, 2, -1);
  EXPECT_EQ(Knapsack::AddItem(hero, 54, 0, -1), entry);
  EXPECT_EQ(entry->Num, 2);
}

TEST_F(Bag, NegativeCountsAreRefused) {
  HeroInfo hero;
  // AddItem returns the common item type, so the cast is needed to call the RemoveItem that takes
  // an entry. The other form takes an id, an index and a count, in that order.
  auto entry = std::static_pointer_cast<Consumable>(Knapsack::AddItem(hero, 54, 2, -1));
  EXPECT_THROW(Knapsack::AddItem(hero, 54, -5, -1), std::invalid_argument);
  EXPECT_THROW(Knapsack::RemoveItem(hero, entry, -1), std::invalid_argument);
  EXPECT_THROW(Knapsack::RemoveItem(hero, 54, 0, -1), std::invalid_argument);
  EXPECT_EQ(entry->Num, 2);
}

TEST_F(Bag, AnIdTheCatalogueLacksLeavesTheBagAsItWas) {
  HeroInfo hero;
  Knapsack::AddItem(hero, 54, 1, -1);
  EXPECT_EQ(Knapsack::AddItem(hero, 999, 1, -1), nullptr);
  EXPECT_EQ(Knapsack::SetPlayerGetWeapon(hero, 20, -1), nullptr);  // 20 is no weapon
  EXPECT_FALSE(Knapsack::RemoveItem(hero, 999, 0, 1));
  EXPECT_EQ(Entries(*hero.ItemArray), 1u);
  EXPECT_EQ(GlobalData::Data.EqIndex, 0);
  // One line for each of the three failed calls above: the add, the weapon and the removal. The
  // first add, of a known id, logs nothing.
  EXPECT_EQ(std::count(log_.begin(), log_.end(), "debug: 物品集中没有此id的物品"), 3);
}

TEST_F(Bag, EachAddOfAPieceMakesOneInstanceNumberedByTheCounter) {
  // The counter gives out its value and then moves on: helm 17, sword 18, second helm 19, leaving
  // 20. The count of 5 for the first helm still makes a single instance.
  GlobalData::Data.EqIndex = 17;
  HeroInfo hero;
  auto helm = Knapsack::AddItem(hero, 20, 5, -1);
  auto sword = Knapsack::AddItem(hero, 40, 1, -1);
  auto helm2 = Knapsack::AddItem(hero, 20, 1, -1);
  ASSERT_EQ(hero.ItemArray->equipments.size(), 2u);
  ASSERT_EQ(hero.ItemArray->weapons.size(), 1u);
  EXPECT_EQ(hero.ItemArray->equipments[0], helm);
  EXPECT_EQ(hero.ItemArray->equipments[1], helm2);
  EXPECT_EQ(hero.ItemArray->weapons[0], sword);
  const Equipment& first = *hero.ItemArray->equipments[0];
  EXPECT_EQ(first.Index, 17);
  EXPECT_EQ(hero.ItemArray->weapons[0]->Index, 18);
  EXPECT_EQ(hero.ItemArray->equipments[1]->Index, 19);
  EXPECT_EQ(GlobalData::Data.EqIndex, 20);
  EXPECT_EQ(first.Num, 1);
  EXPECT_EQ(first.SpecialAttr, "");  // the definition's template is not a roll
  EXPECT_EQ(hero.ItemArray->weapons[0]->SpecialAttr, "");
}

TEST_F(Bag, APieceGivenItsIndexKeepsItAndLeavesTheCounter) {
  GlobalData::Data.EqIndex = 17;
  HeroInfo from, to;
  // With an index passed in, the piece takes 4 and the counter stays at 17, so moving a piece
  // between heroes does not renumber it.
  auto piece = Knapsack::SetPlayerGetEquipment(from, 90, 4);
  EXPECT_EQ(piece->Index, 4);
  piece->SpecialAttr = "Strength:a+:2#";  // as rolled by the workshop

  // Moving: the add resets the special attributes, which the mover copies afterwards.
  auto moved = std::static_pointer_cast<Equipment>(Knapsack::AddItem(to, piece->Id, 1, piece->Index));
  EXPECT_EQ(moved->Index, 4);
  EXPECT_EQ(moved->SpecialAttr, "");
  moved->SpecialAttr = piece->SpecialAttr;
  EXPECT_TRUE(Knapsack::RemoveItem(from, piece));
  EXPECT_TRUE(from.ItemArray->equipments.empty());
  EXPECT_EQ(GlobalData::Data.EqIndex, 17);
}

TEST_F(Bag, RemovingACountTakesItFromTheStack) {
  const struct {
    int take;
    bool removed;
    int left;  // 0: the entry has left the bag
  } cases[] = {{2, true, 0}, {3, false, 2}, {1, true, 1}, {0, true, 2}};
  // Both forms of RemoveItem must agree. From a stack of 2, taking 2 drops the entry, taking 3 is
  // refused without a partial removal, and taking 0 succeeds and changes nothing.
  for (bool by_id : {false, true}) {
    for (const auto& c : cases) {
      SCOPED_TRACE(testing::Message() << (by_id ? "by id, take " : "by entry, take ") << c.take);
      HeroInfo hero;
      auto entry = std::static_pointer_cast<Consumable>(Knapsack::AddItem(hero, 54, 2, -1));
      const bool removed =
          by_id ? Knapsack::RemoveItem(hero, 54, 0, c.take) : Knapsack::RemoveItem(hero, entry, c.take);
      EXPECT_EQ(removed, c.removed);
      if (c.left == 0) {
        EXPECT_TRUE(hero.ItemArray->consumables.empty());
      } else {
        ASSERT_EQ(hero.ItemArray->consumables.size(), 1u);
        EXPECT_EQ(hero.ItemArray->consumables[0]->Num, c.left);
      }
    }
  }
}

TEST_F(Bag, OnlyTheHerosOwnEntryCanBeSpent) {
  HeroInfo hero, other;
  auto mine = Knapsack::AddItem(hero, 60, 2, -1);
  auto theirs = std::static_pointer_cast<Material>(Knapsack::AddItem(other, 60, 2, -1));
  // Id and count match the hero's own stack, yet the call is refused: a stack is matched by the
  // entry itself, not by its id.
  EXPECT_FALSE(Knapsack::RemoveItem(hero, theirs, 2));
  EXPECT_FALSE(Knapsack::RemoveItem(hero, Knapsack::GetMaterial(60), 1));  // a catalogue copy
  EXPECT_EQ(mine->Num, 2);
  EXPECT_EQ(theirs->Num, 2);
  EXPECT_EQ(other.ItemArray->materials.size(), 1u);
}

TEST_F(Bag, RemovingAPieceByIdTakesTheInstanceOfThatIndex) {
  HeroInfo hero;
  auto a = Knapsack::SetPlayerGetWeapon(hero, 40, 1);
  auto b = Knapsack::SetPlayerGetWeapon(hero, 40, 2);
  EXPECT_FALSE(Knapsack::RemoveItem(hero, 40, 3, 1));
  EXPECT_TRUE(Knapsack::RemoveItem(hero, 40, 2, 0));  // the count does not matter for a piece
  ASSERT_EQ(hero.ItemArray->weapons.size(), 1u);
  EXPECT_EQ(hero.ItemArray->weapons[0], a);

  // An equal record is not the piece: only that very record leaves the bag.
  auto twin = std::make_shared<Weapon>(*a);
  // The call returns true although nothing leaves the bag, so for a piece the result does not tell
  // whether it was there.
  EXPECT_TRUE(Knapsack::RemoveItem(hero, twin));
  EXPECT_EQ(hero.ItemArray->weapons.size(), 1u);
}

TEST_F(Bag, OwnershipLooksAtOneEntryAtATime) {
  HeroInfo hero;
  Knapsack::AddItem(hero, 54, 2, -1);
  // Pushed straight into the list, because AddItem would have joined it to the first stack.
  hero.ItemArray->consumables.push_back(Knapsack::GetConsumable(54));  // a second stack, as an old save may hold
  hero.ItemArray->consumables.back()->Num = 3;
  Knapsack::AddItem(hero, 20, 1, -1);
  Knapsack::AddItem(hero, 20, 1, -1);
  const struct {
    int id, num;
    bool has;
  } cases[] = {
      {54, 2, true},  {54, 3, true},  {54, 4, false},                  // stacks are not summed
      {54, 0, false},                                                  // 0 asks that the hero holds none
      {66, 0, true},  {66, 1, false}, {20, 1, true},  {20, 2, false},  // nor are instances
      {999, 0, true},
  };
  for (const auto& c : cases)
    EXPECT_EQ(Knapsack::JudgeHeroHaveItemOrNot(hero, c.id, c.num), c.has) << c.id << " × " << c.num;
}

TEST_F(Bag, GetItemFromHeroSearchesMaterialsOnly) {
  HeroInfo hero;
  Knapsack::AddItem(hero, 56, 1, -1);  // the consumable of that id
  EXPECT_EQ(Knapsack::GetItemFromHero(hero, 56), nullptr);
  auto material = Knapsack::GetMaterial(56);
  // Id 56 exists both as a consumable and as a material, and AddItem picks the consumable, so the
  // material has to be pushed in by hand.
  hero.ItemArray->materials.push_back(material);
  EXPECT_EQ(Knapsack::GetItemFromHero(hero, 56), material);
}

TEST_F(Bag, AHeroWithoutABagIsAnError) {
  HeroInfo hero;
  hero.ItemArray = nullptr;
  EXPECT_THROW(Knapsack::AddItem(hero, 54, 1, -1), std::invalid_argument);
  EXPECT_THROW(Knapsack::AddItem(hero, 20, 1, -1), std::invalid_argument);
  // The failed add of equipment must not use up an index, so the check for a bag has to come
  // before the counter moves.
  EXPECT_EQ(GlobalData::Data.EqIndex, 0);
}

}  // namespace
}  // namespace xh::testing_items
