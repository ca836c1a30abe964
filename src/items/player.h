// The player character as the trade sees them: the person whose gold pays and the hero whose bag the whole team
// shares. The stores, the lottery and the donations count a team without a living player character as an error
// naming it; the bag and the workshop, which show nothing without one, ask PlayerHero().
#pragma once

#include <memory>

#include "core/global_data.h"
#include "core/records/hero.h"
#include "core/records/people.h"

namespace xh {

std::shared_ptr<NpcInfo> TradePlayer();
std::shared_ptr<HeroInfo> TradePlayerHero();

}  // namespace xh
