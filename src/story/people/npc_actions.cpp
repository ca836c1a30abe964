#include "story/people/npc_object_panel.h"

namespace xh {

bool NpcObjectPanel::CanInteractionOrNot(const xh::NpcInfo&, NpcInteractionType) const { return true; }
void NpcObjectPanel::SetInteractionNote(const xh::NpcInfo&, NpcInteractionType) {}
bool NpcObjectPanel::SetEnergy(int) { return false; }
void NpcObjectPanel::OnClick_Talk() {}
void NpcObjectPanel::OnClick_match() {}
void NpcObjectPanel::OnClick_attack() {}
void NpcObjectPanel::OnClick_gift() {}
void NpcObjectPanel::OnClick_friend() {}
void NpcObjectPanel::OnClick_marry() {}
void NpcObjectPanel::OnClick_PPP() {}
void NpcObjectPanel::OnClick_Play() {}
void NpcObjectPanel::OnClick_Sign() {}
void NpcObjectPanel::OnClick_Give(const std::shared_ptr<Item>&) {}
void NpcObjectPanel::OnClick_get(const std::shared_ptr<Item>&) {}
void NpcObjectPanel::OnClick_steal(const std::shared_ptr<Item>&) {}
void NpcObjectPanel::OnClick_getAfterDie(const std::shared_ptr<Item>&) {}

}  // namespace xh
