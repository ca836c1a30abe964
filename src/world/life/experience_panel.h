// The life-record panel: a person's chronicle as coloured lines, newest first, in a scrolling text. Showing a
// record trims it to its newest entries for good, so a shown record never grows past 99 entries.
#pragma once

#include <memory>
#include <optional>

#include "core/records/people.h"
#include "platform/scene/type_info.h"
#include "platform/widgets/text.h"
#include "world/life/life_record.h"

namespace xh {

class ExperiencePanel : public Component {
 public:
  static inline Handle<ExperiencePanel> Instance;
  /// How many pieces of the record a showing keeps (the empty one after the last '#' among them).
  static constexpr int kKeptPieces = 100;

  Handle<Text> content;
  Handle<Object> Panel;
  /// Where the names of people and places come from: the game's registries unless set.
  std::optional<LifeRecordNames> Names;

  void Display(NpcInfo& npcInfo);
  void Init(NpcInfo& npcInfo);
  /// The panel's close control; also lets the main-screen tabs switch again.
  void DontDisplay();

  void Awake() override { Instance = this; }
  static void Describe(TypeBuilder<ExperiencePanel>& t);
};

}  // namespace xh
