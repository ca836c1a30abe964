/*
 * Runs the scene screen: it lays out the points by following their links, marks the player's point
 * and lists what stands there. InitScenePots rebuilds everything from a map and ends in
 * EnterToScenePot, which a walk reaches directly; entering stores the player's place, spends the
 * action points and lists the point. Spending may turn the month and a story line may start a
 * story, and either can rebuild the screen inside the running call. Such steps compare rebuilds_
 * before and after, and stop when it has changed.
 */
#include "story/scene/scene_pos_manager.h"

#include <algorithm>
#include <stdexcept>

#include "battle/tables/battle_table.h"
#include "core/feedback/toast.h"
#include "core/global_data.h"
#include "core/message_panel.h"
#include "core/registries/map_factory.h"
#include "core/registries/people.h"
#include "core/rules/calendar.h"
#include "core/rules/date.h"
#include "core/rules/law.h"
#include "platform/io/log.h"
#include "platform/scene/engine.h"
#include "platform/widgets/theme.h"
#include "story/engine/story_manager.h"
#include "story/scene/object_panel.h"
#include "story/scene/objects_panel.h"
#include "story/scene/scene_backdrop.h"
#include "story/scene/scene_pot.h"
#include "story/travel/npc_data_mg.h"
#include "world/sim/people_lookup.h"

