// The item catalogue and every bag operation. The catalogue holds the definitions of the item table by id, one
// dictionary per kind, and makes skill, fate and race books on demand from the book template, consumable 57.
// A bag is a hero's ItemArray: plain items, consumables and materials stack (one entry per id, Num its count),
// equipment and weapons are instances, one record per piece, told apart by Index. Worn entries name instances
// that stay in a bag. The player character's bag serves the whole team, so team members wear pieces from it;
// the operations take the bag holder as an argument, and only wearing and removing pieces look at the team.
#pragma once

#include <memory>
#include <stdexcept>
#include <string>

#include "core/records/hero.h"
#include "core/records/item.h"
#include "core/registries/registry_map.h"

namespace xh {

/// A record of the item table that breaks its rules; the message names the list, the row and the fault.
class ItemTableError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

class Knapsack {
 public:
  template <class T>
  using Dictionary = RegistryMap<int, std::shared_ptr<T>>;

  /// The template of every book, copied with its id, name and effect replaced.
  static constexpr int BookTemplateId = 57;

  /// Empties the five dictionaries (books made so far included) and fills them with copies of the table's
  /// records, list by list; no table leaves the catalogue empty. A null record, a record whose ItemType is not
  /// that of its list, an enumeration value outside its labels, or a second record of one id in a list raises
  /// ItemTableError and stops the load there; the records before it stay.
  static void Init(std::shared_ptr<const ItemArray> table);

  /// A copy of the definition, looked for in plain items, consumables (books included), materials, equipment
  /// and weapons, in that order; else the book an id of a book range stands for; else null. The copy has Num 1;
  /// its class is the kind it was found as, which its ItemType tells.
  static std::shared_ptr<Item> GetItemById(int id);
  /// A copy of the definition in one dictionary, or null; these make no books.
  static std::shared_ptr<Item> GetItem(int id);
  static std::shared_ptr<Consumable> GetConsumable(int id);
  static std::shared_ptr<Material> GetMaterial(int id);
  static std::shared_ptr<Equipment> GetEquipment(int id);
  static std::shared_ptr<Weapon> GetWeapon(int id);

  /// The dictionaries themselves, for the developer panel's item list.
  static const Dictionary<Item>& GetItems();
  static const Dictionary<Consumable>& GetConsumables();
  static const Dictionary<Material>& GetMaterical();
  static const Dictionary<Equipment>& GetEquipments();
  static const Dictionary<Weapon>& GetWeapon();

  /// Makes the book of a skill, fate or race, stores it in Consumables unless its id is there already, and
  /// returns a copy of the book made. There is no book, and the result is null, when the catalogue lacks
  /// consumable 57, when the id is outside 0 to 9999, or when nothing of that id is registered (for a skill:
  /// when ItemPorts::SkillName is unset or has no name for it).
  static std::shared_ptr<Consumable> SkillBook(int skillId);
  static std::shared_ptr<Consumable> FateBook(int fateId);
  static std::shared_ptr<Consumable> RaceBook(int raceId);

  /// Puts num of item id into the hero's bag and returns the entry: a stackable item joins the first entry of
  /// its id, or becomes a new entry of num (none for a num of 0: the result is then null); an equipment or
  /// weapon id becomes one instance whatever num is (see SetPlayerGetEquipment). An id the catalogue lacks logs
  /// "物品集中没有此id的物品" and gives null. A negative num, or a count beyond the 32-bit range, is an error.
  static std::shared_ptr<Item> AddItem(HeroInfo& hero, int id, int num, int index);

  /// Appends a new instance of the definition to the hero's equipment or weapons and returns it: Num 1, no
  /// special attributes, Index the given index or, for −1, the next value of Data.EqIndex. A piece moving
  /// between bags passes its own Index (and its mover copies SpecialAttr afterwards). An id without such a
  /// definition logs "物品集中没有此id的物品" and gives null.
  static std::shared_ptr<Equipment> SetPlayerGetEquipment(HeroInfo& hero, int id, int index);
  static std::shared_ptr<Weapon> SetPlayerGetWeapon(HeroInfo& hero, int id, int index);

  /// Removes by id: num from the first stack of that id, or the instance (id, index) as below. False when the
  /// bag has no such entry, too few in the stack, or the catalogue does not know the id.
  static bool RemoveItem(HeroInfo& hero, int id, int index, int num);
  /// Removes num from one of the hero's own stacks: false, changing nothing, when the entry holds fewer or is
  /// not in this hero's bag; a stack that reaches 0 leaves the bag; a num of 0 changes nothing. A negative num
  /// is an error.
  static bool RemoveItem(HeroInfo& hero, const std::shared_ptr<Consumable>& entry, int num);
  static bool RemoveItem(HeroInfo& hero, const std::shared_ptr<Material>& entry, int num);
  static bool RemoveItem(HeroInfo& hero, const std::shared_ptr<Item>& entry, int num);
  /// Takes the piece off whoever wears it (every member of the player's team when the hero is one of them,
  /// else the hero) and removes that very record from the hero's bag. True, except for a null piece.
  static bool RemoveItem(HeroInfo& hero, const std::shared_ptr<Equipment>& piece);
  static bool RemoveItem(HeroInfo& hero, const std::shared_ptr<Weapon>& piece);

  /// Whether one entry of the id holds at least num; counts of several entries are never summed. A num of 0
  /// asks the opposite: true only when the hero holds none of the item.
  static bool JudgeHeroHaveItemOrNot(const HeroInfo& hero, int id, int num);
  /// The hero's own first material entry of the id, or null; other kinds are not searched.
  static std::shared_ptr<Material> GetItemFromHero(const HeroInfo& hero, int id);

  /// The hero wears the piece: a member of the player's team first takes it from any member who wears it;
  /// then the piece replaces what the hero wore in its slot (any weapon, or the equipment of its
  /// EquipmentType). The worn entry copies Id, Index, Num and SpecialAttr.
  static void OnWeapon(HeroInfo& hero, const Weapon& weapon);
  static void OnEquipment(HeroInfo& hero, const Equipment& equipment);
  /// The hero stops wearing the piece (matched by Id and Index); nothing happens when it is not worn.
  static void DontWeapon(HeroInfo& hero, const Weapon& weapon);
  static void DontEquipment(HeroInfo& hero, const Equipment& equipment);
  /// The first member of the player's team, in team order, who wears the piece, or null.
  static std::shared_ptr<HeroInfo> GetWeaponHeroinfoInTeam(const Weapon& weapon);
  static std::shared_ptr<HeroInfo> GetEquipmentHeroinfoInTeam(const Equipment& equipment);

  /// A uses the first consumable of the id in A's bag on B (they may be one hero), outside battle: every entry
  /// of its effect string acts in order (items/effects/item_use.cpp tells what each does) and the count the
  /// last counting entry set is then removed from A's bag. An entry that refuses (skill known or no room, no
  /// living person for fate, race or heal) stops the use at once: nothing is removed, earlier entries stay
  /// done. No such consumable: nothing happens. A damaged effect string throws std::invalid_argument before
  /// anything acts.
  static void HeroAUseItemForHeroB(HeroInfo& heroInfoA, HeroInfo& heroInfoB, int id);

  /// Rolls the instance's SpecialAttr anew from its definition's template (see items/effects/special_attr.h).
  /// An id without a definition or a damaged template throws std::invalid_argument; either way the
  /// instance is left as it was.
  static void SetEquipmentSpecial(Equipment& equipment);
  static void SetWeaponSpecial(Weapon& weapon);
};

}  // namespace xh
