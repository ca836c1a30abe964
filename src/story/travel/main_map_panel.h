// The world-map tab of the main screen: one button per world region; a region shows its picture with a marker
// per scene that has a place on it (the scene's name and how many people are there, the player's scene in
// yellow). Choosing a marker opens the enter panel, whose Enter takes the player to that scene's point 1 and
// opens the scene screen, where the journey is paid.
#pragma once

#include <memory>

#include "core/main_panel_base.h"
#include "core/records/world_map.h"
#include "platform/scene/event.h"
#include "platform/widgets/button.h"
#include "platform/widgets/image.h"
#include "platform/widgets/text.h"

namespace xh {

class Main_MapEnterPanel : public Component {
 public:
  Handle<Text> Name, Description;
  Handle<Button> EnterBtn;
  Event<> OnClick;

  void Display(const MapConfigInfo& Info);
  void DontDisplay();

  void Start() override;
  static void Describe(TypeBuilder<Main_MapEnterPanel>& t);
};

/// One marker on a region picture; its first child text carries the scene's name.
class Main_MapPos : public Component {
 public:
  Handle<Text> Name, Num;
  std::shared_ptr<MapConfigInfo> MapInfo;
  Event<std::shared_ptr<MapConfigInfo>> OnClick;

  void Set(std::shared_ptr<MapConfigInfo> info, int num);

  void Start() override;
  static void Describe(TypeBuilder<Main_MapPos>& t);
};

class Main_MapPanel : public Main_PanelBase {
 public:
  /// Carries the region picture as its image and the markers as children.
  Handle<Image> MapContent;
  Template PreMapPos;
  Handle<Main_MapEnterPanel> MapEnterPanel;
  Handle<Object> BigMapContent;
  /// A region button; its first child text carries the region's name.
  Template PreBigMapBtn;
  Handle<Text> DataTime, ActionValue;
  /// The scene of the marker chosen last.
  int currmapid = 1;
  /// The region on show, redrawn when a month turns under the open tab.
  int shownRegion = 1;

  /// Opens on region 1, whatever region the player is in.
  void Display() override;
  void DontDisplay() override;
  void Init();
  void InitMainMap(int bigmapid);
  void BigMapBtnClick(int btnid);
  void MapPosClick(const MapConfigInfo& info);
  void EnterClick();

  void Start() override;
  void OnDestroy() override;
  static void Describe(TypeBuilder<Main_MapPanel>& t);
};

}  // namespace xh
