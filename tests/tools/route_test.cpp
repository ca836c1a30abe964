// The route commands of playtest: the way a walk takes through a scene's links, and the commands themselves run
// by the playtest program on the shipped content, answers and refusals alike.
#include "playtest/route.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <random>
#include <string>
#include <vector>

namespace xh::playtest {
namespace {

using Json = nlohmann::json;

std::map<int, std::shared_ptr<ScenePotInfo>> Points(const std::vector<std::pair<int, std::vector<int>>>& links) {
  std::map<int, std::shared_ptr<ScenePotInfo>> points;
  for (const auto& [id, to] : links) {
    auto p = std::make_shared<ScenePotInfo>();
    p->Id = id;
    for (int t : to) p->ScenePotLinks.push_back({Positionkind::Top, t});
    points[id] = p;
  }
  return points;
}

TEST(RoutePath, TakesTheShortestWayAndLinksWrittenOnEitherEnd) {
  // 1-2-3-4 in a row with a shortcut 1-4; 5 is linked from 4 only, and 6 from nowhere.
  const auto points = Points({{1, {2, 4}}, {2, {1, 3}}, {3, {2, 4}}, {4, {3, 1, 5}}, {5, {}}, {6, {}}});
  const struct {
    int from, to;
    std::vector<int> want;
  } cases[] = {
      {1, 3, {1, 2, 3}},    {1, 4, {1, 4}},
      {2, 5, {2, 1, 4, 5}}, {5, 1, {5, 4, 1}},  // back along a link that only 4 writes
      {3, 3, {3}},          {1, 6, {}},
      {1, 9, {}},           {9, 1, {}},
  };
  for (const auto& c : cases) EXPECT_EQ(PathBetween(points, c.from, c.to), c.want) << c.from << "→" << c.to;
}

/// Runs the playtest program on the lines, from standard input (where it goes on after a failure), and gives its
/// answers.
std::vector<Json> Play(const std::string& script, const std::string& options = "") {
  const auto dir = std::filesystem::temp_directory_path() / ("xinhuo-route-" + std::to_string(std::random_device{}()));
  std::filesystem::create_directories(dir);
  const auto input = dir / "script.play";
  std::ofstream(input) << script;
  const std::string command = std::string("SDL_AUDIODRIVER=dummy \"") + XINHUO_PLAYTEST + "\" " + options + " < \"" +
                              input.string() + "\" 2>/dev/null";
  std::vector<Json> answers;
  if (FILE* out = popen(command.c_str(), "r")) {
    std::string line;
    for (int ch; (ch = std::fgetc(out)) != EOF;) {
      if (ch != '\n') {
        line += char(ch);
        continue;
      }
      answers.push_back(Json::parse(line, nullptr, false));
      line.clear();
    }
    pclose(out);
  }
  std::filesystem::remove_all(dir);
  return answers;
}

constexpr const char* kQuickStart = "tap \"开始游戏\"\ntap \"快速开始\"\nuntil MainCtrl.ShowPanel(4) 5\n";

TEST(RouteCommands, RepeatRunsItsBlockAndStopsWhenTheConditionHolds) {
  const auto a = Play(std::string(kQuickStart) +
                      "repeat 2\n"
                      "repeat 3\n"
                      "expect-state Data.Star 0\n"
                      "end\n"
                      "end\n"
                      // The quick start stands in the village: 10 action points a step, from 100.
                      "walk 杏花村_老槐树\n"
                      "repeat 10 until expect-state Data.ActionValue 50\n"
                      "walk 村口\n"
                      "walk 老槐树\n"
                      "end\n"
                      "repeat 10 until expect-state Data.ActionValue 50\n"
                      "end\n"
                      "repeat 2 until expect-state Data.Star 99\n"
                      "wait 0\n"
                      "end\n"
                      "end\n"
                      "repeat 1\n"
                      "tap \"没有这个按钮\"\n"
                      "wait 0\n"
                      "end\n");
  ASSERT_EQ(a.size(), 25u) << Json(a).dump();
  // The inner block answers its three commands and then itself, twice, before the outer block's answer.
  EXPECT_EQ(a[6]["rounds"], 3);
  EXPECT_EQ(a[10]["rounds"], 3);
  EXPECT_TRUE(a[11]["ok"]);
  EXPECT_EQ(a[11]["rounds"], 2);
  const Json& walk = a[12];
  EXPECT_EQ(walk["at"], "杏花村_老槐树") << walk.dump();
  EXPECT_FALSE(walk["lines"].empty()) << "the welcome at the gate is read on the way";
  // 90 after the first walk, 20 a round: two rounds to 50.
  EXPECT_TRUE(a[17]["ok"]) << a[17].dump();
  EXPECT_EQ(a[17]["rounds"], 2);
  // A condition that holds from the start runs nothing.
  EXPECT_EQ(a[18]["rounds"], 0);
  EXPECT_FALSE(a[21]["ok"]);
  EXPECT_NE(a[21]["error"].get<std::string>().find("Data.Star 99"), std::string::npos) << a[21].dump();
  EXPECT_FALSE(a[22]["ok"]);
  EXPECT_NE(a[22]["error"].get<std::string>().find("repeat"), std::string::npos);
  // A failing command ends the block at once.
  EXPECT_FALSE(a[23]["ok"]);
  EXPECT_FALSE(a[24]["ok"]);
  EXPECT_EQ(a[24]["rounds"], 0);
}

TEST(RouteCommands, WalkTravelsBetweenScenesAndRefusesWhatIsNotThere) {
  const auto a = Play(std::string(kQuickStart) +
                      "walk 野鸡坡_鸡王台\n"
                      "walk 杏花村_水井\n"
                      "walk 水井\n"
                      "walk 芦苇荡\n"
                      "walk 杏花村_龙宫\n"
                      "walk 官府大牢\n"
                      "walk 蓬莱\n"
                      "expect-state Data.sceneId 2\n");
  ASSERT_EQ(a.size(), 11u) << Json(a).dump();
  EXPECT_EQ(a[3]["at"], "野鸡坡_鸡王台") << a[3].dump();
  EXPECT_EQ(a[3]["steps"], 2);  // 坡下, 半山腰, 鸡王台
  EXPECT_EQ(a[4]["at"], "杏花村_水井") << a[4].dump();
  EXPECT_EQ(a[5]["steps"], 0);
  // Another region: its button first, then the marker.
  EXPECT_EQ(a[6]["at"], "芦苇荡_渡船") << a[6].dump();
  for (size_t i : {7u, 8u, 9u}) EXPECT_FALSE(a[i]["ok"]) << a[i].dump();
  EXPECT_TRUE(a[10]["ok"]) << "the refusals left the player where the last walk ended";
}

TEST(RouteCommands, SpotsBooksStoresAndMonths) {
  const auto a = Play(std::string(kQuickStart) +
                      "walk 野鸡坡_草丛\n"
                      "spot 草丛野鸡\n"
                      "spot 草丛野鸡\n"
                      "books\n"
                      "books\n"
                      "next-month\n"
                      "walk 杏花村_杂货铺\n"
                      "act 杂货铺老板 买东西\n"
                      "buy 芝麻烧饼 2\n"
                      "act 杂货铺老板 买东西\n"
                      "buy 芝麻烧饼 999\n"
                      "buy 木剑 1\n"
                      "expect 商店\n"
                      "spot 草丛野鸡\n"
                      "tap StorePanel.DotDisplay\n"
                      "act 杂货铺老板 买东西\n"
                      "buy 粗茶 1 芝麻烧饼 2\n");
  ASSERT_EQ(a.size(), 20u) << Json(a).dump();
  const Json& won = a[4];
  EXPECT_TRUE(won["won"]) << won.dump();
  EXPECT_FALSE(won["rewards"].empty());
  EXPECT_FALSE(a[5]["ready"]) << "a spot fought this month waits";
  EXPECT_GT(a[6]["level"].get<int>(), a[6]["from"].get<int>()) << a[6].dump();
  EXPECT_TRUE(a[7]["ok"]) << "no books left is no fault";
  EXPECT_EQ(a[7]["level"], a[7]["from"]);
  EXPECT_NE(a[8]["DataTime"], "1:1");
  EXPECT_EQ(a[11]["bought"]["芝麻烧饼"], 2) << a[11].dump();
  EXPECT_NE(a[13]["error"].get<std::string>().find("只剩"), std::string::npos) << a[13].dump();
  EXPECT_NE(a[14]["error"].get<std::string>().find("买不起"), std::string::npos) << a[14].dump();
  EXPECT_TRUE(a[15]["ok"]) << "a refused payment leaves the store open";
  EXPECT_FALSE(a[16]["ok"]) << "no spot of that name in the store";
  EXPECT_EQ(a[19]["bought"], Json::parse(R"({"粗茶": 1, "芝麻烧饼": 2})")) << "one basket of two rows, one payment";
}

TEST(RouteCommands, GreetingsAndGiftsByTheCard) {
  // The quick start's neighbour at the village head's house, and the sweet of its bag.
  const auto a = Play(std::string(kQuickStart) +
                      "walk 杏花村_村长家\n"
                      "act 王守田 寒暄\n"
                      "gift 王守田 桂花糕\n"
                      "expect-state NpcRelatives[npcBId=2].relatValue 2500\n"
                      "gift 王守田 桂花糕\n"
                      "gift 李大娘 桂花糕\n");
  ASSERT_EQ(a.size(), 9u) << Json(a).dump();
  EXPECT_FALSE(a[4]["lines"].empty()) << a[4].dump();
  EXPECT_FALSE(a[5]["lines"].empty()) << a[5].dump();
  EXPECT_TRUE(a[6]["ok"]) << a[6].dump();
  EXPECT_NE(a[7]["error"].get<std::string>().find("不收礼"), std::string::npos) << "one gift a month: " << a[7].dump();
  EXPECT_FALSE(a[8]["ok"]) << "nobody of that name here";
}

TEST(RouteCommands, APersonPickedByTheCardIsCourtedWhereTheNotesSayAndJoins) {
  // Short cuts: a character of level 50, so that the city's grown-ups are within reach of the pick.
  const std::string start = std::string(kQuickStart) +
                            "set-state HeroinfoList[Id=1].Level 50\n"
                            "walk 长乐城_南城门\n"
                            "pick 51\n"
                            "pick 1\n"
                            "walk 长乐城_集市\n"
                            "court 桂花糕\n";
  const auto a = Play(start + "state\n");
  ASSERT_EQ(a.size(), 10u) << Json(a).dump();
  EXPECT_NE(a[5]["error"].get<std::string>().find("51 到 50"), std::string::npos) << a[5].dump();
  const Json& picked = a[6];
  ASSERT_TRUE(picked["ok"]) << picked.dump();
  EXPECT_GE(picked["age"].get<int>(), 18);
  EXPECT_LE(picked["level"].get<int>(), 50);
  const Json& courted = a[8];
  ASSERT_EQ(courted["people"].size(), 1u) << courted.dump();
  const Json& one = courted["people"][0];
  EXPECT_EQ(one["name"], picked["name"]);
  EXPECT_EQ(one["gift"], "桂花糕") << one.dump();
  EXPECT_FALSE(one["greeting"].empty()) << one.dump();
  EXPECT_GE(one["love"].get<int>(), 2000) << "the cake's worth at least, as the card shows it: " << one.dump();
  EXPECT_EQ(one["joined"], false);

  // Short cuts again: the affinity that the months would bring, and the new member back at level 1, so that the
  // books of one spot raise the lowest of the team.
  int id = 0;
  for (const Json& npc : a[9]["NpcInfos"])
    if (npc["Xing"].get<std::string>() + npc["Ming"].get<std::string>() == picked["name"]) id = npc["Id"];
  ASSERT_GT(id, 0);
  int pair = -1;
  for (size_t k = 0; k < a[9]["NpcRelatives"].size(); ++k) {
    const Json& r = a[9]["NpcRelatives"][k];
    if ((r["npcAId"] == 1 && r["npcBId"] == id) || (r["npcAId"] == id && r["npcBId"] == 1)) pair = int(k);
  }
  ASSERT_GE(pair, 0);
  const auto b = Play(start + "set-state NpcRelatives[" + std::to_string(pair) + "].relatValue 8000\n" +
                      "set-state HeroinfoList[Id=" + std::to_string(id) + "].Level 1\n" +
                      "court 桂花糕\n"
                      "court 桂花糕\n"
                      "walk 野鸡坡_草丛\n"
                      "spot 草丛野鸡\n"
                      "books team\n"
                      "team-at-least 2\n"
                      "team-at-least 50\n");
  ASSERT_EQ(b.size(), 18u) << Json(b).dump();
  const Json& again = b[11]["people"][0];
  EXPECT_NE(again["gift"].get<std::string>().find("不收礼"), std::string::npos) << "one gift a month: " << again;
  EXPECT_EQ(again["joined"], true) << again.dump();
  EXPECT_EQ(b[11]["team"], 2);
  EXPECT_TRUE(b[12]["people"].empty()) << "a member is courted no more: " << b[12].dump();
  const Json& read = b[15]["read"];
  ASSERT_FALSE(read.empty()) << b[15].dump();
  EXPECT_EQ(read[0]["name"], picked["name"]) << "the lowest reads first: " << read.dump();
  EXPECT_EQ(read[0]["from"], 1);
  EXPECT_TRUE(b[16]["ok"]) << b[16].dump();
  EXPECT_EQ(b[16]["levels"].size(), 2u) << b[16].dump();
  EXPECT_NE(b[17]["error"].get<std::string>().find("不到 50"), std::string::npos) << b[17].dump();
}

TEST(RouteCommands, WearPutsOnTheBestPieceOfEachSlotOnceAndUseTeachesABook) {
  // Short cut: the purse for a sword, a scarf and a skill book of the village store. The quick start's character
  // already wields a wooden sword, which a second one of the same quality does not replace.
  const auto a = Play(std::string(kQuickStart) +
                      "set-state NpcInfos[Id=1].Gold 2000\n"
                      "walk 杏花村_杂货铺\n"
                      "act 杂货铺老板 买东西\n"
                      "buy 木剑 1\n"
                      "act 杂货铺老板 买东西\n"
                      "buy 布头巾 1\n"
                      "wear\n"
                      "wear\n"
                      "expect-state HeroinfoList[Id=1].Weapon[0].id 40\n"
                      "act 杂货铺老板 买东西\n"
                      "buy 技能书-王八拳 1\n"
                      "use 技能书-王八拳 #2\n"
                      "use 技能书-王八拳 #1\n");
  ASSERT_EQ(a.size(), 16u) << Json(a).dump();
  std::vector<std::string> first;
  for (const Json& w : a[9]["worn"]) first.push_back(w["wears"]);
  EXPECT_EQ(first, std::vector<std::string>{"布头巾"}) << a[9].dump();
  EXPECT_TRUE(a[10]["worn"].empty()) << "nothing better is left: " << a[10].dump();
  EXPECT_TRUE(a[11]["ok"]) << a[11].dump();
  EXPECT_NE(a[14]["error"].get<std::string>().find("第2个"), std::string::npos) << "a team of one: " << a[14].dump();
  EXPECT_EQ(a[15]["learnt"], true) << a[15].dump();
}

TEST(RouteCommands, LineUpDragsANewMemberOntoTheGrid) {
  // Short cut: the neighbour in the team, as 入队 leaves a new member: joined, not yet placed.
  const auto a = Play(std::string(kQuickStart) +
                      "set-state Data.Heros [1,2]\n"
                      "set-state HeroinfoList[Id=2].InTeam false\n"
                      "line-up\n"
                      "expect-state HeroinfoList[Id=2].InTeam true\n"
                      "line-up\n");
  ASSERT_EQ(a.size(), 8u) << Json(a).dump();
  ASSERT_EQ(a[5]["placed"].size(), 1u) << a[5].dump();
  EXPECT_TRUE(a[6]["ok"]) << a[6].dump();
  EXPECT_TRUE(a[7]["placed"].empty()) << "the placed stay where they are: " << a[7].dump();
}

TEST(RouteCommands, TheMonthsVisitorsQuestionsAreTurnedDown) {
  // With this seed a neighbour comes by within a few months to ask for a bout; the walk goes on afterwards.
  const auto a = Play(std::string(kQuickStart) +
                          "walk 杏花村_老槐树\n"
                          "next-month\nnext-month\nnext-month\nnext-month\nnext-month\nnext-month\n"
                          "walk 村长家\n",
                      "--seed 3");
  ASSERT_EQ(a.size(), 11u) << Json(a).dump();
  int declined = 0;
  for (const Json& answer : a) {
    EXPECT_TRUE(answer["ok"]) << answer.dump();
    if (answer.contains("declined")) declined += int(answer["declined"].size());
  }
  EXPECT_GT(declined, 0) << Json(a).dump();
}

}  // namespace
}  // namespace xh::playtest
