/*
 * Builds object trees from layout XML given as strings and checks the objects, bindings, styles,
 * templates and clips that result, and the error text for faulty XML. Three small components are
 * registered by name, and their Describe functions supply the names that attributes and bind refer
 * to. The LayoutTest fixture writes a theme and some include files to a temporary folder and
 * points Layouts at it; the last two tests point it at the game's own layouts. That folder and the
 * theme are static state shared by the tests, so each test sets the folder before it builds and
 * clears the theme when done.
 */
#include "platform/widgets/layout.h"

#include <gtest/gtest.h>

#include <fstream>

#include "geometry_print.h"
#include "platform/io/temp_folder.h"
#include "platform/scene/animation.h"
#include "platform/scene/type_info.h"
#include "platform/widgets/button.h"
#include "platform/widgets/containers.h"
#include "platform/widgets/image.h"
#include "platform/widgets/modal.h"
#include "platform/widgets/text.h"
#include "platform/widgets/theme.h"

namespace xh {
namespace {

/// A panel's controller as the game's panels are written: parts bound by name, a value, operations.
struct TestPanel : Component {
  // A bind="Panel" in the XML fills this with the object that carries it. The object can be the
  // one that holds the component itself, as in the dialog below.
  Handle<Object> Panel;
  Handle<Text> Title;
  // A list takes one entry for each element bound to it, whereas binding a plain field such as
  // Title twice is a fault.
  std::vector<Handle<Button>> Buttons;
  // Declared optional, so a layout that leaves it unbound still builds; Panel and Title left
  // unbound are reported.
  Handle<Object> Extra;
  // shown_panel starts at -1 so that a call of ShowPanel can be told from no call. speed is filled
  // from the XML attribute Speed.
  int speed = 0, shown_panel = -1, cancels = 0;
  void Cancel() { ++cancels; }
  void ShowPanel(int i) { shown_panel = i; }
  // The strings here, not the C++ member names, are what the XML is matched against: speed is
  // reached as "Speed". The kind of entry decides what a name accepts, so an operation can be
  // bound only to a button.
  static void Describe(TypeBuilder<TestPanel>& t) {
    t.Ref("Panel", &TestPanel::Panel);
    t.Ref("Title", &TestPanel::Title);
    t.List("Buttons", &TestPanel::Buttons, true);
    t.OptionalRef("Extra", &TestPanel::Extra);
    t.Value("Speed", &TestPanel::speed);
    t.Op("Cancel", &TestPanel::Cancel);
    t.Op("ShowPanel", &TestPanel::ShowPanel);
  }
};

/// A list that copies a cell template into its box.
struct TestList : Component {
  Handle<Object> Box;
  // Filled by a template element bound to this name. It holds the description of a cell, and each
  // Instantiate makes a new object from it.
  Template Cell;
  static void Describe(TypeBuilder<TestList>& t) {
    t.Ref("Box", &TestList::Box);
    t.Tmpl("Cell", &TestList::Cell);
  }
};

// The component that sits on the cell itself. Its Label is bound within the template, so every
// copy finds its own text.
struct TestCell : Component {
  Handle<Text> Label;
  static void Describe(TypeBuilder<TestCell>& t) { t.Ref("Label", &TestCell::Label); }
};

void Write(const std::filesystem::path& p, const std::string& text) {
  // An output stream creates a file but not its folders, so those are made first.
  std::filesystem::create_directories(p.parent_path());
  // The stream is a temporary that closes at the end of this statement, so the text is on file
  // before Layouts reads it.
  std::ofstream(p) << text;
}

// Gives each test its own folder of layouts with a small theme, one good include and two faulty
// ones.
class LayoutTest : public ::testing::Test {
 protected:
  // Runs once for the whole suite, as the registry is static and outlives the single tests.
  static void SetUpTestSuite() {
    TypeRegistry::Register<TestPanel>("TestPanel");
    TypeRegistry::Register<TestList>("TestList");
    TypeRegistry::Register<TestCell>("TestCell");
  }
  LayoutTest() {
    Write(layouts / "theme.xml", R"L(<theme>
  <color name="gold" value="#d9b36c"/>
  <style name="text" size="30"/>
  <style name="heading" size="44" color="gold"/>
  <style name="dialog" w="800" h="600"/>
  <style name="button" w="280" h="96"/>
  <style name="wide" w="1000" colr="red"/>
</theme>)L");
    // The file binds to Buttons and ShowPanel but holds no component of its own; the names are
    // looked up in the component around the include.
    Write(layouts / "panels" / "parts.xml", R"L(<column name="Buttons" gap="10" padding="20" w="300" h="500">
  <button name="A" w="200" h="88" bind="Buttons">甲</button>
  <button name="B" w="240" h="88" bind="ShowPanel(5)">乙</button>
</column>)L");
    Write(layouts / "panels" / "bad.xml", "<object>\n  <text colr=\"red\"/>\n</object>");
    Write(layouts / "panels" / "loop.xml", "<object>\n  <include file=\"panels/loop.xml\"/>\n</object>");
    Layouts::SetFolder(layouts);
  }
  // The theme is kept in static state, so it is dropped here; otherwise the next test could see
  // this one's styles.
  ~LayoutTest() override { Theme::Clear(); }

