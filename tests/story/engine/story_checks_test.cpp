/*
 * Writes small story and story line files into a temporary folder, runs CheckStoryFiles over them
 * together with a data set built in memory, and compares the texts of the faults it reports. The
 * fixture's data set supplies the scenes, items, battles, shops and keys that the files may refer
 * to, so a reference is good or bad depending on what the constructor put there. A pair of correct
 * files sets the baseline of no faults. The other tests introduce one mistake each, either in the
 * files or by changing the data set before the check, and expect exactly one fault.
 */
#include "story/engine/story_checks.h"

#include <gtest/gtest.h>

#include "platform/io/files.h"
#include "platform/io/temp_folder.h"

namespace xh {
namespace {

/// A world of two scenes: 杏花村 (points 村口, 老井, a city) names the files village and village_lines; 集市 none.
class StoryChecksTest : public ::testing::Test {
 protected:
  // The ids used here are the ones the correct files mention: item 54, battle 3, fate 1, shop 7
  // and the key 开场. The faulty cases rely on others being absent, such as item 99, battle 4 and
  // shop 8, so adding data here can turn an expected fault into none.
  StoryChecksTest() {
    auto region = std::make_shared<MainMap>();
    for (auto [id, name, story, lines] :
         {std::tuple{1, "杏花村", "village", "village_lines"}, std::tuple{2, "集市", "", ""}}) {
      // Each scene exists twice under the same id and name: this entry in the world names its
      // files, and the map below holds its points.
      auto entry = std::make_shared<MapConfigInfo>();
      entry->Id = id;
      entry->Name = name;
      entry->Story = story;
      entry->Storypot = lines;
      region->Scenes.push_back(entry);
      auto map = std::make_shared<Map>();
      map->Id = id;
      map->Name = name;
      for (const char* point : {"村口", "老井"}) {
        map->ScenePots.push_back(std::make_shared<ScenePotInfo>());
        map->ScenePots.back()->MapId = id;
        map->ScenePots.back()->Name = point;
      }
      set.Maps.push_back({"/Map/" + std::to_string(id) + ".json", "Maps", id, map});
    }
    set.World = std::make_shared<MainMaps>();
    set.World->Maps.push_back(region);
    set.Knapsack = std::make_shared<ItemArray>();
    set.Knapsack->consumables.push_back(std::make_shared<Consumable>());
    set.Knapsack->consumables.back()->Id = 54;
    set.Battles = std::make_shared<BattleList>();
    set.Battles->Battles.push_back(std::make_shared<BattleInfo>());
    set.Battles->Battles.back()->BattleId = 3;
    set.Fates = std::make_shared<FateList>();
    set.Fates->Fates.push_back(std::make_shared<Fate>());
    set.Fates->Fates.back()->FateId = 1;
    set.Stores = std::make_shared<StoreList>();
    set.Stores->Stores.push_back(std::make_shared<StoreInfo>());
    set.Stores->Stores.back()->Id = 7;
    set.Data = std::make_shared<Data>();
    set.Data->storyLineKeys.push_back(std::make_shared<StoryLineKey>());
    set.Data->storyLineKeys.back()->StoryLine = "开场";
    // Only scene 1 is given a city state, which is what lets the jail steps in its stories pass.
    set.Data->CityStates.push_back(std::make_shared<CityState>());
    set.Data->CityStates.back()->Sceneid = 1;
  }

  /// The faults of the two files, each "file: entry: what".
  std::vector<std::string> Faults(const std::string& stories, const std::string& lines) {
    // Both files are overwritten on every call, so a test can run many cases in a row without
    // traces of the previous one.
    WriteText(dir.path() / "XmlFile/village.xml", stories);
    WriteText(dir.path() / "XmlFile/village_lines.xml", lines);
    FaultList out;
    CheckStoryFiles(dir.path(), set, "/Json/MainMaps.json", out);
    std::vector<std::string> faults;
    for (const DataFault& f : out.faults()) faults.push_back(f.what());
    return faults;
  }

