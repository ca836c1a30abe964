// How long the player waits on the screens, and what the game costs while nobody touches it. The whole game runs
// offscreen on the real clock, drawing every frame it would draw in a window, driven by the playtest's taps:
//   - from the slot chooser's 确定 and from the creation form's OK to a screen that takes a tap (0.5 s at most);
//   - from a tap on a tab or a button to the panel or screen it opens (100 ms at most);
//   - the share of a core the game takes at rest on a screen, paced as the window's loop paces it (1% at most);
//   - the resident memory after a game has been played through those screens (150 MB at most).
#include <benchmark/benchmark.h>

#include <chrono>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <thread>

#include "app/game.h"
#include "platform/io/log.h"
#include "platform/io/random.h"
#include "platform/scene/engine.h"
#include "platform/scene/time.h"
#include "platform/sdl/sdl_backend.h"
#include "playtest/driver.h"

namespace xh {
namespace {

using Clock = std::chrono::steady_clock;

double Since(Clock::time_point begun) { return std::chrono::duration<double>(Clock::now() - begun).count(); }

double CpuSeconds() {
  timespec t{};
  clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
  return double(t.tv_sec) + double(t.tv_nsec) * 1e-9;
}

double ResidentMegabytes() {
  std::ifstream status("/proc/self/status");
  for (std::string line; std::getline(status, line);)
    if (line.rfind("VmRSS:", 0) == 0) return std::stod(line.substr(6)) / 1024.0;
  return 0;
}

/// A fresh game in its own user folder, at the title screen.
struct Game {
  bool keep_user = false;
  std::filesystem::path user;
  double driver_clock = 0;  // the driver's own count of its frames; the game reads the real clock
  std::unique_ptr<SdlBackend> backend;
  std::unique_ptr<Engine> engine;
  std::unique_ptr<playtest::Driver> driver;

  /// `kept_user`: a user folder that outlives the game, as a player's does, holding the copied set and the kept
  /// backdrops of earlier games; empty: a fresh folder, so the set is copied and every backdrop rasterised.
  explicit Game(const std::filesystem::path& kept_user = {}) : keep_user(!kept_user.empty()) {
    static std::vector<std::string> discarded;
    log::CaptureForTests(&discarded);
    discarded.clear();
    static const Clock::time_point start = Clock::now();
    Time::SetClock([] { return Since(start); });
    Random::Seed(1);
    static int games = 0;
    user = keep_user ? kept_user
                     : std::filesystem::temp_directory_path() / ("xinhuo-bench-screens-" + std::to_string(++games));
    if (!keep_user) std::filesystem::remove_all(user);
    std::filesystem::create_directories(user);
    auto folders = GameFolders::Beside("/proc/self/exe");
    folders.user = user;
    SdlOptions options;
    options.mode = SdlOptions::Mode::Offscreen;
    options.width = 1920;
    options.height = 1080;
    options.software = true;
    options.assets_dir = folders.Assets();
    options.font_file = folders.Font();
    options.audio = false;
    options.picture_cache = user / "cache" / "pictures";
    options.progressive_pictures = true;  // as the window shows them
    backend = std::make_unique<SdlBackend>(options);
    engine = std::make_unique<Engine>(*backend);
    StartGame(*engine, folders);
    driver = std::make_unique<playtest::Driver>(*engine, *backend, driver_clock);
    driver->Frames(2);
  }
  ~Game() {
    driver.reset();
    engine.reset();
    backend.reset();
    std::error_code ec;
    if (!keep_user) std::filesystem::remove_all(user, ec);
    log::CaptureForTests(nullptr);
  }

