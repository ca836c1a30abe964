#include "story/register.h"

#include "platform/scene/type_info.h"

namespace xh {

void RegisterStoryTypes() {
  // The story engine.
  // The scene screen and world travel.
}

}  // namespace xh
