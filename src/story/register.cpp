/*
 * Ties the component classes of the story screens, and those of the stores, donations and
 * mini-games that stories open, to the names by which layouts ask for them.
 */
#include "story/register.h"

#include "items/trade/contribute_panel.h"
#include "items/trade/lottery.h"
#include "items/trade/store_panel.h"
#include "platform/scene/type_info.h"
#include "story/engine/story_manager.h"
#include "story/engine/story_panels.h"
#include "story/games/mini_games.h"
#include "story/people/npc_object_panel.h"
#include "story/people/relative_panel.h"
#include "story/people/sign_npc_panel.h"
#include "story/scene/battle_spot_panel.h"
#include "story/scene/object_panel.h"
#include "story/scene/objects_panel.h"
#include "story/scene/scene_backdrop.h"
#include "story/scene/scene_chang_btn.h"
#include "story/scene/scene_pos_manager.h"
#include "story/scene/scene_pot.h"
#include "story/travel/main_map_panel.h"

namespace xh {

// A layout can use these names only once this has run. Each name is a plain string beside its
// class, so renaming a class in code does not change what the layouts must say; the two have to be
// kept in step by hand.
void RegisterStoryTypes() {
  // The story engine.
  TypeRegistry::Register<StoryManager>("StoryManager");
  TypeRegistry::Register<StoryPanel>("StoryPanel");
  TypeRegistry::Register<OptionPanel>("OptionPanel");
  // The scene screen and world travel.
  TypeRegistry::Register<ScenePosManager>("ScenePosManager");
  TypeRegistry::Register<ScenePot>("ScenePot");
  TypeRegistry::Register<ObjectsPanel>("ObjectsPanel");
  // ObjectPanel reaches NpcObjectPanel and BattleObjectsPanel through their Instance handles and
  // throws when one is not there, so a scene layout that shows people or battle spots needs those
  // types as well.
  TypeRegistry::Register<ObjectPanel>("ObjectPanel");
  // The list entries ObjectBtn, NpcObjectBtn and BattleObjectBtn have no line here, since
  // ObjectsPanel adds them in code to copies of its button template.
  TypeRegistry::Register<SceneChangBtn>("SceneChangBtn");
  TypeRegistry::Register<SceneBackdrop>("SceneBackdrop");
  TypeRegistry::Register<ClipArea>("ClipArea");
  TypeRegistry::Register<Main_MapPanel>("Main_MapPanel");
  TypeRegistry::Register<Main_MapEnterPanel>("Main_MapEnterPanel");
  TypeRegistry::Register<Main_MapPos>("Main_MapPos");
  TypeRegistry::Register<NpcObjectPanel>("NpcObjectPanel");
  TypeRegistry::Register<NpcInteractionPanel>("NpcInteractionPanel");
  // PersonDetailTexts is no component and has no name of its own; this panel and SignNpcPanel each
  // bring its fields in through DescribeDetail.
  TypeRegistry::Register<RelativePanel>("RelativePanel");
  TypeRegistry::Register<SignNpcPanel>("SignNpcPanel");
  TypeRegistry::Register<BattleObjectsPanel>("BattleObjectsPanel");
  // The stores, the wishing well and the donations that stories open.
  TypeRegistry::Register<StorePanel>("StorePanel");
  TypeRegistry::Register<Thing>("Thing");
  TypeRegistry::Register<LotteryRoll>("LotteryRoll");
  TypeRegistry::Register<ContributePanel>("ContributePanel");
  // The mini-games that stories hand play over to.
  TypeRegistry::Register<MiniGamesMg>("MiniGamesMg");
  TypeRegistry::Register<MiniGame_GuessBigOrSmall>("MiniGame_GuessBigOrSmall");
  TypeRegistry::Register<MiniGame_OpenLock>("MiniGame_OpenLock");
}

}  // namespace xh
