/*
 * Checks how the battle grids place figures, find free cells and turn a tap into a report of
 * cells. Cells are numbered 0 to 23, six to a row, so a block anchored at 0 covers 0, 1, 6 and 7.
 * Grid tests switch picking on through Aim, send pointer input and read what the grids' pointer-up
 * callbacks added to a shared list. Duel tests build their own fights to check default placement
 * and the picture of a monster kind.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "battle/fight_fixture.h"

namespace xh::testing_battle {
namespace {

class Grid : public BattleTest {
 protected:
  // Speed 0 keeps both bars from filling, so no turn starts by itself while a test works with the
  // grid. The player's figure covers a two by two block and the enemy the single cell 9; the
  // expected cells in the tests follow from this layout.
  void SetUp() override {
    Fight({Fighter(1, "我", 100, 0, {0, 1, 6, 7})}, {Fighter(0, "敌", 100, 0, {9})});
    // Both grids append to the same list, so an empty list proves that neither side reported.
    FightManager::Instance->MyTeam->OnPointerUpAction.Set(
        this, [this](const std::vector<BlankObj>& c) { reported.push_back(Indices(c)); });
    FightManager::Instance->EnemyTeam->OnPointerUpAction.Set(
        this, [this](const std::vector<BlankObj>& c) { reported.push_back(Indices(c)); });
  }
  FightManager& fm() { return *FightManager::Instance; }
  BlankFight& mine() { return *fm().MyTeam; }
  BlankFight& theirs() { return *fm().EnemyTeam; }
  /// Picking on, as the controller turns it on: the figures let the pointer through to the cells.
  void Aim(BlankFight& grid, AreaType type) {
    // A figure that still takes clicks would catch the tap before the cell under it, and the grid
    // would report nothing.
    for (auto* side : {&fm().HeroList, &fm().HeroList2})
      for (Hero* h : *side) h->SetClickEnable(false);
    grid.SetBeUse(true);
    grid.SetAreaType(type);
  }
  // One entry per report, in order, each holding the cell indices that were reported.
  std::vector<std::vector<int>> reported;
};

TEST_F(Grid, AFigureStandsAtTheCentreOfItsFootprint) {
  Hero* me = fm().HeroList[0];
  const Vec2 centre = Between(mine(), {0, 1, 6, 7});
  EXPECT_NEAR(me->ScreenPosition().x, centre.x, 0.01);
  EXPECT_NEAR(me->ScreenPosition().y, centre.y, 0.01);
  EXPECT_EQ(me->Name_txt->text(), "我");
  EXPECT_EQ(me->Job_txt->text(), "游侠");
}

// Each row adds blockers to the x4 figure and compares the first fitting cells. With 3 and 5
// taken, a wide pair fails at 2 (needs 3) and at 4 (needs 5), cannot start at 5 in the last
// column, and so lands on 8, 9.
TEST_F(Grid, FreeFootprintsAreTheLowestFittingAnchorOrNothing) {
  // The player's x4 figure takes 0, 1, 6, 7.
  const struct {
    AreaType type;
    std::vector<int> taken;  // summoned x1 figures put on these first
    std::vector<int> expected;
  } cases[] = {
      {AreaType::call_x1, {}, {2}},          {AreaType::call_x2_1, {}, {2, 3}},     {AreaType::call_x2_1, {3}, {4, 5}},
      {AreaType::call_x2_1, {3, 5}, {8, 9}},  // a row to its end before the next
      {AreaType::call_x2_2, {}, {2, 8}},     {AreaType::call_x4, {}, {2, 3, 8, 9}}, {AreaType::pot, {}, {}},
  };
  for (const auto& c : cases) {
    FightManager& f = fm();
    std::vector<Hero*> put;
    for (int cell : c.taken)
      put.push_back(f.AddHeroInFighting(Fighter(0, "桩" + std::to_string(cell), 10, 0, {cell}), f.HeroList[0], 9));
    const auto free = mine().GetFreeBlanks(c.type);
    if (c.expected.empty()) {
      EXPECT_FALSE(free) << int(c.type);
    } else {
      ASSERT_TRUE(free) << int(c.type);
      EXPECT_EQ(Indices(*free), c.expected) << int(c.type);
    }
    // The blockers go again before the next row, which must start from the x4 figure alone.
    for (Hero* h : put) f.RemoveHeroInFighting(h);
  }

  // An x4 block never anchors in the last column; a fallen figure still stands; a full grid has no place.
  FightManager& f = fm();
  // Together with the fallen figure on 8, this leaves 3, 5, 9 to 12, 15 and 17 to 23 free. Each
  // possible x4 anchor then meets a taken cell: 9 needs 16, for example, and 3 needs 4.
  for (int cell : {2, 4, 13, 14, 16}) f.AddHeroInFighting(Fighter(0, "桩", 10, 0, {cell}), f.HeroList[0], 99);
  f.AddHeroInFighting(Fighter(0, "倒", 10, 0, {8}), f.HeroList[0], 99)->IsDie = true;
  EXPECT_FALSE(mine().GetFreeBlanks(AreaType::call_x4)) << "11, 12, 17, 18 is free but anchored in the last column";
  auto free = mine().GetFreeBlanks(AreaType::call_x2_1);
  ASSERT_TRUE(free);
  // If a fallen figure freed its cell, the lowest pair would be 8, 9 instead.
  EXPECT_EQ(Indices(*free), (std::vector<int>{9, 10})) << "the fallen figure's cell is in use";
  free = mine().GetFreeBlanks(AreaType::call_x2_2);
  ASSERT_TRUE(free);
  EXPECT_EQ(Indices(*free), (std::vector<int>{3, 9}));
  // Fills whatever is still free, so that even a single cell finds no place.
  for (int cell = 0; cell < 24; ++cell)
    if (!mine().Blanks[size_t(cell)]->IsUse) f.AddHeroInFighting(Fighter(0, "满", 10, 0, {cell}), f.HeroList[0], 99);
  EXPECT_FALSE(mine().GetFreeBlanks(AreaType::call_x1));
}

// Taps an empty cell first and the enemy's cell second, so the one report at the end can come from
// the second tap alone.
TEST_F(Grid, ATapWithASkillShapeReportsTheCellsOnlyOverAFighterOfTheSide) {
  Hero* enemy = fm().HeroList2[0];
  Aim(theirs(), AreaType::pot);
  EXPECT_TRUE(engine->Find("Theirs_sign"));
  TapAt(CellCentre(theirs(), 3));
  EXPECT_TRUE(reported.empty()) << "empty cells report nothing";
  EXPECT_TRUE(theirs().BeUse) << "the player can aim again";
  EXPECT_FALSE(theirs().TempBlank);

  TapAt(CellCentre(theirs(), 9));
  ASSERT_EQ(reported.size(), 1u);
  EXPECT_EQ(reported[0], (std::vector<int>{9}));
  // The fighters under the shape are collected as well as the cells; the skill's targets are read
  // here as heroes, not indices.
  EXPECT_EQ(fm().InSkillArea, (std::vector<Hero*>{enemy}));
  EXPECT_FALSE(theirs().Blanks[9]->IsIn);

  theirs().SetBeUse(false);
  TapAt(CellCentre(theirs(), 9));
  EXPECT_EQ(reported.size(), 1u) << "a grid that is not picking ignores the pointer";
  EXPECT_FALSE(engine->Find("Theirs_sign"));
}

// A summon is the reverse of a skill shape: it wants empty cells, and the full count of them.
// Between 1 and 2 a pair finds just cell 2 free, because 1 belongs to the player's figure.
TEST_F(Grid, ASummonShapeNeedsExactlyItsNumberOfFreeCells) {
  Aim(mine(), AreaType::call_x2_1);
  // Nothing is under the pointer yet, so there are no cells to put a summon on.
  EXPECT_FALSE(mine().Call_putConduction());
  TapAt(Between(mine(), {1, 2}));
  EXPECT_TRUE(reported.empty()) << "one of the two cells is taken";
  TapAt(Between(mine(), {2, 3}));
  ASSERT_EQ(reported.size(), 1u);
  EXPECT_EQ(reported[0], (std::vector<int>{2, 3}));

  Aim(mine(), AreaType::call_x4);
  TapAt(Between(mine(), {13, 14, 19, 20}));
  ASSERT_EQ(reported.size(), 2u);
  EXPECT_EQ(reported[1], (std::vector<int>{13, 14, 19, 20}));
}

// Sends press, move and release separately, because a tap would release over the cell where it
// began.
TEST_F(Grid, ThePointerLeavingTheGridDropsTheShapeWithoutAReport) {
  Aim(theirs(), AreaType::pot);
  const Vec2 p = CellCentre(theirs(), 9);
  engine->Arrange();
  // The vertical coordinate is flipped against the 1080 high screen, since injected events count
  // it from the opposite edge to CellCentre.
  engine->Inject(InputEvent::Of(InputEvent::Type::PointerDown, {p.x, 1080 - p.y}));
  Frame();
  // The press must have picked up a shape first, or its absence after the release would prove
  // nothing.
  ASSERT_TRUE(theirs().TempBlank);
  engine->Inject(InputEvent::Of(InputEvent::Type::PointerMove, {960, 1080 - 900}));
  engine->Inject(InputEvent::Of(InputEvent::Type::PointerUp, {960, 1080 - 900}));
  Frame();
  EXPECT_FALSE(theirs().TempBlank);
  EXPECT_TRUE(reported.empty());
}

TEST_F(Grid, ASkillThatNeedsAimingTurnsPickingOnForTheGridsOfItsTargetAndCancelTurnsItOff) {
  // SkillTarget 0, 1 and 2 stand for the own grid, the enemy's and both, as the table below
  // expects. Each skill has a different AreaType, so a shape left from the previous one would be
  // noticed.
  SkillInfo::Load(
      {SkillAsset(70, R"(, "SkillTarget": 0, "AreaType": 1)"), SkillAsset(71, R"(, "SkillTarget": 1, "AreaType": 2)"),
       SkillAsset(72, R"(, "SkillTarget": 2, "AreaType": 3)")},
      "SkillAssets");
  const struct {
    int id;
    bool mine, theirs;
    AreaType shape;
  } cases[] = {{70, true, false, AreaType::area}, {71, false, true, AreaType::line}, {72, true, true, AreaType::cross}};
  // No turn is running here, so the acting fighter is set by hand.
  fm().CurrHero = fm().HeroList[0];
  for (const auto& c : cases) {
    // A leftover target is planted to show that starting to aim empties the list.
    fm().InSkillArea = {fm().HeroList2[0]};
    fm().TryExecuteSkill(std::make_shared<SimpleSkill>(c.id, 1, 0));
    EXPECT_EQ(fm().CurrSkill->Id, c.id);
    EXPECT_TRUE(fm().InSkillArea.empty());
    EXPECT_EQ(mine().BeUse, c.mine) << c.id;
    EXPECT_EQ(theirs().BeUse, c.theirs) << c.id;
    // The shape is compared just for a grid that is picking; the other one may hold any earlier
    // value.
    if (c.mine) {
      EXPECT_EQ(mine().areaType, c.shape) << c.id;
    }
    if (c.theirs) {
      EXPECT_EQ(theirs().areaType, c.shape) << c.id;
    }
    EXPECT_FALSE(fm().HeroList2[0]->Image->raycast_target) << "clicks reach the cells";
    fm().CancelTryExecuteSkill();
    EXPECT_FALSE(mine().BeUse);
    EXPECT_FALSE(theirs().BeUse);
    EXPECT_TRUE(fm().HeroList2[0]->Image->raycast_target);
  }
  fm().TryExecuteSkill(std::make_shared<SimpleSkill>(99, 1, 0));
  EXPECT_FALSE(mine().BeUse || theirs().BeUse) << "a skill without a definition aims nowhere";
}

class Duel : public BattleTest {};

// The enemy list is empty, and the opponent comes from Battle_Npc, whose Id 7 leads to the stored
// record. The shape survives while the place changes: a tall figure stored at 0, 6 fights on 14,
// 20.
TEST_F(Duel, BothFightersStandOnTheDefaultCellsOfTheirShapeAndTheStoredRecordsKeepTheirOwn) {
  auto me = Fighter(1, "我", 100, 0, {0, 6});
  auto npc = Fighter(7, "对手", 100, 0, {0});
  HeroInfoListMg::AddHeroInfo(npc);
  GlobalData::Battle_Npc = std::make_shared<NpcInfo>();
  GlobalData::Battle_Npc->Id = 7;
  FightManager& fm = Fight({me}, {});
  ASSERT_EQ(fm.HeroList.size(), 1u);
  ASSERT_EQ(fm.HeroList2.size(), 1u);
  EXPECT_EQ(fm.HeroList[0]->Position().BlankIndex, (std::vector<int>{14, 20}));
  EXPECT_EQ(fm.HeroList2[0]->Position().BlankIndex, (std::vector<int>{20}));
  // The fight must move a copy of the position; otherwise a duel would rewrite where the person
  // stands in the team.
  EXPECT_EQ(me->Position.BlankIndex, (std::vector<int>{0, 6}));
  EXPECT_EQ(fm.HeroList2[0]->HeroInfo->Name, "对手");
  EXPECT_FALSE(fm.HeroList2[0]->ai) << "chosen at its first turn";
  EXPECT_EQ(DefaultFootprint(HeroAreaType::x4), (std::vector<int>{14, 15, 20, 21}));
  EXPECT_EQ(DefaultFootprint(HeroAreaType::x2_1), (std::vector<int>{20, 21}));
}

}  // namespace
}  // namespace xh::testing_battle

namespace xh::testing_battle {
namespace {

// The picture follows the Job name, not the fighter's own name: 灰狼 with job 狼 gets the 狼 picture.
// The second enemy is not given that job and its picture stays empty.
TEST_F(Duel, AMonsterShowsThePictureOfItsKind) {
  auto kinds = std::make_shared<JobList>();
  auto wolf = std::make_shared<Job>();
  wolf->JobId = 5;
  wolf->Name = "狼";
  kinds->Jobs.push_back(wolf);
  JobInfo::Init(kinds);
  auto enemy = Fighter(0, "灰狼", 100, 0, {3});
  enemy->Job = "狼";
  FightManager& fm = Fight({Fighter(1, "我", 100, 0, {0})}, {enemy, Fighter(0, "无名", 100, 0, {5})});
  EXPECT_EQ(fm.HeroList2[0]->Image->picture(), "art/monsters/狼.svg");
  EXPECT_EQ(fm.HeroList2[1]->Image->picture(), "");
  EXPECT_EQ(fm.HeroList2[0]->Level_txt->text(), "1");
}

}  // namespace
}  // namespace xh::testing_battle
