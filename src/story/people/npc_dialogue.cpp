#include "story/people/npc_object_panel.h"

namespace xh {

void NpcInteractionPanel::Describe(TypeBuilder<NpcInteractionPanel>&) {}
void NpcInteractionPanel::Start() {}
void NpcInteractionPanel::ShowDialog(const std::string&, const std::string&) {}
void NpcInteractionPanel::ShowSelect(const std::string&, const std::string&, const std::vector<std::string>&) {}
void NpcInteractionPanel::CloseDialog() {}
void NpcInteractionPanel::onClick() {}
void NpcInteractionPanel::OnClick_No() {}

void NpcObjectPanel::StartDialog(const std::string& key) {
  const auto script = DialogueList.find(key);
  if (script == DialogueList.end()) return;
  n = 0;
  CurrDialogue = &script->second;
  Dialog_Click();
}
void NpcObjectPanel::Dialog_Click() {}
void NpcObjectPanel::StartBattle() {}
void NpcObjectPanel::KillSomeoneFriend() {}
void NpcObjectPanel::KillSomeoneInFatePot() {}
void NpcObjectPanel::FuckSomeoneFriend() {}
Routine NpcObjectPanel::IE_AfterkillInCity() { co_return; }

}  // namespace xh
