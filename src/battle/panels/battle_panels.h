// The player's side of a battle turn and the battle screen's panels: the command bar with its five commands, the
// skill list and the battle item list (a button is used by two taps and described by holding it), the popups that
// describe a skill or an item, the battle log that every skill, hit, buff and fall writes into, and the pause and
// give-up controls. The command bar and the log slide in and out.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "core/records/item.h"
#include "core/records/skill.h"
#include "platform/scene/event.h"
#include "platform/scene/input.h"
#include "platform/scene/template.h"
#include "platform/scene/type_info.h"
#include "platform/widgets/button.h"
#include "platform/widgets/slider.h"
#include "platform/widgets/text.h"

namespace xh {

class Hero;

/// Shown: scale (1, 1), sliding to (0, 0). Hidden: scale (0, 1) at once, at (0, -500).
class SlidingPanel : public Component {
 public:
  Vec2 pot;
  void Show();
  void Hide();
  void Update() override;
};

class HeroActionPanel : public SlidingPanel {
 public:
  Handle<Text> Name, Level, Job;
  Handle<Slider> HpSlider, MpSlider;
  Handle<Button> CommandAttack, Skill, Item, Sleep, CancelSkillBtn;
  Event<> onClickCommandAttack, onClickSkill, onClickItem, onClickSleep, onClickCancelSkill;

  /// Shows the bar for the acting fighter; a silenced fighter's Skill button is disabled.
  void Display(Hero* hero);
  void DontDisplay();
  void ShowCancel(bool shown);

  void Start() override;
  void OnDestroy() override;
  static void Describe(TypeBuilder<HeroActionPanel>& t);
};

class FightMessage : public SlidingPanel {
 public:
  static inline Handle<FightMessage> Instance;
  /// The whole log, newest line first.
  std::string messageList;
  Handle<Text> Content;
  /// The log's close control, offered only while a turn of the player's waits for a command (while the log
  /// button can be used).
  Handle<Button> CloseBtn;

  void AddMessage(const std::string& message);
  void Display();
  void DontDisplay();

  void Awake() override;
  void Update() override;
  static void Describe(TypeBuilder<FightMessage>& t);
};

class SkillPanel;
class ItemPanel;

/// Holding a list button for more than a second opens its popup, and again every further second.
class HoldToDescribe : public Component,
                       public PointerDownHandler,
                       public PointerUpHandler,
                       public PointerHoverHandler {
 public:
  bool InClick = false;
  float ClickTime = 0;
  void OnPointerDown(PointerEvent&) override;
  void OnPointerUp(PointerEvent&) override;
  void OnPointerExit(PointerEvent&) override;
  void Update() override;

 protected:
  virtual void Describe_() = 0;
};

class SkillBtn : public HoldToDescribe, public PointerClickHandler {
 public:
  Handle<Text> ShowText;
  Handle<Object> BeChoice;
  SkillPanel* skillPanel = nullptr;
  std::shared_ptr<SimpleSkill> skill;

  bool Enable() const { return _enable; }
  void SetEnable(bool flag);
  void Choice();
  void DontChoice();
  void OnPointerClick(PointerEvent&) override;
  static void Describe(TypeBuilder<SkillBtn>& t);

 protected:
  void Describe_() override;

 private:
  bool _enable = false;
};

class SkillPanel : public Component {
 public:
  bool IsShow = false;
  Handle<Object> content;
  Template skillPre;
  Handle<SkillBtn> currBtn;

  void Display(Hero* hero);
  void DontDisplay();
  void Clear();
  void AddSkillBtn(const std::shared_ptr<SimpleSkill>& skl, Hero* hero);
  void ClickSkillBtn(SkillBtn* skillBtn);
  static void Describe(TypeBuilder<SkillPanel>& t);
};

class SkillInfoPanel : public Component {
 public:
  static inline Handle<SkillInfoPanel> Instance;
  Handle<Text> Name, CD, AreaType, SkillTarget, Log;
  Handle<Object> Panel;

  void Display(const SimpleSkill& simpleSkill);
  void DontDisplay();
  void Start() override;
  static void Describe(TypeBuilder<SkillInfoPanel>& t);
};

class Fight_ItemBtn : public HoldToDescribe, public PointerClickHandler {
 public:
  Handle<Text> ShowName, ShowNum;
  Handle<Object> BeChoice;
  std::shared_ptr<Consumable> Item;
  xh::ItemPanel* ItemPanel = nullptr;

  void Show();
  void Choice();
  void DontChoice();
  void OnPointerClick(PointerEvent&) override;
  static void Describe(TypeBuilder<Fight_ItemBtn>& t);

 protected:
  void Describe_() override;
};

class ItemPanel : public Component {
 public:
  Template PreItem;
  Handle<Object> Content;
  Handle<Fight_ItemBtn> currBtn;
  bool IsShow = false;

  void Display(Hero* hero);
  void DontDisplay();
  void ClickItemBtn(Fight_ItemBtn* itemBtn);
  static void Describe(TypeBuilder<ItemPanel>& t);
};

class Fight_ItemInfoPanel : public Component {
 public:
  static inline Handle<Fight_ItemInfoPanel> Instance;
  Handle<Text> Name, Num, Log;
  Handle<Object> Panel;

  void Display(const xh::Item& item);
  /// A consumable also shows what its effect does.
  void Display(const Consumable& item);
  void DontDisplay();
  void Start() override;
  static void Describe(TypeBuilder<Fight_ItemInfoPanel>& t);

 private:
  void Show(const xh::Item& item, std::string effect);
};

/// The result panel of a battle: 胜利 or 战败 as the battle was decided.
class FightOverPanel : public Component {
 public:
  Handle<Text> Result;
  void Update() override;
  static void Describe(TypeBuilder<FightOverPanel>& t);
};

class Fight_OtherOptions : public Component {
 public:
  Handle<Button> PauseButton, ReturnGame_Btn, ExitGame_Btn;
  Handle<Object> PausePanbel;

  void OnClick_Pause();
  void OnClick_Return();
  void OnClick_Exit();
  void Start() override;
  static void Describe(TypeBuilder<Fight_OtherOptions>& t);
};

}  // namespace xh
