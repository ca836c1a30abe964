/*
 * Runs a purchase from opening the shop window to filling the bag. StorePanel::Display builds a
 * basket with one entry per position of the store's lists and instantiates a row for each item; a
 * click in a row goes through Thing::SetCount into SetShopCar and then SetGold, which redraws the
 * total. Execute takes Total() through Pay, hands out the goods and lowers the stock. Basket,
 * prices and stock are matched by position alone, so the basket must keep the order Display gave
 * it.
 */
#include "items/trade/store_panel.h"

#include <algorithm>
#include <climits>
#include <stdexcept>
#include <string>

#include "core/feedback/toast.h"
#include "core/global_data.h"
#include "items/item_labels.h"
#include "items/knapsack.h"
#include "items/player.h"
#include "items/trade/store.h"
#include "platform/io/log.h"
#include "platform/scene/engine.h"
#include "platform/widgets/scroll_view.h"

namespace xh {
namespace {

const char* CurrencyName(CurrencyType type) {
  switch (type) {
    case CurrencyType::gold:
      return "金币";
    case CurrencyType::star:
      return "星星";
    case CurrencyType::contribute:
      return "贡献";
  }
  throw std::out_of_range("商店的货币 " + std::to_string(int(type)) + " 不存在");
}

int64_t Balance(const StoreInfo& store) {
  switch (store.CurrencyType) {
    case CurrencyType::gold:
      return TradePlayer()->Gold;
    case CurrencyType::star:
      return GlobalData::Data.Star;
    case CurrencyType::contribute:
      return GlobalData::GetContribute(store.Weight);
  }
  throw std::out_of_range("商店的货币 " + std::to_string(int(store.CurrencyType)) + " 不存在");
}

/// Takes the price from the balance; false, taking nothing, when it is short.
bool Pay(const StoreInfo& store, int64_t need) {
  switch (store.CurrencyType) {
    case CurrencyType::gold: {
      const auto player = TradePlayer();
      if (player->Gold < need) return false;
      // SetGold takes the change, not the new balance: for a need of 30 it is passed -30. SetStar
      // below works the same way.
      player->SetGold(-need);
      return true;
    }
    case CurrencyType::star:
      if (GlobalData::Data.Star < need) return false;
      GlobalData::Data.SetStar(-need);
      return true;
    case CurrencyType::contribute:
      // The change is passed as an int, so a total above INT_MAX is refused before the cast could
      // alter it. Otherwise SetContribute's own result decides whether the payment went through.
      return need <= INT_MAX && GlobalData::SetContribute(store.Weight, -int(need));
  }
  return false;
}

}  // namespace

Object& StorePanel::Rows() const { return ListEntries(*BuyBox); }

void StorePanel::ShowBalance() { Gold->SetText(std::to_string(Balance(*StoreInfo))); }

void StorePanel::Display(std::shared_ptr<xh::StoreInfo> storeInfo) {
  if (!storeInfo) throw std::invalid_argument("没有商店可开");
  // A window left open is emptied first, so that its rows are not shown twice.
  Clear();
  StoreInfo = std::move(storeInfo);
  // Inside the class the member StoreInfo hides the type of that name, hence the xh:: here and in
  // Execute.
  const xh::StoreInfo& s = *StoreInfo;
  itemIdToNum.clear();
  Gold_Txt->SetText(CurrencyName(s.CurrencyType));
  ShowBalance();
  for (size_t i = 0; i < s.Items.size(); ++i) {
    // A position gets its entry even if its row is dropped below, because Total and Execute pair
    // entry k with price k and stock k. With items 7, 8 and 9 and no row for 8, item 9 must still
    // be entry 2.
    itemIdToNum.emplace_back(s.Items[i], 0);
    Object* row = PreObj.Instantiate(Rows());
    row->SetName(std::to_string(i));
    auto* thing = row->GetComponent<Thing>();
    if (!thing) throw std::runtime_error("商店的条目没有 Thing");
    if (!thing->Set(*this, s.Items[i], s.ItemsPrice.at(i), s.ItemsCurrNum.at(i))) {
      log::Warnf("商店 {} 的物品 {} 做不出来，不上架", s.Id, s.Items[i]);
      Engine::Destroy(row);
    }
  }
  RefreshTime->SetText(s.Time < 0 ? "" : "距离下次刷新剩余" + std::to_string(s.Time) + "月");
  SetGold();
  object().SetShown(true);
}

void StorePanel::SetShopCar(int itemId, int num) {
  for (auto& [id, count] : itemIdToNum)
    if (id == itemId) {
      count = num;
      return;
    }
  itemIdToNum.emplace_back(itemId, num);
}

int64_t StorePanel::Total() const {
  if (!StoreInfo) return 0;
  int64_t total = 0;
  // The count is widened before the multiplication, so 3 pieces at 1,000,000,000 add 3,000,000,000
  // instead of overflowing an int.
  for (size_t k = 0; k < itemIdToNum.size() && k < StoreInfo->ItemsPrice.size(); ++k)
    total += int64_t(itemIdToNum[k].second) * StoreInfo->ItemsPrice[k];
  return total;
}

void StorePanel::SetGold() { Need->SetText(std::to_string(Total())); }

void StorePanel::Execute() {
  if (!StoreInfo) return;
  xh::StoreInfo& s = *StoreInfo;
  const auto hero = TradePlayerHero();
  if (!Pay(s, Total())) return;
  if (s.CurrencyType != CurrencyType::contribute) ShowBalance();
  Toast("购买成功", "green", TextHudType::fly);
  // With counts 2 and 0 at prices 30 and 50 the payment was 60; the first item's stock goes from 5
  // to 3 and the second is skipped untouched.
  for (size_t k = 0; k < itemIdToNum.size() && k < s.ItemsCurrNum.size(); ++k) {
    const auto [id, count] = itemIdToNum[k];
    if (count == 0) continue;
    // This runs once per item bought, but a running countdown is not restarted, so a basket of
    // several items starts it just once.
    Store::AfterBuy(s.Id);
    const auto item = Knapsack::GetItemById(id);
    // Each piece of equipment is an instance of its own; the rest stacks.
    const bool pieces = item && (item->ItemType == ItemType::Equipment || item->ItemType == ItemType::Weapon);
    if (pieces) {
      for (int n = 0; n < count; ++n) Knapsack::AddItem(*hero, id, 1, -1);
    } else {
      Knapsack::AddItem(*hero, id, count, -1);
    }
    // The stock is lowered in the shared record, not in a copy held by the window, so reopening
    // the same record shows what is left.
    s.ItemsCurrNum[k] = std::max(0, s.ItemsCurrNum[k] - count);
  }
  // Closing also empties the basket, so it has to follow the loop that reads it.
  DotDisplay();
}

void StorePanel::DotDisplay() {
  Clear();
  object().SetShown(false);
}

void StorePanel::Clear() {
  Need->SetText("0");
  Engine::DestroyChildren(Rows());
  itemIdToNum.clear();
}

void StorePanel::Describe(TypeBuilder<StorePanel>& t) {
  t.Ref("Gold_Txt", &StorePanel::Gold_Txt).Ref("Gold", &StorePanel::Gold).Ref("Need", &StorePanel::Need);
  t.Ref("RefreshTime", &StorePanel::RefreshTime).Ref("BuyBox", &StorePanel::BuyBox);
  t.Tmpl("PreObj", &StorePanel::PreObj);
  t.Op("Execute", &StorePanel::Execute).Op("DotDisplay", &StorePanel::DotDisplay);
}

bool Thing::Set(StorePanel& panel, int itemId, int price, int maxnum) {
  auto item = Knapsack::GetItemById(itemId);
  if (!item) return false;
  Panel = Handle<StorePanel>(&panel);
  Item = std::move(item);
  max_ = std::max(0, maxnum);
  Name->SetText(Item->Name);
  if (Quality) Quality->SetText(std::string(FindLabel(Item->Quality).value_or("")));
  Gold->SetText(std::to_string(price));
  MaxNum->SetText(std::to_string(max_));
  count_ = 0;
  Num->SetText("0");
  return true;
}

void Thing::SetCount(int n) {
  count_ = n;
  Num->SetText(std::to_string(n));
  if (!Panel || !Item) return;
  // The basket must hold the new count before SetGold adds it up, or the total shown would lag one
  // click behind.
  Panel->SetShopCar(Item->Id, n);
  Panel->SetGold();
}

void Thing::OnAdd() {
  if (count_ + 1 > max_) return;
  SetCount(count_ + 1);
}

// Wraps around at the bottom: with a stock of 5, the clicks from 0 give 5, 4, 3. With no stock the
// count stays 0.
void Thing::OnReduce() { SetCount(count_ == 0 ? max_ : count_ - 1); }

void Thing::Start() {
  // Handlers already on the button are dropped first, so that one click moves the count by one.
  Add->onClick.Clear();
  Add->onClick.Add([this] { OnAdd(); });
  Reduce->onClick.Clear();
  Reduce->onClick.Add([this] { OnReduce(); });
}

void Thing::Describe(TypeBuilder<Thing>& t) {
  t.Ref("Name", &Thing::Name).OptionalRef("Quality", &Thing::Quality).Ref("Gold", &Thing::Gold);
  t.Ref("Num", &Thing::Num).Ref("MaxNum", &Thing::MaxNum).Ref("Add", &Thing::Add).Ref("Reduce", &Thing::Reduce);
}

}  // namespace xh
