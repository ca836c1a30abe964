// The person panel's dialogue: the script lines and their deeds, the box with its choices, and what a kill costs.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "core/rules/law.h"
#include "core/scene_jump.h"
#include "story/people/npc_object_panel.h"
#include "story/scene/scene_fixture.h"
#include "world/life/life_record.h"
#include "world/ports.h"
#include "world/sim/npc_manager.h"

namespace xh::testing_scene {
namespace {

using Said = std::pair<std::string, std::string>;
using Labels = std::vector<std::string>;

// Leaves the scene closed, so a test can set places, relations and ages first and then call
// OpenWith.
class Dialogue : public SceneTest {
 protected:
  Dialogue() {
    GiveHeroes({1, 2, 3, 4, 5});
    NpcRelativeNet::Init(std::make_shared<NpcRelativeList>());
    NpcManager::Instance = people.AddComponent<NpcManager>();
    // The callback holds this fixture, so TearDown has to clear it before the fixture is gone.
    WorldPorts::OpenSuccession = [this] { ++successions; };
  }
  void TearDown() override {
    SceneTest::TearDown();
    NpcManager::Instance = nullptr;
    WorldPorts::OpenSuccession = nullptr;
    NpcRelativeNet::Init(nullptr);
    GlobalData::Battle_Npc = nullptr;
    GlobalData::Battle_NpcAction.clear();
  }

  /// The scene screen, with 沈月华 (3) as the person of the panel; the player is 李玄 (1).
  void OpenWith(int person = 3) {
    // Only the person is set here; the card's own Init is not called.
    Open();
    Panel().NpcInfo = NpcInfoListMg::GetNpcInfo(person);
  }
  static NpcObjectPanel& Panel() { return *NpcObjectPanel::Instance; }
  static NpcInfo& Npc(int id) { return *NpcInfoListMg::GetNpcInfo(id); }
  static int Affinity(int a, int b) { return NpcRelativeNet::GetNpcRelative(a, b)->relatValue; }

  // The frame lets the box take up the new line before a test reads or taps it.
  void Play(const std::string& key) {
    Panel().StartDialog(key);
    Frame();
  }
  void TapBox() { Tap("NpcDialogTap"); }
  Said Spoken() { return {TextOf("NpcSpeaker"), TextOf("NpcLine")}; }
  /// The option buttons of the choice, in order; the last option is the No button's.
  Labels Options() {
    // A button's label is its first child. The button itself is named after the script it plays,
    // which is the name that tests tap.
    Labels out;
    Object* row = engine->Find("NpcOptionRow", true);
    for (const auto& b : row->children()) out.push_back(b->Child(0)->GetComponent<Text>()->text());
    return out;
  }
  /// Interprets lines until a "Callback" line has run.
  void RunToCallback() {
    // Reset first, because an earlier script may have left it true. The limit of ten clicks keeps
    // a script without a "Callback" line from looping forever. The ASSERT ends only this helper,
    // not the test that called it.
    Panel().CurrActionIsover = false;
    for (int guard = 0; guard < 10 && !Panel().CurrActionIsover; ++guard) Panel().Dialog_Click();
    ASSERT_TRUE(Panel().CurrActionIsover);
  }

  Object people{"People"};
  int successions = 0;
};

TEST_F(Dialogue, SpokenLinesNameTheirSpeakerAndEachTapMovesOnUntilTheBoxCloses) {
  OpenWith();
  // "A" is the player and "B" the person of the panel; "Sing" stands for a kind the interpreter
  // does not know.
  Panel().DialogueList["试"] = {"A:一", "Sing:啦", "B:二"};
  Play("试");
  EXPECT_TRUE(Shown("NpcDialog"));
  EXPECT_EQ(Spoken(), Said("李玄", "一"));

  TapBox();  // a line of no known kind is passed over and shows nothing
  EXPECT_EQ(Spoken(), Said("李玄", "一"));
  // An unknown key leaves the running script alone. n stays at 2, the index of the "B" line, since
  // the first two lines have been read.
  Panel().StartDialog("无此话");
  EXPECT_EQ(Panel().n, 2);

  TapBox();
  EXPECT_EQ(Spoken(), Said("沈月华", "二"));
  // The tap after the last line closes the box and ends the dialogue.
  TapBox();
  EXPECT_FALSE(Shown("NpcDialog"));
  EXPECT_FALSE(Panel().IsDialog);
  EXPECT_EQ(Errors(), 0);
}

TEST_F(Dialogue, AChoiceOffersItsOptionsTakesNoTapOfItsOwnAndEachOptionPlaysItsScript) {
  OpenWith();
  Play("袭击成功");
  TapBox();
  EXPECT_EQ(Spoken(), Said("主角", "该怎么办呢？"));
  EXPECT_EQ(Options(), (Labels{"击杀", "欺辱"}));
  EXPECT_EQ(TextOf("NpcNoBtn"), "放你一马");
  // The tap area is hidden while a choice is open, so the player cannot tap past it without
  // choosing.
  EXPECT_FALSE(Shown("NpcDialogTap"));
  Tap("NpcLine");
  EXPECT_EQ(TextOf("NpcLine"), "该怎么办呢？");
  EXPECT_TRUE(Shown("NpcOptions"));

  Tap("NpcNoBtn");
  EXPECT_EQ(Spoken(), Said("李玄", "心情好，放你一马"));
  EXPECT_FALSE(Shown("NpcOptions"));
  EXPECT_TRUE(Shown("NpcDialogTap"));

  // A person's request reads as consent and refusal; a second choice replaces the first one's options.
  Play("NPC切磋");
  TapBox();
  EXPECT_EQ(Options(), (Labels{"同意"}));
  EXPECT_EQ(TextOf("NpcNoBtn"), "拒绝");
  // The button is labelled 同意 but carries the name of its script.
  Tap("NPC同意切磋");
  EXPECT_EQ(Spoken(), Said("李玄", "塔塔开~塔塔开~"));
  EXPECT_EQ(Errors(), 0);
}

TEST_F(Dialogue, ShamingIsOfferedOnlyWhenBothAreGrownUp) {
  // 17 on either side removes the option, and 18 on both sides keeps it. The No button stays the
  // same in all cases.
  const struct {
    int person, player;
    Labels options;
  } cases[] = {{17, 23, {"击杀"}}, {23, 17, {"击杀"}}, {18, 18, {"击杀", "欺辱"}}};
  OpenWith();
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.person) + " " + std::to_string(c.player));
    Npc(3).Age = c.person;
    Npc(1).Age = c.player;
    Play("袭击成功");
    TapBox();
    EXPECT_EQ(Options(), c.options);
    EXPECT_EQ(TextOf("NpcNoBtn"), "放你一马");
  }
}

