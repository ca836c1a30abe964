// Two hundred years of the shipped world: the population of a new game, aged month by month as the calendar
// does it. Over that span people must marry, have children, fall out and die without an error escaping; every
// life record must render; the same seed must give the same world; and the saved state must read back as it was
// written.
#include <gtest/gtest.h>

#include <unistd.h>
#include <filesystem>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "app/game.h"
#include "core/global_data.h"
#include "core/records/data.h"
#include "core/records/hero.h"
#include "core/records/people.h"
#include "core/registries/heroes.h"
#include "core/registries/people.h"
#include "core/rules/balance.h"
#include "core/rules/date.h"
#include "core/startup/config_table.h"
#include "core/startup/load_game.h"
#include "platform/io/files.h"
#include "platform/io/json.h"
#include "platform/io/log.h"
#include "platform/io/random.h"
#include "platform/io/save_store.h"
#include "platform/scene/engine.h"
#include "world/life/life_record.h"
#include "world/sim/npc_manager.h"

namespace xh {
namespace {

constexpr int kYears = 200;

int Months(const GameDate& d) { return d.year * 12 + d.month; }

/// The calendar's order at a month change: the yearly tick still sees month 12, then the new date, then the month.
void NextMonth(NpcManager& sim) {
  const GameDate now = GameDate::Parse(GlobalData::Data.DataTime);
  const GameDate next = now.NextMonth();
  if (next.year != now.year) sim.NextYear();
  GlobalData::Data.DataTime = next.ToString();
  sim.Next();
}

/// The four saved parts of the world, as written.
struct SavedWorld {
  std::string npcs, relatives, heroes, data;
  friend bool operator==(const SavedWorld&, const SavedWorld&) = default;
};

SavedWorld Save() {
  return {json::Write(*NpcInfoListMg::GetSaveData()), json::Write(*NpcRelativeNet::GetSaveData()),
          json::Write(*HeroInfoListMg::GetSaveData()), json::Write(GlobalData::Data)};
}

/// Empty for equal texts; otherwise where they part, with a little of each from there (the texts run to
/// megabytes, too long for a failure message).
std::string Difference(const std::string& a, const std::string& b) {
  if (a == b) return {};
  size_t at = 0;
  while (at < a.size() && at < b.size() && a[at] == b[at]) ++at;
  const size_t from = at < 80 ? 0 : at - 80;
  return "sizes " + std::to_string(a.size()) + " and " + std::to_string(b.size()) + ", parting at byte " +
         std::to_string(at) + ":\n  " + a.substr(from, 200) + "\n  " + b.substr(from, 200);
}

#define EXPECT_SAME(a, b)                                  \
  do {                                                     \
    const std::string parting = Difference(a, b);          \
    EXPECT_TRUE(parting.empty()) << #b << ": " << parting; \
  } while (false)

/// What happened over a run.
struct Tally {
  int marriages = 0;  // couple records seen at a year's end, summed over the years
  int feuds = 0;      // enemy records seen at a year's end, summed over the years
  int bornInRun = 0;  // people registered after the first month with a birth entry
  int dead = 0;
  int errorLines = 0;  // error lines of the log during the run
  std::string firstError;
  std::string errorMonth;  // the date at the first error line or escaping exception
};

class LongLifeTest : public ::testing::Test {
 protected:
  void SetUp() override {
    log::CaptureForTests(&logLines_);
    shipped_ = XINHUO_SHIPPED_DATA;
    ASSERT_TRUE(std::filesystem::exists(shipped_ / "Config.txt")) << shipped_;
    // The run writes into the user folder, so it gets a copy of the shipped set of its own.
    user_ = std::filesystem::temp_directory_path() / ("xinhuo-long-life-" + std::to_string(::getpid()));
    std::filesystem::remove_all(user_);
    std::filesystem::copy(shipped_, user_, std::filesystem::copy_options::recursive);
  }
  void TearDown() override {
    NpcManager::Instance = nullptr;
    log::CaptureForTests(nullptr);
    std::error_code ignored;
    std::filesystem::remove_all(user_, ignored);
  }

