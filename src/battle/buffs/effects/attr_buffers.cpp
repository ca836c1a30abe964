// The buffs that act through the attribute modifiers: the attribute change (with its worn-sword condition), the
// slow, the war machine's mark, and the declared but unbuilt attack-damage type.
#include "battle/buffs/buff_manager.h"
#include "battle/buffs/effects/buffers.h"
#include "battle/fight/hero.h"
#include "items/knapsack.h"
#include "platform/io/log.h"

namespace xh {
namespace {

constexpr std::string_view kSword = "sword";

bool WearsSword(const Hero& hero) {
  // A null list counts as nothing worn.
  if (!hero.HeroInfo->Weapon) return false;
  for (const ItemSimpleInfo& worn : *hero.HeroInfo->Weapon) {
    const auto item = Knapsack::GetItemById(worn.id);
    // The type check must come first: the static_cast is valid only for an item that really is a
    // weapon.
    if (item && item->ItemType == ItemType::Weapon && static_cast<const Weapon&>(*item).WeaponType == WeaponType::Sword)
      return true;
  }
  return false;
}

/// Adds the entry's modifier to the holder, or takes it back with `sign` -1.
void AddModifier(const IBuffer& buff, float sign) {
  if (!BuffHelper::Instance) return;
  const xh::SkillBuff& e = *buff.SkillBuff;
  // Taking back adds the negative to the same sum, so other buffs' shares stay. The amount comes
  // from the entry, not from CurrNum, so one exit undoes one enter even if the count has grown.
  BuffHelper::Instance->AddAttr(buff.Target, e.BuffAddAttrType, e.BuffAddType, sign * e.BuffAddValue);
}

void NeedsAttribute(const xh::SkillBuff& entry) {
  if (entry.BuffAddAttrType == AttrType::None) throw SkillError("属性buff没有要改的属性（BuffAddAttrType）");
}

}  // namespace

void Buffer_AttrChange::SetBuffInfo(std::shared_ptr<const xh::SkillBuff> skillBuff, int maxNum, float maxTime) {
  swords_ = 0;
  // Counted before `skillBuff` is moved into the base call. Only the first field is compared, so
  // "sword:1" would count as well, while Check accepts just the bare word.
  for (const std::string& entry : skillBuff->Value)
    if (buffs::FieldsOf(entry)[0] == kSword) ++swords_;
  IBuffer::SetBuffInfo(std::move(skillBuff), maxNum, maxTime);
}

bool Buffer_AttrChange::meetConduction() {
  // The answer is stored because OnExit relies on it: changing weapons later neither adds nor
  // removes the modifier. Calling this again while the buff is active could make the exit differ
  // from the enter.
  isadd = swords_ == 0 || WearsSword(*Target);
  return isadd;
}

// When the condition fails, the buff is marked as ended at once; the fixed step then removes it,
// and OnExit has nothing to take back.
void Buffer_AttrChange::OnEnter(Hero*, const BattleArgs&) {
  log::Debug("属性buff添加");
  if (meetConduction())
    AddModifier(*this, 1);
  else
    IsOver = true;
}

void Buffer_AttrChange::OnExit() {
  log::Debug("属性buff移除");
  if (isadd) AddModifier(*this, -1);
}

void Buffer_AttrChange::Check(const xh::SkillBuff& entry) const {
  NeedsAttribute(entry);
  for (const std::string& e : entry.Value)
    if (e != kSword) throw SkillError("属性buff参数“" + e + "”不认识（只有 sword）");
}

void Buffer_Slow::OnEnter(Hero*, const BattleArgs&) {
  buffs::CapHolderAndGiver(*this);
  AddModifier(*this, 1);
}

void Buffer_Slow::OnExit() { AddModifier(*this, -1); }

void Buffer_Slow::Check(const xh::SkillBuff& entry) const { NeedsAttribute(entry); }

void Buffer_MohistGaoDa::OnEnter(Hero*, const BattleArgs&) { buffs::CapHolderAndGiver(*this); }

void Buffer_AttackDamage::SetBuffInfo(std::shared_ptr<const xh::SkillBuff>, int, float) { throw SkillError("未实现"); }

void Buffer_AttackDamage::OnTrigger(Hero*, const BattleArgs&) { throw SkillError("未实现"); }

void Buffer_AttackDamage::Check(const xh::SkillBuff&) const { throw SkillError("未实现"); }

}  // namespace xh
