/*
 * Lists the player character's bag as a grid of reusable cells and carries out selling and using.
 * A tab choice ends in ShowTab, which refills cells through SetKnapsackPanel and destroys the
 * surplus; a click on a cell opens the popup, whose sell and use events come back to OnSell and
 * OnUse. Changes to the bag go through Knapsack, after which the tab and the money are drawn
 * again. The mode flags in GlobalData are read at each listing, so they must be set before a tab
 * is shown.
 */
#include "items/panels/bag_panel.h"

#include <algorithm>
#include <cmath>

#include "core/global_data.h"
#include "core/rules/balance.h"
#include "items/knapsack.h"
#include "items/player.h"
#include "items/workshop/workshop.h"
#include "platform/scene/engine.h"
#include "platform/widgets/scroll_view.h"

namespace xh {

namespace {

// Outside gift mode every item passes. In gift mode the id must be among NpcsItems, so an empty
// list there shows an empty bag.
bool Giftable(const Item& item) {
  if (!GlobalData::IsShow_GiveItemPanel) return true;
  const auto& ids = EnvironmentSetting::NpcsItems;
  return std::find(ids.begin(), ids.end(), item.Id) != ids.end();
}

bool Workshop() { return GlobalData::IsEquipmentRefinePanel || GlobalData::IsEquipmentRefreshPanel; }

// The workshop lists pieces never refined for refining, and refined ones for re-forging.
template <class P>
bool PieceListed(const P& piece) {
  // With neither flag set, only the gift filter decides; with both set, no piece passes, since its
  // SpecialAttr is either empty or not.
  if (GlobalData::IsEquipmentRefinePanel && !piece.SpecialAttr.empty()) return false;
  if (GlobalData::IsEquipmentRefreshPanel && piece.SpecialAttr.empty()) return false;
  return Giftable(piece);
}

}  // namespace

void Main_KnapsackPanel::Describe(TypeBuilder<Main_KnapsackPanel>& t) {
  DescribeBase(t);
  t.Ref("MatericalBtn", &Main_KnapsackPanel::MatericalBtn).Ref("EquipmentBtn", &Main_KnapsackPanel::EquipmentBtn);
  t.Ref("ConsumableBtn", &Main_KnapsackPanel::ConsumableBtn).Ref("OtherBtn", &Main_KnapsackPanel::OtherBtn);
  t.Tmpl("PreItemObj", &Main_KnapsackPanel::PreItemObj).Ref("ShowPanel", &Main_KnapsackPanel::ShowPanel);
  t.Ref("Content", &Main_KnapsackPanel::Content);
  t.Ref("Gold", &Main_KnapsackPanel::Gold).Ref("Star", &Main_KnapsackPanel::Star);
  t.Ref("ForSellPanl", &Main_KnapsackPanel::ForSellPanl);
  t.Ref("Sell", &Main_KnapsackPanel::Sell).Ref("CancekSell", &Main_KnapsackPanel::CancekSell);
  t.Ref("SellNum", &Main_KnapsackPanel::SellNum).Ref("scrollbar_Num", &Main_KnapsackPanel::scrollbar_Num);
}

void Main_KnapsackPanel::Awake() {
  MatericalBtn->onClick.Set(this, [this] { OnMatericalBtn(); });
  EquipmentBtn->onClick.Set(this, [this] { OnEquipmentBtn(); });
  ConsumableBtn->onClick.Set(this, [this] { OnConsumableBtn(); });
  OtherBtn->onClick.Set(this, [this] { OnOtherBtn(); });
  CancekSell->onClick.Set(this, [this] { CancelSell_OnClick(); });
  // The popup is a component of its own, so these two handlers, registered under this panel as
  // key, are taken off again in OnDestroy.
  ShowPanel->OnSell.Set(this, [this](std::shared_ptr<Item> item) { OnSell(item); });
  ShowPanel->OnUse.Set(
      this, [this](std::shared_ptr<HeroInfo> hero, std::shared_ptr<Consumable> c) { return OnUse(hero, c); });
  // The first bag panel to wake becomes the workshop's bag; a later one leaves it in place.
  if (!EquipmentMakePanel::Bag) EquipmentMakePanel::Bag = this;
}

void Main_KnapsackPanel::OnDestroy() {
  if (ShowPanel) {
    ShowPanel->OnSell.Remove(this);
    ShowPanel->OnUse.Remove(this);
  }
}

void Main_KnapsackPanel::Display() {
  // Opened by the workshop or for a gift, the bag takes the place of the tab that was showing, as a tab switch
  // would; a tab left above it would take its taps.
  if (Object* tabs = object().parent())
    for (auto& other : tabs->children())
      if (auto* tab = other->GetComponent<Main_PanelBase>(); tab && tab != this && other->shown()) tab->DontDisplay();
  ShowTab(ItemType::Material);
  ShowMoney();
  // The popup reads CurrPanel to choose its buttons: with Knapsack it names the wearer of a piece
  // but offers no equip button.
  GlobalData::CurrPanel = PanelKind::Knapsack;
  Main_PanelBase::Display();
}

void Main_KnapsackPanel::DontDisplay() {
  ShowPanel->DontDisplay();
  // Gift mode ends when the bag closes. The two workshop flags are left alone, because the test
  // below still needs them.
  GlobalData::IsShow_GiveItemPanel = false;
  // Read before the base class hides the object; afterwards it could no longer tell a real closing
  // from a call on a bag that was already hidden, which must not bring the workshop back.
  const bool was_shown = object().shown();
  Main_PanelBase::DontDisplay();
  // Closing the bag while the workshop chooses hands the player back to the workshop.
  if (was_shown && Workshop() && EquipmentMakePanel::Instance) EquipmentMakePanel::Instance->ShowAgain();
}

void Main_KnapsackPanel::ShowTab(ItemType type) {
  // The cells of the last list are filled again in place: copying a cell from its template is what makes a
  // full bag slow to open, and a refresh mostly lists what it listed before.
  used_ = 0;
  // Weapons and equipment share one tab, weapons first. Either type ends up as Weapon, the value
  // that the button table below uses for that tab, so the right button is marked.
  if (type == ItemType::Weapon || type == ItemType::Equipment) {
    SetKnapsackPanel(ItemType::Weapon);
    SetKnapsackPanel(ItemType::Equipment);
    type = ItemType::Weapon;
  } else {
    SetKnapsackPanel(type);
  }
  // The surplus cells are gathered before any is destroyed, so the loop does not walk a child list
  // while it changes. If the last list had 12 cells and this one fills 9, cells 9 to 11 go.
  std::vector<Object*> surplus;
  for (size_t i = used_; i < Cells().children().size(); ++i) surplus.push_back(Cells().children()[i].get());
  for (Object* cell : surplus) Engine::Destroy(cell);
  CurrTypePanel = type;
  const std::pair<Handle<Button>*, ItemType> kinds[] = {{&MatericalBtn, ItemType::Material},
                                                        {&EquipmentBtn, ItemType::Weapon},
                                                        {&ConsumableBtn, ItemType::Consumable},
                                                        {&OtherBtn, ItemType::None}};
  for (auto [button, kind] : kinds) MarkChosen((*button)->object(), kind == type);
}

Object& Main_KnapsackPanel::Cells() const { return ListEntries(*Content); }

void Main_KnapsackPanel::ShowMoney() {
  const auto player = GlobalData::GetMasterNpc();
  Gold->SetText(std::to_string(player ? player->Gold : 0));
  Star->SetText(std::to_string(GlobalData::Data.Star));
}

void Main_KnapsackPanel::SetKnapsackPanel(ItemType type) {
  // Without a hero or a bag nothing is added; used_ then stays 0 and ShowTab clears the cells of
  // the previous list.
  const auto hero = PlayerHero();
  if (!hero || !hero->ItemArray) return;
  const ItemArray& bag = *hero->ItemArray;
  Object& cells = Cells();
  const auto add = [&](const std::shared_ptr<Item>& item) {
    // used_ is the index of the next cell to fill. Once it reaches the number of children, a new
    // cell is copied from the template, so the list's object must hold nothing but cells.
    Object* cell = used_ < cells.children().size() ? cells.children()[used_].get() : PreItemObj.Instantiate(cells);
    ++used_;
    auto* btn = cell->GetComponent<Main_ItemBtn>();
    if (!btn) throw std::runtime_error("背包的格子没有 Main_ItemBtn");
    btn->Set(item);
    btn->OnClick.Set(this, [this](std::shared_ptr<Item> it) { OnItemBtnClick(it); });
  };
  const auto stacks = [&](const auto& list) {
    // The workshop works on pieces alone, so stackable kinds list nothing while it chooses.
    if (Workshop()) return;
    for (const auto& item : list)
      if (item && Giftable(*item)) add(item);
  };
  const auto pieces = [&](const auto& list) {
    for (const auto& piece : list)
      if (piece && PieceListed(*piece)) add(piece);
  };
  switch (type) {
    case ItemType::None:
      stacks(bag.Items);
      break;
    case ItemType::Consumable:
      stacks(bag.consumables);
      break;
    case ItemType::Material:
      stacks(bag.materials);
      break;
    case ItemType::Equipment:
      pieces(bag.equipments);
      break;
    case ItemType::Weapon:
      pieces(bag.weapons);
      break;
    default:
      break;
  }
}

void Main_KnapsackPanel::ClearKnapsackPanel() {
  Engine::DestroyChildren(Cells());
  // Must go back to 0 together with the cells, or the next fill would start counting behind cells
  // that are gone.
  used_ = 0;
}

void Main_KnapsackPanel::OnItemBtnClick(const std::shared_ptr<Item>& item) {
  ShowPanel->Display(item, GlobalData::ClickedHeroInfo);
}

void Main_KnapsackPanel::OnSell(const std::shared_ptr<Item>& item) {
  if (!item) return;
  // A piece is one record and sells singly; a stack can go up to its Num. ChosenCount scales by
  // allNum, so it is set before the count is shown.
  allNum = (CurrTypePanel == ItemType::Equipment || CurrTypePanel == ItemType::Weapon) ? 1 : item->Num;
  ForSellPanl->SetShown(true);
  // The handler holds the entry itself, so the confirmation sells what it was opened for, whatever
  // the popup shows by then.
  Sell->onClick.Set(this, [this, item] { ToSell(item); });
  SellNum->SetText(std::to_string(ChosenCount()));
}

int Main_KnapsackPanel::ChosenCount() const {
  // The slider's share of allNum, rounded down: at 0.5 a stack of 7 gives 3, and the full 7 comes
  // only at the far end. The clamp below keeps the result between 0 and allNum.
  const double n = std::trunc(static_cast<double>(scrollbar_Num->normalizedValue()) * allNum);
  return n < 0 ? 0 : (n > allNum ? allNum : static_cast<int>(n));
}

void Main_KnapsackPanel::ToSell(const std::shared_ptr<Item>& item) {
  const int count = ChosenCount();
  const auto hero = PlayerHero();
  const auto player = GlobalData::GetMasterNpc();
  if (hero && player && item && count >= 1) {
    bool removed = false;
    // A piece is named by id and Index, because several pieces may share an id. A stack is found
    // by id alone, so its branch passes 0 as the index.
    if (auto e = ItemAs<Equipment>(item)) {
      removed = Knapsack::RemoveItem(*hero, item->Id, e->Index, count);
    } else if (auto w = ItemAs<Weapon>(item)) {
      removed = Knapsack::RemoveItem(*hero, item->Id, w->Index, count);
    } else if (count <= item->Num) {
      removed = Knapsack::RemoveItem(*hero, item->Id, 0, count);
    }
    // Reached only when the bag has given up the goods. The product is formed in 64 bits: 100000
    // items at 50000 make 5000000000, more than an int holds.
    if (removed) player->SetGold(static_cast<int64_t>(count) * item->SellPrice);
  }
  // The popup, the confirmation and the list are brought up to date after a refused sale too.
  ShowPanel->DontDisplay();
  CancelSell_OnClick();
  ShowMoney();
  ShowTab(CurrTypePanel);
}

void Main_KnapsackPanel::CancelSell_OnClick() {
  SellNum->SetText("1");
  ForSellPanl->SetShown(false);
}

// The result is the count left in the bag, by which the popup either closes (0) or updates its
// number.
int Main_KnapsackPanel::OnUse(const std::shared_ptr<HeroInfo>& heroInfo,
                              const std::shared_ptr<Consumable>& consumable) {
  const auto hero = PlayerHero();
  if (!hero || !heroInfo || !consumable) return 0;
  // The player character supplies the item and heroInfo receives its effect; they may be the same
  // hero.
  Knapsack::HeroAUseItemForHeroB(*hero, *heroInfo, consumable->Id);
  ShowTab(CurrTypePanel);
  ShowMoney();
  // Counted after the use, from the first entry with this id, the same one the use draws on. A
  // stack that was used up is no longer found and gives 0.
  if (hero->ItemArray)
    for (const auto& c : hero->ItemArray->consumables)
      if (c && c->Id == consumable->Id) return c->Num;
  return 0;
}

void Main_KnapsackPanel::Update() {
  // The slider is polled while the confirmation is open, so the number follows it without a change
  // handler.
  if (ForSellPanl->shown()) SellNum->SetText(std::to_string(ChosenCount()));
}

}  // namespace xh
