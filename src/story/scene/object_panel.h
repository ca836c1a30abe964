// The scene screen's object detail: for a story role its name, description and interaction buttons (each runs
// a story); for a person the person panel; for a battle spot the battle-spot panel. One area shows at a time.
#pragma once

#include <memory>
#include <vector>

#include "core/records/battle_spot.h"
#include "core/records/data.h"
#include "core/records/people.h"
#include "platform/scene/type_info.h"
#include "platform/widgets/text.h"
#include "story/scene/role_action.h"

namespace xh {

class ObjectPanel : public Component {
 public:
  Handle<Text> InterName, Description;
  /// The interaction buttons and their labels, in the same order; button i is bound to OnClick(i).
  std::vector<Handle<Object>> InterBtn;
  std::vector<Handle<Text>> InterBtnText;
  Handle<Object> StoryNpcPanel, NpcPanel;
  /// The battle-spot area; its parent carries the spot panel.
  Handle<Object> ScnenBattlePanel;
  std::shared_ptr<InteractiveObject> Obj;
  RoleAction roleaction;

  void DisPlay(std::shared_ptr<InteractiveObject> IObj, const RoleAction& ra);
  /// Shows the person area with the person's card.
  void Display(std::shared_ptr<NpcInfo> npc);
  /// Shows the battle-spot area with the spot panel on that spot.
  void Display(std::shared_ptr<SceneBattle> spot);
  void OnClick(int i);
  void ExecuteStory(const std::string& story);
  /// Hides every interaction button.
  void Clear();
  void DontDisplay();

  void Start() override { DontDisplay(); }
  static void Describe(TypeBuilder<ObjectPanel>& t);
};

}  // namespace xh
