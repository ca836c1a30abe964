// The damage effects: the four direct twins (physical, magic, true, and the default attack shaped by the caster's
// passive skills) as one class driven by a row of a table, and the damage that grows with counted buffs.
#include <cmath>

#include "battle/buffs/buff_manager.h"
#include "battle/fight/command.h"
#include "battle/fight/fight_manager.h"
#include "battle/fight/hero.h"
#include "battle/skills/effects/effect_feedback.h"
#include "battle/skills/effects/skill_effects.h"
#include "platform/io/log.h"
#include "platform/io/random.h"

namespace xh {
namespace {

// Ids of the passive skills that PlanDefaultDamage looks for on the caster; only the default
// attack consults them.
constexpr int kDoubleStrikeSkill = 114, kSureCriticalSkill = 115, kStunStrikeSkill = 116, kCriticalDamageSkill = 117;
constexpr int kDoubleStrikeChance = 50, kStunChance = 20;
constexpr float kStunSeconds = 2;

/// How one kind of hit looks: the damage operation's kind, the colour of a normal hit and the log's word.
struct HitLook {
  AttackKind attack;
  // Used for ordinary hits; a critical one is drawn in red whatever the kind.
  const char* colour;
  const char* logText;
};
constexpr HitLook kPhysicalHit{AttackKind::DefaultDamage, "white", "点物理伤害"};
constexpr HitLook kMagicHit{AttackKind::PowerDamage, "cyan", "点魔法伤害"};
constexpr HitLook kTrueHit{AttackKind::TrueDamage, "yellow", "点真实伤害"};

/// Shows a landed hit and applies it; a turned-away one shows "无效".
void LandHit(const HitLook& look, Hero* source, Hero* target, const Command_AttackResult& r) {
  if (!r.Result) {
    ShowOver(target, std::string("无效"), "yellow", TextHudType::fly);
    return;
  }
  if (r.SuccessResult == SuccessResult::violent_attack)
    ShowOver(target, r.Value, "red", TextHudType::fly_bomb);
  else
    ShowOver(target, r.Value, look.colour, TextHudType::fly);
  BattleLog(target->HeroInfo->Name + "受到了" + std::to_string(r.Value) + look.logText);
  // FightManager::Instance is used unchecked, so a hit can be landed only while a battle is
  // running.
  FightManager::Instance->SetHeroGetHurt(source, target, r.Value);
}

// One row per registered effect. The kind decides which parameter keys are accepted and which
// attribute is the base; the look decides the damage operation and how the hit is displayed.
struct DirectDamageRow {
  DamageEffectKind kind;
  HitLook look;
};

class DirectDamage : public ISkillEffect {
 public:
  explicit DirectDamage(DirectDamageRow row) : row_(row) {}

  // Parses the parameters, works out the damage once, then strikes each target in each pass. Only
  // the default kind can have a second pass or take its critical values from passive skills; the
  // other kinds take them straight from the parameters.
  void SkillEffect(const std::string& value, SkillMsg& msg, Cells) const override {
    Hero* caster = msg.From;
    const auto attrs = EffectiveAttributes(caster);
    float violent = 0, violenteffect = 0;
    int passes = 1;
    const DamageParams p = DamageParams::Parse(value, row_.kind);
    if (row_.kind == DamageEffectKind::Default) {
      // Planned once per cast, before any hit, so the passes share one set of critical values. The
      // stuns are handed out here too and do not depend on whether a hit lands.
      const DefaultDamagePlan plan = PlanDefaultDamage(*attrs, p, msg.Target);
      passes = plan.passes;
      violent = plan.violent;
      violenteffect = plan.violenteffect;
      if (BuffManager* buffs = BuffManager::Instance.get())
        for (Hero* t : plan.stunned) buffs->SetHeroGetBuff(caster, t, kStunBuffId, kStunSeconds);
    } else {
      violent = p.violent;
      violenteffect = p.violenteffect;
    }
    // Computed before the loops, so each target and both passes start from the same number.
    const int d = DamageValue(p, row_.kind, *attrs);
    for (int pass = 0; pass < passes; ++pass)
      for (Hero* t : msg.Target) {
        // Tested inside the pass loop because an earlier pass may have killed the target. A target
        // that dies in the first of two passes gets the corpse text in the second instead of more
        // damage.
        if (t->IsDie) {
          ShowOver(t, std::string("_鞭尸_"), "red", TextHudType::fly);
          BattleLog("打在" + t->HeroInfo->Name + "的尸体上,发出沉闷的响声");
          continue;
        }
        Command_AttackResult r = Command::Damage_Command(caster, t, row_.look.attack, false, d, msg.HitRate, p.must,
                                                         violent, violenteffect, p.pass);
        // Any value but -1 replaces the whole result, a miss included: with constvalue:50 each
        // living target takes 50 as a common hit, whatever Damage_Command returned. Only the True
        // kind can parse this key.
        if (p.constvalue != -1)
          r = Command_AttackResult{true, FailResult::invalid, SuccessResult::common, p.constvalue};
        LandHit(row_.look, caster, t, r);
        // Heals per landed hit, from that hit's own value, so two passes over three living targets
        // can heal the caster six times.
        if (r.Result && p.heal != 0) FightManager::Instance->HealHero(caster, CasterHeal(p.heal, r.Value));
      }
  }

