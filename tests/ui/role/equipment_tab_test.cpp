/*
 * Checks that the equipment tab, its item popup and the heroes' worn pieces stay in step. A test
 * fills the shared bag and calls Show; tapping a slot then lists the bag's pieces for it, tapping
 * an entry opens the popup, and the popup's buttons put the piece on or take it off. After each
 * change the slot labels and the list are read again without reopening the tab. What is worn is
 * held in each hero's Weapon and Equipment lists, while the pieces themselves stay in the bag,
 * which is why one member's piece shows up for another.
 */
#include "ui/role/equipment_tab.h"
#include "core/rules/attributes.h"
#include "items/panels/bag_fixture.h"

namespace xh::testing_ui {
namespace {

// The equipment tab on a screen of its own, opened as the role panel opens it: the selected hero in
// GlobalData::ClickedHeroInfo, the role panel as the current tab, then Display with that hero.
class EquipmentTabTest : public BagFixture {
 protected:
  void SetUp() override {
    BagFixture::SetUp();
    // A failed assertion in the base SetUp returns from that function alone, so without this check
    // the rest would run on a half-made fixture.
    if (HasFatalFailure()) return;
    // Adds one screen made from inline text and passes every other name on to the usual layouts.
    // It must be set before Open asks for "RoleTest".
    engine->SetScreenBuilder([](std::string_view name) {
      if (name != "RoleTest") return Layouts::BuildScreen(name);
      return Layouts::BuildText(R"(<screen name="RoleTest"><include file="panels/role_equipment.xml"/>
                                   <include file="parts/feedback.xml"/></screen>)",
                                "layouts/screens/RoleTest.xml");
    });
    Open("RoleTest");
    tab = engine->Find("RoleEquipment", true)->GetComponent<Main_KnapsackPanel_Apl>();
    ASSERT_NE(tab, nullptr);
    // The flag is global, so it is set here and not taken over from whatever ran before.
    GlobalData::IsViewNpcHeroPanel = false;
  }
  // The globals are set before Display, so that the tab and its popup find the hero and the
  // current tab in place.
  void Show(const std::shared_ptr<HeroInfo>& hero) {
    GlobalData::ClickedHeroInfo = hero;
    GlobalData::CurrPanel = PanelKind::Roel;
    tab->Display(hero);
    Frame();
  }
  Main_ItemShowPanel& Popup() { return *tab->ShowPanel; }
  // Takes a pointer to the member, so that a test can go through the slots in a table. The text
  // comes back with its colour tags, as in "<color=grey>头部</color>".
  std::string Label(Handle<Button> Main_KnapsackPanel_Apl::*slot) {
    return ((*tab).*slot)->object().Child(0)->GetComponent<Text>()->text();
  }
  Object& Entries() { return *tab->Content->GetComponent<ScrollView>()->content; }
  /// The entries' names, each followed by * when the worn marker shows.
  std::string Entered() {
    // Two entries of which the second is worn read "布头巾;铁盔*;", and an empty list reads as an empty
    // string.
    std::string out;
    for (auto& e : Entries().children()) {
      const auto* cell = e->GetComponent<Main_ItemBtn>();
      out += cell->Name->text() + (cell->IsSigned() ? "*;" : ";");
    }
    return out;
  }
  void TapSlot(Handle<Button> Main_KnapsackPanel_Apl::*slot) { TapObject(((*tab).*slot)->object()); }
  // Taps the first entry of that name. If there is none, FAIL ends this helper but not the test
  // that called it.
  void TapEntry(const std::string& name) {
    for (auto& e : Entries().children())
      if (e->GetComponent<Main_ItemBtn>()->Name->text() == name) return TapObject(*e);
    FAIL() << name << " is not listed";
  }
  /// The attributes the hero really has, from the pipeline run on a copy.
  static std::shared_ptr<HeroInfo> Attributes(const HeroInfo& hero) {
    // The pipeline writes its results into the hero it is given, so running it on the live one
    // would change what the test is measuring.
    auto copy = HeroInfo::Copy(hero);
    AttrCalculate::HeroAttr(*copy);
    return copy;
  }

