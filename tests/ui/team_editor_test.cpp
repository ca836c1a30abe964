/*
 * Plays the team tab with real presses and drags, and compares the grid, the figures on it and the
 * hero records after each move. Tests add members and set positions first, then open the tab,
 * which heals the team and places the line-up. The grid has six cells to a row, so a hero of kind
 * x4 covers cells i, i + 1, i + 6 and i + 7. Edit mode is the shared flag
 * GlobalData::IsEditorTeam: it lets figures be moved, blocks the tab buttons and ends by
 * confirming or by leaving the screen.
 */
#include "battle/editor/blank_editor.h"
#include "battle/fight/hero.h"
#include "battle/grid/blank_fight.h"
#include "core/rules/attributes.h"
#include "platform/widgets/scroll_view.h"
#include "ui/frame/main_ctrl.h"
#include "ui_fixture.h"

namespace xh::testing_ui {
namespace {

// Helpers that look entries and figures up by the address of the hero record, so tests must pass
// the registered record and not a copy.
class TeamTest : public UiFixture {
 protected:
  /// A team member besides the player character, made from the player's own record.
  std::shared_ptr<HeroInfo> Member(int id, HeroAreaType kind, std::vector<int> cells, bool inTeam) {
    auto hero = HeroInfo::Copy(*PlayerHero());
    hero->Id = id;
    hero->Name = "队员" + std::to_string(id);
    hero->Position = {kind, std::move(cells)};
    hero->InTeam = inTeam;
    // The new id has to be in place by now, since the registry finds records by id and the copy
    // still carried the player's.
    HeroInfoListMg::AddHeroInfo(hero);
    // Appended at the end, because PlayerHero() takes the first id of this list.
    GlobalData::Data.Heros.push_back(id);
    return hero;
  }
  void OpenTeam() {
    Open("Main");
    Tap("TeamTabBtn");
  }
  BlankEditor& Editor() { return *BlankEditor::Instance; }
  Object* FigureOf(const HeroInfo& hero) {
    // A hero outside the line-up has no figure and gives nullptr, which tests use as a check in
    // itself.
    for (auto& f : Editor().HeroTempBlank->children())
      if (auto* h = f->GetComponent<Hero>(); h && h->HeroInfo.get() == &hero) return f.get();
    return nullptr;
  }
  Object& EntryOf(const HeroInfo& hero) { return Editor().HerosPanel->HeroSampleDisplayDic.at(&hero)->object(); }
  // The mean of the cell centres. For {14, 15, 20, 21} it is the corner the four cells share,
  // where the middle of an x4 figure belongs. The list must not be empty, as the sum is divided by
  // its size.
  Vec2 CentreOf(const std::vector<int>& cells) {
    Vec2 sum;
    for (int i : cells) sum = sum + Editor().Blanks[i]->object().WorldRect().Center();
    return sum * (1.0f / static_cast<float>(cells.size()));
  }
  // Scans by index, so the result is in ascending order and can be compared with a sorted list.
  std::vector<int> UsedCells() {
    std::vector<int> out;
    for (size_t i = 0; i < Editor().Blanks.size(); ++i)
      if (Editor().Blanks[i]->IsUse) out.push_back(static_cast<int>(i));
    return out;
  }
  /// A finger pressed on an object, moved to a point and lifted there, a frame apart.
  void Drag(Object& from, Vec2 to) {
    // Brings the layout up to date before the rectangle is read.
    engine->Arrange();
    const Vec2 p = from.WorldRect().Center();
    // Input events count y from the top of a screen 1080 high, world rectangles from the bottom: a
    // point at y = 200 is sent as 880.
    engine->Inject(InputEvent::Of(InputEvent::Type::PointerDown, {p.x, 1080 - p.y}));
    Frame();
    // A stop halfway, so that the drag arrives as two moves instead of one jump.
    engine->Inject(InputEvent::Of(InputEvent::Type::PointerMove, {(p.x + to.x) / 2, 1080 - (p.y + to.y) / 2}));
    Frame();
    engine->Inject(InputEvent::Of(InputEvent::Type::PointerMove, {to.x, 1080 - to.y}));
    Frame();
    engine->Inject(InputEvent::Of(InputEvent::Type::PointerUp, {to.x, 1080 - to.y}));
    Frame(2);
  }
};

TEST_F(TeamTest, ShowingTheTabHealsTheWholeTeamAndPlacesTheLineUp) {
  auto player = PlayerHero();
  player->Position = {HeroAreaType::x4, {14, 15, 20, 21}};
  auto out = Member(9001, HeroAreaType::x1, {0}, false);
  Open("Main");
  // Lowered after the screen is open and before the tab is tapped, so the healing can be put down
  // to showing the tab.
  player->CurrentHp = 1;
  player->CurrentMp = 0;
  out->CurrentHp = 2;
  Tap("TeamTabBtn");
  EXPECT_EQ(GlobalData::CurrPanel, PanelKind::Team);
  auto healed = HeroInfo::Copy(*player);
  // The maxima come out of the attribute pipeline, so they are worked out on a copy and not read
  // from the record.
  AttrCalculate::HeroAttr(*healed);
  EXPECT_EQ(player->CurrentHp, healed->MaxHp);
  EXPECT_EQ(player->CurrentMp, healed->MaxMp);
  EXPECT_GT(out->CurrentHp, 2) << "members outside the line-up are healed too";
  ASSERT_NE(FigureOf(*player), nullptr);
  EXPECT_EQ(FigureOf(*out), nullptr);
  // Cell 0 stays free although the other member's position names it, because that member is not in
  // the line-up.
  EXPECT_EQ(UsedCells(), (std::vector<int>{14, 15, 20, 21}));
  const Vec2 at = FigureOf(*player)->WorldPosition(), centre = CentreOf({14, 15, 20, 21});
  EXPECT_NEAR(at.x, centre.x, 0.5f);
  EXPECT_NEAR(at.y, centre.y, 0.5f);
  EXPECT_TRUE(Shown("TeamClose"));
  EXPECT_TRUE(Shown("TeamEdit"));
}

TEST_F(TeamTest, ConfirmWantsThePlayerCharacterAndAtMostSixInTheLineUp) {
  // Ids 9001 to 9006 take cells 0 to 5. With the player character that makes seven in the line-up,
  // one over the limit, hence (7/6).
  for (int id = 9001; id <= 9006; ++id) Member(id, HeroAreaType::x1, {id - 9001}, true);
  OpenTeam();
  Tap("TeamEdit");
  EXPECT_TRUE(GlobalData::IsEditorTeam);
  EXPECT_FALSE(Shown("TeamClose")) << "no close control while editing";
  EXPECT_TRUE(Shown("TeamEditMark"));

  Tap("TeamConfirm");
  EXPECT_EQ(Toasts().back(), "超过队伍最大人数限制！(7/6)");
  EXPECT_TRUE(GlobalData::IsEditorTeam);

  Tap("TeamTabBtn");
  EXPECT_TRUE(GlobalData::IsEditorTeam) << "no tab switch while editing";
  // Sets the flags on the records without touching the figures, as confirming counts the records.
  for (int id : GlobalData::Data.Heros) HeroInfoListMg::GetHeroInfo(id)->InTeam = false;
  Tap("TeamConfirm");
  EXPECT_EQ(Toasts().back(), "前方可能遇到未知的危险,配置好队伍再过去吧！(你必须在队伍中)")
      << "an empty line-up lacks the player character too";
  EXPECT_TRUE(GlobalData::IsEditorTeam);

  // Leaves out 9006 alone: the player character and 9001 to 9005 are six, so the limit itself is
  // allowed.
  for (int id : GlobalData::Data.Heros) HeroInfoListMg::GetHeroInfo(id)->InTeam = id != 9006;
  Tap("TeamConfirm");
  EXPECT_FALSE(GlobalData::IsEditorTeam) << "six with the player character pass";
  EXPECT_TRUE(Shown("TeamClose"));
  EXPECT_FALSE(Shown("TeamConfirm"));
}

TEST_F(TeamTest, AFigureDroppedOnFreeCellsStaysEvenWhereItStoodBefore) {
  auto player = PlayerHero();
  player->Position = {HeroAreaType::x4, {14, 15, 20, 21}};
  OpenTeam();
  Tap("TeamEdit");

  // A press and release on its own cells keeps it where it is.
  TapObject(*FigureOf(*player));
  EXPECT_TRUE(player->InTeam);
  EXPECT_EQ(player->Position.BlankIndex, (std::vector<int>{14, 15, 20, 21}));
  EXPECT_EQ(UsedCells(), (std::vector<int>{14, 15, 20, 21}));

  // One column right: two of the four cells are its own.
  Drag(*FigureOf(*player), CentreOf({15, 16, 21, 22}));
  EXPECT_TRUE(player->InTeam);
  // Cells 15 and 21 were the figure's own before the drag. They must not count as occupied, or a
  // hero could not be shifted by one column; 14 and 20 are given up.
  EXPECT_EQ(player->Position.BlankIndex, (std::vector<int>{15, 16, 21, 22}));
  EXPECT_EQ(UsedCells(), (std::vector<int>{15, 16, 21, 22}));
  const Vec2 at = FigureOf(*player)->WorldPosition(), centre = CentreOf({15, 16, 21, 22});
  EXPECT_NEAR(at.x, centre.x, 0.5f);
  EXPECT_NEAR(at.y, centre.y, 0.5f);

  // Onto cells all free.
  Drag(*FigureOf(*player), CentreOf({0, 1, 6, 7}));
  EXPECT_EQ(player->Position.BlankIndex, (std::vector<int>{0, 1, 6, 7}));
  EXPECT_EQ(UsedCells(), (std::vector<int>{0, 1, 6, 7}));
  // Moving must not leave a second figure behind.
  EXPECT_EQ(Editor().HeroTempBlank->ChildCount(), 1u);
}

TEST_F(TeamTest, ADropOnAnOccupiedCellOrOffTheGridTakesTheHeroOut) {
  auto player = PlayerHero();
  player->Position = {HeroAreaType::x1, {20}};
  auto small = Member(9001, HeroAreaType::x1, {0}, true);
  // Starts with no cells and outside the line-up, so its first place comes from the drop.
  auto big = Member(9002, HeroAreaType::x4, {}, false);
  OpenTeam();
  Tap("TeamEdit");

  // Over cells 0, 1, 6 and 7, of which 0 is taken.
  Drag(EntryOf(*big), CentreOf({0, 1, 6, 7}));
  // One taken cell out of four is enough to refuse the drop, and cells 1, 6 and 7 stay free as
  // well.
  EXPECT_FALSE(big->InTeam);
  EXPECT_EQ(FigureOf(*big), nullptr);
  EXPECT_EQ(UsedCells(), (std::vector<int>{0, 20}));

  Drag(EntryOf(*big), CentreOf({2, 3, 8, 9}));
  EXPECT_TRUE(big->InTeam);
  EXPECT_EQ(big->Position.BlankIndex, (std::vector<int>{2, 3, 8, 9}));
  EXPECT_TRUE(EntryOf(*big).FindDeep("TeamEntryMark")->shown());

  // Off the grid, onto the list.
  Drag(*FigureOf(*small), EntryOf(*player).WorldRect().Center());
  EXPECT_FALSE(small->InTeam);
  EXPECT_EQ(FigureOf(*small), nullptr);
  EXPECT_FALSE(EntryOf(*small).FindDeep("TeamEntryMark")->shown());
  // Taking the small hero out frees cell 0, while the other two keep their places.
  EXPECT_EQ(UsedCells(), (std::vector<int>{2, 3, 8, 9, 20}));
}

TEST_F(TeamTest, ADragOnTheListScrollsItUnlessItCarriesAFigure) {
  // Ten members and the player character make the list long enough to scroll.
  for (int id = 9001; id <= 9010; ++id) Member(id, HeroAreaType::x1, {}, false);
  OpenTeam();
  auto* view = engine->Find("TeamList")->GetComponent<ScrollView>();
  ASSERT_NE(view, nullptr);
  Object& first = EntryOf(*PlayerHero());
  const Vec2 top = view->normalizedPosition();
  Drag(first, first.WorldRect().Center() + Vec2{0, 300});
  EXPECT_NE(view->normalizedPosition().y, top.y);

  // Back to the top, so that the exact comparison below shows whether the second drag moved the
  // list.
  view->SetNormalizedPosition(top);
  Tap("TeamEdit");
  auto member = HeroInfoListMg::GetHeroInfo(9001);
  Drag(EntryOf(*member), CentreOf({5}));
  // In edit mode the same gesture carries the hero to the grid, and the list stays where it was.
  EXPECT_EQ(view->normalizedPosition().y, top.y);
  EXPECT_EQ(member->Position.BlankIndex, (std::vector<int>{5}));
}

TEST_F(TeamTest, LeavingTheScreenWhileEditingKeepsTheLineUpConfirmedLast) {
  auto player = PlayerHero();
  player->Position = {HeroAreaType::x1, {20}};
  OpenTeam();
  Tap("TeamEdit");
  Drag(*FigureOf(*player), EntryOf(*player).WorldRect().Center());
  // An ASSERT, since the checks below mean nothing unless the drag really took the hero out.
  ASSERT_FALSE(player->InTeam);
  Open("w1");
  EXPECT_FALSE(GlobalData::IsEditorTeam);
  // The edit was not confirmed, so leaving undoes it: both the flag and the cell return to their
  // earlier values.
  EXPECT_TRUE(player->InTeam);
  EXPECT_EQ(player->Position.BlankIndex, (std::vector<int>{20}));
}

TEST_F(TeamTest, TheCardShowsAHerosAttributesAndItsDetailsOpenTheRoleTab) {
  OpenTeam();
  auto player = PlayerHero();
  TapObject(EntryOf(*player));
  ASSERT_TRUE(Shown("HeroCardView"));
  // Copied after the tab was shown, so the current values are the healed ones that the card
  // displays.
  auto attrs = HeroInfo::Copy(*player);
  AttrCalculate::HeroAttr(*attrs);
  EXPECT_EQ(engine->Find("CardName")->GetComponent<Text>()->text(), player->Name);
  EXPECT_EQ(engine->Find("CardHp")->GetComponent<Text>()->text(),
            std::to_string(attrs->CurrentHp) + "/" + std::to_string(attrs->MaxHp));
  // Searched with hidden objects included, because the battle section is not shown here.
  EXPECT_EQ(engine->Find("CardBuffsText", true)->GetComponent<Text>()->text(), "") << "no battle section outside";
  EXPECT_FALSE(Shown("CardBuffs"));

  // A figure's card outside battle reads the record's attributes alone.
  Tap("CardClose");
  // Calls the card directly with the figure's Hero component, a different way in from the list
  // entry tapped above.
  HeroDisplay::Instance->Display(FigureOf(*player)->GetComponent<Hero>());
  EXPECT_TRUE(Shown("HeroCardView"));
  EXPECT_EQ(engine->Find("CardSpeed")->GetComponent<Text>()->text(), std::to_string(attrs->Speed));
  EXPECT_FALSE(Shown("CardBuffs"));

  Tap("CardDetails");
  EXPECT_EQ(GlobalData::CurrPanel, PanelKind::Roel);
  EXPECT_EQ(GlobalData::ClickedHeroInfo, player);
  EXPECT_FALSE(Shown("HeroCardView"));
  // The role tab opens on the hero's summary, which is modal: the bottom bar waits until it is closed.
  ASSERT_TRUE(Shown("SummaryView"));
  Tap("SummaryClose");

  Tap("TeamTabBtn");
  Tap("TeamEdit");
  TapObject(EntryOf(*player));
  EXPECT_FALSE(Shown("CardDetails")) << "the role tab cannot open while editing";
  Tap("CardClose");
  EXPECT_FALSE(Shown("HeroCardView"));
}

}  // namespace
}  // namespace xh::testing_ui
