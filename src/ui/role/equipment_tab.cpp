/*
 * Shows what a hero wears in six slots and lets the player change it from the shared bag. Display
 * fills the slot labels; a slot click lists matching pieces through AddEntry, a click on a piece
 * opens it in ShowPanel, and that panel's events come back to the handlers here, which call
 * Knapsack and then rebuild label and list. While GlobalData::IsViewNpcHeroPanel is set, the tab
 * shows the viewed person's own bag instead, and slot clicks only show the worn piece. _HeroInfo
 * is the hero being shown, which need not be the owner of the bag.
 */
#include "ui/role/equipment_tab.h"

#include <array>
#include <optional>

#include "core/global_data.h"
#include "core/registries/people.h"
#include "items/item_labels.h"
#include "items/knapsack.h"
#include "platform/io/log.h"
#include "platform/scene/engine.h"
#include "platform/widgets/scroll_view.h"

namespace xh {

// A slot: its button, the equipment type it holds (none for the weapon) and its label while empty.
struct Main_KnapsackPanel_Apl::Slot {
  // A pointer to member rather than a button, so one static table serves every instance of the
  // tab.
  Handle<Button> Main_KnapsackPanel_Apl::*button;
  std::optional<EquipmentType> type;
  const char* empty;
};

namespace {

using Apl = Main_KnapsackPanel_Apl;

// The table is built once and lives until the program ends, so click handlers may keep references
// to its rows. WeaponSlot takes row 4, so a reordering here must change that index too.
const std::array<Apl::Slot, 6>& Slots() {
  static const std::array<Apl::Slot, 6> slots = {{
      {&Apl::Head, EquipmentType::Head, "<color=grey>头部</color>"},
      {&Apl::Chest, EquipmentType::Chest, "<color=grey>上身</color>"},
      {&Apl::Leg, EquipmentType::Leg, "<color=grey>下身</color>"},
      {&Apl::Boots, EquipmentType::Boots, "<color=grey>脚部</color>"},
      {&Apl::Weapon, std::nullopt, "<color=grey>武器</color>"},
      {&Apl::OffHand, EquipmentType::offHand, "<color=grey>副手</color>"},
  }};
  return slots;
}

const Apl::Slot* SlotOf(EquipmentType type) {
  // The weapon row has no type and therefore matches no equipment type. A type without a row gives
  // null, and callers then leave the labels alone.
  for (const auto& s : Slots())
    if (s.type == type) return &s;
  return nullptr;
}
const Apl::Slot& WeaponSlot() { return Slots()[4]; }

// Quality_Str supplies the opening colour tag, which is closed here.
std::string WornLabel(const Item& item) { return Apl::Quality_Str(item.Quality) + item.Name + "</color>"; }

// Compares id and index together, because two pieces of the same kind share an id: worn id 12
// index 2 is not the piece with id 12 index 1. A missing worn list counts as wearing nothing.
template <class P>
bool Wears(const std::vector<ItemSimpleInfo>* worn, const P& piece) {
  if (!worn) return false;
  for (const auto& w : *worn)
    if (w.id == piece.Id && w.index == piece.Index) return true;
  return false;
}

}  // namespace

std::string Main_KnapsackPanel_Apl::Quality_Str(Quality quality) { return std::string(QualityColorTag(quality)); }

void Main_KnapsackPanel_Apl::Describe(TypeBuilder<Main_KnapsackPanel_Apl>& t) {
  t.Ref("Head", &Apl::Head).Ref("Chest", &Apl::Chest).Ref("Leg", &Apl::Leg).Ref("Boots", &Apl::Boots);
  t.Ref("Weapon", &Apl::Weapon).Ref("OffHand", &Apl::OffHand).OptionalRef("Gold", &Apl::Gold);
  t.Tmpl("PreItemObj", &Apl::PreItemObj).Ref("ShowPanel", &Apl::ShowPanel).Ref("Content", &Apl::Content);
}

void Main_KnapsackPanel_Apl::Awake() {
  for (const Slot& slot : Slots()) {
    Button& b = *(this->*slot.button);
    b.onClick.Clear();
    b.onClick.Set(this, [this, &slot] { OnSlot(slot); });
  }
  Main_ItemShowPanel& p = *ShowPanel;
  // The handlers are filed under this object's address, which is the key OnDestroy uses to take
  // them off again.
  p.OnEquipment.Set(this, [this](auto h, auto e) { OnEquipment(h, e); });
  p.DontOnEquipment.Set(this, [this](auto h, auto e) { DontEquipment(h, e); });
  p.DontOnWeapon.Set(this, [this](auto h, auto w) { DontWeapon(h, w); });
  p.OnWeapon.Set(this, [this](auto h, auto w) { OnWeapon(h, w); });
  p.OnUse.Set(this, [this](auto h, auto c) { return OnUse(h, c); });
}

void Main_KnapsackPanel_Apl::OnDestroy() {
  // The item panel may already be gone when the screen is torn down. If it is still there, its
  // events must lose these handlers, since they hold a pointer to this tab.
  if (!ShowPanel) return;
  ShowPanel->OnEquipment.Remove(this);
  ShowPanel->DontOnEquipment.Remove(this);
  ShowPanel->DontOnWeapon.Remove(this);
  ShowPanel->OnWeapon.Remove(this);
  ShowPanel->OnUse.Remove(this);
}

void Main_KnapsackPanel_Apl::SetLabel(const Slot& slot, const std::string& text) {
  Object& b = (this->*slot.button)->object();
  // The label is the button's first child; a button without one, or without a Text on it, is
  // passed over.
  if (Object* label = b.Child(0))
    if (auto* t = label->GetComponent<Text>()) t->SetText(text);
}

void Main_KnapsackPanel_Apl::Display(const std::shared_ptr<HeroInfo>& heroInfo) {
  ShowPanel->DontDisplay();
  IsDisplay = true;
  _HeroInfo = heroInfo;
  // All slots are reset first, so nothing from the previous hero remains. A null hero, or a worn
  // id unknown to the catalogue, leaves the empty label in place.
  for (const Slot& slot : Slots()) SetLabel(slot, slot.empty);
  if (heroInfo) {
    if (heroInfo->Equipment)
      for (const auto& worn : *heroInfo->Equipment)
        if (const auto def = Knapsack::GetEquipment(worn.id))
          if (const Slot* slot = SlotOf(def->EquipmentType)) SetLabel(*slot, WornLabel(*def));
    if (heroInfo->Weapon)
      for (const auto& worn : *heroInfo->Weapon)
        if (const auto def = Knapsack::GetWeapon(worn.id)) SetLabel(WeaponSlot(), WornLabel(*def));
    // Only a viewed person's bag is listed at once; for the team the list waits for a slot click.
    // Weapons and equipment are passed with the person as wearer, the other kinds without one.
    if (GlobalData::IsViewNpcHeroPanel && heroInfo->ItemArray) {
      ClearKnapsackPanel();
      const ItemArray& bag = *heroInfo->ItemArray;
      for (const auto& w : bag.weapons) AddEntry(w, heroInfo.get());
      for (const auto& e : bag.equipments) AddEntry(e, heroInfo.get());
      for (const auto& c : bag.consumables) AddEntry(c, nullptr);
      for (const auto& i : bag.Items) AddEntry(i, nullptr);
      for (const auto& m : bag.materials) AddEntry(m, nullptr);
    }
  }
  ShowGold();
  object().SetShown(true);
}

void Main_KnapsackPanel_Apl::ShowGold() {
  if (!Gold) return;
  // The team lives from the player character's purse, as its members dress from the player character's bag.
  const auto hero = GlobalData::IsViewNpcHeroPanel ? _HeroInfo : PlayerHero();
  // The hero's id also finds the person record that holds the gold; without a hero or a record the
  // text is blank.
  const auto owner = hero ? NpcInfoListMg::GetNpcInfo_IncludeDie(hero->Id) : nullptr;
  Gold->SetText(owner ? std::to_string(owner->Gold) : "");
}

void Main_KnapsackPanel_Apl::DontDisplay() {
  IsDisplay = false;
  ShowPanel->DontDisplay();
  ClearKnapsackPanel();
  object().SetShown(false);
}

void Main_KnapsackPanel_Apl::ClearKnapsackPanel() { Engine::DestroyChildren(ListEntries(*Content)); }

void Main_KnapsackPanel_Apl::AddEntry(const std::shared_ptr<Item>& item, const HeroInfo* wearer) {
  if (!item) return;
  Object* cell = PreItemObj.Instantiate(ListEntries(*Content));
  auto* btn = cell->GetComponent<Main_ItemBtn>();
  // A cell template without Main_ItemBtn is a layout mistake, reported by an exception rather than
  // by a cell that cannot be clicked.
  if (!btn) throw std::runtime_error("装备栏的格子没有 Main_ItemBtn");
  if (wearer) {
    btn->Set(item, *wearer);
  } else {
    btn->Set(item);
  }
  btn->OnClick.Set(this, [this](std::shared_ptr<Item> it) { OnItemBtnClick(it); });
}

void Main_KnapsackPanel_Apl::OnSlot(const Slot& slot) {
  if (!GlobalData::IsViewNpcHeroPanel) {
    // The list is emptied before it is filled, or pieces of the slot chosen earlier would stay
    // among the new ones.
    ClearKnapsackPanel();
    if (slot.type) {
      ShowEquipment(*slot.type);
    } else {
      ShowWeapon();
    }
    return;
  }
  if (!_HeroInfo || !_HeroInfo->ItemArray) return;
  const ItemArray& bag = *_HeroInfo->ItemArray;
  if (slot.type) {
    if (!_HeroInfo->Equipment) return;
    // The worn list holds just id and index, so the catalogue gives the slot type and the bag
    // gives the actual piece to show. The person's listed bag stays as it is.
    for (const auto& worn : *_HeroInfo->Equipment) {
      const auto def = Knapsack::GetEquipment(worn.id);
      if (!def || def->EquipmentType != *slot.type) continue;
      for (const auto& e : bag.equipments)
        if (e && e->Id == worn.id && e->Index == worn.index) ShowPanel->Display(e, _HeroInfo);
    }
  } else if (_HeroInfo->Weapon) {
    for (const auto& worn : *_HeroInfo->Weapon)
      for (const auto& w : bag.weapons)
        if (w && w->Id == worn.id && w->Index == worn.index) ShowPanel->Display(w, _HeroInfo);
  }
}

void Main_KnapsackPanel_Apl::ShowEquipment(EquipmentType equipmentType) {
  // Taken from the player character's bag, whichever team member is being dressed.
  const auto hero = PlayerHero();
  if (!hero || !hero->ItemArray) return;
  for (const auto& e : hero->ItemArray->equipments)
    if (e && e->EquipmentType == equipmentType) AddEntry(e, nullptr);
}

void Main_KnapsackPanel_Apl::ShowWeapon() {
  const auto hero = PlayerHero();
  if (!hero || !hero->ItemArray) return;
  for (const auto& w : hero->ItemArray->weapons) AddEntry(w, nullptr);
}

// The piece goes to the item panel together with the shown hero, so that an equip command dresses
// that hero and not the bag's owner.
void Main_KnapsackPanel_Apl::OnItemBtnClick(const std::shared_ptr<Item>& item) { ShowPanel->Display(item, _HeroInfo); }

void Main_KnapsackPanel_Apl::OnEquipment(const std::shared_ptr<HeroInfo>& heroInfo,
                                         const std::shared_ptr<Equipment>& equipment) {
  if (!heroInfo || !equipment) return;
  // The change is made before the list is rebuilt, so the new cells are set up from the state
  // after it.
  Knapsack::OnEquipment(*heroInfo, *equipment);
  ClearKnapsackPanel();
  if (const Slot* slot = SlotOf(equipment->EquipmentType)) {
    SetLabel(*slot, WornLabel(*equipment));
    ShowEquipment(equipment->EquipmentType);
  }
}

void Main_KnapsackPanel_Apl::OnWeapon(const std::shared_ptr<HeroInfo>& heroInfo,
                                      const std::shared_ptr<xh::Weapon>& weapon) {
  if (!heroInfo || !weapon) {
    log::Debug("null");
    return;
  }
  Knapsack::OnWeapon(*heroInfo, *weapon);
  SetLabel(WeaponSlot(), WornLabel(*weapon));
  ClearKnapsackPanel();
  ShowWeapon();
}

void Main_KnapsackPanel_Apl::DontWeapon(const std::shared_ptr<HeroInfo>& heroInfo,
                                        const std::shared_ptr<xh::Weapon>& weapon) {
  if (!heroInfo || !weapon) return;
  const auto& selected = GlobalData::ClickedHeroInfo;
  // The label belongs to the selected hero, while the piece may be worn by another member; then
  // the label must stay. The test comes before Knapsack::DontWeapon, which changes the worn list
  // it reads.
  if (selected && Wears(selected->Weapon.get(), *weapon)) SetLabel(WeaponSlot(), WeaponSlot().empty);
  Knapsack::DontWeapon(*heroInfo, *weapon);
  ClearKnapsackPanel();
  ShowWeapon();
}

void Main_KnapsackPanel_Apl::DontEquipment(const std::shared_ptr<HeroInfo>& heroInfo,
                                           const std::shared_ptr<Equipment>& equipment) {
  if (!heroInfo || !equipment) return;
  const auto& selected = GlobalData::ClickedHeroInfo;
  // Remembered before the piece is taken off, because afterwards the worn list could no longer
  // tell whether the selected hero had it on.
  const bool selectedWore = selected && Wears(selected->Equipment.get(), *equipment);
  Knapsack::DontEquipment(*heroInfo, *equipment);
  ClearKnapsackPanel();
  if (const Slot* slot = SlotOf(equipment->EquipmentType)) {
    if (selectedWore) SetLabel(*slot, slot->empty);
    ShowEquipment(equipment->EquipmentType);
  }
}

}  // namespace xh
