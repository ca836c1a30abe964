// The face operations that the simulation component offers to the rest of the game: it keeps the portrait on
// the object "Face" and finds it again after a screen change, values faces, words a face value for the person
// panels, and gives a person the ear of a new base race. `NpcManager` holds one of these and forwards its
// `faceSet`, `GetFaceValue`, `GetFaceValueToEvaluate` and `ChangeRace_FaceSet` to it.
#pragma once

#include <string>

#include "world/faces/face_set.h"

namespace xh {

class NpcFaces {
 public:
  /// The kept portrait; when none is kept, or it went with its screen, the first one on an object named
  /// "Face" (hidden ones included), kept from then on. Null when no loaded screen has one.
  FaceSet* faceSet();

  /// The face value of the person's face array. It needs nothing of the portrait, so it holds on screens
  /// without one too.
  int GetFaceValue(const NpcInfo& npcInfo) const { return xh::GetFaceValue(npcInfo.Faces); }
  static std::string GetFaceValueToEvaluate(int facevalue) { return xh::GetFaceValueToEvaluate(facevalue); }
  /// The ear sign for the new base race (the race item effect calls this after the race itself changed).
  void ChangeRace_FaceSet(NpcInfo& npcInfo, int raceid) const { xh::ChangeRace(FaceLists::Game(), npcInfo, raceid); }

 private:
  Handle<FaceSet> kept_;
};

}  // namespace xh
