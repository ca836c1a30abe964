/*
 * Plays the smith's two modes: refining gives an unrefined piece its special attributes for gold
 * and materials, and re-forging rolls a refined piece again for stars. Display opens the first
 * mode and ReDisplay the second, each raising its own flag in GlobalData. While a piece is chosen
 * the workshop hides and the bag lists what suits the mode; the popup's choice brings the workshop
 * back with the piece. Confirming then pays and rolls, or refuses with a toast. The flags outlive
 * the panel's visibility, so each way of closing has to clear them.
 */
#include "bag_fixture.h"
#include "items/effects/item_effect_cover.h"

namespace xh::testing_ui {
namespace {

class WorkshopTest : public BagFixture {
 protected:
  /// The piece chosen as a player does: the choose button, the bag's gear tab, the entry, the popup's choice.
  void Choose(const std::string& name) {
    // Serves both modes: with the refining panel hidden, the re-forging button is taken. The
    // workshop must therefore be open in one of the modes before the call.
    TapObject(Workshop().Panel->shown() ? Workshop().ChooseEuiqmentBtn->object()
                                        : Workshop().ReChooseEuiqmentBtn->object());
    ASSERT_TRUE(Bag().object().shown());
    EXPECT_FALSE(Workshop().object().shown()) << "the workshop steps aside for the bag";
    // The bag does not open on the gear when choosing, so the tab has to be tapped before the
    // entry can be found.
    Tap("GearTab");
    TapEntry(name);
    ASSERT_TRUE(Popup().ChooseRefineBtn->object().shown());
    for (auto* b : {&Popup().SellBtn, &Popup().EquipmentBtn, &Popup().DontEquipBtn, &Popup().UseBtn})
      EXPECT_FALSE((*b)->object().shown()) << "the choice is the only button";
    TapObject(Popup().ChooseRefineBtn->object());
    EXPECT_FALSE(Bag().object().shown());
    ASSERT_TRUE(Workshop().object().shown());
  }
  static std::string RowCount(int row) { return Workshop().Matericals.at(row)->Child(1)->GetComponent<Text>()->text(); }
  static std::string RowName(int row) {
    return Workshop().Matericals.at(row)->Child(0)->Child(0)->GetComponent<Text>()->text();
  }
};

// Recipe of 布头巾 (20): 200 gold, 2 铁矿石 (19) and 2 兽皮 of id 86.
TEST_F(WorkshopTest, RefiningPaysTheRecipeRollsThePieceAndTakesItOffItsWearer) {
  // Exact arithmetic for the checks below: 300 - 200 leaves 100 gold, 2 - 2 ore removes the stack
  // so that the lookup gives null, and 3 - 2 hides leave 1.
  PlayerNpc()->Gold = 300;
  Add(19, 2);
  Add(86, 3);
  const auto cap = ItemAs<Equipment>(Add(20));
  const auto refined = ItemAs<Equipment>(Add(21));
  // Refined beforehand, so that the gear tab has a piece to leave out.
  Knapsack::SetEquipmentSpecial(*refined);
  Knapsack::OnEquipment(*PlayerHero(), *cap);
  Add(1, 2);

  Workshop().Display();
  Frame();
  EXPECT_TRUE(GlobalData::IsEquipmentRefinePanel);
  Tap("RefinePick");
  EXPECT_EQ(Listed(), "") << "no stackable kind is offered to the smith";
  Tap("GearTab");
  EXPECT_EQ(Listed(), "布头巾;") << "a refined piece is not refined again";
  Tap("BagClose");
  EXPECT_TRUE(Workshop().object().shown()) << "closing the bag hands back to the workshop";
  EXPECT_TRUE(GlobalData::IsEquipmentRefinePanel);

  Choose("布头巾");
  EXPECT_EQ(Workshop().ChoosedEquipment->text(), "布头巾");
  EXPECT_EQ(Workshop().Spend->text(), "200");
  EXPECT_EQ(RowName(0), "铁矿石");
  // The text is the count held, then the count needed; green marks enough, and a row that falls
  // short is white.
  EXPECT_EQ(RowCount(0), "<color=green>2/2</color>");
  EXPECT_EQ(RowCount(1), "<color=green>3/2</color>");
  EXPECT_FALSE(Workshop().Matericals[2]->shown());

  Tap("RefineOk");
  EXPECT_EQ(PlayerNpc()->Gold, 100);
  EXPECT_EQ(Knapsack::GetItemFromHero(*PlayerHero(), 19), nullptr);
  EXPECT_EQ(Knapsack::GetItemFromHero(*PlayerHero(), 86)->Num, 1);
  EXPECT_FALSE(cap->SpecialAttr.empty());
  // A '-' stands for an undrawn range such as 5-10. The ops a- and p- hold the same sign, so this
  // check suits only a piece whose template uses neither.
  EXPECT_EQ(cap->SpecialAttr.find('-'), std::string::npos) << "rolled values, not the template's ranges";
  EXPECT_TRUE(PlayerHero()->Equipment->empty()) << "the worn copy would keep the old attributes";
  // The choice is dropped after refining, as the piece no longer qualifies; re-forging keeps its
  // choice because the piece can be rolled again.
  EXPECT_EQ(Workshop().ChoosedEquipment->text(), "选择");
  EXPECT_EQ(Toasts().back(), "成功");
}

TEST_F(WorkshopTest, ARefusedRefineOrReforgeTakesNothingAndKeepsThePanelOpen) {
  struct Case {
    const char* what;
    bool reforge;
    int64_t gold, star;
    int ore;            // 铁矿石 in the bag; the recipe wants 2
    const char* piece;  // chosen through the bag, or none
    const char* toast;
  };
  // The shortages are by a single unit: 199 gold against 200, 1 ore against 2, 4 stars against 5.
  // The other means suffice, so the toast names the one condition under test.
  const Case cases[] = {
      {"nothing chosen", false, 1000, 0, 2, nullptr, "未选装备"},
      {"gold short by one", false, 199, 0, 2, "布头巾", "钱不够"},
      {"one ore short", false, 1000, 0, 1, "布头巾", "材料不够"},
      {"nothing chosen to re-forge", true, 0, 10, 0, nullptr, "未选装备"},
      {"a legendary piece wants five stars", true, 0, 4, 0, "紫金冠", "星星不够"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    *PlayerHero()->ItemArray = {};
    PlayerNpc()->Gold = c.gold;
    GlobalData::Data.Star = c.star;
    if (c.ore) Add(19, c.ore);
    Add(86, 2);
    // Both pieces are in the bag in each case: the plain 20 is what refining offers, the refined
    // 24 what re-forging offers.
    Add(20);
    Knapsack::SetEquipmentSpecial(*ItemAs<Equipment>(Add(24)));
    if (c.reforge) {
      Workshop().ReDisplay();
    } else {
      Workshop().Display();
    }
    Frame();
    if (c.piece) Choose(c.piece);
    if (c.reforge && c.piece) {
      EXPECT_EQ(Workshop().ReSpend->text(), "5");
    }
    if (!c.reforge && c.ore == 1) {
      EXPECT_EQ(RowCount(0), "<color=white>1/2</color>");
    }
    // Taken after the choice and right before the confirming tap, so the comparison covers that
    // tap alone.
    const std::string before = Purse();
    Tap(c.reforge ? "ReforgeOk" : "RefineOk");
    EXPECT_EQ(Purse(), before);
    EXPECT_EQ(Toasts().back(), c.toast);
    EXPECT_TRUE(Workshop().object().shown());
    EXPECT_EQ((c.reforge ? Workshop().ReChoosedEquipment : Workshop().ChoosedEquipment)->text(),
              c.piece ? c.piece : "选择")
        << "a refusal keeps the choice";
    // Closing through the panel's own cancel button clears the mode flag, so the next case starts
    // in its own mode.
    Tap(c.reforge ? "ReforgeCancel" : "RefineCancel");
  }
}

TEST_F(WorkshopTest, ReforgingRollsARefinedPieceAgainForItsStarsAndKeepsTheChoice) {
  // One re-forge costs 5: 7 - 5 leaves 2, too few for the second tap.
  GlobalData::Data.Star = 7;
  const auto crown = ItemAs<Equipment>(Add(24));
  Knapsack::SetEquipmentSpecial(*crown);
  const auto plain = ItemAs<Equipment>(Add(20));
  const auto member = JoinSomebody();
  ASSERT_TRUE(member);
  // Worn by the member and not by the player's hero, so the piece has to be taken off whoever
  // wears it.
  Knapsack::OnEquipment(*member, *crown);

  Workshop().ReDisplay();
  Frame();
  EXPECT_TRUE(GlobalData::IsEquipmentRefreshPanel);
  Tap("ReforgePick");
  Tap("GearTab");
  EXPECT_EQ(Listed(), "紫金冠;") << "only refined pieces are re-forged";
  Tap("BagClose");
  Choose("紫金冠");
  const std::string described = Workshop().F_Content->text();
  EXPECT_FALSE(described.empty());

  Tap("ReforgeOk");
  EXPECT_EQ(GlobalData::Data.Star, 2);
  EXPECT_FALSE(crown->SpecialAttr.empty());
  // The new text is compared with what the piece now holds, not with the old text, since a roll
  // may draw the same values again.
  EXPECT_EQ(Workshop().S_Content->text(), ItemEffectCover::EquipmentSpecialAttr(crown->SpecialAttr));
  EXPECT_TRUE(member->Equipment->empty());
  EXPECT_EQ(Workshop().ReChoosedEquipment->text(), "紫金冠");
  Tap("ReforgeOk");
  EXPECT_EQ(Toasts().back(), "星星不够") << "the same piece again, now for too few stars";
  EXPECT_EQ(GlobalData::Data.Star, 2);

  // A piece never refined, handed over by other means, is refused before anything is paid.
  GlobalData::Data.Star = 7;
  // Handed over directly because the bag does not list an unrefined piece in this mode. With 7
  // stars in hand, the refusal can't come from the price.
  Workshop().ChooseEquipment(plain);
  Tap("ReforgeOk");
  EXPECT_EQ(Toasts().back(), "重铸前先精炼");
  EXPECT_EQ(GlobalData::Data.Star, 7);
  EXPECT_TRUE(plain->SpecialAttr.empty());
}

TEST_F(WorkshopTest, TheModeFlagsAreClearedHoweverTheWorkshopCloses) {
  const auto flags = [] { return GlobalData::IsEquipmentRefinePanel || GlobalData::IsEquipmentRefreshPanel; };
  Add(20);
  Workshop().Display();
  Frame();
  Tap("RefineCancel");
  EXPECT_FALSE(flags());
  EXPECT_FALSE(Workshop().object().shown());

  Workshop().ReDisplay();
  Frame();
  Tap("ReforgeCancel");
  EXPECT_FALSE(flags());

  // Leaving the screen while the bag chooses for the workshop.
  Workshop().Display();
  Frame();
  Tap("RefinePick");
  // The workshop is hidden at this point, but the flag must stay up because the bag is still
  // choosing for it.
  EXPECT_TRUE(flags());
  Tap("MapTabBtn");
  EXPECT_TRUE(Bag().object().shown()) << "the tab bar stays while the workshop chooses";
  Open("w1");
  EXPECT_FALSE(flags());
  ASSERT_TRUE(EquipmentMakePanel::Instance);
  OpenBag(&Main_KnapsackPanel::EquipmentBtn);
  EXPECT_EQ(Listed(), "布头巾;");
}

}  // namespace
}  // namespace xh::testing_ui
