// Reading a buff's parameter list. Each entry is a string of fields split at ':'; classes read either keyed
// numbers ("ad:0.1"), a bare number in the first entry, or condition ("T") and result ("R") entries whose second
// field is the kind and third the argument. One reader per grammar serves both the effect and its check, so
// what the packer lets through is exactly what the battle can read.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "battle/skills/skill.h"

namespace xh::buffs {

/// The entry's fields split at ':'.
std::vector<std::string_view> FieldsOf(std::string_view entry);

/// A number that must parse whole; throws SkillError naming the entry otherwise.
float FloatOf(std::string_view text, std::string_view entry);
int IntOf(std::string_view text, std::string_view entry);

/// The first entry as a number (the heal-weight, share and chance buffs).
float FirstFloat(const std::vector<std::string>& value);
int FirstInt(const std::vector<std::string>& value);

/// A keyed number entry; `keys` are the keys the class reads. Entries with other keys are passed over, unless
/// `strict` (the check), which refuses them.
struct KeyedValue {
  std::string key;
  float value = 0;
};
std::vector<KeyedValue> ReadKeyed(const std::vector<std::string>& value, const std::vector<std::string_view>& keys,
                                  bool strict);

/// A condition or result entry.
enum class StepRole { Condition, Result };
enum class StepArg { None, Name, Id, IdPair };
struct StepKind {
  StepRole role;
  std::string_view kind;
  StepArg arg;
};
struct Step {
  StepRole role = StepRole::Condition;
  std::string kind;
  std::string name;  // StepArg::Name
  int id = 0, id2 = 0;
};
/// The entries whose role and kind are in `kinds`, in list order. Other entries are passed over, unless
/// `strict`, which refuses them.
std::vector<Step> ReadSteps(const std::vector<std::string>& value, const std::vector<StepKind>& kinds, bool strict);

}  // namespace xh::buffs
