// A one-line text field. A tap focuses it and turns the input method on; composition shows underlined at the
// caret, typed and pasted text is inserted there, and the field keeps at most `character_limit` characters.
// Ctrl+V or a long press pastes the first line of the clipboard. Return, or a press elsewhere, ends editing.
//
// The text view shows one line (its wrapping is turned off), clipped to the field. What the player types is
// shown as typed: the field turns the text view's colour tags off (Text::rich), so "<color=red>" in a name
// reads as those characters. Code that puts a typed text inside a tagged one (a name in a story line) passes
// it through EscapeColorTags first.
#pragma once

#include <string>

#include "platform/scene/event.h"
#include "platform/scene/input.h"
#include "platform/widgets/button.h"
#include "platform/widgets/text.h"

namespace xh {

class InputField : public Selectable, public PointerClickHandler, public TextInputHandler {
 public:
  Handle<Text> text_view;
  Handle<Text> placeholder;
  int character_limit = 0;  // 0: none
  Event<std::string> onValueChanged;
  Event<std::string> onEndEdit;

  const std::string& text() const { return text_; }
  /// Replaces the text (control characters dropped, cut to the limit) without raising onValueChanged.
  void SetText(std::string utf8);
  /// Whether the field is being edited: tapped, and not yet ended.
  bool Focused() const;
  const std::string& composition() const { return composition_; }

  /// What is typed stays inside the field.
  bool Clips() const override { return true; }
  void Awake() override;
  void Start() override;
  void Update() override;
  void OnDisable() override;
  void OnDestroy() override;
  void OnPointerDown(PointerEvent& e) override;
  void OnPointerUp(PointerEvent& e) override;
  void OnPointerClick(PointerEvent& e) override;
  void OnTextInput(std::string_view utf8) override;
  void OnTextEditing(std::string_view composition, int cursor) override;
  void OnKey(std::string_view key, bool ctrl) override;
  void OnFocusLost() override;

 private:
  void BeginEdit();
  void EndEdit();
  void Paste();
  void Insert(std::string_view utf8);
  void Replace(std::u32string text, size_t caret);
  void Show();
  Rect PixelRect() const;
  std::string text_, composition_;
  size_t caret_ = 0;            // in characters
  int composition_cursor_ = 0;  // in characters of the composition
  bool editing_ = false;
  bool holding_ = false;  // a press that may become a long press
  double held_since_ = 0;
  Vec2 held_at_;
};

}  // namespace xh
