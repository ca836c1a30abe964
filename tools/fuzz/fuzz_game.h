// The shipped content as the targets start from it: the set read in the clear, and the game's registries
// holding it as after a start.
#pragma once

#include <initializer_list>
#include <memory>
#include <string_view>

#include "app/game.h"
#include "core/data_files.h"
#include "core/global_data.h"
#include "core/startup/data_set.h"
#include "core/startup/load_game.h"
#include "fuzz/fuzz_common.h"
#include "platform/io/json.h"

namespace xh::fuzz {

inline const DataSet& ShippedSet() {
  static const DataSet set = [] {
    const auto text = ReadDataText(Content(), ConfigTable::kFile, "", false);
    return DataSet::Read(Content(), ConfigTable::Parse(*text), false);
  }();
  return set;
}

/// A writable data folder as a start leaves it, with the scene map files enciphered as they ship: the registry
/// of the world reads them from there.
inline void MakeUserFolder() {
  static const bool made = [] {
    const auto user = Scratch() / "user";
    for (const auto& e : std::filesystem::recursive_directory_iterator(Content() / "Json" / "Map")) {
      if (!e.is_regular_file()) continue;
      const auto text = FileSet::ReadFile(e.path(), false);
      FileSet::WriteFile(user / std::filesystem::relative(e.path(), Content()), *text, ".json", true);
    }
    GlobalData::SetFolders(user, user);
    return true;
  }();
  (void)made;
}

/// Hands a set's tables to the registries in the load table's order, as a start does; the stories are read
/// from the user folder by their own registry and are left out.
inline void HandToGame(const DataSet& set) {
  ConnectGame();
  MakeUserFolder();
  LoadReceivers receivers = LoadReceivers::ForGame();
  receivers.Stories = nullptr;
  auto hand = [&receivers](const char*, const char*, const auto& table) { receivers.Take(table); };
  DataSet copy = set;
  copy.Tables(hand);
}

/// Whether the text is an object with any of the keys, read with the game's own reader.
inline bool Holds(std::string_view text, std::initializer_list<std::string_view> keys) {
  try {
    json::Reader r(text, "");
    r.ExpectObject();
    for (std::string_view k : keys)
      if (r.EnterField(k)) return true;
  } catch (const IoError&) {
  }
  return false;
}

}  // namespace xh::fuzz
