// The data tables and the map files: one JSON text that stands in for every table whose root key it holds
// (an object with "Items" is the item table, "ScenePots" a scene's map file, "DataTime" or "Heros" the new
// game's record, and so on), in the set read from the shipped content. The text must read as each table or be
// refused with an error that names the file; the set must pass the loader's checks or be refused naming the file
// and entry; a set that passes is handed to the game's registries as a start hands it.
#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>

#include "core/startup/data_checks.h"
#include "fuzz/fuzz_game.h"
#include "platform/io/json.h"

namespace xh::fuzz {
namespace {

struct Substitute {
  std::string_view text;
  DataSet& set;
  bool any = false;
  bool refused = false;

  template <class T>
  void Table(std::shared_ptr<T>& table, const std::string& file) {
    try {
      table = std::make_shared<T>(json::Read<T>(text, file));
      any = true;
    } catch (const IoError& e) {
      MustName(e.what(), file);
      refused = true;
    }
  }
  // Each table by the key of its root; the record of a new game by some of its own keys.
  template <class T>
  void operator()(const char* key, const char*, std::shared_ptr<T>& table) {
    const std::string file = std::string("/Json/") + key;
    if constexpr (std::is_same_v<T, xh::Data>) {
      if (Holds(text, {"DataTime", "Heros", "sceneId", "storyLineKeys", "CityStates"})) Table(table, file);
    } else if constexpr (std::is_same_v<T, ItemArray>) {
      if (Holds(text, {"Items", "consumables", "equipments", "weapons", "materials"})) Table(table, file);
    } else {
      Table(table, file);
    }
  }
};

}  // namespace
}  // namespace xh::fuzz

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  xh::fuzz::Quiet();
  xh::fuzz::ShippedSet();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace xh;
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  fuzz::ClearLog();
  DataSet set = fuzz::ShippedSet();
  fuzz::Substitute sub{text, set};
  set.Tables(sub);
  if (fuzz::Holds(text, {"ScenePots"}) && !set.Maps.empty()) {
    SceneMap& m = set.Maps.front();
    m.map = nullptr;
    sub.Table(m.map, m.file);
  }
  if (sub.refused || !sub.any) return 0;

  FaultList faults;
  CheckDataSet(set, faults);
  for (const DataFault& f : faults.faults()) {
    fuzz::MustHold(!f.file().empty(), "a fault names its file");
    fuzz::MustName(f.what(), f.file());
  }
  if (!faults.empty()) return 0;

  fuzz::HandToGame(set);
  return 0;
}
