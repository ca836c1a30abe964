/*
 * Runs single buff effects through the buff manager and checks what they change on a fighter, when
 * they end, and that they undo their change. SetUp defines one buff per effect under test and
 * makes two fighters on opposite sides; a test then enters buffs, moves time on with Step and
 * reads the fighter's state. The last two tests leave the flow of battle aside and look mainly at
 * MakeBuffer and at the parameter check of each class.
 */
#include <gtest/gtest.h>

#include "battle/buffs/effects/buffers.h"
#include "battle/panels/battle_panels.h"
#include "buffs_fixture.h"
#include "items/knapsack.h"

namespace xh::testing_buffs {
namespace {

enum Ids {
  kStun = 1,
  kAttr = 3,
  kGod = 5,
  kPoison = 6,
  kSlow = 8,
  kHealUp = 11,
  kChange = 13,
  kWait = 16,
  kShare = 19,
  kResist = 20,
  kDamage = 4,
  kShield = 40,
};
constexpr int kSword = 41, kAxe = 42;

class BuffEffects : public BuffTest {
 protected:
  void SetUp() override {
    BuffTest::SetUp();
    Define({BuffText(kStun, "眩晕", EffectType::Buffer_Vertigo), BuffText(kAttr, "剑意", EffectType::Buffer_AttrChange),
            BuffText(kGod, "无敌", EffectType::Buffer_God),
            BuffText(kPoison, "中毒", EffectType::Buffer_multipleDamage_poison),
            BuffText(kSlow, "迟缓", EffectType::Buffer_Slow), BuffText(kHealUp, "回春", EffectType::Buffer_HealUp),
            BuffText(kChange, "护主", EffectType::Buffer_BuffChange),
            BuffText(kWait, "遗志", EffectType::Buffer_WaitToDo),
            BuffText(kShare, "同心", EffectType::Buffer_ShareHeal, BuffTirggerTime::beHeal),
            BuffText(kResist, "铁壁", EffectType::Buffer_Resist),
            BuffText(kDamage, "未成", EffectType::Buffer_AttackDamage),
            BuffText(kShield, "金钟罩", EffectType::Buffer_God)});
    // This table is what tells a sword from an axe: Wear sets no weapon type on the copy it hands
    // to the hero, so the type has to be found here by id.
    auto table = std::make_shared<ItemArray>();
    for (auto [id, type] : {std::pair{kSword, WeaponType::Sword}, std::pair{kAxe, WeaponType::Axe}}) {
      auto w = std::make_shared<Weapon>();
      w->Id = id;
      w->ItemType = ItemType::Weapon;
      w->WeaponType = type;
      table->weapons.push_back(w);
    }
    Knapsack::Init(table);
    a = Fighter("甲");
    foe = Fighter("乙", false);
  }
  void TearDown() override {
    // The item table is static and would outlive the test, so an empty one takes its place.
    Knapsack::Init(std::make_shared<ItemArray>());
    BuffTest::TearDown();
  }
  // Wearing takes two records: the weapon among the hero's items, and a reference with the same id
  // in the list of worn weapons.
  void Wear(Hero* h, int id) {
    auto w = std::make_shared<Weapon>();
    w->Id = id;
    w->ItemType = ItemType::Weapon;
    h->HeroInfo->ItemArray->weapons.push_back(w);
    h->HeroInfo->Weapon->push_back(ItemSimpleInfo(id, 0, 1, ""));
  }
  std::shared_ptr<SkillBuff> Modifier(int id, AttrType attr, float v, std::vector<std::string> value = {}) {
    auto e = Entry(id, 1, 1, std::move(value));
    e->BuffAddAttrType = attr;
    e->BuffAddValue = v;
    return e;
  }
  Hero *a = nullptr, *foe = nullptr;
};

TEST_F(BuffEffects, AStunStopsTheBarAndEndsEvenWhenEnteredForEver) {
  auto e = Entry(kStun, 1, 2);
  // Forever does not hold back a stun's count: with a period of 1 s and a count of 2, the first
  // step leaves one count and the second ends it.
  e->Forever = true;
  bm->SetHeroGetBuff(a, foe, e, nullptr);
  EXPECT_TRUE(foe->IsStop);
  Step(1);
  EXPECT_TRUE(foe->IsStop);
  Step(1);
  EXPECT_FALSE(foe->IsStop);
  EXPECT_TRUE(Held(foe).empty());
}

TEST_F(BuffEffects, AnAttributeChangeAsksForAWornSwordAndTakesBackWhatItAdded) {
  const struct {
    const char* what;
    std::vector<int> worn;
    std::vector<std::string> value;
    bool added;
  } cases[] = {
      {"an axe and a sword", {kAxe, kSword}, {"sword"}, true},
      {"only an axe", {kAxe}, {"sword"}, false},
      {"nothing worn", {}, {"sword"}, false},
      {"no condition at all", {}, {}, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    // A fresh fighter for each case starts from the plain 100 MaxHp, so no modifier of an earlier
    // case can blur the result.
    Hero* h = Fighter(c.what);
    for (int id : c.worn) Wear(h, id);
    bm->SetHeroGetBuff(a, h, Modifier(kAttr, AttrType::MaxHp, 0.5f, c.value), nullptr);
    EXPECT_EQ(EffectiveAttributes(h)->MaxHp, c.added ? 150 : 100);
    // A buff whose condition held needs its full period of 1 s to end. One whose condition failed
    // has ended already, and a step of zero length is enough to take it off the list.
    Step(c.added ? 1 : 0);
    EXPECT_TRUE(Held(h).empty()) << "ended: at its period, or at once when the condition failed";
    EXPECT_EQ(EffectiveAttributes(h)->MaxHp, 100) << "nothing left behind";
  }
}

TEST_F(BuffEffects, StateBuffsGiveBackWhatTheyChanged) {
  bm->SetHeroGetBuff(a, foe, Modifier(kSlow, AttrType::Speed, -0.5f), nullptr);
  bm->SetHeroGetBuff(a, foe, Entry(kHealUp, 1, 1, {"0.5"}), nullptr);
  // Entries of the same kind add up: ad 0.2 and ad 0.1 give 0.3 on the damage weight, while the
  // single ap 0.3 goes to the power weight. Speed falls from 1000 to 500, and the heal weight
  // rises from 1 to 1.5.
  bm->SetHeroGetBuff(a, foe, Entry(kResist, 1, 1, {"ad:0.2", "ap:0.3", "ad:0.1"}), nullptr);
  EXPECT_EQ(EffectiveAttributes(foe)->Speed, 500);
  EXPECT_FLOAT_EQ(foe->weightSet.HealWeight, 1.5f);
  EXPECT_FLOAT_EQ(foe->weightSet.BeDamageReduceWeight, 0.3f);
  EXPECT_FLOAT_EQ(foe->weightSet.BePowerDamageReduceWeight, 0.3f);
  Step(1);
  EXPECT_TRUE(Held(foe).empty());
  EXPECT_EQ(EffectiveAttributes(foe)->Speed, 1000);
  EXPECT_FLOAT_EQ(foe->weightSet.HealWeight, 1);
  // Adding and then subtracting floats such as 0.2 and 0.1 can leave a tiny remainder, and around
  // zero EXPECT_FLOAT_EQ would tolerate next to nothing, hence the fixed margin.
  EXPECT_NEAR(foe->weightSet.BeDamageReduceWeight, 0, 1e-6);
  EXPECT_NEAR(foe->weightSet.BePowerDamageReduceWeight, 0, 1e-6);
}

TEST_F(BuffEffects, ABuffChangeKeepsItsResultsWhileItsConditionHolds) {
  // The condition looks for a game object by this very name, so the fighter's name and the text
  // after "T:gameobject:" must agree to the letter.
  Hero* summon = Fighter("call_金刚");
  // The stun must be on the holder before the change acts, as it is what "R:removebuff:1" takes
  // away and later has to give back.
  bm->SetHeroGetBuff_Simple(a, a, kStun);
  auto e = Entry(kChange, 1, 2, {"T:gameobject:call_金刚", "R:addbuff:40", "R:removebuff:1"});
  bm->SetHeroGetBuff(a, a, e, nullptr);
  Step();
  EXPECT_NE(bm->GetBufferFromHero(a, kShield), nullptr);
  EXPECT_EQ(bm->GetBufferFromHero(a, kStun), nullptr);
  EXPECT_FALSE(a->IsStop) << "taken away with its exit, so the bar moves again";

  summon->object().SetParent(root);  // the summon leaves the grid
  // Five seconds are far more than the two periods of 1 s the change was given, so it could not
  // still be held if time counted while its condition fails.
  Step(5);
  EXPECT_EQ(bm->GetBufferFromHero(a, kShield), nullptr);
  ASSERT_NE(bm->GetBufferFromHero(a, kStun), nullptr) << "the removed buff comes back";
  EXPECT_TRUE(bm->GetBufferFromHero(a, kStun)->Forever);
  EXPECT_TRUE(a->IsStop);
  EXPECT_EQ(bm->GetBufferFromHero(a, kChange)->CurrNum, 2) << "no countdown while the condition fails";
}

TEST_F(BuffEffects, ABuffTakenAwayByAnotherBuffsExitLeavesOnceThoughBothEndedInOneStep) {
  // The log has to exist before the buffs act, because the number of exits is read from the
  // messages it collects.
  FightMessage* log = root->AddChild("Log")->AddComponent<FightMessage>();
  bm->SetHeroGetBuff(a, a, Entry(kChange, 1, 1, {"R:addbuff:1"}), nullptr);
  Step();
  ASSERT_NE(bm->GetBufferFromHero(a, kStun), nullptr);
  Step(1);  // the change's period and the stun's end together
  EXPECT_TRUE(Held(a).empty());
  EXPECT_FALSE(a->IsStop);
  size_t exits = 0;
  // Searching on from one character past the last hit counts every occurrence. A stun left twice,
  // once by the change's exit and once by its own end, would give 2.
  for (size_t at = log->messageList.find("不晕了"); at != std::string::npos;
       at = log->messageList.find("不晕了", at + 1))
    ++exits;
  EXPECT_EQ(exits, 1u);
}

TEST_F(BuffEffects, AWaitToDoWaitsForTheFallAndAClearableOneNeverActs) {
  auto lasting = Entry(kWait, 1, 1, {"T:die", "R:skill:85"});
  // RemoveHeroRelatBuff ends the clearable buffs of a fallen fighter, so this one must not be
  // clearable if it is to be there to act after the fall.
  lasting->CanClear = false;
  bm->SetHeroGetBuff(a, foe, lasting, nullptr);
  Step(3);
  ASSERT_EQ(Held(foe).size(), 1u) << "no countdown before the fall";
  EXPECT_FALSE(Held(foe)[0]->IsOver);
  foe->IsDie = true;
  bm->RemoveHeroRelatBuff(foe);
  Step();
  EXPECT_TRUE(Held(foe).empty()) << "cast once after the fall, then ended";
}

TEST_F(BuffEffects, ASharedHealGoesToTheLivingRestOfTheSideUpToTheirMaximum) {
  Hero* low = Fighter("丙");
  Hero* full = Fighter("丁");
  Hero* fallen = Fighter("戊");
  low->HeroInfo->CurrentHp = 10;
  full->HeroInfo->CurrentHp = 80;
  fallen->HeroInfo->CurrentHp = 0;
  fallen->IsDie = true;
  foe->HeroInfo->CurrentHp = 10;
  a->HeroInfo->CurrentHp = 10;
  bm->SetHeroGetBuff(a, a, Entry(kShare, 1, 1, {"0.5"}), nullptr);
  // The heal of 100 is shared at 0.5, so each living ally is due 50: 10 becomes 60, and 80 would
  // become 130 but stops at the maximum of 100. Only the event is raised here, which is why the
  // healed fighter's own 10 stays as it is.
  fm->onHeal(a, BattleArgs{{}, nullptr, nullptr, 100});
  EXPECT_EQ(low->HeroInfo->CurrentHp, 60);
  EXPECT_EQ(full->HeroInfo->CurrentHp, 100);
  EXPECT_EQ(fallen->HeroInfo->CurrentHp, 0);
  EXPECT_EQ(foe->HeroInfo->CurrentHp, 10);
  EXPECT_EQ(a->HeroInfo->CurrentHp, 10) << "the holder gains nothing from it";
}

TEST_F(BuffEffects, APoisonEnteredForEverHurtsNotButStillEnds) {
  auto e = Entry(kPoison, 1, 2);
  e->Forever = true;
  bm->SetHeroGetBuff(a, foe, e, nullptr);
  Step(1);
  EXPECT_EQ(Held(foe)[0]->CurrNum, 1);
  Step(1);
  EXPECT_TRUE(Held(foe).empty());
}

TEST_F(BuffEffects, TheFactoryMakesNoObjectForNoneOrTheHealBaseHurtAndTheAttackDamageIsRefused) {
  EXPECT_EQ(MakeBuffer(EffectType::None), nullptr);
  EXPECT_EQ(MakeBuffer(EffectType::Buffer_HealBaseHurt), nullptr);
  EXPECT_EQ(MakeBuffer(EffectType(99)), nullptr);
  for (int t = 1; t <= kEffectTypeMax; ++t)
    if (t != 17) {
      EXPECT_NE(MakeBuffer(EffectType(t)), nullptr) << t;
    }
  // The factory does make an object for this type, but its check refuses the entry, and the
  // refusal must come before the buff is put on the fighter's list.
  EXPECT_THROW(bm->SetHeroGetBuff(a, foe, Entry(kDamage), nullptr), SkillError);
  EXPECT_TRUE(Held(foe).empty());
}

TEST_F(BuffEffects, EachClassRefusesAParameterListItCannotRead) {
  const struct {
    EffectType type;
    std::vector<std::string> value;
    bool good;
  } cases[] = {
      {EffectType::Buffer_HealUp, {"0.3"}, true},
      {EffectType::Buffer_HealUp, {}, false},
      {EffectType::Buffer_HealUp, {"三成"}, false},
      {EffectType::Buffer_OnUseSkill, {"30"}, true},
      {EffectType::Buffer_OnUseSkill, {"30.5"}, false},
      {EffectType::Buffer_ShareHeal, {"0.5"}, true},
      {EffectType::Buffer_Resist, {"ad:0.1", "ap:0.2"}, true},
      {EffectType::Buffer_Resist, {"ad"}, false},
      {EffectType::Buffer_Resist, {"hp:0.1"}, false},
      {EffectType::Buffer_Action, {"actionvalue:0.5"}, true},
      {EffectType::Buffer_Action, {"actionvalue:x"}, false},
      {EffectType::Buffer_SkillChange, {"T:gameobject:call_高达", "R:cskill:5,6", "T:buff:3", "R:skill:7"}, true},
      {EffectType::Buffer_SkillChange, {"R:cskill:5"}, false},
      {EffectType::Buffer_SkillChange, {"R:addbuff:5"}, false},
      {EffectType::Buffer_BuffChange, {"T:nogameobject:call_x", "R:addbuff:5", "R:removebuff:1"}, true},
      {EffectType::Buffer_BuffChange, {"T:gameobject:"}, false},
      {EffectType::Buffer_WaitToDo, {"T:die", "R:skill:85"}, true},
      {EffectType::Buffer_WaitToDo, {"T:die:1"}, false},
      {EffectType::Buffer_AttrChange, {"sword"}, true},
      {EffectType::Buffer_AttrChange, {"axe"}, false},
      {EffectType::Buffer_AttackDamage, {}, false},
      {EffectType::Buffer_God, {"anything"}, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(int(c.type)) + " " + (c.value.empty() ? "" : c.value.front()));
    SkillBuff e;
    e.Value = c.value;
    // An attribute is set for all cases, so that a class which needs one, such as the attribute
    // change, is judged by its parameter list alone. The entry after the loop leaves it out on
    // purpose.
    e.BuffAddAttrType = AttrType::MaxHp;
    if (c.good) {
      EXPECT_NO_THROW(MakeBuffer(c.type)->Check(e));
    } else {
      EXPECT_THROW(MakeBuffer(c.type)->Check(e), SkillError);
    }
  }
  SkillBuff none;
  EXPECT_THROW(MakeBuffer(EffectType::Buffer_Slow)->Check(none), SkillError) << "a slow without an attribute";
}

}  // namespace
}  // namespace xh::testing_buffs
