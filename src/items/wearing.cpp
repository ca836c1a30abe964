// Wearing and taking off pieces, and finding who in the player's team wears one. Weapons and equipment differ
// only in their worn list and in what shares a slot, which the kind table gives.
#include <algorithm>

#include "core/global_data.h"
#include "core/registries/heroes.h"
#include "items/item_kinds.h"

namespace xh {
namespace {

using namespace items;

bool InPlayerTeam(const HeroInfo& hero) {
  return std::ranges::find(GlobalData::Data.Heros, hero.Id) != GlobalData::Data.Heros.end();
}

template <class F>
void ForEachMember(F&& f) {
  for (int id : GlobalData::Data.Heros)
    if (auto member = HeroInfoListMg::GetHeroInfo(id)) f(member);
}

template <Piece T>
bool Names(const ItemSimpleInfo& worn, const T& piece) {
  return worn.id == piece.Id && worn.index == piece.Index;
}

template <Piece T>
void TakeOff(HeroInfo& hero, const T& piece) {
  std::erase_if(WornOf<T>(hero), [&](const ItemSimpleInfo& worn) { return Names(worn, piece); });
}

template <Piece T>
void TakeOffAnyWearer(HeroInfo& hero, const T& piece) {
  if (InPlayerTeam(hero)) {
    ForEachMember([&](const std::shared_ptr<HeroInfo>& member) { TakeOff(*member, piece); });
  } else {
    TakeOff(hero, piece);
  }
}

template <Piece T>
void Wear(HeroInfo& hero, const T& piece) {
  auto& worn = WornOf<T>(hero);
  // Outside the team the piece is only taken off the hero, which the slot rule below does anyway.
  TakeOffAnyWearer(hero, piece);
  std::erase_if(worn, [&](const ItemSimpleInfo& entry) { return Kind<T>::SameSlot(entry, piece); });
  worn.emplace_back(piece.Id, piece.Index, piece.Num, piece.SpecialAttr);
}

template <Piece T>
std::shared_ptr<HeroInfo> WearerInTeam(const T& piece) {
  std::shared_ptr<HeroInfo> wearer;
  ForEachMember([&](const std::shared_ptr<HeroInfo>& member) {
    if (!wearer && std::ranges::any_of(WornOf<T>(*member), [&](const auto& worn) { return Names(worn, piece); }))
      wearer = member;
  });
  return wearer;
}

}  // namespace

namespace items {
void TakeOffWearers(HeroInfo& hero, const Equipment& piece) { TakeOffAnyWearer(hero, piece); }
void TakeOffWearers(HeroInfo& hero, const Weapon& piece) { TakeOffAnyWearer(hero, piece); }
}  // namespace items

void Knapsack::OnWeapon(HeroInfo& hero, const Weapon& weapon) { Wear(hero, weapon); }
void Knapsack::OnEquipment(HeroInfo& hero, const Equipment& equipment) { Wear(hero, equipment); }
void Knapsack::DontWeapon(HeroInfo& hero, const Weapon& weapon) { TakeOff(hero, weapon); }
void Knapsack::DontEquipment(HeroInfo& hero, const Equipment& equipment) { TakeOff(hero, equipment); }

std::shared_ptr<HeroInfo> Knapsack::GetWeaponHeroinfoInTeam(const Weapon& weapon) { return WearerInTeam(weapon); }
std::shared_ptr<HeroInfo> Knapsack::GetEquipmentHeroinfoInTeam(const Equipment& equipment) {
  return WearerInTeam(equipment);
}

}  // namespace xh
