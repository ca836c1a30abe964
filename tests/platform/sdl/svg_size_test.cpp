#include "platform/sdl/svg_size.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace xh::sdl {
namespace {

struct SvgCase {
  const char* name;
  std::string text;
  std::optional<Vec2> size;
};

class SvgSizeTest : public testing::TestWithParam<SvgCase> {};

TEST_P(SvgSizeTest, ReadsTheRootElement) {
  const auto& c = GetParam();
  const auto got = SvgNaturalSize(c.text);
  ASSERT_EQ(got.has_value(), c.size.has_value());
  if (got) {
    EXPECT_NEAR(got->x, c.size->x, 1e-3);
    EXPECT_NEAR(got->y, c.size->y, 1e-3);
  }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, SvgSizeTest,
    testing::Values(
        SvgCase{"WidthAndHeight", R"(<svg xmlns="http://www.w3.org/2000/svg" width="1920" height="1080">)",
                Vec2{1920, 1080}},
        SvgCase{"ViewBoxOnly", R"(<svg viewBox="0 0 64 32"><rect/></svg>)", Vec2{64, 32}},
        SvgCase{"ViewBoxWithCommasAndOffsets", "<svg viewBox='-10,-10, 20.5,40'>", Vec2{20.5f, 40}},
        SvgCase{"SizeWinsOverViewBox", R"(<svg width="100px" height="50" viewBox="0 0 10 5">)", Vec2{100, 50}},
        SvgCase{"PercentFallsBackToViewBox", R"(<svg width="100%" height="100%" viewBox="0 0 30 20">)", Vec2{30, 20}},
        SvgCase{"WidthAloneKeepsViewBoxShape", R"(<svg width="60" viewBox="0 0 30 20">)", Vec2{60, 40}},
        SvgCase{"HeightAloneKeepsViewBoxShape", R"(<svg height="10" viewBox="0 0 30 20">)", Vec2{15, 10}},
        SvgCase{"AbsoluteUnits", R"(<svg width="1in" height="72pt">)", Vec2{96, 96}},
        SvgCase{"PrologueCommentAndDoctype",
                "<?xml version=\"1.0\"?>\n<!-- width=\"1\" -->\n<!DOCTYPE svg>\n<svg\n  width = '8'\n  height='4'>",
                Vec2{8, 4}},
        SvgCase{"QuotedAngleBracketDoesNotEndTheTag", R"(<svg data-x="a>b" width="3" height="2">)", Vec2{3, 2}},
        SvgCase{"PrefixedRoot", R"(<svg:svg width="5" height="6">)", Vec2{5, 6}},
        SvgCase{"NamesMustMatchWholly", R"(<svg stroke-width="9" viewBox="0 0 7 7">)", Vec2{7, 7}},
        SvgCase{"NoSize", "<svg><circle r='4'/></svg>", Vec2{}},
        SvgCase{"NotAnSvg", R"(<html width="10" height="10">)", std::nullopt},
        SvgCase{"Binary", std::string("\x89PNG\r\n\x1a\n\0\0", 10), std::nullopt},
        SvgCase{"TagCutShort", R"(<svg width="10" height="10)", std::nullopt},
        SvgCase{"DegenerateViewBox", R"(<svg viewBox="0 0 0 10">)", Vec2{}}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace xh::sdl
