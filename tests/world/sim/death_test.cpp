/*
 * Kills people through the simulation and checks what follows for the body, the team, the records
 * and the succession. A member's death removes the member from the team list, while the player
 * character's death keeps the list and opens the succession. Lookups that can fail come before the
 * person is marked dead, so a throw leaves the victim alive and unrecorded. The bomb test reaches
 * the same death by a roll against an item in the bag.
 */
#include <gtest/gtest.h>

#include <stdexcept>

#include "clock_fixture.h"

namespace xh::testing_clock {
namespace {

// Puts one blank piece of equipment and one weapon on the first two of the team, so that an
// emptied list can be told from one that never held anything.
class DeathTest : public ClockFixture {
 protected:
  void SetUp() override {
    ClockFixture::SetUp();
    player = &Person(1, 30);
    member = &Person(2, 25, 1, 1, 2);
    Person(3, 40);
    GlobalData::Data.Heros = {1, 2, 3};
    for (int id : {1, 2}) {
      Hero(id).Equipment->push_back({});
      Hero(id).Weapon->push_back({});
    }
  }
  NpcInfo* player = nullptr;
  NpcInfo* member = nullptr;
};

TEST_F(DeathTest, AMemberWhoDiesLeavesTheTeamWhereThePlayerStands) {
  sim.Die(*member);
  EXPECT_TRUE(member->Die);
  EXPECT_EQ(GlobalData::Data.Heros, (std::vector<int>{1, 3}));
  EXPECT_TRUE(Hero(2).Equipment->empty());
  EXPECT_TRUE(Hero(2).Weapon->empty());
  EXPECT_EQ(Hero(1).Equipment->size(), 1u) << "the others keep what they wear";
  for (int id : {1, 2, 3}) {
    const auto npc = NpcInfoListMg::GetNpcInfo(id);
    // The dead member is moved to the player's place along with the others, and this happens
    // before the entry is written.
    EXPECT_EQ(npc->sceneId, 2) << id;
    EXPECT_EQ(npc->scenePotId, 4) << id;
  }
  const auto entries = Entries(*member);
  ASSERT_EQ(entries.size(), 1u);
  EXPECT_EQ(entries[0].kind, "死亡");
  EXPECT_EQ(entries[0].sceneId, 2) << "written where the team gathered";
  EXPECT_EQ(entries[0].idA, 2);
  // Item 62 goes with base race 2, as item 60 does with the player's base race further down.
  EXPECT_EQ(CountOf(Hero(2), 62), 1) << "the remains of base race 2";
  EXPECT_EQ(successions, 0);
  EXPECT_TRUE(GlobalData::Data.DieRoles.empty());
  EXPECT_TRUE(NpcInfoListMg::GetNpcInfo(2)) << "the dead stay among the living until the next month";
}

TEST_F(DeathTest, ThePlayerCharactersDeathOpensTheSuccessionOnce) {
  sim.Die(*player);
  EXPECT_EQ(GlobalData::Data.DieRoles, std::vector<int>{1});
  EXPECT_EQ(successions, 1);
  EXPECT_EQ(GlobalData::Data.Heros, (std::vector<int>{1, 2, 3})) << "the heir takes the first place";
  EXPECT_TRUE(Hero(1).Equipment->empty());
  EXPECT_TRUE(Hero(1).Weapon->empty());

  // A second death of the same person changes nothing at all.
  const std::string record = player->Experience;
  // The second call must stop at once, or the remains, the entry and the succession would all be
  // doubled.
  sim.Die(*player);
  EXPECT_EQ(player->Experience, record);
  EXPECT_EQ(CountOf(Hero(1), 60), 1);
  EXPECT_EQ(GlobalData::Data.DieRoles, std::vector<int>{1});
  EXPECT_EQ(successions, 1);
}

TEST_F(DeathTest, ADamagedRegistryLeavesThePersonAlive) {
  NpcInfo& noHero = Person(4, 30);
  HeroInfoListMg::RemoveHeroInfo(4);
  EXPECT_THROW(sim.Die(noHero), std::runtime_error);
  // The last argument is a base race that does not exist, so the lookup throws before anything is
  // changed.
  NpcInfo& unknownBase = Person(5, 30, 0, 1, 4);
  EXPECT_THROW(sim.Die(unknownBase), std::out_of_range);
  // A team whose member has left the living cannot gather.
  NpcInfoListMg::RemoveNpcinfoFrom_nodie(*NpcInfoListMg::GetNpcInfo(3));
  EXPECT_THROW(sim.Die(*member), std::runtime_error);
  for (const NpcInfo* npc : std::vector<const NpcInfo*>{&noHero, &unknownBase, member}) {
    EXPECT_FALSE(npc->Die) << npc->Id;
    EXPECT_TRUE(npc->Experience.empty()) << npc->Id;
  }
  EXPECT_EQ(GlobalData::Data.Heros.size(), 3u);
}

TEST_F(DeathTest, TheBombRollsOnceAMonthAndTakesOnlyTheFirstEntry) {
  NpcInfo& npc = Person(7, 30);
  auto bombs = Hero(7).ItemArray;
  // Two separate entries of 2 and 5 pieces: the seven bombs still get a single roll, and the whole
  // entry of 2 is used up.
  for (int num : {2, 5}) {
    auto bomb = Knapsack::GetItem(66);
    bomb->Num = num;
    bombs->Items.push_back(bomb);
  }
  // 33 is the highest roll that sets it off, so 34 is the nearest miss.
  ExpectRolls({34});
  EXPECT_FALSE(sim.Bomb(npc));
  ExpectAllRollsTaken();
  EXPECT_EQ(bombs->Items.size(), 2u);
  EXPECT_FALSE(npc.Die);

  ExpectRolls({33});
  EXPECT_TRUE(sim.Bomb(npc));
  ExpectAllRollsTaken();
  EXPECT_TRUE(npc.Die);
  ASSERT_EQ(bombs->Items.size(), 1u);
  EXPECT_EQ(bombs->Items[0]->Num, 5);

  // No bomb, or the player character carrying one: no roll at all.
  Hero(1).ItemArray->Items.push_back(Knapsack::GetItem(66));
  ExpectRolls({});
  EXPECT_FALSE(sim.Bomb(*player));
  EXPECT_FALSE(sim.Bomb(*NpcInfoListMg::GetNpcInfo(3)));
  ExpectAllRollsTaken();
}

}  // namespace
}  // namespace xh::testing_clock
