/*
 * Checks the two panels that list people, relatives and marked people, against a small cast
 * rebuilt for each test. The constructor extends the inherited people registry, fills the relation
 * registry and then loads a screen holding both panels. Tests call Display on a panel, run a
 * frame, read the labels back and tap entries, then compare text fields and the shown state of
 * named objects. The registries outlive a test, so the relations are cleared again in TearDown.
 */
#include <string>
#include <vector>

#include "core/registries/people.h"
#include "platform/widgets/scroll_view.h"
#include "story/people/relative_panel.h"
#include "story/people/sign_npc_panel.h"
#include "story/scene/scene_fixture.h"

namespace xh::testing_scene {
namespace {

constexpr const char* kInfoScreen = R"L(<screen>
  <include file="panels/marked_people.xml"/>
  <include file="panels/relative_panel.xml"/>
  <include file="parts/feedback.xml"/>
</screen>)L";

/// The scene world's people with a few more: 赵青 (2, in the team, 23) has a mother 沈月华 (3), a daughter
/// 柳莺 (5), a brother of the same age 韩松 (4), an older sister 苏婉 (6, dead), a husband 周远 (7, dead), a friend
/// in the player character (1), an enemy who is in no registry (99) and a plain acquaintance 钱多 (8).
class InfoTest : public SceneTest {
 protected:
  InfoTest() {
    auto list = std::make_shared<NpcInfoList>();
    // Starts from the five people the base constructor registered, so the three added below join
    // them instead of replacing them at Init.
    list->NpcInfos = NpcInfoListMg::GetAllNpcsIncludeDie();
    const auto add = [&](int id, const char* xing, const char* ming, int sex, int age, bool dead) {
      auto npc = std::make_shared<NpcInfo>();
      npc->Id = id;
      npc->Xing = xing;
      npc->Ming = ming;
      npc->Sex = sex;
      npc->Age = age;
      npc->MaxAge = 80;
      npc->Die = dead;
      npc->sceneId = 1;
      npc->scenePotId = 3;
      npc->Faces = std::vector<int>(10, 0);
      list->NpcInfos.push_back(npc);
    };
    add(6, "苏", "婉", 1, 30, true);
    add(7, "周", "远", 0, 25, true);
    add(8, "钱", "多", 0, 40, false);
    NpcInfoListMg::Init(list);
    // Sex 1 is what makes 沈月华 the 母 of the list and shows as 女; people left at the default read as
    // 男.
    NpcInfoListMg::GetNpcInfo(3)->Sex = 1;
    NpcInfoListMg::GetNpcInfo(3)->Age = 45;
    NpcInfoListMg::GetNpcInfo(5)->Sex = 1;
    NpcInfoListMg::GetNpcInfo(5)->Age = 18;

    auto relations = std::make_shared<NpcRelativeList>();
    const auto relate = [&](int a, int b, RelationKind kind) {
      auto r = std::make_shared<NpcRelative>();
      r->npcAId = a;
      r->npcBId = b;
      r->relation = kind;
      relations->NpcRelatives.push_back(r);
    };
    // For parent, A is the parent of B: (3, 2) gives 赵青 a mother, (2, 5) makes 赵青 the parent. 赵青
    // stands now as A, now as B, so a lookup has to work from either end.
    relate(3, 2, RelationKind::parent);
    relate(2, 5, RelationKind::parent);
    relate(4, 2, RelationKind::peer);
    relate(2, 6, RelationKind::peer);
    relate(7, 2, RelationKind::couple);
    relate(2, 1, RelationKind::friend_);
    relate(2, 99, RelationKind::enemy);
    relate(8, 2, RelationKind::none);
    NpcRelativeNet::Init(relations);

    // The builder ignores the name it is handed, so loading "Info" yields kInfoScreen. It has to
    // be set before the load.
    engine->SetScreenBuilder([](std::string_view) { return Layouts::BuildText(kInfoScreen, "layouts/screens/T.xml"); });
    engine->LoadScreenNow("Info");
    Frame();
  }
  void TearDown() override {
    SceneTest::TearDown();
    // The base teardown resets the people but not the relations; left in place, they would carry
    // over into the next test of the process.
    NpcRelativeNet::Init(nullptr);
  }

