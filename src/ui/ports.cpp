#include "ui/ports.h"

#include "battle/ports.h"
#include "platform/io/log.h"
#include "story/ports.h"
#include "ui/creation/origin_panel.h"
#include "ui/creation/people_list_panel.h"
#include "ui/frame/main_ctrl.h"
#include "world/ports.h"

namespace xh {

void ConnectUiPorts() {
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