  // Stricter than SkillEffect, which runs with unknown keys ignored. Here the first one is an
  // error, and malformed numbers already throw in Parse.
  void Check(std::string_view value) const override {
    const DamageParams p = DamageParams::Parse(value, row_.kind);
    if (!p.ignored.empty())
      throw SkillError("参数 \"" + std::string(value) + "\"：不认识的键 \"" + p.ignored[0] + "\"");
  }

 private:
  DirectDamageRow row_;
};

// Damage scaled by buffs: a count from HurtMaxCount, turned into an amount by HurtMaxAmount and
// struck once on each living target. The count is taken anew per target, as the buffs may be the
// target's own.
class HurtMaxDamage : public ISkillEffect {
 public:
  void SkillEffect(const std::string& value, SkillMsg& msg, Cells) const override {
    const HurtMaxParams p = HurtMaxParams::Parse(value);
    Hero* caster = msg.From;
    const auto attrs = EffectiveAttributes(caster);
    const int base = p.baseAd ? attrs->AttackDamage : attrs->AttackPower;
    if (p.mode != HurtMaxParams::Mode::single && p.mode != HurtMaxParams::Mode::all) return;
    for (Hero* t : msg.Target) {
      if (t->IsDie) continue;
      // An unknown word leaves no holder, so the count stays 0 and HurtHero strikes nothing.
      Hero* holder = p.who == HurtMaxParams::Who::source ? caster : p.who == HurtMaxParams::Who::target ? t : nullptr;
      int n = 0;
      if (holder && BuffManager::Instance) {
        BuffManager& buffs = *BuffManager::Instance;
        // Only single mode looks up one buff by id; all mode goes through the holder's whole list.
        const IBuffer* found =
            p.mode == HurtMaxParams::Mode::single ? buffs.GetBufferFromHero(holder, p.buffId) : nullptr;
        n = HurtMaxCount(p, found, buffs.GetHeroBuffs(holder));
      }
      if (p.mode == HurtMaxParams::Mode::all) log::Debug("NUM" + std::to_string(n));
      HurtHero(caster, t, HurtMaxAmount(n, p.factor, base), msg, p);
    }
  }

  // Refuses words that SkillEffect would let pass without effect: an unknown holder, a mode that
  // deals no damage and an unknown damage type.
  void Check(std::string_view value) const override {
    const HurtMaxParams p = HurtMaxParams::Parse(value);
    const auto refuse = [&](const std::string& what) {
      throw SkillError("参数 \"" + std::string(value) + "\"：" + what);
    };
    if (p.who == HurtMaxParams::Who::other) refuse("不认识的对象 \"" + p.whoWord + "\"");
    if (p.mode != HurtMaxParams::Mode::single && p.mode != HurtMaxParams::Mode::all)
      refuse("方式 \"" + p.modeWord + "\" 不造成伤害");
    if (p.kind == HurtMaxParams::Kind::other) refuse("不认识的伤害类型 \"" + p.kindWord + "\"");
  }

