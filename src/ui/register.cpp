/*
 * Enters the component types of the tab frame and the character panels in the TypeRegistry under
 * the names that layouts use. It has to run before a layout naming one of these types is built.
 * Main_PanelBase is assembled by hand from a name, a factory and its base description; the others
 * go through Register.
 */
#include "ui/register.h"

#include "core/main_panel_base.h"
#include "platform/scene/type_info.h"
#include "ui/creation/origin_panel.h"
#include "ui/creation/people_list_panel.h"
#include "ui/frame/cheat_tool.h"
#include "ui/frame/main_ctrl.h"
#include "ui/frame/other_panel.h"
#include "ui/frame/settings_panel.h"
#include "ui/frame/team_panel.h"
#include "ui/role/equipment_tab.h"
#include "ui/role/hero_panel.h"
#include "ui/role/npc_simple_panel.h"

namespace xh {

void RegisterUiTypes() {
  // The plain panel: a tab slot that later panels fill keeps its place in the switcher's list with it.
  auto plain = std::make_unique<TypeInfo>();
  plain->name = "Main_PanelBase";
  plain->make = [] { return std::make_unique<Main_PanelBase>(); };
  // The builder refers to the TypeInfo that plain owns, so the description must be complete before
  // plain is moved into the registry.
  TypeBuilder<Main_PanelBase> builder(*plain);
  Main_PanelBase::DescribeBase(builder);
  TypeRegistry::Add(std::move(plain));

  // The tab frame.
  TypeRegistry::Register<MainCtrl>("MainCtrl");
  // Each string repeats its class name letter for letter. It is the key that layouts rely on, so a
  // renamed class must keep its old string or the layouts must change with it.
  TypeRegistry::Register<Main_NotePanel>("Main_NotePanel");
  TypeRegistry::Register<Main_SettingPanel>("Main_SettingPanel");
  TypeRegistry::Register<CheatTool>("CheatTool");
  TypeRegistry::Register<Main_TeamPanel>("Main_TeamPanel");
  TypeRegistry::Register<NpcSimplePanel>("NpcSimplePanel");
  TypeRegistry::Register<OtherPanel>("OtherPanel");
  TypeRegistry::Register<Mian_TimeSilder>("Mian_TimeSilder");
  // The role tab.
  TypeRegistry::Register<Main_HeroPanel>("Main_HeroPanel");
  TypeRegistry::Register<Main_HeroObj>("Main_HeroObj");
  TypeRegistry::Register<Main_HeroNpcinfoPanel>("Main_HeroNpcinfoPanel");
  TypeRegistry::Register<FateRacePanel>("FateRacePanel");
  TypeRegistry::Register<PropertyPanel>("PropertyPanel");
  TypeRegistry::Register<PropertyMap>("PropertyMap");
  TypeRegistry::Register<SkillShowPanel>("SkillShowPanel");
  TypeRegistry::Register<SkillShowObj>("SkillShowObj");
  TypeRegistry::Register<Main_ForgetSkillAskPanel>("Main_ForgetSkillAskPanel");
  // Who the player character is.
  TypeRegistry::Register<OriginPanel>("OriginPanel");
  TypeRegistry::Register<HeritPanel>("HeritPanel");
  TypeRegistry::Register<DieRolePanel>("DieRolePanel");
  // The role panel's equipment tab.
  TypeRegistry::Register<Main_KnapsackPanel_Apl>("Main_KnapsackPanel_Apl");
}

}  // namespace xh
