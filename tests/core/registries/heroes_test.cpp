/*
 * Checks how a hero record is copied, loaded, and changed together with the person of the same id.
 * Copying decides which parts belong to the copy and which stay shared with the source. Loading
 * fills absent parts and names the exact place of an empty entry. ChangeRace and ChangeFate take
 * the hero, find the person through the registries and write to both, so their tests first
 * register races, fates, talents, a person and a hero.
 */
#include <gtest/gtest.h>

#include "core/registries/registry_fixture.h"
#include "platform/io/json.h"

namespace xh {
namespace {

using Heroes = testing::RegistryTest;

TEST(HeroCopy, HasItsOwnNumbersFootprintAndSkillListAndSharesBagWornListsAndSkills) {
  HeroInfo source;
  source.CurrentHp = 50;
  source.Position.BlankIndex = {1, 2};
  source.Skills->push_back(std::make_shared<SimpleSkill>(1, 1, 0));
  auto copy = HeroInfo::Copy(source);

  // These three writes must stay in the copy. The skill list is its own, but its elements are
  // shared pointers, so the skill already in it is the same object in both heroes.
  copy->CurrentHp = 5;
  copy->Position.BlankIndex.push_back(7);
  copy->Skills->push_back(std::make_shared<SimpleSkill>(16, 1, 0));
  EXPECT_EQ(source.CurrentHp, 50);
  EXPECT_EQ(source.Position.BlankIndex, (std::vector<int>{1, 2}));
  EXPECT_EQ(source.Skills->size(), 1u);

  // From here on, writes through the copy must show in the source, because both hold the same bag
  // and the same lists of worn things.
  copy->ItemArray->materials.push_back(std::make_shared<Material>());
  copy->Equipment->emplace_back(40, 3, 1, "");
  copy->Weapon->emplace_back(50, 4, 1, "");
  (*copy->Skills)[0]->CD = 2;
  EXPECT_EQ(source.ItemArray->materials.size(), 1u);
  EXPECT_EQ(source.Equipment->size(), 1u);
  EXPECT_EQ(source.Weapon->size(), 1u);
  EXPECT_EQ((*source.Skills)[0]->CD, 2) << "a cooldown set in battle reaches the stored hero";

  EXPECT_TRUE(HeroInfo::CheckHaveSkillOrNot(*copy, 16));
  EXPECT_FALSE(HeroInfo::CheckHaveSkillOrNot(source, 16));
}

TEST_F(Heroes, InitGivesMissingPartsEmptyOnesAndRefusesEmptyEntries) {
  auto heroes = std::make_shared<HeroInfoList>(json::Read<HeroInfoList>(
      R"({"HeroinfoList":[{"Id":4,"Equipment":null,"Weapon":null,"Skills":null,"ItemArray":null}]})", "heros.json"));
  HeroInfoListMg::Init(heroes);
  const auto hero = HeroInfoListMg::GetHeroInfo(4);
  ASSERT_TRUE(hero && hero->Equipment && hero->Weapon && hero->Skills && hero->ItemArray);
  // The records are shared pointers, so equality here means the registry saves the very objects it
  // was given, with the empty parts filled in on them.
  EXPECT_EQ(HeroInfoListMg::GetSaveData()->HeroinfoList, heroes->HeroinfoList);

  // Each error must give the path down to the empty entry, counted from zero: a null second skill
  // on the second hero reads HeroinfoList[1].Skills[1].
  const char* damaged[][2] = {
      {R"({"HeroinfoList":[{"Id":1},{"Id":2,"Skills":[{"Id":1},null]}]})", "HeroinfoList[1].Skills[1]"},
      {R"({"HeroinfoList":[{"Id":1,"ItemArray":{"weapons":[null]}}]})", "HeroinfoList[0].ItemArray.weapons[0]"},
      {R"({"HeroinfoList":[{"Id":1},null]})", "HeroinfoList[1]"},
  };
  for (const auto& [text, where] : damaged) {
    try {
      HeroInfoListMg::Init(std::make_shared<HeroInfoList>(json::Read<HeroInfoList>(text, "heros.json")));
      // Records the failure and goes on to the next case, where FAIL would leave the whole test.
      ADD_FAILURE() << where;
    } catch (const RegistryError& e) {
      EXPECT_NE(std::string(e.what()).find(where), std::string::npos) << e.what();
    }
  }
}

// Registers a hero and a person under one id, both of race 1, with numbers small enough to work
// the expected results by hand.
class ChangeRace : public testing::RegistryTest {
 protected:
  void SetUp() override {
    RegistryTest::SetUp();
    auto races = std::make_shared<RaceList>();
    for (auto [id, lifetime] : {std::pair{1, 80}, {2, 120}}) {
      races->Races.push_back(std::make_shared<Race>());
      races->Races.back()->RaceId = id;
      races->Races.back()->Lifetime = lifetime;
    }
    RaceInfo::Init(races);
    auto fates = std::make_shared<FateList>();
    fates->Fates = {std::make_shared<Fate>()};
    fates->Fates[0]->FateId = 3;
    FateInfo::Init(fates);
    auto talents = std::make_shared<TalentInfoList>();
    talents->TalentInfos = {std::make_shared<TalentInfo>()};
    talents->TalentInfos[0]->Id = 9;
    talents->TalentInfos[0]->Effect = "Age:a+:10:";
    TalentInfoListMg::Init(talents);
    // The face value is a plain sum here. The port is global, and the base class clears it before
    // and after each test.
    RegistryPorts::FaceValue = [](const std::vector<int>& faces) {
      int sum = 0;
      for (int f : faces) sum += f;
      return sum;
    };

    npc = Person(5);
    npc->Race = 1;
    npc->Faces = {1, 1, 1, 1, 7, 1};
    npc->Talents = {9};
    NpcInfoListMg::AddNpcinfo(npc);
    hero = std::make_shared<HeroInfo>();
    hero->Id = 5;
    hero->Race = 1;
    HeroInfoListMg::AddHeroInfo(hero);
  }
  std::shared_ptr<NpcInfo> npc;
  std::shared_ptr<HeroInfo> hero;
};

TEST_F(ChangeRace, ClearsTheEarSignAndRecomputesLifetimeAndFace) {
  // Race 2 gives 120 years and talent 9 adds 10, hence 130. Slot 4 drops from 7 to 0, which leaves
  // five ones and a face value of 5.
  HeroInfoListMg::ChangeRace(*hero, 2);
  EXPECT_EQ((std::tuple{hero->Race, npc->Race, npc->Faces[4], npc->MaxAge, npc->FaceValue}),
            (std::tuple{2, 2, 0, 130, 5}));

  HeroInfoListMg::ChangeFate(*hero, 3);
  EXPECT_EQ((std::pair{hero->Fate, npc->Fate}), (std::pair{3, 3}));
}

TEST_F(ChangeRace, AnErrorChangesNothing) {
  const struct {
    const char* what;
    std::function<void()> spoil;
    int race;
  } cases[] = {
      {"unregistered race", [] {}, 9},
      {"no face slot 4",
       [this] {
         npc->Faces = {1, 1, 1, 1};
       },
       2},
      {"unregistered talent",
       [this] {
         npc->Talents = {9, 77};
       },
       2},
      {"dead person", [this] { NpcInfoListMg::RemoveNpcinfoFrom_nodie(*npc); }, 2},
  };
  for (const auto& c : cases) {
    // Starts each case from a clean world; the base reset empties the registries, so registering
    // id 5 again is no duplicate. The lambdas capture the fixture, not the person, and so spoil
    // the newly made one.
    SetUp();
    c.spoil();
    // Taken after the spoiling, so the shortened face list or the extra talent is the state that
    // must survive the failed change.
    const NpcInfo before = *npc;
    EXPECT_THROW(HeroInfoListMg::ChangeRace(*hero, c.race), RegistryError) << c.what;
    EXPECT_EQ(hero->Race, 1) << c.what;
    EXPECT_EQ((std::tuple{npc->Race, npc->Faces, npc->MaxAge}), (std::tuple{before.Race, before.Faces, before.MaxAge}))
        << c.what;
  }
  SetUp();
  EXPECT_THROW(HeroInfoListMg::ChangeFate(*hero, 8), RegistryError);
  EXPECT_EQ((std::pair{hero->Fate, npc->Fate}), (std::pair{0, 0}));
}

}  // namespace
}  // namespace xh
