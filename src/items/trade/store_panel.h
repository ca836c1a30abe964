// The shop window and its rows. A story step opens the window on one store; each row offers one item with plus
// and minus buttons that set its count in the basket, and the buy button pays for the whole basket in the store's
// currency (the player character's gold, the save-wide stars, or the player's contribution to the store's fate)
// and puts everything into the team's shared bag at once. A payment that cannot be made takes and gives nothing
// and leaves the window open with its basket.
#pragma once

#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

#include "core/records/item.h"
#include "core/records/store.h"
#include "platform/scene/type_info.h"
#include "platform/widgets/button.h"
#include "platform/widgets/text.h"

namespace xh {

class StorePanel : public Component {
 public:
  /// The currency's name and the player's balance in it; the basket's total; the restock countdown.
  Handle<Text> Gold_Txt, Gold, Need, RefreshTime;
  /// The rows' parent, or a scroll view whose content is.
  Handle<Object> BuyBox;
  Template PreObj;
  std::shared_ptr<xh::StoreInfo> StoreInfo;
  /// The basket: item id and count, one entry per position of the store's lists, in row order.
  std::vector<std::pair<int, int>> itemIdToNum;

  /// Opens the window on the store with an empty basket and one row per item on sale, each limited to the
  /// current stock. A row whose item the catalogue cannot make is left out (and logged).
  void Display(std::shared_ptr<xh::StoreInfo> storeInfo);
  /// Sets the basket count of the item.
  void SetShopCar(int itemId, int num);
  /// Shows the basket's total.
  void SetGold();
  /// The basket's total in the store's currency.
  int64_t Total() const;
  /// Pays for the basket, says "购买成功", fills the bag (n pieces of equipment are n pieces), takes the counts
  /// from the stock, starts the restock countdown and closes the window. Too little money stops it before
  /// anything changes.
  void Execute();
  /// Closes the window.
  void DotDisplay();
  /// Empties the total and removes every row.
  void Clear();

  static void Describe(TypeBuilder<StorePanel>& t);

 private:
  Object& Rows() const;
  void ShowBalance();
};

class Thing : public Component {
 public:
  Handle<Text> Name, Quality, Gold, Num, MaxNum;
  Handle<Button> Add, Reduce;
  Handle<StorePanel> Panel;
  /// A catalogue copy of the item on sale.
  std::shared_ptr<xh::Item> Item;

  /// Fills the row for an item at a price with a stock; false, changing nothing, when the catalogue cannot make
  /// the item.
  bool Set(StorePanel& panel, int itemId, int price, int maxnum);
  int Count() const { return count_; }
  /// One more, up to the stock.
  void OnAdd();
  /// One fewer; from none, the whole stock.
  void OnReduce();

  void Start() override;
  static void Describe(TypeBuilder<Thing>& t);

 private:
  void SetCount(int n);
  int count_ = 0, max_ = 0;
};

}  // namespace xh
