/*
 * Drives the game calendar mainly through SpendActionValue, which takes points away and, when none
 * are left, adds 100 and turns one month. A month change works through steps in a fixed order
 * behind a fade, some on GlobalData and some through the CalendarPorts hooks. The fixture's hooks
 * write lines into a journal that quote the state at that moment, so a test sees both the order of
 * the steps and what had already changed. Time moves only by hand, a sixtieth of a second per
 * frame.
 */
#include "core/rules/calendar.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "core/global_data.h"
#include "core/registries/people.h"
#include "core/rules/ports.h"
#include "platform/fake_backend.h"
#include "platform/io/log.h"
#include "platform/io/random.h"
#include "platform/scene/animation.h"
#include "platform/scene/engine.h"
#include "platform/scene/time.h"

namespace xh {
namespace {

/// A scene screen with the fade mask and the calendar, a team of three (the third not among the living), a
/// city and every hook of the month change writing into a journal.
class CalendarTest : public ::testing::Test {
 protected:
  CalendarTest() {
    Time::SetClock([this] { return now; });
    engine = std::make_unique<Engine>(backend);
    // The builder runs when the screen is loaded, not here, so a test can still switch with_mask
    // off before its first call of Calendar().
    engine->SetScreenBuilder([this](std::string_view) {
      auto root = std::make_unique<Object>("w1");
      if (with_mask) {
        Object* mask = root->AddChild("OtherPanels")->AddChild("UpdateMask");
        mask->SetShown(false);
        auto animator = std::make_unique<Animator>();
        for (const char* clip : {"Desalt", "Desalt_r"})
          animator->clips.push_back({clip, 0.3f, false, {{"", AnimatedProperty::Alpha, {}}}});
        mask->Attach(std::move(animator), false);
      }
      root->AddChild("Calendar")->Attach(std::make_unique<DataTimeMg>(), false);
      return root;
    });

    Data& d = GlobalData::Data;
    d = Data{};
    d.DataTime = "3:5";
    d.ActionValue = 100;
    d.EnergyValue = 20;
    d.sceneId = 10;
    d.scenePotId = 4;
    // Person 3 gets no record below, so moving the team along has to pass over an id that cannot
    // be found.
    d.Heros = {1, 2, 3};
    d.ActionSets = {"2#0100000"};
    d.FateToContribute_Fate = {1, 2};
    d.FateToContribute_Contribute = {10, 20};
    // These marks should read 0 after a month change, while the contributed amounts above should
    // stay as they are.
    d.FateToContribute_Time = {1, 1};
    auto city = std::make_shared<CityState>();
    city->Sceneid = 10;
    city->BeWanted = true;
    city->WantedTime = 3;
    d.CityStates.push_back(city);
    auto people = std::make_shared<NpcInfoList>();
    for (int id : {1, 2}) {
      auto npc = std::make_shared<NpcInfo>();
      npc->Id = id;
      npc->sceneId = 5;
      people->NpcInfos.push_back(npc);
    }
    NpcInfoListMg::Init(people);

    // Quotes the date as the hook finds it, which shows that the year's work is done before the
    // date moves on.
    CalendarPorts::NpcNextYear = [this] { Note("year " + GlobalData::Data.DataTime); };
    // Prints what has to be ready before the people act: the new date, the emptied ActionSets and
    // the team members standing in the player's scene. WantedTime is printed as well, since it
    // should not have been lowered yet.
    CalendarPorts::NpcNextMonth = [this] {
      const Data& d = GlobalData::Data;
      Note("people " + d.DataTime + " luck " + std::to_string(d.Luck) + " flags " +
           std::to_string(d.ActionSets.size()) + " member at " + std::to_string(NpcInfoListMg::GetNpcInfo(2)->sceneId) +
           " wanted " + std::to_string(d.CityStates[0]->WantedTime));
    };
    CalendarPorts::StoreNextMonth = [this] { Note("stores wanted " + std::to_string(Wanted())); };
    CalendarPorts::BattleSpotsNextMonth = [this] { Note("spots"); };
    CalendarPorts::SceneScreenOpen = [this] { return scene_open; };
    CalendarPorts::ShowEnergy = [this] {
      const Data& d = GlobalData::Data;
      Note("energy " + std::to_string(d.EnergyValue) + " donations " + std::to_string(d.FateToContribute_Time[0]) +
           std::to_string(d.FateToContribute_Time[1]));
    };
    CalendarPorts::RebuildScene = [this](std::shared_ptr<Map> map) { Note(map ? "rebuild" : "rebuild without map"); };
    CalendarPorts::ReplayApproaches = [this] { Note("approaches"); };
  }
  // The hooks and the clock capture this fixture, so they must be disconnected before it goes
  // away. The engine is destroyed while the clock still answers, and the people and global data
  // are emptied so that nothing carries over into the next test.
  ~CalendarTest() override {
    CalendarPorts::NpcNextYear = nullptr;
    CalendarPorts::NpcNextMonth = nullptr;
    CalendarPorts::StoreNextMonth = nullptr;
    CalendarPorts::BattleSpotsNextMonth = nullptr;
    CalendarPorts::SceneScreenOpen = nullptr;
    CalendarPorts::ShowEnergy = nullptr;
    CalendarPorts::RebuildScene = nullptr;
    CalendarPorts::ReplayApproaches = nullptr;
    engine.reset();
    Time::SetClock(nullptr);
    Random::ClearScript();
    NpcInfoListMg::Init(std::make_shared<NpcInfoList>());
    GlobalData::Data = Data{};
  }
  // Loads the screen on first use and runs one frame before Instance is read. Later calls return
  // the same calendar without loading again, so loops can call it freely.
  DataTimeMg& Calendar() {
    if (!engine->TopScreen()) {
      engine->LoadScreenNow("w1");
      Frames(1);
    }
    return *DataTimeMg::Instance;
  }
  void Frames(int n) {
    for (int i = 0; i < n; ++i) {
      // The clock moves first, so the frame that follows already sees the new time.
      now += 1.0 / 60;
      engine->RunFrame();
    }
  }
  void Note(std::string line) { journal.push_back(std::move(line)); }
  static int Wanted() { return GlobalData::Data.CityStates[0]->WantedTime; }
  Object* Mask() { return engine->Find("UpdateMask", true); }
  // Dereferences the mask directly, so it is usable only in tests that keep with_mask on.
  Animator& MaskAnimator() { return *Mask()->GetComponent<Animator>(); }

