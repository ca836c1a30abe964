// What the battle asks of the folders above it: the story engine's resumption after a battle, and the role tab
// that the stat card's details button opens. The app connects them; unset, the call does nothing.
#pragma once

#include <functional>
#include <memory>

#include "core/records/hero.h"

namespace xh {

struct BattlePorts {
  /// `StoryManager.BattleOver` on the scene screen being left: the battle is over, its outcome stands in
  /// `GlobalData.FightResult`.
  static inline std::function<void()> BattleOver;
  /// `MainCtrl.ShowHeroPanel`: the role tab on that hero.
  static inline std::function<void(std::shared_ptr<HeroInfo>)> ShowHeroPanel;
};

}  // namespace xh
