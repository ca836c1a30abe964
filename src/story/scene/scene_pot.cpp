/*
 * Shows one grid point from its Info and passes taps on to the scene screen. CreatePots sets Info
 * and ScenePosManager before it calls Refersh, which does nothing without Info.
 */
#include "story/scene/scene_pot.h"

#include "core/registries/people.h"
#include "story/scene/scene_pos_manager.h"

namespace xh {

std::string PotLabel(std::string_view name) {
  std::string out;
  // Dropping single bytes keeps UTF-8 text whole, since ASCII digits never occur inside a
  // multibyte character: "Gate2" becomes "Gate".
  for (char c : name)
    if (c < '0' || c > '9') out += c;
  return out;
}

void ScenePot::Describe(TypeBuilder<ScenePot>& t) {
  t.Ref("ScenePotName", &ScenePot::ScenePotName)
      .Ref("ClickBtn", &ScenePot::ClickBtn)
      .Ref("Image", &ScenePot::Image)
      .Ref("Num", &ScenePot::Num)
      .Ref("NumDisc", &ScenePot::NumDisc)
      .Ref("LeftLine", &ScenePot::LeftLine)
      .Ref("RightLine", &ScenePot::RightLine)
      .Ref("TopLine", &ScenePot::TopLine)
      .Ref("ButtomLine", &ScenePot::ButtomLine);
}

void ScenePot::Start() {
  // Cleared first, so that one tap calls OnClick once.
  ClickBtn->onClick.Clear();
  ClickBtn->onClick.Add([this] { OnClick(); }, this);
}

void ScenePot::OnClick() {
  if (ScenePosManager) ScenePosManager->ScenePotClick(*this);
}

void ScenePot::Refersh() {
  if (!Info) return;
  ScenePotName->SetText(PotLabel(Info->Name));
  const int num = NpcInfoListMg::GetNumFromScenePot(Info->MapId, Info->Id);
  Num->SetText(num == 0 ? "" : std::to_string(num));
  NumDisc->SetShown(num != 0);
}

}  // namespace xh
