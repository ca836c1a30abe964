/*
 * Exercises the calculation of a hero's final attributes from fate, race, talents, worn items,
 * relations and footprint. The fixture holds one list per registry; a test fills them, calls Load,
 * and reads either the finished hero through Computed or the collected flat and percent modifiers
 * through Tables. Worn stats join the base attributes, which are modified first; the race step
 * derives the other attributes from them, and those are then modified and clamped. People and
 * talents are found by id, so the lists have to be registered before anything is calculated.
 */
#include "core/rules/attributes.h"

#include <gtest/gtest.h>

#include <limits>

#include "core/registries/registry_fixture.h"

namespace xh {
namespace {

constexpr int kFate = 1, kRace = 0;
/// A level at which the fate's factors are the base attributes themselves: factor × (level + 10).
constexpr int kUnitLevel = -9;
/// A footprint outside the four shapes: no body-size bonus.
constexpr auto kNoBodySize = HeroAreaType(7);

/// Registries of one small world: a fate, a race, talents, people with their heroes and relations.
class AttributesTest : public testing::RegistryTest {
 protected:
  AttributesTest() {
    fate->FateId = kFate;
    race->RaceId = kRace;
  }

  /// A person and its hero: level kUnitLevel, no body-size bonus, one talent per effect string.
  std::shared_ptr<HeroInfo> PersonHero(int id, const std::vector<std::string>& effects = {}) {
    auto npc = std::make_shared<NpcInfo>();
    npc->Id = id;
    npc->FaceValue = 5;
    for (const auto& e : effects) {
      auto t = std::make_shared<TalentInfo>();
      // Ids count up from 1 with the list, so they stay unique within one world and start over
      // when a test empties the list.
      t->Id = int(talents->TalentInfos.size()) + 1;
      t->Effect = e;
      talents->TalentInfos.push_back(t);
      npc->Talents.push_back(t->Id);
    }
    people->NpcInfos.push_back(npc);
    return Hero(id);
  }
  // Adds a hero without a person record, which the calculation accepts: such a hero simply has no
  // talents. The returned object is the one in the list, so later edits reach it.
  std::shared_ptr<HeroInfo> Hero(int id) {
    auto hero = std::make_shared<HeroInfo>();
    hero->Id = id;
    hero->Level = kUnitLevel;
    hero->Fate = kFate;
    hero->Race = kRace;
    hero->Position.AreaType = kNoBodySize;
    heroes->HeroinfoList.push_back(hero);
    return hero;
  }
  // The piece itself goes into bag_owner's bag, while the wearer gets just a reference made of id
  // and index. The two owners may differ, which is how a team member wears from another's bag. The
  // returned pointer is the piece in the bag, so stats set on it afterwards count.
  static std::shared_ptr<Equipment> Wear(HeroInfo& wearer, HeroInfo& bag_owner, int id, int index) {
    auto e = std::make_shared<Equipment>();
    e->Id = id;
    e->Index = index;
    bag_owner.ItemArray->equipments.push_back(e);
    wearer.Equipment->push_back(ItemSimpleInfo(id, index, 1, ""));
    return e;
  }
  void Relate(int a, int b, RelationKind kind) {
    auto r = std::make_shared<NpcRelative>();
    r->npcAId = a;
    r->npcBId = b;
    r->relation = kind;
    relations->NpcRelatives.push_back(r);
  }
  // May be called again within one test: each Init starts its table afresh, so the same ids can be
  // registered once more after a change.
  void Load() {
    FateInfo::Init(std::make_shared<FateList>(FateList{{fate}}));
    RaceInfo::Init(std::make_shared<RaceList>(RaceList{{race}}));
    TalentInfoListMg::Init(talents);
    NpcInfoListMg::Init(people);
    HeroInfoListMg::Init(heroes);
    NpcRelativeNet::Init(relations);
  }
  // HeroAttr writes its results into the hero it is given. Working on a copy keeps the stored base
  // values, so a second calculation does not stack on the first.
  static HeroInfo Computed(const HeroInfo& hero) {
    auto copy = HeroInfo::Copy(hero);
    AttrCalculate::HeroAttr(*copy);
    return *copy;
  }
  // A copy is needed here too, because collecting the tables also adds the stats of worn items to
  // the hero's fields.
  static AttrTables Tables(const HeroInfo& hero) { return AttrCalculate::GetHeroAandPList(*HeroInfo::Copy(hero)); }
  NpcInfo& Npc(int id) {
    for (auto& n : people->NpcInfos)
      if (n->Id == id) return *n;
    throw std::out_of_range("no such person");
  }

