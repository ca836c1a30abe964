#include "pack/reach.h"

#include <gtest/gtest.h>

#include "core/startup/data_folders.h"

namespace xh {
namespace {

using testing::Replaced;

// The small world of the tests, with a ferryman at the start whose one action opens store 1, and a story that
// opens store 2 and starts battle 2, which only a line waits for, on a key that nothing sets.
constexpr const char* kStories = R"(<?xml version="1.0" encoding="utf-8"?>
<root>
  <story name="问路">
    <action type="DIALOG" value="老渡工#过河先喝碗茶，茶钱另算。"/>
    <result type="TRADE" ret="1"/>
  </story>
  <story name="废稿">
    <action type="DIALOG" value="老渡工#这句话谁也听不到。"/>
    <result type="TRADE" ret="2"/>
    <result type="BATTLE" ret="2" value="废稿#废稿"/>
  </story>
</root>
)";
constexpr const char* kLines = R"(<?xml version="1.0" encoding="utf-8"?>
<root>
  <line name="码头" value="渡工">
    <e type="SPOT" value="渡口_码头"/>
    <e type="ROLE" value="老渡工">
      <acts>
        <act type="问路" value="问路"/>
      </acts>
    </e>
  </line>
  <line name="码头" value="回家">
    <e type="SPOT" value="渡口_码头"/>
    <e type="COND" value="key_家_1"/>
    <e type="STORY" value="废稿"/>
  </line>
</root>
)";

class ReachTest : public ::testing::Test {
 public:
  ReachTest() { Fresh(); }
  void Fresh() {
    std::filesystem::remove_all(content);
    testing::CopyFixture(content, false);
    WriteText(content / "XmlFile/start.xml", kStories);
    WriteText(content / "XmlFile/start_pot.xml", kLines);
    Change("Json/Store.json", "\"Stores\": [",
           R"("Stores": [{"Id": 2, "CurrencyType": 0, "Weight": 0, "Items": [54], "ItemsPrice": [20],
               "ItemsCurrNum": [1], "ItemsMaxNum": [1], "Time": -1, "RefreshTime": 2},)");
    Change("Json/Battle.json", "\"Battles\": [", R"("Battles": [{"BattleId": 2, "Heros": []},)");
  }
  void Change(const std::string& file, const std::string& from, const std::string& to) {
    WriteText(content / file, Replaced(*ReadText(content / file), from, to));
  }
  pack::ReachReport Report() {
    const ConfigTable config = ConfigTable::Parse(*ReadText(content / "Config.txt"));
    const DataSet set = DataSet::Read(content, config, false);
    return pack::Reach(content, set, config.Get("MapPath"), {XINHUO_SKILL_ASSETS, XINHUO_BUFF_ASSETS});
  }

  testing::TempFolder temp;
  std::filesystem::path content = temp / "content";
};

TEST_F(ReachTest, NamesWhatNothingLeadsToAndWhatIsUsedWhere) {
  const pack::ReachReport r = Report();
  const struct {
    const char *kind, *id;
    bool unreached;
  } cases[] = {
      {"故事", "问路", false}, {"故事", "废稿", true},  // a role's action, and a story no one names
      {"商店", "1", false},    {"商店", "2", true},     // TRADE in a reached story, and in the other
      {"战斗", "1", false},    {"战斗", "2", true},     // a battle spot's, and BATTLE in the other story
      {"战斗点", "1", false},  {"场景", "1", false},    // the village is on the world map
      {"技能", "1", false},    {"技能", "71", true},    // the normal attack; a boss's, with no boss about
  };
  for (const auto& c : cases) EXPECT_EQ(r.IsUnreached(c.kind, c.id), c.unreached) << c.kind << " " << c.id;

  const pack::Usage* trade = r.Find("命令", "TRADE");
  ASSERT_NE(trade, nullptr);
  EXPECT_EQ(trade->reached, std::vector<std::string>{"/XmlFile/start.xml“问路”"});
  EXPECT_EQ(trade->unreached, std::vector<std::string>{"/XmlFile/start.xml“废稿”"});
  const pack::Usage* battle = r.Find("命令", "BATTLE");
  ASSERT_NE(battle, nullptr);
  EXPECT_TRUE(battle->reached.empty()) << "written only where no one comes counts as unused";
  const pack::Usage* lottery = r.Find("命令", "LOTTERY");
  ASSERT_NE(lottery, nullptr);
  EXPECT_TRUE(lottery->reached.empty() && lottery->unreached.empty());

  // Only the buff classes that do something are asked for.
  EXPECT_NE(r.Find("buff 类", "Buffer_Vertigo"), nullptr);
  for (const char* idle : {"None", "Buffer_AttackDamage", "Buffer_HealBaseHurt"})
    EXPECT_EQ(r.Find("buff 类", idle), nullptr) << idle;

  const std::string page = r.Markdown();
  for (const char* shown : {"| /XmlFile/start.xml | 废稿 |", "| 2 | 卖", "| 71 |", "| LOTTERY | 未用 |"})
    EXPECT_NE(page.find(shown), std::string::npos) << shown << " in\n" << page;
}

