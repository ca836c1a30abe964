// What the story engine needs from the folder above it (the character panels) and from panels that later
// folders add: the story commands that open them. The app connects each hook at start; a command whose hook
// is unset stops its story and says so in the log.
#pragma once

#include <functional>
#include <string>

namespace xh {

struct StoryPorts {
  /// ORIGIN: opens character creation, whose OK runs the named story (`OriginPanel.Display`).
  static inline std::function<void(const std::string& story)> OpenOrigin;
  /// DIEROLE: opens the list of dead former player characters (`DieRolePanel.Display`).
  static inline std::function<void()> OpenDieRoles;
};

}  // namespace xh
