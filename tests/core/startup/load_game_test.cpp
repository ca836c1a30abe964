/*
 * Runs LoadGame on an enciphered copy of the fixture data in a temporary folder and checks which
 * screen it returns, which tables it hands out and what it refuses. A test builds a LoadRequest
 * over the fixture's config and save store, passes receivers that write to a Recorder, and then
 * compares the recorded order and tables. The failure tests lean on the same record: if it is
 * still empty after the throw, no receiver was called. Damaged slots start from the tables' own
 * data, so a case differs from a loadable slot only in the change it makes.
 */
#include "core/startup/load_game.h"

#include <gtest/gtest.h>

#include "core/global_data.h"
#include "core/startup/data_checks.h"
#include "core/startup/data_folders.h"
#include "core/startup/save_slot.h"
#include "platform/io/json.h"
#include "platform/io/save_store.h"

namespace xh {
namespace {

using testing::Replaced;

/// Receivers that write down what they were given, in order.
struct Recorder {
  // One entry per receiver call, so a table delivered twice shows up twice.
  std::vector<std::string> order;
  // These pointers keep the latest delivery: when a slot follows the tables, its people overwrite
  // the tables' people here. They stay null until their receiver is called.
  std::shared_ptr<NpcInfoList> people;
  std::shared_ptr<HeroInfoList> heroes;
  std::shared_ptr<NpcRelativeList> relatives;
  std::shared_ptr<xh::Data> data;

  // The receivers capture `this`, so the Recorder must outlive them and stay at its address.
  // Resetting it with `got = Recorder{}` keeps the address.
  LoadReceivers Receivers() {
    LoadReceivers r;
    // The inner lambda takes `auto`, so one helper fits receivers of different table types. It
    // stores only the pointer to the name, which is fine for string literals.
    const auto note = [this](const char* name) { return [this, name](auto) { order.push_back(name); }; };
    r.Knapsack = note("Knapsack");
    r.EquipmentRefine = note("EquipmentRefine");
    r.NpcInfos = [this](std::shared_ptr<NpcInfoList> t) { order.push_back("NpcInfos"), people = t; };
    r.Heroes = [this](std::shared_ptr<HeroInfoList> t) { order.push_back("Heroes"), heroes = t; };
    r.Relatives = [this](std::shared_ptr<NpcRelativeList> t) { order.push_back("Relatives"), relatives = t; };
    r.Npcs = note("Npcs");
    r.Battles = note("Battles");
    r.SceneBattles = note("SceneBattles");
    r.Fates = note("Fates");
    r.Races = note("Races");
    r.Jobs = note("Jobs");
    r.World = note("World");
    // This receiver gets no table, so the one-parameter lambda from `note` would not fit it.
    r.Stories = [this] { order.push_back("Stories"); };
    r.Stores = note("Stores");
    r.Data = [this](std::shared_ptr<xh::Data> t) { order.push_back("Data"), data = t; };
    r.Talents = note("Talents");
    return r;
  }
};

class LoadGameTest : public ::testing::Test {
 protected:
  // Config.txt is the one file CopyFixture leaves in the clear, so it is read here without
  // deciphering.
  LoadGameTest() {
    testing::CopyFixture(folder, true);
    config = ConfigTable::Parse(*ReadText(folder / "Config.txt"));
  }
  // The request points at the fixture's config and store instead of copying them, so a test that
  // assigns `config` or writes `saves` before the load changes what LoadGame sees.
  LoadRequest Request(StartKind kind, std::string slot = "1") {
    LoadRequest r;
    r.folder = folder;
    r.config = &config;
    r.saves = &saves;
    r.slot = std::move(slot);
    r.kind = kind;
    r.progress = [this](std::string_view message, int row) { messages.emplace_back(std::string(message), row); };
    return r;
  }
  /// A slot saved as the settings tab saves it: the tables' people, heroes and record, with changes.
  void SaveSlot(const std::string& n, const std::function<void(NpcInfoList&, xh::Data&)>& change) {
    // The starting values come from the working tables, so these two files must still be intact
    // when a slot is saved.
    auto people = json::Read<NpcInfoList>(testing::ReadEnciphered(folder / "Json/NpcInfo.json"), "people");
    auto data = json::Read<xh::Data>(testing::ReadEnciphered(folder / "Json/Data.json"), "data");
    change(people, data);
    // MyHeros is not among the keys written, and the relations are written as an empty list. A
    // test that counts deliveries of heroes depends on this.
    saves.SetMany({{"PlayerName" + n, json::Write(std::string("林小满"))},
                   {"PlayerData" + n, json::Write(data.DataTime)},
                   {"MyNpcs" + n, json::Write(people)},
                   {"MyNpcRelatives" + n, json::Write(NpcRelativeList{})},
                   {"MyData" + n, json::Write(data)}});
  }

