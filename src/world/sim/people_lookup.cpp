#include "world/sim/people_lookup.h"

#include <algorithm>
#include <stdexcept>
#include <string>

#include "core/global_data.h"
#include "core/registries/heroes.h"
#include "core/registries/people.h"

namespace xh::sim {

bool IsPlayer(int npcId) {
  const auto& team = GlobalData::Data.Heros;
  return !team.empty() && team.front() == npcId;
}

bool InTeam(int npcId) {
  const auto& team = GlobalData::Data.Heros;
  return std::find(team.begin(), team.end(), npcId) != team.end();
}

HeroInfo& HeroOf(int npcId, std::string_view forWhat) {
  auto hero = HeroInfoListMg::GetHeroInfo(npcId);
  if (!hero) throw std::runtime_error(std::string(forWhat) + "：人物 " + std::to_string(npcId) + " 没有战斗档案");
  return *hero;
}

NpcInfo& LivingOf(int npcId, std::string_view forWhat) {
  auto npc = NpcInfoListMg::GetNpcInfo(npcId);
  if (!npc) throw std::runtime_error(std::string(forWhat) + "：人物 " + std::to_string(npcId) + " 不在世");
  return *npc;
}

}  // namespace xh::sim
