// Placeholder bodies, replaced by the battle panels' own.
#include "battle/panels/battle_panels.h"

namespace xh {

void SlidingPanel::Show() {}
void SlidingPanel::Hide() {}
void SlidingPanel::Update() {}
void HeroActionPanel::Display(Hero*) {}
void HeroActionPanel::DontDisplay() {}
void HeroActionPanel::ShowCancel(bool) {}
void HeroActionPanel::Start() {}
void HeroActionPanel::OnDestroy() {}
void HeroActionPanel::Describe(TypeBuilder<HeroActionPanel>&) {}
// Puts the new line in front and ends each with a newline: adding "a" and then "b" to an empty log
// leaves "b", newline, "a", newline.
void FightMessage::AddMessage(const std::string& message) { messageList = message + "\n" + messageList; }
void FightMessage::Display() {}
void FightMessage::DontDisplay() {}
void FightMessage::Awake() {
  // A log already registered keeps its place, so a second one waking while the first is there
  // doesn't take over Instance.
  if (!Instance) Instance = this;
}
void FightMessage::Describe(TypeBuilder<FightMessage>&) {}
void HoldToDescribe::OnPointerDown(PointerEvent&) {}
void HoldToDescribe::OnPointerUp(PointerEvent&) {}
void HoldToDescribe::OnPointerExit(PointerEvent&) {}
void HoldToDescribe::Update() {}
// Enable() reads this flag back; a new button starts disabled because _enable is initialised to
// false.
void SkillBtn::SetEnable(bool flag) { _enable = flag; }
void SkillBtn::Choice() {}
void SkillBtn::DontChoice() {}
void SkillBtn::OnPointerClick(PointerEvent&) {}
void SkillBtn::Describe(TypeBuilder<SkillBtn>&) {}
// Overrides the pure virtual hook of HoldToDescribe, without which SkillBtn would be abstract and
// couldn't be created. It is separate from the static Describe, which takes a TypeBuilder.
void SkillBtn::Describe_() {}
void SkillPanel::Display(Hero*) {}
void SkillPanel::DontDisplay() {}
void SkillPanel::Clear() {}
void SkillPanel::AddSkillBtn(const std::shared_ptr<SimpleSkill>&, Hero*) {}
void SkillPanel::ClickSkillBtn(SkillBtn*) {}
void SkillPanel::Describe(TypeBuilder<SkillPanel>&) {}
void SkillInfoPanel::Display(const SimpleSkill&) {}
void SkillInfoPanel::DontDisplay() {}
void SkillInfoPanel::Start() {}
void SkillInfoPanel::Describe(TypeBuilder<SkillInfoPanel>&) {}
void Fight_ItemBtn::Show() {}
void Fight_ItemBtn::Choice() {}
void Fight_ItemBtn::DontChoice() {}
void Fight_ItemBtn::OnPointerClick(PointerEvent&) {}
void Fight_ItemBtn::Describe(TypeBuilder<Fight_ItemBtn>&) {}
// The same hook for an item button: HoldToDescribe declares it without a body, so each concrete
// list button has to supply one.
void Fight_ItemBtn::Describe_() {}
void ItemPanel::Display(Hero*) {}
void ItemPanel::DontDisplay() {}
void ItemPanel::ClickItemBtn(Fight_ItemBtn*) {}
void ItemPanel::Describe(TypeBuilder<ItemPanel>&) {}
void Fight_ItemInfoPanel::Display(const xh::Item&) {}
void Fight_ItemInfoPanel::DontDisplay() {}
void Fight_ItemInfoPanel::Start() {}
void Fight_ItemInfoPanel::Describe(TypeBuilder<Fight_ItemInfoPanel>&) {}
void Fight_OtherOptions::OnClick_Pause() {}
void Fight_OtherOptions::OnClick_Return() {}
void Fight_OtherOptions::OnClick_Exit() {}
void Fight_OtherOptions::Start() {}
void Fight_OtherOptions::Describe(TypeBuilder<Fight_OtherOptions>&) {}

}  // namespace xh