  /// A new game's world from the shipped tables, every registry loaded afresh, seeded, and its people made.
  void NewWorld(NpcManager& sim, unsigned seed) {
    ConnectGame();
    GlobalData::SetFolders(user_, shipped_);
    const auto text = ReadText(user_ / "Config.txt");
    ASSERT_TRUE(text.has_value());
    const auto config = ConfigTable::Parse(*text);
    SaveStore saves(user_ / "saves.db");
    LoadRequest request;
    request.folder = user_;
    request.config = &config;
    request.saves = &saves;
    request.kind = StartKind::Continue;
    ASSERT_EQ(LoadGame(request, LoadReceivers::ForGame()), "Main");
    Random::Seed(seed);
    NpcManager::Instance = &sim;
    sim.CreateInitNpc();
  }

  /// Lives `years` years of the world made by NewWorld, tallying what happened.
  Tally Live(NpcManager& sim, int years) {
    Tally t;
    std::set<int> first;
    for (const auto& p : NpcInfoListMg::GetAllNpcsIncludeDie()) first.insert(p->Id);
    size_t seen = logLines_.size();
    const int engineErrors = Engine::ErrorCount();
    for (int m = 0; m < years * 12; ++m) {
      try {
        NextMonth(sim);
      } catch (const std::exception& e) {
        ADD_FAILURE() << "month " << m << " (" << GlobalData::Data.DataTime << "): " << e.what();
        return t;
      } catch (...) {
        ADD_FAILURE() << "month " << m << " (" << GlobalData::Data.DataTime << "): an error that is no exception";
        return t;
      }
      for (; seen < logLines_.size(); ++seen)
        if (logLines_[seen].starts_with("error:") && t.errorLines++ == 0) {
          t.firstError = logLines_[seen];
          t.errorMonth = GlobalData::Data.DataTime;
        }
      if (GameDate::Parse(GlobalData::Data.DataTime).month == 12) {
        for (const auto& r : NpcRelativeNet::GetSaveData()->NpcRelatives) {
          if (r->relation == RelationKind::couple) ++t.marriages;
          if (r->relation == RelationKind::enemy) ++t.feuds;
        }
      }
    }
    EXPECT_EQ(Engine::ErrorCount(), engineErrors);
    for (const auto& p : NpcInfoListMg::GetAllNpcsIncludeDie()) {
      if (p->Die) ++t.dead;
      if (!first.contains(p->Id) &&
          p->Experience.find(std::string(KindWord(LifeKind::Birth)) + ",") != std::string::npos)
        ++t.bornInRun;
    }
    return t;
  }

