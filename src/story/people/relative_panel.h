// The relatives panel: one person's relations in four lists (kin, friends, spouses, enemies), the dead marked
// "卒.", and a detail view of the person behind a tapped entry.
#pragma once

#include <memory>

#include "core/records/people.h"
#include "platform/scene/template.h"
#include "platform/scene/type_info.h"
#include "platform/widgets/text.h"
#include "story/people/person_words.h"

namespace xh {

class RelativePanel : public Component, public PersonDetailTexts {
 public:
  static inline Handle<RelativePanel> Instance;

  Template PreNpcObj;
  Handle<Object> Relat_Content, Friend_Content, Couple_Content, Hate_Content;
  Handle<Object> Panel;

  void Display(const NpcInfo& npc);
  void DontDisplay();
  void Init(const NpcInfo& npc);
  void OnClick_npcDetail(Object& entry);

  void Awake() override { Instance = this; }
  static void Describe(TypeBuilder<RelativePanel>& t);
};

}  // namespace xh
