// The parameter strings of the effect steps, each grammar read by one parser into a small record. An effect reads
// its record when it runs, and the packer's check reads the same record, so the two never disagree about what a
// string means. A parser throws SkillError for what no effect can read (a number that does not parse, a missing
// field or value); words that an effect passes over at run time (an unknown key, scope or mode) are kept in the
// record, so that the check can refuse them while the battle simply does nothing for them.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace xh {

/// Which of the four direct damage effects reads a damage list: each accepts keys of its own.
enum class DamageEffectKind { Physical, Power, True, Default };

/// "1.5" (a bare weight) or "weight:2,heal:0.5,baseap".
struct DamageParams {
  float weight = 1;
  float heal = 0;
  float pass = 0;
  /// Set when the list gives them; the default-damage effect takes its own defaults otherwise.
  bool hasViolent = false, hasViolentEffect = false;
  float violent = 0, violenteffect = 0;
  bool must = false;
  /// The base attack value is the other one of the two ("baseap" on physical, "basead" on magic).
  bool otherBase = false;
  /// Every living target takes exactly this (true damage only); -1: off.
  int constvalue = -1;
  /// Keys this effect does not accept, as written.
  std::vector<std::string> ignored;

  static DamageParams Parse(std::string_view text, DamageEffectKind kind);
};

/// Which buffs an effect counts or ends: one buff by id, all that may be touched, or those that help or harm.
enum class BuffMode { single, all, plus, weaken, other };
BuffMode ParseBuffMode(std::string_view word);

/// "who:mode:buff:base:kind:factor", the damage that grows with counted buffs.
struct HurtMaxParams {
  enum class Who { source, target, other } who = Who::other;
  using Mode = BuffMode;
  Mode mode = Mode::other;
  int buffId = 0;
  /// "base_ad": the caster's physical attack; anything else its magic attack.
  bool baseAd = false;
  enum class Kind { ad, ap, truehurt, other } kind = Kind::other;
  float factor = 0;
  std::string whoWord, modeWord, kindWord;

  static HurtMaxParams Parse(std::string_view text);
};

/// Whom an HP or MP change reaches.
enum class HealScope { myself, target, myteam, enemyteam, custom, other };

/// "weight,key,base,scope[,name]" of the HP and MP changes.
struct HealParams {
  float weight = 0;
  std::string key;
  /// "baseTarget": each receiver's own attributes are the base; else the caster's.
  bool baseTarget = false;
  HealScope scope = HealScope::other;
  std::string scopeWord;
  /// The screen object that scope "custom" names.
  std::string custom;

  static HealParams Parse(std::string_view text);
};

/// "scope:mode[:buff]" of ending buffs.
struct RemoveBuffParams {
  enum class Scope { source, target, myteam, enemyteam, other } scope = Scope::other;
  using Mode = BuffMode;
  Mode mode = Mode::other;
  int buffId = 0;
  std::string scopeWord, modeWord;

  static RemoveBuffParams Parse(std::string_view text);
};

/// "kind#name#max" of a summon.
struct CallParams {
  int kind = 0;
  std::string name;
  int max = 0;

  static CallParams Parse(std::string_view text);
};

/// One whole number or one decimal number, the whole parameter string; SkillError naming `what` otherwise.
int ParseWholeParam(std::string_view text, std::string_view what);
float ParseDecimalParam(std::string_view text, std::string_view what);

}  // namespace xh
