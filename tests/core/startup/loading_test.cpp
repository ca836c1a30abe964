// The title screen and the loader as the game has them: the real layouts, a shipped and a writable data folder,
// and the save store, driven through the title screen's operations.
#include "core/startup/loading.h"

#include <gtest/gtest.h>

#include <fstream>

#include "core/global_data.h"
#include "core/register.h"
#include "core/scene_jump.h"
#include "core/startup/data_folders.h"
#include "core/startup/login_panel.h"
#include "core/startup/ports.h"
#include "platform/fake_backend.h"
#include "platform/io/file_size_limit.h"
#include "platform/io/json.h"
#include "platform/io/log.h"
#include "platform/io/save_store.h"
#include "platform/scene/engine.h"
#include "platform/scene/time.h"
#include "platform/widgets/layout.h"
#include "platform/widgets/theme.h"

namespace xh {
namespace {

using testing::Replaced;

/// The title screen also starts the people's simulation, a component of a later folder; this stands in for it.
struct SimulationStandIn : Component {
  static void Describe(TypeBuilder<SimulationStandIn>&) {}
};

// The members are public because a test's harm functions reach them through a LoadingTest
// reference. From a derived test class, C++ does not allow access to protected members that way.
class LoadingTest : public ::testing::Test {
 public:
  static void SetUpTestSuite() {
    RegisterCoreTypes();
    if (!TypeRegistry::Find("NpcManager")) TypeRegistry::Register<SimulationStandIn>("NpcManager");
  }
  // Folders, layouts, ports and slot index are global, so they are all set before Title() opens
  // the first screen, which already reads the save slots.
  LoadingTest() {
    // The clock reads `now`, so time moves only when Frames advances it.
    Time::SetClock([this] { return now; });
    Layouts::SetFolder(XINHUO_LAYOUTS_DIR);
    engine = std::make_unique<Engine>(backend);
    // The play screens are made of panels of later folders; the loader only needs them to open.
    engine->SetScreenBuilder([](std::string_view name) {
      // Only the title uses its real layout. Any other name yields an empty screen that carries
      // that name, which is all Screens() looks at.
      if (name == "Title") return Layouts::BuildScreen(name);
      return Layouts::BuildText("<screen name=\"" + std::string(name) + "\"/>", "layouts/screens/Test.xml");
    });
    GlobalData::SetFolders(folders.user, folders.shipped);
    GlobalData::SaveIndex = "1";
    // These two ports only count their calls; a count of zero after a load shows that the item
    // table or the stories were not handed over.
    LoadPorts::Knapsack_Init = [this](std::shared_ptr<ItemArray>) { ++catalogues; };
    LoadPorts::StoryInfoMg_Init = [this] { ++stories; };
    log::CaptureForTests(&lines);
    Title();
  }
  // The ports, the clock and the log capture all refer to this object, so they are unhooked before
  // its members go. The engine is destroyed while the folders and the clock are still set.
  ~LoadingTest() override {
    log::CaptureForTests(nullptr);
    LoadPorts::Knapsack_Init = nullptr;
    LoadPorts::StoryInfoMg_Init = nullptr;
    engine.reset();
    GlobalData::SetFolders({}, {});
    Theme::Clear();
    Time::SetClock(nullptr);
  }

