// What the role panel tells of the selected hero beside the tabs: the facts next to the portrait (level, age
// with the lifetime, sex, power) and the race's and the fate's texts, which spell out their bonus strings.
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "core/records/hero.h"
#include "platform/scene/type_info.h"
#include "platform/widgets/text.h"
#include "world/faces/face_set.h"

namespace xh {

class Main_HeroObj;

class Main_HeroNpcinfoPanel : public Component {
 public:
  Handle<Text> Level, Age, Sex, Power;
  /// The hero's name over the facts, when the layout has a place for it.
  Handle<Text> Name;
  Handle<xh::FaceSet> FaceSet;

  void Display(const Main_HeroObj& heroobj);
  /// A hero without a living person (a member who died since) shows its own facts, without portrait or age.
  void Init(const HeroInfo& heroInfo);
  static void Describe(TypeBuilder<Main_HeroNpcinfoPanel>& t);
};

class FateRacePanel : public Component {
 public:
  Handle<Text> raceName, raceAdd, fateName, fateAdd;

  void Display(const Main_HeroObj& main_HeroObj);
  /// The lines of a bonus string: with an attribute word `val`, "每一点<val>增加" and then "<n>点<label>" per
  /// entry; without, "<n><label>" per entry and a skill's name per "Skill" entry.
  static std::string cover(std::string_view str, std::string_view val);
  static void Describe(TypeBuilder<FateRacePanel>& t);
};

}  // namespace xh
