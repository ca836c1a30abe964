// Connects the story engine's, the world's and the battle's hooks into the character panels: creation, the list of
// the dead, the succession and the role tab that the stat card opens, each on the screen that holds it.
#pragma once

namespace xh {

/// Sets StoryPorts::OpenOrigin, StoryPorts::OpenDieRoles, WorldPorts::OpenSuccession and
/// BattlePorts::ShowHeroPanel.
void ConnectUiPorts();

}  // namespace xh
