// The popups that describe a held skill or item, and the pause and give-up controls.
#include <functional>
#include <string>

#include "battle/fight/fight_manager.h"
#include "battle/panels/battle_panels.h"
#include "battle/skills/skill_manager.h"
#include "core/global_data.h"
#include "items/effects/item_effect_cover.h"
#include "platform/scene/time.h"
#include "platform/widgets/scroll_view.h"

namespace xh {

namespace {

// An unbound handle is skipped, so a layout may leave out a text without breaking the popup.
void SetText(const Handle<Text>& text, std::string value) {
  if (text) text->SetText(std::move(value));
}

void SetShown(const Handle<Object>& o, bool shown) {
  if (o) o->SetShown(shown);
}

/// Binds a button to one handler, dropping whatever it did before.
void Bind(const Handle<Button>& button, std::function<void()> handler) {
  if (!button) return;
  button->onClick.Clear();
  button->onClick.Add(std::move(handler));
}

// True for the targets that are settled without picking a cell; SkillInfoPanel::Display then
// replaces the area label with a dash.
bool NeedsNoAim(SkillTarget target) {
  return target == SkillTarget::self || target == SkillTarget::all || target == SkillTarget::allour ||
         target == SkillTarget::allenemy;
}

}  // namespace

// Fills the texts first and shows the panel last, so it appears complete. An id without a
// definition returns early and leaves the popup as it was, open or closed.
void SkillInfoPanel::Display(const SimpleSkill& simpleSkill) {
  const auto def = SkillManager::GetSkill(simpleSkill.Id);
  if (!def) return;
  SetText(Name, def->Property.Name);
  // The cooldown comes from the hero's own copy of the skill, while name, area, target and
  // explanation come from the shared definition.
  SetText(CD, std::to_string(simpleSkill.CD));
  SetText(AreaType, std::string(AreaTypeLabel(def->Property.AreaType)));
  const int target = static_cast<int>(def->Property.SkillTarget);
  // The number is checked before the label is looked up, so SkillTargetLabel is asked only for
  // values from 0 to kSkillTargetMax.
  if (target >= 0 && target <= kSkillTargetMax)
    SetText(SkillTarget, std::string(SkillTargetLabel(def->Property.SkillTarget)));
  // A skill that needs no aim has no shape to show.
  if (NeedsNoAim(def->Property.SkillTarget)) SetText(AreaType, "-");
  SetText(Log, def->Property.Explain);
  if (Log) ShowTextInScroll(*Log);
  SetShown(Panel, true);
}

void SkillInfoPanel::DontDisplay() { SetShown(Panel, false); }

// Publishes this panel to the list entries. Until Start has run, holding a skill finds no Instance
// and does nothing.
void SkillInfoPanel::Start() { Instance = this; }

void SkillInfoPanel::Describe(TypeBuilder<SkillInfoPanel>& t) {
  t.Ref("Name", &SkillInfoPanel::Name);
  t.Ref("CD", &SkillInfoPanel::CD);
  t.Ref("AreaType", &SkillInfoPanel::AreaType);
  t.Ref("SkillTarget", &SkillInfoPanel::SkillTarget);
  t.Ref("Log", &SkillInfoPanel::Log);
  t.Ref("Panel", &SkillInfoPanel::Panel);
  t.Op("DontDisplay", &SkillInfoPanel::DontDisplay);
}

// A plain item has no effect to describe, so the log text is emptied, which also clears the text
// of the item shown before.
void Fight_ItemInfoPanel::Display(const xh::Item& item) { Show(item, ""); }

// Chosen by the argument's static type: a consumable passed as a plain Item reference would take
// the other overload and lose its effect text.
void Fight_ItemInfoPanel::Display(const Consumable& item) {
  Show(item, ItemEffectCover::ConsumableEffect(item.Effect));
}

// Shared by both Display overloads. The effect text is set before ShowTextInScroll is called on
// it, and the panel is shown last.
void Fight_ItemInfoPanel::Show(const xh::Item& item, std::string effect) {
  SetText(Name, item.Name);
  SetText(Num, std::to_string(item.Num));
  SetText(Log, std::move(effect));
  if (Log) ShowTextInScroll(*Log);
  SetShown(Panel, true);
}

void Fight_ItemInfoPanel::DontDisplay() { SetShown(Panel, false); }

void Fight_ItemInfoPanel::Start() { Instance = this; }

void Fight_ItemInfoPanel::Describe(TypeBuilder<Fight_ItemInfoPanel>& t) {
  t.Ref("Name", &Fight_ItemInfoPanel::Name);
  t.Ref("Num", &Fight_ItemInfoPanel::Num);
  t.Ref("Log", &Fight_ItemInfoPanel::Log);
  t.Ref("Panel", &Fight_ItemInfoPanel::Panel);
  t.Op("DontDisplay", &Fight_ItemInfoPanel::DontDisplay);
}

// Polls the outcome, so the order in which the panel appears and FightResult is set doesn't
// matter. The text is written only when it differs, which spares a SetText on each update.
void FightOverPanel::Update() {
  const char* shown = GlobalData::FightResult ? "胜利" : "战败";
  if (Result && Result->text() != shown) Result->SetText(shown);
}

void FightOverPanel::Describe(TypeBuilder<FightOverPanel>& t) { t.Ref("Result", &FightOverPanel::Result); }

// Stops the game clock along with showing the panel. Both ways out of the pause, OnClick_Return
// and OnClick_Exit, must set the scale again or time would stay at 0.
void Fight_OtherOptions::OnClick_Pause() {
  SetShown(PausePanbel, true);
  Time::SetTimeScale(0);
}

// Sets the scale to 1 outright; a different speed in force before the pause is not remembered.
void Fight_OtherOptions::OnClick_Return() {
  SetShown(PausePanbel, false);
  Time::SetTimeScale(1);
}

void Fight_OtherOptions::OnClick_Exit() {
  // Giving up leaves the battle at once, as a defeat, with the clock running again for the scene screen.
  SetShown(PausePanbel, false);
  Time::SetTimeScale(1);
  // Comes last, after the panel is hidden and the clock restarted. Without a FightManager the
  // button does no more than end the pause.
  if (FightManager::Instance) FightManager::Instance->FightFalseImpluse();
}

// Bind clears a button's handlers before adding one, so running this again does not make a tap
// fire twice. The handlers capture this, so the component has to live as long as the buttons can
// be clicked.
void Fight_OtherOptions::Start() {
  Bind(PauseButton, [this] { OnClick_Pause(); });
  Bind(ReturnGame_Btn, [this] { OnClick_Return(); });
  Bind(ExitGame_Btn, [this] { OnClick_Exit(); });
}

void Fight_OtherOptions::Describe(TypeBuilder<Fight_OtherOptions>& t) {
  t.Ref("PauseButton", &Fight_OtherOptions::PauseButton);
  t.Ref("ReturnGame_Btn", &Fight_OtherOptions::ReturnGame_Btn);
  t.Ref("ExitGame_Btn", &Fight_OtherOptions::ExitGame_Btn);
  t.Ref("PausePanbel", &Fight_OtherOptions::PausePanbel);
}

}  // namespace xh
