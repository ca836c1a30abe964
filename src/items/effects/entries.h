// The outer form that the effect string and the special attribute string share: entries joined by '#', each
// read in order. Their numbers are read as the other small text formats read theirs (core/rules/numbers.h).
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace xh::items {

/// Calls each(entry) for every '#'-separated entry of the text, in order, empty ones included.
template <class F>
void ForEachEntry(std::string_view text, F&& each) {
  for (;;) {
    const size_t hash = text.find('#');
    each(text.substr(0, hash));
    if (hash == std::string_view::npos) return;
    text.remove_prefix(hash + 1);
  }
}

/// The entries as their ToString writes them, joined by '#', none after the last.
template <class Entry>
std::string JoinEntries(const std::vector<Entry>& entries) {
  std::string out;
  for (size_t i = 0; i < entries.size(); ++i) {
    if (i) out += '#';
    out += entries[i].ToString();
  }
  return out;
}

}  // namespace xh::items
