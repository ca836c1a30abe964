// What an item is: the item records and their kinds, the set of five typed lists that is both the item table and
// every hero's bag, and the worn entry that names an instance a hero wears. Bag entries are shared and compared
// by identity, so the lists hold shared pointers.
#pragma once

#include <memory>
#include <string>
#include <vector>

namespace xh {

enum class ItemType { None = 0, Consumable = 1, Equipment = 2, Weapon = 3, Material = 4 };
enum class Quality { Common = 0, Delicate = 1, Rare = 2, Epic = 3, Legendary = 4 };
enum class ConsumableType { main_fight = 0, main = 1, fight = 2 };
enum class EquipmentType { Head = 0, Neck, Chest, Ring, Leg, Bracer, Boots, Shoulder, Belt, offHand };
enum class WeaponType { Sword = 0, Dagger, Axe, Hammer, Rod, Arch, Special };

struct Item {
  int Id = 0;
  std::string Name;
  int Num = 0;
  int BuyPrice = 0;
  int SellPrice = 0;
  int Capacity = 0;
  std::string Introduction;
  xh::Quality Quality = xh::Quality::Common;
  xh::ItemType ItemType = xh::ItemType::None;
  std::string sprite;

  /// A new record with every field of this one, and a count of 1.
  std::shared_ptr<Item> Copy() const { return Copied(*this); }

  template <class V>
  void Fields(V& v) {
    v("Id", Id);
    v("Name", Name);
    v("Num", Num);
    v("BuyPrice", BuyPrice);
    v("SellPrice", SellPrice);
    v("Capacity", Capacity);
    v("Introduction", Introduction);
    v("Quality", Quality);
    v("ItemType", ItemType);
    v("sprite", sprite);
  }

 protected:
  template <class T>
  static std::shared_ptr<T> Copied(const T& from) {
    auto c = std::make_shared<T>(from);
    c->Num = 1;
    return c;
  }
};

struct Consumable : Item {
  xh::ConsumableType ConsumableType = xh::ConsumableType::main_fight;
  std::string Effect;

  std::shared_ptr<Consumable> Copy() const { return Copied(*this); }
  template <class V>
  void Fields(V& v) {
    Item::Fields(v);
    v("ConsumableType", ConsumableType);
    v("Effect", Effect);
  }
};

struct Equipment : Item {
  int Index = 0;
  int Physical_defense = 0;
  int Magic_defense = 0;
  int Strength = 0;
  int Intellect = 0;
  int Agility = 0;
  int Stamina = 0;
  std::string SpecialAttr;
  std::string EnchantAttr;
  xh::EquipmentType EquipmentType = xh::EquipmentType::Head;

  std::shared_ptr<Equipment> Copy() const { return Copied(*this); }
  template <class V>
  void Fields(V& v) {
    Item::Fields(v);
    v("Index", Index);
    v("Physical_defense", Physical_defense);
    v("Magic_defense", Magic_defense);
    v("Strength", Strength);
    v("Intellect", Intellect);
    v("Agility", Agility);
    v("Stamina", Stamina);
    v("SpecialAttr", SpecialAttr);
    v("EnchantAttr", EnchantAttr);
    v("EquipmentType", EquipmentType);
  }
};

struct Weapon : Item {
  int Index = 0;
  int DefaultDamage = 0;
  int PowerDamage = 0;
  std::string SpecialAttr;
  std::string EnchantAttr;
  xh::WeaponType WeaponType = xh::WeaponType::Sword;

  std::shared_ptr<Weapon> Copy() const { return Copied(*this); }
  template <class V>
  void Fields(V& v) {
    Item::Fields(v);
    v("Index", Index);
    v("DefaultDamage", DefaultDamage);
    v("PowerDamage", PowerDamage);
    v("SpecialAttr", SpecialAttr);
    v("EnchantAttr", EnchantAttr);
    v("WeaponType", WeaponType);
  }
};

struct Material : Item {
  std::shared_ptr<Material> Copy() const { return Copied(*this); }
  template <class V>
  void Fields(V& v) {
    Item::Fields(v);
  }
};

/// Five typed lists: the item table's root and every hero's bag.
struct ItemArray {
  std::vector<std::shared_ptr<Item>> Items;
  std::vector<std::shared_ptr<Consumable>> consumables;
  std::vector<std::shared_ptr<Equipment>> equipments;
  std::vector<std::shared_ptr<Weapon>> weapons;
  std::vector<std::shared_ptr<Material>> materials;

  template <class V>
  void Fields(V& v) {
    v("Items", Items);
    v("consumables", consumables);
    v("equipments", equipments);
    v("weapons", weapons);
    v("materials", materials);
  }
};

/// A worn entry: which instance a hero wears. The instance itself stays in a bag.
struct ItemSimpleInfo {
  int id = 0;
  int index = 0;
  int num = 0;
  std::string special;

  ItemSimpleInfo() = default;
  ItemSimpleInfo(int id, int index, int num, std::string special)
      : id(id), index(index), num(num), special(std::move(special)) {}

  template <class V>
  void Fields(V& v) {
    v("id", id);
    v("index", index);
    v("num", num);
    v("special", special);
  }
};

}  // namespace xh
