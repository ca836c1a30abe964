// The texts of the stat card's battle section: the footprint bonus, the fighter's weights, and one entry per buff
// or halo that acts on the fighter with where it came from. Kept apart from the card so that each rule of the
// wording can be checked on its own.
#pragma once

#include <string>
#include <vector>

#include "battle/buffs/buff.h"
#include "core/records/hero.h"
#include "core/rules/combat.h"

namespace xh {

class Hero;

/// The footprint's bonus line ("体型加成-速度5%\n" for x1 ...), empty for an unknown kind.
std::string FootprintLine(HeroAreaType kind);
/// The heal weight always, then each damage weight that is not 0, as percents, one a line.
std::string WeightLines(const WeightSet& weights);
/// The card's label of an attribute that a buff changes ("速度", "生命" ...), empty for any other value.
std::string AttrLabel(AttrType type);
/// One buff's entry, ending in a blank line; empty when the buff shows nothing.
std::string BuffEntry(const IBuffer& buff);
/// The halos of a battle that act on the fighter: a halo of its own side that works for its side, and a halo
/// of the other side that works against it. The sides are the battle's two lists.
std::vector<IBuffer*> HalosOn(const Hero* fighter, const std::vector<IBuffer*>& halos, const std::vector<Hero*>& side,
                              const std::vector<Hero*>& otherSide);
/// The whole section: footprint line, weights, a rule, then an entry for each buff given.
std::string BuffsSection(HeroAreaType kind, const WeightSet& weights, const std::vector<const IBuffer*>& buffs);

}  // namespace xh
