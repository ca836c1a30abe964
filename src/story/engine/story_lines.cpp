/*
 * Evaluates the story lines of a file for one scene point and time of day, and collects the roles
 * that stand there with their interactions. Each line's rules run in document order, and a SPOT,
 * TIME or COND rule that fails ends that line only. GetScenePotInfo and RolesAt share this walk,
 * but only the former starts stories and adds hints.
 */
#include <algorithm>

#include "core/message_panel.h"
#include "story/engine/story_grammar.h"
#include "story/engine/story_manager.h"

namespace xh {

bool StoryLineElementMg::Condition(const std::vector<std::string>& strs) {
  if (strs.empty()) return false;
  const StoryCondition* condition = FindStoryCondition(strs.front());
  // The first part selects the condition and the whole list is passed on, so "gold_100" arrives as
  // "gold" and "100". An unknown name counts as false.
  return condition && condition->holds(strs);
}

namespace {

/// Every story line of a file for a point at a time of day; an arrival also starts stories and adds hints.
StoryLineElementMg::Roles Evaluate(const StoryDict* storylinesXML, StoryManager* manager, std::string_view scene,
                                   std::string_view scenepot, std::string_view time, bool arrival) {
  StoryLineElementMg::Roles roles;
  if (!storylinesXML) return roles;
  for (const auto& [key, line] : *storylinesXML) {
    (void)key;
    // Rules act as they are met, so a ROLE or HINT placed before a failing COND has already taken
    // effect; conditions belong ahead of what they guard.
    for (pugi::xml_node rule = line.first_child(); rule; rule = rule.next_sibling()) {
      if (rule.type() != pugi::node_element) continue;
      const std::string_view type = rule.attribute("type").as_string();
      const std::string value = rule.attribute("value").as_string();
      if (type == "SPOT") {
        const auto parts = SplitValue(value, '_');
        // parts[0] is safe even for an empty value, because SplitValue gives at least one part.
        if (parts[0] != scene || parts.size() < 2 || parts[1] != scenepot) break;
      } else if (type == "TIME") {
        const auto parts = SplitValue(value, '_');
        // Any one of the listed times is enough: "早_晚" passes in the morning and the evening but
        // not at "中".
        if (std::ranges::find(parts, time) == parts.end()) break;
      } else if (type == "COND") {
        if (!StoryLineElementMg::Condition(SplitValue(value, '_'))) break;
      } else if (type == "ROLE") {
        const pugi::xml_node interactions = rule.first_child();
        const auto placed = std::ranges::find(roles, value, &StoryLineElementMg::Roles::value_type::first);
        if (placed != roles.end()) {
          // A role placed by an earlier line keeps its position in the list but takes the
          // interactions of the later one.
          placed->second = interactions;
        } else {
          roles.emplace_back(value, interactions);
        }
      } else if (type == "STORY") {
        // A STORY rule ends the whole walk, not just its line. Without an arrival it stops at the
        // same place but starts nothing, so later lines add no roles in either case.
        if (!arrival) return roles;
        if (!manager) throw StoryError("故事线“" + key + "”要开始故事“" + value + "”，但没有故事引擎");
        manager->StoryLoad(value);
        return roles;
      } else if (type == "HINT") {
        if (arrival) MessagePanel::Add(value);
      }
    }
  }
  return roles;
}

}  // namespace

StoryLineElementMg::Roles StoryLineElementMg::GetScenePotInfo(std::string_view scene, std::string_view scenepot,
                                                              std::string_view time) {
  return Evaluate(storylinesXML, manager, scene, scenepot, time, true);
}

StoryLineElementMg::Roles StoryLineElementMg::RolesAt(std::string_view scene, std::string_view scenepot,
                                                      std::string_view time) {
  return Evaluate(storylinesXML, manager, scene, scenepot, time, false);
}

}  // namespace xh
