// Connects the hooks that lower folders leave for the story folder: the loader's stories and scripted
// characters, the world's story starts, and the calendar's redraw of the open scene screen.
#pragma once

namespace xh {

/// Sets LoadPorts::StoryInfoMg_Init and NpcDataMg_Init, WorldPorts::StoryLoad, and the calendar's scene-screen hooks.
void ConnectStoryPorts();

}  // namespace xh
