// The five kinds of item as one table, so that the catalogue and the bag write each rule once for all kinds:
// for each class, its ItemType, its list in an ItemArray, its dictionary in the catalogue and, for the two kinds
// that are worn, its worn list on the hero and what shares a slot with it. Used inside the items folder only.
#pragma once

#include <concepts>
#include <memory>
#include <type_traits>
#include <variant>
#include <vector>

#include "items/knapsack.h"

namespace xh::items {

struct Shelves {
  Knapsack::Dictionary<Item> items;
  Knapsack::Dictionary<Consumable> consumables;
  Knapsack::Dictionary<Equipment> equipments;
  Knapsack::Dictionary<Weapon> weapons;
  Knapsack::Dictionary<Material> materials;
};

/// The catalogue's dictionaries.
Shelves& Catalogue();

template <class T>
struct Kind;

template <>
struct Kind<Item> {
  static constexpr ItemType type = ItemType::None;
  static constexpr const char* list = "Items";
  static constexpr auto bag = &ItemArray::Items;
  static constexpr auto shelf = &Shelves::items;
};

template <>
struct Kind<Consumable> {
  static constexpr ItemType type = ItemType::Consumable;
  static constexpr const char* list = "consumables";
  static constexpr auto bag = &ItemArray::consumables;
  static constexpr auto shelf = &Shelves::consumables;
};

template <>
struct Kind<Equipment> {
  static constexpr ItemType type = ItemType::Equipment;
  static constexpr const char* list = "equipments";
  static constexpr auto bag = &ItemArray::equipments;
  static constexpr auto shelf = &Shelves::equipments;
  static constexpr auto worn = &HeroInfo::Equipment;
  /// A hero wears one piece of each EquipmentType; a worn entry's slot is that of its definition.
  static bool SameSlot(const ItemSimpleInfo& worn, const Equipment& piece) {
    const auto* def = Catalogue().equipments.Find(worn.id);
    return def && (*def)->EquipmentType == piece.EquipmentType;
  }
};

template <>
struct Kind<Weapon> {
  static constexpr ItemType type = ItemType::Weapon;
  static constexpr const char* list = "weapons";
  static constexpr auto bag = &ItemArray::weapons;
  static constexpr auto shelf = &Shelves::weapons;
  static constexpr auto worn = &HeroInfo::Weapon;
  /// A hero wears one weapon.
  static bool SameSlot(const ItemSimpleInfo&, const Weapon&) { return true; }
};

template <>
struct Kind<Material> {
  static constexpr ItemType type = ItemType::Material;
  static constexpr const char* list = "materials";
  static constexpr auto bag = &ItemArray::materials;
  static constexpr auto shelf = &Shelves::materials;
};

/// Equipment and weapons: one record per piece, worn by heroes.
template <class T>
concept Piece = std::same_as<T, Equipment> || std::same_as<T, Weapon>;

/// Calls f(std::type_identity<T>{}) for the five kinds in the order of an ItemArray's lists.
template <class F>
void ForEachKind(F&& f) {
  f(std::type_identity<Item>{});
  f(std::type_identity<Consumable>{});
  f(std::type_identity<Equipment>{});
  f(std::type_identity<Weapon>{});
  f(std::type_identity<Material>{});
}

template <class T>
Knapsack::Dictionary<T>& ShelfOf() {
  return Catalogue().*Kind<T>::shelf;
}

/// A catalogue definition together with its kind, or nothing.
using Definition = std::variant<std::monostate, std::shared_ptr<Item>, std::shared_ptr<Consumable>,
                                std::shared_ptr<Equipment>, std::shared_ptr<Weapon>, std::shared_ptr<Material>>;

/// The catalogue's own record that GetItemById copies, making the book when the id asks for one.
Definition Lookup(int id);

/// The hero's bag and worn lists; a hero record without them is an error naming the hero.
ItemArray& BagOf(HeroInfo& hero);
const ItemArray& BagOf(const HeroInfo& hero);
std::vector<ItemSimpleInfo>& WornList(HeroInfo& hero, std::shared_ptr<std::vector<ItemSimpleInfo>> HeroInfo::*list);

template <Piece T>
std::vector<ItemSimpleInfo>& WornOf(HeroInfo& hero) {
  return WornList(hero, Kind<T>::worn);
}

template <class T>
std::vector<std::shared_ptr<T>>& ListOf(HeroInfo& hero) {
  return BagOf(hero).*Kind<T>::bag;
}

/// Takes the piece off every wearer it may have: each member of the player's team when the hero is one of
/// them, else the hero alone.
void TakeOffWearers(HeroInfo& hero, const Equipment& piece);
void TakeOffWearers(HeroInfo& hero, const Weapon& piece);

}  // namespace xh::items