  // Must stay above layouts: members are initialised in the order of their declaration, and
  // layouts is made from this one.
  testing::TempFolder temp;
  std::filesystem::path layouts = temp / "layouts";
};

// No engine or frame is involved: the tree is built, measured and clicked directly. All rectangles
// are in screen layout units of 1920 x 1080, counted from the lower left.
TEST_F(LayoutTest, BuildsTheTreeWithIncludesStylesContainersAndBindings) {
  auto root = Layouts::BuildText(R"L(<screen>
  <panel name="Dialog" component="TestPanel" Speed="7" bind="Panel" style="dialog" modal="true">
    <text name="Title" style="heading" anchor="top" y="-20" w="600" h="60" bind="Title">标题</text>
    <include file="panels/parts.xml" name="List" anchor="top-left" x="40" y="-100"/>
    <button name="Wide" anchor="stretch-bottom" label="宽"/>
  </panel>
</screen>)L",
                                 "layouts/screens/Main.xml");
  // modal="true" puts an extra object between the screen and the dialog, named after the dialog
  // with "Blocker" added, so the dialog is found one level deeper than it is written.
  Object* blocker = root->Find("DialogBlocker");
  ASSERT_NE(blocker, nullptr) << "a modal dialog sits on its backdrop";
  Object* dialog = blocker->Find("Dialog");
  ASSERT_NE(dialog, nullptr);
  // x is (1920 - 800) / 2 = 560 and y is (1080 - 600) / 2 = 240, which puts the dialog's top edge
  // at 840 for the positions below.
  EXPECT_EQ(dialog->WorldRect(), (Rect{560, 240, 800, 600})) << "the dialog style's size, centred";

  auto* panel = dialog->GetComponent<TestPanel>();
  ASSERT_NE(panel, nullptr);
  EXPECT_EQ(panel->speed, 7);
  EXPECT_EQ(panel->Panel.get(), dialog);
  ASSERT_TRUE(panel->Title);
  EXPECT_EQ(panel->Title->text(), "标题");
  EXPECT_EQ(panel->Title->font_size, 44) << "the named style wins over the element's default style";
  EXPECT_EQ(panel->Title->color, Color::Hex(0xd9b36c));
  // From the top edge: 840 - 20 - 60 = 760. Across, the text is centred in the dialog: 560 + (800
  // - 600) / 2 = 660.
  EXPECT_EQ(panel->Title->object().WorldRect(), (Rect{660, 760, 600, 60})) << "anchored to the top, 20 below it";