TEST_F(Dialogue, AKillOutsideACityRunsOnAndTheOnlookersJudgeItByTheirTieToTheVictim) {
  // 韩松 hates the victim, 柳莺 does not know her, and 赵青 of the player's team is her friend.
  Npc(5).sceneId = 1;
  // The ties are set before the scene opens, and they are ties to the victim, not to the player.
  NpcRelativeNet::SetRelation(3, 4, RelationKind::enemy);
  NpcRelativeNet::SetRelation(3, 2, RelationKind::friend_);
  OpenWith();
  Play("击杀");
  EXPECT_EQ(Spoken(), Said("沈月华", "啊~"));
  // One click is enough here: outside a city the script runs from the kill to its "Callback" line
  // without another spoken line.
  Panel().Dialog_Click();
  EXPECT_TRUE(Npc(3).Die);
  EXPECT_TRUE(Panel().CurrActionIsover);
  // Someone who hated the victim gains 3000 and a stranger loses 1000. The team member is passed
  // over, with no change and no toast, though she was the victim's friend.
  EXPECT_EQ(Affinity(1, 4), 3000);
  EXPECT_EQ(Affinity(1, 5), -1000);
  EXPECT_EQ(Affinity(1, 2), 0);
  EXPECT_TRUE(Toasted("韩松目睹了你的恶行，心中大悦"));
  EXPECT_TRUE(Toasted("柳莺目睹了你的恶行，心生芥蒂"));
  EXPECT_FALSE(Toasted("赵青目睹了你的恶行，心生怨恨"));
  EXPECT_EQ(Errors(), 0);
}

TEST_F(Dialogue, AKillInACityCallsTheGuardsAndOnlyWhenTheirLineIsReadIsThePlayerWantedAndTheSceneReloaded) {
  // Scene 2 counts as a city. The first four people are moved there too, so that the victim and
  // the onlookers stand where the player is.
  GlobalData::Data.sceneId = 2;
  for (int id = 1; id <= 4; ++id) Npc(id).sceneId = 2;
  OpenWith();
  Play("击杀");
  TapBox();
  EXPECT_TRUE(Npc(3).Die);
  EXPECT_EQ(Spoken(), Said("李玄", "被守卫盯上了，快跑吧"));
  EXPECT_FALSE(Panel().CurrActionIsover);  // the rest of the kill's script never runs
  // Frames alone must change nothing: the wanted mark and the reload wait for the tap.
  Frame();
  Frame();
  EXPECT_FALSE(CityStateSet::Wanted(2));
  EXPECT_FALSE(engine->LoadPending());

  TapBox();
  Frame();
  EXPECT_TRUE(CityStateSet::Wanted(2));
  EXPECT_EQ(SceneJump::Instance().CurrScene, "w1");
  // Panel() looks up the current instance again, so this reads the panel of the reloaded screen.
  EXPECT_EQ(Panel().NpcInfo, nullptr);  // a new scene screen
  EXPECT_EQ(Errors(), 0);
}

