#include "ui/ports.h"

#include "battle/ports.h"
#include "core/global_data.h"
#include "platform/io/log.h"
#include "platform/widgets/button.h"
#include "story/people/npc_object_panel.h"
#include "story/people/people_ports.h"
#include "story/ports.h"
#include "ui/creation/origin_panel.h"
#include "ui/creation/people_list_panel.h"
#include "ui/frame/main_ctrl.h"
#include "ui/role/hero_panel.h"
#include "world/ports.h"

namespace xh {
namespace {

/// The person view is the role tab of the screen's frame, showing one person instead of the team.
Main_HeroPanel* PersonView() {
  if (!MainCtrl::Instance || MainCtrl::Instance->Panels.empty() || !MainCtrl::Instance->Panels[0]) return nullptr;
  return dynamic_cast<Main_HeroPanel*>(MainCtrl::Instance->Panels[0].get());
}

/// Names the close handler that the person view adds to the role tab's close button.
constexpr char kPersonViewClose = 0;

void ConnectPersonView() {
  PeoplePorts::OpenPersonView = [](const std::shared_ptr<NpcInfo>& npc) {
    Main_HeroPanel* view = PersonView();
    if (!view || !npc) return log::Warn("本界面没有人物详情");
    for (const auto& tab : MainCtrl::Instance->Panels)
      if (tab && tab.get() != view) tab->DontDisplay();
    view->Display(*npc);
    // Someone else's skills are not the player's to forget.
    if (view->ForgetSkillBtn) view->ForgetSkillBtn->object().SetShown(false);
    // Leaving the view must also end it, or the tabs would stay locked.
    if (view->Close_Btn)
      if (auto* close = view->Close_Btn->GetComponent<Button>())
        close->onClick.Set(&kPersonViewClose, [] {
          if (!GlobalData::IsViewNpcHeroPanel) return;
          if (NpcObjectPanel::Instance)
            NpcObjectPanel::Instance->OnClick_Close();
          else if (PeoplePorts::ClosePersonView)
            PeoplePorts::ClosePersonView();
        });
  };
  PeoplePorts::ShowPersonBag = [] {
    if (Main_HeroPanel* view = PersonView()) view->ShowKnapsackPanel();
  };
  PeoplePorts::ClosePersonView = [] {
    GlobalData::IsViewNpcHeroPanel = false;
    Main_HeroPanel* view = PersonView();
    if (!view) return;
    if (view->ForgetSkillBtn) view->ForgetSkillBtn->object().SetShown(true);
    MainCtrl::Instance->ClosePanel(0);
  };
}

}  // namespace

void ConnectUiPorts() {
  ConnectPersonView();
  StoryPorts::OpenOrigin = [](const std::string& story) {
    if (OriginPanel::Instance)
      OriginPanel::Instance->Display(story);
    else
      log::Warn("本界面没有创建角色的面板");
  };
  StoryPorts::OpenDieRoles = [] {
    if (DieRolePanel::Instance)
      DieRolePanel::Instance->Display();
    else
      log::Warn("本界面没有已故主角的名单");
  };
  BattlePorts::ShowHeroPanel = [](std::shared_ptr<HeroInfo> hero) {
    if (MainCtrl::Instance)
      MainCtrl::Instance->ShowHeroPanel(hero);
    else
      log::Warn("本界面没有标签页，看不了人物详情");
  };
  WorldPorts::OpenSuccession = [] {
    if (HeritPanel::Instance)
      HeritPanel::Instance->Display();
    else
      log::Warn("本界面没有传承面板");
  };
}

}  // namespace xh