  Object* list = dialog->Find("List");
  ASSERT_NE(list, nullptr) << "the include's name replaces the included root's";
  ASSERT_NE(list->GetComponent<Container>(), nullptr);
  // Called by hand because no frame runs here; the children's places are checked right after it.
  list->GetComponent<Container>()->Arrange();
  // The offsets count from the dialog's top-left corner (560, 840): x is 560 + 40 = 600, and y is
  // 840 - 100 - 500 = 240.
  EXPECT_EQ(list->WorldRect(), (Rect{600, 240, 300, 500}));
  Object* a = list->Find("A");
  Object* b = list->Find("B");
  // The column's top is 740; less 20 of padding and 88 of height, A stands at 632. B comes after
  // the gap of 10: 632 - 10 - 88 = 534. The column's middle is x = 750, so A starts at 750 - 100
  // and B at 750 - 120.
  EXPECT_EQ(a->WorldRect(), (Rect{650, 632, 200, 88})) << "first child at the top, centred across";
  EXPECT_EQ(b->WorldRect(), (Rect{630, 534, 240, 88}));
  ASSERT_EQ(panel->Buttons.size(), 1u) << "an included part binds to the component of the including file";
  EXPECT_EQ(&panel->Buttons[0]->object(), a);
  ASSERT_NE(a->Find("Label"), nullptr);
  EXPECT_EQ(a->Find("Label")->GetComponent<Text>()->text(), "甲");

  // Binding to an operation leaves an OpBinding on the button, which can name its target as text,
  // and also hooks up the click. Both are checked, as the name alone does not show that the call
  // arrives.
  auto* op = b->GetComponent<OpBinding>();
  ASSERT_NE(op, nullptr);
  EXPECT_EQ(op->Target(), "TestPanel.ShowPanel(5)");
  b->GetComponent<Button>()->onClick();
  EXPECT_EQ(panel->shown_panel, 5);

  EXPECT_EQ(dialog->Find("Wide")->WorldRect(), (Rect{560, 240, 800, 96}))
      << "stretched across by its own anchor, the style's width gives way and its height stays";

