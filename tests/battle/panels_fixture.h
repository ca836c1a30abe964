// The battle screen as the game builds it, on the fake backend, for the panels' tests: the real layout, with
// fighters placed by hand and a clock the test drives.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "battle/buffs/buff_manager.h"
#include "battle/fight/fight_manager.h"
#include "battle/fight/hero.h"
#include "battle/grid/blank_fight.h"
#include "battle/panels/battle_panels.h"
#include "battle/register.h"
#include "battle/skills/skill_manager.h"
#include "core/register.h"
#include "platform/fake_backend.h"
#include "platform/finger.h"
#include "platform/scene/engine.h"
#include "platform/scene/time.h"
#include "platform/widgets/layout.h"
#include "platform/widgets/theme.h"
#include "world/register.h"

namespace xh::test {

class BattleScreen : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    RegisterCoreTypes();
    RegisterWorldTypes();
    RegisterBattleTypes();
  }
  BattleScreen() {
    Time::SetClock([this] { return now; });
    Layouts::SetFolder(XINHUO_LAYOUTS_DIR);
    engine = std::make_unique<Engine>(backend);
    engine->SetScreenBuilder([](std::string_view name) { return Layouts::BuildScreen(name); });
    engine->LoadScreenNow("Fight");
    Frame();
  }
  ~BattleScreen() override {
    Time::SetTimeScale(1);
    engine.reset();
    Theme::Clear();
    Time::SetClock(nullptr);
  }
  void Frame(int n = 1) {
    for (int i = 0; i < n; ++i) {
      now += 1.0 / 60;
      engine->RunFrame();
    }
  }
  void Tap(Object& o) {
    PressAndLift(*engine, o);
    Frame();
  }
  FightManager& Fight() { return *FightManager::Instance; }

  /// A fighter of one footprint, placed by hand on a cell of a side's grid.
  Hero& Place(BlankFight& grid, const std::string& name, int cell, HeroAreaType type = HeroAreaType::x1) {
    const Template* kinds[] = {&grid.x4, &grid.x1, &grid.x2_1, &grid.x2_2};
    Object* figure = kinds[int(type)]->Instantiate(grid.Figures ? *grid.Figures : grid.object());
    engine->Arrange();
    figure->SetWorldPosition(grid.Blanks.at(size_t(cell))->object().WorldRect().Center());
    Hero* hero = figure->GetComponent<Hero>();
    hero->HeroInfo = std::make_shared<HeroInfo>();
    hero->HeroInfo->Name = name;
    if (hero->Name_txt) hero->Name_txt->SetText(name);
    (grid.HeroList1 ? Fight().HeroList : Fight().HeroList2).push_back(hero);
    return *hero;
  }

  double now = 0;
  FakeBackend backend;
  std::unique_ptr<Engine> engine;
};

}  // namespace xh::test
