/*
 * Fills and shows the stat card. Both Display overloads work out the effective attributes, write
 * the fields, keep the record in Info for OnDetailed and only then show the panel. For a fighter
 * the battle section is added while a BuffManager exists; for a plain record it stays empty and
 * its scroll view hidden.
 */
#include <fmt/format.h>

#include "battle/buffs/buff_manager.h"
#include "battle/editor/blank_editor.h"
#include "battle/editor/hero_card.h"
#include "battle/fight/fight_manager.h"
#include "battle/ports.h"
#include "core/global_data.h"
#include "core/registries/tables.h"
#include "core/rules/attributes.h"
#include "platform/widgets/scroll_view.h"

namespace xh {

void HeroDisplay::Describe(TypeBuilder<HeroDisplay>& t) {
  t.Ref("BuffsText", &HeroDisplay::BuffsText).Ref("Name_txt", &HeroDisplay::Name_txt);
  t.Ref("Level_txt", &HeroDisplay::Level_txt).Ref("Job_txt", &HeroDisplay::Job_txt);
  t.Ref("Hp", &HeroDisplay::Hp).Ref("Mp", &HeroDisplay::Mp).Ref("AttackDamage", &HeroDisplay::AttackDamage);
  t.Ref("AttackPower", &HeroDisplay::AttackPower).Ref("Speed", &HeroDisplay::Speed);
  t.Ref("ShanBilv", &HeroDisplay::ShanBilv).Ref("BaoJiLv", &HeroDisplay::BaoJiLv);
  t.Ref("CloseBtn", &HeroDisplay::CloseBtn).Ref("Panel", &HeroDisplay::Panel);
  // Btn is the one reference that may be missing, so each use of it is guarded by a test.
  t.OptionalRef("Btn", &HeroDisplay::Btn);
}

void HeroDisplay::Start() {
  Instance = this;
  CloseBtn->onClick.Set(this, [this] { DontDisplay(); });
  if (Btn) Btn->onClick.Set(this, [this] { OnDetailed(); });
}

void HeroDisplay::OnDestroy() {
  if (CloseBtn) CloseBtn->onClick.Remove(this);
}

// Prints the record as it stands, so derived attributes must be calculated beforehand. It also
// clears the battle section, which is why the fighter overload sets that text after calling this.
void HeroDisplay::Init(const HeroInfo& info) {
  Level_txt->SetText(std::to_string(info.Level));
  Name_txt->SetText(info.Name);
  Job_txt->SetText(FateInfo::GetFate(info.Fate)->Name);
  Hp->SetText(fmt::format("{}/{}", info.CurrentHp, info.MaxHp));
  Mp->SetText(fmt::format("{}/{}", info.CurrentMp, info.MaxMp));
  AttackDamage->SetText(std::to_string(info.AttackDamage));
  AttackPower->SetText(std::to_string(info.AttackPower));
  Speed->SetText(std::to_string(info.Speed));
  ShanBilv->SetText(fmt::format("{:.7g}", info.Dodge));
  BaoJiLv->SetText(fmt::format("{:.7g}", info.ViolentAttack_P));
  SetBuffsText("");
}

void HeroDisplay::SetBuffsText(const std::string& text) {
  BuffsText->SetText(text);
  // The section's scroll view shows only while there is a section.
  if (auto* view = BuffsText->object().GetComponentInParent<ScrollView>()) {
    view->object().SetShown(!text.empty());
    ShowTextInScroll(*BuffsText);
  }
}

void HeroDisplay::Init(Hero* hero) {
  std::shared_ptr<HeroInfo> attrs;
  if (BuffHelper::Instance) {
    attrs = BuffHelper::Instance->GetHeroAttribute(hero);
  } else {
    // HeroAttr writes its results into the record it is given, so it gets a copy and the fighter's
    // own record stays as it was.
    attrs = HeroInfo::Copy(*hero->HeroInfo);
    AttrCalculate::HeroAttr(*attrs);
  }
  Init(*attrs);
  if (!BuffManager::Instance) return;

  // Holds borrowed pointers that are used up within this call. The fighter's own buffs come first,
  // then the halos, which need the FightManager for the two side lists.
  std::vector<const IBuffer*> shown;
  for (const auto& b : BuffManager::Instance->GetHeroBuffs(hero)) shown.push_back(b.get());
  if (FightManager::Instance) {
    const auto halos = HalosOn(hero, BuffManager::Instance->GetAllHalos(), FightManager::Instance->HeroList,
                               FightManager::Instance->HeroList2);
    shown.insert(shown.end(), halos.begin(), halos.end());
  }
  SetBuffsText(BuffsSection(attrs->Position.AreaType, hero->weightSet, shown));
}

void HeroDisplay::Display(Hero* hero) {
  if (!hero || !hero->HeroInfo) return;
  Init(hero);
  Info = hero->HeroInfo;
  Show();
}

void HeroDisplay::Display(std::shared_ptr<xh::HeroInfo> heroInfo) {
  if (!heroInfo) return;
  auto copy = HeroInfo::Copy(*heroInfo);
  AttrCalculate::HeroAttr(*copy);
  Init(*copy);
  // Info keeps the caller's record and not the calculated copy, so the role tab opens on the real
  // hero.
  Info = heroInfo;
  Show();
}

void HeroDisplay::Show() {
  // The details open the role tab, which neither a battle nor the editor's edit mode lets the player reach.
  if (Btn) Btn->object().SetShown(!BuffManager::Instance && !GlobalData::IsEditorTeam);
  Panel->SetShown(true);
}

// Hides the panel alone; Info stays set and the next Display can show the card again.
void HeroDisplay::DontDisplay() { Panel->SetShown(false); }

void HeroDisplay::OnDetailed() {
  if (!Info) return;
  // The port may be unset, in which case the click does nothing.
  if (BattlePorts::ShowHeroPanel) BattlePorts::ShowHeroPanel(Info);
}

}  // namespace xh
