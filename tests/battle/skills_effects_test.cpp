/*
 * Tests for the battle skill effects: which value strings they accept, and which numbers,
 * receivers, buffs and cells come out of the parsed text. Value strings first go straight to an
 * effect's Check, then through CheckSkillAssets by way of small JSON files in a temporary folder.
 * Most later tests parse a string into a params struct and hand it, with heroes, buffs or
 * attributes built in memory, to a function whose return value is compared. The scripted rolls of
 * Random are static state, so the test that sets a script also clears it.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "battle/fight/hero.h"
#include "battle/skills/effects/effect_params.h"
#include "battle/skills/effects/skill_effects.h"
#include "battle/skills/skill_checks.h"
#include "platform/io/files.h"
#include "platform/io/random.h"
#include "platform/io/temp_folder.h"

namespace xh {
namespace {

// --- What each effect accepts, and what it refuses by name --------------------------------------------------

struct CheckCase {
  // Looked up by exact, case-sensitive name; value is the raw text as it would stand in a skill's
  // JSON.
  const char* effect;
  const char* value;
  const char* fault;  // nullptr: accepted; else a piece of the message
};

// Runs each row through the Check of the effect it names. A refused row must throw a SkillError
// whose message contains the given piece, so the person editing a skill can see which word or
// field is wrong.
TEST(SkillEffectChecks, AcceptWhatTheEffectsReadAndNameWhatTheyCannot) {
  // Rows for one effect stand together, so a refused value can be read against its accepted
  // neighbours. For example "50,v,caster,custom,call_狼" passes, while "0.2,hp,caster,custom" is
  // refused at "custom" because the name that must follow it is absent. Keys are case-sensitive
  // too: "Weight" is refused beside "weight".
  const CheckCase cases[] = {
      {"SE_Damage", "1.5", nullptr},
      {"SE_Damage", "weight:2,baseap,must", nullptr},
      {"SE_Damage", "heal:0.5,pass:10,violent:5,violenteffect:20", nullptr},
      {"SE_Damage", "abc", "倍率"},
      {"SE_Damage", "", "倍率"},
      {"SE_Damage", "weight:x", "weight"},
      {"SE_Damage", "weight:1,heal", "缺少值"},
      {"SE_Damage", "heal", "倍率"},  // a single word is a bare weight
      {"SE_Damage", "weight:1,basead", "basead"},
      {"SE_Damage", "weight:1,Weight:2", "Weight"},
      {"SE_Damage_Power", "basead,weight:1.2", nullptr},
      {"SE_Damage_Power", "weight:1,baseap", "baseap"},
      {"SE_Damage_True", "constvalue:7", nullptr},
      {"SE_Damage_True", "constvalue:1.5", "constvalue"},
      {"SE_DefaultDamage", "1", nullptr},
      {"SE_DefaultDamage", "constvalue:3", "constvalue"},
      {"SE_HurtMaxDamage", "target:single:6:base_ad:ad:0.5", nullptr},
      {"SE_HurtMaxDamage", "source:all:0:base_ap:true:1", nullptr},
      {"SE_HurtMaxDamage", "target:single:6:base_ad:ad", "缺少字段"},
      {"SE_HurtMaxDamage", "them:single:6:base_ad:ad:0.5", "them"},
      {"SE_HurtMaxDamage", "target:plus:6:base_ad:ad:0.5", "plus"},
      {"SE_HurtMaxDamage", "target:single:6:base_ad:fire:0.5", "fire"},
      {"SE_HurtMaxDamage", "target:single:six:base_ad:ad:0.5", "six"},
      {"SE_Hp", "0.2,hp,baseTarget,myteam", nullptr},
      {"SE_Hp", "50,v,caster,custom,call_狼", nullptr},
      {"SE_Hp", "0.2,hp,caster", "缺少字段"},
      {"SE_Hp", "0.2,hp,caster,custom", "custom"},
      {"SE_Hp", "0.2,hp,caster,everyone", "everyone"},
      {"SE_Hp", "0.2,mp,caster,target", "mp"},
      {"SE_Hp", "lots,hp,caster,target", "lots"},
      {"SE_Mp", "0.1,mp,baseTarget,myself", nullptr},
      {"SE_Mp", "0.1,hp,baseTarget,myself", "hp"},
      {"SE_ActionSilder", "0.5", nullptr},
      {"SE_ActionSilder", "half", "half"},
      {"SE_AddAge", "3", nullptr},
      {"SE_AddAge", "1.5", "1.5"},
      {"SE_AddBuff", "6", nullptr},
      {"SE_AddBuff", "", "状态编号"},
      {"SE_RemoveBuff", "target:single:6", nullptr},
      {"SE_RemoveBuff", "myteam:weaken", nullptr},
      {"SE_RemoveBuff", "target:single", "single"},
      {"SE_RemoveBuff", "anyone:all", "anyone"},
      {"SE_RemoveBuff", "target:most", "most"},
      {"SE_Kill", "", nullptr},
      {"SE_Kill", "myself", nullptr},
      {"SE_Kill", "everyone", "myself"},
      {"SE_Revive", "", nullptr},
      {"SE_UseItem", "", nullptr},
      {"SE_Call", "3#狼#2", nullptr},
      {"SE_Call", "3#狼", "缺少字段"},
      {"SE_Call", "wolf#狼#2", "wolf"},
      {"SE_Call", "3##2", "名字"},
      {"SE_CockKing_Call", "", nullptr},
      {"SE_MohistCall", "", nullptr},
      {"SE_Music", "1", nullptr},
      {"SE_Music", "9", "音效"},
      {"SE_PlayParticle", "01", nullptr},
      {"SE_PlayParticle", "", "特效"},
  };
  for (const CheckCase& c : cases) {
    // All rows share the same assertions, so the trace is what tells which effect and value
    // failed.
    SCOPED_TRACE(std::string(c.effect) + " \"" + c.value + "\"");
    const ISkillEffect* effect = FindSkillEffect(c.effect);
    // Fatal on purpose: the pointer is dereferenced just below. An unknown name therefore ends the
    // whole test, and the rows after it do not run.
    ASSERT_NE(effect, nullptr);
    // A null fault must be handled before the catch below, since std::string::find cannot take a
    // null pointer.
    if (!c.fault) {
      EXPECT_NO_THROW(effect->Check(c.value));
      continue;
    }
    try {
      effect->Check(c.value);
      // Reached only when Check did not throw. The failure is not fatal, so the remaining rows are
      // still tried.
      ADD_FAILURE() << "accepted";
    } catch (const SkillError& e) {
      EXPECT_NE(std::string(e.what()).find(c.fault), std::string::npos) << e.what();
    }
  }
  EXPECT_EQ(FindSkillEffect("SE_Exmaple"), nullptr) << "the empty template is no effect of the game";
  EXPECT_EQ(FindSkillEffect("SE_damage"), nullptr);
}

// Feeds five one-skill files to the asset check in a single run and looks for their faults in the
// joined messages. Four files must be reported; the one with skill 3 is the valid counterpart that
// must stay silent about its kind.
TEST(SkillEffectChecks, ThePackerRunsEveryStepsCheckAndKnowsTheSummonedKinds) {
  testing::TempFolder dir;
  // Builds the smallest skill JSON with one effect step. The value and effect are spliced in
  // unescaped, so a quote or backslash in them would break the JSON.
  const auto skill = [](int id, const std::string& effect, const std::string& value) {
    return R"({"Property": {"Id": )" + std::to_string(id) + R"(, "Name": "技", "Explain": "e", "Description": "d"},
               "Effect": {"effects": [{"effectTime": 0.3, "value": ")" +
           value + R"(", "effect": ")" + effect + R"("}]}})";
  };
  WriteText(dir / "a.json", skill(1, "SE_Hp", "0.2,hp,caster,everyone"));
  WriteText(dir / "b.json", skill(3, "SE_Call", "7#狼#2"));
  WriteText(dir / "c.json", skill(16, "SE_Call", "8#熊#2"));
  WriteText(dir / "d.json", skill(17, "SE_Exmaple", ""));
  // The effects list is empty, so the fault expected for skill 18 comes from its SkillTarget and
  // AreaType alone, not from an effect's Check.
  WriteText(dir / "e.json", R"({"Property": {"Id": 18, "Name": "技", "Explain": "e", "Description": "d",
                                             "SkillTarget": 3, "AreaType": 6}, "Effect": {"effects": []}})");
  DataSet set;
  // The summoned kind of SE_Call is looked up among these jobs. Only JobId 7 exists, so "7#狼#2"
  // passes and "8#熊#2" is reported.
  set.Jobs = std::make_shared<JobList>();
  auto wolf = std::make_shared<Job>();
  wolf->JobId = 7;
  set.Jobs->Jobs.push_back(wolf);
  // Faults are collected rather than thrown, which is why one bad file does not hide the next.
  FaultList out;
  CheckSkillAssets(dir.path(), "SkillAssets", set, out);
  std::string all;
  for (const auto& f : out.faults()) all += std::string(f.what()) + "\n";
  EXPECT_NE(all.find("everyone"), std::string::npos) << all;
  EXPECT_NE(all.find("召唤的怪物种类 8 不存在"), std::string::npos) << all;
  // The absence matters as much as the hits: without it, a check that reported every summoned kind
  // would pass too.
  EXPECT_EQ(all.find("种类 7"), std::string::npos) << all;
  EXPECT_NE(all.find("不认识的效果 \"SE_Exmaple\""), std::string::npos) << all;
  EXPECT_NE(all.find("技能 18: 召唤的站位要在己方格子上选"), std::string::npos) << all;
}

// --- The numbers of the damage effects -------------------------------------------------------------------

HeroInfo Attrs(int ad, int ap) {
  HeroInfo a;
  a.AttackDamage = ad;
  a.AttackPower = ap;
  return a;
}

// The odd attack value 101 makes truncation visible: 101 * 1.5 is 151.5 and gives 151, and 101 *
// 0.99 is 99.99 and gives 99, where rounding would give 152 and 100.
TEST(DamageEffects, TheDamageValueIsTheWeightOfTheRightBaseTruncated) {
  const HeroInfo a = Attrs(101, 40);
  EXPECT_EQ(DamageValue(DamageParams::Parse("1.5", DamageEffectKind::Physical), DamageEffectKind::Physical, a), 151);
  EXPECT_EQ(
      DamageValue(DamageParams::Parse("weight:2,baseap", DamageEffectKind::Physical), DamageEffectKind::Physical, a),
      80);
  // Parsing is more lenient than Check here: the table above refuses "baseap" for SE_Damage_Power,
  // while Parse skips it and the base stays the attack power, 40 * 2 = 80.
  EXPECT_EQ(DamageValue(DamageParams::Parse("weight:2,baseap", DamageEffectKind::Power), DamageEffectKind::Power, a),
            80)
      << "\"baseap\" on magic damage is passed over";
  EXPECT_EQ(DamageValue(DamageParams::Parse("basead,weight:1", DamageEffectKind::Power), DamageEffectKind::Power, a),
            101);
  EXPECT_EQ(DamageValue(DamageParams::Parse("0.99", DamageEffectKind::True), DamageEffectKind::True, a), 99);

  // A list without a weight entry keeps the weight at 1. The heal share is truncated as well: 41 *
  // 0.5 is 20.5 and gives 20.
  const DamageParams heal = DamageParams::Parse("heal:0.5", DamageEffectKind::Physical);
  EXPECT_EQ(heal.weight, 1);
  EXPECT_EQ(CasterHeal(heal.heal, 41), 20);
  EXPECT_EQ(DamageParams::Parse("constvalue:7", DamageEffectKind::True).constvalue, 7);
  // The constant is read for true damage only; for physical damage the field keeps -1, its mark
  // for "not given".
  EXPECT_EQ(DamageParams::Parse("constvalue:7", DamageEffectKind::Physical).constvalue, -1);
}

TEST(DamageEffects, TheDefaultAttacksPassivesRollInOrderAndTheListOverridesThem) {
  HeroInfo a = Attrs(10, 0);
  // The planner finds passives by skill id in the attacker's list. Attrs leaves Skills alone, so
  // this relies on a default HeroInfo already having a list to push into.
  for (int id : {114, 115, 116, 117}) a.Skills->push_back(std::make_shared<SimpleSkill>(id, 1, 0));
  Object o1, o2;
  std::vector<Hero*> targets{o1.AddComponent<Hero>(), o2.AddComponent<Hero>()};

  // The values sit on the edges. A roll of 50 still gives the double strike and 51 below does not;
  // a roll of 20 still stuns and 21 does not, so only the first target is stunned.
  Random::Script({50, 20, 21});  // the double strike, then one stun roll per target
  DefaultDamagePlan plan = PlanDefaultDamage(a, DamageParams::Parse("1", DamageEffectKind::Default), targets);
  EXPECT_EQ(plan.passes, 2);
  EXPECT_EQ(plan.violent, 100) << "a sure critical hit";
  EXPECT_EQ(plan.violenteffect, 50);
  EXPECT_EQ(plan.stunned, std::vector<Hero*>{targets[0]});

  // Zeros for both stun rolls show that each target is rolled for separately, and that missing the
  // double strike does not skip the stuns.
  Random::Script({51, 0, 0});
  plan = PlanDefaultDamage(a, DamageParams::Parse("violent:5,violenteffect:0", DamageEffectKind::Default), targets);
  EXPECT_EQ(plan.passes, 1);
  EXPECT_EQ(plan.violent, 5) << "the list's entry replaces the passive's default";
  EXPECT_EQ(plan.violenteffect, 0);
  EXPECT_EQ(plan.stunned.size(), 2u);

  // Comparing the draw counter catches a roll whose result is thrown away, which the plan's fields
  // alone would not show. Such a roll would shift every later one in a scripted sequence.
  const std::uint32_t before = Random::Draws();
  plan = PlanDefaultDamage(Attrs(10, 0), DamageParams::Parse("1", DamageEffectKind::Default), targets);
  EXPECT_EQ(Random::Draws(), before) << "without the passives nothing is drawn";
  EXPECT_EQ(plan.passes, 1);
  EXPECT_EQ(plan.violent, 0);
  EXPECT_TRUE(plan.stunned.empty());
  Random::ClearScript();
}

// Makes a buff as a hero would hold it. The id goes into both the skill's entry and the buff
// definition, the clear and forever flags sit on the entry, and the type sits on the definition.
std::shared_ptr<IBuffer> Held(int id, int stacks, bool canClear, bool forever, BuffType type = BuffType::plus) {
  auto b = std::make_shared<IBuffer>();
  auto entry = std::make_shared<SkillBuff>();
  entry->Buff = id;
  entry->CanClear = canClear;
  entry->Forever = forever;
  b->SkillBuff = entry;
  auto def = std::make_shared<Buff>();
  def->Id = id;
  def->BuffType = type;
  b->Def = def;
  b->CurrNum = stacks;
  return b;
}

// A single buff counts its stacks, while a group counts buffs. Three stacks of buff 6 at factor
// 0.5 on a base of 40 give 60; in the group, buffs 1 and 4 count as 2 despite their 9 and 2
// stacks, and 2 * 1.5 * 33 gives 99.
TEST(DamageEffects, TheGrowingDamageCountsOnlyClearableBuffsThatEnd) {
  const HurtMaxParams single = HurtMaxParams::Parse("target:single:6:base_ad:ad:0.5");
  EXPECT_EQ(single.who, HurtMaxParams::Who::target);
  EXPECT_TRUE(single.baseAd);
  EXPECT_EQ(single.kind, HurtMaxParams::Kind::ad);
  const auto six = Held(6, 3, true, false);
  EXPECT_EQ(HurtMaxAmount(HurtMaxCount(single, six.get(), {}), single.factor, 40), 60);
  EXPECT_EQ(HurtMaxCount(single, nullptr, {}), 0) << "no such buff: nothing";
  EXPECT_EQ(HurtMaxCount(single, Held(6, 3, false, false).get(), {}), 0);
  EXPECT_EQ(HurtMaxCount(single, Held(6, 3, true, true).get(), {}), 0);

  const HurtMaxParams all = HurtMaxParams::Parse("source:all:0:base_ap:ap:1.5");
  const BuffList held{Held(1, 9, true, false), Held(2, 1, false, false), Held(3, 1, true, true),
                      Held(4, 2, true, false)};
  EXPECT_EQ(HurtMaxCount(all, nullptr, held), 2);
  EXPECT_EQ(HurtMaxAmount(2, all.factor, 33), 99);
  // Held defaults to the plus type, so none of the four buffs matches "weaken".
  EXPECT_EQ(HurtMaxCount(HurtMaxParams::Parse("source:weaken:0:base_ap:ap:1"), nullptr, held), 0);
}

// --- HP and MP changes, ending buffs, flocks -------------------------------------------------------------

TEST(OtherEffects, AnHpOrMpChangeTakesItsAmountFromTheKey) {
  // Each maximum and attack value differs, so reading the wrong attribute for a key changes the
  // result. The last argument is true for an MP change and false for an HP change.
  HeroInfo a;
  a.MaxHp = 301;
  a.MaxMp = 120;
  a.AttackDamage = 30;
  a.AttackPower = 45;
  // The result is not a whole number here, about 60.2, hence the cast before comparing.
  EXPECT_EQ(static_cast<int>(HealValueOf(a, "hp", 0.2f, false)), 60);
  EXPECT_EQ(static_cast<int>(HealValueOf(a, "mp", 0.25f, true)), 30);
  EXPECT_EQ(HealValueOf(a, "ad", 2, false), 60);
  EXPECT_EQ(HealValueOf(a, "ap", 2, true), 90);
  // With "v" the number is the amount itself and no attribute is multiplied in.
  EXPECT_EQ(HealValueOf(a, "v", 50, false), 50);
  EXPECT_EQ(HealValueOf(a, "mp", 1, false), 0) << "the HP change knows no MP maximum";
  EXPECT_EQ(HealValueOf(a, "speed", 1, false), 0);

  const HealParams p = HealParams::Parse("0.2,hp,caster,target");
  EXPECT_FALSE(p.baseTarget);
  EXPECT_TRUE(HealParams::Parse("0.2,hp,baseTarget,target").baseTarget);
}

// All figures are children of one object, because a custom receiver is searched by name among the
// objects beside the caster. The target list plays no part in that search.
TEST(OtherEffects, AnHpChangeReachesItsScopeAndACustomNameAmongTheCastersSiblings) {
  Object side("side");
  auto figure = [&](const std::string& name) {
    Hero* h = side.AddChild(name)->AddComponent<Hero>();
    h->HeroInfo = std::make_shared<HeroInfo>();
    return h;
  };
  Hero* caster = figure("甲");
  Hero* wolf = figure("call_狼");
  Hero* other = figure("乙");
  // The name matches but there is no Hero component, so the receiver list must come back empty
  // instead of holding a null pointer.
  side.AddChild("call_熊");  // no fighter on it
  SkillMsg msg;
  msg.From = caster;
  msg.Target = {other, wolf};
  EXPECT_EQ(HealReceivers(HealParams::Parse("1,v,caster,myself"), msg, false), std::vector<Hero*>{caster});
  EXPECT_EQ(HealReceivers(HealParams::Parse("1,v,caster,target"), msg, false), msg.Target);
  EXPECT_EQ(HealReceivers(HealParams::Parse("1,v,caster,custom,call_狼"), msg, false), std::vector<Hero*>{wolf});
  EXPECT_TRUE(HealReceivers(HealParams::Parse("1,v,caster,custom,call_熊"), msg, false).empty());
  // An unknown scope parses without an error and reaches nobody; it is Check that refuses such a
  // word when the assets are packed.
  EXPECT_TRUE(HealReceivers(HealParams::Parse("1,v,caster,nobody"), msg, false).empty());
}

// The four buffs cover both types and both reasons for being left alone: one lasts forever, one
// cannot be cleared. Results keep the order of the held list.
TEST(OtherEffects, EndingBuffsTouchesOnlyClearableOnesThatEndAndPicksByMode) {
  const auto strong = Held(1, 1, true, false, BuffType::plus);
  const auto weak = Held(2, 1, true, false, BuffType::weaken);
  const auto lasting = Held(3, 1, true, true, BuffType::weaken);
  const auto fixed = Held(4, 1, false, false, BuffType::plus);
  const BuffList held{strong, weak, lasting, fixed};
  // The second argument is the buff already looked up for "single" mode; the group modes choose
  // from the held list and are passed null.
  const auto ends = [&](const char* text, IBuffer* found) {
    return BuffsToEnd(RemoveBuffParams::Parse(text), found, held);
  };
  EXPECT_EQ(ends("target:all", nullptr), (std::vector<IBuffer*>{strong.get(), weak.get()}));
  EXPECT_EQ(ends("myteam:plus", nullptr), std::vector<IBuffer*>{strong.get()});
  EXPECT_EQ(ends("myteam:weaken", nullptr), std::vector<IBuffer*>{weak.get()});
  EXPECT_EQ(ends("source:single:2", weak.get()), std::vector<IBuffer*>{weak.get()});
  // Being named by id does not override the rule: a buff that lasts forever stays even when it was
  // found.
  EXPECT_TRUE(ends("source:single:3", lasting.get()).empty());
  EXPECT_TRUE(ends("source:single:9", nullptr).empty());
  EXPECT_TRUE(ends("source:most", nullptr).empty());
  EXPECT_FALSE(strong->IsOver) << "choosing marks nothing";
}

// Only the first cell of each target is barred. The targets begin at 0 and 7, so those two drop
// out of cells 0 to 11, while 1 and 6 stay free although the first target also covers them. With
// no targets all twelve remain.
TEST(OtherEffects, AChickFlockTakesTheFrontDozenBarTheCellsWhereTargetsBegin) {
  Object a, b;
  std::vector<Hero*> targets{a.AddComponent<Hero>(), b.AddComponent<Hero>()};
  targets[0]->HeroInfo = std::make_shared<HeroInfo>();
  targets[0]->HeroInfo->Position.BlankIndex = {0, 1, 6, 7};
  targets[1]->HeroInfo = std::make_shared<HeroInfo>();
  targets[1]->HeroInfo->Position.BlankIndex = {7, 13};
  EXPECT_EQ(ChickCells(targets), (std::vector<int>{1, 2, 3, 4, 5, 6, 8, 9, 10, 11}));
  EXPECT_EQ(ChickCells({}).size(), 12u);
}

TEST(OtherEffects, ASummonNamesItsKindNameAndLimit) {
  const CallParams p = CallParams::Parse("11#小鸡#24");
  EXPECT_EQ(p.kind, 11);
  EXPECT_EQ(p.name, "小鸡");
  EXPECT_EQ(p.max, 24);
  // SE_Call takes its kind from the value, SE_MohistCall has the fixed kinds 4 and 5 and needs no
  // value, and an effect that summons nothing gives an empty list.
  EXPECT_EQ(SummonKinds("SE_Call", "3#狼#2"), std::vector<int>{3});
  EXPECT_EQ(SummonKinds("SE_MohistCall", ""), (std::vector<int>{4, 5}));
  EXPECT_TRUE(SummonKinds("SE_Hp", "").empty());
}

}  // namespace
}  // namespace xh