  // Points into the screen opened by SetUp and is good for as long as that screen is.
  Main_KnapsackPanel_Apl* tab = nullptr;
};

using Apl = Main_KnapsackPanel_Apl;

TEST_F(EquipmentTabTest, ASlotListsItsPiecesOfTheSharedBagWithTheirWearers) {
  const auto member = JoinSomebody();
  ASSERT_TRUE(member);
  // Five things go into the bag. The head slot must list two of them and the weapon slot two
  // others, which leaves one that neither may show.
  Add(20);
  const auto helm = ItemAs<Equipment>(Add(22));
  Add(25);
  Add(40);
  Add(7);
  Knapsack::OnEquipment(*member, *helm);

  Show(PlayerHero());
  EXPECT_TRUE(tab->object().shown());
  // The helmet is worn by the other member, so the selected hero's head slot still shows its own
  // name in grey.
  for (auto [slot, label] : {std::pair{&Apl::Head, "<color=grey>头部</color>"},
                             {&Apl::Chest, "<color=grey>上身</color>"},
                             {&Apl::Leg, "<color=grey>下身</color>"},
                             {&Apl::Boots, "<color=grey>脚部</color>"},
                             {&Apl::Weapon, "<color=grey>武器</color>"},
                             {&Apl::OffHand, "<color=grey>副手</color>"}})
    EXPECT_EQ(Label(slot), label);
  EXPECT_EQ(Entered(), "") << "the list waits for a slot";

  TapSlot(&Apl::Head);
  EXPECT_EQ(Entered(), "布头巾;铁盔*;") << "another member's piece is listed, marked";
  // Choosing another slot replaces the list; the head pieces are gone from it.
  TapSlot(&Apl::Weapon);
  EXPECT_EQ(Entered(), "木剑;竹杖;");
  tab->DontDisplay();
  EXPECT_EQ(Entered(), "");
  EXPECT_FALSE(tab->object().shown());
}

TEST_F(EquipmentTabTest, WearingAndTakingOffThroughThePopupChangeTheHerosAttributes) {
  Add(29);  // 金丝软甲: stamina 10, physical defence 24
  Show(PlayerHero());
  // Measured before anything is worn, as the base for both comparisons below.
  const auto bare = Attributes(*PlayerHero());

  TapSlot(&Apl::Chest);
  TapEntry("金丝软甲");
  ASSERT_TRUE(Popup().Panel->shown());
  EXPECT_TRUE(Popup().EquipmentBtn->object().shown());
  EXPECT_FALSE(Popup().SellBtn->object().shown()) << "the role panel wears, it does not sell";
  TapObject(Popup().EquipmentBtn->object());
  EXPECT_EQ(Label(&Apl::Chest), "<color=red>金丝软甲</color>");
  // The list, the label and the popup's button all follow the change at once, with no new tap on
  // the slot.
  EXPECT_EQ(Entered(), "金丝软甲*;");
  EXPECT_TRUE(Popup().DontEquipBtn->object().shown());
  const auto dressed = Attributes(*PlayerHero());
  // Just a rise is asked for here. Taking the piece off, though, must bring back exactly the bare
  // values.
  EXPECT_GT(dressed->Stamina, bare->Stamina);
  EXPECT_GT(dressed->DefaultDamage_Resist, bare->DefaultDamage_Resist);

  TapObject(Popup().DontEquipBtn->object());
  EXPECT_EQ(Label(&Apl::Chest), "<color=grey>上身</color>");
  EXPECT_EQ(Entered(), "金丝软甲;");
  EXPECT_TRUE(PlayerHero()->Equipment->empty());
  const auto undressed = Attributes(*PlayerHero());
  EXPECT_EQ(undressed->Stamina, bare->Stamina);
  EXPECT_EQ(undressed->DefaultDamage_Resist, bare->DefaultDamage_Resist);
}

TEST_F(EquipmentTabTest, APieceMovesBetweenMembersAndALabelShowsOnlyTheSelectedHerosOwn) {
  const auto member = JoinSomebody();
  ASSERT_TRUE(member);
  const auto sword = ItemAs<Weapon>(Add(42));  // 青钢剑, rare
  // A ring of a kind that no slot takes (the shipped rings are worn in the off hand).
  const auto ring = ItemAs<Equipment>(Add(102));
  // Changes this one piece to a kind without a slot, to reach the case where something worn has no
  // label to show it.
  ring->EquipmentType = EquipmentType::Ring;
  Knapsack::OnWeapon(*member, *sword);

  Show(PlayerHero());
  TapSlot(&Apl::Weapon);
  TapEntry("青钢剑");
  // The popup names the wearer after the dash, who here is not the selected hero.
  EXPECT_EQ(Popup().BeEquipment->text(), "已装备-" + member->Name);
  EXPECT_TRUE(Popup().DontEquipBtn->object().shown()) << "another member's piece can be taken off here";

  // Taking it off the other member leaves the selected hero's weapon label alone.
  TapObject(Popup().DontEquipBtn->object());
  EXPECT_TRUE(member->Weapon->empty());
  EXPECT_EQ(Label(&Apl::Weapon), "<color=grey>武器</color>");

  // Worn by the member again while the popup stays open on the sword, so the next tap has to move
  // it from one hero to the other.
  Knapsack::OnWeapon(*member, *sword);
  TapObject(Popup().EquipmentBtn->object());
  EXPECT_TRUE(member->Weapon->empty()) << "wearing takes the piece from the member who wore it";
  ASSERT_EQ(PlayerHero()->Weapon->size(), 1u);
  // Blue here and red for the armour in the test above: the colour goes with the piece, while grey
  // marks an empty slot.
  EXPECT_EQ(Label(&Apl::Weapon), "<color=blue>青钢剑</color>");
  EXPECT_EQ(Entered(), "青钢剑*;");

  // A ring has no slot: wearing it changes no label and leaves the list empty.
  Popup().Display(ring, PlayerHero());
  TapObject(Popup().EquipmentBtn->object());
  // The ring does count as worn, although no slot can show it.
  EXPECT_EQ(PlayerHero()->Equipment->size(), 1u);
  EXPECT_EQ(Entered(), "");
  for (auto slot : {&Apl::Head, &Apl::Chest, &Apl::Leg, &Apl::Boots, &Apl::OffHand})
    EXPECT_EQ(Label(slot).find("草编戒指"), std::string::npos);
  // A call without a piece is allowed and answers 0.
  EXPECT_EQ(tab->OnUse(PlayerHero(), nullptr), 0);
}

}  // namespace
}  // namespace xh::testing_ui
