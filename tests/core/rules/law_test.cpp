/*
 * Follows one city through its wanted and jail periods. SetWanted and SetJail start a period with
 * the length stored in the city, NextMouth takes one month off, and the queries read the result
 * from the shared GlobalData::Data. The periods end differently: the wanted flag falls when its
 * count reaches zero, while the jail flag stays until SetJail is called with false.
 */
#include "core/rules/law.h"

#include <gtest/gtest.h>

#include "core/global_data.h"

namespace xh {
namespace {

class LawTest : public ::testing::Test {
 protected:
  LawTest() {
    GlobalData::Data = Data{};
    GlobalData::Data.sceneId = 10;
    auto city = std::make_shared<CityState>();
    city->Sceneid = 10;
    // The two lengths differ, so a count started from the wrong one would show.
    city->WantedAllTime = 1;
    city->JailAllTime = 2;
    GlobalData::Data.CityStates.push_back(city);
  }
  ~LawTest() override { GlobalData::Data = Data{}; }
  CityState& City() { return *GlobalData::Data.CityStates.front(); }
};

TEST_F(LawTest, AWantedPeriodOfOneMonthEndsAtTheNextMonthChange) {
  CityStateSet::SetWanted(10, true);
  EXPECT_TRUE(CityStateSet::Wanted(10));
  EXPECT_EQ(City().WantedTime, 1);
  CityStateSet::NextMouth();
  EXPECT_FALSE(CityStateSet::Wanted(10));
  EXPECT_EQ(City().WantedTime, 0);
}

TEST_F(LawTest, ASentenceIsServedButOnlyAStoryReleases) {
  CityStateSet::SetJail(10, true);
  CityStateSet::NextMouth();
  EXPECT_EQ(City().JailTime, 1);
  EXPECT_FALSE(CityStateSet::GetOutJail(10));
  // The first of these calls takes the count from 1 to 0, the second must leave it there.
  CityStateSet::NextMouth();
  CityStateSet::NextMouth();
  EXPECT_EQ(City().JailTime, 0) << "never below 0";
  EXPECT_TRUE(City().BeJail);
  EXPECT_TRUE(CityStateSet::Jail());
  EXPECT_TRUE(CityStateSet::GetOutJail(10));
  // The form without an argument returns the city whose sentence is served, or null if there is
  // none.
  EXPECT_EQ(CityStateSet::GetOutJail(), GlobalData::Data.CityStates.front());

  CityStateSet::SetJail(10, false);
  EXPECT_FALSE(CityStateSet::Jail());
  EXPECT_EQ(CityStateSet::GetOutJail(), nullptr);
}

TEST_F(LawTest, JailingClearsTheWantedFlagButKeepsItsMonths) {
  // Five months leave some over at the arrest: one passes, and 4 must remain.
  City().WantedAllTime = 5;
  CityStateSet::SetWanted(10, true);
  CityStateSet::NextMouth();
  CityStateSet::SetJail(10, true);
  EXPECT_FALSE(CityStateSet::Wanted(10));
  EXPECT_EQ(City().WantedTime, 4);
  EXPECT_EQ(City().JailTime, 2);
  CityStateSet::NextMouth();
  EXPECT_EQ(City().WantedTime, 4) << "a cleared wanted period no longer counts down";
}

TEST_F(LawTest, TheJailSceneCountsAsJailWithoutACity) {
  EXPECT_FALSE(CityStateSet::Jail());
  GlobalData::Data.sceneId = GlobalData::JailSceneId;
  EXPECT_TRUE(CityStateSet::Jail());
}

TEST_F(LawTest, OutsideACityTheLawDoesNothing) {
  // Scene 3 has no CityState, so the calls must pass without effect; the last expectation confirms
  // that city 10 was not changed in its place.
  CityStateSet::SetWanted(3, true);
  CityStateSet::SetJail(3, true);
  EXPECT_FALSE(CityStateSet::Wanted(3));
  EXPECT_FALSE(CityStateSet::GetOutJail(3));
  EXPECT_FALSE(CityStateSet::Jail());
  EXPECT_FALSE(CityStateSet::KillSomeone_InCityOrNot(3));
  EXPECT_TRUE(CityStateSet::KillSomeone_InCityOrNot(10));
  EXPECT_FALSE(City().BeWanted || City().BeJail);
}

TEST_F(LawTest, DamagedCountdownsEndInsteadOfOverflowing) {
  City().BeWanted = true;
  // Subtracting one from the smallest int is undefined behaviour, so the count has to be judged
  // before it is lowered.
  City().WantedTime = std::numeric_limits<int>::min();
  City().BeJail = true;
  City().JailTime = std::numeric_limits<int>::min();
  CityStateSet::NextMouth();
  EXPECT_FALSE(City().BeWanted);
  EXPECT_EQ(City().WantedTime, 0);
  EXPECT_EQ(City().JailTime, 0);
}

}  // namespace
}  // namespace xh
