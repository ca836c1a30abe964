// The main screen's tab frame: the switcher `MainCtrl` that shows one tab of its list at a time (refused while a
// panel that holds the player is open: the formation editor, a person's view or the workshop), and the notes tab.
// The switcher and its tabs are components of the screen that holds them and go with it; the tab shown last,
// `GlobalData::CurrPanel`, outlives them.
#pragma once

#include <memory>
#include <vector>

#include "core/main_panel_base.h"
#include "core/records/hero.h"
#include "platform/widgets/text.h"

namespace xh {

class MainCtrl : public Component {
 public:
  /// The registered switcher: the first one made while none that is still alive is registered.
  static inline Handle<MainCtrl> Instance;

  /// The tab shown when the screen starts; -1 shows none.
  int StartPanel_Num = -1;
  /// The tabs in the order of PanelKind: the role tab first, the bag tab second.
  std::vector<Handle<Main_PanelBase>> Panels;

  /// Shows tab `num` and hides every other; a number outside the list hides them all. Does nothing while any
  /// of the panels that hold the player is open.
  void ShowPanel(int num);
  /// Switches to the role tab and hands it the hero, also when the switch is refused.
  void ShowHeroPanel(const std::shared_ptr<HeroInfo>& Info);
  void ClosePanel(int num);
  /// Whether a panel that holds the player is open, so that the tab bar must stay.
  static bool TabsBlocked();

  void Awake() override;
  void Start() override;
  /// The blocking flags belong to panels of this screen; they must not outlive it and lock the next one.
  void OnDestroy() override;
  static void Describe(TypeBuilder<MainCtrl>& t);

 private:
  /// Every tab does its show work once and ends hidden.
  void Initialive();
  /// The tab buttons of the screen take the chosen look for the tab shown last.
  void MarkChosenButton();
};

/// The notes tab: the guide text of the save record, and the list of marked people when the screen has one.
class Main_NotePanel : public Main_PanelBase {
 public:
  Handle<Text> Context_txt;
  /// The marked-people list; screens without it show the notes alone.
  Handle<Main_PanelBase> SignNpcPanel;

  void Display() override;
  void DontDisplay() override;
  static void Describe(TypeBuilder<Main_NotePanel>& t);
};

}  // namespace xh
