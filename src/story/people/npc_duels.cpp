#include "story/people/npc_object_panel.h"

namespace xh {

void NpcObjectPanel::Start() {}
void NpcObjectPanel::Update() {}
void NpcObjectPanel::ActionRearch() {}
void NpcObjectPanel::NPC_SayHello(std::shared_ptr<xh::NpcInfo>) {}
void NpcObjectPanel::NPC_SayFuck(std::shared_ptr<xh::NpcInfo>) {}
void NpcObjectPanel::NPC_Match(std::shared_ptr<xh::NpcInfo>) {}
void NpcObjectPanel::NPC_Attack(std::shared_ptr<xh::NpcInfo>) {}
void NpcObjectPanel::NPC_Friend(std::shared_ptr<xh::NpcInfo>) {}
void NpcObjectPanel::NPC_Marry(std::shared_ptr<xh::NpcInfo>) {}
void NpcObjectPanel::NPC_PPP(std::shared_ptr<xh::NpcInfo>) {}

}  // namespace xh
