/*
 * Checks the lookup tables for fates, races, talents and kinds of unit, together with the small
 * text formats their rows carry. A test fills a list of rows, hands it to the matching Init and
 * then calls the static functions that read the registered rows. The fate step turns level into
 * base attributes and the race step turns those into derived ones, so the two hero tests follow
 * that order. Where a result depends on chance, the rolls are scripted and RollsUsedUp confirms
 * how many were drawn.
 */
#include <gtest/gtest.h>

#include "core/registries/registry_fixture.h"

namespace xh {
namespace {

using Tables = testing::RegistryTest;

std::shared_ptr<Race> MakeRace(int id, int base, int source1 = 0, int source2 = 0, int rate = 0) {
  auto r = std::make_shared<Race>();
  r->RaceId = id;
  r->BaseRaceId = base;
  r->SourceRaceId1 = source1;
  r->SourceRaceId2 = source2;
  r->Rate = rate;
  return r;
}

// Also checks that the skills come back with Level 1 and CD 0, so callers need to compare only the
// ids, in list order.
std::vector<int> SkillIds(const SkillList& skills) {
  std::vector<int> ids;
  for (const auto& s : skills) {
    EXPECT_EQ((std::pair{s->Level, s->CD}), (std::pair{1, 0}));
    ids.push_back(s->Id);
  }
  return ids;
}

// A base attribute is the fate's factor times level plus 10, here 3 × 15 = 45, and it replaces
// what the hero had, so the 999 is lost. Const is added to the existing value instead: 100 + 10 =
// 110 for MaxHp.
TEST_F(Tables, TheFateStepSetsTheBaseAttributesAndAddsItsBonuses) {
  auto fates = std::make_shared<FateList>();
  fates->Fates = {std::make_shared<Fate>()};
  Fate& fate = *fates->Fates[0];
  fate.FateId = 2;
  std::tie(fate.Strength, fate.Stamina, fate.Intellect, fate.Agility) = std::tuple{3, 2, 1, 1};
  // Luck is not a listed key and the doubled # leaves an empty piece; both are passed over. The
  // two Skill pieces are collected in string order for GetFateSkills.
  fate.Const = "MaxHp:10#Skill:12#Luck:3##Dodge:5#Skill:14";
  FateInfo::Init(fates);

  HeroInfo hero;
  hero.Fate = 2;
  hero.Level = 5;
  hero.Strength = 999;
  hero.MaxHp = 100;
  FateInfo::CoverInfo(hero);
  EXPECT_EQ((std::tuple{hero.Strength, hero.Stamina, hero.Intellect, hero.Agility}), (std::tuple{45, 30, 15, 15}));
  EXPECT_EQ(hero.MaxHp, 110);
  EXPECT_EQ(hero.Dodge, 5.0f);
  EXPECT_EQ(SkillIds(FateInfo::GetFateSkills(2)), (std::vector<int>{12, 14}));
  // An id without a row throws in both lookups; no null or empty list is handed back.
  EXPECT_THROW(FateInfo::GetFate(3), RegistryError);
  EXPECT_THROW(FateInfo::GetFateSkills(3), RegistryError);
}

// The strings under an attribute count once per point: MaxHp 10 × 45 = 450, AttackDamage 2 × 45 =
// 90, ViolentAttack_P 1 × 3 = 3. Const counts once, so Speed is 7. The hero's base attributes must
// be final before CoverInfo runs, because it multiplies by them.
TEST_F(Tables, TheRaceStepCountsEachPointAndAppliesConstOnce) {
  auto races = std::make_shared<RaceList>();
  races->Races = {MakeRace(1, 1)};
  Race& race = *races->Races[0];
  // The same skill id stands here and in Const, so the list would hold 12 twice if per-point
  // strings gave skills as well.
  race.Strength = "MaxHp:10#AttackDamage:2#Skill:12";
  race.Agility = "ViolentAttack_P:1";
  race.Const = "Skill:12#Speed:7";
  RaceInfo::Init(races);

  HeroInfo hero;
  hero.Race = 1;
  hero.Strength = 45;
  hero.Agility = 3;
  RaceInfo::CoverInfo(hero);
  EXPECT_EQ((std::tuple{hero.MaxHp, hero.AttackDamage, hero.Speed, hero.ViolentAttack_P}),
            (std::tuple{450, 90, 7, 3.0f}));
  EXPECT_EQ((std::pair{hero.Strength, hero.Agility}), (std::pair{45, 3}));
  EXPECT_EQ(SkillIds(RaceInfo::GetRaceSkills(1)), (std::vector<int>{12})) << "only Const gives skills";

  // StrCover applies one string with an explicit multiplier: -3 × 4 = -12. Strength is a base
  // attribute, which a bonus string cannot raise, so it stays at 45.
  RaceInfo::StrCover("PowerDamage_Resist:-3#Strength:100", hero, 4);
  EXPECT_EQ((std::pair{hero.PowerDamage_Resist, hero.Strength}), (std::pair{-12, 45}));
}

// Whether a bad number matters depends on its key: the x after Luck passes because Luck is not
// listed, while MaxHp, Speed and Skill need a whole number within range. Blanks around the number
// and one leading sign are accepted.
TEST(BonusStrings, ParseSkipsWhatTheyDoNotNameAndRefuseAListedKeyWithoutItsNumber) {
  const struct {
    const char* text;
    bool ok;
    size_t bonuses;
  } cases[] = {
      {"", true, 0},
      {"MaxHp:10#", true, 1},
      {"Luck:x#maxhp:3#Strength:5", true, 0},  // unknown, lower-case and base keys name nothing
      {"MaxHp: -4 #Speed:+2", true, 2},
      {"MaxHp:", false, 0},
      {"MaxHp", false, 0},
      {"MaxHp:1.5", false, 0},
      {"MaxHp:99999999999", false, 0},
      {"Speed:--2", false, 0},
      {"Skill:abc", false, 0},
  };
  for (const auto& c : cases) {
    if (c.ok) {
      EXPECT_EQ(BonusString::Parse(c.text, "race 1 Const").Bonuses.size(), c.bonuses) << c.text;
      continue;
    }
    // The second argument of Parse names the place the text came from, and the error has to carry
    // it so that the damaged row can be found in the data.
    try {
      BonusString::Parse(c.text, "race 1 Const");
      ADD_FAILURE() << c.text;
    } catch (const RegistryError& e) {
      EXPECT_NE(std::string(e.what()).find("race 1 Const"), std::string::npos) << e.what();
    }
  }
  EXPECT_EQ(BonusString::Parse("MaxHp: -4 ", "").Bonuses[0].Amount, -4);
}

// An entry reads key:op:amount:condition, and the condition may be left out, as in Face:a-:20.
// Percent ops fill Percent and may have a fraction; flat ops fill Whole and may not. Amounts are
// read more strictly than in a BonusString: a blank or a leading plus is refused.
TEST(TalentEffects, EntriesCarryWhatTheirOpNeeds) {
  using Op = AttrOp;
  const auto effect =
      TalentEffect::Parse("MaxHp:p+:2.5:friend##Age:a+:10:#Face:a-:20#Strength:a-:3:lowface#X:zz", "talent 4 Effect");
  // The doubled # adds no entry, but X:zz still becomes one, with an empty op and no complaint
  // about its missing amount.
  ASSERT_EQ(effect.Entries.size(), 5u);
  const auto& e = effect.Entries;
  EXPECT_EQ((std::tuple{e[0].Key, e[0].Op, e[0].Percent, e[0].Condition}),
            (std::tuple{"MaxHp", Op::PercentUp, 2.5f, "friend"}));
  EXPECT_EQ((std::tuple{e[3].Op, e[3].Whole, e[3].Condition}), (std::tuple{Op::FlatDown, 3, "lowface"}));
  EXPECT_FALSE(e[4].Op) << "another op";
  EXPECT_EQ((std::pair{effect.Change("Age"), effect.Change("Face")}), (std::pair{10, -20}));
  // Change sums the entries of one key and looks at the op just to find a-, so a percent and an
  // unknown op both count as plain additions: 5 + 2 = 7.
  EXPECT_EQ(TalentEffect::Parse("Age:p+:5:#Age:x:2:", "").Change("Age"), 7) << "only a- subtracts";

  // An amount the attribute pipeline could not read is refused here, at load, not in the middle of a battle.
  for (const char* bad : {"Age", "Age:a+", "Face:a+:1.5:", "MaxHp:p+:x:", "MaxHp:p-:inf:", "Strength:a+:2.5:",
                          "MaxHp:p+: 5:", "Speed:a+:+5:", "Age:a-:+1:"})
    EXPECT_THROW(TalentEffect::Parse(bad, "talent 4 Effect"), RegistryError) << bad;
}

// Level multiplies MaxHp and PowerDamage_Resist, 100 × 3 and 4 × 3, while Speed stays at 900 and
// the kind's Dodge of 30 does not reach the unit. CurrentHp starts equal to the scaled maximum.
TEST_F(Tables, AUnitScalesItsKindByLevelAndSharesTheKindsSkills) {
  auto jobs = std::make_shared<JobList>();
  jobs->Jobs = {std::make_shared<Job>()};
  Job& job = *jobs->Jobs[0];
  job.JobId = 6;
  job.Name = "狼";
  HeroInfo& grow = *job.GrowInfo;
  grow.MaxHp = 100;
  grow.PowerDamage_Resist = 4;
  grow.Speed = 900;
  grow.Dodge = 30;
  grow.Fate = 2;
  grow.Position.AreaType = HeroAreaType::x2_1;
  grow.Position.BlankIndex = {0, 1};
  grow.Skills = nullptr;  // as a file may leave it
  JobInfo::Init(jobs);

  HeroInfoSimple simple;
  simple.Id = 31;
  simple.Level = 3;
  simple.Name = "头狼";
  simple.JobId = 6;
  // This cell list is ignored: the unit takes both AreaType and BlankIndex from its kind.
  simple.Position.BlankIndex = {20};
  const auto unit = JobInfo::JobTranslate(simple);
  const auto other = JobInfo::JobTranslate(simple);
  EXPECT_EQ((std::tuple{unit->Id, unit->Name, unit->Job, unit->Level, unit->Fate}),
            (std::tuple{31, "头狼", "狼", 3, 2}));
  EXPECT_EQ((std::tuple{unit->MaxHp, unit->CurrentHp, unit->PowerDamage_Resist, unit->Speed}),
            (std::tuple{300, 300, 12, 900}));
  EXPECT_EQ((std::tuple{unit->ViolentAttack_E, unit->Dodge}), (std::tuple{200.0f, 0.0f}));
  EXPECT_EQ(unit->Position.AreaType, HeroAreaType::x2_1);
  EXPECT_EQ(unit->Position.BlankIndex, (std::vector<int>{0, 1}));
  // The kind's null list has been replaced by a real one, and units point at that same list, so a
  // change made through one unit would show in its kind and its siblings. ItemArray is separate
  // for each unit.
  ASSERT_TRUE(unit->Skills);
  EXPECT_EQ(unit->Skills, other->Skills);
  EXPECT_EQ(unit->Skills, grow.Skills);
  EXPECT_NE(unit->ItemArray, other->ItemArray);

  simple.JobId = 7;
  EXPECT_THROW(JobInfo::JobTranslate(simple), RegistryError);
}

// The walk follows table order and draws one roll for each crossbreed bred from the two parents,
// whichever of them is the mother. A roll up to and including Rate succeeds: 60 passes for race 7
// and 61 fails.
TEST_F(Tables, AChildIsACrossbreedOrOneParentsBaseRace) {
  // 7 and 8 are both bred from 1 and 2; 3 is a kind of 1, 4 a kind of 2.
  auto races = std::make_shared<RaceList>();
  races->Races = {MakeRace(1, 1),           MakeRace(2, 2), MakeRace(7, 7, 2, 1, 60),
                  MakeRace(8, 8, 1, 2, 30), MakeRace(3, 1), MakeRace(4, 2)};
  RaceInfo::Init(races);
  const struct {
    int mother, father;
    // The number of rolls shows the path taken. For 3 and 4 the first walk finds no crossbreed and
    // draws nothing, so two rolls serve the walk over their base races 1 and 2. If that fails too,
    // a last roll picks the mother's base race on 0 and the father's on 1.
    std::vector<int> rolls;
    int child;
  } cases[] = {
      {1, 2, {60, 31}, 7},
      {2, 1, {60, 30}, 8},             // the last success wins
      {1, 2, {61, 31, 61, 31, 0}, 1},  // no crossbreed: the walk is tried again on the base races, then y
      {3, 4, {0, 100}, 7},             // 3 and 4 have no crossbreed of their own: their base races do
      {3, 4, {61, 31, 1}, 2},
      {3, 3, {0}, 1},
  };
  for (const auto& c : cases) {
    Script(c.rolls);
    EXPECT_EQ(RaceInfo::GetSRaceReproduction(c.mother, c.father), c.child) << c.mother << "+" << c.father;
    EXPECT_TRUE(RollsUsedUp()) << c.mother << "+" << c.father;
  }
}

class Talents : public testing::RegistryTest {
 protected:
  void SetUp() override {
    RegistryTest::SetUp();
    auto talents = std::make_shared<TalentInfoList>();
    for (auto [id, effect] : {std::pair{10, ""}, {20, "Age:a+:10:"}, {30, "Face:a-:20:"}, {40, "MaxHp:p+:5:"}}) {
      talents->TalentInfos.push_back(std::make_shared<TalentInfo>());
      talents->TalentInfos.back()->Id = id;
      talents->TalentInfos.back()->Effect = effect;
    }
    TalentInfoListMg::Init(talents);
    auto races = std::make_shared<RaceList>();
    races->Races = {MakeRace(1, 1)};
    races->Races[0]->Lifetime = 80;
    RaceInfo::Init(races);
  }
};

// A roll is an index into the rows not yet taken, which keep their order. With {1, 1, 0} the first
// draw takes 30 from 20, 30, 40, the second takes 40 from 20, 40, and 20 is left. Row 10 is not in
// the pool, so asking for four talents throws.
TEST_F(Talents, RandomTalentsAreDifferentAndNeverTheFirstRow) {
  const struct {
    std::vector<int> rolls, ids;
  } cases[] = {{{0, 0, 0}, {20, 30, 40}}, {{2, 1, 0}, {40, 30, 20}}, {{1, 1, 0}, {30, 40, 20}}};
  for (const auto& c : cases) {
    Script(c.rolls);
    EXPECT_EQ(TalentInfoListMg::GetRandomTalent(3), c.ids);
    EXPECT_TRUE(RollsUsedUp());
  }
  EXPECT_THROW(TalentInfoListMg::GetRandomTalent(4), RegistryError);
  EXPECT_TRUE(TalentInfoListMg::GetRandomTalent(0).empty());
}

// Both values are worked out from their sources and not from the last result: 80 + 10 = 90 for
// MaxAge, and 15 - 20 = -5, held at 0, for FaceValue. Starting from the stored MaxAge would give
// 100 on the second run.
TEST_F(Talents, LifetimeAndFaceStartFromRaceAndFaceEachTime) {
  NpcInfo npc;
  npc.Race = 1;
  npc.Faces = {2, 3};
  npc.Talents = {20, 30};
  npc.MaxAge = 5;
  // This must come before the hook is set below, since it checks the call with no hook in place
  // and that MaxAge is then left alone.
  EXPECT_THROW(TalentInfoListMg::SetNpcinfo(npc), RegistryError) << "no face rule connected";
  EXPECT_EQ(npc.MaxAge, 5);

  // Answers 15 just when it is handed two faces, which ties the result to npc.Faces being passed
  // on.
  RegistryPorts::FaceValue = [](const std::vector<int>& faces) { return faces.size() == 2 ? 15 : -1; };
  for (int run = 0; run < 2; ++run) {
    TalentInfoListMg::SetNpcinfo(npc);
    EXPECT_EQ((std::pair{npc.MaxAge, npc.FaceValue}), (std::pair{90, 0}));
  }
  npc.Talents = {20, 50};
  EXPECT_THROW(TalentInfoListMg::SetNpcinfo(npc), RegistryError);
  npc.Talents = {};
  npc.Race = 2;
  EXPECT_THROW(TalentInfoListMg::SetNpcinfo(npc), RegistryError);
  EXPECT_EQ((std::pair{npc.MaxAge, npc.FaceValue}), (std::pair{90, 0})) << "an error leaves the person as it was";
}

// Init parses the strings, so damage shows at load, and the message gives the list, the zero-based
// row and the field. Loading is not all or nothing: row 0 is already registered when row 1 fails.
TEST_F(Tables, InitRefusesADamagedStringNamingItsRow) {
  auto races = std::make_shared<RaceList>();
  races->Races = {MakeRace(1, 1), MakeRace(2, 2)};
  races->Races[1]->Stamina = "MaxMp:lots";
  try {
    RaceInfo::Init(races);
    FAIL();
  } catch (const RegistryError& e) {
    EXPECT_NE(std::string(e.what()).find("Races[1].Stamina"), std::string::npos) << e.what();
  }
  EXPECT_NO_THROW(RaceInfo::GetRace(1)) << "the rows before stay registered";

  auto talents = std::make_shared<TalentInfoList>();
  talents->TalentInfos = {std::make_shared<TalentInfo>(), std::make_shared<TalentInfo>()};
  talents->TalentInfos[1]->Id = 1;
  talents->TalentInfos[1]->Effect = "Age";
  EXPECT_THROW(TalentInfoListMg::Init(talents), RegistryError);
  // The effect is repaired and the ids now clash, so this call can fail only on the duplicate key.
  talents->TalentInfos[1]->Id = 0;
  talents->TalentInfos[1]->Effect = "";
  EXPECT_THROW(TalentInfoListMg::Init(talents), DuplicateKeyError);
}

}  // namespace
}  // namespace xh
