/*
 * Checks how a fighter's stored record and the modifiers of buffs and halos merge into its
 * effective attributes. Buff modifiers go in through the helper's AddAttr and halos through the
 * buff manager's AddHalo; EffectiveAttributes then computes the merged record that the tests read.
 * The expected numbers start from a fixture fighter with 100 maximum HP, 100 attack damage and
 * 1000 speed. Modifiers and halos are state shared within a battle, so a test that runs several
 * cases has to keep them apart.
 */
#include <gtest/gtest.h>

#include "buffs_fixture.h"
#include "core/rules/attributes.h"

namespace xh::testing_buffs {
namespace {

class BuffAttributes : public BuffTest {
 protected:
  void SetUp() override {
    BuffTest::SetUp();
    Define({BuffText(1, "光环", EffectType::Buffer_God)});
    hero = Fighter("甲");
    foe = Fighter("乙", false);
  }
  // Gives a halo for the giver's own team, which includes the giver, so one fighter is enough to
  // see its effect.
  void Halo(Hero* giver, AttrType attr, BuffAddType kind, float v) {
    auto e = Entry(1);
    e->BuffTarget = SkillBuffTarget::halo_workForMyteam;
    e->BuffAddAttrType = attr;
    e->BuffAddType = kind;
    e->BuffAddValue = v;
    bm->AddHalo(giver, e, nullptr);
  }
  Hero *hero = nullptr, *foe = nullptr;
};

TEST_F(BuffAttributes, WithoutBuffsTheFighterHasThePipelinesValues) {
  auto plain = HeroInfo::Copy(*hero->HeroInfo);
  AttrCalculate::HeroAttr(*plain);
  const auto eff = EffectiveAttributes(hero);
  for (AttrType a : {AttrType::MaxHp, AttrType::AttackDamage, AttrType::AttackPower, AttrType::Speed})
    EXPECT_EQ(AttrField(*eff, a).Get(), AttrField(*plain, a).Get()) << AttrTypeTranslate::Key(a);
  EXPECT_EQ(eff->MaxHp, 100);
  eff->MaxHp = 5;
  EXPECT_EQ(EffectiveAttributes(hero)->MaxHp, 100) << "a new record every call";
}

// The numbers tell the orders apart. Two 10 % modifiers give 100 * 1.2 = 120, where applying them
// in turn would give 121. Percent before flat gives 100 * 1.5 + 50 = 200, the reverse 225. A speed
// change of -2.5 counts as -2, hence 998. A maximum of 100 - 500 is raised to 1.
TEST_F(BuffAttributes, ModifiersMergeInTheirOrder) {
  const struct {
    const char* what;
    std::vector<std::tuple<bool, AttrType, BuffAddType, float>> mods;  // halo or buff
    AttrType attr;
    int expected;
  } cases[] = {
      {"a buff's and a halo's percent add up before they apply",
       {{false, AttrType::AttackDamage, BuffAddType::percent, 0.1f},
        {true, AttrType::AttackDamage, BuffAddType::percent, 0.1f}},
       AttrType::AttackDamage,
       120},
      {"a flat base attribute reaches the race step",
       {{false, AttrType::Strength, BuffAddType::value, 10}},
       AttrType::AttackDamage,
       200},
      {"percent before flat, also for halos",
       {{true, AttrType::MaxHp, BuffAddType::value, 50}, {true, AttrType::MaxHp, BuffAddType::percent, 0.5f}},
       AttrType::MaxHp,
       200},
      {"a flat amount is truncated before it adds",
       {{false, AttrType::Speed, BuffAddType::value, -2.5f}},
       AttrType::Speed,
       998},
      {"the derived clamp", {{false, AttrType::MaxHp, BuffAddType::value, -500}}, AttrType::MaxHp, 1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    Hero* h = Fighter(c.what);
    for (const auto& [halo, attr, kind, v] : c.mods)
      if (halo)
        Halo(h, attr, kind, v);
      else
        helper->AddAttr(h, attr, kind, v);
    EXPECT_EQ(int(AttrField(*EffectiveAttributes(h), c.attr).Get()), c.expected);
    // A new fighter per case leaves buff modifiers behind, but a halo would reach the next case's
    // fighter on the same team.
    bm->RemoveHaloFromHero(h);
  }
}

TEST_F(BuffAttributes, TakingAModifierBackKeepsItsEntryAndTheLoweredMaximumCapsTheStoredHp) {
  EXPECT_EQ(helper->AddAttr(hero, AttrType::MaxHp, BuffAddType::percent, 0.2f), 0);
  hero->HeroInfo->CurrentHp = 120;
  EXPECT_EQ(EffectiveAttributes(hero)->MaxHp, 120);
  // Taking back is adding the opposite amount. The result 1 goes with merging into an existing
  // entry, 0 above with creating one; the entry stays with a sum near zero, hence the tolerance.
  EXPECT_EQ(helper->AddAttr(hero, AttrType::MaxHp, BuffAddType::percent, -0.2f), 1);
  ASSERT_EQ(helper->Attr_Multiplication[hero].size(), 1u);
  EXPECT_NEAR(helper->Attr_Multiplication[hero][AttrType::MaxHp].BuffAddValue, 0, 1e-6);
  const auto eff = EffectiveAttributes(hero);
  EXPECT_EQ(eff->MaxHp, 100);
  EXPECT_EQ(eff->CurrentHp, 100);
  // EffectiveAttributes is not a pure read: it writes the capped HP back to the stored record.
  EXPECT_EQ(hero->HeroInfo->CurrentHp, 100) << "the stored HP is lowered too";

  helper->RemoveHeroAttrBuff(hero);
  EXPECT_FALSE(helper->Attr_Multiplication.contains(hero));
  EXPECT_FALSE(helper->Attr_Addition.contains(hero));
}

TEST_F(BuffAttributes, AHaloOfAGiverNoLongerInTheBattleReachesOnlyWhereTheOtherSideWould) {
  Hero* gone = Fighter("丙");
  // Takes the giver out of the battle's list while its pointer stays in use.
  fm->HeroList.pop_back();
  auto e = Entry(1);
  e->BuffTarget = SkillBuffTarget::halo_workForEnemyTeam;
  e->BuffAddAttrType = AttrType::MaxHp;
  e->BuffAddType = BuffAddType::value;
  e->BuffAddValue = 7;
  bm->AddHalo(gone, e, nullptr);
  EXPECT_EQ(EffectiveAttributes(hero)->MaxHp, 107);
  EXPECT_EQ(EffectiveAttributes(foe)->MaxHp, 107);
  EXPECT_EQ(EffectiveAttributes(gone)->MaxHp, 100) << "it is still on its own side";
}

TEST_F(BuffAttributes, OutsideABattleTheEffectiveAttributesAreThePipelines) {
  Hero* h = Fighter("丁");
  helper->AddAttr(h, AttrType::MaxHp, BuffAddType::value, 50);
  EXPECT_EQ(EffectiveAttributes(h)->MaxHp, 150);
  // The flat 50 is kept by the helper, not by the fighter's record, so it disappears together with
  // the helper.
  Engine::Destroy(&helper->object());
  EXPECT_EQ(EffectiveAttributes(h)->MaxHp, 100) << "without the battle's helper";
}

}  // namespace
}  // namespace xh::testing_buffs
