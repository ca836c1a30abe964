/*
 * Runs the damage, healing, death, summoning and skill set-up rules on a real battle built by the
 * fixture, calling Command and FightManager directly instead of playing turns. Each test starts
 * from the same three fighters, changes their HeroInfo or weights, and compares the resulting
 * numbers, lists and flags. Most tests are sequences in which later expectations depend on the HP
 * and lists left by earlier calls, so steps cannot be reordered freely.
 */
#include <gtest/gtest.h>

#include "battle/fight/command.h"
#include "battle/fight_fixture.h"

namespace xh::testing_battle {
namespace {

// The accessors look up the first list entry on each call instead of keeping pointers. Summons
// join the enemy list behind the original enemy, so enemy() goes on meaning the same fighter.
class Combat : public BattleTest {
 protected:
  void SetUp() override {
    Fight({Fighter(1, "我", 100, 0, {0}), Fighter(2, "友", 100, 0, {2})}, {Fighter(0, "敌", 100, 0, {0})});
  }
  FightManager& fm() { return *FightManager::Instance; }
  Hero* me() { return fm().HeroList[0]; }
  Hero* enemy() { return fm().HeroList2[0]; }
};

TEST_F(Combat, TheDamageOfAHitFollowsBonusResistancePenetrationAndWeights) {
  struct Case {
    const char* what;
    AttackKind kind;
    int add, through, resist;
    float reduce, addWeight;
    bool fixed;
    int expected;
  };
  // The expected values agree with dividing by 100 + resistance - penetration, held between 50 and
  // 500: 100 × 100 / 500 = 20 and 100 × 100 / 50 = 200. Weights then scale by 1 - reduce +
  // addWeight, so a reduction of 1.5 gives -50. The magic row doubles 100 by its bonus and halves
  // it again.
  const Case cases[] = {
      {"plain", AttackKind::DefaultDamage, 0, 0, 0, 0, 0, false, 100},
      {"resistance capped at 500", AttackKind::DefaultDamage, 0, 0, 500, 0, 0, false, 20},
      {"negative resistance floored at 50", AttackKind::DefaultDamage, 0, 0, -100, 0, 0, false, 200},
      {"penetration cancels resistance", AttackKind::DefaultDamage, 0, 30, 30, 0, 0, false, 100},
      {"bonus capped at five times", AttackKind::DefaultDamage, 900, 0, 0, 0, 0, false, 500},
      {"a quarter taken off", AttackKind::DefaultDamage, 0, 0, 0, 0.25f, 0, false, 75},
      {"the attacker's weight counters it", AttackKind::DefaultDamage, 0, 0, 0, 0.25f, 0.25f, false, 100},
      {"weights above one heal", AttackKind::DefaultDamage, 0, 0, 0, 1.5f, 0, false, -50},
      {"fixed damage ignores weights", AttackKind::DefaultDamage, 0, 0, 0, 0.5f, 0, true, 100},
      {"magic reads its own attributes", AttackKind::PowerDamage, 100, 0, 0, 0.5f, 0, false, 100},
      {"true damage ignores everything", AttackKind::TrueDamage, 900, 0, 500, 0.9f, 0, false, 100},
  };
  for (const Case& c : cases) {
    // The records are overwritten in place and the weights reset for each row, because the
    // branches below set different fields and leftovers from one kind would otherwise reach the
    // next.
    Hero* s = me();
    Hero* t = enemy();
    *s->HeroInfo = *Fighter(1, "我", 100, 0, {0});
    *t->HeroInfo = *Fighter(0, "敌", 100, 0, {0});
    s->weightSet = t->weightSet = WeightSet{};
    // A magic row uses only its add and reduce columns; through, resist and addWeight are not
    // applied in this branch.
    if (c.kind == AttackKind::PowerDamage) {
      s->HeroInfo->PowerDamage_Add = c.add;
      t->weightSet.BePowerDamageReduceWeight = c.reduce;
      t->weightSet.BeDamageReduceWeight = 0.9f;  // not this kind's
    } else {
      s->HeroInfo->DefaultDamage_Add = c.add;
      s->HeroInfo->DefaultDamage_Through = c.through;
      t->HeroInfo->DefaultDamage_Resist = c.resist;
      t->weightSet.BeDamageReduceWeight = c.reduce;
      s->weightSet.BeDamageAddWeight = c.addWeight;
    }
    const auto r = Command::Damage_Command(s, t, c.kind, c.fixed, 100);
    EXPECT_TRUE(r.Result) << c.what;
    EXPECT_EQ(r.SuccessResult, SuccessResult::common) << c.what;
    EXPECT_EQ(r.Value, c.expected) << c.what;
  }
}

TEST_F(Combat, ACriticalHitMultipliesTheBaseAndTruncates) {
  // With the fighter's own critical chance at zero, the chance argument alone decides: 100 forces
  // a critical hit and -100 rules it out, so no random roll can change the result.
  me()->HeroInfo->ViolentAttack_P = 0;
  auto r = Command::Damage_Command(me(), enemy(), AttackKind::TrueDamage, false, 101, 0, false, 100, 0, 0);
  EXPECT_EQ(r.SuccessResult, SuccessResult::violent_attack);
  EXPECT_EQ(r.Value, 151) << "101 × 150 %";
  // The extra 50 adds to the fixture's critical multiplier of 150, giving 200 % of 101.
  r = Command::Damage_Command(me(), enemy(), AttackKind::TrueDamage, false, 101, 0, false, 100, 50, 0);
  EXPECT_EQ(r.Value, 202);
  r = Command::Damage_Command(me(), enemy(), AttackKind::TrueDamage, false, 101, 0, false, -100, 0, 0);
  EXPECT_EQ(r.SuccessResult, SuccessResult::common);
  EXPECT_EQ(r.Value, 101);
  enemy()->HeroInfo->DefaultDamage_Resist = 30;
  r = Command::Damage_Command(me(), enemy(), AttackKind::DefaultDamage, false, 100, 0, false, -100, 0, 30);
  EXPECT_EQ(r.Value, 100) << "the extra penetration";
}

TEST_F(Combat, HealingIsWeightedCappedShownAndReportsTheAmountAskedFor) {
  std::vector<int> heard;
  fm().onHeal.Set(this, [&](Hero*, const BattleArgs& a) { heard.push_back(a.amount); });
  me()->HeroInfo->CurrentHp = 50;
  me()->weightSet.HealWeight = 1.5f;
  // The weight applies before the cap: 50 + 10 × 1.5 = 65, then 65 + 150 is cut to 100. Listeners
  // still hear the unweighted 10 and 100.
  fm().HealHero(me(), 10);
  EXPECT_EQ(me()->HeroInfo->CurrentHp, 65);
  fm().HealHero(me(), 100);
  EXPECT_EQ(me()->HeroInfo->CurrentHp, 100);
  EXPECT_EQ(heard, (std::vector<int>{10, 100}));
  // With the last argument true the amount is a share of the maximum, and a negative one takes HP
  // away: 100 - 100 × 0.5 × 1.5 = 25.
  Command::ReHp(me(), -0.5f, true);
  EXPECT_EQ(me()->HeroInfo->CurrentHp, 25) << "half of the maximum, weighted";
  me()->HeroInfo->CurrentMp = 0;
  // MP ignores HealWeight: a fifth of 50 is 10, where the weight would have made it 15.
  Command::ReMp(me(), 0.2f, true);
  EXPECT_EQ(me()->HeroInfo->CurrentMp, 10);
  fm().HealHeroMp(me(), 999);
  EXPECT_EQ(me()->HeroInfo->CurrentMp, 50);

  enemy()->SetDie(true);
  fm().HealHero(enemy(), 5);
  EXPECT_TRUE(enemy()->IsDie) << "healing does not revive";
  // HP is put at zero first, so that the 100 read after the revival can only come from
  // SetDie(false).
  enemy()->HeroInfo->CurrentHp = 0;
  enemy()->SetDie(false);
  EXPECT_FALSE(enemy()->IsDie);
  EXPECT_EQ(enemy()->HeroInfo->CurrentHp, 100) << "revival restores the effective maximum";
}

TEST_F(Combat, AFallIsCountedAndLoggedOnceTheHpReachesZero) {
  std::vector<std::string> kills;
  fm().OnKill.Set(this,
                  [&](Hero* a, Hero* v, const BattleArgs&) { kills.push_back(a->HeroInfo->Name + v->HeroInfo->Name); });
  // The attacker comes first, then the victim. After 99 the fighter has 1 HP left and still
  // stands; the next point brings it to exactly zero, which counts as a fall.
  fm().SetHeroGetHurt(enemy(), me(), 99);
  EXPECT_FALSE(me()->IsDie);
  fm().SetHeroGetHurt(enemy(), me(), 1);
  EXPECT_TRUE(me()->IsDie);
  EXPECT_TRUE(engine->Find("Down"));
  EXPECT_FALSE(fm().Decided()) << "a teammate still stands";
  fm().SetHeroGetHurt(enemy(), me(), -20);
  EXPECT_EQ(me()->HeroInfo->CurrentHp, 20) << "a negative hurt raises HP";
  EXPECT_EQ(kills, (std::vector<std::string>{"敌我"}));
  EXPECT_EQ(fm().GetLivingHerosFromMyTeam(me()).size(), 1u);
  EXPECT_EQ(fm().GetLivingHerosFromEnemyTeam(me()), (std::vector<Hero*>{enemy()}));
  // Addresses are compared because GetEnemys returns a reference to the battle's own list, not a
  // copy; seen from an enemy, that is the player's team.
  EXPECT_EQ(&fm().GetEnemys(enemy()), &fm().HeroList);
}

TEST_F(Combat, ASummonReplacesTheWeakestCopyBeyondItsLimitAndLeavesOnce) {
  // The last argument limits the living copies of one summon to two. The enemy passed in decides
  // the side.
  const auto summon = [&](int cell) { return fm().AddHeroInFighting(Fighter(0, "狼", 40, 0, {cell}), enemy(), 2); };
  for (const bool tie : {false, true}) {
    Hero* a = summon(10);
    Hero* b = summon(11);
    EXPECT_EQ(a->object().name(), "call_狼");
    EXPECT_EQ(a->HeroInfo->CurrentHp, 40) << "it starts at full health";
    a->HeroInfo->CurrentHp = tie ? 10 : 30;
    b->HeroInfo->CurrentHp = 10;
    // The third copy exceeds the limit of two. With 30 against 10 HP the second copy goes; at 10
    // each the tie falls on the older one.
    Hero* c = summon(12);
    Hero* gone = tie ? a : b;
    Hero* kept = tie ? b : a;
    EXPECT_TRUE(gone->Removed) << tie;
    EXPECT_FALSE(kept->Removed) << tie;
    EXPECT_EQ(gone->object().parent(), fm().Removed.get());
    EXPECT_FALSE(gone->object().ShownInHierarchy());
    EXPECT_EQ(fm().HeroList2, (std::vector<Hero*>{enemy(), kept, c}));
    EXPECT_FALSE(fm().EnemyTeam->Blanks[tie ? 10 : 11]->IsUse) << "its cells are free again";
    // Both remaining copies are taken out so that the next pass starts with no wolves counted and
    // with cells 10 to 12 free.
    fm().RemoveHeroInFighting(kept);
    fm().RemoveHeroInFighting(c);
  }

  // A summon that falls leaves at the end of the turn, also after a newer copy has replaced it.
  Hero* a = summon(10);
  Hero* b = summon(11);
  // 100 is more than the wolf's 40 HP, so it falls, but it is only queued in RemoveHeroList and
  // keeps its place for now.
  fm().SetHeroGetHurt(me(), a, 100);
  EXPECT_TRUE(a->IsDie);
  EXPECT_FALSE(a->Removed);
  EXPECT_EQ(fm().RemoveHeroList, (std::vector<Hero*>{a}));
  summon(12);
  EXPECT_TRUE(a->Removed);
  // The fallen wolf has already been moved out while its queue entry remained. An unchanged child
  // count shows that the end of the turn empties the queue without moving it a second time.
  const size_t before = fm().Removed->ChildCount();
  fm().ActionCallBack();
  EXPECT_TRUE(fm().RemoveHeroList.empty());
  EXPECT_EQ(fm().Removed->ChildCount(), before);
  EXPECT_FALSE(b->Removed);
  EXPECT_FALSE(fm().Decided()) << "the enemy itself still stands";
  // A limit of zero is rejected with an exception rather than read as unlimited.
  EXPECT_THROW(fm().AddHeroInFighting(Fighter(0, "狼", 40, 0, {13}), enemy(), 0), std::invalid_argument);
}

TEST_F(Combat, SetUpAddsWornFateRaceAndExtraSkillsOnce) {
  SkillInfo::Load({SkillAsset(1), SkillAsset(60, R"(, "ExtraSkill": [61, 61])"),
                   SkillAsset(61, R"(, "ExtraSkill": [1])"), SkillAsset(62)},
                  "SkillAssets");
  Hero* h = me();
  // The list is replaced so that it starts with 62 alone. The weapon's special text is split at
  // '#', and its Skill part brings 60, which brings 61 twice; duplicates stay, and 61's own extra,
  // 1, is not followed.
  h->HeroInfo->Skills = std::make_shared<SkillList>(SkillList{std::make_shared<SimpleSkill>(62, 1, 3)});
  h->HeroInfo->Weapon = std::make_shared<std::vector<ItemSimpleInfo>>(
      std::vector<ItemSimpleInfo>{ItemSimpleInfo(1, 0, 1, "Attr:Speed:5#Skill:60"), ItemSimpleInfo(2, 1, 1, "")});
  fm().InitHeroSkills(h);
  std::vector<int> ids;
  for (const auto& s : *h->HeroInfo->Skills) ids.push_back(s->Id);
  EXPECT_EQ(ids, (std::vector<int>{62, 60, 61, 61})) << "extras of extras are not expanded";

  // A skill id that is not a number must throw, not be skipped.
  h->HeroInfo->Weapon->front().special = "Skill:x";
  EXPECT_THROW(fm().AddEquipmentSkill(h), std::invalid_argument);
}

}  // namespace
}  // namespace xh::testing_battle
