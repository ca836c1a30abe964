/*
 * Checks that XmlDocument reports where bad text goes wrong and can tell the line of a node it
 * holds.
 */
#include "platform/io/xml.h"

#include <gtest/gtest.h>

#include "platform/io/errors.h"

namespace xh {
namespace {

TEST(Xml, MalformedTextNamesTheSourceAndLine) {
  // Parse errors can give a column too: in the fourth case column 8 is the unquoted 1 after b=. A
  // second outermost element is reported with a line alone.
  const struct {
    const char* text;
    const char* place;
  } cases[] = {
      {"", "menu.xml: line 1, column 1: "},
      {"<screen>\n  <button id=\"ok\">\n</screen>", "menu.xml: line 3, "},
      {"<screen>\r\n  <label text=\"薪火\"/>\r\n  <label text=\"x/>\r\n</screen>\r\n", "menu.xml: line 3, "},
      {"<screen>\n\n\n  <a b=1/>\n</screen>", "menu.xml: line 4, column 8: "},
      {"<screen/>\n<second/>", "menu.xml, line 2: a second outermost element <second>"},
  };
  for (const auto& c : cases) {
    try {
      XmlDocument document(c.text, "menu.xml");
      ADD_FAILURE() << "no error for " << c.text;
    } catch (const IoError& error) {
      EXPECT_NE(std::string(error.what()).find(c.place), std::string::npos) << c.text << "\n  gave: " << error.what();
    }
  }
}

TEST(Xml, NodesKnowTheirLines) {
  const XmlDocument document(
      "<?xml version=\"1.0\"?>\r\n<screen name=\"主菜单\">\r\n  <!-- 标题 -->\r\n  <label text=\"薪火录\"/>\r\n\r\n"
      "  <panel>\n    <button id=\"start\"/>\n  </panel>\n</screen>\n",
      "menu.xml");
  const pugi::xml_node screen = document.Root();
  ASSERT_STREQ(screen.name(), "screen");
  EXPECT_EQ(document.LineOf(screen), 2);
  EXPECT_EQ(document.LineOf(screen.child("label")), 4);
  EXPECT_EQ(document.LineOf(screen.child("panel").child("button")), 7);
  EXPECT_EQ(document.Where(screen.child("panel")), "menu.xml, line 6");
  EXPECT_STREQ(screen.child("label").attribute("text").value(), "薪火录");

  const XmlDocument other("<x>\n<y/></x>", "other.xml");
  EXPECT_EQ(document.LineOf(other.Root().child("y")), 0);  // Not a node of this document.
  EXPECT_EQ(document.LineOf(pugi::xml_node()), 0);
  EXPECT_EQ(document.Where(pugi::xml_node()), "menu.xml");
}

}  // namespace
}  // namespace xh