TEST_F(ReachTest, AScenePastTheWorldMapIsReachedOnlyThroughAStoryThatTakesThePlayerThere) {
  // The village loses its marker: it, its battle spot and the spot's battle drop out.
  Change("Json/MainMaps.json", "\"Position_X\": 700", "\"Position_X\": -1");
  pack::ReachReport r = Report();
  for (const auto& [kind, id] : {std::pair{"场景", "1"}, {"战斗点", "1"}, {"战斗", "1"}})
    EXPECT_TRUE(r.IsUnreached(kind, id)) << kind << " " << id;

  // A step that takes the player to the village's henhouse reaches the spot there, though not the gate.
  Change("XmlFile/start.xml", R"(<result type="TRADE" ret="1"/>)",
         R"(<result type="TRADE" ret="1"/><action type="MAP" value="青溪村_鸡舍"/>)");
  Change("Map/1.json", "\"LinkId\": 1", "\"LinkId\": 2");
  r = Report();
  EXPECT_FALSE(r.IsUnreached("战斗点", "1"));
  EXPECT_FALSE(r.IsUnreached("战斗", "1"));
  EXPECT_TRUE(r.IsUnreached("地点", "1.1")) << "the gate links only onward";
}

TEST_F(ReachTest, ABossesTurnsBooksOnSaleAndKeysSetBringWhatTheyName) {
  const struct {
    const char* what;
    std::function<void(ReachTest&)> change;
    const char *skill, *effect, *story;
  } cases[] = {
      {"the hen king calls its chicks by a skill of its own",
       [](ReachTest& t) { t.Change("Json/Job.json", "\"Name\": \"黄鼠狼\"", "\"Name\": \"鸡中霸王\""); }, "71", nullptr,
       nullptr},
      {"a skill book for sale",
       [](ReachTest& t) { t.Change("Json/Store.json", "\"Items\": [\n    54", "\"Items\": [10071, 54"); }, "71",
       "skill", nullptr},
      {"a sect's book for sale",
       [](ReachTest& t) { t.Change("Json/Store.json", "\"Items\": [\n    54", "\"Items\": [20000, 54"); }, nullptr,
       "fate", nullptr},
      {"a key that a reached story sets opens the line that waits for it",
       [](ReachTest& t) {
         t.Change("XmlFile/start.xml", R"(<result type="TRADE" ret="1"/>)",
                  R"(<result type="TRADE" ret="1"/><result type="KEY" ret="1" value="家"/>)");
       },
       nullptr, nullptr, "废稿"},
  };
  for (const auto& c : cases) {
    Fresh();
    c.change(*this);
    const pack::ReachReport r = Report();
    if (c.skill) {
      EXPECT_FALSE(r.IsUnreached("技能", c.skill)) << c.what;
    }
    if (c.effect) {
      const pack::Usage* u = r.Find("物品效果", c.effect);
      ASSERT_NE(u, nullptr) << c.effect;
      EXPECT_FALSE(u->reached.empty()) << c.what;
    }
    if (c.story) {
      EXPECT_FALSE(r.IsUnreached("故事", c.story)) << c.what;
    }
  }
}

}  // namespace
}  // namespace xh
