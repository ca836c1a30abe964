/*
 * Exercises the helpers around the static GlobalData::Data record: contributions, story lines, the
 * home, stars and folder paths. Contributions lie in three parallel lists matched by position, and
 * even a read can extend them, so the tests inspect the lists as well as the returned values.
 * Story line lookups report misses to the log, which the fixture diverts into its own list. Since
 * the record is shared by the whole process, the fixture resets it before and after each test.
 */
#include "core/global_data.h"

#include <gtest/gtest.h>

#include <limits>

#include "platform/io/log.h"

namespace xh {
namespace {

class GlobalDataTest : public ::testing::Test {
 protected:
  GlobalDataTest() {
    GlobalData::Data = Data{};
    log::ShowDebug(true);
    log::CaptureForTests(&lines);
  }
  ~GlobalDataTest() override {
    // The capture points at a member of this fixture, so it has to be unhooked before that member
    // is destroyed.
    log::CaptureForTests(nullptr);
    log::ShowDebug(false);
    GlobalData::Data = Data{};
  }
  // Appends straight to the list, past SetStoryLineData, so a test can set up two lines of one
  // name without a log entry.
  static void StoryLine(std::string name, int key) {
    auto line = std::make_shared<StoryLineKey>();
    line->StoryLine = std::move(name);
    line->Key = key;
    GlobalData::Data.storyLineKeys.push_back(line);
  }
  std::vector<std::string> lines;
};

TEST_F(GlobalDataTest, AContributionIsSpentOnlyWhenItSuffices) {
  constexpr int kMax = std::numeric_limits<int>::max();
  // A refused change leaves the balance as it was: 400 - 500 stays 400. Gains stop at the top of
  // int, so kMax - 1 plus 5 gives kMax. The smallest int has no positive counterpart, so the row
  // with it also guards against comparing by negation.
  const struct {
    int before, change;
    bool accepted;
    int after;
  } cases[] = {{400, -500, false, 400},
               {500, -500, true, 0},
               {0, 300, true, 300},
               {kMax - 1, 5, true, kMax},
               {0, std::numeric_limits<int>::min(), false, 0}};
  for (const auto& c : cases) {
    GlobalData::Data = Data{};
    GlobalData::Data.FateToContribute_Fate = {4};
    GlobalData::Data.FateToContribute_Contribute = {c.before};
    GlobalData::Data.FateToContribute_Time = {1};
    EXPECT_EQ(GlobalData::SetContribute(4, c.change), c.accepted) << c.before << " " << c.change;
    EXPECT_EQ(GlobalData::GetContribute(4), c.after) << c.before << " " << c.change;
    // Changing the contribution must leave the time entry of that fate alone.
    EXPECT_EQ(GlobalData::Data.FateToContribute_Time, std::vector<int>{1});
  }
}

TEST_F(GlobalDataTest, AnUnseenFateIsEnteredWithNothing) {
  GlobalData::Data.FateToContribute_Fate = {2};
  GlobalData::Data.FateToContribute_Contribute = {700};
  GlobalData::Data.FateToContribute_Time = {1};
  // The read itself appends fate 6, with a zero in each of the other two lists, to keep the
  // positions aligned.
  EXPECT_EQ(GlobalData::GetContribute(6), 0);
  EXPECT_EQ(GlobalData::Data.FateToContribute_Fate, (std::vector<int>{2, 6}));
  EXPECT_EQ(GlobalData::Data.FateToContribute_Contribute, (std::vector<int>{700, 0}));
  EXPECT_EQ(GlobalData::Data.FateToContribute_Time, (std::vector<int>{1, 0}));

  EXPECT_TRUE(GlobalData::SetContribute(8, 100));
  EXPECT_EQ(GlobalData::Data.FateToContribute_Fate, (std::vector<int>{2, 6, 8}));
  EXPECT_EQ(GlobalData::GetContribute(8), 100);
}

TEST_F(GlobalDataTest, ContributionListsOfUnequalLengthAreFilledUp) {
  GlobalData::Data.FateToContribute_Fate = {1, 3};
  // One contribution for two fates and no times at all: the gaps are filled with zeros and the 50
  // stays with fate 1.
  GlobalData::Data.FateToContribute_Contribute = {50};
  EXPECT_EQ(GlobalData::GetContribute(3), 0);
  EXPECT_EQ(GlobalData::Data.FateToContribute_Contribute, (std::vector<int>{50, 0}));
  EXPECT_EQ(GlobalData::Data.FateToContribute_Time, (std::vector<int>{0, 0}));
}

TEST_F(GlobalDataTest, AHomeIsTheStoryLineOfTheHouseAboveZero) {
  EXPECT_FALSE(GlobalData::Home());
  EXPECT_EQ(GlobalData::GetMaxHeroNum(), 6);
  // The entry exists but its key is 0, so presence alone does not make a home.
  StoryLine("家", 0);
  EXPECT_FALSE(GlobalData::Home());
  GlobalData::SetStoryLineData("家", 1);
  EXPECT_TRUE(GlobalData::Home());
  EXPECT_EQ(GlobalData::GetMaxHeroNum(), 12);
}

TEST_F(GlobalDataTest, StoryLinesAreFoundByTheirTrimmedNameExactly) {
  StoryLine("主线", 3);
  StoryLine("主线", 9);
  EXPECT_EQ(GlobalData::GetStoryLineData(" 主线\t")->Key, 3) << "the first of two";
  // U+3000 is the ideographic space, three bytes in UTF-8, which a trim that tests single bytes
  // with isspace would not recognise.
  EXPECT_EQ(GlobalData::GetStoryLineData("\u3000主线")->Key, 3);
  EXPECT_EQ(GlobalData::GetStoryLineData("主"), nullptr);
  // Exactly one line: the two successful lookups before it logged nothing.
  EXPECT_EQ(lines, std::vector<std::string>{"debug: GetStoryLineData未找到"});

  GlobalData::SetStoryLineData("主线 ", 4);
  EXPECT_EQ(GlobalData::Data.storyLineKeys[0]->Key, 4);
  EXPECT_EQ(GlobalData::Data.storyLineKeys[1]->Key, 9);

  // An unknown name is added in its trimmed form, and the miss is logged all the same.
  GlobalData::SetStoryLineData(" 支线", 2);
  ASSERT_EQ(GlobalData::Data.storyLineKeys.size(), 3u);
  EXPECT_EQ(GlobalData::Data.storyLineKeys[2]->StoryLine, "支线");
  EXPECT_EQ(GlobalData::Data.storyLineKeys[2]->Key, 2);
  EXPECT_EQ(lines.back(), "debug: SetStoryLineData未找到");
}

TEST_F(GlobalDataTest, StarsSaturateAtTheTopAndStopAtZero) {
  constexpr int64_t kMax = std::numeric_limits<int64_t>::max();
  constexpr int64_t kMin = std::numeric_limits<int64_t>::min();
  // Adding kMin to -5 would overflow int64_t, so the sum has to be bounded before it is formed.
  const struct {
    int64_t before, change, after;
  } cases[] = {{30, -50, 0},       {30, -30, 0}, {10, 5, 15},  {kMax - 5, 10, kMax},
               {kMax, kMax, kMax}, {0, kMin, 0}, {-5, kMin, 0}};
  for (const auto& c : cases) {
    Data d;
    d.Star = c.before;
    d.SetStar(c.change);
    EXPECT_EQ(d.Star, c.after) << c.before << " " << c.change;
  }
}

TEST_F(GlobalDataTest, TheConfigFilesLieInTheirFolders) {
  // The folders are not part of Data, so the fixture does not restore them; the test keeps copies
  // and puts them back itself.
  const auto user = GlobalData::UserFolder, shipped = GlobalData::ShippedFolder;
  GlobalData::SetFolders("/tmp/user", "/tmp/shipped");
  EXPECT_EQ(GlobalData::ConfigPath, std::filesystem::path("/tmp/user/Config.txt"));
  EXPECT_EQ(GlobalData::VerificationPath, std::filesystem::path("/tmp/shipped/Config.txt"));
  GlobalData::SetFolders(user, shipped);
}

}  // namespace
}  // namespace xh