  // Declared first because `folder` and `saves` are initialised from it. Members go in reverse
  // order, so the store is destroyed before the temporary folder.
  testing::TempFolder temp;
  std::filesystem::path folder = temp / "user";
  ConfigTable config;
  SaveStore saves{temp / "saves.db"};
  Recorder got;
  std::vector<std::pair<std::string, int>> messages;
};

TEST_F(LoadGameTest, TheTablesGoToTheirReceiversInTheOrderOfTheLoadTable) {
  EXPECT_EQ(LoadGame(Request(StartKind::Continue), got.Receivers()), "Main");
  EXPECT_EQ(got.order, (std::vector<std::string>{"Knapsack", "EquipmentRefine", "NpcInfos", "Heroes", "Relatives",
                                                 "Npcs", "Battles", "SceneBattles", "Fates", "Races", "Jobs", "World",
                                                 "Stories", "Stores", "Data", "Talents"}))
      << "the stories are read right after the world data";
  // Fifteen reports stand against sixteen receiver calls, so one call has no progress row of its
  // own. Rows count from 1: index 0 holds row 1 and index 14 holds row 15.
  ASSERT_EQ(messages.size(), 15u);
  EXPECT_EQ(messages[0], (std::pair<std::string, int>{"正在加载物品数据", 1}));
  EXPECT_EQ(messages[1].first, "") << "a row that shares the message of the one before leaves it shown";
  EXPECT_EQ(messages[2].first, "正在加载角色数据");
  EXPECT_EQ(messages[10].first, "正在加载怪物种类数据");
  EXPECT_EQ(messages[14], (std::pair<std::string, int>{"正在加载天赋数据", 15}));
  ASSERT_TRUE(got.data);
  EXPECT_EQ(got.data->sceneId, 1) << "the quick start plays the record of the tables as it stands";
}

TEST_F(LoadGameTest, ANewGameBeginsAtTheStartPointWithAnEmptyLog) {
  // The log is a global, so it is filled first; otherwise the empty text at the end would prove
  // nothing.
  GlobalData::messageList = "旧的消息";
  EXPECT_EQ(LoadGame(Request(StartKind::New), got.Receivers()), "w1");
  ASSERT_TRUE(got.data);
  // The tables' record stands at scene 1, as the quick start shows, so 18 can only come from the
  // new game's start point.
  EXPECT_EQ(got.data->sceneId, 18);
  EXPECT_EQ(got.data->scenePotId, 1);
  EXPECT_EQ(GlobalData::messageList, "");
}

TEST_F(LoadGameTest, ASlotReplacesPeopleRelationsHeroesAndRecordAfterTheTables) {
  SaveSlot("2", [](NpcInfoList& people, xh::Data& data) {
    people.NpcInfos[0]->Ming = "大满";
    // Month 12 is the last one accepted: "3:12" loads here, while "3:13" is among the refused
    // slots.
    data.DataTime = "3:12";
  });
  EXPECT_EQ(LoadGame(Request(StartKind::Slot, "2"), got.Receivers()), "Main");
  EXPECT_EQ(std::count(got.order.begin(), got.order.end(), "NpcInfos"), 2) << "the tables' people, then the slot's";
  EXPECT_EQ(got.order.back(), "Data") << "the slot comes after every table";
  EXPECT_EQ(got.people->NpcInfos.at(0)->Ming, "大满");
  EXPECT_EQ(got.data->DataTime, "3:12");
  EXPECT_EQ(std::count(got.order.begin(), got.order.end(), "Heroes"), 1) << "no MyHeros key: the tables' heroes stay";
}

// Slot 3 has no keys in the store, and the load still succeeds. The date "1:1" is the one in the
// tables.
TEST_F(LoadGameTest, ASlotWithoutItsRecordKeepsTheTablesRecord) {
  EXPECT_EQ(LoadGame(Request(StartKind::Slot, "3"), got.Receivers()), "Main");
  EXPECT_EQ(std::count(got.order.begin(), got.order.end(), "Data"), 1);
  EXPECT_EQ(got.data->DataTime, "1:1");
}

// A missing key and an unknown value such as 7 both fall back to a new game.
TEST_F(LoadGameTest, HowTheStartIsChosen) {
  EXPECT_EQ(ReadStartKind(saves), StartKind::New) << "no key at all";
  const std::pair<int, StartKind> cases[] = {
      {0, StartKind::New}, {1, StartKind::Continue}, {2, StartKind::Slot}, {7, StartKind::New}};
  for (auto [value, kind] : cases) {
    saves.SetInt("firstGame", value);
    EXPECT_EQ(ReadStartKind(saves), kind) << value;
  }
}

TEST_F(LoadGameTest, ADamagedSlotIsRefusedWholeAndLeftAsItIs) {
  const struct {
    const char* what;
    std::function<void(NpcInfoList&, xh::Data&)> change;
    // The store key that the fault must name, followed by a piece of text its message must
    // contain, mostly the offending value itself.
    const char* key;
    const char* mentions;
  } cases[] = {
      {"a date past month 12", [](NpcInfoList&, xh::Data& d) { d.DataTime = "3:13"; }, "MyData2", "3:13"},
      {"a date without its month", [](NpcInfoList&, xh::Data& d) { d.DataTime = "3"; }, "MyData2", "DataTime"},
      {"a team member nobody is", [](NpcInfoList&, xh::Data& d) { d.Heros.push_back(77); }, "MyData2", "77"},
      {"a place with no such point", [](NpcInfoList&, xh::Data& d) { d.scenePotId = 9; }, "MyData2", "9"},
      {"a person of an unknown fate", [](NpcInfoList& p, xh::Data&) { p.NpcInfos[1]->Fate = 42; }, "MyNpcs2", "42"},
      {"a person of an unknown race", [](NpcInfoList& p, xh::Data&) { p.NpcInfos[1]->Race = 43; }, "MyNpcs2", "43"},
      {"an unknown talent", [](NpcInfoList& p, xh::Data&) { p.NpcInfos[0]->Talents.push_back(44); }, "MyNpcs2", "44"},
      {"a person in no scene", [](NpcInfoList& p, xh::Data&) { p.NpcInfos[1]->sceneId = 45; }, "MyNpcs2", "45"},
  };
  for (const auto& c : cases) {
    // Every round writes all the slot's keys again from the tables, so the damage of one case does
    // not reach the next.
    SaveSlot("2", c.change);
    const auto before = saves.Get(c.key);
    got = Recorder{};
    try {
      LoadGame(Request(StartKind::Slot, "2"), got.Receivers());
      // A gtest failure does not throw by default, so reaching this line is reported and the loop
      // goes on. An exception of another type would escape the handler and fail the test.
      ADD_FAILURE() << c.what << ": loaded";
    } catch (const SlotFault& f) {
      EXPECT_EQ(f.file(), c.key) << c.what;
      EXPECT_NE(std::string(f.what()).find(c.mentions), std::string::npos) << c.what << ": " << f.what();
    }
    EXPECT_TRUE(got.order.empty()) << c.what << ": no registry takes anything";
    EXPECT_EQ(saves.Get(c.key), before) << c.what << ": the slot is left as it is";
  }
}

TEST_F(LoadGameTest, ASlotOfPeopleAloneIsCheckedWithTheTablesRecordItWouldBePlayedWith) {
  // People without the player character: the new game's record, which the slot lacks, names a team nobody is.
  auto people = json::Read<NpcInfoList>(testing::ReadEnciphered(folder / "Json/NpcInfo.json"), "people");
  // The player character has Id 1 here, and the tables' record names that Id in its team.
  std::erase_if(people.NpcInfos, [](const auto& p) { return p->Id == 1; });
  saves.SetMany({{"MyNpcs5", json::Write(people)}});
  try {
    LoadGame(Request(StartKind::Slot, "5"), got.Receivers());
    ADD_FAILURE() << "loaded a game whose team nobody is";
  } catch (const SlotFault& f) {
    // The fault carries the record's key for this slot although the store holds only MyNpcs5,
    // because the broken reference sits in the record.
    EXPECT_EQ(f.file(), "MyData5");
  }
  EXPECT_TRUE(got.order.empty());
}

TEST_F(LoadGameTest, ASlotValueOfTheWrongShapeIsRefused) {
  // The text is well-formed JSON, but Level is a string, so the refusal comes from reading the
  // value into its type and not from parsing.
  saves.Set("MyHeros1", R"({"HeroinfoList":[{"Id":1,"Level":"ten"}]})");
  try {
    LoadGame(Request(StartKind::Slot, "1"), got.Receivers());
    ADD_FAILURE() << "loaded";
  } catch (const SlotFault& f) {
    EXPECT_EQ(f.file(), "MyHeros1");
    EXPECT_NE(std::string(f.what()).find("Level"), std::string::npos) << f.what();
  }
  EXPECT_TRUE(got.order.empty());
  // Slot 1 stays damaged in the same store while slot 2 loads. The empty change also shows that
  // the tables' own data passes the slot checks.
  SaveSlot("2", [](NpcInfoList&, xh::Data&) {});
  EXPECT_EQ(LoadGame(Request(StartKind::Slot, "2"), got.Receivers()), "Main") << "the other slots still work";
}

TEST_F(LoadGameTest, AMissingOrDamagedFileOfTheSetStopsBeforeAnyRegistry) {
  const struct {
    // The path is expected with its leading slash, relative to the data folder, just as the config
    // and the map entries write it.
    const char *what, *file;
    std::function<void(const std::filesystem::path&)> harm;
  } cases[] = {
      {"a missing table", "/Json/Fate.json", [](auto& f) { std::filesystem::remove(f / "Json/Fate.json"); }},
      {"a table not enciphered", "/Json/Store.json", [](auto& f) { WriteText(f / "Json/Store.json", "{}"); }},
      {"a table of the wrong shape", "/Json/Race.json",
       [](auto& f) { testing::WriteEnciphered(f / "Json/Race.json", R"({"Races":[{"RaceId":"x"}]})"); }},
      {"a missing map file", "/Map/1.json", [](auto& f) { std::filesystem::remove(f / "Map/1.json"); }},
      {"a map file whose id is another scene's", "/Map/1.json",
       [](auto& f) {
         // The trailing comma is part of the search text, so an id such as 18 does not match. If
         // nothing matched, the file would stay valid and the case would fail as loaded.
         testing::WriteEnciphered(f / "Map/1.json",
                                  Replaced(testing::ReadEnciphered(f / "Map/1.json"), "\"Id\": 1,", "\"Id\": 18,"));
       }},
  };
  for (const auto& c : cases) {
    // Copying the whole fixture again restores the file that the previous case removed or
    // overwrote.
    testing::CopyFixture(folder, true);
    c.harm(folder);
    got = Recorder{};
    try {
      LoadGame(Request(StartKind::Continue), got.Receivers());
      ADD_FAILURE() << c.what << ": loaded";
    } catch (const DataFault& f) {
      EXPECT_EQ(f.file(), c.file) << c.what << ": " << f.what();
    }
    EXPECT_TRUE(got.order.empty()) << c.what;
  }
}

TEST_F(LoadGameTest, APathThatWouldLeaveTheDataFolderIsRefused) {
  // A file outside the data folder that would parse: without the refusal the load would read it.
  testing::CopyFixture(temp / "beside", true);
  // `folder` is temp/user, so `../beside` leads to temp/beside, where the copy above was made.
  const auto beside_world = folder / "../beside/Json/MainMaps.json";
  ASSERT_TRUE(std::filesystem::exists(beside_world));
  std::string text = *ReadText(folder / "Config.txt");
  text = Replaced(text, "MapPath:/Json/MainMaps.json", "MapPath:/../beside/Json/MainMaps.json");
  // Only the config in memory changes. Config.txt on disk stays as it was, which lets the second
  // half of the test parse it again.
  config = ConfigTable::Parse(text);
  EXPECT_THROW(LoadGame(Request(StartKind::Continue), got.Receivers()), DataFault);
  EXPECT_TRUE(got.order.empty());

  config = ConfigTable::Parse(*ReadText(folder / "Config.txt"));
  // Read once before the loop, so each round writes the original world with a single path changed.
  const std::string world = testing::ReadEnciphered(folder / "Json/MainMaps.json");
  for (const auto& [from, to] : {std::pair<std::string, std::string>{"\"/Map/1.json\"", "\"/../beside/Map/1.json\""},
                                 {"\"start_pot\"", "\"../../beside/XmlFile/start_pot\""}}) {
    testing::WriteEnciphered(folder / "Json/MainMaps.json", Replaced(world, from, to));
    try {
      LoadGame(Request(StartKind::Continue), got.Receivers());
      ADD_FAILURE() << to << " was taken";
    } catch (const DataFault& f) {
      // The check on the text ties the refusal to the scene list, so a fault raised for some other
      // file would not pass.
      EXPECT_NE(std::string(f.what()).find("Scenes["), std::string::npos) << "names the scene entry: " << f.what();
    }
  }
}

}  // namespace
}  // namespace xh
