/*
 * Connects faces and life records to the core registries and, for skill names, to a port.
 */
#include "world/game_links.h"

#include <exception>

#include "core/registries/map_factory.h"
#include "core/registries/people.h"
#include "core/registries/tables.h"
#include "platform/io/log.h"
#include "world/faces/face_array.h"
#include "world/life/life_record.h"
#include "world/ports.h"

namespace xh {

int BaseRaceOf(int raceId) { return RaceInfo::GetRace(raceId)->BaseRaceId; }

void RecomputeFaceValue(NpcInfo& npcInfo) {
  // A `std::exception` from the recount ends here in a log entry, and the caller carries on.
  try {
    TalentInfoListMg::SetNpcinfo(npcInfo);
  } catch (const std::exception& e) {
    // A face stored without its race or talents at hand still gets the value of
    // the face itself.
    log::Errorf("无法按种族与天赋重算颜值：{}", e.what());
    npcInfo.FaceValue = GetFaceValue(npcInfo.Faces);
  }
}

LifeRecordNames LifeRecordNames::Game() {
  // The lookups run when a line is rendered, not here, so this only has to build the three
  // functions.
  LifeRecordNames names;
  names.person = [](int id) { return NpcInfoListMg::GetNpcInfo_IncludeDie(id); };
  names.scene = [](int id) -> std::optional<std::string> {
    if (auto map = MapFactory::GetMap(id)) return map->Name;
    return std::nullopt;
  };
  names.skill = [](int id) -> std::optional<std::string> {
    // With the port unset the skill's name stays empty, and the rest of the line still renders.
    if (WorldPorts::SkillName) return WorldPorts::SkillName(id);
    log::Debug("没有接上技能名，生平记录里的技能不显示名字");
    return std::nullopt;
  };
  return names;
}

}  // namespace xh
