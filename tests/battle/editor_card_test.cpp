/*
 * Checks the text that a hero card prints about buffs, against strings written out in full, so
 * line breaks, signs and label order all count. Live buffs are built by hand from a caster, a
 * definition and a skill entry, with no battle or engine running. They go to BuffEntry for single
 * texts, while HalosOn filters pointers to halo buffs by side. The footprint and weight lines are
 * compared separately, and together through BuffsSection.
 */
#include <gtest/gtest.h>

#include "battle/editor/hero_card.h"
#include "battle/fight/hero.h"

namespace xh {
namespace {

std::shared_ptr<Skill> SkillNamed(const char* name) {
  auto s = std::make_shared<Skill>();
  s->Property.Name = name;
  return s;
}

// The two side lists hold the addresses of this object's own heroes, so a copy of the struct would
// still point into the original. Each hero gets its own HeroInfo, since the card takes the
// caster's name from there.
struct Fighters {
  Fighters() {
    for (auto [h, name] : {std::pair{&ours, "林青"}, {&mate, "沈月华"}, {&theirs, "头狼"}}) {
      h->HeroInfo = std::make_shared<HeroInfo>();
      h->HeroInfo->Name = name;
    }
  }
  Hero ours, mate, theirs;
  std::vector<Hero*> side{&ours, &mate}, other{&theirs};
};

/// A live buff from `from`, of a definition with this name and effect, through a skill entry.
IBuffer Given(Hero* from, const char* name, EffectType effect, std::shared_ptr<SkillBuff> entry,
              std::shared_ptr<Skill> skill, int num = 0) {
  IBuffer b;
  auto def = std::make_shared<Buff>();
  def->Name = name;
  def->EffectType = effect;
  b.Def = def;
  b.SkillBuff = std::move(entry);
  b.Skill = std::move(skill);
  b.From = from;
  b.CurrNum = num;
  return b;
}

std::shared_ptr<SkillBuff> Change(BuffAddType type, AttrType attr, float v) {
  auto e = std::make_shared<SkillBuff>();
  e->BuffAddType = type;
  e->BuffAddAttrType = attr;
  e->BuffAddValue = v;
  return e;
}

TEST(HeroCard, EachBuffReadsAsItsKindAsks) {
  Fighters f;
  const auto skill = SkillNamed("疾风");
  const auto plain = std::make_shared<SkillBuff>();
  const struct {
    IBuffer buff;
    const char* text;
  } cases[] = {
      {Given(&f.ours, "加速", EffectType::Buffer_AttrChange, Change(BuffAddType::percent, AttrType::Speed, 0.1f),
             skill),
       "+10% 速度\n来源:\n角色:林青\n技能:疾风\n\n"},
      {Given(&f.theirs, "", EffectType::Buffer_AttrChange, Change(BuffAddType::value, AttrType::MaxHp, -20), nullptr),
       "-20 生命\n来源:\n角色:头狼\n\n"},
      {Given(&f.ours, "x", EffectType::Buffer_AttrChange, Change(BuffAddType::value, AttrType::Dodge, 0), skill), ""},
      {Given(&f.ours, "x", EffectType::Buffer_AttrChange, Change(BuffAddType::percent, AttrType::None, -0.25f), skill),
       "-25% \n来源:\n角色:林青\n技能:疾风\n\n"},
      {Given(&f.theirs, "流血", EffectType::Buffer_multipleDamage_hurt, plain, skill, 3), "流血3\n头狼\n\n"},
      {Given(&f.theirs, "中毒", EffectType::Buffer_multipleDamage_poison, plain, skill), "中毒\n来源:\n角色:头狼\n\n"},
      {Given(&f.mate, "", EffectType::Buffer_Hp, plain, skill, 2), "疾风2\n来源:\n角色:沈月华\n技能:疾风\n\n"},
      {Given(&f.theirs, "眩晕", EffectType::Buffer_Vertigo, plain, nullptr), "眩晕\n来源:\n角色:头狼\n\n"},
      {Given(&f.ours, "嘲讽", EffectType::Buffer_AttractHate, plain, skill), "嘲讽\n来源:\n角色:林青\n技能:疾风\n\n"},
  };
  // The expected texts fix the special cases: a change of 0 prints nothing, 0.1 as a percentage
  // becomes "+10%", an empty buff name falls back to the skill's name, and a count of 3 follows
  // the name while 0 is left out. Bleeding and poison omit the skill line although a skill is set.
  for (const auto& [buff, text] : cases) EXPECT_EQ(BuffEntry(buff), text);
  IBuffer undefined;
  EXPECT_EQ(BuffEntry(undefined), "") << "a buff without a definition shows nothing";
}

TEST(HeroCard, HalosReachTheSideTheyWorkFor) {
  Fighters f;
  // Halos here have no definition, so the selection can rest only on the caster's side and the
  // target kind.
  auto halo = [](Hero* from, SkillBuffTarget target) {
    auto entry = std::make_shared<SkillBuff>();
    entry->BuffTarget = target;
    IBuffer b;
    b.SkillBuff = entry;
    b.From = from;
    return b;
  };
  IBuffer enemyCurse = halo(&f.theirs, SkillBuffTarget::halo_workForEnemyTeam);
  IBuffer enemyBlessing = halo(&f.theirs, SkillBuffTarget::halo_workForMyteam);
  IBuffer ourBlessing = halo(&f.mate, SkillBuffTarget::halo_workForMyteam);
  const std::vector<IBuffer*> all{&enemyCurse, &enemyBlessing, &ourBlessing};
  // The target kind is relative to the caster: the wolf's halo for its enemy team lands on our
  // side, while its halo for its own team does not. The result keeps the order of the input.
  EXPECT_EQ(HalosOn(&f.ours, all, f.side, f.other), (std::vector<IBuffer*>{&enemyCurse, &ourBlessing}));
  EXPECT_EQ(HalosOn(&f.theirs, all, f.side, f.other), (std::vector<IBuffer*>{&enemyBlessing}));
}

TEST(HeroCard, TheSectionOpensWithTheFootprintAndTheWeightsThatAreSet) {
  WeightSet w;
  EXPECT_EQ(BuffsSection(HeroAreaType::x1, w, {}), "体型加成-速度5%\n生命恢复效果 100%\n----------\n\n");
  w.HealWeight = 1.5f;
  // Set in a different order from the printed one: the spell line still comes before the physical
  // one, and weights left at zero get no line.
  w.BeDamageReduceWeight = 0.2f;
  w.BePowerDamageAddWeight = -0.1f;
  EXPECT_EQ(WeightLines(w), "生命恢复效果 150%\n法术伤害加成 -10%\n物理伤害减免 20%\n");
  EXPECT_EQ(FootprintLine(HeroAreaType::x4), "体型加成-最大生命5%\n");
  EXPECT_EQ(FootprintLine(static_cast<HeroAreaType>(7)), "");
}

}  // namespace
}  // namespace xh
