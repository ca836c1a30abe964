/*
 * Exercises how Knapsack dresses the heroes of a team. Each test puts pieces or weapons into a
 * bag, has the player, a team member or an outsider wear them, then reads the worn lists or looks
 * up the wearer. Bag and worn list are separate: a worn entry names its piece by id and index, so
 * the tests mostly compare those pairs. The team draws on the player's bag, while the outsider has
 * a bag and a worn list apart from it.
 */
#include "item_fixture.h"

namespace xh::testing_items {
namespace {

class Wearing : public ItemsTest {
 protected:
  // The index of -1 leaves the numbering to the knapsack: two calls with the same id give pieces
  // with different indexes, which the tests read back from Index.
  std::shared_ptr<Equipment> Piece(int id) { return Knapsack::SetPlayerGetEquipment(Pc(), id, -1); }
  std::shared_ptr<Weapon> Sword(int id) { return Knapsack::SetPlayerGetWeapon(Pc(), id, -1); }

  // Keeps the list's order, so a comparison with Pairs checks the order of wearing as well as the
  // contents.
  static std::vector<std::pair<int, int>> Worn(const std::vector<ItemSimpleInfo>& list) {
    std::vector<std::pair<int, int>> out;
    for (const auto& w : list) out.emplace_back(w.id, w.index);
    return out;
  }
  using Pairs = std::vector<std::pair<int, int>>;
};

TEST_F(Wearing, TheWornEntryCopiesThePiece) {
  auto ring = Piece(90);
  ring->SpecialAttr = "Agility:a+:3#";
  Knapsack::OnEquipment(Member(), *ring);
  // Must hold before front() is called, which is undefined on an empty list.
  ASSERT_EQ(Member().Equipment->size(), 1u);
  const ItemSimpleInfo& worn = Member().Equipment->front();
  EXPECT_EQ(worn.id, 90);
  EXPECT_EQ(worn.index, ring->Index);
  EXPECT_EQ(worn.num, 1);
  EXPECT_EQ(worn.special, "Agility:a+:3#");
  EXPECT_EQ(Pc().ItemArray->equipments.size(), 1u);  // wearing leaves the piece in the bag
}

TEST_F(Wearing, APieceReplacesWhatTheHeroWoreInItsSlotOnly) {
  auto cap = Piece(20), helm = Piece(21), coat = Piece(25);
  Knapsack::OnEquipment(Member(), *cap);
  Knapsack::OnEquipment(Member(), *coat);
  Knapsack::OnEquipment(Member(), *helm);
  // Putting on the helm drops the cap and appends the new entry, so the coat, worn second, now
  // comes first.
  EXPECT_EQ(Worn(*Member().Equipment), (Pairs{{25, coat->Index}, {21, helm->Index}}));
}

TEST_F(Wearing, AHeroWearsOneWeapon) {
  auto wooden = Sword(40), steel = Sword(41);
  Knapsack::OnWeapon(Member(), *wooden);
  Knapsack::OnWeapon(Member(), *steel);
  EXPECT_EQ(Worn(*Member().Weapon), (Pairs{{41, steel->Index}}));

  // Even a record that somehow wears two ends up with the one just taken.
  Member().Weapon->emplace_back(40, wooden->Index, 1, "");
  // The list holds 41 and 40 at this point; both go and a single entry for the wooden sword
  // remains.
  Knapsack::OnWeapon(Member(), *wooden);
  EXPECT_EQ(Worn(*Member().Weapon), (Pairs{{40, wooden->Index}}));
}

TEST_F(Wearing, WearingWhatAnotherMemberWearsMovesIt) {
  auto copper = Piece(90), jade = Piece(91), cap = Piece(20);
  Knapsack::OnEquipment(Pc(), *copper);
  Knapsack::OnEquipment(Pc(), *cap);
  Knapsack::OnEquipment(Member(), *jade);

  // One call has two effects: the copper ring leaves the player, whose cap stays on, and it pushes
  // the jade ring off the member, so nobody wears jade afterwards.
  Knapsack::OnEquipment(Member(), *copper);
  EXPECT_EQ(Worn(*Pc().Equipment), (Pairs{{20, cap->Index}}));
  EXPECT_EQ(Worn(*Member().Equipment), (Pairs{{90, copper->Index}}));
  EXPECT_EQ(Knapsack::GetEquipmentHeroinfoInTeam(*copper), HeroInfoListMg::GetHeroInfo(2));
  EXPECT_EQ(Knapsack::GetEquipmentHeroinfoInTeam(*jade), nullptr);

  auto sword = Sword(40);
  Knapsack::OnWeapon(Pc(), *sword);
  Knapsack::OnWeapon(Member(), *sword);
  EXPECT_TRUE(Pc().Weapon->empty());
  EXPECT_EQ(Knapsack::GetWeaponHeroinfoInTeam(*sword), HeroInfoListMg::GetHeroInfo(2));
}

TEST_F(Wearing, SomebodyOutsideTheTeamTakesNothingFromIt) {
  auto ring = Piece(90);
  Knapsack::OnEquipment(Member(), *ring);
  Knapsack::OnEquipment(Outsider(), *ring);
  // The same ring now stands in two worn lists, and the team lookup still answers with the member,
  // hero 2.
  EXPECT_EQ(Member().Equipment->size(), 1u);
  EXPECT_EQ(Outsider().Equipment->size(), 1u);
  EXPECT_EQ(Knapsack::GetEquipmentHeroinfoInTeam(*ring), HeroInfoListMg::GetHeroInfo(2));
}

TEST_F(Wearing, TakingOffMatchesIdAndIndex) {
  auto one = Piece(90), other = Piece(90), cap = Piece(20);
  Knapsack::OnEquipment(Member(), *one);
  Knapsack::OnEquipment(Member(), *cap);
  Knapsack::DontEquipment(Member(), *other);  // the same id, another piece
  EXPECT_EQ(Member().Equipment->size(), 2u);
  Knapsack::DontEquipment(Member(), *one);
  EXPECT_EQ(Worn(*Member().Equipment), (Pairs{{20, cap->Index}}));

  auto sword = Sword(40);
  Knapsack::DontWeapon(Member(), *sword);  // not worn: nothing happens
  Knapsack::OnWeapon(Member(), *sword);
  Knapsack::DontWeapon(Member(), *sword);
  EXPECT_TRUE(Member().Weapon->empty());
  EXPECT_EQ(Knapsack::GetWeaponHeroinfoInTeam(*sword), nullptr);
}

TEST_F(Wearing, RemovingAWornPieceFromTheSharedBagTakesItOff) {
  auto sword = Sword(40);
  auto ring = Piece(90), cap = Piece(20);
  Knapsack::OnWeapon(Member(), *sword);
  Knapsack::OnEquipment(Member(), *ring);
  Knapsack::OnEquipment(Pc(), *cap);

  // Both forms of RemoveItem are covered, by pointer and by id, index and count. They are called
  // on the player, yet the member who wears the items must lose them; the player's cap stays in
  // the bag and on.
  EXPECT_TRUE(Knapsack::RemoveItem(Pc(), sword));
  EXPECT_TRUE(Knapsack::RemoveItem(Pc(), 90, ring->Index, 1));
  EXPECT_TRUE(Member().Weapon->empty());
  EXPECT_TRUE(Member().Equipment->empty());
  EXPECT_TRUE(Pc().ItemArray->weapons.empty());
  EXPECT_EQ(Pc().ItemArray->equipments.size(), 1u);
  EXPECT_EQ(Pc().Equipment->size(), 1u);
}

TEST_F(Wearing, AnOutsiderRemovingAPieceTakesItOffThemselvesOnly) {
  // The explicit index 7 gives both rings the same id and index, so only the owner's side can tell
  // them apart when one is removed.
  auto mine = Knapsack::SetPlayerGetEquipment(Outsider(), 90, 7);
  auto team_ring = Knapsack::SetPlayerGetEquipment(Pc(), 90, 7);  // an equal pair, as a move may leave
  Knapsack::OnEquipment(Outsider(), *mine);
  Knapsack::OnEquipment(Member(), *team_ring);
  EXPECT_TRUE(Knapsack::RemoveItem(Outsider(), mine));
  EXPECT_TRUE(Outsider().Equipment->empty());
  EXPECT_TRUE(Outsider().ItemArray->equipments.empty());
  EXPECT_EQ(Member().Equipment->size(), 1u);
}

}  // namespace
}  // namespace xh::testing_items
