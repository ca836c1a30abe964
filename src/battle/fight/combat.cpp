// Hurt, healing, revival, summons, removal and the end of a battle; the damage of one attack.
#include <algorithm>
#include <stdexcept>
#include <string>
#include <utility>

#include "battle/ai/ai.h"
#include "battle/buffs/buff_manager.h"
#include "battle/fight/command.h"
#include "battle/fight/fight_manager.h"
#include "battle/panels/battle_panels.h"
#include "battle/ports.h"
#include "battle/skills/skill_manager.h"
#include "core/global_data.h"
#include "core/rules/attributes.h"
#include "core/rules/combat.h"
#include "core/scene_jump.h"

namespace xh {

namespace {

constexpr Color kHealHp{0, 1, 0, 1}, kHealMp{0, 0, 1, 1};
constexpr int kInvulnerable = 5;

// An empty side counts as down too, so a side whose fighters have all been removed has lost.
bool AllDown(const std::vector<Hero*>& side) {
  return std::all_of(side.begin(), side.end(), [](const Hero* h) { return h->IsDie; });
}

// What one attack takes from both fighters. `weight` is the share of the damage that is cut; a
// negative one raises the damage.
struct DamageTerms {
  float through = 0, resist = 0, add = 0, weight = 0;
};

// Sets the source's penetration and bonus against the target's resistance. A reduction of 0.5 on
// the target and a bonus of 0.25 on the source leave a weight of 0.25. True damage keeps all four
// terms at 0.
DamageTerms TermsOf(Hero* source, Hero* target, AttackKind kind, bool fixed) {
  const auto s = EffectiveAttributes(source);
  const auto t = EffectiveAttributes(target);
  const WeightSet& ws = source->weightSet;
  const WeightSet& wt = target->weightSet;
  DamageTerms d;
  switch (kind) {
    case AttackKind::DefaultDamage:
      d = {float(s->DefaultDamage_Through), float(t->DefaultDamage_Resist), float(s->DefaultDamage_Add),
           wt.BeDamageReduceWeight - ws.BeDamageAddWeight};
      break;
    case AttackKind::PowerDamage:
      d = {float(s->PowerDamage_Through), float(t->PowerDamage_Resist), float(s->PowerDamage_Add),
           wt.BePowerDamageReduceWeight - ws.BePowerDamageAddWeight};
      break;
    case AttackKind::TrueDamage:
      break;
  }
  // Fixed damage ignores the weights only; penetration, resistance and the added bonus still
  // count.
  if (fixed) d.weight = 0;
  return d;
}

// Being invulnerable means carrying the buff with this id; without a BuffManager nobody is.
bool Invulnerable(Hero* target) {
  return BuffManager::Instance && BuffManager::Instance->GetBufferFromHero(target, kInvulnerable) != nullptr;
}

/// The whole damage computation; `violent` is null for the short form, which never rolls for a critical hit.
Command_AttackResult Damage(Hero* source, Hero* target, AttackKind kind, bool fixed, int damageValue, float pass,
                            const float* violent, float violentEffect) {
  const DamageTerms d = TermsOf(source, target, kind, fixed);
  const float base = NumericalCalculation::GetBeDamageResult(float(damageValue), d.add, d.through + pass,
                                                             source->HeroInfo->Level, d.resist);
  Command_AttackResult r;
  // Returns before the critical roll, so the result carries the fail reason and neither a value
  // nor a success.
  if (Invulnerable(target)) {
    r.failResult = FailResult::invalid;
    return r;
  }
  float v = base;
  if (violent) {
    const auto s = EffectiveAttributes(source);
    if (NumericalCalculation::GetViolentResult(s->ViolentAttack_P + *violent)) {
      r.SuccessResult = SuccessResult::violent_attack;
      // The critical effect is a percentage: a base of 80 with 150 in total gives 120. A weight of
      // 0.25 then brings the final value to 90. The number is truncated at both steps, so swapping
      // them could change the result.
      v = float(AttrCalculate::Truncate(base * (s->ViolentAttack_E + violentEffect) / 100));
    }
  }
  r.Value = AttrCalculate::Truncate((1 - d.weight) * v);
  r.Result = true;
  return r;
}

}  // namespace

// ---- Damage ----

Command_AttackResult Command::Damage_Command(Hero* Source, Hero* Target, AttackKind attackKind, bool Fixed,
                                             int damageValue) {
  return Damage(Source, Target, attackKind, Fixed, damageValue, 0, nullptr, 0);
}

// The long form adds the attack's own penetration, critical chance and critical effect to those of
// the source.
Command_AttackResult Command::Damage_Command(Hero* Source, Hero* Target, AttackKind attackKind, bool Fixed,
                                             int damageValue, int, bool, float violent, float violentEffect,
                                             float passWeight) {
  return Damage(Source, Target, attackKind, Fixed, damageValue, passWeight, &violent, violentEffect);
}

void Command::ReHp(Hero* hero, float value, bool isPercent) {
  // A percent value is a fraction of the effective maximum, buffs included, and not of the
  // record's plain MaxHp.
  if (isPercent) value = float(EffectiveAttributes(hero)->MaxHp) * value;
  FightManager::Instance->HealHero(hero, AttrCalculate::Truncate(value));
}

void Command::ReMp(Hero* hero, float value, bool isPercent) {
  if (isPercent) value = float(EffectiveAttributes(hero)->MaxMp) * value;
  FightManager::Instance->HealHeroMp(hero, AttrCalculate::Truncate(value));
}

// ---- Hurt, healing, revival ----

void FightManager::SetHeroGetHurt(Hero* attacker, Hero* target, int value) {
  // The value is final here; weights and resistance belong to the damage computation before it. A
  // hit of 50 on 30 HP leaves -20, which is what the kill handlers find.
  target->HeroInfo->CurrentHp -= value;
  if (target->HeroInfo->CurrentHp > 0) return;
  // The kill is announced before the target is marked dead. FightOver comes last because it judges
  // the sides by IsDie.
  OnKill(attacker, target, BattleArgs{});
  // A summon is known by the "call_" that AddHeroInFighting puts in its object's name, so the two
  // must change together.
  if (target->object().name().find("call_") != std::string::npos) {
    CallObjDie(target);
  } else {
    target->SetDie(true);
  }
  FightOver();
}

// Marks the summon dead and queues it once for removal, leaving the side lists untouched at this
// point.
void FightManager::CallObjDie(Hero* hero) {
  hero->SetDie(true);
  if (std::find(RemoveHeroList.begin(), RemoveHeroList.end(), hero) == RemoveHeroList.end())
    RemoveHeroList.push_back(hero);
}

void FightManager::HealHero(Hero* target, int value) {
  // The heal weight scales the amount: 100 at a weight of 0.5 restores 50. The floating text shows
  // that 50 even if the cap then cuts it.
  const int amount = AttrCalculate::Truncate(float(value) * target->weightSet.HealWeight);
  target->HeroInfo->CurrentHp += amount;
  const int max = EffectiveAttributes(target)->MaxHp;
  if (target->HeroInfo->CurrentHp > max) target->HeroInfo->CurrentHp = max;
  target->ShowTextHub(std::to_string(amount), target->ScreenPosition(), 3, kHealHp, TextHudType::fly);
  BattleArgs args;
  // Listeners get the amount before the weight and the cap, 100 in that example.
  args.amount = value;
  onHeal(target, args);
}

// Unlike HP, MP takes no heal weight and raises no heal event.
void FightManager::HealHeroMp(Hero* target, int value) {
  target->HeroInfo->CurrentMp += value;
  const int max = EffectiveAttributes(target)->MaxMp;
  if (target->HeroInfo->CurrentMp > max) target->HeroInfo->CurrentMp = max;
  target->ShowTextHub(std::to_string(value), target->ScreenPosition(), 3, kHealMp, TextHudType::fly);
}

// Restores the halos of the hero's passive skills; the skills themselves are not executed again.
void FightManager::ReviveHero(Hero* hero) {
  for (const auto& s : *hero->HeroInfo->Skills) {
    const auto skill = SkillManager::GetSkill(s->Id);
    if (skill && skill->Property.SkillType == SkillType::passive) AddSkillBuffHaloFromSkill(hero, *s);
  }
  hero->refresh();
}

void FightManager::AddSkillBuffHaloFromSkill(Hero* hero, const SimpleSkill& sskill) {
  const auto skill = SkillManager::GetSkill(sskill.Id);
  if (!skill || !BuffManager::Instance) return;
  // Only halos are added, other buffs of the skill are passed over. The pointer refers to an
  // element inside the skill but shares the skill's ownership, so the skill lives as long as the
  // halo does.
  for (const SkillBuff& b : skill->Effect.SkillBuffs)
    if (b.BuffTarget == SkillBuffTarget::halo_workForMyteam || b.BuffTarget == SkillBuffTarget::halo_workForEnemyTeam)
      BuffManager::Instance->AddHalo(hero, std::shared_ptr<const SkillBuff>(skill, &b), skill);
}

// ---- Summons and removal ----

Hero* FightManager::AddHeroInFighting(std::shared_ptr<xh::HeroInfo> heroinfo, Hero* source, int maxnum) {
  if (!heroinfo) throw std::invalid_argument("召唤的人物为空");
  if (maxnum < 1) throw std::invalid_argument("“" + heroinfo->Name + "”的召唤上限应至少为 1");
  // The summoner decides both the grid and the list, which must belong to the same side.
  const bool mine = IsTeammate(source);
  BlankFight& grid = mine ? *MyTeam : *EnemyTeam;
  std::vector<Hero*>& side = mine ? HeroList : HeroList2;
  const std::string name = "call_" + heroinfo->Name;

  // Copies are counted by object name over the whole grid, so the limit is shared by every
  // summoner of that side.
  std::vector<Hero*> copies;
  for (Hero* h : grid.StandingHeroes())
    if (h->object().name() == name) copies.push_back(h);
  if (int(copies.size()) >= maxnum) {
    // The weakest goes; on a tie the first in the grid's order.
    Hero* weakest = *std::min_element(copies.begin(), copies.end(), [](const Hero* a, const Hero* b) {
      return a->HeroInfo->CurrentHp < b->HeroInfo->CurrentHp;
    });
    // With a limit of 2 and copies at 40 and 15 HP, the one at 15 goes. This happens before
    // PutHero, so that its cells can be used by the newcomer.
    RemoveHeroInFighting(weakest);
  }

  // A summon counts its own cooldowns.
  auto own = std::make_shared<SkillList>();
  for (const auto& s : *heroinfo->Skills)
    if (s) own->push_back(std::make_shared<SimpleSkill>(*s));
  // Replaces the list on the record that was passed in, so the caller sees the change as well.
  heroinfo->Skills = own;

  Hero* hero = grid.PutHero(heroinfo);
  hero->ai = GetAI(*heroinfo);
  side.push_back(hero);
  hero->object().SetName(name);

  // The newcomer's passives are part of its set-up, like those of the fighters at the start: they count against
  // no turn, so one that is over at once cannot end the turn that summoned it before its own skill has begun.
  Hero* saved = CurrHero;
  const Turn during = std::exchange(turn_, Turn{});
  CurrHero = hero;
  try {
    // Loops over a copy, so a passive that changes the record's skill list cannot upset the
    // iteration.
    const SkillList skills = *heroinfo->Skills;
    for (const auto& s : skills) {
      const auto skill = SkillManager::GetSkill(s->Id);
      if (skill && skill->Property.SkillType == SkillType::passive) TryExecuteSkill(s);
    }
    hero->refresh();
  } catch (...) {
    // Also restored when a passive throws; otherwise the battle would go on with the newcomer as
    // current hero and a blank turn.
    CurrHero = saved;
    turn_ = during;
    throw;
  }
  CurrHero = saved;
  turn_ = during;
  return hero;
}

void FightManager::RemoveHeroInFighting(Hero* hero) {
  if (!hero || hero->Removed) return;
  // Set before any clean-up, so a repeated or nested call returns at once.
  hero->Removed = true;
  if (BuffManager::Instance) {
    BuffManager::Instance->RemoveHaloFromHero(hero);
    BuffManager::Instance->RemoveHeroRelatBuff_RemoveHero(hero);
  }
  if (BuffHelper::Instance) BuffHelper::Instance->RemoveHeroAttrBuff(hero);
  // Looked up while the hero is still in its side's list.
  BlankFight& grid = GridOf(hero);
  for (auto* list : {&HeroList, &HeroList2, &InSkillArea})
    list->erase(std::remove(list->begin(), list->end(), hero), list->end());
  // The object is parked and hidden, not destroyed here, so pointers still held by a running
  // action stay usable.
  hero->object().SetParent(Removed.get());
  hero->object().SetShown(false);
  grid.InitPutBlank();
}

// ---- The end ----

void FightManager::FightOver() {
  if (returned_) return;
  const bool lost = AllDown(HeroList);
  const bool won = AllDown(HeroList2);
  // Both sides down in one action is a win, whichever fell first: a loss can still become a win while the
  // action that decided it finishes, never the other way round.
  if (lost && !decided_) FightFasle();
  // FightWin runs only while the result is false, so a battle has to begin with it false.
  if (won && !GlobalData::FightResult) FightWin();
}

void FightManager::FightFasle() {
  GlobalData::FightResult = false;
  StartEnd();
}

void FightManager::FightWin() {
  GlobalData::FightResult = true;
  StartEnd();
}

void FightManager::StartEnd() {
  decided_ = true;
  // The end routine starts once. When a loss turns into a win, the routine already running shows
  // the new result.
  if (ending_) return;
  ending_ = true;
  StartRoutine(FightOver_IE());
}

Routine FightManager::FightOver_IE() {
  ActionClear();
  GlobalData::ActionPause = true;
  if (Mask) Mask->SetShown(true);
  // The result may still change during this second, which is why the panel is updated after the
  // wait.
  co_await Seconds(1);
  if (OverPanel) {
    // The result is written before the panel shows, so that no frame shows the wrong one.
    if (auto* over = OverPanel->GetComponent<FightOverPanel>()) over->Update();
    OverPanel->SetShown(true);
  }
}

void FightManager::OnClick_overPanel() { ReturnToScene(); }

// Fleeing is recorded as a loss and skips the end routine with its pause and panel.
void FightManager::FightFalseImpluse() {
  GlobalData::FightResult = false;
  decided_ = true;
  ReturnToScene();
}

void FightManager::ReturnToScene() {
  if (returned_) return;
  // Set before the jump, so a second click or a later FightOver cannot leave the battle twice.
  returned_ = true;
  SceneJump::Instance().JumpToScene(SceneName::Scene);
  if (BattlePorts::BattleOver) BattlePorts::BattleOver();
}

}  // namespace xh
