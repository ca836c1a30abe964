// The simulation's small questions about the player's team and its lookups that must find a record: who is
// the player character, who stands in the team (`Data.Heros`), and the hero or living person of an id, where
// a missing record is an error of the registries.
#pragma once

#include <memory>
#include <string_view>

#include "core/records/hero.h"
#include "core/records/people.h"

namespace xh::sim {

/// The player character is the first id of `Data.Heros`; an empty team has none.
bool IsPlayer(int npcId);
bool InTeam(int npcId);
/// The hero of the id; none throws std::runtime_error naming the id and what needed it.
HeroInfo& HeroOf(int npcId, std::string_view forWhat);
/// The living person of the id; none throws std::runtime_error naming the id and what needed it.
NpcInfo& LivingOf(int npcId, std::string_view forWhat);

}  // namespace xh::sim
