// What the person panel needs from the role panel above this folder: the person view, which shows one person's
// hero record with its attribute, skill and bag tabs. The app connects each hook at start; while a hook is unset
// the button that needs it says so in the log.
#pragma once

#include <functional>
#include <memory>

#include "core/records/people.h"

namespace xh {

struct PeoplePorts {
  /// Opens the person view on that person (`Main_HeroPanel::Display`).
  static inline std::function<void(const std::shared_ptr<NpcInfo>& npc)> OpenPersonView;
  /// Shows the person view's bag tab (`Main_HeroPanel::ShowKnapsackPanel`).
  static inline std::function<void()> ShowPersonBag;
  /// Hides the person view (`Main_HeroPanel::DontDisplay`).
  static inline std::function<void()> ClosePersonView;
};

}  // namespace xh
