// The role tab: the heroes of the player's team in a list, one of them selected, and for the selected hero the
// race and fate texts, the facts beside the portrait and one of three tabs (attributes, skills, equipment). The
// selection is the hero whose equipment the item popup changes (`GlobalData::ClickedHeroInfo`). The same panel
// shows one person alone in the person view of the scene screen.
#pragma once

#include <memory>
#include <unordered_map>

#include "core/main_panel_base.h"
#include "core/records/hero.h"
#include "core/records/people.h"
#include "platform/scene/event.h"
#include "platform/widgets/button.h"
#include "platform/widgets/text.h"
#include "ui/role/equipment_tab.h"
#include "ui/role/hero_facts.h"
#include "ui/role/property_panel.h"
#include "ui/role/skill_panel.h"

namespace xh {

/// One hero of the list: its name, a marker while it is selected, and a click that names the entry.
class Main_HeroObj : public Component {
 public:
  Handle<Text> Name;
  Handle<Object> BeCheck;
  /// The registry's own record.
  std::shared_ptr<xh::HeroInfo> HeroInfo;
  Event<Main_HeroObj*> OnClick;

  void Set(const std::shared_ptr<xh::HeroInfo>& heroInfo);
  void OnCheck();
  void DontCheck();

  void Awake() override;
  static void Describe(TypeBuilder<Main_HeroObj>& t);
};

class Main_HeroPanel : public Main_PanelBase {
 public:
  Handle<xh::PropertyPanel> PropertyPanel;
  Handle<SkillShowPanel> SkillPanel;
  /// The equipment tab: the layout's, or else the one among the panel's descendants.
  Handle<Main_KnapsackPanel_Apl> KnapsackPanel;
  Handle<xh::FateRacePanel> fateRacePanel;
  Handle<Main_HeroNpcinfoPanel> heronpcInfoPanel;
  Handle<Main_ForgetSkillAskPanel> ForgetSkillAskPanel;
  Handle<Button> ForgetSkillBtn;
  /// The three tab buttons, which show the chosen look for the tab shown; the equipment tab's button stays
  /// hidden while the tab is not there.
  Handle<Button> PropertyBtn, SkillBtn, KnapsackBtn;
  /// The parent of the hero entries, or a scroll view whose content is.
  Handle<Object> content;
  Template PreHeroObj;
  Handle<Main_HeroObj> Temp_CurrHeroObj;
  /// List every hero of the player's team, or (DisplayTeam) those of the line-up.
  bool DisplayAll = false;
  bool DisplayTeam = false;
  /// The listed entries by hero record (by identity, not by id).
  std::unordered_map<const HeroInfo*, Handle<Main_HeroObj>> InfoToObj;

  Main_HeroObj* CurrHeroObj() const { return Temp_CurrHeroObj.get(); }
  /// Stores the entry and mirrors its hero into `GlobalData::ClickedHeroInfo`, the one place that writes it.
  void SetCurrHeroObj(Main_HeroObj* obj);

  /// Lists the team and selects the first hero, with the attribute tab open.
  void Display() override;
  /// The person view: that person's hero alone, selected.
  void Display(const NpcInfo& npcInfo);
  void DontDisplay() override;
  void Main_HeroObj_OnClick(Main_HeroObj* Obj);
  /// Selects the entry of that very record, when it is listed.
  void Main_HeroObjShow(const std::shared_ptr<HeroInfo>& Info);
  void ShowPropertyPanel();
  void ShowSkillPanel();
  void ShowKnapsackPanel();
  void ShowRaceFatePanel();
  void ShowNpcInfoPanel();
  void ShowForgetSkillAskPanel(Main_HeroPanel& heropanel, const std::shared_ptr<HeroInfo>& heroInfo,
                               const std::shared_ptr<SimpleSkill>& simpleSkill);
  void Clear();

  void Awake() override;
  /// A panel that goes with its screen while shown takes its selection along: no hero stays selected without it.
  void OnDestroy() override;
  static void Describe(TypeBuilder<Main_HeroPanel>& t);

 private:
  enum class Tab { property, skill, equipment };
  /// Shows one of the three tabs for the selected hero and hides the other two.
  void ShowTab(Tab tab);
  /// Lists a hero and remembers its entry for Main_HeroObjShow.
  Main_HeroObj& AddEntry(const std::shared_ptr<HeroInfo>& hero);
  /// Selects an entry as a tap would and shows its race, fate and attributes.
  void Select(Main_HeroObj& entry);
  bool EquipmentShown() const;
  void ShowEquipment(const std::shared_ptr<HeroInfo>& hero);
  void HideEquipment();
  void MarkTabButtons();
};

}  // namespace xh
