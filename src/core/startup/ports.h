// The receivers of the load table that folders built above this one own: the item catalogue, the workshop's
// recipes, the scripted characters, the battles and battle spots, the stories and the stores. The app connects
// each hook at start; a hook that is not set drops its table, which has been read and checked all the same.
#pragma once

#include <functional>
#include <memory>

#include "core/records/battle.h"
#include "core/records/battle_spot.h"
#include "core/records/data.h"
#include "core/records/item.h"
#include "core/records/refine.h"
#include "core/records/store.h"

namespace xh {

struct LoadPorts {
  /// `Knapsack::Init`: the item catalogue.
  static inline std::function<void(std::shared_ptr<ItemArray>)> Knapsack_Init;
  /// `EquipmentRefineInfoMg::Init`: the workshop's recipes.
  static inline std::function<void(std::shared_ptr<EquipmentRefineInfoList>)> EquipmentRefineInfoMg_Init;
  /// `NpcDataMg::Init`: the scripted characters of the scene screen.
  static inline std::function<void(std::shared_ptr<NpcList>)> NpcDataMg_Init;
  /// `Battle::Init`: the battle table.
  static inline std::function<void(std::shared_ptr<BattleList>)> Battle_Init;
  /// `SceneBattleInfoMg::Init`: the battle spots.
  static inline std::function<void(std::shared_ptr<SceneBattleList>)> SceneBattleInfoMg_Init;
  /// `StoryInfoMg::Init`: reads the stories that the world data, just registered, names.
  static inline std::function<void()> StoryInfoMg_Init;
  /// `Store::Init`: the stores.
  static inline std::function<void(std::shared_ptr<StoreList>)> Store_Init;
};

}  // namespace xh
