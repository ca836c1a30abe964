// The default AI's choice of skill and targets, on fighters of a battle whose skills the test writes; the AI
// records what it would execute. The bosses are fought in full battles of the content (ai_bosses_test.cpp).
#include <gtest/gtest.h>

#include "battle/fight_fixture.h"

namespace xh::testing_battle {
namespace {

/// Skill ids of the stand-ins by what they aim at.
enum : int {
  // The fallback choice. Getting this id back from ChooseSkill means that no listed skill was
  // ready, so it is never put into a fighter's own list here.
  kNormal = 1,
  kSingle = 10,
  kGroup = 11,
  kSelfBuff = 12,
  kPassive = 13,
  kAllEnemyPot = 14,
  kCall = 15,
  kCostly = 16,  // a single-enemy skill that needs more MP than anyone here has
  kOur = 30,
  kBoth = 31,
  kSelf = 32,
  kAll = 33,
  kAllOur = 34,
  kAllEnemy = 35,
};

// Fixture with the skill definitions and a two against two battle. A test gives the acting fighter
// a skill list, calls one step of the AI directly and reads from the recorder what would have been
// executed.
class AiTest : public BattleTest {
 protected:
  AiTest() {
    const auto def = [](int id, int type, int target, int area) {
      return SkillAsset(id, ", \"SkillType\": " + std::to_string(type) + ", \"SkillTarget\": " +
                                std::to_string(target) + ", \"AreaType\": " + std::to_string(area));
    };
    SkillInfo::Load(
        {def(kNormal, 1, 1, 0), def(kSingle, 1, 1, 0), def(kGroup, 1, 1, 1), def(kSelfBuff, 1, 3, 0),
         def(kPassive, 0, 1, 0), def(kAllEnemyPot, 1, 6, 0), def(kCall, 1, 3, 4), def(kOur, 1, 0, 0),
         def(kBoth, 1, 2, 0), def(kSelf, 1, 3, 0), def(kAll, 1, 4, 0), def(kAllOur, 1, 5, 0), def(kAllEnemy, 1, 6, 1),
         SkillAsset(kCostly, R"(, "SkillType": 1, "SkillTarget": 1, "AreaType": 0, "Need": "Mp:80")")},
        "SkillAssets");
    // Two of ours against two of theirs; nobody's bar fills, so only the test's calls act.
    fm = &Fight({Fighter(1, "我", 100, 0, {0}), Fighter(2, "友", 100, 0, {2})},
                {Fighter(0, "甲", 100, 0, {0}), Fighter(0, "乙", 100, 0, {2})});
  }
  // The acting fighter is the first of the second list, so for this AI the enemies are
  // fm->HeroList and its mates are fm->HeroList2.
  Hero* me() const { return fm->HeroList2[0]; }
  // Replaces the whole list, so nothing from an earlier case is left over. The second number of a
  // pair is the remaining cooldown; 0 means ready.
  void GiveSkills(Hero* h, const std::vector<std::pair<int, int>>& skills) {
    h->HeroInfo->Skills->clear();
    for (auto [id, cd] : skills) h->HeroInfo->Skills->push_back(std::make_shared<SimpleSkill>(id, 1, cd));
  }
  FightManager* fm = nullptr;
};

TEST_F(AiTest, TheTableByKindNameGivesEachBossItsOwnAiAndEveryoneElseTheDefault) {
  // Dereferencing inside typeid yields the dynamic type, so a boss AI handed back through a base
  // pointer is told apart from the plain AI. Job is the one field that is set, so the choice can
  // rest on nothing else the test supplies.
  const auto made = [](const char* job) {
    HeroInfo info;
    info.Job = job;
    const auto ai = FightManager::GetAI(info);
    return std::string(typeid(*ai).name());
  };
  EXPECT_EQ(made("鸡中霸王"), typeid(AI_CockKing).name());
  EXPECT_EQ(made("拳师"), typeid(AI_Boxing).name());
  EXPECT_EQ(made("大黄"), typeid(AI_Boxing_Dog).name());
  EXPECT_EQ(made("猴王"), typeid(AI_MonkeyKing).name());
  EXPECT_EQ(made("猴王候补"), typeid(AI_MonkeyKing_LL).name());
  EXPECT_EQ(made("黑暗大法师"), typeid(AI_DarkMage).name());
  EXPECT_EQ(made("黑手"), typeid(AI_BlackHand).name());
  EXPECT_EQ(made("被污染的世界意志"), typeid(AI_World).name());
  EXPECT_EQ(made(""), typeid(AI).name());
  EXPECT_EQ(made("野狼"), typeid(AI).name());
  EXPECT_EQ(made("黑手 "), typeid(AI).name()) << "the whole name, nothing like it";
}

// The script holds the random draw, an index into the candidates of the first category that has
// any ready. With kGroup and kAllEnemyPot ready and a draw of 1, the second of the two is taken;
// kSelfBuff is not among the candidates, because a group skill goes before it.
TEST_F(AiTest, ChoosesASingleEnemySkillThenAGroupSkillThenAnyOtherAndElseTheNormalAttack) {
  const struct {
    const char* what;
    std::vector<std::pair<int, int>> skills;
    std::vector<int> script;
    int chosen;
  } cases[] = {
      {"no skills", {}, {}, kNormal},
      {"only a passive", {{kPassive, 0}}, {}, kNormal},
      {"all cooling down", {{kSingle, 2}, {kGroup, 1}}, {}, kNormal},
      {"single first", {{kSelfBuff, 0}, {kGroup, 0}, {kSingle, 0}}, {0}, kSingle},
      {"an all-enemy pot is a group skill", {{kSelfBuff, 0}, {kGroup, 0}, {kAllEnemyPot, 0}}, {1}, kAllEnemyPot},
      {"any other when no attack is ready", {{kSelfBuff, 0}, {kGroup, 2}, {kSingle, 1}}, {0}, kSelfBuff},
      {"a skill without a definition is never chosen", {{999, 0}}, {}, kNormal},
      {"a skill whose cost cannot be paid waits", {{kCostly, 0}, {kGroup, 0}}, {0}, kGroup},
      {"and with nothing else ready, the normal attack", {{kCostly, 0}}, {}, kNormal},
  };
  for (const auto& c : cases) {
    GiveSkills(me(), c.skills);
    Random::Script(c.script);
    Recorded<AI> ai;
    // Both fighter lists are empty: in these cases the choice depends on the skills alone, and
    // aiming is a separate step.
    const auto skill = ai.ChooseSkill(me(), {}, {});
    ASSERT_NE(skill, nullptr) << c.what;
    EXPECT_EQ(skill->Id, c.chosen) << c.what;
    EXPECT_TRUE(ai.executed.empty()) << c.what;
    // A leftover scripted draw would otherwise decide the next case.
    Random::ClearScript();
  }
}

// A null result does not mean that nothing was found: it tells the caller that the turn's action
// has already been carried out. Cells 0 and 2 are occupied by the two fighters of that side, which
// makes 1 the lowest free cell.
TEST_F(AiTest, ASummonWithRoomOnItsOwnGridComesFirstAndIsSkippedWhenNoFootprintFits) {
  GiveSkills(me(), {{kSingle, 0}, {kCall, 0}});
  Recorded<AI> ai;
  EXPECT_EQ(ai.ChooseSkill(me(), {}, {}), nullptr) << "the summon was executed itself";
  ASSERT_EQ(ai.executed.size(), 1u);
  EXPECT_EQ(ai.executed[0].skill, kCall);
  EXPECT_TRUE(ai.executed[0].targets.empty());
  EXPECT_EQ(ai.executed[0].cells, (std::vector<int>{1})) << "the lowest free cell of the enemies' grid";

  // Fill every cell of the enemies' grid: the summon is passed over for the attack.
  for (int cell = 0; cell < 24; ++cell)
    if (cell != 0 && cell != 2) fm->AddHeroInFighting(Fighter(0, "石" + std::to_string(cell), 10, 0, {cell}), me(), 1);
  // Confirms the setup: 22 stones and the two fighters fill the 24 cells, so not even a footprint
  // of one cell fits.
  ASSERT_FALSE(fm->EnemyTeam->GetFreeBlanks(AreaType::call_x1));
  const auto skill = ai.ChooseSkill(me(), {}, {});
  ASSERT_NE(skill, nullptr);
  EXPECT_EQ(skill->Id, kSingle);
  // The same recorder is used for both halves, so the count stays at the one summon from before.
  EXPECT_EQ(ai.executed.size(), 1u);
}

// The scripted draw of 1 takes the second candidate where one target is picked: the mate for kOur,
// e2 for kSingle. For kBoth it is also e2, which fits a list with the enemies placed before the
// mates. Kinds that name the caster or a whole group give the same result whatever the draw.
TEST_F(AiTest, AimsEachTargetKindAtItsFightersAndAtNobodyWhenNoneStands) {
  Hero* mate = fm->HeroList2[1];
  Hero* e1 = fm->HeroList[0];
  Hero* e2 = fm->HeroList[1];
  const std::vector<Hero*> enemys{e1, e2}, mates{me(), mate};
  const struct {
    int skill;
    std::vector<Hero*> targets;
  } cases[] = {
      {kOur, {mate}},          {kSingle, {e2}},      {kBoth, {e2}}, {kSelf, {me()}}, {kAll, {e1, e2, me(), mate}},
      {kAllOur, {me(), mate}}, {kAllEnemy, {e1, e2}}};
  for (const auto& c : cases) {
    Recorded<AI> ai;
    Random::Script({1});
    ai.UseSkillCheck(me(), enemys, mates, std::make_shared<SimpleSkill>(c.skill, 1, 0));
    ASSERT_EQ(ai.executed.size(), 1u) << c.skill;
    EXPECT_EQ(ai.executed[0].targets, c.targets) << c.skill;
    EXPECT_FALSE(ai.executed[0].hasCells);
    Random::ClearScript();
  }
  Recorded<AI> ai;
  ai.UseSkillCheck(me(), {}, mates, std::make_shared<SimpleSkill>(kSingle, 1, 0));
  ai.UseSkillCheck(me(), enemys, mates, std::make_shared<SimpleSkill>(999, 1, 0));
  ai.UseSkillCheck(me(), enemys, mates, nullptr);
  EXPECT_TRUE(ai.executed.empty()) << "no enemy, no definition, no skill: nothing is executed";

  // A turn takes the living of both sides.
  e1->IsDie = true;
  GiveSkills(me(), {});
  // AutoSkill gathers the fighters itself instead of being given lists. With e1 down and no
  // skills, the normal attack has e2 as its one possible target.
  ai.AutoSkill(me());
  ASSERT_EQ(ai.executed.size(), 1u);
  EXPECT_EQ(ai.executed[0].skill, kNormal);
  EXPECT_EQ(ai.executed[0].targets, (std::vector<Hero*>{e2}));
}

}  // namespace
}  // namespace xh::testing_battle
