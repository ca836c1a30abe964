// The cost string of a skill ("Mp:20#Item:54#Body"): entries joined by '#', each a key and its fields joined by
// ':'. "Mp" costs that many points of the caster's MP, "Item" one item of that id from the player character's
// bag (only fighters of the player's team pay it), "Body" a dead fighter of the other side; "" and "0" cost
// nothing. Other keys cost nothing and are kept so that a check can name them. This is the one place where
// cost strings are read and written.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace xh {

struct SkillNeed {
  enum class Kind { Mp, Item, Body, Other };
  struct Entry {
    Kind kind = Kind::Other;
    /// The MP of an "Mp" entry, the item id of an "Item" entry; 0 otherwise.
    int amount = 0;
    std::string text;  // the entry as written
  };
  std::vector<Entry> Entries;
  /// The string was "0": the cost is written out as none, which the role panel says in words.
  bool Free = false;

  /// An "Mp" or "Item" entry without a whole number after its colon is an error naming `source` and the entry.
  static SkillNeed Parse(std::string_view text, std::string_view source);
  std::string ToString() const;

  /// The cost as the role panel reads it: "无消耗" for "0"; else the parts without separator, "20点法力值" for MP,
  /// the item's name for an item, "敌方尸体" for a body; other entries say nothing.
  template <class ItemName>
  std::string Describe(ItemName itemName) const {
    if (Free) return "无消耗";
    std::string out;
    for (const Entry& e : Entries) {
      if (e.kind == Kind::Mp) out += std::to_string(e.amount) + "点法力值";
      if (e.kind == Kind::Item) out += itemName(e.amount);
      if (e.kind == Kind::Body) out += "敌方尸体";
    }
    return out;
  }
};

}  // namespace xh
