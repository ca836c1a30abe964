// The playtest's battles: a battle of the battle table over the current screen, and a player who plays a battle
// by taps to its end, as a sensible player would: an HP item for a fighter that is low, else a usable skill aimed
// at a standing enemy, else the normal attack, else sleep.
#include <stdexcept>
#include <string>

#include "battle/buffs/buff_manager.h"
#include "battle/fight/fight_manager.h"
#include "battle/panels/battle_panels.h"
#include "battle/skills/skill_manager.h"
#include "battle/tables/battle_table.h"
#include "core/global_data.h"
#include "core/scene_jump.h"
#include "items/effects/effect_string.h"
#include "playtest/driver.h"

namespace xh::playtest {

namespace {

constexpr int kMostTurns = 300;
/// Game seconds without a turn of the player's or an end after which the battle counts as stuck.
constexpr int kStuckFrames = 60 * 120;
/// A fighter below this share of its HP takes an HP item when it has one.
constexpr float kLowHp = 0.35f;

bool Showing(const Handle<Object>& o) { return o && o->ShownInHierarchy(); }

/// The result panel is up.
bool Over(const FightManager& fight) { return Showing(fight.OverPanel); }

/// A turn of the player's waits for a command: the bar is out and the log button can be used.
bool Waiting(const FightManager& fight) {
  return fight.CurrHero && fight.HeroActionPanel && fight.HeroActionPanel->object().localScale().x > 0 &&
         fight.messageBtn && fight.messageBtn->interactable();
}

bool Aiming(const FightManager& fight) {
  return fight.HeroActionPanel && fight.HeroActionPanel->CancelSkillBtn &&
         fight.HeroActionPanel->CancelSkillBtn->object().ShownInHierarchy() &&
         ((fight.MyTeam && fight.MyTeam->BeUse) || (fight.EnemyTeam && fight.EnemyTeam->BeUse));
}

bool RestoresHp(const Consumable& item) {
  try {
    for (const auto& entry : EffectString::Parse(item.Effect).entries)
      if (entry.key == EffectKey::hp || entry.key == EffectKey::hpp) return true;
  } catch (const std::invalid_argument&) {
  }
  return false;
}

/// The first standing fighter of a side.
Hero* Standing(const std::vector<Hero*>& side) {
  for (Hero* h : side)
    if (h && !h->IsDie && !h->Removed && h->HeroInfo && !h->HeroInfo->Position.BlankIndex.empty()) return h;
  return nullptr;
}

/// The cell under a fighter's first footprint cell.
Object* CellOf(BlankFight& grid, Hero& hero) {
  const int cell = hero.HeroInfo->Position.BlankIndex.front();
  if (cell < 0 || size_t(cell) >= grid.Blanks.size() || !grid.Blanks[size_t(cell)]) return nullptr;
  return &grid.Blanks[size_t(cell)]->object();
}

}  // namespace

void Driver::StartBattle(int id) {
  auto enemies = Battle::GetBattle(id);
  if (enemies.empty()) throw std::runtime_error("战斗表里没有战斗 " + std::to_string(id));
  GlobalData::Battle_Npc = nullptr;
  GlobalData::EnemyTeam = std::move(enemies);
  engine_.LoadScreen(std::string(SceneName::Fight), true);
  Frames(2);
  if (!FightManager::Instance) throw std::runtime_error("战斗画面上没有 FightManager");
}

int Driver::FillGrids(const std::string& name) {
  FightManager* fight = FightManager::Instance.get();
  if (!fight || !fight->MyTeam || !fight->EnemyTeam) throw std::runtime_error("没有在打的战斗");
  int put = 0;
  for (BlankFight* grid : {fight->MyTeam.get(), fight->EnemyTeam.get()})
    for (size_t cell = 0; cell < grid->Blanks.size(); ++cell) {
      if (!grid->Blanks[cell] || grid->Blanks[cell]->IsUse) continue;
      grid->Blanks[cell]->IsUse = true;
      Object* figure = grid->x1.Instantiate(grid->Figures ? *grid->Figures : grid->object());
      figure->SetWorldPosition(grid->Blanks[cell]->object().WorldRect().Center());
      Hero* hero = figure->GetComponent<Hero>();
      if (!hero) throw std::runtime_error("人物模板没有 Hero 组件");
      auto info = std::make_shared<HeroInfo>();
      info->Name = name;
      info->Job = name;
      info->Level = 99;
      info->Position.BlankIndex = {int(cell)};
      hero->HeroInfo = std::move(info);
      hero->IsStop = true;  // its action bar never fills: it never takes a turn
      hero->SetInfo();
      ++put;
    }
  Frames(2);
  return put;
}

Driver::FightOutcome Driver::PlayFight() {
  FightOutcome outcome;
  int idle = 0;
  for (;;) {
    FightManager* fight = FightManager::Instance.get();
    if (!fight) throw std::runtime_error("没有在打的战斗");
    if (Over(*fight)) break;
    if (!Waiting(*fight)) {
      if (++idle > kStuckFrames) throw std::runtime_error("战斗两分钟没有进展");
      Frames(1);
      continue;
    }
    idle = 0;
    if (outcome.turns == kMostTurns) throw std::runtime_error("打了 300 回合仍未分出胜负");
    ++outcome.turns;
    if (!PlayTurn()) throw std::runtime_error("轮到" + fight->CurrHero->HeroInfo->Name + "时无法下令");
    // The turn runs to its end, or to the next turn of the player's.
    for (int i = 0; i < 30 && Waiting(*fight) && !Over(*fight); ++i) Frames(1);
  }
  outcome.won = GlobalData::FightResult;
  return outcome;
}

bool Driver::PlayTurn() {
  FightManager& fight = *FightManager::Instance;
  Hero& hero = *fight.CurrHero;
  HeroActionPanel& bar = *fight.HeroActionPanel;
  const auto tapButton = [this](const Handle<Button>& b) {
    if (!b || !b->interactable() || !b->object().ShownInHierarchy()) return false;
    Tap(b->object());
    return true;
  };
  // Aims at a standing fighter of the side the skill allows, then tells whether the command was taken.
  const auto aim = [&] {
    if (!Aiming(fight)) return true;
    const bool atEnemies = fight.EnemyTeam && fight.EnemyTeam->BeUse;
    BlankFight& grid = atEnemies ? *fight.EnemyTeam : *fight.MyTeam;
    Hero* target = atEnemies ? Standing(fight.HeroList2) : &hero;
    if (Object* cell = target ? CellOf(grid, *target) : nullptr) Tap(*cell);
    if (!Aiming(fight)) return true;
    tapButton(bar.CancelSkillBtn);
    return false;
  };
  // Two taps on a list entry use it.
  const auto useEntry = [&](Object& entry) {
    Tap(entry);
    Tap(entry);
    return aim();
  };

  const auto effective = EffectiveAttributes(&hero);
  const bool low = effective->MaxHp > 0 && float(hero.HeroInfo->CurrentHp) < kLowHp * float(effective->MaxHp);
  if (low && tapButton(bar.Item)) {
    for (auto* entry : fight.ItemPanel->object().GetComponentsInChildren<Fight_ItemBtn>(false))
      if (entry->Item && RestoresHp(*entry->Item)) {
        if (useEntry(entry->object())) return true;
        break;
      }
    if (fight.ItemPanel->IsShow) tapButton(bar.Item);  // closes the list again
  }
  if (tapButton(bar.Skill)) {
    for (auto* entry : fight.SkillPanel->object().GetComponentsInChildren<SkillBtn>(false))
      if (entry->Enable()) {
        if (useEntry(entry->object())) return true;
        break;
      }
    if (fight.SkillPanel->IsShow) tapButton(bar.Skill);
  }
  if (tapButton(bar.CommandAttack) && aim()) return true;
  return tapButton(bar.Sleep);
}

}  // namespace xh::playtest
