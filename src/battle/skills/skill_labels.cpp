/*
 * Gives the Chinese words for skill enumeration values, with "-" for a target or area out of
 * range; the tables are indexed by number, so their order must match the enumerators.
 */
#include "battle/skills/skill.h"

namespace xh {

std::string_view SkillTypeLabel(SkillType type) { return type == SkillType::passive ? "被动" : "主动"; }

std::string_view SkillTargetLabel(SkillTarget target) {
  static constexpr std::string_view kLabels[] = {"我方", "敌方", "敌我", "自己", "全场", "我方全场", "敌方全场"};
  const int i = static_cast<int>(target);
  return i >= 0 && i <= kSkillTargetMax ? kLabels[i] : "-";
}

std::string_view AreaTypeLabel(AreaType area) {
  static constexpr std::string_view kLabels[] = {"点", "面", "线形", "十字"};
  const int i = static_cast<int>(area);
  return i >= 0 && i < 4 ? kLabels[i] : "-";
}

}  // namespace xh