namespace xh {

namespace {

// Grid steps between linked points, and the margins that the bounds keep around the drawn points.
constexpr float kStepX = 280, kStepY = 180;
constexpr float kMarginX = 280, kMarginY = 220;
constexpr float kStartHalfWidth = 320;
constexpr float kContentPadX = 280, kContentPadY = 180;

bool LinksTo(const ScenePotInfo& from, int id) {
  return std::any_of(from.ScenePotLinks.begin(), from.ScenePotLinks.end(),
                     [id](const ScenePotLink& l) { return l.LinkId == id; });
}

}  // namespace

std::string DateCaption(std::string_view dataTime) {
  const GameDate date = GameDate::Parse(dataTime);
  return std::to_string(date.year) + "年" + std::to_string(date.month) + "月";
}

void ScenePosManager::Describe(TypeBuilder<ScenePosManager>& t) {
  t.Ref("SceneName_Text", &ScenePosManager::SceneName_Text)
      .Ref("Time_Text", &ScenePosManager::Time_Text)
      .Ref("DataTime", &ScenePosManager::DataTime)
      .Ref("ActionValue", &ScenePosManager::ActionValue)
      .Ref("EnergyValue", &ScenePosManager::EnergyValue)
      .Ref("ScenePot_Text", &ScenePosManager::ScenePot_Text)
      .Ref("ObjectsPanel", &ScenePosManager::ObjectsPanel)
      .Ref("ObjectPanel", &ScenePosManager::ObjectPanel)
      .Tmpl("Pre_ScenePot", &ScenePosManager::Pre_ScenePot)
      .Ref("Content", &ScenePosManager::Content);
}

void ScenePosManager::Awake() { Instance = this; }

void ScenePosManager::OnDestroy() {
  if (ObjectsPanel) {
    // The handlers capture this component, so they are taken off under the key that Start
    // registered them with.
    ObjectsPanel->OnClickObject.Remove(this);
    ObjectsPanel->OnClickNpcObject.Remove(this);
    ObjectsPanel->OnClickBattleObject.Remove(this);
  }
}

void ScenePosManager::Start() {
  ObjectsPanel->OnClickObject.Set(this, [this](std::shared_ptr<InteractiveObject> o) { OnClickObject(o); });
  ObjectsPanel->OnClickNpcObject.Set(this, [this](std::shared_ptr<NpcInfo> n) { OnClickNpcObject(n); });
  ObjectsPanel->OnClickBattleObject.Set(this, [this](std::shared_ptr<SceneBattle> s) { OnClickBattleObject(s); });

  // A journey's cost is paid on arrival. When it turns the month, the month change has already redrawn this
  // screen, and a second rebuild would evaluate the point's story lines twice.
  const int before = rebuilds_;
  const int owed = GlobalData::ActionSpend_Temp;
  // Zeroed before it is spent, so that nothing the spending sets off can find the same debt again.
  GlobalData::ActionSpend_Temp = 0;
  if (owed != 0 && DataTimeMg::Instance) DataTimeMg::Instance->SpendActionValue(owed);
  if (rebuilds_ != before) return;
  InitScenePots(MapFactory::GetMap(GlobalData::Data.sceneId));
}

void ScenePosManager::InitScenePots(std::shared_ptr<Map> map) {
  // Counted first, so that a caller further up the stack can tell that its points and lists have
  // been replaced.
  ++rebuilds_;
  Object& content = *Content;
  Engine::DestroyChildren(content);
  if (!map) throw std::runtime_error("场景" + std::to_string(GlobalData::Data.sceneId) + "没有场景地图");
  if (!StoryManager::Instance) throw std::runtime_error("场景界面上没有剧情引擎");
  StoryManager::Instance->LoadSceneStory(map->Id);

  IdToPot.clear();
  IdToPotInfo.clear();
  roleToAction.clear();
  // With no marked point, CreatePots gives the mark to the first point it draws.
  CurrPotObj = nullptr;
  CurrPot = nullptr;
  SceneName_Text->SetText(map->Name);
  Time_Text->SetText(GlobalData::CurrTime);
  for (const auto& pot : map->ScenePots) {
    if (!pot) continue;
    // Ids are the keys of both maps, so a duplicate would silently hide a point.
    if (!IdToPotInfo.emplace(pot->Id, pot).second)
      throw std::runtime_error(map->Name + "的地点编号" + std::to_string(pot->Id) + "重复");
  }
  if (SceneBackdrop::Instance) SceneBackdrop::Instance->Refresh();

  left = -kStartHalfWidth;
  right = kStartHalfWidth;
  top = 0;
  buttom = 0;
  // The first point sits at the grid's origin and the others are reached from it through straight
  // links; a point with no such path is not drawn.
  if (!map->ScenePots.empty() && map->ScenePots.front()) CreatePots(*map->ScenePots.front(), 0, 0);

  // A lone point has bounds of -320 to 320 across and -220 to 220 in height, which gives a content
  // of 920 by 620.
  content.SetSize({right - left + kContentPadX, top - buttom + kContentPadY});
  // The shift takes out the middle of the bounds: points at x 0 and 280 give bounds of -320 to
  // 560, so each moves by -120.
  const Vec2 shift{-(left + right) / 2, -(top + buttom) / 2};
  for (auto& [id, pot] : IdToPot)
    if (pot) pot->object().SetLocalPosition(pot->object().localPosition() + shift);

  Data& d = GlobalData::Data;
  std::shared_ptr<ScenePotInfo> entered;
  // For the player's own scene the stored point is entered again. For another map the first point
  // is entered, and entering it makes that scene the player's.
  if (map->Id == d.sceneId) {
    // Layout has marked the first point, which must turn white before the stored one turns red.
    if (CurrPotObj) CurrPotObj->Image->SetColor(Theme::Get("white"));
    const auto it = IdToPot.find(d.scenePotId);
    // A stored point that exists but was not reached by the layout also ends here.
    if (it == IdToPot.end() || !it->second)
      throw std::runtime_error(map->Name + "里没有画出地点" + std::to_string(d.scenePotId));
    CurrPotObj = it->second;
    CurrPot = CurrPotObj->Info;
    // SignPot centres on the widget's position, so it has to run again now that the shift has
    // moved the widgets.
    SignPot(*CurrPotObj);
    entered = CurrPot;
  } else {
    entered = map->ScenePots.empty() ? nullptr : map->ScenePots.front();
    CurrPot = entered;
  }
  if (!entered) throw std::runtime_error(map->Name + "没有地点");
  // The entry charges a move; a rebuild is free, so the charge is paid back first.
  d.ActionValue += GlobalData::actionSpend_move;
  EnterToScenePot(entered->MapId, entered->Id);
}

// Draws one point and then, depth first, each undrawn point that a straight link leads to. The
// first path to reach a point fixes its place; later links to it only show their line.
void ScenePosManager::CreatePots(const ScenePotInfo& info, float x, float y) {
  Object& content = *Content;
  const Rect rect = content.LocalRect();
  Object* widget = Pre_ScenePot.Instantiate(content);
  // Grid coordinates have y upwards from the middle of the content, while local positions start at
  // its top left corner and go negative downwards.
  widget->SetLocalPosition({x + rect.w / 2, y - rect.h / 2});
  top = std::max(top, y + kMarginY);
  buttom = std::min(buttom, y - kMarginY);
  right = std::max(right, x + kMarginX);
  left = std::min(left, x - kMarginX);

  auto* pot = widget->GetComponent<ScenePot>();
  if (!pot) throw std::runtime_error("地点模板上没有 ScenePot");
  // The widget shares ownership of the record, so its Info stays valid when IdToPotInfo is
  // cleared.
  pot->Info = IdToPotInfo.at(info.Id);
  pot->ScenePosManager = this;
  pot->Refersh();
  if (!CurrPotObj) {
    CurrPotObj = pot;
    SignPot(*pot);
  }
  // Registered before the links are followed: two points that link to each other would otherwise
  // draw one another without end.
  IdToPot[info.Id] = pot;

  // One row per straight side: the line to show and the step to the neighbour. Since y grows
  // upwards, Top adds 180.
  struct Side {
    Positionkind kind;
    Handle<Object> ScenePot::*line;
    float dx, dy;
  };
  static constexpr Side kSides[] = {{Positionkind::Top, &ScenePot::TopLine, 0, kStepY},
                                    {Positionkind::Bottom, &ScenePot::ButtomLine, 0, -kStepY},
                                    {Positionkind::Left, &ScenePot::LeftLine, -kStepX, 0},
                                    {Positionkind::Right, &ScenePot::RightLine, kStepX, 0}};
  for (const ScenePotLink& link : info.ScenePotLinks) {
    const auto side =
        std::find_if(std::begin(kSides), std::end(kSides), [&](const Side& s) { return s.kind == link.Positionkind; });
    if (side == std::end(kSides)) continue;  // diagonal links are walkable but not drawn
    // The line is shown before the neighbour is checked, so both ends of a two-way link show their
    // own line even though the second end finds the first already drawn.
    if (Object* line = (pot->*(side->line)).get()) line->SetShown(true);
    if (IdToPot.contains(link.LinkId)) continue;
    const auto next = IdToPotInfo.find(link.LinkId);
    if (next == IdToPotInfo.end() || !next->second) continue;
    CreatePots(*next->second, x + side->dx, y + side->dy);
  }
}

void ScenePosManager::SignPot(ScenePot& scenePot) {
  scenePot.Image->SetColor(Theme::Get("red"));
  Object& content = *Content;
  const Rect view = content.parent() ? content.parent()->LocalRect() : Rect{};
  const Vec2 p = scenePot.object().localPosition();
  // In a visible area of 800 by 600, a point at (500, -300) puts the content at (-100, 0), and so
  // the point at (400, -300), the middle.
  content.SetLocalPosition({view.w / 2 - p.x, -view.h / 2 - p.y});
  // Which points fit depends on where the content lies, so this follows the move.
  ShowPotsInView();
}

void ScenePosManager::ShowPotsInView() {
  Object& content = *Content;
  if (!content.parent()) return;
  const Rect view = content.parent()->LocalRect();
  const Vec2 at = content.localPosition();
  for (auto& [id, pot] : IdToPot) {
    if (!pot) continue;
    Object& o = pot->object();
    const Rect r = o.LocalRect();
    // Adding the content's position turns a point's place into visible-area coordinates, with 0, 0
    // at the top left.
    const Vec2 c = at + o.localPosition();
    // Edges may touch: a widget 200 wide is shown with its centre at x 100 and hidden at 99.
    o.SetShown(c.x - r.w / 2 >= 0 && c.x + r.w / 2 <= view.w && c.y + r.h / 2 <= 0 && c.y - r.h / 2 >= -view.h);
  }
}

void ScenePosManager::SignPot(ScenePot* lastPot, ScenePot& scenePot) {
  // White comes before red, so a point passed as both ends up red.
  if (lastPot) lastPot->Image->SetColor(Theme::Get("white"));
  SignPot(scenePot);
}

void ScenePosManager::EnterToScenePot(int sceneId, int scenePotId) {
  const auto info = IdToPotInfo.find(scenePotId);
  // The id is checked before anything changes, so an unknown one throws with the player's place
  // intact.
  if (info == IdToPotInfo.end() || !info->second)
    throw std::runtime_error("场景里没有地点" + std::to_string(scenePotId));
  // The record is borrowed from IdToPotInfo, which a rebuild clears, so it must not be used once a
  // rebuild has been detected.
  const ScenePotInfo& pot = *info->second;
  ScenePot_Text->SetText(pot.Name);
  Data& d = GlobalData::Data;
  // A rebuild in place gives no message, and neither does FlyToPot, which stores the new place
  // beforehand.
  if (sceneId != d.sceneId || scenePotId != d.scenePotId)
    MessagePanel::Add("你来到了<color=yellow>" + pot.Name + "</color>");
  // The place is stored before the points are spent, because a month change during the spending
  // redraws the screen from it.
  d.sceneId = sceneId;
  d.scenePotId = scenePotId;
  // The team walks together: what its members do here (a greeting, a gift, a wedding) is written down at this
  // point, not where the month began.
  for (int id : d.Heros)
    if (const auto member = NpcInfoListMg::GetNpcInfo(id)) {
      member->sceneId = sceneId;
      member->scenePotId = scenePotId;
    }
  // A month that turns here has redrawn the screen and entered this point already.
  const int before = rebuilds_;
  if (DataTimeMg::Instance) DataTimeMg::Instance->SpendActionValue(GlobalData::actionSpend_move);
  if (rebuilds_ != before) return;

  ShowDateAndPoints();
  ListPoint(pot, true);
}

void ScenePosManager::ShowTimeOfDay() {
  Time_Text->SetText(GlobalData::CurrTime);
  const auto info = IdToPotInfo.find(GlobalData::Data.scenePotId);
  // With arrival off, the new time changes the list without running the stories that belong to an
  // arrival.
  if (info != IdToPotInfo.end() && info->second) ListPoint(*info->second, false);
}

// Team members are left out of the people: EnterToScenePot keeps them at the player's own point,
// so they would otherwise appear at every stop.
void ScenePosManager::ListPoint(const ScenePotInfo& pot, bool arrival) {
  ObjectPanel->DontDisplay();
  ObjectsPanel->Clear();
  // After a rebuild the panel already holds the other listing, and adding to it would mix the
  // entries of two points.
  if (!ListRoles(SceneName_Text->text(), pot, arrival)) return;
  for (const auto& spot : SceneBattleInfoMg::GetSceneBattle(pot.MapId, pot.Id)) ObjectsPanel->AddBattleObject(spot);
  for (const auto& npc : NpcInfoListMg::GetAllNpcsDic().Values())
    if (npc && npc->sceneId == pot.MapId && npc->scenePotId == pot.Id && !sim::InTeam(npc->Id))
      ObjectsPanel->AddNpcObject(npc);
}

bool ScenePosManager::ListRoles(const std::string& scene, const ScenePotInfo& pot, bool arrival) {
  roleToAction.clear();
  // Without a story engine there are no roles, yet battle spots and people are still to be listed,
  // hence true.
  if (!StoryManager::Instance) return true;
  const int before = rebuilds_;
  auto& lines = StoryManager::Instance->storyLineElementMg;
  const auto roles = arrival ? lines.GetScenePotInfo(scene, pot.Name, GlobalData::CurrTime)
                             : lines.RolesAt(scene, pot.Name, GlobalData::CurrTime);
  // A story that a story line started may have put the player elsewhere, which listed that place instead.
  if (rebuilds_ != before) return false;
  for (const auto& [name, element] : roles) {
    const std::string trimmed = TrimName(name);
    // The key is trimmed because OnClickObject looks the role up by its trimmed name; the value
    // keeps the name as written.
    roleToAction[trimmed] = RoleAction::Read(name, element);
    std::shared_ptr<InteractiveObject> obj = NpcDataMg::GetNpc(trimmed);
    // A role without a record still needs an object for its button and panel, so a plain one is
    // made under its name.
    if (!obj) {
      obj = std::make_shared<InteractiveObject>();
      obj->Name = trimmed;
      obj->Description = "暂无描述";
      obj->Color = "White";
    }
    ObjectsPanel->AddObject(obj);
  }
  return true;
}

void ScenePosManager::ShowDateAndPoints() {
  DataTime->SetText(DateCaption(GlobalData::Data.DataTime));
  ActionValue->SetText(std::to_string(GlobalData::Data.ActionValue));
  SetEnergyValueText();
}

void ScenePosManager::SetEnergyValueText() { EnergyValue->SetText(std::to_string(GlobalData::Data.EnergyValue)); }

void ScenePosManager::ScenePotClick(ScenePot& scenepot) {
  // A tap on the marked point stops here, otherwise it would charge a move for staying put.
  if (!scenepot.Info || !CurrPot || &scenepot == CurrPotObj.get()) return;
  // A link written at one end only can be walked both ways: if 3 links to 4, a tap on 3 from 4 is
  // accepted.
  if (!LinksTo(*scenepot.Info, CurrPot->Id) && !LinksTo(*CurrPot, scenepot.Info->Id)) return;
  // Mark and current point change before the entry. A month change inside it rebuilds the grid and
  // sets both anew, and assigning them afterwards would put back a replaced widget.
  SignPot(CurrPotObj.get(), scenepot);
  CurrPotObj = &scenepot;
  CurrPot = scenepot.Info;
  EnterToScenePot(CurrPot->MapId, CurrPot->Id);
}

void ScenePosManager::FlyToPot(int sceneid, int scenepotid) {
  // Storing the place first makes InitScenePots take its branch for the player's own scene and
  // mark this point.
  GlobalData::Data.sceneId = sceneid;
  GlobalData::Data.scenePotId = scenepotid;
  InitScenePots(MapFactory::GetMap(sceneid));
}

void ScenePosManager::FlyToPot(std::string_view scenestr) {
  log::Debugf("飞往{}", scenestr);
  // Only the first '_' divides: "a_b_c" is point "b_c" of scene "a". Without one, the whole text
  // is the scene and the point name is empty.
  const size_t cut = scenestr.find('_');
  const std::string_view sceneName = scenestr.substr(0, cut);
  const std::string_view potName = cut == std::string_view::npos ? std::string_view{} : scenestr.substr(cut + 1);
  auto map = MapFactory::GetMap(sceneName);
  if (!map) throw std::runtime_error("没有名为“" + std::string(sceneName) + "”的场景地图");
  int potId = 1;
  for (const auto& pot : map->ScenePots)
    if (pot && pot->Name == potName) potId = pot->Id;
  // Written only after the map was found, so an unknown scene name leaves the player where they
  // were.
  GlobalData::Data.sceneId = map->Id;
  GlobalData::Data.scenePotId = potId;
  InitScenePots(map);
}

// The scene part is ignored and the loaded map is searched. The lowest id of that name is entered
// at the usual cost; no match does nothing.
void ScenePosManager::EnterToScenePot(std::string_view scenestr) {
  const size_t cut = scenestr.find('_');
  const std::string_view potName = cut == std::string_view::npos ? std::string_view{} : scenestr.substr(cut + 1);
  for (const auto& [id, pot] : IdToPotInfo)
    if (pot && pot->Name == potName) {
      EnterToScenePot(pot->MapId, pot->Id);
      // Entering may rebuild the screen and clear the map under this loop, so the loop must end
      // here.
      return;
    }
}

void ScenePosManager::OnClickObject(const std::shared_ptr<InteractiveObject>& obj) {
  if (!obj) return;
  const int scene = GlobalData::Data.sceneId;
  if (CityStateSet::Wanted(scene)) {
    const auto city = CityStateSet::GetCityState(scene);
    // While the player is wanted, only the object named as the city's exit still opens, and
    // without a city record none does.
    if (!city || obj->Name != city->ExitPotName) {
      Toast("你正在被通缉", "red", TextHudType::fly_bomb);
      return;
    }
  }
  const auto role = roleToAction.find(TrimName(obj->Name));
  // An object without a stored role is shown with an empty action list.
  ObjectPanel->DisPlay(obj, role == roleToAction.end() ? RoleAction{} : role->second);
}

void ScenePosManager::OnClickNpcObject(const std::shared_ptr<NpcInfo>& npc) {
  if (!npc) return;
  // The dead can still be opened while the player is wanted.
  if (CityStateSet::Wanted(GlobalData::Data.sceneId) && !npc->Die) {
    Toast("你正在被通缉", "red", TextHudType::fly_bomb);
    return;
  }
  ObjectPanel->Display(npc);
}

void ScenePosManager::OnClickBattleObject(const std::shared_ptr<SceneBattle>& spot) {
  // No wanted rule: a battle spot can always be opened.
  if (spot) ObjectPanel->Display(spot);
}

}  // namespace xh
