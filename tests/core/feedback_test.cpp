/*
 * Drives click sounds and floating texts through a real engine on a fake backend, with a clock
 * that moves only when a test moves it. The fixture builds one screen from the layout text; tests
 * then tap or show a text, run frames, and read the labels, the lists and the sounds played.
 * Global texts go through TextHud_N and its list of entries, while a fighter's texts live in one
 * list per kind on the hero object. The times in the comments below count from the moment a text
 * is shown.
 */
#include <gtest/gtest.h>

#include "core/feedback/hero_text_hud.h"
#include "core/feedback/sounds.h"
#include "core/feedback/text_hud.h"
#include "core/global_data.h"
#include "core/register.h"
#include "platform/fake_backend.h"
#include "platform/scene/engine.h"
#include "platform/scene/time.h"
#include "platform/widgets/layout.h"

namespace xh {
namespace {

constexpr const char* kScreen = R"L(<screen>
  <object name="ClickSound" component="ButtonClickAudioMg" w="0" h="0"/>
  <object name="Sounds" component="AudioManager" w="0" h="0"/>
  <button name="Ok" anchor="bottom-left" x="100" y="100" w="300" h="100">确定</button>
  <slider name="Volume" anchor="bottom-left" x="100" y="400" w="600" h="60"/>
  <object name="TextHud" anchor="stretch" w="0" h="0" component="TextHud">
    <object name="TextHud_N" anchor="stretch" w="0" h="0" component="TextHud_N" bind="mText_FlyAndBomb">
      <template bind="PreText"><text anchor="bottom-left" w="600" h="50" size="36" raycast="false"/></template>
    </object>
  </object>
  <object name="Hero" anchor="center" w="200" h="200" component="TextHudForHero">
    <template bind="text_Fly">
      <object w="300" h="50" component="TextHudObj_Fly"><text anchor="stretch" w="0" h="0" size="32"/></object>
    </template>
    <template bind="text_Bomb">
      <object w="300" h="50" component="TextHudObj_Bomb"><text anchor="stretch" w="0" h="0" size="32"/></object>
    </template>
    <template bind="text_BombAndFly">
      <object w="300" h="50" component="TextHudObj_BombAndFly"><text anchor="stretch" w="0" h="0"/></object>
    </template>
  </object>
</screen>)L";

class FeedbackTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { RegisterCoreTypes(); }
  FeedbackTest() {
    // The clock must be set before the engine exists and frames run, so that time starts at zero
    // and advances with the field below.
    Time::SetClock([this] { return now; });
    engine = std::make_unique<Engine>(backend);
    engine->SetScreenBuilder([](std::string_view) { return Layouts::BuildText(kScreen, "feedback.xml"); });
    engine->LoadScreenNow("Test");
    GlobalData::Data.Music_hit = 1;
  }
  ~FeedbackTest() override {
    // The engine goes first, while its clock still works. The clock captures this fixture and
    // outlives it in Time, so leaving it set would let a later reader call into a destroyed
    // object.
    engine.reset();
    Time::SetClock(nullptr);
  }
  void Frames(double seconds) {
    // The half rounds to the nearest whole frame: 0.3 s gives 18 frames, and 1.0 / 60 gives
    // int(1.5), exactly one.
    for (int i = 0, n = int(seconds * 60 + 0.5); i < n; ++i) {
      now += 1.0 / 60;
      engine->RunFrame();
    }
  }
  void TapAt(Vec2 p) {
    // Tests give points with y counted from the bottom, as the layout does, but the injected event
    // counts from the top of a screen 1080 high: {250, 150} is sent as {250, 930}.
    engine->Inject(InputEvent::Of(InputEvent::Type::PointerDown, {p.x, 1080 - p.y}));
    engine->Inject(InputEvent::Of(InputEvent::Type::PointerUp, {p.x, 1080 - p.y}));
    Frames(1.0 / 60);
  }
  TextHud_N& Hud() { return *engine->Find("TextHud_N")->GetComponent<TextHud_N>(); }
  std::vector<const TextHud_N::Entry*> Shown() {
    std::vector<const TextHud_N::Entry*> out;
    // Entries whose label is hidden stay out, so a finished text no longer counts even if its
    // entry remains.
    for (auto& e : Hud().mList)
      if (e.label && e.label->object().ShownInHierarchy()) out.push_back(&e);
    return out;
  }

