/*
 * Turns an XML element's attributes into one merged map and reads typed values out of it.
 * MergeAttrs lays theme styles under the element's own attributes and wraps the result in an
 * Attrs, whose by-name readers go through Get and so mark what they touch. Readers that take a
 * name treat absence as "no value" or a fallback, while those that take an Attr expect the caller
 * to have fetched it. A present but malformed value ends in Fail, which throws, so callers have no
 * error result to check. Styles are looked up during the merge, so the theme has to be loaded
 * first.
 */
#include "platform/widgets/layout_attrs.h"

#include <charconv>
#include <sstream>

#include "platform/widgets/theme.h"

namespace xh::layout {

std::vector<std::string> Words(std::string_view s) {
  std::istringstream in{std::string(s)};
  std::vector<std::string> out;
  for (std::string w; in >> w;) out.push_back(w);
  return out;
}

std::vector<std::string> Pieces(std::string_view s, char sep) {
  std::vector<std::string> out;
  for (const std::string_view piece : SplitAt(s, sep)) out.emplace_back(TrimBlanks(piece));
  return out;
}

// from_chars takes no leading plus, so one is dropped first. The whole text must be consumed:
// "+1.5" passes, while "12px" fails because parsing stops at the p.
bool ParseFloat(std::string_view s, float& out) {
  s = TrimBlanks(s);
  if (!s.empty() && s.front() == '+') s.remove_prefix(1);
  const auto r = std::from_chars(s.data(), s.data() + s.size(), out);
  return !s.empty() && r.ec == std::errc() && r.ptr == s.data() + s.size();
}

const Attr* Attrs::Get(std::string_view name) {
  auto it = map_.find(name);
  if (it == map_.end()) return nullptr;
  // Looking an attribute up is what counts as using it, whether or not the caller then acts on the
  // value.
  it->second.used = true;
  return &it->second;
}

float Attrs::Num(const Attr& a) const {
  float v = 0;
  if (!ParseFloat(a.value, v)) Fail(a.where, "“" + a.value + "”不是数字（<" + tag_ + "> 的属性）");
  return v;
}

std::optional<float> Attrs::Num(std::string_view name) {
  const Attr* a = Get(name);
  return a ? std::optional<float>(Num(*a)) : std::nullopt;
}

// Parsing stops at the dot of "3.0", so that fails instead of being cut to 3; a number too big for
// int fails through r.ec.
int Attrs::Int(const Attr& a) const {
  const std::string_view s = TrimBlanks(a.value);
  int v = 0;
  const auto r = std::from_chars(s.data(), s.data() + s.size(), v);
  if (s.empty() || r.ec != std::errc() || r.ptr != s.data() + s.size())
    Fail(a.where, "“" + a.value + "”不是整数（<" + tag_ + "> 的属性）");
  return v;
}

bool Attrs::Bool(std::string_view name, bool fallback) {
  const Attr* a = Get(name);
  if (!a) return fallback;
  const std::string_view s = TrimBlanks(a->value);
  if (s == "true") return true;
  if (s == "false") return false;
  Fail(a->where, "属性“" + std::string(name) + "”应为 true 或 false，而不是“" + a->value + "”");
}

// The index follows the order of `words`, and callers cast it or index arrays with it, so
// reordering a call's words changes their meaning.
std::optional<std::size_t> Attrs::Keyword(std::string_view name, std::initializer_list<std::string_view> words) {
  const Attr* a = Get(name);
  if (!a) return std::nullopt;
  const std::string_view s = TrimBlanks(a->value);
  std::string listed;
  std::size_t i = 0;
  for (const std::string_view word : words) {
    if (s == word) return i;
    // For three words this yields "a、b 或 c": the last separator is the "or".
    if (i > 0) listed += i + 1 == words.size() ? " 或 " : "、";
    listed += word;
    ++i;
  }
  Fail(a->where, std::string(name) + " 应为 " + listed + "，而不是“" + a->value + "”");
}

Vec2 Attrs::Pair(const Attr& a) const {
  const auto parts = Words(a.value);
  Vec2 v;
  if (parts.size() != 2 || !ParseFloat(parts[0], v.x) || !ParseFloat(parts[1], v.y))
    Fail(a.where, "“" + a.value + "”应为两个数，如“0.5 0.5”");
  return v;
}

Color Attrs::ColorOf(const Attr& a) const {
  const auto c = Theme::Find(TrimBlanks(a.value));
  if (!c) Fail(a.where, "未知的颜色“" + a.value + "”");
  return *c;
}

std::optional<Color> Attrs::ColorAttr(std::string_view name) {
  const Attr* a = Get(name);
  return a ? std::optional<Color>(ColorOf(*a)) : std::nullopt;
}

const std::string* Attrs::Str(std::string_view name) {
  const Attr* a = Get(name);
  return a ? &a->value : nullptr;
}

Attrs MergeAttrs(const std::string& tag, const Doc& doc, pugi::xml_node node, const AttrMap* overrides) {
  const std::string where = doc.Where(node);
  AttrMap own;
  for (pugi::xml_attribute a = node.first_attribute(); a; a = a.next_attribute())
    own[a.name()] = Attr{a.value(), where, true, false};
  // Overrides go in before `style` is resolved, so an include that gives `style` replaces the
  // element's choice of styles.
  if (overrides)
    for (auto& [k, v] : *overrides) own[k] = v;

  AttrMap merged;
  const auto apply_style = [&](std::string_view name, const std::string& used_at) {
    const Theme::Attributes* style = Theme::Style(name);
    if (!style) return false;
    // A style with no recorded line in the theme file is reported at the element that uses it.
    const auto w = settings().style_where.find(name);
    const std::string style_at =
        (w != settings().style_where.end() ? w->second : used_at) + ": 样式“" + std::string(name) + "”";
    // Marked as not own, which ApplyPlacement relies on to tell a style's size from the element's.
    for (auto& [k, v] : *style) merged[k] = Attr{v, style_at, false, false};
    return true;
  };
  apply_style(tag, where);
  if (auto s = own.find("style"); s != own.end()) {
    // A named style may have a variant for this kind of element ("button.quiet"), which goes over the plain one.
    for (const std::string& name : Words(s->second.value)) {
      const bool plain = apply_style(name, s->second.where);
      const bool variant = apply_style(tag + "." + name, s->second.where);
      if (!plain && !variant) Fail(s->second.where, "未知的样式“" + name + "”");
    }
    // `style` has done its work here; left in, it would reach the widgets as an attribute.
    own.erase(s);
  }
  for (auto& [k, v] : own) merged[k] = v;
  return Attrs(tag, std::move(merged));
}

Color ThemeColor(std::string_view name, uint32_t fallback) {
  const auto c = Theme::Find(name);
  return c ? *c : Color::Hex(fallback);
}

std::string ElementText(const pugi::xml_node& node) {
  std::string raw;
  // Child elements are skipped, and the text on both sides of them is joined.
  for (pugi::xml_node c = node.first_child(); c; c = c.next_sibling())
    if (c.type() == pugi::node_pcdata || c.type() == pugi::node_cdata) raw += c.value();
  std::vector<std::string> lines;
  std::string_view rest = raw;
  while (true) {
    const size_t nl = rest.find('\n');
    // With no newline left, substr takes all the rest, so the last line is kept before the loop
    // ends.
    lines.emplace_back(TrimBlanks(rest.substr(0, nl)));
    if (nl == std::string_view::npos) break;
    rest.remove_prefix(nl + 1);
  }
  while (!lines.empty() && lines.back().empty()) lines.pop_back();
  size_t first = 0;
  while (first < lines.size() && lines[first].empty()) ++first;
  std::string out;
  for (size_t i = first; i < lines.size(); ++i) {
    if (i > first) out += '\n';
    out += lines[i];
  }
  return out;
}

}  // namespace xh::layout
