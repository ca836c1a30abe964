/*
 * Fills the scene screen's person card and answers its buttons. Init makes a person current and
 * writes the rows, and the buttons that open something then work on that same NpcInfo, doing
 * nothing while none is set. The person view and its bag are reached through the PeoplePorts
 * hooks, the relatives and the life record through their panels' Instance. These views share
 * GlobalData::IsViewNpcHeroPanel: opening one raises it and OnClick_Close lowers it. Awake has to
 * run before a script is looked up, because it fills DialogueList.
 */
#include "story/people/npc_object_panel.h"

#include <string>

#include "core/global_data.h"
#include "core/registries/heroes.h"
#include "core/registries/people.h"
#include "core/registries/tables.h"
#include "core/rules/balance.h"
#include "items/panels/bag_panel.h"
#include "platform/io/log.h"
#include "platform/scene/engine.h"
#include "story/people/people_ports.h"
#include "story/people/person_words.h"
#include "story/people/relative_panel.h"
#include "world/faces/face_array.h"
#include "world/faces/face_set.h"
#include "world/life/experience_panel.h"
#include "world/sim/npc_manager.h"

namespace xh {

void NpcObjectPanel::Describe(TypeBuilder<NpcObjectPanel>& t) {
  // Init uses FaceSet and PPPBtn without testing them, so both must be bound. LoveBar and Power
  // are tested before use and may stay empty.
  t.Ref("FaceSet", &NpcObjectPanel::FaceSet)
      .Ref("Name", &NpcObjectPanel::Name)
      .Ref("Sex", &NpcObjectPanel::Sex)
      .Ref("Character", &NpcObjectPanel::Character)
      .Ref("Age", &NpcObjectPanel::Age)
      .Ref("Level", &NpcObjectPanel::Level)
      .Ref("Race", &NpcObjectPanel::Race)
      .Ref("Fate", &NpcObjectPanel::Fate)
      .Ref("Charm", &NpcObjectPanel::Charm)
      .Ref("Prestige", &NpcObjectPanel::Prestige)
      .Ref("Love", &NpcObjectPanel::Love)
      .Ref("State", &NpcObjectPanel::State)
      .Ref("PPPBtn", &NpcObjectPanel::PPPBtn)
      .OptionalRef("LoveBar", &NpcObjectPanel::LoveBar)
      .OptionalRef("Power", &NpcObjectPanel::Power)
      .OptionalRef("Face", &NpcObjectPanel::Face)
      .OptionalRef("knapsackPanel", &NpcObjectPanel::knapsackPanel)
      .OptionalRef("npcInteractionPanel", &NpcObjectPanel::npcInteractionPanel);
  // The registered strings are independent of the C++ names: renaming a method leaves its string,
  // and whatever refers to it, unchanged.
  t.Op("OnClick_Talk", &NpcObjectPanel::OnClick_Talk)
      .Op("OnClick_match", &NpcObjectPanel::OnClick_match)
      .Op("OnClick_attack", &NpcObjectPanel::OnClick_attack)
      .Op("OnClick_gift", &NpcObjectPanel::OnClick_gift)
      .Op("OnClick_friend", &NpcObjectPanel::OnClick_friend)
      .Op("OnClick_marry", &NpcObjectPanel::OnClick_marry)
      .Op("OnClick_PPP", &NpcObjectPanel::OnClick_PPP)
      .Op("OnClick_Play", &NpcObjectPanel::OnClick_Play)
      .Op("OnClick_Sign", &NpcObjectPanel::OnClick_Sign)
      .Op("OnClick_HeroPanel", &NpcObjectPanel::OnClick_HeroPanel)
      .Op("OnClick_Knasp", &NpcObjectPanel::OnClick_Knasp)
      .Op("OnClick_Relative", &NpcObjectPanel::OnClick_Relative)
      .Op("OnClick_Experience", &NpcObjectPanel::OnClick_Experience)
      .Op("OnClick_Close", &NpcObjectPanel::OnClick_Close);
}

void NpcObjectPanel::Awake() {
  Instance = this;
  // emplace keeps the first entry for a key, so a second script under the same key in the table
  // would be ignored without a message.
  for (const auto& [key, lines] : DialogueScripts()) DialogueList.emplace(key, lines);
  // The bar shows liking only: at no affinity or ill will it stands empty, and the number beside it tells.
  if (LoveBar) {
    LoveBar->min = 0;
    LoveBar->max = EnvironmentSetting::MaxLikeValue;
  }
}

// Null is refused before anything changes, so the previous person stays current. The pointer comes
// by value, which lets ShowCard pass the panel's own NpcInfo to redraw the card.
void NpcObjectPanel::Init(std::shared_ptr<xh::NpcInfo> npc) {
  if (!npc) throw std::invalid_argument("人物面板没有可显示的人");
  NpcInfo = std::move(npc);
  // The xh:: is needed because the member NpcInfo hides the type of the same name inside this
  // class.
  xh::NpcInfo& p = *NpcInfo;
  FaceSet->SetFace(p);
  // A person may lack a hero record: level and power then show a dash, and the CheckItems call at
  // the end is skipped.
  const auto hero = HeroInfoListMg::GetHeroInfo(p.Id);
  const auto race = RaceInfo::GetRace(p.Race);
  const auto fate = FateInfo::GetFate(p.Fate);
  const std::string level = hero ? std::to_string(hero->Level) : "—";
  // Age 30 with a MaxAge of 70 reads "30(70)"; the suffix for minors follows only below
  // Action_AdultAge.
  std::string age = std::to_string(p.Age) + "(" + std::to_string(p.MaxAge) + ")";
  if (p.Age < EnvironmentSetting::Action_AdultAge) age += "-未成年";
  int love = 0;
  bool couple = false;
  // Heros[0] is the player character's id. With an empty team, or when the card shows the player
  // character, no pair is looked up: affinity stays 0 and the procreation button stays hidden.
  if (!GlobalData::Data.Heros.empty() && GlobalData::Data.Heros[0] != p.Id) {
    const auto pair = NpcRelativeNet::GetNpcRelative(GlobalData::Data.Heros[0], p.Id);
    love = pair->relatValue;
    couple = pair->relation == RelationKind::couple;
  }
  // An unknown sex or character leaves its word as it was.
  const std::string sex = SexWord(p.Sex), character = CharacterWord(p.Character);
  // Each row binds a label by reference to its new words. A row with keep set is not touched at
  // all, so it also misses the grey of a dead person. Power is 100 per level, so level 12 shows
  // 1200.
  const struct {
    Handle<Text>& field;
    std::string text;
    bool keep;
  } rows[] = {
      {Name, p.Xing + p.Ming, false},
      {Sex, sex, sex.empty()},
      {Character, character, character.empty()},
      {Age, age, false},
      {Level, level, false},
      {Power, hero ? std::to_string(hero->Level * 100) : "—", false},
      {Race, race ? race->Name : "—", false},
      {Fate, fate ? fate->Name : "—", false},
      {Charm, GetFaceValueToEvaluate(p.FaceValue), false},
      {Prestige, std::to_string(p.Contribution), false},
      {Love, std::to_string(love), false},
      {State, p.State.empty() && !p.Die ? "" : ConditionWords(p, true), false},
  };
  // A dead person's card stays readable but greyed.
  for (const auto& row : rows)
    if (row.field && !row.keep) row.field->SetText(p.Die ? "<color=grey>" + row.text + "</color>" : row.text);
  // The affinity goes in unclamped: at -30 the bar receives -30 and stands empty because of the
  // range set in Awake, while the Love row prints -30.
  if (LoveBar) LoveBar->SetValueWithoutNotify(static_cast<float>(love));
  PPPBtn->SetShown(couple);
  if (NpcManager::Instance && hero) NpcManager::Instance->CheckItems(p);
}

// The flag is raised before the hook runs, so the view already finds it set while it opens. With
// no hook connected the flag is left as it was.
void NpcObjectPanel::OnClick_HeroPanel() {
  if (!NpcInfo) return;
  if (!PeoplePorts::OpenPersonView) return log::Warn("人物详情未接上，看不了此人");
  GlobalData::IsViewNpcHeroPanel = true;
  PeoplePorts::OpenPersonView(NpcInfo);
}

void NpcObjectPanel::OnClick_Knasp() {
  if (!NpcInfo) return;
  // The view is opened on this person first, because ShowPersonBag takes no person and only
  // switches the tab.
  OnClick_HeroPanel();
  if (!PeoplePorts::ShowPersonBag) return log::Warn("人物详情未接上，看不了此人的背包");
  PeoplePorts::ShowPersonBag();
}

// The relatives and the life record hold the tabs while they are shown; closing either lets them go.
void NpcObjectPanel::OnClick_Relative() {
  if (!NpcInfo) return;
  if (!RelativePanel::Instance) return log::Warn("本界面没有关系面板");
  // Raised only once the panel is known to exist; a tap that merely logs must not leave the flag
  // set with nothing open to close.
  GlobalData::IsViewNpcHeroPanel = true;
  RelativePanel::Instance->Display(*NpcInfo);
}

void NpcObjectPanel::OnClick_Experience() {
  if (!NpcInfo) return;
  if (!ExperiencePanel::Instance) return log::Warn("本界面没有经历面板");
  GlobalData::IsViewNpcHeroPanel = true;
  ExperiencePanel::Instance->Display(*NpcInfo);
}

void NpcObjectPanel::OnClick_Close() {
  // Cleared without asking for a current person or a connected hook, so that closing resets the
  // flag in every case.
  GlobalData::IsViewNpcHeroPanel = false;
  if (PeoplePorts::ClosePersonView) PeoplePorts::ClosePersonView();
}

}  // namespace xh
