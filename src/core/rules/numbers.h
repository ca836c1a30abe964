// Numbers in the game's small text formats (dates, modifier entries, bonus strings): the whole text is one decimal
// number with an optional minus sign, no blanks and no plus sign, and a decimal number is finite. This is the one
// reading of them, so what a table passes at load is what the rules read later.
#pragma once

#include <charconv>
#include <cmath>
#include <optional>
#include <string_view>
#include <type_traits>

namespace xh {

/// The number, or none when the text is anything else or lies beyond the type's range.
template <class T>
std::optional<T> ReadNumber(std::string_view text) {
  T out{};
  if (text.empty()) return std::nullopt;
  const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), out);
  if (ec != std::errc() || end != text.data() + text.size()) return std::nullopt;
  if constexpr (std::is_floating_point_v<T>)
    if (!std::isfinite(out)) return std::nullopt;
  return out;
}

}  // namespace xh
