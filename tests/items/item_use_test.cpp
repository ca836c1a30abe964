/*
 * Follows the use of a consumable through HeroAUseItemForHeroB: the effect string on the bag entry
 * is parsed whole, its entries act from left to right on the target hero and the person behind it,
 * and the resulting count is taken from the holder's bag. The hooks set in SetUp stand in for the
 * simulation and record toasts and heals. Tests that loop over uses call SetUp and TearDown for
 * each case, on top of the calls by the test framework, so both must bear being repeated on one
 * object. The last two tests cover the effect string parser alone.
 */
#include <functional>

#include "core/registries/people.h"
#include "core/registries/ports.h"
#include "item_fixture.h"
#include "items/effects/effect_string.h"
#include "platform/io/random.h"

namespace xh::testing_items {
namespace {

// People behind heroes 1 to 3 (hero 4 has none), a race 2 of base race 1, and fake simulation hooks that record
// what they were asked.
class ItemUse : public ItemsTest {
 public:
  using ItemsTest::Member;

 protected:
  void SetUp() override {
    // Comes first, because the base registers its own race list and heroes; run later, it would
    // replace the races set here and drop hero 4.
    ItemsTest::SetUp();
    auto races = std::make_shared<RaceList>();
    races->Races = {MakeRace(0, "人族"), MakeRace(2, "狐族")};
    races->Races[0]->Lifetime = 80;
    // Race 2 differs from its base race 1, so a test can tell which of the two numbers reached the
    // portrait hooks.
    races->Races[1]->BaseRaceId = 1;
    races->Races[1]->Lifetime = 300;
    RaceInfo::Init(races);
    TalentInfoListMg::Init(std::make_shared<TalentInfoList>());
    // Depends on the second feature alone: a face of ten zeros is worth 0 + 1 = 1, the starting
    // face of threes 3 + 1 = 4.
    RegistryPorts::FaceValue = [](const std::vector<int>& f) { return f.empty() ? 0 : f[1] + 1; };
    auto people = std::make_shared<NpcInfoList>();
    for (int id : {1, 2, 3}) {
      auto p = std::make_shared<NpcInfo>();
      p->Id = id;
      p->Age = 40;
      p->Faces = std::vector<int>(10, 3);
      people->NpcInfos.push_back(p);
    }
    NpcInfoListMg::Init(people);
    NpcRelativeNet::Init(std::make_shared<NpcRelativeList>());
    // Added to the heroes only, so looking up a person for hero 4 finds none.
    HeroInfoListMg::AddHeroInfo(Hero(4));
    // Level 3 fixes the price in the cases below: one level up from here costs 3 books.
    for (int id : {1, 2, 3, 4}) HeroInfoListMg::GetHeroInfo(id)->Level = 3;

    // Looping tests run SetUp repeatedly on the same object, so records of the case before must
    // go.
    toasts_.clear();
    healed_.clear();
    ItemPorts::Toast = [this](const std::string& t) { toasts_.push_back(t); };
    ItemPorts::Heal = [this](NpcInfo& p, int level) { healed_.push_back({p.Id, level}); };
    // Puts both arguments into each feature: sex 0 with base race 1 gives 1, sex 1 with base race
    // 1 would give 11.
    ItemPorts::RandomFace = [](int sex, int baseRace) -> std::optional<std::vector<int>> {
      return std::vector<int>(10, sex * 10 + baseRace);
    };
    ItemPorts::ChangeRaceFace = [](NpcInfo& p, int baseRace) { p.Faces[4] = 100 + baseRace; };
  }
  // The hooks are global and some capture this fixture, so none may outlive it. A leftover random
  // script would likewise steer the draws of a later test.
  void TearDown() override {
    ItemPorts::Toast = nullptr;
    ItemPorts::Heal = nullptr;
    ItemPorts::RandomFace = nullptr;
    ItemPorts::ChangeRaceFace = nullptr;
    ItemPorts::WithChild = nullptr;
    RegistryPorts::FaceValue = nullptr;
    Random::ClearScript();
    ItemsTest::TearDown();
  }

