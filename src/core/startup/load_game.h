// The load table and the start branches as plain rules, without a screen: who takes each table in the fixed
// order, how "firstGame" chooses between a new game, the quick start and a saved slot, and which screen opens.
// The set and the slot are read and checked whole first, so when anything is missing or damaged no registry has
// taken anything and the saves are as they were.
#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "core/startup/data_set.h"

namespace xh {

class SaveStore;

/// Who takes each table. Hooks that are not set drop their table; `Stories` runs right after `World`.
struct LoadReceivers {
  std::function<void(std::shared_ptr<ItemArray>)> Knapsack;
  std::function<void(std::shared_ptr<EquipmentRefineInfoList>)> EquipmentRefine;
  std::function<void(std::shared_ptr<NpcInfoList>)> NpcInfos;
  std::function<void(std::shared_ptr<HeroInfoList>)> Heroes;
  std::function<void(std::shared_ptr<NpcRelativeList>)> Relatives;
  std::function<void(std::shared_ptr<NpcList>)> Npcs;
  std::function<void(std::shared_ptr<BattleList>)> Battles;
  std::function<void(std::shared_ptr<SceneBattleList>)> SceneBattles;
  std::function<void(std::shared_ptr<FateList>)> Fates;
  std::function<void(std::shared_ptr<RaceList>)> Races;
  std::function<void(std::shared_ptr<JobList>)> Jobs;
  std::function<void(std::shared_ptr<MainMaps>)> World;
  std::function<void()> Stories;
  std::function<void(std::shared_ptr<StoreList>)> Stores;
  std::function<void(std::shared_ptr<xh::Data>)> Data;
  std::function<void(std::shared_ptr<TalentInfoList>)> Talents;

  /// The game's registries, and the ports of the folders above this one.
  static LoadReceivers ForGame();

  // The hook of each table type.
  void Take(std::shared_ptr<ItemArray> t) const { Give(Knapsack, t); }
  void Take(std::shared_ptr<EquipmentRefineInfoList> t) const { Give(EquipmentRefine, t); }
  void Take(std::shared_ptr<NpcInfoList> t) const { Give(NpcInfos, t); }
  void Take(std::shared_ptr<HeroInfoList> t) const { Give(Heroes, t); }
  void Take(std::shared_ptr<NpcRelativeList> t) const { Give(Relatives, t); }
  void Take(std::shared_ptr<NpcList> t) const { Give(Npcs, t); }
  void Take(std::shared_ptr<BattleList> t) const { Give(Battles, t); }
  void Take(std::shared_ptr<SceneBattleList> t) const { Give(SceneBattles, t); }
  void Take(std::shared_ptr<FateList> t) const { Give(Fates, t); }
  void Take(std::shared_ptr<RaceList> t) const { Give(Races, t); }
  void Take(std::shared_ptr<JobList> t) const { Give(Jobs, t); }
  void Take(std::shared_ptr<MainMaps> t) const;
  void Take(std::shared_ptr<StoreList> t) const { Give(Stores, t); }
  void Take(std::shared_ptr<xh::Data> t) const { Give(Data, t); }
  void Take(std::shared_ptr<TalentInfoList> t) const { Give(Talents, t); }

 private:
  template <class T>
  static void Give(const std::function<void(std::shared_ptr<T>)>& hook, const std::shared_ptr<T>& table) {
    if (hook) hook(table);
  }
};

/// How the loader starts, from the save key "firstGame": 0 a new game, 1 the quick start with the tables as they
/// are, 2 the chosen slot. A missing key, or any other value, is a new game.
enum class StartKind { New = 0, Continue = 1, Slot = 2 };
StartKind ReadStartKind(const SaveStore& saves);

/// What a start needs.
struct LoadRequest {
  std::filesystem::path folder;  // the writable data folder
  const ConfigTable* config = nullptr;
  const SaveStore* saves = nullptr;
  std::string slot = "1";
  StartKind kind = StartKind::New;
  /// Told each message of the load table as its row is handed over, with the row's place from 1 to 15.
  std::function<void(std::string_view message, int row)> progress;
};

/// Reads and checks the set (and the slot, for StartKind::Slot), hands the tables over in the order of the load
/// table and then the slot's records, and returns the screen to open: "w1" for a new game, "Main" otherwise.
/// A DataFault (a SlotFault for the slot) leaves every receiver untouched.
std::string LoadGame(const LoadRequest& request, const LoadReceivers& receivers);

}  // namespace xh