  // Load passes these same objects on, not copies, so a talent edited after Load counts at the
  // next calculation.
  std::shared_ptr<Fate> fate = std::make_shared<Fate>();
  std::shared_ptr<Race> race = std::make_shared<Race>();
  std::shared_ptr<TalentInfoList> talents = std::make_shared<TalentInfoList>();
  std::shared_ptr<NpcInfoList> people = std::make_shared<NpcInfoList>();
  std::shared_ptr<HeroInfoList> heroes = std::make_shared<HeroInfoList>();
  std::shared_ptr<NpcRelativeList> relations = std::make_shared<NpcRelativeList>();
};

// AttrField takes a mutable hero, hence the cast; only Get is called through it. Whole attributes
// come back as float as well, which lets one expected type serve both kinds.
float Value(const HeroInfo& hero, AttrType attr) { return AttrField(const_cast<HeroInfo&>(hero), attr).Get(); }

TEST_F(AttributesTest, ThePipelineAppliesItsStepsInOrderAndTruncates) {
  // Worked through: percent before flat is 10 × 1.5 + 10 = 25, where flat first would give 30.
  // Worn strength is (20 + 5) × 1.1 = 27.5, cut to 27. A strength of 10 raised by half enters the
  // race step as 15, and 10 HP per point make 150. On a derived value the order is the same: 100 ×
  // 1.1 + 7 = 117.
  const struct {
    const char* what;
    int strength, stamina;             // the fate's factors, at a level where they are the base values
    std::vector<std::string> talents;  // one talent each
    int equipment_strength = 0;        // a worn piece's flat strength
    // fate_bonus and race_bonus go into a Const string and count once; race_per_strength is
    // multiplied by the strength left after its modifiers.
    std::string fate_bonus, race_per_strength, race_bonus;
    AttrType attr;
    // Limits and rounding: Stamina 3 - 10 stops at 0, MaxHp at 1 and ViolentAttack_E at 100, while
    // a resistance may go below zero. Fractions are cut toward zero on both sides, so 7 × 0.5 =
    // 3.5 gives 3 and -7 × 0.5 = -3.5 gives -3, not -4.
    float expected;
  } cases[] = {
      {"two +10 % add up, never compound",
       30,
       0,
       {"Strength:p+:10:", "Strength:p+:10:"},
       0,
       "",
       "",
       "",
       AttrType::Strength,
       36},
      {"percent before flat", 10, 0, {"Strength:p+:50:#Strength:a+:10:"}, 0, "", "", "", AttrType::Strength, 25},
      {"worn strength joins before the percent", 20, 0, {"Strength:p+:10:"}, 5, "", "", "", AttrType::Strength, 27},
      {"truncation toward zero", 7, 0, {"Strength:p-:50:"}, 0, "", "", "", AttrType::Strength, 3},
      {"base clamp", 0, 3, {"Stamina:a-:10:"}, 0, "", "", "", AttrType::Stamina, 0},
      {"a base modifier reaches the race step",
       10,
       0,
       {"Strength:p+:50:"},
       0,
       "",
       "MaxHp:10",
       "",
       AttrType::MaxHp,
       150},
      {"a clamped base gives the race nothing", 0, 3, {"Stamina:a-:10:"}, 0, "", "", "", AttrType::MaxHp, 1},
      {"derived percent after the race, then flat",
       0,
       0,
       {"MaxHp:p+:10:#MaxHp:a+:7:"},
       0,
       "",
       "",
       "MaxHp:100",
       AttrType::MaxHp,
       117},
      {"the fate's bonus joins the derived base", 0, 0, {"Speed:p+:50:"}, 0, "Speed:100", "", "", AttrType::Speed, 150},
      {"maximum HP at least 1", 0, 0, {}, 0, "", "", "MaxHp:-20", AttrType::MaxHp, 1},
      {"critical damage at least 100", 0, 0, {}, 0, "", "", "ViolentAttack_E:50", AttrType::ViolentAttack_E, 100},
      {"resistance may stay negative",
       0,
       0,
       {},
       0,
       "",
       "",
       "DefaultDamage_Resist:-30",
       AttrType::DefaultDamage_Resist,
       -30},
      {"float attributes stay whole", 0, 0, {"Dodge:p+:50:"}, 0, "", "", "Dodge:5", AttrType::Dodge, 7},
      {"a key of the person record changes no attribute",
       10,
       0,
       {"Age:a+:5:#Face:p+:5:"},
       0,
       "",
       "",
       "",
       AttrType::Strength,
       10},
      {"a negative percent of a negative value",
       0,
       0,
       {"PowerDamage_Add:p-:50:"},
       0,
       "",
       "",
       "PowerDamage_Add:-7",
       AttrType::PowerDamage_Add,
       -3},
  };
  for (const auto& c : cases) {
    // The lists are emptied in place, keeping the fixture's pointers, so that one case's talents
    // and people do not leak into the next and ids begin at 1 again.
    SCOPED_TRACE(c.what);
    *talents = {};
    *people = {};
    *heroes = {};
    fate->Strength = c.strength;
    fate->Stamina = c.stamina;
    fate->Const = c.fate_bonus;
    race->Strength = c.race_per_strength;
    race->Const = c.race_bonus;
    auto hero = PersonHero(1, c.talents);
    // Wearer and bag owner are the same hero here. The piece has to be in the bag before Load and
    // Computed below.
    if (c.equipment_strength) Wear(*hero, *hero, 20, 1)->Strength = c.equipment_strength;
    Load();
    EXPECT_EQ(Value(Computed(*hero), c.attr), c.expected);
  }
}

// A condition turns into a weight that multiplies the entry's amount: the number of friends up to
// ten, the number of enemies, or 1 or 0 for a low face. So 2 % × 10 friends makes 0.20, and 3 × 2
// enemies makes 6.
TEST_F(AttributesTest, ConditionsWeighTalentEntries) {
  auto hero = PersonHero(1, {"MaxHp:p+:2:friend#Speed:a+:3:enemy#Strength:a+:5:lowface#Stamina:a+:1:someday"});
  // Person 1 is the second party in these relations and the first in the enemy ones below, so a
  // relation counts from either side. The couple relation adds to neither number.
  for (int friend_id = 2; friend_id <= 13; ++friend_id) Relate(friend_id, 1, RelationKind::friend_);
  Relate(1, 40, RelationKind::enemy);  // a person nobody registered still counts
  Relate(1, 41, RelationKind::enemy);
  Relate(1, 42, RelationKind::couple);
  Npc(1).FaceValue = 3;
  Load();
  AttrTables t = Tables(*hero);
  EXPECT_FLOAT_EQ(t.percents.at(AttrType::MaxHp), 0.20f) << "twelve friends count as ten";
  EXPECT_EQ(t.values.at(AttrType::Speed), 6);
  EXPECT_EQ(t.values.at(AttrType::Strength), 5) << "a face of 3 is low";
  EXPECT_EQ(t.values.at(AttrType::Stamina), 1) << "an unknown condition counts once";

  // With no relations left and a face of 4 the weights drop to 0, yet the entries stay in the
  // tables. Finding a key there therefore does not mean that it changes anything.
  relations->NpcRelatives.clear();
  Npc(1).FaceValue = 4;
  Load();
  t = Tables(*hero);
  ASSERT_TRUE(t.percents.contains(AttrType::MaxHp)) << "entered even when it weighs nothing";
  EXPECT_EQ(t.percents.at(AttrType::MaxHp), 0);
  EXPECT_EQ(t.values.at(AttrType::Speed), 0);
  EXPECT_EQ(t.values.at(AttrType::Strength), 0);
}

// Age and Face belong to the person record, but their flat amounts are still summed, 5 - 2 = 3,
// under None, which stands for no attribute. Strength:x+ leaves no trace although its key is
// known, because its op is not.
TEST_F(AttributesTest, KeysThatNameNoAttributeLandUnderNone) {
  auto hero = PersonHero(1, {"Age:a+:5:", "Face:a-:2:#Strength:x+:9:"});
  Load();
  const AttrTables t = Tables(*hero);
  EXPECT_EQ(t.values, (std::map<AttrType, float>{{AttrType::None, 3}})) << "an unknown op is passed over";
  EXPECT_TRUE(t.percents.empty());
}

TEST_F(AttributesTest, EachFootprintFavoursOneAttribute) {
  const struct {
    HeroAreaType area;
    AttrType attr;
  } cases[] = {{HeroAreaType::x4, AttrType::MaxHp},
               {HeroAreaType::x1, AttrType::Speed},
               {HeroAreaType::x2_1, AttrType::AttackPower},
               {HeroAreaType::x2_2, AttrType::AttackDamage}};
  auto hero = Hero(99);  // a hero without a person
  Load();
  for (const auto& c : cases) {
    // The area may change without another Load because Tables is handed the hero itself. Comparing
    // the whole map also shows that nothing else has added a percentage.
    hero->Position.AreaType = c.area;
    EXPECT_EQ(Tables(*hero).percents, (std::map<AttrType, float>{{c.attr, 0.05f}})) << int(c.area);
  }
  hero->Position.AreaType = kNoBodySize;
  EXPECT_TRUE(Tables(*hero).percents.empty());
}

// Worn items act by two routes. Plain stats are added straight to the hero's fields, with physical
// defence going to DefaultDamage_Resist and magic defence to PowerDamage_Resist. The entries of
// SpecialAttr go into the tables and are applied by later steps.
TEST_F(AttributesTest, WornItemsAddTheirStatsAndTheirOwnSpecialAttributes) {
  auto hero = Hero(99);
  auto weapon = std::make_shared<Weapon>();
  weapon->Id = 40;
  weapon->Index = 3;
  weapon->DefaultDamage = 7;
  weapon->PowerDamage = 2;
  // Skill:12 puts nothing into the tables. The 5 for Strength lands there and not in the field,
  // which gets just the armour's 1.
  weapon->SpecialAttr = "Skill:12#Strength:a+:5";
  hero->ItemArray->weapons.push_back(weapon);
  hero->Weapon->push_back(ItemSimpleInfo(40, 3, 1, "Strength:a+:500"));  // a stale copy, not read
  auto armour = Wear(*hero, *hero, 25, 4);
  armour->Physical_defense = 11;
  armour->Magic_defense = 12;
  armour->Strength = 1;
  armour->Stamina = 2;
  armour->Intellect = 3;
  armour->Agility = 4;
  armour->SpecialAttr = "Dodge:p+:2.5";
  Load();

  // Called directly and not through Tables, because the copy itself is inspected for the stats
  // added to it.
  auto copy = HeroInfo::Copy(*hero);
  const AttrTables t = AttrCalculate::GetHeroAandPList(*copy);
  EXPECT_EQ(t.values, (std::map<AttrType, float>{{AttrType::Strength, 5}}));
  EXPECT_EQ(t.percents, (std::map<AttrType, float>{{AttrType::Dodge, 0.025f}}));
  EXPECT_EQ((std::vector<int>{copy->DefaultDamage_Add, copy->PowerDamage_Add, copy->DefaultDamage_Resist,
                              copy->PowerDamage_Resist, copy->Strength, copy->Stamina, copy->Intellect, copy->Agility}),
            (std::vector<int>{7, 2, 11, 12, 1, 2, 3, 4}));
  EXPECT_EQ(hero->Strength, 0) << "the stored record is untouched";
}

// The first id in Data.Heros is the player, whose bag serves the team. Both pieces carry id 20 and
// index 7, so a lookup in the wrong bag would show as 9 in place of 4.
TEST_F(AttributesTest, TeamMembersWearFromThePlayersBag) {
  auto player = PersonHero(1);
  auto member = PersonHero(2);
  auto stranger = PersonHero(3);
  Wear(*member, *player, 20, 7)->Strength = 4;
  Wear(*stranger, *stranger, 20, 7)->Strength = 9;
  GlobalData::Data.Heros = {1, 2};
  Load();
  EXPECT_EQ(Computed(*member).Strength, 4);
  EXPECT_EQ(Computed(*stranger).Strength, 9) << "anybody else wears from their own bag";

  // Now person 2 comes first and has to wear from its own empty bag. A reference to a piece that
  // cannot be found throws; it is not counted as nothing worn.
  GlobalData::Data.Heros = {2};
  EXPECT_THROW(Computed(*member), std::invalid_argument) << "its own bag does not hold the piece";
}

TEST_F(AttributesTest, BrokenReferencesAreNamed) {
  auto hero = PersonHero(1, {"Strength:a+:1:"});
  // Load accepts the unknown talent id. It is followed only when the attributes are calculated,
  // and the error then has to name it.
  Npc(1).Talents.push_back(77);
  Load();
  try {
    Computed(*hero);
    ADD_FAILURE() << "an unregistered talent passed";
  } catch (const std::invalid_argument& e) {
    EXPECT_NE(std::string(e.what()).find("77"), std::string::npos) << e.what();
  }
}

TEST_F(AttributesTest, EveryCallReadsTheStringsAsTheyStandNow) {
  auto hero = PersonHero(1, {"MaxHp:p+:10:"});
  Load();
  // Reading twice gives the same 0.1, so the tables are built anew on each call and do not add up.
  // The edit below is made without Load, which shows that no parsed result is kept from before.
  EXPECT_FLOAT_EQ(Tables(*hero).percents[AttrType::MaxHp], 0.1f);
  EXPECT_FLOAT_EQ(Tables(*hero).percents[AttrType::MaxHp], 0.1f);
  talents->TalentInfos[0]->Effect = "MaxHp:p+:20:";
  EXPECT_FLOAT_EQ(Tables(*hero).percents[AttrType::MaxHp], 0.2f) << "a changed talent counts at the next call";
}

TEST_F(AttributesTest, RefreshRestoresToTheDerivedMaxima) {
  race->Const = "MaxHp:100#MaxMp:40";
  auto hero = PersonHero(1, {"MaxHp:p+:10:"});
  hero->Position.AreaType = HeroAreaType::x4;
  hero->CurrentHp = 3;
  hero->MaxHp = 0;
  Load();
  // Percentages from the talent and the x4 footprint add up before they are applied: 100 × (1 +
  // 0.10 + 0.05) = 115. MaxMp has no modifier and stays at 40. Only the current values are written
  // back.
  refresh(*hero);
  EXPECT_EQ(hero->CurrentHp, 115);
  EXPECT_EQ(hero->CurrentMp, 40);
  EXPECT_EQ(hero->MaxHp, 0) << "the stored base stays as it was";
}

// The operations ending in _1 act on base attributes and the other two on derived ones; a call on
// the wrong group changes nothing. Percent amounts are fractions here, 0.5 for one half, whereas
// an effect string would say 50.
TEST_F(AttributesTest, SingleModifiersActOnTheirGroupOnly) {
  const struct {
    const char* what;
    void (*op)(HeroInfo&, AttrType, float);
    AttrType attr;
    // Traced: -2.5 is cut to -2 before it is added, so 10 becomes 8. Taking half off 7 leaves 3.5,
    // cut to 3. Doubling 2e9 would overflow an int, so the result stops at the largest one,
    // compared here in its float form.
    float start, amount, expected;
  } cases[] = {
      {"flat: the amount is truncated first", AttrCalculate::Value_1, AttrType::Strength, 10, -2.5f, 8},
      {"flat on a derived attribute", AttrCalculate::Value, AttrType::MaxHp, 10, 2.9f, 12},
      {"percent on a base attribute", AttrCalculate::Percent_1, AttrType::Agility, 7, -0.5f, 3},
      {"percent on a float attribute", AttrCalculate::Percent, AttrType::Dodge, 7, 0.5f, 10},
      {"a base operation leaves derived attributes", AttrCalculate::Value_1, AttrType::Speed, 10, 5, 10},
      {"a derived operation leaves base attributes", AttrCalculate::Percent, AttrType::Intellect, 10, 1, 10},
      {"saturates", AttrCalculate::Percent, AttrType::MaxHp, 2e9f, 1, float(std::numeric_limits<int>::max())},
  };
  for (const auto& c : cases) {
    HeroInfo hero;
    AttrField(hero, c.attr).Set(int(c.start));
    c.op(hero, c.attr, c.amount);
    EXPECT_EQ(Value(hero, c.attr), c.expected) << c.what;
  }
  // None selects no field, so these two calls have to return without throwing.
  HeroInfo hero;
  AttrCalculate::Value(hero, AttrType::None, 5);
  AttrCalculate::Percent_1(hero, AttrType::None, 5);
  // Here the cut comes after the sum: 10 - 2.5 = 7.5 gives 7, where Value_1 above gives 8 for the
  // same numbers.
  EXPECT_EQ(AttrCalculate::ACalculate(10, -2.5f), 7) << "the pipeline's flat step keeps the fraction";
}

// Matching is case-sensitive, and text that names no attribute yields None or an empty label, not
// an error. Skill is a key in bonus strings but not an attribute, so it has no label.
TEST_F(AttributesTest, KeysAndLabelsMatchExactly) {
  EXPECT_EQ(AttrTypeTranslate::TranslateToAttrType("Strength"), AttrType::Strength);
  EXPECT_EQ(AttrTypeTranslate::TranslateToAttrType("strength"), AttrType::None);
  EXPECT_EQ(AttrTypeTranslate::TranslateToAttrType(""), AttrType::None);
  EXPECT_EQ(AttrTypeTranslate::Translate("Dodge"), "闪避");
  EXPECT_EQ(AttrTypeTranslate::Translate("ViolentAttack_E"), "暴击伤害");
  EXPECT_EQ(AttrTypeTranslate::Translate("Skill"), "");
  // Key and TranslateToAttrType have to undo each other. The bound is fixed, so an attribute
  // numbered above 18 is checked only once the bound is raised.
  for (int i = 1; i <= 18; ++i)
    EXPECT_EQ(AttrTypeTranslate::TranslateToAttrType(AttrTypeTranslate::Key(AttrType(i))), AttrType(i)) << i;
}

}  // namespace
}  // namespace xh
