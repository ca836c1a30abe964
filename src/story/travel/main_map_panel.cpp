/*
 * Shows the world map one region at a time and starts journeys from it. Init makes the region
 * buttons, and InitMainMap redraws whatever depends on the region, for a region button, an opening
 * of the tab or a turn of the month. A tap on a marker remembers the scene and opens the enter
 * panel, whose button leads to EnterClick. That stores the destination and the cost in GlobalData
 * and jumps to the scene screen, which pays the cost as it starts.
 */
#include "story/travel/main_map_panel.h"

#include <charconv>
#include <stdexcept>
#include <string>

#include "core/feedback/toast.h"
#include "core/global_data.h"
#include "core/registries/map_factory.h"
#include "core/registries/people.h"
#include "core/rules/calendar.h"
#include "core/rules/law.h"
#include "core/scene_jump.h"
#include "platform/scene/engine.h"
#include "platform/widgets/theme.h"
#include "story/scene/child_list.h"
#include "story/scene/scene_pos_manager.h"

namespace xh {

namespace {

// A scene with this value in either coordinate has no place on the map.
constexpr float kNoPlace = -1;
// Where the home sits on its region once the player owns it.
constexpr Vec2 kHomePlace{-289, -57};

}  // namespace

void Main_MapEnterPanel::Describe(TypeBuilder<Main_MapEnterPanel>& t) {
  t.Ref("Name", &Main_MapEnterPanel::Name)
      .Ref("Description", &Main_MapEnterPanel::Description)
      .Ref("EnterBtn", &Main_MapEnterPanel::EnterBtn);
  t.Op("DontDisplay", &Main_MapEnterPanel::DontDisplay);
}

void Main_MapEnterPanel::Start() {
  EnterBtn->onClick.Clear();
  EnterBtn->onClick.Add([this] { OnClick(); }, this);
}

void Main_MapEnterPanel::Display(const MapConfigInfo& Info) {
  Name->SetText(Info.Name);
  Description->SetText(Info.Description);
  object().SetShown(true);
}

void Main_MapEnterPanel::DontDisplay() { object().SetShown(false); }

void Main_MapPos::Describe(TypeBuilder<Main_MapPos>& t) {
  t.Ref("Name", &Main_MapPos::Name).Ref("Num", &Main_MapPos::Num);
}

void Main_MapPos::Start() {
  auto* b = object().GetComponent<Button>();
  if (!b) throw std::runtime_error("地图标记上没有按钮");
  b->onClick.Clear();
  // MapInfo is read at the time of the click, so the handler can be added before or after Set.
  b->onClick.Add([this] { OnClick(MapInfo); }, this);
}

void Main_MapPos::Set(std::shared_ptr<MapConfigInfo> info, int num) {
  // The record must not be null, as its name is read at once; InitMainMap skips null scenes before
  // it calls this.
  MapInfo = std::move(info);
  Name->SetText(MapInfo->Name);
  Num->SetText(std::to_string(num));
}

void Main_MapPanel::Describe(TypeBuilder<Main_MapPanel>& t) {
  DescribeBase(t);
  t.Ref("MapContent", &Main_MapPanel::MapContent)
      .Tmpl("PreMapPos", &Main_MapPanel::PreMapPos)
      .Ref("MapEnterPanel", &Main_MapPanel::MapEnterPanel)
      .Ref("BigMapContent", &Main_MapPanel::BigMapContent)
      .Tmpl("PreBigMapBtn", &Main_MapPanel::PreBigMapBtn)
      .Ref("DataTime", &Main_MapPanel::DataTime)
      .Ref("ActionValue", &Main_MapPanel::ActionValue);
  t.Op("EnterClick", &Main_MapPanel::EnterClick);
}

void Main_MapPanel::Start() {
  MapEnterPanel->OnClick.Set(this, [this] { EnterClick(); });
  // The date, the action points and the head counts change with the month while the tab stays open.
  if (DataTimeMg::Instance)
    DataTimeMg::Instance->MonthTurned.Set(this, [self = Handle<Main_MapPanel>(this)] {
      // A journey turns the month as the scene screen starts, when this tab has gone with its screen.
      if (self && self->object().ShownInHierarchy()) self->InitMainMap(self->shownRegion);
    });
  Init();
}

void Main_MapPanel::OnDestroy() {
  if (DataTimeMg::Instance) DataTimeMg::Instance->MonthTurned.Remove(this);
}

void Main_MapPanel::Init() {
  for (const auto& region : MapFactory::MainMaps()->Maps) {
    if (!region) continue;
    Object* copy = PreBigMapBtn.Instantiate(*BigMapContent);
    // The object's name carries the region id: the click handler reads it back, and InitMainMap
    // compares it to find the button to mark.
    copy->SetName(std::to_string(region->Id));
    if (auto* b = copy->GetComponent<Button>()) {
      b->onClick.Clear();
      b->onClick.Add([this, h = Handle<Object>(copy)] {
        // The handle guards against a button that has gone by the time the handler runs.
        if (!h) return;
        const std::string& name = h->name();
        int id = 0;
        const auto r = std::from_chars(name.data(), name.data() + name.size(), id);
        if (r.ec != std::errc() || r.ptr != name.data() + name.size())
          throw std::runtime_error("地区按钮的名字“" + name + "”不是编号");
        BigMapBtnClick(id);
      });
    }
    if (Text* label = FirstChildText(*copy)) label->SetText(region->Name);
  }
}

void Main_MapPanel::Display() {
  // The tab opens on region 1, whichever region was shown before.
  InitMainMap(1);
  GlobalData::CurrPanel = PanelKind::Map;
  Main_PanelBase::Display();
}

void Main_MapPanel::DontDisplay() {
  // The enter panel is closed as well, so that it is not still open when the tab is next
  // displayed.
  MapEnterPanel->DontDisplay();
  Main_PanelBase::DontDisplay();
}

void Main_MapPanel::InitMainMap(int bigmapid) {
  // Remembered so that a turn of the month redraws the region on show.
  shownRegion = bigmapid;
  // The button of the region on show stands out, as the chosen tab does.
  for (const auto& child : BigMapContent->children())
    if (child) MarkChosen(*child, child->name() == std::to_string(bigmapid));
  DataTime->SetText(DateCaption(GlobalData::Data.DataTime));
  ActionValue->SetText(std::to_string(GlobalData::Data.ActionValue));
  Object& content = MapContent->object();
  // The old markers go first, since this method also redraws a region that is already on show.
  Engine::DestroyChildren(content);
  const auto region = MapFactory::GetMainMap(bigmapid);
  if (!region) throw std::runtime_error("没有编号为" + std::to_string(bigmapid) + "的地区");
  MapContent->SetPicture(region->Path);
  // The stored sizes are crosswise: Size_Y is the width.
  const float width = region->Size_Y, height = region->Size_X;
  content.SetSize({width, height});
  // The offset grows with the picture: at 1600 by 800 the content is placed at (-200, 200).
  content.SetLocalPosition({-0.125f * width, 0.25f * height});

  for (const auto& scene : region->Scenes) {
    if (!scene) continue;
    if (scene->Position_X == kNoPlace || scene->Position_Y == kNoPlace) {
      // Scenes without a place are skipped, except the home once the player owns it; its place is
      // then written into the scene's record.
      if (scene->Id != GlobalData::HomeSceneId || !GlobalData::Home()) continue;
      scene->Position_X = kHomePlace.x;
      scene->Position_Y = kHomePlace.y;
    }
    Object* marker = PreMapPos.Instantiate(content);
    auto* pos = marker->GetComponent<Main_MapPos>();
    if (!pos) throw std::runtime_error("地图标记模板上没有 Main_MapPos");
    pos->Set(scene, NpcInfoListMg::GetNumFromScene(scene->Id));
    pos->OnClick.Set(this, [this](std::shared_ptr<MapConfigInfo> info) {
      if (info) MapPosClick(*info);
    });
    // Stored positions count from the middle of the picture and markers from its top left corner:
    // at 1600 by 800 the home at (-289, -57) lands at (511, -457).
    marker->SetLocalPosition({scene->Position_X + width / 2, scene->Position_Y - height / 2});
    if (scene->Id == GlobalData::Data.sceneId)
      if (Text* label = FirstChildText(*marker)) label->SetColor(Theme::Get("yellow"));
  }
}

void Main_MapPanel::BigMapBtnClick(int btnid) {
  // An open enter panel would still describe a scene of the region being left.
  MapEnterPanel->DontDisplay();
  InitMainMap(btnid);
}

void Main_MapPanel::MapPosClick(const MapConfigInfo& info) {
  MapEnterPanel->Display(info);
  // EnterClick takes no argument and reads its destination from here.
  currmapid = info.Id;
}

void Main_MapPanel::EnterClick() {
  Data& d = GlobalData::Data;
  // Entering the scene the player is already in costs nothing, keeps the current point and is
  // allowed in jail.
  if (currmapid != d.sceneId) {
    // The jail holds the player in place, as the scene screen's leave button does.
    if (CityStateSet::Jail()) {
      Toast("你正被锁在牢狱中，不可离开", "red", TextHudType::fly_bomb);
      return;
    }
    d.sceneId = currmapid;
    // A journey arrives at point 1, so the layout of each destination must reach a point with that
    // id, or InitScenePots throws.
    d.scenePotId = 1;
    GlobalData::messageList.clear();
    // The cost is only noted here; ScenePosManager::Start spends it on arrival and sets it back to
    // zero.
    GlobalData::ActionSpend_Temp = GlobalData::actionSpend_changescene;
  }
  // The jump comes last, because the scene screen reads the stored place and cost when it starts.
  SceneJump::Instance().JumpToScene(SceneName::Scene);
}

}  // namespace xh
