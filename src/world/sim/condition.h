// A person's condition (`NpcInfo.State`): four month counters joined by '#', a light wound, a heavy wound, the
// dying state and a pregnancy, each 0 when absent ("2#0#0#7": lightly wounded for two more months, seven
// months from a birth). This is the one place where that text is read and written; the rules that change it
// are members of `NpcManager` (condition.cpp, death.cpp).
#pragma once

#include <string>
#include <string_view>

namespace xh {

struct Condition {
  /// Four '#'-joined non-negative decimal counters; anything else is a damaged record and throws
  /// std::invalid_argument naming the text.
  static Condition Parse(std::string_view text);
  std::string ToString() const;

  /// A wound of any of the three degrees; a pregnancy is no wound.
  bool IsHurt() const { return light != 0 || heavy != 0 || dying != 0; }

  int light = 0, heavy = 0, dying = 0, pregnancy = 0;

  friend bool operator==(const Condition&, const Condition&) = default;
};

}  // namespace xh
