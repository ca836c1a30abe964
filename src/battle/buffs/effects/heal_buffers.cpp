// The buffs that heal: HP or MP over time, and the share of a heal with the holder's side.
#include <algorithm>

#include "battle/buffs/buff_manager.h"
#include "battle/buffs/effects/buffers.h"
#include "battle/fight/hero.h"
#include "core/rules/attributes.h"
#include "platform/widgets/theme.h"

namespace xh {

void RestoreBuffer::OnTrigger(Hero*, const BattleArgs&) {
  FightManager* fm = FightManager::Instance.get();
  if (!fm) return;
  const auto info = EffectiveAttributes(Target);
  const float fraction = SkillBuff->BuffAddValue;
  if (mp_)
    fm->HealHeroMp(Target, AttrCalculate::Truncate(float(info->MaxMp) * fraction));
  else
    fm->HealHero(Target, AttrCalculate::Truncate(float(info->MaxHp) * fraction));
}

void Buffer_ShareHeal::SetBuffInfo(std::shared_ptr<const xh::SkillBuff> skillBuff, int maxNum, float maxTime) {
  share_ = buffs::FirstFloat(skillBuff->Value);
  IBuffer::SetBuffInfo(std::move(skillBuff), maxNum, maxTime);
}

void Buffer_ShareHeal::OnTrigger(Hero* sourceHero, const BattleArgs& ps) {
  FightManager* fm = FightManager::Instance.get();
  Hero* holder = sourceHero ? sourceHero : Target;
  if (!fm || !holder) return;
  const auto& mine = fm->HeroList;
  // A copy: a heal may not change the side, but nothing here relies on that.
  const std::vector<Hero*> side = std::find(mine.begin(), mine.end(), holder) != mine.end() ? mine : fm->HeroList2;
  const float b = float(ps.amount);
  for (Hero* h : side) {
    // The holder itself is passed over, not its record id: summoned records share one.
    if (!h || h->IsDie || h == holder) continue;
    const int max = EffectiveAttributes(h)->MaxHp;
    const int c = AttrCalculate::Truncate((share_ * b) * h->weightSet.HealWeight);
    h->HeroInfo->CurrentHp = std::min(h->HeroInfo->CurrentHp + c, max);
    h->ShowTextHub(c, h->ScreenPosition(), 3, Theme::Get("green"), TextHudType::fly);
  }
}

void Buffer_ShareHeal::Check(const xh::SkillBuff& entry) const { buffs::FirstFloat(entry.Value); }

}  // namespace xh
