// A small world for the simulation's tests: four base races (and race 4, whose base race 9 the game does not
// know), five talents for new people to draw from, an item table with the level book, the bomb, the charm against
// lightning and the races' remains, and helpers to place people with their heroes and relations. The date is 5:3 and
// the player stands at 2:4.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "core/global_data.h"
#include "core/registries/heroes.h"
#include "core/registries/people.h"
#include "core/registries/ports.h"
#include "core/registries/tables.h"
#include "core/rules/balance.h"
#include "items/knapsack.h"
#include "platform/io/random.h"
#include "world/life/life_record.h"
#include "world/ports.h"
#include "world/sim/npc_manager.h"

namespace xh::testing_clock {

inline std::shared_ptr<ItemArray> SimItems() {
  auto table = std::make_shared<ItemArray>();
  auto row = [](auto item, int id, std::string name, ItemType type) {
    item->Id = id;
    item->Name = std::move(name);
    item->ItemType = type;
    return item;
  };
  table->Items = {row(std::make_shared<Item>(), 66, "霹雳弹", ItemType::None),
                  row(std::make_shared<Item>(), 83, "避雷符", ItemType::None)};
  table->consumables = {row(std::make_shared<Consumable>(), 16, "升级书", ItemType::Consumable)};
  for (int id : {60, 61, 62, 63})
    table->materials.push_back(row(std::make_shared<Material>(), id, "遗骨" + std::to_string(id), ItemType::Material));
  return table;
}

class ClockFixture : public ::testing::Test {
 protected:
  void SetUp() override {
    Random::Seed(1);
    Random::ClearScript();
    Knapsack::Init(SimItems());
    auto races = std::make_shared<RaceList>();
    for (auto [id, base] : {std::pair{0, 0}, {1, 1}, {2, 2}, {3, 3}, {4, 9}}) {
      auto race = std::make_shared<Race>();
      race->RaceId = id;
      race->BaseRaceId = base;
      race->SourceRaceId1 = race->SourceRaceId2 = -1;
      race->Lifetime = 80;
      races->Races.push_back(race);
    }
    RaceInfo::Init(races);
    auto talents = std::make_shared<TalentInfoList>();
    for (int id = 1; id <= 5; ++id) {
      auto talent = std::make_shared<TalentInfo>();
      talent->Id = id;
      talent->Name = "天赋" + std::to_string(id);
      talents->TalentInfos.push_back(talent);
    }
    TalentInfoListMg::Init(talents);
    RegistryPorts::FaceValue = [](const std::vector<int>& faces) { return static_cast<int>(faces.size()); };
    NpcInfoListMg::Init(std::make_shared<NpcInfoList>());
    HeroInfoListMg::Init(std::make_shared<HeroInfoList>());
    NpcRelativeNet::Init(std::make_shared<NpcRelativeList>());
    sim.npcHeroRelativeActionMg.Clear();
    replayed.clear();
    successions = 0;
    GlobalData::Data = {};
    GlobalData::Data.DataTime = "5:3";
    GlobalData::Data.sceneId = 2;
    GlobalData::Data.scenePotId = 4;
    WorldPorts::OpenSuccession = [this] { ++successions; };
    WorldPorts::ReplayApproach = [this](int approach, const std::shared_ptr<NpcInfo>& npc) {
      replayed.push_back({approach, npc->Id});
    };
  }
  void TearDown() override {
    Random::ClearScript();
    WorldPorts::OpenSuccession = nullptr;
    WorldPorts::ReplayApproach = nullptr;
    RegistryPorts::FaceValue = nullptr;
  }

  /// A living person with a hero of the same id, born in month 7 (so nobody ages in month 3), at scene 1:1.
  NpcInfo& Person(int id, int age, int sex = 0, int fate = 1, int race = 0) {
    auto npc = std::make_shared<NpcInfo>();
    npc->Id = id;
    npc->Xing = "甲";
    npc->Ming = std::to_string(id);
    npc->Age = age;
    npc->MaxAge = 90;
    npc->Sex = sex;
    npc->Fate = fate;
    npc->Race = race;
    npc->sceneId = 1;
    npc->scenePotId = 1;
    npc->Birthday = "1:7";
    npc->State = "0#0#0#0";
    auto hero = std::make_shared<HeroInfo>();
    hero->Id = id;
    hero->Name = npc->FullName();
    hero->Race = race;
    hero->Fate = fate;
    NpcInfoListMg::AddNpcinfo(npc);
    HeroInfoListMg::AddHeroInfo(hero);
    return *npc;
  }
  static HeroInfo& Hero(int id) { return *HeroInfoListMg::GetHeroInfo(id); }
  static std::shared_ptr<NpcRelative> Relation(int a, int b, int affinity, RelationKind kind) {
    auto r = NpcRelativeNet::GetNpcRelative(a, b);
    r->relatValue = affinity;
    r->relation = kind;
    return r;
  }
  static RelationKind KindOf(int a, int b) { return NpcRelativeNet::GetNpcRelative(a, b)->relation; }

  /// The entries of a person's life record, oldest first.
  static std::vector<LifeEntry> Entries(const NpcInfo& npc) {
    std::vector<LifeEntry> out;
    std::string_view rest = npc.Experience;
    while (!rest.empty()) {
      const size_t end = rest.find('#');
      if (auto e = LifeEntry::Parse(rest.substr(0, end))) out.push_back(*e);
      if (end == std::string_view::npos) break;
      rest.remove_prefix(end + 1);
    }
    return out;
  }
  static std::vector<std::string> Kinds(const NpcInfo& npc) {
    std::vector<std::string> kinds;
    for (const auto& e : Entries(npc)) kinds.push_back(e.kind);
    return kinds;
  }
  static int CountOf(const HeroInfo& hero, int itemId) {
    int n = 0;
    for (const auto& item : hero.ItemArray->Items)
      if (item->Id == itemId) n += item->Num;
    for (const auto& item : hero.ItemArray->consumables)
      if (item->Id == itemId) n += item->Num;
    for (const auto& item : hero.ItemArray->materials)
      if (item->Id == itemId) n += item->Num;
    return n;
  }
  /// Scripts the rolls a step must take, then a sentinel: the step took exactly these when the sentinel is
  /// the next draw.
  static void ExpectRolls(std::vector<int> rolls) {
    rolls.push_back(kSentinel);
    Random::Script(std::move(rolls));
  }
  static void ExpectAllRollsTaken() {
    EXPECT_EQ(Random::Range(0, kSentinel + 1), kSentinel) << "a scripted roll was left over";
    EXPECT_EQ(Random::Draws(), 0u) << "the step drew more rolls than scripted";
  }
  static constexpr int kSentinel = 9999;

  NpcManager sim;
  int successions = 0;
  struct Replay {
    int approach, npcId;
    friend bool operator==(const Replay&, const Replay&) = default;
  };
  std::vector<Replay> replayed;
};

}  // namespace xh::testing_clock
