// The face array: ten integers on every person that pick the pictures and colours of a layered portrait, and
// the rules on it that need no screen: the picture and colour lists shared by every portrait, what each layer
// of a portrait shows, random faces for new people, the face value and its word, the ear sign that a base race
// allows, and the limits of the face editor's counters.
#pragma once

#include <array>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "core/records/people.h"
#include "platform/scene/geometry.h"

namespace xh {

/// The slots of a face array.
enum FaceSlot : int {
  kSkinSlot = 0,
  kEyesSlot = 1,
  kEyebrowsSlot = 2,
  kMouthSlot = 3,
  kEarSlot = 4,  // the ear sign, which tells the base race
  kHair1Slot = 5,
  kHair2Slot = 6,
  kClothesSlot = 7,
  kSkinColorSlot = 8,
  kHairColorSlot = 9,
};
inline constexpr int kFaceSlots = 10;

/// The value of a slot; a slot that a short array lacks reads as 0.
inline int SlotValue(const std::vector<int>& faces, int slot) {
  return slot >= 0 && slot < static_cast<int>(faces.size()) ? faces[slot] : 0;
}

/// The eleven picture layers of a portrait. Their stacking order belongs to the portrait's layout.
enum class FaceLayer { Eye1, Eye2, Mouse, Eyebrow, Ear1, Ear2, Hair1, Hair2_1, Hair2_2, Clothes, Skin };
inline constexpr int kFaceLayers = 11;

/// The lists that every portrait holds alike, since one face array is drawn by many portraits. Sex 0 takes the
/// lists ending in _N, any other sex those ending in _V.
struct FaceLists {
  using Pictures = std::vector<std::string>;
  Pictures Eyes1, Eyes2, Eyebrows, Mouses, Ears1, Ears2;
  Pictures Hairs_N_1, Hairs_V_1, Hairs_N_2_1, Hairs_N_2_2, Hairs_V_2_1, Hairs_V_2_2;
  Pictures Skins, Clothes_N, Clothes_V;
  std::vector<Color> HairColor, SkinColor;
  /// The ear signs that each base race allows, in order.
  std::map<int, std::vector<int>> RaceToSign;

  const Pictures& Hair1(int sex) const { return sex == 0 ? Hairs_N_1 : Hairs_V_1; }
  const Pictures& Hair2Back(int sex) const { return sex == 0 ? Hairs_N_2_1 : Hairs_V_2_1; }
  const Pictures& Hair2Front(int sex) const { return sex == 0 ? Hairs_N_2_2 : Hairs_V_2_2; }
  const Pictures& Clothes(int sex) const { return sex == 0 ? Clothes_N : Clothes_V; }
  /// The signs allowed for a base race; a base race without an entry is treated as base race 0.
  const std::vector<int>& Signs(int baseRace) const;

  /// The lists of the game: the portrait art by file name and count, and the game's colours and signs.
  static const FaceLists& Game();
};

/// What one layer shows: a picture (empty when the index lies outside its list) under a multiplying tint.
struct LayerLook {
  std::string picture;
  Color tint = Color::White();
  friend bool operator==(const LayerLook&, const LayerLook&) = default;
};
using FaceLook = std::array<LayerLook, kFaceLayers>;

/// The look of every layer for a face array and a sex. Missing slots read as 0.
FaceLook LookOfFace(const FaceLists& lists, const std::vector<int>& faces, int sex);

/// A new random face array: ten draws of `Random::Range` in the order skin, eyes, mouth, ear, eyebrows, hair 1,
/// hair 2, clothes, skin colour, hair colour, stored in slot order. The ear draw picks among the base race's
/// signs.
std::vector<int> GetRandomFaceIndexs(const FaceLists& lists, int sex, int raceId);

/// slot 5 / 5 + slot 2 / 10 + slot 1 / 10 + slot 3 / 10 in whole numbers; talents change it afterwards.
int GetFaceValue(const std::vector<int>& faces);
/// The word for a face value as the person panels show it: "还行(5)".
std::string GetFaceValueToEvaluate(int facevalue);

/// Sets the ear slot to the first sign that the base race allows (base race 1 always gets sign 1). A base
/// race without an entry leaves the face as it is.
void ChangeRace(const FaceLists& lists, NpcInfo& npcInfo, int raceid);

/// The eight slots that the face editor changes, in the order of its counters.
enum class FaceCounter { Hair1, Hair2, Eyes, Eyebrows, Mouses, Skins, Clothes, Ear };
inline constexpr int kFaceCounters = 8;
/// The slot of the face array that a counter edits.
int SlotOf(FaceCounter counter);

struct CounterLimits {
  int lowest = 0, highest = 0;
  /// A value below the lowest becomes the lowest, above the highest the highest: counters never wrap.
  int Clamp(int value) const { return value < lowest ? lowest : value > highest ? highest : value; }
};
/// The limits of a counter for a person of this sex and base race.
CounterLimits LimitsOf(const FaceLists& lists, FaceCounter counter, int sex, int baseRace);

}  // namespace xh
