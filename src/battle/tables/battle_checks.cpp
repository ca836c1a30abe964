/*
 * Checks the battle table and the scene battle table and adds a fault for each entry that breaks a
 * rule. Enemies must stand on the grid in the shape of their footprint kind, without sharing cells
 * within a battle; rewards must parse, name known items and keep their numbers in range. Faults
 * are collected, not thrown, so one run reports many, and absent tables and null entries are
 * skipped.
 */
#include "battle/tables/battle_checks.h"

#include <algorithm>
#include <set>
#include <string>

#include "battle/grid/blank_fight.h"
#include "battle/tables/battle_table.h"

namespace xh {
namespace {

// Six cells make a row, so `c % kColumns` is the column: cell 8 lies in column 2.
constexpr int kCells = 24, kColumns = 6;

std::string FileOf(const DataSet& set, std::string_view key) {
  for (const auto& [k, file] : set.Files)
    if (k == key) return file;
  return std::string(key);
}

/// What is wrong with a footprint, or nothing.
std::string FootprintFault(const Position& p) {
  const int kind = static_cast<int>(p.AreaType);
  if (kind < 0 || kind > static_cast<int>(HeroAreaType::x2_2)) return "站位种类 " + std::to_string(kind) + " 不存在";
  std::vector<int> cells = p.BlankIndex;
  for (int c : cells)
    if (c < 0 || c >= kCells) return "格子 " + std::to_string(c) + " 不在 0 到 23 之间";
  std::sort(cells.begin(), cells.end());
  // The smallest cell is the anchor, and file order does not matter after the sort. The column
  // test refuses a shape that wraps past the row's end: from anchor 5, cell 6 is in column 0.
  const bool shaped =
      !cells.empty() && FootprintCells(p.AreaType, cells.front()) == cells &&
      std::all_of(cells.begin(), cells.end(), [&](int c) { return c % kColumns >= cells.front() % kColumns; });
  return shaped ? "" : "格子不是站位种类 " + std::to_string(kind) + " 的形状";
}

}  // namespace

void CheckBattleTables(const DataSet& set, FaultList& out) {
  if (set.Battles) {
    const std::string file = FileOf(set, "BattlePath");
    for (size_t i = 0; i < set.Battles->Battles.size(); ++i) {
      const auto& battle = set.Battles->Battles[i];
      if (!battle) continue;
      std::set<int> taken;
      for (size_t u = 0; u < battle->Heros.size(); ++u) {
        const auto& enemy = battle->Heros[u];
        if (!enemy) continue;
        const std::string entry = "Battles[" + std::to_string(i) + "] (id " + std::to_string(battle->BattleId) +
                                  ").Heros[" + std::to_string(u) + "]";
        if (const std::string fault = FootprintFault(enemy->Position); !fault.empty()) {
          out.Add(file, entry, fault);
          // A faulty footprint claims no cells, so it causes no further overlap faults.
          continue;
        }
        for (int c : enemy->Position.BlankIndex)
          if (!taken.insert(c).second) out.Add(file, entry, "格子 " + std::to_string(c) + " 已有别的敌人");
      }
    }
  }
  if (set.SceneBattles) {
    const DataIndex ids(set);
    const std::string file = FileOf(set, "SceneBattlePath");
    for (size_t i = 0; i < set.SceneBattles->SceneBattles.size(); ++i) {
      const auto& spot = set.SceneBattles->SceneBattles[i];
      if (!spot) continue;
      for (size_t k = 0; k < spot->Reward.size(); ++k) {
        const std::string entry = "SceneBattles[" + std::to_string(i) + "] (id " + std::to_string(spot->SceneBattleId) +
                                  ").Reward[" + std::to_string(k) + "]";
        // Caught for each reward, so one unreadable string does not stop the checks of the rest.
        try {
          const BattleReward r = BattleReward::Parse(spot->Reward[k]);
          if (r.kind == BattleReward::Kind::item && !ids.Item(r.itemId))
            out.Add(file, entry, "物品 " + std::to_string(r.itemId) + " 不存在");
          if (r.min < 0 || r.min > r.max) out.Add(file, entry, "数量应为 0 ≤ 最少 ≤ 最多");
          if (r.chance < 0 || r.chance > 100) out.Add(file, entry, "几率应在 0 到 100 之间");
        } catch (const std::exception& e) {
          out.Add(file, entry, e.what());
        }
      }
    }
  }
}

}  // namespace xh
