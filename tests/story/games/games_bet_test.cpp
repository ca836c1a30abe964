#include <gtest/gtest.h>

#include <cstdint>

#include "platform/scene/engine.h"
#include "story/games/games_fixture.h"

namespace xh::testing_story {
namespace {

using Lines = std::vector<std::string>;

MiniGame_GuessBigOrSmall& Bet() { return static_cast<MiniGame_GuessBigOrSmall&>(*MiniGamesMg::Instance->Games.at(0)); }

// The packer admits the GAME numbers below kMiniGames; the screen must have a game for each, in that order.
TEST_F(GamesTest, TheScreenHasAGameForEachNumberAStoryMayName) {
  const auto& games = MiniGamesMg::Instance->Games;
  ASSERT_EQ(games.size(), size_t(kMiniGames));
  EXPECT_NE(dynamic_cast<MiniGame_GuessBigOrSmall*>(&*games[0]), nullptr);
  EXPECT_NE(dynamic_cast<MiniGame_OpenLock*>(&*games[1]), nullptr);
}

TEST_F(GamesTest, ABetTakesOrGivesTheStakeAndItsEndRunsTheWinOrLoseStory) {
  struct Case {
    float slider;
    const char* side;
    int draw;
    std::int64_t stake, gold;
    const char* result;
    const char* story;
  };
  // One draw in ten wins, whichever side was chosen; a stake of nothing still ends in its story.
  for (const Case& c : {Case{0, "BetBig", 0, 0, 1000, "结果是大，你赢了", "赢了"},
                        Case{0, "BetSmall", 3, 0, 1000, "结果是大，你输了", "输了"},
                        Case{1, "BetBig", 9, 1000, 0, "结果是小，你输了", "输了"},
                        Case{0.5f, "BetSmall", 0, 500, 1500, "结果是小，你赢了", "赢了"},
                        Case{0.25f, "BetBig", 1, 250, 750, "结果是小，你输了", "输了"}}) {
    SCOPED_TRACE(c.result + std::to_string(c.slider));
    player->Gold = 1000;
    GlobalData::messageList.clear();
    Manager().StoryLoad("bet");
    ASSERT_TRUE(Shown("BetView"));
    EXPECT_EQ(TextOf("BetStake"), "0");  // until the first frame reads the slider
    EXPECT_EQ(TextOf("BetResult"), "");
    EXPECT_EQ(Bet().guessTxt, "大");
    EXPECT_FALSE(Shown("BetOver"));
    Slide("BetSlider", c.slider);
    Tap(c.side);
    EXPECT_EQ(TextOf("BetStake"), std::to_string(c.stake));

    Random::Script({c.draw});
    Tap("BetOk");
    EXPECT_EQ(player->Gold, c.gold);
    EXPECT_EQ(TextOf("BetResult"), c.result);
    EXPECT_FALSE(Shown("BetOk"));
    // The stake stays as it was bet while the result shows.
    Slide("BetSlider", 1);
    EXPECT_EQ(TextOf("BetStake"), std::to_string(c.stake));
    EXPECT_TRUE(Messages().empty());  // the story stopped at the hand-over

    Tap("BetOver");
    EXPECT_FALSE(Shown("BetView"));
    EXPECT_EQ(Messages(), (Lines{c.story}));
  }
  EXPECT_EQ(Errors(), 0);
}

TEST_F(GamesTest, TheChosenSideShowsRed) {
  Manager().StoryLoad("bet");
  const auto colour = [&](std::string_view button) {
    return engine->Find(button)->GetComponentsInChildren<Text>().front()->color;
  };
  EXPECT_EQ(colour("BetBig"), Theme::Get("red"));
  EXPECT_EQ(colour("BetSmall"), Theme::Get("white"));
  Tap("BetSmall");
  EXPECT_EQ(Bet().guessTxt, "小");
  EXPECT_EQ(colour("BetBig"), Theme::Get("white"));
  EXPECT_EQ(colour("BetSmall"), Theme::Get("red"));
}

TEST_F(GamesTest, TheStakeIsCountedInFullAndNeverExceedsTheGoldHeldNow) {
  // Far more gold than a 32-bit number or a float's digits hold.
  constexpr std::int64_t kRich = 5'000'000'000'123;
  player->Gold = kRich;
  Manager().StoryLoad("bet");
  Slide("BetSlider", 1);
  EXPECT_EQ(TextOf("BetStake"), std::to_string(kRich));
  Random::Script({4});
  Tap("BetOk");
  EXPECT_EQ(player->Gold, 0);
  Tap("BetOver");

  // Gold spent while the dialog is open bounds the stake, so a win pays no more than was risked.
  player->Gold = 1000;
  Manager().StoryLoad("bet");
  Slide("BetSlider", 0.8f);
  player->Gold = 300;
  Frame();
  EXPECT_EQ(TextOf("BetStake"), "300");
  Random::Script({0});
  Tap("BetOk");
  EXPECT_EQ(player->Gold, 600);
  EXPECT_EQ(Errors(), 0);
}

TEST_F(GamesTest, AGameIndexTheScreenLacksOpensNothingAndTheStoryStaysStopped) {
  Files(StoriesOf({{"third", R"(<result type="GAME" ret="2" value="won#lost"/>)" + Message("不该走到这里")},
                   {"won", Message("赢了")},
                   {"lost", Message("输了")}}));
  Manager().StoryLoad("third");
  MiniGamesMg::Instance->PlayGame(-1, "won", "lost");
  Frame();
  EXPECT_FALSE(Shown("BetView"));
  EXPECT_FALSE(Shown("LockView"));
  EXPECT_TRUE(Messages().empty());
  EXPECT_TRUE(MiniGamesMg::Instance->win_Result.empty());
  EXPECT_EQ(Errors(), 0);
}

TEST_F(GamesTest, AnEndStoryTheSceneLacksIsAnErrorWhenTheGameEnds) {
  Files(StoriesOf({{"bet", R"(<result type="GAME" ret="0" value="won#nowhere"/>)"}, {"won", Message("赢了")}}));
  Manager().StoryLoad("bet");
  EXPECT_EQ(Errors(), 0);
  Random::Script({1});
  Tap("BetOk");
  Tap("BetOver");
  EXPECT_EQ(Errors(), 1);
  EXPECT_FALSE(Shown("BetView"));
}

}  // namespace
}  // namespace xh::testing_story
