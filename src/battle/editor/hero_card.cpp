/*
 * Builds the stat card's battle text by joining strings from the values it is handed, and changes
 * none of them. BuffsSection puts the footprint line, the weights and a rule first and then
 * appends what BuffEntry returns for each buff. HalosOn picks the halos worth listing before that;
 * it returns the same pointers it was given, so the halos must outlive its result.
 */
#include "battle/editor/hero_card.h"

#include <fmt/format.h>

#include <algorithm>

#include "battle/fight/hero.h"

namespace xh {

namespace {

// Seven significant digits without trailing zeros hide float rounding: 0.05f * 100 prints as 5.
std::string Number(float v) { return fmt::format("{:.7g}", v); }

bool Holds(const std::vector<Hero*>& side, const Hero* h) {
  return std::find(side.begin(), side.end(), h) != side.end();
}

}  // namespace

std::string FootprintLine(HeroAreaType kind) {
  switch (kind) {
    case HeroAreaType::x4:
      return "体型加成-最大生命5%\n";
    case HeroAreaType::x1:
      return "体型加成-速度5%\n";
    case HeroAreaType::x2_1:
      return "体型加成-法术攻击5%\n";
    case HeroAreaType::x2_2:
      return "体型加成-物理攻击5%\n";
  }
  return "";
}

std::string WeightLines(const WeightSet& w) {
  std::string out = "生命恢复效果 " + Number(w.HealWeight * 100) + "%\n";
  // The weights are fractions, so 0.2 prints as 20%.
  const std::pair<const char*, float> damage[] = {{"物理伤害加成 ", w.BeDamageAddWeight},
                                                  {"法术伤害加成 ", w.BePowerDamageAddWeight},
                                                  {"物理伤害减免 ", w.BeDamageReduceWeight},
                                                  {"法术伤害减免 ", w.BePowerDamageReduceWeight}};
  for (const auto& [label, value] : damage)
    if (value != 0) out += label + Number(value * 100) + "%\n";
  return out;
}

std::string AttrLabel(AttrType type) {
  static const char* const kLabels[] = {"生命", "法力", "物攻", "魔攻", "物理加成", "法术加成", "物穿", "法穿", "物抗",
                                        "法抗", "速度", "暴击", "爆伤", "闪避",     "力量",     "耐力", "智力", "敏捷"};
  // The labels stand in the order of the enum's values, which start at 1: 1 gives "生命", 11 gives
  // "速度". A new attribute needs its label at the matching place and a higher upper bound.
  const int v = static_cast<int>(type);
  return v >= 1 && v <= 18 ? kLabels[v - 1] : "";
}

std::string BuffEntry(const IBuffer& buff) {
  if (!buff.Def) return "";
  const Buff& def = buff.GetBuffInto();
  // A count of 0 prints no number, while 3 gives "中毒3".
  const std::string count = buff.CurrNum != 0 ? std::to_string(buff.CurrNum) : "";
  const std::string source = buff.From && buff.From->HeroInfo ? buff.From->HeroInfo->Name : "";
  const std::string skill = buff.Skill ? buff.Skill->Property.Name : "";
  const std::string from = "\n来源:\n角色:" + source;
  const std::string skillLine = buff.Skill ? "\n技能:" + skill : "";

  // An attribute change returns on every path here, so its name and count are never shown. A value
  // of 0.1 that is not of type `value` on speed gives "+10% 速度"; a negative one brings its own
  // minus sign.
  if (def.EffectType == EffectType::Buffer_AttrChange) {
    if (!buff.SkillBuff) return "";
    const float v = buff.SkillBuff->BuffAddValue;
    if (v == 0) return "";
    std::string amount = buff.SkillBuff->BuffAddType == BuffAddType::value ? Number(v) : Number(v * 100) + "%";
    if (v > 0) amount = "+" + amount;
    return amount + " " + AttrLabel(buff.SkillBuff->BuffAddAttrType) + from + skillLine + "\n\n";
  }
  if (def.Name.empty()) {
    // A nameless buff goes by its skill's name, or by what it does when no skill gave it.
    if (buff.Skill) return skill + count + from + skillLine + "\n\n";
    return def.Explain.empty() ? "" : def.Explain + count + from + "\n\n";
  }
  // These two leave out the skill line, and bleeding names its source without the usual headings.
  if (def.Name == "中毒") return "中毒" + count + from + "\n\n";
  if (def.Name == "流血") return "流血" + count + "\n" + source + "\n\n";
  return def.Name + count + from + skillLine + "\n\n";
}

std::vector<IBuffer*> HalosOn(const Hero* fighter, const std::vector<IBuffer*>& halos, const std::vector<Hero*>& side,
                              const std::vector<Hero*>& otherSide) {
  std::vector<IBuffer*> out;
  for (IBuffer* halo : halos) {
    if (!halo || !halo->SkillBuff) continue;
    // The giver and the fighter must both be found in the same list to count as one side.
    const bool sameSide = (Holds(side, halo->From) && Holds(side, fighter)) ||
                          (Holds(otherSide, halo->From) && Holds(otherSide, fighter));
    const SkillBuffTarget wanted =
        sameSide ? SkillBuffTarget::halo_workForMyteam : SkillBuffTarget::halo_workForEnemyTeam;
    if (halo->SkillBuff->BuffTarget == wanted) out.push_back(halo);
  }
  return out;
}

std::string BuffsSection(HeroAreaType kind, const WeightSet& weights, const std::vector<const IBuffer*>& buffs) {
  std::string out = FootprintLine(kind) + WeightLines(weights) + "----------\n\n";
  for (const IBuffer* b : buffs)
    if (b) out += BuffEntry(*b);
  return out;
}

}  // namespace xh
