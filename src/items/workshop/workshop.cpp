/*
 * Runs the workshop's two modes on one component: Display opens refining with Panel, ReDisplay
 * opens re-forging with RePanel. Whichever of the two panels is shown is the record of the current
 * mode; ChooseEquipment and ShowAgain read it. The path is the same in both: the choose button
 * hides the workshop and opens the bag, ChooseEquipment fills in the piece and its cost, and the
 * mode's OK button checks the price, rolls the attributes through Roll and then takes payment.
 * DonDisplay ends either mode.
 */
#include "items/workshop/workshop.h"

#include "core/feedback/toast.h"
#include "core/global_data.h"
#include "core/registries/heroes.h"
#include "items/effects/item_effect_cover.h"
#include "items/knapsack.h"
#include "items/panels/bag_panel.h"
#include "items/panels/item_popup.h"
#include "items/player.h"

namespace xh {

namespace {

void Refuse(const char* text) { Toast(text, "red", TextHudType::fly); }

const std::string& SpecialOf(const Item& item) {
  // The function returns a reference, so the empty answer for other kinds of item needs storage
  // that outlives the call.
  static const std::string none;
  if (const auto* w = ItemAs<Weapon>(&item)) return w->SpecialAttr;
  if (const auto* e = ItemAs<Equipment>(&item)) return e->SpecialAttr;
  return none;
}

// Rolls the piece's attributes anew; then nobody of the team wears it, since a worn entry keeps its own copy of
// the attributes.
void Roll(Item& item) {
  const auto team = GlobalData::Data.Heros;
  if (auto* w = ItemAs<Weapon>(&item)) {
    // Rolling before taking the piece off is harmless to the search: worn entries are matched by
    // id and index, not by attributes, so the entry with the old attributes is still found.
    Knapsack::SetWeaponSpecial(*w);
    for (int id : team)
      if (const auto hero = HeroInfoListMg::GetHeroInfo(id)) Knapsack::DontWeapon(*hero, *w);
  } else if (auto* e = ItemAs<Equipment>(&item)) {
    Knapsack::SetEquipmentSpecial(*e);
    for (int id : team)
      if (const auto hero = HeroInfoListMg::GetHeroInfo(id)) Knapsack::DontEquipment(*hero, *e);
  }
}

// Finds the name or the count text of a material row. Null means that the row, a child on the way
// or the text component is absent; callers then leave that text alone.
Text* RowText(const Handle<Object>& row, bool name) {
  if (!row) return nullptr;
  Object* o = name ? (row->Child(0) ? row->Child(0)->Child(0) : nullptr) : row->Child(1);
  return o ? o->GetComponent<Text>() : nullptr;
}

}  // namespace

std::shared_ptr<EquipmentRefineInfo> EquipmentRefineInfoMg::GetRefineInfo(int equipmentId) {
  if (!equipmentRefineInfoList) return nullptr;
  // Null records in the list are passed over, and a piece without a recipe ends in null, which the
  // panel treats as a cost of 0 with no materials.
  for (const auto& r : equipmentRefineInfoList->EquipmentRefineInfos)
    if (r && r->EquipmentId == equipmentId) return r;
  return nullptr;
}

void EquipmentMakePanel::Describe(TypeBuilder<EquipmentMakePanel>& t) {
  DescribeBase(t);
  t.Ref("ChooseEuiqmentBtn", &EquipmentMakePanel::ChooseEuiqmentBtn).Ref("Ok_Btn", &EquipmentMakePanel::Ok_Btn);
  t.Ref("Cancel_Btn", &EquipmentMakePanel::Cancel_Btn).Ref("ChoosedEquipment", &EquipmentMakePanel::ChoosedEquipment);
  t.Ref("Spend", &EquipmentMakePanel::Spend).Ref("Panel", &EquipmentMakePanel::Panel);
  t.List("Matericals", &EquipmentMakePanel::Matericals);
  t.Ref("ReChooseEuiqmentBtn", &EquipmentMakePanel::ReChooseEuiqmentBtn);
  t.Ref("Re_Ok_Btn", &EquipmentMakePanel::Re_Ok_Btn).Ref("Re_Cancel_Btn", &EquipmentMakePanel::Re_Cancel_Btn);
  t.Ref("ReChoosedEquipment", &EquipmentMakePanel::ReChoosedEquipment);
  t.Ref("F_Content", &EquipmentMakePanel::F_Content).Ref("S_Content", &EquipmentMakePanel::S_Content);
  t.Ref("ReSpend", &EquipmentMakePanel::ReSpend).Ref("RePanel", &EquipmentMakePanel::RePanel);
}

void EquipmentMakePanel::Awake() {
  Instance = this;
  Ok_Btn->onClick.Set(this, [this] { OnClick_Ok_Btn(); });
  Cancel_Btn->onClick.Set(this, [this] { OnClick_Cancel_Btn(); });
  ChooseEuiqmentBtn->onClick.Set(this, [this] { OnClick_ChooseEuiqmentBtn(); });
  // Both choose buttons share one handler, since the mode is read from the shown panel and not
  // from the button.
  ReChooseEuiqmentBtn->onClick.Set(this, [this] { OnClick_ChooseEuiqmentBtn(); });
  Re_Ok_Btn->onClick.Set(this, [this] { OnClick_ReOk_Btn(); });
  Re_Cancel_Btn->onClick.Set(this, [this] { OnClick_ReCancel_Btn(); });
}

void EquipmentMakePanel::Start() {
  if (!knapsackPanel) knapsackPanel = Bag;
}

void EquipmentMakePanel::OnDestroy() {
  // The flags belong to this screen's workshop; a closed screen must not leave the next one's tabs locked.
  GlobalData::IsEquipmentRefinePanel = false;
  GlobalData::IsEquipmentRefreshPanel = false;
}

void EquipmentMakePanel::Display() {
  GlobalData::IsEquipmentRefinePanel = true;
  Init();
  Panel->SetShown(true);
  Main_PanelBase::Display();
}

void EquipmentMakePanel::ReDisplay() {
  GlobalData::IsEquipmentRefreshPanel = true;
  Re_Init();
  RePanel->SetShown(true);
  // The base version is named explicitly: a plain Display() would call this class's override and
  // switch on refining as well.
  Main_PanelBase::Display();
}

void EquipmentMakePanel::Init() {
  equipmentRefineInfo = nullptr;
  Item = nullptr;
  Spend->SetText("0");
  RefreshMaterical();
}

void EquipmentMakePanel::RefreshMaterical() {
  ChoosedEquipment->SetText("选择");
  for (auto& row : Matericals)
    if (row) row->SetShown(false);
  // There is one flag per row, not per material of the recipe. Rows a recipe leaves unused stay
  // false, so the check in OnClick_Ok_Btn passes over them.
  short_.assign(Matericals.size(), false);
}

void EquipmentMakePanel::Re_Init() {
  ReSpend->SetText("0");
  ReItem = nullptr;
  F_Content->SetText("");
  S_Content->SetText("");
  ReChoosedEquipment->SetText("选择");
}

void EquipmentMakePanel::OnClick_ChooseEuiqmentBtn() {
  // Bag may still have been empty when Start ran, so the fallback is tried again here.
  if (!knapsackPanel) knapsackPanel = Bag;
  if (!knapsackPanel) return;
  // This hides the workshop's own object and leaves Panel and RePanel as they are, which keeps the
  // mode for the time the bag is open.
  object().SetShown(false);
  knapsackPanel->Display();
}

void EquipmentMakePanel::EndChoosing() {
  if (knapsackPanel && knapsackPanel->object().shown()) {
    knapsackPanel->DontDisplay();
  } else {
    // With no bag open there is nothing to close, so the workshop is brought back directly.
    ShowAgain();
  }
}

void EquipmentMakePanel::ShowAgain() {
  // After DonDisplay both panels are hidden, so closing the bag later does not reopen a workshop
  // that was already left.
  if (Panel->shown() || RePanel->shown()) object().SetShown(true);
}

void EquipmentMakePanel::ChooseEquipment(const std::shared_ptr<xh::Item>& item) {
  if (!item) return;
  if (Panel->shown()) {
    RefreshMaterical();
    ChoosedEquipment->SetText(item->Name);
    equipmentRefineInfo = EquipmentRefineInfoMg::GetRefineInfo(item->Id);
    Item = item;
    Spend->SetText("0");
    if (!equipmentRefineInfo) return;
    const auto& recipe = *equipmentRefineInfo;
    // Matericals and short_ are indexed by the recipe's position below, and the ids and amounts
    // are read in pairs. A recipe of 4 materials on a panel of 3 rows would run past the end, so
    // it is refused with an exception.
    if (recipe.MatericalId.size() > Matericals.size() || recipe.MatericalNum.size() != recipe.MatericalId.size())
      throw std::runtime_error("精炼配方 " + std::to_string(recipe.EquipmentId) + " 的材料超出了工坊的行数");
    Spend->SetText(std::to_string(recipe.Spend));
    const auto hero = PlayerHero();
    for (size_t i = 0; i < recipe.MatericalId.size(); ++i) {
      const int id = recipe.MatericalId[i], need = recipe.MatericalNum[i];
      const auto def = Knapsack::GetItemById(id);
      if (Text* name = RowText(Matericals[i], true)) name->SetText(def ? def->Name : std::to_string(id));
      const auto stack = hero ? Knapsack::GetItemFromHero(*hero, id) : nullptr;
      // No hero or no stack of the material counts as having 0. With a need of 5, a stack of 3
      // shows a white 3/5 and marks the row short, while 5 or more shows green.
      const int have = stack ? stack->Num : 0;
      short_[i] = have < need;
      if (Text* count = RowText(Matericals[i], false))
        count->SetText("<color=" + std::string(short_[i] ? "white" : "green") + ">" + std::to_string(have) + "/" +
                       std::to_string(need) + "</color>");
      Matericals[i]->SetShown(true);
    }
  } else if (RePanel->shown()) {
    ReItem = item;
    // Re-forging costs the quality's number plus one, so quality 0 costs 1 star and quality 3
    // costs 4. OnClick_ReOk_Btn works the price out again by the same rule.
    ReSpend->SetText(std::to_string(static_cast<int>(item->Quality) + 1));
    ReChoosedEquipment->SetText(item->Name);
    F_Content->SetText(ItemEffectCover::EquipmentSpecialAttr(SpecialOf(*item)));
  }
}

void EquipmentMakePanel::OnClick_Ok_Btn() {
  if (!Item) return Refuse("未选装备");
  const auto player = GlobalData::GetMasterNpc();
  const auto hero = PlayerHero();
  if (!player || !hero) return;
  const int64_t spend = equipmentRefineInfo ? equipmentRefineInfo->Spend : 0;
  if (player->Gold < spend) return Refuse("钱不够");
  if (equipmentRefineInfo)
    for (bool s : short_)
      if (s) return Refuse("材料不够");
  // The roll comes first: a damaged template refuses before anything is paid.
  Roll(*Item);
  player->SetGold(-spend);
  if (equipmentRefineInfo)
    for (size_t i = 0; i < equipmentRefineInfo->MatericalId.size(); ++i)
      Knapsack::RemoveItem(*hero, equipmentRefineInfo->MatericalId[i], 0, equipmentRefineInfo->MatericalNum[i]);
  Toast("成功", "green", TextHudType::fly);
  // Clearing the choice means that a second press is refused for want of a piece instead of
  // rolling and charging again.
  Init();
}

void EquipmentMakePanel::OnClick_ReOk_Btn() {
  if (!ReItem) return Refuse("未选装备");
  const int64_t spend = static_cast<int>(ReItem->Quality) + 1;
  if (GlobalData::Data.Star < spend) return Refuse("星星不够");
  // An empty attribute string means that the piece was not refined yet, so there is nothing to
  // roll again.
  if (SpecialOf(*ReItem).empty()) return Refuse("重铸前先精炼");
  // The old attributes must be written out before Roll overwrites them; S_Content then shows the
  // new ones beside them. ReItem stays chosen, so another press re-forges the same piece and this
  // result moves to F_Content.
  F_Content->SetText(ItemEffectCover::EquipmentSpecialAttr(SpecialOf(*ReItem)));
  Roll(*ReItem);
  S_Content->SetText(ItemEffectCover::EquipmentSpecialAttr(SpecialOf(*ReItem)));
  GlobalData::Data.SetStar(-spend);
  Toast("成功", "green", TextHudType::fly);
}

void EquipmentMakePanel::DonDisplay() {
  GlobalData::IsEquipmentRefinePanel = false;
  GlobalData::IsEquipmentRefreshPanel = false;
  Panel->SetShown(false);
  RePanel->SetShown(false);
  // The override DontDisplay calls DonDisplay, so an unqualified call here would recurse without
  // end.
  Main_PanelBase::DontDisplay();
}

}  // namespace xh
