// A duel with a person of the shipped world, on the real battle and scene screens: the battle opens over the
// scene, and once it is won and its result panel tapped, the scene screen comes back and settles the duel.
#include "battle/fight/fight_manager.h"
#include "story/people/npc_object_panel.h"
#include "ui_fixture.h"

namespace xh::testing_ui {
namespace {

class DuelReturn : public UiFixture {
 protected:
  static int Books() {
    int n = 0;
    for (const auto& c : PlayerHero()->ItemArray->consumables)
      if (c->Id == 16) n += c->Num;
    return n;
  }
};

TEST_F(DuelReturn, AWonSparComesBackToTheSceneScreenWithItsBooks) {
  Open("w1");
  std::shared_ptr<NpcInfo> partner;
  for (const auto& p : NpcInfoListMg::GetAllNpcs())
    if (p->Id != PlayerNpc()->Id && HeroInfoListMg::GetHeroInfo(p->Id)) {
      partner = p;
      break;
    }
  ASSERT_TRUE(partner);
  HeroInfoListMg::GetHeroInfo(partner->Id)->Level = 12;
  GlobalData::Battle_Npc = partner;
  GlobalData::Battle_NpcAction = "切磋";
  const int before = Books();
  engine->LoadScreen("Fight", true);
  Frame(3);
  ASSERT_TRUE(FightManager::Instance);
  FightManager::Instance->FightWin();
  Frame(90);
  FightManager::Instance->OnClick_overPanel();
  Frame(3);

  EXPECT_FALSE(FightManager::Instance);
  const NpcObjectPanel& panel = *NpcObjectPanel::Instance;
  EXPECT_EQ(panel.CurrDialogue, &panel.DialogueList.at("切磋成功"));
  EXPECT_EQ(panel.NpcInfo, partner);
  EXPECT_EQ(Books() - before, 12 / 5);
  EXPECT_EQ(GlobalData::Battle_Npc, nullptr);
}

}  // namespace
}  // namespace xh::testing_ui
