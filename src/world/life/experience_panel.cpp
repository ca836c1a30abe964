#include "world/life/experience_panel.h"

#include "core/global_data.h"
#include "platform/widgets/scroll_view.h"

namespace xh {

void ExperiencePanel::Describe(TypeBuilder<ExperiencePanel>& t) {
  t.Ref("content", &ExperiencePanel::content).Ref("Panel", &ExperiencePanel::Panel);
  t.Op("DontDisplay", &ExperiencePanel::DontDisplay);
}

void ExperiencePanel::Display(NpcInfo& npcInfo) {
  Init(npcInfo);
  Panel->SetShown(true);
}

void ExperiencePanel::Init(NpcInfo& npcInfo) {
  npcInfo.Experience = ExperienceCoverTool::Split(npcInfo.Experience, kKeptPieces);
  Text& text = *content;
  text.SetText(ExperienceCoverTool::ExperienceToString(npcInfo.Experience, Names ? *Names : LifeRecordNames::Game()));
  // The text is as tall as its lines, so that the scroll view around it can reach the oldest one.
  ShowTextInScroll(text);
}

void ExperiencePanel::DontDisplay() {
  GlobalData::IsViewNpcHeroPanel = false;
  Panel->SetShown(false);
}

}  // namespace xh
