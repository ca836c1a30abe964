// Death: the death itself with the team's gathering and the succession, leaving the player's team, the bomb
// item, and the clearing away of the dead at the next monthly tick.
#include <algorithm>
#include <vector>

#include "core/global_data.h"
#include "core/registries/heroes.h"
#include "core/registries/people.h"
#include "core/rules/balance.h"
#include "items/knapsack.h"
#include "platform/io/log.h"
#include "platform/io/random.h"
#include "world/game_links.h"
#include "world/life/life_record.h"
#include "world/ports.h"
#include "world/sim/npc_manager.h"
#include "world/sim/people_lookup.h"

namespace xh {

namespace {
constexpr int kBombItemId = 66;
}

void NpcManager::Die(NpcInfo& npcInfo) {
  // Death is final and happens once: a second death would write a second entry and drop a second item.
  if (npcInfo.Die) return;
  // Everything that can fail is looked up first, so a damaged registry leaves the person alive.
  HeroInfo& hero = sim::HeroOf(npcInfo.Id, "死亡");
  const int dropItem = EnvironmentSetting::NpcDropItem.At(BaseRaceOf(npcInfo.Race));
  std::vector<NpcInfo*> team;
  const bool inTeam = sim::InTeam(npcInfo.Id);
  if (inTeam)
    for (int id : GlobalData::Data.Heros) team.push_back(&sim::LivingOf(id, "队伍成员死亡"));

  npcInfo.Die = true;
  if (inTeam) {
    Data& d = GlobalData::Data;
    for (NpcInfo* member : team) {
      member->sceneId = d.sceneId;
      member->scenePotId = d.scenePotId;
    }
    if (sim::IsPlayer(npcInfo.Id)) {
      d.DieRoles.push_back(npcInfo.Id);
      if (WorldPorts::OpenSuccession)
        WorldPorts::OpenSuccession();
      else
        log::Debug("没有接上传承面板，主角死后无人继承");
    }
    LeaveTeam(npcInfo);
  }
  AppendExperience(npcInfo, LifeEntry::Now(LifeKind::Death, npcInfo.sceneId, npcInfo.scenePotId, npcInfo.Id));
  Knapsack::AddItem(hero, dropItem, 1, -1);
}

void NpcManager::LeaveTeam(NpcInfo& npcInfo) {
  HeroInfo& hero = sim::HeroOf(npcInfo.Id, "离队");
  hero.Equipment->clear();
  hero.Weapon->clear();
  // The player character keeps the first place of the team for the heir to take.
  if (sim::IsPlayer(npcInfo.Id)) return;
  auto& team = GlobalData::Data.Heros;
  team.erase(std::remove(team.begin(), team.end(), npcInfo.Id), team.end());
}

bool NpcManager::Bomb(NpcInfo& npcInfo) {
  if (sim::IsPlayer(npcInfo.Id)) return false;
  auto& items = sim::HeroOf(npcInfo.Id, "霹雳弹").ItemArray->Items;
  const auto bomb =
      std::find_if(items.begin(), items.end(), [](const auto& item) { return item && item->Id == kBombItemId; });
  if (bomb == items.end()) return false;
  if (Random::Range(0, 101) > EnvironmentSetting::BombRate) return false;
  items.erase(bomb);
  Die(npcInfo);
  return true;
}

bool NpcManager::WaitsForHeir(const NpcInfo& npcInfo) { return npcInfo.Die && sim::IsPlayer(npcInfo.Id); }

void NpcManager::ClearAwayDead(const NpcInfo& npcInfo) {
  log::Debug("清理尸体" + npcInfo.Xing + npcInfo.Ming);
  NpcInfoListMg::RemoveNpcinfoFrom_nodie(npcInfo);
  HeroInfoListMg::RemoveHeroInfo(npcInfo.Id);
}

}  // namespace xh
