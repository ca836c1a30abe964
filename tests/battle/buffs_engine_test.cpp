/*
 * Tests the rules of the buff manager itself: how a second application merges with a held buff,
 * how periods count down, what a fall or a removal leaves behind, how far halos reach and which
 * trigger list a battle event walks. Most buffs here use the God effect, because the rules under
 * test hang on the enter type and the trigger time. The tests read the manager's own lists beside
 * each fighter's buffs, since a buff stands in both and has to leave both.
 */
#include <gtest/gtest.h>

#include "battle/buffs/effects/buffers.h"
#include "buffs_fixture.h"

namespace xh::testing_buffs {
namespace {

enum Ids {
  kStun = 1,
  kGod = 5,
  kPoison = 6,
  kPoison2 = 7,
  kAttr = 3,
  kRefresh = 20,
  kAdd = 21,
  kBoth = 22,
  kKill = 30
};

class BuffEngine : public BuffTest {
 protected:
  void SetUp() override {
    BuffTest::SetUp();
    Define({BuffText(kStun, "眩晕", EffectType::Buffer_Vertigo), BuffText(kGod, "无敌", EffectType::Buffer_God),
            BuffText(kPoison, "中毒", EffectType::Buffer_multipleDamage_poison),
            BuffText(kPoison2, "剧毒", EffectType::Buffer_multipleDamage_poison),
            BuffText(kAttr, "强身", EffectType::Buffer_AttrChange),
            BuffText(kRefresh, "护体", EffectType::Buffer_God, BuffTirggerTime::begin, BuffEnterType::refresh),
            BuffText(kAdd, "叠加", EffectType::Buffer_God, BuffTirggerTime::begin, BuffEnterType::add),
            BuffText(kBoth, "叠刷", EffectType::Buffer_God, BuffTirggerTime::begin, BuffEnterType::add_refresh),
            BuffText(kKill, "嗜杀", EffectType::Buffer_God, BuffTirggerTime::kill)});
    a = Fighter("甲");
    b = Fighter("乙");
    foe = Fighter("丙", false);
  }
  std::shared_ptr<SkillBuff> Attr(float value) {
    // One period of 2 s; the value is a share of the base, so 0.5 adds half of it.
    auto e = Entry(kAttr, 2, 1);
    e->BuffAddAttrType = AttrType::AttackDamage;
    e->BuffAddValue = value;
    return e;
  }
  Hero *a = nullptr, *b = nullptr, *foe = nullptr;
};

TEST_F(BuffEngine, PoisonStacksPerGiverWhateverItsIdAndSkill) {
  bm->SetHeroGetBuff(a, foe, Entry(kPoison, 2, 2), nullptr);
  Advance(1);
  // The counts add up, 2 + 3 = 5, though the id differs, and the end moves to 3 s from now, the
  // period of the newer application.
  bm->SetHeroGetBuff(a, foe, Entry(kPoison2, 3, 3), nullptr);
  ASSERT_EQ(Held(foe).size(), 1u) << "one giver, one poison";
  EXPECT_EQ(Held(foe)[0]->CurrNum, 5);
  EXPECT_DOUBLE_EQ(Held(foe)[0]->OverTime, Time::time() + 3) << "the second application's period, from now";

  bm->SetHeroGetBuff(b, foe, Entry(kPoison, 2, 1), nullptr);
  EXPECT_EQ(Held(foe).size(), 2u) << "a second giver poisons on its own";
}

TEST_F(BuffEngine, AnAttributeBuffOfOneSkillAndGiverIsRenewedNotAddedTwice) {
  // Both skills are default-built, so nothing was set to tell them apart except that they are two
  // objects.
  const auto skill = std::make_shared<Skill>(), other = std::make_shared<Skill>();
  const int base = EffectiveAttributes(foe)->AttackDamage;
  bm->SetHeroGetBuff(a, foe, Attr(0.5f), skill);
  Advance(1);
  bm->SetHeroGetBuff(a, foe, Attr(0.5f), skill);
  ASSERT_EQ(Held(foe).size(), 1u);
  EXPECT_DOUBLE_EQ(Held(foe)[0]->OverTime, Time::time() + 2);
  // A renewal moves the end of the buff but must not enter its modifier again: one share of 0.5
  // gives 1.5 times the base, two would give double.
  EXPECT_EQ(EffectiveAttributes(foe)->AttackDamage, base * 3 / 2) << "one modifier";

  bm->SetHeroGetBuff(a, foe, Attr(0.5f), other);
  bm->SetHeroGetBuff(b, foe, Attr(0.5f), skill);
  EXPECT_EQ(Held(foe).size(), 3u) << "another skill, another giver: new instances";
  // The shares are summed on the base and not multiplied: 1 + 3 × 0.5 = 2.5, where compounding
  // would give about 3.4.
  EXPECT_EQ(EffectiveAttributes(foe)->AttackDamage, base * 5 / 2) << "three modifiers, summed";
}

TEST_F(BuffEngine, AnotherBuffOfTheSameIdMergesByItsEnterType) {
  const struct {
    int id;
    float second_time;
    int expected_num;
    double expected_over;  // after one second, the first given for 2 s
  } cases[] = {
      {kRefresh, 0.5f, 1, 2},  // a shorter period leaves it
      {kRefresh, 4, 1, 5},     // a longer one moves it to now + the new period
      {kAdd, 4, 4, 2},
      {kBoth, 4, 4, 5},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.id);
    // Both the id and the period go into the name, because kRefresh appears twice in the table and
    // each case needs a fighter of its own.
    Hero* h = Fighter("丁" + std::to_string(c.id) + std::to_string(c.second_time));
    const double start = Time::time();
    bm->SetHeroGetBuff(a, h, Entry(c.id, 2, 1), nullptr);
    Advance(1);
    // This comes at second 1, with the first end at second 2. A period of 0.5 would end at 1.5 and
    // changes nothing; one of 4 ends at 5. Where the enter type adds, the count becomes 1 + 3 = 4;
    // a plain refresh keeps it at 1.
    bm->SetHeroGetBuff(b, h, Entry(c.id, c.second_time, 3), nullptr);
    ASSERT_EQ(Held(h).size(), 1u) << "merged whatever the giver";
    EXPECT_EQ(Held(h)[0]->CurrNum, c.expected_num);
    EXPECT_NEAR(Held(h)[0]->OverTime - start, c.expected_over, 1e-9);
  }
}

TEST_F(BuffEngine, PeriodsEndABuffAndEachNewPeriodStartsAtTheStepThatCountedTheLast) {
  bm->SetHeroGetBuff(a, b, Entry(kAdd, 2, 0), nullptr);
  bm->SetHeroGetBuff(a, foe, Entry(kAdd, 2, 3), nullptr);
  Step(1.9);
  EXPECT_EQ(Held(b).size(), 1u);
  // The clock now stands at 2.1, a little past the end at 2.0. The overshoot is deliberate, as it
  // shows whether the next period starts from the step or from the nominal end.
  Step(0.2);
  EXPECT_TRUE(Held(b).empty()) << "BuffNum 0 lasts one period; the step that ends it removes it";
  ASSERT_EQ(Held(foe).size(), 1u);
  EXPECT_EQ(Held(foe)[0]->CurrNum, 2);
  // Now at 4.05. A period counted from 2.0 would be over already, but one counted from 2.1 runs
  // until 4.1, so the count must still be 2.
  Step(1.95);
  EXPECT_EQ(Held(foe)[0]->CurrNum, 2) << "the second period began at 2.1";
  Step(0.1);
  EXPECT_EQ(Held(foe)[0]->CurrNum, 1);
  Step(2);
  EXPECT_TRUE(Held(foe).empty()) << "three periods of 2 s";
}

TEST_F(BuffEngine, NothingCountsDownDuringATurnAndAnExpiredPeriodCountsOnceAfter) {
  bm->SetHeroGetBuff(a, foe, Entry(kAdd, 1, 3), nullptr);
  GlobalData::ActionPause = true;
  // Twenty steps of 0.25 s make five seconds, five times the period, and none of it may be counted
  // while the pause is on.
  for (int i = 0; i < 20; ++i) Step(0.25);
  EXPECT_EQ(Held(foe)[0]->CurrNum, 3);
  // The flag is static, so it has to be put back before the test ends; the check above is an
  // EXPECT, which does not return early and skip this line.
  GlobalData::ActionPause = false;
  Step();
  EXPECT_EQ(Held(foe)[0]->CurrNum, 2) << "five seconds of turn cost one count";
  // The step that counted also began a new period of 1 s, so half a second later nothing more is
  // due.
  Step(0.5);
  EXPECT_EQ(Held(foe)[0]->CurrNum, 2);
}

TEST_F(BuffEngine, AFallEndsOnlyTheClearableBuffsAndTheOthersCountOn) {
  auto clearable = Entry(kAdd, 1, 5);
  clearable->CanClear = true;
  bm->SetHeroGetBuff(a, foe, clearable, nullptr);
  bm->SetHeroGetBuff(a, foe, kStun, 1);  // by id: not clearable
  foe->IsDie = true;
  // The call only marks the clearable buff as ended; the next step takes it off the list. The stun
  // is not touched and goes on holding the fighter's bar.
  bm->RemoveHeroRelatBuff(foe);
  EXPECT_EQ(Held(foe).size(), 2u) << "still seen until the next step";
  Step();
  ASSERT_EQ(Held(foe).size(), 1u);
  EXPECT_EQ(Held(foe)[0]->Def->Id, kStun);
  EXPECT_TRUE(foe->IsStop);
  Step(1);
  Step();
  EXPECT_TRUE(Held(foe).empty()) << "the stun ran out on the fallen fighter";
  EXPECT_FALSE(foe->IsStop);

  bm->SetHeroGetBuff(a, foe, Entry(kAdd), nullptr);
  EXPECT_TRUE(Held(foe).empty()) << "a fallen fighter takes no buff";
}

TEST_F(BuffEngine, GivingByIdAndRemoving) {
  bm->SetHeroGetBuff(a, foe, 999, 1);
  bm->SetHeroGetBuff_Simple(a, foe, kGod);
  bm->SetHeroGetBuff_Simple(a, foe, kAdd);
  ASSERT_EQ(Held(foe).size(), 2u) << "an id without definition gives nothing";
  EXPECT_TRUE(Held(foe)[0]->Forever);
  for (int i = 0; i < 5; ++i) Step(1);
  EXPECT_NE(bm->GetBufferFromHero(foe, kGod), nullptr) << "lasts for ever";

  bm->RemoveHeroBuffBaseBuffId(foe, kGod);
  // The fighter does not hold this buff; asking for its removal must leave the others alone.
  bm->RemoveHeroBuffBaseBuffId(foe, kStun);
  EXPECT_EQ(bm->GetBufferFromHero(foe, kGod), nullptr);
  EXPECT_EQ(Held(foe).size(), 1u);
  // Both buffs were in the begin list, so one is left. Unlike the end of a period, this removal
  // takes effect without a step.
  EXPECT_TRUE(bm->begin[foe].size() == 1u) << "out of its trigger list too";

  bm->RemoveHeroRelatBuff_RemoveHero(foe);
  EXPECT_TRUE(bm->GetHeroBuffs(foe).empty());
  // The fighter's key must be gone as well, not just its buffs. Reading begin[foe] could not show
  // that, since indexing a map creates the missing entry.
  EXPECT_FALSE(bm->begin.contains(foe));
}

TEST_F(BuffEngine, HalosCountPerUseAndReachTheirSideOrTheOther) {
  auto mine = Entry(kAdd);
  mine->BuffTarget = SkillBuffTarget::halo_workForMyteam;
  mine->BuffAddAttrType = AttrType::MaxHp;
  mine->BuffAddType = BuffAddType::value;
  mine->BuffAddValue = 10;
  // A copy, so that changing the target leaves the first halo as it was; the two differ in that
  // field alone.
  auto theirs = std::make_shared<SkillBuff>(*mine);
  theirs->BuffTarget = SkillBuffTarget::halo_workForEnemyTeam;
  b->IsDie = true;
  // The same entry used three times counts three times, 3 × 10 = 30. The enemy's halo adds its 10
  // to this side, which gives 140 for the giver and for the fallen ally alike.
  for (int i = 0; i < 3; ++i) bm->AddHalo(a, mine, nullptr);
  bm->AddHalo(foe, theirs, nullptr);
  EXPECT_EQ(bm->GetAllHalos().size(), 4u);
  EXPECT_EQ(bm->GetHaloFromHero(b), nullptr);
  EXPECT_EQ(EffectiveAttributes(a)->MaxHp, 100 + 30 + 10) << "the giver too, and the enemy's halo";
  EXPECT_EQ(EffectiveAttributes(b)->MaxHp, 140) << "fallen fighters as well";
  EXPECT_EQ(EffectiveAttributes(foe)->MaxHp, 100) << "neither reaches the enemy";
  EXPECT_TRUE(Held(a).empty()) << "a halo is never entered";

  bm->RemoveHaloFromHero(a);
  EXPECT_EQ(EffectiveAttributes(a)->MaxHp, 110);
  EXPECT_NE(bm->GetHaloFromHero(a), nullptr);
}

TEST_F(BuffEngine, TheBattleEventsTriggerTheirListsWithWhatTheyCarry) {
  // Stands in the trigger list like a real buff and writes down the source and the arguments of
  // each call, which a God buff would not show.
  struct Spy : IBuffer {
    std::vector<std::pair<Hero*, BattleArgs>>* seen;
    void OnTrigger(Hero* source, const BattleArgs& ps) override { seen->push_back({source, ps}); }
  };
  std::vector<std::pair<Hero*, BattleArgs>> seen;
  // A real buff enters the kill list first, so the event has to walk past it to reach the spy.
  bm->SetHeroGetBuff(a, a, Entry(kKill), nullptr);
  auto spy = std::make_shared<Spy>();
  spy->seen = &seen;
  spy->Def = BuffInfo::GetBuff(kKill);
  spy->SkillBuff = Entry(kKill);
  // SetHeroGetBuff would fill both lists; the spy is made by hand, so it is put into the trigger
  // list and the fighter's own list here.
  bm->kill[a].push_back(spy);
  bm->HeroToBuff[a].push_back(spy);

  fm->OnKill(a, foe, BattleArgs{});
  fm->OnKill(foe, a, BattleArgs{});  // the victim's kill list is not the one walked
  // A kill without a victim triggers nothing, so the first call remains the only one recorded.
  fm->OnKill(a, nullptr, BattleArgs{});
  ASSERT_EQ(seen.size(), 1u);
  EXPECT_EQ(seen[0].first, a);
  // The arguments were passed empty; the event itself adds the victim as the target.
  EXPECT_EQ(seen[0].second.targets, std::vector<Hero*>{foe});

  fm->OnAttack(a, foe, BattleArgs{});
  fm->OnBegin(a, BattleArgs{});
  EXPECT_EQ(seen.size(), 1u) << "other events walk other lists";
}

}  // namespace
}  // namespace xh::testing_buffs