  void Do(const std::string& line) {
    const std::string answer = driver->Execute(line);
    if (driver->LastFailed()) throw std::runtime_error(line + " → " + answer);
  }
  /// Seconds from a tap until `check` holds: an expect, or an until that runs frames until its target can be tapped.
  double Wait(const std::string& tap, const std::string& check) {
    const auto begun = Clock::now();
    Do(tap);
    Do(check);
    return Since(begun);
  }
  /// The share of a core over `seconds` left alone, paced as Engine::Run paces the window, once the screen's
  /// pictures are whole.
  double RestingShare(double seconds) {
    // A backdrop seen for the first time is finished on other threads; the screen is at rest once it is whole.
    for (int i = 0; i < 300 && backend->PicturesPending(); ++i) {
      engine->RunFrame();
      std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    const auto begun = Clock::now();
    const double cpu = CpuSeconds();
    while (Since(begun) < seconds) {
      const auto frame = Clock::now();
      engine->RunFrame();
      double sleep = 1.0 / 60 - Since(frame);
      if (engine->Resting()) {
        const double wake = engine->NextWake();
        sleep = wake < 0 ? seconds - Since(begun) : wake;
      }
      sleep = std::min(sleep, seconds - Since(begun));
      if (sleep > 0) std::this_thread::sleep_for(std::chrono::duration<double>(sleep));
    }
    return (CpuSeconds() - cpu) / Since(begun);
  }
};

void Report(benchmark::State& state, double worst, double total, int n) {
  state.counters["mean_ms"] = total * 1e3 / n;
  state.counters["worst_ms"] = worst * 1e3;
}

// The slot chooser's 确定 on an empty slot: the scene opens and the opening's dialogue waits for a tap. The first
// game of a user folder copies the set into it and rasterises the scene's backdrop; later games find both there.
void NewGameFromSlot(benchmark::State& state, bool first) {
  const auto kept = std::filesystem::temp_directory_path() / "xinhuo-bench-player";
  std::filesystem::remove_all(kept);
  const auto play = [&](Game& game) {
    game.Do("tap \"开始游戏\"");
    game.Do("tap LoginPanel.Choose1_Btn");
    return game.Wait("tap \"确定\"", "until StoryPanel.btn 5");
  };
  if (!first) {
    Game earlier(kept);
    play(earlier);
  }
  double worst = 0, total = 0;
  int n = 0;
  for (auto _ : state) {
    Game game(first ? std::filesystem::path() : kept);
    const double s = play(game);
    state.SetIterationTime(s);
    worst = std::max(worst, s), total += s, ++n;
  }
  std::filesystem::remove_all(kept);
  Report(state, worst, total, n);
}
BENCHMARK_CAPTURE(NewGameFromSlot, first_game, true)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK_CAPTURE(NewGameFromSlot, later_game, false)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(5);

// The creation form's OK: the character is made and the village's first dialogue waits.
void CreationOk(benchmark::State& state) {
  double worst = 0, total = 0;
  int n = 0;
  for (auto _ : state) {
    Game game;
    game.Do("tap \"开始游戏\"");
    game.Do("tap LoginPanel.Choose1_Btn");
    game.Wait("tap \"确定\"", "until StoryPanel.btn 5");
    game.Do("read-story");
    game.Do("tap \"这就投胎\"");
    game.Do("read-story");
    game.Do("type OriginPanel.xing 林");
    game.Do("type OriginPanel.ming 小竹");
    const double s = game.Wait("tap OriginPanel.Ok_Btn", "until StoryPanel.btn 5");
    state.SetIterationTime(s);
    worst = std::max(worst, s), total += s, ++n;
  }
  Report(state, worst, total, n);
}
BENCHMARK(CreationOk)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(5);

// The quick start, then the screen changes of the main screen's tabs and the way to the scene and back; the rest on
// each of them; and the memory after it all.
struct Change {
  const char* name;
  const char* tap;
  const char* check;
};
const Change kChanges[] = {
    {"role", "tap MainCtrl.ShowPanel(0)", "expect 战力"},
    {"bag", "tap MainCtrl.ShowPanel(1)", "expect 消耗品"},
    {"team", "tap MainCtrl.ShowPanel(3)", "expect 出战"},
    {"settings", "tap MainCtrl.ShowPanel(5)", "expect 敌人强度"},
    {"settings_closed", "tap Main_SettingPanel.Close_Btn", "expect-no 敌人强度"},
    {"notes", "tap MainCtrl.ShowPanel(2)", "expect 江湖小抄"},
    {"map", "tap MainCtrl.ShowPanel(4)", "expect-no 江湖小抄"},
    {"city_marker", "tap \"长乐城\"", "expect 进入"},
    {"scene", "tap \"进入\"", "until \"长乐大街\" 5"},
    {"main", "tap \"离开\"", "until MainCtrl.ShowPanel(4) 5"},
};

void ScreenChanges(benchmark::State& state) {
  double worst = 0, total = 0;
  int n = 0;
  std::map<std::string, double> slowest, resting;
  double rss = 0;
  for (auto _ : state) {
    Game game;
    game.Do("tap \"开始游戏\"");
    game.Do("tap \"快速开始\"");
    game.Do("until MainCtrl.ShowPanel(4) 5");
    resting["title_to_map"] = std::max(resting["title_to_map"], game.RestingShare(2));
    double sum = 0;
    for (const Change& c : kChanges) {
      const double s = game.Wait(c.tap, c.check);
      slowest[c.name] = std::max(slowest[c.name], s);
      worst = std::max(worst, s), sum += s, total += s, ++n;
      resting[c.name] = std::max(resting[c.name], game.RestingShare(2));
    }
    rss = std::max(rss, ResidentMegabytes());
    state.SetIterationTime(sum);
  }
  Report(state, worst, total, n);
  for (const auto& [name, s] : slowest) state.counters[name + "_ms"] = s * 1e3;
  for (const auto& [name, share] : resting) state.counters["rest_" + name + "_pct"] = share * 100;
  state.counters["resident_MB"] = rss;
}
BENCHMARK(ScreenChanges)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace
}  // namespace xh
