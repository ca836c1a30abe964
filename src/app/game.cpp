/*
 * Wires the components to one another and opens the title screen. ConnectGame registers each
 * component's types and fills the hooks, static function slots through which item, startup and
 * calendar code reaches the other components; StartGame then sets the folders and loads the first
 * screen. The simulation hooks look up NpcManager::Instance at each call, so they can be set
 * before a simulation exists.
 */
#include "app/game.h"

#include "battle/links.h"
#include "battle/register.h"
#include "core/feedback/toast.h"
#include "core/global_data.h"
#include "core/register.h"
#include "core/registries/ports.h"
#include "core/rules/ports.h"
#include "core/startup/ports.h"
#include "items/knapsack.h"
#include "items/ports.h"
#include "items/register.h"
#include "platform/io/log.h"
#include "platform/io/resources.h"
#include "platform/scene/engine.h"
#include "platform/widgets/layout.h"
#include "story/links.h"
#include "story/register.h"
#include "ui/ports.h"
#include "ui/register.h"
#include "world/faces/face_array.h"
#include "world/faces/face_set.h"
#include "world/register.h"
#include "world/sim/condition.h"
#include "world/sim/npc_manager.h"

namespace xh {

GameFolders GameFolders::Beside(const std::filesystem::path& program_file) {
  GameFolders f;
  std::error_code ec;
  // Resolving links finds the real program even when it was started through a symbolic link, so
  // data/ is looked for beside the file itself. If that fails, the path as given is used and
  // nothing is thrown.
  auto exe = std::filesystem::canonical(program_file, ec);
  f.program = (ec ? program_file : exe).parent_path();
  f.shipped = f.program / "data";
  return f;
}

namespace {

// The item effects reach the floating texts, the portrait rules and the simulation through ItemPorts.
void ConnectItemPorts() {
  ItemPorts::Toast = [](const std::string& text) { Toast(text, "red", TextHudType::fly_bomb); };
  ItemPorts::ChangeRaceFace = [](NpcInfo& person, int baseRaceId) {
    ChangeRace(FaceLists::Game(), person, baseRaceId);
  };
  ItemPorts::RandomFace = [](int sex, int baseRaceId) -> std::optional<std::vector<int>> {
    // No FaceSet yields nullopt, which the caller can tell from an empty list of faces.
    if (FaceSet* faces = FaceSet::GetFaceSet()) return faces->GetRandomFaceIndexs(sex, baseRaceId);
    return std::nullopt;
  };
  ItemPorts::Heal = [](NpcInfo& person, int level) {
    if (NpcManager::Instance)
      NpcManager::Instance->Heal(person, level);
    else
      log::Debug("人物模拟不存在，伤势无从医治");
  };
  ItemPorts::WithChild = [](const NpcInfo& person) { return Condition::Parse(person.State).pregnancy != 0; };
}

}  // namespace

void ConnectGame() {
  // The initialiser of a function-local static runs on the first call only, so later calls
  // register nothing twice.
  static const bool connected = [] {
    RegisterCoreTypes();
    RegisterItemTypes();
    RegisterWorldTypes();
    RegisterBattleTypes();
    RegisterStoryTypes();
    RegisterUiTypes();
    RegistryPorts::FaceValue = [](const std::vector<int>& faces) { return GetFaceValue(faces); };
    LoadPorts::Knapsack_Init = [](std::shared_ptr<ItemArray> table) { Knapsack::Init(std::move(table)); };
    ConnectItemPorts();
    ConnectBattlePorts();
    ConnectStoryPorts();
    ConnectUiPorts();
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
  (void)connected;
}

void StartGame(Engine& engine, const GameFolders& folders) {
  ConnectGame();
  // Folders, resource root and screen builder are set first, so that they are in place when the
  // Title screen is loaded below.
  GlobalData::SetFolders(folders.user, folders.shipped);
  Resources::SetRoot(folders.program);
  Layouts::SetFolder(folders.Assets() / "layouts");
  engine.SetScreenBuilder([](std::string_view name) { return Layouts::BuildScreen(name); });
  engine.LoadScreenNow("Title");
}

}  // namespace xh
