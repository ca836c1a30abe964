// The battles that are not duels: the battle table lists each battle's enemies by monster kind and footprint, and
// the battle-spot table places fixed battles at scene points, each with a refresh countdown in months and a list
// of rewards. Both are loaded at every start and never saved, so a countdown returns to its table value when the
// program starts again.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "core/records/battle.h"
#include "core/records/battle_spot.h"
#include "core/records/hero.h"

namespace xh {

class Battle {
 public:
  /// Registers every battle by id; a repeated id is an error.
  static void Init(std::shared_ptr<BattleList> battleList);
  static std::shared_ptr<BattleInfo> Find(int id);
  /// The enemy team of a battle: every enemy made at level 1 from its monster kind, with its own skill entries,
  /// the difficulty bonus of the enemy level and the table's footprint. An id not in the table is an error.
  static std::vector<std::shared_ptr<HeroInfo>> GetBattle(int Id);
};

/// One reward entry of a battle spot, "kind:min-max:chance": gold, stars or an item id; an amount drawn from
/// [min, max) (equal ends give that number), given when a roll of [0, 101) is at most the chance.
struct BattleReward {
  enum class Kind { gold, star, item };
  Kind kind = Kind::gold;
  int itemId = 0;
  int min = 0, max = 0, chance = 0;

  /// An entry that breaks the form is an error naming it.
  static BattleReward Parse(std::string_view text);
};

class SceneBattleInfoMg {
 public:
  static void Init(std::shared_ptr<SceneBattleList> list);
  static std::shared_ptr<SceneBattle> GetSceneBattle(int id);
  /// The spots of a scene point, in table order.
  static std::vector<std::shared_ptr<SceneBattle>> GetSceneBattle(int sceneid, int scenepotid);
  static std::vector<std::shared_ptr<SceneBattle>> All();
  /// The monthly step of every countdown.
  static void NextMouth();
  /// A won spot's countdown starts again from its refresh time.
  static void AfterBattle(int Id);
};

/// Gives the rewards of a won spot to the player character, each entry rolling its chance and then its amount,
/// and restarts the spot's countdown. Returns the lines of what was given ("金币*12"), in entry order.
std::vector<std::string> GiveSpotRewards(const SceneBattle& spot);

}  // namespace xh
