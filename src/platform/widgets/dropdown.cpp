/*
 * Open builds the list afresh as a subtree under the top screen's root, and Close destroys it, so
 * the list counts as open for as long as `list_` points to something. The options are descendants
 * of the cover that spans the screen, so destroying the cover removes the whole list. A tap on an
 * option closes the list and goes through SetValue, which raises onValueChanged;
 * SetValueWithoutNotify and SetOptions change the state silently.
 */
#include "platform/widgets/dropdown.h"

#include <algorithm>
#include <functional>

#include "platform/scene/engine.h"
#include "platform/widgets/image.h"
#include "platform/widgets/scroll_view.h"
#include "platform/widgets/theme.h"

namespace xh {
namespace {

constexpr float kMinControl = 88;  // layout units: the least a finger can aim at
constexpr float kOptionText = 32;

Placement Stretched(Vec2 size = {0, 0}) {
  Placement p;
  p.anchor_min = {0, 0};
  p.anchor_max = {1, 1};
  p.size = size;
  return p;
}

Color ThemeColor(std::string_view name, Color fallback) { return Theme::Find(name).value_or(fallback); }

// The transparent cover under an open list: a tap on it, outside the options, closes the list.
class ListCover : public Component, public PointerClickHandler {
 public:
  std::function<void()> on_tap;
  void OnPointerClick(PointerEvent&) override {
    if (on_tap) on_tap();
  }
};

}  // namespace

void Dropdown::Awake() {
  Button::Awake();
  RefreshCaption();
}

void Dropdown::SetValue(int v) {
  if (v == value_) return;
  SetValueWithoutNotify(v);
  onValueChanged(value_);
}

void Dropdown::SetValueWithoutNotify(int v) {
  if (v == value_) return;
  value_ = v;
  RefreshCaption();
  // Option colours are picked only in Open, so an open list has to be rebuilt to mark another
  // choice.
  if (IsOpen()) {  // show the new choice in the open list
    Close();
    Open();
  }
}

void Dropdown::SetOptions(std::vector<std::string> opts) {
  options = std::move(opts);
  // The buttons of an open list carry indices into the old options. `value_` stays as it was, even
  // if it now lies outside them.
  Close();
  RefreshCaption();
}

void Dropdown::RefreshCaption() {
  if (Text* t = caption.get())
    t->SetText(value_ >= 0 && size_t(value_) < options.size() ? options[size_t(value_)] : std::string());
}

void Dropdown::OnPointerClick(PointerEvent& e) {
  if (!interactable() || !enabled()) return;
  Button::OnPointerClick(e);
  if (IsOpen())
    Close();
  else
    Open();
}

void Dropdown::Open() {
  if (IsOpen() || !Engine::Running()) return;
  Screen* top = Engine::Get().TopScreen();
  if (!top) return;
  Object& root = top->root();

  Object* cover = root.AddChild("DropdownList");
  cover->SetPlacement(Stretched());
  list_ = Handle<Object>(cover);
  cover->AddComponent<Image>()->color = Color::Clear();
  // The callbacks hold a handle and test it, as the dropdown may be gone when the tap comes.
  Handle<Dropdown> self(this);
  cover->AddComponent<ListCover>()->on_tap = [self] {
    if (self) self->Close();
  };

  // The column of options, in layout units, beside the caption and inside the screen.
  const Rect at = object().WorldRect();
  const Rect screen = root.WorldRect();
  const float w = std::max(at.w, kMinControl), h = std::max(at.h, kMinControl);
  // A list taller than the screen scrolls inside a column as tall as the screen.
  const float content_height = h * float(options.size());
  const bool scrolls = content_height > screen.h;
  const float total = scrolls ? screen.h : content_height;
  // With y up, a screen from 0 to 1000 and a caption from 300 to 388, five options of 88 need 440:
  // 300 is free below and 612 above, so the list starts at 388 and goes up.
  const float room_below = at.y - screen.y, room_above = screen.Top() - at.Top();
  float bottom = total <= room_below || room_below >= room_above ? at.y - total : at.Top();
  // Slides the list back inside the screen, over the caption if need be: eight options (704) in
  // the same place would start at 296 instead of 388.
  bottom = std::max(screen.y, std::min(bottom, screen.Top() - total));
  // The inner max keeps the upper bound from falling below the lower one, which std::clamp does
  // not allow, when the list is wider than the screen.
  const float left = std::clamp(at.x, screen.x, std::max(screen.x, screen.Right() - w));

  Object* column = cover->AddChild("Options");
  Placement p;
  p.anchor_min = p.anchor_max = p.pivot = {0, 0};
  p.size = {w, total};
  column->SetPlacement(p);
  column->SetWorldPosition({left, bottom});
  Object* holder = column;
  ScrollView* scroller = nullptr;
  if (scrolls) {
    scroller = column->AddComponent<ScrollView>();
    Placement cp;
    cp.anchor_min = {0, 1};
    cp.anchor_max = {1, 1};
    cp.pivot = {0.5f, 1};
    cp.size = {0, content_height};
    holder = column->AddChild("Content");
    holder->SetPlacement(cp);
    scroller->content = holder;
  }

  const Color fill = ThemeColor("button", Color::Black()), chosen = ThemeColor("chosen", Color::White());
  const Color edge = ThemeColor("button_edge", Color::White());
  for (size_t i = 0; i < options.size(); ++i) {
    Object* option = holder->AddChild("Option" + std::to_string(i));
    Placement op;
    op.anchor_min = {0, 1};
    op.anchor_max = {1, 1};
    op.pivot = {0.5f, 1};
    // Options hang from the top of the holder: at a height of 88, option 2 starts 176 below it.
    op.position = {0, -h * float(i)};
    op.size = {0, h};
    option->SetPlacement(op);
    auto* image = option->AddComponent<Image>();
    image->color = int(i) == value_ ? chosen : fill;
    image->edge = edge;
    image->edge_width = 2;
    option->AddComponent<Button>()->onClick.Add([self, i] {
      if (!self) return;
      // Closed before the value is set, because SetValueWithoutNotify reopens a list that it finds
      // open.
      self->Close();
      self->SetValue(int(i));
    });

    Object* label = option->AddChild("Label");
    label->SetPlacement(Stretched({-32, 0}));
    auto* text = label->AddComponent<Text>();
    text->font_size = kOptionText;
    text->wrap = false;
    text->best_fit = true;
    // Lets the pointer through to the option's own image and button.
    text->raycast_target = false;
    text->SetText(options[i]);
  }
  if (scroller && value_ >= 0 && size_t(value_) < options.size())
    scroller->ScrollIntoView(*holder->Child(size_t(value_)));
}

void Dropdown::Close() {
  if (Object* list = list_.get()) Engine::Destroy(list);
  list_ = nullptr;
}

// The list hangs under the screen's root and not under the dropdown, so it would outlive a
// disabled dropdown.
void Dropdown::OnDisable() { Close(); }

void Dropdown::OnDestroy() { Close(); }

}  // namespace xh
