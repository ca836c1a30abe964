/*
 * Drives the role tab by taps and direct calls, then reads back the shown text, the global state
 * and the hero records. RoleTest puts three heroes in the team and opens the main screen;
 * SkillTabTest builds on it and plants skills of several origins before the tab is first opened.
 * The selection is shared through GlobalData::ClickedHeroInfo, so tests compare that pointer with
 * the registry's record as well as reading the labels. The test of bonus strings calls a static
 * function and runs without the fixture.
 */
#include "core/registries/tables.h"
#include "core/rules/attributes.h"
#include "platform/widgets/scroll_view.h"
#include "ui/frame/main_ctrl.h"
#include "ui/role/hero_panel.h"
#include "ui_fixture.h"

namespace xh::testing_ui {
namespace {

/// The quick start's team of three (the player character, 王守田 and 白芷) on the main screen's role tab.
class RoleTest : public UiFixture {
 protected:
  void SetUp() override {
    UiFixture::SetUp();
    GlobalData::Data.Heros = {1, 2, 3};
    // Data.Heros says who belongs to the team, InTeam who stands in the line-up. Hero 1 keeps the
    // flag loaded with the quick start.
    for (int id : {2, 3}) HeroInfoListMg::GetHeroInfo(id)->InTeam = true;
    Open("Main");
  }
  // The cast is unchecked and relies on the role panel being at index 0. Looking it up on each
  // call follows MainCtrl::Instance when another screen is opened; a screen must be open first.
  Main_HeroPanel& Role() { return static_cast<Main_HeroPanel&>(*MainCtrl::Instance->Panels[0]); }
  std::shared_ptr<HeroInfo> Hero(int id) { return HeroInfoListMg::GetHeroInfo(id); }
  std::string TextOf(std::string_view name) {
    // Passing true finds hidden objects too. A control that is absent or has no Text gives a
    // marker such as "<AgeValue missing>", so the failed comparison names it and an empty label
    // stays distinct from a missing one.
    Object* o = engine->Find(name, true);
    Text* t = o ? o->GetComponent<Text>() : nullptr;
    return t ? t->text() : "<" + std::string(name) + " missing>";
  }
  /// The names of the entries of a list, in order.
  std::vector<std::string> EntryNames(std::string_view list) {
    std::vector<std::string> out;
    Object* entries = engine->Find(list, true);
    // The entries of a scroll view sit below its content object, not directly below the list. A
    // list without a ScrollView is read from its own children, and a missing list gives an empty
    // vector, so front() on the result needs a filled list.
    if (auto* view = entries ? entries->GetComponent<ScrollView>() : nullptr) entries = view->content.get();
    if (entries)
      for (const auto& child : entries->children()) out.push_back(child->name());
    return out;
  }
  void TapHero(int id) { TapIn(engine->Find("HeroList"), std::to_string(id)); }
  /// Scrolls the entry into view first, as a player would.
  void TapSkillEntry(std::string_view name) { TapSkillEntry(engine->Find("SkillList")->FindDeep(name)); }
  // Takes the object itself because two entries can share a name, as the two copies of skill 40 do
  // below. The ASSERT leaves this helper, not the calling test.
  void TapSkillEntry(Object* entry) {
    ASSERT_NE(entry, nullptr);
    engine->Find("SkillList")->GetComponent<ScrollView>()->ScrollIntoView(*entry);
    // The tap goes through the hit test at the entry's position, so the scroll gets a frame before
    // the finger comes down.
    Frame();
    TapIn(entry, "SkillEntryBtn");
  }
  bool Checked(int id) {
    Object* entry = engine->Find("HeroList")->FindDeep(std::to_string(id));
    // Reads the mark's own flag, not whether its parents are shown. A hero without an entry counts
    // as unchecked.
    return entry && entry->FindDeep("HeroCheck")->shown();
  }
};

TEST_F(RoleTest, TheTabListsTheTeamAndTheSelectionIsTheHeroThatThePopupDresses) {
  Tap("RoleTabBtn");
  EXPECT_EQ(GlobalData::CurrPanel, PanelKind::Roel);
  EXPECT_EQ(EntryNames("HeroList"), (std::vector<std::string>{"1", "2", "3"}));
  EXPECT_EQ(GlobalData::ClickedHeroInfo, Hero(1)) << "the registry's own record";
  EXPECT_TRUE(Checked(1));
  EXPECT_TRUE(Shown("Attributes"));
  EXPECT_EQ(TextOf("RoleName"), Hero(1)->Name);

  TapHero(2);
  EXPECT_EQ(GlobalData::ClickedHeroInfo, Hero(2));
  EXPECT_FALSE(Checked(1));
  EXPECT_TRUE(Checked(2));
  EXPECT_EQ(TextOf("NameValue"), Hero(2)->Name) << "the open tab is rebuilt for the new hero";
  EXPECT_EQ(TextOf("FateName"), FateInfo::GetFate(Hero(2)->Fate)->Name);

  Tap("SkillTabBtn");
  TapHero(3);
  EXPECT_TRUE(Shown("Skills"));
  EXPECT_FALSE(Shown("Attributes"));
  // Hero 3's list starts with the first of their own talents, whereas the player character's list
  // starts with 天赋0.
  EXPECT_EQ(EntryNames("SkillList").front(), "天赋" + std::to_string(NpcInfoListMg::GetNpcInfo(3)->Talents[0]));
  TapSkillEntry(EntryNames("SkillList").front());
  // This tap brings up the summary instead of selecting anew, so the skill chosen before has to
  // survive it.
  TapHero(3);
  EXPECT_TRUE(Role().SkillPanel->CurrSkill) << "a second tap on the selected hero changes nothing";
  EXPECT_EQ(GlobalData::ClickedHeroInfo, Hero(3));

  // The stat card's way in: the tab opens on the hero given, found by record, not by id.
  MainCtrl::Instance->ShowHeroPanel(Hero(2));
  EXPECT_EQ(GlobalData::ClickedHeroInfo, Hero(2));
  EXPECT_TRUE(Shown("Attributes")) << "opening the tab goes back to the attributes";
  MainCtrl::Instance->ShowHeroPanel(HeroInfo::Copy(*Hero(3)));
  // The copy carries hero 3's contents at another address. The lookup compares records, finds none
  // and falls back to the first listed hero, which is 1 and not 3.
  EXPECT_EQ(GlobalData::ClickedHeroInfo, Hero(1)) << "a copy is not a listed record";

  Tap("RoleClose");
  EXPECT_FALSE(Shown("RolePanel"));
  EXPECT_EQ(GlobalData::ClickedHeroInfo, nullptr);

  Open("w1");
  Tap("RoleTabBtn");
  EXPECT_EQ(GlobalData::ClickedHeroInfo, Hero(1)) << "the scene screen has the tab too";
}

TEST_F(RoleTest, WhoIsListedFollowsTheLayoutSettings) {
  // Hero 2 stays in Data.Heros and loses just the line-up flag, which is what DisplayTeam goes by.
  Hero(2)->InTeam = false;
  Role().DisplayAll = false;
  Role().DisplayTeam = true;
  Tap("RoleTabBtn");
  EXPECT_EQ(EntryNames("HeroList"), (std::vector<std::string>{"1", "3"})) << "the line-up only, in team order";

  Role().DisplayTeam = false;
  // Shows the tab afresh so that the changed switches take effect. With both off the list is empty
  // and the selection null, yet the panel itself still opens.
  MainCtrl::Instance->ShowPanel(0);
  EXPECT_TRUE(EntryNames("HeroList").empty());
  EXPECT_EQ(GlobalData::ClickedHeroInfo, nullptr);
  EXPECT_TRUE(Shown("RolePanel"));
  EXPECT_EQ(GlobalData::CurrPanel, PanelKind::Roel);
  Tap("SkillTabBtn");
  EXPECT_FALSE(Shown("Skills")) << "without a selection the tab buttons do nothing";

  // The person view lists the one person, whoever the team is.
  Role().Display(*NpcInfoListMg::GetNpcInfo(5));
  // Both layout switches are still off and person 5 is not in the team, so this entry shows that
  // the person view depends on neither.
  EXPECT_EQ(EntryNames("HeroList"), (std::vector<std::string>{"5"}));
  EXPECT_EQ(GlobalData::ClickedHeroInfo, Hero(5));
  EXPECT_TRUE(Shown("Attributes"));
}

TEST_F(RoleTest, TheAttributeTabShowsThePipelinesNumbersAndLeavesTheRecord) {
  const auto hero = Hero(3);
  // Set before the tab is built, because the labels are filled then. Level 7 gives the 7 in
  // LevelValue and 7 * 100 = 700 in PowerValue.
  hero->Level = 7;
  // A snapshot by value, to show at the end that displaying the hero did not write to the record.
  const HeroInfo stored = *HeroInfo::Copy(*hero);
  Tap("RoleTabBtn");
  TapHero(3);
  const auto expected = HeroInfo::Copy(*hero);
  // HeroAttr writes its results into its argument, so it has to run on a copy; run on the record
  // it would spoil the comparison with the snapshot.
  AttrCalculate::HeroAttr(*expected);
  const HeroInfo& e = *expected;
  const std::pair<const char*, int> whole[] = {
      {"LevelValue", 7},
      {"MaxHpValue", e.MaxHp},
      {"MaxMpValue", e.MaxMp},
      {"AttackDamageValue", e.AttackDamage},
      {"AttackPowerValue", e.AttackPower},
      {"DefaultDamage_AddValue", e.DefaultDamage_Add},
      {"PowerDamage_AddValue", e.PowerDamage_Add},
      {"DefaultDamage_ThroughValue", e.DefaultDamage_Through},
      {"PowerDamage_ThroughValue", e.PowerDamage_Through},
      {"DefaultDamage_ResistValue", e.DefaultDamage_Resist},
      {"PowerDamage_ResistValue", e.PowerDamage_Resist},
      {"SpeedValue", e.Speed},
      {"StrengthValue", e.Strength},
      {"StaminaValue", e.Stamina},
      {"IntellectValue", e.Intellect},
      {"AgilityValue", e.Agility},
  };
  for (auto [name, value] : whole) EXPECT_EQ(TextOf(name), std::to_string(value)) << name;
  EXPECT_GT(e.MaxHp, 0) << "the stored HP of a person is 0; the pipeline gives it";
  EXPECT_EQ(TextOf("ViolentAttack_EValue"), "200");
  // The pipeline turns a stored maximum of 0 into a positive one, so a panel that calculated on
  // the record itself would be caught here.
  EXPECT_EQ(hero->MaxHp, stored.MaxHp);
  EXPECT_EQ(hero->Strength, stored.Strength);

  // The facts: power is a hundred per level, the age carries the lifetime.
  const auto person = NpcInfoListMg::GetNpcInfo(3);
  EXPECT_EQ(TextOf("PowerValue"), "700");
  EXPECT_EQ(TextOf("AgeValue"), std::to_string(person->Age) + "(" + std::to_string(person->MaxAge) + ")");
  // Sex 1 reads as 女, any other value as 男.
  EXPECT_EQ(TextOf("SexValue"), person->Sex == 1 ? "女" : "男");

  // The radar's corners: strength up, stamina right, intellect down, agility left.
  const PropertyPanel& tab = *Role().PropertyPanel;
  // Each corner moves along one axis, with y pointing up, so the other coordinate must be exactly
  // 0.
  EXPECT_EQ(tab.T_Strength->localPosition(), (Vec2{0, PropertyPanel::RadarRadius(e.Strength)}));
  EXPECT_EQ(tab.T_Stamina->localPosition(), (Vec2{PropertyPanel::RadarRadius(e.Stamina), 0}));
  EXPECT_EQ(tab.T_Intellect->localPosition(), (Vec2{0, -PropertyPanel::RadarRadius(e.Intellect)}));
  EXPECT_EQ(tab.T_Agility->localPosition(), (Vec2{-PropertyPanel::RadarRadius(e.Agility), 0}));
  // The radii fit 5 + 0.18 * value with a ceiling of 95: 100 gives 5 + 18 = 23, 500 gives 5 + 90 =
  // 95, and 501 would give 95.18 but is held at 95. A value of 0 still leaves a radius of 5, so
  // the corners do not collapse into the centre.
  const std::pair<int, float> radii[] = {{0, 5}, {100, 23}, {500, 95}, {501, 95}, {9000, 95}};
  for (auto [value, radius] : radii) EXPECT_FLOAT_EQ(PropertyPanel::RadarRadius(value), radius) << value;
  auto* mesh = engine->Find("Radar", true)->GetComponent<MeshGraphic>();
  // An ASSERT, because the next check indexes the points and must not read past the end.
  ASSERT_EQ(mesh->points.size(), 4u);
  EXPECT_GT(mesh->points[0].y, mesh->points[2].y) << "the radar follows its corners";
}

TEST(RaceAndFateTexts, ABonusStringReadsAsLines) {
  // In str, # parts the bonuses and : parts a name from its amount. A filled val puts a heading
  // first: AttackDamage:2#MaxHp:3 with 耐力 gives 每一点耐力增加 and then one line for each bonus. An empty
  // val drops the heading, a minus sign is kept, and an empty str gives an empty text even when
  // val is set.
  const struct {
    const char *str, *val, *text;
  } cases[] = {
      {"", "力量", ""},
      {"MaxHp:10", "力量", "每一点力量增加\n10点最大生命值\n"},
      {"AttackDamage:2#MaxHp:3", "耐力", "每一点耐力增加\n2点物理伤害\n3点最大生命值\n"},
      {"Dodge:8#Speed:-5", "", "8闪避\n-5速度\n"},
  };
  for (const auto& c : cases) EXPECT_EQ(FateRacePanel::cover(c.str, c.val), c.text) << c.str << " / " << c.val;
}

/// The player character with skills of every origin: its own 20 and 40, the fate's 40, a worn sword's 22, and
/// 21 that comes with 20; 67 is made passive.
class SkillTabTest : public RoleTest {
 protected:
  void SetUp() override {
    RoleTest::SetUp();
    hero = Hero(1);
    // The second argument is the level, which the details show as 3. The pointers are kept so that
    // a test can tell by identity which record is left after forgetting.
    own20 = std::make_shared<SimpleSkill>(20, 3, 0);
    own40 = std::make_shared<SimpleSkill>(40, 1, 0);
    *hero->Skills = {own20, own40, std::make_shared<SimpleSkill>(67, 1, 0)};
    fate = FateInfo::GetFate(hero->Fate);
    // The fate record belongs to the registry and is changed in place, so its string is kept for
    // TearDown to put back.
    fateConst = fate->Const;
    fate->Const = "Skill:40";
    // Guards front() on the next line. A fatal failure here skips the test body but still runs
    // TearDown, which finds fate and fateConst already set.
    ASSERT_FALSE(hero->Weapon->empty());
    // The skill stands beside another bonus and before a closing #, so it has to be picked out of
    // a list of bonuses.
    hero->Weapon->front().special = "MaxHp:a+:5#Skill:22#";
    // These definitions are shared too, but need no restoring: UiFixture unloads the skill table
    // before and after each test.
    SkillInfo::GetSkillById(20)->Property.ExtraSkill = {21};
    SkillInfo::GetSkillById(67)->Property.SkillType = SkillType::passive;
    // The taps come last because opening the tabs builds the skill list from what was planted
    // above.
    Tap("RoleTabBtn");
    Tap("SkillTabBtn");
  }
  void TearDown() override {
    fate->Const = fateConst;
    RoleTest::TearDown();
  }
  static std::string Name(int id) { return SkillInfo::GetSkillById(id)->Property.Name; }
  // Looks entries up by position, counted from 0 with the talents included, since names may
  // repeat.
  std::string EntryText(size_t k) {
    Object* list = engine->Find("SkillList")->GetComponent<ScrollView>()->content.get();
    return list->Child(k)->GetComponent<SkillShowObj>()->ShowText->text();
  }

