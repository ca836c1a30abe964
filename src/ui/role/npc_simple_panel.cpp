/*
 * Shows one person's facts in an overlay and handles the buttons below them. Display remembers
 * whether the person view was active, Init fills the texts from the person, hero, fate and race
 * records, and the click handlers then work on the person stored there. While the overlay is up,
 * Update keeps the person view's global flag set. Leaving the team changes the hero, the person
 * and the team list, and then hands over to the role panel to list the team again.
 */
#include "ui/role/npc_simple_panel.h"

#include <algorithm>
#include <string>

#include "core/feedback/toast.h"
#include "core/global_data.h"
#include "core/registries/heroes.h"
#include "core/registries/people.h"
#include "core/registries/tables.h"
#include "platform/io/log.h"
#include "story/people/person_words.h"
#include "story/people/relative_panel.h"
#include "ui/role/hero_panel.h"
#include "world/faces/face_set.h"
#include "world/life/experience_panel.h"
#include "world/sim/npc_manager.h"
#include "world/sim/people_lookup.h"

namespace xh {

void NpcSimplePanel::Describe(TypeBuilder<NpcSimplePanel>& t) {
  t.Ref("Name", &NpcSimplePanel::Name).Ref("Level", &NpcSimplePanel::Level).Ref("Fate", &NpcSimplePanel::Fate);
  t.Ref("Prestige", &NpcSimplePanel::Prestige).Ref("Power", &NpcSimplePanel::Power);
  t.Ref("Character", &NpcSimplePanel::Character).Ref("Love", &NpcSimplePanel::Love).Ref("Age", &NpcSimplePanel::Age);
  t.Ref("Sex", &NpcSimplePanel::Sex).Ref("Race", &NpcSimplePanel::Race).Ref("Charm", &NpcSimplePanel::Charm);
  t.Ref("State", &NpcSimplePanel::State);
  t.Ref("Panel", &NpcSimplePanel::Panel).Ref("FaceSet", &NpcSimplePanel::FaceSet);
  t.OptionalRef("Main_HeroPanel", &NpcSimplePanel::Main_HeroPanel);
  t.OptionalRef("LeaveTeamBtn", &NpcSimplePanel::LeaveTeamBtn);
  t.Op("DontDisplay", &NpcSimplePanel::DontDisplay);
  t.Op("OnClick_Relative", &NpcSimplePanel::OnClick_Relative);
  t.Op("OnClick_Experience", &NpcSimplePanel::OnClick_Experience);
  t.Op("OnClick_LeaveTeam", &NpcSimplePanel::OnClick_LeaveTeam);
}

void NpcSimplePanel::Display(std::shared_ptr<xh::NpcInfo> npc) {
  if (!npc) return;
  inPersonView_ = GlobalData::IsViewNpcHeroPanel;
  Init(std::move(npc));
  Panel->SetShown(true);
}

void NpcSimplePanel::DontDisplay() {
  // The flag is restored one last time while the overlay still counts as open; once the two lines
  // below have run, Update no longer does anything.
  Update();
  inPersonView_ = false;
  Panel->SetShown(false);
}

void NpcSimplePanel::Update() {
  if (inPersonView_ && Panel && Panel->shown()) GlobalData::IsViewNpcHeroPanel = true;
}

void NpcSimplePanel::Init(std::shared_ptr<xh::NpcInfo> npc) {
  NpcInfo = std::move(npc);
  // The facts are read through the member, since the argument has just been moved from.
  const xh::NpcInfo& p = *NpcInfo;
  Name->SetText(p.Xing + p.Ming);
  if (const std::string sex = SexWord(p.Sex); !sex.empty()) Sex->SetText(sex);
  FaceSet->SetFace(p);
  Charm->SetText(NpcManager::GetFaceValueToEvaluate(p.FaceValue));
  Age->SetText(std::to_string(p.Age) + "(" + std::to_string(p.MaxAge) + ")");
  const auto hero = HeroInfoListMg::GetHeroInfo(p.Id);
  // A person without a hero record counts as level 0 and so shows power 0; level 12 shows 1200.
  const int level = hero ? hero->Level : 0;
  Level->SetText(std::to_string(level));
  const auto fate = FateInfo::GetFate(p.Fate);
  Fate->SetText(fate ? fate->Name : "");
  const auto race = RaceInfo::GetRace(p.Race);
  Race->SetText(race ? race->Name : "");
  // Affinity is between two people: the player character has none with itself.
  const auto& team = GlobalData::Data.Heros;
  // The player character is the first id of the team list, and affinity is measured from that
  // person.
  const bool isPlayer = !team.empty() && team.front() == p.Id;
  Love->SetText(
      team.empty() || isPlayer ? "—" : std::to_string(NpcRelativeNet::GetNpcRelative(team.front(), p.Id)->relatValue));
  Prestige->SetText(std::to_string(p.Contribution));
  Character->SetText(CharacterWord(p.Character));
  Power->SetText(std::to_string(level * 100));
  // A sound person's state says so rather than standing blank beside its label.
  const std::string condition = ConditionWords(p, false);
  State->SetText(condition.empty() ? "无" : condition);
  // The button follows the team list at the moment of filling, so it is decided anew each time a
  // person is shown.
  if (LeaveTeamBtn) LeaveTeamBtn->SetShown(sim::InTeam(p.Id));
}

void NpcSimplePanel::OnClick_Relative() {
  if (!NpcInfo) return;
  if (!RelativePanel::Instance) {
    log::Warn("这个画面没有亲友名单");
    return;
  }
  RelativePanel::Instance->Display(*NpcInfo);
}

void NpcSimplePanel::OnClick_Experience() {
  if (!NpcInfo) return;
  if (!ExperiencePanel::Instance) {
    log::Warn("这个画面没有生平面板");
    return;
  }
  ExperiencePanel::Instance->Display(*NpcInfo);
}

void NpcSimplePanel::OnClick_LeaveTeam() {
  if (!NpcInfo) return;
  auto& team = GlobalData::Data.Heros;
  // The first member is the player character, whose departure would make another member the
  // player.
  if (!team.empty() && team.front() == NpcInfo->Id) {
    Toast("你不能离队", "red", TextHudType::fly);
    return;
  }
  // Someone outside the team has no leave button; a stray call changes nothing.
  if (!sim::InTeam(NpcInfo->Id)) return;
  if (const auto hero = HeroInfoListMg::GetHeroInfo(NpcInfo->Id)) {
    // New empty lists replace the old ones instead of being emptied in place, so anyone still
    // holding an old list keeps its contents.
    hero->Equipment = std::make_shared<std::vector<ItemSimpleInfo>>();
    hero->Weapon = std::make_shared<std::vector<ItemSimpleInfo>>();
    hero->InTeam = false;
  }
  // The person is put at the player's current scene and point.
  NpcInfo->sceneId = GlobalData::Data.sceneId;
  NpcInfo->scenePotId = GlobalData::Data.scenePotId;
  // This removes the id even if it is listed twice and keeps the others in order, so the player
  // character stays first.
  team.erase(std::remove(team.begin(), team.end(), NpcInfo->Id), team.end());
  // Listing the team again also closes this summary, through Instance; without a role panel it has
  // to close itself.
  if (Main_HeroPanel)
    Main_HeroPanel->Display();
  else
    DontDisplay();
}

}  // namespace xh
