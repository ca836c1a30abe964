/*
 * Gives the world and item ports lambdas that ask SkillInfo for a skill's name at each call.
 */
#include "battle/links.h"

#include "battle/skills/skill_info.h"
#include "items/ports.h"
#include "world/ports.h"

namespace xh {

void ConnectBattlePorts() {
  WorldPorts::SkillName = [](int skillId) { return SkillInfo::NameOf(skillId); };
  ItemPorts::SkillName = [](int skillId) { return SkillInfo::NameOf(skillId); };
}

}  // namespace xh
