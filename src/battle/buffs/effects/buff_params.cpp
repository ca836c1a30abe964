/*
 * Turns the text parameters of buff entries into numbers, keyed values and condition or result
 * steps. ReadKeyed and ReadSteps split each entry at its colons and convert the number fields
 * through NumberOf. A malformed entry ends in a SkillError that quotes it. With `strict` off,
 * entries whose key or kind is unknown are passed over instead.
 */
#include "battle/buffs/effects/buff_params.h"

#include <charconv>
#include <cmath>

#include "platform/io/split.h"

namespace xh::buffs {
namespace {

[[noreturn]] void Refuse(std::string_view entry, const std::string& why) {
  throw SkillError("buff参数“" + std::string(entry) + "”" + why);
}

template <class T>
T NumberOf(std::string_view text, std::string_view entry, const char* kind) {
  T out{};
  auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), out);
  // from_chars stops at the first character it cannot use, so "12a" would pass as 12 without the
  // comparison of `end`. `ec` catches values out of range, such as 3000000000 for an int.
  if (text.empty() || ec != std::errc() || end != text.data() + text.size()) Refuse(entry, std::string("的") + kind);
  return out;
}

}  // namespace

std::vector<std::string_view> FieldsOf(std::string_view entry) { return SplitAt(entry, ':'); }

float FloatOf(std::string_view text, std::string_view entry) {
  const float v = NumberOf<float>(text, entry, "数值不是数");
  // from_chars also reads "inf" and "nan", which would spoil later sums.
  if (!std::isfinite(v)) Refuse(entry, "的数值不是数");
  return v;
}

int IntOf(std::string_view text, std::string_view entry) { return NumberOf<int>(text, entry, "数值不是整数"); }

// Reads the first entry and ignores the rest.
float FirstFloat(const std::vector<std::string>& value) {
  if (value.empty()) throw SkillError("buff参数为空，缺少数值");
  return FloatOf(value.front(), value.front());
}

int FirstInt(const std::vector<std::string>& value) {
  if (value.empty()) throw SkillError("buff参数为空，缺少数值");
  return IntOf(value.front(), value.front());
}

std::vector<KeyedValue> ReadKeyed(const std::vector<std::string>& value, const std::vector<std::string_view>& keys,
                                  bool strict) {
  std::vector<KeyedValue> out;
  for (const std::string& entry : value) {
    const auto fields = FieldsOf(entry);
    bool known = false;
    for (std::string_view k : keys) known = known || fields[0] == k;
    if (!known) {
      if (strict) Refuse(entry, "的键不认识");
      continue;
    }
    // A known key with the wrong number of fields is refused even when not strict. Repeated keys
    // are all kept, in order.
    if (fields.size() != 2) Refuse(entry, "应为 键:数值");
    out.push_back({std::string(fields[0]), FloatOf(fields[1], entry)});
  }
  return out;
}

std::vector<Step> ReadSteps(const std::vector<std::string>& value, const std::vector<StepKind>& kinds, bool strict) {
  std::vector<Step> out;
  for (const std::string& entry : value) {
    const auto fields = FieldsOf(entry);
    const StepKind* kind = nullptr;
    // The role is part of the match, so one kind name may serve both as a condition and as a
    // result. An entry with a single field counts as unknown.
    if (fields.size() >= 2 && (fields[0] == "T" || fields[0] == "R")) {
      const StepRole role = fields[0] == "T" ? StepRole::Condition : StepRole::Result;
      for (const StepKind& k : kinds)
        if (k.role == role && k.kind == fields[1]) kind = &k;
    }
    if (!kind) {
      if (strict) Refuse(entry, "不是可读的条件（T）或结果（R）");
      continue;
    }
    Step step{kind->role, std::string(kind->kind), {}, 0, 0};
    // Role and kind make two fields; an argument makes a third.
    const size_t wanted = kind->arg == StepArg::None ? 2 : 3;
    if (fields.size() != wanted) Refuse(entry, "的字段数应为 " + std::to_string(wanted));
    switch (kind->arg) {
      case StepArg::None:
        break;
      case StepArg::Name:
        if (fields[2].empty()) Refuse(entry, "缺少对象名");
        step.name = std::string(fields[2]);
        break;
      case StepArg::Id:
        step.id = IntOf(fields[2], entry);
        break;
      case StepArg::IdPair: {
        // The comma keeps the pair within one colon field: "5,10" gives id 5 and id2 10.
        const auto ids = SplitAt(fields[2], ',');
        if (ids.size() != 2) Refuse(entry, "应为两个以逗号分开的编号");
        step.id = IntOf(ids[0], entry);
        step.id2 = IntOf(ids[1], entry);
        break;
      }
    }
    out.push_back(std::move(step));
  }
  return out;
}

}  // namespace xh::buffs
