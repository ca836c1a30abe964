/*
 * Checks how a player character is made and how an heir takes over after a death. The name and
 * footprint rules are called as plain functions; creation goes through the origin form on "w1",
 * and succession through HeritPanel. A death comes from NpcManager::Die or from turning the month,
 * the panel then offers the team's living members or a random person, and HeritOk hands everything
 * over. The player character is the first id in GlobalData::Data.Heros, so after the confirm
 * PlayerNpc and PlayerHero give the heir, and the tests keep their own pointers to the dead.
 */
#include "ui/creation/lineage.h"
#include "battle/grid/blank_fight.h"
#include "core/rules/balance.h"
#include "items/knapsack.h"
#include "platform/widgets/input_field.h"
#include "ui/creation/origin_panel.h"
#include "ui/creation/people_list_panel.h"
#include "ui_fixture.h"

namespace xh::testing_ui {
namespace {

// The rule is wider than its name: "é", a full-width letter and "林·" pass as well. What gets
// refused here is the empty name and a name with an ASCII letter, digit or space anywhere in it,
// so "林a" fails although it starts well.
TEST(Lineage, NamesMustBeChineseAndNotEmpty) {
  const struct {
    const char* name;
    bool fit;
  } cases[] = {{"林", true},   {"欧阳", true}, {"é", true},    {"Ａ", true},  {"", false},
               {"林a", false}, {"7", false},   {" 林", false}, {"林·", true}, {"Lin", false}};
  for (const auto& c : cases) EXPECT_EQ(lineage::IsChineseName(c.name), c.fit) << c.name;
}

// Cells are numbered so that neighbours differ by 1 in one direction and by 6 in the other. The 2
// by 2 footprint is therefore 14, 15, 20, 21, and the two footprints of two cells are 20, 21 and
// 14, 20. Cell 20 belongs to all four.
TEST(Lineage, EachFootprintHasItsDefaultCells) {
  const struct {
    HeroAreaType kind;
    std::vector<int> cells;
  } cases[] = {{HeroAreaType::x4, {14, 15, 20, 21}},
               {HeroAreaType::x1, {20}},
               {HeroAreaType::x2_1, {20, 21}},
               {HeroAreaType::x2_2, {14, 20}}};
  for (const auto& c : cases) EXPECT_EQ(DefaultFootprint(c.kind), c.cells) << static_cast<int>(c.kind);
  // A value outside the enum throws; it does not yield an empty footprint that would put a hero on
  // no cell.
  EXPECT_THROW(DefaultFootprint(static_cast<HeroAreaType>(7)), std::invalid_argument);
}

// Opens the origin form directly over the scene. The word given to Display is the story told after
// the confirm, which the tests read from stories.
class CreationTest : public UiFixture {
 protected:
  void SetUp() override {
    UiFixture::SetUp();
    Open("w1");
    OriginPanel::Instance->Display("出生");
  }
  OriginPanel& Form() { return *OriginPanel::Instance; }
  // The two boxes make up the full name in this order: "林" and "青" give "林青".
  void Name(const char* xing, const char* ming) {
    Form().xing->SetText(xing);
    Form().ming->SetText(ming);
  }
};

TEST_F(CreationTest, ANameThatIsNotChineseIsRefusedAndTheFormStays) {
  const size_t people = NpcInfoListMg::GetAllNpcs().size();
  // Each box is checked by itself, so a good half does not make up for an empty or unfit one.
  const std::pair<const char*, const char*> names[] = {{"林", ""}, {"", "青"}, {"林", "Q"}, {"1", "青"}};
  for (auto [xing, ming] : names) {
    Name(xing, ming);
    Tap("OriginOk");
    EXPECT_EQ(Toasts().back(), "名字请输入汉字") << xing << ming;
  }
  EXPECT_TRUE(Shown("OriginForm"));
  // A refusal has to come before anything is made: no person is added and no story starts.
  EXPECT_EQ(NpcInfoListMg::GetAllNpcs().size(), people);
  EXPECT_TRUE(stories.empty());
}

TEST_F(CreationTest, TheConfirmMakesASixteenYearOldAndThenTheWorld) {
  EXPECT_EQ(engine->Find("Race2")->Child(0)->GetComponent<Text>()->text(), "草木族") << "race 2 from the table";
  Tap("Female");
  Tap("Race3");
  Tap("Bad");
  Tap("RandomName");
  // The random name just has to be there. It is then overwritten, so that the full name can be
  // compared below.
  EXPECT_FALSE(Form().xing->text().empty());
  Name("林", "青");
  // Given a value so that the 0 expected after the confirm shows a change.
  GlobalData::Data.Star = 40;
  Tap("OriginOk");

  ASSERT_EQ(GlobalData::Data.Heros.size(), 1u);
  const auto npc = PlayerNpc();
  EXPECT_EQ(npc->FullName(), "林青");
  EXPECT_EQ(npc->Age, 16);
  EXPECT_EQ(npc->Sex, 1);
  EXPECT_EQ(npc->Race, 1);
  EXPECT_EQ(npc->Character, -1);
  EXPECT_EQ(npc->Fate, 0);
  const auto hero = PlayerHero();
  EXPECT_EQ(hero->Level, 1);
  EXPECT_EQ(hero->Position.AreaType, HeroAreaType::x1);
  EXPECT_EQ(hero->Position.BlankIndex, std::vector<int>{20});
  EXPECT_TRUE(hero->InTeam);
  EXPECT_EQ(GlobalData::Data.Star, 0);
  // The new world may give id 2 to somebody else, so finding a person there is no failure unless
  // the old name is still on them.
  EXPECT_FALSE(NpcInfoListMg::GetNpcInfo(2) && NpcInfoListMg::GetNpcInfo(2)->FullName() == "王守田")
      << "the quick start's people are gone";
  EXPECT_GE(NpcInfoListMg::GetAllNpcs().size(), 151u) << "the world's people were made after the player character";
  EXPECT_FALSE(Shown("OriginForm"));
  EXPECT_EQ(stories, std::vector<std::string>{"出生"});
  EXPECT_EQ(Toasts().back(), "创建成功");
}

class SuccessionTest : public UiFixture {
 protected:
  void SetUp() override {
    UiFixture::SetUp();
    Open("Main");
    // The quick start's player character (1) with three team members; member 4 dies first.
    GlobalData::Data.Heros = {1, 3, 4, 7};
    // Kept because PlayerNpc() gives the heir once the succession is confirmed.
    player = PlayerNpc();
  }
  NpcManager& Sim() { return *NpcManager::Instance; }
  HeritPanel& Panel() { return *HeritPanel::Instance; }
  // Adds up all the entries with this id, since one kind of item may lie in the bag in several
  // stacks.
  static int Count(const HeroInfo& hero, int id) {
    int n = 0;
    for (const auto& item : hero.ItemArray->Items)
      if (item->Id == id) n += item->Num;
    return n;
  }
  std::vector<std::string> Entries() {
    std::vector<std::string> out;
    for (auto& e : engine->Find("HeirList")->Child(0)->children())
      if (!e->Destroyed()) out.push_back(e->name());
    return out;
  }
  std::shared_ptr<NpcInfo> player;
};

TEST_F(SuccessionTest, TheDeadLeaveAWishCoinForEveryTenLevels) {
  // Integer division by ten: level 9 gives 0 coins and level 25 gives 2. The message comes even
  // for 0.
  const struct { int level, coins; } cases[] = {{9, 0}, {25, 2}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.level);
    PlayerHero()->Level = c.level;
    Panel().Display();
    EXPECT_EQ(Count(*PlayerHero(), lineage::kWishCoinId), c.coins);
    EXPECT_EQ(Toasts().back(), "获得" + std::to_string(c.coins) + "个许愿币");
    // Empties the bag so that the next case counts its own coins and no others.
    PlayerHero()->ItemArray->Items.clear();
  }
}

TEST_F(SuccessionTest, TheHeirTakesTheBagSkillsAndGoldAndStandsAlone) {
  // Member 4 dies before the player character, so the list made at the second death must already
  // leave them out.
  Sim().Die(*NpcInfoListMg::GetNpcInfo(4));
  Sim().Die(*player);
  ASSERT_TRUE(Shown("HeritView"));
  Frame();
  EXPECT_EQ(Entries(), (std::vector<std::string>{"3", "7"})) << "the living members, in team order";

  const auto dead = PlayerHero();
  // The bag and the skills are held from before the confirm, to see that the heir gets these very
  // objects and the dead a different, empty bag.
  const auto bag = dead->ItemArray;
  const auto skills = dead->Skills;
  player->Gold = 777;
  const auto heirNpc = NpcInfoListMg::GetNpcInfo(7);
  const auto heir = HeroInfoListMg::GetHeroInfo(7);
  // The heir has gold and a weapon of their own, to show that both are replaced and not added to:
  // 777 is expected, not 782, and an empty weapon list.
  heirNpc->Gold = 5;
  heir->Weapon->push_back({});
  heir->Position.AreaType = HeroAreaType::x2_2;
  // Leaves an approach waiting in the queue, which the confirm has to clear.
  Sim().npcHeroRelativeActionMg.AddRelationMg(*heirNpc, "亲近");
  // Dressed after the death, as the role tab behind the panel can: the pieces go with the bag.
  Knapsack::AddItem(*dead, 42, 1, -1);
  Knapsack::AddItem(*dead, 22, 1, -1);
  // The last entry is the piece just added.
  Knapsack::OnWeapon(*dead, *dead->ItemArray->weapons.back());
  Knapsack::OnEquipment(*dead, *dead->ItemArray->equipments.back());
  TapIn(engine->Find("HeirList"), "7");
  EXPECT_EQ(Panel().Name->text(), heirNpc->FullName());
  EXPECT_EQ(Panel().Pot->text(), "队伍中");
  EXPECT_TRUE(Shown("PersonFace"));

  Tap("HeritOk");
  // From 1, 3, 4, 7 both of the dead are gone and the heir has moved to the front, which makes 7
  // the player character.
  EXPECT_EQ(GlobalData::Data.Heros, (std::vector<int>{7, 3}));
  EXPECT_EQ(heir->ItemArray, bag);
  EXPECT_EQ(heir->Skills, skills);
  EXPECT_TRUE(heir->Weapon->empty());
  EXPECT_EQ(heirNpc->Gold, 777);
  EXPECT_EQ(player->Gold, 0);
  EXPECT_NE(dead->ItemArray, bag);
  EXPECT_TRUE(dead->ItemArray->Items.empty() && dead->ItemArray->weapons.empty());
  EXPECT_TRUE(dead->Weapon->empty() && dead->Equipment->empty()) << "nothing stays worn from the bag the heir took";
  // The default cells of the x2_2 footprint set above: the heir keeps their own shape and is
  // placed afresh.
  EXPECT_EQ(heir->Position.BlankIndex, (std::vector<int>{14, 20}));
  EXPECT_TRUE(heir->InTeam);
  EXPECT_FALSE(HeroInfoListMg::GetHeroInfo(3)->InTeam) << "the heir stands alone in the line-up";
  EXPECT_TRUE(Sim().npcHeroRelativeActionMg.IsOver()) << "the approaches meant for the dead are dropped";
  // Member 4 is dead too, but the player character alone is entered here.
  EXPECT_EQ(GlobalData::Data.DieRoles, std::vector<int>{1});
  Frame();
  EXPECT_EQ(SceneJump::Instance().GetCurrScene(), "Main");
}

TEST_F(SuccessionTest, AnHeirWhoDiedSinceTheListWasMadeIsRefused) {
  Sim().Die(*player);
  Frame();
  TapIn(engine->Find("HeirList"), "3");
  // The heir was alive when picked, so the confirm has to check again. A refusal changes nothing:
  // the dead stay first in the team and the panel stays open for another choice.
  Sim().Die(*NpcInfoListMg::GetNpcInfo(3));
  Tap("HeritOk");
  const auto toasts = Toasts();
  EXPECT_NE(std::find(toasts.begin(), toasts.end(), "此人已经故去，无法继承"), toasts.end());
  EXPECT_EQ(GlobalData::Data.Heros.front(), 1);
  EXPECT_TRUE(Shown("HeritView"));
}

TEST_F(SuccessionTest, TheRandomHeirWalksTheLivingAndMakesSomeoneWhenNobodyFits) {
  // With nobody else in the team, the heir has to come from the rest of the world.
  GlobalData::Data.Heros = {1};
  PlayerHero()->Level = 3;
  Sim().Die(*player);
  // The quick start's people in registry order: 2 (58), 3 (22), 4 (30), 5 (26), 6 (40), 7 (20), 8 (24).
  std::vector<int> shown;
  for (int i = 0; i < 6; ++i) {
    Panel().OnClick_RandomHerit();
    shown.push_back(Panel().CurrNpc ? Panel().CurrNpc->Id : 0);
  }
  // 2 and 6 are passed over for their ages, 58 and 40, while 30 still fits. Five people fit, so
  // the sixth call starts again at 3.
  EXPECT_EQ(shown, (std::vector<int>{3, 4, 5, 7, 8, 3}));

  // Now nobody fits: these five are one year over the 30 that was accepted above, 6 is still 40,
  // and 2 is young enough but has level 4 against the dead one's 3.
  for (int id : {3, 4, 5, 7, 8}) NpcInfoListMg::GetNpcInfo(id)->Age = 31;
  HeroInfoListMg::GetHeroInfo(2)->Level = 4;
  NpcInfoListMg::GetNpcInfo(2)->Age = 20;
  Panel().Display();
  Panel().OnClick_RandomHerit();
  EXPECT_FALSE(Panel().CurrNpc) << "the first walk reaches the end and finds nobody";
  const size_t people = NpcInfoListMg::GetAllNpcs().size();
  // Having found nobody, the next call makes a person aged 16 with the dead one's level, 3.
  Panel().OnClick_RandomHerit();
  ASSERT_TRUE(Panel().CurrNpc);
  EXPECT_EQ(NpcInfoListMg::GetAllNpcs().size(), people + 1);
  const auto filler = Panel().CurrNpc;
  EXPECT_EQ(filler->Age, 16);
  EXPECT_NE(filler->FullName(), "姓名");
  EXPECT_EQ(HeroInfoListMg::GetHeroInfo(filler->Id)->Level, 3);
  EXPECT_EQ(HeroInfoListMg::GetHeroInfo(filler->Id)->Name, filler->FullName());
  EXPECT_EQ(Panel().Name->text(), filler->FullName());
}

// A player character who dies of old age when the month turns is offered the succession on either screen, and
// the confirmed heir carries on with what the dead one had.
class DeathAtTheMonthTest : public UiFixture, public ::testing::WithParamInterface<const char*> {};

// Runs once for each screen, and on both the game goes on in "Main".
TEST_P(DeathAtTheMonthTest, TheHeirCarriesOn) {
  Open(GetParam());
  const auto old = PlayerNpc();
  // At the age limit already, so the birthday passed by the turn of the month is the one that
  // kills.
  old->Age = old->MaxAge;
  old->Birthday = "0:2";
  // Bag, skills and gold are read before the death, as the values the heir must end up with.
  const auto bag = PlayerHero()->ItemArray;
  const auto skills = PlayerHero()->Skills;
  const int64_t gold = old->Gold;
  Tap("NextMonthBtn");
  ASSERT_TRUE(old->Die);
  ASSERT_TRUE(Shown("HeritView"));
  Frame(90);  // the month's fade lifts
  Tap("RandomHeir");
  ASSERT_TRUE(HeritPanel::Instance->CurrNpc);
  Tap("HeritOk");
  Frame(2);
  EXPECT_EQ(SceneJump::Instance().GetCurrScene(), "Main");
  const auto heir = PlayerNpc();
  EXPECT_NE(heir->Id, old->Id);
  EXPECT_FALSE(heir->Die);
  EXPECT_EQ(PlayerHero()->ItemArray, bag);
  EXPECT_EQ(PlayerHero()->Skills, skills);
  EXPECT_EQ(heir->Gold, gold);
  EXPECT_FALSE(Shown("HeritView"));
}

INSTANTIATE_TEST_SUITE_P(OnEachScreen, DeathAtTheMonthTest, ::testing::Values("Main", "w1"));

// The yearly cull keeps each fate's youngest: with a full sect of younger people the player character is struck
// at the turn of the year, and an heir carries on.
TEST_F(UiFixture, TheYearlyCullLeavesAnHeir) {
  Open("w1");
  const auto old = PlayerNpc();
  old->Age = 60;
  // One more than the fate keeps, all of them 20 against 60, so the player character cannot be
  // among the youngest.
  for (int i = 0; i < EnvironmentSetting::Fate_maxPeople + 1; ++i)
    NpcManager::Instance->CreateNpcSpecify("赵", "甲", 20, 0, 1, 0, old->Fate, 0, {});
  // The twelfth month, so that the next turn also ends the year and brings the cull.
  GlobalData::Data.DataTime = "1:12";
  GlobalData::Data.ActionValue = 1;
  const int64_t gold = old->Gold;
  Tap("NextMonthBtn");
  ASSERT_TRUE(old->Die);
  ASSERT_TRUE(Shown("HeritView"));
  Frame(90);
  Tap("RandomHeir");
  ASSERT_TRUE(HeritPanel::Instance->CurrNpc);
  Tap("HeritOk");
  Frame(2);
  EXPECT_EQ(SceneJump::Instance().GetCurrScene(), "Main");
  EXPECT_FALSE(PlayerNpc()->Die);
  EXPECT_EQ(PlayerNpc()->Gold, gold);
}

}  // namespace
}  // namespace xh::testing_ui
