// The player character as the stores, the lottery and the donations see them: the person whose gold pays, and
// the hero whose bag the whole team shares. A team without a living player character is an error that names it.
#pragma once

#include <memory>

#include "core/records/hero.h"
#include "core/records/people.h"

namespace xh {

std::shared_ptr<NpcInfo> TradePlayer();
std::shared_ptr<HeroInfo> TradePlayerHero();

}  // namespace xh
