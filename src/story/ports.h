// The panels and screens that the story engine's hand-over commands open: those of the folders below, which
// this folder's links connect, and the character panels of the folder above, which the app connects. A command
// whose hook is unset stops its story and says so in the log.
#pragma once

#include <functional>
#include <string>

namespace xh {

struct StoryPorts {
  /// ORIGIN: opens character creation, whose OK runs the named story (`OriginPanel.Display`).
  static inline std::function<void(const std::string& story)> OpenOrigin;
  /// DIEROLE: opens the list of dead former player characters (`DieRolePanel.Display`).
  static inline std::function<void()> OpenDieRoles;

  /// TRADE: opens the shop on the store of that id (`Store.GetStore`, `StorePanel.Display`); the story stops.
  static inline std::function<void(int storeId)> OpenStore;
  /// BATTLE: makes the enemies of that battle the next battle's (`GlobalData.EnemyTeam` = `Battle.GetBattle`)
  /// and opens the battle screen over the scene screen; the story stops, and the scene screen's next start
  /// shows the win or lose story.
  static inline std::function<void(int battleId)> StartBattle;
  /// GAME: plays a mini-game (`MiniGamesMg.PlayGame`), whose end runs the win or the lose story.
  static inline std::function<void(int game, const std::string& win, const std::string& lose)> PlayGame;
  /// CONTRIBUTE: opens the donation panel for a fate (`ContributePanel.Display`); the story goes on.
  static inline std::function<void(int fateId)> OpenContribute;
  /// REFINE and REFINE_CHANGE: the workshop's refining and re-forging pages (`EquipmentMakePanel.Display`,
  /// `ReDisplay`); the story stops.
  static inline std::function<void()> OpenRefine;
  static inline std::function<void()> OpenReforge;
  /// LOTTERY: draws and shows a lottery prize (`LotteryRoll.Display`); the story stops.
  static inline std::function<void()> OpenLottery;
};

}  // namespace xh
