// The store table: what each store sells, at what price and stock, in which currency, and its restock
// countdown. The loaded records are the stores' live state.
#pragma once

#include <memory>
#include <vector>

namespace xh {

enum class CurrencyType { gold = 0, star = 1, contribute = 2 };

struct StoreInfo {
  int Id = 0;
  xh::CurrencyType CurrencyType = xh::CurrencyType::gold;
  int Weight = 0;  // a contribute store's fate
  // Parallel by position: the item, its price, its stock now and after a restock.
  std::vector<int> Items, ItemsPrice, ItemsCurrNum, ItemsMaxNum;
  int Time = 0;  // months until the restock; below 0 idle
  int RefreshTime = 0;
  template <class V>
  void Fields(V& v) {
    v("Id", Id);
    v("CurrencyType", CurrencyType);
    v("Weight", Weight);
    v("Items", Items);
    v("ItemsPrice", ItemsPrice);
    v("ItemsCurrNum", ItemsCurrNum);
    v("ItemsMaxNum", ItemsMaxNum);
    v("Time", Time);
    v("RefreshTime", RefreshTime);
  }
};

struct StoreList {
  std::vector<std::shared_ptr<StoreInfo>> Stores;
  template <class V>
  void Fields(V& v) {
    v("Stores", Stores);
  }
};

}  // namespace xh
