/*
 * Carries one use of a skill from its cost to the end of its execution. Execute opens an execution
 * on the fight manager, lets Announce pay, roll and raise the events, starts the routine that runs
 * the timed effect steps, and then hands out buffs and halos. The routine closes the execution
 * once its waits and the banner are over. Execute does not test whether the cost can be met, so
 * callers have to ask TryExecuteSkill first.
 */
#include "battle/skills/skill_manager.h"

#include <algorithm>

#include "battle/buffs/buff_manager.h"
#include "battle/fight/fight_manager.h"
#include "battle/fight/hero.h"
#include "battle/skills/effects/effect_feedback.h"
#include "battle/skills/skill_need.h"
#include "core/global_data.h"
#include "core/registries/heroes.h"
#include "core/rules/combat.h"
#include "items/knapsack.h"
#include "platform/io/log.h"
#include "platform/io/random.h"
#include "platform/scene/engine.h"

namespace xh {
namespace {

// A HitRate equal to this keeps the target even when the roll in Announce fails. The test is for
// equality, so a rate of 100 is still subject to the roll.
constexpr int kNeverMisses = 101;
/// An active skill's steps take at least this long, so that its banner and numbers can be read.
constexpr float kActiveSkillSeconds = 0.6f;

/// Only fighters of the player's team pay items, from the player character's bag.
bool PaysItems(const Hero* hero) {
  const auto& team = GlobalData::Data.Heros;
  return std::find(team.begin(), team.end(), hero->HeroInfo->Id) != team.end();
}

SkillNeed NeedOf(const Skill& skill) {
  return SkillNeed::Parse(skill.Property.Need, "技能 " + std::to_string(skill.Property.Id));
}

// Skills of the other target kinds, those covering both sides included, keep all their targets
// without a roll.
bool RollsToHit(SkillTarget t) { return t == SkillTarget::enemy || t == SkillTarget::allenemy; }

}  // namespace

void SkillToast::Toast(const std::string& message) {
  if (message_Text) message_Text->SetText(message);
  if (animation) animation->Play("ShowMessage");
}

// Without an animation the banner counts as ended; otherwise IE_ExecuteSkill would wait for it
// forever.
bool SkillToast::PlayEnd() const { return !animation || !animation->IsPlaying(); }

void SkillToast::Describe(TypeBuilder<SkillToast>& t) {
  t.Ref("message_Text", &SkillToast::message_Text);
  t.Ref("animation", &SkillToast::animation);
}

std::shared_ptr<Skill> SkillManager::GetSkill(int skillId) { return SkillInfo::GetSkillById(skillId); }

// Tests without paying, and fails for an unknown skill. With "Mp:20#Item:54", a fighter outside
// the player's team who has 20 MP passes, because the item entry is skipped for him.
bool SkillManager::SatSkillNeed(Hero* hero, const SimpleSkill& simpleSkill) const {
  const auto skill = GetSkill(simpleSkill.Id);
  if (!skill) return false;
  for (const SkillNeed::Entry& e : NeedOf(*skill).Entries) {
    switch (e.kind) {
      case SkillNeed::Kind::Mp:
        if (hero->HeroInfo->CurrentMp < e.amount) return false;
        break;
      case SkillNeed::Kind::Item:
        if (PaysItems(hero)) {
          const auto player = PlayerHero();
          if (!player || !Knapsack::JudgeHeroHaveItemOrNot(*player, e.amount, 1)) return false;
        }
        break;
      case SkillNeed::Kind::Body: {
        // The search relies on GetEnemys, taken from the caster's view, still listing the fallen.
        const auto& others = FightManager::Instance->GetEnemys(hero);
        if (std::none_of(others.begin(), others.end(), [](const Hero* h) { return h->IsDie; })) return false;
        break;
      }
      case SkillNeed::Kind::Other:
        break;
    }
  }
  return true;
}

// Follows the same entries as SatSkillNeed but does not test them again, so a new kind of cost has
// to be added to both switches.
bool SkillManager::DoSkillNeed(Hero* hero, const SimpleSkill& simpleSkill) {
  const auto skill = GetSkill(simpleSkill.Id);
  if (!skill) return true;
  for (const SkillNeed::Entry& e : NeedOf(*skill).Entries) {
    switch (e.kind) {
      case SkillNeed::Kind::Mp:
        hero->HeroInfo->CurrentMp -= e.amount;
        break;
      case SkillNeed::Kind::Item:
        if (PaysItems(hero))
          if (const auto player = PlayerHero()) Knapsack::RemoveItem(*player, e.amount, -1, 1);
        break;
      case SkillNeed::Kind::Body: {
        const auto& others = FightManager::Instance->GetEnemys(hero);
        // One body pays one entry: the first dead fighter in list order is taken out of the fight.
        const auto body = std::find_if(others.begin(), others.end(), [](const Hero* h) { return h->IsDie; });
        if (body != others.end()) FightManager::Instance->RemoveHeroInFighting(*body);
        break;
      }
      case SkillNeed::Kind::Other:
        break;
    }
  }
  return true;
}

bool SkillManager::TryExecuteSkill(Hero* hero, const SimpleSkill& sskill) const { return SatSkillNeed(hero, sskill); }

void SkillManager::ExecuteSkill(std::shared_ptr<SimpleSkill> sskill, Hero* hero, std::vector<Hero*> Targets,
                                Cells pots) {
  Execute(std::move(sskill), hero, std::move(Targets), pots, false);
}

void SkillManager::ExecuteSimpleSkill(Hero* Source, std::vector<Hero*> Targets, int skillId) {
  const std::vector<BlankObj> none;
  Execute(std::make_shared<SimpleSkill>(skillId, 1, 0), Source, std::move(Targets), &none, false);
}

void SkillManager::ExecuteSimpleSkill_In(Hero* Source, std::vector<Hero*> Targets, int skillId) {
  const std::vector<BlankObj> none;
  Execute(std::make_shared<SimpleSkill>(skillId, 1, 0), Source, std::move(Targets), &none, true);
}

std::vector<Hero*> SkillManager::Announce(const Skill& skill, const std::shared_ptr<SimpleSkill>& sskill, Hero* hero,
                                          const std::vector<Hero*>& targets, Cells pots) {
  // Cost and cooldown come before the hit rolls, so a skill that misses every target is still paid
  // for.
  DoSkillNeed(hero, *sskill);
  const SkillProperty& prop = skill.Property;
  // This writes into the caller's shared object: a skill passed from a fighter's own list shows
  // its cooldown there, while the temporary one made by ExecuteSimpleSkill is simply discarded.
  sskill->CD = prop.CD;

  std::string line = hero->HeroInfo->Name;
  if (prop.SkillType == SkillType::active) {
    line += " 对 ";
    // Built before the rolls, so the log line also names the targets that go on to dodge.
    for (const Hero* t : targets) line += t->HeroInfo->Name + " ";
    line += "使用了" + prop.Name;
  } else {
    line += " 触发了被动技能： " + prop.Name;
  }
  log::Debug("t" + std::to_string(targets.size()));

  std::vector<Hero*> kept;
  for (Hero* t : targets) {
    const auto attrs = EffectiveAttributes(t);
    if (RollsToHit(prop.SkillTarget)) {
      // The roll is drawn even for a skill that never misses, so that one seed replays a battle.
      const bool landed = NumericalCalculation::GetEvadeResult(attrs->Dodge, static_cast<float>(prop.HitRate));
      if (!landed && prop.HitRate != kNeverMisses) {
        ShowOver(t, std::string("Miss"), "grey", TextHudType::fly);
        continue;
      }
    }
    kept.push_back(t);
  }
  // Listeners run when cost, cooldown and hits are settled, and OnUseSkill receives only the
  // targets that were kept.
  BattleLog(line);
  ExecuteSkillEvent();
  FightManager::Instance->OnUseSkill(hero, kept, pots, sskill);
  return kept;
}

void SkillManager::Execute(std::shared_ptr<SimpleSkill> sskill, Hero* hero, std::vector<Hero*> targets, Cells pots,
                           bool nested) {
  if (!hero) throw SkillError("没有施放技能的角色");
  log::Debug("执行技能");
  FightManager& fight = *FightManager::Instance;
  if (fight.messageBtn) fight.messageBtn->SetInteractable(false);
  // DefaultSkill is null until Awake has run; a fresh copy stands in for it then.
  if (!sskill) sskill = DefaultSkill ? DefaultSkill : std::make_shared<SimpleSkill>(SkillInfo::DefaultSkill());
  // Nested skills pass 0 in place of a turn. The number returned here travels with the routine, so
  // the execution is closed under the number it was opened with, even if another turn is open by
  // then.
  const uint64_t turn = fight.BeginExecution(nested ? 0 : fight.OpenTurn());
  // Until the effect routine runs, ending the execution is up to this call: neither a skill without a
  // definition nor a failure on the way (the cost, a listener of the skill events) may leave its turn open.
  std::shared_ptr<Skill> skill;
  std::vector<Hero*> kept;
  try {
    skill = GetSkill(sskill->Id);
    if (skill) kept = Announce(*skill, sskill, hero, targets, pots);
  } catch (...) {
    fight.EndExecution(turn);
    throw;
  }
  if (!skill) {
    fight.EndExecution(turn);
    return;
  }

  SkillMsg msg;
  msg.HitRate = skill->Property.HitRate;
  msg.From = hero;
  msg.Target = kept;
  msg.value = sskill->Level;
  log::Debug("目标" + std::to_string(kept.size()));

  skillUseTime = 0;
  // The routine can outlive this call while `pots` may point at a caller's local, so it gets its
  // own copy. Null stays null, which keeps "no cells" distinct from an empty list.
  auto cells = pots ? std::make_shared<std::vector<BlankObj>>(*pots) : nullptr;
  StartRoutine(IE_ExecuteSkill(skill, std::move(msg), std::move(cells), turn));

  for (const SkillBuff& entry : skill->Effect.SkillBuffs) {
    // Drawn even for a rate of 0, which means the buff is certain, so the number of draws does not
    // depend on the rates. A rate of 30 gives the buff on a roll of 30 and skips it on 31.
    const int r = Random::Range(0, 101);
    if (entry.OccurRate != 0 && entry.OccurRate < static_cast<float>(r)) continue;
    BuffManager* buffs = BuffManager::Instance.get();
    if (!buffs) continue;
    // Points at the entry but shares ownership of the whole skill, so the entry stays valid for as
    // long as a buff holds it, even after SkillInfo::Unload.
    const std::shared_ptr<const SkillBuff> given(skill, &entry);
    std::vector<Hero*> receivers;
    switch (entry.BuffTarget) {
      case SkillBuffTarget::enemy:
        // Means the targets kept after the roll, whichever side they are on; a target that dodged
        // gets no buff. The two team cases below ignore both the target list and the roll.
        receivers = kept;
        break;
      case SkillBuffTarget::myself:
        receivers = {hero};
        break;
      case SkillBuffTarget::myTeam:
        receivers = fight.GetLivingHerosFromMyTeam(hero);
        break;
      case SkillBuffTarget::enemyTeam:
        receivers = fight.GetLivingHerosFromEnemyTeam(hero);
        break;
      case SkillBuffTarget::halo_workForMyteam:
      case SkillBuffTarget::halo_workForEnemyTeam:
        // The halo is added once, for its source; `receivers` stays empty, so the loop below does
        // nothing.
        buffs->AddHalo(hero, given, skill);
        break;
    }
    for (Hero* receiver : receivers) buffs->SetHeroGetBuff(hero, receiver, given, skill);
  }
}

// The parameters are taken by value because the coroutine resumes after Execute has returned;
// references to its locals would dangle.
Routine SkillManager::IE_ExecuteSkill(std::shared_ptr<Skill> skill, SkillMsg msg,
                                      std::shared_ptr<std::vector<BlankObj>> pots, uint64_t turn) {
  const bool active = skill->Property.SkillType == SkillType::active;
  // The banner is for show: a fault in it must not keep the routine from ending its execution.
  if (active && Toast) Engine::Guard("技能名横幅", [&] { Toast->Toast(skill->Property.Name); });
  for (const EffectObj& step : skill->Effect.effects) {
    bool failed = false;
    try {
      const ISkillEffect* effect = FindSkillEffect(step.effect);
      if (!effect) throw SkillError("没有效果 \"" + step.effect + "\"");
      effect->SkillEffect(step.value, msg, pots.get());
    } catch (...) {
      Engine::ReportError("技能 " + std::to_string(skill->Property.Id) + " 的效果 " + step.effect,
                          std::current_exception());
      failed = true;
    }
    // A step that failed ends the steps; the skill still takes its time and its turn still ends.
    if (failed) break;
    skillUseTime += step.effectTime;
    co_await Seconds(step.effectTime);
  }
  if (active) {
    // Fills up the minimum time: steps of 0.2 and 0.1 seconds leave a wait of 0.3, and steps of 1
    // second in all leave none.
    waitTime = std::max(0.0f, kActiveSkillSeconds - skillUseTime);
    co_await Seconds(waitTime);
  }
  while (Toast && !Toast->PlayEnd()) co_await NextFrame();
  // Comes last, so that the execution stays open until the waits and the banner are over.
  if (FightManager::Instance) FightManager::Instance->EndExecution(turn);
}

bool SkillManager::HeroHaveSkillOrNot(const Hero* hero, int skillId) const {
  const SkillList& list = *hero->HeroInfo->Skills;
  return std::any_of(list.begin(), list.end(), [&](const auto& s) { return s && s->Id == skillId; });
}

// Refuses null and an id the fighter already has, so the entry he holds keeps its level and
// cooldown.
bool SkillManager::SetHeroHaveSkill(Hero* hero, std::shared_ptr<SimpleSkill> simpleSkill) {
  if (!simpleSkill || HeroHaveSkillOrNot(hero, simpleSkill->Id)) return false;
  hero->HeroInfo->Skills->push_back(std::move(simpleSkill));
  return true;
}

void SkillManager::SetHeroReduceSkill(Hero* hero, int skillid) {
  SkillList& list = *hero->HeroInfo->Skills;
  const auto it = std::find_if(list.begin(), list.end(), [&](const auto& s) { return s && s->Id == skillid; });
  if (it == list.end()) {
    log::Debug("技能移除失败");
    return;
  }
  list.erase(it);
}

// Hands out the live list, not a copy; an entry pushed through it bypasses the duplicate test of
// SetHeroHaveSkill.
SkillList& SkillManager::GetHeroAllSimpleSkill(Hero* hero) { return *hero->HeroInfo->Skills; }

void SkillManager::Awake() {
  Instance = this;
  // Copies are needed because Announce writes the cooldown into the skill it runs, and SkillInfo's
  // own objects are constant.
  DefaultSkill = std::make_shared<SimpleSkill>(SkillInfo::DefaultSkill());
  SleepSkill = std::make_shared<SimpleSkill>(SkillInfo::SleepSkill());
}

void SkillManager::OnDestroy() {
  log::Debug("技能管理器随战斗画面结束");
  // The running effect routines end with their screen; no turn is reported for them.
  StopAllRoutines();
}

// Optional because a screen may have no banner; the routine tests Toast before using it.
void SkillManager::Describe(TypeBuilder<SkillManager>& t) { t.OptionalRef("Toast", &SkillManager::Toast); }

}  // namespace xh
