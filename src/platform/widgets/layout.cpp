#include "platform/widgets/layout.h"

#include <pugixml.hpp>

#include <algorithm>
#include <charconv>
#include <map>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "platform/io/errors.h"
#include "platform/io/files.h"
#include "platform/io/xml.h"
#include "platform/scene/animation.h"
#include "platform/scene/collider.h"
#include "platform/scene/template.h"
#include "platform/scene/type_info.h"
#include "platform/widgets/button.h"
#include "platform/widgets/containers.h"
#include "platform/widgets/dropdown.h"
#include "platform/widgets/image.h"
#include "platform/widgets/input_field.h"
#include "platform/widgets/modal.h"
#include "platform/widgets/scroll_view.h"
#include "platform/widgets/slider.h"
#include "platform/widgets/text.h"
#include "platform/widgets/theme.h"

namespace xh {

namespace {

// ---------------------------------------------------------------------------------------------------------------
// Layout files and where their nodes are.

/// A parsed layout file; errors about its nodes read "layouts/screens/Title.xml:12: ...".
struct Doc {
  Doc(std::string_view text, std::string source) : xml(text, std::move(source)) {}
  XmlDocument xml;

  const std::string& source() const { return xml.Source(); }
  pugi::xml_node Root() const { return xml.Root(); }
  std::string Where(const pugi::xml_node& n) const {
    const int line = xml.LineOf(n);
    return line > 0 ? source() + ":" + std::to_string(line) : source();
  }
};
using DocPtr = std::shared_ptr<const Doc>;

[[noreturn]] void Fail(const std::string& where, const std::string& what) { throw LayoutError(where + ": " + what); }

/// Parses layout text; malformed text fails with the file, line and column.
DocPtr Parse(std::string_view text, std::string source) {
  DocPtr d;
  try {
    d = std::make_shared<const Doc>(text, std::move(source));
  } catch (const IoError& e) {
    throw LayoutError(e.what());
  }
  if (!d->Root()) Fail(d->source(), "文件里没有元素");
  return d;
}

/// A file's text, or nullopt when there is none; a file that cannot be read fails naming it.
std::optional<std::string> ReadFile(const std::filesystem::path& path) {
  try {
    return ReadText(path);
  } catch (const IoError& e) {
    throw LayoutError(e.what());
  }
}

struct Settings {
  std::filesystem::path folder = "assets/layouts";
  bool theme_loaded = false;
  std::map<std::string, std::string, std::less<>> style_where;  // style name → its line in the theme file
};
Settings& settings() {
  static Settings s;
  return s;
}

/// How errors name a file below the layouts folder: "layouts/screens/Title.xml".
std::string SourceName(const std::filesystem::path& relative) {
  std::filesystem::path base = settings().folder.filename();
  if (base.empty()) base = settings().folder.parent_path().filename();
  return (base / relative).generic_string();
}

// ---------------------------------------------------------------------------------------------------------------
// Values of attributes.

std::string_view Trim(std::string_view s) {
  const auto space = [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; };
  while (!s.empty() && space(s.front())) s.remove_prefix(1);
  while (!s.empty() && space(s.back())) s.remove_suffix(1);
  return s;
}

/// Words separated by spaces or tabs.
std::vector<std::string> Words(std::string_view s) {
  std::istringstream in{std::string(s)};
  std::vector<std::string> out;
  for (std::string w; in >> w;) out.push_back(w);
  return out;
}

/// Parts separated by one character, each trimmed.
std::vector<std::string> Pieces(std::string_view s, char sep) {
  std::vector<std::string> out;
  for (size_t i = 0;;) {
    const size_t j = s.find(sep, i);
    out.emplace_back(Trim(s.substr(i, j == std::string_view::npos ? std::string_view::npos : j - i)));
    if (j == std::string_view::npos) return out;
    i = j + 1;
  }
}

bool ParseFloat(std::string_view s, float& out) {
  s = Trim(s);
  if (!s.empty() && s.front() == '+') s.remove_prefix(1);
  const auto r = std::from_chars(s.data(), s.data() + s.size(), out);
  return !s.empty() && r.ec == std::errc() && r.ptr == s.data() + s.size();
}

struct Attr {
  std::string value;
  std::string where;  // the file and line it was written on
  bool own = false;   // written on the element (or its include), not taken from a style
  bool used = false;
};
using AttrMap = std::map<std::string, Attr, std::less<>>;

class Attrs {
 public:
  Attrs(std::string tag, AttrMap map) : tag_(std::move(tag)), map_(std::move(map)) {}

  const std::string& tag() const { return tag_; }
  const Attr* Get(std::string_view name) {
    auto it = map_.find(name);
    if (it == map_.end()) return nullptr;
    it->second.used = true;
    return &it->second;
  }
  AttrMap& all() { return map_; }

  float Num(const Attr& a) const {
    float v = 0;
    if (!ParseFloat(a.value, v)) Fail(a.where, "“" + a.value + "”不是数字（<" + tag_ + "> 的属性）");
    return v;
  }
  std::optional<float> Num(std::string_view name) {
    const Attr* a = Get(name);
    return a ? std::optional<float>(Num(*a)) : std::nullopt;
  }
  int Int(const Attr& a) const {
    const std::string_view s = Trim(a.value);
    int v = 0;
    const auto r = std::from_chars(s.data(), s.data() + s.size(), v);
    if (s.empty() || r.ec != std::errc() || r.ptr != s.data() + s.size())
      Fail(a.where, "“" + a.value + "”不是整数（<" + tag_ + "> 的属性）");
    return v;
  }
  bool Bool(std::string_view name, bool fallback) {
    const Attr* a = Get(name);
    if (!a) return fallback;
    const std::string_view s = Trim(a->value);
    if (s == "true") return true;
    if (s == "false") return false;
    Fail(a->where, "属性“" + std::string(name) + "”应为 true 或 false，而不是“" + a->value + "”");
  }
  Vec2 Pair(const Attr& a) const {
    const auto parts = Words(a.value);
    Vec2 v;
    if (parts.size() != 2 || !ParseFloat(parts[0], v.x) || !ParseFloat(parts[1], v.y))
      Fail(a.where, "“" + a.value + "”应为两个数，如“0.5 0.5”");
    return v;
  }
  Color ColorOf(const Attr& a) const {
    const auto c = Theme::Find(Trim(a.value));
    if (!c) Fail(a.where, "未知的颜色“" + a.value + "”");
    return *c;
  }
  std::optional<Color> ColorAttr(std::string_view name) {
    const Attr* a = Get(name);
    return a ? std::optional<Color>(ColorOf(*a)) : std::nullopt;
  }
  const std::string* Str(std::string_view name) {
    const Attr* a = Get(name);
    return a ? &a->value : nullptr;
  }

