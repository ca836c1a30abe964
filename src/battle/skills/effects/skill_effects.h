// The skill-effect classes of the battle and the pieces of their rules that stand on their own: the damage value
// of a step, the caster's heal from a hit, the default attack's passives, the counted buffs of the growing damage,
// the amount of an HP or MP change and its receivers, the buffs that an ending step touches and the cells a
// chick flock takes. Every effect is one shared object without state; `RegisterEffectClasses` fills the table
// behind FindSkillEffect.
#pragma once

#include <string_view>
#include <vector>

#include "battle/buffs/buff_manager.h"
#include "battle/skills/effects/effect_params.h"
#include "battle/skills/skill_manager.h"
#include "core/records/hero.h"

namespace xh {

/// Adds every effect class of the game to the table.
void RegisterEffectClasses();

/// The damage value handed to the damage operation: weight times the base attack value, truncated.
int DamageValue(const DamageParams& p, DamageEffectKind kind, const HeroInfo& casterAttrs);
/// What the caster regains from a hit of `dealt`: heal times dealt, truncated.
int CasterHeal(float heal, int dealt);

/// What the default attack does before any damage, from the caster's passive skills: two passes or one (114),
/// the critical chance and damage it adds (115, 117, or the list's own entries), and the targets that a stun
/// reaches (116). Draws the rolls in the rules' order.
struct DefaultDamagePlan {
  int passes = 1;
  float violent = 0, violenteffect = 0;
  std::vector<Hero*> stunned;
};
DefaultDamagePlan PlanDefaultDamage(const HeroInfo& casterAttrs, const DamageParams& p,
                                    const std::vector<Hero*>& targets);

/// The count of the growing damage: the stacks of the buff found (single; none, not clearable or for ever: 0)
/// or the number of clearable buffs that are not for ever (all); 0 for the other modes.
int HurtMaxCount(const HurtMaxParams& p, const IBuffer* found, const BuffList& held);
/// n times (factor times base), truncated.
int HurtMaxAmount(int count, float factor, int base);

/// One HP (or MP) change from a base hero's effective attributes: the maximum ("hp", or "mp" for MP), the
/// physical or magic attack ("ad", "ap") times the weight, the weight itself ("v"), else 0.
float HealValueOf(const HeroInfo& baseAttrs, std::string_view key, float weight, bool mp);
/// The fighters an HP (or MP) change reaches, in order; for MP a custom name is looked for on the whole screen.
std::vector<Hero*> HealReceivers(const HealParams& p, const SkillMsg& msg, bool mp);

/// The buffs of one candidate that an ending step marks over: only clearable ones that are not for ever.
std::vector<IBuffer*> BuffsToEnd(const RemoveBuffParams& p, IBuffer* found, const BuffList& held);

/// The cells of the first dozen where a chick of the flock may appear: those on which no target's footprint
/// begins. Of these the flock takes the cells that no figure stands on.
std::vector<int> ChickCells(const std::vector<Hero*>& targets);

/// The monster kinds that a step of this effect summons (none for the other effects); the packer checks them.
std::vector<int> SummonKinds(std::string_view effect, std::string_view value);

}  // namespace xh
