#include "core/rules/date.h"

#include <limits>
#include <stdexcept>

#include "core/rules/numbers.h"

namespace xh {

GameDate GameDate::Parse(std::string_view text) {
  const size_t colon = text.find(':');
  const auto year = colon == std::string_view::npos ? std::nullopt : ReadNumber<int>(text.substr(0, colon));
  const auto month = year ? ReadNumber<int>(text.substr(colon + 1)) : std::nullopt;
  if (!month || *month < 1 || *month > 12) throw std::invalid_argument("日期“" + std::string(text) + "”不是“年:月”");
  return {*year, *month};
}

std::string GameDate::ToString() const { return std::to_string(year) + ":" + std::to_string(month); }

GameDate GameDate::NextMonth() const {
  if (month < 12) return {year, month + 1};
  if (year == std::numeric_limits<int>::max()) throw std::overflow_error("年份已到尽头：" + ToString());
  return {year + 1, 1};
}

}  // namespace xh
