// What the item rules need from folders above them. The app connects the hooks at start-up; until then each
// hook is unset and the rules behave as documented for that case.
#pragma once

#include <functional>
#include <optional>
#include <string>

namespace xh {

struct ItemPorts {
  /// The display name of a registered skill, or nothing for a skill id that is not registered. Skill books
  /// are named by it: while it is unset, or for a skill it does not know, there is no such book.
  static inline std::function<std::optional<std::string>(int skillId)> SkillName;
};

}  // namespace xh
