/*
 * Converts a skill's cost string to entries in their written order and back, keeping unknown keys
 * as text so that ToString can return them.
 */
#include "battle/skills/skill_need.h"

#include <charconv>

#include "battle/skills/skill.h"
#include "platform/io/split.h"

namespace xh {

SkillNeed SkillNeed::Parse(std::string_view text, std::string_view source) {
  SkillNeed need;
  if (text == "0") {
    need.Free = true;
    return need;
  }
  if (text.empty()) return need;
  for (std::string_view piece : SplitAt(text, '#')) {
    const std::vector<std::string_view> fields = SplitAt(piece, ':');
    Entry e;
    e.text = std::string(piece);
    if (fields[0] == "Mp" || fields[0] == "Item") {
      e.kind = fields[0] == "Mp" ? Kind::Mp : Kind::Item;
      const std::string_view number = fields.size() > 1 ? fields[1] : std::string_view();
      const auto r = std::from_chars(number.data(), number.data() + number.size(), e.amount);
      // The whole field must be a number: for "20x" from_chars stops at the x, short of the end,
      // and the entry is refused. An empty field, "-5" and a number too large for int are refused
      // too.
      if (number.empty() || r.ec != std::errc() || r.ptr != number.data() + number.size() || e.amount < 0)
        throw SkillError(std::string(source) + ": 消耗 \"" + e.text + "\" 缺少非负整数");
    } else if (fields[0] == "Body") {
      e.kind = Kind::Body;
    }
    need.Entries.push_back(std::move(e));
  }
  return need;
}

std::string SkillNeed::ToString() const {
  // An empty cost is not Free and comes back as "", so the two ways of writing no cost stay
  // distinct.
  if (Free) return "0";
  std::string out;
  for (size_t i = 0; i < Entries.size(); ++i) {
    if (i) out += '#';
    const Entry& e = Entries[i];
    if (e.kind == Kind::Mp) out += "Mp:" + std::to_string(e.amount);
    if (e.kind == Kind::Item) out += "Item:" + std::to_string(e.amount);
    if (e.kind == Kind::Body) out += "Body";
    if (e.kind == Kind::Other) out += e.text;
  }
  return out;
}

}  // namespace xh
