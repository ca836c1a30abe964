// The buffs that change a state of their holder for as long as they last: the stun, the silence, the heal
// weight, the damage reduction and the action-bar push.
#include "battle/buffs/effects/buffers.h"
#include "battle/fight/hero.h"

namespace xh {

void Buffer_Vertigo::OnEnter(Hero*, const BattleArgs&) {
  buffs::ShowText(Target, "眩晕了", "red");
  buffs::BattleLog(Target, "眩晕了");
  // The flag stays up until OnExit lowers it, so whoever ends a stun early must run its exit too.
  Target->IsStop = true;
}

void Buffer_Vertigo::OnExit() {
  buffs::ShowText(Target, "不晕了", "red");
  buffs::BattleLog(Target, "不晕了");
  Target->IsStop = false;
}

// Entry and exit only show text; this class sets nothing on the holder.
void Buffer_Silence::OnEnter(Hero*, const BattleArgs&) { buffs::ShowText(Target, "沉默", "red"); }

void Buffer_Silence::OnExit() { buffs::ShowText(Target, "沉默解除", "red"); }

void Buffer_HealUp::SetBuffInfo(std::shared_ptr<const xh::SkillBuff> skillBuff, int maxNum, float maxTime) {
  // The number is kept in the object, so that exit subtracts exactly what entry added.
  h_ = buffs::FirstFloat(skillBuff->Value);
  IBuffer::SetBuffInfo(std::move(skillBuff), maxNum, maxTime);
}

// The weight is changed by adding, not by multiplying, so several of these buffs may end in any
// order. A weight of 1 with buffs of 0.3 and 0.2 becomes 1.5. The stack count plays no part.
void Buffer_HealUp::OnEnter(Hero*, const BattleArgs&) { Target->weightSet.HealWeight += h_; }

void Buffer_HealUp::OnExit() { Target->weightSet.HealWeight -= h_; }

// The value is dropped; the call is made for the SkillError it throws on a bad number.
void Buffer_HealUp::Check(const xh::SkillBuff& entry) const { buffs::FirstFloat(entry.Value); }

namespace {

const std::vector<std::string_view> kResistKeys = {"ad", "ap"};
const std::vector<std::string_view> kActionKeys = {"actionvalue"};

}  // namespace

// The battle passes over entries with other keys, while Check refuses them.
void Buffer_Resist::SetBuffInfo(std::shared_ptr<const xh::SkillBuff> skillBuff, int maxNum, float maxTime) {
  entries_ = buffs::ReadKeyed(skillBuff->Value, kResistKeys, false);
  IBuffer::SetBuffInfo(std::move(skillBuff), maxNum, maxTime);
}

// Entry calls this with 1 and exit with -1 over the same entries, so the changes cancel out. With
// "ad:0.1" and "ap:0.2" the first weight rises by 0.1 and the second by 0.2; a key listed twice
// adds up.
void Buffer_Resist::Apply(float sign) {
  for (const auto& e : entries_) {
    // Whatever is not "ad" goes to the spell weight, which holds only while kResistKeys has these
    // two keys. A third key needs its own case here.
    float& weight =
        e.key == "ad" ? Target->weightSet.BeDamageReduceWeight : Target->weightSet.BePowerDamageReduceWeight;
    weight += sign * e.value;
  }
}

void Buffer_Resist::OnEnter(Hero*, const BattleArgs&) { Apply(1); }

void Buffer_Resist::OnExit() { Apply(-1); }

void Buffer_Resist::Check(const xh::SkillBuff& entry) const {
  // Strict reading refuses foreign keys but accepts a list with no entries, so emptiness is tested
  // apart.
  if (buffs::ReadKeyed(entry.Value, kResistKeys, true).empty()) throw SkillError("减伤buff没有 ad 或 ap 参数");
}

void Buffer_Action::SetBuffInfo(std::shared_ptr<const xh::SkillBuff> skillBuff, int maxNum, float maxTime) {
  entries_ = buffs::ReadKeyed(skillBuff->Value, kActionKeys, false);
  IBuffer::SetBuffInfo(std::move(skillBuff), maxNum, maxTime);
}

// Nothing is pushed at entry; the bar moves only in OnTrigger.
void Buffer_Action::OnEnter(Hero*, const BattleArgs&) { buffs::CapHolderAndGiver(*this); }

// The push goes to the fighter handed in by the event, not to the holder, and without one nothing
// happens. Several entries are applied one after another.
void Buffer_Action::OnTrigger(Hero* sourceHero, const BattleArgs&) {
  if (!sourceHero) return;
  for (const auto& e : entries_) sourceHero->AddActionSilder(e.value);
}

void Buffer_Action::Check(const xh::SkillBuff& entry) const {
  if (buffs::ReadKeyed(entry.Value, kActionKeys, true).empty()) throw SkillError("行动条buff没有 actionvalue 参数");
}

}  // namespace xh
