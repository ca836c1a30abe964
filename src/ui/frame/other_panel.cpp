/*
 * Wires the bottom bar's buttons to the calendar, the scene jump and the time of day. OtherPanel
 * checks the law before it lets a month pass or the player leave. Mian_TimeSilder has two separate
 * inputs: its three buttons write GlobalData::CurrTime, while dragging only turns offset_, which
 * Update shows as a number.
 */
#include "ui/frame/other_panel.h"

#include <cmath>

#include "core/feedback/toast.h"
#include "core/global_data.h"
#include "core/rules/calendar.h"
#include "core/rules/law.h"
#include "core/scene_jump.h"
#include "platform/io/log.h"
#include "story/scene/scene_pos_manager.h"

namespace xh {

void OtherPanel::Describe(TypeBuilder<OtherPanel>& t) {
  DescribeBase(t);
  t.Ref("NextMouth", &OtherPanel::NextMouth);
  t.OptionalRef("SceneBtn", &OtherPanel::SceneBtn);
}

void OtherPanel::Awake() {
  // Clearing first leaves exactly one handler on the button, so one press spends one month.
  NextMouth->onClick.Clear();
  NextMouth->onClick.Add([this] { OnClick_NextMouth(); });
  if (SceneBtn) {
    SceneBtn->onClick.Clear();
    SceneBtn->onClick.Add([this] { OnClick_OverScene(); });
  }
}

void OtherPanel::OnClick_NextMouth() {
  if (CityStateSet::Wanted(GlobalData::Data.sceneId)) {
    Toast("你正在被追捕中，无法原地等待", "red", TextHudType::fly_bomb);
    return;
  }
  if (!DataTimeMg::Instance) {
    log::Warn("没有日历，月份无从推进");
    return;
  }
  // Hidden while the month turns, so that nothing in the month's steps can press it a second time; it must come
  // back afterwards, or the main screen would be left without a way to let time pass.
  DonDisplay();
  DataTimeMg::Instance->SpendActionValue(100);
  Display();
}

void OtherPanel::OnClick_OverScene() {
  if (CityStateSet::Jail()) {
    Toast("你正被锁在牢狱中，不可离开", "red", TextHudType::fly_bomb);
  } else if (CityStateSet::Wanted(GlobalData::Data.sceneId)) {
    Toast("你正在被追捕中，无法离开", "red", TextHudType::fly_bomb);
  } else {
    SceneJump::Instance().JumpToScene(SceneName::Main);
  }
}

void Mian_TimeSilder::Describe(TypeBuilder<Mian_TimeSilder>& t) {
  t.OptionalRef("TimeImg", &Mian_TimeSilder::TimeImg);
  t.Ref("Time_Txt", &Mian_TimeSilder::Time_Txt);
  t.Ref("Zao", &Mian_TimeSilder::Zao).Ref("Zhong", &Mian_TimeSilder::Zhong).Ref("Wan", &Mian_TimeSilder::Wan);
}

void Mian_TimeSilder::Start() {
  const std::pair<Handle<Button>*, std::pair<const char*, const char*>> wiring[] = {
      {&Zao, {"早晨", "早"}}, {&Zhong, {"正午", "中"}}, {&Wan, {"晚上", "晚"}}};
  // The texts are captured by value because the wiring table ends with Start; the copied pointers
  // lead to string literals, which last for the whole program.
  for (auto [button, texts] : wiring) {
    (*button)->onClick.Clear();
    (*button)->onClick.Add([this, texts] { SetTime(texts.first, texts.second); });
  }
}

void Mian_TimeSilder::SetTime(const char* shown, const char* time) {
  Time_Txt->SetText(shown);
  GlobalData::CurrTime = time;
  // The roles of the point where the player stands come and go with the time of day.
  if (ScenePosManager::Instance) ScenePosManager::Instance->ShowTimeOfDay();
}

int Mian_TimeSilder::DialNumber(double offset) {
  // fmod keeps the sign of the offset and stays inside -0.5 to 0.5, so the sum lies between 0 and
  // 1 and the quotient below 13. Offset 0 gives 0.5 / 0.077 = 6.49, shown as 6; 0.25 gives 9 and
  // -0.25 gives 3. An infinite or NaN offset shows 0.
  const double n = (std::fmod(offset, 0.5) + 0.5) / 0.077;
  return std::isfinite(n) ? static_cast<int>(n) : 0;
}

void Mian_TimeSilder::Update() {
  // Without the picture the label is left alone, so the text set by SetTime stays.
  if (!TimeImg) return;
  if (beDrag) {
    const float m = pointer_x_, s = SourcePos.x;
    // The anchor closes 4% of its gap to the pointer per update, so a held pointer turns the dial
    // ever more slowly. From 100 towards 200 the anchor moves to 104 and the offset falls by 0.01.
    SourcePos = {s + (m - s) * 0.04f, 0};
    offset_ += (m - s) / -10000.0;
  }
  Time_Txt->SetText(std::to_string(DialNumber(offset_)));
}

void Mian_TimeSilder::OnPointerDown(PointerEvent& e) {
  beDrag = true;
  // Anchor and pointer start at the same place, so a press without movement does not turn the
  // dial.
  SourcePos = e.position;
  pointer_x_ = e.position.x;
}

void Mian_TimeSilder::OnPointerUp(PointerEvent&) { beDrag = false; }

void Mian_TimeSilder::OnDrag(PointerEvent& e) { pointer_x_ = e.position.x; }

}  // namespace xh