  double now = 0;
  test::FakeBackend backend;
  std::unique_ptr<Engine> engine;
};

TEST_F(FeedbackTest, OnlyAButtonClicksAndOnlyWhileTheHintToneIsOn) {
  ASSERT_EQ(AudioManager::Instance->clips.size(), 4u);
  TapAt({250, 150});
  EXPECT_EQ(backend.sound().played, (std::vector<int>{AudioManager::Instance->clips[3]}));
  GlobalData::Data.Music_hit = 0;
  TapAt({250, 150});
  // The tone is on again, so the next two taps can be silent only because of what they hit. The
  // count stays at the one sound of the first tap.
  GlobalData::Data.Music_hit = 1;
  TapAt({1500, 900});  // empty space
  TapAt({400, 430});   // a slider is no button
  EXPECT_EQ(backend.sound().played.size(), 1u);
  EXPECT_EQ(Engine::ErrorCount(), 0);
  // Four clips make 3 the last valid index, the one a click plays; 4 is the first one past the
  // end.
  EXPECT_THROW(AudioManager::Instance->Play(4), std::out_of_range);
}

TEST_F(FeedbackTest, AGlobalTextPopsHoldsThenRisesAndFades) {
  // Shown for 3 s at height 700. The checks fall at 0.3, 0.6, 1.6, 2.8 and 3.8 s, on either side
  // of each phase, so a change to the phase lengths may need them moved.
  TextHud::Instance->Show(std::string("精力值不足"), {960, 700}, 3, Color::Hex(0xff8570), TextHudType::fly);
  const auto* e = Shown().at(0);
  Frames(0.3);
  EXPECT_FLOAT_EQ(e->label->object().localScale().x, 1) << "full size after 0.25 s";
  Frames(0.3);  // 0.6 s: still in place through the stay
  EXPECT_NEAR(e->label->object().WorldPosition().y, 700, 0.01);
  Frames(1.0);  // 1.6 s: still opaque
  EXPECT_FLOAT_EQ(e->label->color.a, 1);
  Frames(1.2);  // 2.8 s: rising and fading
  EXPECT_LT(e->label->color.a, 1);
  EXPECT_GT(e->label->object().WorldPosition().y, 700);
  Frames(1.0);  // 3.8 s: gone
  EXPECT_TRUE(Shown().empty());
  // The finished text is put aside in mUnused.
  EXPECT_EQ(Hud().mUnused.size(), 1u);
}

TEST_F(FeedbackTest, NumbersWithinASecondAddUpByTheirSign) {
  TextHud_N& hud = Hud();
  hud.Add(-12, Color::White(), 0.7f, {900, 500});
  // No frame runs between the calls, so both fall within the second: -12 and -8 share one label,
  // -20. The +5 below has the other sign and gets its own.
  hud.Add(-8, Color::White(), 0.7f, {900, 500});
  ASSERT_EQ(Shown().size(), 1u);
  EXPECT_EQ(Shown()[0]->label->text(), "-20");
  hud.Add(5, Color::White(), 0.7f, {900, 500});
  ASSERT_EQ(Shown().size(), 2u);
  hud.Add(0, Color::White(), 0.7f, {900, 500});
  EXPECT_EQ(Shown().size(), 2u) << "a zero shows nothing";
  // Halves round to the even neighbour: 2.5 becomes 2 and 3.5 becomes 4. Rounding halves up would
  // give +3 for the first.
  EXPECT_EQ(HudNumber(2.5f), "+2");
  EXPECT_EQ(HudNumber(3.5f), "+4");
}

