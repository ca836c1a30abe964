#include "core/rules/date.h"

#include <charconv>
#include <limits>
#include <stdexcept>

namespace xh {
namespace {

bool ReadInt(std::string_view s, int& out) {
  if (s.empty()) return false;
  auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), out);
  return ec == std::errc() && end == s.data() + s.size();
}

}  // namespace

GameDate GameDate::Parse(std::string_view text) {
  const size_t colon = text.find(':');
  GameDate d;
  if (colon == std::string_view::npos || !ReadInt(text.substr(0, colon), d.year) ||
      !ReadInt(text.substr(colon + 1), d.month) || d.month < 1 || d.month > 12)
    throw std::invalid_argument("日期“" + std::string(text) + "”不是“年:月”");
  return d;
}

std::string GameDate::ToString() const { return std::to_string(year) + ":" + std::to_string(month); }

GameDate GameDate::NextMonth() const {
  if (month < 12) return {year, month + 1};
  if (year == std::numeric_limits<int>::max()) throw std::overflow_error("年份已到尽头：" + ToString());
  return {year + 1, 1};
}

}  // namespace xh
