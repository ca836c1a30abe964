/*
 * Checks how the village's story-line file becomes the roles and hints at a point, and how
 * conditions are judged. A test registers its texts through Files and asks storyLineElementMg for
 * a place, a point and a time of day, or calls Condition directly with the split parts. The
 * results depend on gold, items, story keys and city states, so the cases set these before
 * evaluating. An evaluation is not a pure read: it can add hints to the message list, open a story
 * box or restart the wanted countdown.
 */
#include <gtest/gtest.h>

#include "core/rules/law.h"
#include "story/engine/story_fixture.h"

namespace xh::testing_story {
namespace {

using Names = std::vector<std::string>;

/// The roles placed, and the story each one's first interaction runs.
Names Placed(const StoryLineElementMg::Roles& roles) {
  // Keeps the order of the roles, so a comparison also checks their places.
  Names out;
  for (const auto& [name, interactions] : roles)
    out.push_back(name + ":" + interactions.first_child().attribute("value").as_string());
  return out;
}

std::string Role(std::string_view name, std::string_view story) {
  return "<e type=\"ROLE\" value=\"" + std::string(name) + "\"><i><a type=\"说话\" value=\"" + std::string(story) +
         "\"/></i></e>";
}

TEST_F(StoryTest, EachRuleGuardsWhatFollowsItInItsOwnLine) {
  Files(StoriesOf({{"hello", R"(<action type="DIALOG" value="樵夫#早啊。"/>)"}}),
        std::string("<root>") +
            // The wrong point leaves only this line.
            R"(<line name="elsewhere" value="1"><e type="SPOT" value="杏花村_地点2"/>)" + Role("樵夫", "no") +
            "</line>" +
            // Morning and evening, not noon.
            R"(<line name="times" value="1"><e type="TIME" value="早_晚"/>)" + Role("樵夫", "hello") +
            R"(<e type="HINT" value="樵夫在砍柴"/></line>)" +
            // A guard after a role guards only what follows it.
            R"(<line name="late" value="1">)" + Role("货郎", "sell") + R"(<e type="COND" value="gold_10"/>)" +
            Role("乞丐", "beg") + "</line>" +
            // The same role again: the later interactions, in the first place.
            R"(<line name="again" value="1"><e type="SPOT" value="杏花村_地点1"/><e type="LEVEL" value="9"/>)" +
            Role("樵夫", "chop") + "</line></root>");
  // At 早 with no gold, 樵夫 is placed first by "times", the gold condition holds back 乞丐, and
  // "again" swaps the interactions of 樵夫 to chop without moving him. At 中 "times" fails, so 樵夫
  // first appears in "again" and comes last.
  const struct {
    const char* time;
    int gold;
    Names roles;
    Names hints;
  } cases[] = {
      {"早", 0, {"樵夫:chop", "货郎:sell"}, {"樵夫在砍柴"}},
      {"中", 10, {"货郎:sell", "乞丐:beg", "樵夫:chop"}, {}},
      {"晚", 10, {"樵夫:chop", "货郎:sell", "乞丐:beg"}, {"樵夫在砍柴"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.time);
    // Hints land in the global message list, so those of the previous case must go first.
    GlobalData::messageList.clear();
    player->Gold = c.gold;
    EXPECT_EQ(Placed(Manager().storyLineElementMg.GetScenePotInfo("杏花村", "地点1", c.time)), c.roles);
    EXPECT_EQ(Messages(), c.hints);
  }
}

// A failed condition skips the rest of its own line, and the next line is still read. Once a STORY
// element is reached, its story starts and later lines are dropped, but roles placed before it
// stay: 村长 remains while 货郎 is missing.
TEST_F(StoryTest, AStoryInALineEndsTheEvaluation) {
  Files(StoriesOf({{"meet", R"(<action type="DIALOG" value="村长#可算来了。"/>)"}}),
        std::string("<root><line name=\"first\" value=\"1\">") + Role("村长", "meet") +
            R"(<e type="COND" value="key_开场_0"/><e type="STORY" value="meet"/></line>)" +
            "<line name=\"second\" value=\"1\">" + Role("货郎", "sell") + "</line></root>");
  // The key has no entry yet, so the condition is false whatever value it asks for, 0 included.
  EXPECT_EQ(Placed(Manager().storyLineElementMg.GetScenePotInfo("杏花村", "地点1", "早")),
            (Names{"村长:meet", "货郎:sell"}));
  EXPECT_FALSE(Shown("StoryPanel"));

  GlobalData::SetStoryLineData("开场", 0);
  EXPECT_EQ(Placed(Manager().storyLineElementMg.GetScenePotInfo("杏花村", "地点1", "早")), (Names{"村长:meet"}));
  ASSERT_TRUE(Shown("StoryPanel"));
  EXPECT_EQ(TextOf("Line"), "可算来了。");
}

TEST_F(StoryTest, ConditionsReadThePlayerAndTheWorld) {
  // The lambdas and the global list share this one object. The loop therefore resets its contents
  // and does not replace the pointer.
  auto city = std::make_shared<CityState>();
  GlobalData::Data.CityStates = {city};
  const auto medicine = [this] { Knapsack::AddItem(*hero, 54, 2, -1); };
  const auto wanted = [] { CityStateSet::SetWanted(1, true); };
  // The condition has to hold even with JailTime at 0.
  const auto jailed = [city] {
    CityStateSet::SetJail(1, true);
    city->JailTime = 0;
  };
  // More than 32 bits hold: cut to 32 bits it would be 705032704, below the 2000000000 asked for,
  // and the case would fail.
  const auto rich = [this] { player->Gold = 5000000000; };
  const auto pretty = [this] {
    player->FaceValue = 9;
    player->Sex = 1;
  };
  const auto keyed = [] { GlobalData::SetStoryLineData("开场", 3); };
  // An item count of 0 asks for none at all, so item_54_0 turns false once the medicine is there.
  // A key must match exactly: 3 does not satisfy 0. A malformed number, an unknown word and an
  // empty condition are false.
  const struct {
    const char* condition;
    std::function<void()> given;
    bool before, after;
  } cases[] = {
      {"item_54_2", medicine, false, true},    {"item_54_3", medicine, false, false},
      {"item_54_0", medicine, true, false},    {"wanted", wanted, false, true},
      {"jail", jailed, false, true},           {"gold_2000000000", rich, false, true},
      {"face_9", pretty, false, true},         {"sex_1", pretty, false, true},
      {"key_开场_3", keyed, false, true},      {"key_开场_0", keyed, false, false},
      {"contribute_2_0", nullptr, true, true}, {"gold_x", rich, false, false},
      {"moon", nullptr, false, false},         {"", nullptr, false, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.condition);
    hero->ItemArray = std::make_shared<ItemArray>();
    *city = CityState();
    city->Sceneid = 1;
    city->WantedAllTime = 3;
    player->Gold = player->FaceValue = player->Sex = 0;
    GlobalData::Data.storyLineKeys.clear();
    const auto parts = SplitValue(c.condition, '_');
    EXPECT_EQ(StoryLineElementMg::Condition(parts), c.before);
    // Cases without a change hold an empty function, and calling that would throw.
    if (c.given) c.given();
    EXPECT_EQ(StoryLineElementMg::Condition(parts), c.after);
  }
}

// Asking whether the player is wanted also changes the city, so evaluating a line again has an
// effect.
TEST_F(StoryTest, TheWantedConditionRestartsTheCountdown) {
  auto city = std::make_shared<CityState>();
  city->Sceneid = 1;
  city->WantedAllTime = 3;
  GlobalData::Data.CityStates = {city};
  CityStateSet::SetWanted(1, true);
  CityStateSet::NextMouth();
  // Copied after a month has passed, because the condition below rewrites the field.
  const int left = city->WantedTime;
  EXPECT_TRUE(StoryLineElementMg::Condition({"wanted"}));
  EXPECT_GT(city->WantedTime, left);
}

}  // namespace
}  // namespace xh::testing_story
