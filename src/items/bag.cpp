// Bag operations: adding, removing and the ownership test, written once for every kind through the kind table.
#include <fmt/format.h>

#include <algorithm>
#include <climits>
#include <optional>
#include <stdexcept>

#include "core/global_data.h"
#include "items/item_kinds.h"
#include "platform/io/log.h"

namespace xh {
namespace items {

ItemArray& BagOf(HeroInfo& hero) {
  if (!hero.ItemArray) throw std::invalid_argument(fmt::format("英雄 {} 没有背包", hero.Id));
  return *hero.ItemArray;
}

const ItemArray& BagOf(const HeroInfo& hero) { return BagOf(const_cast<HeroInfo&>(hero)); }

// The caller picks the worn list by pointer to member; a list that was never created throws
// instead of being dereferenced.
std::vector<ItemSimpleInfo>& WornList(HeroInfo& hero, std::shared_ptr<std::vector<ItemSimpleInfo>> HeroInfo::*list) {
  auto& worn = hero.*list;
  if (!worn) throw std::invalid_argument(fmt::format("英雄 {} 没有穿戴列表", hero.Id));
  return *worn;
}

}  // namespace items

using namespace items;

namespace {

constexpr const char* kNoSuchItem = "物品集中没有此id的物品";

// Zero passes. A negative count would reverse the operation: taking -3 from a stack would add 3 to
// it.
void CheckCount(int num) {
  if (num < 0) throw std::invalid_argument(fmt::format("物品数量不能为负：{}", num));
}

// Adds to the first entry with the same id, or appends a copy of the definition. Expects num to
// have passed CheckCount, which keeps INT_MAX - num from overflowing.
template <class T>
std::shared_ptr<Item> Stack(HeroInfo& hero, const T& def, int num) {
  auto& list = ListOf<T>(hero);
  for (auto& entry : list) {
    if (!entry || entry->Id != def.Id) continue;
    // Compared by subtraction because the sum itself could overflow: with INT_MAX - 5 held, adding
    // 10 throws and the entry keeps its count.
    if (entry->Num > INT_MAX - num)
      throw std::overflow_error(fmt::format("物品 {} 的数量超出上限：{} + {}", def.Id, entry->Num, num));
    entry->Num += num;
    return entry;
  }
  // A stack of nothing would show in the bag as an item that cannot be used or sold.
  if (num == 0) return nullptr;
  auto entry = def.Copy();
  entry->Num = num;
  list.push_back(entry);
  return entry;
}

// Appends a piece of its own for each call, never merging. Index -1 draws a number from the
// counter that equipment and weapons share: at 7, the piece gets 7 and the counter moves to 8. Any
// other index is used as given and leaves the counter alone.
template <Piece T>
std::shared_ptr<T> NewPiece(HeroInfo& hero, int id, int index) {
  auto& list = ListOf<T>(hero);
  const auto* def = ShelfOf<T>().Find(id);
  if (!def) {
    log::Debug(kNoSuchItem);
    return nullptr;
  }
  auto piece = (*def)->Copy();
  piece->SpecialAttr.clear();
  if (index == -1) {
    auto& counter = GlobalData::Data.EqIndex;
    // Thrown before the piece is appended, so the bag is unchanged.
    if (counter == INT_MAX) throw std::overflow_error("物品实例编号已用尽");
    index = counter++;
  }
  piece->Index = index;
  list.push_back(piece);
  return piece;
}

// Finds the entry by pointer, so it must be the very object in the bag, not an equal copy. Taking
// 6 from 5 returns false and changes nothing; taking 5 from 5 erases the entry.
template <class T>
bool TakeCount(HeroInfo& hero, const std::shared_ptr<T>& entry, int num) {
  CheckCount(num);
  auto& list = ListOf<T>(hero);
  const auto at = std::ranges::find(list, entry);
  if (!entry || at == list.end() || entry->Num < num) return false;
  if (num == 0) return true;
  entry->Num -= num;
  if (entry->Num == 0) list.erase(at);
  return true;
}

template <Piece T>
bool TakePiece(HeroInfo& hero, const std::shared_ptr<T>& piece) {
  if (!piece) return false;
  auto& list = ListOf<T>(hero);
  // The position is looked up after this call, so no iterator is held while the wearers are
  // changed.
  TakeOffWearers(hero, *piece);
  if (const auto at = std::ranges::find(list, piece); at != list.end()) list.erase(at);
  return true;
}

}  // namespace

// The kind that Lookup finds decides which arguments count: a piece uses index and is added once
// whatever num says, a stack uses num and ignores index.
std::shared_ptr<Item> Knapsack::AddItem(HeroInfo& hero, int id, int num, int index) {
  CheckCount(num);
  return std::visit(
      [&](const auto& def) -> std::shared_ptr<Item> {
        using D = std::decay_t<decltype(def)>;
        if constexpr (std::is_same_v<D, std::monostate>) {
          log::Debug(kNoSuchItem);
          return nullptr;
        } else if constexpr (Piece<typename D::element_type>) {
          return NewPiece<typename D::element_type>(hero, id, index);
        } else {
          return Stack(hero, *def, num);
        }
      },
      Lookup(id));
}

std::shared_ptr<Equipment> Knapsack::SetPlayerGetEquipment(HeroInfo& hero, int id, int index) {
  return NewPiece<Equipment>(hero, id, index);
}

std::shared_ptr<Weapon> Knapsack::SetPlayerGetWeapon(HeroInfo& hero, int id, int index) {
  return NewPiece<Weapon>(hero, id, index);
}

// The definition found by Lookup selects the list to search. A piece must match both id and index;
// a stack matches by id alone, and num matters only there.
bool Knapsack::RemoveItem(HeroInfo& hero, int id, int index, int num) {
  return std::visit(
      [&](const auto& def) -> bool {
        using D = std::decay_t<decltype(def)>;
        if constexpr (std::is_same_v<D, std::monostate>) {
          log::Debug(kNoSuchItem);
          return false;
        } else {
          using T = typename D::element_type;
          const auto& list = ListOf<T>(hero);
          const auto at = std::ranges::find_if(list, [&](const auto& entry) {
            if constexpr (Piece<T>) {
              return entry && entry->Id == id && entry->Index == index;
            } else {
              return entry && entry->Id == id;
            }
          });
          if (at == list.end()) return false;
          const auto entry = *at;  // the list changes below
          if constexpr (Piece<T>) {
            return TakePiece(hero, entry);
          } else {
            return TakeCount(hero, entry, num);
          }
        }
      },
      Lookup(id));
}

bool Knapsack::RemoveItem(HeroInfo& hero, const std::shared_ptr<Consumable>& entry, int num) {
  return TakeCount(hero, entry, num);
}
bool Knapsack::RemoveItem(HeroInfo& hero, const std::shared_ptr<Material>& entry, int num) {
  return TakeCount(hero, entry, num);
}
// The pointer's static type picks the list, so this overload searches ListOf<Item> whatever the
// entry's dynamic type is.
bool Knapsack::RemoveItem(HeroInfo& hero, const std::shared_ptr<Item>& entry, int num) {
  return TakeCount(hero, entry, num);
}
bool Knapsack::RemoveItem(HeroInfo& hero, const std::shared_ptr<Equipment>& piece) { return TakePiece(hero, piece); }
bool Knapsack::RemoveItem(HeroInfo& hero, const std::shared_ptr<Weapon>& piece) { return TakePiece(hero, piece); }

// With num 0 this asks whether the hero has none: an entry with a nonzero count answers false, and
// no entry at all answers true. Otherwise one entry must hold num by itself; counts are not
// summed, so two entries of 2 do not satisfy 3.
bool Knapsack::JudgeHeroHaveItemOrNot(const HeroInfo& hero, int id, int num) {
  const ItemArray& bag = BagOf(hero);
  std::optional<bool> verdict;
  ForEachKind([&](auto kind) {
    using T = typename decltype(kind)::type;
    for (const auto& entry : bag.*Kind<T>::bag) {
      // This return leaves only the current kind's lambda; the later kinds stop here too, so the
      // first verdict stands.
      if (verdict) return;
      if (!entry || entry->Id != id) continue;
      if (num == 0 && entry->Num != 0)
        verdict = false;
      else if (entry->Num >= num)
        verdict = true;
    }
  });
  return verdict.value_or(num == 0);
}

// Returns the bag's own entry, not a copy, so it can be passed to the Material overload of
// RemoveItem, which compares pointers.
std::shared_ptr<Material> Knapsack::GetItemFromHero(const HeroInfo& hero, int id) {
  for (const auto& entry : BagOf(hero).materials)
    if (entry && entry->Id == id) return entry;
  return nullptr;
}

}  // namespace xh
