// The store table: every store of the store file by id, with its stock and restock countdown. The loaded records
// are the stores' live state, kept in memory only: each start of the program reads them anew from the store file,
// so stock sold in one sitting is back in the next. A purchase from an idle store starts its countdown; the month
// change that brings it from 1 to 0 puts the whole stock back.
#pragma once

#include <memory>
#include <stdexcept>

#include "core/records/store.h"
#include "core/registries/registry_map.h"

namespace xh {

class Store {
 public:
  static inline RegistryMap<int, std::shared_ptr<StoreInfo>> IdToStore;

  /// Replaces the table with the stores of the list. A null store, an unknown currency, a store whose four lists
  /// differ in length, an item offered twice in one store, a negative price or stock, and a repeated store id are
  /// each a RegistryError naming the store; the stores before it stay.
  static void Init(std::shared_ptr<StoreList> storeList);
  /// The store, or null (with a line in the log) for an id the table lacks.
  static std::shared_ptr<StoreInfo> GetStore(int id);
  /// A purchase from the store: an idle store (Time below 0) starts its countdown of RefreshTime months; a
  /// running countdown is not restarted.
  static void AfterBuy(int StoreId);
  /// The month change: every countdown goes down by one, and the one that reaches 0 restocks its store and
  /// leaves it idle at -1.
  static void NextMouth();
};

}  // namespace xh