  RelativePanel& Relatives() { return *RelativePanel::Instance; }
  SignNpcPanel& Marks() { return *SignNpcPanel::Instance; }
  // Takes each entry's text from its first child, colour tags included. Entries marked destroyed
  // are skipped, as they can still be among the children.
  static std::vector<std::string> Labels(Object& list) {
    std::vector<std::string> out;
    for (const auto& entry : ListEntries(list).children())
      if (!entry->Destroyed()) out.push_back(entry->Child(0)->GetComponent<Text>()->text());
    return out;
  }
  // Finds an entry by its object name, which is the person's id. The frame after scrolling lets
  // the entry settle before the tap. A failed ASSERT_NE leaves only this helper; the calling test
  // carries on.
  void TapEntry(Object& list, int id) {
    engine->Arrange();
    Object* entry = ListEntries(list).FindDeep(std::to_string(id));
    ASSERT_NE(entry, nullptr) << id << " is not listed";
    // Scrolled into view first, as a player would.
    if (auto* view = list.GetComponent<ScrollView>()) view->ScrollIntoView(*entry);
    Frame();
    TapObject(*entry);
  }
  std::string Shows(Handle<Text>& text) { return text->text(); }
};

TEST_F(InfoTest, TheFourListsNameKinAndMarkTheDead) {
  // Kin are expected in the order their relations were added: 3, 5, 4, 6. 韩松 is 23 like 赵青 and so
  // 弟, 苏婉 is 30 and so 姐.
  Relatives().Display(*NpcInfoListMg::GetNpcInfo(2));
  Frame();
  EXPECT_TRUE(Shown("RelativeView"));
  // Children are not told apart by sex; a sibling of the same age counts as the younger.
  EXPECT_EQ(Labels(*Relatives().Relat_Content),
            (std::vector<std::string>{"<color=white>母:沈月华</color>", "<color=white>子:柳莺</color>",
                                      "<color=white>弟:韩松</color>", "<color=black>卒.姐:苏婉</color>"}));
  EXPECT_EQ(Labels(*Relatives().Couple_Content), (std::vector<std::string>{"<color=black>卒.周远</color>"}));
  EXPECT_EQ(Labels(*Relatives().Friend_Content), (std::vector<std::string>{"<color=white>李玄</color>"}));
  EXPECT_TRUE(Labels(*Relatives().Hate_Content).empty()) << "an enemy in no registry is left out";
  EXPECT_FALSE(Relatives().FaceSet->object().shown()) << "no one is picked yet";
  EXPECT_FALSE(Shown("Lines")) << "no labels stand without their facts";
  EXPECT_TRUE(Shown("RelativeHint"));

  // From the daughter's side the same record names her parent.
  Relatives().Display(*NpcInfoListMg::GetNpcInfo(5));
  Frame();
  EXPECT_EQ(Labels(*Relatives().Relat_Content), (std::vector<std::string>{"<color=white>父:赵青</color>"}));
  EXPECT_TRUE(Labels(*Relatives().Couple_Content).empty()) << "the lists are built anew";
  EXPECT_EQ(Errors(), 0);
}

TEST_F(InfoTest, ATappedEntryShowsThePersonAndWhereTheyStand) {
  // Raised by hand so that the close button can be seen to lower it.
  GlobalData::IsViewNpcHeroPanel = true;
  Relatives().Display(*NpcInfoListMg::GetNpcInfo(2));
  Frame();
  const struct {
    Handle<Object>& list;
    int id;
    const char *name, *sex, *age, *place;
  } cases[] = {
      {Relatives().Friend_Content, 1, "李玄", "男", "23", "队伍中"},
      {Relatives().Relat_Content, 3, "沈月华", "女", "45", "杏林-渡口12"},
      {Relatives().Relat_Content, 6, "苏婉", "女", "30", "杏林-茶楼"},
  };
  // 李玄 is in the team, so 队伍中 stands in for a place. The others read scene, dash, point: scene 1,
  // point 1 gives 杏林-渡口12, digits kept. 苏婉 is dead and still has a place, point 3.
  for (const auto& c : cases) {
    TapEntry(*c.list, c.id);
    EXPECT_EQ(Shows(Relatives().Name), c.name);
    EXPECT_EQ(Shows(Relatives().Sex), c.sex);
    EXPECT_EQ(Shows(Relatives().Age), c.age);
    EXPECT_EQ(Shows(Relatives().Pot), c.place) << c.name;
    EXPECT_EQ(Shows(Relatives().Fate), "剑宗");
    EXPECT_EQ(Shows(Relatives().Character), "中庸");
    EXPECT_TRUE(Relatives().FaceSet->object().shown());
    EXPECT_TRUE(Shown("Lines"));
    EXPECT_FALSE(Shown("RelativeHint"));
  }
  // A point that the scene lacks leaves the place after the dash empty.
  NpcInfoListMg::GetNpcInfo(4)->scenePotId = 42;
  TapEntry(*Relatives().Relat_Content, 4);
  EXPECT_EQ(Shows(Relatives().Pot), "杏林-");

  Tap("RelativeClose");
  EXPECT_FALSE(Shown("RelativeView"));
  EXPECT_FALSE(GlobalData::IsViewNpcHeroPanel);
  EXPECT_EQ(Errors(), 0);
}

TEST_F(InfoTest, MarksComeOffAndGoBackWithoutALimitAndTheListFollowsOnTheNextShowing) {
  GlobalData::Data.SignNpcs = {3, 99, 7};
  Marks().Display();
  Frame();
  EXPECT_EQ(Labels(*Marks().Npc_Content),
            (std::vector<std::string>{"<color=white>沈月华</color>", "<color=black>卒.周远</color>"}))
      << "a mark on someone in no registry shows nothing";
  EXPECT_FALSE(Shown("Unmark"));
  EXPECT_FALSE(Shown("Remark"));
  EXPECT_FALSE(Shown("MarkedLines"));

  TapEntry(*Marks().Npc_Content, 3);
  EXPECT_EQ(Shows(Marks().Name), "沈月华");
  EXPECT_TRUE(Shown("MarkedLines"));
  EXPECT_FALSE(Shown("MarkedHint"));
  EXPECT_TRUE(Shown("Unmark"));
  EXPECT_FALSE(Shown("Remark"));

  Tap("Unmark");
  EXPECT_TRUE(Toasted("取消标记成功！"));
  EXPECT_EQ(GlobalData::Data.SignNpcs, (std::vector<int>{99, 7}));
  EXPECT_TRUE(Shown("Remark"));
  EXPECT_FALSE(Shown("Unmark"));
  EXPECT_EQ(Labels(*Marks().Npc_Content).size(), 2u) << "the entry stays until the list is built again";

  // The person panel's limit is full, yet the button here puts the mark back.
  for (int id = 100; id < 100 + GlobalData::MaxSignNpcNum; ++id) GlobalData::Data.SignNpcs.push_back(id);
  // The filler ids from 100 up are in no registry, so they use up the limit without adding labels.
  Tap("Remark");
  EXPECT_TRUE(Toasted("标记成功！"));
  // The mark returns at the end, not to its old first place.
  EXPECT_EQ(GlobalData::Data.SignNpcs.back(), 3);
  EXPECT_TRUE(Shown("Unmark"));

  Tap("Unmark");
  // Display drops the selection as well as rebuilding the list, so the details empty and the hint
  // returns. Of the ids still marked, only 7 is registered.
  Marks().Display();
  Frame();
  EXPECT_EQ(Labels(*Marks().Npc_Content), (std::vector<std::string>{"<color=black>卒.周远</color>"}));
  EXPECT_EQ(Marks().CurrNpc, nullptr);
  EXPECT_EQ(Shows(Marks().Name), "");
  EXPECT_FALSE(Marks().FaceSet->object().shown());
  EXPECT_FALSE(Shown("MarkedLines"));
  EXPECT_TRUE(Shown("MarkedHint"));
  EXPECT_EQ(Errors(), 0);
}

}  // namespace
}  // namespace xh::testing_scene
