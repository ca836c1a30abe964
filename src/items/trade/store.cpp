/*
 * Keeps the stores by id and runs their restocking. Init checks and loads the rows, AfterBuy
 * starts a store's countdown after a purchase, and NextMouth advances it. A negative Time means
 * that no countdown is running.
 */
#include "items/trade/store.h"

#include <set>
#include <string>

#include "core/registries/registry_error.h"
#include "core/registries/registry_rows.h"
#include "platform/io/log.h"

namespace xh {
namespace {

void CheckStore(const StoreInfo& s, const std::string& row) {
  if (s.CurrencyType != CurrencyType::gold && s.CurrencyType != CurrencyType::star &&
      s.CurrencyType != CurrencyType::contribute)
    throw RegistryError(row + ": 货币 " + std::to_string(int(s.CurrencyType)) + " 不存在");
  const size_t n = s.Items.size();
  // The four lists are parallel: position i describes one item in each, so equal lengths let the
  // loop below index them all.
  if (s.ItemsPrice.size() != n || s.ItemsCurrNum.size() != n || s.ItemsMaxNum.size() != n)
    throw RegistryError(row + ": Items、ItemsPrice、ItemsCurrNum 与 ItemsMaxNum 长短不一");
  std::set<int> items;
  for (size_t i = 0; i < n; ++i) {
    if (!items.insert(s.Items[i]).second)
      throw RegistryError(row + ": 物品 " + std::to_string(s.Items[i]) + " 重复上架");
    if (s.ItemsPrice[i] < 0 || s.ItemsCurrNum[i] < 0 || s.ItemsMaxNum[i] < 0)
      throw RegistryError(row + ": 物品 " + std::to_string(s.Items[i]) + " 的价格或存货是负数");
  }
}

}  // namespace

void Store::Init(std::shared_ptr<StoreList> storeList) {
  // Cleared before the null test, so a null list leaves no stores rather than the previous ones.
  IdToStore.Clear();
  if (!storeList) return;
  AddRows(
      IdToStore, storeList->Stores, "Stores", [](const StoreInfo& s) { return s.Id; }, CheckStore);
}

std::shared_ptr<StoreInfo> Store::GetStore(int id) {
  if (const auto* store = IdToStore.Find(id)) return *store;
  log::Debug("未找到");
  return nullptr;
}

void Store::AfterBuy(int StoreId) {
  const auto store = GetStore(StoreId);
  // Only an idle store starts counting; further purchases during a countdown do not postpone the
  // restock.
  if (store && store->Time < 0) store->Time = store->RefreshTime;
}

void Store::NextMouth() {
  IdToStore.ForEach([](int, const std::shared_ptr<StoreInfo>& store) {
    // An idle store has nothing to count down; leaving it at its value keeps it clear of the integer's end.
    if (store->Time < 0) return;
    // A Time of 3 goes to 2, 1 and 0 over three calls; the third refills every item to its maximum
    // and makes the store idle.
    if (--store->Time == 0) {
      store->Time = -1;
      store->ItemsCurrNum = store->ItemsMaxNum;
    }
  });
}

}  // namespace xh
