// Filling a registry from the rows of a loaded list, the one way every Init of the registries adds its rows: in
// list order, stopping at the first bad row with what came before it still registered. Errors name the list and
// the row.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "core/registries/registry_error.h"
#include "core/registries/registry_map.h"

namespace xh {

/// "Fates[3]", the name of one row in error messages.
inline std::string RowName(std::string_view list, size_t index) {
  return std::string(list) + "[" + std::to_string(index) + "]";
}

/// Adds every row under key(row) after check(row, rowName). A null row is an error, and so is a duplicate key,
/// which keeps its type (DuplicateKeyError) and gains the row's name.
template <class K, class Row, class KeyOf, class Check>
void AddRows(RegistryMap<K, std::shared_ptr<Row>>& map, const std::vector<std::shared_ptr<Row>>& rows,
             std::string_view list, KeyOf key, Check check) {
  for (size_t i = 0; i < rows.size(); ++i) {
    const auto& row = rows[i];
    if (!row) throw RegistryError(RowName(list, i) + ": empty row");
    check(*row, RowName(list, i));
    try {
      map.Add(key(*row), row);
    } catch (const DuplicateKeyError& e) {
      throw DuplicateKeyError(RowName(list, i) + ": " + e.what());
    }
  }
}

template <class K, class Row, class KeyOf>
void AddRows(RegistryMap<K, std::shared_ptr<Row>>& map, const std::vector<std::shared_ptr<Row>>& rows,
             std::string_view list, KeyOf key) {
  AddRows(map, rows, list, key, [](const Row&, const std::string&) {});
}

}  // namespace xh
