/*
 * Checks how a face, an array of ten list indices, is scored, drawn at random, tied to a base race
 * by its ear and turned into pictures and tints. The tests read the game's own lists through
 * Lists(), so their expected numbers rest on the list sizes that the last test pins down. Where a
 * test fixes the draws, it puts a script into Random, which the whole program shares, and holds a
 * ScriptGuard to take it out again.
 */
#include <gtest/gtest.h>

#include "platform/io/errors.h"
#include "platform/io/random.h"
#include "world/faces/face_array.h"

namespace xh {
namespace {

// Clears the script on destruction, so a test that stops early or leaves values unread does not
// pass them on to the next test.
struct ScriptGuard {
  ~ScriptGuard() { Random::ClearScript(); }
};

const FaceLists& Lists() { return FaceLists::Game(); }

// Hair 1 (slot 5) counts a fifth of its index; eyes, eyebrows and mouth (slots 1 to 3) count a
// tenth each. The division is done slot by slot: three nines give 0, where dividing their sum of
// 27 would give 2.
TEST(FaceValue, GrowsWithHairBrowsEyesAndMouth) {
  const struct {
    std::vector<int> faces;
    int value;
  } cases[] = {
      {{2, 15, 23, 7, 1, 12, 4, 0, 1, 3}, 5},  // 12/5 + 23/10 + 15/10 + 7/10
      {{0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0},
      {{2, 29, 29, 29, 6, 39, 11, 11, 2, 7}, 13},  // the fullest face of the art's lists
      {{0, 9, 9, 9, 0, 4, 0, 0, 0, 0}, 0},         // each share truncates on its own
      {{0, 10, 0, 0, 0, 5, 0, 0, 0, 0}, 2},
      {{0, 0, 0, 0, 0, 0, 11, 11, 2, 7}, 0},  // skin, ear, hair 2, clothes and colours do not count
      {{0, 10, 10}, 2},                       // a short array reads its missing slots as 0
  };
  for (const auto& c : cases) EXPECT_EQ(GetFaceValue(c.faces), c.value) << ::testing::PrintToString(c.faces);
}

// The rows sit on both sides of each change of word: up to 3, from 4 to 9, and from 10 on. A
// negative value keeps the lowest word.
TEST(FaceValue, IsWordedForThePersonPanels) {
  const struct {
    int value;
    const char* word;
  } cases[] = {{0, "不好看(0)"}, {3, "不好看(3)"}, {4, "还行(4)"},   {5, "还行(5)"},
               {9, "还行(9)"},   {10, "好看(10)"}, {13, "好看(13)"}, {-1, "不好看(-1)"}};
  for (const auto& c : cases) EXPECT_EQ(GetFaceValueToEvaluate(c.value), c.word);
}

// The order of the draws differs from the order of the slots: the mouth is drawn third but stored
// in slot 3, and the eyebrows are drawn fifth but stored in slot 2. Swapping two draws would
// change every face made from a given seed.
TEST(RandomFace, DrawsSlotBySlotInTheGameOrder) {
  ScriptGuard guard;
  // skin, eyes, mouth, ear (index among the signs), eyebrows, hair 1, hair 2, clothes, skin colour, hair colour
  Random::Script({2, 17, 23, 3, 11, 37, 9, 5, 1, 6});
  // The fourth draw is a position among the race's ear signs, not the sign itself: 3 picks the
  // last of {1, 2, 3, 4}, so slot 4 holds 4.
  EXPECT_EQ(GetRandomFaceIndexs(Lists(), 1, 1), (std::vector<int>{2, 17, 11, 23, 4, 37, 9, 5, 1, 6}));
  Random::Script({0, 1, 2, 0, 3, 4, 5, 6, 2, 7});
  EXPECT_EQ(GetRandomFaceIndexs(Lists(), 0, 3), (std::vector<int>{0, 1, 3, 2, 6, 4, 5, 6, 2, 7}));
}

TEST(RandomFace, EachDrawSpansItsWholeList) {
  ScriptGuard guard;
  // The highest value of every draw is allowed; one past it is not (a scripted value outside its range throws).
  const std::vector<int> highest = {2, 29, 29, 3, 29, 39, 11, 11, 2, 7};
  // Base race 1 is used because it has four ear signs, which lets the ear draw reach 3.
  for (int sex : {0, 1}) {
    Random::Script(highest);
    EXPECT_NO_THROW(GetRandomFaceIndexs(Lists(), sex, 1));
    for (size_t draw = 0; draw < highest.size(); ++draw) {
      std::vector<int> over = highest;
      // One draw at a time goes past its end while the others stay valid, so the exception can
      // come from that draw alone.
      ++over[draw];
      Random::Script(over);
      EXPECT_THROW(GetRandomFaceIndexs(Lists(), sex, 1), IoError) << "draw " << draw;
    }
  }
}

// Base races with a single ear sign still spend a draw on it, so the count does not depend on the
// race and later rolls stay in step.
TEST(RandomFace, TakesTenDrawsForEveryBaseRace) {
  for (int race : {0, 1, 2, 3}) {
    Random::Seed(race + 11);
    const auto face = GetRandomFaceIndexs(Lists(), race % 2, race);
    EXPECT_EQ(Random::Draws(), 10u) << race;
    EXPECT_EQ(face.size(), size_t(kFaceSlots));
  }
}

TEST(EarSigns, TellTheBaseRace) {
  ScriptGuard guard;
  const struct {
    int race;
    std::vector<int> signs;
  } cases[] = {{0, {0}}, {1, {1, 2, 3, 4}}, {2, {5}}, {3, {6}}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.race);
    EXPECT_EQ(Lists().Signs(c.race), c.signs);
    for (size_t i = 0; i < c.signs.size(); ++i) {
      Random::Script({0, 0, 0, int(i), 0, 0, 0, 0, 0, 0});
      EXPECT_EQ(GetRandomFaceIndexs(Lists(), 0, c.race)[kEarSlot], c.signs[i]);
    }
    NpcInfo person;
    person.Faces = {1, 2, 3, 4, 3, 6, 7, 8, 2, 1};
    // The ear becomes the first sign of the new race even if the old one would fit: for race 1 the
    // ear 3 is among its signs and still turns into 1. The other nine slots stay as they are.
    ChangeRace(Lists(), person, c.race);
    EXPECT_EQ(person.Faces, (std::vector<int>{1, 2, 3, 4, c.signs.front(), 6, 7, 8, 2, 1}));
    const CounterLimits ear = LimitsOf(Lists(), FaceCounter::Ear, 0, c.race);
    EXPECT_EQ(ear.lowest, c.signs.front());
    EXPECT_EQ(ear.highest, c.signs.back());
  }
  NpcInfo person;
  person.Faces = {0, 0, 0, 0, 3, 0, 0, 0, 0, 0};
  ChangeRace(Lists(), person, 9);
  EXPECT_EQ(person.Faces[kEarSlot], 3) << "a base race without signs leaves the ear as it was";
}

// Slot 8 picks the tint of skin and both ears, slot 9 that of eyebrows and hair; eyes, mouth and
// clothes stay white. Sex changes the pictures of hair and clothes.
TEST(FaceLook, PicksEachLayerAndTintsSkinAndHair) {
  const std::vector<int> face = {2, 15, 23, 7, 1, 12, 4, 0, 1, 3};
  const FaceLook man = LookOfFace(Lists(), face, 0), woman = LookOfFace(Lists(), face, 1);
  const Color skin{0.99f, 0.78f, 0.68f, 1}, blue{0, 0, 1, 1}, plain = Color::White();
  auto at = [](const FaceLook& look, FaceLayer layer) { return look[int(layer)]; };
  EXPECT_EQ(at(man, FaceLayer::Skin), (LayerLook{"art/faces/skin_2.svg", skin}));
  EXPECT_EQ(at(man, FaceLayer::Eye1), (LayerLook{"art/faces/eye1_15.svg", plain}));
  EXPECT_EQ(at(man, FaceLayer::Eye2), (LayerLook{"art/faces/eye2_15.svg", plain}));
  EXPECT_EQ(at(man, FaceLayer::Eyebrow), (LayerLook{"art/faces/brow_23.svg", blue}));
  EXPECT_EQ(at(man, FaceLayer::Mouse), (LayerLook{"art/faces/mouth_07.svg", plain}));
  EXPECT_EQ(at(man, FaceLayer::Ear1), (LayerLook{"art/faces/ear1_1.svg", skin}));
  EXPECT_EQ(at(man, FaceLayer::Ear2), (LayerLook{"art/faces/ear2_1.svg", skin}));
  EXPECT_EQ(at(man, FaceLayer::Hair1), (LayerLook{"art/faces/hair_m1_12.svg", blue}));
  EXPECT_EQ(at(man, FaceLayer::Hair2_1), (LayerLook{"art/faces/hair_m2a_04.svg", blue}));
  EXPECT_EQ(at(man, FaceLayer::Hair2_2), (LayerLook{"art/faces/hair_m2b_04.svg", blue}));
  EXPECT_EQ(at(man, FaceLayer::Clothes), (LayerLook{"art/faces/clothes_m_00.svg", plain}));
  EXPECT_EQ(at(woman, FaceLayer::Hair1), (LayerLook{"art/faces/hair_f1_12.svg", blue}));
  EXPECT_EQ(at(woman, FaceLayer::Hair2_1), (LayerLook{"art/faces/hair_f2a_04.svg", blue}));
  EXPECT_EQ(at(woman, FaceLayer::Hair2_2), (LayerLook{"art/faces/hair_f2b_04.svg", blue}));
  EXPECT_EQ(at(woman, FaceLayer::Clothes), (LayerLook{"art/faces/clothes_f_00.svg", plain}));
  EXPECT_EQ(at(woman, FaceLayer::Skin), at(man, FaceLayer::Skin));
  EXPECT_EQ(at(LookOfFace(Lists(), {0, 0, 0, 0, 0, 40}, 0), FaceLayer::Hair1).picture, "")
      << "an index past its list shows no picture";
}

TEST(FaceLists, HoldTheSizesThatFaceValuesAssume) {
  const FaceLists& l = Lists();
  EXPECT_EQ(l.Skins.size(), 3u);
  for (const auto* list : {&l.Eyes1, &l.Eyes2, &l.Eyebrows, &l.Mouses}) EXPECT_EQ(list->size(), 30u);
  // The signs are used as indices into the ear lists and go up to 6, so seven pictures are the
  // least that will do.
  EXPECT_GE(l.Ears1.size(), 7u);
  EXPECT_GE(l.Ears2.size(), 7u);
  for (const auto* list : {&l.Hairs_N_1, &l.Hairs_V_1}) EXPECT_EQ(list->size(), 40u);
  for (const auto* list : {&l.Hairs_N_2_1, &l.Hairs_N_2_2, &l.Hairs_V_2_1, &l.Hairs_V_2_2, &l.Clothes_N, &l.Clothes_V})
    EXPECT_EQ(list->size(), 12u);
  EXPECT_EQ(l.HairColor.size(), 8u);
  EXPECT_EQ(l.SkinColor.size(), 3u);
  EXPECT_EQ(l.HairColor[4], (Color{1, 235 / 255.f, 4 / 255.f, 1}));
}

}  // namespace
}  // namespace xh
