// The scene screen's object list: what stands at the point entered last, as one button each, story roles first
// (yellow), then battle spots, then people (grey when dead). Choosing a button raises the event of its kind.
#pragma once

#include <memory>

#include "core/records/battle_spot.h"
#include "core/records/data.h"
#include "core/records/people.h"
#include "platform/scene/event.h"
#include "platform/scene/type_info.h"

namespace xh {

class ObjectsPanel : public Component {
 public:
  /// One list button; its first child is its label.
  Template PreObjectBtn;
  Handle<Object> Box;

  Event<std::shared_ptr<InteractiveObject>> OnClickObject;
  Event<std::shared_ptr<NpcInfo>> OnClickNpcObject;
  /// Raised by the battle-spot buttons.
  Event<std::shared_ptr<SceneBattle>> OnClickBattleObject;

  void AddObject(std::shared_ptr<InteractiveObject> obj);
  void AddNpcObject(std::shared_ptr<NpcInfo> npc);
  void AddBattleObject(std::shared_ptr<SceneBattle> spot);
  void Clear();
  /// Shows the tapped entry in the chosen colour and every other entry as a plain button.
  void Choose(const Object& entry);

  static void Describe(TypeBuilder<ObjectsPanel>& t);

 private:
  Object& NewButton();
};

/// A story role's list button.
class ObjectBtn : public Component {
 public:
  Handle<ObjectsPanel> Panel;
  std::shared_ptr<InteractiveObject> Object;

  void SetBtn(ObjectsPanel& panel, std::shared_ptr<InteractiveObject> obj);
};

/// A person's list button, named after the person's id.
class NpcObjectBtn : public Component {
 public:
  Handle<ObjectsPanel> Panel;
  std::shared_ptr<NpcInfo> NpcObject;

  void SetNpcBtn(ObjectsPanel& panel, std::shared_ptr<NpcInfo> npc);
};

}  // namespace xh
