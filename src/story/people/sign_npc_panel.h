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

class SignNpcPanel : public Main_PanelBase {
 public:
  static inline Handle<SignNpcPanel> Instance;

  PersonDetailTexts Detail;
  Template PreNpcObj;
  Handle<Object> Npc_Content;
  Handle<xh::FaceSet> FaceSet;
  std::shared_ptr<NpcInfo> CurrNpc;
  Handle<Button> cancelsign, sign;

  /// Builds the list; the notes tab shows the panel's object itself.
  void Display() override;
  void Init();
  void OnClick_npcDetail(Object& entry);
  void NpcDetail(const std::shared_ptr<NpcInfo>& npc);
  void OnClick_cancelSign();
  void OnClick_sign();

  void Awake() override { Instance = this; }
  static void Describe(TypeBuilder<SignNpcPanel>& t);
};

}  // namespace xh
