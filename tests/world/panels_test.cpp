/*
 * Drives the face editor and the life record panel as a player would, by tapping controls in the
 * game's own layouts. The fixture builds a screen on a fake backend, steps a clock of its own and
 * fills the race and talent tables. The face tests hand a person to Display, press buttons, and
 * compare the preview with the person's stored face, which must not change before OK. The last
 * test checks that the simulation finds the hidden portrait again after the screen has been
 * replaced.
 */
#include <gtest/gtest.h>

#include "core/feedback/text_hud.h"
#include "core/global_data.h"
#include "core/register.h"
#include "core/registries/people.h"
#include "core/registries/ports.h"
#include "core/registries/tables.h"
#include "platform/fake_backend.h"
#include "platform/finger.h"
#include "platform/scene/engine.h"
#include "platform/scene/time.h"
#include "platform/widgets/layout.h"
#include "platform/widgets/theme.h"
#include "world/faces/face_panel.h"
#include "world/faces/npc_faces.h"
#include "world/life/experience_panel.h"
#include "world/ports.h"
#include "world/register.h"

namespace xh {
namespace {

// The game's own layouts of the two panels, with the hidden "Face" portrait and the floating texts.
constexpr const char* kScreen = R"L(<screen>
  <include file="panels/portrait.xml" name="Face" shown="false"/>
  <include file="panels/face_panel.xml"/>
  <include file="panels/experience_panel.xml"/>
  <include file="parts/feedback.xml"/>
</screen>)L";

class PanelsTest : public ::testing::Test {
 protected:
  // The types are registered once for all tests, before any layout that names them is built.
  static void SetUpTestSuite() {
    RegisterCoreTypes();
    RegisterWorldTypes();
  }
  PanelsTest() {
    Time::SetClock([this] { return now; });
    Layouts::SetFolder(XINHUO_LAYOUTS_DIR);
    engine = std::make_unique<Engine>(backend);
    // The builder ignores the name it is given, so every load yields a fresh copy of kScreen.
    engine->SetScreenBuilder([](std::string_view) { return Layouts::BuildText(kScreen, "layouts/screens/Test.xml"); });
    engine->LoadScreenNow("Test");
    WorldPorts::StoryLoad = [this](const std::string& story) { stories.push_back(story); };
    person->Id = 7;
    person->Xing = "林";
    person->Ming = "青";
    // Race 11 is a crossbreed of base race 1; talent 5 adds to the face value.
    auto races = std::make_shared<RaceList>();
    // The first element is written out as std::pair because the bare braces after it cannot give
    // the list its element type.
    for (auto [id, base] : {std::pair{0, 0}, {1, 1}, {2, 2}, {11, 1}}) {
      auto race = std::make_shared<Race>();
      race->RaceId = id;
      race->BaseRaceId = base;
      race->Lifetime = 80;
      races->Races.push_back(race);
    }
    RaceInfo::Init(races);
    auto talents = std::make_shared<TalentInfoList>();
    auto fair = std::make_shared<TalentInfo>();
    fair->Id = 5;
    fair->Effect = "Face:a+:3:";
    talents->TalentInfos.push_back(fair);
    TalentInfoListMg::Init(talents);
    RegistryPorts::FaceValue = [](const std::vector<int>& faces) { return GetFaceValue(faces); };
  }
  // The clock and StoryLoad hold lambdas that point to this fixture, so they must be cleared
  // before it is gone. The tables and the FaceValue port are shared with other tests and are
  // emptied too. The engine goes down first, while the clock can still be read.
  ~PanelsTest() override {
    RegistryPorts::FaceValue = nullptr;
    RaceInfo::Init(std::make_shared<RaceList>());
    TalentInfoListMg::Init(std::make_shared<TalentInfoList>());
    WorldPorts::StoryLoad = nullptr;
    engine.reset();
    Theme::Clear();
    Time::SetClock(nullptr);
  }
  void Frame() {
    // Time moves just here, by a sixtieth of a second, so a test sees the same times on every run.
    now += 1.0 / 60;
    engine->RunFrame();
  }
  /// A finger on a shown control, found by its layout name.
  void Tap(std::string_view name, int times = 1) {
    // Positions are brought up to date before the press, which needs to know where the control
    // lies.
    engine->Arrange();
    Object* o = engine->Find(name);
    // A failure here ends Tap but not the test that called it; later checks may then fail as a
    // result.
    ASSERT_NE(o, nullptr) << name << " is not shown";
    for (int i = 0; i < times; ++i) {
      test::PressAndLift(*engine, *o);
      Frame();
    }
  }
  FacePanel& Editor() { return *FacePanel::Instance; }
  // The control must be shown and carry a Text, as neither is checked before use.
  std::string Shown(std::string_view numberText) { return engine->Find(numberText)->GetComponent<Text>()->text(); }
  std::string Preview(FaceLayer layer) {
    const FaceSet& preview = *Editor().faceSet;
    // The layer's number is the index into this array, so its order must match the values of
    // FaceLayer.
    const Handle<Image>* layers[] = {&preview.Eye1,    &preview.Eye2,    &preview.Mouse, &preview.Eyebrow,
                                     &preview.Ear1,    &preview.Ear2,    &preview.Hair1, &preview.Hair2_1,
                                     &preview.Hair2_2, &preview.Clothes, &preview.Skin};
    return (*layers[int(layer)])->picture();
  }

