/*
 * Stores the text as UTF-8 but edits it as decoded code points, so the caret counts characters and
 * not bytes. Typed and pasted text goes through Insert, which filters and limits it, and then
 * Replace, which stores it, redraws and raises onValueChanged; deletions go straight to Replace.
 * An unfinished composition is kept apart from the text, and Show splices it in for display only.
 * BeginEdit and EndEdit bracket the use of the input method, and text and keys that arrive outside
 * that span are ignored.
 */
#include "platform/widgets/input_field.h"

#include <algorithm>
#include <cmath>

#include "platform/scene/engine.h"
#include "platform/scene/time.h"
#include "platform/widgets/utf8.h"

namespace xh {
namespace {

// Seconds a still press must be held to paste.
constexpr double kLongPress = 0.8;

// What a one-line field keeps of typed or pasted text: no control characters, no line breaks, no bad bytes.
std::u32string Clean(std::string_view utf8) {
  std::u32string out;
  for (char32_t c : utf8::Decode(utf8)) {
    // Characters are dropped and not replaced by blanks: "a", a tab and "b" give "ab".
    if (c < 0x20 || c == 0x7F || (c >= 0x80 && c <= 0x9F)) continue;
    if (c == 0x2028 || c == 0x2029 || c == utf8::kReplacement) continue;
    out.push_back(c);
  }
  return out;
}

bool IsKey(std::string_view key, std::string_view name) {
  return key.size() == name.size() && std::equal(key.begin(), key.end(), name.begin(), [](char a, char b) {
           return (a >= 'A' && a <= 'Z' ? a - 'A' + 'a' : a) == (b >= 'A' && b <= 'Z' ? b - 'A' + 'a' : b);
         });
}

}  // namespace

void InputField::Awake() {
  Selectable::Awake();
  Show();
}

// A field made in code is bound after its creation: by its start, its parts are.
void InputField::Start() { Show(); }

bool InputField::Focused() const { return editing_; }

void InputField::SetText(std::string utf8) {
  std::u32string t = Clean(utf8);
  // Cut after cleaning, so that dropped characters do not count against the limit.
  if (character_limit > 0 && t.size() > size_t(character_limit)) t.resize(size_t(character_limit));
  text_ = utf8::Encode(t);
  caret_ = t.size();
  Show();
}

void InputField::BeginEdit() {
  if (editing_ || !Engine::Running()) return;
  editing_ = true;
  caret_ = utf8::Decode(text_).size();
  composition_.clear();
  composition_cursor_ = 0;
  Engine::Get().backend().SetTextInput(true, PixelRect());
  Show();
}

void InputField::EndEdit() {
  // Losing the focus and an explicit end can both lead here for the same edit. The flag is cleared
  // before anything else, so the second call does nothing and onEndEdit is raised once. An
  // unfinished composition is discarded.
  if (!editing_) return;
  editing_ = false;
  composition_.clear();
  composition_cursor_ = 0;
  if (Engine::Running()) Engine::Get().backend().SetTextInput(false, {});
  Show();
  onEndEdit(text_);
}

Rect InputField::PixelRect() const {
  // Window pixels, y down, from the top-left corner: where the input method places its window.
  Engine& engine = Engine::Get();
  // Two converted points give the scale and the flip of y. If pixel (0, 0) is layout (0, 1000) and
  // pixel (1, 1) is (0.5, 999.5), a field at x 100 with its top at 800 lands on pixel (200, 400).
  const Vec2 origin = engine.PixelToLayout({0, 0}), unit = engine.PixelToLayout({1, 1});
  const float kx = unit.x - origin.x, ky = origin.y - unit.y;  // layout units per pixel
  if (kx <= 0 || ky <= 0) return {};
  const Rect r = object().WorldRect();
  return {(r.x - origin.x) / kx, (origin.y - r.Top()) / ky, r.w / kx, r.h / ky};
}

void InputField::OnPointerDown(PointerEvent& e) {
  Selectable::OnPointerDown(e);
  holding_ = interactable() && enabled();
  held_since_ = Time::realtimeSinceStartup();
  held_at_ = e.position;
}

void InputField::OnPointerUp(PointerEvent& e) {
  Selectable::OnPointerUp(e);
  holding_ = false;
}

void InputField::OnPointerClick(PointerEvent&) {
  if (!interactable() || !enabled()) return;
  // The focus moves before editing begins: Update ends the editing of a field without focus, and a
  // field that loses it turns the input method off, which must not come after this one turns it
  // on.
  Engine::Get().events().SetFocus(&object());
  BeginEdit();
}

void InputField::Update() {
  Selectable::Update();
  // Focus can move without a call here (a press elsewhere is delivered to the other object first).
  if (editing_ && Engine::Get().events().focused() != &object()) EndEdit();
  if (!holding_) return;
  const Vec2 d = Input::mousePosition() - held_at_;
  if (!Input::GetMouseButton(0) || std::hypot(d.x, d.y) > EventSystem::kDragThreshold) {
    holding_ = false;
  } else if (Time::realtimeSinceStartup() - held_since_ >= kLongPress) {
    // Cleared first, so one press pastes once however long it lasts.
    holding_ = false;
    Engine::Get().events().SetFocus(&object());
    BeginEdit();
    Paste();
  } else {
    // A still press brings no new input, so each frame asks for the next until the time is up.
    Engine::Get().WantFrame();
  }
}

void InputField::OnFocusLost() { EndEdit(); }

void InputField::OnDisable() {
  holding_ = false;
  if (!editing_) return;
  if (Engine::Running() && Engine::Get().events().focused() == &object()) Engine::Get().events().SetFocus(nullptr);
  EndEdit();
}

void InputField::OnDestroy() {
  // Leaves no input method running for a field that is gone; its end of editing is not raised.
  if (editing_ && Engine::Running()) Engine::Get().backend().SetTextInput(false, {});
  editing_ = false;
}

void InputField::OnTextInput(std::string_view utf8) {
  if (!editing_) return;
  // The committed text takes the place of the composition, which must be gone before Insert
  // redraws or both would show.
  composition_.clear();
  composition_cursor_ = 0;
  Insert(utf8);
  // Insert does not redraw when nothing is left to add, yet the cleared composition still has to
  // vanish.
  Show();
}

void InputField::OnTextEditing(std::string_view composition, int cursor) {
  if (!editing_) return;
  const std::u32string c = Clean(composition);
  composition_ = utf8::Encode(c);
  // Cleaning may have shortened the composition, so the cursor is held to what is left.
  composition_cursor_ = std::clamp(cursor, 0, int(c.size()));
  Show();
}

void InputField::OnKey(std::string_view key, bool ctrl) {
  if (!editing_) return;
  if (IsKey(key, "Return") || IsKey(key, "Keypad Enter")) {
    Engine::Get().events().SetFocus(nullptr);
    EndEdit();
    return;
  }
  if (!composition_.empty()) return;  // the input method is using the keys
  if (ctrl && IsKey(key, "V")) {
    Paste();
    return;
  }
  std::u32string t = utf8::Decode(text_);
  size_t caret = std::min(caret_, t.size());
  if (IsKey(key, "Backspace")) {
    if (caret == 0) return;
    // Steps back first, then erases there: in "abc" with the caret at 2, "b" goes and the caret
    // ends at 1.
    t.erase(--caret, 1);
    Replace(std::move(t), caret);
  } else if (IsKey(key, "Delete")) {
    if (caret == t.size()) return;
    t.erase(caret, 1);
    Replace(std::move(t), caret);
  } else if (IsKey(key, "Left") || IsKey(key, "Right") || IsKey(key, "Home") || IsKey(key, "End")) {
    if (IsKey(key, "Left") && caret > 0) --caret;
    if (IsKey(key, "Right") && caret < t.size()) ++caret;
    if (IsKey(key, "Home")) caret = 0;
    if (IsKey(key, "End")) caret = t.size();
    // Moving the caret leaves the text alone, so this calls Show and not Replace, and
    // onValueChanged is not raised.
    caret_ = caret;
    Show();
  }
}

void InputField::Paste() {
  if (!editing_) return;
  std::string clip = Engine::Get().backend().Clipboard();
  // Cut before Insert cleans the text, since cleaning drops line breaks and would join the lines.
  // Without a line break the whole clip stays; a clip that starts with one pastes nothing.
  clip = clip.substr(0, clip.find_first_of("\r\n"));
  Insert(clip);
}

void InputField::Insert(std::string_view utf8) {
  std::u32string add = Clean(utf8);
  std::u32string t = utf8::Decode(text_);
  if (character_limit > 0) {
    const size_t limit = size_t(character_limit);
    // With a limit of 10 and 8 characters present, 5 new ones are cut to the first 2; a full field
    // takes none.
    add.resize(std::min(add.size(), t.size() < limit ? limit - t.size() : 0));
  }
  if (add.empty()) return;
  const size_t caret = std::min(caret_, t.size());
  t.insert(caret, add);
  Replace(std::move(t), caret + add.size());
}

void InputField::Replace(std::u32string text, size_t caret) {
  text_ = utf8::Encode(text);
  caret_ = caret;
  Show();
  // Raised last, so that a listener reading text() gets the new value. A listener may call
  // SetText, which does not raise this event again.
  onValueChanged(text_);
}

void InputField::Show() {
  const std::u32string t = utf8::Decode(text_);
  const std::u32string c = utf8::Decode(composition_);
  const size_t caret = std::min(caret_, t.size());
  if (Text* view = text_view.get()) {
    view->rich = false;
    view->wrap = false;
    view->SetText(utf8::Encode(t.substr(0, caret) + c + t.substr(caret)));
    // For "ab" with the caret at 1 and the composition "xy" with its cursor at 1, the view shows
    // "axyb", the caret at 2 and the marked range from 1 to 3.
    if (editing_)
      view->SetEditMarks(int(caret) + composition_cursor_, int(caret), int(caret + c.size()));
    else
      view->SetEditMarks(-1);
  }
  if (Text* hint = placeholder.get()) {
    const bool empty = t.empty() && c.empty();
    Object& o = hint->object();
    // Hide the placeholder's own object, unless it shares one with the field or its text.
    if (&o == &object() || (text_view && &o == &text_view->object()))
      hint->SetEnabled(empty);
    else
      o.SetShown(empty);
  }
}

}  // namespace xh
