#include <gtest/gtest.h>

#include "ai_fixture.h"
#include "platform/widgets/text.h"

namespace xh::testing_ai {
namespace {

using Ids = std::vector<int>;

Ids SkillsOf(const std::vector<Executed>& executed) {
  Ids out;
  for (const auto& e : executed) out.push_back(e.skill);
  return out;
}

TEST_F(AiTest, TheTableByKindNameGivesEachBossItsOwnAiAndEveryoneElseTheDefault) {
  const auto is = [](const char* job, auto* type) {
    HeroInfo info;
    info.Job = job;
    const auto ai = FightManager::GetAI(info);
    return dynamic_cast<std::remove_pointer_t<decltype(type)>*>(ai.get()) != nullptr;
  };
  EXPECT_TRUE(is("鸡中霸王", (AI_CockKing*)nullptr));
  EXPECT_TRUE(is("拳师", (AI_Boxing*)nullptr));
  EXPECT_TRUE(is("大黄", (AI_Boxing_Dog*)nullptr));
  EXPECT_TRUE(is("猴王", (AI_MonkeyKing*)nullptr));
  EXPECT_TRUE(is("猴王候补", (AI_MonkeyKing_LL*)nullptr));
  EXPECT_TRUE(is("黑暗大法师", (AI_DarkMage*)nullptr));
  EXPECT_TRUE(is("黑手", (AI_BlackHand*)nullptr));
  EXPECT_TRUE(is("被污染的世界意志", (AI_World*)nullptr));
  HeroInfo plain;
  EXPECT_EQ(typeid(*FightManager::GetAI(plain)), typeid(AI));
  plain.Job = "野狼";
  EXPECT_EQ(typeid(*FightManager::GetAI(plain)), typeid(AI));
}

TEST_F(AiTest, ChoosesASingleEnemySkillThenAGroupSkillThenAnyOtherAndElseTheNormalAttack) {
  const struct {
    std::vector<std::pair<int, int>> skills;
    std::vector<int> script;
    int chosen;
  } cases[] = {
      {{}, {}, kNormal},
      {{{kPassive, 0}}, {}, kNormal},
      {{{kSingle, 2}, {kGroup, 1}}, {}, kNormal},
      {{{kSelfBuff, 0}, {kGroup, 0}, {kSingle, 0}}, {0}, kSingle},
      {{{kSelfBuff, 0}, {kGroup, 0}, {kAllEnemyPot, 0}}, {1}, kAllEnemyPot},
      {{{kSelfBuff, 0}, {kGroup, 2}, {kSingle, 1}}, {0}, kSelfBuff},
      {{{999, 0}}, {}, kNormal},
  };
  for (const auto& c : cases) {
    Hero* me = Fighter(false, "", c.skills);
    Random::Script(c.script);
    AI ai;
    const auto skill = ai.ChooseSkill(me, {}, {});
    ASSERT_NE(skill, nullptr);
    EXPECT_EQ(skill->Id, c.chosen) << "case choosing " << c.chosen;
    EXPECT_EQ(skill->CD, 0);
    Random::ClearScript();
  }
}

TEST_F(AiTest, AimsEachTargetKindAtItsFightersAndAtNobodyWhenNoneStands) {
  Hero* me = Fighter(false);
  Hero* mate = Fighter(false);
  Hero* down = Fighter(false);
  down->IsDie = true;
  Hero* e1 = Fighter(true);
  Hero* e2 = Fighter(true);
  const std::vector<Hero*> enemys{e1, e2}, mates{me, mate};
  const struct {
    int skill;
    std::vector<Hero*> targets;
  } cases[] = {{kOur, {mate}},        {kSingle, {e2}},      {kBoth, {e2}}, {kSelf, {me}}, {kAll, {e1, e2, me, mate}},
               {kAllOur, {me, mate}}, {kAllEnemy, {e1, e2}}};
  for (const auto& c : cases) {
    Recorded<AI> ai;
    Random::Script({1});
    ai.UseSkillCheck(me, enemys, mates, std::make_shared<SimpleSkill>(c.skill, 1, 0));
    ASSERT_EQ(ai.executed.size(), 1u) << c.skill;
    EXPECT_EQ(ai.executed[0].targets, c.targets) << c.skill;
    EXPECT_FALSE(ai.executed[0].cells);
    Random::ClearScript();
  }
  Recorded<AI> ai;
  ai.UseSkillCheck(me, {}, mates, std::make_shared<SimpleSkill>(kSingle, 1, 0));
  ai.UseSkillCheck(me, enemys, mates, std::make_shared<SimpleSkill>(999, 1, 0));
  ai.UseSkillCheck(me, enemys, mates, nullptr);
  EXPECT_TRUE(ai.executed.empty()) << "no enemy, no definition, no skill: nothing is executed";

  // A turn takes the living of both sides.
  ai.AutoSkill(me);
  ASSERT_EQ(ai.executed.size(), 1u);
  EXPECT_EQ(ai.executed[0].skill, kNormal);
  ASSERT_EQ(ai.executed[0].targets.size(), 1u);
  EXPECT_TRUE(ai.executed[0].targets[0] == e1 || ai.executed[0].targets[0] == e2);
}

TEST_F(AiTest, TheBlackHandCallsItsGuardiansOnceAtHalfItsHp) {
  Hero* boss = Fighter(false, "黑手");
  Fighter(true);
  Recorded<AI_BlackHand> ai;
  HalfHpPlus(boss, 1);
  ai.AutoSkill(boss);
  EXPECT_FALSE(ai.chang) << "one HP above half";
  HalfHpPlus(boss, 0);
  ai.AutoSkill(boss);
  EXPECT_TRUE(ai.chang);
  EXPECT_EQ(SkillsOf(ai.executed), (Ids{kNormal, kNormal})) << "the boss still takes its turn";
  ASSERT_EQ(ai.kings.size(), 4u);
  const char* names[] = {"青龙", "朱雀", "白虎", "玄武"};
  const Ids cells[] = {{16, 17, 22, 23}, {12, 13, 18, 19}, {4, 5, 10, 11}, {0, 1, 6, 7}};
  for (size_t i = 0; i < 4; ++i) {
    EXPECT_EQ(ai.kings[i].first, names[i]);
    EXPECT_EQ(Ids(ai.kings[i].second.begin() + 2, ai.kings[i].second.end()), cells[i]);
    EXPECT_EQ(ai.kings[i].second[1], 85 + int(i));
  }
}

TEST_F(AiTest, TheDogHelpsTheFirstBoxerAtHalfHpAndOtherwiseFights) {
  Hero* dog = Fighter(false, "大黄");
  Hero* other = Fighter(false, "野狼");
  Hero* boxer = Fighter(false, "拳师");
  Hero* second = Fighter(false, "拳师");
  Fighter(true);
  HalfHpPlus(other, -10);
  HalfHpPlus(boxer, 1);
  HalfHpPlus(second, 1);
  Recorded<AI_Boxing_Dog> ai;
  ai.AutoSkill(dog);
  EXPECT_EQ(SkillsOf(ai.executed), (Ids{kNormal})) << "no boxer at half HP; a hurt wolf is no boxer";
  HalfHpPlus(boxer, 0);
  HalfHpPlus(second, -5);
  ai.AutoSkill(dog);
  ASSERT_EQ(ai.executed.size(), 2u);
  EXPECT_EQ(ai.executed[1].skill, 72);
  EXPECT_EQ(ai.executed[1].targets, (std::vector<Hero*>{boxer}));
}

TEST_F(AiTest, TheCockKingRallesItsSideOnceFourOrFewerStand) {
  Hero* king = Fighter(false, "鸡中霸王");
  std::vector<Hero*> mates{king};
  for (int i = 0; i < 4; ++i) mates.push_back(Fighter(false));
  Fighter(true);
  Recorded<AI_CockKing> ai;
  ai.AutoSkill(king);
  EXPECT_EQ(SkillsOf(ai.executed), (Ids{kNormal})) << "five stand";
  mates.back()->IsDie = true;
  mates.pop_back();
  ai.AutoSkill(king);
  ASSERT_EQ(ai.executed.size(), 2u);
  EXPECT_EQ(ai.executed[1].skill, 71);
  EXPECT_EQ(ai.executed[1].targets, mates);
}

TEST_F(AiTest, TheDarkMageCallsAMissingLimbWithSkill77AndWithAllFourStandingUses76) {
  Hero* mage = Fighter(false, "黑暗大法师");
  Hero* e1 = Fighter(true);
  Hero* e2 = Fighter(true);
  Recorded<AI_DarkMage> ai;
  ASSERT_EQ(ai.wedgets.size(), 4u);
  EXPECT_EQ(ai.wedgets[0].first, "左手");
  EXPECT_EQ(ai.wedgets[3].first, "右脚");
  for (const char* limb : {"左手", "右手", "左脚"}) Fighter(false, limb);
  ai.AutoSkill(mage);
  ASSERT_EQ(ai.executed.size(), 1u);
  EXPECT_EQ(ai.executed[0].skill, 77);
  EXPECT_EQ(ai.executed[0].targets, (std::vector<Hero*>{e1, e2}));
  Fighter(false, "右脚");
  ai.AutoSkill(mage);
  EXPECT_EQ(SkillsOf(ai.executed), (Ids{77, kBossWide}));
}

TEST_F(AiTest, TheCandidateKingBecomesTheKingWhenTheKingHasFallen) {
  const auto kind = JobInfo::FindByName("猴王");
  Hero* king = Fighter(false, "猴王");
  Hero* candidate = Fighter(false, "猴王候补");
  candidate->HeroInfo->Level = 2;
  candidate->HeroInfo->Position.BlankIndex = {3};
  Object& label = *candidate->object().AddChild("Name");
  candidate->Name_txt = label.AddComponent<Text>();
  Fighter(true);
  Recorded<AI_MonkeyKing_LL> ai;
  ai.AutoSkill(candidate);
  EXPECT_EQ(candidate->HeroInfo->Job, "猴王候补") << "the king stands";
  king->IsDie = true;
  ai.AutoSkill(candidate);
  const HeroInfo& now = *candidate->HeroInfo;
  EXPECT_EQ(now.Job, "猴王");
  EXPECT_EQ(now.Name, "猴王");
  EXPECT_EQ(now.MaxHp, 600);
  EXPECT_EQ(now.CurrentHp, 600);
  EXPECT_EQ(now.Position.BlankIndex, (Ids{3})) << "the figure stays on its cells";
  EXPECT_EQ(candidate->Name_txt->text(), "猴王");
  EXPECT_EQ(ai.executed.back().skill, kSingle) << "the turn is taken with the king's skills";
  EXPECT_NE(now.Skills->front(), kind->GrowInfo->Skills->front()) << "its own skill entries";
}

TEST_F(AiTest, TheWorldWillCountsDownUsesSkill76OnItsTenthTurnAndFallsOnItsEleventh) {
  Hero* world = Fighter(false, "被污染的世界意志");
  Fighter(true);
  Recorded<AI_World> ai;
  for (int turn = 1; turn <= 9; ++turn) ai.AutoSkill(world);
  EXPECT_EQ(ai.executed.size(), 9u);
  ai.AutoSkill(world);
  EXPECT_EQ(ai.executed.size(), 11u);
  EXPECT_EQ(ai.executed.back().skill, kBossWide);
  EXPECT_FALSE(world->IsDie);
  ai.AutoSkill(world);
  EXPECT_EQ(ai.executed.size(), 12u) << "it acts once more";
  EXPECT_TRUE(world->IsDie);
}

}  // namespace
}  // namespace xh::testing_ai
