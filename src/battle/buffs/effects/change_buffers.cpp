// The buffs that act on the battle itself while their conditions hold: they swap skills, keep buffs given or
// taken away, cast skills on the holder (also after its fall), or cast a skill a second time.
#include <algorithm>

#include "battle/buffs/buff_manager.h"
#include "battle/buffs/effects/buffers.h"
#include "battle/fight/hero.h"
#include "battle/skills/skill_manager.h"
#include "platform/io/log.h"
#include "platform/io/random.h"

namespace xh {
namespace {

using buffs::StepArg;
using buffs::StepKind;
using buffs::StepRole;

const std::vector<StepKind> kSkillChangeSteps = {{StepRole::Condition, "gameobject", StepArg::Name},
                                                 {StepRole::Condition, "skill", StepArg::Id},
                                                 {StepRole::Condition, "buff", StepArg::Id},
                                                 {StepRole::Result, "skill", StepArg::Id},
                                                 {StepRole::Result, "cskill", StepArg::IdPair}};
const std::vector<StepKind> kBuffChangeSteps = {{StepRole::Condition, "gameobject", StepArg::Name},
                                                {StepRole::Condition, "nogameobject", StepArg::Name},
                                                {StepRole::Result, "addbuff", StepArg::Id},
                                                {StepRole::Result, "removebuff", StepArg::Id}};
const std::vector<StepKind> kWaitToDoSteps = {{StepRole::Condition, "die", StepArg::None},
                                              {StepRole::Result, "skill", StepArg::Id}};

bool Is(const buffs::Step& s, StepRole role, std::string_view kind) { return s.role == role && s.kind == kind; }

bool Has(Hero* hero, int skillId) {
  return SkillManager::Instance && SkillManager::Instance->HeroHaveSkillOrNot(hero, skillId);
}

/// Gives the skill at its definition's level with no cooldown; an id without definition gives nothing.
void Give(Hero* hero, int skillId) {
  if (!SkillManager::Instance) return;
  const auto def = SkillManager::GetSkill(skillId);
  if (!def) return;
  SkillManager::Instance->SetHeroHaveSkill(hero,
                                           std::make_shared<SimpleSkill>(def->Property.Id, def->Property.Level, 0));
}

void Take(Hero* hero, int skillId) {
  if (SkillManager::Instance) SkillManager::Instance->SetHeroReduceSkill(hero, skillId);
}

IBuffer* Held(Hero* hero, int buffId) {
  return BuffManager::Instance ? BuffManager::Instance->GetBufferFromHero(hero, buffId) : nullptr;
}

/// A lasting buff by id; an id without definition gives nothing.
void GiveBuff(Hero* from, Hero* to, int buffId) {
  if (BuffManager::Instance) BuffManager::Instance->SetHeroGetBuff_Simple(from, to, buffId);
}

/// Takes a buff away with its exit: a stun taken away must not leave its holder standing still, nor a buff
/// that changed an attribute leave the change behind.
void TakeBuff(Hero* hero, IBuffer* buff) {
  if (!BuffManager::Instance) return;
  buff->OnExit();
  BuffManager::Instance->RemoveHeroBuff(hero, buff);
}

}  // namespace

void Buffer_SkillChange::SetBuffInfo(std::shared_ptr<const xh::SkillBuff> skillBuff, int maxNum, float maxTime) {
  steps_ = buffs::ReadSteps(skillBuff->Value, kSkillChangeSteps, false);
  IBuffer::SetBuffInfo(std::move(skillBuff), maxNum, maxTime);
}

void Buffer_SkillChange::OnTrigger(Hero*, const BattleArgs&) {
  for (const buffs::Step& s : steps_) {
    if (Is(s, StepRole::Condition, "gameobject") && !buffs::GridHas(Target, s.name)) return over();
    if (Is(s, StepRole::Condition, "skill") && !Has(Target, s.id)) {
      log::Debug("不存在");
      return over();
    }
    if (Is(s, StepRole::Condition, "buff") && !Held(Target, s.id)) return over();
    if (s.role != StepRole::Result) continue;
    log::Debug(s.kind);
    if (s.kind == "skill") {
      if (Has(Target, s.id)) return;
      Give(Target, s.id);
    } else if (Has(Target, s.id)) {  // cskill: a becomes b
      Take(Target, s.id);
      if (!Has(Target, s.id2)) Give(Target, s.id2);
    }
  }
}

void Buffer_SkillChange::over() {
  for (const buffs::Step& s : steps_) {
    if (Is(s, StepRole::Result, "skill")) {
      if (Has(Target, s.id)) Take(Target, s.id);
    } else if (Is(s, StepRole::Result, "cskill")) {
      if (!Has(Target, s.id)) Give(Target, s.id);
      if (Has(Target, s.id2)) Take(Target, s.id2);
    }
  }
}

void Buffer_SkillChange::Check(const xh::SkillBuff& entry) const {
  buffs::ReadSteps(entry.Value, kSkillChangeSteps, true);
}

BuffReferences Buffer_SkillChange::References(const xh::SkillBuff& entry) const {
  BuffReferences refs;
  for (const buffs::Step& s : buffs::ReadSteps(entry.Value, kSkillChangeSteps, false)) {
    if (s.kind == "gameobject") continue;
    if (Is(s, StepRole::Condition, "buff")) {
      refs.buffs.push_back(s.id);
      continue;
    }
    refs.skills.push_back(s.id);
    if (s.kind == "cskill") refs.skills.push_back(s.id2);
  }
  return refs;
}

void Buffer_BuffChange::SetBuffInfo(std::shared_ptr<const xh::SkillBuff> skillBuff, int maxNum, float maxTime) {
  steps_ = buffs::ReadSteps(skillBuff->Value, kBuffChangeSteps, false);
  IBuffer::SetBuffInfo(std::move(skillBuff), maxNum, maxTime);
}

void Buffer_BuffChange::OnEnter(Hero*, const BattleArgs&) { buffs::CapHolderAndGiver(*this); }

void Buffer_BuffChange::OnUpdate() {
  for (const buffs::Step& s : steps_) {
    // While a condition fails the results stay undone and the buff does not count down.
    if (Is(s, StepRole::Condition, "gameobject") && !buffs::GridHas(Target, s.name)) return over();
    if (Is(s, StepRole::Condition, "nogameobject") && buffs::GridHas(Target, s.name)) return over();
    if (Is(s, StepRole::Result, "addbuff") && !Held(Target, s.id)) GiveBuff(From, Target, s.id);
    if (Is(s, StepRole::Result, "removebuff"))
      if (IBuffer* b = Held(Target, s.id)) TakeBuff(Target, b);
  }
  IBuffer::OnUpdate();
}

void Buffer_BuffChange::over() {
  for (const buffs::Step& s : steps_) {
    if (Is(s, StepRole::Result, "addbuff")) {
      if (IBuffer* b = Held(Target, s.id)) TakeBuff(Target, b);
    } else if (Is(s, StepRole::Result, "removebuff") && !Held(Target, s.id)) {
      GiveBuff(Target, Target, s.id);
    }
  }
}

void Buffer_BuffChange::Check(const xh::SkillBuff& entry) const {
  buffs::ReadSteps(entry.Value, kBuffChangeSteps, true);
}

BuffReferences Buffer_BuffChange::References(const xh::SkillBuff& entry) const {
  // A buff taken away comes back by id when a condition fails, so both kinds must be givable by id.
  BuffReferences refs;
  for (const buffs::Step& s : buffs::ReadSteps(entry.Value, kBuffChangeSteps, false))
    if (s.role == StepRole::Result) refs.givenBuffs.push_back(s.id);
  return refs;
}

void Buffer_WaitToDo::SetBuffInfo(std::shared_ptr<const xh::SkillBuff> skillBuff, int maxNum, float maxTime) {
  steps_ = buffs::ReadSteps(skillBuff->Value, kWaitToDoSteps, false);
  IBuffer::SetBuffInfo(std::move(skillBuff), maxNum, maxTime);
}

void Buffer_WaitToDo::OnUpdate() {
  if (IsOver) return;
  for (const buffs::Step& s : steps_) {
    if (s.role == StepRole::Condition) {
      if (!Target->IsDie) return;
      IsOver = true;
    } else if (SkillManager::Instance) {
      SkillManager::Instance->ExecuteSimpleSkill_In(From, {Target}, s.id);
    }
  }
  IBuffer::OnUpdate();
}

void Buffer_WaitToDo::Check(const xh::SkillBuff& entry) const { buffs::ReadSteps(entry.Value, kWaitToDoSteps, true); }

BuffReferences Buffer_WaitToDo::References(const xh::SkillBuff& entry) const {
  BuffReferences refs;
  for (const buffs::Step& s : buffs::ReadSteps(entry.Value, kWaitToDoSteps, false))
    if (s.role == StepRole::Result) refs.skills.push_back(s.id);
  return refs;
}

void Buffer_OnUseSkill::SetBuffInfo(std::shared_ptr<const xh::SkillBuff> skillBuff, int maxNum, float maxTime) {
  chance_ = buffs::FirstInt(skillBuff->Value);
  IBuffer::SetBuffInfo(std::move(skillBuff), maxNum, maxTime);
}

void Buffer_OnUseSkill::OnTrigger(Hero* sourceHero, const BattleArgs& ps) {
  if (beUsed) {
    beUsed = false;
    return;
  }
  if (!ps.skill || std::find(skillids.begin(), skillids.end(), ps.skill->Id) == skillids.end()) return;
  if (Random::Range(0, 101) >= chance_ || !SkillManager::Instance) return;
  // A second cast is paid like the first; one the caster can no longer pay does not happen.
  if (!SkillManager::Instance->SatSkillNeed(sourceHero, *ps.skill)) return;
  beUsed = true;
  SkillManager::Instance->ExecuteSkill(ps.skill, sourceHero, ps.targets, ps.cells);
}

void Buffer_OnUseSkill::Check(const xh::SkillBuff& entry) const { buffs::FirstInt(entry.Value); }

}  // namespace xh
