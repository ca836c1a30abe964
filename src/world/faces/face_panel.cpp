/*
 * Runs the face editor: it loads a person's face into eight counters, previews each step on a
 * portrait, and on OK stores the face and starts the story that was handed to Display. The edited
 * numbers live in values_, which SetNum fills with clamped values, and EditedFace turns them back
 * into a full face array. Set writes that array to the person, so stepping a counter changes only
 * the preview. The sex and base race must be known before SetNum runs, because they decide its
 * limits.
 */
#include "world/faces/face_panel.h"

#include "core/feedback/toast.h"
#include "platform/io/log.h"
#include "platform/scene/engine.h"
#include "world/game_links.h"
#include "world/ports.h"

namespace xh {

namespace {

// Layout names of each counter's buttons and of its handlers, in the order of FaceCounter.
struct CounterWiring {
  // Pointers to members let the table be constant, while Awake applies it to the panel at hand.
  Handle<Button> FacePanel::*left;
  Handle<Button> FacePanel::*right;
  void (FacePanel::*onLeft)();
  void (FacePanel::*onRight)();
};

// Each row must hold the buttons and handlers of one counter; Awake binds them as they stand, so a
// mixed row would make an arrow change another feature.
constexpr CounterWiring kWiring[kFaceCounters] = {
    {&FacePanel::leftBtn_Hair1, &FacePanel::rightBtn_Hair1, &FacePanel::OnClikc_leftBtn_Hair1,
     &FacePanel::OnClikc_rightBtn_Hair1},
    {&FacePanel::leftBtn_Hair2, &FacePanel::rightBtn_Hair2, &FacePanel::OnClikc_leftBtn_Hair2,
     &FacePanel::OnClikc_rightBtn_Hair2},
    {&FacePanel::leftBtn_Eyes, &FacePanel::rightBtn_Eyes, &FacePanel::OnClikc_leftBtn_eyes,
     &FacePanel::OnClikc_rightBtn_eyes},
    {&FacePanel::leftBtn_Eyebrows, &FacePanel::rightBtn_Eyebrows, &FacePanel::OnClikc_leftBtn_eyebrows,
     &FacePanel::OnClikc_rightBtn_eyebrows},
    {&FacePanel::leftBtn_Mouses, &FacePanel::rightBtn_Mouses, &FacePanel::OnClikc_leftBtn_mouses,
     &FacePanel::OnClikc_rightBtn_mouses},
    {&FacePanel::leftBtn_Skins, &FacePanel::rightBtn_Skins, &FacePanel::OnClikc_leftBtn_skins,
     &FacePanel::OnClikc_rightBtn_skins},
    {&FacePanel::leftBtn_Clothes, &FacePanel::rightBtn_Clothes, &FacePanel::OnClikc_leftBtn_clothes,
     &FacePanel::OnClikc_rightBtn_clothes},
    {&FacePanel::leftBtn_Ear, &FacePanel::rightBtn_Ear, &FacePanel::OnClikc_leftBtn_ear,
     &FacePanel::OnClikc_rightBtn_ear},
};

constexpr const char* kSuccess = "整容成功";

}  // namespace

void FacePanel::Describe(TypeBuilder<FacePanel>& t) {
  DescribeBase(t);
  t.Ref("leftBtn_Hair1", &FacePanel::leftBtn_Hair1).Ref("rightBtn_Hair1", &FacePanel::rightBtn_Hair1);
  t.Ref("leftBtn_Hair2", &FacePanel::leftBtn_Hair2).Ref("rightBtn_Hair2", &FacePanel::rightBtn_Hair2);
  t.Ref("leftBtn_Eyes", &FacePanel::leftBtn_Eyes).Ref("rightBtn_Eyes", &FacePanel::rightBtn_Eyes);
  t.Ref("leftBtn_Eyebrows", &FacePanel::leftBtn_Eyebrows).Ref("rightBtn_Eyebrows", &FacePanel::rightBtn_Eyebrows);
  t.Ref("leftBtn_Mouses", &FacePanel::leftBtn_Mouses).Ref("rightBtn_Mouses", &FacePanel::rightBtn_Mouses);
  t.Ref("leftBtn_Skins", &FacePanel::leftBtn_Skins).Ref("rightBtn_Skins", &FacePanel::rightBtn_Skins);
  t.Ref("leftBtn_Clothes", &FacePanel::leftBtn_Clothes).Ref("rightBtn_Clothes", &FacePanel::rightBtn_Clothes);
  t.Ref("leftBtn_Ear", &FacePanel::leftBtn_Ear).Ref("rightBtn_Ear", &FacePanel::rightBtn_Ear);
  t.Ref("num_Hair1", &FacePanel::num_Hair1).Ref("num_Hair2", &FacePanel::num_Hair2);
  t.Ref("num_Eyes", &FacePanel::num_Eyes).Ref("num_Eyebrows", &FacePanel::num_Eyebrows);
  t.Ref("num_Mouses", &FacePanel::num_Mouses).Ref("num_Skins", &FacePanel::num_Skins);
  t.Ref("num_Clothes", &FacePanel::num_Clothes).Ref("num_Ear", &FacePanel::num_Ear);
  t.Ref("faceSet", &FacePanel::faceSet).Ref("Ok_Btn", &FacePanel::Ok_Btn).Ref("Panel", &FacePanel::Panel);
  t.Op("DonDisplay", &FacePanel::DonDisplay);
}

void FacePanel::Awake() {
  Instance = this;
  // Every button is cleared before its handler is added, so a second Awake does not make one click
  // step a counter twice.
  Ok_Btn->onClick.Clear();
  Ok_Btn->onClick.Add([this] { OnClick_OkBtn(); });
  for (const CounterWiring& w : kWiring) {
    for (auto [button, handler] : {std::pair{w.left, w.onLeft}, std::pair{w.right, w.onRight}}) {
      (this->*button)->onClick.Clear();
      (this->*button)->onClick.Add([this, handler] { (this->*handler)(); });
    }
  }
}

Handle<Text>& FacePanel::NumberText(FaceCounter counter) {
  // The order must match FaceCounter, whose value is the index; otherwise a number would appear
  // beside the wrong feature.
  Handle<Text>* texts[kFaceCounters] = {&num_Hair1,  &num_Hair2, &num_Eyes,    &num_Eyebrows,
                                        &num_Mouses, &num_Skins, &num_Clothes, &num_Ear};
  return *texts[static_cast<int>(counter)];
}

void FacePanel::SetNum(FaceCounter counter, int value) {
  // Loaded values are clamped as well as stepped ones. With the game's lists, eyes at 29 stay at
  // 29 after a step up, and a person of base race 2 whose ear slot holds 0 gets 5 in the counter.
  const int v = LimitsOf(*faceSet->Lists, counter, sex, raceid).Clamp(value);
  values_[static_cast<int>(counter)] = v;
  if (Handle<Text>& text = NumberText(counter)) text->SetText(std::to_string(v));
}

void FacePanel::Display(std::shared_ptr<xh::NpcInfo> npcInfo, std::string story) {
  // Read into a local first: the order in which arguments are evaluated is not fixed, so npcInfo
  // could already be moved from if this stood in the call.
  const int baseRace = BaseRaceOf(npcInfo->Race);
  Display(std::move(npcInfo), std::move(story), baseRace);
}

void FacePanel::Display(std::shared_ptr<xh::NpcInfo> npcInfo, std::string story, int baseRace) {
  result = std::move(story);
  // Base race and sex are set before Init, which clamps all counters by them; later, they would
  // apply the previous person's limits. The sex must also be read before npcInfo is moved away.
  raceid = baseRace;
  sex = npcInfo->Sex;
  NpcInfo = std::move(npcInfo);
  Init();
  Panel->SetShown(true);
  Main_PanelBase::Display();
}

void FacePanel::Init() {
  faceSet->SetFace(*NpcInfo);
  const std::vector<int>& f = NpcInfo->Faces;
  for (int i = 0; i < kFaceCounters; ++i) {
    const auto counter = static_cast<FaceCounter>(i);
    // A slot that a short array lacks starts its counter from 0, before clamping.
    SetNum(counter, SlotValue(f, SlotOf(counter)));
  }
}

void FacePanel::Step(FaceCounter counter, int by) {
  SetNum(counter, Num(counter) + by);
  if (NpcInfo) faceSet->SetFace(EditedFace(), sex);
}

std::vector<int> FacePanel::EditedFace() const {
  // Always ten slots, however short the stored array is. Eight come from the counters; the skin
  // picture and hair colour have none and are carried over from the person, or any edit would
  // reset them to 0.
  std::vector<int> f(kFaceSlots, 0);
  if (NpcInfo) {
    f[kSkinSlot] = SlotValue(NpcInfo->Faces, kSkinSlot);
    f[kHairColorSlot] = SlotValue(NpcInfo->Faces, kHairColorSlot);
  }
  for (int i = 0; i < kFaceCounters; ++i) f[SlotOf(static_cast<FaceCounter>(i))] = values_[i];
  return f;
}

void FacePanel::Set() {
  NpcInfo->Faces = EditedFace();
  // Comes after the assignment so that the value is worked out from the new face.
  RecomputeFaceValue(*NpcInfo);
}

void FacePanel::OnClick_OkBtn() {
  Toast(kSuccess, "red", TextHudType::fly);
  // The face is stored and the panel hidden before the story starts, so the story already finds
  // the new face on the person. Without a story port only the story is dropped; the face stays
  // stored.
  Set();
  DonDisplay();
  if (WorldPorts::StoryLoad) {
    WorldPorts::StoryLoad(result);
  } else {
    log::Warnf("没有接上剧情，整容后的剧情“{}”未能开始", result);
  }
}

void FacePanel::DonDisplay() {
  // Closing writes nothing to the person. Numbers that were not confirmed stay in values_ until
  // the next Display overwrites them through Init.
  Panel->SetShown(false);
  Main_PanelBase::DontDisplay();
}

}  // namespace xh
