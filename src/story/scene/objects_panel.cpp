/*
 * Fills the object list of the scene screen with entries for story objects, people and battle
 * spots. Each Add method copies the button template into Box, attaches the component for that kind
 * and lets it write the label and wire the click. A click first marks its entry through Choose,
 * then passes the object to the panel's handler for that kind.
 */
#include "story/scene/objects_panel.h"

#include <stdexcept>
#include <string>

#include "platform/scene/engine.h"
#include "platform/widgets/button.h"
#include "platform/widgets/text.h"
#include "story/scene/battle_spot_panel.h"
#include "story/scene/child_list.h"

namespace xh {

void ObjectsPanel::Describe(TypeBuilder<ObjectsPanel>& t) {
  t.Tmpl("PreObjectBtn", &ObjectsPanel::PreObjectBtn).Ref("Box", &ObjectsPanel::Box);
}

void ObjectsPanel::Choose(const Object& entry) {
  // Entries are told apart by address, so two with the same label are never both marked.
  for (auto& child : Box->children()) MarkChosen(*child, child.get() == &entry);
}

// The copy comes without an entry component; the caller must add one and set it, or a click would
// not reach the list.
Object& ObjectsPanel::NewButton() { return *PreObjectBtn.Instantiate(*Box); }

void ObjectsPanel::AddObject(std::shared_ptr<InteractiveObject> obj) {
  NewButton().AddComponent<ObjectBtn>()->SetBtn(*this, std::move(obj));
}

void ObjectsPanel::AddNpcObject(std::shared_ptr<NpcInfo> npc) {
  NewButton().AddComponent<NpcObjectBtn>()->SetNpcBtn(*this, std::move(npc));
}

void ObjectsPanel::AddBattleObject(std::shared_ptr<SceneBattle> spot) {
  NewButton().AddComponent<BattleObjectBtn>()->SetBtn(*this, std::move(spot));
}

void ObjectsPanel::Clear() { Engine::DestroyChildren(*Box); }

void ObjectBtn::SetBtn(ObjectsPanel& panel, std::shared_ptr<InteractiveObject> obj) {
  Panel = &panel;
  Object = std::move(obj);
  // Object is here the member holding the story object, while object() is the scene object that
  // carries this component.
  EntryLabel(object()).SetText("<color=yellow>" + Object->Name + "</color>");
  Button& b = EntryButton(object());
  b.onClick.Clear();
  b.onClick.Add([this] {
    if (!Panel) return;
    Panel->Choose(object());
    Panel->OnClickObject(Object);
  });
}

void NpcObjectBtn::SetNpcBtn(ObjectsPanel& panel, std::shared_ptr<NpcInfo> npc) {
  Panel = &panel;
  NpcObject = std::move(npc);
  // The entry is named after the person's id: person 42 gets the name "42", whatever the label
  // says.
  object().SetName(std::to_string(NpcObject->Id));
  const std::string name = NpcObject->Xing + NpcObject->Ming;
  // The dead stay in the list in grey; a living person's name keeps the label's own colour.
  EntryLabel(object()).SetText(NpcObject->Die ? "<color=grey>" + name + "</color>" : name);
  Button& b = EntryButton(object());
  b.onClick.Clear();
  b.onClick.Add([this] {
    if (!Panel) return;
    Panel->Choose(object());
    Panel->OnClickNpcObject(NpcObject);
  });
}

}  // namespace xh
