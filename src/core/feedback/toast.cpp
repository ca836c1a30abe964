/*
 * Looks up the anchor object and the floating-text layer anew on each call, keeping neither, so a
 * toast lands on whichever screen is current.
 */
#include "core/feedback/toast.h"

#include <string>

#include "platform/io/log.h"
#include "platform/scene/engine.h"
#include "platform/widgets/theme.h"

namespace xh {

void Toast(std::string_view text, std::string_view colour, TextHudType kind) {
  Object* pot = Engine::Get().Find("MessagePot");
  if (!TextHud::Instance || !pot) {
    log::Debugf("无处显示的提示：{}", text);
    return;
  }
  TextHud::Instance->Show(std::string(text), pot->WorldPosition(), 3, Theme::Get(colour), kind);
}

}  // namespace xh
