// The battle spots of the scene screen: a list button per spot of the point entered last, and the spot panel in
// the object detail with the spot's introduction, its drop list, the months until it can be fought again and the
// challenge button. When the scene screen starts after a spot battle, the panel settles the outcome whether it is
// shown or not: a win gives the rewards in a popup and restarts the countdown, a loss costs the player
// character's life.
#pragma once

#include <memory>
#include <string>

#include "core/records/battle_spot.h"
#include "platform/scene/type_info.h"
#include "platform/widgets/button.h"
#include "platform/widgets/scroll_view.h"
#include "platform/widgets/text.h"
#include "story/scene/objects_panel.h"

namespace xh {

/// A spot's list button: a red name; a click raises the object list's `OnClickBattleObject`.
class BattleObjectBtn : public Component {
 public:
  Handle<ObjectsPanel> Panel;
  std::shared_ptr<SceneBattle> sceneBattle;

  void SetBtn(ObjectsPanel& panel, std::shared_ptr<SceneBattle> spot);
  void OnClick();
};

class BattleObjectsPanel : public Component {
 public:
  static inline Handle<BattleObjectsPanel> Instance;

  Handle<Text> Name, Content, RefreshTime, ShowText;
  /// The challenge button.
  Handle<xh::Button> Button;
  /// The reward popup.
  Handle<Object> winpanel;
  Handle<ScrollView> scrollRect;
  std::shared_ptr<xh::SceneBattle> SceneBattle;

  /// Shows a spot: its name, introduction and drop list, and the months left of its countdown.
  void Init(std::shared_ptr<xh::SceneBattle> sceneBattle);
  /// The challenge: the battle starts over the scene screen once the countdown has run out.
  void Onclick();
  /// Gives the rewards of `GlobalData.SceneBattle` and shows them in the popup.
  void BattleWinReuslt();
  void CloseWin();

  void Awake() override { Instance = this; }
  void Start() override;
  static void Describe(TypeBuilder<BattleObjectsPanel>& t);

 private:
  /// The outcome of the spot battle that has just ended, if one has.
  void SettleBattle();
};

/// The drop list of a spot as the panel shows it: one line per reward entry, in entry order.
std::string SpotDropList(const xh::SceneBattle& spot);

}  // namespace xh
