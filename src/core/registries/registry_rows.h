// Filling a registry from the rows of a loaded list, the one way every Init of the registries adds its rows: in
// list order, stopping at the first bad row with what came before it still registered. Errors name the list and
// the row.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "core/registries/registry_error.h"
#include "core/registries/registry_map.h"
#include "platform/io/log.h"

namespace xh {

/// "Fates[3]", the name of one row in error messages.
inline std::string RowName(std::string_view list, size_t index) {
  return std::string(list) + "[" + std::to_string(index) + "]";
}

/// Adds one row; a duplicate key keeps its type (DuplicateKeyError) and gains the row's name.
template <class K, class V>
void AddRow(RegistryMap<K, V>& map, const std::type_identity_t<K>& key, std::type_identity_t<V> value,
            const std::string& rowName) {
  try {
    map.Add(key, std::move(value));
  } catch (const DuplicateKeyError& e) {
    throw DuplicateKeyError(rowName + ": " + e.what());
  }
}

/// Adds every row under key(row) after check(row, rowName). A null row is an error, and so is a duplicate key.
template <class K, class Row, class KeyOf, class Check>
void AddRows(RegistryMap<K, std::shared_ptr<Row>>& map, const std::vector<std::shared_ptr<Row>>& rows,
             std::string_view list, KeyOf key, Check check) {
  for (size_t i = 0; i < rows.size(); ++i) {
    const auto& row = rows[i];
    const std::string name = RowName(list, i);
    if (!row) throw RegistryError(name + ": empty row");
    check(*row, name);
    AddRow(map, key(*row), row, name);
  }
}

template <class K, class Row, class KeyOf>
void AddRows(RegistryMap<K, std::shared_ptr<Row>>& map, const std::vector<std::shared_ptr<Row>>& rows,
             std::string_view list, KeyOf key) {
  AddRows(map, rows, list, key, [](const Row&, const std::string&) {});
}

/// The Init of a registry: empties the map and adds the rows of the loaded list. No list (a table that could not
/// be read) leaves the map empty, with the line "NULL" in the debug log.
template <class K, class Row, class List, class KeyOf, class Check>
void Reload(RegistryMap<K, std::shared_ptr<Row>>& map, const std::shared_ptr<List>& loaded,
            std::vector<std::shared_ptr<Row>> List::*rows, std::string_view list, KeyOf key, Check check) {
  map.Clear();
  if (!loaded) {
    log::Debug("NULL");
    return;
  }
  AddRows(map, (*loaded).*rows, list, key, check);
}

}  // namespace xh
