// The marked people on the notes tab: the people the player marked through the person panel, a detail view of
// one of them, and buttons to take the mark off and put it back.
#pragma once

#include <memory>

#include "core/main_panel_base.h"
#include "core/records/people.h"
#include "platform/scene/template.h"
#include "platform/widgets/button.h"
#include "story/people/relative_panel.h"

namespace xh {

class SignNpcPanel : public Main_PanelBase, public PersonDetailTexts {
 public:
  static inline Handle<SignNpcPanel> Instance;

  Template PreNpcObj;
  /// The parent of the entries, or a scroll view whose content is.
  Handle<Object> Npc_Content;
  std::shared_ptr<NpcInfo> CurrNpc;
  Handle<Button> cancelsign, sign;

  /// Builds the list; the notes tab shows the panel's object itself.
  void Display() override;
  void Init();
  void OnClick_npcDetail(Object& entry);
  void NpcDetail(const std::shared_ptr<NpcInfo>& npc);
  /// Takes the mark off the person shown; the entry stays until the list is built again.
  void OnClick_cancelSign();
  /// Puts the mark back on the person shown, with no limit: the limit is the person panel's.
  void OnClick_sign();

  void Awake() override { Instance = this; }
  static void Describe(TypeBuilder<SignNpcPanel>& t);
};

}  // namespace xh