TEST_F(Dialogue, AKillAtTheSeatOfTheVictimsFateCostsATenthOfTheContributionAndAtLeast1000) {
  OpenWith();
  // The first row is a kill elsewhere and the second a victim of fate 0; neither costs anything.
  // Then a tenth of 20000 is 2000, a tenth of 4000 is only 400 so 1000 is taken, and 600 stops at
  // 0 instead of going negative.
  const struct {
    int fate, scene, before, after;
  } cases[] = {{2, 1, 20000, 20000}, {0, 10, 5000, 5000}, {2, 5, 20000, 18000}, {2, 5, 4000, 3000}, {2, 5, 600, 0}};
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.fate) + " " + std::to_string(c.before));
    // SetContribute adds to the present value, so the difference to the wanted start is passed.
    GlobalData::SetContribute(c.fate, c.before - GlobalData::GetContribute(c.fate));
    Npc(3).Fate = c.fate;
    GlobalData::Data.sceneId = c.scene;
    Panel().KillSomeoneInFatePot();
    EXPECT_EQ(GlobalData::GetContribute(c.fate), c.after);
    EXPECT_EQ(Toasted("你在对方所属组织地点杀人，你对此组织贡献减少了"), c.before != c.after);
  }
}

// Half of 7 is 3 in whole numbers. The player is left with 3 and the robber goes from 10 to 13, so
// one coin goes to nobody.
TEST_F(Dialogue, ARobberTakesHalfThePlayersGoldAndTheOddCoinIsLost) {
  Npc(1).Gold = 7;
  Npc(3).Gold = 10;
  OpenWith();
  Play("袭击失败_抢劫");
  TapBox();
  EXPECT_EQ(TextOf("NpcLine"), "呦，你包里有不少钱嘛~爆金币了~");
  RunToCallback();
  EXPECT_EQ(Npc(1).Gold, 3);
  EXPECT_EQ(Npc(3).Gold, 13);
}

TEST_F(Dialogue, LosingToAKillerEndsThePlayersLifeAndTheDialogueAndOpensTheSuccession) {
  OpenWith();
  Play("袭击失败_击杀");
  TapBox();
  TapBox();
  EXPECT_EQ(Spoken(), Said("李玄", "啊~"));
  TapBox();
  EXPECT_TRUE(Npc(1).Die);
  // The count catches a succession opened twice as well as one not opened at all.
  EXPECT_EQ(successions, 1);
  EXPECT_FALSE(Shown("NpcDialog"));
  EXPECT_FALSE(Panel().IsDialog);
  EXPECT_EQ(Panel().CurrDialogue, nullptr);
}

TEST_F(Dialogue, TheDeedsOfTheScriptsAreWrittenIntoTheRecordsOfTheTwo) {
  OpenWith();
  Panel().StartDialog("NPC同意结交");
  RunToCallback();
  EXPECT_EQ(NpcRelativeNet::GetNpcRelative(1, 3)->relation, RelationKind::friend_);
  Panel().StartDialog("NPC同意结婚");
  RunToCallback();
  // The marriage replaces the friendship made just before.
  EXPECT_EQ(NpcRelativeNet::GetNpcRelative(1, 3)->relation, RelationKind::couple);

  // Who did it to whom: the first person of the entry.
  NpcRelativeNet::SetRelation(3, 4, RelationKind::friend_);
  // The same kind of deed appears with either side as its doer: 1 when the player does it, 3 when
  // the person does.
  const struct {
    const char *key, *kind;
    int doer;
  } deeds[] = {{"欺辱", "欺辱", 1}, {"袭击失败_欺辱", "欺辱", 3}, {"NPC同意PPP", "繁衍", 1}};
  for (const auto& d : deeds) {
    SCOPED_TRACE(d.key);
    // With an empty record, the first entry is the one this script writes.
    Npc(1).Experience.clear();
    Panel().StartDialog(d.key);
    RunToCallback();
    const std::string& record = Npc(1).Experience;
    // Entries are separated by '#'. With no '#' in the record, find gives npos and substr takes
    // the whole text.
    const auto entry = LifeEntry::Parse(std::string_view(record).substr(0, record.find('#')));
    ASSERT_TRUE(entry);
    EXPECT_EQ(entry->kind, d.kind);
    EXPECT_EQ(entry->idA, d.doer);
  }
  // Only the player's own shaming is seen by the victim's friend.
  EXPECT_EQ(Affinity(1, 4), -1500);
  EXPECT_TRUE(Toasted("韩松目睹了你的恶行"));
  EXPECT_EQ(Errors(), 0);
}

TEST_F(Dialogue, ASparOrAnAttackHandsThePersonToTheBattleScreen) {
  OpenWith();
  for (const auto& [key, action] : {std::pair{"同意切磋", "切磋"}, std::pair{"同意袭击", "袭击"}}) {
    SCOPED_TRACE(key);
    // Cleared so that the second round cannot pass on the value left by the first.
    GlobalData::Battle_Npc = nullptr;
    Panel().StartDialog(key);
    Panel().Dialog_Click();
    EXPECT_EQ(GlobalData::Battle_NpcAction, action);
    EXPECT_EQ(GlobalData::Battle_Npc, Panel().NpcInfo);
    // The load is only requested. No frame runs in this loop, so the same panel is still there for
    // the second round.
    EXPECT_TRUE(engine->LoadPending());
  }
}

}  // namespace
}  // namespace xh::testing_scene