  /// Starts the game anew at the title screen.
  void Title() {
    // Both pointers belong to components of the title screen that is open now. Once a start has
    // opened another screen, call Title() again before using them.
    engine->LoadScreenNow("Title");
    Frames(2);
    login = engine->FindComponent<LoginPanel>();
    loading = engine->FindComponent<Loading>();
    // In a void helper a failed ASSERT returns only from the helper, so the calling test would run
    // on.
    ASSERT_TRUE(login && loading);
  }
  void Frames(int n) {
    for (int i = 0; i < n; ++i) {
      now += 1.0 / 60;
      engine->RunFrame();
    }
  }
  // Lists every open screen, so comparing with a one-name vector also shows that nothing else is
  // open.
  std::vector<std::string> Screens() const {
    std::vector<std::string> names;
    for (auto& s : engine->screens()) names.push_back(s->name());
    return names;
  }
  /// The title's ways to start: OK on a chosen slot, or the quick start.
  void Ok(int slot) {
    (slot == 1 ? login->Choose1_Btn : slot == 2 ? login->Choose2_Btn : login->Choose3_Btn)->onClick();
    // The same clicks lead to different starts: an empty slot begins a new game and opens w1, as
    // Ok(1) does on a fresh store, while a saved slot is loaded and opens Main, as Ok(3) does
    // later.
    login->NewBtn->onClick();
    login->Ok_Btn->onClick();
    Frames(2);
  }
  void QuickStart() {
    login->ContinueBtn->onClick();
    Frames(2);
  }
  // Searches everything captured since the fixture was built or `lines` was last cleared, so a
  // test about a second start has to clear it first.
  bool Logged(std::string_view part) const {
    for (const std::string& l : lines)
      if (l.find(part) != std::string::npos) return true;
    return false;
  }
  /// A writable folder as on a fresh install.
  void FreshUser() {
    // This removes the copied tables, the working Config.txt and the save store together.
    // SetFolders then makes GlobalData let go of the store it had open.
    std::filesystem::remove_all(folders.user);
    GlobalData::SetFolders(folders.user, folders.shipped);
  }
  // A missing config counts as empty text, so the helper can be called before the first copy.
  std::string WorkingVersion() const { return ConfigTable::VersionOf(ReadText(GlobalData::ConfigPath).value_or("")); }
  /// Writes the writable copy of a table anew, changed.
  void ChangeWorking(const std::string& file, const std::string& from, const std::string& to) {
    // The file must already exist, because the read result is dereferenced unchecked. Only the
    // first match is replaced, and a text that is not found leaves the content the same.
    const auto path = folders.user / file;
    testing::WriteEnciphered(path, Replaced(testing::ReadEnciphered(path), from, to));
  }