TEST_F(FeedbackTest, TextsShownTogetherStandALineApartAndRiseByTime) {
  TextHud_N& hud = Hud();
  hud.Add(std::string("第一句"), Color::White(), 0.7f, {900, 500});
  hud.Add(std::string("第二句"), Color::White(), 0.7f, {900, 500});
  Frames(0.5);
  auto shown = Shown();
  ASSERT_EQ(shown.size(), 2u);
  // Taken without sign, since which of the two moves away is not fixed here. The bound of 36 is
  // the text size in the layout's template.
  const float gap = std::abs(shown[0]->label->object().WorldPosition().y - shown[1]->label->object().WorldPosition().y);
  EXPECT_GE(gap, 36) << "at least a line apart";
}

TEST_F(FeedbackTest, AGlobalTextRisesByTimeNotByFrames) {
  auto rise_after = [this](double frame) {
    Frames(4);  // let earlier texts finish
    Hud().Add(std::string("升起"), Color::White(), 0.7f, {900, 500});
    const TextHud_N::Entry* e = Shown().at(0);
    // The small tolerance keeps rounding in the summed time from adding a frame: 2.5 s is 150
    // steps of 1/60 or 10 steps of 0.25. One step more in either run would spoil the comparison.
    for (double t = 0; t < 2.5 - 1e-9; t += frame) {
      now += frame;
      engine->RunFrame();
    }
    return e->label->object().WorldPosition().y - 500;
  };
  const float small = rise_after(1.0 / 60), big = rise_after(0.25);
  // Guards the comparison below, which two texts that never rose would also pass.
  EXPECT_GT(small, 5);
  EXPECT_NEAR(small, big, 0.5);
}

TEST_F(FeedbackTest, AFighterTextFadesInItsLastSecondAndEarlierOnesMakeRoom) {
  auto& hero = *engine->Find("Hero")->GetComponent<TextHudForHero>();
  // With 2 s to live the text is opaque at 0.5 s, fading at 1.5 s, and at 2.1 s its object is
  // still in the list but marked free.
  hero.ShowHeroHud(std::string("-30"), {960, 540}, 2, Color::White(), TextHudType::fly);
  TextHudObj* first = hero.TextHud_FlyList.at(0).get();
  Frames(0.5);
  EXPECT_FLOAT_EQ(first->text->color.a, 1);
  Frames(1.0);
  EXPECT_LT(first->text->color.a, 1);
  EXPECT_TRUE(first->IsDisplay);
  Frames(0.6);
  EXPECT_FALSE(first->IsDisplay) << "free for reuse after its time";
  // The fly kind takes text but refuses a number.
  EXPECT_THROW(hero.ShowHeroHud(7, {960, 540}, 2, Color::White(), TextHudType::fly), std::invalid_argument);

  for (int i = 0; i < 3; ++i) hero.ShowHeroHud(std::string("闪避"), {960, 540}, 2, Color::White(), TextHudType::bomb);
  EXPECT_EQ(hero.TextHud_BombList.size(), 3u);
  std::vector<float> ys;
  for (auto& h : hero.TextHud_BombList) ys.push_back(h->object().WorldPosition().y);
  // Sorted because the list order need not be the order of height; the gaps are then measured
  // between neighbours.
  std::sort(ys.begin(), ys.end());
  EXPECT_GE(ys[1] - ys[0], 25);
  EXPECT_GE(ys[2] - ys[1], 25);
  Frames(2.1);
  hero.ShowHeroHud(std::string("再来"), {960, 540}, 2, Color::White(), TextHudType::bomb);
  EXPECT_EQ(hero.TextHud_BombList.size(), 3u) << "a finished text is reused";
}

}  // namespace
}  // namespace xh
