#include "core/startup/data_checks.h"

#include <algorithm>
#include <charconv>

#include "core/global_data.h"

namespace xh {
namespace {

/// "year:month", both decimal without leading zeros, the month from 1 to 12.
bool WellFormedDate(std::string_view text) {
  const auto decimal = [](std::string_view s, int& v) {
    if (s.empty() || (s.size() > 1 && s.front() == '0')) return false;
    const auto r = std::from_chars(s.data(), s.data() + s.size(), v);
    return r.ec == std::errc() && r.ptr == s.data() + s.size() && v >= 0;
  };
  const size_t colon = text.find(':');
  int year = 0, month = 0;
  return colon != std::string_view::npos && decimal(text.substr(0, colon), year) &&
         decimal(text.substr(colon + 1), month) && month >= 1 && month <= 12;
}

std::string At(const char* list, size_t i) { return std::string(list) + "[" + std::to_string(i) + "]"; }

/// "NpcInfos[3] (id 12)": where a row is, and which.
std::string Row(const char* list, size_t i, int id) { return At(list, i) + " (id " + std::to_string(id) + ")"; }

/// Reports each id seen before, and null rows.
template <class T, class Id>
void Unique(const std::vector<std::shared_ptr<T>>& rows, const char* list, Id id, const std::string& file,
            FaultList& out) {
  std::set<int> seen;
  for (size_t i = 0; i < rows.size(); ++i) {
    if (!rows[i]) {
      out.Add(file, At(list, i), "是空的");
      continue;
    }
    if (!seen.insert(id(*rows[i])).second) out.Add(file, Row(list, i, id(*rows[i])), "id 重复");
  }
}

void Place(const DataIndex& ids, int scene, int point, const std::string& file, const std::string& entry,
           FaultList& out) {
  if (!ids.Scene(scene)) {
    out.Add(file, entry, "场景 " + std::to_string(scene) + " 不存在");
  } else if (!ids.Point(scene, point)) {
    out.Add(file, entry, "场景 " + std::to_string(scene) + " 没有地点 " + std::to_string(point));
  }
}

void Parallel(size_t a, size_t b, const char* names, const std::string& file, const std::string& entry,
              FaultList& out) {
  if (a != b) out.Add(file, entry, std::string(names) + " 长短不一");
}

template <class T, class F>
void EachRow(const std::vector<std::shared_ptr<T>>& rows, F&& f) {
  for (size_t i = 0; i < rows.size(); ++i)
    if (rows[i]) f(*rows[i], i);
}

std::string FileOf(const DataSet& set, std::string_view key) {
  for (const auto& [k, file] : set.Files)
    if (k == key) return file;
  return std::string(key);
}

}  // namespace

DataIndex::DataIndex(const DataSet& set) {
  if (set.Fates) EachRow(set.Fates->Fates, [&](const xh::Fate& f, size_t) { fates_.insert(f.FateId); });
  if (set.Races) EachRow(set.Races->Races, [&](const xh::Race& r, size_t) { races_.insert(r.RaceId); });
  if (set.Talents) EachRow(set.Talents->TalentInfos, [&](const TalentInfo& t, size_t) { talents_.insert(t.Id); });
  if (set.Jobs)
    EachRow(set.Jobs->Jobs, [&](const xh::Job& j, size_t) {
      jobs_.insert(j.JobId);
      job_names_.insert(j.Name);
    });
  if (set.Battles) EachRow(set.Battles->Battles, [&](const BattleInfo& b, size_t) { battles_.insert(b.BattleId); });
  if (set.Knapsack) {
    const ItemArray& k = *set.Knapsack;
    const auto add = [&](const auto& list) {
      EachRow(list, [&](const auto& item, size_t) { items_.insert(item.Id); });
    };
    add(k.Items), add(k.consumables), add(k.equipments), add(k.weapons), add(k.materials);
  }
  // A scene is known by its entry in the world map; its points by the map file that entry names.
  if (set.World)
    EachRow(set.World->Maps, [&](const MainMap& region, size_t) {
      EachRow(region.Scenes, [&](const MapConfigInfo& scene, size_t) { points_[scene.Id]; });
    });
  for (const SceneMap& m : set.Maps)
    if (m.map) EachRow(m.map->ScenePots, [&](const ScenePotInfo& p, size_t) { points_[m.sceneId].insert(p.Id); });
}

bool DataIndex::Point(int scene, int point) const {
  const auto it = points_.find(scene);
  return it != points_.end() && it->second.contains(point);
}

void FaultList::Add(const std::string& file, const std::string& entry, const std::string& what) {
  faults_.emplace_back(file, entry + ": " + what);
}

void FaultList::ThrowFirst() const {
  if (!faults_.empty()) throw faults_.front();
}

std::set<int> PeopleIds(const NpcInfoList& people) {
  std::set<int> ids;
  EachRow(people.NpcInfos, [&](const NpcInfo& p, size_t) { ids.insert(p.Id); });
  return ids;
}

void CheckPeople(const NpcInfoList& people, const DataIndex& ids, const std::string& file, FaultList& out) {
  Unique(
      people.NpcInfos, "NpcInfos", [](const NpcInfo& p) { return p.Id; }, file, out);
  EachRow(people.NpcInfos, [&](const NpcInfo& p, size_t i) {
    const std::string entry = Row("NpcInfos", i, p.Id);
    if (!ids.Fate(p.Fate)) out.Add(file, entry, "命运 " + std::to_string(p.Fate) + " 不存在");
    if (!ids.Race(p.Race)) out.Add(file, entry, "种族 " + std::to_string(p.Race) + " 不存在");
    for (int t : p.Talents)
      if (!ids.Talent(t)) out.Add(file, entry, "天赋 " + std::to_string(t) + " 不存在");
    Place(ids, p.sceneId, p.scenePotId, file, entry, out);
    if (!p.Birthday.empty() && !WellFormedDate(p.Birthday)) out.Add(file, entry, "生日“" + p.Birthday + "”不是“年:月”");
  });
}

void CheckHeroes(const HeroInfoList& heroes, const DataIndex& ids, const std::string& file, FaultList& out) {
  Unique(
      heroes.HeroinfoList, "HeroinfoList", [](const HeroInfo& h) { return h.Id; }, file, out);
  EachRow(heroes.HeroinfoList, [&](const HeroInfo& h, size_t i) {
    const std::string entry = Row("HeroinfoList", i, h.Id);
    if (!ids.Fate(h.Fate)) out.Add(file, entry, "命运 " + std::to_string(h.Fate) + " 不存在");
    if (!ids.Race(h.Race)) out.Add(file, entry, "种族 " + std::to_string(h.Race) + " 不存在");
    if (!h.Job.empty() && !ids.JobName(h.Job)) out.Add(file, entry, "怪物种类“" + h.Job + "”不存在");
  });
}

void CheckRelatives(const NpcRelativeList& relatives, const std::set<int>& people, const std::string& file,
                    FaultList& out) {
  std::set<std::pair<int, int>> pairs;
  for (size_t i = 0; i < relatives.NpcRelatives.size(); ++i) {
    const auto& r = relatives.NpcRelatives[i];
    if (!r) {
      out.Add(file, At("NpcRelatives", i), "是空的");
      continue;
    }
    const std::string entry = At("NpcRelatives", i);
    for (int id : {r->npcAId, r->npcBId})
      if (!people.contains(id)) out.Add(file, entry, "人物 " + std::to_string(id) + " 不存在");
    if (!pairs.insert(std::minmax(r->npcAId, r->npcBId)).second) out.Add(file, entry, "这两人的关系重复");
  }
}

void CheckData(const Data& data, const DataIndex& ids, const std::set<int>& people, const std::string& file,
               FaultList& out) {
  if (!WellFormedDate(data.DataTime)) out.Add(file, "DataTime", "日期“" + data.DataTime + "”不是“年:月”");
  Place(ids, data.sceneId, data.scenePotId, file, "sceneId", out);
  if (data.Heros.empty()) out.Add(file, "Heros", "队伍里没有主角");
  for (size_t i = 0; i < data.Heros.size(); ++i)
    if (!people.contains(data.Heros[i]))
      out.Add(file, At("Heros", i), "人物 " + std::to_string(data.Heros[i]) + " 不存在");
  for (size_t i = 0; i < data.SignNpcs.size(); ++i)
    if (!people.contains(data.SignNpcs[i]))
      out.Add(file, At("SignNpcs", i), "人物 " + std::to_string(data.SignNpcs[i]) + " 不存在");
  Parallel(data.FateToContribute_Fate.size(), data.FateToContribute_Contribute.size(),
           "FateToContribute_Fate 与 FateToContribute_Contribute", file, "FateToContribute_Fate", out);
  Parallel(data.FateToContribute_Fate.size(), data.FateToContribute_Time.size(),
           "FateToContribute_Fate 与 FateToContribute_Time", file, "FateToContribute_Fate", out);
  for (size_t i = 0; i < data.FateToContribute_Fate.size(); ++i)
    if (!ids.Fate(data.FateToContribute_Fate[i]))
      out.Add(file, At("FateToContribute_Fate", i),
              "命运 " + std::to_string(data.FateToContribute_Fate[i]) + " 不存在");
  for (size_t i = 0; i < data.CityStates.size(); ++i) {
    if (!data.CityStates[i]) {
      out.Add(file, At("CityStates", i), "是空的");
    } else if (!ids.Scene(data.CityStates[i]->Sceneid)) {
      out.Add(file, At("CityStates", i), "场景 " + std::to_string(data.CityStates[i]->Sceneid) + " 不存在");
    }
  }
  for (size_t i = 0; i < data.storyLineKeys.size(); ++i)
    if (!data.storyLineKeys[i]) out.Add(file, At("storyLineKeys", i), "是空的");
}

namespace {

/// The id field of a row, for Unique.
template <class T, class R>
auto IdOf(R T::*member) {
  return [member](const T& row) { return row.*member; };
}

/// One catalogue: an id names one item whatever its kind; and every piece of equipment has a slot to go in.
void CheckCatalogue(const ItemArray& k, const std::string& file, FaultList& out) {
  std::set<int> seen;
  const auto check = [&](const auto& list, const char* name) {
    for (size_t i = 0; i < list.size(); ++i) {
      if (!list[i]) {
        out.Add(file, At(name, i), "是空的");
      } else if (!seen.insert(list[i]->Id).second) {
        out.Add(file, Row(name, i, list[i]->Id), "物品 id 重复");
      }
    }
  };
  check(k.Items, "Items"), check(k.consumables, "consumables"), check(k.equipments, "equipments");
  check(k.weapons, "weapons"), check(k.materials, "materials");
  // The role tab has a slot for the head, chest, legs, feet and off hand only: a piece of another kind could be
  // bought but never worn.
  EachRow(k.equipments, [&](const Equipment& e, size_t i) {
    using T = EquipmentType;
    if (e.EquipmentType != T::Head && e.EquipmentType != T::Chest && e.EquipmentType != T::Leg &&
        e.EquipmentType != T::Boots && e.EquipmentType != T::offHand)
      out.Add(file, Row("equipments", i, e.Id),
              "装备类型 " + std::to_string(static_cast<int>(e.EquipmentType)) + " 没有装备栏，穿不上");
  });
}

void CheckRecipes(const EquipmentRefineInfoList& recipes, const DataIndex& ids, const std::string& file,
                  FaultList& out) {
  for (size_t i = 0; i < recipes.EquipmentRefineInfos.size(); ++i) {
    const auto& r = recipes.EquipmentRefineInfos[i];
    const std::string entry = At("EquipmentRefineInfos", i);
    if (!r) {
      out.Add(file, entry, "是空的");
      continue;
    }
    if (!ids.Item(r->EquipmentId)) out.Add(file, entry, "物品 " + std::to_string(r->EquipmentId) + " 不存在");
    Parallel(r->MatericalId.size(), r->MatericalNum.size(), "MatericalId 与 MatericalNum", file, entry, out);
    for (int m : r->MatericalId)
      if (!ids.Item(m)) out.Add(file, entry, "材料 " + std::to_string(m) + " 不存在");
  }
}

/// The scripted characters: roles are looked up by name, so a second entry of a name would never be shown.
void CheckRoles(const NpcList& roles, const std::string& file, FaultList& out) {
  Unique(roles.npcs, "npcs", IdOf(&InteractiveObject::ID), file, out);
  std::set<std::string> names;
  EachRow(roles.npcs, [&](const InteractiveObject& role, size_t i) {
    if (!names.insert(role.Name).second) out.Add(file, Row("npcs", i, role.ID), "角色名“" + role.Name + "”重复");
  });
}

void CheckBattles(const BattleList& battles, const DataIndex& ids, const std::string& file, FaultList& out) {
  Unique(battles.Battles, "Battles", IdOf(&BattleInfo::BattleId), file, out);
  EachRow(battles.Battles, [&](const BattleInfo& b, size_t i) {
    for (size_t u = 0; u < b.Heros.size(); ++u) {
      const std::string entry = Row("Battles", i, b.BattleId) + "." + At("Heros", u);
      if (!b.Heros[u]) {
        out.Add(file, entry, "是空的");
      } else if (!ids.Job(b.Heros[u]->JobId)) {
        out.Add(file, entry, "怪物种类 " + std::to_string(b.Heros[u]->JobId) + " 不存在");
      }
    }
  });
}

void CheckSpots(const SceneBattleList& spots, const DataIndex& ids, const std::string& file, FaultList& out) {
  Unique(spots.SceneBattles, "SceneBattles", IdOf(&SceneBattle::SceneBattleId), file, out);
  EachRow(spots.SceneBattles, [&](const SceneBattle& s, size_t i) {
    const std::string entry = Row("SceneBattles", i, s.SceneBattleId);
    if (!ids.Battle(s.BattleId)) out.Add(file, entry, "战斗 " + std::to_string(s.BattleId) + " 不存在");
    Place(ids, s.SceneId, s.ScenePotId, file, entry, out);
  });
}

void CheckStores(const StoreList& stores, const DataIndex& ids, const std::string& file, FaultList& out) {
  // Item ids from the first book offset on stand for books of skills, fates and races, not for rows of the
  // catalogue.
  const auto item_known = [&](int id) { return id >= GlobalData::SkillItemOffset || ids.Item(id); };
  Unique(stores.Stores, "Stores", IdOf(&StoreInfo::Id), file, out);
  EachRow(stores.Stores, [&](const StoreInfo& s, size_t i) {
    const std::string entry = Row("Stores", i, s.Id);
    const size_t n = s.Items.size();
    Parallel(n, s.ItemsPrice.size(), "Items 与 ItemsPrice", file, entry, out);
    Parallel(n, s.ItemsCurrNum.size(), "Items 与 ItemsCurrNum", file, entry, out);
    Parallel(n, s.ItemsMaxNum.size(), "Items 与 ItemsMaxNum", file, entry, out);
    std::set<int> sold;
    for (int item : s.Items) {
      if (!item_known(item)) out.Add(file, entry, "物品 " + std::to_string(item) + " 不存在");
      if (!sold.insert(item).second) out.Add(file, entry, "物品 " + std::to_string(item) + " 重复上架");
    }
    if (s.CurrencyType == CurrencyType::contribute && !ids.Fate(s.Weight))
      out.Add(file, entry, "命运 " + std::to_string(s.Weight) + " 不存在");
  });
}

/// The world map: region ids and scene ids are each given once.
void CheckWorld(const MainMaps& world, const std::string& file, FaultList& out) {
  Unique(world.Maps, "Maps", IdOf(&MainMap::Id), file, out);
  std::set<int> scenes;
  EachRow(world.Maps, [&](const MainMap& region, size_t r) {
    for (size_t s = 0; s < region.Scenes.size(); ++s) {
      const std::string entry = At("Maps", r) + "." + At("Scenes", s);
      if (!region.Scenes[s]) {
        out.Add(file, entry, "是空的");
      } else if (!scenes.insert(region.Scenes[s]->Id).second) {
        out.Add(file, entry, "场景 id " + std::to_string(region.Scenes[s]->Id) + " 重复");
      }
    }
  });
}

/// Each scene's map file: its id is its scene entry's, its points are its own and link only to its points.
void CheckMaps(const std::vector<SceneMap>& maps, const DataIndex& ids, FaultList& out) {
  std::set<int> map_ids;
  for (const SceneMap& m : maps) {
    if (!m.map) continue;
    const Map& map = *m.map;
    if (map.Id != m.sceneId)
      out.Add(m.file, "Id", "地图 id " + std::to_string(map.Id) + " 与场景 " + std::to_string(m.sceneId) + " 不符");
    if (!map_ids.insert(map.Id).second) out.Add(m.file, "Id", "地图 id " + std::to_string(map.Id) + " 重复");
    Unique(map.ScenePots, "ScenePots", IdOf(&ScenePotInfo::Id), m.file, out);
    if (map.ScenePots.empty()) out.Add(m.file, "ScenePots", "地图没有地点");
    EachRow(map.ScenePots, [&](const ScenePotInfo& p, size_t i) {
      const std::string entry = Row("ScenePots", i, p.Id);
      if (p.MapId != map.Id) out.Add(m.file, entry, "MapId " + std::to_string(p.MapId) + " 不是本地图");
      for (const ScenePotLink& link : p.ScenePotLinks) {
        if (!ids.Point(m.sceneId, link.LinkId))
          out.Add(m.file, entry, "连到不存在的地点 " + std::to_string(link.LinkId));
        if (int(link.Positionkind) < 0 || int(link.Positionkind) > int(Positionkind::RightBottom))
          out.Add(m.file, entry, "方向 " + std::to_string(int(link.Positionkind)) + " 不存在");
      }
    });
  }
}

}  // namespace

void CheckDataSet(const DataSet& set, FaultList& out) {
  const DataIndex ids(set);
  if (set.Knapsack) CheckCatalogue(*set.Knapsack, FileOf(set, "KnapsackPath"), out);
  if (set.EquipmentRefine) CheckRecipes(*set.EquipmentRefine, ids, FileOf(set, "EquipmentRefineInfoPath"), out);
  const std::set<int> people = set.NpcInfos ? PeopleIds(*set.NpcInfos) : std::set<int>{};
  if (set.NpcInfos) CheckPeople(*set.NpcInfos, ids, FileOf(set, "NPCInfoPath"), out);
  if (set.Heroes) CheckHeroes(*set.Heroes, ids, FileOf(set, "HeroInfoPath"), out);
  if (set.Relatives) CheckRelatives(*set.Relatives, people, FileOf(set, "NpcRelativeNetPath"), out);
  if (set.Npcs) CheckRoles(*set.Npcs, FileOf(set, "NPCPath"), out);
  if (set.Battles) CheckBattles(*set.Battles, ids, FileOf(set, "BattlePath"), out);
  if (set.SceneBattles) CheckSpots(*set.SceneBattles, ids, FileOf(set, "SceneBattlePath"), out);
  if (set.Fates) Unique(set.Fates->Fates, "Fates", IdOf(&xh::Fate::FateId), FileOf(set, "FatePath"), out);
  if (set.Races) Unique(set.Races->Races, "Races", IdOf(&xh::Race::RaceId), FileOf(set, "RacePath"), out);
  if (set.Jobs) Unique(set.Jobs->Jobs, "Jobs", IdOf(&xh::Job::JobId), FileOf(set, "JobPath"), out);
  if (set.Talents)
    Unique(set.Talents->TalentInfos, "TalentInfos", IdOf(&TalentInfo::Id), FileOf(set, "TalentPath"), out);
  if (set.Stores) CheckStores(*set.Stores, ids, FileOf(set, "StorePath"), out);
  if (set.Data) {
    CheckData(*set.Data, ids, people, FileOf(set, "DataPath"), out);
    if (!ids.Point(kStartScene, kStartPoint))
      out.Add(
          FileOf(set, "DataPath"), "sceneId",
          "新游戏的起点（场景 " + std::to_string(kStartScene) + " 地点 " + std::to_string(kStartPoint) + "）不存在");
  }
  if (set.World) CheckWorld(*set.World, FileOf(set, "MapPath"), out);
  CheckMaps(set.Maps, ids, out);
}

}  // namespace xh
