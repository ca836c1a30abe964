/*
 * Creates people in the three ways the simulation knows: to order, as the population of a new
 * game, and as the child of a mother whose record holds a pregnancy. A person is stored twice
 * under one id, as a person and as a hero, and the tests compare the two. Ids come from a global
 * counter that the tests also use to find the newest person. The starting population is split by
 * configured shares, so its totals are exact although individuals vary.
 */
#include <algorithm>
#include <map>

#include "world/sim/sim_fixture.h"

namespace xh::testing_sim {
namespace {

using Factory = SimTest;

TEST_F(Factory, APersonMadeToOrderIsRegisteredWithEverythingSet) {
  const std::vector<int> face = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10};
  const auto first = sim.CreateNpcSpecify("沈", "月华", 20, 1, 7, 2, 3, 1, &face);
  const auto second = sim.CreateNpcSpecify("林", "青", 16, 0, 1, 3, 0, -1, nullptr);

  EXPECT_EQ(second->Id, first->Id + 1);
  EXPECT_EQ(GlobalData::Data.NpcIndex, second->Id);
  EXPECT_EQ(first->Faces, face);
  EXPECT_EQ(second->Faces.size(), size_t(kFaceSlots));
  EXPECT_EQ(NpcInfoListMg::GetNpcInfo(first->Id), first);
  const auto hero = HeroInfoListMg::GetHeroInfo(first->Id);
  ASSERT_TRUE(hero);
  EXPECT_EQ(hero->Name, "沈月华");
  EXPECT_EQ(hero->Level, 7);
  EXPECT_EQ(hero->Race, 2);
  EXPECT_EQ(hero->Fate, 3);
  EXPECT_EQ(hero->Speed, 1000);
  EXPECT_EQ(hero->ViolentAttack_E, 200);
  // A lifetime of 60 plus the race number gives 62 for race 2.
  EXPECT_EQ(first->MaxAge, 62);  // the race's lifetime; these talents change nothing
  EXPECT_EQ(first->State, "0#0#0#0");
  // The birthday is the date of creation, even for someone made at the age of 20.
  EXPECT_EQ(first->Birthday, "3:5");
  EXPECT_EQ(first->Talents.size(), 3u);
  EXPECT_EQ(first->sceneId, 1);
  EXPECT_EQ(first->Character, 1);
}

TEST_F(Factory, AnUnknownRaceUsesUpAnIdButRegistersNobody) {
  EXPECT_THROW(sim.CreateNpcSpecify("林", "青", 16, 0, 1, 9, 0, 0, nullptr), std::exception);
  // The counter moves before the race is looked up, so a failed creation leaves a gap in the ids
  // but no half-registered person in either list.
  EXPECT_EQ(GlobalData::Data.NpcIndex, 1);
  EXPECT_TRUE(NpcInfoListMg::GetAllNpcs().empty());
  EXPECT_FALSE(HeroInfoListMg::GetHeroInfo(1));
}

TEST_F(Factory, ANewGameHasItsPeopleSpreadByTheShares) {
  sim.CreateInitNpc();
  const auto people = NpcInfoListMg::GetAllNpcs();
  ASSERT_EQ(people.size(), 150u);

  std::map<int, int> sexes, races, fates, cities, bands;
  for (const auto& p : people) {
    const auto& hero = *HeroInfoListMg::GetHeroInfo(p->Id);
    ++sexes[p->Sex];
    ++races[p->Race];
    ++fates[p->Fate];
    EXPECT_EQ(hero.Race, p->Race);
    EXPECT_EQ(hero.Fate, p->Fate);
    EXPECT_EQ(hero.Name, p->Xing + p->Ming);
    EXPECT_GE(p->Age, 15);
    EXPECT_LE(p->Age, 35);
    EXPECT_GE(p->Character, -1);
    EXPECT_LE(p->Character, 1);
    EXPECT_EQ(p->MaxAge, 60 + p->Race);
    // The top of a level band is never drawn: "1-10" gives 1 to 9.
    EXPECT_NE(hero.Level % 10, 0) << hero.Level;
    // Levels 1 to 9 fall in band 0, 11 to 19 in band 1, and so on.
    ++bands[(hero.Level - 1) / 10];
    const auto& names = p->Sex == 1 ? NpcInfoTool::ming_woman : NpcInfoTool::ming_man;
    // Three bytes are one Chinese character in UTF-8, so this checks that the given name starts
    // with a character from the list for the person's sex.
    EXPECT_NE(names.find(p->Ming.substr(0, 3)), std::string_view::npos) << p->Ming;
    // People of fate 0 have no home scene and are shared among the cities; the 30 of them split
    // 3:2:1 into 15, 10 and 5.
    if (p->Fate == 0) {
      ++cities[p->sceneId];
    } else {
      EXPECT_EQ(p->sceneId, EnvironmentSetting::FateToPot.At(p->Fate)) << "fate " << p->Fate;
    }
    // A spot's id is its scene's id with one more digit, so dividing by ten gives the scene back.
    EXPECT_EQ(p->scenePotId / 10, p->sceneId);
  }
  EXPECT_EQ(sexes, (std::map<int, int>{{0, 76}, {1, 74}}));
  EXPECT_EQ(races, (std::map<int, int>{{0, 60}, {1, 30}, {2, 30}, {3, 30}}));
  EXPECT_EQ(bands, (std::map<int, int>{{0, 20}, {1, 50}, {2, 60}, {3, 15}, {4, 5}}));
  EXPECT_EQ(fates[0], 30);
  for (int fate = 1; fate <= 8; ++fate) EXPECT_EQ(fates[fate], 15) << fate;
  EXPECT_EQ(cities, (std::map<int, int>{{10, 15}, {11, 10}, {12, 5}}));
}

TEST_F(Factory, PeopleBeyondTheLastBlockKeepWhatTheyWereMadeWith) {
  NpcInitConfig config;
  config.MaxNum = 10;
  config.race_set = {{1, 1}, {2, 1}, {3, 1}};  // three blocks of 3: the tenth person stays of race 0
  config.scene_set = {{-1, 1}};                // no home scenes: the cities take everybody
  sim.CreateInitNpc(config);
  std::map<int, int> races, scenes;
  for (const auto& p : NpcInfoListMg::GetAllNpcs()) {
    ++races[p->Race];
    ++scenes[p->sceneId];
  }
  EXPECT_EQ(races, (std::map<int, int>{{0, 1}, {1, 3}, {2, 3}, {3, 3}}));
  // 10 x 3/6, 10 x 2/6, 10 x 1/6 cut toward zero: 5, 3 and 1; the last person stays at scene 1.
  EXPECT_EQ(scenes, (std::map<int, int>{{1, 1}, {10, 5}, {11, 3}, {12, 1}}));
}

// Mother and father differ in base race, fate and surname, so a child's values show whose line was
// followed. The other man shares the father's base race but not his fate or surname.
class Birth : public SimTest {
 protected:
  void SetUp() override {
    SimTest::SetUp();
    mother = &Person(25, 1, 2, 6, 0);
    mother->Xing = "沈";
    father = &Person(30, 0, 7, 8, 1);
    father->Xing = "林";
    other = &Person(30, 0, 4, 8, 1);
  }
  // Writes only the record entry that a birth reads; the mother's condition is not touched.
  void Conceive(const NpcInfo& man) {
    AppendExperience(*mother,
                     LifeEntry::Now(LifeKind::Pregnancy, mother->sceneId, mother->scenePotId, mother->Id, man.Id));
  }
  // Finds whoever was created last, so it gives the child only after a birth that succeeded.
  std::shared_ptr<NpcInfo> Child() { return NpcInfoListMg::GetNpcInfo(GlobalData::Data.NpcIndex); }
  NpcInfo* mother;
  NpcInfo* father;
  NpcInfo* other;
};

TEST_F(Birth, TheNewerPregnancyNamesTheFatherAndTheRaceDecidesTheLine) {
  const struct {
    int raceRoll;  // 0: the mother's base race, 1: the father's
    const char* surname;
    int fate;
  } cases[] = {{0, "沈", 2}, {1, "林", 7}};
  for (const auto& c : cases) {
    mother->Experience.clear();
    // The older pregnancy and the greeting after it must both be passed over; the father is the
    // second person of the latest pregnancy entry.
    Conceive(*other);
    AppendExperience(*mother, LifeEntry::Now(LifeKind::Greeting, 6, 61, mother->Id, other->Id));
    Conceive(*father);
    GlobalData::Data.DataTime = "4:2";
    Random::Script({c.raceRoll, 1, 0});  // race, sex, character
    sim.CreateNpcFromParent(*mother);
    const auto child = Child();
    ASSERT_NE(child->Id, other->Id);
    EXPECT_EQ(child->Xing, c.surname);
    EXPECT_EQ(child->Fate, c.fate);
    EXPECT_EQ(child->Race, c.raceRoll);
    EXPECT_EQ(child->Sex, 1);
    EXPECT_EQ(child->Age, 0);
    EXPECT_EQ(HeroInfoListMg::GetHeroInfo(child->Id)->Level, 1);
    EXPECT_EQ(HeroInfoListMg::GetHeroInfo(child->Id)->Name, child->Xing + child->Ming);
    EXPECT_NE(child->Ming, "名");
    EXPECT_EQ(child->Birthday, "4:2");
    EXPECT_EQ(child->State, "0#0#0#0");
    EXPECT_EQ(child->sceneId, mother->sceneId);
    EXPECT_EQ(child->scenePotId, mother->scenePotId);
    EXPECT_EQ(Kinds(*child), std::vector<std::string>{"出生"});
    for (const NpcInfo* parent : {mother, father}) {
      const auto rel = NpcRelativeNet::GetNpcRelative(parent->Id, child->Id);
      // The relation has a direction: the parent is side A and the child side B.
      EXPECT_EQ(rel->npcAId, parent->Id);
      EXPECT_EQ(rel->relation, RelationKind::parent);
      EXPECT_EQ(rel->relatValue, 5000);
    }
    EXPECT_EQ(NpcRelativeNet::GetNpcRelatives(other->Id).size(), 0u);
  }
}

TEST_F(Birth, ADeadFatherGetsNoEntryAndNoFatherMeansNoChild) {
  Conceive(*father);
  // Only the flag is set, so the father is marked dead but was not put through the full death with
  // its own entry.
  father->Die = true;
  Random::Script({0, 0, 0});
  sim.CreateNpcFromParent(*mother);
  const auto child = Child();
  EXPECT_EQ(Kinds(*mother).back(), "孩子出生");
  EXPECT_NE(mother->Experience.find(std::to_string(mother->Id) + ":" + std::to_string(father->Id) + "," +
                                    std::to_string(child->Id) + "#"),
            std::string::npos);
  EXPECT_TRUE(Kinds(*father).empty());
  // The family tie is recorded even for a dead father; only his life record stays as it was.
  EXPECT_EQ(NpcRelativeNet::GetNpcRelative(father->Id, child->Id)->relation, RelationKind::parent);

  const int before = GlobalData::Data.NpcIndex;
  // Replaces the whole record with a greeting, so there is no pregnancy entry to name a father and
  // the birth stops before an id is used.
  mother->Experience = LifeEntry::Now(LifeKind::Greeting, 6, 61, mother->Id, father->Id).ToString();
  sim.CreateNpcFromParent(*mother);
  EXPECT_EQ(GlobalData::Data.NpcIndex, before);
  EXPECT_NE(std::find(log_.begin(), log_.end(), "debug: B is Null"), log_.end());
}

}  // namespace
}  // namespace xh::testing_sim
