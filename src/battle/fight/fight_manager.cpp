/*
 * Sets up both sides, runs the turn loop and turns the player's commands into skill executions.
 * Start hooks the handlers and calls FightInit, which fills HeroList and HeroList2 and casts the
 * passives. After that, fighters enter HeroReady through Ready, and Update opens a turn for the
 * queue head, led by the AI or by the command bar. GlobalData::ActionPause is held from the
 * opening of a turn until ActionCallBack, so no second turn can start meanwhile. CurrHero is the
 * implied caster of the picking methods and must be set before TryExecuteSkill.
 */
#include "battle/fight/fight_manager.h"

#include <algorithm>
#include <stdexcept>
#include <string>

#include "battle/ai/ai.h"
#include "battle/panels/battle_panels.h"
#include "battle/skills/skill_manager.h"
#include "core/global_data.h"
#include "core/registries/heroes.h"
#include "core/registries/tables.h"
#include "core/rules/attributes.h"
#include "platform/io/log.h"
#include "platform/scene/engine.h"
#include "platform/scene/time.h"

namespace xh {

namespace {

// An id without a definition counts as not passive, so FightInit leaves such a skill alone.
bool IsPassive(const SimpleSkill& s) {
  const auto skill = SkillManager::GetSkill(s.Id);
  return skill && skill->Property.SkillType == SkillType::passive;
}

// A summon is known only by "call_" somewhere in its object's name; renaming those objects would
// hand them to the command bar when they stand on the player's side.
bool IsSummoned(const Hero& h) { return h.object().name().find("call_") != std::string::npos; }

// Returns a fresh list in the order of the side, so a caller may add or remove fighters while
// walking it.
std::vector<Hero*> Living(const std::vector<Hero*>& side) {
  std::vector<Hero*> out;
  for (Hero* h : side)
    if (!h->IsDie) out.push_back(h);
  return out;
}

/// A stored record, which the battle cannot do without.
std::shared_ptr<HeroInfo> StoredHero(int id) {
  auto hero = HeroInfoListMg::GetHeroInfo(id);
  if (!hero) throw std::runtime_error("找不到人物 " + std::to_string(id) + " 的战斗资料");
  return hero;
}

/// The skill list and the item list take turns under the command bar: opening one closes the other.
template <class List, class Other>
void ToggleList(const Handle<List>& list, const Handle<Other>& other, Hero* hero) {
  // The other list closes even when this one is absent.
  if (other) other->DontDisplay();
  if (!list) return;
  if (list->IsShow) {
    list->DontDisplay();
  } else {
    list->Display(hero);
  }
}

}  // namespace

// ---- Set-up ----

void FightManager::Awake() { Instance = this; }

// FightInit comes last: it puts fighters on the grids and casts passives, and by then every
// handler has been set.
void FightManager::Start() {
  GlobalData::CurrState = State::fight;
  GlobalData::ActionPause = false;
  if (messageBtn) messageBtn->SetInteractable(false);
  if (HeroActionPanel) {
    HeroActionPanel->onClickCommandAttack.Set(this, [this] { OnClickCommandAttack(); });
    HeroActionPanel->onClickSkill.Set(this, [this] { OnClickSkill(); });
    HeroActionPanel->onClickItem.Set(this, [this] { OnClickItem(); });
    HeroActionPanel->onClickSleep.Set(this, [this] { OnClickSleep(); });
    HeroActionPanel->onClickCancelSkill.Set(this, [this] { CancelTryExecuteSkill(); });
  }
  MyTeam->OnPointerUpAction.Set(this, [this](const std::vector<BlankObj>& pots) { OnPointerForMyTeam(pots); });
  EnemyTeam->OnPointerUpAction.Set(this, [this](const std::vector<BlankObj>& pots) { OnPointerForEnemyTeam(pots); });
  if (SkillManager::Instance) SkillManager::Instance->ExecuteSkillEvent.Set(this, [this] { ExecuteSkillHandle(); });
  if (Removed) Removed->SetShown(false);
  FightInit();
}

void FightManager::OnDestroy() {
  // Handlers are held per owner, so only this manager's own entry goes. The manager lets go here
  // because SkillManager may still exist, and the handler captures `this`.
  if (SkillManager::Instance) SkillManager::Instance->ExecuteSkillEvent.Remove(this);
  if (Instance.get() == this) Instance = nullptr;
}

// Fills the two sides in one of two ways: a duel between the first hero and Battle_Npc, or the
// heroes in the team against GlobalData::EnemyTeam. Fighters receive copies made by
// HeroInfo::Copy. In the duel the opponent gets no AI here; Update supplies it on its first turn.
void FightManager::FightInit() {
  GlobalData::FightResult = false;
  HeroList.clear();
  HeroList2.clear();
  if (GlobalData::Battle_Npc) {
    if (GlobalData::Data.Heros.empty()) throw std::runtime_error("没有主角，无法切磋");
    Hero* me = MyTeam->PutDefaultPosition(HeroInfo::Copy(*StoredHero(GlobalData::Data.Heros.front())));
    HeroList.push_back(me);
    Hero* npc = EnemyTeam->PutDefaultPosition(HeroInfo::Copy(*StoredHero(GlobalData::Battle_Npc->Id)));
    HeroList2.push_back(npc);
  } else {
    for (int id : GlobalData::Data.Heros) {
      const auto stored = StoredHero(id);
      // Runs for every hero, including those who stay out of the team.
      refresh(*stored);
      if (stored->InTeam) HeroList.push_back(MyTeam->PutHero(HeroInfo::Copy(*stored)));
    }
    for (const auto& record : GlobalData::EnemyTeam) {
      if (!record) continue;
      auto copy = HeroInfo::Copy(*record);
      // Each unit counts its own cooldowns.
      auto own = std::make_shared<SkillList>();
      // New SimpleSkill objects, not just a new list: the entries are pointers, and two enemies
      // sharing one would lower the same CD in RefreshCd.
      for (const auto& s : *copy->Skills)
        if (s) own->push_back(std::make_shared<SimpleSkill>(*s));
      copy->Skills = own;
      Hero* enemy = EnemyTeam->PutHero(copy);
      enemy->ai = GetAI(*record);
      HeroList2.push_back(enemy);
    }
    log::Debugf("敌人数量 {}", GlobalData::EnemyTeam.size());
  }

  // A snapshot of both sides. Passives run inside the loop below and may change HeroList or
  // HeroList2, which would invalidate iterators over them. A fighter added that way is not visited
  // here.
  std::vector<Hero*> everyone = HeroList;
  everyone.insert(everyone.end(), HeroList2.begin(), HeroList2.end());
  for (Hero* h : everyone) {
    InitHeroSkills(h);
    // TryExecuteSkill takes its caster from CurrHero, so it has to point at the owner of the
    // passive. No turn is open yet, so OpenTurn gives 0 and nothing is counted.
    CurrHero = h;
    const SkillList skills = *h->HeroInfo->Skills;  // a passive may change the list it comes from
    for (const auto& s : skills) {
      s->CD = 0;
      if (IsPassive(*s)) TryExecuteSkill(s);
    }
  }
  // Only after all passives have been cast, so that HP and MP start at the maximum including
  // whatever those passives changed.
  for (Hero* h : everyone) h->refresh();
  // With no current fighter, ExecuteOnCells ignores an aim until the first turn opens.
  CurrHero = nullptr;
}

// Appends to the fighter's own list in the order equipment, fate, race, then the skills these
// bring along. Nothing is filtered, so a skill granted by two sources stands in the list twice. A
// second call would append everything again.
void FightManager::InitHeroSkills(Hero* hero) {
  AddEquipmentSkill(hero);
  SkillList& skills = *hero->HeroInfo->Skills;
  for (auto& s : FateInfo::GetFateSkills(hero->HeroInfo->Fate)) skills.push_back(s);
  for (auto& s : RaceInfo::GetRaceSkills(hero->HeroInfo->Race)) skills.push_back(s);
  // Collected apart, because adding to `skills` during the loop would invalidate it. This also
  // limits the expansion to one level: if skill 5 brings 8 and 8 brings 9, only 8 is added.
  SkillList extra;
  for (const auto& s : skills)
    if (const auto def = SkillManager::GetSkill(s->Id))
      for (int id : def->Property.ExtraSkill) extra.push_back(std::make_shared<SimpleSkill>(id, 1, 0));
  skills.insert(skills.end(), extra.begin(), extra.end());
}

// Reads `special` as entries split by '#', each a kind followed by fields split by ':'. From
// "Skill:12:3#Other:5" it takes skill 12; the third field and the other kind are ignored.
void FightManager::AddEquipmentSkill(Hero* hero) {
  SkillList& skills = *hero->HeroInfo->Skills;
  const auto add = [&](const std::vector<ItemSimpleInfo>& worn, bool weapon) {
    for (const auto& item : worn) {
      if (item.special.empty()) continue;
      size_t start = 0;
      bool first = true;
      // `<=` lets an empty last entry through, as in "a#"; its kind is empty and matches nothing.
      // The loop ends because `start` becomes size + 1 after the last entry.
      while (start <= item.special.size()) {
        size_t end = item.special.find('#', start);
        if (end == std::string::npos) end = item.special.size();
        const std::string entry = item.special.substr(start, end - start);
        const size_t colon = entry.find(':');
        const std::string kind = entry.substr(0, colon);
        if (weapon && first) log::Debug(kind);
        first = false;
        if (kind == "Skill" && colon != std::string::npos) {
          // For "Skill:12:3" the colons are at 5 and 8, giving a length of 8 - 5 - 1 = 2 and the
          // id "12". Without a second colon the length is huge and substr stops at the end of the
          // entry.
          const std::string id = entry.substr(colon + 1, entry.find(':', colon + 1) - colon - 1);
          try {
            skills.push_back(std::make_shared<SimpleSkill>(std::stoi(id), 1, 0));
          } catch (const std::logic_error&) {
            throw std::invalid_argument("装备特性“" + entry + "”的技能编号无效");
          }
        }
        start = end + 1;
      }
    }
  };
  if (hero->HeroInfo->Weapon) add(*hero->HeroInfo->Weapon, true);
  if (hero->HeroInfo->Equipment) add(*hero->HeroInfo->Equipment, false);
}

// Called as the fighter's turn opens, before it acts, so cooldowns count the fighter's own turns.
// A CD of 2 left after one turn is 1 in the next and 0 in the one after that.
void FightManager::RefreshCd(Hero* hero) {
  for (const auto& s : *hero->HeroInfo->Skills) s->CD = std::max(s->CD - 1, 0);
}

// ---- Turns ----

void FightManager::Ready(Hero* hero) { HeroReady.push_back(hero); }

// Opens at most one turn per call. The pause set here also stops Hero::FixedUpdate, so no bar
// fills while someone acts.
void FightManager::Update() {
  if (decided_ || HeroReady.empty() || GlobalData::ActionPause) return;
  GlobalData::ActionPause = true;
  CurrHero = HeroReady.front();
  log::Debug(CurrHero->HeroInfo->Name + "开始");
  // A fighter can fall or leave while it waits in the queue. It is dropped without opening a turn,
  // and the next one is looked at in the following Update.
  if (CurrHero->IsDie || CurrHero->Removed) {
    HeroReady.erase(HeroReady.begin());
    GlobalData::ActionPause = false;
    return;
  }
  RefreshCd(CurrHero);
  if (CurrHero->ActiveSign) CurrHero->ActiveSign->SetShown(true);
  // Numbers start at 1 and are not reused, so 0 can mean "no turn" and an execution that finishes
  // late cannot close a later turn.
  const uint64_t turn = turn_.id = next_turn_++;
  turn_.running = 0;
  Hero* acting = CurrHero;
  if (!IsTeammate(acting) || IsSummoned(*acting)) {
    // The AI holds its turn open while it acts: an execution that ends at once (a summon's passive, a skill
    // without a definition) must not end the turn before the AI has begun everything it means to.
    BeginExecution(turn);
    try {
      if (!acting->ai) {
        log::Debug(acting->HeroInfo->Name + acting->HeroInfo->Job + "此自动操作不存在");
        acting->ai = GetAI(*acting->HeroInfo);
      }
      acting->ai->AutoSkill(acting);
    } catch (...) {
      // A failing AI is reported and control still reaches EndExecution, so the hold taken above
      // is released and the battle goes on.
      Engine::ReportError("自动战斗", std::current_exception());
    }
    // Nothing begun, or all of it over at once: the turn is over too.
    EndExecution(turn);
  } else {
    // No hold is taken for the player: `running` stays 0 and the turn stays open until an
    // execution counted against it finishes.
    HeroActionOperation(acting);
  }
}

uint64_t FightManager::OpenTurn() const { return turn_.id; }

// The number comes back even if it was not counted, so the caller can keep it and pass it to
// EndExecution without a check.
uint64_t FightManager::BeginExecution(uint64_t turn) {
  if (turn != 0 && turn == turn_.id) ++turn_.running;
  return turn;
}

// A number that is 0 or belongs to an earlier turn is ignored. With the AI's hold at 1, a skill
// raises the count to 2; its end brings 1, the end of the hold brings 0, and the turn closes.
void FightManager::EndExecution(uint64_t turn) {
  if (turn == 0 || turn != turn_.id) return;
  if (--turn_.running <= 0) ActionCallBack();
}

// Fighters marked for removal leave here, after the executions are over, even if no turn is open.
void FightManager::ActionCallBack() {
  HideTurnMarks();
  if (!RemoveHeroList.empty()) {
    // Moved out first, so the loop does not walk a list that a removal could change.
    const std::vector<Hero*> leaving = std::move(RemoveHeroList);
    RemoveHeroList.clear();
    for (Hero* h : leaving) RemoveHeroInFighting(h);
  }
  if (turn_.id == 0) return;
  // Cleared before the pause is lifted, so a late EndExecution finds no turn to close twice.
  turn_ = {};
  // The removals above may have changed the queue, so the head is popped only if it is still the
  // fighter that acted. Once the battle is decided the pause stays on.
  if (!HeroReady.empty() && HeroReady.front() == CurrHero) {
    HeroReady.erase(HeroReady.begin());
    if (!decided_) GlobalData::ActionPause = false;
  }
}

// Shows the commands and returns at once with the turn open; the button handlers carry it on.
void FightManager::HeroActionOperation(Hero* hero) {
  if (messageBtn) messageBtn->SetInteractable(true);
  if (FightMessage) FightMessage->DontDisplay();
  if (HeroActionPanel) HeroActionPanel->Display(hero);
  OnBegin(hero, BattleArgs{});
}

void FightManager::ExecuteSkillHandle() {
  EndPicking();
  if (HeroActionPanel) HeroActionPanel->DontDisplay();
  if (FightMessage) FightMessage->Display();
  // The acting fighter's event: a skill cast between turns (a buff's in the fixed step) is nobody's action, and
  // the fighter that acted last must not bleed or heal for it.
  if (turn_.id != 0) OnAction(CurrHero, BattleArgs{});
}

// `args.cells` only borrows the caller's vector and may be null. A listener must not keep the
// pointer beyond the event.
void FightManager::OnUseSkill(Hero* hero, const std::vector<Hero*>& targets, const std::vector<BlankObj>* pots,
                              const std::shared_ptr<SimpleSkill>& sskill) {
  BattleArgs args;
  args.targets = targets;
  args.cells = pots;
  args.skill = sskill;
  onUseSkill(hero, args);
}

void FightManager::HideTurnMarks() {
  if (messageBtn) messageBtn->SetInteractable(false);
  for (auto* side : {&HeroList, &HeroList2})
    for (Hero* h : *side)
      if (h->ActiveSign) h->ActiveSign->SetShown(false);
}

// Reverses what TryExecuteSkill switched for aiming. InSkillArea and CurrSkill keep their values
// until the next attempt.
void FightManager::EndPicking() {
  for (auto* side : {&HeroList, &HeroList2})
    for (Hero* h : *side) h->SetClickEnable(true);
  MyTeam->SetBeUse(false);
  EnemyTeam->SetBeUse(false);
  if (HeroActionPanel) HeroActionPanel->ShowCancel(false);
}

// Resets the display only: the open turn, the fighters' pointer state and the Cancel button stay
// as they are.
void FightManager::ActionClear() {
  HideTurnMarks();
  MyTeam->BeUse = false;
  EnemyTeam->BeUse = false;
  if (HeroActionPanel) HeroActionPanel->DontDisplay();
  if (FightMessage) FightMessage->Display();
}

// ---- Sides ----

bool FightManager::IsTeammate(const Hero* hero) const {
  // Tests HeroList alone, so a fighter in neither list counts as one of the other side in every
  // query below.
  return std::find(HeroList.begin(), HeroList.end(), hero) != HeroList.end();
}

// "My" is relative to `source`: for a fighter of HeroList2 this gives the living of HeroList2.
std::vector<Hero*> FightManager::GetLivingHerosFromMyTeam(const Hero* source) const {
  return Living(IsTeammate(source) ? HeroList : HeroList2);
}

std::vector<Hero*> FightManager::GetLivingHerosFromEnemyTeam(const Hero* source) const {
  return Living(IsTeammate(source) ? HeroList2 : HeroList);
}

// The live list, not a copy: adding or removing fighters while walking it invalidates the walk.
std::vector<Hero*>& FightManager::GetEnemys(const Hero* hero) { return IsTeammate(hero) ? HeroList2 : HeroList; }

std::vector<Hero*>& FightManager::GetSide(const Hero* hero) { return IsTeammate(hero) ? HeroList : HeroList2; }

BlankFight& FightManager::GridOf(const Hero* hero) { return IsTeammate(hero) ? *MyTeam : *EnemyTeam; }

// ---- Player commands and target picking ----

void FightManager::OnClickCommandAttack() {
  if (ItemPanel) ItemPanel->DontDisplay();
  if (SkillPanel) SkillPanel->DontDisplay();
  TryExecuteSkill(SkillManager::DefaultSkill ? SkillManager::DefaultSkill
                                             : std::make_shared<SimpleSkill>(SkillInfo::DefaultSkill()));
}

void FightManager::OnClickSkill() { ToggleList(SkillPanel, ItemPanel, CurrHero); }

void FightManager::OnClickItem() { ToggleList(ItemPanel, SkillPanel, CurrHero); }

void FightManager::OnClickSleep() {
  if (SkillPanel) SkillPanel->DontDisplay();
  if (ItemPanel) ItemPanel->DontDisplay();
  // Resting needs no aim, so this skips TryExecuteSkill and names the acting fighter as the sole
  // target.
  InSkillArea = {CurrHero};
  SkillManager::Instance->ExecuteSkill(
      SkillManager::SleepSkill ? SkillManager::SleepSkill : std::make_shared<SimpleSkill>(SkillInfo::SleepSkill()),
      CurrHero, InSkillArea, nullptr);
}

// The turn stays open, and the player chooses again from the same command bar.
void FightManager::CancelTryExecuteSkill() {
  EndPicking();
  if (HeroActionPanel) HeroActionPanel->Display(CurrHero);
}

// Either starts aiming or executes at once, depending on the skill's target kind. When aiming, the
// grids call back through ExecuteOnCells, which uses the CurrSkill stored here.
void FightManager::TryExecuteSkill(const std::shared_ptr<SimpleSkill>& sskill) {
  if (!sskill) return;
  log::Debug("尝试执行技能" + std::to_string(sskill->Id));
  InSkillArea.clear();
  // Fighter pictures stop catching the pointer, so it reaches what lies behind them while aiming.
  for (auto* side : {&HeroList, &HeroList2})
    for (Hero* h : *side) h->SetClickEnable(false);
  CurrSkill = sskill;
  if (HeroActionPanel) {
    HeroActionPanel->ShowCancel(true);
    HeroActionPanel->DontDisplay();
  }
  const auto skill = SkillManager::GetSkill(sskill->Id);
  if (!skill) return;
  const auto pick = [&](bool mine, bool theirs) {
    MyTeam->SetBeUse(mine);
    EnemyTeam->SetBeUse(theirs);
    if (mine) MyTeam->SetAreaType(skill->Property.AreaType);
    if (theirs) EnemyTeam->SetAreaType(skill->Property.AreaType);
  };
  // No cells are passed, since these targets are known without an aim. The list is taken by value,
  // so HeroList itself is not handed over.
  const auto execute = [&](std::vector<Hero*> targets) {
    SkillManager::Instance->ExecuteSkill(CurrSkill, CurrHero, std::move(targets), nullptr);
  };
  switch (skill->Property.SkillTarget) {
    case SkillTarget::our:
      pick(true, false);
      break;
    case SkillTarget::enemy:
      pick(false, true);
      break;
    case SkillTarget::both:
      pick(true, true);
      break;
    case SkillTarget::self:
      execute({CurrHero});
      break;
    // The merge skips a fighter already present, so nobody is targeted twice. Fighters that are
    // down are included, as in the two cases below.
    case SkillTarget::all: {
      std::vector<Hero*> all = HeroList;
      for (Hero* h : HeroList2)
        if (std::find(all.begin(), all.end(), h) == all.end()) all.push_back(h);
      execute(std::move(all));
      break;
    }
    case SkillTarget::allour:
      execute(HeroList);
      break;
    case SkillTarget::allenemy:
      execute(HeroList2);
      break;
  }
}

void FightManager::OnPointerForMyTeam(const std::vector<BlankObj>& pots) { ExecuteOnCells("MyTeam", pots); }

void FightManager::OnPointerForEnemyTeam(const std::vector<BlankObj>& pots) { ExecuteOnCells("EnemyTeam", pots); }

// An aim without cells, or one made when nobody is acting, does nothing and leaves the picking as
// it was. InSkillArea carries the fighters that Hero::SetInSkillArea has added.
void FightManager::ExecuteOnCells(const char* grid, const std::vector<BlankObj>& pots) {
  if (pots.empty() || !CurrHero) return;
  log::Debug(std::string("Pointer In ") + grid);
  SkillManager::Instance->ExecuteSkill(CurrSkill, CurrHero, InSkillArea, &pots);
}

void FightManager::Option_MessageClick() {
  if (FightMessage) FightMessage->Display();
  if (HeroActionPanel) HeroActionPanel->DontDisplay();
}

// The command bar returns only when there is a fighter to show it for.
void FightManager::Option_CloseMessageClick() {
  if (FightMessage) FightMessage->DontDisplay();
  if (HeroActionPanel && CurrHero) HeroActionPanel->Display(CurrHero);
}

// The panels registered as optional are checked before use in the methods above; the two grids are
// used unchecked.
void FightManager::Describe(TypeBuilder<FightManager>& t) {
  t.OptionalRef("HeroActionPanel", &FightManager::HeroActionPanel);
  t.OptionalRef("OtherOptions", &FightManager::OtherOptions);
  t.OptionalRef("OverPanel", &FightManager::OverPanel);
  t.OptionalRef("Mask", &FightManager::Mask);
  t.OptionalRef("SkillPanel", &FightManager::SkillPanel);
  t.OptionalRef("ItemPanel", &FightManager::ItemPanel);
  t.OptionalRef("FightMessage", &FightManager::FightMessage);
  t.OptionalRef("SkillToast", &FightManager::SkillToast);
  t.Ref("MyTeam", &FightManager::MyTeam);
  t.Ref("EnemyTeam", &FightManager::EnemyTeam);
  t.Ref("Removed", &FightManager::Removed);
  t.OptionalRef("messageBtn", &FightManager::messageBtn);
  t.Op("OnClick_overPanel", &FightManager::OnClick_overPanel);
  t.Op("Option_MessageClick", &FightManager::Option_MessageClick);
  t.Op("Option_CloseMessageClick", &FightManager::Option_CloseMessageClick);
  t.Op("OnClickCommandAttack", &FightManager::OnClickCommandAttack);
  t.Op("OnClickSkill", &FightManager::OnClickSkill);
  t.Op("OnClickItem", &FightManager::OnClickItem);
  t.Op("OnClickSleep", &FightManager::OnClickSleep);
  t.Op("CancelTryExecuteSkill", &FightManager::CancelTryExecuteSkill);
}

}  // namespace xh
