/*
 * Hands the battle controller's events to the buffs that wait for them, and works out a fighter's
 * effective attributes. Awake hooks the handlers to the controller and OnDestroy takes them off;
 * each handler passes one of BuffManager's trigger maps to Trigger. On the attribute side, AddAttr
 * keeps running sums per fighter, and GetHeroAttribute merges them with the halos into the tables
 * of the attribute pipeline. The result is computed anew at each call, so a changed sum shows at
 * the next one.
 */
#include <algorithm>
#include <stdexcept>

#include "battle/buffs/buff_manager.h"
#include "battle/fight/hero.h"
#include "battle/panels/battle_panels.h"
#include "core/registries/tables.h"
#include "core/rules/attributes.h"
#include "platform/io/log.h"

namespace xh {
namespace {

bool In(const std::vector<Hero*>& side, const Hero* h) { return std::find(side.begin(), side.end(), h) != side.end(); }

/// Every buff of one fighter's list in one trigger map, on a snapshot: a trigger may give or take buffs. A buff
/// taken away by an earlier trigger of the same walk is no longer triggered.
void Trigger(HeroMap<BuffList> BuffManager::*map, Hero* holder, Hero* source, const BattleArgs& ps) {
  BuffManager* bm = BuffManager::Instance.get();
  if (!bm || !holder) return;
  auto& lists = bm->*map;
  auto it = lists.find(holder);
  if (it == lists.end()) return;
  // The copy shares ownership, so a buff that removes itself inside OnTrigger lives until the walk
  // ends. Buffs given during the walk are not in the copy and wait for the next event.
  const BuffList snapshot = it->second;
  for (const auto& b : snapshot) {
    // Looked up anew each round: a trigger may erase the holder's entry, as
    // RemoveHeroRelatBuff_RemoveHero does, and `it` would then dangle.
    auto now = lists.find(holder);
    if (now == lists.end()) return;
    if (std::find(now->second.begin(), now->second.end(), b) == now->second.end()) continue;
    b->OnTrigger(source, ps);
  }
}

/// The layout a two-fighter event hands on: the other fighter first, then what the event carried.
BattleArgs WithOther(Hero* other, const BattleArgs& ps) {
  // A copy, so the caller's arguments stay as they were. With targets {A, B} and the other fighter
  // X, the buffs receive {X, A, B}.
  BattleArgs args = ps;
  args.targets.insert(args.targets.begin(), other);
  return args;
}

void AddInto(std::map<AttrType, float>& table, AttrType attr, float amount) { table[attr] += amount; }

}  // namespace

// In the one-fighter events the fighter is both the holder whose list is walked and the source
// given to OnTrigger.
void BuffHelper::OnBegin(Hero* hero, const BattleArgs& ps) { Trigger(&BuffManager::begin, hero, hero, ps); }

void BuffHelper::OnAction(Hero* hero, const BattleArgs& ps) { Trigger(&BuffManager::action, hero, hero, ps); }

void BuffHelper::OnUseSkill(Hero* hero, const BattleArgs& ps) { Trigger(&BuffManager::onUseSkill, hero, hero, ps); }

void BuffHelper::OnHeal(Hero* hero, const BattleArgs& ps) { Trigger(&BuffManager::beHeal, hero, hero, ps); }

void BuffHelper::OnAttack(Hero* source, Hero* target, const BattleArgs& ps) {
  log::Debug("-----------------OnAttack---------------");
  if (!target) {
    log::Debug("OnAttack目标为空");
    return;
  }
  Trigger(&BuffManager::attack, source, source, WithOther(target, ps));
}

void BuffHelper::OnBeAttack(Hero* source, Hero* target, const BattleArgs& ps) {
  if (!target) {
    log::Debug("OnBeAttack  target为空");
    return;
  }
  // The list walked is that of the fighter being hit, while the source stays the attacker. A null
  // source is passed on as it is.
  Trigger(&BuffManager::beAttack, target, source, WithOther(target, ps));
}

void BuffHelper::OnKill(Hero* source, Hero* target, const BattleArgs& ps) {
  log::Debug("----------------Kill---------------");
  if (!source || !target) {
    log::Debug("Kill目标为空");
    return;
  }
  // The killer's buffs are walked, not those of the fallen fighter.
  Trigger(&BuffManager::kill, source, source, WithOther(target, ps));
}

namespace {

void SetActive(const Handle<xh::FightManager>& fm, Handle<Button> HeroActionPanel::*button, bool flag) {
  if (!fm || !fm->HeroActionPanel) return;
  if (Button* b = ((*fm->HeroActionPanel).*button).get()) b->SetInteractable(flag);
}

}  // namespace

void BuffHelper::SetSkillBtnActive(bool flag) { SetActive(FightManager, &HeroActionPanel::Skill, flag); }
void BuffHelper::SetItemBtnActive(bool flag) { SetActive(FightManager, &HeroActionPanel::Item, flag); }
void BuffHelper::SetAttackBtnActive(bool flag) { SetActive(FightManager, &HeroActionPanel::CommandAttack, flag); }
void BuffHelper::SetSleepBtnActive(bool flag) { SetActive(FightManager, &HeroActionPanel::Sleep, flag); }

void BuffHelper::JumpAction() {
  if (FightManager) FightManager->ActionClear();
}

// `hero` and its record must not be null. The order of the steps matters, since each works on what
// the earlier ones left in the copy.
std::shared_ptr<HeroInfo> BuffHelper::GetHeroAttribute(Hero* hero) {
  auto info = HeroInfo::Copy(*hero->HeroInfo);
  FateInfo::CoverInfo(*info);
  AttrTables tables = AttrCalculate::GetHeroAandPList(*info);
  auto& percents = tables.percents;
  auto& values = tables.values;

  // The buffs' own sums, then the halos that reach this fighter, percents before flat amounts.
  const auto mul = Attr_Multiplication.find(hero);
  const auto add = Attr_Addition.find(hero);
  // A halo reaches by side: the giver itself and fighters in the same list count as its team. With
  // the giver in HeroList and `hero` in HeroList2, a halo_workForEnemyTeam halo applies and a
  // halo_workForMyteam one does not. A giver found in neither list counts as the other side for
  // everyone but itself.
  const auto reaching = [&](const IBuffer& halo) {
    const SkillBuffTarget aim = halo.SkillBuff->BuffTarget;
    bool same = halo.From == hero;
    if (!same && FightManager)
      same = (In(FightManager->HeroList, halo.From) && In(FightManager->HeroList, hero)) ||
             (In(FightManager->HeroList2, halo.From) && In(FightManager->HeroList2, hero));
    return same ? aim == SkillBuffTarget::halo_workForMyteam : aim == SkillBuffTarget::halo_workForEnemyTeam;
  };
  // Halos are read from the manager at each call, so nothing has to be taken back when a giver's
  // halos are cleared.
  const auto halos = [&](BuffAddType kind, std::map<AttrType, float>& into) {
    if (!BuffManager::Instance) return;
    for (const auto& [giver, list] : BuffManager::Instance->Halos)
      for (const auto& halo : list) {
        const SkillBuff& s = *halo->SkillBuff;
        if (s.BuffAddType == kind && reaching(*halo)) AddInto(into, s.BuffAddAttrType, s.BuffAddValue);
      }
  };
  if (mul != Attr_Multiplication.end())
    for (const auto& [attr, m] : mul->second) AddInto(percents, attr, m.BuffAddValue);
  halos(BuffAddType::percent, percents);
  if (add != Attr_Addition.end())
    for (const auto& [attr, m] : add->second) AddInto(values, attr, m.BuffAddValue);
  halos(BuffAddType::value, values);

  // The merged tables are applied in two passes, through different functions: one before
  // RaceInfo::CoverInfo and one on its result, each followed by its own check.
  for (const auto& [attr, p] : percents) AttrCalculate::Percent_1(*info, attr, p);
  for (const auto& [attr, v] : values) AttrCalculate::Value_1(*info, attr, v);
  AttrCalculate::CheckHeroinfoAttr(*info);
  RaceInfo::CoverInfo(*info);
  for (const auto& [attr, p] : percents) AttrCalculate::Percent(*info, attr, p);
  for (const auto& [attr, v] : values) AttrCalculate::Value(*info, attr, v);
  AttrCalculate::CheckHeroinfo(*info);

  // This is the fighter's real record, not the copy. At 450 HP with the maximum down to 400 it
  // drops to 400, and it stays there when the maximum goes back to 500.
  HeroInfo& stored = *hero->HeroInfo;
  if (stored.CurrentHp > info->MaxHp) stored.CurrentHp = info->MaxHp;
  if (stored.CurrentMp > info->MaxMp) stored.CurrentMp = info->MaxMp;
  info->CurrentHp = stored.CurrentHp;
  info->CurrentMp = stored.CurrentMp;
  return info;
}

// Each table holds one running sum per attribute, so a modifier is undone by adding its negative:
// +30, +10, then -30 leaves 10. The entry stays even at zero. The returned number counts calls; a
// merged entry keeps the Id of the first.
int BuffHelper::AddAttr(Hero* hero, xh::AttrType attrType, xh::BuffAddType buffAddType, float buffAddValue) {
  auto& values = Attr_Addition[hero];
  auto& percents = Attr_Multiplication[hero];
  auto& table = buffAddType == BuffAddType::value ? values : percents;
  const BuffAttrObj m{index, attrType, buffAddType, buffAddValue};
  if (auto it = table.find(attrType); it != table.end())
    it->second.BuffAddValue += buffAddValue;
  else
    table.emplace(attrType, m);
  return index++;
}

// Drops the sums whole. A modifier buff that exits afterwards would subtract from nothing and
// leave a negative sum, so call this when the fighter's buffs will run no more exits.
void BuffHelper::RemoveHeroAttrBuff(Hero* hero) {
  Attr_Multiplication.erase(hero);
  Attr_Addition.erase(hero);
}

void BuffHelper::Awake() {
  Instance = this;
  // A controller linked beforehand is kept; otherwise its Instance must already be set when this
  // runs.
  if (!FightManager) FightManager = FightManager::Instance;
  if (!FightManager) throw std::logic_error("BuffHelper 需要先有战斗管理器 FightManager");
  xh::FightManager& fm = *FightManager;
  // The handlers are registered under `this`, the key by which OnDestroy removes them. They
  // capture `this`, so they must not outlive the component.
  fm.OnBegin.Set(this, [this](Hero* h, const BattleArgs& ps) { OnBegin(h, ps); });
  fm.OnAction.Set(this, [this](Hero* h, const BattleArgs& ps) { OnAction(h, ps); });
  fm.onUseSkill.Set(this, [this](Hero* h, const BattleArgs& ps) { OnUseSkill(h, ps); });
  fm.onHeal.Set(this, [this](Hero* h, const BattleArgs& ps) { OnHeal(h, ps); });
  fm.OnAttack.Set(this, [this](Hero* a, Hero* b, const BattleArgs& ps) { OnAttack(a, b, ps); });
  fm.OnBeAttack.Set(this, [this](Hero* a, Hero* b, const BattleArgs& ps) { OnBeAttack(a, b, ps); });
  fm.OnKill.Set(this, [this](Hero* a, Hero* b, const BattleArgs& ps) { OnKill(a, b, ps); });
}

void BuffHelper::OnDestroy() {
  if (FightManager) {
    xh::FightManager& fm = *FightManager;
    for (auto* e : {&fm.OnBegin, &fm.OnAction, &fm.onUseSkill, &fm.onHeal}) e->Remove(this);
    for (auto* e : {&fm.OnAttack, &fm.OnBeAttack, &fm.OnKill}) e->Remove(this);
  }
  // Another helper may have taken over Instance in its Awake; clearing it unchecked would cut that
  // one off.
  if (Instance.get() == this) Instance = {};
}

void BuffHelper::Describe(TypeBuilder<BuffHelper>& t) { t.OptionalRef("FightManager", &BuffHelper::FightManager); }

// Without a helper no buff modifiers or halos enter, and the fighter's own current HP and MP are
// not lowered.
std::shared_ptr<HeroInfo> EffectiveAttributes(Hero* hero) {
  if (BuffHelper::Instance) return BuffHelper::Instance->GetHeroAttribute(hero);
  auto info = HeroInfo::Copy(*hero->HeroInfo);
  AttrCalculate::HeroAttr(*info);
  return info;
}

}  // namespace xh
