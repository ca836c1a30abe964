#include "app/game.h"

#include "core/global_data.h"
#include "core/register.h"
#include "core/registries/ports.h"
#include "core/rules/ports.h"
#include "core/startup/ports.h"
#include "items/knapsack.h"
#include "platform/io/log.h"
#include "platform/io/resources.h"
#include "platform/scene/engine.h"
#include "platform/widgets/layout.h"
#include "world/faces/face_array.h"
#include "world/register.h"
#include "world/sim/npc_manager.h"

namespace xh {

GameFolders GameFolders::Beside(const std::filesystem::path& program_file) {
  GameFolders f;
  std::error_code ec;
  auto exe = std::filesystem::canonical(program_file, ec);
  f.program = (ec ? program_file : exe).parent_path();
  f.shipped = f.program / "data";
  return f;
}

void StartGame(Engine& engine, const GameFolders& folders) {
  static const bool registered = [] {
    RegisterCoreTypes();
    RegisterWorldTypes();
    RegistryPorts::FaceValue = [](const std::vector<int>& faces) { return GetFaceValue(faces); };
    LoadPorts::Knapsack_Init = [](std::shared_ptr<ItemArray> table) { Knapsack::Init(std::move(table)); };
    // The simulation lives on the title screen's kept object; without it the month passes over the people.
    CalendarPorts::NpcNextMonth = [] {
      if (NpcManager::Instance)
        NpcManager::Instance->Next();
      else
        log::Debug("人物模拟不存在，本月无人度日");
    };
    CalendarPorts::NpcNextYear = [] {
      if (NpcManager::Instance)
        NpcManager::Instance->NextYear();
      else
        log::Debug("人物模拟不存在，年末不清点人口");
    };
    return true;
  }();
  (void)registered;
  GlobalData::SetFolders(folders.user, folders.shipped);
  Resources::SetRoot(folders.program);
  Layouts::SetFolder(folders.Assets() / "layouts");
  engine.SetScreenBuilder([](std::string_view name) { return Layouts::BuildScreen(name); });
  engine.LoadScreenNow("Title");
}

}  // namespace xh