  double now = 0;
  // Declared before the engine that is built on it, so it is still there when the engine is
  // destroyed.
  test::FakeBackend backend;
  std::unique_ptr<Engine> engine;
  // with_mask is read once, when the screen is built; scene_open is read at each hook call and may
  // change between months.
  bool with_mask = true, scene_open = true;
  std::vector<std::string> journal;
};

// Points at or below zero turn the month and add 100: 5 - 30 = -25 becomes 75. A cost of 250 from
// 10 still turns a single month and leaves -240 + 100 = -140, so the next spending turns another
// even though it costs just 10.
TEST_F(CalendarTest, AMonthTurnsWhenThePointsRunOutAndADeficitCarriesOver) {
  const struct {
    int points, cost, left;
    bool turns;
  } cases[] = {{10, 10, 100, true},   {5, 30, 75, true},     {11, 10, 1, false}, {100, 30, 70, false},
               {10, 250, -140, true}, {-140, 10, -50, true}, {0, 0, 100, true}};
  for (const auto& c : cases) {
    GlobalData::Data.DataTime = "3:5";
    GlobalData::Data.ActionValue = c.points;
    Calendar().SpendActionValue(c.cost);
    EXPECT_EQ(GlobalData::Data.ActionValue, c.left) << c.points << " - " << c.cost;
    EXPECT_EQ(GlobalData::Data.DataTime, c.turns ? "3:6" : "3:5") << c.points << " - " << c.cost;
  }
}

// Spending 100 from any count between 1 and 100 ends at or below zero, and the 100 added for the
// new month restores the count exactly: 37 - 100 + 100 = 37. The single people line shows that the
// month's steps ran once.
TEST_F(CalendarTest, TheNextMonthButtonTurnsExactlyOneMonthAtAnyCount) {
  for (int points = 1; points <= 100; ++points) {
    GlobalData::Data.DataTime = "3:5";
    GlobalData::Data.ActionValue = points;
    journal.clear();
    Calendar().SpendActionValue(100);
    EXPECT_EQ(GlobalData::Data.DataTime, "3:6") << points;
    EXPECT_EQ(GlobalData::Data.ActionValue, points) << points;
    EXPECT_EQ(std::count_if(journal.begin(), journal.end(), [](auto& l) { return l.starts_with("people"); }), 1);
  }
}

TEST_F(CalendarTest, TheYearTurnsFirstThenLuckThenTheDate) {
  GlobalData::Data.DataTime = "3:12";
  GlobalData::Data.ActionValue = 1;
  // The one scripted roll becomes Luck. The year hook still sees 3:12, while the people hook after
  // it sees both the new luck and 4:1.
  Random::Script({3});
  Calendar().SpendActionValue(1);
  ASSERT_GE(journal.size(), 2u);
  EXPECT_EQ(journal[0], "year 3:12");
  EXPECT_TRUE(journal[1].starts_with("people 4:1 luck 3")) << journal[1];
  EXPECT_EQ(GlobalData::Data.DataTime, "4:1");
}

// Calls the year step directly, so no months have to pass. The fixed seed makes the 60 draws
// repeatable, and comparing whole sets demands that 1, 2 and 3 all turn up and nothing else does.
TEST_F(CalendarTest, LuckIsOneToThree) {
  GlobalData::Data.ActionValue = 1;
  Random::Seed(11);
  std::set<int> seen;
  for (int i = 0; i < 60; ++i) {
    Calendar().DataTimeUpdate_year();
    seen.insert(GlobalData::Data.Luck);
  }
  EXPECT_EQ(seen, (std::set<int>{1, 2, 3}));
}

// The lines show when the state changes. ActionSets is empty and the members are in scene 10
// before the people act, WantedTime drops from 3 to 2 between people and stores, and energy and
// donation marks are reset before ShowEnergy. Luck stays 0 because no year has turned.
TEST_F(CalendarTest, TheMonthlyUpdateRunsItsStepsInOrder) {
  GlobalData::Data.ActionValue = 10;
  Calendar().SpendActionValue(10);
  EXPECT_EQ(journal,
            (std::vector<std::string>{"people 3:6 luck 0 flags 0 member at 10 wanted 3", "stores wanted 2", "spots",
                                      "energy 100 donations 00", "rebuild without map", "approaches"}));
  auto member = NpcInfoListMg::GetNpcInfo(1);
  EXPECT_EQ(member->scenePotId, 4);
  EXPECT_EQ(GlobalData::Data.FateToContribute_Contribute, (std::vector<int>{10, 20}));
}

// With the scene screen closed the chain stops after the battle spots. With it open, energy and
// scene are refreshed, but the approaches are replayed only if the player, the first id in Heros,
// is alive.
TEST_F(CalendarTest, TheSceneScreenStepsNeedTheSceneScreenAndALivingPlayer) {
  const struct {
    bool open, player_dead;
    std::vector<std::string> tail;
  } cases[] = {{false, false, {"spots"}},
               {true, true, {"spots", "energy 100 donations 00", "rebuild without map"}},
               {true, false, {"spots", "energy 100 donations 00", "rebuild without map", "approaches"}}};
  for (const auto& c : cases) {
    scene_open = c.open;
    NpcInfoListMg::GetNpcInfo(1)->Die = c.player_dead;
    journal.clear();
    GlobalData::Data.ActionValue = 1;
    Calendar().SpendActionValue(1);
    // The people and stores lines are skipped in the comparison below, and stepping past them
    // needs at least two entries.
    ASSERT_GE(journal.size(), 2u);
    EXPECT_EQ(std::vector<std::string>(journal.begin() + 2, journal.end()), c.tail) << c.open << c.player_dead;
  }
  CalendarPorts::SceneScreenOpen = nullptr;
  journal.clear();
  GlobalData::Data.ActionValue = 1;
  Calendar().SpendActionValue(1);
  EXPECT_EQ(journal.back(), "spots") << "no answer counts as closed";
}

// SceneScreenOpen stays connected and answers true, so the scene steps are reached with their
// hooks empty. The calendar's own work still has to happen: the date, the energy and the city's
// WantedTime.
TEST_F(CalendarTest, TheUpdateRunsWithoutAnyHook) {
  CalendarPorts::NpcNextYear = nullptr;
  CalendarPorts::NpcNextMonth = nullptr;
  CalendarPorts::StoreNextMonth = nullptr;
  CalendarPorts::BattleSpotsNextMonth = nullptr;
  CalendarPorts::ShowEnergy = nullptr;
  CalendarPorts::RebuildScene = nullptr;
  CalendarPorts::ReplayApproaches = nullptr;
  const int errors = Engine::ErrorCount();
  GlobalData::Data.DataTime = "3:12";
  GlobalData::Data.ActionValue = 1;
  Calendar().SpendActionValue(1);
  EXPECT_EQ(GlobalData::Data.DataTime, "4:1");
  EXPECT_EQ(GlobalData::Data.EnergyValue, 100);
  EXPECT_EQ(Wanted(), 2);
  EXPECT_EQ(Engine::ErrorCount(), errors);
}

// The first clip starts inside SpendActionValue and the second one a frame later. After 26 frames,
// about 0.43 s, the mask is still up; after 36 frames, 0.6 s, it is gone, so the half second lies
// in between.
TEST_F(CalendarTest, AFadeCoversTheUpdate) {
  GlobalData::Data.ActionValue = 1;
  Calendar().SpendActionValue(1);
  EXPECT_TRUE(Mask()->shown());
  EXPECT_TRUE(MaskAnimator().IsPlaying("Desalt"));
  Frames(1);
  EXPECT_TRUE(MaskAnimator().IsPlaying("Desalt_r"));
  Frames(25);
  EXPECT_TRUE(Mask()->shown()) << "the fade lasts half a second";
  Frames(10);
  EXPECT_FALSE(Mask()->shown());
}

TEST_F(CalendarTest, WithoutAMaskTheMonthTurnsUnfaded) {
  // Has to be set before the first Calendar() call, which builds the screen. The 40 frames below
  // run past the end of a normal fade, so a late error from the missing mask would be counted as
  // well.
  with_mask = false;
  const int errors = Engine::ErrorCount();
  GlobalData::Data.ActionValue = 1;
  Calendar().SpendActionValue(1);
  Frames(40);
  EXPECT_EQ(GlobalData::Data.DataTime, "3:6");
  EXPECT_EQ(Engine::ErrorCount(), errors);
}

// The exception does not reach the caller: the routine ends and is counted and logged once. The
// people step has already run and stays done, while the steps after the stores are skipped. The
// mask must still be hidden, or the screen would stay covered.
TEST_F(CalendarTest, AFailingStepEndsTheUpdateAndUncoversTheScreen) {
  CalendarPorts::StoreNextMonth = [] { throw std::runtime_error("商店坏了"); };
  std::vector<std::string> logged;
  log::CaptureForTests(&logged);
  const int errors = Engine::ErrorCount();
  GlobalData::Data.ActionValue = 1;
  Calendar().SpendActionValue(1);
  // Capturing stops before the checks, so that the log no longer writes into this local vector.
  log::CaptureForTests(nullptr);
  EXPECT_EQ(Engine::ErrorCount(), errors + 1);
  EXPECT_EQ(logged, std::vector<std::string>{"error: routine: 商店坏了"});
  EXPECT_EQ(journal.back().substr(0, 6), "people");
  EXPECT_FALSE(Mask()->shown());
}

// Unlike a failing hook, an unreadable date throws out of SpendActionValue itself, and the message
// has to quote the text that could not be read.
TEST_F(CalendarTest, ADamagedDateIsNamed) {
  GlobalData::Data.DataTime = "三年五月";
  GlobalData::Data.ActionValue = 1;
  try {
    Calendar().SpendActionValue(1);
    ADD_FAILURE() << "a damaged date passed";
  } catch (const std::invalid_argument& e) {
    EXPECT_NE(std::string(e.what()).find("三年五月"), std::string::npos) << e.what();
  }
}

}  // namespace
}  // namespace xh
