#include "story/register.h"

#include "platform/scene/type_info.h"
#include "story/engine/story_manager.h"
#include "story/engine/story_panels.h"

namespace xh {

void RegisterStoryTypes() {
  // The story engine.
  TypeRegistry::Register<StoryManager>("StoryManager");
  TypeRegistry::Register<StoryPanel>("StoryPanel");
  TypeRegistry::Register<OptionPanel>("OptionPanel");
  // The scene screen and world travel.
}

}  // namespace xh
