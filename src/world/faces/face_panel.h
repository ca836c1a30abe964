// The face editor that a story step opens for the player character: eight counters (hair 1, hair 2, eyes,
// eyebrows, mouth, skin colour, clothes, ear sign), each with left and right buttons and its value shown, over
// a live preview. Nothing reaches the person before OK, which stores the face, says "整容成功", closes the
// editor and starts the story that the step named. The counters stop at their ends; they never wrap.
#pragma once

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "core/main_panel_base.h"
#include "platform/widgets/button.h"
#include "platform/widgets/text.h"
#include "world/faces/face_set.h"

namespace xh {

class FacePanel : public Main_PanelBase {
 public:
  static inline Handle<FacePanel> Instance;

  Handle<Button> leftBtn_Hair1, rightBtn_Hair1, leftBtn_Hair2, rightBtn_Hair2, leftBtn_Eyes, rightBtn_Eyes;
  Handle<Button> leftBtn_Eyebrows, rightBtn_Eyebrows, leftBtn_Mouses, rightBtn_Mouses, leftBtn_Skins, rightBtn_Skins;
  Handle<Button> leftBtn_Clothes, rightBtn_Clothes, leftBtn_Ear, rightBtn_Ear;
  Handle<Text> num_Hair1, num_Hair2, num_Eyes, num_Eyebrows, num_Mouses, num_Skins, num_Clothes, num_Ear;
  Handle<FaceSet> faceSet;
  Handle<Button> Ok_Btn;
  Handle<Object> Panel;

  std::shared_ptr<xh::NpcInfo> NpcInfo;
  int raceid = 0;  // the person's base race
  int sex = 0;
  std::string result;  // the story to start after OK

  /// The counters' values, each kept within its limits (`LimitsOf`).
  int num_hair1() const { return Num(FaceCounter::Hair1); }
  int num_hair2() const { return Num(FaceCounter::Hair2); }
  int num_eyes() const { return Num(FaceCounter::Eyes); }
  int num_eyebrows() const { return Num(FaceCounter::Eyebrows); }
  int num_mouses() const { return Num(FaceCounter::Mouses); }
  int num_skins() const { return Num(FaceCounter::Skins); }
  int num_clothes() const { return Num(FaceCounter::Clothes); }
  int num_ear() const { return Num(FaceCounter::Ear); }
  int Num(FaceCounter counter) const { return values_[static_cast<int>(counter)]; }
  /// Clamps the value into the counter's limits and shows it in the counter's number text.
  void SetNum(FaceCounter counter, int value);

  /// Opens the editor on a person; `story` is started after OK.
  void Display(std::shared_ptr<xh::NpcInfo> npcInfo, std::string story);
  /// The same with the base race given rather than read from the race table.
  void Display(std::shared_ptr<xh::NpcInfo> npcInfo, std::string story, int baseRace);
  void Init();
  void Set();
  void OnClick_OkBtn();
  void DonDisplay();

  void OnClikc_leftBtn_Hair1() { Step(FaceCounter::Hair1, -1); }
  void OnClikc_rightBtn_Hair1() { Step(FaceCounter::Hair1, 1); }
  void OnClikc_leftBtn_Hair2() { Step(FaceCounter::Hair2, -1); }
  void OnClikc_rightBtn_Hair2() { Step(FaceCounter::Hair2, 1); }
  void OnClikc_leftBtn_eyes() { Step(FaceCounter::Eyes, -1); }
  void OnClikc_rightBtn_eyes() { Step(FaceCounter::Eyes, 1); }
  void OnClikc_leftBtn_eyebrows() { Step(FaceCounter::Eyebrows, -1); }
  void OnClikc_rightBtn_eyebrows() { Step(FaceCounter::Eyebrows, 1); }
  void OnClikc_leftBtn_mouses() { Step(FaceCounter::Mouses, -1); }
  void OnClikc_rightBtn_mouses() { Step(FaceCounter::Mouses, 1); }
  void OnClikc_leftBtn_skins() { Step(FaceCounter::Skins, -1); }
  void OnClikc_rightBtn_skins() { Step(FaceCounter::Skins, 1); }
  void OnClikc_leftBtn_clothes() { Step(FaceCounter::Clothes, -1); }
  void OnClikc_rightBtn_clothes() { Step(FaceCounter::Clothes, 1); }
  void OnClikc_leftBtn_ear() { Step(FaceCounter::Ear, -1); }
  void OnClikc_rightBtn_ear() { Step(FaceCounter::Ear, 1); }

  /// The person's face with the counters in slots 1 to 8: what the preview shows and OK stores.
  std::vector<int> EditedFace() const;

  void Awake() override;
  static void Describe(TypeBuilder<FacePanel>& t);

 private:
  void Step(FaceCounter counter, int by);
  Handle<Text>& NumberText(FaceCounter counter);
  std::array<int, kFaceCounters> values_{};
};

}  // namespace xh
