// The role panel's equipment tab: what the hero of the tab wears in six slots, a list of the bag's pieces for a
// slot, the team's purse, and the item popup through which the player dresses the members of the team from the
// shared bag. In a person's view it lists that person's own bag and purse instead, and a slot opens the piece the
// person wears there.
#pragma once

#include <memory>

#include "core/records/hero.h"
#include "core/records/item.h"
#include "items/panels/item_popup.h"

namespace xh {

class Main_KnapsackPanel_Apl : public Component {
 public:
  Handle<Button> Head, Chest, Leg, Boots, Weapon, OffHand;
  /// The purse: the person's in the person view, else the team's (the player character's).
  Handle<Text> Gold;
  Template PreItemObj;
  Handle<Main_ItemShowPanel> ShowPanel;
  /// The parent of the bag entries, or a scroll view whose content is.
  Handle<Object> Content;
  std::shared_ptr<HeroInfo> _HeroInfo;
  bool IsDisplay = false;

  void Display(const std::shared_ptr<HeroInfo>& heroInfo);
  void DontDisplay();
  void ClearKnapsackPanel();
  void ShowEquipment(EquipmentType equipmentType);
  void ShowWeapon();
  void OnItemBtnClick(const std::shared_ptr<Item>& item);
  void OnEquipment(const std::shared_ptr<HeroInfo>& heroInfo, const std::shared_ptr<Equipment>& equipment);
  void OnWeapon(const std::shared_ptr<HeroInfo>& heroInfo, const std::shared_ptr<xh::Weapon>& weapon);
  void DontEquipment(const std::shared_ptr<HeroInfo>& heroInfo, const std::shared_ptr<Equipment>& equipment);
  void DontWeapon(const std::shared_ptr<HeroInfo>& heroInfo, const std::shared_ptr<xh::Weapon>& weapon);
  /// Wearing uses nothing up.
  int OnUse(const std::shared_ptr<HeroInfo>&, const std::shared_ptr<Consumable>&) { return 0; }
  /// The colour tag of a quality, white for any value outside the five.
  static std::string Quality_Str(Quality quality);

  void Awake() override;
  void OnDestroy() override;
  static void Describe(TypeBuilder<Main_KnapsackPanel_Apl>& t);

  struct Slot;

 private:
  void OnSlot(const Slot& slot);
  void SetLabel(const Slot& slot, const std::string& text);
  void ShowGold();
  void AddEntry(const std::shared_ptr<Item>& item, const HeroInfo* wearer);
};

}  // namespace xh
