// A drop-down list: a caption that opens a list of options over the screen; choosing one closes it, and so does
// a tap anywhere else. The list opens below the caption, or above it when there is more room there; a list
// taller than the screen scrolls, opened at the chosen option.
#pragma once

#include <string>
#include <vector>

#include "platform/scene/event.h"
#include "platform/widgets/button.h"
#include "platform/widgets/text.h"

namespace xh {

class Dropdown : public Button {
 public:
  std::vector<std::string> options;
  Handle<Text> caption;
  Event<int> onValueChanged;

  /// The chosen option; one outside the options shows an empty caption.
  int value() const { return value_; }
  void SetValue(int v);
  void SetValueWithoutNotify(int v);
  void SetOptions(std::vector<std::string> opts);
  bool IsOpen() const { return static_cast<bool>(list_); }
  void Open();
  void Close();

  void Awake() override;
  void OnPointerClick(PointerEvent& e) override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  void RefreshCaption();
  int value_ = 0;
  Handle<Object> list_;
};

}  // namespace xh