 private:
  static void HurtHero(Hero* source, Hero* target, int attack, const SkillMsg& msg, const HurtMaxParams& p) {
    // No counted buffs means no hit at all, not a hit of 0: nothing is shown, logged or applied.
    if (attack == 0) return;
    const HitLook* look = p.kind == HurtMaxParams::Kind::ad         ? &kPhysicalHit
                          : p.kind == HurtMaxParams::Kind::ap       ? &kMagicHit
                          : p.kind == HurtMaxParams::Kind::truehurt ? &kTrueHit
                                                                    : nullptr;
    if (!look) return;  // a kind word no hit has; the packer refuses it
    // Compared with the call in DirectDamage, the closing arguments switch off the sure hit, both
    // critical values and the pass value.
    LandHit(*look, source, target,
            Command::Damage_Command(source, target, look->attack, false, attack, msg.HitRate, false, 0, 0, 0));
  }
};

}  // namespace

// Picks the base attribute and truncates the product. Power uses AttackPower unless otherBase is
// set, Physical does the reverse, and True and Default stay on AttackDamage. Weight 1.5 on an
// AttackDamage of 101 gives 151.5, so 151.
int DamageValue(const DamageParams& p, DamageEffectKind kind, const HeroInfo& a) {
  const bool magic =
      kind == DamageEffectKind::Power ? !p.otherBase : (kind == DamageEffectKind::Physical && p.otherBase);
  return static_cast<int>(p.weight * static_cast<float>(magic ? a.AttackPower : a.AttackDamage));
}

// Truncates toward zero: heal 0.5 of 75 dealt gives 37.
int CasterHeal(float heal, int dealt) { return static_cast<int>(heal * static_cast<float>(dealt)); }

// Gathers what the caster's passive skills add to a default attack. Random numbers are drawn only
// when the skill is present: one for the double strike and one per target for the stun.
DefaultDamagePlan PlanDefaultDamage(const HeroInfo& a, const DamageParams& p, const std::vector<Hero*>& targets) {
  DefaultDamagePlan plan;
  if (HeroInfo::CheckHaveSkillOrNot(a, kDoubleStrikeSkill) && Random::Range(0, 101) <= kDoubleStrikeChance)
    plan.passes = 2;
  plan.violent = HeroInfo::CheckHaveSkillOrNot(a, kSureCriticalSkill) ? 100 : 0;
  if (HeroInfo::CheckHaveSkillOrNot(a, kStunStrikeSkill))
    for (Hero* t : targets)
      if (Random::Range(0, 101) <= kStunChance) plan.stunned.push_back(t);
  plan.violenteffect = HeroInfo::CheckHaveSkillOrNot(a, kCriticalDamageSkill) ? 50 : 0;
  // Explicit parameters come after the passives and win over them. The flags matter because 0 is a
  // valid setting: violent:0 cancels the 100 from the passive skill.
  if (p.hasViolent) plan.violent = p.violent;
  if (p.hasViolentEffect) plan.violenteffect = p.violenteffect;
  return plan;
}

// Counts only buffs that can be cleared and are not permanent. Single mode returns the found
// buff's CurrNum, all mode the number of such buffs: one buff with CurrNum 4 counts as 4 in single
// mode but as 1 in all mode.
int HurtMaxCount(const HurtMaxParams& p, const IBuffer* found, const BuffList& held) {
  const auto counts = [](const IBuffer& b) { return b.SkillBuff && b.SkillBuff->CanClear && !b.SkillBuff->Forever; };
  if (p.mode == HurtMaxParams::Mode::single) return found && counts(*found) ? found->CurrNum : 0;
  if (p.mode != HurtMaxParams::Mode::all) return 0;
  int n = 0;
  for (const auto& b : held)
    if (b && counts(*b)) ++n;
  return n;
}

// Truncates once, at the end: 3 buffs at factor 0.5 on base 25 give 3 × 12.5 = 37.5, so 37.
int HurtMaxAmount(int count, float factor, int base) {
  return static_cast<int>(static_cast<float>(count) * (factor * static_cast<float>(base)));
}

// Binds each effect name to its object. SE_Damage and SE_DefaultDamage share the physical look and
// differ in their kind, which is what brings in the passive skills.
void RegisterDamageEffects() {
  RegisterSkillEffect("SE_Damage",
                      std::make_unique<DirectDamage>(DirectDamageRow{DamageEffectKind::Physical, kPhysicalHit}));
  RegisterSkillEffect("SE_Damage_Power",
                      std::make_unique<DirectDamage>(DirectDamageRow{DamageEffectKind::Power, kMagicHit}));
  RegisterSkillEffect("SE_Damage_True",
                      std::make_unique<DirectDamage>(DirectDamageRow{DamageEffectKind::True, kTrueHit}));
  RegisterSkillEffect("SE_DefaultDamage",
                      std::make_unique<DirectDamage>(DirectDamageRow{DamageEffectKind::Default, kPhysicalHit}));
  RegisterSkillEffect("SE_HurtMaxDamage", std::make_unique<HurtMaxDamage>());
}

}  // namespace xh
