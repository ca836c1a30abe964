// Placeholder bodies, replaced by the fighters' AI.
#include "battle/ai/ai.h"

#include "battle/fight/fight_manager.h"

namespace xh {

std::unique_ptr<AIBase> FightManager::GetAI(const xh::HeroInfo&) { return std::make_unique<AI>(); }
void AI::AutoSkill(Hero*) {}
std::vector<Hero*> AI::GetNoDieHero(const std::vector<Hero*>& heroes) { return heroes; }
std::vector<std::shared_ptr<SimpleSkill>> AI::GetSignTypeSkill(const HeroInfo&, SkillType) { return {}; }
std::shared_ptr<SimpleSkill> AI::ChooseSkill(Hero*, const std::vector<Hero*>&, const std::vector<Hero*>&) {
  return nullptr;
}
void AI::UseSkillCheck(Hero*, const std::vector<Hero*>&, const std::vector<Hero*>&, std::shared_ptr<SimpleSkill>) {}
std::vector<Hero*> AI::Enemies(Hero*) { return {}; }
std::vector<Hero*> AI::Teammates(Hero*) { return {}; }
AI_BlackHand::AI_BlackHand() = default;
void AI_BlackHand::AutoSkill(Hero*) {}
void AI_Boxing_Dog::AutoSkill(Hero*) {}
void AI_CockKing::AutoSkill(Hero*) {}
AI_DarkMage::AI_DarkMage() = default;
void AI_DarkMage::AutoSkill(Hero*) {}
void AI_MonkeyKing_LL::AutoSkill(Hero*) {}
void AI_World::AutoSkill(Hero*) {}

}  // namespace xh
