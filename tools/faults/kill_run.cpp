// build/faults: the game killed at random moments of saving and of the data copy, and every next start checked.
//
// Each round forks a fresh process that starts the game the way a player does (the title screen, OK on slot 1,
// the loader with its version check and copy, then the loaded game) and checks what that start found; then it
// plays on in a loop: it saves slot 1 a few times, each save a new generation marked in all its records, and
// starts again with the other of two shipped versions of the data set, so that every start copies the whole set.
// Each of those starts is a new run, a process of its own in the round's process group, which the parent kills
// with SIGKILL at a random moment of that loop. The next round's start must then open the game with a set equal,
// file for file, to the version it ships, and find slot 1 whole at the last generation that was reported saved,
// or the one after it.
#include <fmt/format.h>
#include <signal.h>
#include <sys/mman.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <CLI/CLI.hpp>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include "core/data_files.h"
#include "core/global_data.h"
#include "core/register.h"
#include "core/registries/heroes.h"
#include "core/registries/people.h"
#include "core/scene_jump.h"
#include "core/startup/loading.h"
#include "core/startup/login_panel.h"
#include "core/startup/save_slot.h"
#include "platform/fake_backend.h"
#include "platform/io/files.h"
#include "platform/io/log.h"
#include "platform/io/save_store.h"
#include "platform/scene/engine.h"
#include "platform/scene/time.h"
#include "platform/widgets/layout.h"

namespace fs = std::filesystem;

namespace xh {
namespace {

enum Phase : int { kSetUp = 0, kStart = 1, kSave = 2 };
constexpr const char* kPhaseNames[] = {"set-up", "start (version check, copy, load)", "save"};

/// What the parent and its children share: the last generation reported saved, and how the check went.
struct Shared {
  std::atomic<int> phase;
  std::atomic<int> verified;  // 0 not yet, 1 the start was sound, 2 it was not (see `problem`)
  std::atomic<long> acked;    // the last generation whose save returned
  std::atomic<long> starts, saves;
  std::atomic<long> start_us, save_us;  // the time the completed ones took
  int check_version;                    // the shipped version the round's first start uses
  char problem[2048];
};

struct Options {
  int kills = 1000;
  unsigned seed = 1;
  int saves_per_start = 10;
  double max_delay_ms = 400;
  fs::path shipped, clear, work, layouts = XINHUO_LAYOUTS_DIR;
  bool keep = false;
};

/// The title screen also starts the people's simulation, a component of a later folder; this stands in for it.
struct SimulationStandIn : Component {
  static void Describe(TypeBuilder<SimulationStandIn>&) {}
};

/// One running game: the title screen and the loader on a backend that draws nothing.
class Game {
 public:
  Game(const Options& options, const fs::path& user) : user_(user) {
    log::CaptureForTests(&lines_);
    RegisterCoreTypes();
    if (!TypeRegistry::Find("NpcManager")) TypeRegistry::Register<SimulationStandIn>("NpcManager");
    Time::SetClock([this] { return now_; });
    Layouts::SetFolder(options.layouts);
    engine_ = std::make_unique<Engine>(backend_);
    engine_->SetScreenBuilder([](std::string_view name) {
      if (name == "Title") return Layouts::BuildScreen(name);
      return Layouts::BuildText("<screen name=\"" + std::string(name) + "\"/>", "layouts/screens/Faults.xml");
    });
  }

  /// Starts the game with the shipped folder given and presses OK on slot 1; empty when a game screen opened,
  /// else what the load panel said.
  std::string Start(const fs::path& shipped) {
    lines_.clear();
    GlobalData::SetFolders(user_, shipped);
    GlobalData::SaveIndex = "1";
    engine_->LoadScreenNow("Title");
    Frames(2);
    auto* login = engine_->FindComponent<LoginPanel>();
    auto* loading = engine_->FindComponent<Loading>();
    if (!login || !loading) return "the title screen has no slot chooser or loader";
    login->Choose1_Btn->onClick();
    login->NewBtn->onClick();
    login->Ok_Btn->onClick();
    Frames(2);
    std::vector<std::string> screens;
    for (const auto& screen : engine_->screens()) screens.push_back(screen->name());
    if (screens.size() != 1 || screens.front() == "Title") {
      std::string panel;
      try {
        panel =
            fmt::format("{} / {} / {}", loading->Log->text(), loading->MessageBody->text(), loading->Message->text());
      } catch (const std::exception& e) {
        panel = std::string("(no load panel: ") + e.what() + ")";
      }
      return fmt::format("the start stopped on the screens {}: {}", fmt::join(screens, ", "), panel);
    }
    const std::string screen = engine_->screens().front()->name();
    if (screen != "Main" && screen != "w1") return "the start opened " + screen;
    return {};
  }

