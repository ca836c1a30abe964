// The words that the person panels share for a person's facts: character, sex, condition, and the detail view
// of one person with its portrait and place, which every list of people uses alike.
#pragma once

#include <functional>
#include <optional>
#include <string>

#include "core/records/people.h"
#include "platform/scene/template.h"
#include "platform/scene/type_info.h"
#include "platform/widgets/text.h"
#include "world/faces/face_set.h"

namespace xh {

/// The player character among the living; an error when the team has none, as no dealing means anything then.
NpcInfo& PlayerCharacter();
/// "善", "中庸" or "恶"; empty for any other value.
std::string CharacterWord(int character);
/// "女" or "男"; empty for any other value.
std::string SexWord(int sex);
/// The condition words of the person panels: the first wound of the three degrees ("轻伤:2 "), then a pregnancy
/// ("孕:5 "); "死" for the dead when `markDead`.
std::string ConditionWords(const NpcInfo& npc, bool markDead);

/// A list entry's label: white for the living, "<color=black>卒." for the dead, then the kin word and the name.
std::string PersonEntryLabel(const NpcInfo& npc, const std::string& kinWord = "");

/// Where a person stands: "队伍中" for a member of the player's team when `teamAsPlace`, else the scene's name,
/// "-" and the name of the person's point in it (nothing after the "-" for a point the scene lacks; nothing at
/// all for an unknown scene).
std::string PlaceWords(const NpcInfo& npc, bool teamAsPlace = true);

/// The detail view of one person in the lists of people (relatives, marked people, heirs, the dead): the eight
/// facts and the portrait. A panel that shows it derives from it and describes its fields with `DescribeDetail`.
struct PersonDetailTexts {
  Handle<Text> Name, Sex, Fate, Age, Race, Character, Pot, Prestige;
  Handle<xh::FaceSet> FaceSet;
  /// The labelled lines of the facts, hidden while nobody is shown, and the hint that stands in their place.
  Handle<Object> Lines, Hint;

  /// Empties the texts and hides the portrait and the lines, showing the hint.
  void Clear();
  /// Shows the portrait and the facts of the person; a sex of neither kind leaves its text as it was.
  void Fill(const NpcInfo& npc, bool teamAsPlace = true);

  template <class T>
  static void DescribeDetail(TypeBuilder<T>& t) {
    t.Ref("Name", &T::Name).Ref("Sex", &T::Sex).Ref("Fate", &T::Fate).Ref("Age", &T::Age);
    t.Ref("Race", &T::Race).Ref("Character", &T::Character).Ref("Pot", &T::Pot).Ref("Prestige", &T::Prestige);
    t.Ref("FaceSet", &T::FaceSet).OptionalRef("Lines", &T::Lines).OptionalRef("Hint", &T::Hint);
  }
};

/// The entries of a list of people: copies of a button whose first child carries the label, named after the
/// person's id, and a tap that reads the id back from the name.
struct PersonEntries {
  /// A copy of `entry` under `parent` (or under a scroll view's content) for the person; a tap calls `onTap`
  /// with the entry while it stands.
  static Object& Add(const Template& entry, Object& parent, const NpcInfo& npc, const std::string& label,
                     std::function<void(Object&)> onTap);
  /// Destroys every entry under the list.
  static void Clear(Object& parent);
  /// The id that an entry's name holds; nullopt for a name that is no whole number.
  static std::optional<int> IdOf(const Object& entry);
};

}  // namespace xh