  std::filesystem::path shipped_, user_;
  std::vector<std::string> logLines_;
};

/// The entries of a record, oldest first; a piece that is no entry fails the test.
std::vector<LifeEntry> Entries(const NpcInfo& p) {
  std::vector<LifeEntry> out;
  std::string_view rest = p.Experience;
  while (!rest.empty()) {
    const size_t end = rest.find('#');
    const std::string_view piece = rest.substr(0, end);
    if (!piece.empty()) {
      auto entry = LifeEntry::Parse(piece);
      if (entry)
        out.push_back(*entry);
      else
        ADD_FAILURE() << p.Id << " has a damaged entry: " << piece;
    }
    if (end == std::string_view::npos) break;
    rest.remove_prefix(end + 1);
  }
  return out;
}

TEST_F(LongLifeTest, TwoHundredYearsOfTheShippedWorld) {
  NpcManager sim;
  NewWorld(sim, 1);
  if (HasFatalFailure()) return;
  const std::string start = GlobalData::Data.DataTime;
  const Tally t = Live(sim, kYears);
  if (HasFailure()) return;
  EXPECT_EQ(t.errorLines, 0) << "first at " << t.errorMonth << ": " << t.firstError;
  RecordProperty("couple_years", t.marriages);
  RecordProperty("feud_years", t.feuds);
  RecordProperty("born", t.bornInRun);
  RecordProperty("dead", t.dead);
  RecordProperty("living", static_cast<int>(NpcInfoListMg::GetAllNpcs().size()));

  // The world was lived in: couples, feuds, births and deaths all happened.
  EXPECT_GT(t.marriages, 0);
  EXPECT_GT(t.feuds, 0);
  EXPECT_GT(t.bornInRun, 0);
  EXPECT_GT(t.dead, 0);
  EXPECT_FALSE(NpcInfoListMg::GetAllNpcs().empty()) << "the world died out";

  // Every record renders, entry by entry and whole; nobody under 18 married, conceived or fathered a child.
  const auto names = LifeRecordNames::Game();
  const int startMonths = Months(GameDate::Parse(start));
  const int nowMonths = Months(GameDate::Parse(GlobalData::Data.DataTime));
  int rendered = 0, adultEvents = 0;
  for (const auto& p : NpcInfoListMg::GetAllNpcsIncludeDie()) {
    const auto entries = Entries(*p);
    int endMonths = nowMonths;  // the age stops at death
    for (const auto& e : entries)
      if (e.kind == KindWord(LifeKind::Death)) endMonths = Months(GameDate::Parse(e.date));
    for (const auto& e : entries) {
      const auto line = RenderEntry(e, names);
      ASSERT_TRUE(line.has_value()) << p->Id << ": " << e.ToString();
      EXPECT_FALSE(line->empty()) << p->Id << ": " << e.ToString();
      const auto kind = KindOfWord(e.kind);
      ASSERT_TRUE(kind.has_value()) << e.kind;
      if (*kind == LifeKind::Marriage || *kind == LifeKind::Procreation || *kind == LifeKind::Pregnancy ||
          *kind == LifeKind::ChildBorn || *kind == LifeKind::Shaming) {
        ++adultEvents;
        const int when = Months(GameDate::Parse(e.date));
        ASSERT_GE(when, startMonths);
        // The age then is at most the age at the record's end less the whole years between.
        const int mostAgeThen = p->Age - (endMonths - when) / 12;
        EXPECT_GE(mostAgeThen, EnvironmentSetting::Intimacy_minAge)
            << p->Id << " aged " << p->Age << ": " << e.ToString();
      }
    }
    const std::string text = ExperienceCoverTool::ExperienceToString(p->Experience, names);
    if (!entries.empty()) {
      EXPECT_FALSE(text.empty()) << p->Id;
      ++rendered;
    }
  }
  EXPECT_GT(rendered, 0);
  EXPECT_GT(adultEvents, 0) << "no record tells of a marriage or a child";
  RecordProperty("adult_events", adultEvents);

  // The saved state reads back as written.
  const SavedWorld first = Save();
  EXPECT_SAME(first.npcs, json::Write(json::Read<NpcInfoList>(first.npcs, "npcs")));
  EXPECT_SAME(first.relatives, json::Write(json::Read<NpcRelativeList>(first.relatives, "relatives")));
  EXPECT_SAME(first.heroes, json::Write(json::Read<HeroInfoList>(first.heroes, "heroes")));
  EXPECT_SAME(first.data, json::Write(json::Read<Data>(first.data, "data")));

  // The same seed from scratch gives the same world, byte for byte.
  NpcManager again;
  NewWorld(again, 1);
  if (HasFatalFailure()) return;
  const Tally t2 = Live(again, kYears);
  EXPECT_EQ(t2.errorLines, 0) << "first at " << t2.errorMonth << ": " << t2.firstError;
  const SavedWorld second = Save();
  EXPECT_SAME(first.data, second.data);
  EXPECT_SAME(first.heroes, second.heroes);
  EXPECT_SAME(first.relatives, second.relatives);
  EXPECT_SAME(first.npcs, second.npcs);
}

}  // namespace
}  // namespace xh
