// A screen for trying the portraits out: a row of random people of both sexes and every base race, with a
// fresh draw, the face editor on the first of them, and that person's life record with an entry of every
// kind. It stands on its own, with its people and places, so that it opens before any game is loaded.
#pragma once

#include <memory>
#include <vector>

#include "platform/scene/type_info.h"
#include "platform/widgets/text.h"
#include "world/faces/face_set.h"
#include "world/life/life_record.h"

namespace xh {

class PortraitGallery : public Component {
 public:
  std::vector<Handle<FaceSet>> Portraits;
  std::vector<Handle<Text>> Captions;

  void Start() override { OnClick_Reroll(); }
  /// Draws the first person again once the editor has closed on it.
  void Update() override;
  /// New random faces for everybody.
  void OnClick_Reroll();
  /// The face editor on the first person; its OK shows in the first portrait.
  void OnClick_Edit();
  /// The first person's life record.
  void OnClick_Record();
  /// Shows every person's face again (after the editor closed).
  void Redraw();

  static void Describe(TypeBuilder<PortraitGallery>& t);

 private:
  LifeRecordNames Names() const;
  std::vector<std::shared_ptr<NpcInfo>> people_;
  bool editing_ = false;
};

}  // namespace xh
