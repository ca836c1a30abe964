// The bottom bar's own controls: the next-month and leave-scene buttons (`OtherPanel`; the law can refuse both),
// and the time-of-day dial (`Mian_TimeSilder`) whose three buttons set the time of day that stories test.
#pragma once

#include "core/main_panel_base.h"
#include "platform/scene/input.h"
#include "platform/widgets/button.h"
#include "platform/widgets/image.h"
#include "platform/widgets/text.h"

namespace xh {

class OtherPanel : public Main_PanelBase {
 public:
  Handle<Button> NextMouth;
  /// The leave-scene button; the main screen has none.
  Handle<Button> SceneBtn;

  void Display() { Main_PanelBase::Display(); }
  void DonDisplay() { Main_PanelBase::DontDisplay(); }
  /// Waits out the month: refused while the player is wanted here.
  void OnClick_NextMouth();
  /// Back to the main screen: refused in jail, and while wanted here.
  void OnClick_OverScene();

  void Awake() override;
  static void Describe(TypeBuilder<OtherPanel>& t);
};

class Mian_TimeSilder : public Component, public PointerDownHandler, public PointerUpHandler, public DragHandler {
 public:
  /// A turning dial picture; without one the dial shows its three labels only.
  Handle<Image> TimeImg;
  bool beDrag = false;
  Vec2 SourcePos;
  Handle<Text> Time_Txt;
  Handle<Button> Zao, Zhong, Wan;

  /// The hour that a dial turned by `offset` shows, 0 to 12.
  static int DialNumber(double offset);

  void Start() override;
  void Update() override;
  void OnPointerDown(PointerEvent& e) override;
  void OnPointerUp(PointerEvent& e) override;
  void OnDrag(PointerEvent& e) override;
  static void Describe(TypeBuilder<Mian_TimeSilder>& t);

 private:
  void SetTime(const char* shown, const char* time);
  double offset_ = 0;
  float pointer_x_ = 0;
};

}  // namespace xh
