// The data-file set as the game reads it: the 15 tables of the load table, each parsed strictly with its record
// type, and the scene map files that the world map names. The loader reads the set whole from the writable
// data folder before any registry takes a table, so a missing or damaged file stops the start with nothing
// half-loaded; the packer reads the same set in the clear from the content folder.
#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/records/battle.h"
#include "core/records/battle_spot.h"
#include "core/records/data.h"
#include "core/records/hero.h"
#include "core/records/item.h"
#include "core/records/people.h"
#include "core/records/refine.h"
#include "core/records/store.h"
#include "core/records/tables.h"
#include "core/records/world_map.h"
#include "core/startup/config_table.h"
#include "platform/io/errors.h"
#include "platform/io/json.h"

namespace xh {

/// Where a new game begins: a scene and scene point that the data must have.
constexpr int kStartScene = 18, kStartPoint = 1;

/// A scene's map file as the world map names it.
struct SceneMap {
  std::string file;   // the path below the data folders
  std::string entry;  // which scene entry named it, for messages
  int sceneId = 0;    // the entry's scene id
  std::shared_ptr<xh::Map> map;
};

/// A file to copy from the shipped data folder, and the kind of file it is.
struct DataFile {
  std::string file;
  std::string entry;
  std::string suffix;  // ".json" for tables and map files, ".xml" for stories
  int sceneId = 0;     // the scene whose file it is
};

struct DataSet {
  std::shared_ptr<ItemArray> Knapsack;
  std::shared_ptr<EquipmentRefineInfoList> EquipmentRefine;
  std::shared_ptr<NpcInfoList> NpcInfos;
  std::shared_ptr<HeroInfoList> Heroes;
  std::shared_ptr<NpcRelativeList> Relatives;
  std::shared_ptr<NpcList> Npcs;
  std::shared_ptr<BattleList> Battles;
  std::shared_ptr<SceneBattleList> SceneBattles;
  std::shared_ptr<FateList> Fates;
  std::shared_ptr<RaceList> Races;
  std::shared_ptr<JobList> Jobs;
  std::shared_ptr<MainMaps> World;
  std::shared_ptr<StoreList> Stores;
  std::shared_ptr<xh::Data> Data;
  std::shared_ptr<TalentInfoList> Talents;
  /// One for each scene entry of the world map, in its order.
  std::vector<SceneMap> Maps;
  /// The configuration key each table was read under, with its file.
  std::vector<std::pair<std::string, std::string>> Files;

  /// The load table in its order: v(key, message, table). An empty message leaves the panel's text as it was.
  template <class V>
  void Tables(V& v) {
    v("KnapsackPath", "正在加载物品数据", Knapsack);
    v("EquipmentRefineInfoPath", "", EquipmentRefine);
    v("NPCInfoPath", "正在加载角色数据", NpcInfos);
    v("HeroInfoPath", "", Heroes);
    v("NpcRelativeNetPath", "", Relatives);
    v("NPCPath", "正在加载NPC数据", Npcs);
    v("BattlePath", "正在加载战斗数据", Battles);
    v("SceneBattlePath", "正在加载场景战斗数据", SceneBattles);
    v("FatePath", "正在加载职业数据", Fates);
    v("RacePath", "正在加载种族数据", Races);
    v("JobPath", "正在加载怪物种类数据", Jobs);
    v("MapPath", "正在加载地图数据", World);
    v("StorePath", "正在加载商品数据", Stores);
    v("DataPath", "正在加载玩家数据", Data);
    v("TalentPath", "正在加载天赋数据", Talents);
  }

  /// Reads every table named by the configuration and every map file named by the world map. A file that is
  /// missing, cannot be deciphered or does not parse as its record is a DataFault naming it; so is a path that
  /// would leave the folder.
  static DataSet Read(const std::filesystem::path& folder, const ConfigTable& config, bool decipher);

  /// The scene files of a world map in its order: each scene's map file and, when it has both, its story and
  /// story-line files. A path or story name that would leave the data folders is a DataFault.
  static std::vector<DataFile> SceneFiles(const MainMaps& world, std::string_view world_file);
};

/// The text of a data file, deciphered when asked; none for a missing file, a DataFault for a damaged one.
std::optional<std::string> ReadDataText(const std::filesystem::path& folder, const std::string& file,
                                        std::string_view entry, bool decipher);

/// A reader's message without the name of the source it starts with.
std::string WithoutSource(std::string_view message, std::string_view source);

/// Reads one table of the set; a DataFault names the file for any failure.
template <class T>
std::shared_ptr<T> ReadTable(const std::filesystem::path& folder, const std::string& file, std::string_view entry,
                             bool decipher) {
  auto text = ReadDataText(folder, file, entry, decipher);
  if (!text) throw DataFault(file, "文件不存在");
  try {
    return std::make_shared<T>(json::Read<T>(*text, file));
  } catch (const IoError& e) {
    throw DataFault(file, WithoutSource(e.what(), file));
  }
}

}  // namespace xh