  auto* back = blocker->GetComponent<ModalBlocker>();
  // The point (5, 5) is far outside the dialog, which begins at (560, 240), so only a backdrop as
  // large as the screen can take it.
  EXPECT_TRUE(back->HitTest({5, 5})) << "the backdrop takes the pointer all over the screen";
  dialog->SetShown(false);
  EXPECT_FALSE(back->HitTest({5, 5})) << "hiding the dialog lets go of the screen";
}

TEST_F(LayoutTest, FaultsNameTheFileTheLineAndTheName) {
  // Every string in expected must occur somewhere in the message, in no set order. Line numbers
  // follow from the \n in the XML, the first line being 1.
  struct Case {
    const char* what;
    const char* xml;
    std::vector<std::string> expected;
  };
  // The error names the file that holds the fault, which need not be the one being built: a bad
  // style points into theme.xml and a bad include into bad.xml. A field bound twice names both
  // places. The path panels/../../theme.xml climbs out of panels and then out of the layouts
  // folder, so it is refused like an absolute path.
  const Case cases[] = {
      {"unknown attribute", "<screen>\n  <object/>\n  <text colr=\"red\"/>\n</screen>", {"T.xml:3:", "colr"}},
      {"unknown element", "<screen>\n  <buton/>\n</screen>", {"T.xml:2:", "buton"}},
      {"malformed", "<screen>\n  <object>\n</screen>", {"T.xml", "line 3"}},
      {"bad number", "<screen>\n\n  <object w=\"wide\"/>\n</screen>", {"T.xml:3:", "wide"}},
      {"a word that is not one of its choices",
       "<screen>\n  <row cross=\"middle\"/>\n</screen>",
       {"T.xml:2:", "cross 应为 start、center 或 end，而不是“middle”"}},
      {"unknown bind name",
       "<object component=\"TestPanel\" bind=\"Panel\">\n  <text bind=\"Title\"/>\n  <object "
       "bind=\"Nope\"/>\n</object>",
       {"T.xml:3:", "Nope"}},
      {"unbound fields",
       "<screen>\n  <object component=\"TestPanel\"/>\n</screen>",
       {"T.xml:2: TestPanel", "“Panel”", "“Title”"}},
      {"unknown component type",
       "<screen>\n  <object component=\"NoSuchType\"/>\n</screen>",
       {"T.xml:2:", "NoSuchType"}},
      {"operation on a non-button",
       "<object component=\"TestPanel\" bind=\"Panel\">\n  <text bind=\"Title\"/>\n  <text "
       "bind=\"Cancel\"/>\n</object>",
       {"T.xml:3:", "Cancel"}},
      {"operation without its number",
       "<object component=\"TestPanel\" bind=\"Panel\">\n  <text bind=\"Title\"/>\n  <button bind=\"ShowPanel\"/>\n"
       "</object>",
       {"T.xml:3:", "ShowPanel"}},
      {"missing component of a field",
       "<object component=\"TestPanel\" bind=\"Panel\">\n  <object name=\"Plain\" bind=\"Title\"/>\n</object>",
       {"T.xml:2:", "Title", "Plain"}},
      {"a field bound twice",
       "<object component=\"TestPanel\" bind=\"Panel\">\n  <text bind=\"Title\"/>\n  <text bind=\"Title\"/>\n</object>",
       {"T.xml:3:", "Title", "T.xml:2"}},
      {"unknown style", "<screen>\n  <text style=\"nostyle\"/>\n</screen>", {"T.xml:2:", "nostyle"}},
      {"bad attribute in a style",
       "<screen>\n  <object style=\"wide\"/>\n</screen>",
       {"layouts/theme.xml:7:", "wide", "colr"}},
      {"fault inside an include",
       "<screen>\n  <include file=\"panels/bad.xml\"/>\n</screen>",
       {"layouts/panels/bad.xml:2:", "colr"}},
      {"missing include",
       "<screen>\n  <include file=\"panels/none.xml\"/>\n</screen>",
       {"T.xml:2:", "panels/none.xml"}},
      {"include loop", "<screen>\n  <include file=\"panels/loop.xml\"/>\n</screen>", {"layouts/panels/loop.xml:2:"}},
      {"include from elsewhere on the disk",
       "<screen>\n  <include file=\"/etc/hostname\"/>\n</screen>",
       {"T.xml:2:", "/etc/hostname"}},
      {"include above the layouts folder",
       "<screen>\n  <include file=\"panels/../../theme.xml\"/>\n</screen>",
       {"T.xml:2:", "panels/../../theme.xml"}},
      {"fault inside a template",
       "<object component=\"TestList\">\n  <object bind=\"Box\"/>\n  <template bind=\"Cell\">\n"
       "    <text colr=\"red\"/>\n  </template>\n</object>",
       {"T.xml:4:", "colr"}},
      {"template for a plain field",
       "<object component=\"TestList\">\n  <object bind=\"Box\"/>\n  <template bind=\"Box\">\n    <text/>\n"
       "  </template>\n</object>",
       {"T.xml:3:", "Box"}},
      {"text where none is taken", "<screen>\n  <row>stray</row>\n</screen>", {"T.xml:2:", "row"}},
      {"clip without an animator", "<screen>\n  <clip name=\"A\"/>\n</screen>", {"T.xml:2:", "Animator"}},
      {"clip without a name",
       "<object component=\"Animator\">\n  <clip length=\"1\"/>\n</object>",
       {"T.xml:2:", "name"}},
      {"clip given twice",
       "<object component=\"Animator\">\n  <clip name=\"A\"/>\n  <clip name=\"A\"/>\n</object>",
       {"T.xml:3:", "A"}},
      {"unknown clip property",
       "<object component=\"Animator\">\n  <clip name=\"A\">\n    <track property=\"hue\" keys=\"0:0\"/>\n"
       "  </clip>\n</object>",
       {"T.xml:3:", "hue"}},
      {"key without its value",
       "<object component=\"Animator\">\n  <clip name=\"A\">\n    <track property=\"alpha\" keys=\"0:0 0.5\"/>\n"
       "  </clip>\n</object>",
       {"T.xml:3:", "0.5"}},
      {"something else in a clip",
       "<object component=\"Animator\">\n  <clip name=\"A\">\n    <text/>\n  </clip>\n</object>",
       {"T.xml:3:", "track"}},
  };
  for (const Case& c : cases) {
    try {
      Layouts::BuildText(c.xml, "layouts/screens/T.xml");
      // Reached only if nothing was thrown. The failure is recorded without leaving the test, so
      // the remaining cases still run.
      ADD_FAILURE() << c.what << ": built without an error";
    } catch (const LayoutError& e) {
      // The catch takes LayoutError alone; another type of exception would end the test and skip
      // the remaining cases.
      for (const std::string& part : c.expected)
        EXPECT_NE(std::string(e.what()).find(part), std::string::npos)
            << c.what << ": “" << part << "” missing from: " << e.what();
    }
  }
}

// The template holds a button with its own component and a text bound to it. Two copies are made,
// and each must be wired to its own text.
TEST_F(LayoutTest, ATemplateMakesIndependentCopiesBoundInsideThemselves) {
  auto root = Layouts::BuildText(R"L(<object component="TestList">
  <column name="Box" bind="Box"/>
  <template bind="Cell">
    <button name="Cell" component="TestCell" w="200" h="88">
      <text name="Name" bind="Label">空</text>
    </button>
  </template>
</object>)L",
                                 "layouts/T.xml");
  auto* list = root->GetComponent<TestList>();
  ASSERT_TRUE(list->Cell.valid());
  // The template takes its name from the element inside it, not from the field it is bound to,
  // though the two are the same word here.
  EXPECT_EQ(list->Cell.name(), "Cell");
  EXPECT_EQ(root->FindDeep("Cell"), nullptr) << "a template is not part of the tree";

