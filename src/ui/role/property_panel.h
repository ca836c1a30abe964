// The role panel's attribute tab: the selected hero's attributes as the attribute pipeline computes them
// (without buffs), and a radar of the four base attributes whose corners are four marker objects.
#pragma once

#include <array>
#include <vector>

#include "core/records/hero.h"
#include "platform/scene/type_info.h"
#include "platform/widgets/image.h"
#include "platform/widgets/text.h"

namespace xh {

class PropertyPanel : public Component {
 public:
  Handle<Text> Name, Level, MaxHp, MaxMp, AttackDamage, AttackPower, DefaultDamage_Add, PowerDamage_Add,
      DefaultDamage_Through, PowerDamage_Through, DefaultDamage_Resist, PowerDamage_Resist, Speed, ViolentAttack_P,
      ViolentAttack_E, Dodge, Strength, Stamina, Intellect, Agility;
  /// The radar's corners: strength up, stamina right, intellect down, agility left.
  Handle<Object> T_Strength, T_Stamina, T_Intellect, T_Agility;
  bool IsDisplay = false;

  void Display(const HeroInfo& heroInfo);
  void DontDisplay();
  /// Fills the texts from a pipeline copy of the hero; the stored record is not changed.
  void Set(const HeroInfo& _heroInfo);
  /// How far a radar corner lies from the centre for a base attribute value: 5 at 0, 95 from 500 on.
  static float RadarRadius(int value);
  static void Describe(TypeBuilder<PropertyPanel>& t);
};

/// The radar's filled quadrilateral, drawn by the mesh graphic on its own object through the first four
/// children of its parent, in child order.
class PropertyMap : public Component {
 public:
  float NomorLength = 88;
  std::array<Handle<Object>, 7> Pos;

  void Start() override;
  void Update() override;
  /// Moves each corner k along its direction from the radar to `datas[k]` times `NomorLength`.
  void ReUpdate(const std::vector<float>& datas);
  static void Describe(TypeBuilder<PropertyMap>&) {}

 private:
  /// The corners in the mesh's own units; the mesh is set again only when they moved, so that a still radar
  /// draws nothing new.
  void Rebuild();
  std::vector<Vec2> drawn_;
};

}  // namespace xh
