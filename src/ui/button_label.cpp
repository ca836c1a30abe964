/*
 * Recolours the Text components on the button's direct children; texts nested deeper keep their
 * colour.
 */
#include "ui/button_label.h"

#include "platform/widgets/text.h"
#include "platform/widgets/theme.h"

namespace xh {

void ColourLabel(Button& button, const char* colour) {
  for (auto& child : button.object().children())
    if (auto* label = child->GetComponent<Text>()) label->SetColor(Theme::Get(colour));
}

}  // namespace xh
