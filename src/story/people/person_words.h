// The words that the person panels share for a person's facts: character, sex, condition, and the detail view
// of one person with its place.
#pragma once

#include <string>

#include "core/records/people.h"
#include "platform/scene/type_info.h"
#include "platform/widgets/text.h"

namespace xh {

/// "善", "中庸" or "恶"; empty for any other value.
std::string CharacterWord(int character);
/// "女" or "男"; empty for any other value.
std::string SexWord(int sex);
/// The condition words of the person panels: the first wound of the three degrees ("轻伤:2 "), then a pregnancy
/// ("孕:5 "); "死" for the dead when `markDead`.
std::string ConditionWords(const NpcInfo& npc, bool markDead);

/// A list entry's label: white for the living, "<color=black>卒." for the dead, then the kin word and the name.
std::string PersonEntryLabel(const NpcInfo& npc, const std::string& kinWord = "");

/// The detail texts of one person in the lists of people (relatives, marked people, creation's lists).
struct PersonDetailTexts {
  Handle<Text> Name, Sex, Fate, Age, Race, Character, Pot, Prestige;

  void Clear();
  /// Fills the texts; the place reads "队伍中" for a member of the player's team when `teamAsPlace`.
  void Fill(const NpcInfo& npc, bool teamAsPlace = true);
};

}  // namespace xh
