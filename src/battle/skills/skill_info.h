// The registry of skill definitions: every file of the resource folder of skills, read once, on first use, and
// kept for the life of the process. The battle, the role panel, skill books and the people's studies look
// skills up here by id.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "battle/skills/skill.h"
#include "core/records/skill.h"
#include "core/registries/registry_map.h"
#include "platform/io/resources.h"

namespace xh {

class SkillInfo {
 public:
  /// Every definition by id, loaded from `GlobalData::SkillPath` on first use.
  static const RegistryMap<int, std::shared_ptr<Skill>>& IdToSkill();
  /// The definition, or null after a debug line naming the id.
  static std::shared_ptr<Skill> GetSkillById(int skillId);
  /// The definition's name, or nothing for an unknown id.
  static std::optional<std::string> NameOf(int skillId);

  /// The normal attack (1, 1, 0) and sleep (3, 1, 0).
  static const SimpleSkill& DefaultSkill();
  static const SimpleSkill& SleepSkill();

  /// Reads a set of definition files, each named by its file: a file that is not a skill, a value outside its
  /// enumeration, a cost string that cannot be read, or an id given twice is a SkillError naming the file.
  static RegistryMap<int, std::shared_ptr<Skill>> Read(const std::vector<Resources::Asset>& assets,
                                                       const std::string& folder);
  /// Replaces the registry with these definitions (a start-up with other content, and tests); an error leaves
  /// it as it was.
  static void Load(const std::vector<Resources::Asset>& assets, const std::string& folder);
  /// Forgets the definitions, so that the next use reads the folder again.
  static void Unload();
};

}  // namespace xh