  double now = 0;
  test::FakeBackend backend;
  // Declared after the backend it runs on, so it is also destroyed before it.
  std::unique_ptr<Engine> engine;
  std::shared_ptr<NpcInfo> person = std::make_shared<NpcInfo>();
  std::vector<std::string> stories;
};

// Most rows press more often than there is room for. Hair 2 starts at 10, goes to 11 and stays
// there for the other two presses. An ear moves within its race's signs: 3 presses down from 3
// give 2, 1 and 1 for base race 1, while base race 0 has the single ear 0 and cannot move either
// way.
TEST_F(PanelsTest, CountersStopAtTheirEnds) {
  const struct {
    const char* what;
    std::vector<int> face;
    int sex, baseRace;
    const char *button, *number;
    int presses;
    const char* shown;
  } cases[] = {
      {"hair 1 at 0", {0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0, 0, "Hair1Left", "Hair1Number", 1, "0"},
      {"hair 1 at the last", {0, 0, 0, 0, 0, 39, 0, 0, 0, 0}, 1, 0, "Hair1Right", "Hair1Number", 2, "39"},
      {"hair 2", {0, 0, 0, 0, 0, 0, 10, 0, 0, 0}, 0, 0, "Hair2Right", "Hair2Number", 3, "11"},
      {"eyes", {0, 28, 0, 0, 0, 0, 0, 0, 0, 0}, 0, 0, "EyesRight", "EyesNumber", 5, "29"},
      {"eyebrows", {0, 0, 1, 0, 0, 0, 0, 0, 0, 0}, 0, 0, "EyebrowsLeft", "EyebrowsNumber", 4, "0"},
      {"mouth", {0, 0, 0, 29, 0, 0, 0, 0, 0, 0}, 0, 0, "MousesRight", "MousesNumber", 1, "29"},
      {"skin colour", {0, 0, 0, 0, 0, 0, 0, 0, 1, 0}, 0, 0, "SkinsRight", "SkinsNumber", 3, "2"},
      {"clothes", {0, 0, 0, 0, 0, 0, 0, 11, 0, 0}, 1, 0, "ClothesRight", "ClothesNumber", 1, "11"},
      {"ear of base race 1, down", {0, 0, 0, 0, 3, 0, 0, 0, 0, 0}, 0, 1, "EarLeft", "EarNumber", 3, "1"},
      {"ear of base race 1, up", {0, 0, 0, 0, 3, 0, 0, 0, 0, 0}, 0, 1, "EarRight", "EarNumber", 3, "4"},
      {"ear of base race 0, up", {0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0, 0, "EarRight", "EarNumber", 1, "0"},
      {"ear of base race 0, down", {0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0, 0, "EarLeft", "EarNumber", 1, "0"},
      {"ear of base race 2", {0, 0, 0, 0, 5, 0, 0, 0, 0, 0}, 1, 2, "EarRight", "EarNumber", 1, "5"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    person->Faces = c.face;
    person->Sex = c.sex;
    Editor().Display(person, "", c.baseRace);
    Tap(c.button, c.presses);
    EXPECT_EQ(Shown(c.number), c.shown);
    // The counters work on a copy; writing through to the person would make closing without OK
    // keep the changes.
    EXPECT_EQ(person->Faces, c.face) << "nothing reaches the person before OK";
    // Closed without OK, so the next row starts from a newly opened panel.
    Tap("FaceClose");
  }
}

TEST_F(PanelsTest, ThePreviewFollowsTheCountersAndOkStoresTheFace) {
  person->Faces = {2, 15, 23, 7, 1, 12, 4, 0, 1, 3};
  person->Sex = 1;
  person->Race = 11;
  person->Talents = {5};
  // No base race is passed, so the panel looks it up: race 11 leads to base race 1, whose ears run
  // from 1 to 4. That is what allows the ear to go from 1 to 2 below.
  Editor().Display(person, "整容之后");
  EXPECT_EQ(Editor().raceid, 1);
  EXPECT_EQ(Preview(FaceLayer::Hair1), "art/faces/hair_f1_12.svg");
  EXPECT_EQ(Shown("Hair1Number"), "12");
  EXPECT_EQ(Shown("EarNumber"), "1");

  // One press moves both eye layers, as they share a single index.
  Tap("EyesRight");
  Tap("Hair1Left", 2);
  Tap("EarRight");
  Tap("ClothesRight");
  EXPECT_EQ(Preview(FaceLayer::Eye1), "art/faces/eye1_16.svg");
  EXPECT_EQ(Preview(FaceLayer::Eye2), "art/faces/eye2_16.svg");
  EXPECT_EQ(Preview(FaceLayer::Hair1), "art/faces/hair_f1_10.svg");
  EXPECT_EQ(Preview(FaceLayer::Ear1), "art/faces/ear1_2.svg");
  EXPECT_EQ(Preview(FaceLayer::Clothes), "art/faces/clothes_f_01.svg");
  EXPECT_EQ(person->Faces, (std::vector<int>{2, 15, 23, 7, 1, 12, 4, 0, 1, 3}));

  Tap("FaceOk");
  EXPECT_EQ(person->Faces, (std::vector<int>{2, 16, 23, 7, 2, 10, 4, 1, 1, 3}));
  // The new face gives 10/5 + 23/10 + 16/10 + 7/10 = 5, and the talent adds 3.
  EXPECT_EQ(person->FaceValue, 2 + 2 + 1 + 0 + 3) << "the talent counts again on the new face";
  EXPECT_EQ(stories, std::vector<std::string>{"整容之后"});
  EXPECT_FALSE(Editor().Panel->ShownInHierarchy());
  // The size is asserted so that a missing message ends the test before the first element is read.
  ASSERT_EQ(TextHud::Instance->mText_FlyAndBomb->mList.size(), 1u);
  EXPECT_EQ(TextHud::Instance->mText_FlyAndBomb->mList[0].label->text(), "整容成功");
}

// In the second row eyes 30 become 29, eyebrows -2 become 0, hair 45 becomes 39, clothes 12 become
// 11 and skin colour 3 becomes 2. Ear 0 rises to 1, the lowest sign of base race 1; in the third
// row ear 6 drops to 5, the one sign of base race 2.
TEST_F(PanelsTest, OkWithoutAChangeKeepsTheFaceAndClampsWhatLiesOutside) {
  const struct {
    std::vector<int> before, after;
    int baseRace;
  } cases[] = {
      {{2, 15, 23, 7, 1, 12, 4, 0, 1, 3}, {2, 15, 23, 7, 1, 12, 4, 0, 1, 3}, 1},
      {{1, 30, -2, 7, 0, 45, 4, 12, 3, 7}, {1, 29, 0, 7, 1, 39, 4, 11, 2, 7}, 1},
      {{0, 0, 0, 0, 6, 0, 0, 0, 0, 5}, {0, 0, 0, 0, 5, 0, 0, 0, 0, 5}, 2},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(::testing::PrintToString(c.before));
    person->Faces = c.before;
    Editor().Display(person, "回家", c.baseRace);
    Tap("FaceOk");
    EXPECT_EQ(person->Faces, c.after);
  }
  // The list is not emptied between rows, so three equal stories mean one for each OK.
  EXPECT_EQ(stories, (std::vector<std::string>{"回家", "回家", "回家"}));
}

TEST_F(PanelsTest, TheLifeRecordPanelTrimsWhatItShows) {
  std::string record;
  for (int i = 1; i <= 100; ++i) record += "无事,1:" + std::to_string(i % 12 + 1) + ",0:1,7:#";
  person->Experience = record;
  ExperiencePanel& panel = *ExperiencePanel::Instance;
  // The panel gets its own lookups, so the people and scene registries need no filling. The skill
  // lookup can stay empty because idle entries name no skill.
  panel.Names = LifeRecordNames{[this](int id) { return id == 7 ? person : nullptr; },
                                [](int) -> std::optional<std::string> { return "青石村"; },
                                {}};
  panel.Display(*person);
  // Display writes the trimmed record back to the person, so opening the panel drops the oldest
  // entry for good.
  EXPECT_EQ(person->Experience, ExperienceCoverTool::Split(record, 100));
  EXPECT_EQ(std::count(person->Experience.begin(), person->Experience.end(), '#'), 99);
  EXPECT_EQ(panel.content->text(), ExperienceCoverTool::ExperienceToString(person->Experience, *panel.Names));
  EXPECT_TRUE(panel.Panel->ShownInHierarchy());
  // The text takes its new size when a frame has run, so the overflow check has to wait for it.
  Frame();
  EXPECT_FALSE(panel.content->Overflows()) << "the text grows with its lines, for the scroll view to reach";
  // Set by hand, so that the check below proves that closing the panel clears it.
  GlobalData::IsViewNpcHeroPanel = true;
  Tap("ExperienceClose");
  EXPECT_FALSE(panel.Panel->ShownInHierarchy());
  EXPECT_FALSE(GlobalData::IsViewNpcHeroPanel) << "the main-screen tabs may switch again";
}

TEST_F(PanelsTest, TheSimulationFindsTheHiddenFaceAgainAfterAScreenChange) {
  NpcFaces faces;
  FaceSet* first = faces.faceSet();
  ASSERT_NE(first, nullptr);
  // The second argument makes Find include hidden objects; the portrait is not shown in this
  // layout.
  EXPECT_EQ(&first->object(), engine->Find("Face", true));
  EXPECT_EQ(FaceSet::GetFaceSet(), first);

  // The old screen's objects are gone after this, so `first` must not be used any more. The same
  // NpcFaces has to return the new portrait and leave it hidden.
  engine->LoadScreenNow("Test");
  FaceSet* second = faces.faceSet();
  ASSERT_NE(second, nullptr);
  EXPECT_EQ(&second->object(), engine->Find("Face", true));
  EXPECT_FALSE(second->object().ShownInHierarchy());

  engine->SetScreenBuilder(
      [](std::string_view) { return Layouts::BuildText("<screen/>", "layouts/screens/Bare.xml"); });
  engine->LoadScreenNow("Bare");
  // A screen without a portrait gives null, and not a pointer kept from the screen before.
  EXPECT_EQ(faces.faceSet(), nullptr);
  EXPECT_EQ(FaceSet::GetFaceSet(), nullptr);
}

}  // namespace
}  // namespace xh
