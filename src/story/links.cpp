#include "story/links.h"

#include "core/rules/ports.h"
#include "core/startup/ports.h"
#include "story/engine/story_manager.h"
#include "story/scene/scene_pos_manager.h"
#include "story/travel/npc_data_mg.h"
#include "world/ports.h"

namespace xh {

void ConnectStoryPorts() {
  LoadPorts::StoryInfoMg_Init = StoryInfoMg::Init;
  LoadPorts::NpcDataMg_Init = NpcDataMg::Init;
  WorldPorts::StoryLoad = StoryManager::RunOnScreen;
  CalendarPorts::SceneScreenOpen = [] { return bool(ScenePosManager::Instance); };
  CalendarPorts::ShowEnergy = [] { ScenePosManager::Instance->SetEnergyValueText(); };
  CalendarPorts::RebuildScene = [](std::shared_ptr<Map> map) { ScenePosManager::Instance->InitScenePots(map); };
}

}  // namespace xh
