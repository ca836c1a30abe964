/*
 * Drives the simulation's monthly tick over small hand-built worlds and checks what one month does
 * to ages, wounds, deaths, the candidate pools and the approaches waiting for the player. A test
 * writes the date into the global game data and then runs the tick, which reads it from there;
 * people and team are shared state too, so the order of ticks matters. The shuffle and the age
 * sort are tested on bare lists without the fixture, because their exact order for a given input
 * is part of what must not change.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <stdexcept>

#include "clock_fixture.h"

namespace xh::testing_clock {
namespace {

// The monthly tick's deeds belong to each person's month; these worlds are kept to the player's team, the
// young and the dead, who do no deed, so that the tick's own steps show.
class MonthlyTickTest : public ClockFixture {
 protected:
  // Sets the month outright instead of advancing it, so a test may jump over years. Next must come
  // second because it works on the date it finds.
  void Tick(const char* date) {
    GlobalData::Data.DataTime = date;
    sim.Next();
  }
  static bool In(const NpcManager::People& list, int id) {
    return std::any_of(list.begin(), list.end(), [id](const auto& p) { return p->Id == id; });
  }
};

TEST_F(MonthlyTickTest, PeopleAgeInTheirBirthMonthButNotInTheMonthOfBirthItself) {
  NpcInfo& player = Person(1, 30);
  player.Birthday = "3:5";
  GlobalData::Data.Heros = {1};
  std::vector<int> ages;
  // Dates read year:month. With the birthday in 3:5 the player is still 30 in that month and at
  // 4:4, then 31 at 4:5 and 32 at 5:5: the month must match and the year must be a later one.
  for (const char* date : {"3:5", "3:6", "4:4", "4:5", "4:6", "5:5"}) {
    Tick(date);
    ages.push_back(player.Age);
  }
  EXPECT_EQ(ages, (std::vector<int>{30, 30, 30, 31, 31, 32}));
}

TEST_F(MonthlyTickTest, AChildOnlyGrowsUntil8AndThenStandsInEveryPool) {
  Person(1, 30);
  NpcInfo& child = Person(2, 7);
  child.Birthday = "1:6";
  GlobalData::Data.Heros = {1, 2};
  // The second number is a wound with two months left; it shows whether the countdown ran in a
  // given tick.
  child.State = "0#2#0#0";
  Tick("8:5");
  EXPECT_EQ(Kinds(child), std::vector<std::string>{"年幼"});
  EXPECT_EQ(Entries(child)[0].idA, 2);
  EXPECT_EQ(child.State, "0#2#0#0") << "the young are passed over by the countdown";
  for (const auto* pool : {&sim.Temp_NpcList, &sim.Temp_TalkList, &sim.Temp_PlayList, &sim.Temp_FuckList}) {
    EXPECT_FALSE(In(*pool, 2));
    EXPECT_TRUE(In(*pool, 1));
  }
  // The child turns 8 before the rest of the tick looks at the age, so in this same tick the wound
  // drops from 2 to 1, no second entry is written and the pools take the child in.
  Tick("8:6");
  EXPECT_EQ(child.Age, 8);
  EXPECT_EQ(child.State, "0#1#0#0");
  EXPECT_EQ(Kinds(child).size(), 1u);
  for (const auto* pool : {&sim.Temp_NpcList, &sim.Temp_TalkList, &sim.Temp_PlayList, &sim.Temp_FuckList})
    EXPECT_TRUE(In(*pool, 2));
}

TEST_F(MonthlyTickTest, OldAgeKillsAtTheBirthdayAndTheDeadAreClearedAwayNextMonth) {
  Person(1, 30);
  GlobalData::Data.Heros = {1};
  NpcInfo& old = Person(2, 90);
  old.Birthday = "1:3";
  NpcInfo& young = Person(3, 5);
  young.MaxAge = 5;
  young.Birthday = "1:3";
  Tick("5:3");
  for (NpcInfo* npc : {&old, &young}) {
    EXPECT_TRUE(npc->Die) << npc->Id;
    EXPECT_EQ(Kinds(*npc), std::vector<std::string>{"死亡"}) << "no 年幼 for whoever died";
    EXPECT_FALSE(In(sim.Temp_TalkList, npc->Id));
  }
  // Dying does not take a person out of the living registry; the following tick does, and from
  // then on only the lookup that includes the dead finds them.
  EXPECT_TRUE(NpcInfoListMg::GetNpcInfo(2));
  Tick("5:4");
  for (int id : {2, 3}) {
    EXPECT_FALSE(NpcInfoListMg::GetNpcInfo(id)) << id;
    EXPECT_FALSE(HeroInfoListMg::GetHeroInfo(id)) << id;
    EXPECT_TRUE(NpcInfoListMg::GetNpcInfo_IncludeDie(id)) << id;
  }
}

TEST_F(MonthlyTickTest, TheDeadPlayerCharacterWaitsForTheHeirBeforeBeingClearedAway) {
  NpcInfo& player = Person(1, 30);
  Person(2, 20);
  GlobalData::Data.Heros = {1, 2};
  Hero(1).ItemArray->Items.push_back(Knapsack::GetItem(83));
  sim.Die(player);
  // Two ticks pass, one more than it takes to clear away others who died, yet the records stay
  // because id 1 still heads the team.
  Tick("5:4");
  Tick("5:5");
  ASSERT_TRUE(NpcInfoListMg::GetNpcInfo(1));
  ASSERT_TRUE(HeroInfoListMg::GetHeroInfo(1));
  EXPECT_TRUE(NpcManager::WaitsForHeir(player));
  EXPECT_EQ(CountOf(Hero(1), 83), 1) << "the bag waits for the heir";

  // The heir takes the first place; the old records go with the next month.
  GlobalData::Data.Heros = {2};
  // The answer follows the current team list, so it changes as soon as the list does, without a
  // tick.
  EXPECT_FALSE(NpcManager::WaitsForHeir(player));
  Tick("5:6");
  EXPECT_FALSE(NpcInfoListMg::GetNpcInfo(1));
  EXPECT_FALSE(HeroInfoListMg::GetHeroInfo(1));
}

TEST_F(MonthlyTickTest, ANewMonthEmptiesLastMonthsApproachesAndTheTeamTakesNoRollButTheShuffle) {
  for (int id : {1, 2, 3}) Person(id, 30);
  GlobalData::Data.Heros = {1, 2, 3};
  sim.npcHeroRelativeActionMg.AddRelationMg(*NpcInfoListMg::GetNpcInfo(2), "亲近");
  // The shuffle of three: positions 2 and 1 are swapped with 0 and 0.
  ExpectRolls({0, 0});
  Tick("5:4");
  ExpectAllRollsTaken();
  EXPECT_TRUE(sim.npcHeroRelativeActionMg.IsOver());
  EXPECT_TRUE(sim.npcHeroRelativeActionMg.RelativeActions.empty());
  std::vector<int> order;
  for (const auto& p : sim.Temp_NpcList) order.push_back(p->Id);
  // From 1, 2, 3 the first swap gives 3, 2, 1 and the second gives 2, 3, 1.
  EXPECT_EQ(order, (std::vector<int>{2, 3, 1}));
  std::vector<int> talk;
  for (const auto& p : sim.Temp_TalkList) talk.push_back(p->Id);
  EXPECT_EQ(talk, (std::vector<int>{1, 2, 3})) << "the pools keep the order of the registry";
}

TEST(Shuffle, SwapsFromTheEndWithTheDrawnPlace) {
  auto list = [](std::initializer_list<int> ids) {
    NpcManager::People people;
    for (int id : ids) {
      auto npc = std::make_shared<NpcInfo>();
      npc->Id = id;
      people.push_back(npc);
    }
    return people;
  };
  auto ids = [](const NpcManager::People& people) {
    std::vector<int> out;
    for (const auto& p : people) out.push_back(p->Id);
    return out;
  };
  Random::Seed(1);
  NpcManager::People people = list({1, 2, 3, 4});
  Random::Script({1, 2, 0});  // n = 4 swaps 3 and 1, n = 3 swaps 2 and 2, n = 2 swaps 1 and 0
  NpcManager::Random_Shuffle(people);
  EXPECT_EQ(ids(people), (std::vector<int>{4, 1, 3, 2}));
  NpcManager::People one = list({7}), none;
  NpcManager::Random_Shuffle(one);
  NpcManager::Random_Shuffle(none);
  EXPECT_EQ(ids(one), std::vector<int>{7});
  // Scripted rolls are not counted as draws, so zero means that the lists of one and of none asked
  // for no number.
  EXPECT_EQ(Random::Draws(), 0u);
}

TEST(SortByAge, PeopleOfOneAgeEndInTheOrderOfTheQuicksortNotOfAStableSort) {
  NpcManager::People people;
  for (auto [id, age] : {std::pair{1, 5}, {2, 3}, {3, 5}, {4, 3}, {5, 9}, {6, 1}}) {
    auto npc = std::make_shared<NpcInfo>();
    npc->Id = id;
    npc->Age = age;
    people.push_back(npc);
  }
  // Copies the pointers of the first four, so sorting them leaves the full list unsorted for the
  // run further down.
  NpcManager::People firstFour(people.begin(), people.begin() + 4);
  // This is the same list that is sorted next, so the sort starts from whatever order partition
  // leaves. The result is the index where the first person, aged 5, comes to rest.
  EXPECT_EQ(NpcManager::partition(firstFour, 0, 3), 3);
  NpcManager::quickSort_BaseAge(firstFour, 0, 3);
  std::vector<int> ids;
  for (const auto& p : firstFour) ids.push_back(p->Id);
  EXPECT_EQ(ids, (std::vector<int>{4, 2, 3, 1})) << "a stable sort would give 2, 4, 1, 3";

  NpcManager::quickSort_BaseAge(people, 0, 5);
  std::vector<int> ages;
  for (const auto& p : people) ages.push_back(p->Age);
  EXPECT_EQ(ages, (std::vector<int>{1, 3, 3, 5, 5, 9}));
  NpcManager::People none;
  // An upper bound of -1 on an empty list means nothing to do, while 6 as an upper bound for six
  // people, or a lower bound of -1, is refused.
  NpcManager::quickSort_BaseAge(none, 0, -1);
  EXPECT_THROW(NpcManager::partition(people, 2, 6), std::out_of_range);
  EXPECT_THROW(NpcManager::quickSort_BaseAge(people, -1, 3), std::out_of_range);
}

}  // namespace
}  // namespace xh::testing_clock
