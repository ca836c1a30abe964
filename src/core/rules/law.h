// City law: being wanted in a city and being held in its jail. A scene is a city exactly when the save record's
// `CityStates` names it. A wanted period lasts its city's `WantedAllTime` month changes, or until the player is
// jailed there; a sentence counts down `JailAllTime` months, but only a story sets the player free.
#pragma once

#include <memory>

#include "core/records/data.h"

namespace xh {

struct CityStateSet {
  /// The monthly step: wanted periods and sentences run down by a month.
  static void NextMouth();
  /// The city's law record, or null when the scene is not a city.
  static std::shared_ptr<CityState> GetCityState(int sceneId);
  /// Starts a wanted period afresh, or ends it. Nothing happens outside a city.
  static void SetWanted(int sceneId, bool wanted);
  /// Jails the player (a fresh sentence, and no longer wanted there, though the months left of the wanted period
  /// stay recorded) or releases the player. Nothing happens outside a city.
  static void SetJail(int sceneId, bool jailed);
  static bool Wanted(int sceneId);
  /// The first city that holds the player, or null.
  static std::shared_ptr<CityState> GetOutJail();
  /// Whether that city holds the player with the sentence served.
  static bool GetOutJail(int sceneId);
  /// The player is in the jail scene, or some city holds the player.
  static bool Jail();
  static bool KillSomeone_InCityOrNot(int sceneId);
};

}  // namespace xh
