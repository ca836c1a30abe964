// Connects the hooks that lower folders leave for the story folder: the loader's stories and scripted
// characters, the world's story starts, the calendar's redraw of the open scene screen, and the stores, the wishing
// well and the donations that story steps open.
#pragma once

namespace xh {

/// Sets LoadPorts::StoryInfoMg_Init, NpcDataMg_Init and Store_Init, WorldPorts::StoryLoad, the calendar's
/// scene-screen hooks and its restock, and StoryPorts::OpenStore, OpenContribute and OpenLottery.
void ConnectStoryPorts();

}  // namespace xh
