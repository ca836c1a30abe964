// The player character's hero record, whose bag the whole team shares.
#pragma once

#include <memory>

#include "core/records/hero.h"

namespace xh {

/// The hero of the first id of the team, or null when the team is empty or that id has no hero record.
std::shared_ptr<HeroInfo> PlayerHero();

}  // namespace xh
