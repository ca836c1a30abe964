/*
 * Checks how a drawing's natural size is read from the text of its root element, and that a
 * drawing cut into horizontal bands still gives the same picture. The size cases share one
 * parameterised test. The band test has SDL_image rasterise the whole drawing and then each band,
 * and compares them row by row.
 */
#include "platform/sdl/svg_size.h"

#include <SDL2/SDL_image.h>
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace xh::sdl {
namespace {

struct SvgCase {
  // Becomes part of the test's name, so it must be unique and made of letters and digits.
  const char* name;
  std::string text;
  // Empty when the text has no readable svg root; a default Vec2 when the root is there but gives
  // no usable size.
  std::optional<Vec2> size;
};

class SvgSizeTest : public testing::TestWithParam<SvgCase> {};

TEST_P(SvgSizeTest, ReadsTheRootElement) {
  const auto& c = GetParam();
  const auto got = SvgNaturalSize(c.text);
  // Must hold before the comparison below, which reads c.size whenever got has a value.
  ASSERT_EQ(got.has_value(), c.size.has_value());
  if (got) {
    EXPECT_NEAR(got->x, c.size->x, 1e-3);
    EXPECT_NEAR(got->y, c.size->y, 1e-3);
  }
}

// A width of 60 with a 30 x 20 view box gives a height of 60 * 20 / 30 = 40. Units count 96 to the
// inch, so 1in and 72pt both come to 96. The binary text passes its length because a C string
// would end at its first zero byte.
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

// The bands of a drawing, rasterised apart at the whole's scale and stacked, give the whole picture: a drawing with a
// view box that does not start at 0, a gradient in user space and shapes across the cuts.
TEST(SvgBand, StackedBandsAreTheWholePicture) {
  const std::string svg =
      R"x(<svg xmlns="http://www.w3.org/2000/svg" width="240" height="120" viewBox="-20 10 480 240" )x"
      R"x(preserveAspectRatio="xMidYMid"><defs><linearGradient id="g" gradientUnits="userSpaceOnUse" x1="0" y1="10" )x"
      R"x(x2="0" y2="250"><stop offset="0" stop-color="#102030"/><stop offset="1" stop-color="#c0a080"/>)x"
      R"x(</linearGradient></defs><rect x="-20" y="10" width="480" height="240" fill="url(#g)"/>)x"
      R"x(<circle cx="200" cy="130" r="90" fill="#e0c070" fill-opacity="0.6"/>)x"
      R"x(<path d="M-20 200 L100 60 L260 220 L460 90 L460 250 L-20 250 Z" fill="#203040"/></svg>)x";
  // The stream reads the text in place, so the text must outlive the call. A height of 0 lets
  // SDL_image work it out from the width. The loader leaves the stream open, so it is closed here;
  // the caller frees the surface.
  const auto raster = [](const std::string& text, int w) {
    SDL_RWops* rw = SDL_RWFromConstMem(text.data(), static_cast<int>(text.size()));
    SDL_Surface* s = IMG_LoadSizedSVG_RW(rw, w, 0);
    SDL_RWclose(rw);
    return s;
  };
  const float scale = 2;  // 480 x 240 pixels
  SDL_Surface* whole = raster(svg, 480);
  ASSERT_NE(whole, nullptr);
  ASSERT_EQ(whole->h, 240);
  // Rows 37 and 173 are odd, so at scale 2 those cuts fall on half units, 18.5 and 86.5.
  const std::vector<int> rows = {0, 37, 120, 173, 240};
  for (size_t b = 0; b + 1 < rows.size(); ++b) {
    SCOPED_TRACE("band from row " + std::to_string(rows[b]));
    // Bands are given in the drawing's own units: rows 37 to 120 start at 18.5 and are 41.5 high.
    const auto text = SvgBand(svg, float(rows[b]) / scale, float(rows[b + 1] - rows[b]) / scale);
    ASSERT_TRUE(text.has_value());
    SDL_Surface* band = raster(*text, 480);
    ASSERT_NE(band, nullptr);
    ASSERT_EQ(band->w, 480);
    ASSERT_GE(band->h, rows[b + 1] - rows[b]);
    // Counts colour bytes, not pixels. The first band has 37 rows, so fewer than 37 * 480 * 4 /
    // 100 = 710 may differ.
    int differing = 0;
    for (int y = 0; y < rows[b + 1] - rows[b]; ++y)
      for (int x = 0; x < 480; ++x) {
        // Rows are stepped by pitch because a surface may pad them.
        const auto* a = static_cast<const Uint8*>(whole->pixels) + (rows[b] + y) * whole->pitch + x * 4;
        const auto* c = static_cast<const Uint8*>(band->pixels) + y * band->pitch + x * 4;
        for (int k = 0; k < 4; ++k) differing += std::abs(int(a[k]) - int(c[k])) > 2;
      }
    // The rasteriser steps each edge down from where it enters the picture, so an edge that crosses a cut lands a
    // fraction of a pixel apart in its smoothed pixels; a band out of place differs nearly everywhere.
    EXPECT_LT(differing, (rows[b + 1] - rows[b]) * 480 * 4 / 100);
    SDL_FreeSurface(band);
  }
  SDL_FreeSurface(whole);
  EXPECT_FALSE(SvgBand("<svg><circle r='4'/></svg>", 0, 10).has_value());
  EXPECT_FALSE(SvgBand("<html width='4' height='4'>", 0, 2).has_value());
}

}  // namespace
}  // namespace xh::sdl
