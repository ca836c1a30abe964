// The buffs that hurt: bleeding and poison. Both turn away from an invulnerable holder.
#include <cstdint>

#include "battle/buffs/buff_manager.h"
#include "battle/buffs/effects/buffers.h"
#include "battle/fight/command.h"
#include "battle/fight/hero.h"
#include "core/rules/attributes.h"
#include "core/rules/timer.h"
#include "platform/io/log.h"

namespace xh {
namespace {

// Looks for the buff by id rather than by class; without a buff manager nobody counts as
// invulnerable.
bool Invulnerable(Hero* hero) {
  return BuffManager::Instance && BuffManager::Instance->GetBufferFromHero(hero, kGodBuffId) != nullptr;
}

std::string NameOf(const IBuffer& b) { return b.Def ? b.Def->Name : std::string(); }

}  // namespace

void Buffer_multipleDamage_hurt::OnEnter(Hero*, const BattleArgs&) {
  buffs::ShowText(Target, "流血了", "red");
  buffs::BattleLog(Target, "流血了");
}

// The damage goes straight to the fight manager and not through Damage_Command, as poison does, so
// the invulnerability test has to be made here. A maximum of 1239 HP gives 61.95, cut to 61.
void Buffer_multipleDamage_hurt::OnTrigger(Hero*, const BattleArgs&) {
  // Computed ahead of the invulnerability test, so the holder's attributes are brought up to date
  // even when nothing is lost.
  const int h = AttrCalculate::Truncate(float(EffectiveAttributes(Target)->MaxHp) * 0.05f);
  if (Invulnerable(Target)) {
    buffs::ShowText(Target, "无效", "yellow");
    return;
  }
  if (FightManager::Instance) FightManager::Instance->SetHeroGetHurt(From, Target, h);
  buffs::ShowText(Target, "流血:" + std::to_string(h), "red");
  buffs::BattleLog(Target, "受到流血伤害" + std::to_string(h));
}

// Counts like the base class; only the trace at the end differs.
void Buffer_multipleDamage_hurt::OnUpdate() {
  if (!Forever) CountDown("multipleDamage结束:" + NameOf(*this));
}

void Buffer_multipleDamage_hurt::OnExit() {
  buffs::ShowText(Target, "血不流了", "red");
  buffs::BattleLog(Target, "血不流了");
}

void Buffer_multipleDamage_poison::OnEnter(Hero*, const BattleArgs&) {
  buffs::ShowText(Target, "中毒了", "red");
  buffs::BattleLog(Target, "中毒了");
}

void Buffer_multipleDamage_poison::OnTrigger(Hero*, const BattleArgs&) {
  if (Forever) return;
  // The result is not needed; the call brings the holder's HP and MP caps up to date before it is
  // hurt.
  EffectiveAttributes(Target);
  const int power = EffectiveAttributes(From)->AttackPower;
  // The product is formed in 64 bits, so a high attack times many stacks cannot overflow an int.
  // An attack of 250 with 3 stacks gives 750, and a tenth of it is 75.
  const double raw = double(int64_t(power) * CurrNum) * 0.1;
  const int v = AttrCalculate::Truncate(float(raw));
  // The command decides whether the hit counts and how large it is; from here on r.Value is dealt,
  // shown and logged, not v.
  const Command_AttackResult r = Command::Damage_Command(From, Target, AttackKind::PowerDamage, false, v);
  if (!r.Result) {
    buffs::ShowText(Target, "无效", "yellow");
    return;
  }
  if (FightManager::Instance) FightManager::Instance->SetHeroGetHurt(From, Target, r.Value);
  buffs::ShowText(Target, "中毒:" + std::to_string(r.Value), "red");
  buffs::BattleLog(Target, "受到毒伤" + std::to_string(r.Value));
}

void Buffer_multipleDamage_poison::OnUpdate() {
  // The poison hurts at the end of each period and counts its stacks down whether it lasts for ever or not.
  const double now = Timer::time();
  if (now < OverTime) return;
  // The hit comes before the stack is taken, so the last stack still hurts. An attack of 100 with
  // 3 stacks asks for 30, 20 and 10 over three periods. The trigger reads neither argument, hence
  // the null and the empty set.
  OnTrigger(nullptr, {});
  CurrNum -= 1;
  OverTime = now + MaxTime;
  if (CurrNum <= 0) {
    log::Debug("multipleDamage结束:" + NameOf(*this));
    IsOver = true;
  }
}

void Buffer_multipleDamage_poison::OnExit() {
  log::Debug("中毒结束");
  buffs::ShowText(Target, "中毒结束", "red");
  buffs::BattleLog(Target, "中毒结束");
}

}  // namespace xh
