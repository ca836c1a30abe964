/*
 * Keeps the people of the world in two maps by id that share the same records, one of the living
 * and one of everybody. Init fills both from a loaded list and is the one place here that reads
 * `Die`; afterwards a person counts as living by being in the living map. Counts and lists by
 * place walk that map only, while the save is taken from the map of everybody.
 */
#include "core/registries/people.h"

#include <algorithm>

#include "core/global_data.h"
#include "core/registries/registry_rows.h"
#include "platform/io/log.h"

namespace xh {
namespace {

NpcInfoListMg::NpcMap& IdToNpcs_includeDie() {
  static NpcInfoListMg::NpcMap map;
  return map;
}

NpcInfoListMg::NpcMap& IdToNpcs() {
  static NpcInfoListMg::NpcMap map;
  return map;
}

bool InTeam(int id) {
  const auto& team = GlobalData::Data.Heros;
  return std::find(team.begin(), team.end(), id) != team.end();
}

// Collects matches into a new list, so callers may change the registry while walking the result;
// `keep` itself runs inside ForEach and must not.
template <class Keep>
NpcInfoListMg::Npcs Living(Keep keep) {
  NpcInfoListMg::Npcs out;
  IdToNpcs().ForEach([&](int, const std::shared_ptr<NpcInfo>& npc) {
    if (keep(*npc)) out.push_back(npc);
  });
  return out;
}

}  // namespace

void NpcInfoListMg::Init(std::shared_ptr<NpcInfoList> npcInfoList) {
  // Emptied before the null check, so a missing list leaves nobody from the world loaded before.
  IdToNpcs().Clear();
  IdToNpcs_includeDie().Clear();
  if (!npcInfoList) {
    log::Debug("NULL");
    return;
  }
  const auto& rows = npcInfoList->NpcInfos;
  for (size_t i = 0; i < rows.size(); ++i) {
    const std::string row = RowName("NpcInfos", i);
    if (!rows[i]) throw RegistryError(row + ": empty row");
    // Goes first because it reports a duplicate with the row's name; the living hold a subset of
    // these ids, so the plain Add below cannot meet one.
    AddRow(IdToNpcs_includeDie(), rows[i]->Id, rows[i], row);
    if (!rows[i]->Die) IdToNpcs().Add(rows[i]->Id, rows[i]);
  }
}

std::shared_ptr<NpcInfoList> NpcInfoListMg::GetSaveData() {
  auto list = std::make_shared<NpcInfoList>();
  list->NpcInfos = IdToNpcs_includeDie().Values();
  return list;
}

NpcInfoListMg::Npcs NpcInfoListMg::GetAllNpcsIncludeDie() { return IdToNpcs_includeDie().Values(); }
const NpcInfoListMg::NpcMap& NpcInfoListMg::GetAllNpcsIncludeDieDic() { return IdToNpcs_includeDie(); }
NpcInfoListMg::Npcs NpcInfoListMg::GetAllNpcs() { return IdToNpcs().Values(); }
const NpcInfoListMg::NpcMap& NpcInfoListMg::GetAllNpcsDic() { return IdToNpcs(); }

std::shared_ptr<NpcInfo> NpcInfoListMg::GetNpcInfo(int NpcId) { return IdToNpcs().Get(NpcId); }
std::shared_ptr<NpcInfo> NpcInfoListMg::GetNpcInfo_IncludeDie(int NpcId) { return IdToNpcs_includeDie().Get(NpcId); }

int NpcInfoListMg::GetNumFromScene(int sceneid) {
  int n = 0;
  IdToNpcs().ForEach(
      [&](int, const std::shared_ptr<NpcInfo>& npc) { n += npc->sceneId == sceneid && !InTeam(npc->Id); });
  return n;
}

int NpcInfoListMg::GetNumFromScenePot(int sceneid, int scenePotId) {
  int n = 0;
  IdToNpcs().ForEach([&](int, const std::shared_ptr<NpcInfo>& npc) {
    n += npc->sceneId == sceneid && npc->scenePotId == scenePotId && !InTeam(npc->Id);
  });
  return n;
}

// Can be longer than GetNumFromScene says: three living people there, one of them in the team,
// give a list of three but a count of two.
NpcInfoListMg::Npcs NpcInfoListMg::GetNpcsFromScene(int sceneid) {
  return Living([&](const NpcInfo& npc) { return npc.sceneId == sceneid; });
}

NpcInfoListMg::Npcs NpcInfoListMg::GetNpcsFromScenePot(int sceneid, int scenePotId) {
  return Living([&](const NpcInfo& npc) { return npc.sceneId == sceneid && npc.scenePotId == scenePotId; });
}

void NpcInfoListMg::AddNpcinfo(std::shared_ptr<NpcInfo> npcInfo) {
  if (!npcInfo) throw RegistryError("AddNpcinfo: no person given");
  // Both maps are checked first, so a refused person is added to neither.
  if (IdToNpcs().Contains(npcInfo->Id) || IdToNpcs_includeDie().Contains(npcInfo->Id))
    throw DuplicateKeyError("AddNpcinfo: 编号重复：" + std::to_string(npcInfo->Id));
  IdToNpcs_includeDie().Add(npcInfo->Id, npcInfo);
  // `Die` is not consulted: whoever is added here counts as living.
  IdToNpcs().Add(npcInfo->Id, npcInfo);
}

void NpcInfoListMg::RemoveNpcinfoFrom_nodie(const NpcInfo& npcInfo) { IdToNpcs().Remove(npcInfo.Id); }
// Only the id matters, and an unknown id changes nothing. The living map is untouched, so
// forgetting a living person takes both removals; until then AddNpcinfo refuses the id.
void NpcInfoListMg::RemoveNpcinfoFrom_die(const NpcInfo& npcInfo) { IdToNpcs_includeDie().Remove(npcInfo.Id); }

}  // namespace xh
