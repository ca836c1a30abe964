// Lists on the scene screen and the world map are rebuilt from scratch at every refresh: the old entries go
// (Engine::DestroyChildren) before the new copies are made. An entry is a copy of a button whose first child
// carries its label.
#pragma once

#include <stdexcept>

#include "platform/widgets/button.h"
#include "platform/widgets/text.h"

namespace xh {

/// The text of an object's first child, or null when it has none.
inline Text* FirstChildText(Object& o) {
  Object* first = o.Child(0);
  return first ? first->GetComponent<Text>() : nullptr;
}

/// The label of a list entry, which a layout must give it.
inline Text& EntryLabel(Object& entry) {
  Text* label = FirstChildText(entry);
  if (!label) throw std::runtime_error("列表按钮“" + entry.name() + "”的第一个子元素不是文字");
  return *label;
}

/// The button of a list entry, which its template must carry.
inline Button& EntryButton(Object& entry) {
  auto* b = entry.GetComponent<Button>();
  if (!b) throw std::runtime_error("列表按钮模板上没有按钮");
  return *b;
}

}  // namespace xh
