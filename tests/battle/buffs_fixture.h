// What the buff tests share: a small world (one fate, one race), the battle's managers on a small object tree
// under an engine with the fake backend, fighters made by hand on either side, buff definitions of the test's
// own, and a buff clock that the test moves.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "battle/buffs/buff_manager.h"
#include "battle/fight/fight_manager.h"
#include "battle/fight/hero.h"
#include "core/global_data.h"
#include "core/registries/registry_fixture.h"
#include "platform/fake_backend.h"
#include "platform/scene/engine.h"
#include "platform/scene/time.h"

namespace xh::testing_buffs {

/// A definition file's text.
inline std::string BuffText(int id, const std::string& name, EffectType type,
                            BuffTirggerTime trigger = BuffTirggerTime::begin,
                            BuffEnterType enter = BuffEnterType::add) {
  return "{\"Id\": " + std::to_string(id) + ", \"Name\": \"" + name +
         "\", \"EffectType\": " + std::to_string(int(type)) + ", \"BuffEnterType\": " + std::to_string(int(enter)) +
         ", \"BuffTirggerTime\": " + std::to_string(int(trigger)) + "}";
}

class BuffTest : public testing::RegistryTest {
 protected:
  void SetUp() override {
    RegistryTest::SetUp();
    GlobalData::ActionPause = false;
    Time::Reset();
    Time::SetClock([this] { return clock_; });
    Time::BeginFrame();
    // At level 0 a fighter has 100 HP and MP, 100 attack and 200 spell attack: ten points of each base
    // attribute, which the race turns into the derived ones.
    auto fate = std::make_shared<Fate>();
    fate->Strength = fate->Stamina = fate->Intellect = fate->Agility = 1;
    auto race = std::make_shared<Race>();
    race->Strength = "AttackDamage:10";
    race->Stamina = "MaxHp:10#MaxMp:10";
    race->Intellect = "AttackPower:20";
    race->Agility = "Speed:100";
    FateInfo::Init(std::make_shared<FateList>(FateList{{fate}}));
    RaceInfo::Init(std::make_shared<RaceList>(RaceList{{race}}));

    engine = std::make_unique<Engine>(backend);
    root = engine->KeepAlive().AddChild("Fight");
    fm = root->AddChild("FightManager")->AddComponent<FightManager>();
    fm->MyTeam = root->AddChild("MyTeam")->AddComponent<BlankFight>();
    fm->EnemyTeam = root->AddChild("EnemyTeam")->AddComponent<BlankFight>();
    bm = root->AddChild("BuffManager")->AddComponent<BuffManager>();
    helper = root->AddChild("BuffHelper")->AddComponent<BuffHelper>();
  }
  void TearDown() override {
    engine.reset();
    BuffInfo::Unload();
    Time::SetClock(nullptr);
    Time::Reset();
    GlobalData::ActionPause = false;
    RegistryTest::TearDown();
  }

  /// Replaces the definitions with these files.
  static void Define(const std::vector<std::string>& texts) {
    std::vector<Resources::Asset> assets;
    for (size_t i = 0; i < texts.size(); ++i)
      assets.push_back({"b" + std::to_string(i), "b" + std::to_string(i) + ".json", texts[i]});
    BuffInfo::Load(assets, "BuffAssets");
  }

  /// A fighter on one side: no person behind it, level 0 (100 HP from the race), full HP.
  Hero* Fighter(const std::string& name, bool mine = true) {
    Object* grid = &(mine ? fm->MyTeam : fm->EnemyTeam)->object();
    Hero* h = grid->AddChild(name)->AddComponent<Hero>();
    h->Serial = ++serial_;
    h->HeroInfo = std::make_shared<HeroInfo>();
    h->HeroInfo->Id = -int(serial_) - 1;
    h->HeroInfo->Name = name;
    h->HeroInfo->Position.AreaType = HeroAreaType(7);  // no body-size bonus
    h->HeroInfo->CurrentHp = 100;
    (mine ? fm->HeroList : fm->HeroList2).push_back(h);
    return h;
  }

  /// A skill-buff entry for a definition.
  static std::shared_ptr<SkillBuff> Entry(int buff, float time = 1, int num = 1, std::vector<std::string> value = {}) {
    auto e = std::make_shared<SkillBuff>();
    e->Buff = buff;
    e->BuffTime = time;
    e->BuffNum = num;
    e->Value = std::move(value);
    return e;
  }

  /// Moves the buff clock on (in frames the engine's clock accepts), then runs one fixed step.
  void Step(double seconds = 0) {
    Advance(seconds);
    bm->FixedUpdate();
  }
  void Advance(double seconds) {
    while (seconds > 1e-9) {
      const double d = std::min(seconds, 0.25);
      clock_ += d;
      seconds -= d;
      Time::BeginFrame();
    }
  }

  std::vector<BuffList::value_type> Held(Hero* h) { return bm->GetHeroBuffs(h); }

  test::FakeBackend backend;
  std::unique_ptr<Engine> engine;
  Object* root = nullptr;
  FightManager* fm = nullptr;
  BuffManager* bm = nullptr;
  BuffHelper* helper = nullptr;

 private:
  double clock_ = 0;
  uint64_t serial_ = 0;
};

}  // namespace xh::testing_buffs
