// Placeholder bodies, replaced by the buff engine's own.
#include "battle/buffs/buff_manager.h"

#include "battle/fight/hero.h"
#include "core/rules/attributes.h"

namespace xh {

const RegistryMap<int, std::shared_ptr<Buff>>& BuffInfo::IdToBuff() {
  static RegistryMap<int, std::shared_ptr<Buff>> map;
  return map;
}
std::shared_ptr<Buff> BuffInfo::GetBuff(int) { return nullptr; }
RegistryMap<int, std::shared_ptr<Buff>> BuffInfo::Read(const std::vector<Resources::Asset>&, const std::string&) {
  return {};
}
void BuffInfo::Load(const std::vector<Resources::Asset>&, const std::string&) {}
void BuffInfo::Unload() {}

void IBuffer::SetBuffInfo(std::shared_ptr<const xh::SkillBuff> skillBuff, int maxNum, float maxTime) {
  SkillBuff = std::move(skillBuff);
  MaxNum = maxNum;
  MaxTime = maxTime;
}
void IBuffer::OnUpdate() {}
void IBuffer::CountDown() {}
std::unique_ptr<IBuffer> MakeBuffer(EffectType) { return nullptr; }

void BuffManager::Init() {}
std::unique_ptr<IBuffer> BuffManager::GetBuffer(std::shared_ptr<const SkillBuff>) { return nullptr; }
void BuffManager::SetHeroGetBuff(Hero*, Hero*, std::shared_ptr<const SkillBuff>, std::shared_ptr<const Skill>) {}
void BuffManager::SetHeroGetBuff(Hero*, Hero*, int, float) {}
void BuffManager::SetHeroGetBuff_Simple(Hero*, Hero*, int) {}
const BuffList& BuffManager::GetHeroBuffs(Hero*) {
  static const BuffList none;
  return none;
}
IBuffer* BuffManager::GetBufferFromHero(Hero*, int) { return nullptr; }
void BuffManager::RemoveHeroBuff(Hero*, IBuffer*) {}
void BuffManager::RemoveHeroBuffBaseBuffId(Hero*, int) {}
void BuffManager::RemoveHeroRelatBuff(Hero*) {}
void BuffManager::RemoveHeroRelatBuff_RemoveHero(Hero*) {}
void BuffManager::Refersh() {}
void BuffManager::AddHalo(Hero*, std::shared_ptr<const SkillBuff>, std::shared_ptr<const Skill>) {}
const BuffList* BuffManager::GetHaloFromHero(Hero*) const { return nullptr; }
void BuffManager::RemoveHaloFromHero(Hero*) {}
std::vector<IBuffer*> BuffManager::GetAllHalos() const { return {}; }
void BuffManager::Awake() { Instance = this; }
void BuffManager::Start() {}
void BuffManager::FixedUpdate() {}
void BuffManager::Describe(TypeBuilder<BuffManager>&) {}

void BuffHelper::OnBegin(Hero*, const BattleArgs&) {}
void BuffHelper::OnAction(Hero*, const BattleArgs&) {}
void BuffHelper::OnUseSkill(Hero*, const BattleArgs&) {}
void BuffHelper::OnHeal(Hero*, const BattleArgs&) {}
void BuffHelper::OnAttack(Hero*, Hero*, const BattleArgs&) {}
void BuffHelper::OnBeAttack(Hero*, Hero*, const BattleArgs&) {}
void BuffHelper::OnKill(Hero*, Hero*, const BattleArgs&) {}
void BuffHelper::SetSkillBtnActive(bool) {}
void BuffHelper::SetItemBtnActive(bool) {}
void BuffHelper::SetAttackBtnActive(bool) {}
void BuffHelper::SetSleepBtnActive(bool) {}
void BuffHelper::JumpAction() {}
std::shared_ptr<HeroInfo> BuffHelper::GetHeroAttribute(Hero* hero) { return EffectiveAttributes(hero); }
int BuffHelper::AddAttr(Hero*, xh::AttrType, xh::BuffAddType, float) { return index++; }
void BuffHelper::RemoveHeroAttrBuff(Hero*) {}
void BuffHelper::Awake() { Instance = this; }
void BuffHelper::OnDestroy() {}
void BuffHelper::Describe(TypeBuilder<BuffHelper>&) {}

std::shared_ptr<HeroInfo> EffectiveAttributes(Hero* hero) {
  auto info = HeroInfo::Copy(*hero->HeroInfo);
  AttrCalculate::HeroAttr(*info);
  return info;
}

}  // namespace xh
