// What the item rules need from folders above them. The app connects the hooks at start-up; until then each
// hook is unset and the rules behave as documented for that case.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "core/records/people.h"

namespace xh {

struct ItemPorts {
  /// The display name of a registered skill, or nothing for a skill id that is not registered. Skill books
  /// are named by it: while it is unset, or for a skill it does not know, there is no such book.
  static inline std::function<std::optional<std::string>(int skillId)> SkillName;

  /// A floating text for the player (the item effects' refusals and confirmations). Unset: the text goes to the
  /// log only.
  static inline std::function<void(const std::string& text)> Toast;
  /// Gives the person the ear sign of a base race after a race change. Unset: the face stays as the race
  /// change left it.
  static inline std::function<void(NpcInfo& person, int baseRaceId)> ChangeRaceFace;
  /// A random face array for a sex and a base race, or nothing when no portrait is loaded to roll one (the
  /// switch of sex then gives ten zeros). Unset counts as no portrait.
  static inline std::function<std::optional<std::vector<int>>(int sex, int baseRaceId)> RandomFace;
  /// The simulation heals the person's injuries up to a level. Unset: a healing item cannot be used.
  static inline std::function<void(NpcInfo& person, int level)> Heal;
  /// Whether the person is with child, by the simulation's condition string. Unset counts as no.
  static inline std::function<bool(const NpcInfo& person)> WithChild;
};

}  // namespace xh