 private:
  void Frames(int n) {
    for (int i = 0; i < n; ++i) {
      now_ += 1.0 / 60;
      engine_->RunFrame();
    }
  }
  fs::path user_;
  double now_ = 0;
  std::vector<std::string> lines_;
  test::FakeBackend backend_;
  std::unique_ptr<Engine> engine_;
};

std::shared_ptr<NpcInfo> FirstPerson() {
  std::shared_ptr<NpcInfo> first;
  for (const auto& p : NpcInfoListMg::GetAllNpcs())
    if (p && (!first || p->Id < first->Id)) first = p;
  return first;
}

std::shared_ptr<HeroInfo> FirstHero() {
  const auto& heroes = GlobalData::Data.Heros;
  return heroes.empty() ? nullptr : HeroInfoListMg::GetHeroInfo(heroes.front());
}

std::string DateOf(long g) { return fmt::format("{}:{}", 1 + g / 12, 1 + g % 12); }

/// Marks generation g in every record that a save writes: the game's record, its date, the first hero's name
/// (which is also the slot's name) and the first person's gold.
void Mark(long g) {
  GlobalData::Data.Note = std::to_string(g);
  GlobalData::Data.DataTime = DateOf(g);
  if (auto hero = FirstHero()) hero->Name = "林" + std::to_string(g);
  if (auto person = FirstPerson()) person->Gold = g;
}

/// The generation that the loaded game and slot 1 agree on: 0 for a new game, -1 with `problem` set when they
/// disagree.
long LoadedGeneration(std::string& problem) {
  const SaveStore& saves = GlobalData::Saves();
  if (!saves.Exists("MyData1")) return 0;
  long g = -1;
  try {
    g = std::stol(GlobalData::Data.Note);
  } catch (const std::exception&) {
    problem = "the loaded record carries no generation: “" + GlobalData::Data.Note + "”";
    return -1;
  }
  std::vector<std::string> wrong;
  if (GlobalData::Data.DataTime != DateOf(g)) wrong.push_back("MyData1's date " + GlobalData::Data.DataTime);
  if (saves.GetString("PlayerData1") != DateOf(g)) wrong.push_back("PlayerData1");
  if (auto hero = FirstHero()) {
    if (hero->Name != "林" + std::to_string(g)) wrong.push_back("MyHeros1's name " + hero->Name);
    if (saves.GetString("PlayerName1") != hero->Name) wrong.push_back("PlayerName1");
  }
  if (auto person = FirstPerson(); person && person->Gold != g)
    wrong.push_back(fmt::format("MyNpcs1's gold {}", person->Gold));
  if (!wrong.empty()) {
    problem = fmt::format("slot 1 is a mix: MyData1 says generation {} but {} differ", g, fmt::join(wrong, ", "));
    return -1;
  }
  return g;
}

/// Every file of the shipped folder has its equal in the writable one.
std::string CompareSet(const fs::path& shipped, const fs::path& user) {
  for (const auto& e : fs::recursive_directory_iterator(shipped)) {
    if (!e.is_regular_file()) continue;
    const auto copy = user / e.path().lexically_relative(shipped);
    if (ReadText(copy) != ReadText(e.path())) return copy.string() + " is not the shipped file";
  }
  for (const auto& e : fs::recursive_directory_iterator(user))
    if (IsLeftover(e.path())) return e.path().string() + " was left behind by a write cut short";
  return {};
}

long Micros(std::chrono::steady_clock::time_point since) {
  return long(std::chrono::duration_cast<std::chrono::microseconds>(std::chrono::steady_clock::now() - since).count());
}

/// Where the round's process is, for the report of a fault.
std::string step = "set-up";

[[noreturn]] void Refuse(Shared& shared, const std::string& problem) {
  std::snprintf(shared.problem, sizeof shared.problem, "%s: %s", step.c_str(), problem.c_str());
  shared.verified = 2;
  std::_Exit(3);
}

/// A round's process: the checked start, then the loop that the parent kills.
[[noreturn]] void Child(const Options& options, const fs::path shipped[2], const fs::path& user, Shared& shared,
                        bool check_only) {
  try {
    auto game = std::make_unique<Game>(options, user);
    int version = shared.check_version;
    shared.phase = kStart;
    step = "the checked start";
    if (std::string problem = game->Start(shipped[version]); !problem.empty()) Refuse(shared, problem);
    if (std::string problem = CompareSet(shipped[version], user); !problem.empty()) Refuse(shared, problem);
    std::string problem;
    const long loaded = LoadedGeneration(problem);
    if (loaded < 0) Refuse(shared, problem);
    const long acked = shared.acked;
    if (loaded != acked && loaded != acked + 1)
      Refuse(shared, fmt::format("slot 1 holds generation {}, but {} was the last one saved", loaded, acked));
    shared.acked = loaded;
    shared.verified = 1;
    if (check_only) std::_Exit(0);

    // Each start of the loop is a new run of the game: a process of its own, in the group that the parent kills.
    game.reset();
    GlobalData::SetFolders({}, {});  // closes the store, and so its lock
    for (bool first = true;; first = false) {
      if (!first && options.saves_per_start >= 0) version = 1 - version;
      std::fflush(nullptr);
      const pid_t run = ::fork();
      if (run < 0) Refuse(shared, "fork failed");
      if (run > 0) {
        int status = 0;
        ::waitpid(run, &status, 0);
        if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) std::_Exit(3);
        continue;
      }
      Game again(options, user);
      if (!first) {
        shared.phase = kStart;
        step = fmt::format("start {} of the loop", long(shared.starts) + 1);
        const auto began = std::chrono::steady_clock::now();
        if (std::string p = again.Start(shipped[version]); !p.empty()) Refuse(shared, p);
        ++shared.starts;
        shared.start_us += Micros(began);
        if (const long loaded = LoadedGeneration(problem); loaded != shared.acked)
          Refuse(shared, fmt::format("a start right after saving generation {} loaded {}: {}", long(shared.acked),
                                     loaded, problem));
      } else if (std::string p = again.Start(shipped[version]); !p.empty()) {
        Refuse(shared, p);
      }
      for (int s = 0; options.saves_per_start < 0 || s < options.saves_per_start; ++s) {
        shared.phase = kSave;
        step = fmt::format("save {} after {} starts", s + 1, long(shared.starts));
        const auto began = std::chrono::steady_clock::now();
        const long g = shared.acked + 1;
        Mark(g);
        SavedSlot::Write(GlobalData::Saves(), "1");
        shared.acked = g;
        ++shared.saves;
        shared.save_us += Micros(began);
      }
      std::_Exit(0);
    }
  } catch (const std::exception& e) {
    Refuse(shared, e.what());
  }
}

/// A second shipped version of the set: the same tables and stories with a line added at the end of each (so
/// every file differs in its bytes but reads the same), and another version line.
void MakeSecondVersion(const fs::path& from, const fs::path& to) {
  for (const auto& e : fs::recursive_directory_iterator(from)) {
    if (!e.is_regular_file()) continue;
    const auto relative = e.path().lexically_relative(from);
    std::string text = *ReadText(e.path());
    if (relative == "Config.txt") {
      const size_t end = text.find('\n');
      text = text.substr(0, end) + "-b" + (end == std::string::npos ? "" : text.substr(end));
    } else {
      try {
        text = EncryptDecipherTool::Encrypt(EncryptDecipherTool::Decipher(text) + "\n");
      } catch (const IoError&) {
        // Not a file of the set: it ships alike in both.
      }
    }
    WriteText(to / relative, text);
  }
}

/// A clear content folder as the packer ships it: every file but Config.txt enciphered.
void Encipher(const fs::path& from, const fs::path& to) {
  for (const auto& e : fs::recursive_directory_iterator(from)) {
    if (!e.is_regular_file()) continue;
    const auto relative = e.path().lexically_relative(from);
    const std::string text = *ReadText(e.path());
    WriteText(to / relative, relative == "Config.txt" ? text : EncryptDecipherTool::Encrypt(text));
  }
}

struct Round {
  bool ok = true;
  int phase = kSetUp;
  std::string problem;
};

Round RunRound(const Options& options, const fs::path shipped[2], const fs::path& user, Shared& shared,
               std::mt19937& random, bool check_only) {
  shared.verified = 0;
  shared.phase = kSetUp;
  shared.check_version = int(random() % 2);
  std::fflush(nullptr);
  const pid_t child = ::fork();
  if (child < 0) return {false, kSetUp, "fork failed"};
  if (child == 0) {
    ::setpgid(0, 0);
    Child(options, shipped, user, shared, check_only);
  }
  ::setpgid(child, child);
  // The round's process and the runs it started are all killed and reaped before the next round begins, so
  // no run still holds the store then.
  const auto reap = [child] {
    int st = 0;
    while (::waitpid(-child, &st, 0) > 0) {
    }
  };

  Round round;
  int status = 0;
  const auto waited = std::chrono::steady_clock::now();
  while (shared.verified == 0) {
    if (::waitpid(child, &status, WNOHANG) == child) {
      return {false, kStart, shared.verified == 2 ? shared.problem : "the start ended without a word"};
    }
    if (std::chrono::steady_clock::now() - waited > std::chrono::seconds(60)) {
      ::kill(-child, SIGKILL);
      ::waitpid(child, &status, 0);
      reap();
      return {false, kStart, "the start took over a minute"};
    }
    std::this_thread::sleep_for(std::chrono::microseconds(100));
  }
  if (shared.verified == 2) {
    ::waitpid(child, &status, 0);
    return {false, kStart, shared.problem};
  }
  if (check_only) {
    ::waitpid(child, &status, 0);
    return round;
  }
  std::uniform_real_distribution<double> delay(0, options.max_delay_ms);
  std::this_thread::sleep_for(std::chrono::duration<double, std::milli>(delay(random)));
  round.phase = shared.phase;
  ::kill(-child, SIGKILL);
  ::waitpid(child, &status, 0);
  reap();
  if (!WIFSIGNALED(status)) return {false, round.phase, shared.verified == 2 ? shared.problem : "the loop ended"};
  return round;
}

int Run(const Options& options) {
  // Runs whose round's process was killed come back to this one, to be reaped.
  ::prctl(PR_SET_CHILD_SUBREAPER, 1);
  const fs::path work =
      options.work.empty() ? fs::temp_directory_path() / fmt::format("xinhuo-faults-{}", ::getpid()) : options.work;
  fs::remove_all(work);
  fs::create_directories(work);
  const fs::path shipped[2] = {work / "shipped-a", work / "shipped-b"};
  const fs::path user = work / "user";
  if (!options.clear.empty())
    Encipher(options.clear, shipped[0]);
  else
    fs::copy(options.shipped, shipped[0], fs::copy_options::recursive);
  MakeSecondVersion(shipped[0], shipped[1]);
  fs::create_directories(user);

  void* memory = ::mmap(nullptr, sizeof(Shared), PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0);
  if (memory == MAP_FAILED) {
    std::perror("mmap");
    return 2;
  }
  auto* shared = new (memory) Shared{};
  std::mt19937 random(options.seed);
  int failures = 0;
  int by_phase[3] = {};
  const auto began = std::chrono::steady_clock::now();
  for (int k = 0; k <= options.kills; ++k) {
    // The last round only checks the start after the last kill.
    const Round round = RunRound(options, shipped, user, *shared, random, k == options.kills);
    if (k < options.kills) ++by_phase[round.phase];
    if (!round.ok) {
      ++failures;
      if (failures <= 10) std::fprintf(stderr, "round %d: %s\n", k, round.problem.c_str());
      // The next round checks afresh from what this one left.
    }
  }
  const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - began).count();
  std::printf(
      "%d kills in %.1f s (seed %u): %d in a start, %d in a save; %ld saves and %ld starts completed "
      "between kills, last generation %ld\n",
      options.kills, seconds, options.seed, by_phase[kStart], by_phase[kSave], long(shared->saves),
      long(shared->starts), long(shared->acked));
  const auto mean_ms = [](long us, long n) { return n ? double(us) / double(n) / 1000 : 0.0; };
  std::printf("a completed save took %.1f ms, a completed start with its copy %.1f ms on average\n",
              mean_ms(shared->save_us, shared->saves), mean_ms(shared->start_us, shared->starts));
  std::printf("%d of %d starts after a kill found a fault\n", failures, options.kills);
  if (!options.keep) fs::remove_all(work);
  return failures == 0 ? 0 : 1;
}

}  // namespace
}  // namespace xh

int main(int argc, char** argv) {
  CLI::App cli{"Kills the game at random moments of saving and of the data copy, and checks every next start"};
  xh::Options options;
  options.shipped = fs::path(argc > 0 ? argv[0] : "faults").parent_path() / "data";
  cli.add_option("--kills", options.kills, "how many times to kill (default 1000)");
  cli.add_option("--seed", options.seed, "the seed of the kill moments and versions (default 1)");
  cli.add_option("--saves-per-start", options.saves_per_start,
                 "saves between two starts of the loop; 0 copies only, -1 saves only (default 10)");
  cli.add_option("--max-delay-ms", options.max_delay_ms,
                 "kills fall uniformly within this many ms after the checked start (default 400)");
  cli.add_option("--shipped", options.shipped, "the shipped data folder (default: data beside this program)");
  cli.add_option("--clear", options.clear, "a data folder in the clear, enciphered as the packer does, instead");
  cli.add_option("--work", options.work, "the folder to work in (default: a fresh temporary one)");
  cli.add_option("--layouts", options.layouts, "the layouts folder");
  cli.add_flag("--keep", options.keep, "keep the work folder");
  CLI11_PARSE(cli, argc, argv);
  return xh::Run(options);
}
