/*
 * Turns a person's record into the words that panels and lists show, and writes them into labels
 * and list entries. The word functions only read the record and return an empty string for a code
 * they don't know, leaving the caller to keep or blank its label. PersonDetailTexts::Fill builds a
 * detail area from them, and Clear returns it to its hint. PersonEntries stores each person's id
 * as the entry's object name, which IdOf reads back after a tap.
 */
#include "story/people/person_words.h"

#include <algorithm>
#include <charconv>
#include <stdexcept>
#include <vector>

#include "core/global_data.h"
#include "core/registries/map_factory.h"
#include "core/registries/tables.h"
#include "platform/scene/engine.h"
#include "platform/widgets/button.h"
#include "platform/widgets/scroll_view.h"
#include "story/scene/child_list.h"
#include "world/sim/condition.h"
#include "world/sim/people_lookup.h"

namespace xh {
namespace {}  // namespace

// Throws when there is no player character, so callers need no null test. The reference does not
// keep the record alive; use it at once and don't store it.
NpcInfo& PlayerCharacter() {
  const auto player = GlobalData::GetMasterNpc();
  if (!player) throw std::runtime_error("队伍里没有活着的主角，人物的来往无从说起");
  return *player;
}

std::string CharacterWord(int character) {
  switch (character) {
    case 1:
      return "善";
    case 0:
      return "中庸";
    case -1:
      return "恶";
  }
  // For an unknown value the card keeps its old word, while PersonDetailTexts::Fill blanks the
  // label.
  return "";
}

std::string SexWord(int sex) { return sex == 1 ? "女" : sex == 0 ? "男" : ""; }

// With markDead, death replaces everything else; without it a dead person's remaining conditions
// are still listed.
std::string ConditionWords(const NpcInfo& npc, bool markDead) {
  if (npc.Die && markDead) return "死";
  const Condition c = Condition::Parse(npc.State);
  std::string words;
  // Only one injury is named, the first that is not zero in this order, and pregnancy is added to
  // it: light 3 with pregnancy 5 gives "轻伤:3 孕:5 ", trailing space included.
  if (c.light != 0)
    words += "轻伤:" + std::to_string(c.light) + " ";
  else if (c.heavy != 0)
    words += "重伤:" + std::to_string(c.heavy) + " ";
  else if (c.dying != 0)
    words += "濒死:" + std::to_string(c.dying) + " ";
  if (c.pregnancy != 0) words += "孕:" + std::to_string(c.pregnancy) + " ";
  return words;
}

// A dead father 王明 with the kin word 父 reads 卒.父王明 in black; an empty kin word simply drops out.
std::string PersonEntryLabel(const NpcInfo& npc, const std::string& kinWord) {
  return (npc.Die ? "<color=black>卒." : "<color=white>") + kinWord + npc.Xing + npc.Ming + "</color>";
}

// Team membership wins over the map when teamAsPlace is set. An unknown map gives an empty string,
// and a spot the map doesn't list leaves the map's name and the hyphen.
std::string PlaceWords(const NpcInfo& npc, bool teamAsPlace) {
  if (teamAsPlace && sim::InTeam(npc.Id)) return "队伍中";
  const auto map = MapFactory::GetMap(npc.sceneId);
  if (!map) return "";
  std::string place = map->Name + "-";
  for (const auto& pot : map->ScenePots)
    if (pot && pot->Id == npc.scenePotId) {
      place += pot->Name;
      break;
    }
  return place;
}

// Lines and Hint are shown in turn: Clear and Fill must set them to opposite states, or both would
// be on screen together.
void PersonDetailTexts::Clear() {
  for (Handle<Text>* t : {&Name, &Sex, &Fate, &Age, &Race, &Character, &Pot, &Prestige})
    if (*t) (*t)->SetText("");
  if (FaceSet) FaceSet->object().SetShown(false);
  if (Lines) Lines->SetShown(false);
  if (Hint) Hint->SetShown(true);
}

void PersonDetailTexts::Fill(const NpcInfo& npc, bool teamAsPlace) {
  if (FaceSet) {
    FaceSet->object().SetShown(true);
    FaceSet->SetFace(npc);
  }
  if (Lines) Lines->SetShown(true);
  if (Hint) Hint->SetShown(false);
  const auto set = [](Handle<Text>& text, const std::string& words) {
    if (text) text->SetText(words);
  };
  set(Name, npc.Xing + npc.Ming);
  set(Age, std::to_string(npc.Age));
  // An unknown sex leaves whatever the label held, perhaps the previous person's word, unless
  // Clear ran in between.
  if (const std::string sex = SexWord(npc.Sex); !sex.empty()) set(Sex, sex);
  const auto fate = FateInfo::GetFate(npc.Fate);
  set(Fate, fate ? fate->Name : "");
  const auto race = RaceInfo::GetRace(npc.Race);
  set(Race, race ? race->Name : "");
  set(Prestige, std::to_string(npc.Contribution));
  set(Character, CharacterWord(npc.Character));
  set(Pot, PlaceWords(npc, teamAsPlace));
}

Object& PersonEntries::Add(const Template& entry, Object& parent, const NpcInfo& npc, const std::string& label,
                           std::function<void(Object&)> onTap) {
  Object* copy = entry.Instantiate(ListEntries(parent));
  // IdOf depends on this name being the bare id; a prefix or suffix would make it return nothing.
  copy->SetName(std::to_string(npc.Id));
  if (Text* text = FirstChildText(*copy)) text->SetText(label);
  // The callback holds a handle to the entry, not the person, and tests it at the tap. onTap
  // receives the entry and can find the person through IdOf.
  EntryButton(*copy).onClick.Add([handle = Handle<Object>(copy), onTap = std::move(onTap)] {
    if (handle) onTap(*handle);
  });
  return *copy;
}

void PersonEntries::Clear(Object& parent) { Engine::DestroyChildren(ListEntries(parent)); }

std::optional<int> PersonEntries::IdOf(const Object& entry) {
  const std::string& name = entry.name();
  int id = 0;
  const auto [end, ec] = std::from_chars(name.data(), name.data() + name.size(), id);
  // The whole name must be a number that fits an int: "1042" gives 1042, while "1042x", an empty
  // name or a number too large gives nullopt.
  if (ec != std::errc() || end != name.data() + name.size()) return std::nullopt;
  return id;
}

}  // namespace xh
