// The portrait: eleven picture layers that draw a face array, tinted by its skin and hair colours. Every panel
// that shows a person holds one; one more sits hidden on the screen object named "Face", where the simulation
// and the item effects find it to roll and value faces. The layers stack as the portrait's layout orders them.
#pragma once

#include <vector>

#include "core/records/people.h"
#include "platform/scene/type_info.h"
#include "platform/widgets/image.h"
#include "world/faces/face_array.h"

namespace xh {

class FaceSet : public Component {
 public:
  Handle<Image> Eye1, Eye2, Mouse, Eyebrow, Ear1, Ear2, Hair1, Hair2_1, Hair2_2, Clothes, Skin;
  /// The picture and colour lists, `RaceToSign` among them: the same for every portrait.
  const FaceLists* Lists = &FaceLists::Game();

  void SetFace(const std::vector<int>& faces, int sex);
  /// The form that the portrait panels use.
  void SetFace(const NpcInfo& npcInfo) { SetFace(npcInfo.Faces, npcInfo.Sex); }
  /// A new random face for a sex and a base race id.
  std::vector<int> GetRandomFaceIndexs(int sex, int raceId) const {
    return xh::GetRandomFaceIndexs(*Lists, sex, raceId);
  }
  /// Reads nothing of the portrait: the rule of the face array alone.
  int GetFaceValue(const NpcInfo& npcInfo) const { return xh::GetFaceValue(npcInfo.Faces); }
  /// The ear sign for a new base race.
  void ChangeRace(NpcInfo& npcInfo, int raceid) const { xh::ChangeRace(*Lists, npcInfo, raceid); }

  /// The portrait on the first object named "Face" among all loaded objects, hidden ones included; null when
  /// there is none. Nothing is cached, so a screen change never leaves it stale.
  static FaceSet* GetFaceSet();

  static void Describe(TypeBuilder<FaceSet>& t);

 private:
  Handle<Image>& Layer(FaceLayer layer);
};

}  // namespace xh
