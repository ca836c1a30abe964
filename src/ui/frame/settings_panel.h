// The settings tab: the manual save of the current slot, the enemy level (a slider over the levels 1 to 10), the
// hint tone on or off, a help text, a mock advert, and the hidden developer unlock behind the help button.
#pragma once

#include <string>
#include <vector>

#include "core/main_panel_base.h"
#include "platform/widgets/button.h"
#include "platform/widgets/slider.h"
#include "platform/widgets/text.h"

namespace xh {

class Main_SettingPanel : public Main_PanelBase {
 public:
  Handle<Button> Help_btn, Ad_btn, Save_btn;
  Handle<Slider> EnemySlider;
  Handle<Text> LevelTxt;
  Handle<Button> Open_HintTone, Close_HintTone;
  /// The hidden developer panel, when the screen has one.
  Handle<Object> ChealTool;
  std::vector<std::string> ads;

  void Display() override;
  void DontDisplay() override;

  void ChangeLevel(float value);
  void OpenHintTone();
  void CloseHintTone();
  void OnClick_Help();
  void OnClick_Ad();
  void OnClick_Save();

  /// The enemy level a slider value stands for, and back: 0 is level 1, 1 is level 10.
  static int LevelOfSlider(float value);
  static float SliderOfLevel(int level);
  /// Whether the player character and its place are the developer's, which unlocks the developer panel.
  static bool DeveloperUnlocked();
  /// Saves the game into the current slot: empty when it worked, else what the player is told (naming the file
  /// and why). A failed save leaves the earlier one whole.
  static std::string Save();

  void Awake() override;
  void Start() override;
  static void Describe(TypeBuilder<Main_SettingPanel>& t);

 private:
  void MarkHintTone();
};

}  // namespace xh
