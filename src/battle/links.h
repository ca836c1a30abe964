// Connects what the folders below the battle ask of it: the names of skills, which the simulated world (people
// learning their sect's skills) and the items (skill books) read from the skill registry.
#pragma once

namespace xh {

void ConnectBattlePorts();

}  // namespace xh
