// Cutting a text at a separator, as the data files' small formats ("a#b#c", "id_count") are written: every
// separator cuts, so empty parts stay, and a text without one is one part. And the blanks around a text.
#pragma once

#include <string_view>
#include <vector>

namespace xh {

inline std::vector<std::string_view> SplitAt(std::string_view text, char separator) {
  std::vector<std::string_view> parts;
  for (;;) {
    const size_t at = text.find(separator);
    parts.push_back(text.substr(0, at));
    if (at == std::string_view::npos) return parts;
    text.remove_prefix(at + 1);
  }
}

/// The text without the spaces, tabs and line breaks around it.
inline std::string_view TrimBlanks(std::string_view text) {
  const auto blank = [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; };
  while (!text.empty() && blank(text.front())) text.remove_prefix(1);
  while (!text.empty() && blank(text.back())) text.remove_suffix(1);
  return text;
}

}  // namespace xh
