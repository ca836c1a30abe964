// The story engine's village with the game's own mini-games on screen, the GAME step connected to them, and a
// player character with gold to bet. Each test scripts the draws that decide its play.
#pragma once

#include <string>

#include "platform/io/random.h"
#include "platform/widgets/slider.h"
#include "story/engine/story_fixture.h"
#include "story/games/mini_games.h"

namespace xh::testing_story {

constexpr const char* kGamesScreen = R"L(<screen>
  <include file="panels/story_boxes.xml"/>
  <include file="panels/portrait.xml" name="Face" shown="false"/>
  <include file="panels/face_panel.xml"/>
  <include file="panels/mini_games.xml"/>
  <include file="parts/feedback.xml"/>
</screen>)L";

class GamesTest : public StoryTest {
 protected:
  GamesTest() : StoryTest(kGamesScreen) {}

  void SetUp() override {
    StoryTest::SetUp();
    StoryPorts::PlayGame = MiniGamesMg::PlayOnScreen;
    player->Gold = 1000;
    // Game 0 is the bet, 1 the lock; each ends in a story that says which way it went.
    Files(StoriesOf({{"bet", R"(<result type="GAME" ret="0" value="won#lost"/>)" + Message("不该走到这里")},
                     {"lock", R"(<result type="GAME" ret="1" value="won#lost"/>)"},
                     {"won", Message("赢了")},
                     {"lost", Message("输了")}}));
  }
  void TearDown() override {
    Random::ClearScript();
    StoryPorts::PlayGame = nullptr;
    StoryTest::TearDown();
  }

  /// Puts the slider of a game where a finger would leave it.
  void Slide(std::string_view slider, float value) {
    Object* o = engine->Find(slider);
    ASSERT_NE(o, nullptr) << slider << " is not shown";
    o->GetComponent<Slider>()->SetValue(value);
    Frame();
  }
  /// Runs frames for that many seconds of game time.
  void Wait(double seconds) {
    for (double end = now + seconds; now < end;) Frame();
  }
};

}  // namespace xh::testing_story
