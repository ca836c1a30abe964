/*
 * Plays the lock mini-game through its widgets: each test scripts the random number, loads the
 * "lock" story, moves the slider and taps the button, then reads back the hint, the number label
 * and TryCount. The script is set before StoryLoad so that the secret is already fixed when the
 * game asks for it. The result stays on screen for a short time before the win or loss message is
 * sent.
 */
#include <gtest/gtest.h>

#include "platform/scene/engine.h"
#include "story/games/games_fixture.h"

namespace xh::testing_story {
namespace {

using Lines = std::vector<std::string>;

// The cast is unchecked, so entry 1 of Games must be the lock game.
MiniGame_OpenLock& Lock() { return static_cast<MiniGame_OpenLock&>(*MiniGamesMg::Instance->Games.at(1)); }

TEST_F(GamesTest, TheLockHintsAfterEachWrongGuessAndARightThirdGuessWins) {
  Random::Script({7});
  Manager().StoryLoad("lock");
  ASSERT_TRUE(Shown("LockView"));
  EXPECT_EQ(TextOf("LockNumber"), "5");
  EXPECT_EQ(TextOf("LockIdea"), "");
  Tap("LockOk");
  EXPECT_EQ(TextOf("LockIdea"), "偏小");
  // The slider counts in tenths with the rest cut off: 0.85 guesses 8, above the secret 7, and
  // 0.75 guesses 7.
  Slide("LockSlider", 0.85f);
  EXPECT_EQ(TextOf("LockNumber"), "8");
  Tap("LockOk");
  EXPECT_EQ(TextOf("LockIdea"), "偏大");
  // Two wrong guesses took TryCount from 3 to 1; the right one below takes nothing.
  EXPECT_EQ(Lock().TryCount, 1);
  Slide("LockSlider", 0.75f);
  Tap("LockOk");
  EXPECT_EQ(TextOf("LockIdea"), "<color=green>正确</color>");
  EXPECT_EQ(Lock().TryCount, 1);
  EXPECT_FALSE(Lock().Ok_Btn->interactable());

  // The result shows for a moment; taps meanwhile change nothing.
  Tap("LockOk");
  // 1.4 and then 0.2 bracket the delay: the view is still up at 1.4 and gone by 1.6.
  Wait(1.4);
  EXPECT_TRUE(Shown("LockView"));
  EXPECT_TRUE(Messages().empty());
  Wait(0.2);
  EXPECT_FALSE(Shown("LockView"));
  EXPECT_EQ(Messages(), (Lines{"赢了"}));
  EXPECT_EQ(Errors(), 0);
}

TEST_F(GamesTest, ThreeWrongGuessesJamTheLock) {
  // With 0 as the secret, the guesses 5, 3 and 1 are all too high.
  Random::Script({0});
  Manager().StoryLoad("lock");
  for (const float at : {0.5f, 0.3f, 0.1f}) {
    Slide("LockSlider", at);
    Tap("LockOk");
    EXPECT_EQ(TextOf("LockIdea"), Lock().TryCount > 0 ? "偏大" : "<color=red>失败</color>");
  }
  EXPECT_FALSE(Lock().Ok_Btn->interactable());
  Wait(1.6);
  EXPECT_FALSE(Shown("LockView"));
  EXPECT_EQ(Messages(), (Lines{"输了"}));

  // A new play starts afresh.
  Random::Script({3});
  Manager().StoryLoad("lock");
  EXPECT_EQ(Lock().TryCount, 3);
  EXPECT_TRUE(Lock().Ok_Btn->interactable());
  EXPECT_EQ(TextOf("LockNumber"), "5");
  EXPECT_EQ(TextOf("LockIdea"), "");
  EXPECT_EQ(Errors(), 0);
}

TEST_F(GamesTest, OnlyTheSlidersEndReachesTen) {
  Random::Script({10});
  Manager().StoryLoad("lock");
  // 0.999 still gives 9, so the value is cut and not rounded.
  for (const auto& [at, number] : {std::pair{0.0f, 0}, {0.09f, 0}, {0.1f, 1}, {0.99f, 9}, {0.999f, 9}, {1.0f, 10}}) {
    Slide("LockSlider", at);
    EXPECT_EQ(Lock().Guess(), number) << at;
    EXPECT_EQ(TextOf("LockNumber"), std::to_string(number));
  }
  Tap("LockOk");
  EXPECT_EQ(TextOf("LockIdea"), "<color=green>正确</color>");
}

}  // namespace
}  // namespace xh::testing_story
