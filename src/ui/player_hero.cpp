/*
 * Treats whoever stands first in GlobalData::Data.Heros as the player character.
 */
#include "ui/player_hero.h"

#include "core/global_data.h"
#include "core/registries/heroes.h"

namespace xh {

std::shared_ptr<HeroInfo> PlayerHero() {
  const auto& team = GlobalData::Data.Heros;
  return team.empty() ? nullptr : HeroInfoListMg::GetHeroInfo(team.front());
}

}  // namespace xh
