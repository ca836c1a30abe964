/*
 * Turns the parameter strings of skill effects into typed structs. Each Parse splits its text at
 * fixed separators, reads the numbers strictly and maps words to enumerations. A missing field or
 * a bad number throws a SkillError that quotes the entire text. An unknown word does not throw: it
 * becomes an "other" value or lands in the ignored list, and the effect that uses the struct
 * decides what to do with it.
 */
#include "battle/skills/effects/effect_params.h"

#include <charconv>
#include <cmath>

#include "battle/skills/skill.h"
#include "platform/io/split.h"

namespace xh {
namespace {

// Marked noreturn so that callers can use it as the end of a failing branch without returning a
// value.
[[noreturn]] void Refuse(std::string_view text, const std::string& fault) {
  throw SkillError("参数 \"" + std::string(text) + "\"：" + fault);
}

// Accepts a field only if the number fills it entirely. from_chars skips no blanks and takes no
// plus sign, so "12a", " 5" and "+5" all fail, as does a value too large for int.
bool ReadWhole(std::string_view s, int& out) {
  const auto r = std::from_chars(s.data(), s.data() + s.size(), out);
  return !s.empty() && r.ec == std::errc() && r.ptr == s.data() + s.size();
}

// The finiteness test is needed because from_chars also reads "inf" and "nan".
bool ReadDecimal(std::string_view s, float& out) {
  const auto r = std::from_chars(s.data(), s.data() + s.size(), out);
  return !s.empty() && r.ec == std::errc() && r.ptr == s.data() + s.size() && std::isfinite(out);
}

int Whole(std::string_view whole, std::string_view field, std::string_view what) {
  int v = 0;
  if (!ReadWhole(field, v)) Refuse(whole, std::string(what) + " \"" + std::string(field) + "\" 不是整数");
  return v;
}

float Decimal(std::string_view whole, std::string_view field, std::string_view what) {
  float v = 0;
  if (!ReadDecimal(field, v)) Refuse(whole, std::string(what) + " \"" + std::string(field) + "\" 不是数");
  return v;
}

// Checks a minimum only, so additional fields pass. The results are views into text and are valid
// no longer than it is.
std::vector<std::string_view> Fields(std::string_view text, char sep, size_t least, std::string_view names) {
  std::vector<std::string_view> f = SplitAt(text, sep);
  if (f.size() < least) Refuse(text, "缺少字段（应为 " + std::string(names) + "）");
  return f;
}

}  // namespace

// The text is both the field and the whole here, so an error quotes it twice.
int ParseWholeParam(std::string_view text, std::string_view what) { return Whole(text, text, what); }
float ParseDecimalParam(std::string_view text, std::string_view what) { return Decimal(text, text, what); }

// Takes two forms. Without a comma or colon the text is just the weight, as in "1.5"; otherwise it
// is a list of keys, as in "weight:1.5,heal:0.2,must". An empty text falls under the first form
// and is refused as not a number.
DamageParams DamageParams::Parse(std::string_view text, DamageEffectKind kind) {
  DamageParams p;
  if (text.find(',') == std::string_view::npos && text.find(':') == std::string_view::npos) {
    p.weight = Decimal(text, text, "倍率");
    return p;
  }
  for (std::string_view entry : SplitAt(text, ',')) {
    const std::vector<std::string_view> kv = SplitAt(entry, ':');
    const std::string_view key = kv[0];
    const bool hasValue = kv.size() > 1;
    // Demands a value only when a key asks for one, which lets "must" stand alone.
    const auto value = [&](std::string_view what) {
      if (!hasValue) Refuse(text, "\"" + std::string(key) + "\" 缺少值");
      return Decimal(text, kv[1], what);
    };
    if (key == "weight") {
      p.weight = value("weight");
    } else if (key == "heal") {
      p.heal = value("heal");
    } else if (key == "pass") {
      p.pass = value("pass");
    } else if (key == "violent") {
      p.violent = value("violent");
      // Records that the key was given, so that PlanDefaultDamage can tell an explicit 0 from an
      // absent setting.
      p.hasViolent = true;
    } else if (key == "violenteffect") {
      p.violenteffect = value("violenteffect");
      p.hasViolentEffect = true;
    } else if (key == "must") {
      p.must = true;
    } else if (key == "baseap" && kind == DamageEffectKind::Physical) {
      p.otherBase = true;
    } else if (key == "basead" && kind == DamageEffectKind::Power) {
      p.otherBase = true;
    } else if (key == "constvalue" && kind == DamageEffectKind::True) {
      if (!hasValue) Refuse(text, "\"constvalue\" 缺少值");
      p.constvalue = Whole(text, kv[1], "constvalue");
    } else {
      // Also reached by a known key under the wrong kind, such as baseap for Power. The entry is
      // kept whole so that DirectDamage::Check can quote it.
      p.ignored.emplace_back(entry);
    }
  }
  return p;
}

BuffMode ParseBuffMode(std::string_view word) {
  return word == "single"   ? BuffMode::single
         : word == "all"    ? BuffMode::all
         : word == "plus"   ? BuffMode::plus
         : word == "weaken" ? BuffMode::weaken
                            : BuffMode::other;
}

// Needs six fields: "source:single:7:base_ad:ad:0.5" takes half the AttackDamage for each count of
// buff 7 on the caster. The buff id must be a whole number in every mode, even where it is not
// looked up.
HurtMaxParams HurtMaxParams::Parse(std::string_view text) {
  const auto f = Fields(text, ':', 6, "对象:方式:状态:基准:类型:倍率");
  HurtMaxParams p;
  // The raw words are kept beside the enumerations so that Check can name the one it refuses.
  p.whoWord = f[0];
  p.modeWord = f[1];
  p.kindWord = f[4];
  p.who = f[0] == "source" ? Who::source : f[0] == "target" ? Who::target : Who::other;
  p.mode = ParseBuffMode(f[1]);
  p.buffId = Whole(text, f[2], "状态编号");
  p.baseAd = f[3] == "base_ad";
  p.kind = f[4] == "ad" ? Kind::ad : f[4] == "ap" ? Kind::ap : f[4] == "true" ? Kind::truehurt : Kind::other;
  p.factor = Decimal(text, f[5], "倍率");
  return p;
}

HealParams HealParams::Parse(std::string_view text) {
  const auto f = Fields(text, ',', 4, "倍率,依据,基准,范围");
  HealParams p;
  p.weight = Decimal(text, f[0], "倍率");
  p.key = f[1];
  p.baseTarget = f[2] == "baseTarget";
  p.scopeWord = f[3];
  p.scope = f[3] == "myself"      ? HealScope::myself
            : f[3] == "target"    ? HealScope::target
            : f[3] == "myteam"    ? HealScope::myteam
            : f[3] == "enemyteam" ? HealScope::enemyteam
            : f[3] == "custom"    ? HealScope::custom
                                  : HealScope::other;
  // Only custom needs a fifth field, the name; for the other scopes it is neither required nor
  // read.
  if (p.scope == HealScope::custom) {
    if (f.size() < 5 || f[4].empty()) Refuse(text, "范围 custom 缺少对象名");
    p.custom = f[4];
  }
  return p;
}

RemoveBuffParams RemoveBuffParams::Parse(std::string_view text) {
  const auto f = Fields(text, ':', 2, "范围:方式[:状态]");
  RemoveBuffParams p;
  p.scopeWord = f[0];
  p.modeWord = f[1];
  p.scope = f[0] == "source"      ? Scope::source
            : f[0] == "target"    ? Scope::target
            : f[0] == "myteam"    ? Scope::myteam
            : f[0] == "enemyteam" ? Scope::enemyteam
                                  : Scope::other;
  p.mode = ParseBuffMode(f[1]);
  // The buff id is read for single mode alone, so "target:all" is complete with two fields.
  if (p.mode == Mode::single) {
    if (f.size() < 3) Refuse(text, "方式 single 缺少状态编号");
    p.buffId = Whole(text, f[2], "状态编号");
  }
  return p;
}

// Needs three fields split at '#', so the name may contain commas and colons. An empty name is
// refused before the limit is read.
CallParams CallParams::Parse(std::string_view text) {
  const auto f = Fields(text, '#', 3, "种类#名字#上限");
  CallParams p;
  p.kind = Whole(text, f[0], "种类");
  p.name = f[1];
  if (p.name.empty()) Refuse(text, "召唤物没有名字");
  p.max = Whole(text, f[2], "上限");
  return p;
}

}  // namespace xh
