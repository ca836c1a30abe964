// The game's dates: a year and a month, written "year:month" with no leading zeros (year 3, month 12 is "3:12").
// `Data.DataTime` holds the current month in this form and a person's birthday the month of birth; this is the one
// place where that text is read and written.
#pragma once

#include <string>
#include <string_view>

namespace xh {

struct GameDate {
  int year = 0;
  int month = 0;  // 1 to 12

  /// Reads "year:month"; anything else (a missing colon, a field that is not a decimal integer, a month outside 1
  /// to 12) is a damaged record and throws std::invalid_argument naming the text.
  static GameDate Parse(std::string_view text);
  std::string ToString() const;

  /// The following month: after month 12 comes month 1 of the next year.
  GameDate NextMonth() const;

  friend bool operator==(const GameDate&, const GameDate&) = default;
};

}  // namespace xh
