/*
 * Holds the talent table in one map shared by the whole process and answers three needs from it:
 * lookup by id, a random draw of distinct ids, and a person's maximum age and face value. Init has
 * to fill the map first, since on an empty table a draw of one or more talents throws, as does
 * SetNpcinfo for a person with talents. Effects stay stored as text and are parsed again for each
 * talent that SetNpcinfo applies.
 */
#include <algorithm>

#include "core/registries/ports.h"
#include "core/registries/registry_rows.h"
#include "core/registries/saturate.h"
#include "core/registries/tables.h"
#include "platform/io/random.h"

namespace xh {
namespace {

RegistryMap<int, std::shared_ptr<TalentInfo>>& IdToTalentInfo() {
  static RegistryMap<int, std::shared_ptr<TalentInfo>> map;
  return map;
}

std::string EffectSource(const TalentInfo& t) { return "talent " + std::to_string(t.Id) + " Effect"; }

}  // namespace

void TalentInfoListMg::Init(std::shared_ptr<TalentInfoList> talentInfoList) {
  Reload(
      IdToTalentInfo(), talentInfoList, &TalentInfoList::TalentInfos, "TalentInfos",
      [](const TalentInfo& t) { return t.Id; },
      [](const TalentInfo& t, const std::string& row) { TalentEffect::Parse(t.Effect, row + ".Effect"); });
}

std::shared_ptr<TalentInfo> TalentInfoListMg::GetTalentInfo(int talentInfoId) {
  return IdToTalentInfo().Get(talentInfoId);
}

std::vector<int> TalentInfoListMg::GetRandomTalent(int num) {
  std::vector<int> result;
  if (num <= 0) return result;
  std::vector<int> ids = IdToTalentInfo().Keys();
  // One id more than asked for is needed because the first key is dropped below. Adding in size_t
  // keeps the largest int from overflowing.
  if (ids.size() < size_t(num) + 1)
    throw RegistryError("GetRandomTalent: " + std::to_string(num) + " talents need " +
                        std::to_string(int64_t(num) + 1) + " in the table, which has " + std::to_string(ids.size()));
  ids.erase(ids.begin());
  for (int i = 0; i < num; ++i) {
    const auto at = ids.begin() + Random::Range(0, int(ids.size()));
    result.push_back(*at);
    // Taking the drawn id out keeps the result free of duplicates.
    ids.erase(at);
  }
  return result;
}

// Starts from race and faces, not from the stored results, so repeated calls do not pile up. The
// record is written after the loop, so an unregistered talent leaves it unchanged.
NpcInfo& TalentInfoListMg::SetNpcinfo(NpcInfo& npcInfo) {
  int maxAge = RaceInfo::GetRace(npcInfo.Race)->Lifetime;
  if (!RegistryPorts::FaceValue) throw RegistryError("SetNpcinfo: RegistryPorts::FaceValue is not connected");
  int faceValue = RegistryPorts::FaceValue(npcInfo.Faces);
  for (int id : npcInfo.Talents) {
    const auto talent = GetTalentInfo(id);
    if (!talent)
      throw RegistryError("SetNpcinfo: talent " + std::to_string(id) + " of person " + std::to_string(npcInfo.Id) +
                          " is not registered");
    const TalentEffect effect = TalentEffect::Parse(talent->Effect, EffectSource(*talent));
    maxAge = SaturatingAdd(maxAge, effect.Change("Age"));
    faceValue = SaturatingAdd(faceValue, effect.Change("Face"));
  }
  npcInfo.MaxAge = maxAge;
  // Clamped once, after the sum: 4 with changes -6 and +3 gives 1, where a clamp at each step
  // would give 3.
  npcInfo.FaceValue = std::max(faceValue, 0);
  return npcInfo;
}

}  // namespace xh
