/*
 * Turns a face array into pictures and tints in one call to `LookOfFace`, then writes each result
 * to the image widget with the same layer number.
 */
#include "world/faces/face_set.h"

#include "platform/scene/engine.h"

namespace xh {

void FaceSet::Describe(TypeBuilder<FaceSet>& t) {
  t.Ref("Eye1", &FaceSet::Eye1).Ref("Eye2", &FaceSet::Eye2).Ref("Mouse", &FaceSet::Mouse);
  t.Ref("Eyebrow", &FaceSet::Eyebrow).Ref("Ear1", &FaceSet::Ear1).Ref("Ear2", &FaceSet::Ear2);
  t.Ref("Hair1", &FaceSet::Hair1).Ref("Hair2_1", &FaceSet::Hair2_1).Ref("Hair2_2", &FaceSet::Hair2_2);
  t.Ref("Clothes", &FaceSet::Clothes).Ref("Skin", &FaceSet::Skin);
}

// The table must list the fields in the order of `FaceLayer`, since the enum value is the index; a
// swapped pair would put one layer's picture on the other's widget.
Handle<Image>& FaceSet::Layer(FaceLayer layer) {
  Handle<Image>* layers[kFaceLayers] = {&Eye1,  &Eye2,    &Mouse,   &Eyebrow, &Ear1, &Ear2,
                                        &Hair1, &Hair2_1, &Hair2_2, &Clothes, &Skin};
  return *layers[static_cast<int>(layer)];
}

void FaceSet::SetFace(const std::vector<int>& faces, int sex) {
  const FaceLook look = LookOfFace(*Lists, faces, sex);
  for (int i = 0; i < kFaceLayers; ++i) {
    Image& image = *Layer(static_cast<FaceLayer>(i));
    image.SetPicture(look[i].picture);
    image.color = look[i].tint;
    // A layer whose index lies outside its list shows nothing rather than a filled rectangle.
    image.object().SetShown(!look[i].picture.empty());
  }
  Object::Changed();
}

FaceSet* FaceSet::GetFaceSet() {
  // `Engine::Get` is reached only while the engine runs; before that the caller gets null.
  if (!Engine::Running()) return nullptr;
  Object* face = Engine::Get().Find("Face", true);
  return face ? face->GetComponent<FaceSet>() : nullptr;
}

}  // namespace xh
