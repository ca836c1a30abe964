// The battle table: each battle's enemies, given as short unit specs that the battle screen turns into heroes
// through their monster kinds.
#pragma once

#include <memory>
#include <vector>

#include "core/records/hero.h"

namespace xh {

struct BattleInfo {
  int BattleId = 0;
  std::vector<std::shared_ptr<HeroInfoSimple>> Heros;  // the enemies, in placing order
  template <class V>
  void Fields(V& v) {
    v("BattleId", BattleId);
    v("Heros", Heros);
  }
};

struct BattleList {
  std::vector<std::shared_ptr<BattleInfo>> Battles;
  template <class V>
  void Fields(V& v) {
    v("Battles", Battles);
  }
};

}  // namespace xh
