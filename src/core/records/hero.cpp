/*
 * Copies a hero so that its skill list can change apart from the source's, and searches such a
 * list by skill id.
 */
#include "core/records/hero.h"

#include <algorithm>

namespace xh {

std::shared_ptr<HeroInfo> HeroInfo::Copy(const HeroInfo& heroInfo) {
  auto copy = std::make_shared<HeroInfo>(heroInfo);
  // Replaces the list pointer that the member-wise copy shares; a null list becomes an empty one.
  copy->Skills = heroInfo.Skills ? std::make_shared<SkillList>(*heroInfo.Skills) : std::make_shared<SkillList>();
  return copy;
}

bool HeroInfo::CheckHaveSkillOrNot(const HeroInfo& heroInfo, int skillid) {
  if (!heroInfo.Skills) return false;
  return std::any_of(heroInfo.Skills->begin(), heroInfo.Skills->end(),
                     [&](const std::shared_ptr<SimpleSkill>& s) { return s && s->Id == skillid; });
}

}  // namespace xh
