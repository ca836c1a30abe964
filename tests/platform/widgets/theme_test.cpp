// Colours by name and the styles store of the theme.
#include "platform/widgets/theme.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace xh {
namespace {

struct NameCase {
  const char* name;
  uint32_t rgb;
  float alpha;
};
void PrintTo(const NameCase& c, std::ostream* os) { *os << c.name; }

class ThemeNames : public ::testing::TestWithParam<NameCase> {};

// Find returns an empty optional for an unknown name, so its presence is asserted before it is
// read.
TEST_P(ThemeNames, ResolveToTheGamesColours) {
  const auto c = Theme::Find(GetParam().name);
  ASSERT_TRUE(c.has_value()) << GetParam().name;
  EXPECT_EQ(*c, Color::Hex(GetParam().rgb, GetParam().alpha)) << GetParam().name;
}

// Some names share a value, such as heading and ornament or quiet and grey, and white and black
// are not the pure colours. Hex digits may mix upper and lower case. Two further digits give the
// alpha: 80 is 128, so 128 / 255.
INSTANTIATE_TEST_SUITE_P(All, ThemeNames,
                         ::testing::Values(NameCase{"panel", 0x1a202a, 1}, NameCase{"button", 0x2b3442, 1},
                                           NameCase{"button_edge", 0x566173, 1}, NameCase{"chosen", 0xa8402f, 1},
                                           NameCase{"heading", 0xd9b36c, 1}, NameCase{"ornament", 0xd9b36c, 1},
                                           NameCase{"quiet", 0xa9a69e, 1}, NameCase{"text", 0xefe6d2, 1},
                                           NameCase{"white", 0xefe6d2, 1}, NameCase{"yellow", 0xf0cd6e, 1},
                                           NameCase{"red", 0xff8570, 1}, NameCase{"green", 0x86d6a0, 1},
                                           NameCase{"blue", 0x86b8ff, 1}, NameCase{"cyan", 0x7fe0e0, 1},
                                           NameCase{"grey", 0xa9a69e, 1}, NameCase{"black", 0x8d8f98, 1},
                                           NameCase{"#102030", 0x102030, 1}, NameCase{"#A0b0C0", 0xa0b0c0, 1},
                                           NameCase{"#10203080", 0x102030, 128 / 255.f}));

TEST(Theme, NamesThatAreNoColour) {
  // Names must match exactly, including case and with no spaces around them. After the # there
  // must be six or eight hex digits, so five, seven and nine are refused.
  for (const char* bad : {"", "Red", "purple", "#", "#12345", "#1234567", "#12345g", "#123456789", "red "})
    EXPECT_FALSE(Theme::Find(bad).has_value()) << bad;
}

TEST(Theme, GetNamesTheUnknownColourInItsError) {
  EXPECT_EQ(Theme::Get("red"), Color::Hex(0xff8570));
  // Caught by hand because the message is checked too: it has to contain the name that was not
  // found.
  try {
    Theme::Get("magenta");
    FAIL() << "no error";
  } catch (const std::exception& e) {
    EXPECT_NE(std::string(e.what()).find("magenta"), std::string::npos);
  }
}

// The theme's colours and styles are shared by the whole process. Clear both proves the reset and
// keeps the changed red from reaching tests that run later. It restores the built-in red but
// removes seal, which has no built-in value.
TEST(Theme, SetColoursAndStylesLastUntilClear) {
  Theme::Set("red", Color::Hex(0x112233));
  Theme::Set("seal", Color::Hex(0x993322));
  Theme::SetStyle("dialog", {{"padding", "24"}, {"gap", "16"}});
  EXPECT_EQ(Theme::Get("red"), Color::Hex(0x112233));
  EXPECT_EQ(Theme::Get("seal"), Color::Hex(0x993322));
  ASSERT_NE(Theme::Style("dialog"), nullptr);
  EXPECT_EQ(Theme::Style("dialog")->at("gap"), "16");
  EXPECT_EQ(Theme::Style("figure"), nullptr);
  Theme::Clear();
  EXPECT_EQ(Theme::Get("red"), Color::Hex(0xff8570));
  EXPECT_FALSE(Theme::Find("seal").has_value());
  EXPECT_EQ(Theme::Style("dialog"), nullptr);
}

}  // namespace
}  // namespace xh
