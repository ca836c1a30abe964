/*
 * Plays the bag screen by taps and checks both what it shows and what it changes in the hero's
 * bag, gold and level. A test fills the bag with Add first, opens the screen with OpenBag, and
 * taps an entry to bring up the popup. From there the sell button leads to a confirmation with a
 * slider, and the use button to a picker of team members. Sales and uses write to the same hero
 * and purse that the expectations read afterwards.
 */
#include "bag_fixture.h"

namespace xh::testing_ui {
namespace {

using Bag_ = Main_KnapsackPanel;

class BagTest : public BagFixture {
 protected:
  /// From the shown popup, through the sell confirmation at a slider position, to the sale.
  void SellAt(float slider) {
    TapObject(Popup().SellBtn->object());
    // A failed ASSERT leaves just this helper, and the calling test runs on, so callers still
    // check the result of the sale themselves.
    ASSERT_TRUE(Bag().ForSellPanl->shown());
    Bag().scrollbar_Num->SetNormalizedValue(slider);
    Frame();
    TapObject(Bag().Sell->object());
  }
};

TEST_F(BagTest, TheTabsListTheirKindsInBagOrderWithCountsAndTheWornMarker) {
  Add(19, 3);
  Add(58, 1);
  Add(1, 2);
  Add(92, 1);
  Add(25);
  const auto sword = Add(40);
  Add(7);
  // Worn before the bag opens, so the first gear cell carries the marker that the later tabs must
  // clear when they reuse that cell. Piece 40 is added after 25 yet listed first, which shows that
  // the list is not in plain order of adding.
  Knapsack::OnWeapon(*PlayerHero(), *ItemAs<Weapon>(sword));

  OpenBag();
  EXPECT_EQ(Listed(), "铁矿石;精铁;") << "the bag opens on the materials";
  EXPECT_EQ(Bag().CurrTypePanel, ItemType::Material);
  Tap("GearTab");
  EXPECT_EQ(Listed(), "木剑;竹杖;粗布短打;") << "weapons before equipment";
  Object& cells = Cells();
  EXPECT_TRUE(cells.Child(0)->GetComponent<Main_ItemBtn>()->IsSigned());
  EXPECT_FALSE(cells.Child(1)->GetComponent<Main_ItemBtn>()->IsSigned());
  Tap("ConsumableTab");
  EXPECT_EQ(Listed(), "芝麻烧饼;");
  EXPECT_TRUE(cells.Child(0)->GetComponent<Main_ItemBtn>()->Num->object().shown());
  EXPECT_FALSE(cells.Child(0)->GetComponent<Main_ItemBtn>()->IsSigned()) << "the cell of the worn sword is reused";
  TapObject(*cells.Child(0));
  EXPECT_EQ(Popup().Name->text(), "芝麻烧饼") << "a reused cell opens its new entry";
  Tap("ItemClose");
  Tap("OtherTab");
  EXPECT_EQ(Listed(), "欠条;");
  EXPECT_FALSE(cells.Child(0)->GetComponent<Main_ItemBtn>()->Num->object().shown()) << "a count of 1 is not shown";
}

// The popup and the sale confirmation wait for an answer: the bottom bar beneath them takes no tap meanwhile.
TEST_F(BagTest, TheBagsDialogsHoldTheBottomBarUntilTheyClose) {
  Add(1, 2);
  OpenBag(&Bag_::ConsumableBtn);
  TapEntry("芝麻烧饼");
  // Both bar buttons would leave a trace if a tap got through: the date for the month button, the
  // current panel for the role tab.
  const std::string date = GlobalData::Data.DataTime;
  // Step 0 taps the bar under the popup and ends by opening the confirmation; step 1 repeats the
  // taps with the confirmation in front.
  for (int step = 0; step < 2; ++step) {
    SCOPED_TRACE(step == 0 ? "popup" : "sale confirmation");
    Tap("NextMonthBtn");
    Tap("RoleTabBtn");
    EXPECT_EQ(GlobalData::Data.DataTime, date);
    EXPECT_EQ(GlobalData::CurrPanel, PanelKind::Knapsack);
    TapObject(Popup().SellBtn->object());
    ASSERT_TRUE(Bag().ForSellPanl->shown());
  }
}

TEST_F(BagTest, ASalePaysTheCountTimesThePriceAndAShortCountSellsNothing) {
  struct Case {
    const char* what;
    int id, num;
    // A pointer to member, so that each case opens the bag on the tab that lists its item.
    Handle<Button> Bag_::*tab;
    float slider;
    int64_t gold;
    int left;  // in the first stack of the id, 0 when it is gone
  };
  // Gold is the count sold times the unit price. 2,000,000 pieces at 2,000 make 4,000,000,000,
  // above the int limit of 2,147,483,647. 0.55 of 10 is 5.5, cut down to 5 pieces at 10 gold each,
  // so 50 is paid and 5 stay.
  const Case cases[] = {
      {"the product passes the 32-bit range", 83, 2'000'000, &Bag_::OtherBtn, 1.0f, 4'000'000'000, 0},
      {"a stack of 10 at 0.55 sells 5", 19, 10, &Bag_::MatericalBtn, 0.55f, 50, 5},
      {"the slider at 0 sells nothing", 1, 4, &Bag_::ConsumableBtn, 0.0f, 0, 4},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    *PlayerHero()->ItemArray = {};
    // The cases share one hero, so bag and purse start empty each time; otherwise the gold of the
    // case before would add up.
    PlayerNpc()->Gold = 0;
    const auto entry = Add(c.id, c.num);
    OpenBag(c.tab);
    TapEntry(entry->Name);
    ASSERT_TRUE(Popup().Panel->shown());
    SellAt(c.slider);
    EXPECT_EQ(PlayerNpc()->Gold, c.gold);
    EXPECT_EQ(Bag().Gold->text(), std::to_string(c.gold));
    EXPECT_EQ(c.left == 0 ? "" : entry->Name + ";", Listed());
    if (c.left) {
      EXPECT_EQ(entry->Num, c.left);
    }
    // Both dialogs close after a sale of nothing too, which is why a further attempt has to begin
    // at the entry again.
    EXPECT_FALSE(Popup().Panel->shown());
    EXPECT_FALSE(Bag().ForSellPanl->shown());
    Tap("BagClose");
  }
}

TEST_F(BagTest, AWornPieceSellsOnlyWholeAndLeavesItsWearer) {
  const auto sword = Add(40);
  Knapsack::OnWeapon(*PlayerHero(), *ItemAs<Weapon>(sword));
  OpenBag(&Bag_::EquipmentBtn);
  TapEntry("木剑");
  EXPECT_TRUE(Popup().BeEquipment->object().shown());
  EXPECT_EQ(Popup().BeEquipment->text(), "已装备-" + PlayerHero()->Name);
  EXPECT_TRUE(Popup().SellBtn->object().shown()) << "a worn piece is offered for sale";

  const std::string before = Purse();
  // 0.9 of one piece is cut down to 0, so the sword stays in the bag and on its wearer.
  SellAt(0.9f);
  EXPECT_EQ(Purse(), before) << "short of the far right a single piece counts 0";
  TapEntry("木剑");
  SellAt(1.0f);
  EXPECT_EQ(PlayerNpc()->Gold, 400);
  EXPECT_TRUE(PlayerHero()->ItemArray->weapons.empty());
  // The weapon slot is checked apart from the bag list: a sold sword left in the slot would still
  // be worn.
  EXPECT_TRUE(PlayerHero()->Weapon->empty());
}

TEST_F(BagTest, AConsumableIsUsedOnTheMemberChosenInThePicker) {
  const auto member = JoinSomebody();
  ASSERT_TRUE(member);
  // The level decides the price in books: from 2 to 3 takes two, so 3 - 2 leaves the 1 shown in
  // the popup. Set back to 1 later, the member needs one book, which uses up the stack.
  member->Level = 2;
  const int own_level = PlayerHero()->Level;
  Add(16, 3);
  OpenBag(&Bag_::ConsumableBtn);
  TapEntry("修炼心得");
  ASSERT_TRUE(Popup().UseBtn->object().shown());
  TapObject(Popup().UseBtn->object());
  ChoseUserPanel& picker = *Popup().ChoseUserPanel;
  ASSERT_TRUE(picker.Panel->shown());
  // Row 0 is the player's hero and row 1 the member who joined. In a row, child 0 holds the name
  // and child 1 is the mark of the choice.
  ASSERT_EQ(picker.herosObj.size(), 2u);
  EXPECT_EQ(picker.herosObj[1]->Child(0)->GetComponent<Text>()->text(), member->Name);

  TapObject(picker.ExcuteBtn->object());
  EXPECT_TRUE(picker.Panel->shown()) << "nothing is chosen yet";
  EXPECT_EQ(member->Level, 2);

  TapObject(*picker.herosObj[1]);
  EXPECT_TRUE(picker.herosObj[1]->Child(1)->shown());
  TapObject(picker.ExcuteBtn->object());
  EXPECT_FALSE(picker.Panel->shown());
  EXPECT_EQ(member->Level, 3) << "two books take level 2 to 3";
  EXPECT_EQ(PlayerHero()->Level, own_level);
  EXPECT_TRUE(Popup().Panel->shown());
  EXPECT_EQ(Popup().Num->text(), "1");

  // The picker opens again with nobody chosen; the last book closes the popup.
  member->Level = 1;
  TapObject(Popup().UseBtn->object());
  EXPECT_FALSE(picker.herosObj[1]->Child(1)->shown());
  TapObject(*picker.herosObj[1]);
  TapObject(picker.ExcuteBtn->object());
  EXPECT_EQ(member->Level, 2);
  EXPECT_FALSE(Popup().Panel->shown());
  EXPECT_EQ(Listed(), "");
}

}  // namespace
}  // namespace xh::testing_ui
