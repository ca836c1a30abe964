// How long the bag tab takes to open on a full bag: the whole refresh that a tap on its tab button starts (the
// old cells destroyed, a cell copied from the template for every entry of the tab, the money written) and the
// frame that follows, which arranges the list. The game runs offscreen with its real layouts, fonts and the
// shipped tables of a quick start; the bag holds 500 entries of materials, the tab the bag opens on.
#include <benchmark/benchmark.h>

#include <unistd.h>
#include <chrono>
#include <filesystem>
#include <memory>

#include "app/game.h"
#include "core/global_data.h"
#include "core/registries/heroes.h"
#include "core/scene_jump.h"
#include "core/startup/config_table.h"
#include "core/startup/load_game.h"
#include "items/knapsack.h"
#include "items/panels/bag_panel.h"
#include "items/workshop/workshop.h"
#include "platform/io/files.h"
#include "platform/io/log.h"
#include "platform/io/random.h"
#include "platform/scene/engine.h"
#include "platform/scene/time.h"
#include "platform/sdl/sdl_backend.h"
#include "platform/widgets/scroll_view.h"

namespace xh {
namespace {

constexpr int kEntries = 500;

struct BagScreen {
  double clock = 0;
  std::filesystem::path user;
  std::unique_ptr<SdlBackend> backend;
  std::unique_ptr<Engine> engine;

  BagScreen() {
    static std::vector<std::string> discarded;
    log::CaptureForTests(&discarded);
    auto folders = GameFolders::Beside(std::filesystem::canonical("/proc/self/exe"));
    folders.shipped = folders.program / "data";
    user = std::filesystem::temp_directory_path() / ("xinhuo-bag-bench-" + std::to_string(::getpid()));
    std::filesystem::remove_all(user);
    std::filesystem::copy(folders.shipped, user, std::filesystem::copy_options::recursive);
    folders.user = user;
    Time::SetClock([this] { return clock; });
    Random::Seed(1);
    SdlOptions options;
    options.mode = SdlOptions::Mode::Offscreen;
    options.assets_dir = folders.Assets();
    options.font_file = folders.Font();
    options.audio = false;
    backend = std::make_unique<SdlBackend>(options);
    engine = std::make_unique<Engine>(*backend);
    engine->SetDrawing(false);
    StartGame(*engine, folders);
    Frames(2);

    const auto config = ConfigTable::Parse(*ReadText(user / "Config.txt"));
    LoadRequest request;
    request.folder = user;
    request.config = &config;
    request.saves = &GlobalData::Saves();
    request.kind = StartKind::Continue;
    LoadGame(request, LoadReceivers::ForGame());
    SceneJump::Instance().JumpToScene("Main");
    Frames(2);

    // The catalogue's materials in turn, each entry a stack of its own.
    ItemArray& bag = *HeroInfoListMg::GetHeroInfo(GlobalData::Data.Heros.front())->ItemArray;
    bag = {};
    const auto kinds = Knapsack::GetMaterical().Values();
    for (int i = 0; i < kEntries; ++i) {
      auto entry = std::make_shared<Material>(*kinds[i % kinds.size()]);
      entry->Num = 1 + i % 40;
      bag.materials.push_back(std::move(entry));
    }
  }
  ~BagScreen() {
    engine.reset();
    backend.reset();
    Time::SetClock(nullptr);
    std::error_code ignored;
    std::filesystem::remove_all(user, ignored);
  }
  void Frames(int n) {
    for (int i = 0; i < n; ++i) {
      clock += 1.0 / 60;
      engine->RunFrame();
    }
  }
};

// `emptied`: the list starts empty, so every cell is copied from the template, as at the first opening of a
// screen's bag; otherwise the bag is opened again over the cells of the last opening, as a player does.
void OpenBagTab(benchmark::State& state, bool emptied) {
  // One game a run, gone at its end: the engine is one to a process, and the battle's and the screens' benchmarks
  // start their own after this.
  BagScreen screen;
  Main_KnapsackPanel& bag = *EquipmentMakePanel::Bag;
  double worst = 0, total = 0;
  for (auto _ : state) {
    if (emptied) {
      bag.ClearKnapsackPanel();
      screen.Frames(1);
    }
    const auto begun = std::chrono::steady_clock::now();
    bag.Display();
    screen.Frames(1);
    const double took = std::chrono::duration<double>(std::chrono::steady_clock::now() - begun).count();
    total += took;
    worst = std::max(worst, took);
  }
  state.counters["cells"] = double(bag.Content->GetComponent<ScrollView>()->content->children().size());
  // The opening alone, without the emptying before it: what must stay within a frame of 16 ms.
  state.counters["open_ms"] = total * 1e3 / double(state.iterations());
  state.counters["worst_ms"] = worst * 1e3;
}

BENCHMARK_CAPTURE(OpenBagTab, again, false)->Unit(benchmark::kMillisecond)->Iterations(60);
BENCHMARK_CAPTURE(OpenBagTab, first, true)->Unit(benchmark::kMillisecond)->Iterations(60);

}  // namespace
}  // namespace xh
