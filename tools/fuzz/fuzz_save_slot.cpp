// A save slot: one JSON text that stands in for each of the slot's records whose root it holds ("NpcInfos" the
// people, "NpcRelatives" their relations, "HeroinfoList" the heroes, and "DataTime", "Heros" or "sceneId" the
// player's record), put in a save store and read as loading a slot reads it. A damaged slot must be refused with
// a fault that names its save key; a slot that is taken is handed to the registries, and must save and load
// back again.
#include <cstdint>
#include <initializer_list>
#include <memory>
#include <string>
#include <string_view>

#include "core/startup/load_game.h"
#include "core/startup/save_slot.h"
#include "fuzz/fuzz_game.h"
#include "platform/io/errors.h"
#include "platform/io/json.h"
#include "platform/io/save_store.h"

namespace xh::fuzz {
namespace {

struct World {
  DataSet tables;
  std::string people, relatives, heroes, data;  // the texts of the tables a slot replaces
  std::unique_ptr<SaveStore> store;
};

World& Shipped() {
  static World w = [] {
    World w;
    w.tables = ShippedSet();
    w.people = json::Write(*w.tables.NpcInfos);
    w.relatives = json::Write(*w.tables.Relatives);
    w.heroes = json::Write(*w.tables.Heroes);
    w.data = json::Write(*w.tables.Data);
    w.store = std::make_unique<SaveStore>(Scratch() / "saves.db");
    return w;
  }();
  return w;
}

template <class T>
std::shared_ptr<T> Fresh(const std::string& text) {
  return std::make_shared<T>(json::Read<T>(text, "shipped"));
}

}  // namespace
}  // namespace xh::fuzz

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  xh::fuzz::Quiet();
  xh::fuzz::HandToGame(xh::fuzz::Shipped().tables);
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* bytes, std::size_t size) {
  using namespace xh;
  fuzz::ClearLog();
  const std::string text(reinterpret_cast<const char*>(bytes), size);
  fuzz::World& w = fuzz::Shipped();
  // The store's quick check of a value must take exactly what a full read takes.
  bool readable = true;
  try {
    json::Reader whole(text, "input");
  } catch (const IoError&) {
    readable = false;
  }
  fuzz::MustHold(json::Valid(text) == readable, "the store's check takes what a full read takes");
  // One slot for each choice of records, so that a key left from an earlier input is never read.
  const bool people = fuzz::Holds(text, {"NpcInfos"}), relatives = fuzz::Holds(text, {"NpcRelatives"}),
             heroes = fuzz::Holds(text, {"HeroinfoList"}),
             data = fuzz::Holds(text, {"DataTime", "Heros", "sceneId", "storyLineKeys"});
  const std::string n = std::to_string(people + 2 * relatives + 4 * heroes + 8 * data);
  std::vector<std::pair<std::string, std::string>> entries;
  if (people) entries.emplace_back("MyNpcs" + n, text);
  if (relatives) entries.emplace_back("MyNpcRelatives" + n, text);
  if (heroes) entries.emplace_back("MyHeros" + n, text);
  if (data) entries.emplace_back("MyData" + n, text);
  if (entries.empty()) return 0;
  try {
    w.store->SetMany(entries);
  } catch (const IoError&) {
    return 0;  // not JSON: the store takes JSON text only, as the game writes it
  }

  SavedSlot slot;
  try {
    slot = SavedSlot::Read(*w.store, n, w.tables);
  } catch (const SlotFault& fault) {
    fuzz::MustHold(fault.file().find(n) != std::string::npos, "a slot fault names the save key");
    fuzz::MustName(fault.what(), fault.file());
    return 0;
  }

  // The game as a start from this slot leaves it: the tables' records, then the slot's over them.
  const LoadReceivers r = LoadReceivers::ForGame();
  r.Take(fuzz::Fresh<NpcInfoList>(w.people));
  r.Take(fuzz::Fresh<NpcRelativeList>(w.relatives));
  r.Take(fuzz::Fresh<HeroInfoList>(w.heroes));
  r.Take(fuzz::Fresh<xh::Data>(w.data));
  if (slot.Npcs) r.Take(slot.Npcs);
  if (slot.Relatives) r.Take(slot.Relatives);
  if (slot.Heroes) r.Take(slot.Heroes);
  if (slot.Data) r.Take(slot.Data);

  // What was taken saves, and the save loads again. Only a whole slot, as the game writes it, is held to this:
  // the check of a partial slot (people without the player's record, say) does not test the tables' records that
  // stand in for the missing ones against the slot's people, so such a slot may load into a game that cannot load
  // its own save.
  if (!slot.Npcs || !slot.Relatives || !slot.Heroes || !slot.Data) return 0;
  try {
    SavedSlot::Write(*w.store, "9");
  } catch (const IoError& e) {
    std::fprintf(stderr, "a slot that loaded does not save: %s\n", e.what());
    std::abort();
  }
  try {
    SavedSlot::Read(*w.store, "9", w.tables);
  } catch (const SlotFault& fault) {
    std::fprintf(stderr, "a slot that loaded does not load once saved: %s\n", fault.what());
    std::abort();
  }
  return 0;
}
