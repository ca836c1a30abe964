/*
 * Fills the text widgets beside the tabs from a list entry's hero record, joined with the person,
 * race and fate registries. Nothing is cached: each Display call looks the records up again and
 * builds its texts from the entry it is given, so that entry must already hold its hero. The race
 * and fate texts share one formatter, which parses a bonus string and writes one line per entry.
 */
#include "ui/role/hero_facts.h"

#include "battle/skills/skill_info.h"
#include "core/registries/bonus_strings.h"
#include "core/registries/people.h"
#include "core/registries/tables.h"
#include "core/rules/attr_type.h"
#include "ui/role/hero_panel.h"

namespace xh {

void Main_HeroNpcinfoPanel::Describe(TypeBuilder<Main_HeroNpcinfoPanel>& t) {
  t.Ref("Level", &Main_HeroNpcinfoPanel::Level).Ref("Age", &Main_HeroNpcinfoPanel::Age);
  t.Ref("Sex", &Main_HeroNpcinfoPanel::Sex).Ref("Power", &Main_HeroNpcinfoPanel::Power);
  t.OptionalRef("Name", &Main_HeroNpcinfoPanel::Name).Ref("FaceSet", &Main_HeroNpcinfoPanel::FaceSet);
}

void Main_HeroNpcinfoPanel::Display(const Main_HeroObj& heroobj) { Init(*heroobj.HeroInfo); }

void Main_HeroNpcinfoPanel::Init(const HeroInfo& heroInfo) {
  if (Name) Name->SetText(heroInfo.Name);
  const auto person = NpcInfoListMg::GetNpcInfo(heroInfo.Id);
  if (person) {
    if (person->Sex == 1) Sex->SetText("女");
    if (person->Sex == 0) Sex->SetText("男");
    FaceSet->object().SetShown(true);
    FaceSet->SetFace(*person);
    Age->SetText(std::to_string(person->Age) + "(" + std::to_string(person->MaxAge) + ")");
  } else {
    FaceSet->object().SetShown(false);
    Age->SetText("-");
  }
  // Level and power come from the hero record, so they are shown whether or not the person was
  // found.
  Level->SetText(std::to_string(heroInfo.Level));
  // The level is widened before the multiplication, so a very large one cannot overflow int; level
  // 30 shows 3000.
  Power->SetText(std::to_string(static_cast<long long>(heroInfo.Level) * 100));
}

void FateRacePanel::Describe(TypeBuilder<FateRacePanel>& t) {
  t.Ref("raceName", &FateRacePanel::raceName).Ref("raceAdd", &FateRacePanel::raceAdd);
  t.Ref("fateName", &FateRacePanel::fateName).Ref("fateAdd", &FateRacePanel::fateAdd);
}

// An empty string yields no text at all, not even the heading, so an attribute without bonuses
// leaves no gap when the four results are joined. An entry of amount 2 gives a line starting "2点"
// under a heading when `val` is set, and one starting "2" without it. Skill entries are listed
// only in the form without `val`.
std::string FateRacePanel::cover(std::string_view str, std::string_view val) {
  if (str.empty()) return "";
  const BonusString bonus = BonusString::Parse(str, "加成");
  std::string out;
  if (!val.empty()) {
    out = "每一点" + std::string(val) + "增加\n";
    for (const auto& b : bonus.Bonuses)
      out += std::to_string(b.Amount) + "点" + AttrTypeTranslate::Translate(b.Key) + "\n";
    return out;
  }
  for (const auto& b : bonus.Bonuses) out += std::to_string(b.Amount) + AttrTypeTranslate::Translate(b.Key) + "\n";
  // A skill with no known name still gets a line: id 12 would read "技能12".
  for (int id : bonus.Skills) out += SkillInfo::NameOf(id).value_or("技能" + std::to_string(id)) + "\n";
  return out;
}

void FateRacePanel::Display(const Main_HeroObj& main_HeroObj) {
  const HeroInfo& hero = *main_HeroObj.HeroInfo;
  const auto race = RaceInfo::GetRace(hero.Race);
  const auto fate = FateInfo::GetFate(hero.Fate);
  raceName->SetText(race->Name);
  std::string raceText = cover(race->Strength, "力量") + cover(race->Stamina, "耐力") + cover(race->Intellect, "智力") +
                         cover(race->Agility, "敏捷");
  if (!race->Const.empty()) raceText += "种族-特殊:\n" + cover(race->Const, "");
  raceAdd->SetText(raceText);
  fateName->SetText(fate->Name);
  std::string fateText = "每一级  增加:\n力量" + std::to_string(fate->Strength) + "\n耐力" +
                         std::to_string(fate->Stamina) + "\n智力" + std::to_string(fate->Intellect) + "\n敏捷" +
                         std::to_string(fate->Agility) + "\n";
  if (!fate->Const.empty()) fateText += "职业-特殊:\n" + cover(fate->Const, "");
  fateAdd->SetText(fateText);
}

}  // namespace xh
