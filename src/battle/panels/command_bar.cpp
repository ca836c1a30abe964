// The command bar and the battle log: the two panels that slide in and out as a turn opens and closes.
#include <algorithm>
#include <cmath>
#include <string>

#include "battle/buffs/buff_manager.h"
#include "battle/fight/fight_manager.h"
#include "battle/fight/hero.h"
#include "battle/panels/battle_panels.h"
#include "core/registries/tables.h"
#include "platform/scene/time.h"
#include "platform/widgets/scroll_view.h"

namespace xh {

namespace {

constexpr Vec2 kShown{0, 0}, kHidden{0, -500};
constexpr float kSlideRate = 5;

/// A share of a maximum for a bar; an empty maximum shows an empty bar.
float Share(int current, int maximum) {
  if (maximum <= 0) return 0;
  return std::clamp(float(current) / float(maximum), 0.f, 1.f);
}

void SetText(const Handle<Text>& text, std::string value) {
  if (text) text->SetText(std::move(value));
}

void SetInteractable(const Handle<Button>& button, bool on) {
  if (button) button->SetInteractable(on);
}

/// Hands a button's clicks to an event; the event is read at each click, so its subscribers are those of that
/// moment.
void Forward(const Handle<Button>& button, Event<>& event) {
  if (!button) return;
  button->onClick.Clear();
  button->onClick.Add([&event] { event(); });
}

}  // namespace

void SlidingPanel::Show() {
  object().SetLocalScale({1, 1});
  pot = kShown;
}

void SlidingPanel::Hide() {
  pot = kHidden;
  object().SetLocalPosition(pot);
  object().SetLocalScale({0, 1});
}

void SlidingPanel::Update() {
  const Vec2 at = object().localPosition();
  if (at.x == pot.x && at.y == pot.y) return;
  const float k = std::min(Time::deltaTime() * kSlideRate, 1.f);
  Vec2 next{at.x + (pot.x - at.x) * k, at.y + (pot.y - at.y) * k};
  // The last fraction of a unit is not worth another frame.
  if (std::abs(next.x - pot.x) < 0.05f && std::abs(next.y - pot.y) < 0.05f) next = pot;
  object().SetLocalPosition(next);
}

void HeroActionPanel::Display(Hero* hero) {
  Show();
  if (!hero || !hero->HeroInfo) return;
  const xh::HeroInfo& info = *hero->HeroInfo;
  SetText(Name, info.Name);
  SetText(Level, std::to_string(info.Level));
  const auto fate = FateInfo::GetFate(info.Fate);
  SetText(Job, fate ? fate->Name : "");
  const auto effective = EffectiveAttributes(hero);
  if (HpSlider) HpSlider->SetValueWithoutNotify(Share(info.CurrentHp, effective->MaxHp));
  if (MpSlider) MpSlider->SetValueWithoutNotify(Share(info.CurrentMp, effective->MaxMp));
  if (Silenced(hero)) SetInteractable(Skill, false);
}

void HeroActionPanel::DontDisplay() {
  // A silence lasts only until the bar next hides.
  for (auto* button : {&Skill, &CommandAttack, &Item, &Sleep}) SetInteractable(*button, true);
  Hide();
}

void HeroActionPanel::ShowCancel(bool shown) {
  if (CancelSkillBtn) CancelSkillBtn->object().SetShown(shown);
}

void HeroActionPanel::Start() {
  // Cancel is offered while the bar is away, so it stands beside the bar rather than on it.
  if (CancelSkillBtn && object().parent()) CancelSkillBtn->object().SetParent(object().parent());
  DontDisplay();
  Forward(CancelSkillBtn, onClickCancelSkill);
  Forward(CommandAttack, onClickCommandAttack);
  Forward(Skill, onClickSkill);
  Forward(Item, onClickItem);
  Forward(Sleep, onClickSleep);
}

void HeroActionPanel::OnDestroy() {
  for (auto* button : {&CommandAttack, &Skill, &Item})
    if (*button) (*button)->onClick.Clear();
}

void HeroActionPanel::Describe(TypeBuilder<HeroActionPanel>& t) {
  t.Ref("Name", &HeroActionPanel::Name);
  t.Ref("Level", &HeroActionPanel::Level);
  t.Ref("Job", &HeroActionPanel::Job);
  t.Ref("HpSlider", &HeroActionPanel::HpSlider);
  t.Ref("MpSlider", &HeroActionPanel::MpSlider);
  t.Ref("CommandAttack", &HeroActionPanel::CommandAttack);
  t.Ref("Skill", &HeroActionPanel::Skill);
  t.Ref("Item", &HeroActionPanel::Item);
  t.Ref("Sleep", &HeroActionPanel::Sleep);
  t.Ref("CancelSkillBtn", &HeroActionPanel::CancelSkillBtn);
}

void FightMessage::AddMessage(const std::string& message) {
  messageList = message + "\n" + messageList;
  if (!Content) return;
  Content->SetText(messageList);
  ShowTextInScroll(*Content);
}

void FightMessage::Display() { Show(); }

void FightMessage::DontDisplay() { Hide(); }

void FightMessage::Awake() {
  // The first log wins; the log of an unloaded battle screen reads as none.
  if (!Instance) Instance = this;
}

void FightMessage::Update() {
  SlidingPanel::Update();
  if (!CloseBtn) return;
  const FightManager* fight = FightManager::Instance.get();
  const bool offered = fight && fight->messageBtn && fight->messageBtn->interactable();
  if (CloseBtn->object().shown() != offered) CloseBtn->object().SetShown(offered);
}

void FightMessage::Describe(TypeBuilder<FightMessage>& t) {
  t.Ref("Content", &FightMessage::Content);
  t.OptionalRef("CloseBtn", &FightMessage::CloseBtn);
}

}  // namespace xh