  double now = 0;
  // The engine is built on a reference to the backend, so the backend is declared first and
  // outlives it.
  test::FakeBackend backend;
  std::unique_ptr<Engine> engine;
  testing::DataFolders folders;
  LoginPanel* login = nullptr;
  Loading* loading = nullptr;
  std::vector<std::string> lines;
  int catalogues = 0, stories = 0;
};

TEST_F(LoadingTest, AFirstStartCopiesTheWholeSetAndANewGameOpensTheSceneScreen) {
  Ok(1);
  EXPECT_EQ(Screens(), (std::vector<std::string>{"w1"}));
  EXPECT_EQ(SceneJump::Instance().CurrScene, "w1");
  EXPECT_TRUE(Logged("备份配置文件"));
  // The walk goes over the shipped side because the user folder also holds the save store.
  // Comparing raw text shows that the ciphertext was copied byte for byte.
  for (const auto& e : std::filesystem::recursive_directory_iterator(folders.shipped)) {
    if (!e.is_regular_file()) continue;
    const auto copy = folders.user / e.path().lexically_relative(folders.shipped);
    EXPECT_EQ(ReadText(copy), ReadText(e.path())) << copy << ": copied as shipped";
  }
  // 0 is the stored value for a new game; the quick start stores 1.
  EXPECT_EQ(GlobalData::Saves().GetInt("firstGame"), 0);
  EXPECT_EQ(GlobalData::Data.sceneId, 18);
  EXPECT_EQ(GlobalData::Data.scenePotId, 1);
  EXPECT_EQ(catalogues, 1);
  EXPECT_EQ(stories, 1);
}

TEST_F(LoadingTest, ASecondStartCopiesNothingAndTheQuickStartOpensTheMainScreen) {
  Ok(1);
  // The note is changed only in the writable copy, after the first start made it. A second copy
  // would bring back the empty note.
  ChangeWorking("Json/Data.json", "\"Note\": \"\"", "\"Note\": \"昨夜的笔记\"");
  Title();
  // The first start logged its own copy, which would otherwise make the check below fail.
  lines.clear();
  QuickStart();
  EXPECT_EQ(Screens(), (std::vector<std::string>{"Main"}));
  EXPECT_FALSE(Logged("更新配置文件") || Logged("备份配置文件"));
  EXPECT_EQ(GlobalData::Data.Note, "昨夜的笔记") << "what the writable folder holds is loaded unchanged";
  EXPECT_EQ(GlobalData::Data.sceneId, 1) << "the quick start plays the tables' record";
}

TEST_F(LoadingTest, AVersionThatDiffersEitherWayCopiesTheSetAgain) {
  const struct {
    // What counts is whether the versions differ, not which is higher: 0 against a working 1
    // copies just as 2 does. Surrounding spaces are ignored, so "  1 " equals 1.
    const char* shipped;
    bool copies;
  } cases[] = {{"2", true}, {"0", true}, {"  1 ", false}};
  for (const auto& c : cases) {
    folders.SetShippedVersion("1");
    Title();
    QuickStart();
    // The mark shows whether a copy took place: it is gone if the set was copied again and still
    // there if not.
    ChangeWorking("Json/Data.json", "\"Note\": \"\"", "\"Note\": \"旧\"");
    folders.SetShippedVersion(c.shipped);
    Title();
    QuickStart();
    EXPECT_EQ(Screens(), (std::vector<std::string>{"Main"})) << c.shipped;
    EXPECT_EQ(GlobalData::Data.Note, c.copies ? "" : "旧") << "shipped version “" << c.shipped << "”";
    FreshUser();
  }
}

TEST_F(LoadingTest, TheWorkingConfigIsWrittenOnlyOnceTheWholeSetIsCopied) {
  QuickStart();
  ASSERT_EQ(WorkingVersion(), "1");
  Title();
  // A differing version makes the check start a copy, and the missing file then stops that copy at
  // its end.
  folders.SetShippedVersion("2");
  std::filesystem::remove(folders.shipped / "Json/Talent.json");  // the last file of the copy
  // The routine is called directly, without the button, and finishes without a frame being run.
  // Its exception is kept in the promise, so the test can look at it instead of being ended by it.
  Routine check = loading->VerificationVersion_IE();
  ASSERT_TRUE(check.Done());
  EXPECT_TRUE(check.handle().promise().error) << "the copy stopped";
  // The working Config.txt existed with version 1 a moment ago, so its absence shows that it is
  // removed before the files are copied.
  EXPECT_FALSE(std::filesystem::exists(GlobalData::ConfigPath))
      << "an interrupted copy leaves no working Config.txt, so the next start copies again whatever it ships";

  // Removing a file that is not there is no error, so this only makes sure that the second check
  // begins like a first start.
  std::filesystem::remove(GlobalData::ConfigPath);
  Routine first = loading->VerificationVersion_IE();
  ASSERT_TRUE(first.Done());
  EXPECT_FALSE(std::filesystem::exists(GlobalData::ConfigPath)) << "nor a first start";
}

TEST_F(LoadingTest, ADamagedOrMissingFileStopsTheLoadOnThePanel) {
  const struct {
    const char *what, *file;
    // Harms the writable copy. The shipped set stays whole, which is what lets the last attempt of
    // each case succeed.
    std::function<void(LoadingTest&)> harm;
  } cases[] = {
      {"a damaged table", "/Json/Fate.json",
       [](LoadingTest& t) { WriteText(t.folders.user / "Json/Fate.json", "不是密文"); }},
      {"a missing table", "/Json/Job.json",
       [](LoadingTest& t) { std::filesystem::remove(t.folders.user / "Json/Job.json"); }},
      {"a damaged map file", "/Map/18.json",
       [](LoadingTest& t) { t.ChangeWorking("Map/18.json", "\"MapId\": 18", "\"MapId\": \"十八\""); }},
  };
  for (const auto& c : cases) {
    FreshUser();
    Title();
    QuickStart();
    ASSERT_EQ(Screens(), (std::vector<std::string>{"Main"}));
    GlobalData::Saves().SetString("PlayerName1", "林小满");
    // The harm comes after a good start, so both versions are equal and the next start reads the
    // damaged file instead of copying over it.
    c.harm(*this);
    Title();
    // The healthy start already raised the counter, so it is reset to measure only the failing
    // one.
    catalogues = 0;
    QuickStart();
    EXPECT_EQ(Screens(), (std::vector<std::string>{"Title"})) << c.what << ": no screen opens";
    EXPECT_TRUE(loading->Failed()) << c.what;
    EXPECT_TRUE(loading->loadPanel->shown());
    EXPECT_EQ(loading->Log->text(), "游戏数据有误，无法开始") << c.what;
    EXPECT_NE(loading->MessageBody->text().find(c.file), std::string::npos)
        << c.what << ": the panel names the file: " << loading->MessageBody->text();
    EXPECT_TRUE(loading->BackBtn->object().ShownInHierarchy()) << c.what << ": there is a way back";
    EXPECT_EQ(catalogues, 0) << c.what << ": no registry took anything";
    EXPECT_EQ(GlobalData::Saves().GetString("PlayerName1"), "林小满") << c.what << ": saves are untouched";

    // Leaving the panel is enough to try again: the quick start below runs on the same title
    // screen, without a new Title().
    loading->BackBtn->onClick();
    EXPECT_FALSE(loading->loadPanel->shown()) << c.what << ": back at the title";
    QuickStart();
    EXPECT_EQ(Screens(), (std::vector<std::string>{"Main"})) << c.what << ": the next attempt copies the set afresh";
  }
}

TEST_F(LoadingTest, ADamagedShippedConfigStopsTheLoad) {
  // The version line is well formed, but the entry after it lacks the colon between key and path,
  // so the file cannot be parsed as a config.
  WriteText(folders.shipped / "Config.txt", "Version:1\nKnapsackPath /Json/Knapsack.json\n");
  QuickStart();
  EXPECT_EQ(Screens(), (std::vector<std::string>{"Title"}));
  EXPECT_NE(loading->MessageBody->text().find("/Config.txt"), std::string::npos) << loading->MessageBody->text();
  EXPECT_FALSE(std::filesystem::exists(GlobalData::ConfigPath));
}

TEST_F(LoadingTest, ADamagedSlotIsRefusedOnThePanelAndTheOtherSlotsStillWork) {
  QuickStart();
  const auto data = json::Read<xh::Data>(testing::ReadEnciphered(folders.user / "Json/Data.json"), "Data.json");
  xh::Data bad = data;
  bad.DataTime = "3:13";
  // The title treats a slot as filled only if it has both a name and a date. Without these two
  // keys, OK would start a new game and never read MyData2.
  GlobalData::Saves().SetMany({{"PlayerName2", json::Write(std::string("苏青禾"))},
                               {"PlayerData2", json::Write(std::string("3:13"))},
                               {"MyData2", json::Write(bad)}});
  const auto stored = GlobalData::Saves().Get("MyData2");
  // The title reads the slots when it opens, so it must be opened again after the store has
  // changed.
  Title();
  Ok(2);
  EXPECT_EQ(Screens(), (std::vector<std::string>{"Title"}));
  EXPECT_EQ(loading->Log->text(), "存档已损坏，无法读取");
  EXPECT_NE(loading->MessageBody->text().find("MyData2"), std::string::npos) << loading->MessageBody->text();
  EXPECT_EQ(GlobalData::Saves().Get("MyData2"), stored) << "the slot is left as it is";
  // A damaged table makes the next start copy the set afresh; a damaged slot must not, so the
  // working config stays.
  EXPECT_TRUE(std::filesystem::exists(GlobalData::ConfigPath)) << "the data set was fine";

  loading->BackBtn->onClick();
  xh::Data good = data;
  good.DataTime = "4:2";
  GlobalData::Saves().SetMany({{"PlayerName3", json::Write(std::string("林小满"))},
                               {"PlayerData3", json::Write(good.DataTime)},
                               {"MyData3", json::Write(good)}});
  Title();
  Ok(3);
  EXPECT_EQ(Screens(), (std::vector<std::string>{"Main"}));
  EXPECT_EQ(GlobalData::Data.DataTime, "4:2");
}

TEST_F(LoadingTest, TheOneGoCopyKeepsStoriesEnciphered) {
  // ReWriteFile is called without a version check before it, so the test has to fill Config
  // itself.
  loading->Config = ConfigTable::Parse(*ReadText(folders.shipped / "Config.txt"));
  loading->ReWriteFile();
  const auto story = folders.user / "XmlFile/start.xml";
  // Two comparisons pin the copy down: deciphered, it equals the fixture's clear text, and raw, it
  // equals the shipped bytes. A copy written in the clear would fail the second one.
  EXPECT_EQ(FileSet::ReadFile(story, true), ReadText(testing::FixtureData() / "XmlFile/start.xml"))
      << "a story file reads back through the cipher, as the story registry reads it";
  EXPECT_EQ(ReadText(story), ReadText(folders.shipped / "XmlFile/start.xml"));
}

TEST_F(LoadingTest, TheOneGoVersionCheckCopiesOnlyWhenTheVersionDiffers) {
  loading->VerificationVersion();
  EXPECT_EQ(WorkingVersion(), ConfigTable::VersionOf(*ReadText(folders.shipped / "Config.txt")))
      << "a first start makes the working copy";
  EXPECT_EQ(ReadText(folders.user / "XmlFile/start.xml"), ReadText(folders.shipped / "XmlFile/start.xml"));
  // The check also leaves the parsed config in `Config`, not just the files on disk.
  EXPECT_TRUE(loading->Config.Find("DataPath"));

  ChangeWorking("Json/Data.json", "\"Note\": \"\"", "\"Note\": \"旧\"");
  loading->VerificationVersion();
  EXPECT_NE(testing::ReadEnciphered(folders.user / "Json/Data.json").find("旧"), std::string::npos)
      << "an equal version copies nothing";

  // The version need not be a number; any differing text triggers the copy.
  folders.SetShippedVersion("新");
  loading->VerificationVersion();
  EXPECT_EQ(WorkingVersion(), "新");
  EXPECT_EQ(testing::ReadEnciphered(folders.user / "Json/Data.json").find("旧"), std::string::npos)
      << "another version copies the set again";
}

TEST_F(LoadingTest, TheTitleShowsTheSlotsAndRecordsHowToStart) {
  // Three states side by side: slot 1 has no keys, slot 2 has a name and a date, slot 3 has only a
  // name.
  GlobalData::Saves().SetMany({{"PlayerName2", json::Write(std::string("苏青禾"))},
                               {"PlayerData2", json::Write(std::string("3:12"))},
                               {"PlayerName3", json::Write(std::string("无日期"))}});
  Title();
  EXPECT_EQ(login->Name_1->text(), "空");
  EXPECT_EQ(login->Name_2->text(), "苏青禾");
  EXPECT_EQ(login->Data_2->text(), "3年12月");
  EXPECT_EQ(login->Name_3->text(), "空") << "a slot without its date counts as empty";
  EXPECT_TRUE(login->Sign_1->shown() && !login->Sign_2->shown()) << "slot 1 is chosen first";

  login->Choose2_Btn->onClick();
  EXPECT_EQ(GlobalData::SaveIndex, "2");
  EXPECT_TRUE(login->Sign_2->shown() && !login->Sign_1->shown() && !login->Sign_3->shown());
  // Deleting clears the slot on the title for this visit only. The store keeps its keys, so OK
  // starts a new game now, and the old name returns when the title is opened again.
  login->DeleteBtn->onClick();
  EXPECT_EQ(login->Name_2->text(), "空");
  EXPECT_EQ(login->Data_2->text(), "");
  login->Ok_Btn->onClick();
  Frames(2);
  EXPECT_EQ(GlobalData::Saves().GetInt("firstGame"), 0) << "OK on a cleared slot starts a new game there";
  EXPECT_EQ(Screens(), (std::vector<std::string>{"w1"}));
  EXPECT_TRUE(GlobalData::Saves().Exists("PlayerName2")) << "its keys stay in the store";

  Title();
  EXPECT_EQ(login->Name_2->text(), "苏青禾") << "and it shows again at the next start";
  login->Choose3_Btn->onClick();
  login->ContinueBtn->onClick();
  // No frame has run since the click, so the value is written by the button's handler itself.
  EXPECT_EQ(GlobalData::Saves().GetInt("firstGame"), 1) << "the quick start, whatever slot is chosen";
}

TEST_F(LoadingTest, ASecondRunningGameIsRefusedAndTouchesNothing) {
  QuickStart();
  GlobalData::Saves().SetString("PlayerName1", "林小满");
  GlobalData::SetFolders(folders.user, folders.shipped);                // this game's store closes
  auto other = std::make_unique<SaveStore>(folders.user / "saves.db");  // and another running game holds it
  // The version now differs, so any start that got as far as the check would copy the set. The
  // table read below would show it.
  folders.SetShippedVersion("2");
  const auto table = ReadText(folders.user / "Json/Data.json");

  Title();
  EXPECT_TRUE(loading->loadPanel->shown()) << "the title says so at once";
  EXPECT_EQ(loading->Log->text(), "存档正被另一个薪火录使用");
  EXPECT_NE(loading->Message->text().find(folders.user.string()), std::string::npos) << loading->Message->text();
  EXPECT_EQ(login->Name_1->text(), "空");
  loading->BackBtn->onClick();
  // Both ways to start are tried. OK on an empty slot would store 0 in firstGame, so the 1 left by
  // the very first quick start shows that it wrote nothing.
  QuickStart();
  Ok(1);
  EXPECT_EQ(Screens(), (std::vector<std::string>{"Title"}));
  EXPECT_TRUE(loading->loadPanel->shown());
  EXPECT_EQ(WorkingVersion(), "1") << "nothing was copied nor removed";
  EXPECT_EQ(ReadText(folders.user / "Json/Data.json"), table);
  EXPECT_EQ(other->GetInt("firstGame"), 1) << "nothing was written to the store";
  EXPECT_EQ(other->GetString("PlayerName1"), "林小满");

  // Closing the other store frees the file. The copy that was due all along then takes place, and
  // the working version goes from 1 to 2.
  other.reset();
  Title();
  EXPECT_FALSE(loading->loadPanel->shown());
  QuickStart();
  EXPECT_EQ(Screens(), (std::vector<std::string>{"Main"})) << "once the other game is closed";
  EXPECT_EQ(WorkingVersion(), "2");
}

TEST_F(LoadingTest, ADamagedStoreIsSetAsideAndTheGameGoesOn) {
  QuickStart();
  // Closes the open store first, so that its file can be overwritten from outside.
  GlobalData::SetFolders(folders.user, folders.shipped);
  const std::string garbage = "磁盘坏道留下的半页乱码";
  // The stream is a temporary, so it is flushed and closed at the end of this statement, before
  // the title opens the store.
  std::ofstream(folders.user / "saves.db", std::ios::binary | std::ios::trunc) << garbage;

  Title();
  EXPECT_EQ(loading->Log->text(), "存档文件已损坏");
  const std::string told = loading->Message->text();
  EXPECT_NE(told.find((folders.user / "saves.db").string()), std::string::npos) << told;
  std::vector<std::filesystem::path> aside;
  for (const auto& e : std::filesystem::directory_iterator(folders.user))
    if (e.path().filename().string().starts_with("saves.db.damaged-")) aside.push_back(e.path());
  // An ASSERT, because the lines below read aside[0].
  ASSERT_EQ(aside.size(), 1u);
  EXPECT_NE(told.find(aside[0].string()), std::string::npos) << "names where it is kept: " << told;
  EXPECT_EQ(ReadText(aside[0]), garbage);

  loading->BackBtn->onClick();
  QuickStart();
  EXPECT_EQ(Screens(), (std::vector<std::string>{"Main"}));
  Title();
  EXPECT_FALSE(loading->loadPanel->shown()) << "told once";
}

TEST_F(LoadingTest, ACopyThatRunsOutOfRoomSaysSoAndTheNextStartCopiesAgain) {
  QuickStart();
  GlobalData::Saves().SetString("PlayerName1", "林小满");
  folders.SetShippedVersion("2");
  // The last table of the copy grows past the room left.
  const auto talents = folders.shipped / "Json/Talent.json";
  // Trailing spaces keep the JSON valid, so the file is only too big: over 300000 bytes against a
  // limit of 100000. The same file loads once the limit is gone.
  testing::WriteEnciphered(talents, testing::ReadEnciphered(talents) + std::string(300000, ' '));
  Title();
  {
    // The limit ends with this block, so the retry below can write the whole set.
    testing::FileSizeLimit room(100000);
    QuickStart();
  }
  EXPECT_EQ(Screens(), (std::vector<std::string>{"Title"}));
  EXPECT_EQ(loading->Log->text(), "存档与数据文件夹无法写入");
  const std::string told = loading->Message->text();
  EXPECT_NE(told.find("磁盘空间不足"), std::string::npos) << told;
  EXPECT_NE(told.find((folders.user / "Json/Talent.json").string()), std::string::npos) << told;
  // The store can still be read after the failed copy, and the saved name is unchanged.
  EXPECT_EQ(GlobalData::Saves().GetString("PlayerName1"), "林小满");

  loading->BackBtn->onClick();
  QuickStart();
  EXPECT_EQ(Screens(), (std::vector<std::string>{"Main"})) << "with room again, the whole set is copied";
  EXPECT_EQ(WorkingVersion(), "2");
  // The oversized file was the one cut short, so comparing it in full shows that no partial copy
  // was left behind.
  EXPECT_EQ(ReadText(folders.user / "Json/Talent.json"), ReadText(talents));
}

}  // namespace
}  // namespace xh