  // The copy is added as a child of the object passed in and returned, so the box has two children
  // after these calls.
  Object* first = list->Cell.Instantiate(*list->Box);
  Object* second = list->Cell.Instantiate(*list->Box);
  ASSERT_NE(first, second);
  EXPECT_EQ(list->Box->ChildCount(), 2u);
  auto* c1 = first->GetComponent<TestCell>();
  auto* c2 = second->GetComponent<TestCell>();
  ASSERT_TRUE(c1 && c2 && c1->Label && c2->Label);
  // The bindings are resolved anew in each copy. Were the label shared, the change to the first
  // cell would show in the second as well.
  EXPECT_EQ(&c1->Label->object(), first->Find("Name"));
  EXPECT_EQ(&c2->Label->object(), second->Find("Name"));
  c1->Label->SetText("甲");
  EXPECT_EQ(c2->Label->text(), "空");
}

// Keys are written as time:value pairs, so "0:0 0.5:1" goes from 0 to 1 in half a second. A track
// with a child attribute names the child it moves.
TEST_F(LayoutTest, AnAnimatorTakesItsClipsFromTheLayout) {
  auto root = Layouts::BuildText(R"L(<object name="Mask" component="Animator">
  <object name="Veil"/>
  <clip name="Desalt" length="0.5"><track property="alpha" keys="0:0 0.5:1"/></clip>
  <clip name="Sway" loop="true">
    <track property="x" child="Veil" keys="0:0 1:40 2:0"/>
    <track property="scale" keys="0:1 0.5:1.2"/>
  </clip>
</object>)L",
                                 "layouts/T.xml");
  auto* animator = root->GetComponent<Animator>();
  ASSERT_NE(animator, nullptr);
  // An ASSERT, since the lines below index into the list and must not run on a shorter one.
  ASSERT_EQ(animator->clips.size(), 2u);
  const AnimationClip& desalt = animator->clips[0];
  EXPECT_EQ(desalt.name, "Desalt");
  EXPECT_FLOAT_EQ(desalt.length, 0.5f);
  EXPECT_FALSE(desalt.loop);
  ASSERT_EQ(desalt.tracks.size(), 1u);
  EXPECT_EQ(desalt.tracks[0].property, AnimatedProperty::Alpha);
  EXPECT_FLOAT_EQ(desalt.tracks[0].curve.Evaluate(0), 0);
  // 0.25 is halfway between the keys at 0 and 0.5, so the value is halfway between 0 and 1.
  EXPECT_FLOAT_EQ(desalt.tracks[0].curve.Evaluate(0.25f), 0.5f) << "eased between the keys";
  EXPECT_FLOAT_EQ(desalt.tracks[0].curve.Evaluate(0.5f), 1);

  const AnimationClip& sway = animator->clips[1];
  EXPECT_TRUE(sway.loop);
  // The last key over all tracks counts: x ends at 2 and scale already at 0.5, so the clip lasts
  // 2.
  EXPECT_FLOAT_EQ(sway.length, 2) << "without a length, a clip lasts until its last key";
  ASSERT_EQ(sway.tracks.size(), 2u);
  EXPECT_EQ(sway.tracks[0].child, "Veil");
  EXPECT_FLOAT_EQ(sway.tracks[0].curve.Evaluate(1), 40);
  EXPECT_EQ(sway.tracks[1].property, AnimatedProperty::Scale);
  // The one child is Veil; the two clip elements went into the Animator instead of the tree.
  EXPECT_EQ(root->ChildCount(), 1u) << "clips make no objects";
}

