#include "story/links.h"

#include "core/rules/ports.h"
#include "core/startup/ports.h"
#include "items/workshop/workshop.h"
#include "story/engine/story_manager.h"
#include "story/ports.h"
#include "story/scene/scene_pos_manager.h"
#include "story/travel/npc_data_mg.h"
#include "world/ports.h"

namespace xh {

void ConnectStoryPorts() {
  LoadPorts::StoryInfoMg_Init = StoryInfoMg::Init;
  LoadPorts::NpcDataMg_Init = NpcDataMg::Init;
  LoadPorts::EquipmentRefineInfoMg_Init = EquipmentRefineInfoMg::Init;
  // The smith's stories open the workshop of the screen they run on.
  StoryPorts::OpenRefine = [] {
    if (EquipmentMakePanel::Instance) EquipmentMakePanel::Instance->Display();
  };
  StoryPorts::OpenReforge = [] {
    if (EquipmentMakePanel::Instance) EquipmentMakePanel::Instance->ReDisplay();
  };
  WorldPorts::StoryLoad = StoryManager::RunOnScreen;
  CalendarPorts::SceneScreenOpen = [] { return bool(ScenePosManager::Instance); };
  CalendarPorts::ShowEnergy = [] { ScenePosManager::Instance->SetEnergyValueText(); };
  CalendarPorts::RebuildScene = [](std::shared_ptr<Map> map) { ScenePosManager::Instance->InitScenePots(map); };
}

}  // namespace xh
