// The world's few reads of the core registries, kept in one place: the base race of a race, the recount of a
// person's face value through the talents after the face changed, and (in game_links.cpp) the names that a life
// record shows, `LifeRecordNames::Game`.
#pragma once

#include "core/records/people.h"

namespace xh {

/// `BaseRaceId` of the race (`RaceInfo.GetRace`); an unknown race is an error of the registry.
int BaseRaceOf(int raceId);
/// `TalentInfoListMg.SetNpcinfo`: the lifetime and the face value from race, face and talents.
void RecomputeFaceValue(NpcInfo& npcInfo);

}  // namespace xh
