/*
 * Checks the live save records for broken bookkeeping and measures the process's memory. One pass
 * over the heroes files their bags, entries and pieces in maps keyed by identity, so that a second
 * sighting is at once a fault; a later pass looks up what each hero wears in the bag it has to
 * come from. The first fault found ends the check, so a later rule is tested only when the earlier
 * ones hold.
 */
#include "playtest/invariants.h"

#include <malloc.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <map>
#include <tuple>
#include <unordered_map>
#include <vector>

#include "core/global_data.h"
#include "core/registries/heroes.h"
#include "core/registries/people.h"

#if defined(__SANITIZE_ADDRESS__)
// The address sanitizer's count of the bytes its allocator has handed out and not yet taken back.
extern "C" size_t __sanitizer_get_current_allocated_bytes();
#endif

namespace xh::playtest {
namespace {

std::string Who(const HeroInfo& hero) { return "英雄 " + std::to_string(hero.Id) + "（" + hero.Name + "）"; }

/// Where one instance or stack entry was first seen: the hero whose bag holds it.
struct Seen {
  const HeroInfo* hero;
  const ItemArray* bag;
};

template <class T>
std::string PieceName(const T& piece) {
  return std::to_string(piece.Id) + ":" + piece.Name + " #" + std::to_string(piece.Index);
}

// Id and index both have to match: another instance of the same item in the bag does not count as
// the piece worn.
template <class T>
bool HoldsPiece(const std::vector<std::shared_ptr<T>>& pieces, const ItemSimpleInfo& worn) {
  return std::ranges::any_of(pieces, [&](const auto& p) { return p && p->Id == worn.id && p->Index == worn.index; });
}

}  // namespace

std::string BrokenRule() {
  if (GlobalData::Data.Star < 0) return "Data.Star 为负：" + std::to_string(GlobalData::Data.Star);
  const auto people = NpcInfoListMg::GetSaveData();
  for (const auto& npc : people->NpcInfos)
    if (npc && npc->Gold < 0)
      return "人物 " + std::to_string(npc->Id) + "（" + npc->FullName() + "）的金钱为负：" + std::to_string(npc->Gold);

  // The list is held to the end of the function, because heroes refers into it and the maps below
  // keep plain pointers to its heroes and bags.
  const auto list = HeroInfoListMg::GetSaveData();
  const auto& heroes = list->HeroinfoList;
  // Every bag once, and every entry of every bag once: a piece is told by its id and index, and any entry by
  // the record itself, which two bags must never share.
  std::unordered_map<const ItemArray*, const HeroInfo*> bags;
  std::unordered_map<const void*, Seen> entries;
  // The key starts with the kind, 0 for equipment and 1 for weapons, so equipment 12 #3 and weapon
  // 12 #3 are different pieces.
  std::map<std::tuple<int, int, int>, Seen> pieces;
  for (const auto& hero : heroes) {
    if (!hero || !hero->ItemArray) continue;
    const ItemArray* bag = hero->ItemArray.get();
    // A failed emplace keeps the first owner in the map, so the message can name both heroes.
    if (auto [at, fresh] = bags.emplace(bag, hero.get()); !fresh)
      return Who(*hero) + " 与 " + Who(*at->second) + " 共用一个背包";
    std::string fault;
    // Files one record by its address. Once a fault is set the remaining entries are passed over,
    // which keeps the first message.
    const auto entry = [&](const auto& e, const auto& name) {
      if (!e || !fault.empty()) return;
      if (auto [at, fresh] = entries.emplace(e.get(), Seen{hero.get(), bag}); !fresh)
        fault = name(*e) + " 同时在 " + Who(*at->second.hero) + " 和 " + Who(*hero) + " 的背包里";
    };
    const auto stack = [](const Item& i) { return std::to_string(i.Id) + ":" + i.Name; };
    const auto piece = [&](int kind, const auto& p) {
      if (!p || !fault.empty()) return;
      entry(p, [](const auto& x) { return PieceName(x); });
      // The address check above catches one record lying in two bags; this one catches two
      // separate records that carry the same kind, id and index. When the first has already
      // spoken, its message stands.
      if (auto [at, fresh] = pieces.emplace(std::tuple{kind, p->Id, p->Index}, Seen{hero.get(), bag});
          !fresh && fault.empty())
        fault = at->second.hero == hero.get()
                    ? Who(*hero) + " 的背包里有两件 " + PieceName(*p)
                    : PieceName(*p) + " 同时在 " + Who(*at->second.hero) + " 和 " + Who(*hero) + " 的背包里";
    };
    for (const auto& e : bag->Items) entry(e, stack);
    for (const auto& e : bag->consumables) entry(e, stack);
    for (const auto& e : bag->materials) entry(e, stack);
    for (const auto& e : bag->equipments) piece(0, e);
    for (const auto& e : bag->weapons) piece(1, e);
    if (!fault.empty()) return fault;
  }

  // A member of the team wears pieces of the player character's bag; anyone else wears from their own.
  const auto& team = GlobalData::Data.Heros;
  const auto player = team.empty() ? nullptr : HeroInfoListMg::GetHeroInfo(team.front());
  for (const auto& hero : heroes) {
    if (!hero) continue;
    const bool member = std::ranges::find(team, hero->Id) != team.end();
    const HeroInfo* from = member ? player.get() : hero.get();
    const ItemArray* bag = from ? from->ItemArray.get() : nullptr;
    const auto check = [&](const std::shared_ptr<std::vector<ItemSimpleInfo>>& worn, bool weapon) -> std::string {
      if (!worn) return "";
      for (const ItemSimpleInfo& w : *worn) {
        // Without a bag nothing counts as held, so any worn piece is then a fault.
        const bool held = bag && (weapon ? HoldsPiece(bag->weapons, w) : HoldsPiece(bag->equipments, w));
        if (!held)
          return Who(*hero) + " 穿戴的 " + std::to_string(w.id) + " #" + std::to_string(w.index) + " 不在" +
                 (from && from != hero.get() ? Who(*from) + " 的" : "自己的") + "背包里";
      }
      return "";
    };
    if (std::string f = check(hero->Equipment, false); !f.empty()) return f;
    if (std::string f = check(hero->Weapon, true); !f.empty()) return f;
  }
  return "";
}

MemoryUse CurrentMemory() {
  MemoryUse use;
#if defined(__SANITIZE_ADDRESS__)
  use.heap = int64_t(__sanitizer_get_current_allocated_bytes());
#else
  // Large blocks that malloc maps on their own are counted in hblkhd and not in uordblks, so the
  // live bytes are the sum of both.
  const struct mallinfo2 m = mallinfo2();
  use.heap = int64_t(m.uordblks + m.hblkhd);
#endif
  // The second number of statm is the resident size in pages: 1000 pages of 4096 bytes give
  // 4096000. When the file cannot be read, resident stays 0.
  if (FILE* f = std::fopen("/proc/self/statm", "r")) {
    long size = 0, resident = 0;
    if (std::fscanf(f, "%ld %ld", &size, &resident) == 2) use.resident = int64_t(resident) * sysconf(_SC_PAGESIZE);
    std::fclose(f);
  }
  return use;
}

}  // namespace xh::playtest
