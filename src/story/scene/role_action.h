// What the scene screen knows of a story role at the point entered last: its name as the story line wrote it,
// and its interaction buttons, each a label and the story that it runs.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "story/engine/story_manager.h"

namespace xh {

struct RoleAction {
  /// The role name untrimmed, as the story line placed it.
  std::string rolename;
  /// Button label to story name, in the order of the file; a label written twice keeps its first place and its
  /// last story.
  std::vector<std::pair<std::string, std::string>> Interaction;

  /// The story of a label, or null.
  const std::string* StoryOf(std::string_view label) const;
  void Set(std::string label, std::string story);

  /// A placed role's element: one child per interaction, "type" the label and "value" the story.
  static RoleAction Read(const std::string& rolename, const pugi::xml_node& element);
};

/// Text without the white space around it, as role names are compared.
std::string TrimName(std::string_view name);

}  // namespace xh
