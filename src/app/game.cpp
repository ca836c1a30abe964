#include "app/game.h"

#include "core/global_data.h"
#include "core/register.h"
#include "core/registries/ports.h"
#include "core/startup/ports.h"
#include "items/knapsack.h"
#include "platform/io/resources.h"
#include "platform/scene/engine.h"
#include "platform/widgets/layout.h"
#include "world/faces/face_array.h"
#include "world/register.h"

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