  testing::TempFolder dir;
  // Public to the tests, which alter it before calling Faults. GoogleTest builds a new fixture for
  // each test, so such changes do not carry over.
  DataSet set;
};

// Shows the accepted form of the commands, including the edges: SELECT with four options, the most
// allowed; MAP with an empty value; a negative SET_CONTRIBUTE; and the games 0 and 1, the only
// neighbours of the refused -1 and 2. The two stories refer to each other, so neither can be
// renamed or removed alone.
constexpr const char* kGoodStories = R"(<root>
  <story name="hello">
    <action type="DIALOG" value="老汉#来了？"/>
    <action type="SELECT" value="老汉#去哪？#井边#集市#回家#不去"/>
    <action type="STORY" value="bye"/>
    <action type="JUDGE" value="key_开场_1"/>
    <action type="MAP" value="杏花村_老井"/>
    <action type="MAP" value=""/>
    <result type="KEY" ret="1" value="开场"/>
    <action type="ITEM+" value="54_2"/>
    <result type="BATTLE" ret="3" value="bye#hello"/>
    <result type="TRADE" ret="7"/>
    <result type="GAME" ret="0" value="bye#hello"/>
    <result type="GAME" ret="1" value="hello#bye"/>
    <result type="SET_CONTRIBUTE" ret="1" value="-5"/>
    <action type="CONTRIBUTE" value="1"/>
    <action type="FACE" value="bye"/>
    <action type="INVITE"/>
    <action type="INJAIL"/>
    <action type="OUTJAIL"/>
  </story>
  <story name="bye"><action type="MESSAGE" value="再会"/></story>
</root>)";

// Every story named here, hello and bye, is defined in kGoodStories, so this text passes only
// together with that one.
constexpr const char* kGoodLines = R"(<root>
  <line name="old" value="1">
    <e type="SPOT" value="杏花村_村口"/><e type="TIME" value="早_晚"/><e type="COND" value="item_54_1"/>
    <e type="ROLE" value="老汉"><i><a type="说话" value="hello"/><a type="告辞" value="bye"/></i></e>
    <e type="HINT" value="老汉在晒太阳"/><e type="LEVEL" value="1"/><e type="STORY" value="hello"/>
  </line>
</root>)";

TEST_F(StoryChecksTest, WellFormedFilesPass) {
  // Compared with an empty list instead of testing for emptiness, so that a failure prints the
  // faults themselves.
  EXPECT_EQ(Faults(kGoodStories, kGoodLines), std::vector<std::string>{});
}

