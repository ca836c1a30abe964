/*
 * Finds the living player character through GlobalData, then looks up the hero record under that
 * person's Id. A missing record at either step throws, so callers never receive null.
 */
#include "items/player.h"

#include <stdexcept>
#include <string>

#include "core/global_data.h"
#include "core/registries/heroes.h"

namespace xh {

std::shared_ptr<NpcInfo> TradePlayer() {
  auto npc = GlobalData::GetMasterNpc();
  if (!npc) throw std::runtime_error("队伍里没有活着的主角，无人可以买卖");
  return npc;
}

std::shared_ptr<HeroInfo> TradePlayerHero() {
  const int id = TradePlayer()->Id;
  auto hero = HeroInfoListMg::GetHeroInfo(id);
  if (!hero) throw std::runtime_error("主角 " + std::to_string(id) + " 没有战斗记录，没有背包");
  return hero;
}

}  // namespace xh
