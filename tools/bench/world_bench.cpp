// How long a month takes in worlds of different ages. A world is the shipped tables with the population of a new
// game, aged by running its months; each measured step is one more month of the same world.
#include <benchmark/benchmark.h>

#include <chrono>
#include <filesystem>
#include <map>
#include <memory>

#include "app/game.h"
#include "core/global_data.h"
#include "core/registries/people.h"
#include "core/rules/balance.h"
#include "core/rules/date.h"
#include "core/startup/load_game.h"
#include "platform/io/files.h"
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

void MonthChange(benchmark::State& state, int years, bool full) {
  static std::map<std::pair<int, bool>, std::unique_ptr<World>> worlds;
  auto& world = worlds[{years, full}];
  if (!world) world = std::make_unique<World>(years, full);
  NpcManager::Instance = &world->sim;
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

}  // namespace
}  // namespace xh

BENCHMARK_MAIN();
