#include "story/people/npc_object_panel.h"

#include <string>

#include "core/registries/heroes.h"
#include "core/registries/tables.h"
#include "world/faces/face_array.h"
#include "world/faces/face_set.h"

namespace xh {

namespace {

std::string CharacterWord(int character) { return character > 0 ? "善" : character < 0 ? "恶" : "中庸"; }

}  // namespace

void NpcObjectPanel::Describe(TypeBuilder<NpcObjectPanel>& t) {
  t.Ref("FaceSet", &NpcObjectPanel::FaceSet)
      .Ref("Name", &NpcObjectPanel::Name)
      .Ref("Sex", &NpcObjectPanel::Sex)
      .Ref("Character", &NpcObjectPanel::Character)
      .Ref("Age", &NpcObjectPanel::Age)
      .Ref("Level", &NpcObjectPanel::Level)
      .Ref("Race", &NpcObjectPanel::Race)
      .Ref("Fate", &NpcObjectPanel::Fate)
      .Ref("FaceValue", &NpcObjectPanel::FaceValue)
      .Ref("Prestige", &NpcObjectPanel::Prestige);
}

void NpcObjectPanel::Init(std::shared_ptr<NpcInfo> npc) {
  npcInfo = std::move(npc);
  const NpcInfo& p = *npcInfo;
  FaceSet->SetFace(p);
  const auto hero = HeroInfoListMg::GetHeroInfo(p.Id);
  const auto race = RaceInfo::GetRace(p.Race);
  const auto fate = FateInfo::GetFate(p.Fate);
  const struct {
    Handle<Text>& field;
    std::string text;
  } rows[] = {
      {Name, p.Xing + p.Ming},
      {Sex, p.Sex == 1 ? "女" : "男"},
      {Character, CharacterWord(p.Character)},
      {Age, std::to_string(p.Age) + (p.MaxAge > 0 ? "(" + std::to_string(p.MaxAge) + ")" : "")},
      {Level, hero ? std::to_string(hero->Level) : "—"},
      {Race, race ? race->Name : "—"},
      {Fate, fate ? fate->Name : "—"},
      {FaceValue, GetFaceValueToEvaluate(p.FaceValue)},
      {Prestige, std::to_string(p.Contribution)},
  };
  for (const auto& row : rows) row.field->SetText(p.Die ? "<color=grey>" + row.text + "</color>" : row.text);
}

}  // namespace xh
