// The steps of the month change that folders built above this one own: the NPC simulation's ticks, the stores'
// restock, the battle spots' countdowns, and what the scene screen shows. The app connects each hook at start; a
// hook that is not set is skipped, so the calendar runs with whatever stands.
#pragma once

#include <functional>
#include <memory>

#include "core/records/world_map.h"

namespace xh {

struct CalendarPorts {
  /// The NPC simulation's yearly tick (`NpcManager::NextYear`), run while the date still holds the old year.
  static inline std::function<void()> NpcNextYear;
  /// The NPC simulation's monthly tick (`NpcManager::Next`).
  static inline std::function<void()> NpcNextMonth;
  /// Store restock (`Store::NextMouth`).
  static inline std::function<void()> StoreNextMonth;
  /// Battle-spot countdowns (`SceneBattleInfoMg::NextMouth`).
  static inline std::function<void()> BattleSpotsNextMonth;

  /// Whether the scene screen is open; the three hooks below run only then (unset counts as closed).
  static inline std::function<bool()> SceneScreenOpen;
  /// Shows the new energy on the scene screen (`ScenePosManager::SetEnergyValueText`).
  static inline std::function<void()> ShowEnergy;
  /// Rebuilds the scene screen for the map of the player's scene (`ScenePosManager::InitScenePots`); the map is
  /// null when the scene has none.
  static inline std::function<void(std::shared_ptr<Map>)> RebuildScene;
  /// Replays the approaches that the monthly tick queued for the living player character
  /// (`NpcObjectPanel::ActionRearch`); they may open dialogues and battles.
  static inline std::function<void()> ReplayApproaches;
};

}  // namespace xh