  std::shared_ptr<HeroInfo> hero;
  std::shared_ptr<SimpleSkill> own20, own40;
  std::shared_ptr<Fate> fate;
  std::string fateConst;
};

TEST_F(SkillTabTest, TalentsComeFirstThenPassiveThenActiveSkillsOfEveryOrigin) {
  std::vector<std::string> expected = {"天赋0"};
  for (int talent : PlayerNpc()->Talents) expected.push_back("天赋" + std::to_string(talent));
  // 67 is the last of the hero's own records but leads because it is passive. Then come the hero's
  // 20 and 40, the fate's 40, the weapon's 22 and the 21 brought by 20. The second 40 is not
  // merged with the first.
  for (int id : {67, 20, 40, 40, 22, 21}) expected.push_back("技能" + std::to_string(id));
  EXPECT_EQ(EntryNames("SkillList"), expected);
  EXPECT_EQ(EntryText(0), "<color=red> " + TalentInfoListMg::GetTalentInfo(0)->Name + "</color> ");
  // Index 4 holds 67 because the player character has three talents: 天赋0 is at 0, the talents at 1
  // to 3, and 20 follows at 5.
  EXPECT_EQ(EntryText(4), "<color=grey>" + Name(67) + "</color>");
  EXPECT_EQ(EntryText(5), "<color=white>" + Name(20) + "</color>");
  EXPECT_EQ(TextOf("SkillTitle"), "") << "nothing is chosen yet";

  TapSkillEntry("技能20");
  EXPECT_EQ(TextOf("SkillTitle"), Name(20));
  EXPECT_EQ(TextOf("SkillLevelValue"), "3") << "the own record's level";
  EXPECT_EQ(TextOf("SkillKindValue"), "主动");
  EXPECT_EQ(TextOf("AreaTypeValue"), "点");
  EXPECT_EQ(TextOf("SkillEffect"), SkillInfo::GetSkillById(20)->Property.Explain);

  const auto def22 = SkillInfo::GetSkillById(22);
  // Changed after the list was built, so the details must read the definition when the entry is
  // tapped. The two needs are joined without a separator: Mp:20 gives 20点法力值 and Body gives 敌方尸体.
  def22->Property.Need = "Mp:20#Body";
  def22->Property.AreaType = AreaType::call_x2_1;
  TapSkillEntry("技能22");
  EXPECT_EQ(TextOf("NeedValue"), "20点法力值敌方尸体");
  EXPECT_EQ(TextOf("AreaTypeValue"), "-") << "a summon shape has no word, also after one that had";
  TapSkillEntry("技能67");
  EXPECT_EQ(TextOf("SkillKindValue"), "被动");
  EXPECT_EQ(TextOf("AreaTypeValue"), "-");
  TapSkillEntry("天赋0");
  EXPECT_EQ(TextOf("SkillKindValue"), "天赋");
  EXPECT_EQ(TextOf("NeedValue"), "无消耗");
  EXPECT_EQ(TextOf("SkillTargetValue"), "自己");
}

TEST_F(SkillTabTest, OnlyTheHerosOwnSkillsCanBeForgotten) {
  Tap("ForgetSkill");
  EXPECT_FALSE(Shown("ForgetSkillView")) << "nothing chosen, nothing asked";

  // The second 40 is the fate's copy.
  Object* list = engine->Find("SkillList")->GetComponent<ScrollView>()->content.get();
  // The list ends with own 40, the fate's 40, 22 and 21. The last index is ChildCount() - 1, so
  // ChildCount() - 3 is the fate's copy. The name check below cannot tell the two apart; the
  // position does.
  Object* fateCopy = list->Child(list->ChildCount() - 3);
  ASSERT_EQ(fateCopy->name(), "技能40");
  TapSkillEntry(fateCopy);
  Tap("ForgetSkill");
  EXPECT_TRUE(Shown("ForgetSkillView"));
  // The refusal comes after the question is confirmed, not when it is asked.
  Tap("ForgetSkillOk");
  EXPECT_EQ(Toasts().back(), "此技能无法遗忘");
  EXPECT_FALSE(Shown("ForgetSkillView"));
  EXPECT_EQ(hero->Skills->size(), 3u);

  TapSkillEntry("天赋0");
  Tap("ForgetSkill");
  Tap("ForgetSkillOk");
  EXPECT_EQ(Toasts().back(), "此技能无法遗忘");

  TapSkillEntry("技能40");  // the own one comes first
  Tap("ForgetSkill");
  EXPECT_EQ(TextOf("ForgetSkillQuestion"), "确定要遗忘「" + Name(40) + "」吗？");
  Tap("ForgetSkillNo");
  EXPECT_FALSE(Shown("ForgetSkillView"));
  EXPECT_EQ(hero->Skills->size(), 3u);

  // Declining left the skill chosen, so the question can be asked again without another tap on the
  // entry.
  Tap("ForgetSkill");
  Tap("ForgetSkillOk");
  EXPECT_EQ(Toasts().back(), "遗忘成功");
  ASSERT_EQ(hero->Skills->size(), 2u);
  // Compared by pointer: the hero's own 20 is untouched, and 67 moves up from index 2 to 1.
  EXPECT_EQ(hero->Skills->at(0), own20);
  EXPECT_EQ(hero->Skills->at(1)->Id, 67);
  const auto names = EntryNames("SkillList");
  EXPECT_EQ(std::count(names.begin(), names.end(), "技能40"), 1) << "the fate's copy stays";
  // The choice is cleared along with the record, so the details do not go on showing a forgotten
  // skill.
  EXPECT_FALSE(Role().SkillPanel->CurrSkill);
  EXPECT_TRUE(Shown("Skills"));
  EXPECT_EQ(TextOf("SkillTitle"), "");
}

}  // namespace
}  // namespace xh::testing_ui
