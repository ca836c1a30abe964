/*
 * Covers the people registry, which keeps one map of everybody and one of the living, along with
 * gold and the drawing of names. Init fills both maps from a list, and RemoveNpcinfoFrom_nodie
 * later takes a person out of the living one. The id lists compared here also fix the order in
 * which people are walked. Log lines are captured around single calls, and capture and debug
 * output are switched off again afterwards because both are global.
 */
#include <gtest/gtest.h>

#include <limits>

#include "core/registries/registry_fixture.h"
#include "platform/io/log.h"

namespace xh {
namespace {

using testing::RegistryTest;
using People = RegistryTest;

std::vector<int> Ids(const NpcInfoListMg::Npcs& npcs) {
  std::vector<int> ids;
  for (const auto& n : npcs) ids.push_back(n->Id);
  return ids;
}

TEST_F(People, TheDeadStayInTheMapOfEverybodyOnly) {
  auto list = std::make_shared<NpcInfoList>();
  list->NpcInfos = {Person(1), Person(2, true), Person(3)};
  NpcInfoListMg::Init(list);

  EXPECT_EQ(NpcInfoListMg::GetNpcInfo(2), nullptr);
  EXPECT_EQ(NpcInfoListMg::GetNpcInfo_IncludeDie(2), list->NpcInfos[1]);
  EXPECT_EQ(Ids(NpcInfoListMg::GetAllNpcs()), (std::vector<int>{1, 3}));
  EXPECT_EQ(NpcInfoListMg::GetSaveData()->NpcInfos, list->NpcInfos) << "the registry's own records, the dead too";

  // Dying this month leaves a person living until the monthly tick takes them out.
  auto three = NpcInfoListMg::GetNpcInfo(3);
  three->Die = true;
  EXPECT_EQ(NpcInfoListMg::GetNpcInfo(3), three);
  NpcInfoListMg::RemoveNpcinfoFrom_nodie(*three);
  EXPECT_EQ(NpcInfoListMg::GetNpcInfo(3), nullptr);
  EXPECT_EQ(NpcInfoListMg::GetNpcInfo_IncludeDie(3), three);

  // Id 2 belongs to a dead person, so it is absent among the living but still taken. The new
  // record is alive, and would wrongly appear there if it were entered before the duplicate is
  // found.
  EXPECT_THROW(NpcInfoListMg::AddNpcinfo(Person(2)), DuplicateKeyError);
  EXPECT_EQ(NpcInfoListMg::GetNpcInfo(2), nullptr) << "a refused person enters neither map";
  NpcInfoListMg::AddNpcinfo(Person(4));
  EXPECT_EQ(Ids(NpcInfoListMg::GetAllNpcs()), (std::vector<int>{1, 4})) << "4 takes the place 3 left";
  EXPECT_EQ(Ids(NpcInfoListMg::GetAllNpcsIncludeDie()), (std::vector<int>{1, 2, 3, 4}));
}

TEST_F(People, InitStopsAtABadRowKeepingTheRowsBeforeIt) {
  auto dup = std::make_shared<NpcInfoList>();
  // The third row repeats id 1. Rows 1 and 2 stay registered, and person 3 behind the bad row is
  // never reached.
  dup->NpcInfos = {Person(1), Person(2), Person(1), Person(3)};
  EXPECT_THROW(NpcInfoListMg::Init(dup), DuplicateKeyError);
  EXPECT_EQ(Ids(NpcInfoListMg::GetAllNpcsIncludeDie()), (std::vector<int>{1, 2}));

  auto hole = std::make_shared<NpcInfoList>();
  hole->NpcInfos = {Person(1), nullptr, Person(3)};
  try {
    NpcInfoListMg::Init(hole);
    FAIL();
  } catch (const RegistryError& e) {
    EXPECT_NE(std::string(e.what()).find("NpcInfos[1]"), std::string::npos) << e.what();
  }

  std::vector<std::string> lines;
  log::CaptureForTests(&lines);
  log::ShowDebug(true);
  // A null list is no error: it is logged and empties the registry, including whatever the failed
  // load above left in it.
  NpcInfoListMg::Init(nullptr);
  log::CaptureForTests(nullptr);
  log::ShowDebug(false);
  EXPECT_EQ(lines, std::vector<std::string>{"debug: NULL"});
  EXPECT_TRUE(NpcInfoListMg::GetAllNpcsIncludeDie().empty());
}

TEST_F(People, SceneCountsLeaveOutThePlayersTeamAndSceneListsKeepIt) {
  struct At {
    int id, scene, pot;
    bool dead;
  };
  // Persons 10 and 11 are the team, 13 stands in a pot of the same number in another scene, and 14
  // is dead. In scene 1 the count therefore finds only 12, while the list gives 10, 11 and 12.
  const At people[] = {{10, 1, 2, false}, {11, 1, 3, false}, {12, 1, 2, false}, {13, 2, 2, false}, {14, 1, 2, true}};
  auto list = std::make_shared<NpcInfoList>();
  for (const At& p : people) {
    auto npc = Person(p.id, p.dead);
    npc->sceneId = p.scene;
    npc->scenePotId = p.pot;
    list->NpcInfos.push_back(npc);
  }
  NpcInfoListMg::Init(list);
  GlobalData::Data.Heros = {10, 11};  // the player character and one member

  EXPECT_EQ(NpcInfoListMg::GetNumFromScene(1), 1);
  EXPECT_EQ(NpcInfoListMg::GetNumFromScenePot(1, 2), 1);
  EXPECT_EQ(NpcInfoListMg::GetNumFromScenePot(1, 3), 0);
  EXPECT_EQ(Ids(NpcInfoListMg::GetNpcsFromScene(1)), (std::vector<int>{10, 11, 12}));
  EXPECT_EQ(Ids(NpcInfoListMg::GetNpcsFromScenePot(1, 2)), (std::vector<int>{10, 12}));
}

TEST(Gold, NeverFallsBelowZeroNorWrapsPastTheLargestAmount) {
  constexpr int64_t kMax = std::numeric_limits<int64_t>::max();
  constexpr int64_t kMin = std::numeric_limits<int64_t>::min();
  const struct {
    int64_t gold, change, after;
    std::vector<std::string> log;
  } cases[] = {
      {50, -100, 0, {}},
      {50, 25, 75, {}},
      {kMax - 7, 10, kMax, {"debug: 张三,9223372036854775800:10"}},
      {kMax, kMax, kMax, {"debug: 张三,9223372036854775807:9223372036854775807"}},
      {-5, kMin, 0, {}},
      {0, kMin, 0, {}},
  };
  for (const auto& c : cases) {
    NpcInfo npc;
    npc.Xing = "张";
    npc.Ming = "三";
    npc.Gold = c.gold;
    std::vector<std::string> lines;
    log::CaptureForTests(&lines);
    log::ShowDebug(true);
    npc.SetGold(c.change);
    log::CaptureForTests(nullptr);
    log::ShowDebug(false);
    EXPECT_EQ(npc.Gold, c.after) << c.gold << " + " << c.change;
    EXPECT_EQ(lines, c.log) << c.gold << " + " << c.change;
  }
}

TEST_F(People, NamesAreDrawnInTheGivenOrder) {
  // The rolls: single or compound surname (0 is compound), one or two given characters (0 is one), then the
  // positions. The largest positions prove each table's length.
  const struct {
    bool man;
    std::vector<int> rolls;
    const char *surname, *given;
  } cases[] = {
      {true, {1, 1, 0, 0, 1}, "钱", "伟刚"}, {true, {2, 1, 4, 3, 3}, "郑", "毅毅"},
      {true, {0, 0, 0, 138}, "司马", "家"},  {true, {0, 1, 43, 0, 138}, "第五", "伟家"},
      {false, {3, 0, 322, 164}, "万", "希"}, {false, {0, 1, 1, 0, 1}, "上官", "秀娟"},
  };
  for (const auto& c : cases) {
    Script(c.rolls);
    const auto name = c.man ? NpcInfoTool::GenerateNameForMan() : NpcInfoTool::GenerateNameForWoman();
    EXPECT_EQ(name[0], c.surname);
    EXPECT_EQ(name[1], c.given);
    // Catches a draw too many as well as one too few, either of which would shift every later roll
    // in a seeded game.
    EXPECT_TRUE(RollsUsedUp()) << c.surname << c.given;
  }
}

}  // namespace
}  // namespace xh
