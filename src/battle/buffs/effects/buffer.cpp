// The effect objects' shared members, the factory and the small services every class uses.
#include <functional>

#include "battle/buffs/buff_manager.h"
#include "battle/buffs/effects/buffers.h"
#include "battle/fight/hero.h"
#include "battle/panels/battle_panels.h"
#include "core/rules/timer.h"
#include "platform/io/log.h"
#include "platform/widgets/theme.h"

namespace xh {

// Classes that read the parameter list do so before handing their pointer on to this function by
// move; after that move their own pointer is null and the list can no longer be reached through
// it.
void IBuffer::SetBuffInfo(std::shared_ptr<const xh::SkillBuff> skillBuff, int maxNum, float maxTime) {
  SkillBuff = std::move(skillBuff);
  MaxNum = maxNum;
  MaxTime = maxTime;
}

// A lasting buff never loses a stack here; a class that must end or act regardless, as the stun
// does, overrides this.
void IBuffer::OnUpdate() {
  if (!Forever) CountDown();
}

// Takes one stack per period and marks the buff over when none is left; the exit is not called
// from here. With 3 stacks, a MaxTime of 2 and OverTime at 10, steps at 10, 12 and 14 leave 2, 1
// and 0 stacks.
void IBuffer::CountDown(std::string_view endTrace) {
  const double now = Timer::time();
  if (now < OverTime) return;
  CurrNum -= 1;
  // The next period runs from now, not from the old OverTime, so after a long pause the stacks
  // still go one period at a time instead of all at once.
  OverTime = now + MaxTime;
  if (CurrNum > 0) return;
  log::Debug(endTrace.empty() ? "buff:" + (Def ? Def->Name : std::string()) + "结束" : std::string(endTrace));
  IsOver = true;
}

namespace {

// Gives every class a maker of the same signature, so that plain function pointers can stand in
// one table.
template <class T>
std::unique_ptr<IBuffer> Make() {
  return std::make_unique<T>();
}

/// By effect type; null where no effect object is made (None, and the heal-base-hurt type, which is no effect).
constexpr std::unique_ptr<IBuffer> (*kMakers[])() = {
    nullptr,                             // None
    Make<Buffer_Vertigo>,                // 1
    Make<Buffer_Silence>,                // 2
    Make<Buffer_AttrChange>,             // 3
    Make<Buffer_AttackDamage>,           // 4
    Make<Buffer_multipleDamage_hurt>,    // 5
    Make<Buffer_multipleDamage_poison>,  // 6
    Make<Buffer_God>,                    // 7
    Make<Buffer_Slow>,                   // 8
    Make<Buffer_SkillChange>,            // 9
    Make<Buffer_MohistGaoDa>,            // 10
    Make<Buffer_HealUp>,                 // 11
    Make<Buffer_AttractHate>,            // 12
    Make<Buffer_BuffChange>,             // 13
    Make<Buffer_Hp>,                     // 14
    Make<Buffer_Mp>,                     // 15
    Make<Buffer_WaitToDo>,               // 16
    nullptr,                             // 17 Buffer_HealBaseHurt
    Make<Buffer_OnUseSkill>,             // 18
    Make<Buffer_ShareHeal>,              // 19
    Make<Buffer_Resist>,                 // 20
    Make<Buffer_Action>,                 // 21
};
// A type added without its row stops the build. Only the length is tested: the order of the rows
// must follow the numeric values of the types.
static_assert(std::size(kMakers) == kEffectTypeMax + 1);

}  // namespace

// The range is tested before the table is indexed. The result is null for a number outside the
// table and for the empty rows 0 and 17, so callers must test it.
std::unique_ptr<IBuffer> MakeBuffer(EffectType type) {
  const int i = static_cast<int>(type);
  if (i < 0 || i > kEffectTypeMax || !kMakers[i]) return nullptr;
  return kMakers[i]();
}

// Builds an entry for a buff known only by its id. The caller chooses time and permanence; the
// remaining fields keep the defaults of SkillBuff.
std::shared_ptr<xh::SkillBuff> EntryById(int buffid, float time, bool forever) {
  auto entry = std::make_shared<xh::SkillBuff>();
  entry->Buff = buffid;
  entry->BuffTime = time;
  entry->BuffNum = 0;
  entry->Forever = forever;
  entry->CanClear = false;
  return entry;
}

namespace buffs {

void ShowText(Hero* hero, const std::string& message, std::string_view colour) {
  if (!hero) return;
  hero->ShowTextHub(message, hero->ScreenPosition(), 3, Theme::Get(colour), TextHudType::fly);
}

void BattleLog(Hero* hero, const std::string& message) {
  if (hero && FightMessage::Instance) FightMessage::Instance->AddMessage(hero->HeroInfo->Name + message);
}

// Without a fight manager the answer is false, so a "gameobject" condition fails then while a
// "nogameobject" condition holds.
bool GridHas(Hero* hero, std::string_view name) {
  if (!hero || !FightManager::Instance) return false;
  return FightManager::Instance->GridOf(hero).object().FindDeep(name) != nullptr;
}

// The returned attributes are dropped on purpose: the calls are made for the caps they leave
// behind. Either fighter may be missing.
void CapHolderAndGiver(const IBuffer& buff) {
  if (buff.Target) EffectiveAttributes(buff.Target);
  if (buff.From) EffectiveAttributes(buff.From);
}

}  // namespace buffs
}  // namespace xh
