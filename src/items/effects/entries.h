// The outer form that the effect string and the special attribute string share: entries joined by '#', each
// read in order, and numbers that must be the whole of their field.
#pragma once

#include <charconv>
#include <string>
#include <string_view>
#include <system_error>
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

/// Reads a number that fills the whole text; false for an empty text or anything left over.
template <class T>
bool ReadNumber(std::string_view s, T& out) {
  if (s.empty()) return false;
  const auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), out);
  return ec == std::errc() && end == s.data() + s.size();
}

}  // namespace xh::items
