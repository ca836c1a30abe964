// The scripted characters: named characters with a description, which the scene screen shows for the story
// roles of that name. Filled once at start-up from the scripted-character table.
#pragma once

#include <memory>
#include <string_view>

#include "core/records/data.h"
#include "core/registries/registry_map.h"

namespace xh {

class NpcDataMg {
 public:
  static inline RegistryMap<int, std::shared_ptr<InteractiveObject>> IdToNpc;

  /// Replaces the characters with the table's; a duplicate ID is an error.
  static void Init(std::shared_ptr<NpcList> npcList);
  /// The character, or null (noted in the debug log).
  static std::shared_ptr<InteractiveObject> GetNpc(int id);
  /// The first character, in table order, whose name equals this one, white space around either ignored.
  static std::shared_ptr<InteractiveObject> GetNpc(std::string_view name);
};

}  // namespace xh
