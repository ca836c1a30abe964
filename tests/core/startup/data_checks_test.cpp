/*
 * Runs CheckDataSet on the test data, first untouched and then with one harm at a time. Each row
 * loads its own set, alters it in memory and looks for the expected file and entry among the
 * faults gathered. FaultList holds several faults, so a row passes even if its harm brings about
 * others besides the expected one. The untouched set must yield none, or a row could be satisfied
 * by a fault that was there before.
 */
#include "core/startup/data_checks.h"

#include <gtest/gtest.h>

#include "core/startup/data_folders.h"

namespace xh {
namespace {

DataSet Fixture() {
  const auto folder = testing::FixtureData();
  return DataSet::Read(folder, ConfigTable::Parse(*ReadText(folder / "Config.txt")), false);
}

// Joins the messages, one per line, to show in a failed expectation what was found instead.
std::string All(const FaultList& faults) {
  std::string all;
  for (const DataFault& f : faults.faults()) all += std::string(f.what()) + "\n";
  return all;
}

TEST(DataChecks, TheTestWorldHasNoFault) {
  FaultList faults;
  CheckDataSet(Fixture(), faults);
  EXPECT_TRUE(faults.empty()) << All(faults);
}

TEST(DataChecks, EachFaultNamesItsFileAndEntry) {
  // The entry is any part of the message: either a position with its id, such as "NpcInfos[1] (id
  // 2)", or the offending value, such as "天赋 12" (talent 12).
  const struct {
    const char* what;
    std::function<void(DataSet&)> harm;
    const char *file, *entry;
  } cases[] = {
      {"a person of an unknown fate", [](DataSet& s) { s.NpcInfos->NpcInfos[1]->Fate = 5; }, "/Json/NpcInfo.json",
       "NpcInfos[1] (id 2)"},
      {"a person of an unknown race", [](DataSet& s) { s.NpcInfos->NpcInfos[0]->Race = 3; }, "/Json/NpcInfo.json",
       "NpcInfos[0] (id 1)"},
      {"an unknown talent",
       [](DataSet& s) {
         s.NpcInfos->NpcInfos[0]->Talents = {0, 12};
       },
       "/Json/NpcInfo.json", "天赋 12"},
      {"a person at a point the scene lacks", [](DataSet& s) { s.NpcInfos->NpcInfos[1]->scenePotId = 7; },
       "/Json/NpcInfo.json", "地点 7"},
      {"two people of one id", [](DataSet& s) { s.NpcInfos->NpcInfos[1]->Id = 1; }, "/Json/NpcInfo.json",
       "NpcInfos[1] (id 1)"},
      {"a hero of an unknown fate", [](DataSet& s) { s.Heroes->HeroinfoList[1]->Fate = 4; }, "/Json/HeroInfo.json",
       "HeroinfoList[1] (id 2)"},
      {"a hero of an unknown monster kind", [](DataSet& s) { s.Heroes->HeroinfoList[1]->Job = "山魈"; },
       "/Json/HeroInfo.json", "山魈"},
      {"a relation to nobody", [](DataSet& s) { s.Relatives->NpcRelatives.push_back(std::make_shared<NpcRelative>()); },
       "/Json/NpcRelative.json", "NpcRelatives[0]"},
      {"a team member nobody is",
       [](DataSet& s) {
         // The fault must point at the member that is wrong: index 1, which holds 9, and not the
         // list as a whole.
         s.Data->Heros = {1, 9};
       },
       "/Json/Data.json", "Heros[1]"},
      {"a record in no scene", [](DataSet& s) { s.Data->sceneId = 30; }, "/Json/Data.json", "场景 30"},
      {"a malformed date", [](DataSet& s) { s.Data->DataTime = "1:01"; }, "/Json/Data.json", "DataTime"},
      {"a map file of another scene's id", [](DataSet& s) { s.Maps[1].map->Id = 18; }, "/Map/1.json", "Id"},
      {"a link to no point", [](DataSet& s) { s.Maps[0].map->ScenePots[1]->ScenePotLinks[0].LinkId = 5; },
       "/Map/18.json", "ScenePots[1] (id 2)"},
      {"no start point", [](DataSet& s) { s.Maps[0].map->ScenePots[0]->Id = 3; }, "/Json/Data.json", "新游戏的起点"},
      {"a battle spot of no battle", [](DataSet& s) { s.SceneBattles->SceneBattles[0]->BattleId = 2; },
       "/Json/SceneBattle.json", "SceneBattles[0] (id 1)"},
      {"an enemy of no monster kind", [](DataSet& s) { s.Battles->Battles[0]->Heros[0]->JobId = 99; },
       "/Json/Battle.json", "Battles[0] (id 1).Heros[0]"},
      {"a store selling what is not made", [](DataSet& s) { s.Stores->Stores[0]->Items = {55}; }, "/Json/Store.json",
       "物品 55"},
      {"an item id given twice",
       [](DataSet& s) {
         // Appending first guarantees that materials[0] exists, whatever number of materials the
         // test data holds.
         s.Knapsack->materials.push_back(std::make_shared<Material>());
         s.Knapsack->materials[0]->Id = 54;
       },
       "/Json/Knapsack.json", "materials[0]"},
      {"a piece that no slot takes",
       [](DataSet& s) {
         auto ring = std::make_shared<Equipment>();
         ring->Id = 77;
         // Ring is a valid EquipmentType, so the fault has to come from the lack of a slot for it,
         // which is what 没有装备栏 says.
         ring->EquipmentType = EquipmentType::Ring;
         s.Knapsack->equipments.push_back(ring);
       },
       "/Json/Knapsack.json", "没有装备栏"},
      {"two scenes of one id", [](DataSet& s) { s.World->Maps[0]->Scenes[1]->Id = 18; }, "/Json/MainMaps.json",
       "Maps[0].Scenes[1]"},
      {"two roles of one name",
       [](DataSet& s) {
         // The ids differ, so the shared name is the only clash between the two roles.
         for (int id : {11, 12}) {
           auto role = std::make_shared<InteractiveObject>();
           role->ID = id;
           role->Name = "水井";
           s.Npcs->npcs.push_back(role);
         }
       },
       "/Json/Npc.json", "水井"},
      {"an empty row", [](DataSet& s) { s.Fates->Fates.push_back(nullptr); }, "/Json/Fate.json", "Fates[2]"},
  };
  for (const auto& c : cases) {
    // The harms write through the pointers of the set, so a set used for several rows would carry
    // one harm into the next.
    DataSet set = Fixture();
    c.harm(set);
    FaultList faults;
    // In the last row the list of fates ends in a null pointer, which must be reported by its
    // index, Fates[2], and not followed.
    CheckDataSet(set, faults);
    bool found = false;
    // File and entry must match in the same fault; a fault of the right file and another with the
    // right text do not add up to a match.
    for (const DataFault& f : faults.faults())
      found |= f.file() == c.file && std::string(f.what()).find(c.entry) != std::string::npos;
    EXPECT_TRUE(found) << c.what << ": expected a fault of " << c.file << " naming " << c.entry << ", got:\n"
                       << All(faults);
  }
}

}  // namespace
}  // namespace xh
