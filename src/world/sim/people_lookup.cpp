/*
 * Answers questions of identity by comparing ids with the team list, and turns ids into records
 * for the rest of the simulation. The lookups throw instead of returning null, so callers use the
 * reference without a check.
 */
#include "world/sim/people_lookup.h"

#include <algorithm>
#include <stdexcept>
#include <string>

#include "core/global_data.h"
#include "core/registries/heroes.h"
#include "core/registries/map_factory.h"
#include "core/registries/people.h"
#include "core/rules/balance.h"
#include "platform/io/random.h"

namespace xh::sim {

bool IsPlayer(int npcId) {
  const auto& team = GlobalData::Data.Heros;
  return !team.empty() && team.front() == npcId;
}

bool InTeam(int npcId) {
  const auto& team = GlobalData::Data.Heros;
  return std::find(team.begin(), team.end(), npcId) != team.end();
}

bool Adult(const NpcInfo& npc) { return npc.Age >= EnvironmentSetting::Intimacy_minAge; }

bool BothAdults(const NpcInfo& a, const NpcInfo& b) { return Adult(a) && Adult(b); }

HeroInfo& HeroOf(int npcId, std::string_view forWhat) {
  auto hero = HeroInfoListMg::GetHeroInfo(npcId);
  if (!hero) throw std::runtime_error(std::string(forWhat) + "：人物 " + std::to_string(npcId) + " 没有战斗档案");
  // The local pointer ends here, so the reference stays valid only while the registry keeps the
  // hero.
  return *hero;
}

NpcInfo& LivingOf(int npcId, std::string_view forWhat) {
  auto npc = NpcInfoListMg::GetNpcInfo(npcId);
  if (!npc) throw std::runtime_error(std::string(forWhat) + "：人物 " + std::to_string(npcId) + " 不在世");
  return *npc;
}

void MoveToRandomPot(NpcInfo& npc, int sceneId) {
  const auto map = MapFactory::GetMap(sceneId);
  if (!map || map->ScenePots.empty())
    throw std::runtime_error("场景" + std::to_string(sceneId) + "没有地图或没有场景点，无法安置人物" +
                             std::to_string(npc.Id));
  const int k = Random::Range(0, static_cast<int>(map->ScenePots.size()));
  // Written only after the map and its points are known to exist, so a failed move leaves the
  // person in place.
  npc.sceneId = sceneId;
  npc.scenePotId = map->ScenePots[static_cast<size_t>(k)]->Id;
}

}  // namespace xh::sim
