/*
 * Exercises the summary that opens over the role tab: its facts, the views it leads to and the
 * button that removes a member from the team. SetUp already opens the tab, which selects the first
 * hero, so one tap on hero 1 brings up the summary while another member needs two. The tests
 * change the records first and open the summary afterwards, because its labels are filled on
 * opening. Leaving is checked in the global team list, the two registries and the rebuilt list.
 */
#include "core/registries/heroes.h"
#include "core/registries/people.h"
#include "platform/widgets/scroll_view.h"
#include "ui/frame/main_ctrl.h"
#include "ui/role/hero_panel.h"
#include "ui/role/npc_simple_panel.h"
#include "ui_fixture.h"
#include "world/sim/npc_manager.h"

namespace xh::testing_ui {
namespace {

/// The quick start's team of three on the main screen's role tab; a second tap on the selected hero opens the
/// summary.
class SummaryTest : public UiFixture {
 protected:
  void SetUp() override {
    UiFixture::SetUp();
    GlobalData::Data.Heros = {1, 2, 3};
    for (int id : {2, 3}) HeroInfoListMg::GetHeroInfo(id)->InTeam = true;
    Open("Main");
    Tap("RoleTabBtn");
  }
  Main_HeroPanel& Role() { return static_cast<Main_HeroPanel&>(*MainCtrl::Instance->Panels[0]); }
  void TapHero(int id) { TapIn(engine->Find("HeroList"), std::to_string(id)); }
  void OpenSummary(int id) {
    TapHero(id);
    // With hero 1 selected, the first tap on 2 selects and the second opens the summary. If 2 is
    // already selected the first tap opens it, and a second would meet the summary covering the
    // list.
    if (!Shown("SummaryView")) TapHero(id);
  }
  std::string TextOf(std::string_view name) {
    Object* o = engine->Find(name, true);
    Text* t = o ? o->GetComponent<Text>() : nullptr;
    return t ? t->text() : "<" + std::string(name) + " missing>";
  }
  // Skips entries marked as destroyed, which may still hang in the list after a rebuild. The list
  // must exist, unlike in TextOf, which reports a missing control.
  std::vector<std::string> Listed() {
    std::vector<std::string> out;
    Object* list = engine->Find("HeroList", true);
    for (const auto& child : list->GetComponent<ScrollView>()->content->children())
      if (!child->Destroyed()) out.push_back(child->name());
    return out;
  }
};

TEST_F(SummaryTest, ASecondTapOnTheSelectedHeroShowsTheFactsAndTheWaysOn) {
  TapHero(1);
  EXPECT_TRUE(Shown("SummaryView")) << "the player character is already selected";
  const auto npc = PlayerNpc();
  const auto hero = PlayerHero();
  EXPECT_EQ(TextOf("SummaryName"), npc->Xing + npc->Ming);
  EXPECT_EQ(TextOf("SummaryAge"), std::to_string(npc->Age) + "(" + std::to_string(npc->MaxAge) + ")");
  EXPECT_EQ(TextOf("SummaryLevel"), std::to_string(hero->Level));
  EXPECT_EQ(TextOf("SummaryPower"), std::to_string(hero->Level * 100));
  EXPECT_EQ(TextOf("SummaryCharm"), NpcManager::GetFaceValueToEvaluate(npc->FaceValue));
  EXPECT_EQ(TextOf("SummaryState"), "无") << "a sound person's state is not left blank";
  EXPECT_EQ(GlobalData::ClickedHeroInfo, hero) << "the selection stays";

  Tap("SummaryRelative");
  EXPECT_TRUE(Shown("RelativeView"));
  // Taps go through the hit test, so each view is closed before the button below it is used again.
  Tap("RelativeClose");
  Tap("SummaryExperience");
  EXPECT_TRUE(Shown("ExperienceView"));
  Tap("ExperienceClose");
  Tap("SummaryClose");
  EXPECT_FALSE(Shown("SummaryView"));

  // Another member's summary, and the list rebuilt by the tab hides it.
  const auto member = NpcInfoListMg::GetNpcInfo(2);
  // Set before the summary opens. The first of the four numbers is the light wound, giving "轻伤:2 "
  // with its closing space, and the zeros add nothing.
  member->State = "2#0#0#0";
  OpenSummary(2);
  EXPECT_EQ(TextOf("SummaryName"), member->Xing + member->Ming);
  EXPECT_EQ(TextOf("SummaryState"), "轻伤:2 ");
  // Read from the first hero, the player character, towards person 2.
  EXPECT_EQ(TextOf("SummaryLove"),
            std::to_string(NpcRelativeNet::GetNpcRelative(GlobalData::Data.Heros[0], 2)->relatValue));
  Role().Display();
  EXPECT_FALSE(Shown("SummaryView"));
}

TEST_F(SummaryTest, ThePlayerCharacterCannotLeaveAndAMemberLeavesBareWhereThePlayerStands) {
  TapHero(1);
  Tap("SummaryLeave");
  // The refusal is one toast; the team and the open summary stay as they were.
  EXPECT_EQ(Toasts(), std::vector<std::string>{"你不能离队"});
  EXPECT_EQ(GlobalData::Data.Heros, (std::vector<int>{1, 2, 3}));
  EXPECT_TRUE(Shown("SummaryView"));
  Tap("SummaryClose");

  // Two different numbers, so that a mix-up of scene and spot would show in the person's record
  // below.
  GlobalData::Data.sceneId = 3;
  GlobalData::Data.scenePotId = 2;
  OpenSummary(2);
  // What the member wears goes with the old lists; the tab showed the hero before it was put on.
  const auto hero = HeroInfoListMg::GetHeroInfo(2);
  hero->Equipment->push_back({});
  hero->Weapon->push_back({});
  Tap("SummaryLeave");
  EXPECT_EQ(GlobalData::Data.Heros, (std::vector<int>{1, 3}));
  EXPECT_TRUE(hero->Equipment->empty());
  EXPECT_TRUE(hero->Weapon->empty());
  EXPECT_FALSE(hero->InTeam) << "off the line-up";
  const auto npc = NpcInfoListMg::GetNpcInfo(2);
  EXPECT_EQ(npc->sceneId, 3);
  EXPECT_EQ(npc->scenePotId, 2);
  EXPECT_FALSE(Shown("SummaryView"));
  EXPECT_EQ(Listed(), (std::vector<std::string>{"1", "3"})) << "the role tab lists the team anew";
}

TEST_F(SummaryTest, InThePersonViewThereIsNoLeaveButtonAndTheViewOutlivesThePanelsItOpens) {
  // Person 3 is taken out of the team, so that the view shows somebody who is no member.
  GlobalData::Data.Heros = {1, 2};
  // Display is called directly here, so the test raises the flag itself. The leave button depends
  // on the person view, and closing the views above must not lower the flag.
  GlobalData::IsViewNpcHeroPanel = true;
  Role().Display(*NpcInfoListMg::GetNpcInfo(3));
  Frame();
  // One tap is enough, as the person view selects its single entry on opening.
  TapHero(3);
  ASSERT_TRUE(Shown("SummaryView"));
  EXPECT_FALSE(Shown("SummaryLeave"));
  Tap("SummaryRelative");
  Tap("RelativeClose");
  Tap("SummaryExperience");
  Tap("ExperienceClose");
  EXPECT_TRUE(GlobalData::IsViewNpcHeroPanel) << "the person view is still open under the summary";
  Tap("SummaryClose");
  EXPECT_TRUE(GlobalData::IsViewNpcHeroPanel);
  // The flag is global, so the test lowers it again before showing the team's own list.
  GlobalData::IsViewNpcHeroPanel = false;

  // A member's summary has it again.
  Role().Display();
  OpenSummary(2);
  EXPECT_TRUE(Shown("SummaryLeave"));
}

}  // namespace
}  // namespace xh::testing_ui
