// One fighter on a battle grid: the figure's component and the battle copy it fights with. The battle copy shares
// the stored record's skill entries, worn lists and bag, so cooldowns and spent items reach the stored hero, while
// HP, MP and the footprint of a duel change only the copy. The formation editor shows its figures with the same
// component. A fighter that leaves the battle is moved off its grid, not destroyed, so every pointer to it stays
// good until the battle screen goes.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>

#include "core/feedback/hero_text_hud.h"
#include "core/records/hero.h"
#include "core/rules/combat.h"
#include "platform/scene/input.h"
#include "platform/scene/type_info.h"
#include "platform/widgets/image.h"
#include "platform/widgets/slider.h"
#include "platform/widgets/text.h"

namespace xh {

class AIBase;

class Hero : public Component, public PointerDownHandler, public PointerClickHandler {
 public:
  std::shared_ptr<xh::HeroInfo> HeroInfo;
  WeightSet weightSet;
  Handle<Text> Name_txt, Level_txt, Job_txt;
  Handle<Slider> ActionSlider;
  /// The figure's picture (a person's portrait or a monster's own) and its pointer target.
  Handle<xh::Image> Image;
  Handle<TextHudForHero> TextHud;
  Handle<Object> DieSign;  // may be absent
  /// What the level stands on; hidden for a monster, which is always made at level 1 and whose strength lies in
  /// its kind (the battle spot names the level it is meant for). May be absent.
  Handle<Object> LevelPlate;
  Handle<Object> ActiveSign;
  bool IsDie = false;
  /// The action bar stands still (a stun).
  bool IsStop = false;
  /// Set once the fighter has been taken out of the battle; its figure no longer stands on a grid.
  bool Removed = false;
  std::unique_ptr<AIBase> ai;
  /// The order in which fighters were made: per-fighter tables are walked in it, so that a seed replays a
  /// battle exactly.
  uint64_t Serial = 0;

  Hero();
  ~Hero() override;

  /// The battle copy's own footprint.
  xh::Position& Position() { return HeroInfo->Position; }

  /// Alive, an empty bar, and full effective HP and MP.
  void refresh();
  /// Shows the copy's name, level and fate name, and the picture; hides the bar in the formation editor.
  void SetInfo();
  /// Queues this fighter's turn and empties its bar.
  void ActionReady();
  /// Moves the bar by v, never to a full bar (at most 0.99) and never below 0: it never queues a turn itself.
  void AddActionSilder(float v);
  float ActionValue() const;
  void SetActionValue(float v);
  void SetClickEnable(bool flag);
  void SetInSkillArea();
  void DontSetInSkillArea();
  /// Down (true) or back (false). Down clears the fighter's halos, ends its clearable buffs and writes
  /// "<name>被击倒了" to the battle log; back revives it.
  void SetDie(bool flag);
  /// A floating text over the fighter, shown for at most 2 seconds.
  void ShowTextHub(const HudMessage& message, Vec2 pot, float time, Color color, TextHudType type);
  /// The fighter's place on screen, where its texts and particles appear.
  Vec2 ScreenPosition() const;

  void Start() override;
  void FixedUpdate() override;
  void OnPointerDown(PointerEvent& e) override;
  void OnPointerClick(PointerEvent& e) override;
  static void Describe(TypeBuilder<Hero>& t);

 private:
  float bar_ = 0;  // the bar's value, also for a figure without a slider
};

/// Orders per-fighter tables by the order in which the fighters were made.
struct HeroOrder {
  bool operator()(const Hero* a, const Hero* b) const;
};
template <class T>
using HeroMap = std::map<Hero*, T, HeroOrder>;

}  // namespace xh
