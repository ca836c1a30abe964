// The description texts of the two item strings, as the item popup, the battle's item panel and the workshop
// show them: what a consumable's effect string does, and what a piece's special attributes give (a template's
// ranges show as written). The texts carry the rich-text colour tags of the game's text widgets.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace xh {

class ItemEffectCover {
 public:
  /// "" for "", else one piece of text per entry of a described key ("hp", "mp", "hpp", "mpp", "skill",
  /// "exp", "fate", "race", and "forget" with value 1 or 2). A skill, fate or race that is not registered
  /// shows its id in place of the name.
  static std::string ConsumableEffect(std::string_view effect);
  /// A line break, then one line per entry: label, sign, value as written, unit; a skill entry names its
  /// skill. A key without a label and an op other than the four show without them.
  static std::string EquipmentSpecialAttr(std::string_view special);
  /// Sign then unit of an op; empty for anything but "p+", "p-", "a+" and "a-".
  static std::vector<std::string> GetAddType(std::string_view op);
};

}  // namespace xh
