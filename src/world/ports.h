// What the simulated world needs from folders built above it: the names of skills (battle) and the stories that
// a panel starts (story). The app connects each hook at start; while a hook is unset the world does without it
// and says so in the log.
#pragma once

#include <functional>
#include <optional>
#include <string>

namespace xh {

struct WorldPorts {
  /// The display name of a skill definition by id, or none for an unknown id (`SkillInfo.GetSkillById`).
  static inline std::function<std::optional<std::string>(int skillId)> SkillName;
  /// Starts the named story of the current scene from its first step (`StoryManager.StoryLoad`).
  static inline std::function<void(const std::string& story)> StoryLoad;
};

}  // namespace xh
