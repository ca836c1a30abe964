/*
 * Runs small stories through StoryManager and checks where they wait, jump, branch, hand over or
 * fail. StoryLoad works through the steps within the call, so the tests look at messages, gold and
 * boxes right after it and then tap to go on. Steps leave their results in GlobalData, in the
 * hero's bag or in the boxes on screen, while trade, battle and donation go out through StoryPorts
 * that a test connects itself. The last test reads story files from disk instead of registered
 * text.
 */
#include <gtest/gtest.h>

#include "core/startup/config_table.h"
#include "platform/scene/engine.h"
#include "story/engine/story_fixture.h"
#include "story/engine/story_grammar.h"

namespace xh::testing_story {
namespace {

using Lines = std::vector<std::string>;

// Ties the grammar's command table to the manager: a command added to the table without a handler
// fails here by name.
TEST_F(StoryTest, EveryCommandOfTheGrammarRuns) {
  for (const StoryCommand& c : StoryCommands()) EXPECT_TRUE(StoryManager::Handles(c.name)) << c.name;
}

// The four steps up to the first dialogue take effect in the one StoryLoad call, while the message
// after the second dialogue must wait for two taps. Reaching the end also clears the current
// story's name.
TEST_F(StoryTest, StepsRunUntilADialogueAndATapOnTheBoxGoesOn) {
  Files(StoriesOf({{"greet", Message("到了村口") + R"(<result type="KEY" ret="2" value="开场"/>)" +
                                 R"(<action type="GOLD" value="50"/><action type="DIALOG" value="主角#这是哪儿？"/>)" +
                                 R"(<action type="DIALOG" value="老汉#杏花村。"/>)" + Message("老汉走开了")}}));
  Manager().StoryLoad("greet");
  EXPECT_EQ(Messages(), (Lines{"到了村口"}));
  ASSERT_TRUE(GlobalData::GetStoryLineData("开场"));
  EXPECT_EQ(GlobalData::GetStoryLineData("开场")->Key, 2);
  EXPECT_EQ(player->Gold, 50);
  ASSERT_TRUE(Shown("StoryPanel"));
  EXPECT_EQ(TextOf("Speaker"), "林青");  // the player's own name stands for 主角
  EXPECT_EQ(TextOf("Line"), "这是哪儿？");

  Tap("Line");  // anywhere on the box, even on its text
  EXPECT_EQ(TextOf("Speaker"), "老汉");
  Tap("Speaker");
  EXPECT_EQ(Messages(), (Lines{"到了村口", "老汉走开了"}));
  EXPECT_FALSE(Shown("StoryPanel"));
  EXPECT_FALSE(Shown("OptionsPanel"));
  EXPECT_EQ(Manager().CurrentStory(), "");
  EXPECT_EQ(Engine::ErrorCount(), errors_before);
}

// JUDGE goes on one step ahead when true and two when false; DIVINATION goes ahead by the player's
// luck. With luck 3 the steps a and b are passed over and c runs. A false JUDGE on the
// second-to-last step lands past the end, which finishes the story quietly.
TEST_F(StoryTest, JudgeAndDivinationJumpAheadAndAJumpPastTheEndEndsTheStory) {
  const std::string abc = Message("a") + Message("b") + Message("c");
  const struct {
    const char* what;
    std::string steps;
    int gold, luck;
    Lines run;
  } cases[] = {
      {"true runs the next step", R"(<action type="JUDGE" value="gold_100"/>)" + abc, 100, 1, {"a", "b", "c"}},
      {"false skips one", R"(<action type="JUDGE" value="gold_100"/>)" + abc, 99, 1, {"b", "c"}},
      {"an unknown condition is false", R"(<action type="JUDGE" value="moon_1"/>)" + abc, 0, 1, {"b", "c"}},
      {"luck 3 skips two", R"(<action type="DIVINATION"/>)" + abc, 0, 3, {"c"}},
      {"luck 1 runs the next", R"(<action type="DIVINATION"/>)" + abc, 0, 1, {"a", "b", "c"}},
      {"false on the second-to-last",
       Message("a") + R"(<action type="JUDGE" value="gold_1"/>)" + Message("b"),
       0,
       1,
       {"a"}},
      {"an unknown command stops", Message("a") + R"(<action type="DANCE"/>)" + Message("b"), 0, 1, {"a"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    // Messages, gold and luck are global or shared, so they are set afresh for each case before
    // the story runs.
    GlobalData::messageList.clear();
    player->Gold = c.gold;
    GlobalData::Data.Luck = c.luck;
    Files(StoriesOf({{"s", c.steps}}));
    Manager().StoryLoad("s");
    EXPECT_EQ(Messages(), c.run);
    EXPECT_FALSE(Shown("StoryPanel"));
  }
}

// Buttons are named by their index from 0, and option n runs the step n + 1 places after the
// SELECT. Tapping "1" in the first choice thus runs the STORY step for "second", and tapping "1"
// there shows 不听 without 听.
TEST_F(StoryTest, AChoiceShowsOneButtonPerOptionAndAnOptionRunsItsOwnStep) {
  Files(StoriesOf(
      {{"ask", R"(<action type="SELECT" value="说书人#听哪一段？#开天#补天"/>)"
               R"(<action type="STORY" value="first"/><action type="STORY" value="second"/>)"},
       {"first", Message("开天")},
       {"second", R"(<action type="SELECT" value="主角#真要听？#听#不听"/>)" + Message("听") + Message("不听")}}));
  Manager().StoryLoad("ask");
  ASSERT_TRUE(Shown("OptionsPanel"));
  // The asker stands in gold above the question.
  EXPECT_EQ(TextOf("Asker"), "说书人");
  EXPECT_EQ(TextOf("Question"), "听哪一段？");
  EXPECT_TRUE(Shown("0"));
  EXPECT_TRUE(Shown("1"));
  EXPECT_FALSE(Shown("2"));
  EXPECT_FALSE(Shown("3"));
  EXPECT_EQ(TextOf("1"), "补天");

  Tap("Question");  // the box itself takes no tap while a choice is up
  EXPECT_TRUE(Shown("OptionsPanel"));
  Tap("1");
  // The option led to another choice, which waits; the speaker is shown as written.
  ASSERT_TRUE(Shown("OptionsPanel"));
  EXPECT_EQ(TextOf("Asker"), "主角");
  EXPECT_EQ(TextOf("Question"), "真要听？");
  Tap("1");
  EXPECT_EQ(Messages(), (Lines{"不听"}));
  EXPECT_FALSE(Shown("OptionsPanel"));
  EXPECT_EQ(Engine::ErrorCount(), errors_before);
}

// With luck 0 a divination jumps ahead by nothing and lands on itself, just as endless as a story
// that calls itself. The manager must give up with an error instead of hanging, and must forget
// the story.
TEST_F(StoryTest, AStoryThatNeverWaitsEndsInAnErrorThatNamesIt) {
  const struct {
    const char* what;
    std::string steps;
  } cases[] = {
      {"a story that runs itself", Message("又来") + R"(<action type="STORY" value="loop"/>)"},
      {"a divination without luck", R"(<action type="DIVINATION"/>)"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    GlobalData::Data.Luck = 0;
    Files(StoriesOf({{"loop", c.steps}}));
    // Caught by hand because the text of the error is checked for the story's name.
    try {
      Manager().StoryLoad("loop");
      ADD_FAILURE() << "no error";
    } catch (const StoryError& e) {
      EXPECT_NE(std::string(e.what()).find("“loop”"), std::string::npos) << e.what();
    }
    EXPECT_EQ(Manager().CurrentStory(), "");
  }
}

TEST_F(StoryTest, AStoryLoadedByAStepTakesOverAtItsFirstStep) {
  // The donation panel's opening starts the temple's story, as a story line on arrival would.
  Files(StoriesOf({{"walk", R"(<action type="CONTRIBUTE" value="1"/>)" + Message("旧故事接着讲")},
                   {"temple", R"(<action type="DIALOG" value="知客僧#施主请。"/>)" + Message("庙里的故事")}}));
  // Calls StoryLoad while the CONTRIBUTE step of "walk" is still running. When that inner call
  // returns, the outer run must neither continue "walk" nor advance "temple" past its first
  // dialogue.
  StoryPorts::OpenContribute = [this](int) { Manager().StoryLoad("temple"); };
  Manager().StoryLoad("walk");
  ASSERT_TRUE(Shown("StoryPanel"));
  EXPECT_EQ(TextOf("Line"), "施主请。");
  Tap("Line");
  // The rest of "walk" is dropped for good: its message does not appear even after "temple" has
  // ended.
  EXPECT_EQ(Messages(), (Lines{"庙里的故事"}));
}

// Equipment takes one entry per piece with an Index of its own, so giving three makes three
// entries and taking two leaves one. Consumables share one entry whose Num goes from 5 to 3.
TEST_F(StoryTest, GearIsGivenAndTakenPieceByPiece) {
  Files(StoriesOf({{"give", R"(<action type="ITEM+" value="20_3"/><action type="ITEM+" value="54_5"/>)"},
                   {"take", R"(<action type="ITEM-" value="20_2"/><action type="ITEM-" value="54_2"/>)"}}));
  Manager().StoryLoad("give");
  ASSERT_EQ(hero->ItemArray->equipments.size(), 3u);
  EXPECT_NE(hero->ItemArray->equipments[0]->Index, hero->ItemArray->equipments[2]->Index);
  ASSERT_EQ(hero->ItemArray->consumables.size(), 1u);
  EXPECT_EQ(hero->ItemArray->consumables[0]->Num, 5);
  Manager().StoryLoad("take");
  EXPECT_EQ(hero->ItemArray->equipments.size(), 1u);
  EXPECT_EQ(hero->ItemArray->consumables[0]->Num, 3);
}

// With no port connected, a trade or battle step still stops its story, so 买完了 is not shown, and
// the log names the command.
TEST_F(StoryTest, AHandOverStopsTheStoryAndAnUnconnectedOneSaysSo) {
  Files(StoriesOf({{"shop", R"(<result type="TRADE" ret="7"/>)" + Message("买完了")},
                   {"fight", R"(<result type="BATTLE" ret="3" value="won#lost"/>)"},
                   {"won", Message("赢了")},
                   {"lost", Message("输了")}}));
  Manager().StoryLoad("shop");
  Manager().StoryLoad("fight");
  EXPECT_TRUE(Messages().empty());
  EXPECT_TRUE(GlobalData::BattleResult.empty());  // no battle began, so none will end
  EXPECT_TRUE(std::ranges::any_of(log_, [](const std::string& l) { return l.find("TRADE") != std::string::npos; }));

  std::vector<int> opened;
  StoryPorts::OpenStore = [&](int id) { opened.push_back(id); };
  StoryPorts::StartBattle = [&](int id) { opened.push_back(id); };
  Manager().StoryLoad("shop");
  Manager().StoryLoad("fight");
  // The ret value of the step arrives as the id: 7 for the store, then 3 for the battle.
  EXPECT_EQ(opened, (std::vector<int>{7, 3}));
  EXPECT_TRUE(Messages().empty());
  // The two possible follow-up stories are kept in global data, because the result is shown later,
  // when a screen starts.
  EXPECT_EQ(GlobalData::BattleResult, "won#lost");

  // The battle is over and the scene screen comes back: its start shows the result once.
  Manager().BattleOver();
  EXPECT_TRUE(Messages().empty());
  // A lost fight picks the name after the #, so "lost" runs.
  GlobalData::FightResult = false;
  engine->LoadScreenNow("w1");
  EXPECT_EQ(Messages(), (Lines{"输了"}));
  // Emptied once used, so that a later screen start does not show the result again.
  EXPECT_TRUE(GlobalData::BattleResult.empty());
}

// Unlike a trade or battle, FACE does not stop the story: the next message appears while the
// editor is open. The story named in its value waits for the OK button.
TEST_F(StoryTest, TheFaceEditorOpensWhileTheStoryGoesOnAndItsOkRunsTheNamedStory) {
  Files(StoriesOf({{"mirror", R"(<action type="FACE" value="after"/>)" + Message("照完镜子")},
                   {"after", R"(<action type="DIALOG" value="主角#嗯，顺眼多了。"/>)"}}));
  Manager().StoryLoad("mirror");
  EXPECT_TRUE(Shown("FaceEditor"));
  EXPECT_EQ(Messages(), (Lines{"照完镜子"}));
  Tap("FaceOk");
  EXPECT_FALSE(Shown("FaceEditor"));
  ASSERT_TRUE(Shown("StoryPanel"));
  EXPECT_EQ(TextOf("Line"), "嗯，顺眼多了。");
  EXPECT_EQ(Engine::ErrorCount(), errors_before);
}

// The name is looked up when the story is to run, so a STORY step with a missing target fails out
// of the StoryLoad that reached it, not when the file is registered.
TEST_F(StoryTest, AStoryTheFileLacksIsAnError) {
  Files(StoriesOf({{"a", Message("a")}}));
  EXPECT_THROW(Manager().StoryLoad("b"), StoryError);
  Files(StoriesOf({{"a", R"(<action type="STORY" value="b"/>)"}}));
  EXPECT_THROW(Manager().StoryLoad("a"), StoryError);
}

// Scene 2 has no story file, so loading it leaves the village's stories bound and "a" can still
// run.
TEST_F(StoryTest, ASceneWithOnlyOneFileKeepsWhatWasBound) {
  Files(StoriesOf({{"a", Message("a")}}));
  Manager().LoadSceneStory(2);
  Manager().StoryLoad("a");
  EXPECT_EQ(Messages(), (Lines{"a"}));
}

TEST_F(StoryTest, StartUpReadsTheEncipheredFilesThatTheScenesName) {
  const auto write = [](const std::string& name, const std::string& text) {
    FileSet::WriteFile(GlobalData::UserFolder / "XmlFile" / (name + ".xml"), text, ".xml", true);
  };
  write("village", StoriesOf({{"a", Message("a")}, {"b", Message("b")}}));
  // Two lines may share a name if their values differ; they are told apart by name and value
  // together, as in x#2.
  write("village_lines", R"(<root><line name="x" value="1"/><line name="x" value="2"/></root>)");
  StoryInfoMg::Init();
  EXPECT_EQ(StoryInfoMg::GetStoryInfo("village").size(), 2u);
  EXPECT_TRUE(StoryInfoMg::GetStoryLineInfo("village_lines").Contains("x#2"));
  // The market names only a story-line file, so it has no stories at all.
  EXPECT_THROW(StoryInfoMg::GetStoryLineInfo("market_lines"), StoryError);

  std::filesystem::remove(GlobalData::UserFolder / "XmlFile" / "village_lines.xml");
  EXPECT_THROW(StoryInfoMg::Init(), DataFault);
  // Puts the removed file back with the same name and value twice, so this failure comes from the
  // duplicate and no longer from the missing file.
  write("village_lines", R"(<root><line name="x" value="1"/><line name="x" value="1"/></root>)");
  EXPECT_THROW(StoryInfoMg::Init(), DataFault);
}

}  // namespace
}  // namespace xh::testing_story
