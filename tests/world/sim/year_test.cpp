/*
 * Checks what the year's end does to the population: crowded fates are culled, short ones are
 * refilled, and a struck player character is handled apart. The cases change a prepared world in
 * the shared registries, run NextYear and read the same registries back. The struck stay listed
 * with Die set until the following month's tick, so counts of the living and the size of the
 * registry are separate checks.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <stdexcept>

#include "clock_fixture.h"
#include "core/rules/balance.h"

namespace xh::testing_clock {
namespace {

// Every fate holds at least its 15, so the year's end makes nobody new unless a case removes some; fate 1 holds
// 60 people of the ages 16 to 75, id 100 + age.
class YearTest : public ClockFixture {
 protected:
  void SetUp() override {
    ClockFixture::SetUp();
    // Ids from 1000 up stay clear of the 116 to 175 used for fate 1. They follow the order of
    // FateToPot, and the refill case relies on 1000 to 1004 belonging to fate 2.
    int id = 1000;
    for (const auto& [fate, scene] : EnvironmentSetting::FateToPot)
      if (fate != 1)
        for (int i = 0; i < 15; ++i) Person(id++, 20 + i, i % 2, fate, i % 4);
    // The oldest are made first, so a cull that kept the first 51 of the registry instead of the
    // youngest would fail.
    for (int age = 75; age >= 16; --age) Person(100 + age, age, age % 2, 1);
    GlobalData::Data.DataTime = "5:12";
  }
  static int Living(int fate) {
    int n = 0;
    for (const auto& p : NpcInfoListMg::GetAllNpcs())
      if (p->Fate == fate && !p->Die) ++n;
    return n;
  }
};

TEST_F(YearTest, EachFateKeepsIts51YoungestAndEveryHolderOfTheCharm) {
  const size_t before = NpcInfoListMg::GetAllNpcs().size();
  sim.NextYear();
  EXPECT_EQ(Living(1), 51);
  for (int age = 16; age <= 75; ++age) {
    const NpcInfo& npc = *NpcInfoListMg::GetNpcInfo(100 + age);
    // Ages 16 to 66 are 51 people, so the nine aged 67 to 75 are struck.
    EXPECT_EQ(npc.Die, age > 66) << age;
    if (npc.Die) {
      EXPECT_EQ(Kinds(npc), (std::vector<std::string>{"被雷劈了", "死亡"})) << age;
    }
  }
  EXPECT_EQ(NpcInfoListMg::GetAllNpcs().size(), before) << "no fate needed anyone new";

  // The world is built anew because the first pass has already struck nine people.
  SetUp();
  Hero(100 + 70).ItemArray->Items.push_back(Knapsack::GetItem(83));
  sim.NextYear();
  // The 51 youngest, up to age 66, plus the holder aged 70.
  EXPECT_EQ(Living(1), 52);
  EXPECT_FALSE(NpcInfoListMg::GetNpcInfo(170)->Die);
  EXPECT_TRUE(NpcInfoListMg::GetNpcInfo(171)->Die) << "the holder counts among the survivors";
}

TEST_F(YearTest, TheDeadAndTheFatelessAreNeitherCountedNorCulled) {
  // Without the dead one aged 20, the 51 youngest living reach from 16 to 67, one year further
  // than in the full world.
  NpcInfo& dead = *NpcInfoListMg::GetNpcInfo(120);
  dead.Die = true;
  NpcInfo& wanderer = Person(5000, 99, 0, 42);
  sim.NextYear();
  EXPECT_TRUE(dead.Experience.empty());
  EXPECT_FALSE(wanderer.Die);
  EXPECT_EQ(Living(1), 51);
  EXPECT_FALSE(NpcInfoListMg::GetNpcInfo(100 + 67)->Die) << "the dead one left room for one more";
  EXPECT_TRUE(NpcInfoListMg::GetNpcInfo(100 + 68)->Die);
}

TEST_F(YearTest, ASurvivorOfAnUnknownBaseRaceEndsTheYearsTick) {
  // Fate 2 has only 16 people with this one, so the cull cannot remove the person of race 4 first.
  Person(5000, 16, 0, 2, 4);
  EXPECT_THROW(sim.NextYear(), std::out_of_range);
}

TEST_F(YearTest, ThePlayerCharacterStruckAtTheYearsEndWaitsForTheHeir) {
  Person(2, 20, 0, 1);
  // 175 is the oldest of fate 1 and sure to be struck; 2 is young enough to survive.
  GlobalData::Data.Heros = {175, 2};
  sim.NextYear();
  NpcInfo& player = *NpcInfoListMg::GetNpcInfo(175);
  EXPECT_TRUE(player.Die);
  EXPECT_EQ(successions, 1);
  // Nobody else of this world is left to act in the month that follows.
  for (const auto& p : NpcInfoListMg::GetAllNpcs())
    if (p->Id != 2) p->Die = true;
  GlobalData::Data.DataTime = "6:1";
  sim.Next();
  EXPECT_TRUE(NpcInfoListMg::GetNpcInfo(175));
  EXPECT_TRUE(HeroInfoListMg::GetHeroInfo(175));
  EXPECT_FALSE(NpcInfoListMg::GetNpcInfo(174)) << "the others struck are cleared away";
}

TEST_F(YearTest, AFateShortOfPeopleIsRefilledWithSixteenYearOldsAtItsSeat) {
  for (int i = 0; i < 5; ++i) {
    auto npc = NpcInfoListMg::GetNpcInfo(1000 + i);  // the first five of fate 2
    ASSERT_EQ(npc->Fate, 2);
    npc->Die = true;
  }
  // Holding the old pointers keeps those people alive, so no new person can reuse an address and
  // pass for an old one.
  const auto old = NpcInfoListMg::GetAllNpcs();
  sim.NextYear();
  std::vector<std::shared_ptr<NpcInfo>> added;
  for (const auto& p : NpcInfoListMg::GetAllNpcs())
    if (std::find(old.begin(), old.end(), p) == old.end()) added.push_back(p);
  ASSERT_EQ(added.size(), 5u);
  for (const auto& npc : added) {
    EXPECT_EQ(npc->Fate, 2);
    EXPECT_EQ(npc->Age, 16);
    EXPECT_EQ(npc->sceneId, EnvironmentSetting::FateToPot.At(2));
    EXPECT_EQ(npc->scenePotId, 1);
    EXPECT_NE(npc->Xing, "性");
    EXPECT_NE(npc->Ming, "名");
    const auto hero = HeroInfoListMg::GetHeroInfo(npc->Id);
    ASSERT_TRUE(hero);
    EXPECT_EQ(hero->Name, npc->Xing + npc->Ming);
    EXPECT_GE(hero->Level, 10);
    EXPECT_LE(hero->Level, 25);
  }
}

using EmptyWorldTest = ClockFixture;

TEST_F(EmptyWorldTest, AnEmptyWorldIsRefilledWithBaseRaceZeroEverywhere) {
  sim.NextYear();
  std::map<int, int> perFate;
  for (const auto& p : NpcInfoListMg::GetAllNpcs()) {
    ++perFate[p->Fate];
    EXPECT_EQ(RaceInfo::GetRace(p->Race)->BaseRaceId, 0);
    EXPECT_EQ(p->sceneId, EnvironmentSetting::FateToPot.At(p->Fate));
  }
  // A fate left without people would have no key in the map, and the loop below would not notice
  // it.
  EXPECT_EQ(perFate.size(), EnvironmentSetting::FateToPot.size());
  for (auto [fate, n] : perFate) EXPECT_EQ(n, EnvironmentSetting::Fate_minPeople) << fate;
}

}  // namespace
}  // namespace xh::testing_clock
