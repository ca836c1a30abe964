// How long a month takes in worlds of different ages. A world is the shipped tables with the population of a new
// game, aged by running its months; each measured step is one more month of the same world.
#include <benchmark/benchmark.h>

#include <nlohmann/json.hpp>

#include <chrono>
#include <filesystem>
#include <map>
#include <memory>

#include "app/game.h"
#include "core/global_data.h"
#include "core/registries/heroes.h"
#include "core/registries/people.h"
#include "core/rules/balance.h"
#include "core/rules/date.h"
#include "core/startup/load_game.h"
#include "core/startup/save_slot.h"
#include "platform/io/files.h"
#include "platform/io/json.h"
#include "platform/io/log.h"
#include "platform/io/random.h"
#include "platform/io/save_store.h"
#include "world/sim/npc_manager.h"

namespace xh {
namespace {

std::filesystem::path ShippedFolder() { return std::filesystem::canonical("/proc/self/exe").parent_path() / "data"; }

/// The calendar's order at a month change: the yearly tick still sees month 12, then the new date, then the month.
void NextMonth(NpcManager& sim) {
  const GameDate now = GameDate::Parse(GlobalData::Data.DataTime);
  const GameDate next = now.NextMonth();
  if (next.year != now.year) sim.NextYear();
  GlobalData::Data.DataTime = next.ToString();
  sim.Next();
}

struct World {
  NpcManager sim;

  explicit World(int years, bool full_fates = false) {
    static bool quiet = (log::CaptureForTests(&discarded_), true);
    (void)quiet;
    ConnectGame();
    const auto shipped = ShippedFolder();
    GlobalData::SetFolders(shipped, shipped);
    const auto config = ConfigTable::Parse(*ReadText(shipped / "Config.txt"));
    const auto saves_dir = std::filesystem::temp_directory_path() / "xinhuo-bench";
    SaveStore saves(saves_dir / "saves.db");
    LoadRequest request;
    request.folder = shipped;
    request.config = &config;
    request.saves = &saves;
    request.kind = StartKind::Continue;
    LoadGame(request, LoadReceivers::ForGame());
    Random::Seed(1);
    NpcManager::Instance = &sim;
    sim.CreateInitNpc();
    for (int m = 0; m < years * 12; ++m) NextMonth(sim);
    if (full_fates) FillFates();
  }

  /// Every fate at the most people the yearly cull keeps.
  void FillFates() {
    std::map<int, int> count;
    for (auto& p : NpcInfoListMg::GetAllNpcs())
      if (!p->Die) ++count[p->Fate];
    for (const auto& [fate, scene] : EnvironmentSetting::FateToPot) {
      for (int n = count[fate]; n <= EnvironmentSetting::Fate_maxPeople; ++n) {
        auto p = sim.CreateNpcSpecify("林", "某", 20 + n % 30, n % 2, 10, 0, fate, n % 3 - 1, nullptr);
        p->sceneId = scene;
      }
    }
  }

  static size_t Living() { return NpcInfoListMg::GetAllNpcs().size(); }

 private:
  static inline std::vector<std::string> discarded_;
};

/// Each world is aged once and kept for every benchmark that takes it.
World& Aged(int years, bool full = false) {
  static std::map<std::pair<int, bool>, std::unique_ptr<World>> worlds;
  auto& world = worlds[{years, full}];
  if (!world) world = std::make_unique<World>(years, full);
  NpcManager::Instance = &world->sim;
  return *world;
}

void MonthChange(benchmark::State& state, int years, bool full) {
  World* world = &Aged(years, full);
  double seconds = 0;
  for (auto _ : state) {
    const auto begun = std::chrono::steady_clock::now();
    NextMonth(world->sim);
    seconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - begun).count();
  }
  const double living = double(World::Living());
  state.counters["living"] = living;
  // Microseconds of a month per living person: what must not grow much with the world's age.
  state.counters["us_per_person"] = seconds * 1e6 / double(state.iterations()) / living;
}

BENCHMARK_CAPTURE(MonthChange, world_10_years, 10, false)->Unit(benchmark::kMillisecond)->Iterations(60);
BENCHMARK_CAPTURE(MonthChange, world_100_years, 100, false)->Unit(benchmark::kMillisecond)->Iterations(60);
BENCHMARK_CAPTURE(MonthChange, world_200_years, 200, false)->Unit(benchmark::kMillisecond)->Iterations(60);
BENCHMARK_CAPTURE(MonthChange, every_fate_full, 10, true)->Unit(benchmark::kMillisecond)->Iterations(60);

// Saving and loading a slot of the 100-year world beside what the JSON library alone takes for the same text: a save
// writes the four records as JSON and stores the six keys in one transaction; a load reads them back and checks the
// slot against the tables. x_library is the game's time over the library's (dumping parsed values, or parsing the
// text), which must stay at most 3.
std::vector<std::string> SlotTexts(const SaveStore& store) {
  std::vector<std::string> texts;
  for (const char* key : {"PlayerName1", "PlayerData1", "MyNpcs1", "MyNpcRelatives1", "MyHeros1", "MyData1"})
    texts.push_back(store.Get(key).value_or("null"));
  return texts;
}

template <class F>
double MeanSeconds(int times, F&& f) {
  const auto begun = std::chrono::steady_clock::now();
  for (int i = 0; i < times; ++i) f();
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - begun).count() / times;
}

