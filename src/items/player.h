// The player character as the item panels and the trade see them: the hero whose bag the whole team shares (the
// first of the team), and the person whose gold pays. The bag and the workshop show nothing without one; the
// stores, the lottery and the donations count a team without a living player character as an error naming it.
#pragma once

#include <memory>

#include "core/records/hero.h"
#include "core/records/people.h"

namespace xh {

/// The hero record of the first of the team, or null.
std::shared_ptr<HeroInfo> PlayerHero();

std::shared_ptr<NpcInfo> TradePlayer();
std::shared_ptr<HeroInfo> TradePlayerHero();

}  // namespace xh
