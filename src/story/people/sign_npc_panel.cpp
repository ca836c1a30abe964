#include "story/people/sign_npc_panel.h"

namespace xh {

void SignNpcPanel::Describe(TypeBuilder<SignNpcPanel>& t) { DescribeBase(t); }
void SignNpcPanel::Display() {}
void SignNpcPanel::Init() {}
void SignNpcPanel::OnClick_npcDetail(Object&) {}
void SignNpcPanel::NpcDetail(const std::shared_ptr<NpcInfo>&) {}
void SignNpcPanel::OnClick_cancelSign() {}
void SignNpcPanel::OnClick_sign() {}

}  // namespace xh
