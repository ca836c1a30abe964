/*
 * Tests the network of relations between pairs of people, which lives in the very list handed to
 * Init and is saved as that list. Lookups and setters take a pair in either order and append a
 * record when the pair has none. Lists of the living also depend on the people registry, so those
 * tests fill it before asking. The later tests compare the answers with a plain walk over the same
 * list, which makes list order part of the contract.
 */
#include <gtest/gtest.h>

#include <climits>
#include <random>

#include "core/registries/registry_fixture.h"

namespace xh {
namespace {

using Relations = testing::RegistryTest;

std::shared_ptr<NpcRelative> Rel(int a, int b, int value = 0, RelationKind kind = RelationKind::none) {
  auto r = std::make_shared<NpcRelative>();
  r->npcAId = a;
  r->npcBId = b;
  r->relatValue = value;
  r->relation = kind;
  return r;
}

TEST_F(Relations, APairIsOneRecordInEitherOrderAndALookupLeavesItBehind) {
  auto list = std::make_shared<NpcRelativeList>();
  NpcRelativeNet::Init(list);
  auto first = NpcRelativeNet::GetNpcRelative(3, 7);
  auto again = NpcRelativeNet::GetNpcRelative(7, 3);
  EXPECT_EQ(first, again);
  // The new record keeps the order of the call that made it; the second lookup, with the ids
  // turned round, finds it instead of adding another.
  EXPECT_EQ(first->npcAId, 3);
  EXPECT_EQ(NpcRelativeNet::GetSaveData(), list) << "the network is the list it was given";
  EXPECT_EQ(list->NpcRelatives, (NpcRelativeNet::Relations{first}));

  NpcRelativeNet::SetRelation(5, 6, RelationKind::friend_);
  NpcRelativeNet::SetRelatValue(6, 5, 100);
  NpcRelativeNet::SetRelation(6, 5, RelationKind::enemy);
  // Three calls in mixed order made one record. It starts with 5 because the first call did, and
  // setting the relation again left the affinity of 100 alone.
  const auto r = list->NpcRelatives.back();
  EXPECT_EQ(list->NpcRelatives.size(), 2u);
  EXPECT_EQ((std::tuple{r->npcAId, r->npcBId, r->relatValue, r->relation}),
            (std::tuple{5, 6, 100, RelationKind::enemy}));
}

TEST_F(Relations, AffinityStaysWithinItsBounds) {
  const struct {
    // The steps build on each other: 0 + 30000 stops at 20000, less 30000 gives -10000, and less
    // 30000 again stops at -20000. INT_MIN added to that would overflow an int, so the sum must be
    // widened or bounded first.
    int change, after;
  } steps[] = {{30000, 20000}, {-30000, -10000}, {-30000, -20000}, {-1, -20000}, {INT_MIN, -20000}, {INT_MAX, 20000}};
  for (const auto& s : steps) {
    NpcRelativeNet::SetRelatValue(1, 2, s.change);
    EXPECT_EQ(NpcRelativeNet::GetNpcRelative(2, 1)->relatValue, s.after) << s.change;
  }
  // A loaded value out of bounds comes back within them at its next change, without overflow.
  NpcRelativeNet::GetNpcRelative(1, 2)->relatValue = INT_MAX;
  NpcRelativeNet::SetRelatValue(1, 2, INT_MAX);
  EXPECT_EQ(NpcRelativeNet::GetNpcRelative(1, 2)->relatValue, 20000);
}

TEST_F(Relations, TheDeadKeepTheirRelationsButLeaveTheLivingLists) {
  auto people = std::make_shared<NpcInfoList>();
  people->NpcInfos = {Person(1), Person(2), Person(3), Person(4, true)};
  NpcInfoListMg::Init(people);
  auto list = std::make_shared<NpcRelativeList>();
  list->NpcRelatives = {Rel(1, 2, 9000, RelationKind::couple), Rel(3, 1, 6000, RelationKind::friend_),
                        Rel(1, 4, -6000, RelationKind::enemy), Rel(2, 3)};
  NpcRelativeNet::Init(list);
  const auto& r = list->NpcRelatives;

  // The spouse dies and leaves the living at the monthly tick.
  NpcInfoListMg::GetNpcInfo(2)->Die = true;
  // Setting the flag alone is not enough; until this call the person still counts as living.
  NpcInfoListMg::RemoveNpcinfoFrom_nodie(*NpcInfoListMg::GetNpcInfo_IncludeDie(2));

  EXPECT_EQ(NpcRelativeNet::GetCouple(1), r[0]) << "a widow keeps the couple record";
  // Record 0 drops out with the spouse and record 2 because person 4 is dead, which leaves the
  // friendship. The queries by kind do not filter that way: the enemy record with the dead person
  // 4 is still returned below.
  EXPECT_EQ(NpcRelativeNet::GetNpcRelatives(1), (NpcRelativeNet::Relations{r[1]}));
  EXPECT_EQ(NpcRelativeNet::GetNpcRelatives(), (NpcRelativeNet::Relations{r[1]}));
  EXPECT_EQ(NpcRelativeNet::GetNpcRelativesIncludeDie(1), (NpcRelativeNet::Relations{r[0], r[1], r[2]}));
  EXPECT_EQ(NpcRelativeNet::GetFriends(1), (NpcRelativeNet::Relations{r[1]}));
  EXPECT_EQ(NpcRelativeNet::GetEnemys(1), (NpcRelativeNet::Relations{r[2]}));
  EXPECT_EQ(NpcRelativeNet::GetNpcRelatives_baseRelativeKind(2, RelationKind::none), (NpcRelativeNet::Relations{r[3]}));
  EXPECT_EQ(NpcRelativeNet::GetCouple(3), nullptr);
}

TEST_F(Relations, AnEmptyRowLeavesTheNetworkEmpty) {
  auto list = std::make_shared<NpcRelativeList>();
  list->NpcRelatives = {Rel(1, 2), nullptr};
  try {
    NpcRelativeNet::Init(list);
    FAIL();
  } catch (const RegistryError& e) {
    EXPECT_NE(std::string(e.what()).find("NpcRelatives[1]"), std::string::npos) << e.what();
  }
  // Unlike the people registry, which keeps the rows before a bad one, a refused list is not taken
  // over at all. A different, empty list is in place afterwards, so callers still get a usable
  // one.
  EXPECT_NE(NpcRelativeNet::GetSaveData(), list);
  EXPECT_TRUE(NpcRelativeNet::GetSaveData()->NpcRelatives.empty());
}

// The indexes must answer exactly as a walk of the list from the front would: first match of a pair, a
// person's records in list order, new records at the end. A loaded list may hold a pair twice, in either
// order, and a person paired with themself.
TEST_F(Relations, TheIndexesAnswerAsAWalkOfTheList) {
  // A fixed seed repeats the run. C++ leaves the order of evaluating arguments open, so the rows
  // may differ between compilers; that does no harm, as expectations are walked from the same
  // rows.
  std::mt19937 gen(42);
  // Twelve ids over 60 rows make repeated pairs and self pairs likely, which is where an index
  // could stray from the walk.
  auto id = [&] { return int(gen() % 12); };
  const RelationKind kinds[] = {RelationKind::none, RelationKind::friend_, RelationKind::couple, RelationKind::enemy};
  auto list = std::make_shared<NpcRelativeList>();
  for (int i = 0; i < 60; ++i) list->NpcRelatives.push_back(Rel(id(), id(), i, kinds[gen() % 4]));
  NpcRelativeNet::Init(list);
  // A reference to the live list, so the walks below also see records the network appends.
  const auto& all = list->NpcRelatives;

  auto walkPair = [&](int a, int b) -> std::shared_ptr<NpcRelative> {
    for (const auto& r : all)
      if ((r->npcAId == a && r->npcBId == b) || (r->npcAId == b && r->npcBId == a)) return r;
    return nullptr;
  };
  auto walkPerson = [&](int p, auto keep) {
    NpcRelativeNet::Relations out;
    for (const auto& r : all)
      if ((r->npcAId == p || r->npcBId == p) && keep(*r)) out.push_back(r);
    return out;
  };
  for (int round = 0; round < 300; ++round) {
    const int a = id(), b = id();
    // Both this and the size must be read before the setter, which may append the pair and would
    // then hide whether it was new.
    const auto expected = walkPair(a, b);
    const size_t before = all.size();
    if (gen() % 2)
      NpcRelativeNet::SetRelation(a, b, kinds[gen() % 4]);
    else
      NpcRelativeNet::SetRelatValue(a, b, int(gen() % 2001) - 1000);
    // Asked in the opposite order to the setter, so a hit also proves that both orders lead to one
    // record. For a new pair the record must be last and begin with the setter's first id.
    const auto got = NpcRelativeNet::GetNpcRelative(b, a);
    if (expected)
      ASSERT_EQ(got, expected) << a << "," << b;
    else
      ASSERT_EQ((std::tuple{all.size(), all.back(), got->npcAId}), (std::tuple{before + 1, got, a}));

    const int p = id();
    ASSERT_EQ(NpcRelativeNet::GetNpcRelativesIncludeDie(p), walkPerson(p, [](const NpcRelative&) { return true; }));
    ASSERT_EQ(NpcRelativeNet::GetFriends(p),
              walkPerson(p, [](const NpcRelative& r) { return r.relation == RelationKind::friend_; }));
    // A person may have several couple records here; GetCouple must give the first in list order,
    // or null when there is none.
    const auto couples = walkPerson(p, [](const NpcRelative& r) { return r.relation == RelationKind::couple; });
    ASSERT_EQ(NpcRelativeNet::GetCouple(p), couples.empty() ? nullptr : couples.front());
  }
}

// The living pairs come in list order, the order the monthly tick walks and draws in, however the list
// interleaves them with the dead, with people never registered, and with records that name a person second.
TEST_F(Relations, TheLivingPairsComeInListOrder) {
  std::mt19937 gen(7);
  auto id = [&] { return int(gen() % 14) - 2; };  // -2..-1 and 10..11 are never registered
  auto people = std::make_shared<NpcInfoList>();
  // Ids 0 to 9 are registered, and 3 and 7 are dead from the start.
  for (int i = 0; i < 10; ++i) people->NpcInfos.push_back(Person(i, i % 4 == 3));
  NpcInfoListMg::Init(people);
  auto list = std::make_shared<NpcRelativeList>();
  for (int i = 0; i < 40; ++i) list->NpcRelatives.push_back(Rel(id(), id(), i));
  NpcRelativeNet::Init(list);
  const auto& all = list->NpcRelatives;
  // Asks the people registry anew for each record, so the expected list follows deaths that happen
  // during the rounds.
  auto lives = [](int p) { return NpcInfoListMg::GetNpcInfo(p) != nullptr; };
  auto walk = [&](auto keep) {
    NpcRelativeNet::Relations out;
    for (const auto& r : all)
      if (lives(r->npcAId) && lives(r->npcBId) && keep(*r)) out.push_back(r);
    return out;
  };
  for (int round = 0; round < 200; ++round) {
    NpcRelativeNet::SetRelatValue(id(), id(), 1);
    // Rounds 39, 79, 119, 159 and 199 take out persons 0, 2, 4, 6 and 8, which leaves 1, 5 and 9.
    // The record passed in is a new one that merely has the same id, so removal must go by id. The
    // network is not told, and must still answer for the people living now.
    if (round % 40 == 39) NpcInfoListMg::RemoveNpcinfoFrom_nodie(*Person(round / 40 * 2));
    ASSERT_EQ(NpcRelativeNet::GetNpcRelatives(), walk([](const NpcRelative&) { return true; })) << round;
    const int p = id();
    ASSERT_EQ(NpcRelativeNet::GetNpcRelatives(p),
              walk([p](const NpcRelative& r) { return r.npcAId == p || r.npcBId == p; }))
        << round << ": " << p;
  }
}

TEST_F(Relations, LivingIdsFarApartStillFindTheirPairs) {
  auto people = std::make_shared<NpcInfoList>();
  // The distance between the smallest and largest id does not fit in an int, so neither a table
  // sized by the span of ids nor an int subtraction can be used to find the living.
  people->NpcInfos = {Person(INT_MIN), Person(0), Person(INT_MAX), Person(5, true)};
  NpcInfoListMg::Init(people);
  auto list = std::make_shared<NpcRelativeList>();
  list->NpcRelatives = {Rel(INT_MAX, INT_MIN), Rel(0, 5), Rel(0, INT_MAX), Rel(INT_MIN, 0)};
  NpcRelativeNet::Init(list);
  const auto& r = list->NpcRelatives;
  // Record 1 is left out because person 5 is dead; the others keep their list order, whichever id
  // they name first.
  EXPECT_EQ(NpcRelativeNet::GetNpcRelatives(), (NpcRelativeNet::Relations{r[0], r[2], r[3]}));
}

}  // namespace
}  // namespace xh