SaveStore& BenchStore() {
  static SaveStore store(std::filesystem::temp_directory_path() / "xinhuo-bench" / "slot_bench.db");
  return store;
}

void SaveWorld(benchmark::State& state, bool store_too) {
  Aged(100);
  SaveStore& store = BenchStore();
  SavedSlot::Write(store, "1");
  const std::vector<std::string> texts = SlotTexts(store);
  std::vector<nlohmann::json> values;
  for (const auto& t : texts) values.push_back(nlohmann::json::parse(t));
  size_t bytes = 0;
  for (const auto& t : texts) bytes += t.size();
  const double library = MeanSeconds(10, [&] {
    for (const auto& v : values) benchmark::DoNotOptimize(v.dump());
  });
  double seconds = 0;
  for (auto _ : state) {
    const auto begun = std::chrono::steady_clock::now();
    if (store_too) {
      SavedSlot::Write(store, "1");
    } else {
      benchmark::DoNotOptimize(json::Write(*NpcInfoListMg::GetSaveData()));
      benchmark::DoNotOptimize(json::Write(*NpcRelativeNet::GetSaveData()));
      benchmark::DoNotOptimize(json::Write(*HeroInfoListMg::GetSaveData()));
      benchmark::DoNotOptimize(json::Write(GlobalData::Data));
    }
    seconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - begun).count();
  }
  state.counters["MB"] = double(bytes) / 1e6;
  state.counters["library_ms"] = library * 1e3;
  // Of a whole save, what the store's own check of each value takes, to refuse one that is not JSON.
  if (store_too)
    state.counters["check_ms"] = 1e3 * MeanSeconds(3, [&] {
                                   for (const auto& t : texts) benchmark::DoNotOptimize(json::Valid(t));
                                 });
  state.counters["x_library"] = seconds / double(state.iterations()) / library;
}
BENCHMARK_CAPTURE(SaveWorld, records_to_text, false)->Unit(benchmark::kMillisecond)->Iterations(10);
BENCHMARK_CAPTURE(SaveWorld, whole_save, true)->Unit(benchmark::kMillisecond)->Iterations(10);

void LoadWorld(benchmark::State& state) {
  Aged(100);
  SaveStore& store = BenchStore();
  SavedSlot::Write(store, "1");
  const auto shipped = ShippedFolder();
  const auto config = ConfigTable::Parse(*ReadText(shipped / "Config.txt"));
  const DataSet tables = DataSet::Read(shipped, config, true);
  const std::vector<std::string> texts = SlotTexts(store);
  const double library = MeanSeconds(10, [&] {
    for (const auto& t : texts) benchmark::DoNotOptimize(nlohmann::json::parse(t));
  });
  double seconds = 0;
  for (auto _ : state) {
    const auto begun = std::chrono::steady_clock::now();
    benchmark::DoNotOptimize(SavedSlot::Read(store, "1", tables));
    seconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - begun).count();
  }
  state.counters["library_ms"] = library * 1e3;
  state.counters["x_library"] = seconds / double(state.iterations()) / library;
}
BENCHMARK(LoadWorld)->Unit(benchmark::kMillisecond)->Iterations(10);

}  // namespace
}  // namespace xh

BENCHMARK_MAIN();
