// The catalogue: loading the item table, lookups that hand out copies, and the books made on demand.
#include <fmt/format.h>

#include <optional>
#include <string>

#include "core/global_data.h"
#include "core/registries/tables.h"
#include "items/effects/effect_string.h"
#include "items/item_kinds.h"
#include "items/item_labels.h"
#include "items/ports.h"
#include "platform/io/log.h"

namespace xh {
namespace items {

// The shelves are built on the first call and live until the program ends. The result is a
// reference, so a change made through it is seen by the loader, the lookups and the book maker
// alike.
Shelves& Catalogue() {
  static Shelves shelves;
  return shelves;
}

namespace {

constexpr int BookRange = 10000;  // each offset starts a range of this many ids

std::optional<std::string> SkillName(int id) {
  // The port may be unset, in which case a skill has no name and MakeBook can make no skill book.
  if (!ItemPorts::SkillName) return std::nullopt;
  return ItemPorts::SkillName(id);
}

// The fate and race tables treat an unregistered id as an error; for a book it only means there is none.
template <auto Get>
std::optional<std::string> RegisteredName(int id) {
  try {
    // A null record ends the same way as a caught RegistryError: no name, and so no book.
    if (auto record = Get(id)) return record->Name;
  } catch (const RegistryError&) {
  }
  return std::nullopt;
}

struct BookKind {
  int offset;
  const char* title;  // the book's name is the title followed by the subject's name
  EffectKey effect;   // the effect key that the book's use acts on
  std::optional<std::string> (*name)(int subject);
};

constexpr BookKind kSkillBook{GlobalData::SkillItemOffset, "技能书-", EffectKey::skill, SkillName};
constexpr BookKind kFateBook{GlobalData::FateItemOffset, "转职-", EffectKey::fate, RegisteredName<&FateInfo::GetFate>};
constexpr BookKind kRaceBook{GlobalData::RaceItemOffset, "改变种族-", EffectKey::race,
                             RegisteredName<&RaceInfo::GetRace>};
constexpr const BookKind* kBooks[] = {&kSkillBook, &kFateBook, &kRaceBook};

/// The book, stored in Consumables unless its id is taken; null when it cannot be named or made.
std::shared_ptr<Consumable> MakeBook(const BookKind& kind, int subject) {
  // Keeps the new id inside the kind's own range: subject 9999 is the last one accepted, and 10000
  // would give an id beyond it.
  if (subject < 0 || subject >= BookRange) return nullptr;
  const auto* book_template = Catalogue().consumables.Find(Knapsack::BookTemplateId);
  if (!book_template) {
    log::Debugf("书的模板物品{}不存在", Knapsack::BookTemplateId);
    return nullptr;
  }
  auto name = kind.name(subject);
  if (!name) return nullptr;
  // The changes below go to a copy, so the template stays as it is, and every field not set here
  // keeps the template's value.
  auto book = (*book_template)->Copy();
  book->Id = kind.offset + subject;
  book->Name = kind.title + *name;
  // For a skill book on subject 12 this writes "skill:12", which EffectString::Parse reads back as
  // the skill key with the whole number 12.
  book->Effect = EffectString{{EffectEntry::Of(kind.effect, subject)}}.ToString();
  // An entry already under this id is never replaced; the book just made is returned all the same,
  // but is then not the shelved object.
  if (!Catalogue().consumables.Contains(book->Id)) Catalogue().consumables.Add(book->Id, book);
  return book;
}

// Searches one shelf and makes no book. A book's id is therefore found through GetConsumable only
// once MakeBook has shelved it, while GetItemById makes it on demand.
template <class T>
std::shared_ptr<T> CopyOf(int id) {
  const auto* def = ShelfOf<T>().Find(id);
  return def ? (*def)->Copy() : nullptr;
}

template <class T>
Definition Found(const std::shared_ptr<T>& def) {
  return Definition(std::in_place_type<std::shared_ptr<T>>, def);
}

template <class T>
void CheckValues(const T& row, const std::string& where) {
  auto check = [&](auto value, const char* field) {
    // An enum value counts as valid when it has a label, so a new enumerator needs one before a
    // row may use it.
    if (!FindLabel(value))
      throw ItemTableError(fmt::format("{}：物品 {} 的 {} 没有值 {}", where, row.Id, field, static_cast<int>(value)));
  };
  check(row.Quality, "Quality");
  // The type-specific checks use if constexpr because the other kinds need not have these members
  // at all.
  if constexpr (std::is_same_v<T, Consumable>) check(row.ConsumableType, "ConsumableType");
  if constexpr (std::is_same_v<T, Equipment>) check(row.EquipmentType, "EquipmentType");
  if constexpr (std::is_same_v<T, Weapon>) check(row.WeaponType, "WeaponType");
}

}  // namespace

// Returns the shelved definition itself, not a copy, or an empty Definition when nothing matches.
// Callers that hand it on must copy it, as GetItemById does.
Definition Lookup(int id) {
  // The lookup order differs from the order of the lists: materials come before equipment.
  auto& c = Catalogue();
  if (auto* d = c.items.Find(id)) return Found(*d);
  if (auto* d = c.consumables.Find(id)) return Found(*d);
  if (auto* d = c.materials.Find(id)) return Found(*d);
  if (auto* d = c.equipments.Find(id)) return Found(*d);
  if (auto* d = c.weapons.Find(id)) return Found(*d);
  for (const BookKind* kind : kBooks) {
    // The first comparison keeps the difference from going negative. An id equal to the offset is
    // subject 0, and offset + 9999 is the last subject of the range.
    if (id >= kind->offset && id - kind->offset < BookRange) {
      if (auto book = MakeBook(*kind, id - kind->offset)) return Found(book);
      // An id inside a book range is settled here, even when its book cannot be made; the
      // remaining kinds are not tried.
      return {};
    }
  }
  return {};
}

}  // namespace items

using namespace items;

// Replaces the whole catalogue. A null table leaves it empty, without the book template, so no
// book can be made either. Loading stops with ItemTableError at the first bad row, with the rows
// before it already shelved.
void Knapsack::Init(std::shared_ptr<const ItemArray> table) {
  // Clearing comes first because a second load would otherwise fail the duplicate check on its own
  // earlier rows. It also drops the books made on demand.
  ForEachKind([](auto kind) { ShelfOf<typename decltype(kind)::type>().Clear(); });
  if (!table) return;
  ForEachKind([&](auto kind) {
    using T = typename decltype(kind)::type;
    const auto& rows = (*table).*Kind<T>::bag;
    for (size_t i = 0; i < rows.size(); ++i) {
      const std::string where = fmt::format("物品表 {}[{}]", Kind<T>::list, i);
      const auto& row = rows[i];
      if (!row) throw ItemTableError(where + "：空记录");
      if (row->ItemType != Kind<T>::type)
        throw ItemTableError(fmt::format("{}：物品 {} 的 ItemType {} 不是此表的种类 {}", where, row->Id,
                                         static_cast<int>(row->ItemType), static_cast<int>(Kind<T>::type)));
      CheckValues(*row, where);
      // Ids must be unique within one kind only. The same id in two kinds passes, and the order in
      // Lookup then decides which one GetItemById returns.
      if (ShelfOf<T>().Contains(row->Id)) throw ItemTableError(fmt::format("{}：编号 {} 重复", where, row->Id));
      // The shelf gets its own object made from the row, not the table's pointer.
      ShelfOf<T>().Add(row->Id, std::make_shared<T>(*row));
    }
  });
}

std::shared_ptr<Item> Knapsack::GetItemById(int id) {
  return std::visit(
      [](const auto& def) -> std::shared_ptr<Item> {
        // The branch must be chosen at compile time, since std::monostate has no Copy to call. The
        // spelled-out return type lets every kind's pointer convert to the common Item pointer.
        if constexpr (std::is_same_v<std::decay_t<decltype(def)>, std::monostate>) {
          return nullptr;
        } else {
          return def->Copy();
        }
      },
      Lookup(id));
}

std::shared_ptr<Item> Knapsack::GetItem(int id) { return CopyOf<Item>(id); }
std::shared_ptr<Consumable> Knapsack::GetConsumable(int id) { return CopyOf<Consumable>(id); }
std::shared_ptr<Material> Knapsack::GetMaterial(int id) { return CopyOf<Material>(id); }
std::shared_ptr<Equipment> Knapsack::GetEquipment(int id) { return CopyOf<Equipment>(id); }
std::shared_ptr<Weapon> Knapsack::GetWeapon(int id) { return CopyOf<Weapon>(id); }

// These accessors return the live shelves by reference, so their entries are the definitions
// themselves, and a later Init changes what the reference shows.
const Knapsack::Dictionary<Item>& Knapsack::GetItems() { return Catalogue().items; }
const Knapsack::Dictionary<Consumable>& Knapsack::GetConsumables() { return Catalogue().consumables; }
const Knapsack::Dictionary<Material>& Knapsack::GetMaterical() { return Catalogue().materials; }
const Knapsack::Dictionary<Equipment>& Knapsack::GetEquipments() { return Catalogue().equipments; }
const Knapsack::Dictionary<Weapon>& Knapsack::GetWeapon() { return Catalogue().weapons; }

namespace {
// MakeBook may return the very object it has just shelved; the extra copy keeps the caller's
// changes out of the catalogue.
std::shared_ptr<Consumable> CopyOfBook(const BookKind& kind, int subject) {
  auto book = MakeBook(kind, subject);
  return book ? book->Copy() : nullptr;
}
}  // namespace

// The argument is the subject's id, not the item's: skill 5 gives the book with id SkillItemOffset
// + 5.
std::shared_ptr<Consumable> Knapsack::SkillBook(int skillId) { return CopyOfBook(kSkillBook, skillId); }
std::shared_ptr<Consumable> Knapsack::FateBook(int fateId) { return CopyOfBook(kFateBook, fateId); }
std::shared_ptr<Consumable> Knapsack::RaceBook(int raceId) { return CopyOfBook(kRaceBook, raceId); }

}  // namespace xh
