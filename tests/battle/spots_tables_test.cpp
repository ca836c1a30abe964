/*
 * Tests the tables behind the fightable spots on the map: reward texts, monthly countdowns, the
 * handing out of rewards, the making of enemy teams, and the checks run on the data before it is
 * packed. Each test fills the static tables with a few entries, acts on them, and reads the same
 * objects back. Dice are scripted, so the order and the number of draws are part of what is being
 * tested. The fixture empties the tables afterwards.
 */
#include <gtest/gtest.h>

#include "battle/tables/battle_checks.h"
#include "battle/tables/battle_table.h"
#include "core/global_data.h"
#include "core/registries/heroes.h"
#include "core/registries/people.h"
#include "core/registries/tables.h"
#include "items/knapsack.h"
#include "platform/io/random.h"

namespace xh {
namespace {

// All spots share scene 1 and battle 7. The point follows from the id: odd ids get point 2, even
// ones point 1, which the lookup by scene and point relies on.
std::shared_ptr<SceneBattle> Spot(int id, int time, int refresh, std::vector<std::string> reward = {}) {
  auto s = std::make_shared<SceneBattle>();
  s->SceneBattleId = id;
  s->Name = "狼穴" + std::to_string(id);
  s->BattleId = 7;
  s->SceneId = 1;
  s->ScenePotId = id % 2 + 1;
  s->Time = time;
  s->RefreshTime = refresh;
  s->Reward = std::move(reward);
  return s;
}

// The tables and the game data are static, so the data is cleared on both ends and the tables at
// the end. Tests without a player simply skip Player().
class SpotTables : public ::testing::Test {
 protected:
  SpotTables() { GlobalData::Data = {}; }
  ~SpotTables() override {
    SceneBattleInfoMg::Init(nullptr);
    Battle::Init(nullptr);
    JobInfo::Init(nullptr);
    Knapsack::Init(std::make_shared<ItemArray>());
    NpcInfoListMg::Init(std::make_shared<NpcInfoList>());
    HeroInfoListMg::Init(std::make_shared<HeroInfoList>());
    Random::ClearScript();
    GlobalData::Data = {};
  }
  void Spots(std::vector<std::shared_ptr<SceneBattle>> spots) {
    auto list = std::make_shared<SceneBattleList>();
    list->SceneBattles = std::move(spots);
    SceneBattleInfoMg::Init(list);
  }
  /// The player character 1 with a hero, and a catalogue of meat buns (2) and wooden swords (3).
  void Player() {
    // The player is two records with the same id: the NpcInfo holds the gold, the HeroInfo holds
    // the bag.
    auto people = std::make_shared<NpcInfoList>();
    auto npc = std::make_shared<NpcInfo>();
    npc->Id = 1;
    people->NpcInfos.push_back(npc);
    NpcInfoListMg::Init(people);
    auto heroes = std::make_shared<HeroInfoList>();
    auto hero = std::make_shared<HeroInfo>();
    hero->Id = 1;
    heroes->HeroinfoList.push_back(hero);
    HeroInfoListMg::Init(heroes);
    GlobalData::Data.Heros = {1};
    auto table = std::make_shared<ItemArray>();
    auto bun = std::make_shared<Consumable>();
    bun->Id = 2, bun->Name = "肉包", bun->ItemType = ItemType::Consumable;
    table->consumables.push_back(bun);
    auto sword = std::make_shared<Equipment>();
    sword->Id = 3, sword->Name = "木剑", sword->ItemType = ItemType::Equipment;
    table->equipments.push_back(sword);
    Knapsack::Init(table);
  }
  // This lookup also finds a character who has fallen, which the reward test needs after setting
  // Die. Like Bag(), it dereferences the result, so Player() must have run.
  NpcInfo& Npc() { return *NpcInfoListMg::GetNpcInfo_IncludeDie(1); }
  HeroInfo& Bag() { return *HeroInfoListMg::GetHeroInfo(1); }
};

TEST_F(SpotTables, RewardEntriesReadKindRangeAndChanceAndBrokenOnesAreErrors) {
  using K = BattleReward::Kind;
  // The form is what:min-max:chance, where the first field is `gold`, `star` or an item id.
  // Parsing does not judge the chance, so -1 is read as it stands.
  const struct {
    const char* text;
    K kind;
    int item, min, max, chance;
  } good[] = {{"gold:10-20:50", K::gold, 0, 10, 20, 50},
              {"star:5-5:100", K::star, 0, 5, 5, 100},
              {"31:1-3:-1", K::item, 31, 1, 3, -1}};
  for (const auto& g : good) {
    const BattleReward r = BattleReward::Parse(g.text);
    EXPECT_EQ(r.kind, g.kind) << g.text;
    EXPECT_EQ(r.itemId, g.item) << g.text;
    EXPECT_EQ(r.min, g.min) << g.text;
    EXPECT_EQ(r.max, g.max) << g.text;
    EXPECT_EQ(r.chance, g.chance) << g.text;
  }
  // In order: empty, no chance, a field too many, no dash in the range, an unknown word, letters
  // for numbers twice, a number too large for an int, and an id with a trailing letter.
  for (const char* bad : {"", "gold:10-20", "gold:10-20:5:1", "gold:1020:50", "silver:1-2:50", "gold:a-2:50",
                          "gold:1-2:x", "gold:1-99999999999:50", "3x:1-2:50"})
    EXPECT_THROW(BattleReward::Parse(bad), std::exception) << bad;
}

TEST_F(SpotTables, CountdownsStepMonthlyAndAWinRestartsThemFromTheRefreshTime) {
  Spots({Spot(1, -1, 2), Spot(2, 0, 3), Spot(3, 1, 3), Spot(4, 3, 3)});
  // One month takes 1 off each countdown, except that 1 skips 0: -1 becomes -2, 0 becomes -1, 3
  // becomes 2, and 1 becomes -1.
  SceneBattleInfoMg::NextMouth();
  const auto time = [](int id) { return SceneBattleInfoMg::GetSceneBattle(id)->Time; };
  EXPECT_EQ(time(1), -2) << "a spot never won stays fightable";
  EXPECT_EQ(time(2), -1);
  EXPECT_EQ(time(3), -1) << "1 goes straight to -1";
  EXPECT_EQ(time(4), 2);

  SceneBattleInfoMg::AfterBattle(1);
  // Spot 4 stands at 2 with a refresh time of 3, so a restart would show as 3. Spot 1 is below
  // zero and does restart, at 2.
  SceneBattleInfoMg::AfterBattle(4);
  EXPECT_EQ(time(1), 2);
  EXPECT_EQ(time(4), 2) << "a running countdown is not restarted";
  SceneBattleInfoMg::NextMouth();
  EXPECT_EQ(time(1), 1);
  SceneBattleInfoMg::NextMouth();
  EXPECT_EQ(time(1), -1) << "fightable after two month changes";
  SceneBattleInfoMg::AfterBattle(99);  // no such spot: nothing

  // The lookups: by id, and by scene and point in table order.
  EXPECT_EQ(SceneBattleInfoMg::GetSceneBattle(5), nullptr);
  // Spots 1 and 3 have odd ids and so lie at point 2.
  const auto atPot2 = SceneBattleInfoMg::GetSceneBattle(1, 2);
  ASSERT_EQ(atPot2.size(), 2u);
  EXPECT_EQ(atPot2[0]->SceneBattleId, 1);
  EXPECT_EQ(atPot2[1]->SceneBattleId, 3);
  EXPECT_TRUE(SceneBattleInfoMg::GetSceneBattle(2, 2).empty());

  EXPECT_THROW(Spots({Spot(1, 0, 0), Spot(1, 0, 0)}), std::exception) << "a repeated id";
}

TEST_F(SpotTables, RewardsRollTheirChanceThenTheirAmountAndGiveGoldStarsAndItems) {
  Player();
  Npc().Gold = 5;
  const auto spot = Spot(1, -1, 3, {"gold:10-20:50", "star:5-5:100", "2:2-4:100", "gold:10-20:50"});
  Spots({spot});
  // Chance roll, then amount, for every entry; the star's equal ends draw no amount.
  Random::Script({50, 14, 100, 0, 3, 51, 19});
  // Gold: 50 is within the chance of 50, amount 14. Stars: 100 is within 100, and 5-5 needs no
  // draw. Item 2: 0 lands, amount 3. Last gold: 51 misses, yet its amount 19 is still drawn. The
  // bound is inclusive, unlike that of the hit roll in a fight.
  EXPECT_EQ(GiveSpotRewards(*spot), (std::vector<std::string>{"金币*14", "星星*5", "肉包*3"}));
  // 5 from before plus the 14 that landed.
  EXPECT_EQ(Npc().Gold, 19);
  EXPECT_EQ(GlobalData::Data.Star, 5);
  ASSERT_EQ(Bag().ItemArray->consumables.size(), 1u);
  EXPECT_EQ(Bag().ItemArray->consumables[0]->Num, 3);
  EXPECT_EQ(spot->Time, 3) << "the countdown restarts";

  // The gold reaches the player character also after a fall.
  Npc().Die = true;
  // This spot is not in the registered list; its rewards are given all the same. The ends are
  // equal, so one scripted draw is enough, and the gold goes from 19 to 26.
  const auto fallen = Spot(2, -1, 1, {"gold:7-7:100"});
  Random::Script({0});
  EXPECT_EQ(GiveSpotRewards(*fallen), (std::vector<std::string>{"金币*7"}));
  EXPECT_EQ(Npc().Gold, 26);
}

TEST_F(SpotTables, NPiecesOfGearAreNInstancesAndNothingIsGivenForNone) {
  Player();
  const auto spot = Spot(1, -1, 3, {"3:3-4:100", "3:0-1:100", "2:0-1:100", "gold:0-1:100"});
  // Pairs of chance and amount for the four entries. The first gives 3 swords; the others land
  // with an amount of 0, so they add neither an item nor a line to the result.
  Random::Script({0, 3, 0, 0, 0, 0, 0, 0});
  EXPECT_EQ(GiveSpotRewards(*spot), (std::vector<std::string>{"木剑*3"}));
  // Gear does not stack: three swords are three entries, where three buns in the test before were
  // one entry with Num 3.
  EXPECT_EQ(Bag().ItemArray->equipments.size(), 3u);
  EXPECT_TRUE(Bag().ItemArray->consumables.empty());
  EXPECT_EQ(Npc().Gold, 0);
}

TEST_F(SpotTables, EnemiesAreMadeAtLevelOneWithTheEnemyLevelBonusTheirFootprintAndOwnSkills) {
  auto jobs = std::make_shared<JobList>();
  auto wolf = std::make_shared<Job>();
  wolf->JobId = 4, wolf->Name = "野狼";
  // These growth values are the base of the expected stats; what is not set here counts as 0
  // below.
  wolf->GrowInfo->MaxHp = 50;
  wolf->GrowInfo->DefaultDamage_Add = 2;
  wolf->GrowInfo->PowerDamage_Resist = 3;
  wolf->GrowInfo->Skills->push_back(std::make_shared<SimpleSkill>(10, 1, 0));
  jobs->Jobs.push_back(wolf);
  JobInfo::Init(jobs);
  auto battles = std::make_shared<BattleList>();
  auto battle = std::make_shared<BattleInfo>();
  battle->BattleId = 7;
  for (int i = 0; i < 2; ++i) {
    auto spec = std::make_shared<HeroInfoSimple>();
    // The level of 7 is there to be ignored: the enemy is made at level 1, and the table entry
    // itself is changed to 1.
    spec->Id = -2 - i, spec->Level = 7, spec->Name = "狼" + std::to_string(i), spec->JobId = 4;
    spec->Position.AreaType = HeroAreaType::x1;
    spec->Position.BlankIndex = {i};
    battle->Heros.push_back(spec);
  }
  battles->Battles.push_back(battle);
  Battle::Init(battles);

  GlobalData::Data.EnemyLevel = 4;
  const auto team = Battle::GetBattle(7);
  ASSERT_EQ(team.size(), 2u);
  const HeroInfo& a = *team[0];
  EXPECT_EQ(a.Level, 1);
  EXPECT_EQ(a.MaxHp, 50);
  // Enemy level 4 adds 30, which is 10 for each level above 1: 2 + 30 = 32 here, 0 + 30 for the
  // two unset values, and 3 + 30 = 33 for the last.
  EXPECT_EQ(a.DefaultDamage_Add, 32);
  EXPECT_EQ(a.PowerDamage_Add, 30);
  EXPECT_EQ(a.DefaultDamage_Resist, 30);
  EXPECT_EQ(a.PowerDamage_Resist, 33);
  EXPECT_EQ(a.Id, -2);
  EXPECT_EQ(a.Name, "狼0");
  EXPECT_EQ(a.Job, "野狼");
  EXPECT_EQ(team[1]->Position.BlankIndex, (std::vector<int>{1}));
  EXPECT_EQ(battle->Heros[0]->Level, 1) << "the table's level is set to 1";
  ASSERT_EQ(a.Skills->size(), 1u);
  // The skills must be copies. With a shared object, one wolf's cooldown would also hold back the
  // other, and would change the job's own list.
  EXPECT_NE(a.Skills->front(), team[1]->Skills->front()) << "each enemy cools down on its own";
  EXPECT_NE(a.Skills->front(), wolf->GrowInfo->Skills->front());

  GlobalData::Data.EnemyLevel = 1;
  // Made again from the same table, the enemy has its bare 2: level 1 adds nothing, and the
  // earlier bonus did not stick to the job.
  EXPECT_EQ(Battle::GetBattle(7)[0]->DefaultDamage_Add, 2);
  EXPECT_THROW(Battle::GetBattle(8), std::exception);
}

TEST_F(SpotTables, ThePackerRefusesEnemiesOffTheGridOrOnEachOtherAndRewardsThatCannotBeGiven) {
  DataSet set;
  set.Knapsack = std::make_shared<ItemArray>();
  auto bun = std::make_shared<Consumable>();
  bun->Id = 2;
  set.Knapsack->consumables.push_back(bun);
  set.Battles = std::make_shared<BattleList>();
  // Adds a battle with the given footprints. Ids start at 1, but the faults name a battle by its
  // index, which starts at 0.
  const auto battle = [&](std::vector<std::pair<HeroAreaType, std::vector<int>>> enemies) {
    auto b = std::make_shared<BattleInfo>();
    b->BattleId = int(set.Battles->Battles.size()) + 1;
    for (auto& [type, cells] : enemies) {
      auto spec = std::make_shared<HeroInfoSimple>();
      spec->Position.AreaType = type;
      spec->Position.BlankIndex = cells;
      b->Heros.push_back(spec);
    }
    set.Battles->Battles.push_back(b);
  };
  using A = HeroAreaType;
  // Cells 0 and 23 are the two ends of the grid, so this battle at index 0 must raise no fault.
  // The following ones break one rule each: past the end, below zero, a shared cell, two cells for
  // a one-cell enemy, and no cell.
  battle({{A::x1, {0}}, {A::x1, {23}}});  // good
  battle({{A::x1, {24}}});
  battle({{A::x1, {-1}}});
  battle({{A::x1, {3}}, {A::x1, {3}}});
  battle({{A::x1, {3, 4}}});
  battle({{A::x1, {}}});
  set.SceneBattles = std::make_shared<SceneBattleList>();
  // The first two rewards are good, even with a chance of 0. Then come an item missing from the
  // catalogue, a range that runs backwards, a negative lower end, a chance above 100, and a text
  // that does not parse.
  set.SceneBattles->SceneBattles.push_back(
      Spot(1, -1, 1, {"gold:1-2:100", "2:1-1:0", "9:1-2:50", "star:3-2:50", "gold:-1-2:50", "gold:1-2:101", "gold:1"}));
  FaultList faults;
  CheckBattleTables(set, faults);
  std::vector<std::string> entries;
  for (const auto& f : faults.faults()) entries.push_back(f.what());
  // Five battle faults and five reward faults. The assert also keeps the loop below from indexing
  // past `where`, and the loop fixes the order: battles first, then rewards.
  ASSERT_EQ(entries.size(), 10u);
  const char* where[] = {"Battles[1]", "Battles[2]", "Battles[3]", "Battles[4]", "Battles[5]",
                         "Reward[2]",  "Reward[3]",  "Reward[4]",  "Reward[5]",  "Reward[6]"};
  for (size_t i = 0; i < entries.size(); ++i) EXPECT_NE(entries[i].find(where[i]), std::string::npos) << entries[i];
}

}  // namespace
}  // namespace xh
