/*
 * Keeps one tab of the list visible and repaints the tab buttons to match. Start runs each tab
 * once, then opens the starting tab; later switches go through ShowPanel, which layouts reach by
 * the operation names given in Describe. A tab's Display records itself in GlobalData::CurrPanel,
 * as the notes tab does here, and MarkChosenButton reads that value, so marking has to come after
 * the display calls.
 */
#include "ui/frame/main_ctrl.h"

#include "core/global_data.h"
#include "platform/io/log.h"
#include "platform/widgets/button.h"
#include "platform/widgets/scroll_view.h"
#include "ui/role/hero_panel.h"

namespace xh {

void MainCtrl::Describe(TypeBuilder<MainCtrl>& t) {
  t.Value("StartPanel_Num", &MainCtrl::StartPanel_Num);
  t.List("Panels", &MainCtrl::Panels);
  t.Op("ShowPanel", &MainCtrl::ShowPanel);
  t.Op("ClosePanel", &MainCtrl::ClosePanel);
}

bool MainCtrl::TabsBlocked() {
  return GlobalData::IsEditorTeam || GlobalData::IsViewNpcHeroPanel || GlobalData::IsEquipmentRefinePanel ||
         GlobalData::IsEquipmentRefreshPanel;
}

void MainCtrl::Awake() {
  if (!Instance) Instance = Handle<MainCtrl>(this);
}

void MainCtrl::Start() {
  Initialive();
  if (StartPanel_Num != -1) ShowPanel(StartPanel_Num);
  // ShowPanel does not run for -1 and returns early while tabs are blocked, so the buttons are
  // marked here as well.
  MarkChosenButton();
}

void MainCtrl::OnDestroy() {
  GlobalData::IsEditorTeam = false;
  GlobalData::IsViewNpcHeroPanel = false;
  GlobalData::IsEquipmentRefinePanel = false;
  GlobalData::IsEquipmentRefreshPanel = false;
}

void MainCtrl::Initialive() {
  for (auto& panel : Panels) {
    if (!panel) continue;
    panel->Display();
    panel->DontDisplay();
  }
}

void MainCtrl::ShowPanel(int num) {
  if (TabsBlocked()) return;
  for (size_t i = 0; i < Panels.size(); ++i) {
    if (!Panels[i]) continue;
    // The open tab is hidden too, so choosing it again reruns its Display. With num 1 of three
    // tabs the order is hide 0, hide 1, show 1, hide 2: a later tab's DontDisplay runs after the
    // chosen Display and must leave CurrPanel alone.
    Panels[i]->DontDisplay();
    if (static_cast<int>(i) == num) Panels[i]->Display();
  }
  MarkChosenButton();
}

void MainCtrl::ShowHeroPanel(const std::shared_ptr<HeroInfo>& Info) {
  ShowPanel(0);
  // An empty slot 0, or one holding another kind of panel, gives null and the hero is dropped.
  if (auto* role = Panels.empty() || !Panels[0] ? nullptr : dynamic_cast<Main_HeroPanel*>(Panels[0].get()))
    role->Main_HeroObjShow(Info);
}

void MainCtrl::ClosePanel(int num) {
  if (num < 0 || num >= static_cast<int>(Panels.size()) || !Panels[num]) {
    log::Warnf("没有第 {} 个标签页可关", num);
    return;
  }
  Panels[num]->DontDisplay();
  MarkChosenButton();
}

void MainCtrl::MarkChosenButton() {
  // A tab button is the button that the layout binds to ShowPanel with the tab's number.
  const int shown = static_cast<int>(GlobalData::CurrPanel);
  // CurrPanel keeps its value after its tab is closed, so the tab must also be visible; otherwise
  // no button is marked.
  const bool anyShown =
      shown >= 0 && shown < static_cast<int>(Panels.size()) && Panels[shown] && Panels[shown]->object().shown();
  for (OpBinding* b : object().GetComponentsInChildren<OpBinding>()) {
    if (b->owner.get() != this || b->op != "ShowPanel") continue;
    MarkChosen(b->object(), anyShown && b->arg == shown);
  }
}

void Main_NotePanel::Describe(TypeBuilder<Main_NotePanel>& t) {
  DescribeBase(t);
  t.Ref("Context_txt", &Main_NotePanel::Context_txt);
  t.OptionalRef("SignNpcPanel", &Main_NotePanel::SignNpcPanel);
}

void Main_NotePanel::Display() {
  if (SignNpcPanel) SignNpcPanel->Display();
  Context_txt->SetText(GlobalData::Data.Note);
  ShowTextInScroll(*Context_txt);
  // Set after the nested list is shown, so that this tab has the last word on CurrPanel.
  GlobalData::CurrPanel = PanelKind::Note;
  Main_PanelBase::Display();
}

void Main_NotePanel::DontDisplay() { Main_PanelBase::DontDisplay(); }

}  // namespace xh
