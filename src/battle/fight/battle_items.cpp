/*
 * Runs a consumable's effect entries in their order and afterwards takes one item from the bag if
 * an entry acted. An empty team, an unknown holder or a missing id ends the call before anything
 * changes. Healing goes through Command, while harm and fleeing go through FightManager.
 */
#include "battle/fight/battle_items.h"

#include <algorithm>

#include "battle/fight/command.h"
#include "battle/fight/fight_manager.h"
#include "battle/fight/hero.h"
#include "battle/skills/effects/effect_feedback.h"
#include "core/global_data.h"
#include "core/registries/heroes.h"
#include "items/effects/effect_string.h"
#include "items/knapsack.h"
#include "platform/io/log.h"

namespace xh {

void UseItemForHeroInFighting(Hero* user, Hero* hero, int id) {
  const auto& team = GlobalData::Data.Heros;
  const auto bagHolder = team.empty() ? nullptr : HeroInfoListMg::GetHeroInfo(team.front());
  if (!bagHolder) return;
  const auto& bag = bagHolder->ItemArray->consumables;
  const auto item = std::find_if(bag.begin(), bag.end(), [&](const auto& c) { return c && c->Id == id; });
  if (item == bag.end()) return;
  // Copies the element, so the code below does not depend on the iterator if the bag changes.
  const auto consumable = *item;
  log::Debug(user->HeroInfo->Name + "对" + hero->HeroInfo->Name + "使用物品" + consumable->Name);

  bool used = false;
  for (const EffectEntry& e : EffectString::Parse(consumable->Effect).entries) {
    switch (e.key) {
      case EffectKey::hp:
        Command::ReHp(hero, static_cast<float>(e.whole), false);
        break;
      case EffectKey::mp:
        Command::ReMp(hero, static_cast<float>(e.whole), false);
        break;
      // The fraction is a share of the maximum: 0.5 with 200 MaxHp restores 100 before the heal
      // weight.
      case EffectKey::hpp:
        Command::ReHp(hero, e.fraction, true);
        break;
      case EffectKey::mpp:
        Command::ReMp(hero, e.fraction, true);
        break;
      case EffectKey::truehurt: {
        FightManager& fight = *FightManager::Instance;
        // Both sides, the player's first; the lists are copied, as a fall may take a summon out of them.
        std::vector<Hero*> everyone = fight.HeroList;
        everyone.insert(everyone.end(), fight.HeroList2.begin(), fight.HeroList2.end());
        // The user is hurt as well, and the amount passes no resistance or weight.
        for (Hero* h : everyone) {
          ShowOver(h, e.whole, "yellow", TextHudType::fly);
          BattleLog(h->HeroInfo->Name + "受到了" + std::to_string(e.whole) + "点真实伤害");
          fight.SetHeroGetHurt(user, h, e.whole);
        }
        break;
      }
      case EffectKey::run:
        GlobalData::Battle_Npc = nullptr;
        GlobalData::SceneBattle = nullptr;
        // Counts as a loss and leaves at once; the loop still goes on to spend the item.
        FightManager::Instance->FightFalseImpluse();
        break;
      default:
        // Skips `used`, so an item with none of the handled keys is not spent.
        continue;
    }
    used = true;
  }
  if (used) Knapsack::RemoveItem(*bagHolder, id, 0, 1);
}

}  // namespace xh
