// A one-line text field. A tap focuses it and turns the input method on; composition shows underlined at the
// caret, typed and pasted text is inserted there, and the field keeps at most `character_limit` characters.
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
  void SetText(std::string utf8);
  bool Focused() const;
  const std::string& composition() const { return composition_; }

  void Awake() override;
  void Update() override;
  void OnPointerClick(PointerEvent& e) override;
  void OnTextInput(std::string_view utf8) override;
  void OnTextEditing(std::string_view composition, int cursor) override;
  void OnKey(std::string_view key, bool ctrl) override;
  void OnFocusLost() override;

 private:
  void Insert(std::string_view utf8);
  void Show();
  std::string text_, composition_;
  size_t caret_ = 0;  // in characters
};

}  // namespace xh
