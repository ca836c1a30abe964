/*
 * Shows a hero's computed attributes as numbers and as a four-cornered radar figure. PropertyPanel
 * calculates on a copy of the record, fills the texts and moves four corner objects, one for each
 * basic attribute. PropertyMap draws the figure between the first four children of its parent. It
 * reads their positions on every update and rebuilds the mesh only after a change, so whoever
 * moves a corner need not notify it.
 */
#include "ui/role/property_panel.h"

#include <fmt/format.h>

#include <cmath>

#include "core/rules/attributes.h"

namespace xh {
namespace {

/// The float attributes as the general number format writes a single: at most seven significant digits.
std::string FloatText(float v) { return fmt::format("{:.7g}", v); }

}  // namespace

void PropertyPanel::Describe(TypeBuilder<PropertyPanel>& t) {
  t.Ref("Name", &PropertyPanel::Name).Ref("Level", &PropertyPanel::Level).Ref("MaxHp", &PropertyPanel::MaxHp);
  t.Ref("MaxMp", &PropertyPanel::MaxMp).Ref("AttackDamage", &PropertyPanel::AttackDamage);
  t.Ref("AttackPower", &PropertyPanel::AttackPower).Ref("DefaultDamage_Add", &PropertyPanel::DefaultDamage_Add);
  t.Ref("PowerDamage_Add", &PropertyPanel::PowerDamage_Add);
  t.Ref("DefaultDamage_Through", &PropertyPanel::DefaultDamage_Through);
  t.Ref("PowerDamage_Through", &PropertyPanel::PowerDamage_Through);
  t.Ref("DefaultDamage_Resist", &PropertyPanel::DefaultDamage_Resist);
  t.Ref("PowerDamage_Resist", &PropertyPanel::PowerDamage_Resist).Ref("Speed", &PropertyPanel::Speed);
  t.Ref("ViolentAttack_P", &PropertyPanel::ViolentAttack_P).Ref("ViolentAttack_E", &PropertyPanel::ViolentAttack_E);
  t.Ref("Dodge", &PropertyPanel::Dodge).Ref("Strength", &PropertyPanel::Strength);
  t.Ref("Stamina", &PropertyPanel::Stamina).Ref("Intellect", &PropertyPanel::Intellect);
  t.Ref("Agility", &PropertyPanel::Agility);
  t.Ref("T_Strength", &PropertyPanel::T_Strength).Ref("T_Stamina", &PropertyPanel::T_Stamina);
  t.Ref("T_Intellect", &PropertyPanel::T_Intellect).Ref("T_Agility", &PropertyPanel::T_Agility);
}

void PropertyPanel::Display(const HeroInfo& heroInfo) {
  Set(heroInfo);
  IsDisplay = true;
  object().SetShown(true);
}

void PropertyPanel::DontDisplay() {
  IsDisplay = false;
  object().SetShown(false);
}

// The radius grows from 5 at value 0 to 95 at 500 and stays there, so the figure keeps its size
// limit without a jump: 100 gives 23, 500 gives 95, and so does 800.
float PropertyPanel::RadarRadius(int value) {
  if (value > 500) return 95;
  return static_cast<float>(value) * 0.18f + 5;
}

void PropertyPanel::Set(const HeroInfo& _heroInfo) {
  // HeroAttr writes its results into the record it is given, so it gets a copy; run on the
  // caller's record, merely showing the tab would change the hero.
  const auto copy = HeroInfo::Copy(_heroInfo);
  AttrCalculate::HeroAttr(*copy);
  const HeroInfo& h = *copy;
  Name->SetText(h.Name);
  const std::pair<Handle<Text>*, int> whole[] = {
      {&Level, h.Level},
      {&MaxHp, h.MaxHp},
      {&MaxMp, h.MaxMp},
      {&AttackDamage, h.AttackDamage},
      {&AttackPower, h.AttackPower},
      {&DefaultDamage_Add, h.DefaultDamage_Add},
      {&PowerDamage_Add, h.PowerDamage_Add},
      {&DefaultDamage_Through, h.DefaultDamage_Through},
      {&PowerDamage_Through, h.PowerDamage_Through},
      {&DefaultDamage_Resist, h.DefaultDamage_Resist},
      {&PowerDamage_Resist, h.PowerDamage_Resist},
      {&Speed, h.Speed},
      {&Strength, h.Strength},
      {&Stamina, h.Stamina},
      {&Intellect, h.Intellect},
      {&Agility, h.Agility},
  };
  for (auto [text, value] : whole) (*text)->SetText(std::to_string(value));
  const std::pair<Handle<Text>*, float> fractional[] = {
      {&ViolentAttack_P, h.ViolentAttack_P}, {&ViolentAttack_E, h.ViolentAttack_E}, {&Dodge, h.Dodge}};
  // FloatText drops trailing zeros: 0.15 reads "0.15", where std::to_string would give "0.150000".
  for (auto [text, value] : fractional) (*text)->SetText(FloatText(value));

  // Each attribute has its own half-axis: strength on positive y, intellect on negative y, stamina
  // on positive x, agility on negative x. A strength of 200 puts its corner at (0, 41).
  T_Strength->SetLocalPosition({0, RadarRadius(h.Strength)});
  T_Intellect->SetLocalPosition({0, -RadarRadius(h.Intellect)});
  T_Stamina->SetLocalPosition({RadarRadius(h.Stamina), 0});
  T_Agility->SetLocalPosition({-RadarRadius(h.Agility), 0});
}

void PropertyMap::Start() {
  Object* parent = object().parent();
  // The corners are found by their order under the parent, so reordering those children changes
  // the figure. Without a parent the handles stay empty and nothing is drawn.
  for (size_t k = 0; k < 4; ++k) Pos[k] = parent ? Handle<Object>(parent->Child(k)) : Handle<Object>();
  Rebuild();
}

void PropertyMap::Update() { Rebuild(); }

void PropertyMap::Rebuild() {
  auto* mesh = object().GetComponent<MeshGraphic>();
  if (!mesh) return;
  // The corners and the radar both stand at the centre of the radar's parent, so a corner's offset from the
  // radar's own position is its place from the radar's centre.
  const Rect r = object().LocalRect();
  std::vector<Vec2> corners;
  for (size_t k = 0; k < 4; ++k) {
    // One missing corner abandons the rebuild and leaves the mesh as it was.
    if (!Pos[k]) return;
    // Half the rectangle's size moves the origin from the centre to the rectangle's corner: in a
    // 200 by 200 radar an offset of (0, 41) becomes (100, 141).
    corners.push_back(Pos[k]->localPosition() - object().localPosition() + Vec2{r.w / 2, r.h / 2});
  }
  // Rebuild runs on every update, so unchanged corners end here and the mesh is not set again.
  if (corners == drawn_) return;
  drawn_ = corners;
  // The two triangles share the diagonal from corner 0 to corner 2, so the four corners have to
  // follow one another around the figure.
  mesh->SetMesh(corners, {0, 1, 2, 2, 3, 0});
}

// Each corner keeps its direction and gets a new distance, its value times NomorLength. Surplus
// values are ignored, and corners without a value stay put.
void PropertyMap::ReUpdate(const std::vector<float>& datas) {
  for (size_t k = 0; k < datas.size() && k < Pos.size(); ++k) {
    if (!Pos[k]) continue;
    const Vec2 d = Pos[k]->localPosition() - object().localPosition();
    const float length = std::sqrt(d.x * d.x + d.y * d.y);
    // A corner lying exactly at the centre has no direction; the zero vector avoids dividing by
    // zero.
    const Vec2 unit = length > 0 ? d * (1 / length) : Vec2{};
    Pos[k]->SetLocalPosition(unit * (datas[k] * NomorLength));
  }
  Rebuild();
}

}  // namespace xh