  /// Puts num of consumable 54 with this effect into the hero's bag and returns the bag entry.
  std::shared_ptr<Consumable> Give(HeroInfo& holder, const std::string& effect, int num) {
    // The cast holds because 54 is a consumable in the test table. The effect is then changed on
    // the bag entry alone, and that is where the use reads it.
    auto entry = std::static_pointer_cast<Consumable>(Knapsack::AddItem(holder, 54, num, 0));
    entry->Effect = effect;
    return entry;
  }
  // Gives 0 when the bag has no such entry, so a used-up stack and one that was never there look
  // the same.
  static int Held(const HeroInfo& holder) {
    for (const auto& c : holder.ItemArray->consumables)
      if (c->Id == 54) return c->Num;
    return 0;
  }
  static NpcInfo& Person(int id) { return *NpcInfoListMg::GetNpcInfo(id); }
  // Writes to the list directly, past the checks for known skills and for a full list, so a test
  // can set up either state.
  static void Learn(HeroInfo& hero, int skill) { hero.Skills->push_back(std::make_shared<SimpleSkill>(skill, 1, 0)); }

 public:
  // Public, like Member, because the case lambdas reach them through an ItemUse reference, which
  // does not open protected members to a test's derived class.
  std::vector<std::string> toasts_;
  std::vector<std::pair<int, int>> healed_;
};

TEST_F(ItemUse, EveryKeyOutsideBattle) {
  using Check = std::function<void(ItemUse&)>;
  // With exp, 3 of the 5 books pay for level 4; the 2 left do not pay for the next level, so the
  // use ends there with 3 used.
  const struct {
    std::string effect;
    std::function<void(ItemUse&)> before;
    Check after;
    int used;  // of 5 held
    std::vector<std::string> toasts;
  } cases[] = {
      {"skill:5",
       nullptr,
       [](ItemUse& t) {
         // ASSERT leaves only this lambda: front() is not called on an empty list, and the loop
         // still reaches TearDown.
         ASSERT_EQ(t.Member().Skills->size(), 1u);
         const auto& s = *t.Member().Skills->front();
         EXPECT_EQ((std::array{s.Id, s.Level, s.CD}), (std::array{5, 1, 0}));
       },
       1,
       {"学习成功！"}},
      {"skill:5",
       [](ItemUse& t) { Learn(t.Member(), 5); },
       [](ItemUse& t) { EXPECT_EQ(t.Member().Skills->size(), 1u); },
       0,
       {"已经学会这个技能了"}},
      {"skill:5",
       [](ItemUse& t) {
         // Ids from 100 up keep skill 5 unknown, so the refusal comes from the full list and not
         // from a duplicate.
         for (int i = 0; i < GlobalData::MaxSkillNum; ++i) Learn(t.Member(), 100 + i);
       },
       [](ItemUse& t) { EXPECT_EQ(int(t.Member().Skills->size()), GlobalData::MaxSkillNum); },
       0,
       {"不能学习更多了"}},
      {"exp", nullptr, [](ItemUse& t) { EXPECT_EQ(t.Member().Level, 4); }, 3, {}},
      {"fate:3",
       nullptr,
       [](ItemUse& t) {
         // Fate and race are kept twice, on the hero and on the person, and a use has to change
         // both.
         EXPECT_EQ(t.Member().Fate, 3);
         EXPECT_EQ(Person(2).Fate, 3);
       },
       1,
       {}},
      {"race:2",
       nullptr,
       [](ItemUse& t) {
         EXPECT_EQ(t.Member().Race, 2);
         EXPECT_EQ(Person(2).Race, 2);
         EXPECT_EQ(Person(2).MaxAge, 300);
         EXPECT_EQ(Person(2).Faces[4], 101);  // the ear of base race 1
       },
       1,
       {}},
      {"forget:1",
       [](ItemUse& t) { Learn(t.Member(), 5); },
       [](ItemUse& t) { EXPECT_EQ(t.Member().Skills->size(), 1u); },
       1,
       {}},
      {"forget:2",
       [](ItemUse& t) {
         Learn(t.Member(), 5);
         Learn(t.Member(), 6);
       },
       [](ItemUse& t) { EXPECT_TRUE(t.Member().Skills->empty()); },
       1,
       {}},
      {"heal:2",
       nullptr,
       [](ItemUse& t) {
         // Each pair is the person's id and the level of the heal: person 2, level 2.
         EXPECT_EQ(t.healed_, (std::vector<std::pair<int, int>>{{2, 2}}));
       },
       1,
       {}},
      {"sex",
       [](ItemUse&) {
         Person(2).Sex = 7;  // anything but 0 becomes 0
         NpcRelativeNet::SetRelation(2, 3, RelationKind::couple);
       },
       [](ItemUse&) {
         EXPECT_EQ(Person(2).Sex, 0);
         EXPECT_EQ(Person(2).Faces, std::vector<int>(10, 0));  // sex 0, base race 0
         EXPECT_EQ(Person(2).FaceValue, 1);
         // Person 2 is still of race 0, whose lifetime is 80; the switch sets the greatest age
         // anew from the race.
         EXPECT_EQ(Person(2).MaxAge, 80);
         EXPECT_EQ(NpcRelativeNet::GetNpcRelative(2, 3)->relation, RelationKind::friend_);
       },
       1,
       {}},
      {"character", [](ItemUse&) { Random::Script({1}); }, [](ItemUse&) { EXPECT_EQ(Person(2).Character, 1); }, 1, {}},
      {"life:30", nullptr, [](ItemUse&) { EXPECT_EQ(Person(2).Age, 16); }, 1, {}},
      {"life:5", nullptr, [](ItemUse&) { EXPECT_EQ(Person(2).Age, 35); }, 1, {}},
      // Keys that act in battle only, and keys nobody knows, use nothing up.
      {"hp:50#mp:5#hpp:0.5#mpp:0.5#truehurt:9#run", nullptr, nullptr, 0, {}},
      {"jump:1#", nullptr, nullptr, 0, {}},
      {"", nullptr, nullptr, 0, {}},
      // The last entry that counts sets the count.
      {"forget:1#exp", nullptr, [](ItemUse& t) { EXPECT_EQ(t.Member().Level, 4); }, 3, {}},
      {"exp#hp:5", nullptr, nullptr, 3, {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.effect);
    SetUp();
    Give(Pc(), c.effect, 5);
    if (c.before) c.before(*this);
    Knapsack::HeroAUseItemForHeroB(Pc(), Member(), 54);
    // Counts replace each other and are not added: forget:1#exp takes 3 books, not 1 + 3.
    EXPECT_EQ(Held(Pc()), 5 - c.used);
    EXPECT_EQ(toasts_, c.toasts);
    if (c.after) c.after(*this);
    TearDown();
  }
}

TEST_F(ItemUse, LevelUpBooksPayLevelByLevel) {
  // A level costs as many books as its number. With 11 books, level 3 takes 3 and level 4 takes 4,
  // and the 4 left are short of 5; as something was used, no shortage is told. At 49, 49 of 100
  // books reach the cap of 50 and 51 stay.
  const struct {
    int level, books;
    int holder;  // the hero who holds the books and is also the target
    int level_after, books_after;
    std::vector<std::string> toasts;
  } cases[] = {
      {3, 12, 1, 6, 0, {}},  // 3 + 4 + 5
      {3, 11, 1, 5, 4, {}},  // 3 + 4
      {3, 2, 1, 3, 2, {"还差1个可以使用"}},
      {3, 2, 3, 3, 2, {}},  // only the player character hears of the shortage
      {49, 100, 1, 50, 51, {}},
      {50, 100, 1, 50, 100, {"已达最大等级"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.level << " with " << c.books << " held by " << c.holder);
    SetUp();
    // Fetched after SetUp, which registers new heroes for each case.
    HeroInfo& hero = *HeroInfoListMg::GetHeroInfo(c.holder);
    hero.Level = c.level;
    Give(hero, "exp", c.books);
    Knapsack::HeroAUseItemForHeroB(hero, hero, 54);
    EXPECT_EQ(hero.Level, c.level_after);
    EXPECT_EQ(Held(hero), c.books_after);
    EXPECT_EQ(toasts_, c.toasts);
    TearDown();
  }
}

TEST_F(ItemUse, ARefusalStopsTheUseButKeepsEarlierEntries) {
  // Fate acts first and stays, skill 5 is refused because the member knows it, and life is never
  // reached. The refusal also cancels the count, so both items remain.
  Give(Pc(), "fate:3#skill:5#life:10", 2);
  Learn(Member(), 5);
  Knapsack::HeroAUseItemForHeroB(Pc(), Member(), 54);
  EXPECT_EQ(Member().Fate, 3);
  EXPECT_EQ(Person(2).Age, 40);  // after the refusal nothing acts
  EXPECT_EQ(Held(Pc()), 2);
  EXPECT_EQ(toasts_, std::vector<std::string>{"已经学会这个技能了"});
}

TEST_F(ItemUse, AHeroWithoutAPerson) {
  // Fate, race and heal stop the use; the entries on the person alone are passed over.
  const struct {
    std::string effect;
    int used;
  } cases[] = {{"fate:3", 0},
               {"race:2", 0},
               {"heal:1", 0},
               {"exp#sex", 3},
               {"exp#character#life:5", 3},
               {"sex#character#life:5", 0}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.effect);
    SetUp();
    HeroInfo& monster = *HeroInfoListMg::GetHeroInfo(4);
    Give(Pc(), c.effect, 5);
    Knapsack::HeroAUseItemForHeroB(Pc(), monster, 54);
    EXPECT_EQ(Held(Pc()), 5 - c.used);
    // The person is needed before the hero's own fate or race is written; otherwise the hero would
    // keep a half-done change.
    EXPECT_EQ(monster.Fate, 0);
    EXPECT_EQ(monster.Race, 0);
    EXPECT_TRUE(healed_.empty());
    TearDown();
  }
}

TEST_F(ItemUse, NothingHappensWithoutTheConsumable) {
  // The outsider has a separate bag, so the player's lookup of 54 finds nothing and returns
  // without effect.
  Give(Outsider(), "exp", 5);  // someone else's books
  Knapsack::HeroAUseItemForHeroB(Pc(), Pc(), 54);
  EXPECT_EQ(Pc().Level, 3);
  EXPECT_EQ(Held(Outsider()), 5);
}

TEST_F(ItemUse, HealWithoutTheSimulationUsesNothing) {
  // A missing heal hook stops the use like a missing person does, and the item is kept.
  ItemPorts::Heal = nullptr;
  Give(Pc(), "heal:1", 1);
  Knapsack::HeroAUseItemForHeroB(Pc(), Pc(), 54);
  EXPECT_EQ(Held(Pc()), 1);
}

TEST_F(ItemUse, SwitchOfSexWithoutAPortraitGivesTenZeros) {
  ItemPorts::RandomFace = [](int, int) -> std::optional<std::vector<int>> { return std::nullopt; };
  // Race 2 has base race 1, so the second half can show that the portrait is asked for with the
  // base race.
  Person(2).Race = 2;
  Give(Pc(), "sex", 1);
  Knapsack::HeroAUseItemForHeroB(Pc(), Member(), 54);
  EXPECT_EQ(Person(2).Sex, 1);
  EXPECT_EQ(Person(2).Faces, std::vector<int>(10, 0));

  ItemPorts::RandomFace = [](int sex, int base) -> std::optional<std::vector<int>> {
    return std::vector<int>(10, sex * 10 + base);
  };
  // The first switch used up the only item, so another is needed. It turns sex 1 back to 0.
  Give(Pc(), "sex", 1);
  Knapsack::HeroAUseItemForHeroB(Pc(), Member(), 54);
  EXPECT_EQ(Person(2).Faces, std::vector<int>(10, 1));  // sex 0, base race 1 of race 2
}

TEST_F(ItemUse, GrowingYoungerKeepsMarriageAndChildBearingToAdults) {
  // The new age is age minus years, but not below 16, or 18 for the married and those with child,
  // and never above the present age. So 40 - 30 = 10 becomes 16 or 18, 40 - 10 = 30 stands, and a
  // married person of 17 stays 17 although the floor is 18.
  const struct {
    const char* what;
    int age, years;
    bool married, with_child;
    int age_after;
  } cases[] = {
      {"single", 40, 30, false, false, 16},
      {"married", 40, 30, true, false, 18},
      {"with child", 40, 30, false, true, 18},
      {"married, a little younger", 40, 10, true, false, 30},
      {"already young", 15, 30, false, false, 15},  // never older for it
      {"married at 17 (from an old save)", 17, 5, true, false, 17},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    SetUp();
    Person(2).Age = c.age;
    if (c.married) NpcRelativeNet::SetRelation(2, 3, RelationKind::couple);
    // Holds a reference to the loop's case, so the TearDown at the end of each pass must clear it.
    // Other tests leave this hook null, which counts as not with child.
    ItemPorts::WithChild = [&](const NpcInfo& p) { return c.with_child && p.Id == 2; };
    Give(Pc(), "life:" + std::to_string(c.years), 1);
    Knapsack::HeroAUseItemForHeroB(Pc(), Member(), 54);
    EXPECT_EQ(Person(2).Age, c.age_after);
    TearDown();
  }
}

TEST_F(ItemUse, ADamagedEffectStringActsNotAtAll) {
  // The first entry is valid, so a fate still at 0 shows that the whole string is parsed before
  // anything acts.
  Give(Pc(), "fate:3#skill:五", 1);
  EXPECT_THROW(Knapsack::HeroAUseItemForHeroB(Pc(), Member(), 54), std::invalid_argument);
  EXPECT_EQ(Member().Fate, 0);
  EXPECT_EQ(Held(Pc()), 1);
}

TEST(EffectString, ReadsEachValueByItsKind) {
  // Only the first colon splits key from value, so jump keeps a:b. The final '#' yields a fifth,
  // empty entry, which lets ToString give back the same text; an empty string, by contrast, has no
  // entries.
  const auto e = EffectString::Parse("skill:12#hpp:0.25#exp#jump:a:b#");
  ASSERT_EQ(e.entries.size(), 5u);
  EXPECT_EQ(e.entries[0].key, EffectKey::skill);
  EXPECT_EQ(e.entries[0].whole, 12);
  EXPECT_FLOAT_EQ(e.entries[1].fraction, 0.25f);
  EXPECT_EQ(e.entries[2].key, EffectKey::exp);
  EXPECT_EQ(e.entries[3].key, EffectKey::Unknown);
  EXPECT_EQ(e.entries[3].value, "a:b");
  EXPECT_EQ(e.entries[4].key, EffectKey::Unknown);  // the empty entry after a stray '#'
  EXPECT_EQ(e.ToString(), "skill:12#hpp:0.25#exp#jump:a:b#");
  EXPECT_TRUE(EffectString::Parse("").entries.empty());
  EXPECT_EQ(EffectString{{EffectEntry::Of(EffectKey::race, 4)}}.ToString(), "race:4");
}

TEST(EffectString, RefusesValuesItsKeysCannotRead) {
  // Refused are missing values, a fraction or trailing letters where a whole number is due, text
  // or infinity where a fraction is due, and negative numbers.
  for (const char* bad : {"skill:", "skill", "hp:1.5", "fate:3x", "hpp:half", "mpp:inf", "life:-3", "truehurt:"}) {
    SCOPED_TRACE(bad);
    EXPECT_THROW(EffectString::Parse(bad), std::invalid_argument);
  }
  // Values that are never read may be anything.
  EXPECT_NO_THROW(EffectString::Parse("exp:1#run:x#sex:?#character"));
}

}  // namespace
}  // namespace xh::testing_items
