/*
 * Records the team tab as current and sets up the formation editor before the tab appears, and
 * puts away the stat cards beneath it before the tab goes.
 */
#include "ui/frame/team_panel.h"

#include "core/global_data.h"

namespace xh {

void Main_TeamPanel::Describe(TypeBuilder<Main_TeamPanel>& t) {
  DescribeBase(t);
  t.Ref("BlankEditor", &Main_TeamPanel::BlankEditor);
}

void Main_TeamPanel::Display() {
  GlobalData::CurrPanel = PanelKind::Team;
  BlankEditor->Display();
  Main_PanelBase::Display();
}

void Main_TeamPanel::DontDisplay() {
  for (HeroDisplay* card : object().GetComponentsInChildren<HeroDisplay>()) card->DontDisplay();
  Main_PanelBase::DontDisplay();
}

}  // namespace xh
