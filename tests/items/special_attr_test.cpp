/*
 * Checks how special attribute templates are rolled onto pieces, and how these and consumable
 * effects are parsed and put into words. A template is a string of entries joined by '#', with
 * fields split by ':'; Knapsack finds it by the piece's Id in the table given to Init, and ranges
 * are drawn through Random. The texts take skill, fate and race names from global ports and
 * registries. Tests therefore install the table, script and names before the call, and clear the
 * script and the skill port afterwards.
 */
#include "items/effects/special_attr.h"
#include "item_fixture.h"
#include "items/effects/item_effect_cover.h"
#include "platform/io/random.h"

namespace xh::testing_items {
namespace {

class SpecialRoll : public ItemsTest {
 protected:
  void TearDown() override {
    // The script is global: values left over would be handed to the draws of a later test.
    // TearDown also runs when a test has failed.
    Random::ClearScript();
    ItemsTest::TearDown();
  }
  /// A catalogue where equipment 20 and weapon 40 carry these templates.
  static void Templates(const std::string& equipment, const std::string& weapon) {
    auto table = std::make_shared<ItemArray>(TestTable());
    // Relies on the test table keeping equipment 20 and weapon 40 at index 0 of their lists.
    table->equipments[0]->SpecialAttr = equipment;
    table->weapons[0]->SpecialAttr = weapon;
    Knapsack::Init(table);
  }
};

TEST_F(SpecialRoll, RangesDrawInclusiveWholeNumbersInTemplateOrder) {
  // Three entries are ranges, so three values are drawn: 10 for Strength, 2 for Agility and, with
  // the second piece, 4 for Speed. The fixed 3 and the skill ids take none.
  Templates("Strength:a+:5-10#Skill:12#MaxHp:p+:3#Agility:a-:0-2", "Speed:a+:1-4#Skill:7");
  // 10 and 2 are the upper bounds: a roll that left them out would refuse these scripted values.
  Random::Script({10, 2, 4});
  Equipment piece;
  piece.Id = 20;
  piece.SpecialAttr = "Stamina:a+:99";  // replaced whole
  Knapsack::SetEquipmentSpecial(piece);
  EXPECT_EQ(piece.SpecialAttr, "Strength:a+:10#Skill:12#MaxHp:p+:3#Agility:a-:2");
  Weapon blade;
  blade.Id = 40;
  Knapsack::SetWeaponSpecial(blade);
  EXPECT_EQ(blade.SpecialAttr, "Speed:a+:4#Skill:7");
}

TEST_F(SpecialRoll, AnEmptyTemplateRollsToNothing) {
  // An empty template is valid and wipes the old attributes, unlike a damaged one, which throws
  // and keeps them.
  Templates("", "");
  Equipment piece;
  piece.Id = 20;
  piece.SpecialAttr = "Strength:a+:7";
  Knapsack::SetEquipmentSpecial(piece);
  EXPECT_EQ(piece.SpecialAttr, "");
}

TEST_F(SpecialRoll, ADamagedTemplateOrUnknownPieceChangesNothing) {
  // Reversed, negative, fractional, missing, three-part and non-numeric values are refused. The
  // last string starts with a good range, so it shows that the whole template is checked before
  // the first draw; its upper bound is the largest int, with no int above it.
  for (const char* bad : {"Strength:a+:10-5", "Strength:a+:-3", "Strength:a+:1.5", "Strength:a+", "Speed:a+:1-2-3",
                          "Speed:a+:4-x", "Agility:a+:1-3#MaxHp:p+:2147483647-2147483647"}) {
    SCOPED_TRACE(bad);
    Templates(bad, bad);
    Random::Script({1});
    Equipment piece;
    piece.Id = 20;
    piece.SpecialAttr = "Strength:a+:7";
    EXPECT_THROW(Knapsack::SetEquipmentSpecial(piece), std::invalid_argument);
    EXPECT_EQ(piece.SpecialAttr, "Strength:a+:7");
    // The scripted 1 is still there to be drawn; a roll that had begun would have used it up.
    EXPECT_EQ(Random::Range(0, 5), 1);  // nothing was drawn before the fault was found
    Random::ClearScript();
  }
  Weapon stray;
  stray.Id = 9999;
  EXPECT_THROW(Knapsack::SetWeaponSpecial(stray), std::invalid_argument);
}

TEST(SpecialAttr, ReadersSkipEmptyEntries) {
  const auto a = SpecialAttr::Parse("#Strength:a+:7##Skill:12#");
  EXPECT_EQ(a.ToString(), "Strength:a+:7#Skill:12");
  // Skill entries are kept apart from the modifiers, so of the two entries one lands in each list.
  EXPECT_EQ(a.SkillIds(), std::vector<int>{12});
  ASSERT_EQ(a.Modifiers().size(), 1u);
  EXPECT_EQ(a.Modifiers()[0].attr, AttrType::Strength);
  EXPECT_EQ(a.Modifiers()[0].amount, 7);
  EXPECT_TRUE(SpecialAttr::Parse("").entries.empty());
}

TEST(ItemEffectCoverTest, ConsumableTexts) {
  // An unknown id gives nullopt, and the text then falls back to the number, as in skill:99.
  ItemPorts::SkillName = [](int id) -> std::optional<std::string> {
    if (id == 5) return "铁布衫";
    return std::nullopt;
  };
  auto fates = std::make_shared<FateList>();
  fates->Fates = {std::make_shared<Fate>()};
  fates->Fates[0]->FateId = 3;
  fates->Fates[0]->Name = "剑宗";
  FateInfo::Init(fates);
  auto races = std::make_shared<RaceList>();
  races->Races = {std::make_shared<Race>()};
  races->Races[0]->RaceId = 2;
  races->Races[0]->Name = "狐族";
  RaceInfo::Init(races);

  // Flat amounts are copied as written, while fractions are multiplied by 100: 0.25 becomes 25%,
  // and 0.123456789 becomes 12.34568% at seven significant digits. Entries follow each other
  // without a separator, and those without a text add nothing.
  const struct {
    const char *effect, *text;
  } cases[] = {
      {"", ""},
      {"hp:50", " 回复<color=red>生命值</color>：50\n"},
      {"mp:020", " 回复<color=blue>魔法值</color>：020\n"},  // as written
      {"hpp:0.25", " 回复<color=red>生命</color>：25%\n"},
      {"mpp:0.3", " 回复<color=blue>魔法</color>：30%\n"},
      {"hpp:0.123456789", " 回复<color=red>生命</color>：12.34568%\n"},
      {"skill:5", "技能:  铁布衫"},
      {"skill:99", "技能:  99"},
      {"exp", "升级书，每级所需数量递增\n"},
      {"fate:3", "职业:  剑宗"},
      {"fate:8", "职业:  8"},
      {"race:2", "种族:  狐族"},
      {"forget:1", "遗忘一个技能\n"},
      {"forget:2", "遗忘所有技能\n"},
      {"forget:3", ""},
      {"heal:1#sex#character#life:3#truehurt:5#run#jump", ""},
      {"skill:5#hp:5", "技能:  铁布衫 回复<color=red>生命值</color>：5\n"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.effect);
    EXPECT_EQ(ItemEffectCover::ConsumableEffect(c.effect), c.text);
  }
  // The port is global, so the fake names must not reach other tests. The loop uses EXPECT, which
  // lets a failed case still arrive here.
  ItemPorts::SkillName = nullptr;
}

TEST(ItemEffectCoverTest, SpecialAttributeTexts) {
  ItemPorts::SkillName = [](int id) -> std::optional<std::string> {
    if (id == 12) return "回春术";
    return std::nullopt;
  };
  // The text opens with a line break even when there are no attributes. An unknown attribute loses
  // its label but keeps sign and amount; an unknown op loses sign and unit but keeps the label.
  const struct {
    const char *special, *text;
  } cases[] = {
      {"Strength:a+:7#MaxHp:p+:3", "\n<color=red>力量</color>+7 \n最大生命值+3%\n"},
      {"#Strength:a+:7#", "\n<color=red>力量</color>+7 \n"},
      {"", "\n"},
      {"Agility:a-:1-2", "\n<color=green>敏捷</color>-1-2 \n"},  // a template's range as written
      {"Dodge:p-:5#Skill:12", "\n闪避-5%\n附加技能: 回春术\n"},
      {"Skill:13", "\n附加技能: 13\n"},
      {"Stamina:a+:1#Intellect:a+:2#Speed:a+:3#ViolentAttack_P:p+:4#ViolentAttack_E:p+:5",
       "\n<color=yellow>耐力</color>+1 \n<color=blue>智力</color>+2 \n速度+3 \n暴击率+4%\n暴击效果+5%\n"},
      {"MaxMp:a+:6#AttackDamage:a+:7#AttackPower:a+:8", "\n最大法力值+6 \n物理攻击+7 \n魔法攻击+8 \n"},
      {"Luck:a+:2#Speed:x:3", "\n+2 \n速度3\n"},  // no label; no sign and unit
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.special);
    EXPECT_EQ(ItemEffectCover::EquipmentSpecialAttr(c.special), c.text);
  }
  ItemPorts::SkillName = nullptr;
}

TEST(ItemEffectCoverTest, SignAndUnitOfEachOp) {
  using V = std::vector<std::string>;
  EXPECT_EQ(ItemEffectCover::GetAddType("p+"), (V{"+", "%"}));
  EXPECT_EQ(ItemEffectCover::GetAddType("p-"), (V{"-", "%"}));
  EXPECT_EQ(ItemEffectCover::GetAddType("a+"), (V{"+", " "}));
  EXPECT_EQ(ItemEffectCover::GetAddType("a-"), (V{"-", " "}));
  // An unknown op gives an empty list instead of a pair, so a caller must check before it indexes
  // sign or unit.
  EXPECT_TRUE(ItemEffectCover::GetAddType("x").empty());
}

}  // namespace
}  // namespace xh::testing_items
