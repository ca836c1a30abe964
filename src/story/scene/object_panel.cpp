/*
 * Switches the detail area between a story role, a person and a battle spot. Each of the three
 * display methods starts with DontDisplay, which keeps a single area visible, and then fills its
 * own. For a role, DisPlay keeps a copy of its actions, and OnClick later finds the story in that
 * copy by the label on the button and hands it to the story engine. People and spots are passed on
 * to the panels of their own.
 */
#include "story/scene/object_panel.h"

#include <stdexcept>

#include "story/engine/story_manager.h"
#include "story/people/npc_object_panel.h"
#include "story/scene/battle_spot_panel.h"

namespace xh {

void ObjectPanel::Describe(TypeBuilder<ObjectPanel>& t) {
  t.Ref("InterName", &ObjectPanel::InterName)
      .Ref("Description", &ObjectPanel::Description)
      .List("InterBtn", &ObjectPanel::InterBtn)
      .List("InterBtnText", &ObjectPanel::InterBtnText)
      .Ref("StoryNpcPanel", &ObjectPanel::StoryNpcPanel)
      .Ref("NpcPanel", &ObjectPanel::NpcPanel)
      .OptionalRef("ScnenBattlePanel", &ObjectPanel::ScnenBattlePanel);
  t.Op("OnClick", &ObjectPanel::OnClick);
}

void ObjectPanel::DisPlay(std::shared_ptr<InteractiveObject> IObj, const RoleAction& ra) {
  // Whatever was shown before goes first, so that no role's buttons linger under the next object.
  DontDisplay();
  Obj = std::move(IObj);
  roleaction = ra;
  InterName->SetText(Obj->Name);
  Description->SetText(Obj->Description);
  size_t k = 0;
  for (const auto& [label, story] : roleaction.Interaction) {
    // Interactions beyond the buttons that the layout has are not shown: with four interactions
    // and three buttons, the fourth is left out.
    if (k >= InterBtn.size() || k >= InterBtnText.size()) break;
    InterBtnText[k]->SetText(label);
    InterBtn[k]->SetShown(true);
    ++k;
  }
  StoryNpcPanel->SetShown(true);
}

void ObjectPanel::Display(std::shared_ptr<NpcInfo> npc) {
  DontDisplay();
  NpcPanel->SetShown(true);
  if (!NpcObjectPanel::Instance) throw std::runtime_error("场景界面上没有人物面板");
  NpcObjectPanel::Instance->Init(std::move(npc));
}

void ObjectPanel::Display(std::shared_ptr<SceneBattle> spot) {
  DontDisplay();
  // The layout may lack the spot area, as its reference is optional, so both it and its panel are
  // checked before anything is shown.
  if (!ScnenBattlePanel || !BattleObjectsPanel::Instance) throw std::runtime_error("场景界面上没有战斗地点面板");
  ScnenBattlePanel->SetShown(true);
  BattleObjectsPanel::Instance->Init(std::move(spot));
}

void ObjectPanel::OnClick(int i) {
  if (i < 0 || size_t(i) >= InterBtnText.size()) throw std::out_of_range("没有第" + std::to_string(i) + "个互动按钮");
  // The text on the button is the key to the story, so it must stay just as DisPlay wrote it.
  const std::string label = InterBtnText[size_t(i)]->text();
  const std::string* story = roleaction.StoryOf(label);
  if (!story) throw std::runtime_error("“" + roleaction.rolename + "”没有互动“" + label + "”");
  ExecuteStory(*story);
}

void ObjectPanel::ExecuteStory(const std::string& story) {
  if (!StoryManager::Instance) throw std::runtime_error("场景界面上没有剧情引擎");
  StoryManager::Instance->StoryLoad(story);
}

void ObjectPanel::Clear() {
  // The buttons are only hidden and keep their old labels; DisPlay writes a new label before it
  // shows one again.
  for (auto& b : InterBtn)
    if (b) b->SetShown(false);
}

void ObjectPanel::DontDisplay() {
  // Obj and roleaction keep their last values; only what is visible changes.
  StoryNpcPanel->SetShown(false);
  NpcPanel->SetShown(false);
  if (ScnenBattlePanel) ScnenBattlePanel->SetShown(false);
  Clear();
}

}  // namespace xh
