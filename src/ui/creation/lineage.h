// The rules of who the player character is: the form's name test, the new game's player character, and the
// succession when the player character dies: the wish coins left behind, the walk through the world for a random
// heir, and the hand-over of the bag, the skills and the gold to the heir. Panels show what these decide.
#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "core/records/hero.h"
#include "core/records/people.h"

namespace xh {

class NpcManager;

namespace lineage {

/// The wish coin, catalogue item 97: one for every ten levels of the dead player character.
constexpr int kWishCoinId = 97;

/// A name part fit for the form: not empty, and no character of the Latin range (code below 128).
bool IsChineseName(std::string_view utf8);

/// The player character of a new game: the registries of people and heroes are emptied, and a 16-year-old of
/// level 1 and fate 0 becomes the whole team, on cell 20 of the line-up, with no stars.
std::shared_ptr<NpcInfo> MakePlayerCharacter(NpcManager& people, const std::string& xing, const std::string& ming,
                                             int sex, int race, int character);

/// The wish coins a dead player character of that level leaves to the heir.
int WishCoins(int level);

/// Whether a living person may be offered as a random heir of a player character of level `level`.
bool MayInherit(const NpcInfo& npc, int level);

/// One press of the random-heir button: walks the living from the place after `cursor` and answers the next
/// person who may inherit, or null when the walk reached the end (the next press starts again at the second
/// person). When a fresh walk finds nobody at all, one person of the dead player character's level is made
/// for the purpose.
std::shared_ptr<NpcInfo> NextRandomHeir(NpcManager& people, int& cursor);

/// Why a succession was refused, or none.
enum class Refusal { none, noHeir, heirDied, noPlayer };

/// The heir becomes the player character: the dead one's bag, skills and gold pass to the heir, and the dead one
/// is left with an empty bag and wears nothing. The heir wears nothing either, stands alone in the line-up on the
/// default cells of its own footprint, and takes the first place of the team. The month's queue of approaches to
/// the dead one is dropped, and a jail sentence of the dead one ends: the heir stands where the jail lets people
/// out.
Refusal Succeed(NpcManager* people, const std::shared_ptr<NpcInfo>& heir);

}  // namespace lineage
}  // namespace xh
