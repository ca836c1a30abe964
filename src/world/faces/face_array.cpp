/*
 * Turns face arrays into pictures and tints, and makes, scores and limits such arrays. Game builds
 * the shared lists once from the kArt table, and the functions that need lists take them as a
 * parameter. LookOfFace reads each slot through SlotValue and then through Pick or Tint, so a
 * short array or an index outside its list gives a default look rather than an error.
 * GetRandomFaceIndexs and LimitsOf take their ranges from the same lists, which ties new and
 * edited faces to the art that exists.
 */
#include "world/faces/face_array.h"

#include <fmt/format.h>

#include "platform/io/log.h"
#include "platform/io/random.h"

namespace xh {

namespace {

/// A picture list of the portrait art: files named by a pattern with the index, `digits` wide.
struct ListArt {
  // A pointer to member lets one loop fill whichever list a row names.
  FaceLists::Pictures FaceLists::*list;
  std::string_view stem;  // art/faces/<stem><index>.svg
  int count;
  int digits;
};

// Indexes start at 0, so the "brow_" row gives brow_00.svg to brow_29.svg and "ear1_" gives
// ear1_0.svg to ear1_6.svg. Lists drawn from one slot, such as Eyes1 and Eyes2 or the two halves
// of hair 2, need equal counts, because random draws and counter limits measure only one of them.
constexpr ListArt kArt[] = {
    {&FaceLists::Skins, "skin_", 3, 1},
    {&FaceLists::Eyes1, "eye1_", 30, 2},
    {&FaceLists::Eyes2, "eye2_", 30, 2},
    {&FaceLists::Eyebrows, "brow_", 30, 2},
    {&FaceLists::Mouses, "mouth_", 30, 2},
    {&FaceLists::Ears1, "ear1_", 7, 1},
    {&FaceLists::Ears2, "ear2_", 7, 1},
    {&FaceLists::Hairs_N_1, "hair_m1_", 40, 2},
    {&FaceLists::Hairs_V_1, "hair_f1_", 40, 2},
    {&FaceLists::Hairs_N_2_1, "hair_m2a_", 12, 2},
    {&FaceLists::Hairs_N_2_2, "hair_m2b_", 12, 2},
    {&FaceLists::Hairs_V_2_1, "hair_f2a_", 12, 2},
    {&FaceLists::Hairs_V_2_2, "hair_f2b_", 12, 2},
    {&FaceLists::Clothes_N, "clothes_m_", 12, 2},
    {&FaceLists::Clothes_V, "clothes_f_", 12, 2},
};

FaceLists MakeGameLists() {
  FaceLists l;
  for (const ListArt& art : kArt)
    for (int i = 0; i < art.count; ++i)
      (l.*art.list).push_back(fmt::format("art/faces/{}{:0{}}.svg", art.stem, i, art.digits));
  l.HairColor = {{1, 1, 1, 1},          {1, 0, 0, 1}, {0, 0, 0, 1}, {0, 0, 1, 1}, {1, 235 / 255.f, 4 / 255.f, 1},
                 {0.5f, 0.5f, 0.5f, 1}, {0, 1, 0, 1}, {0, 1, 1, 1}};
  l.SkinColor = {{1, 1, 1, 1}, {0.99f, 0.78f, 0.68f, 1}, {0.99f, 0.92f, 0.81f, 1}};
  // The signs are also indexes into Ears1 and Ears2: 0 to 6 matches the seven pictures of each.
  l.RaceToSign = {{0, {0}}, {1, {1, 2, 3, 4}}, {2, {5}}, {3, {6}}};
  return l;
}

LayerLook Pick(const FaceLists::Pictures& list, int index, Color tint = Color::White()) {
  return {index >= 0 && index < static_cast<int>(list.size()) ? list[index] : std::string(), tint};
}

Color Tint(const std::vector<Color>& colors, int index) {
  return index >= 0 && index < static_cast<int>(colors.size()) ? colors[index] : Color::White();
}

int Size(const FaceLists::Pictures& list) { return static_cast<int>(list.size()); }

}  // namespace

const std::vector<int>& FaceLists::Signs(int baseRace) const {
  // Static because a reference to it is returned. It serves only when neither the base race nor
  // base race 0 has an entry. An entry's own list must not be empty, since callers take its first
  // and last sign or draw from it.
  static const std::vector<int> kNone{0};
  if (auto it = RaceToSign.find(baseRace); it != RaceToSign.end()) return it->second;
  if (auto it = RaceToSign.find(0); it != RaceToSign.end()) return it->second;
  return kNone;
}

const FaceLists& FaceLists::Game() {
  static const FaceLists lists = MakeGameLists();
  return lists;
}

FaceLook LookOfFace(const FaceLists& l, const std::vector<int>& f, int sex) {
  // The skin tint colours the skin and both ears, the hair tint the eyebrows and all three hair
  // layers, so one slot changes them together.
  const Color skin = Tint(l.SkinColor, SlotValue(f, kSkinColorSlot));
  const Color hair = Tint(l.HairColor, SlotValue(f, kHairColorSlot));
  FaceLook look;
  auto at = [&look](FaceLayer layer) -> LayerLook& { return look[static_cast<int>(layer)]; };
  at(FaceLayer::Skin) = Pick(l.Skins, SlotValue(f, kSkinSlot), skin);
  at(FaceLayer::Eye1) = Pick(l.Eyes1, SlotValue(f, kEyesSlot));
  at(FaceLayer::Eye2) = Pick(l.Eyes2, SlotValue(f, kEyesSlot));
  at(FaceLayer::Eyebrow) = Pick(l.Eyebrows, SlotValue(f, kEyebrowsSlot), hair);
  at(FaceLayer::Mouse) = Pick(l.Mouses, SlotValue(f, kMouthSlot));
  at(FaceLayer::Ear1) = Pick(l.Ears1, SlotValue(f, kEarSlot), skin);
  at(FaceLayer::Ear2) = Pick(l.Ears2, SlotValue(f, kEarSlot), skin);
  at(FaceLayer::Hair1) = Pick(l.Hair1(sex), SlotValue(f, kHair1Slot), hair);
  at(FaceLayer::Hair2_1) = Pick(l.Hair2Back(sex), SlotValue(f, kHair2Slot), hair);
  at(FaceLayer::Hair2_2) = Pick(l.Hair2Front(sex), SlotValue(f, kHair2Slot), hair);
  at(FaceLayer::Clothes) = Pick(l.Clothes(sex), SlotValue(f, kClothesSlot));
  return look;
}

std::vector<int> GetRandomFaceIndexs(const FaceLists& l, int sex, int raceId) {
  if (!l.RaceToSign.count(raceId)) log::Warnf("基础种族{}没有耳朵标记，按种族0处理", raceId);
  const std::vector<int>& signs = l.Signs(raceId);
  std::vector<int> f(kFaceSlots, 0);
  // The upper bound must be exclusive, as the result is used as an index. The order of the draws
  // matters too: swapping two of them gives a different face from the same random sequence.
  f[kSkinSlot] = Random::Range(0, Size(l.Skins));
  f[kEyesSlot] = Random::Range(0, Size(l.Eyes1));
  f[kMouthSlot] = Random::Range(0, Size(l.Mouses));
  f[kEarSlot] = signs[Random::Range(0, static_cast<int>(signs.size()))];
  f[kEyebrowsSlot] = Random::Range(0, Size(l.Eyebrows));
  f[kHair1Slot] = Random::Range(0, Size(l.Hair1(sex)));
  f[kHair2Slot] = Random::Range(0, Size(l.Hair2Back(sex)));
  f[kClothesSlot] = Random::Range(0, Size(l.Clothes(sex)));
  f[kSkinColorSlot] = Random::Range(0, static_cast<int>(l.SkinColor.size()));
  f[kHairColorSlot] = Random::Range(0, static_cast<int>(l.HairColor.size()));
  return f;
}

int GetFaceValue(const std::vector<int>& f) {
  // Each term is divided and cut off before the sum. Hair 12, eyebrows 19, eyes 25 and mouth 9
  // give 2 + 1 + 2 + 0 = 5, not the 7 that adding first would give. The game's lists reach at most
  // 7 + 2 + 2 + 2 = 13.
  return SlotValue(f, kHair1Slot) / 5 + SlotValue(f, kEyebrowsSlot) / 10 + SlotValue(f, kEyesSlot) / 10 +
         SlotValue(f, kMouthSlot) / 10;
}

std::string GetFaceValueToEvaluate(int facevalue) {
  // The steps are below 4, 4 to 9, and 10 upwards.
  const char* word = facevalue < 4 ? "不好看" : facevalue < 10 ? "还行" : "好看";
  return fmt::format("{}({})", word, facevalue);
}

void ChangeRace(const FaceLists& l, NpcInfo& npcInfo, int raceid) {
  // Looked up directly and not through Signs, whose fallback would give an unknown base race the
  // ear of base race 0.
  const auto it = l.RaceToSign.find(raceid);
  if (it == l.RaceToSign.end() || it->second.empty()) {
    log::Warnf("基础种族{}没有耳朵标记，耳朵不变", raceid);
    return;
  }
  // The added zeros equal what SlotValue reads for missing slots, so lengthening the array alters
  // no other part of the portrait.
  if (npcInfo.Faces.size() < kFaceSlots) npcInfo.Faces.resize(kFaceSlots, 0);
  npcInfo.Faces[kEarSlot] = it->second.front();
}

int SlotOf(FaceCounter counter) {
  // Must follow the order of FaceCounter. The Skins counter edits the skin colour, so the skin
  // picture and the hair colour have no counter.
  constexpr int kSlots[kFaceCounters] = {kHair1Slot, kHair2Slot,     kEyesSlot,    kEyebrowsSlot,
                                         kMouthSlot, kSkinColorSlot, kClothesSlot, kEarSlot};
  return kSlots[static_cast<int>(counter)];
}

CounterLimits LimitsOf(const FaceLists& l, FaceCounter counter, int sex, int baseRace) {
  switch (counter) {
    case FaceCounter::Hair1:
      return {0, Size(l.Hair1(sex)) - 1};
    case FaceCounter::Hair2:
      return {0, Size(l.Hair2Back(sex)) - 1};
    case FaceCounter::Eyes:
      return {0, Size(l.Eyes1) - 1};
    case FaceCounter::Eyebrows:
      return {0, Size(l.Eyebrows) - 1};
    case FaceCounter::Mouses:
      return {0, Size(l.Mouses) - 1};
    case FaceCounter::Skins:
      return {0, static_cast<int>(l.SkinColor.size()) - 1};
    case FaceCounter::Clothes:
      return {0, Size(l.Clothes(sex)) - 1};
    case FaceCounter::Ear: {
      // Takes the ends of the list as the range, so signs must be ascending and without gaps. Base
      // race 1 may step from 1 to 4, while base race 2 gets 5 to 5 and cannot change.
      const std::vector<int>& signs = l.Signs(baseRace);
      return {signs.front(), signs.back()};
    }
  }
  return {};
}

}  // namespace xh