 private:
  std::string tag_;
  AttrMap map_;
};

Color ThemeColor(std::string_view name, uint32_t fallback) {
  const auto c = Theme::Find(name);
  return c ? *c : Color::Hex(fallback);
}

// Anchor presets: anchors, and the pivot that goes with them unless one is given.
struct AnchorPreset {
  const char* name;
  Vec2 min, max, pivot;
};
constexpr AnchorPreset kAnchors[] = {
    {"center", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}},
    {"top", {0.5f, 1}, {0.5f, 1}, {0.5f, 1}},
    {"bottom", {0.5f, 0}, {0.5f, 0}, {0.5f, 0}},
    {"left", {0, 0.5f}, {0, 0.5f}, {0, 0.5f}},
    {"right", {1, 0.5f}, {1, 0.5f}, {1, 0.5f}},
    {"top-left", {0, 1}, {0, 1}, {0, 1}},
    {"top-right", {1, 1}, {1, 1}, {1, 1}},
    {"bottom-left", {0, 0}, {0, 0}, {0, 0}},
    {"bottom-right", {1, 0}, {1, 0}, {1, 0}},
    {"stretch", {0, 0}, {1, 1}, {0.5f, 0.5f}},
    {"stretch-x", {0, 0.5f}, {1, 0.5f}, {0.5f, 0.5f}},
    {"stretch-y", {0.5f, 0}, {0.5f, 1}, {0.5f, 0.5f}},
    {"stretch-top", {0, 1}, {1, 1}, {0.5f, 1}},
    {"stretch-bottom", {0, 0}, {1, 0}, {0.5f, 0}},
    {"stretch-left", {0, 0}, {0, 1}, {0, 0.5f}},
    {"stretch-right", {1, 0}, {1, 1}, {1, 0.5f}},
};

struct AlignName {
  const char* name;
  Align align;
};
constexpr AlignName kAligns[] = {
    {"top-left", Align::UpperLeft},    {"top", Align::UpperCenter},     {"top-right", Align::UpperRight},
    {"left", Align::MiddleLeft},       {"center", Align::MiddleCenter}, {"right", Align::MiddleRight},
    {"bottom-left", Align::LowerLeft}, {"bottom", Align::LowerCenter},  {"bottom-right", Align::LowerRight},
};

/// Attaches a component without waking it: the engine wakes the whole tree once it is built and bound.
template <class T>
T* Add(Object& o) {
  auto c = std::make_unique<T>();
  T* raw = c.get();
  o.Attach(std::move(c), false);
  return raw;
}

Placement StretchPlacement(float inset_x = 0, float inset_y = 0) {
  Placement p;
  p.anchor_min = {0, 0};
  p.anchor_max = {1, 1};
  p.size = {-2 * inset_x, -2 * inset_y};
  return p;
}

Object* AddPart(Object& parent, std::string name, const Placement& p) {
  Object* o = parent.AddChild(std::move(name));
  o->SetPlacement(p);
  return o;
}

// The text of an element: each line trimmed, blank lines at either end dropped; the file's line breaks stay.
std::string ElementText(const pugi::xml_node& node) {
  std::string raw;
  for (pugi::xml_node c = node.first_child(); c; c = c.next_sibling())
    if (c.type() == pugi::node_pcdata || c.type() == pugi::node_cdata) raw += c.value();
  std::vector<std::string> lines;
  std::string_view rest = raw;
  while (true) {
    const size_t nl = rest.find('\n');
    lines.emplace_back(Trim(rest.substr(0, nl)));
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

// ---------------------------------------------------------------------------------------------------------------
// Building.

constexpr const char* kElements[] = {"screen", "object",   "panel", "image", "text", "button", "slider", "scrollbar",
                                     "scroll", "dropdown", "input", "mesh",  "row",  "column", "grid"};

/// What making an element's own widgets gave.
struct Element {
  Graphic* graphic = nullptr;  // what `color` and `raycast` apply to
  Object* inner = nullptr;     // where the element's children go (the object itself when null)
  Object* label = nullptr;     // a made label, which a Text field bound to the element gets
  bool takes_text = false;
};

/// A component made by name, with the fields bound to it so far.
struct Made {
  Component* component;
  const TypeInfo* type;
  std::string where;
  std::map<std::string, std::string, std::less<>> bound;  // field → where it was bound
};

struct IncludeCache {
  std::map<std::string, DocPtr, std::less<>> docs;
  // The merged attributes of elements without include overrides, by node: every copy of a template reads the
  // same ones, and merging them with the theme is most of the cost of a copy. Each entry keeps its document,
  // so that no node of a later document can take a remembered node's address.
  std::map<const void*, std::pair<DocPtr, Attrs>> collected;
};

class Builder {
 public:
  explicit Builder(std::shared_ptr<IncludeCache> cache) : cache_(std::move(cache)) {}

  std::unique_ptr<Object> BuildTree(const DocPtr& doc, pugi::xml_node root) {
    if (std::string_view(root.name()) == "template") Fail(doc->Where(root), "最外层元素不能是 <template>");
    std::unique_ptr<Object> out;
    include_stack_.push_back(doc->source());
    Build(doc, root, nullptr, nullptr, &out);
    include_stack_.pop_back();
    for (const BarLink& link : bar_links_) {
      Object* o = out->name() == link.bar ? out.get() : out->FindDeep(link.bar);
      ScrollBar* bar = o ? o->GetComponent<ScrollBar>() : nullptr;
      if (!bar) Fail(link.where, "找不到名为“" + link.bar + "”的 <scrollbar>");
      link.view->scroll_bar = bar;
    }
    CheckUnbound();
    return out;
  }

 private:
  Object* Build(const DocPtr& doc, pugi::xml_node node, Object* parent, const AttrMap* overrides,
                std::unique_ptr<Object>* root_out);
  Object* BuildInclude(const DocPtr& doc, pugi::xml_node node, Object* parent, const AttrMap* overrides,
                       std::unique_ptr<Object>* root_out);
  void BuildTemplate(const DocPtr& doc, pugi::xml_node node, Object* parent);
  void BuildClip(const DocPtr& doc, pugi::xml_node node, Object& o);
  Attrs Collect(const std::string& tag, const DocPtr& doc, pugi::xml_node node, const AttrMap* overrides);
  Attrs Merge(const std::string& tag, const DocPtr& doc, pugi::xml_node node, const AttrMap* overrides);
  void ApplyPlacement(Object& o, Attrs& a);
  Element MakeWidgets(Object& o, Attrs& a, const std::string& text);
  void MakeComponents(Object& o, Attrs& a, const std::string& where);
  void Bind(Object& o, const Element& e, Attrs& a);
  void SetValueFields(Object& o, Attrs& a);
  void CheckUnbound() const;

  struct Found {
    Component* component = nullptr;
    const TypeInfo* type = nullptr;
  };
  Found FindBinding(Object* start, std::string_view type, std::string_view name, const std::string& where) const;
  void MarkBound(Component* c, const std::string& field, const std::string& where);

  std::shared_ptr<IncludeCache> cache_;
  std::vector<std::string> include_stack_;
  std::vector<Made> made_;
  struct BarLink {
    ScrollView* view;
    std::string bar;
    std::string where;
  };
  std::vector<BarLink> bar_links_;
};

Attrs Builder::Collect(const std::string& tag, const DocPtr& doc, pugi::xml_node node, const AttrMap* overrides) {
  if (!overrides)
    if (auto it = cache_->collected.find(node.internal_object()); it != cache_->collected.end())
      return it->second.second;
  Attrs merged = Merge(tag, doc, node, overrides);
  if (!overrides) cache_->collected.emplace(node.internal_object(), std::pair{doc, merged});
  return merged;
}

Attrs Builder::Merge(const std::string& tag, const DocPtr& doc, pugi::xml_node node, const AttrMap* overrides) {
  const std::string where = doc->Where(node);
  AttrMap own;
  for (pugi::xml_attribute a = node.first_attribute(); a; a = a.next_attribute())
    own[a.name()] = Attr{a.value(), where, true, false};
  if (overrides)
    for (auto& [k, v] : *overrides) own[k] = v;

  AttrMap merged;
  const auto apply_style = [&](std::string_view name, const std::string& used_at) {
    const Theme::Attributes* style = Theme::Style(name);
    if (!style) return false;
    const auto w = settings().style_where.find(name);
    const std::string style_at =
        (w != settings().style_where.end() ? w->second : used_at) + ": 样式“" + std::string(name) + "”";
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
    own.erase(s);
  }
  for (auto& [k, v] : own) merged[k] = v;
  return Attrs(tag, std::move(merged));
}

void Builder::ApplyPlacement(Object& o, Attrs& a) {
  Placement p;
  // A screen fills the window; everything else sits at the centre of its parent unless anchored.
  const std::string_view fallback = a.tag() == "screen" ? "stretch" : "center";
  const AnchorPreset* preset = nullptr;
  for (const auto& k : kAnchors)
    if (fallback == k.name) preset = &k;
  const Attr* anchor_attr = a.Get("anchor");
  if (const Attr* an = anchor_attr) {
    const std::string_view v = Trim(an->value);
    preset = nullptr;
    for (const auto& k : kAnchors)
      if (v == k.name) preset = &k;
    if (!preset) {
      const auto parts = Words(v);
      float n[4];
      if (parts.size() != 4 || !ParseFloat(parts[0], n[0]) || !ParseFloat(parts[1], n[1]) ||
          !ParseFloat(parts[2], n[2]) || !ParseFloat(parts[3], n[3]))
        Fail(an->where, "未知的锚点“" + an->value + "”");
      p.anchor_min = {n[0], n[1]};
      p.anchor_max = {n[2], n[3]};
    }
  }
  if (preset) {
    p.anchor_min = preset->min;
    p.anchor_max = preset->max;
    p.pivot = preset->pivot;
  }
  if (const Attr* pv = a.Get("pivot")) p.pivot = a.Pair(*pv);
  if (auto x = a.Num("x")) p.position.x = *x;
  if (auto y = a.Num("y")) p.position.y = *y;
  // Along an axis that the element's own anchor stretches, a width or height from a style does not count: the
  // style meant the element at a size of its own, and the stretched element is as wide as its parent plus w.
  const bool stretch_x = p.anchor_min.x != p.anchor_max.x, stretch_y = p.anchor_min.y != p.anchor_max.y;
  const bool own_anchor = anchor_attr && anchor_attr->own;
  p.size = {stretch_x ? 0.f : 100.f, stretch_y ? 0.f : 100.f};
  if (const Attr* w = a.Get("w"); w && (w->own || !own_anchor || !stretch_x)) p.size.x = a.Num(*w);
  if (const Attr* h = a.Get("h"); h && (h->own || !own_anchor || !stretch_y)) p.size.y = a.Num(*h);
  if (const Attr* s = a.Get("scale")) {
    const auto parts = Words(s->value);
    if (parts.size() == 1) {
      const float k = a.Num(*s);
      p.scale = {k, k};
    } else {
      p.scale = a.Pair(*s);
    }
  }
  o.SetPlacement(p);
}

void ApplyContainer(Container& box, Attrs& a) {
  if (auto v = a.Num("gap")) box.gap = *v;
  if (auto v = a.Num("padding")) box.padding = *v;
  if (const Attr* c = a.Get("cross")) {
    const std::string_view v = Trim(c->value);
    if (v == "start") {
      box.cross = -1;
    } else if (v == "center") {
      box.cross = 0;
    } else if (v == "end") {
      box.cross = 1;
    } else {
      Fail(c->where, "cross 应为 start、center 或 end，而不是“" + c->value + "”");
    }
  }
  box.center = a.Bool("center", box.center);
  if (const Attr* c = a.Get("columns")) {
    box.columns = a.Int(*c);
    if (box.columns < 1) Fail(c->where, "columns 至少为 1");
  }
  if (const Attr* c = a.Get("cell")) box.cell = a.Pair(*c);
  box.fit = a.Bool("fit", box.fit);
}

Text* MakeLabel(Object& o, const std::string& content, Attrs& a, Align align, float inset) {
  Object* l = AddPart(o, "Label", StretchPlacement(inset, 0));
  auto* t = Add<Text>(*l);
  t->raycast_target = false;
  t->align = align;
  t->color = ThemeColor("text", 0xefe6d2);
  if (auto s = a.Num("size")) t->font_size = *s;
  if (auto c = a.ColorAttr("text-color")) t->color = *c;
  t->SetText(content);
  return t;
}

/// The look of a button: the theme's button colour with a 2-unit edge.
Image* MakeButtonFace(Object& o, Attrs& a) {
  auto* img = Add<Image>(o);
  img->color = ThemeColor("button", 0x2b3442);
  img->edge = ThemeColor("button_edge", 0x566173);
  img->edge_width = 2;
  if (const std::string* src = a.Str("src")) img->SetPicture(*src);
  if (auto c = a.ColorAttr("edge")) img->edge = *c;
  if (auto w = a.Num("edge-width")) img->edge_width = *w;
  return img;
}

Element Builder::MakeWidgets(Object& o, Attrs& a, const std::string& text) {
  const std::string& tag = a.tag();
  Element e;
  if (tag == "screen") {
    if (const std::string* bg = a.Str("background")) {
      auto* img = Add<Image>(o);
      img->fit = Image::Fit::Cover;
      img->SetPicture(*bg);
      e.graphic = img;
    }
  } else if (tag == "panel") {
    auto* panel = Add<PanelFrame>(o);
    if (auto c = a.ColorAttr("color")) panel->fill = *c;
    if (auto c = a.ColorAttr("edge")) panel->edge = *c;
    panel->ornaments = a.Bool("ornaments", panel->ornaments);
    e.graphic = panel;
  } else if (tag == "image") {
    auto* img = Add<Image>(o);
    if (const std::string* src = a.Str("src")) img->SetPicture(*src);
    if (const Attr* f = a.Get("fit")) {
      const std::string_view v = Trim(f->value);
      if (v == "stretch") {
        img->fit = Image::Fit::Stretch;
      } else if (v == "contain") {
        img->fit = Image::Fit::Contain;
      } else if (v == "cover") {
        img->fit = Image::Fit::Cover;
      } else {
        Fail(f->where, "fit 应为 stretch、contain 或 cover，而不是“" + f->value + "”");
      }
    }
    if (auto f = a.Num("fill")) img->SetFill(std::clamp(*f, 0.f, 1.f));
    if (auto c = a.ColorAttr("tint")) img->color = *c;
    if (auto c = a.ColorAttr("edge")) img->edge = *c;
    if (auto w = a.Num("edge-width")) img->edge_width = *w;
    e.graphic = img;
  } else if (tag == "text") {
    auto* t = Add<Text>(o);
    if (auto s = a.Num("size")) t->font_size = *s;
    if (const Attr* al = a.Get("align")) {
      bool known = false;
      for (const auto& k : kAligns)
        if (Trim(al->value) == k.name) t->align = k.align, known = true;
      if (!known) Fail(al->where, "未知的对齐方式“" + al->value + "”");
    }
    t->wrap = a.Bool("wrap", t->wrap);
    t->best_fit = a.Bool("best-fit", t->best_fit);
    if (auto s = a.Num("min-size")) t->min_size = *s;
    if (auto s = a.Num("line-spacing")) t->line_spacing = *s;
    t->SetText(text);
    e.graphic = t;
    e.takes_text = true;
  } else if (tag == "button" || tag == "dropdown") {
    Image* face = MakeButtonFace(o, a);
    e.graphic = face;
    if (tag == "button") {
      auto* b = Add<Button>(o);
      b->SetInteractable(a.Bool("interactable", true));
      // The label: the `label` attribute or the element's text.
      std::string label = text;
      if (const Attr* l = a.Get("label")) {
        if (!text.empty()) Fail(l->where, "按钮的文字写在 label 属性里或元素里，只能有一处");
        label = l->value;
      }
      if (!label.empty()) {
        e.label = &MakeLabel(o, label, a, Align::MiddleCenter, 12)->object();
      } else {
        // A button made of its own child elements has no label for the style's label settings.
        a.Num("size");
        a.ColorAttr("text-color");
      }
      e.takes_text = true;
    } else {
      auto* d = Add<Dropdown>(o);
      Text* caption = MakeLabel(o, "", a, Align::MiddleCenter, 16);
      e.label = &caption->object();
      d->caption = caption;
      if (const std::string* opts = a.Str("options")) d->SetOptions(Pieces(*opts, '|'));
      if (const Attr* v = a.Get("value")) d->SetValueWithoutNotify(a.Int(*v));
      d->SetInteractable(a.Bool("interactable", true));
    }
  } else if (tag == "slider") {
    auto* hit = Add<Image>(o);  // the whole control takes the pointer
    hit->color = Color::Clear();
    auto* s = Add<Slider>(o);
    s->vertical = a.Bool("vertical", false);
    // A slider without a knob that the player cannot move is a gauge: it only shows its value, and taps go
    // through it to what lies below.
    const bool knob = a.Bool("knob", true);
    const float thickness = a.Num("track-width").value_or(16);
    Placement tp;
    tp.anchor_min = s->vertical ? Vec2{0.5f, 0} : Vec2{0, 0.5f};
    tp.anchor_max = s->vertical ? Vec2{0.5f, 1} : Vec2{1, 0.5f};
    tp.size = s->vertical ? Vec2{thickness, 0} : Vec2{0, thickness};
    Object* track = AddPart(o, "Track", tp);
    auto* track_img = Add<Image>(*track);
    track_img->color = a.ColorAttr("track-color").value_or(ThemeColor("button", 0x2b3442));
    track_img->raycast_target = false;
    if (!s->vertical) {
      auto* fill = Add<Image>(*AddPart(*track, "Fill", StretchPlacement()));
      fill->color = a.ColorAttr("fill-color").value_or(ThemeColor("chosen", 0xa8402f));
      fill->raycast_target = false;
      s->fill_image = fill;
    }
    if (knob) {
      Placement hp;
      hp.anchor_min = {0, 0};
      hp.anchor_max = s->vertical ? Vec2{1, 0} : Vec2{0, 1};
      hp.size = s->vertical ? Vec2{0, 40} : Vec2{40, 0};
      Object* handle = AddPart(o, "Handle", hp);
      auto* knob_img = Add<Image>(*handle);
      knob_img->color = ThemeColor("heading", 0xd9b36c);
      knob_img->raycast_target = false;
      s->handle = handle;
      s->target = knob_img;
    }
    if (auto v = a.Num("min")) s->min = *v;
    if (auto v = a.Num("max")) s->max = *v;
    s->whole_numbers = a.Bool("whole", false);
    s->SetValueWithoutNotify(a.Num("value").value_or(s->min));
    s->SetInteractable(a.Bool("interactable", true));
    if (!knob && !s->interactable()) hit->raycast_target = false;
    e.graphic = track_img;
  } else if (tag == "scrollbar") {
    // The whole rectangle takes the finger, but what shows is a narrow groove down its middle, darker than the
    // panel it sits on, with the handle inside it: the reach shows without a slab standing beside the text.
    auto* hit = Add<Image>(o);
    hit->color = Color::Clear();
    auto* bar = Add<ScrollBar>(o);
    bar->vertical = a.Bool("vertical", true);
    const float thickness = a.Num("track-width").value_or(24);
    Placement across;
    across.anchor_min = bar->vertical ? Vec2{0.5f, 0} : Vec2{0, 0.5f};
    across.anchor_max = bar->vertical ? Vec2{0.5f, 1} : Vec2{1, 0.5f};
    across.size = bar->vertical ? Vec2{thickness, 0} : Vec2{0, thickness};
    auto* groove = Add<Image>(*AddPart(o, "Groove", across));
    groove->color = ThemeColor("field", 0x10141b);
    groove->edge = ThemeColor("button_edge", 0x566173);
    groove->edge_width = 2;
    groove->raycast_target = false;
    Object* handle = AddPart(o, "Handle", across);
    auto* knob = Add<Image>(*handle);
    knob->color = ThemeColor("heading", 0xd9b36c);
    knob->raycast_target = false;
    bar->handle = handle;
    bar->target = knob;
    if (auto v = a.Num("size")) bar->SetSize(*v);
    if (auto v = a.Num("value")) bar->SetValueWithoutNotify(*v);
    bar->SetInteractable(a.Bool("interactable", true));
    e.graphic = hit;
  } else if (tag == "scroll") {
    auto* view = Add<ScrollView>(o);
    view->color = Color::Clear();  // takes the pointer between the rows
    view->vertical = a.Bool("vertical", true);
    view->horizontal = a.Bool("horizontal", false);
    if (auto w = a.Num("wheel-step")) view->wheel_step = *w;
    const bool sideways = view->horizontal && !view->vertical;
    Placement cp;
    cp.anchor_min = sideways ? Vec2{0, 0} : Vec2{0, 1};
    cp.anchor_max = sideways ? Vec2{0, 1} : Vec2{1, 1};
    cp.pivot = sideways ? Vec2{0, 0.5f} : Vec2{0.5f, 1};
    cp.size = {0, 0};
    Object* content = AddPart(o, "Content", cp);
    view->content = content;
    std::string kind = sideways ? "row" : "column";
    if (const Attr* l = a.Get("layout")) kind = std::string(Trim(l->value));
    if (kind != "none") {
      auto* box = Add<Container>(*content);
      if (kind == "column") {
        box->kind = Container::Kind::Column;
      } else if (kind == "row") {
        box->kind = Container::Kind::Row;
      } else if (kind == "grid") {
        box->kind = Container::Kind::Grid;
      } else {
        Fail(a.Get("layout")->where, "layout 应为 column、row、grid 或 none，而不是“" + kind + "”");
      }
      box->fit = true;
      ApplyContainer(*box, a);
    }
    // The scroll bar is a <scrollbar> of its own, anywhere in the file, named here; it is found once the file
    // is built.
    if (const Attr* bar = a.Get("scrollbar")) bar_links_.push_back({view, std::string(Trim(bar->value)), bar->where});
    e.graphic = view;
    e.inner = content;
  } else if (tag == "input") {
    auto* face = Add<Image>(o);
    face->color = ThemeColor("field", 0x10141b);
    face->edge = ThemeColor("button_edge", 0x566173);
    face->edge_width = 2;
    auto* field = Add<InputField>(o);
    const std::optional<float> size = a.Num("size");
    const auto make_text = [&](const char* name, Color c) {
      auto* t = Add<Text>(*AddPart(o, name, StretchPlacement(20, 0)));
      t->raycast_target = false;
      t->align = Align::MiddleLeft;
      t->wrap = false;
      t->color = c;
      if (size) t->font_size = *size;
      return t;
    };
    field->placeholder = make_text("Placeholder", ThemeColor("quiet", 0xa9a69e));
    field->text_view = make_text("Text", ThemeColor("text", 0xefe6d2));
    if (const std::string* p = a.Str("placeholder")) field->placeholder->SetText(*p);
    if (const Attr* l = a.Get("limit")) field->character_limit = a.Int(*l);
    if (const std::string* v = a.Str("value")) field->SetText(*v);
    field->SetInteractable(a.Bool("interactable", true));
    e.graphic = face;
    e.label = &field->text_view->object();
  } else if (tag == "mesh") {
    e.graphic = Add<MeshGraphic>(o);
  } else if (tag == "row" || tag == "column" || tag == "grid") {
    auto* box = Add<Container>(o);
    box->kind = tag == "row" ? Container::Kind::Row : tag == "column" ? Container::Kind::Column : Container::Kind::Grid;
    ApplyContainer(*box, a);
  }

  // `color` is the tint of the element's picture; an element without one gets a plain filled rectangle.
  if (tag != "panel") {
    if (auto c = a.ColorAttr("color")) {
      if (!e.graphic) e.graphic = Add<Image>(o);
      e.graphic->color = *c;
    }
  }
  if (const Attr* r = a.Get("raycast")) {
    if (!e.graphic) Fail(r->where, "<" + tag + "> 没有图形，raycast 无处可用");
    e.graphic->raycast_target = a.Bool("raycast", true);
  }
  return e;
}

void Builder::MakeComponents(Object& o, Attrs& a, const std::string& where) {
  const Attr* list = a.Get("component");
  if (!list) return;
  for (const std::string& name : Words(list->value)) {
    const TypeInfo* type = TypeRegistry::Find(name);
    if (!type) Fail(list->where, "未知的组件类型“" + name + "”");
    Component* c = o.Attach(type->Make(), false);
    made_.push_back({c, type, where, {}});
  }
}

Builder::Found Builder::FindBinding(Object* start, std::string_view type, std::string_view name,
                                    const std::string& where) const {
  bool type_seen = false;
  for (Object* o = start; o; o = o->parent()) {
    for (auto& c : o->components()) {
      const TypeInfo* t = c->Type();
      if (!t || (!type.empty() && t->name != type)) continue;
      type_seen = true;
      if (t->Field(name) || t->Op(name)) return {c.get(), t};
    }
  }
  if (!type.empty() && !type_seen) Fail(where, "本元素和上层元素上都没有组件“" + std::string(type) + "”");
  const std::string full = type.empty() ? std::string(name) : std::string(type) + "." + std::string(name);
  Fail(where, "未知的绑定名“" + full + "”：本元素和上层元素的组件都没有这个字段或操作");
}

void Builder::MarkBound(Component* c, const std::string& field, const std::string& where) {
  for (Made& m : made_)
    if (m.component == c) m.bound.emplace(field, where);
}

void Builder::Bind(Object& o, const Element& e, Attrs& a) {
  const Attr* attr = a.Get("bind");
  if (!attr) return;
  const std::string& where = attr->where;
  for (const std::string& token : Words(attr->value)) {
    // "Name", "Type.Name", "Op(3)" or "Type.Op(3)".
    std::string_view t = token, type;
    bool has_arg = false;
    int arg = 0;
    if (const size_t open = t.find('('); open != std::string_view::npos) {
      const std::string_view inside = t.substr(open + 1);
      const auto r = std::from_chars(inside.data(), inside.data() + inside.size(), arg);
      if (t.back() != ')' || r.ec != std::errc() || r.ptr != inside.data() + inside.size() - 1)
        Fail(where, "绑定“" + token + "”的参数应为一个整数，如 ShowPanel(5)");
      has_arg = true;
      t = t.substr(0, open);
    }
    if (const size_t dot = t.find('.'); dot != std::string_view::npos) {
      type = t.substr(0, dot);
      t = t.substr(dot + 1);
    }
    const std::string name(t);
    if (name.empty()) Fail(where, "空的绑定名“" + token + "”");
    const Found f = FindBinding(&o, type, name, where);
    const std::string full = f.type->name + "." + name;

    if (const FieldInfo* field = f.type->Field(name)) {
      if (has_arg) Fail(where, "字段“" + full + "”不带参数");
      switch (field->kind) {
        case FieldInfo::Kind::Value:
          Fail(where, "“" + full + "”是数值字段，请在组件所在的元素上写成属性");
        case FieldInfo::Kind::Template:
          Fail(where, "“" + full + "”是模板字段，只能绑定 <template>");
        case FieldInfo::Kind::Ref:
          for (const Made& m : made_)
            if (m.component == f.component)
              if (auto b = m.bound.find(name); b != m.bound.end())
                Fail(where, "字段“" + full + "”已在 " + b->second + " 绑定过");
          [[fallthrough]];
        case FieldInfo::Kind::List:
          try {
            field->bind(*f.component, o);
          } catch (const BindError& err) {
            // A Text field bound to a button or a field gets its label.
            bool done = false;
            if (e.label) {
              try {
                field->bind(*f.component, *e.label);
                done = true;
              } catch (const BindError&) {
              }
            }
            if (!done) Fail(where, "绑定“" + full + "”失败：" + err.what());
          }
          MarkBound(f.component, name, where);
          break;
      }
      continue;
    }

    const OpInfo* op = f.type->Op(name);
    if (op->takes_int && !has_arg) Fail(where, "操作“" + full + "”需要一个整数参数，写作 " + name + "(1)");
    if (!op->takes_int && has_arg) Fail(where, "操作“" + full + "”不带参数");
    auto* button = o.GetComponent<Button>();
    if (!button) Fail(where, "操作“" + full + "”只能绑定到按钮，<" + a.tag() + "> 不是按钮");
    auto* binding = Add<OpBinding>(o);
    binding->owner = f.component;
    binding->op = name;
    binding->arg = arg;
    binding->has_arg = has_arg;
    button->onClick.Add(
        [h = Handle<OpBinding>(binding)] {
          if (h) h->Call();
        },
        binding);
  }
}

void Builder::SetValueFields(Object& o, Attrs& a) {
  for (auto& [name, attr] : a.all()) {
    if (attr.used) continue;
    bool done = false;
    for (auto& c : o.components()) {
      const TypeInfo* t = c->Type();
      const FieldInfo* f = t ? t->Field(name) : nullptr;
      if (!f) continue;
      if (f->kind != FieldInfo::Kind::Value)
        Fail(attr.where,
             "“" + t->name + "." + name + "”要绑定，不能写成属性：请在要绑定的元素上写 bind=\"" + name + "\"");
      try {
        f->set(*c, attr.value);
      } catch (const std::exception& err) {
        Fail(attr.where, "属性“" + name + "”的值“" + attr.value + "”无效：" + err.what());
      }
      done = true;
      break;
    }
    if (!done) Fail(attr.where, "未知的属性“" + name + "”（<" + a.tag() + ">）");
    attr.used = true;
  }
}

Object* Builder::BuildInclude(const DocPtr& doc, pugi::xml_node node, Object* parent, const AttrMap* overrides,
                              std::unique_ptr<Object>* root_out) {
  const std::string where = doc->Where(node);
  std::string file;
  AttrMap merged;
  for (pugi::xml_attribute a = node.first_attribute(); a; a = a.next_attribute()) {
    if (std::string_view(a.name()) == "file") {
      file = a.value();
    } else {
      merged[a.name()] = Attr{a.value(), where, true, false};
    }
  }
  if (overrides)
    for (auto& [k, v] : *overrides) merged[k] = v;
  if (file.empty()) Fail(where, "<include> 需要 file 属性");
  // An include names a file below the layouts folder, never one elsewhere on the disk.
  const std::filesystem::path below(file);
  if (below.has_root_path() || std::ranges::any_of(below, [](const auto& part) { return part == ".."; }))
    Fail(where, "包含的文件“" + file + "”不在界面文件夹里");
  if (node.first_child()) Fail(where, "<include> 不能有子元素");

  const std::string source = SourceName(file);
  if (std::find(include_stack_.begin(), include_stack_.end(), source) != include_stack_.end())
    Fail(where, "循环包含“" + file + "”");
  DocPtr inc;
  if (auto it = cache_->docs.find(source); it != cache_->docs.end()) {
    inc = it->second;
  } else {
    const auto text = ReadFile(settings().folder / file);
    if (!text) Fail(where, "找不到包含的文件“" + source + "”");
    inc = Parse(*text, source);
    cache_->docs.emplace(source, inc);
  }
  include_stack_.push_back(source);
  Object* o = Build(inc, inc->Root(), parent, &merged, root_out);
  include_stack_.pop_back();
  return o;
}

void Builder::BuildTemplate(const DocPtr& doc, pugi::xml_node node, Object* parent) {
  const std::string where = doc->Where(node);
  std::string name, bind;
  for (pugi::xml_attribute a = node.first_attribute(); a; a = a.next_attribute()) {
    const std::string_view n = a.name();
    if (n == "name") {
      name = a.value();
    } else if (n == "bind") {
      bind = Trim(a.value());
    } else {
      Fail(where, "未知的属性“" + std::string(n) + "”（<template>）");
    }
  }
  pugi::xml_node body;
  for (pugi::xml_node c = node.first_child(); c; c = c.next_sibling()) {
    if (c.type() == pugi::node_element) {
      if (body) Fail(doc->Where(c), "<template> 只能有一个子元素");
      body = c;
    } else if ((c.type() == pugi::node_pcdata || c.type() == pugi::node_cdata) && !Trim(c.value()).empty()) {
      Fail(where, "<template> 不能含文字");
    }
  }
  if (!body) Fail(where, "<template> 需要一个子元素");
  if (bind.empty()) Fail(where, "<template> 需要 bind 属性，指明它交给哪个组件的模板字段");
  if (name.empty()) name = body.attribute("name") ? body.attribute("name").value() : body.name();

  std::string_view field_name = bind, type;
  if (const size_t dot = field_name.find('.'); dot != std::string_view::npos) {
    type = field_name.substr(0, dot);
    field_name = field_name.substr(dot + 1);
  }
  const Found f = FindBinding(parent, type, field_name, where);
  const FieldInfo* field = f.type->Field(field_name);
  if (!field || field->kind != FieldInfo::Kind::Template)
    Fail(where, "“" + f.type->name + "." + std::string(field_name) + "”不是模板字段");

  // Each copy is built afresh from the same part of the file, its bindings resolved inside the copy.
  Template t(name, [doc, body, cache = cache_]() {
    Builder b(cache);
    return b.BuildTree(doc, body);
  });
  // Built once now, so that a fault in the template fails the load rather than a later copy.
  Builder check(cache_);
  check.include_stack_ = include_stack_;
  check.BuildTree(doc, body);

  field->set_template(*f.component, std::move(t));
  MarkBound(f.component, std::string(field_name), where);
}

Object* Builder::Build(const DocPtr& doc, pugi::xml_node node, Object* parent, const AttrMap* overrides,
                       std::unique_ptr<Object>* root_out) {
  const std::string tag = node.name();
  const std::string where = doc->Where(node);
  if (tag == "include") return BuildInclude(doc, node, parent, overrides, root_out);
  if (tag == "template") {
    if (overrides) Fail(where, "<include> 的文件最外层不能是 <template>");
    BuildTemplate(doc, node, parent);
    return nullptr;
  }
  if (std::find_if(std::begin(kElements), std::end(kElements), [&](const char* k) { return tag == k; }) ==
      std::end(kElements))
    Fail(where, "未知的元素 <" + tag + ">");

  Attrs a = Collect(tag, doc, node, overrides);
  const std::string* name_attr = a.Str("name");
  const std::string name = name_attr ? *name_attr : tag;

  // Objects go under the parent, or become the root.
  const auto place = [&](std::unique_ptr<Object> obj, Object* under) {
    Object* raw = obj.get();
    if (under) {
      under->AddChild(std::move(obj));
    } else {
      *root_out = std::move(obj);
    }
    return raw;
  };

  Object* host = parent;
  ModalBlocker* blocker = nullptr;
  if (a.Bool("modal", false)) {
    Object* back = place(std::make_unique<Object>(name + "Blocker"), parent);
    back->SetPlacement(StretchPlacement());
    blocker = Add<ModalBlocker>(*back);
    host = back;
  }
  Object* o = place(std::make_unique<Object>(name), host);
  if (blocker) blocker->dialog = o;
  // Hidden before anything is attached, so that no component sees itself shown first.
  if (!a.Bool("shown", true)) o->SetShown(false);
  if (const std::string* t = a.Str("tag")) o->SetTag(*t);
  ApplyPlacement(*o, a);

  const std::string text = ElementText(node);
  const Element e = MakeWidgets(*o, a, text);
  if (!text.empty() && !e.takes_text) Fail(where, "<" + tag + "> 不能含文字");
  if (const Attr* c = a.Get("collider")) {
    const std::string_view v = Trim(c->value);
    if (v == "true") {
      Add<Collider>(*o);
    } else if (v != "false") {
      auto* col = Add<Collider>(*o);
      for (const std::string& box : Pieces(v, ';')) {
        const auto n = Words(box);
        Rect r;
        if (n.size() != 4 || !ParseFloat(n[0], r.x) || !ParseFloat(n[1], r.y) || !ParseFloat(n[2], r.w) ||
            !ParseFloat(n[3], r.h))
          Fail(c->where, "collider 应为 true，或“x y w h;x y w h”形式的矩形，而不是“" + c->value + "”");
        col->boxes.push_back(r);
      }
    }
  }
  MakeComponents(*o, a, where);
  Bind(*o, e, a);
  SetValueFields(*o, a);

  Object* inner = e.inner ? e.inner : o;
  for (pugi::xml_node c = node.first_child(); c; c = c.next_sibling()) {
    if (c.type() != pugi::node_element) continue;
    if (std::string_view(c.name()) == "clip") {
      BuildClip(doc, c, *o);
    } else {
      Build(doc, c, inner, nullptr, nullptr);
    }
  }
  return o;
}

// <clip name="Desalt" length="0.5" loop="false"><track property="alpha" child="Mask" keys="0:0 0.5:1"/></clip>
// A clip of the element's Animator; each track eases between its keys (time:value) with flat tangents.
void Builder::BuildClip(const DocPtr& doc, pugi::xml_node node, Object& o) {
  const std::string where = doc->Where(node);
  auto* animator = o.GetComponent<Animator>();
  if (!animator) Fail(where, "<clip> 只能放在带有 Animator 组件的元素里");
  const auto number = [&](const std::string& at, std::string_view text, const char* what) {
    float v = 0;
    if (!ParseFloat(text, v)) Fail(at, "“" + std::string(text) + "”不是数字（" + what + "）");
    return v;
  };
  AnimationClip clip;
  std::optional<float> length;
  for (pugi::xml_attribute a = node.first_attribute(); a; a = a.next_attribute()) {
    const std::string_view n = a.name();
    if (n == "name") {
      clip.name = Trim(a.value());
    } else if (n == "length") {
      length = number(where, a.value(), "<clip> 的 length");
      if (*length < 0) Fail(where, "<clip> 的 length 不能小于 0");
    } else if (n == "loop") {
      const std::string_view v = Trim(a.value());
      if (v != "true" && v != "false") Fail(where, "属性“loop”应为 true 或 false，而不是“" + std::string(v) + "”");
      clip.loop = v == "true";
    } else {
      Fail(where, "未知的属性“" + std::string(n) + "”（<clip>）");
    }
  }
  if (clip.name.empty()) Fail(where, "<clip> 需要 name 属性");
  for (const AnimationClip& other : animator->clips)
    if (other.name == clip.name) Fail(where, "动画“" + clip.name + "”重复");
  constexpr std::pair<const char*, AnimatedProperty> kProperties[] = {{"x", AnimatedProperty::X},
                                                                      {"y", AnimatedProperty::Y},
                                                                      {"scale-x", AnimatedProperty::ScaleX},
                                                                      {"scale-y", AnimatedProperty::ScaleY},
                                                                      {"scale", AnimatedProperty::Scale},
                                                                      {"alpha", AnimatedProperty::Alpha}};
  float last = 0;
  for (pugi::xml_node c = node.first_child(); c; c = c.next_sibling()) {
    const std::string at = doc->Where(c);
    if (c.type() == pugi::node_pcdata && !Trim(c.value()).empty()) Fail(where, "<clip> 不能含文字");
    if (c.type() != pugi::node_element) continue;
    if (std::string_view(c.name()) != "track")
      Fail(at, "<clip> 里只能有 <track>，而不是 <" + std::string(c.name()) + ">");
    if (c.first_child()) Fail(at, "<track> 不能有内容");
    AnimationClip::Track track;
    bool has_property = false;
    std::vector<AnimationCurve::Key> keys;
    for (pugi::xml_attribute a = c.first_attribute(); a; a = a.next_attribute()) {
      const std::string_view n = a.name();
      if (n == "property") {
        const std::string_view v = Trim(a.value());
        for (const auto& [name, property] : kProperties)
          if (v == name) track.property = property, has_property = true;
        if (!has_property) Fail(at, "未知的动画属性“" + std::string(v) + "”");
      } else if (n == "child") {
        track.child = Trim(a.value());
      } else if (n == "keys") {
        for (const std::string& key : Words(a.value())) {
          const size_t colon = key.find(':');
          if (colon == std::string::npos) Fail(at, "关键帧“" + key + "”应写作 时间:值，如“0.5:1”");
          keys.push_back({number(at, std::string_view(key).substr(0, colon), "关键帧的时间"),
                          number(at, std::string_view(key).substr(colon + 1), "关键帧的值"), 0, 0});
        }
      } else {
        Fail(at, "未知的属性“" + std::string(n) + "”（<track>）");
      }
    }
    if (!has_property) Fail(at, "<track> 需要 property 属性");
    if (keys.empty()) Fail(at, "<track> 需要 keys 属性");
    track.curve = AnimationCurve(std::move(keys));
    last = std::max(last, track.curve.LastTime());
    clip.tracks.push_back(std::move(track));
  }
  clip.length = length.value_or(last);
  animator->clips.push_back(std::move(clip));
}

void Builder::CheckUnbound() const {
  std::string errors;
  for (const Made& m : made_) {
    for (const FieldInfo& f : m.type->fields) {
      if (f.optional || (f.kind != FieldInfo::Kind::Ref && f.kind != FieldInfo::Kind::Template)) continue;
      if (m.bound.contains(f.name)) continue;
      if (!errors.empty()) errors += '\n';
      errors += m.where + ": " + m.type->name + " 的字段“" + f.name + "”没有绑定";
    }
  }
  if (!errors.empty()) throw LayoutError(errors);
}

// ---------------------------------------------------------------------------------------------------------------
// The theme file: <theme><color name="..." value="#rrggbb"/><style name="..." .../></theme>

void LoadTheme() {
  Settings& s = settings();
  s.theme_loaded = true;
  const std::filesystem::path path = s.folder / "theme.xml";
  const auto text = ReadFile(path);
  if (!text) return;
  const DocPtr doc = Parse(*text, SourceName("theme.xml"));
  const pugi::xml_node root = doc->Root();
  if (std::string_view(root.name()) != "theme") Fail(doc->Where(root), "主题文件的最外层元素应为 <theme>");
  for (pugi::xml_node n = root.first_child(); n; n = n.next_sibling()) {
    if (n.type() != pugi::node_element) continue;
    const std::string_view kind = n.name();
    const std::string name = n.attribute("name").value();
    if (name.empty()) Fail(doc->Where(n), "<" + std::string(kind) + "> 需要 name 属性");
    if (kind == "color") {
      const std::string value = n.attribute("value").value();
      const auto c = Theme::Find(value);
      if (!c) Fail(doc->Where(n), "未知的颜色“" + value + "”");
      Theme::Set(name, *c);
    } else if (kind == "style") {
      // `element="button"` makes the style the variant that buttons take for this name.
      std::string key = name;
      Theme::Attributes attrs;
      for (pugi::xml_attribute a = n.first_attribute(); a; a = a.next_attribute()) {
        const std::string_view an = a.name();
        if (an == "element") {
          key = std::string(a.value()) + "." + name;
        } else if (an != "name") {
          attrs[a.name()] = a.value();
        }
      }
      Theme::SetStyle(key, std::move(attrs));
      s.style_where[key] = doc->Where(n);
    } else {
      Fail(doc->Where(n), "主题文件里未知的元素 <" + std::string(kind) + ">");
    }
  }
}

void EnsureReady() {
  Layouts::RegisterWidgets();
  if (!settings().theme_loaded) LoadTheme();
}

template <class T>
void RegisterPlain(const char* name) {
  if (TypeRegistry::Find(name)) return;
  auto info = std::make_unique<TypeInfo>();
  info->name = name;
  info->make = [] { return std::make_unique<T>(); };
  TypeRegistry::Add(std::move(info));
}

}  // namespace

void Layouts::SetFolder(std::filesystem::path folder) {
  Settings& s = settings();
  s.folder = std::move(folder);
  RegisterWidgets();
  LoadTheme();
}

const std::filesystem::path& Layouts::Folder() { return settings().folder; }

std::unique_ptr<Object> Layouts::BuildScreen(std::string_view name) {
  EnsureReady();
  const std::filesystem::path relative = std::filesystem::path("screens") / (std::string(name) + ".xml");
  const std::string source = SourceName(relative);
  const auto text = ReadFile(settings().folder / relative);
  if (!text) throw LayoutError(source + ": 找不到界面文件");
  const DocPtr doc = Parse(*text, source);
  Builder b(std::make_shared<IncludeCache>());
  auto root = b.BuildTree(doc, doc->Root());
  if (root->name() == "screen") root->SetName(std::string(name));
  return root;
}

std::unique_ptr<Object> Layouts::BuildText(std::string_view xml, std::string_view source) {
  EnsureReady();
  const DocPtr doc = Parse(xml, std::string(source));
  Builder b(std::make_shared<IncludeCache>());
  return b.BuildTree(doc, doc->Root());
}

void Layouts::RegisterWidgets() {
  RegisterPlain<Image>("Image");
  RegisterPlain<Text>("Text");
  RegisterPlain<PanelFrame>("PanelFrame");
  RegisterPlain<MeshGraphic>("MeshGraphic");
  RegisterPlain<Button>("Button");
  RegisterPlain<Container>("Container");
  RegisterPlain<Collider>("Collider");
  RegisterPlain<Animator>("Animator");
}

}  // namespace xh
