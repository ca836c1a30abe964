#include "ui/role/npc_simple_panel.h"

namespace xh {

void NpcSimplePanel::Describe(TypeBuilder<NpcSimplePanel>&) {}
void NpcSimplePanel::Display(std::shared_ptr<xh::NpcInfo>) {}
void NpcSimplePanel::DontDisplay() {}
void NpcSimplePanel::Init(std::shared_ptr<xh::NpcInfo>) {}
void NpcSimplePanel::OnClick_Relative() {}
void NpcSimplePanel::OnClick_Experience() {}
void NpcSimplePanel::OnClick_LeaveTeam() {}

}  // namespace xh
