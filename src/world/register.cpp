/*
 * Ties five component classes to the exact strings under which the type registry finds them, so
 * RegisterWorldTypes has to run before anything looks one up by name.
 */
#include "world/register.h"

#include "world/faces/face_panel.h"
#include "world/faces/face_set.h"
#include "world/faces/portrait_gallery.h"
#include "world/life/experience_panel.h"
#include "world/sim/npc_manager.h"

namespace xh {

void RegisterWorldTypes() {
  TypeRegistry::Register<FaceSet>("FaceSet");
  TypeRegistry::Register<FacePanel>("FacePanel");
  TypeRegistry::Register<ExperiencePanel>("ExperiencePanel");
  TypeRegistry::Register<PortraitGallery>("PortraitGallery");
  TypeRegistry::Register<NpcManager>("NpcManager");
}

}  // namespace xh
