// The person panel of the scene screen: for the person chosen in the object list, a card with the portrait,
// name, sex and character, age and life span, level, race, fate, face value and prestige, greyed when the person
// is dead.
#pragma once

#include <memory>

#include "core/records/people.h"
#include "platform/scene/type_info.h"
#include "platform/widgets/text.h"

namespace xh {

class FaceSet;

class NpcObjectPanel : public Component {
 public:
  static inline Handle<NpcObjectPanel> Instance;

  Handle<xh::FaceSet> FaceSet;
  Handle<Text> Name, Sex, Character, Age, Level, Race, Fate, FaceValue, Prestige;
  std::shared_ptr<NpcInfo> npcInfo;

  void Init(std::shared_ptr<NpcInfo> npc);

  void Awake() override { Instance = this; }
  static void Describe(TypeBuilder<NpcObjectPanel>& t);
};

}  // namespace xh
