/*
 * Runs NpcManager's everyday deeds one at a time (buying, studying, hunting, using and wearing
 * items, accidents, transfers) on people made by the fixture, then reads back gold, bag, worn
 * lists, scene and life record. Most tests walk a table and make a new person per row, while the
 * tests that reuse one person either set the inputs again or build on the step before. A piece
 * goes into the bag first and is then worn by reference, so the bag and the worn lists are checked
 * separately. Where a deed depends on chance, the roll is scripted just before the call.
 */
#include <algorithm>

#include "world/sim/sim_fixture.h"

namespace xh::testing_sim {
namespace {

using Livelihood = SimTest;

/// Wears the catalogue piece of this id as if it had been bought.
void Wear(HeroInfo& hero, int id) {
  // The worn lists hold the id and the Index of the bag piece, so the piece must enter the bag
  // first. Nothing here looks at liking or quality, which lets a test dress an axe lover in a
  // sword. The id must be that of a weapon or an equipment piece, because the casts are not
  // checked at run time.
  const auto piece = Knapsack::AddItem(hero, id, 1, -1);
  if (piece->ItemType == ItemType::Weapon)
    hero.Weapon->push_back({id, std::static_pointer_cast<Weapon>(piece)->Index, 1, ""});
  else
    hero.Equipment->push_back({id, std::static_pointer_cast<Equipment>(piece)->Index, 1, ""});
}

// The purchase goes to the slot with the lowest grade, and the price follows the grade bought.
// With 49, 23, 28, 33 and 38 worn, the axe is at its best and the head is the first of the equal
// rest: piece 24 costs 20000, so 19999 buys nothing and 25000 leaves 5000. With sword 40 worn, the
// weapon counts as grade 1, so the next axe is 46 rather than 45, for 3000.
TEST_F(Livelihood, BuyingTakesTheNextGradeOfTheWeakestSlot) {
  const struct {
    std::vector<int> worn;
    int gold;
    bool bought;
    int item;
    int64_t goldLeft;
  } cases[] = {
      {{}, 999, false, 0, 999},                            // nothing worn, too poor for the first axe
      {{}, 1000, true, 45, 0},                             // the weapon slot wins the tie of grade 0
      {{49, 23, 28, 33, 38}, 19999, false, 0, 19999},      // head is next: 20000
      {{49, 23, 28, 33, 38}, 25000, true, 24, 5000},       // a legendary axe needs nothing
      {{40, 20, 25, 30, 35}, 5000, true, 46, 2000},        // the worn sword counts by its quality: grade 1
      {{49, 24, 29, 34, 39}, 1000000, false, 0, 1000000},  // everything at its best
  };
  for (const auto& c : cases) {
    NpcInfo& a = Person(30, 0, 3, 6);  // fate 3 likes axes
    HeroInfo& hero = Hero(a);
    for (int id : c.worn) Wear(hero, id);
    a.Gold = c.gold;
    EXPECT_EQ(sim.Buy(a), c.bought) << c.gold;
    EXPECT_EQ(a.Gold, c.goldLeft);
    // A refused purchase must leave no trace in the record, and the checks below need a bought
    // piece.
    if (!c.bought) {
      EXPECT_TRUE(a.Experience.empty());
      continue;
    }
    EXPECT_TRUE(Knapsack::JudgeHeroHaveItemOrNot(hero, c.item, 1));
    // In this table the bought ids from 40 up are weapons and the lower one is equipment, which
    // picks the worn list and, below, the name prefix.
    const auto& worn = c.item >= 40 ? *hero.Weapon : *hero.Equipment;
    EXPECT_TRUE(std::any_of(worn.begin(), worn.end(), [&](const ItemSimpleInfo& w) { return w.id == c.item; }));
    EXPECT_EQ(Kinds(a), std::vector<std::string>{"购买"});
    const std::string name = (c.item >= 40 ? "兵器" : "护具") + std::to_string(c.item);
    EXPECT_NE(a.Experience.find(name + ":1#"), std::string::npos) << a.Experience;
    // Any of these four scenes will do, so the test does not depend on which one the buyer is sent
    // to.
    const std::vector<int> cities = {10, 11, 12, 22};
    EXPECT_NE(std::find(cities.begin(), cities.end(), a.sceneId), cities.end());
  }
}

// The contribution needed grows with the number of skills known: 3000 for the first, 6000 for the
// second, so 5999 with skill 20 known is refused. The last row is refused although its
// contribution is ample and skill 20 is not among the ten known, so a full set of ten also stops
// learning.
TEST_F(Livelihood, StudyNeedsContributionForEachPlaceAndSkipsKnownSkills) {
  const struct {
    int fate;
    int contribution;
    std::vector<int> known;
    bool learnt;
    int skill;
  } cases[] = {
      {1, 2999, {}, false, 0},
      {1, 3000, {}, true, 20},
      {1, 5999, {20}, false, 0},  // the second skill needs 6000
      {1, 6000, {20}, true, 21},
      {1, 99999, {20, 21, 22, 23, 24, 25}, false, 0},
      {9, 99999, {}, false, 0},  // a fate that teaches nothing
      {1, 99999, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10}, false, 0},
  };
  for (const auto& c : cases) {
    NpcInfo& a = Person(30, 0, c.fate, 5);
    HeroInfo& hero = Hero(a);
    for (int id : c.known) hero.Skills->push_back(std::make_shared<SimpleSkill>(id, 1, 0));
    a.Contribution = c.contribution;
    EXPECT_EQ(sim.Study(a), c.learnt) << c.contribution;
    // Contribution is a threshold and not a price: it stays the same whether or not a skill was
    // learnt.
    EXPECT_EQ(a.Contribution, c.contribution);
    if (!c.learnt) {
      EXPECT_EQ(hero.Skills->size(), c.known.size());
      EXPECT_TRUE(a.Experience.empty());
      continue;
    }
    // A new skill is appended, so it is found at the back of the list.
    EXPECT_EQ(hero.Skills->back()->Id, c.skill);
    EXPECT_EQ(hero.Skills->back()->Level, 1);
    EXPECT_EQ(a.sceneId, 13);  // fate 1's home
    EXPECT_NE(a.Experience.find("," + std::to_string(c.skill) + "#"), std::string::npos);
  }
}

// The levels sit on the edges of the bands: 9 and 10 differ, 39 and 40 differ, and from 40 up to
// 120 scene, gold and books stay the same.
TEST_F(Livelihood, HuntingPaysByLevelBand) {
  const struct {
    int level, scene, gold, books;
  } cases[] = {{9, 3, 500, 3},    {10, 2, 1000, 4},  {39, 15, 2000, 5}, {40, 16, 2500, 5},
               {49, 16, 2500, 5}, {50, 16, 2500, 5}, {120, 16, 2500, 5}};
  for (const auto& c : cases) {
    NpcInfo& a = Person(30, 0, 3, 6);
    Hero(a).Level = c.level;
    sim.WorkForMoney(a);
    EXPECT_EQ(a.sceneId, c.scene) << c.level;
    EXPECT_EQ(a.Gold, c.gold);
    // Having n but not n + 1 pins the exact count, since the query asks for at least that many.
    // The stack and transfer tests below use the same pair of checks.
    EXPECT_TRUE(Knapsack::JudgeHeroHaveItemOrNot(Hero(a), 16, c.books));
    EXPECT_FALSE(Knapsack::JudgeHeroHaveItemOrNot(Hero(a), 16, c.books + 1));
    EXPECT_EQ(Kinds(a), std::vector<std::string>{"打野"});
  }
}

// Fate 7 earns its contribution in scene 8, as fate 1 studies in scene 13 above.
TEST_F(Livelihood, WorkForTheFateEarnsContributionAtHome) {
  NpcInfo& a = Person(30, 0, 7, 5);
  sim.WorkForFate(a);
  EXPECT_EQ(a.Contribution, 500);
  EXPECT_EQ(a.sceneId, 8);
  EXPECT_EQ(Kinds(a), std::vector<std::string>{"工作"});
}

// Books are used when the stack holds at least as many as the hero's level and the level is below
// 50: 11 at level 12 is too few, 12 is enough, and 60 at level 50 is still refused. Wine depends
// on age, with 16 refused and 17 allowed.
TEST_F(Livelihood, WhoUsesWhatOnThemselves) {
  NpcInfo& a = Person(16, 0, 3, 6);
  HeroInfo& hero = Hero(a);
  hero.Level = 12;
  Consumable book;
  book.Id = 16;
  book.ItemType = ItemType::Consumable;
  Consumable wine = book;
  wine.Id = 84;
  const struct {
    const Consumable* item;
    int num, level, age;
    bool used;
  } cases[] = {
      {&book, 11, 12, 30, false}, {&book, 12, 12, 30, true}, {&book, 60, 50, 30, false},
      {&book, 60, 49, 30, true},  {&wine, 1, 12, 16, false}, {&wine, 1, 12, 17, true},
  };
  // The rows share one person, so number, level and age are all set afresh each time. The item is
  // a local copy that never enters the bag.
  for (const auto& c : cases) {
    Consumable item = *c.item;
    item.Num = c.num;
    hero.Level = c.level;
    a.Age = c.age;
    EXPECT_EQ(sim.WillUseOnSelf(a, hero, item), c.used) << item.Id << " " << c.num << " " << c.level;
  }
}

// Eleven books at level 12 stay untouched; one more makes twelve, which pays for level 13 and uses
// up the whole stack. The second call must therefore judge the full stack and not just the book
// added.
TEST_F(Livelihood, LevelUpBooksAreUsedOnceTheStackPaysForTheNextLevel) {
  NpcInfo& a = Person(30, 0, 3, 6);
  HeroInfo& hero = Hero(a);
  hero.Level = 12;
  sim.GetNewItem(a, hero, Knapsack::AddItem(hero, 16, 11, -1));
  EXPECT_EQ(hero.Level, 12);
  EXPECT_TRUE(Knapsack::JudgeHeroHaveItemOrNot(hero, 16, 11));
  sim.GetNewItem(a, hero, Knapsack::AddItem(hero, 16, 1, -1));
  EXPECT_EQ(hero.Level, 13);
  EXPECT_FALSE(Knapsack::JudgeHeroHaveItemOrNot(hero, 16, 1));
}

TEST_F(Livelihood, StacksAreCappedAndTeamMembersKeepEverythingAsItIs) {
  NpcInfo& a = Person(30, 0, 3, 6);
  NpcInfo& member = Person(30, 0, 3, 6);
  // Team membership is decided by this list, so the two people differ in nothing else that the
  // test sets. The outsider's potions are cut from 150 to 100 and the axe is put on; the member's
  // potions and axe are left alone.
  GlobalData::Data.Heros = {Person(30, 0, 0, 10).Id, member.Id};
  for (NpcInfo* p : {&a, &member}) {
    const auto potions = Knapsack::AddItem(Hero(*p), 54, 150, -1);
    const auto axe = Knapsack::AddItem(Hero(*p), 45, 1, -1);
    sim.GetNewItem(*p, Hero(*p), potions);
    sim.GetNewItem(*p, Hero(*p), axe);
  }
  EXPECT_TRUE(Knapsack::JudgeHeroHaveItemOrNot(Hero(a), 54, 100));
  EXPECT_FALSE(Knapsack::JudgeHeroHaveItemOrNot(Hero(a), 54, 101));
  EXPECT_EQ(Hero(a).Weapon->size(), 1u);
  EXPECT_TRUE(Knapsack::JudgeHeroHaveItemOrNot(Hero(member), 54, 150));
  EXPECT_TRUE(Hero(member).Weapon->empty());
}

TEST_F(Livelihood, WearingTakesOnlyBetterPiecesOfTheLikedKind) {
  NpcInfo& a = Person(30, 0, 3, 6);  // axes
  HeroInfo& hero = Hero(a);
  // The steps build on each other: the hero keeps what was worn before, so their order matters.
  const struct {
    int id;
    int wornWeapon, wornHead;  // worn ids afterwards; 0 for none
  } steps[] = {
      {40, 0, 0},    // a sword stays in the bag
      {46, 46, 0},   // the first axe is worn
      {45, 46, 0},   // a worse axe is not
      {21, 46, 21},  // a first helmet
      {21, 46, 21},  // a second of the same quality replaces nothing
      {23, 46, 23},  // a better one does
      {25, 46, 23},  // a chest piece is worn beside it
  };
  for (const auto& s : steps) {
    const auto piece = Knapsack::AddItem(hero, s.id, 1, -1);
    sim.GetNewItem(a, hero, piece);
    EXPECT_EQ(hero.Weapon->empty() ? 0 : hero.Weapon->front().id, s.wornWeapon) << s.id;
    // The helmet was worn first, so it stays at the front when the chest piece 25 joins the list.
    // After the loop the two worn pieces are 23 and 25.
    EXPECT_EQ(hero.Equipment->empty() ? 0 : hero.Equipment->front().id, s.wornHead) << s.id;
  }
  EXPECT_EQ(hero.Equipment->size(), 2u);
  EXPECT_EQ(hero.ItemArray->weapons.size(), 3u);  // wearing never takes a piece out of the bag
}

TEST_F(Livelihood, AccidentsFindLoseOrHurt) {
  NpcInfo& a = Person(30, 0, 3, 6);
  HeroInfo& hero = Hero(a);
  Wear(hero, 46);
  Knapsack::AddItem(hero, 20, 1, -1);  // one unworn piece is too little to lose
  sim.Accident_Lose(a);
  // With too little to lose, the same call pays 100 gold and writes a lucky find instead of a
  // loss.
  EXPECT_EQ(a.Gold, 100);
  EXPECT_EQ(Kinds(a), std::vector<std::string>{"奇遇"});

  Knapsack::AddItem(hero, 41, 1, -1);
  Random::Script({1});  // the second unworn piece: equipment first, then weapons
  sim.Accident_Lose(a);
  EXPECT_FALSE(Knapsack::JudgeHeroHaveItemOrNot(hero, 41, 1));
  // What remains is the unworn helmet 20 and the worn axe 46; a worn piece is not among those that
  // can be lost.
  EXPECT_EQ(hero.ItemArray->equipments.size(), 1u);
  EXPECT_EQ(hero.ItemArray->weapons.size(), 1u);
  EXPECT_EQ(Kinds(a).back(), "遗失");
  EXPECT_NE(a.Experience.find("兵器41*1#"), std::string::npos);

  // The state is four numbers parted by '#'. The accident changes the first one, and the 2, 0 and
  // 5 behind it must survive.
  a.State = "0#2#0#5";
  sim.Accident(a);
  EXPECT_EQ(a.State, "3#2#0#5");
  EXPECT_EQ(Kinds(a).back(), "意外");
}

// A is always the doer, but the item leaves A's bag for a gift and B's bag for a theft or a
// robbery. Of the 5 potions handed to the giver, 3 move and 2 stay.
TEST_F(Livelihood, TransfersMoveOnlyWhatTheGiverHas) {
  const struct {
    void (NpcManager::*deed)(NpcInfo&, NpcInfo&, int, int, int);
    bool fromA;  // whose bag the item leaves
    const char* kind;
    bool inB;  // written into B's record too
    int affinity;
  } cases[] = {
      {&NpcManager::Gift, true, "赠送", true, 0},
      {&NpcManager::Steal, false, "偷窃", false, 0},
      {&NpcManager::Rob, false, "抢夺", true, -2000},
  };
  for (const auto& c : cases) {
    NpcInfo& a = Person(30, 0, 3, 6);
    NpcInfo& b = Person(30, 0, 3, 6);
    NpcInfo& giver = c.fromA ? a : b;
    NpcInfo& taker = c.fromA ? b : a;
    (sim.*c.deed)(a, b, 54, 0, 3);  // nothing to give yet
    EXPECT_FALSE(Knapsack::JudgeHeroHaveItemOrNot(Hero(taker), 54, 1)) << c.kind;
    EXPECT_TRUE(a.Experience.empty());
    EXPECT_TRUE(b.Experience.empty());

    Knapsack::AddItem(Hero(giver), 54, 5, -1);
    (sim.*c.deed)(a, b, 54, 0, 3);
    EXPECT_TRUE(Knapsack::JudgeHeroHaveItemOrNot(Hero(taker), 54, 3));
    EXPECT_TRUE(Knapsack::JudgeHeroHaveItemOrNot(Hero(giver), 54, 2));
    EXPECT_FALSE(Knapsack::JudgeHeroHaveItemOrNot(Hero(giver), 54, 3));
    EXPECT_EQ(Kinds(a), std::vector<std::string>{c.kind});
    EXPECT_EQ(Kinds(b).size(), c.inB ? 1u : 0u);
    EXPECT_NE(a.Experience.find("金创药:3#"), std::string::npos);
    // Exactly one robbery's worth of -2000 also shows that the first attempt, with an empty bag,
    // cost no affinity.
    EXPECT_EQ(Affinity(a, b), c.affinity);
  }
}

}  // namespace
}  // namespace xh::testing_sim
