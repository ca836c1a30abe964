// Placeholder bodies, replaced by the skill manager's own.
#include "battle/skills/skill_manager.h"

#include "battle/fight/battle_items.h"
#include "battle/fight/hero.h"

namespace xh {

const ISkillEffect* FindSkillEffect(std::string_view) { return nullptr; }
void RegisterSkillEffect(std::string, std::unique_ptr<ISkillEffect>) {}
void SkillToast::Toast(const std::string&) {}
bool SkillToast::PlayEnd() const { return true; }
void SkillToast::Describe(TypeBuilder<SkillToast>&) {}
std::shared_ptr<Skill> SkillManager::GetSkill(int skillId) { return SkillInfo::GetSkillById(skillId); }
bool SkillManager::SatSkillNeed(Hero*, const SimpleSkill&) const { return true; }
bool SkillManager::DoSkillNeed(Hero*, const SimpleSkill&) { return true; }
bool SkillManager::TryExecuteSkill(Hero*, const SimpleSkill&) const { return true; }
void SkillManager::ExecuteSkill(std::shared_ptr<SimpleSkill>, Hero*, std::vector<Hero*>, Cells) {}
void SkillManager::ExecuteSimpleSkill(Hero*, std::vector<Hero*>, int) {}
void SkillManager::ExecuteSimpleSkill_In(Hero*, std::vector<Hero*>, int) {}
bool SkillManager::HeroHaveSkillOrNot(const Hero*, int) const { return false; }
bool SkillManager::SetHeroHaveSkill(Hero*, std::shared_ptr<SimpleSkill>) { return false; }
void SkillManager::SetHeroReduceSkill(Hero*, int) {}
SkillList& SkillManager::GetHeroAllSimpleSkill(Hero* hero) { return *hero->HeroInfo->Skills; }
void SkillManager::Awake() { Instance = this; }
void SkillManager::OnDestroy() {}
void SkillManager::Describe(TypeBuilder<SkillManager>&) {}
void SkillManager::Execute(std::shared_ptr<SimpleSkill>, Hero*, std::vector<Hero*>, Cells, bool) {}
Routine SkillManager::IE_ExecuteSkill(std::shared_ptr<Skill>, SkillMsg, std::shared_ptr<std::vector<BlankObj>>,
                                      uint64_t) {
  co_return;
}

void UseItemForHeroInFighting(Hero*, Hero*, int) {}

}  // namespace xh
