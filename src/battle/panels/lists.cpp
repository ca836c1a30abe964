// The skill list and the battle item list. An entry is used by two taps on it (the first selects it) and
// described by holding it.
#include <string>

#include "battle/fight/fight_manager.h"
#include "battle/panels/battle_panels.h"
#include "battle/skills/skill_manager.h"
#include "core/global_data.h"
#include "core/registries/heroes.h"
#include "platform/io/log.h"
#include "platform/scene/engine.h"
#include "platform/scene/time.h"
#include "platform/widgets/image.h"
#include "platform/widgets/scroll_view.h"

namespace xh {

namespace {

/// The use-item skill: its level carries the item's id.
constexpr int kUseItemSkillId = 16;
// Compared strictly with the summed Time::deltaTime(): at 0.4 a frame the sum runs 0.4, 0.8, 1.2,
// so the description opens on the third frame.
constexpr float kHoldToDescribe = 1.0f;

/// The tints of a skill entry: usable, and washed out.
constexpr Color kUsableTint{0.5f, 0.5f, 0.5f, 1}, kUnusableTint{1, 1, 1, 1};

// Consumables of another type stay out of the battle list altogether; they are not shown as
// disabled entries.
bool UsableInBattle(const Consumable& item) {
  return item.ConsumableType == ConsumableType::main_fight || item.ConsumableType == ConsumableType::fight;
}

}  // namespace

void HoldToDescribe::OnPointerDown(PointerEvent&) { InClick = true; }

void HoldToDescribe::OnPointerUp(PointerEvent&) {
  InClick = false;
  ClickTime = 0;
}

void HoldToDescribe::OnPointerExit(PointerEvent&) {
  InClick = false;
  ClickTime = 0;
}

// Runs the hold timer while the pointer is down. Reaching the limit clears ClickTime but leaves
// InClick set, so a pointer that stays down counts afresh and calls Describe_ again after the next
// full interval. Releasing or leaving the entry clears both, so separate short presses never add
// up.
void HoldToDescribe::Update() {
  if (!InClick) return;
  ClickTime += Time::deltaTime();
  if (ClickTime > kHoldToDescribe) {
    ClickTime = 0;
    Describe_();
  }
}

// Writes the skill's name and stores the flag that gates Choice, DontChoice and the click. The
// skill must be assigned beforehand: with none, or with an id that has no definition, the name
// becomes blank.
void SkillBtn::SetEnable(bool flag) {
  const auto def = skill ? SkillInfo::GetSkillById(skill->Id) : nullptr;
  if (ShowText) ShowText->SetText(def ? def->Property.Name : "");
  _enable = flag;
  if (auto* image = object().GetComponent<Image>()) image->SetColor(flag ? kUsableTint : kUnusableTint);
}

void SkillBtn::Choice() {
  if (_enable && BeChoice) BeChoice->SetShown(true);
}

void SkillBtn::DontChoice() {
  if (_enable && BeChoice) BeChoice->SetShown(false);
}

// A disabled entry stops its tap here, so it is never selected or cast through the panel.
void SkillBtn::OnPointerClick(PointerEvent&) {
  if (_enable && skillPanel) skillPanel->ClickSkillBtn(this);
}

// Does not look at _enable: a passive skill or one still cooling down can be held and read, though
// it can't be used.
void SkillBtn::Describe_() {
  if (SkillInfoPanel::Instance && skill) SkillInfoPanel::Instance->Display(*skill);
}

void SkillBtn::Describe(TypeBuilder<SkillBtn>& t) {
  t.Ref("ShowText", &SkillBtn::ShowText);
  t.Ref("BeChoice", &SkillBtn::BeChoice);
}

// Appends to whatever content already holds, so DontDisplay, which empties it, has to come between
// two calls. With no hero or no HeroInfo the panel is still shown, just without new entries.
void SkillPanel::Display(Hero* hero) {
  IsShow = true;
  if (hero && hero->HeroInfo) {
    // Active skills first, then passive ones, each in list order.
    for (const SkillType type : {SkillType::active, SkillType::passive})
      for (const auto& skl : *hero->HeroInfo->Skills) {
        // Null skills and ids without a definition are left out here, before an entry is made for
        // them.
        const auto def = skl ? SkillInfo::GetSkillById(skl->Id) : nullptr;
        if (def && def->Property.SkillType == type) AddSkillBtn(skl, hero);
      }
  }
  object().SetShown(true);
}

void SkillPanel::DontDisplay() {
  IsShow = false;
  object().SetShown(false);
  Clear();
}

// The selection is dropped together with the entries, since currBtn refers to one of those being
// destroyed.
void SkillPanel::Clear() {
  if (content) Engine::DestroyChildren(ListEntries(*content));
  currBtn = {};
}

// Makes one entry and decides whether it can be used. The owner and skill are set before
// SetEnable, which reads the skill for its name.
void SkillPanel::AddSkillBtn(const std::shared_ptr<SimpleSkill>& skl, Hero* hero) {
  if (!content || !skl) return;
  Object* copy = skillPre.Instantiate(ListEntries(*content));
  auto* btn = copy->GetComponent<SkillBtn>();
  if (!btn) throw std::runtime_error("技能按钮模板没有 SkillBtn 组件");
  btn->skillPanel = this;
  btn->skill = skl;
  const auto def = SkillInfo::GetSkillById(skl->Id);
  // Without a SkillManager this is false, so the entry is shown disabled.
  const bool costMet = SkillManager::Instance && SkillManager::Instance->TryExecuteSkill(hero, *skl);
  // Undefined, passive and unaffordable skills are ruled out first, so the cooldown is logged just
  // for a skill that would otherwise be ready. With its cost met, an active skill at CD 2 is
  // logged and disabled, and one at CD 0 is enabled.
  if (!def || def->Property.SkillType == SkillType::passive || !costMet) {
    btn->SetEnable(false);
  } else if (skl->CD != 0) {
    log::Debug("剩余cd" + std::to_string(skl->CD));
    btn->SetEnable(false);
  } else {
    btn->SetEnable(true);
  }
}

// The first tap moves the highlight from the old entry to this one. A second tap on the same entry
// casts the skill and closes the panel, while a tap on another entry merely moves the selection.
void SkillPanel::ClickSkillBtn(SkillBtn* skillBtn) {
  if (!skillBtn) return;
  if (skillBtn == currBtn.get()) {
    // Held in its own shared_ptr, so the skill outlives its entry, which DontDisplay destroys.
    const auto skill = skillBtn->skill;
    if (FightManager::Instance) FightManager::Instance->TryExecuteSkill(skill);
    currBtn = {};
    DontDisplay();
    return;
  }
  if (currBtn) currBtn->DontChoice();
  currBtn = skillBtn;
  skillBtn->Choice();
}

void SkillPanel::Describe(TypeBuilder<SkillPanel>& t) {
  t.Ref("content", &SkillPanel::content);
  t.Tmpl("skillPre", &SkillPanel::skillPre);
}

void Fight_ItemBtn::Show() {
  if (!Item) return;
  if (ShowName) ShowName->SetText(Item->Name);
  if (ShowNum) ShowNum->SetText(std::to_string(Item->Num));
}

void Fight_ItemBtn::Choice() {
  if (BeChoice) BeChoice->SetShown(true);
}

void Fight_ItemBtn::DontChoice() {
  if (BeChoice) BeChoice->SetShown(false);
}

void Fight_ItemBtn::OnPointerClick(PointerEvent&) {
  if (ItemPanel) ItemPanel->ClickItemBtn(this);
}

void Fight_ItemBtn::Describe_() {
  if (Fight_ItemInfoPanel::Instance && Item) Fight_ItemInfoPanel::Instance->Display(*Item);
}

void Fight_ItemBtn::Describe(TypeBuilder<Fight_ItemBtn>& t) {
  t.Ref("ShowName", &Fight_ItemBtn::ShowName);
  t.Ref("ShowNum", &Fight_ItemBtn::ShowNum);
  t.Ref("BeChoice", &Fight_ItemBtn::BeChoice);
}

// Rebuilds the list on each opening, so counts and used-up items are current. The hero argument is
// ignored: the items come from PlayerHero(), whose ItemArray must be set.
void ItemPanel::Display(Hero*) {
  IsShow = true;
  if (Content) Engine::DestroyChildren(ListEntries(*Content));
  currBtn = {};
  if (const auto player = PlayerHero(); player && Content)
    for (const auto& item : player->ItemArray->consumables) {
      if (!item || !UsableInBattle(*item)) continue;
      auto* btn = PreItem.Instantiate(ListEntries(*Content))->GetComponent<Fight_ItemBtn>();
      if (!btn) throw std::runtime_error("物品按钮模板没有 Fight_ItemBtn 组件");
      btn->Item = item;
      btn->ItemPanel = this;
      btn->Show();
    }
  object().SetShown(true);
}

// Hides without destroying the entries; the next Display removes them before it builds new ones.
void ItemPanel::DontDisplay() {
  IsShow = false;
  object().SetShown(false);
}

void ItemPanel::ClickItemBtn(Fight_ItemBtn* itemBtn) {
  if (!itemBtn) return;
  if (itemBtn == currBtn.get()) {
    // Using an item goes through the same call as casting a skill. A fresh skill is built for each
    // use and its Level overwritten with the item's id: item 7 becomes skill 16 at Level 7, and an
    // entry without an item sends 0.
    auto use = std::make_shared<SimpleSkill>(kUseItemSkillId, 1, 0);
    use->Level = itemBtn->Item ? itemBtn->Item->Id : 0;
    if (FightManager::Instance) FightManager::Instance->TryExecuteSkill(use);
    currBtn = {};
    DontDisplay();
    return;
  }
  if (currBtn) currBtn->DontChoice();
  currBtn = itemBtn;
  itemBtn->Choice();
}

void ItemPanel::Describe(TypeBuilder<ItemPanel>& t) {
  t.Tmpl("PreItem", &ItemPanel::PreItem);
  t.Ref("Content", &ItemPanel::Content);
}

}  // namespace xh
