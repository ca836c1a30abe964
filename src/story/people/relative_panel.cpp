#include "story/people/relative_panel.h"

namespace xh {

void PersonDetailTexts::Clear() {}
void PersonDetailTexts::Fill(const NpcInfo&, bool) {}

void RelativePanel::Describe(TypeBuilder<RelativePanel>&) {}
void RelativePanel::Display(const NpcInfo&) {}
void RelativePanel::DontDisplay() {}
void RelativePanel::Init(const NpcInfo&) {}
void RelativePanel::OnClick_npcDetail(Object&) {}

}  // namespace xh
