// A skill definition as the content writes it: one JSON file per skill in the resource folder of skills, holding
// the header that panels show (name, cost, cooldown, aim, shape) and what the skill does in battle (its timed
// effect steps and the buffs it gives). A hero holds only `SimpleSkill` entries, which name a definition by id.
#pragma once

#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "core/rules/attr_type.h"

namespace xh {

/// A skill definition that cannot be used as written, or a cost string that cannot be read; the message names
/// the file or the skill and the entry.
class SkillError : public std::runtime_error {
 public:
  explicit SkillError(const std::string& what) : std::runtime_error(what) {}
};

enum class SkillType { passive = 0, active = 1 };
/// Whom a skill aims at; only `enemy` and `allenemy` roll to hit.
enum class SkillTarget { our = 0, enemy = 1, both = 2, self = 3, all = 4, allour = 5, allenemy = 6 };
/// The cells a skill covers; the `call_` shapes choose free cells of the caster's own grid for a summon.
enum class AreaType { pot = 0, area = 1, line = 2, cross = 3, call_x1 = 4, call_x2_1 = 5, call_x2_2 = 6, call_x4 = 7 };
/// Who receives a skill's buff; the last two are halos.
enum class SkillBuffTarget {
  enemy = 0,
  myself = 1,
  myTeam = 2,
  enemyTeam = 3,
  halo_workForMyteam = 4,
  halo_workForEnemyTeam = 5
};
/// How an attribute modifier of a buff adds: a fraction of the attribute (0.05 is +5 %) or a flat amount.
enum class BuffAddType { percent = 0, value = 1 };
enum class SkillAutoType { OneTarget = 0, ManyTarget = 1, AllTarget = 2, Call = 3, Buff = 4, DeBuff = 5 };

/// The largest member of each enumeration a definition may hold; a file with another value is refused.
constexpr int kSkillTypeMax = 1, kSkillTargetMax = 6, kAreaTypeMax = 7, kSkillBuffTargetMax = 5, kBuffAddTypeMax = 1;

struct SkillProperty {
  int Id = 0;
  /// Skills that come with this one: a fighter gets them in battle and the role panel lists them.
  std::vector<int> ExtraSkill;
  std::string Name;
  int Level = 0;
  /// Cooldown in turns.
  int CD = 0;
  /// The cost string (`SkillNeed`).
  std::string Need;
  /// 101: the skill never misses.
  int HitRate = 100;
  std::string Explain;
  std::string Description;
  std::string BattleLog;
  xh::SkillType SkillType = xh::SkillType::active;
  xh::SkillTarget SkillTarget = xh::SkillTarget::enemy;
  xh::AreaType AreaType = xh::AreaType::pot;

  template <class V>
  void Fields(V& v) {
    v("Id", Id);
    v("ExtraSkill", ExtraSkill);
    v("Name", Name);
    v("Level", Level);
    v("CD", CD);
    v("Need", Need);
    v("HitRate", HitRate);
    v("Explain", Explain);
    v("Description", Description);
    v("BattleLog", BattleLog);
    v("SkillType", SkillType);
    v("SkillTarget", SkillTarget);
    v("AreaType", AreaType);
  }
};

/// One timed effect step: the effect class that runs it, named as the table of effect classes knows it
/// (`FindSkillEffect`), its parameter string, and the seconds to wait after it.
struct EffectObj {
  float effectTime = 0;
  std::string value;
  std::string effect;

  template <class V>
  void Fields(V& v) {
    v("effectTime", effectTime);
    v("value", value);
    v("effect", effect);
  }
};

/// A buff that a skill gives: to whom, which buff definition (by id, from the resource folder of buffs), the attribute
/// modifier it carries, its periods and parameters, its chance in percent (0: always) and whether it can be cleared or
/// never ends.
struct SkillBuff {
  xh::SkillBuffTarget BuffTarget = xh::SkillBuffTarget::enemy;
  int Buff = 0;
  xh::BuffAddType BuffAddType = xh::BuffAddType::percent;
  /// The attribute that the buff's modifier changes; None for a buff without one.
  AttrType BuffAddAttrType = AttrType::None;
  float BuffAddValue = 0;
  float BuffTime = 0;
  int BuffNum = 0;
  std::vector<std::string> Value;
  float OccurRate = 0;
  bool CanClear = true;
  bool Forever = false;

  template <class V>
  void Fields(V& v) {
    v("BuffTarget", BuffTarget);
    v("Buff", Buff);
    v("BuffAddType", BuffAddType);
    v("BuffAddAttrType", BuffAddAttrType);
    v("BuffAddValue", BuffAddValue);
    v("BuffTime", BuffTime);
    v("BuffNum", BuffNum);
    v("Value", Value);
    v("OccurRate", OccurRate);
    v("CanClear", CanClear);
    v("Forever", Forever);
  }
};

struct Skilleffect {
  std::vector<SkillBuff> SkillBuffs;
  std::vector<EffectObj> effects;

  template <class V>
  void Fields(V& v) {
    v("SkillBuffs", SkillBuffs);
    v("effects", effects);
  }
};

struct Skill {
  SkillProperty Property;
  Skilleffect Effect;

  template <class V>
  void Fields(V& v) {
    v("Property", Property);
    v("Effect", Effect);
  }
};

/// The labels that panels show: "主动"/"被动", the target words, and the shape word ("-" for the summon shapes).
std::string_view SkillTypeLabel(SkillType type);
std::string_view SkillTargetLabel(SkillTarget target);
std::string_view AreaTypeLabel(AreaType area);

}  // namespace xh
