// A small world for the simulation's tests: four base races, a few talents, the gear of the shops, books and
// potions, and every scene of the game's tables with three points each (scene s has points 10s+1 to 10s+3).
// People are made through the factory, so they carry everything a real person carries.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/data_files.h"
#include "core/global_data.h"
#include "core/registries/heroes.h"
#include "core/registries/map_factory.h"
#include "core/registries/people.h"
#include "core/registries/ports.h"
#include "core/registries/tables.h"
#include "items/knapsack.h"
#include "platform/io/log.h"
#include "platform/io/random.h"
#include "platform/io/temp_folder.h"
#include "world/faces/face_array.h"
#include "world/life/life_record.h"
#include "world/sim/npc_manager.h"

namespace xh::testing_sim {

// Ids 4 and 18 to 21 are left out. SetUp loops over this list alone, so an id added here gets its
// map file, its three points and its region entry with no other change.
inline const std::vector<int> kScenes = {1, 2, 3, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 22};

class SimTest : public ::testing::Test {
 protected:
  // GlobalData and the registries are shared by the whole process, so they are replaced before
  // each case. The user folder must point at the temporary one before the map loop, which writes
  // its files there.
  void SetUp() override {
    GlobalData::Data = {};
    GlobalData::Data.DataTime = "3:5";
    saved_ = GlobalData::UserFolder;
    GlobalData::UserFolder = dir_.path();
    RegistryPorts::FaceValue = [](const std::vector<int>& faces) { return xh::GetFaceValue(faces); };

    auto races = std::make_shared<RaceList>();
    for (int id = 0; id < 4; ++id) {
      auto r = std::make_shared<Race>();
      r->RaceId = r->BaseRaceId = id;
      // Each race is its own base, and -1 cannot be mistaken for a race of this list, where 0 is a
      // real id.
      r->SourceRaceId1 = r->SourceRaceId2 = -1;
      r->Lifetime = 60 + id;
      r->Name = "族" + std::to_string(id);
      races->Races.push_back(r);
    }
    RaceInfo::Init(races);
    auto talents = std::make_shared<TalentInfoList>();
    for (int id = 1; id <= 5; ++id) {
      auto t = std::make_shared<TalentInfo>();
      t->Id = id;
      t->Name = "天赋" + std::to_string(id);
      talents->TalentInfos.push_back(t);
    }
    TalentInfoListMg::Init(talents);
    Knapsack::Init(std::make_shared<ItemArray>(Catalogue()));

    auto regions = std::make_shared<MainMaps>();
    regions->Maps.push_back(std::make_shared<MainMap>());
    regions->Maps.back()->Id = 1;
    for (int scene : kScenes) {
      Map map;
      map.Id = scene;
      map.Name = "场景" + std::to_string(scene);
      for (int k = 1; k <= 3; ++k) {
        map.ScenePots.push_back(std::make_shared<ScenePotInfo>());
        map.ScenePots.back()->MapId = scene;
        map.ScenePots.back()->Id = scene * 10 + k;
      }
      // The leading slash is why folder and path are joined as strings: the path operator of
      // std::filesystem would take a rooted right side as the whole path and drop the folder.
      // Scene 7 is written to /Map/7.json below the user folder.
      const std::string path = "/Map/" + std::to_string(scene) + ".json";
      JsonExecute::WriteJSON(GlobalData::UserFolder.string() + path, map, true);
      // The region's entry repeats id and name but holds no points; those are only in the file
      // that Path leads to.
      auto entry = std::make_shared<MapConfigInfo>();
      entry->Id = scene;
      entry->Name = map.Name;
      entry->Path = path;
      regions->Maps.back()->Scenes.push_back(entry);
    }
    MapFactory::Init(regions);

    NpcInfoListMg::Init(std::make_shared<NpcInfoList>());
    HeroInfoListMg::Init(std::make_shared<HeroInfoList>());
    NpcRelativeNet::Init(std::make_shared<NpcRelativeList>());
    // The log keeps a pointer to this member, so TearDown has to end the capture before the
    // fixture is destroyed.
    log::CaptureForTests(&log_);
  }
  void TearDown() override {
    Random::ClearScript();
    log::CaptureForTests(nullptr);
    GlobalData::UserFolder = saved_;
    GlobalData::Data = {};
  }

