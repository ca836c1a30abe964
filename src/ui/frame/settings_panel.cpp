/*
 * Connects the settings tab's controls to the game data and writes the save slot. Awake attaches
 * the handlers, then Start moves the slider to the stored level, and from there ChangeLevel copies
 * the slider back into GlobalData::Data. The hint tone buttons write Music_hit, and MarkHintTone
 * colours both from it. Save does the writing and returns its result as text, which lets
 * OnClick_Save choose the toast while other callers can stay silent.
 */
#include "ui/frame/settings_panel.h"

#include <algorithm>
#include <cmath>

#include "core/feedback/toast.h"
#include "core/global_data.h"
#include "core/startup/save_slot.h"
#include "platform/io/errors.h"
#include "platform/io/log.h"
#include "platform/io/random.h"
#include "platform/io/save_store.h"
#include "ui/button_label.h"

// The developer unlock is a setting of the build.
#ifndef XINHUO_DEV_NAME
#error "XINHUO_DEV_NAME is set by the build"
#endif

namespace xh {
namespace {

constexpr const char* kHelp = "不是吧不是吧，这么简单易懂的游戏都不会玩？";
constexpr const char* kAdvert = "薪火堂新出炉的桂花糕，买十送一，童叟无欺！";
constexpr std::int64_t kDeveloperStars = 100;

}  // namespace

void Main_SettingPanel::Describe(TypeBuilder<Main_SettingPanel>& t) {
  DescribeBase(t);
  t.Ref("Help_btn", &Main_SettingPanel::Help_btn).Ref("Ad_btn", &Main_SettingPanel::Ad_btn);
  t.Ref("Save_btn", &Main_SettingPanel::Save_btn);
  t.Ref("EnemySlider", &Main_SettingPanel::EnemySlider).Ref("LevelTxt", &Main_SettingPanel::LevelTxt);
  t.Ref("Open_HintTone", &Main_SettingPanel::Open_HintTone).Ref("Close_HintTone", &Main_SettingPanel::Close_HintTone);
  t.OptionalRef("ChealTool", &Main_SettingPanel::ChealTool);
}

void Main_SettingPanel::Awake() {
  const std::pair<Handle<Button>*, void (Main_SettingPanel::*)()> wiring[] = {
      {&Help_btn, &Main_SettingPanel::OnClick_Help},        {&Ad_btn, &Main_SettingPanel::OnClick_Ad},
      {&Save_btn, &Main_SettingPanel::OnClick_Save},        {&Open_HintTone, &Main_SettingPanel::OpenHintTone},
      {&Close_HintTone, &Main_SettingPanel::CloseHintTone},
  };
  // Each handler is a member function pointer captured by value, since the table is gone once
  // Awake returns.
  for (auto [button, handler] : wiring) {
    (*button)->onClick.Clear();
    (*button)->onClick.Add([this, handler] { (this->*handler)(); });
  }
  EnemySlider->onValueChanged.Clear();
  EnemySlider->onValueChanged.Add([this](float v) { ChangeLevel(v); });
}

void Main_SettingPanel::Start() {
  EnemySlider->SetValue(SliderOfLevel(GlobalData::Data.EnemyLevel));
  // The label shows the level also when the slider already stood there and raised nothing.
  LevelTxt->SetText(std::to_string(LevelOfSlider(EnemySlider->value())));
  // Replaces whatever the list held before, so adverts added ahead of Start are lost.
  ads = {kAdvert};
  MarkHintTone();
}

void Main_SettingPanel::Display() {
  // The developer panel is put away at every showing, so it has to be unlocked again after each
  // visit to the tab.
  if (ChealTool) ChealTool->SetShown(false);
  GlobalData::CurrPanel = PanelKind::Setting;
  Main_PanelBase::Display();
}

void Main_SettingPanel::DontDisplay() { Main_PanelBase::DontDisplay(); }

int Main_SettingPanel::LevelOfSlider(float value) {
  // The fraction is cut off: 0.5 gives 4.5, then 4, then level 5, and level 10 needs the very top
  // of the slider.
  const float scaled = value * 9.0f;
  if (!std::isfinite(scaled)) return 1;
  // Clamped before the cast, because converting a float outside the int range is undefined; NaN
  // and infinity have already returned level 1.
  return static_cast<int>(std::clamp(scaled, 0.0f, 9.0f)) + 1;
}

float Main_SettingPanel::SliderOfLevel(int level) { return static_cast<float>(level - 1) / 9.0f; }

void Main_SettingPanel::ChangeLevel(float) {
  // The level is read from the slider itself, not from the value passed in, so label and data
  // follow where the slider really stands.
  const int level = LevelOfSlider(EnemySlider->value());
  LevelTxt->SetText(std::to_string(level));
  GlobalData::Data.EnemyLevel = level;
}

void Main_SettingPanel::MarkHintTone() {
  // Any value other than 0 counts as on; red marks the choice in force.
  const bool on = GlobalData::Data.Music_hit != 0;
  ColourLabel(*Open_HintTone, on ? "red" : "white");
  ColourLabel(*Close_HintTone, on ? "white" : "red");
}

void Main_SettingPanel::OpenHintTone() {
  GlobalData::Data.Music_hit = 1;
  MarkHintTone();
}

void Main_SettingPanel::CloseHintTone() {
  GlobalData::Data.Music_hit = 0;
  MarkHintTone();
}

bool Main_SettingPanel::DeveloperUnlocked() {
  const Data& d = GlobalData::Data;
  const auto hero = PlayerHero();
  // Name, scene and point must all match the build's settings. The hero is tested first, so an
  // empty team simply answers false.
  return hero && hero->Name == XINHUO_DEV_NAME && d.sceneId == XINHUO_DEV_SCENE && d.scenePotId == XINHUO_DEV_POINT;
}

void Main_SettingPanel::OnClick_Help() {
  // The stars are added at each unlocked press, even on a screen without the developer panel. The
  // help text appears in both cases.
  if (DeveloperUnlocked()) {
    if (ChealTool) ChealTool->SetShown(true);
    // Stars are a plain count; a wrap would only follow a billion billion presses.
    GlobalData::Data.Star += kDeveloperStars;
  }
  Toast(kHelp, "green", TextHudType::fly_bomb);
}

void Main_SettingPanel::OnClick_Ad() {
  // An empty list has no index to draw.
  if (ads.empty()) return;
  Toast(ads[Random::Range(0, static_cast<int>(ads.size()))], "yellow", TextHudType::fly);
}

std::string Main_SettingPanel::Save() {
  try {
    SavedSlot::Write(GlobalData::Saves(), GlobalData::SaveIndex);
    return {};
  } catch (const IoError& e) {
    log::Errorf("存档失败：{}", e.what());
    return "保存失败：" + PlayerMessage(e);
  }
}

void Main_SettingPanel::OnClick_Save() {
  const std::string failed = Save();
  if (failed.empty())
    Toast("保存成功", "yellow", TextHudType::fly);
  else
    Toast(failed, "red", TextHudType::fly_bomb);
}

}  // namespace xh
