// Using a consumable in battle: the user spends one from the player character's bag (the shared bag, whoever of
// the team acts) on a fighter. Its effect entries restore HP or MP, hurt every fighter of both sides, or flee.
#pragma once

namespace xh {

class Hero;

/// Spends one item `id` when any of its entries acted; an item that has left the bag does nothing.
void UseItemForHeroInFighting(Hero* user, Hero* hero, int id);

}  // namespace xh
