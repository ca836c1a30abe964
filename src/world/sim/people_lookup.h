// The simulation's small questions and moves that every topic shares: who is the player character, who stands
// in the team (`Data.Heros`), whether two people are old enough for marriage and what leads to it, the hero or
// living person of an id (a missing record is an error of the registries), and a move to a random point of a
// scene.
#pragma once

#include <memory>
#include <string_view>

#include "core/records/hero.h"
#include "core/records/people.h"

namespace xh::sim {

/// The player character is the first id of `Data.Heros`; an empty team has none.
bool IsPlayer(int npcId);
bool InTeam(int npcId);
/// Old enough (`Intimacy_minAge`) for marriage, intimacy, shaming, conception and everything near them, which are
/// for two adults only.
bool Adult(const NpcInfo& npc);
bool BothAdults(const NpcInfo& a, const NpcInfo& b);
/// The hero of the id; none throws std::runtime_error naming the id and what needed it.
HeroInfo& HeroOf(int npcId, std::string_view forWhat);
/// The living person of the id; none throws std::runtime_error naming the id and what needed it.
NpcInfo& LivingOf(int npcId, std::string_view forWhat);
/// Puts the person at a random point of the scene; a scene without a map or points throws std::runtime_error.
void MoveToRandomPot(NpcInfo& npc, int sceneId);

}  // namespace xh::sim