// Reads the real fade mask from the game's layouts, so a change to that file can fail here. There
// is no fixture, so the test sets the folder and clears the theme itself.
TEST(GameLayouts, TheMonthFadeMaskHasBothClips) {
  Layouts::SetFolder(XINHUO_LAYOUTS_DIR);
  auto root = Layouts::BuildText(R"L(<screen><include file="parts/fade_mask.xml"/></screen>)L", "layouts/T.xml");
  // The path is followed step by step from the screen: first OtherPanels, then UpdateMask in it.
  Object* mask = root->Find("OtherPanels/UpdateMask");
  ASSERT_NE(mask, nullptr);
  EXPECT_FALSE(mask->shown()) << "hidden until a month turns";
  auto* animator = mask->GetComponent<Animator>();
  ASSERT_NE(animator, nullptr);
  ASSERT_EQ(animator->clips.size(), 2u);
  EXPECT_EQ(animator->clips[0].name, "Desalt");
  EXPECT_EQ(animator->clips[1].name, "Desalt_r");
  // Each curve is read at the very end of its clip, where the first must have reached full alpha
  // and the second none. at(0) throws if a clip has no track, where plain indexing would be
  // undefined.
  EXPECT_FLOAT_EQ(animator->clips[0].tracks.at(0).curve.Evaluate(animator->clips[0].length), 1) << "dark at its end";
  EXPECT_FLOAT_EQ(animator->clips[1].tracks.at(0).curve.Evaluate(animator->clips[1].length), 0) << "clear again";
  Theme::Clear();
}

// Applies the game's real theme to a small dialog and holds it to least sizes and exact colours.
// The colours are written out again here, so changing one in the theme means changing it in this
// test too.
TEST(GameTheme, StylesKeepTheLookReadableAndTouchable) {
  // The destructor clears the theme on every way out of the test, also when BuildText throws.
  struct Reset {
    ~Reset() { Theme::Clear(); }
  } reset;
  Layouts::SetFolder(XINHUO_LAYOUTS_DIR);
  // The path is only the name that errors would carry; the XML itself is the string above it.
  auto root = Layouts::BuildText(R"L(<screen>
  <panel name="Dialog" style="dialog">
    <text name="Heading" style="heading">标题</text>
    <text name="Figure" style="figure">12</text>
    <text name="Quiet" style="quiet">说明</text>
    <text name="Title" style="title">薪火录</text>
    <text name="Plain">正文</text>
    <button name="Button">确定</button>
    <button name="Chosen" style="chosen">已选</button>
  </panel>
</screen>)L",
                                 "layouts/screens/Look.xml");
  // Plain has no style attribute, so it checks what a text gets by default, next to the four named
  // styles.
  for (const char* name : {"Heading", "Figure", "Quiet", "Title", "Plain"}) {
    const Text* t = root->FindDeep(name)->GetComponent<Text>();
    EXPECT_GE(t->font_size, 28) << name;
  }
  EXPECT_EQ(root->FindDeep("Heading")->GetComponent<Text>()->color, Color::Hex(0xd9b36c));
  EXPECT_EQ(root->FindDeep("Plain")->GetComponent<Text>()->color, Color::Hex(0xefe6d2));
  EXPECT_EQ(root->FindDeep("Quiet")->GetComponent<Text>()->color, Color::Hex(0xa9a69e));
  // Neither button gives a size, so both sides must come from the styles, and each must be at
  // least 88.
  for (const char* name : {"Button", "Chosen"}) {
    const Rect r = root->FindDeep(name)->WorldRect();
    EXPECT_GE(r.w, 88) << name;
    EXPECT_GE(r.h, 88) << name;
  }
  EXPECT_EQ(root->FindDeep("Button")->GetComponent<Image>()->color, Color::Hex(0x2b3442));
  EXPECT_EQ(root->FindDeep("Chosen")->GetComponent<Image>()->color, Color::Hex(0xa8402f));
  EXPECT_EQ(root->FindDeep("Dialog")->GetComponent<PanelFrame>()->fill, Color::Hex(0x1a202a));
}

}  // namespace
}  // namespace xh
