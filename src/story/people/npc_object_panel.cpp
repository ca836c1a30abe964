#include "story/people/npc_object_panel.h"

#include <string>

#include "core/registries/heroes.h"
#include "core/registries/tables.h"
#include "items/panels/bag_panel.h"
#include "story/people/person_words.h"
#include "world/faces/face_array.h"
#include "world/faces/face_set.h"

namespace xh {

void NpcObjectPanel::Describe(TypeBuilder<NpcObjectPanel>& t) {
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
      .OptionalRef("Power", &NpcObjectPanel::Power)
      .OptionalRef("Love", &NpcObjectPanel::Love)
      .OptionalRef("Face", &NpcObjectPanel::Face)
      .OptionalRef("State", &NpcObjectPanel::State)
      .OptionalRef("PPPBtn", &NpcObjectPanel::PPPBtn)
      .OptionalRef("knapsackPanel", &NpcObjectPanel::knapsackPanel)
      .OptionalRef("npcInteractionPanel", &NpcObjectPanel::npcInteractionPanel);
}

void NpcObjectPanel::Awake() {
  Instance = this;
  for (const auto& [key, lines] : DialogueScripts()) DialogueList.emplace(key, lines);
}

void NpcObjectPanel::Init(std::shared_ptr<xh::NpcInfo> npc) {
  NpcInfo = std::move(npc);
  const xh::NpcInfo& p = *NpcInfo;
  FaceSet->SetFace(p);
  const auto hero = HeroInfoListMg::GetHeroInfo(p.Id);
  const auto race = RaceInfo::GetRace(p.Race);
  const auto fate = FateInfo::GetFate(p.Fate);
  const struct {
    Handle<Text>& field;
    std::string text;
  } rows[] = {
      {Name, p.Xing + p.Ming},
      {Sex, SexWord(p.Sex)},
      {Character, CharacterWord(p.Character)},
      {Age, std::to_string(p.Age) + (p.MaxAge > 0 ? "(" + std::to_string(p.MaxAge) + ")" : "")},
      {Level, hero ? std::to_string(hero->Level) : "—"},
      {Race, race ? race->Name : "—"},
      {Fate, fate ? fate->Name : "—"},
      {Charm, GetFaceValueToEvaluate(p.FaceValue)},
      {Prestige, std::to_string(p.Contribution)},
  };
  for (const auto& row : rows) row.field->SetText(p.Die ? "<color=grey>" + row.text + "</color>" : row.text);
}

void NpcObjectPanel::OnClick_HeroPanel() {}
void NpcObjectPanel::OnClick_Knasp() {}
void NpcObjectPanel::OnClick_Relative() {}
void NpcObjectPanel::OnClick_Experience() {}
void NpcObjectPanel::OnClick_Close() {}

}  // namespace xh
