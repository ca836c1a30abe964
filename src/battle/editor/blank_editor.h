// The team tab's formation editor: the line-up (the team members who fight) placed on a battle grid. Outside edit
// mode it shows the line-up and a tap on a figure or a list entry opens the stat card; in edit mode the player
// drags heroes from the list onto free cells, moves figures, drags them off to take them out, and confirms. The
// stat card shows one hero's attributes, and in battle also its footprint bonus, weights, buffs and halos.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "core/records/hero.h"
#include "platform/scene/input.h"
#include "platform/scene/template.h"
#include "platform/scene/type_info.h"
#include "platform/widgets/button.h"
#include "platform/widgets/scroll_view.h"
#include "platform/widgets/text.h"

namespace xh {

class Hero;
class BlankShow;
class HeroSampleDisplay;
class HerosPanel;

class BlankEditor : public Component {
 public:
  static inline Handle<BlankEditor> Instance;

  bool isDrag = false;
  Template x4, x1, x2_1, x2_2;
  Handle<Object> tempBlank;
  std::vector<Handle<BlankShow>> Blanks;
  Handle<xh::HerosPanel> HerosPanel;
  Handle<Object> Icon, EditorBtn, OKBtn;
  Handle<Object> HeroTempBlank;
  int AreaAmount = 0;

  /// Rebuilds the list and the line-up, healing every team member.
  void Display();
  void SetEditor();
  void CancelEditor();
  void HeroBtnDrag(std::shared_ptr<HeroInfo> heroInfo);
  void EditorHero(Hero* hero);
  void EditorAreaAmount(HeroAreaType areaType);

  void Awake() override;
  void Update() override;
  /// Leaving the screen ends edit mode; a line-up that was never confirmed goes back to the one confirmed last.
  void OnDestroy() override;
  static void Describe(TypeBuilder<BlankEditor>& t);

  /// Whether the dragged figure was dropped on exactly as many free cells as it needs; if so it now stands on
  /// them and its hero's cells are those. The cells under the figure are the ones its outline covers now.
  bool IsInBlank();
  void UseHero();
  void RemoveHero();

 private:
  struct Placed {
    std::shared_ptr<xh::HeroInfo> hero;
    bool inTeam = false;
    std::vector<int> cells;
  };
  void EditorInit();
  void ClearPanel();
  void PutHero(const std::shared_ptr<xh::HeroInfo>& hero);
  /// A figure of the hero's footprint under `HeroTempBlank`, its bar hidden; its outline counts only while it is
  /// dragged.
  Object* MakeFigure(const std::shared_ptr<xh::HeroInfo>& hero);
  void StartDrag(Object& figure, HeroAreaType kind);
  /// The hero of the dragged figure.
  std::shared_ptr<xh::HeroInfo> DraggedHero() const;
  HeroSampleDisplay* EntryOf(const xh::HeroInfo& hero) const;
  void MarkEditing(bool on);

  /// The line-up as it stood when edit mode began, restored if the screen goes before a passing confirm.
  std::vector<Placed> confirmed_;
  bool editing_ = false;
};

/// One entry of the hero list. A press in edit mode starts dragging a figure of its hero, so a drag that begins
/// on an entry then moves the figure rather than the list; otherwise the list scrolls as usual.
class HeroSampleDisplay : public Component, public PointerClickHandler, public PointerDownHandler, public DragHandler {
 public:
  Handle<Text> Name_txt, Level_txt, Job_txt;
  Handle<Object> IsUse_img;
  std::shared_ptr<xh::HeroInfo> HeroInfo;

  void SetInfo();
  void SetInTeamOrNot(bool flag);
  void OnPointerClick(PointerEvent&) override;
  void OnPointerDown(PointerEvent&) override;
  void OnBeginDrag(PointerEvent& e) override;
  void OnDrag(PointerEvent& e) override;
  void OnEndDrag(PointerEvent& e) override;
  static void Describe(TypeBuilder<HeroSampleDisplay>& t);

 private:
  /// The list's scroll view while the drag scrolls it, none while it moves a figure.
  Handle<ScrollView> scrolling_;
};

class HerosPanel : public Component {
 public:
  Template HeroDisplayObj;
  Handle<Object> InitPot;
  std::map<const HeroInfo*, Handle<HeroSampleDisplay>> HeroSampleDisplayDic;

  void Init();
  static void Describe(TypeBuilder<HerosPanel>& t);
};

/// The stat card of one hero: a record's attributes, or in battle a fighter's effective ones with its footprint
/// bonus, weights, buffs and the halos that reach it.
class HeroDisplay : public Component {
 public:
  static inline Handle<HeroDisplay> Instance;

  Handle<Text> BuffsText, Name_txt, Level_txt, Job_txt, Hp, Mp, AttackDamage, AttackPower, Speed, ShanBilv, BaoJiLv;
  Handle<Button> CloseBtn;
  Handle<Object> Panel;
  Handle<Button> Btn;  // optional: opens the role tab on the hero
  std::shared_ptr<HeroInfo> Info;

  void Display(Hero* hero);
  void Display(std::shared_ptr<HeroInfo> heroInfo);
  void DontDisplay();
  void OnDetailed();

  void Start() override;
  void OnDestroy() override;
  static void Describe(TypeBuilder<HeroDisplay>& t);

 private:
  void Init(const HeroInfo& info);
  void Init(Hero* hero);
  void Show();
  void SetBuffsText(const std::string& text);
};

}  // namespace xh
