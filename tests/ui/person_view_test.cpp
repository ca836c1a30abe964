// The person view on the scene screen: the person card's buttons open the role tab on that person, which locks
// the tabs and hides what only the player's own people may do, and its close button ends the view.
#include "story/people/npc_object_panel.h"
#include "ui/frame/main_ctrl.h"
#include "ui/role/hero_panel.h"
#include "ui_fixture.h"

namespace xh::testing_ui {
namespace {

class PersonView : public UiFixture {
 protected:
  Main_HeroPanel& Role() { return static_cast<Main_HeroPanel&>(*MainCtrl::Instance->Panels[0]); }
  std::string Purse() { return engine->Find("Purse")->GetComponent<Text>()->text(); }
  /// Someone of the world outside the team, with a hero record.
  std::shared_ptr<NpcInfo> Stranger() {
    for (const auto& npc : NpcInfoListMg::GetAllNpcs())
      if (npc->Id != GlobalData::Data.Heros[0] && HeroInfoListMg::GetHeroInfo(npc->Id)) return npc;
    return nullptr;
  }
};

TEST_F(PersonView, TheCardOpensTheRoleTabOnThePersonAndItsCloseButtonEndsTheView) {
  Open("w1");
  const auto npc = Stranger();
  ASSERT_NE(npc, nullptr);
  npc->Gold = 12;
  PlayerNpc()->Gold = 340;
  NpcObjectPanel::Instance->Init(npc);

  NpcObjectPanel::Instance->OnClick_Knasp();
  Frame();
  EXPECT_TRUE(GlobalData::IsViewNpcHeroPanel);
  EXPECT_TRUE(Role().object().shown());
  ASSERT_NE(GlobalData::ClickedHeroInfo, nullptr);
  EXPECT_EQ(GlobalData::ClickedHeroInfo->Id, npc->Id);
  EXPECT_TRUE(Shown("SlotBar")) << "the bag tab";
  EXPECT_EQ(Purse(), "12");
  Role().ShowSkillPanel();
  EXPECT_FALSE(Shown("ForgetSkill"));
  Tap("BagTabBtn");
  EXPECT_FALSE(MainCtrl::Instance->Panels[1]->object().shown()) << "the tabs are locked";

  Tap("RoleClose");
  EXPECT_FALSE(GlobalData::IsViewNpcHeroPanel);
  EXPECT_FALSE(Role().object().shown());
  Tap("RoleTabBtn");
  EXPECT_TRUE(Role().object().shown()) << "the tabs switch again";
  Role().ShowKnapsackPanel();
  EXPECT_EQ(Purse(), "340") << "the team's purse, not the one of the person seen last";
  Role().ShowSkillPanel();
  EXPECT_TRUE(Shown("ForgetSkill")) << "the player's own skills can be forgotten";
}

}  // namespace
}  // namespace xh::testing_ui