  static ItemArray Catalogue() {
    ItemArray t;
    auto consumable = [](int id, const char* name) {
      auto c = std::make_shared<Consumable>();
      c->Id = id;
      c->Name = name;
      c->ItemType = ItemType::Consumable;
      return c;
    };
    auto book = consumable(16, "修炼心得");
    book->Effect = "exp:1";
    t.consumables = {book, consumable(54, "金创药"), consumable(55, "续骨膏"), consumable(84, "酒"),
                     consumable(57, "残卷")};
    const std::pair<const std::vector<int>*, EquipmentType> gear[] = {
        {&EnvironmentSetting::Equipment_head, EquipmentType::Head},
        {&EnvironmentSetting::Equipment_chest, EquipmentType::Chest},
        {&EnvironmentSetting::Equipment_leg, EquipmentType::Leg},
        {&EnvironmentSetting::Equipment_boot, EquipmentType::Boots}};
    for (const auto& [ids, slot] : gear)
      for (size_t grade = 0; grade < ids->size(); ++grade) {
        auto e = std::make_shared<Equipment>();
        e->Id = (*ids)[grade];
        e->Name = "护具" + std::to_string(e->Id);
        e->ItemType = ItemType::Equipment;
        e->EquipmentType = slot;
        // A piece's place in its slot's id list is its grade: the third id, at index 2, gets the
        // Quality of value 2. Reordering a list therefore changes the qualities here.
        e->Quality = static_cast<Quality>(grade);
        t.equipments.push_back(e);
      }
    const std::pair<const std::vector<int>*, WeaponType> arms[] = {
        {&EnvironmentSetting::Equipment_sword, WeaponType::Sword},
        {&EnvironmentSetting::Equipment_axe, WeaponType::Axe},
        {&EnvironmentSetting::Equipment_rod, WeaponType::Rod}};
    for (const auto& [ids, kind] : arms)
      for (size_t grade = 0; grade < ids->size(); ++grade) {
        auto w = std::make_shared<Weapon>();
        w->Id = (*ids)[grade];
        w->Name = "兵器" + std::to_string(w->Id);
        w->ItemType = ItemType::Weapon;
        w->WeaponType = kind;
        w->Quality = static_cast<Quality>(grade);
        t.weapons.push_back(w);
      }
    return t;
  }

  /// A person made by the factory and then put where the test needs it.
  NpcInfo& Person(int age, int sex, int fate, int scene, int race = 0) {
    // The factory takes race before fate; this helper puts race last so that it can default to 0.
    auto p = sim.CreateNpcSpecify("林", "青", age, sex, 5, race, fate, 0, nullptr);
    p->sceneId = scene;
    // Scene 7 gives point 71, the first of its three. Nothing checks the scene, so the point
    // exists only for an id in kScenes.
    p->scenePotId = scene * 10 + 1;
    return *p;
  }
  HeroInfo& Hero(const NpcInfo& npc) { return *HeroInfoListMg::GetHeroInfo(npc.Id); }
  /// The kinds of the person's life record, oldest first.
  static std::vector<std::string> Kinds(const NpcInfo& npc) {
    std::vector<std::string> kinds;
    size_t start = 0;
    // A record ends at '#', and its kind is the text before its first comma: "a,1#b,2#" gives a
    // and b. Text after the last '#' is ignored and an empty string gives no kinds. Each record
    // needs a comma of its own, as the search for one does not stop at '#'.
    for (size_t sep; (sep = npc.Experience.find('#', start)) != std::string::npos; start = sep + 1)
      kinds.push_back(npc.Experience.substr(start, npc.Experience.find(',', start) - start));
    return kinds;
  }
  /// Every person of the registry into the three pools, as the monthly tick fills them.
  void FillPools() { sim.Temp_TalkList = sim.Temp_PlayList = sim.Temp_FuckList = NpcInfoListMg::GetAllNpcs(); }
  static int Affinity(const NpcInfo& a, const NpcInfo& b) {
    return NpcRelativeNet::GetNpcRelative(a.Id, b.Id)->relatValue;
  }

  testing::TempFolder dir_;
  std::filesystem::path saved_;
  std::vector<std::string> log_;
  NpcManager sim;
};

}  // namespace xh::testing_sim
