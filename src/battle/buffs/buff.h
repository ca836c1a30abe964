// Buffs: timed or lasting conditions on one fighter of a battle (a stun, a silence, an attribute change, bleeding,
// poison, invulnerability, a heal over time, a taunt, a recast chance ...). A definition is one JSON file of the
// resource folder of buffs; skills give buffs through their skill-buff entries, which name a definition by id and
// say how long, how many periods or stacks, what modifier and what parameters. A live application is an effect
// object of the class that the definition's effect type names, made anew for every application.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "battle/skills/skill.h"
#include "core/registries/registry_map.h"
#include "platform/io/resources.h"

namespace xh {

class Hero;
struct BattleArgs;

enum class EffectType {
  None = 0,
  Buffer_Vertigo = 1,
  Buffer_Silence = 2,
  Buffer_AttrChange = 3,
  Buffer_AttackDamage = 4,
  Buffer_multipleDamage_hurt = 5,
  Buffer_multipleDamage_poison = 6,
  Buffer_God = 7,
  Buffer_Slow = 8,
  Buffer_SkillChange = 9,
  Buffer_MohistGaoDa = 10,
  Buffer_HealUp = 11,
  Buffer_AttractHate = 12,
  Buffer_BuffChange = 13,
  Buffer_Hp = 14,
  Buffer_Mp = 15,
  Buffer_WaitToDo = 16,
  Buffer_HealBaseHurt = 17,
  Buffer_OnUseSkill = 18,
  Buffer_ShareHeal = 19,
  Buffer_Resist = 20,
  Buffer_Action = 21,
};
enum class BuffType { plus = 0, weaken = 1 };
/// How a buff given again merges into an active one of the same id.
enum class BuffEnterType { add = 0, refresh = 1, add_refresh = 2 };
/// The battle event that triggers a buff.
enum class BuffTirggerTime {
  begin = 0,
  alltime = 1,
  attack = 2,
  beAttack = 3,
  tryUseSkill = 4,
  action = 5,
  beHeal = 6,
  kill = 7
};

/// The largest member of each enumeration a definition may hold.
constexpr int kEffectTypeMax = 21, kBuffTypeMax = 1, kBuffEnterTypeMax = 2, kBuffTirggerTimeMax = 7;

/// The buff ids and the name that the code tests.
constexpr int kStunBuffId = 1, kGodBuffId = 5, kTauntBuffId = 10;
inline constexpr const char* kSilenceBuffName = "沉默";

struct Buff {
  int Id = 0;
  /// Shown on the stat card; the command bar tests it for the silence.
  std::string Name;
  xh::EffectType EffectType = xh::EffectType::None;
  xh::BuffType BuffType = xh::BuffType::plus;
  xh::BuffEnterType BuffEnterType = xh::BuffEnterType::add;
  xh::BuffTirggerTime BuffTirggerTime = xh::BuffTirggerTime::begin;
  int Level = 0;
  int SeId = 0;
  int AudioId = 0;
  /// What the buff does, as the stat card and the content's checks read it.
  std::string Explain;

  template <class V>
  void Fields(V& v) {
    v("Id", Id);
    v("Name", Name);
    v("EffectType", EffectType);
    v("BuffType", BuffType);
    v("BuffEnterType", BuffEnterType);
    v("BuffTirggerTime", BuffTirggerTime);
    v("Level", Level);
    v("SeId", SeId);
    v("AudioId", AudioId);
    v("Explain", Explain);
  }
};

/// The registry of buff definitions, read from `GlobalData::BuffPath` on first use like the skills.
class BuffInfo {
 public:
  static const RegistryMap<int, std::shared_ptr<Buff>>& IdToBuff();
  /// The definition, or null.
  static std::shared_ptr<Buff> GetBuff(int id);
  /// Reads a set of definition files: a file that is not a buff, a value outside its enumeration or an id given
  /// twice is a SkillError naming the file.
  static RegistryMap<int, std::shared_ptr<Buff>> Read(const std::vector<Resources::Asset>& assets,
                                                      const std::string& folder);
  static void Load(const std::vector<Resources::Asset>& assets, const std::string& folder);
  static void Unload();
};

/// What a buff's parameter list names by id, for the packer to check: skills that it grants, takes away, tests for
/// or casts, buffs that it tests for, and buffs that it gives or takes away by id (those must be givable so).
struct BuffReferences {
  std::vector<int> skills, buffs, givenBuffs;
};

/// One live application of a buff to one fighter.
class IBuffer {
 public:
  virtual ~IBuffer() = default;

  /// The skill-buff entry it was made from (shared with the skill definition, or made for a buff given by id).
  std::shared_ptr<const xh::SkillBuff> SkillBuff;
  /// The definition the entry names.
  std::shared_ptr<const xh::Buff> Def;
  /// The skill that gave it; null for a buff given by id.
  std::shared_ptr<const xh::Skill> Skill;
  Hero* From = nullptr;
  Hero* Target = nullptr;  // not set on a halo
  bool Forever = false;
  float MaxTime = 0;
  int MaxNum = 0;
  double OverTime = 0;
  int CurrNum = 0;
  bool IsOver = false;

  virtual void SetBuffInfo(std::shared_ptr<const xh::SkillBuff> skillBuff, int maxNum, float maxTime);
  const xh::Buff& GetBuffInto() const { return *Def; }
  virtual void OnEnter(Hero* /*sourceHero*/, const BattleArgs& /*ps*/) {}
  virtual void OnTrigger(Hero* /*sourceHero*/, const BattleArgs& /*ps*/) {}
  /// The standard countdown.
  virtual void OnUpdate();
  virtual void OnExit() {}

  /// Throws SkillError naming the fault when this class cannot read the entry's parameter list; the packer runs
  /// it on every skill-buff entry.
  virtual void Check(const xh::SkillBuff& /*entry*/) const {}
  /// The ids that the entry's parameter list names; call it on an entry that passed `Check`.
  virtual BuffReferences References(const xh::SkillBuff& /*entry*/) const { return {}; }

 protected:
  /// The countdown itself, for classes that count down whatever `Forever` says; the end writes `endTrace` to
  /// the debug log, or "buff:<name>结束".
  void CountDown(std::string_view endTrace = {});
};

/// A new effect object of the class that the type names; null for None and Buffer_HealBaseHurt.
std::unique_ptr<IBuffer> MakeBuffer(EffectType type);

/// The skill-buff entry of a buff given by id: one period of `time` seconds, or lasting for ever; no modifier, no
/// parameters, not clearable.
std::shared_ptr<xh::SkillBuff> EntryById(int buffid, float time, bool forever);

}  // namespace xh
