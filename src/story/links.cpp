/*
 * Fills the function slots through which the loader, calendar, world, battle and item panels reach
 * stories, stores, battles and the person panel. Nothing but assignment happens here; the work is
 * done when a slot is called later, so the connection has to be made before the first such call.
 * Hooks that need a panel look up its Instance at the time of the call and so follow whatever
 * screen is then open. A missing panel is met differently from hook to hook: some do nothing, some
 * log a warning, and several story hooks throw StoryError.
 */
#include "story/links.h"

#include "battle/ports.h"
#include "battle/tables/battle_table.h"
#include "core/global_data.h"
#include "core/rules/ports.h"
#include "core/scene_jump.h"
#include "core/startup/ports.h"
#include "items/panels/item_popup.h"
#include "items/trade/contribute_panel.h"
#include "items/trade/lottery.h"
#include "items/trade/store.h"
#include "items/workshop/workshop.h"
#include "platform/io/log.h"
#include "platform/scene/engine.h"
#include "story/engine/story_manager.h"
#include "story/games/mini_games.h"
#include "story/people/npc_object_panel.h"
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
  // Reads the instance without a check, as RebuildScene below does, so a caller must first have
  // had true from SceneScreenOpen.
  CalendarPorts::ShowEnergy = [] { ScenePosManager::Instance->SetEnergyValueText(); };
  CalendarPorts::RebuildScene = [](std::shared_ptr<Map> map) { ScenePosManager::Instance->InitScenePots(map); };

  // The stores, the wishing well and the donations.
  LoadPorts::Store_Init = [](std::shared_ptr<StoreList> stores) { Store::Init(std::move(stores)); };
  CalendarPorts::StoreNextMonth = Store::NextMouth;
  StoryPorts::OpenStore = [](int storeId) {
    // A store the table lacks opens nothing; the story stops all the same.
    const auto store = Store::GetStore(storeId);
    if (!store) return;
    // Unlike an unknown store id, a missing window is an error: the store exists but cannot be
    // shown.
    if (!StoryManager::Instance || !StoryManager::Instance->StorePanel)
      throw StoryError("画面上没有商店窗口，开不了商店 " + std::to_string(storeId));
    StoryManager::Instance->StorePanel->Display(store);
  };
  StoryPorts::OpenContribute = [](int fateId) {
    if (!ContributePanel::Instance) throw StoryError("画面上没有捐献面板");
    ContributePanel::Instance->Display(fateId);
  };
  // The battle tables, the spots' countdowns, a story's battle and the hand-back when a battle is over.
  LoadPorts::Battle_Init = Battle::Init;
  LoadPorts::SceneBattleInfoMg_Init = SceneBattleInfoMg::Init;
  CalendarPorts::BattleSpotsNextMonth = SceneBattleInfoMg::NextMouth;
  StoryPorts::StartBattle = [](int battleId) {
    // The enemy team is stored before the screen is requested, so it is in place however soon the
    // fight screen starts.
    GlobalData::EnemyTeam = Battle::GetBattle(battleId);
    Engine::Get().LoadScreen(std::string(SceneName::Fight), true);
  };
  BattlePorts::BattleOver = [] {
    // Without a story manager on the screen there is no story to resume, and the end of the battle
    // passes silently.
    if (StoryManager::Instance) StoryManager::Instance->BattleOver();
  };
  StoryPorts::OpenLottery = [] {
    if (!LotteryRoll::Instance) throw StoryError("画面上没有许愿池的奖品框");
    LotteryRoll::Instance->Display();
  };
  StoryPorts::PlayGame = MiniGamesMg::PlayOnScreen;

  // The person panel: the item popup's dealings, and the approaches of the month.
  ItemPanelPorts::NpcAction = [](NpcItemAction action, const std::shared_ptr<Item>& item) {
    NpcObjectPanel* panel = NpcObjectPanel::Instance.get();
    if (!panel) return log::Warn("画面上没有人物面板，物品的往来无从谈起");
    switch (action) {
      case NpcItemAction::Give:
        return panel->OnClick_Give(item);
      case NpcItemAction::Get:
        return panel->OnClick_get(item);
      case NpcItemAction::Steal:
        return panel->OnClick_steal(item);
      case NpcItemAction::GetAfterDie:
        return panel->OnClick_getAfterDie(item);
    }
  };
  ItemPanelPorts::ViewedPersonDead = [] {
    const NpcObjectPanel* panel = NpcObjectPanel::Instance.get();
    // Tested from left to right, so no panel or no person shown answers false, the same as a
    // living person.
    return panel && panel->NpcInfo && panel->NpcInfo->Die;
  };
  WorldPorts::ReplayApproach = [](int approach, const std::shared_ptr<NpcInfo>& npc) {
    NpcObjectPanel* panel = NpcObjectPanel::Instance.get();
    if (!panel) return log::Warn("画面上没有人物面板，来访无法重演");
    // Each known number returns from its case, so the warning below is reached by unknown ones
    // alone: 2 runs NPC_Match and leaves, while 7 matches no case and is logged.
    switch (approach) {
      case 0:
        return panel->NPC_SayHello(npc);
      case 1:
        return panel->NPC_SayFuck(npc);
      case 2:
        return panel->NPC_Match(npc);
      case 3:
        return panel->NPC_Attack(npc);
      case 4:
        return panel->NPC_Friend(npc);
      case 5:
        return panel->NPC_Marry(npc);
      case 6:
        return panel->NPC_PPP(npc);
    }
    log::Warn("未知的来访：" + std::to_string(approach));
  };
  CalendarPorts::ReplayApproaches = [] {
    if (NpcObjectPanel::Instance) NpcObjectPanel::Instance->ActionRearch();
  };
}

}  // namespace xh
