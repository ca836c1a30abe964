// The battle screen as the game builds it, on the fake backend, for the panels' tests: the real layout, with
// fighters placed by hand and a clock the test drives.
//
// The layout binds the controller's, the grid's, the fighter's and the skill banner's fields by name. Where one of
// those types does not describe itself yet, `DescribeBattleScreen` gives it the description the layout relies on,
// so that the panels can be tried on the real screen.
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

template <class T, class F>
void DescribeIfBlank(const char* name, F describe) {
  const TypeInfo* known = TypeRegistry::Find(name);
  if (known && (!known->fields.empty() || !known->ops.empty())) return;
  auto info = std::make_unique<TypeInfo>();
  info->name = name;
  info->make = [] { return std::make_unique<T>(); };
  TypeBuilder<T> t(*info);
  describe(t);
  TypeRegistry::Add(std::move(info));
}

inline void DescribeBattleScreen() {
  DescribeIfBlank<FightManager>("FightManager", [](TypeBuilder<FightManager>& t) {
    t.Ref("HeroActionPanel", &FightManager::HeroActionPanel);
    t.Ref("OtherOptions", &FightManager::OtherOptions);
    t.Ref("OverPanel", &FightManager::OverPanel);
    t.Ref("Mask", &FightManager::Mask);
    t.Ref("SkillPanel", &FightManager::SkillPanel);
    t.Ref("ItemPanel", &FightManager::ItemPanel);
    t.Ref("FightMessage", &FightManager::FightMessage);
    t.Ref("SkillToast", &FightManager::SkillToast);
    t.Ref("MyTeam", &FightManager::MyTeam);
    t.Ref("EnemyTeam", &FightManager::EnemyTeam);
    t.Ref("Removed", &FightManager::Removed);
    t.Ref("messageBtn", &FightManager::messageBtn);
    t.Op("Option_MessageClick", &FightManager::Option_MessageClick);
    t.Op("Option_CloseMessageClick", &FightManager::Option_CloseMessageClick);
    t.Op("OnClick_overPanel", &FightManager::OnClick_overPanel);
  });
  DescribeIfBlank<Hero>("Hero", [](TypeBuilder<Hero>& t) {
    t.Ref("Name_txt", &Hero::Name_txt);
    t.Ref("Level_txt", &Hero::Level_txt);
    t.Ref("Job_txt", &Hero::Job_txt);
    t.Ref("ActionSlider", &Hero::ActionSlider);
    t.Ref("Image", &Hero::Image);
    t.Ref("TextHud", &Hero::TextHud);
    t.OptionalRef("DieSign", &Hero::DieSign);
    t.Ref("ActiveSign", &Hero::ActiveSign);
  });
  DescribeIfBlank<BlankFight>("BlankFight", [](TypeBuilder<BlankFight>& t) {
    t.Value("HeroList1", &BlankFight::HeroList1);
    for (auto [name, field] : {std::pair{"pot", &BlankFight::pot},
                               {"line", &BlankFight::line},
                               {"area", &BlankFight::area},
                               {"cross", &BlankFight::cross},
                               {"call_x4", &BlankFight::call_x4},
                               {"call_x1", &BlankFight::call_x1},
                               {"call_x2_1", &BlankFight::call_x2_1},
                               {"call_x2_2", &BlankFight::call_x2_2},
                               {"x4", &BlankFight::x4},
                               {"x1", &BlankFight::x1},
                               {"x2_1", &BlankFight::x2_1},
                               {"x2_2", &BlankFight::x2_2}})
      t.Tmpl(name, field);
    t.Ref("sign", &BlankFight::sign);
    t.List("Blanks", &BlankFight::Blanks);
    t.OptionalRef("Figures", &BlankFight::Figures);
  });
  DescribeIfBlank<BlankShow>("BlankShow", [](TypeBuilder<BlankShow>& t) { t.Ref("Img", &BlankShow::Img); });
  DescribeIfBlank<SkillToast>("SkillToast", [](TypeBuilder<SkillToast>& t) {
    t.Ref("message_Text", &SkillToast::message_Text);
    t.Ref("animation", &SkillToast::animation);
  });
  DescribeIfBlank<SkillManager>("SkillManager",
                                [](TypeBuilder<SkillManager>& t) { t.Ref("Toast", &SkillManager::Toast); });
  DescribeIfBlank<BuffHelper>("BuffHelper",
                              [](TypeBuilder<BuffHelper>& t) { t.Ref("FightManager", &BuffHelper::FightManager); });
}

class BattleScreen : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    RegisterCoreTypes();
    RegisterWorldTypes();
    RegisterBattleTypes();
    DescribeBattleScreen();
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
