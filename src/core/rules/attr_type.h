// The attributes of a hero as the rules name them: one member per attribute field of HeroInfo, whose name is both
// the field's name and the attribute key that modifier entries and bonus strings use, with the label the panels
// show. The four base attributes come from the fate; the fourteen derived ones from the race and the modifiers.
#pragma once

#include <string>
#include <string_view>

namespace xh {

struct HeroInfo;

enum class AttrType {
  None = 0,  // any key that names no attribute; it has no effect
  MaxHp = 1,
  MaxMp = 2,
  AttackDamage = 3,
  AttackPower = 4,
  DefaultDamage_Add = 5,
  PowerDamage_Add = 6,
  DefaultDamage_Through = 7,
  PowerDamage_Through = 8,
  DefaultDamage_Resist = 9,
  PowerDamage_Resist = 10,
  Speed = 11,
  ViolentAttack_P = 12,
  ViolentAttack_E = 13,
  Dodge = 14,
  Strength = 15,
  Stamina = 16,
  Intellect = 17,
  Agility = 18,
};

inline bool IsBaseAttr(AttrType t) { return t >= AttrType::Strength && t <= AttrType::Agility; }
inline bool IsDerivedAttr(AttrType t) { return t >= AttrType::MaxHp && t <= AttrType::Dodge; }

/// One attribute field of a hero, whole-numbered or (critical chance, critical damage, dodge) a float.
class AttrField {
 public:
  AttrField(HeroInfo& hero, AttrType type);
  float Get() const { return i_ ? float(*i_) : *f_; }
  /// Stores a whole number; the float fields hold it as a float.
  void Set(int value) {
    if (i_)
      *i_ = value;
    else
      *f_ = float(value);
  }

 private:
  int* i_ = nullptr;
  float* f_ = nullptr;
};

struct AttrTypeTranslate {
  /// The member of an attribute key; the match is exact and with case, and any other text gives None.
  static AttrType TranslateToAttrType(std::string_view key);
  /// The label of an attribute key ("Dodge" → "闪避"); any other text gives the empty text.
  static std::string Translate(std::string_view key);
  /// The attribute key of a member; empty for None.
  static std::string_view Key(AttrType type);
};

}  // namespace xh
