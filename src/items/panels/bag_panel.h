// The bag tab: the shared bag of the player's team (the player character's), in four tabs by kind, with the
// player character's gold and the stars. From it the player opens the item popup on an entry, sells, and uses
// consumables on a member. The workshop borrows it to choose a piece, and the person panel to choose a gift;
// their mode flags in GlobalData filter what it lists.
#pragma once

#include <memory>

#include "core/main_panel_base.h"
#include "core/records/item.h"
#include "items/panels/item_popup.h"
#include "platform/widgets/slider.h"

namespace xh {

class Main_KnapsackPanel : public Main_PanelBase {
 public:
  Handle<Button> MatericalBtn, EquipmentBtn, ConsumableBtn, OtherBtn;
  Template PreItemObj;
  Handle<Main_ItemShowPanel> ShowPanel;
  /// The parent of the cells, or a scroll view whose content is.
  Handle<Object> Content;
  Handle<Text> Gold, Star;
  ItemType CurrTypePanel = ItemType::Material;
  Handle<Object> ForSellPanl;
  Handle<Button> Sell, CancekSell;
  Handle<Text> SellNum;
  Handle<Slider> scrollbar_Num;
  int allNum = 1;

  void Display() override;
  void DontDisplay() override;
  void OnMatericalBtn() { ShowTab(ItemType::Material); }
  void OnEquipmentBtn() { ShowTab(ItemType::Weapon); }
  void OnConsumableBtn() { ShowTab(ItemType::Consumable); }
  void OnOtherBtn() { ShowTab(ItemType::None); }
  /// Appends the cells of one kind of the player character's bag that the mode flags let through.
  void SetKnapsackPanel(ItemType type);
  /// Destroys every cell of the list.
  void ClearKnapsackPanel();
  void OnItemBtnClick(const std::shared_ptr<Item>& item);
  /// Opens the sell confirmation for the entry.
  void OnSell(const std::shared_ptr<Item>& item);
  /// Sells the count of the confirmation; a count that the entry cannot give sells nothing.
  void ToSell(const std::shared_ptr<Item>& item);
  void CancelSell_OnClick();
  int OnUse(const std::shared_ptr<HeroInfo>& heroInfo, const std::shared_ptr<Consumable>& consumable);
  /// The count that the confirmation's slider stands for.
  int ChosenCount() const;

  void Awake() override;
  void Update() override;
  void OnDestroy() override;
  static void Describe(TypeBuilder<Main_KnapsackPanel>& t);

 private:
  /// Lists a tab, refilling the cells already there before it copies new ones.
  void ShowTab(ItemType type);
  void ShowMoney();
  Object& Cells() const;
  /// The cells in use from the first: while a tab is listed, the ones after it are left over from the last list.
  size_t used_ = 0;
};

}  // namespace xh
