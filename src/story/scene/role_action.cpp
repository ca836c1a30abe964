/*
 * Turns a role's XML element into an ordered list of labels and stories, and looks stories up by
 * exact label. Read fills the list through Set, so a repeated label never makes a second button.
 */
#include "story/scene/role_action.h"

#include <algorithm>

namespace xh {

std::string TrimName(std::string_view name) {
  const auto space = [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; };
  while (!name.empty() && space(name.front())) name.remove_prefix(1);
  while (!name.empty() && space(name.back())) name.remove_suffix(1);
  return std::string(name);
}

const std::string* RoleAction::StoryOf(std::string_view label) const {
  for (const auto& [l, story] : Interaction)
    if (l == label) return &story;
  return nullptr;
}

void RoleAction::Set(std::string label, std::string story) {
  for (auto& [l, s] : Interaction)
    if (l == label) {
      // Replacing in place keeps the button order: A=x, B=y, A=z ends as A=z, B=y.
      s = std::move(story);
      return;
    }
  Interaction.emplace_back(std::move(label), std::move(story));
}

RoleAction RoleAction::Read(const std::string& rolename, const pugi::xml_node& element) {
  RoleAction role;
  role.rolename = rolename;
  // White space and comments between the children are nodes too, hence the type test.
  for (pugi::xml_node c = element.first_child(); c; c = c.next_sibling())
    if (c.type() == pugi::node_element) role.Set(c.attribute("type").value(), c.attribute("value").value());
  return role;
}

}  // namespace xh
