/*
 * Keeps component types in one map by name and turns layout text into field values. An unknown
 * name gives null, while text that does not parse throws BindError.
 */
#include "platform/scene/type_info.h"

#include <cmath>

namespace xh {
namespace {

// Built on first use, so a registration run during static initialisation finds the map ready.
std::map<std::string, std::unique_ptr<TypeInfo>, std::less<>>& Types() {
  static std::map<std::string, std::unique_ptr<TypeInfo>, std::less<>> types;
  return types;
}

std::string_view Trim(std::string_view s) {
  while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
  while (!s.empty() && (s.back() == ' ' || s.back() == '\t')) s.remove_suffix(1);
  return s;
}

template <class N>
N Number(std::string_view text) {
  text = Trim(text);
  N v{};
  const char* end = text.data() + text.size();
  auto [p, ec] = std::from_chars(text.data(), end, v);
  // The number must use up the whole text: “12px” stops before the end and throws, as does “1.5”
  // read as an int.
  if (ec != std::errc() || p != end || text.empty()) throw BindError("“" + std::string(text) + "”不是有效的数字");
  // from_chars accepts “inf” and “nan” for floating types, so they are refused here.
  if constexpr (std::is_floating_point_v<N>)
    if (!std::isfinite(v)) throw BindError("“" + std::string(text) + "”不是有限的数字");
  return v;
}

}  // namespace

const FieldInfo* TypeInfo::Field(std::string_view n) const {
  for (auto& f : fields)
    if (f.name == n) return &f;
  return nullptr;
}

const OpInfo* TypeInfo::Op(std::string_view n) const {
  for (auto& o : ops)
    if (o.name == n) return &o;
  return nullptr;
}

std::unique_ptr<Component> TypeInfo::Make() const {
  auto c = make();
  // The component points back at this TypeInfo, which must therefore outlive it.
  c->type_ = this;
  return c;
}

const TypeInfo* TypeRegistry::Find(std::string_view name) {
  auto it = Types().find(name);
  return it == Types().end() ? nullptr : it->second.get();
}

void TypeRegistry::Add(std::unique_ptr<TypeInfo> type) {
  std::string name = type->name;
  // A second type under the same name destroys the first, ending pointers that Find or All gave
  // out.
  Types()[name] = std::move(type);
}

std::vector<const TypeInfo*> TypeRegistry::All() {
  std::vector<const TypeInfo*> out;
  for (auto& [n, t] : Types()) out.push_back(t.get());
  return out;
}

namespace detail {

void ParseValue(std::string_view text, bool& out) {
  text = Trim(text);
  if (text == "true")
    out = true;
  else if (text == "false")
    out = false;
  else
    throw BindError("“" + std::string(text) + "”应为 true 或 false");
}
void ParseValue(std::string_view text, int& out) { out = Number<int>(text); }
void ParseValue(std::string_view text, float& out) { out = Number<float>(text); }
// Text is kept as written, outer spaces included.
void ParseValue(std::string_view text, std::string& out) { out = std::string(text); }
void ParseValue(std::string_view text, Vec2& out) {
  text = Trim(text);
  const size_t space = text.find(' ');
  if (space == std::string_view::npos) throw BindError("“" + std::string(text) + "”应为两个数字");
  // Splits at the first space and Number trims each half: “3   4” gives 3 and 4, but “1 2 3”
  // throws on “2 3”.
  out = {Number<float>(text.substr(0, space)), Number<float>(text.substr(space + 1))};
}
void ParseValue(std::string_view text, Color& out) {
  text = Trim(text);
  const auto c = Color::FromHex(text);
  if (!c) throw BindError("“" + std::string(text) + "”不是 #rrggbb 颜色");
  out = *c;
}

}  // namespace detail
}  // namespace xh