TEST_F(StoryChecksTest, EachFaultNamesItsFileAndStep) {
  // Wraps the steps in a single story called s. Cases that need some existing story can therefore
  // name s itself, as in the value s#s.
  const auto story = [](const std::string& steps) { return "<root><story name=\"s\">" + steps + "</story></root>"; };
  // The name and value combine into the label l#1, which the faults about lines are expected to
  // show.
  const auto line = [](const std::string& rules) {
    return "<root><line name=\"l\" value=\"1\">" + rules + "</line></root>";
  };
  // Each case is correct but for one mistake, and its third text is only a part of the fault
  // expected. Cases about lines still write a story s, empty as it is, so that a button can point
  // to it and the line's own mistake is the only one. Steps and rules are counted from 1 in the
  // messages.
  const struct {
    std::string stories, lines, fault;
  } cases[] = {
      {"<root>", "<root/>", "/XmlFile/village.xml: "},
      {"<top/>", "<root/>", "没有根元素“root”"},
      {"<root><story name=\"s\"/><story name=\"s\"/></root>", "<root/>", "故事“s”重复"},
      {"<root/>", "<root><line name=\"a\" value=\"1\"/><line name=\"a\" value=\"1\"/></root>", "故事线“a#1”重复"},
      {story("<action type=\"SING\"/>"), "<root/>", "故事“s”第 1 步: 不认识的命令“SING”"},
      {story("<action type=\"DIALOG\" value=\"没有说话人\"/>"), "<root/>", "说话人#台词"},
      {story("<action type=\"SELECT\" value=\"甲#问\"/>"), "<root/>", "至少一个选项"},
      {story("<action type=\"SELECT\" value=\"甲#问#1#2#3#4#5\"/>"), "<root/>", "选项有 5 个"},
      {story("<action type=\"JUDGE\" value=\"key_没有这条_1\"/>"), "<root/>", "不在新游戏的 storyLineKeys 里"},
      {story("<action type=\"JUDGE\" value=\"moon_1\"/>"), "<root/>", "不认识的条件“moon”"},
      {story("<action type=\"JUDGE\" value=\"gold\"/>"), "<root/>", "要有 1 个参数"},
      {story("<action type=\"STORY\" value=\"nowhere\"/>"), "<root/>", "没有故事“nowhere”"},
      {story("<action type=\"MAP\" value=\"杏花村_后山\"/>"), "<root/>", "没有地点“后山”"},
      {story("<action type=\"MAP\" value=\"天宫_南天门\"/>"), "<root/>", "场景“天宫”不存在"},
      {story("<action type=\"ITEM+\" value=\"99_1\"/>"), "<root/>", "物品 99 不存在"},
      {story("<action type=\"ITEM-\" value=\"54_0\"/>"), "<root/>", "数量要大于 0"},
      {story("<action type=\"ITEM+\" value=\"54\"/>"), "<root/>", "物品id_数量"},
      {story("<action type=\"GOLD\" value=\"很多\"/>"), "<root/>", "不是整数"},
      {story("<action type=\"KEY\" value=\"开场\"/>"), "<root/>", "要写成 <result"},
      {story("<result type=\"KEY\" ret=\"一\" value=\"开场\"/>"), "<root/>", "且是整数"},
      {story("<result type=\"BATTLE\" ret=\"4\" value=\"s#s\"/>"), "<root/>", "战斗 4 不存在"},
      {story("<result type=\"TRADE\" ret=\"8\"/>"), "<root/>", "商店 8 不存在"},
      {story("<result type=\"GAME\" ret=\"2\" value=\"s#s\"/>"), "<root/>", "故事“s”第 1 步 GAME: 没有小游戏 2"},
      {story("<result type=\"GAME\" ret=\"-1\" value=\"s#s\"/>"), "<root/>", "没有小游戏 -1"},
      {story("<action type=\"CONTRIBUTE\" value=\"9\"/>"), "<root/>", "命运“9”不存在"},
      {story("<action type=\"FACE\" value=\"nowhere\"/>"), "<root/>", "没有故事“nowhere”"},
      {story(""), line("<e type=\"SPOT\" value=\"杏花村\"/>"), "场景名_地点名"},
      {story(""), line("<e type=\"TIME\" value=\"早_夜\"/>"), "“夜”不是早、中、晚"},
      {story(""), line("<e type=\"COND\" value=\"item_99_1\"/>"), "物品“99”不存在"},
      {story(""), line("<e type=\"STORY\" value=\"nowhere\"/>"), "/XmlFile/village_lines.xml: 故事线“l#1”第 1 条"},
      {story(""), line("<e type=\"ROLE\" value=\"甲\"/>"), "角色没有互动列表"},
      {story(""),
       line("<e type=\"ROLE\" value=\"甲\"><i><a type=\"说\" value=\"s\"/><a type=\"说\" value=\"s\"/></i></e>"),
       "按钮“说”重复"},
      {story(""), line("<e type=\"ROLE\" value=\"甲\"><i><a type=\"说\" value=\"nowhere\"/></i></e>"),
       "没有故事“nowhere”"},
      {story(""), line("<e type=\"DANCE\"/>"), "不认识的类型“DANCE”"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.fault);
    const auto faults = Faults(c.stories, c.lines);
    // Exactly one fault, so a mistake must be neither missed nor reported again by a later check.
    // This also guards the index used on the next line.
    ASSERT_EQ(faults.size(), 1u) << ::testing::PrintToString(faults);
    EXPECT_NE(faults[0].find(c.fault), std::string::npos) << faults[0];
  }
}

TEST_F(StoryChecksTest, OnlyACityJails) {
  // The same step passes in the correct files because scene 1 is a city there. With the city
  // states gone, the scene whose file holds the story is no longer one, and the fault names that
  // scene.
  set.Data->CityStates.clear();
  const auto faults = Faults("<root><story name=\"s\"><action type=\"INJAIL\"/></story></root>", "<root/>");
  ASSERT_EQ(faults.size(), 1u) << ::testing::PrintToString(faults);
  EXPECT_NE(faults[0].find("故事“s”第 1 步 INJAIL: 场景 1 不是城"), std::string::npos) << faults[0];
}

TEST_F(StoryChecksTest, TwoScenesCannotShareAFile) {
  set.World->Maps[0]->Scenes[1]->Story = "village";
  // The second scene gets a lines file of its own, written just below, so the story file is the
  // only thing the two share and no missing file adds a second fault.
  set.World->Maps[0]->Scenes[1]->Storypot = "market_lines";
  WriteText(dir.path() / "XmlFile/market_lines.xml", "<root/>");
  const auto faults = Faults(kGoodStories, kGoodLines);
  ASSERT_EQ(faults.size(), 1u) << ::testing::PrintToString(faults);
  // The blame falls on the later entry, at index 1, and not on the scene that named the file
  // first.
  EXPECT_NE(faults[0].find("Maps[0].Scenes[1]"), std::string::npos) << faults[0];
}

}  // namespace
}  // namespace xh
