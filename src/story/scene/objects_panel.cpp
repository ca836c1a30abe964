#include "story/scene/objects_panel.h"

#include <stdexcept>
#include <string>

#include "platform/widgets/button.h"
#include "platform/widgets/text.h"
#include "story/scene/battle_spot_panel.h"
#include "story/scene/child_list.h"

namespace xh {

namespace {

Text& LabelOf(Object& button) {
  Object* first = button.Child(0);
  Text* label = first ? first->GetComponent<Text>() : nullptr;
  if (!label) throw std::runtime_error("列表按钮的第一个子元素不是文字");
  return *label;
}

Button& ButtonOf(Object& o) {
  auto* b = o.GetComponent<Button>();
  if (!b) throw std::runtime_error("列表按钮模板上没有按钮");
  return *b;
}

}  // namespace

void ObjectsPanel::Describe(TypeBuilder<ObjectsPanel>& t) {
  t.Tmpl("PreObjectBtn", &ObjectsPanel::PreObjectBtn).Ref("Box", &ObjectsPanel::Box);
}

void ObjectsPanel::Choose(const Object& entry) {
  for (auto& child : Box->children()) MarkChosen(*child, child.get() == &entry);
}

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

void ObjectsPanel::Clear() { DestroyChildren(*Box); }

void ObjectBtn::SetBtn(ObjectsPanel& panel, std::shared_ptr<InteractiveObject> obj) {
  Panel = &panel;
  Object = std::move(obj);
  LabelOf(object()).SetText("<color=yellow>" + Object->Name + "</color>");
  Button& b = ButtonOf(object());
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
  object().SetName(std::to_string(NpcObject->Id));
  const std::string name = NpcObject->Xing + NpcObject->Ming;
  LabelOf(object()).SetText(NpcObject->Die ? "<color=grey>" + name + "</color>" : name);
  Button& b = ButtonOf(object());
  b.onClick.Clear();
  b.onClick.Add([this] {
    if (!Panel) return;
    Panel->Choose(object());
    Panel->OnClickNpcObject(NpcObject);
  });
}

}  // namespace xh
