// Images, panels, meshes and the graphic base, drawn through a recording canvas. Fake pictures are 100 x 100
// and missing when their path says so.
#include <gtest/gtest.h>

#include "platform/widgets/graphic.h"
#include "platform/widgets/image.h"
#include "platform/widgets/recording_backend.h"
#include "platform/widgets/theme.h"

namespace xh {
namespace {

using test::DrawOp;

class ImageTest : public test::WidgetTest {
 protected:
  template <class G>
  G* Make(Rect r) {
    return Place(*root, "Graphic", r)->AddComponent<G>();
  }
  // Draws one component straight onto a fresh canvas, outside the engine's frame, and returns the
  // operations in drawing order. The alpha is passed in by hand, so fading can be tested without a
  // parent.
  static std::vector<DrawOp> Draw(Component& g, float alpha = 1) {
    test::RecordingCanvas canvas;
    g.Draw(canvas, g.object().WorldAffine(), alpha);
    return canvas.ops;
  }
};

struct FitCase {
  const char* what;
  std::string picture;
  Image::Fit fit;
  float fill;
  // The exact sequence expected, so a missing PopClip or an extra fill fails the case.
  std::vector<DrawOp::Kind> kinds;
  Rect drawn;  // where the fill or the picture lands
  Rect clip;   // the clip, when there is one
};
// gtest finds this by the argument's type and prints the case's words instead of its raw bytes.
void PrintTo(const FitCase& c, std::ostream* os) { *os << c.what; }

// The fixture is already a gtest Test, so the parameter comes from WithParamInterface;
// TestWithParam would bring in a second Test base.
class ImageFit : public ImageTest, public ::testing::WithParamInterface<FitCase> {};

// A 200 x 100 image at (10, 20).
TEST_P(ImageFit, DrawsIntoItsRectangle) {
  const FitCase& c = GetParam();
  auto* image = Make<Image>({10, 20, 200, 100});
  image->SetPicture(c.picture);
  image->fit = c.fit;
  image->SetFill(c.fill);
  const auto ops = Draw(*image);
  std::vector<DrawOp::Kind> kinds;
  for (const DrawOp& op : ops) kinds.push_back(op.kind);
  // Checked before the rectangles, because the loop below would pass without a check if nothing
  // had been drawn. That is right for the empty bar alone.
  ASSERT_EQ(kinds, c.kinds) << c.what;
  for (const DrawOp& op : ops) {
    if (op.kind == DrawOp::Fill || op.kind == DrawOp::Picture) {
      EXPECT_EQ(op.rect, c.drawn) << c.what;
    }
    if (op.kind == DrawOp::PushClip) {
      EXPECT_EQ(op.rect, c.clip) << c.what;
    }
  }
}

using K = DrawOp::Kind;
// Without a picture, the fill shortens the rectangle itself: 200 * 0.25 = 50. With one, the
// picture keeps its place and the clip is shortened. Contain scales a 100 x 100 picture by the
// smaller ratio, 1, and centres it at x = 10 + (200 - 100) / 2 = 60; half of it leaves a clip 50
// wide. Cover takes the larger ratio, 2, so the picture is 200 high and starts at y = 20 - 50 =
// -30.
INSTANTIATE_TEST_SUITE_P(
    Cases, ImageFit,
    ::testing::Values(FitCase{"a plain fill", "", Image::Fit::Stretch, 1, {K::Fill}, {10, 20, 200, 100}, {}},
                      FitCase{"a bar at a quarter", "", Image::Fit::Stretch, 0.25f, {K::Fill}, {10, 20, 50, 100}, {}},
                      FitCase{"an empty bar", "", Image::Fit::Stretch, 0, {}, {}, {}},
                      FitCase{"stretched", "art/a.svg", Image::Fit::Stretch, 1, {K::Picture}, {10, 20, 200, 100}, {}},
                      FitCase{"contained keeps its proportions",
                              "art/a.svg",
                              Image::Fit::Contain,
                              1,
                              {K::Picture},
                              {60, 20, 100, 100},
                              {}},
                      FitCase{"covering is clipped to the rectangle",
                              "art/a.svg",
                              Image::Fit::Cover,
                              1,
                              {K::PushClip, K::Picture, K::PopClip},
                              {10, -30, 200, 200},
                              {10, 20, 200, 100}},
                      FitCase{"a filled picture shows its left part",
                              "art/a.svg",
                              Image::Fit::Stretch,
                              0.5f,
                              {K::PushClip, K::Picture, K::PopClip},
                              {10, 20, 200, 100},
                              {10, 20, 100, 100}},
                      FitCase{"a filled contained picture clips inside the picture",
                              "art/a.svg",
                              Image::Fit::Contain,
                              0.5f,
                              {K::PushClip, K::Picture, K::PopClip},
                              {60, 20, 100, 100},
                              {60, 20, 50, 100}}));

TEST_F(ImageTest, TheTintIsTheColourFadedByTheAlpha) {
  auto* image = Make<Image>({0, 0, 10, 10});
  image->color = Color{1, 0.5f, 0.25f, 0.5f};
  auto ops = Draw(*image, 0.5f);
  ASSERT_EQ(ops.size(), 1u);
  // The two alphas multiply, 0.5 * 0.5 = 0.25, while red, green and blue stay as they are.
  EXPECT_EQ(ops[0].color, (Color{1, 0.5f, 0.25f, 0.25f}));
  image->SetPicture("art/a.svg");
  ops = Draw(*image, 0.5f);
  ASSERT_EQ(ops.size(), 1u);
  EXPECT_EQ(ops[0].path, "art/a.svg");
  EXPECT_EQ(ops[0].color, (Color{1, 0.5f, 0.25f, 0.25f}));
}

TEST_F(ImageTest, AnEdgeIsStrokedAroundTheWholeRectangle) {
  auto* image = Make<Image>({10, 20, 200, 100});
  // The half fill would show in the stroke's width if the edge followed the fill: 100 instead of
  // 200.
  image->SetFill(0.5f);
  image->edge = Color{0, 1, 0, 1};
  image->edge_width = 3;
  const auto strokes = [&] {
    test::RecordingCanvas canvas;
    image->Draw(canvas, image->object().WorldAffine(), 1);
    return canvas.Of(DrawOp::Stroke);
  }();
  ASSERT_EQ(strokes.size(), 1u);
  EXPECT_EQ(strokes[0].rect, (Rect{10, 20, 200, 100}));
  EXPECT_FLOAT_EQ(strokes[0].width, 3);
}

TEST_F(ImageTest, MissingMeansAPictureWasAskedForAndIsNotThere) {
  auto* image = Make<Image>({0, 0, 10, 10});
  // No picture has been asked for yet, so its absence does not count as missing.
  EXPECT_FALSE(image->Missing());
  image->SetPicture("art/ui/missing.svg");
  EXPECT_TRUE(image->Missing());
  image->SetPicture("art/ui/seal.svg");
  EXPECT_FALSE(image->Missing());
}

TEST_F(ImageTest, FillIsKeptBetweenNoneAndAll) {
  auto* image = Make<Image>({0, 0, 10, 10});
  // Values past either end are pulled back to it, so 2 becomes 1 and -1 becomes 0.
  image->SetFill(2);
  EXPECT_EQ(image->fill, 1);
  image->SetFill(-1);
  EXPECT_EQ(image->fill, 0);
}

TEST_F(ImageTest, APanelIsALacquerFillAGoldFrameAndFourCornerBrackets) {
  auto* panel = Make<PanelFrame>({100, 100, 400, 300});
  // A missing picture makes the panel draw its corners as plain bars, which the rest of this test
  // measures.
  panel->corner = "art/ui/missing-corner.svg";
  const auto ops = Draw(*panel);
  // One fill, one frame, and two bars in each of four corners: 1 + 1 + 4 * 2 = 10.
  ASSERT_EQ(ops.size(), 10u);
  EXPECT_EQ(ops[0].kind, DrawOp::Fill);
  EXPECT_EQ(ops[0].rect, (Rect{100, 100, 400, 300}));
  EXPECT_EQ(ops[0].color, Theme::Get("panel").WithAlpha(0.94f));
  EXPECT_EQ(ops[1].kind, DrawOp::Stroke);
  EXPECT_EQ(ops[1].color, Theme::Get("heading").WithAlpha(0.55f));
  EXPECT_FLOAT_EQ(ops[1].width, 2);
  // Each bracket bar lies inside the panel, in one of its corners, and in gold.
  int corners[2][2] = {};
  for (size_t i = 2; i < ops.size(); ++i) {
    const Rect& r = ops[i].rect;
    EXPECT_EQ(ops[i].kind, DrawOp::Fill);
    EXPECT_EQ(ops[i].color, Theme::Get("ornament"));
    // The bars keep 8 units inside the panel, which spans 100 to 500 across and 100 to 400 up:
    // hence 108, 492 and 392.
    EXPECT_GE(r.x, 108);
    EXPECT_LE(r.Right(), 492);
    EXPECT_GE(r.y, 108);
    EXPECT_LE(r.Top(), 392);
    // A bar may lie flat or stand upright, so its longer side is checked as the length and its
    // shorter one as the thickness.
    EXPECT_FLOAT_EQ(std::max(r.w, r.h), 28);
    EXPECT_FLOAT_EQ(std::min(r.w, r.h), 3);
    const Vec2 c = r.Center();
    // The panel's centre is (300, 250); the comparisons pick left or right first, then bottom or
    // top.
    ++corners[c.x > 300][c.y > 250];
  }
  EXPECT_EQ(corners[0][0], 2);
  EXPECT_EQ(corners[0][1], 2);
  EXPECT_EQ(corners[1][0], 2);
  EXPECT_EQ(corners[1][1], 2);
}

TEST_F(ImageTest, APanelWithoutOrnamentsIsFillAndFrame) {
  auto* panel = Make<PanelFrame>({0, 0, 400, 300});
  panel->ornaments = false;
  EXPECT_EQ(Draw(*panel).size(), 2u);
}

TEST_F(ImageTest, ASmallPanelsBracketsStayInTheirOwnCorners) {
  // At full size a bar would reach 8 + 28 = 36 units in, past the middle at 25, so here the bars
  // have to shrink.
  auto* panel = Make<PanelFrame>({0, 0, 50, 50});
  // With no corner picture the panel falls back to bars, which this test needs.
  panel->corner.clear();
  for (const DrawOp& op : Draw(*panel)) {
    // Passes over the frame and the panel's own fill, which is 50 wide, and leaves the bars.
    if (op.kind != DrawOp::Fill || op.rect.w == 50) continue;
    const Vec2 c = op.rect.Center();
    // A bar never crosses the middle of the panel.
    EXPECT_TRUE(op.rect.Right() <= 25 || op.rect.x >= 25 || c.x == 25) << op.rect.x << " " << op.rect.w;
    EXPECT_TRUE(op.rect.Top() <= 25 || op.rect.y >= 25 || c.y == 25) << op.rect.y << " " << op.rect.h;
  }
}

// The corner picture is the top-left corner: mirrored, its top-left (uv 0, 0) lands in each of the panel's
// corners, and it is shown at its own 48 units unless the panel is too small.
TEST_F(ImageTest, APanelsCornerPictureIsMirroredIntoEachCorner) {
  // Half the height is 60 / 2 = 30, less than 48, so the corners are squeezed upright; half the
  // width is 200, so they keep 48 across. The corner picture stays at its default here.
  auto* panel = Make<PanelFrame>({100, 100, 400, 60});
  const auto ops = Draw(*panel);
  std::vector<DrawOp> meshes;
  for (const DrawOp& op : ops)
    if (op.kind == DrawOp::Mesh) meshes.push_back(op);
  ASSERT_EQ(meshes.size(), 4u);
  for (const DrawOp& m : meshes) {
    ASSERT_EQ(m.vertices.size(), 4u);
    // Starting far outside the panel, each bound is replaced by the first vertex it meets.
    float left = 1e9f, right = -1e9f, bottom = 1e9f, top = -1e9f;
    for (const Vertex& v : m.vertices) {
      left = std::min(left, v.position.x), right = std::max(right, v.position.x);
      bottom = std::min(bottom, v.position.y), top = std::max(top, v.position.y);
    }
    EXPECT_FLOAT_EQ(right - left, 48);
    EXPECT_FLOAT_EQ(top - bottom, 30);  // half the panel's height
    // The panel corner that this mesh should touch, told from the mesh's own edges. The panel ends
    // at 100 + 400 = 500 across and 100 + 60 = 160 up.
    const Vec2 corner{left == 100 ? 100.f : 500.f, bottom == 100 ? 100.f : 160.f};
    EXPECT_TRUE(left == 100 || right == 500);
    EXPECT_TRUE(bottom == 100 || top == 160);
    int at_corner = 0;
    for (const Vertex& v : m.vertices)
      if (v.position == corner) {
        ++at_corner;
        EXPECT_EQ(v.uv, (Vec2{0, 0}));
      } else if (v.uv == Vec2{1, 1}) {
        // The opposite end of the picture must differ in both directions, so a mesh flipped along
        // the wrong axis fails.
        EXPECT_TRUE(v.position.x != corner.x && v.position.y != corner.y);
      }
    // Exactly one vertex sits on the corner, which also makes sure that the uv check above has
    // run.
    EXPECT_EQ(at_corner, 1);
    // Two triangles make up the four-sided patch.
    EXPECT_EQ(m.indices.size(), 6u);
  }
}

TEST_F(ImageTest, AMeshIsPlacedFromItsRectanglesCornerAndScaled) {
  auto* mesh = Make<MeshGraphic>({100, 200, 50, 50});
  mesh->object().SetLocalScale({2, 2});
  // Four points are given, so the last triangle's index 9 is out of range and that triangle must
  // not reach the canvas.
  mesh->SetMesh({{0, 0}, {10, 0}, {0, 10}, {10, 10}}, {0, 1, 2, 1, 3, 2, 1, 3, 9},
                {Color{1, 0, 0, 1}, Color{0, 1, 0, 1}, Color{0, 0, 1, 1}, Color{1, 1, 1, 0.5f}});
  const auto ops = Draw(*mesh, 0.5f);
  ASSERT_EQ(ops.size(), 1u);
  ASSERT_EQ(ops[0].vertices.size(), 4u);
  EXPECT_EQ(ops[0].vertices[0].position, (Vec2{100, 200}));
  // The point (10, 10) doubles to (20, 20) and is added to the rectangle's lower-left corner at
  // (100, 200).
  EXPECT_EQ(ops[0].vertices[3].position, (Vec2{120, 220}));
  EXPECT_EQ(ops[0].vertices[0].color, (Color{1, 0, 0, 0.5f}));
  // This point's own alpha is multiplied by the one passed in, 0.5 * 0.5 = 0.25; the first point
  // starts at 1 and ends at 0.5.
  EXPECT_EQ(ops[0].vertices[3].color, (Color{1, 1, 1, 0.25f}));
  // The triangle that names a ninth point is left out.
  EXPECT_EQ(ops[0].indices, (std::vector<int>{0, 1, 2, 1, 3, 2}));
}

TEST_F(ImageTest, AMeshWithoutItsOwnColoursTakesTheGraphicsColour) {
  auto* mesh = Make<MeshGraphic>({0, 0, 50, 50});
  mesh->color = Color{0, 1, 0, 1};
  // No colour list is passed, unlike the test above, so the vertices need a colour from elsewhere.
  mesh->SetMesh({{0, 0}, {10, 0}, {0, 10}}, {0, 1, 2});
  const auto ops = Draw(*mesh);
  ASSERT_EQ(ops.size(), 1u);
  for (const Vertex& v : ops[0].vertices) EXPECT_EQ(v.color, (Color{0, 1, 0, 1}));
}

struct HitCase {
  Vec2 at;
  // Copied to raycast_target; when false, a point inside the rectangle must still miss.
  bool raycast;
  bool hit;
};
void PrintTo(const HitCase& c, std::ostream* os) {
  *os << "(" << c.at.x << ", " << c.at.y << ")" << (c.raycast ? "" : " without raycast");
}

class GraphicHit : public ImageTest, public ::testing::WithParamInterface<HitCase> {};

TEST_P(GraphicHit, TakesThePointerInsideItsRectangleWhenAsked) {
  auto* g = Make<Image>({100, 100, 200, 100});
  g->raycast_target = GetParam().raycast;
  EXPECT_EQ(g->HitTest(GetParam().at), GetParam().hit);
}

// The rectangle spans 100 to 300 across and 100 to 200 up. Its lower-left corner belongs to it but
// x = 300 does not, so two images side by side do not both take a point on their shared edge.
INSTANTIATE_TEST_SUITE_P(Points, GraphicHit,
                         ::testing::Values(HitCase{{150, 150}, true, true}, HitCase{{100, 100}, true, true},
                                           HitCase{{300, 150}, true, false}, HitCase{{99, 150}, true, false},
                                           HitCase{{150, 201}, true, false}, HitCase{{150, 150}, false, false}));

TEST_F(ImageTest, AColourChangeAsksForARedrawAndTheSameColourDoesNot) {
  auto* g = Make<Image>({0, 0, 10, 10});
  // A frame settles what building the image asked for, so anything dirty afterwards comes from
  // SetColor.
  Frames(1);
  ASSERT_FALSE(engine->Dirty());
  g->SetColor(g->color);
  EXPECT_FALSE(engine->Dirty());
  g->SetColor(Color{1, 0, 0, 1});
  EXPECT_TRUE(engine->Dirty());
}

}  // namespace
}  // namespace xh
