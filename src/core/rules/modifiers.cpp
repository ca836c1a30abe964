#include "core/rules/modifiers.h"

#include <charconv>
#include <cstdint>
#include <stdexcept>
#include <unordered_map>

#include "core/rules/numbers.h"
#include "platform/io/split.h"

namespace xh {
namespace {

struct OpName {
  std::string_view text;
  AttrOp op;
};
constexpr OpName kOps[] = {
    {"p+", AttrOp::PercentUp}, {"p-", AttrOp::PercentDown}, {"a+", AttrOp::FlatUp}, {"a-", AttrOp::FlatDown}};

struct ConditionName {
  std::string_view text;
  ModifierCondition condition;
};
constexpr ConditionName kConditions[] = {{"friend", ModifierCondition::Friend},
                                         {"enemy", ModifierCondition::Enemy},
                                         {"lowface", ModifierCondition::LowFace}};

bool IsPercent(AttrOp op) { return op == AttrOp::PercentUp || op == AttrOp::PercentDown; }

[[noreturn]] void Damaged(std::string_view entry, const char* why) {
  throw std::invalid_argument("属性词条“" + std::string(entry) + "”" + why);
}

}  // namespace

std::optional<AttrOp> ModifierOpOf(std::string_view text) {
  for (const auto& o : kOps)
    if (o.text == text) return o.op;
  return std::nullopt;
}

void Modifier::AddTo(AttrTables& tables, int m) const {
  switch (op) {
    case AttrOp::PercentUp:
      tables.percents[attr] += float(m) * (percent / 100.0f);
      break;
    case AttrOp::PercentDown:
      tables.percents[attr] += float(m) * (percent / -100.0f);
      break;
    case AttrOp::FlatUp:
      tables.values[attr] += float(int64_t(amount) * m);
      break;
    case AttrOp::FlatDown:
      tables.values[attr] -= float(int64_t(amount) * m);
      break;
  }
}

std::string Modifier::ToString(bool with_condition) const {
  std::string out(AttrTypeTranslate::Key(attr));
  for (const auto& o : kOps)
    if (o.op == op) out += ":" + std::string(o.text) + ":";
  if (IsPercent(op)) {
    char buf[32];
    auto [end, ec] = std::to_chars(buf, buf + sizeof buf, percent);
    out.append(buf, ec == std::errc() ? end : buf);
  } else {
    out += std::to_string(amount);
  }
  if (with_condition) {
    out += ":";
    for (const auto& c : kConditions)
      if (c.condition == condition) out += c.text;
  }
  return out;
}

std::vector<Modifier> ParseModifiers(std::string_view text, ModifierSource source) {
  std::vector<Modifier> out;
  for (std::string_view entry : SplitAt(text, '#')) {
    if (entry.empty()) continue;
    const auto fields = SplitAt(entry, ':');
    if (source == ModifierSource::SpecialAttr && fields[0] == "Skill") continue;
    if (fields.size() < 2) Damaged(entry, "缺少运算");
    const auto op = ModifierOpOf(fields[1]);
    if (!op) continue;
    if (fields.size() < 3) Damaged(entry, "缺少数值");

    Modifier m;
    m.attr = AttrTypeTranslate::TranslateToAttrType(fields[0]);
    m.op = *op;
    if (IsPercent(m.op)) {
      const auto percent = ReadNumber<float>(fields[2]);
      if (!percent) Damaged(entry, "的百分数不是数");
      m.percent = *percent;
    } else {
      const auto amount = ReadNumber<int>(fields[2]);
      if (!amount) Damaged(entry, "的数值不是整数");
      m.amount = *amount;
    }
    if (source == ModifierSource::Talent && fields.size() > 3)
      for (const auto& c : kConditions)
        if (c.text == fields[3]) m.condition = c.condition;
    out.push_back(m);
  }
  return out;
}

const std::vector<Modifier>& CachedModifiers(const std::string& text, ModifierSource source) {
  // One table per source: the same text reads differently as a talent and as a special attribute.
  static std::unordered_map<std::string, std::vector<Modifier>> kept[2];
  // Every text an item ever carried would stay otherwise; a game makes new ones as it goes.
  constexpr size_t kMaxKept = 4096;
  auto& table = kept[source == ModifierSource::Talent ? 0 : 1];
  if (auto it = table.find(text); it != table.end()) return it->second;
  std::vector<Modifier> parsed = ParseModifiers(text, source);
  if (table.size() >= kMaxKept) table.clear();
  return table.emplace(text, std::move(parsed)).first->second;
}

}  // namespace xh
