// Connects the story engine's and the world's hooks into the character panels: creation, the list of the dead
// and the succession, each opened on the screen that holds it.
#pragma once

namespace xh {

/// Sets StoryPorts::OpenOrigin, StoryPorts::OpenDieRoles and WorldPorts::OpenSuccession.
void ConnectUiPorts();

}  // namespace xh
