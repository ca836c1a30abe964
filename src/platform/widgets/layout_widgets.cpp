/*
 * Builds the parts and components behind a single layout element. ApplyPlacement sets its
 * rectangle, MakeWidgets chooses a maker by tag, and MakeCollider and MakeClip add collision boxes
 * and animations. A maker sets theme defaults first, lets attributes replace them, and returns an
 * Element that points at the main graphic and, where there is one, the label or inner object.
 * Common attributes such as `color` and `raycast` are applied to that graphic afterwards, so the
 * choice of graphic decides what they affect. A scroll view only records the name of its bar, to
 * be linked later.
 */
#include "platform/widgets/layout_widgets.h"

#include <algorithm>

#include "platform/scene/animation.h"
#include "platform/scene/collider.h"
#include "platform/widgets/button.h"
#include "platform/widgets/containers.h"
#include "platform/widgets/dropdown.h"
#include "platform/widgets/image.h"
#include "platform/widgets/input_field.h"
#include "platform/widgets/scroll_view.h"
#include "platform/widgets/slider.h"
#include "platform/widgets/text.h"

namespace xh::layout {
namespace {

// Anchor presets: anchors, and the pivot that goes with them unless one is given.
struct AnchorPreset {
  const char* name;
  Vec2 min, max, pivot;
};
// The y axis runs upwards, so 1 is the top edge. Where min equals max the element is pinned to a
// point and its size stands alone; where they differ on an axis, its size is added to the stretch
// of parent between them.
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
// These words match the point anchors above, so "top-left" names the same corner in `align` and in
// `anchor`.
constexpr AlignName kAligns[] = {
    {"top-left", Align::UpperLeft},    {"top", Align::UpperCenter},     {"top-right", Align::UpperRight},
    {"left", Align::MiddleLeft},       {"center", Align::MiddleCenter}, {"right", Align::MiddleRight},
    {"bottom-left", Align::LowerLeft}, {"bottom", Align::LowerCenter},  {"bottom-right", Align::LowerRight},
};

// Serves both the row, column and grid elements and the content of a scroll view. Fields without
// an attribute keep what the caller set.
void ApplyContainer(Container& box, Attrs& a) {
  if (auto v = a.Num("gap")) box.gap = *v;
  if (auto v = a.Num("padding")) box.padding = *v;
  // The word's index 0, 1 or 2 becomes -1, 0 or 1, so "center" is 0 and "end" is 1.
  if (const auto cross = a.Keyword("cross", {"start", "center", "end"})) box.cross = static_cast<int>(*cross) - 1;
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
  // The label covers the control, so it must let the pointer through to the control beneath.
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
  // Shared by buttons and dropdowns. The theme colours go in first so that an attribute, when
  // present, replaces them.
  auto* img = Add<Image>(o);
  img->color = ThemeColor("button", 0x2b3442);
  img->edge = ThemeColor("button_edge", 0x566173);
  img->edge_width = 2;
  if (const std::string* src = a.Str("src")) img->SetPicture(*src);
  if (auto c = a.ColorAttr("edge")) img->edge = *c;
  if (auto w = a.Num("edge-width")) img->edge_width = *w;
  return img;
}

Element MakeImage(Object& o, Attrs& a) {
  Element e;
  auto* img = Add<Image>(o);
  if (const std::string* src = a.Str("src")) img->SetPicture(*src);
  // In the same order as the words below, since the keyword's index picks from this array.
  constexpr Image::Fit kFits[] = {Image::Fit::Stretch, Image::Fit::Contain, Image::Fit::Cover};
  if (const auto fit = a.Keyword("fit", {"stretch", "contain", "cover"})) img->fit = kFits[*fit];
  // Out-of-range values are pulled in, so 1.5 becomes 1; without the attribute SetFill is not
  // called at all.
  if (auto f = a.Num("fill")) img->SetFill(std::clamp(*f, 0.f, 1.f));
  // `color` sets this same field later in MakeWidgets, so it wins when both are given.
  if (auto c = a.ColorAttr("tint")) img->color = *c;
  if (auto c = a.ColorAttr("edge")) img->edge = *c;
  if (auto w = a.Num("edge-width")) img->edge_width = *w;
  e.graphic = img;
  return e;
}

Element MakeText(Object& o, Attrs& a, const std::string& text) {
  Element e;
  auto* t = Add<Text>(o);
  if (auto s = a.Num("size")) t->font_size = *s;
  if (const Attr* al = a.Get("align")) {
    // An unmatched word leaves this false and fails, instead of quietly keeping the default
    // alignment.
    bool known = false;
    for (const auto& k : kAligns)
      if (TrimBlanks(al->value) == k.name) t->align = k.align, known = true;
    if (!known) Fail(al->where, "未知的对齐方式“" + al->value + "”");
  }
  t->wrap = a.Bool("wrap", t->wrap);
  t->best_fit = a.Bool("best-fit", t->best_fit);
  if (auto s = a.Num("min-size")) t->min_size = *s;
  if (auto s = a.Num("line-spacing")) t->line_spacing = *s;
  t->SetText(text);
  e.graphic = t;
  e.takes_text = true;
  return e;
}

Element MakeButton(Object& o, Attrs& a, const std::string& text) {
  Element e;
  e.graphic = MakeButtonFace(o, a);
  auto* b = Add<Button>(o);
  b->SetInteractable(a.Bool("interactable", true));
  // The label: the `label` attribute or the element's text.
  std::string label = text;
  if (const Attr* l = a.Get("label")) {
    // Element text together with a `label` attribute fails even when the label is empty, so
    // neither source silently wins.
    if (!text.empty()) Fail(l->where, "按钮的文字写在 label 属性里或元素里，只能有一处");
    label = l->value;
  }
  if (!label.empty()) {
    e.label = &MakeLabel(o, label, a, Align::MiddleCenter, 12)->object();
  } else {
    // A button made of its own child elements has no label for the style's label settings.
    a.Num("size");
    // Both are read only to mark them used; a malformed value still fails here.
    a.ColorAttr("text-color");
  }
  e.takes_text = true;
  return e;
}

Element MakeDropdown(Object& o, Attrs& a) {
  Element e;
  e.graphic = MakeButtonFace(o, a);
  auto* d = Add<Dropdown>(o);
  Text* caption = MakeLabel(o, "", a, Align::MiddleCenter, 16);
  e.label = &caption->object();
  d->caption = caption;
  // "Low | High" becomes the options "Low" and "High", as each piece is trimmed.
  if (const std::string* opts = a.Str("options")) d->SetOptions(Pieces(*opts, '|'));
  // The value is a whole number, so writing an option's text here fails.
  if (const Attr* v = a.Get("value")) d->SetValueWithoutNotify(a.Int(*v));
  d->SetInteractable(a.Bool("interactable", true));
  return e;
}

/// The knob that a slider or a scroll bar drags: a part named Handle in the heading colour. It takes no touch of
/// its own; the control under it does.
template <class Dragged>
void AddKnob(Object& o, const Placement& p, Dragged& control) {
  Object* handle = AddPart(o, "Handle", p);
  auto* knob = Add<Image>(*handle);
  knob->color = ThemeColor("heading", 0xd9b36c);
  knob->raycast_target = false;
  // The template needs only `handle` and `target` fields, which is what lets the slider and the
  // scroll bar share it.
  control.handle = handle;
  control.target = knob;
}

Element MakeSlider(Object& o, Attrs& a) {
  Element e;
  auto* hit = Add<Image>(o);  // the whole control takes the pointer
  hit->color = Color::Clear();
  auto* s = Add<Slider>(o);
  s->vertical = a.Bool("vertical", false);
  // A slider without a knob that the player cannot move is a gauge: it only shows its value, and taps go
  // through it to what lies below.
  const bool knob = a.Bool("knob", true);
  const float thickness = a.Num("track-width").value_or(16);
  Placement tp;
  // The track runs the full length of the slider and is centred across it: a horizontal slider 300
  // wide and 60 high gets a track of 300 by 16 by default.
  tp.anchor_min = s->vertical ? Vec2{0.5f, 0} : Vec2{0, 0.5f};
  tp.anchor_max = s->vertical ? Vec2{0.5f, 1} : Vec2{1, 0.5f};
  tp.size = s->vertical ? Vec2{thickness, 0} : Vec2{0, thickness};
  Object* track = AddPart(o, "Track", tp);
  auto* track_img = Add<Image>(*track);
  track_img->color = a.ColorAttr("track-color").value_or(ThemeColor("button", 0x2b3442));
  track_img->raycast_target = false;
  // Only a horizontal slider has a fill; `fill-color` on a vertical one is not read.
  if (!s->vertical) {
    auto* fill = Add<Image>(*AddPart(*track, "Fill", StretchPlacement()));
    fill->color = a.ColorAttr("fill-color").value_or(ThemeColor("chosen", 0xa8402f));
    fill->raycast_target = false;
    s->fill_image = fill;
  }
  if (knob) {
    Placement hp;
    // The knob is anchored at the low end, left or bottom. It is 40 units long along the track and
    // as wide across as the whole control, not just the track.
    hp.anchor_min = {0, 0};
    hp.anchor_max = s->vertical ? Vec2{1, 0} : Vec2{0, 1};
    hp.size = s->vertical ? Vec2{0, 40} : Vec2{40, 0};
    AddKnob(o, hp, *s);
  }
  if (auto v = a.Num("min")) s->min = *v;
  if (auto v = a.Num("max")) s->max = *v;
  s->whole_numbers = a.Bool("whole", false);
  // Comes after `min` and `max` because the fallback is the minimum: min="5" with no value starts
  // at 5.
  s->SetValueWithoutNotify(a.Num("value").value_or(s->min));
  s->SetInteractable(a.Bool("interactable", true));
  // Both conditions count: a slider without a knob that is still interactable goes on taking the
  // pointer.
  if (!knob && !s->interactable()) hit->raycast_target = false;
  // The track is the main graphic, so a `color` attribute lands on it and replaces `track-color`;
  // the clear hit area stays clear.
  e.graphic = track_img;
  return e;
}

Element MakeScrollBar(Object& o, Attrs& a) {
  Element e;
  // The whole rectangle takes the finger, but what shows is a narrow groove down its middle, darker than the
  // panel it sits on, with the handle inside it: the reach shows without a slab standing beside the text.
  auto* hit = Add<Image>(o);
  // Clear but still a pointer target, as raycast_target is left alone here.
  hit->color = Color::Clear();
  auto* bar = Add<ScrollBar>(o);
  bar->vertical = a.Bool("vertical", true);
  const float thickness = a.Num("track-width").value_or(24);
  Placement across;
  // Full length along the bar and `track-width` across it, centred. The groove and the handle
  // share this placement, so the handle begins exactly over the groove.
  across.anchor_min = bar->vertical ? Vec2{0.5f, 0} : Vec2{0, 0.5f};
  across.anchor_max = bar->vertical ? Vec2{0.5f, 1} : Vec2{1, 0.5f};
  across.size = bar->vertical ? Vec2{thickness, 0} : Vec2{0, thickness};
  auto* groove = Add<Image>(*AddPart(o, "Groove", across));
  groove->color = ThemeColor("field", 0x10141b);
  groove->edge = ThemeColor("button_edge", 0x566173);
  groove->edge_width = 2;
  groove->raycast_target = false;
  AddKnob(o, across, *bar);
  // `size` goes to the bar here, not to a font as in the makers that have text.
  if (auto v = a.Num("size")) bar->SetSize(*v);
  if (auto v = a.Num("value")) bar->SetValueWithoutNotify(*v);
  bar->SetInteractable(a.Bool("interactable", true));
  // Unlike the slider, the main graphic is the clear hit area, so `raycast` switches the pointer
  // for the whole rectangle and `color` would fill it.
  e.graphic = hit;
  return e;
}

Element MakeScroll(Object& o, Attrs& a, std::vector<ScrollBarLink>& bar_links) {
  Element e;
  auto* view = Add<ScrollView>(o);
  view->color = Color::Clear();  // takes the pointer between the rows
  view->vertical = a.Bool("vertical", true);
  view->horizontal = a.Bool("horizontal", false);
  if (auto w = a.Num("wheel-step")) view->wheel_step = *w;
  // `vertical` defaults to true, so sideways content needs horizontal="true" and vertical="false".
  // A view that scrolls both ways is laid out downwards.
  const bool sideways = view->horizontal && !view->vertical;
  Placement cp;
  // The content fills the view across the scroll direction and starts with no length along it. Its
  // pivot is on the starting edge, top or left, so as it grows that edge stays put and the far end
  // moves.
  cp.anchor_min = sideways ? Vec2{0, 0} : Vec2{0, 1};
  cp.anchor_max = sideways ? Vec2{0, 1} : Vec2{1, 1};
  cp.pivot = sideways ? Vec2{0, 0.5f} : Vec2{0.5f, 1};
  cp.size = {0, 0};
  Object* content = AddPart(o, "Content", cp);
  view->content = content;
  // The fourth word, none, leaves the content without a container.
  constexpr Container::Kind kKinds[] = {Container::Kind::Column, Container::Kind::Row, Container::Kind::Grid};
  // Without `layout` the kind follows the direction: 1 is Row for sideways content, 0 is Column
  // otherwise. "none" gives 3, past the end of kKinds, so the size check below skips the
  // container.
  const std::size_t kind = a.Keyword("layout", {"column", "row", "grid", "none"}).value_or(sideways ? 1 : 0);
  if (kind < std::size(kKinds)) {
    auto* box = Add<Container>(*content);
    box->kind = kKinds[kind];
    // Set before ApplyContainer, which uses the current value as its fallback, so fit="false" can
    // still turn it off.
    box->fit = true;
    ApplyContainer(*box, a);
  }
  // The scroll bar is a <scrollbar> of its own, anywhere in the file, named here; it is found once the file
  // is built.
  if (const Attr* bar = a.Get("scrollbar"))
    bar_links.push_back({view, std::string(TrimBlanks(bar->value)), bar->where});
  e.graphic = view;
  e.inner = content;
  return e;
}

Element MakeInput(Object& o, Attrs& a) {
  Element e;
  auto* face = Add<Image>(o);
  face->color = ThemeColor("field", 0x10141b);
  face->edge = ThemeColor("button_edge", 0x566173);
  face->edge_width = 2;
  auto* field = Add<InputField>(o);
  // Read once and captured by the lambda, so the placeholder and the typed text get the same font
  // size.
  const std::optional<float> size = a.Num("size");
  const auto make_text = [&](const char* name, Color c) {
    // Both texts fill the same rectangle, 20 units in from the left and right, so the placeholder
    // stands exactly where typing begins.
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
  // Both texts and the limit are in place by now, so the starting value goes into a complete
  // field.
  if (const std::string* v = a.Str("value")) field->SetText(*v);
  field->SetInteractable(a.Bool("interactable", true));
  e.graphic = face;
  e.label = &field->text_view->object();
  return e;
}

}  // namespace

Placement StretchPlacement(float inset_x, float inset_y) {
  Placement p;
  p.anchor_min = {0, 0};
  p.anchor_max = {1, 1};
  // On stretched anchors the size is added to the parent's, so an inset is a negative size taken
  // twice, once for each side: an inset of 12 gives -24, and a parent 200 wide yields a part 176
  // wide.
  p.size = {-2 * inset_x, -2 * inset_y};
  return p;
}

// The part belongs to its parent's tree; the returned pointer is for setting it up.
Object* AddPart(Object& parent, std::string name, const Placement& p) {
  Object* o = parent.AddChild(std::move(name));
  o->SetPlacement(p);
  return o;
}

// Later steps rely on earlier ones: the anchors settle which axes stretch, and that settles the
// default size and whether a style's size counts.
void ApplyPlacement(Object& o, Attrs& a) {
  Placement p;
  // A screen fills the window; everything else sits at the centre of its parent unless anchored.
  const std::string_view fallback = a.tag() == "screen" ? "stretch" : "center";
  const AnchorPreset* preset = nullptr;
  for (const auto& k : kAnchors)
    if (fallback == k.name) preset = &k;
  const Attr* anchor_attr = a.Get("anchor");
  if (const Attr* an = anchor_attr) {
    const std::string_view v = TrimBlanks(an->value);
    // Drops the fallback, so that a null preset after the search means the value is no known word.
    preset = nullptr;
    for (const auto& k : kAnchors)
      if (v == k.name) preset = &k;
    if (!preset) {
      // Four numbers are read as min x, min y, max x, max y: "0 0 1 0.5" spans the lower half of
      // the parent. The pivot then keeps the Placement default, as no preset supplies one.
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
  // Comes after the preset so that it replaces the preset's pivot: anchor="top" with pivot="0.5
  // 0.5" puts the element's centre on the parent's top edge.
  if (const Attr* pv = a.Get("pivot")) p.pivot = a.Pair(*pv);
  if (auto x = a.Num("x")) p.position.x = *x;
  if (auto y = a.Num("y")) p.position.y = *y;
  // Along an axis that the element's own anchor stretches, a width or height from a style does not count: the
  // style meant the element at a size of its own, and the stretched element is as wide as its parent plus w.
  const bool stretch_x = p.anchor_min.x != p.anchor_max.x, stretch_y = p.anchor_min.y != p.anchor_max.y;
  // True only for an anchor written on the element or its include. When the anchor comes from a
  // style too, a style's size is taken to belong with it and counts.
  const bool own_anchor = anchor_attr && anchor_attr->own;
  // Without `w` or `h`, a stretched axis matches its anchors exactly and a fixed one gets 100
  // units.
  p.size = {stretch_x ? 0.f : 100.f, stretch_y ? 0.f : 100.f};
  // With a style's w="400" and the element's own anchor="stretch-x", the width stays 0 and the
  // element is as wide as its parent. An own w="-40" does count, making it 40 narrower. The lookup
  // marks `w` used even when it is ignored.
  if (const Attr* w = a.Get("w"); w && (w->own || !own_anchor || !stretch_x)) p.size.x = a.Num(*w);
  if (const Attr* h = a.Get("h"); h && (h->own || !own_anchor || !stretch_y)) p.size.y = a.Num(*h);
  if (const Attr* s = a.Get("scale")) {
    const auto parts = Words(s->value);
    // A single number scales both axes, so "2" means 2 by 2. Anything else goes to Pair, which
    // fails unless there are exactly two numbers.
    if (parts.size() == 1) {
      const float k = a.Num(*s);
      p.scale = {k, k};
    } else {
      p.scale = a.Pair(*s);
    }
  }
  o.SetPlacement(p);
}

// A tag that matches no branch is not an error here: it returns an Element without a graphic,
// which `color` can still supply below.
Element MakeWidgets(Object& o, Attrs& a, const std::string& text, std::vector<ScrollBarLink>& bar_links) {
  const std::string& tag = a.tag();
  Element e;
  if (tag == "screen") {
    // Without a background the screen has no graphic, and draws nothing of its own unless `color`
    // adds a rectangle.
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
    e = MakeImage(o, a);
  } else if (tag == "text") {
    e = MakeText(o, a, text);
  } else if (tag == "button") {
    e = MakeButton(o, a, text);
  } else if (tag == "dropdown") {
    e = MakeDropdown(o, a);
  } else if (tag == "slider") {
    e = MakeSlider(o, a);
  } else if (tag == "scrollbar") {
    e = MakeScrollBar(o, a);
  } else if (tag == "scroll") {
    e = MakeScroll(o, a, bar_links);
  } else if (tag == "input") {
    e = MakeInput(o, a);
  } else if (tag == "mesh") {
    e.graphic = Add<MeshGraphic>(o);
  } else if (tag == "row" || tag == "column" || tag == "grid") {
    auto* box = Add<Container>(o);
    box->kind = tag == "row" ? Container::Kind::Row : tag == "column" ? Container::Kind::Column : Container::Kind::Grid;
    ApplyContainer(*box, a);
  }

  // `color` is the tint of the element's picture; an element without one gets a plain filled rectangle.
  if (tag != "panel") {
    // Runs after the makers, so it replaces the theme colour they chose. Panels are left out
    // because their branch has already used `color` as the fill.
    if (auto c = a.ColorAttr("color")) {
      if (!e.graphic) e.graphic = Add<Image>(o);
      e.graphic->color = *c;
    }
  }
  // Comes after `color`, so a row with a colour has a rectangle for this to act on; a row without
  // one fails here.
  if (const Attr* r = a.Get("raycast")) {
    if (!e.graphic) Fail(r->where, "<" + tag + "> 没有图形，raycast 无处可用");
    e.graphic->raycast_target = a.Bool("raycast", true);
  }
  return e;
}

// Absent and "false" add nothing, "true" adds a collider without listing boxes, and other text is
// read as a list of boxes.
void MakeCollider(Object& o, Attrs& a) {
  const Attr* c = a.Get("collider");
  if (!c) return;
  const std::string_view v = TrimBlanks(c->value);
  if (v == "true") {
    Add<Collider>(o);
  } else if (v != "false") {
    auto* col = Add<Collider>(o);
    // "0 0 10 20; 30 0 10 20" gives two boxes; the pieces are trimmed, so a space after the
    // semicolon does no harm.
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

// Reads the node directly instead of through Attrs, so it rejects unknown attributes itself. The
// clip is built in a local and stored only at the end, so a failure leaves no half-made clip
// behind.
void MakeClip(const Doc& doc, pugi::xml_node node, Object& o) {
  const std::string where = doc.Where(node);
  // The Animator has to be on the object already, so components must be attached before clips are
  // read.
  auto* animator = o.GetComponent<Animator>();
  if (!animator) Fail(where, "<clip> 只能放在带有 Animator 组件的元素里");
  // Takes the place as an argument because a clip and its tracks stand on different lines.
  const auto number = [&](const std::string& at, std::string_view text, const char* what) {
    float v = 0;
    if (!ParseFloat(text, v)) Fail(at, "“" + std::string(text) + "”不是数字（" + what + "）");
    return v;
  };
  AnimationClip clip;
  // Optional, so that length="0" stays apart from no length at all, which falls back to the last
  // key.
  std::optional<float> length;
  for (pugi::xml_attribute a = node.first_attribute(); a; a = a.next_attribute()) {
    const std::string_view n = a.name();
    if (n == "name") {
      clip.name = TrimBlanks(a.value());
    } else if (n == "length") {
      length = number(where, a.value(), "<clip> 的 length");
      if (*length < 0) Fail(where, "<clip> 的 length 不能小于 0");
    } else if (n == "loop") {
      const std::string_view v = TrimBlanks(a.value());
      if (v != "true" && v != "false") Fail(where, "属性“loop”应为 true 或 false，而不是“" + std::string(v) + "”");
      clip.loop = v == "true";
    } else {
      Fail(where, "未知的属性“" + std::string(n) + "”（<clip>）");
    }
  }
  if (clip.name.empty()) Fail(where, "<clip> 需要 name 属性");
  // Names are kept unique within one animator.
  for (const AnimationClip& other : animator->clips)
    if (other.name == clip.name) Fail(where, "动画“" + clip.name + "”重复");
  constexpr std::pair<const char*, AnimatedProperty> kProperties[] = {{"x", AnimatedProperty::X},
                                                                      {"y", AnimatedProperty::Y},
                                                                      {"scale-x", AnimatedProperty::ScaleX},
                                                                      {"scale-y", AnimatedProperty::ScaleY},
                                                                      {"scale", AnimatedProperty::Scale},
                                                                      {"alpha", AnimatedProperty::Alpha}};
  // The latest key time over all the tracks so far; 0 for a clip without tracks.
  float last = 0;
  for (pugi::xml_node c = node.first_child(); c; c = c.next_sibling()) {
    const std::string at = doc.Where(c);
    // Indentation between the tracks is text too, so only text that is not blank fails.
    if (c.type() == pugi::node_pcdata && !TrimBlanks(c.value()).empty()) Fail(where, "<clip> 不能含文字");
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
        const std::string_view v = TrimBlanks(a.value());
        for (const auto& [name, property] : kProperties)
          if (v == name) track.property = property, has_property = true;
        if (!has_property) Fail(at, "未知的动画属性“" + std::string(v) + "”");
      } else if (n == "child") {
        track.child = TrimBlanks(a.value());
      } else if (n == "keys") {
        // "0:0 0.5:1 1:0" gives three keys. Splitting is on blanks, so "0.5: 1" breaks into two
        // words and fails on the empty value after the colon.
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
    // Checked before the keys are moved into the curve, so LastTime below is asked only of a curve
    // with a key.
    if (keys.empty()) Fail(at, "<track> 需要 keys 属性");
    track.curve = AnimationCurve(std::move(keys));
    last = std::max(last, track.curve.LastTime());
    clip.tracks.push_back(std::move(track));
  }
  // Tracks ending at 0.5 and 1.2 make a clip 1.2 long; a written `length` wins whether it is
  // shorter or longer.
  clip.length = length.value_or(last);
  animator->clips.push_back(std::move(clip));
}

}  // namespace xh::layout
