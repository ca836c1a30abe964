// A battle without its screen for the AI: a controller whose side lists the test fills, fighters on plain
// objects, a few skill definitions of each aim and shape, and an AI that records what it hands to the skill
// manager instead of executing it.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "battle/ai/ai.h"
#include "battle/buffs/buff_manager.h"
#include "battle/fight/fight_manager.h"
#include "battle/fight/hero.h"
#include "battle/skills/skill_info.h"
#include "core/registries/tables.h"
#include "platform/io/random.h"
#include "platform/widgets/theme.h"

namespace xh::testing_ai {

/// Skill ids of the fixture by what they aim at.
enum : int {
  kNormal = 1,
  kSingle = 10,
  kGroup = 11,
  kSelfBuff = 12,
  kPassive = 13,
  kAllEnemyPot = 14,
  kOur = 30,
  kBoth = 31,
  kSelf = 32,
  kAll = 33,
  kAllOur = 34,
  kAllEnemy = 35,
  kBossWide = 76,
};

struct Executed {
  int skill;
  Hero* by;
  std::vector<Hero*> targets;
  bool cells;
};

template <class Base>
class Recorded : public Base {
 public:
  std::vector<Executed> executed;

 protected:
  void Execute(std::shared_ptr<SimpleSkill> skill, Hero* hero, std::vector<Hero*> targets,
               const std::vector<BlankObj>* cells) override {
    executed.push_back({skill->Id, hero, std::move(targets), cells != nullptr});
  }
};

class AiTest : public ::testing::Test {
 protected:
  AiTest() {
    Theme::Set("red", Color{});
    auto fates = std::make_shared<FateList>();
    fates->Fates.push_back(std::make_shared<Fate>());
    FateInfo::Init(fates);
    auto races = std::make_shared<RaceList>();
    races->Races.push_back(std::make_shared<Race>());
    RaceInfo::Init(races);
    std::vector<Resources::Asset> assets;
    const auto def = [&](int id, int type, int target, int area) {
      assets.push_back({"s" + std::to_string(id), "s" + std::to_string(id) + ".json",
                        R"({"Property": {"Id": )" + std::to_string(id) + R"(, "Name": "技", "SkillType": )" +
                            std::to_string(type) + R"(, "SkillTarget": )" + std::to_string(target) +
                            R"(, "AreaType": )" + std::to_string(area) + "}}"});
    };
    def(kNormal, 1, 1, 0), def(kSingle, 1, 1, 0), def(kGroup, 1, 1, 1), def(kSelfBuff, 1, 3, 0);
    def(kPassive, 0, 1, 0), def(kAllEnemyPot, 1, 6, 0), def(kOur, 1, 0, 0), def(kBoth, 1, 2, 0);
    def(kSelf, 1, 3, 0), def(kAll, 1, 4, 0), def(kAllOur, 1, 5, 0), def(kAllEnemy, 1, 6, 1);
    def(kBossWide, 1, 6, 0), def(71, 1, 5, 0), def(72, 1, 0, 0), def(77, 1, 6, 0);
    SkillInfo::Load(assets, "SkillAssets");
    // The kinds the bosses call in: the king, the hands, the feet and the guardians.
    auto jobs = std::make_shared<JobList>();
    for (auto [id, name] : {std::pair{14, "猴王"}, {17, "手"}, {18, "脚"}, {21, "护法"}}) {
      auto kind = std::make_shared<Job>();
      kind->JobId = id;
      kind->Name = name;
      kind->GrowInfo->MaxHp = 300;
      kind->GrowInfo->Skills->push_back(std::make_shared<SimpleSkill>(kSingle, 1, 0));
      jobs->Jobs.push_back(kind);
    }
    JobInfo::Init(jobs);
    fight = root.AddComponent<FightManager>();
    FightManager::Instance = fight;
  }
  ~AiTest() override {
    FightManager::Instance = nullptr;
    SkillInfo::Unload();
    JobInfo::Init(nullptr);
    Random::ClearScript();
  }

  /// A fighter of the player's side (`mine`) or the enemy's, with skills (id, cooldown).
  Hero* Fighter(bool mine, std::string job = "", std::vector<std::pair<int, int>> skills = {}) {
    auto& o = *root.AddChild("f" + std::to_string(++made_));
    Hero* h = o.AddComponent<Hero>();
    h->Serial = made_;
    h->HeroInfo = std::make_shared<HeroInfo>();
    h->HeroInfo->Name = o.name();
    h->HeroInfo->Job = std::move(job);
    h->HeroInfo->Level = 1;
    for (auto [id, cd] : skills) h->HeroInfo->Skills->push_back(std::make_shared<SimpleSkill>(id, 1, cd));
    (mine ? fight->HeroList : fight->HeroList2).push_back(h);
    return h;
  }
  /// Sets the fighter's HP to `delta` from half of its effective maximum.
  void HalfHpPlus(Hero* h, int delta) {
    h->HeroInfo->MaxHp = h->HeroInfo->CurrentHp = 100;
    h->HeroInfo->CurrentHp = EffectiveAttributes(h)->MaxHp / 2 + delta;
  }

  Object root{"Fight"};
  FightManager* fight = nullptr;

 private:
  int made_ = 0;
};

}  // namespace xh::testing_ai
