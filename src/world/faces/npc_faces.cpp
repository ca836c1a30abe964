/*
 * Searches for the portrait only when the kept handle is empty.
 */
#include "world/faces/npc_faces.h"

namespace xh {

FaceSet* NpcFaces::faceSet() {
  if (!kept_) kept_ = FaceSet::GetFaceSet();
  return kept_.get();
}

}  // namespace xh
