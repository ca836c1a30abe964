// The SDL backend drawn offscreen: where things land, clipping, pictures, fonts, sound and the display check.
#include "platform/sdl/sdl_backend.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_ttf.h>
#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>
#include <thread>
#include <vector>

namespace xh {
namespace {

namespace fs = std::filesystem;

// Four quadrants: red top-left, green top-right, blue bottom-left, yellow bottom-right.
constexpr const char* kQuadrants = R"(<svg xmlns="http://www.w3.org/2000/svg" width="20" height="20">
  <rect x="0" y="0" width="10" height="10" fill="#ff0000"/><rect x="10" y="0" width="10" height="10" fill="#00ff00"/>
  <rect x="0" y="10" width="10" height="10" fill="#0000ff"/><rect x="10" y="10" width="10" height="10" fill="#ffff00"/>
</svg>)";
// A red triangle over the top-left half, to see how sharp a slanted edge is.
constexpr const char* kDiagonal = R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 10 10">
  <polygon points="0,0 10,0 0,10" fill="#ff0000"/></svg>)";

const Color kWhite = Color::White();
const Color kRed{1, 0, 0, 1}, kGreen{0, 1, 0, 1}, kBlue{0, 0, 1, 1}, kYellow{1, 1, 0, 1};

// Creates the parent folders first, so a fixture can name a nested path. Binary mode keeps the WAV
// bytes as they are, and streaming a std::string writes its full length, zero bytes included.
void Write(const fs::path& file, const std::string& text) {
  fs::create_directories(file.parent_path());
  std::ofstream(file, std::ios::binary) << text;
}

/// A mono 16-bit WAV of silence.
std::string Wav(int samples) {
  std::string out;
  // Shifts the value out low byte first, so the header is little-endian, as RIFF requires,
  // whatever the host's byte order.
  const auto u32 = [&](uint32_t v) {
    for (int i = 0; i < 4; ++i) out.push_back(static_cast<char>((v >> (8 * i)) & 0xff));
  };
  const auto u16 = [&](uint16_t v) {
    out.push_back(static_cast<char>(v & 0xff));
    out.push_back(static_cast<char>(v >> 8));
  };
  // A mono 16-bit sample takes two bytes: Wav(22050) holds 44100 bytes of data, half a second at
  // 44100 samples a second.
  const uint32_t data = static_cast<uint32_t>(samples) * 2;
  out += "RIFF";
  // The RIFF size leaves out the first eight bytes, the tag and the size itself. That leaves 36
  // bytes of header plus the data: 44136 for Wav(22050).
  u32(36 + data);
  out += "WAVEfmt ";
  // The format chunk is 16 bytes long: PCM, one channel, 44100 samples a second, 88200 bytes a
  // second (44100 x 2), two bytes a frame, 16 bits a sample. It must agree with the two bytes a
  // sample used for the data size.
  u32(16), u16(1), u16(1), u32(44100), u32(88200), u16(2), u16(16);
  out += "data";
  u32(data);
  out.append(data, '\0');
  return out;
}

::testing::AssertionResult Near(Color got, Color want, float tolerance = 2.5f / 255) {
  // Takes the worst of the four channels, alpha included, so one wrong channel cannot hide behind
  // three right ones. The default tolerance allows two 8-bit steps: 0.5 stored as 128/255 is off
  // by about 0.002, well under 0.0098.
  const float d = std::max(
      {std::abs(got.r - want.r), std::abs(got.g - want.g), std::abs(got.b - want.b), std::abs(got.a - want.a)});
  if (d <= tolerance) return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << "got (" << got.r << ", " << got.g << ", " << got.b << ", " << got.a
                                       << "), want (" << want.r << ", " << want.g << ", " << want.b << ", " << want.a
                                       << ")";
}

// The tests share one temporary folder of small art and sound files, made before the first test
// and removed after the last. They build their own backends, so scale, frames and loaded assets do
// not carry over between tests, but files added to the folder do.
class SdlBackendTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    std::string pattern = (fs::temp_directory_path() / "xinhuo-sdl-XXXXXX").string();
    // mkdtemp replaces the X's in place with a unique name, so the pattern has to be a writable
    // string, and it is the folder's path only after this call.
    ASSERT_NE(mkdtemp(pattern.data()), nullptr);
    dir_ = new fs::path(pattern);
    Write(*dir_ / "art/quadrants.svg", kQuadrants);
    Write(*dir_ / "art/diagonal.svg", kDiagonal);
    // Has no width, height or viewBox, so its size can come only from the rectangle's extent.
    Write(*dir_ / "art/sizeless.svg",
          R"(<svg xmlns="http://www.w3.org/2000/svg"><rect width="30" height="12"/></svg>)");
    Write(*dir_ / "art/broken.png", "not a picture");
    Write(*dir_ / "art/broken.svg", "<html></html>");
    Write(*dir_ / "sfx/tick.wav", Wav(22050));
    Write(*dir_ / "sfx/broken.wav", "RIFF????");
  }
  static void TearDownTestSuite() {
    fs::remove_all(*dir_);
    delete dir_;
  }

  // Fields not set here keep their defaults. Tests that need sound, progressive pictures or a
  // raster cache change the returned copy before they build the backend.
  static SdlOptions Offscreen(int w, int h) {
    SdlOptions o;
    o.mode = SdlOptions::Mode::Offscreen;
    o.width = w;
    o.height = h;
    o.assets_dir = *dir_;
    o.font_file = XINHUO_TEST_FONT;
    return o;
  }

  // Allocated in SetUpTestSuite and deleted in TearDownTestSuite, so it may be used only between
  // the two.
  static inline fs::path* dir_ = nullptr;
};

TEST_F(SdlBackendTest, FillRectLandsOnPixelsWithYUp) {
  struct Case {
    float scale;
    Rect rect;
    int left, top, right, bottom;  // expected pixels, right and bottom exclusive
  };
  // In the second case, scale 2 turns x 10..40 into columns 20..80 and y 20..60 into 40..120 up
  // from the bottom, which on a surface 200 pixels high is rows 80..160 from the top.
  const Case cases[] = {
      {1, {10, 20, 30, 40}, 10, 200 - 60, 40, 200 - 20},
      {2, {10, 20, 30, 40}, 20, 200 - 120, 80, 200 - 40},
      {0.5f, {10, 20, 30, 40}, 5, 200 - 30, 20, 200 - 10},
      {1, {0, 0, 5, 5}, 0, 195, 5, 200},  // the lower-left corner of the layout is the bottom-left pixel
  };
  SdlBackend b(Offscreen(300, 200));
  for (const auto& c : cases) {
    SCOPED_TRACE("scale " + std::to_string(c.scale));
    // One backend serves all the cases, so a new scale has to take effect on the next frame.
    b.SetScale(c.scale);
    b.BeginDraw(kWhite).FillRect(c.rect, kRed);
    b.EndDraw();
    EXPECT_TRUE(Near(b.PixelAt(c.left, c.top), kRed));
    EXPECT_TRUE(Near(b.PixelAt(c.right - 1, c.bottom - 1), kRed));
    // The last case touches the left and bottom edges, so its probes fall on column -1 and row
    // 200. Outside the surface PixelAt is expected to answer Clear.
    EXPECT_TRUE(Near(b.PixelAt(c.left - 1, c.top), c.left > 0 ? kWhite : Color::Clear()));
    EXPECT_TRUE(Near(b.PixelAt(c.right, c.top), kWhite));
    EXPECT_TRUE(Near(b.PixelAt(c.left, c.top - 1), kWhite));
    EXPECT_TRUE(Near(b.PixelAt(c.left, c.bottom), c.bottom < 200 ? kWhite : Color::Clear()));
  }
}

TEST_F(SdlBackendTest, TranslucentColoursBlendAndStrokesStayInside) {
  SdlBackend b(Offscreen(100, 100));
  Canvas& c = b.BeginDraw(kWhite);
  c.FillRect({0, 0, 10, 10}, kRed.WithAlpha(0.5f));
  // Two sides of the stroke could overlap at the corners. Painted twice, half blue over white
  // would leave red and green at 0.25 instead of 0.5, and the probes at (20, 50) and (59, 79)
  // would fail.
  c.StrokeRect({20, 20, 40, 30}, kBlue.WithAlpha(0.5f), 2);
  b.EndDraw();
  EXPECT_TRUE(Near(b.PixelAt(5, 95), {1, 0.5f, 0.5f, 1}));
  // The rectangle covers pixels 20..59 across and 50..79 down; the stroke its outer two of each, each once.
  for (auto [x, y] : {std::pair{20, 60}, {21, 60}, {59, 60}, {40, 50}, {40, 79}, {20, 50}, {59, 79}})
    EXPECT_TRUE(Near(b.PixelAt(x, y), {0.5f, 0.5f, 1, 1})) << x << ", " << y;
  // These pixels lie directly beside the stroke, four on its inner side and four on its outer
  // side.
  for (auto [x, y] : {std::pair{22, 60}, {57, 60}, {40, 52}, {40, 77}, {19, 60}, {60, 60}, {40, 49}, {40, 80}})
    EXPECT_TRUE(Near(b.PixelAt(x, y), kWhite)) << x << ", " << y;
}

TEST_F(SdlBackendTest, NestedClipsIntersect) {
  SdlBackend b(Offscreen(100, 100));
  Canvas& c = b.BeginDraw(kWhite);
  const Rect everything{0, 0, 100, 100};
  c.PushClip({10, 10, 50, 50});
  // Alone this clip reaches 30..80; the first one ends at 60, so 30..60 is left.
  c.PushClip({30, 30, 50, 50});
  c.FillRect(everything, kGreen);  // only 30..60 both ways
  c.PopClip();
  c.FillRect({0, 0, 20, 100}, kBlue);  // 10..20 across, 10..60 up
  c.PopClip();
  c.PushClip({0, 0, 5, 5});
  c.PushClip({90, 90, 5, 5});
  c.FillRect(everything, kRed);  // the clips do not meet: nothing
  c.PopClip();
  c.PopClip();
  c.PopClip();  // one too many is harmless
  // Drawn outside all the clips used above, so it shows up only if the surplus pop has left
  // drawing unclipped.
  c.FillRect({95, 0, 5, 5}, kYellow);
  b.EndDraw();

  // Turns a layout height into a row from the top, and the cast drops the fraction: (30.5, 59.5)
  // becomes column 30, row 40, the top-left pixel of the 30..60 square.
  const auto at = [&](float x, float y) { return b.PixelAt(static_cast<int>(x), static_cast<int>(100 - y)); };
  struct Probe {
    float x, y;
    Color want;
  };
  const Probe probes[] = {{45, 45, kGreen}, {30.5f, 59.5f, kGreen}, {25, 45, kWhite}, {45, 65, kWhite},
                          {65, 45, kWhite}, {15, 15, kBlue},        {15, 65, kWhite}, {5, 15, kWhite},
                          {2, 2, kWhite},   {92, 92, kWhite},       {97, 2, kYellow}};
  for (const auto& p : probes) EXPECT_TRUE(Near(at(p.x, p.y), p.want)) << p.x << ", " << p.y;
}

TEST_F(SdlBackendTest, MissingPicturesReportItAndDrawNothing) {
  SdlBackend b(Offscreen(40, 40));
  // Covers files that do not exist, files whose contents are not pictures, and a folder in place
  // of a file.
  for (const char* path : {"art/nowhere.svg", "art/nowhere.png", "art/broken.png", "art/broken.svg", "art"}) {
    SCOPED_TRACE(path);
    const Picture& p = b.assets().GetPicture(path);
    EXPECT_TRUE(p.Missing());
    EXPECT_EQ(p.Path(), path);
    // Asking again must give the same object, so a failed load is remembered by its path too.
    EXPECT_EQ(&b.assets().GetPicture(path), &p);
    Canvas& c = b.BeginDraw(kWhite);
    c.DrawPicture(p, {0, 0, 40, 40}, kWhite);
    const Vertex quad[] = {{{0, 0}, kWhite, {0, 1}}, {{40, 0}, kWhite, {1, 1}}, {{0, 40}, kWhite, {0, 0}}};
    c.DrawMesh(quad, {}, &p);
    b.EndDraw();
    EXPECT_TRUE(Near(b.PixelAt(20, 20), kWhite));
  }
}

TEST_F(SdlBackendTest, PicturesKeepTheirOrientationAndTint) {
  SdlBackend b(Offscreen(100, 100));
  const Picture& p = b.assets().GetPicture("art/quadrants.svg");
  ASSERT_FALSE(p.Missing());
  EXPECT_EQ(p.NaturalSize(), (Vec2{20, 20}));
  const Picture& sizeless = b.assets().GetPicture("art/sizeless.svg");  // measured by its drawing
  EXPECT_FALSE(sizeless.Missing());
  EXPECT_EQ(sizeless.NaturalSize(), (Vec2{30, 12}));
  Canvas& c = b.BeginDraw(kWhite);
  c.DrawPicture(p, {0, 0, 40, 40}, kWhite);                // pixels 0..40 across, 60..100 down
  // The tint multiplies colour and alpha. The red quadrant becomes (0.5, 0, 0) at half alpha,
  // which over white gives 0.5 x 0.5 + 0.5 = 0.75 for red and 0.5 for green and blue.
  c.DrawPicture(p, {50, 50, 40, 40}, {0.5f, 1, 1, 0.5f});  // pixels 50..90 across, 10..50 down
  // The same picture on a mesh: uv (0, 0) is the picture's top-left corner.
  const Vertex quad[] = {
      {{50, 0}, kWhite, {0, 1}}, {{90, 0}, kWhite, {1, 1}}, {{90, 40}, kWhite, {1, 0}}, {{50, 40}, kWhite, {0, 0}}};
  // Two triangles that share the diagonal from corner 0 to corner 2. Layout y grows upwards and v
  // downwards, so the corners at y 40 carry v 0.
  const int corners[] = {0, 1, 2, 0, 2, 3};
  c.DrawMesh(quad, corners, &p);
  b.EndDraw();
  struct Probe {
    int x, y;
    Color want;
  };
  const Probe probes[] = {
      {10, 70, kRed},
      {30, 70, kGreen},
      {10, 90, kBlue},
      {30, 90, kYellow},  // plain
      {60, 20, {0.75f, 0.5f, 0.5f, 1}},
      {80, 20, {0.5f, 1, 0.5f, 1}},  // tinted half red, half clear
      {60, 40, {0.5f, 0.5f, 1, 1}},
      {80, 40, {0.75f, 1, 0.5f, 1}},
      {60, 70, kRed},
      {80, 70, kGreen},
      {60, 90, kBlue},
      {80, 90, kYellow},  // on the mesh
  };
  for (const auto& pr : probes) EXPECT_TRUE(Near(b.PixelAt(pr.x, pr.y), pr.want, 4.f / 255)) << pr.x << ", " << pr.y;
}

// One backend draws the same picture small and then large, so a raster kept from the 40-pixel draw
// and enlarged to 240 would show as a soft edge.
TEST_F(SdlBackendTest, SvgIsSharpAtEverySize) {
  SdlBackend b(Offscreen(256, 256));
  const Picture& p = b.assets().GetPicture("art/diagonal.svg");
  for (int size : {40, 240}) {
    SCOPED_TRACE("size " + std::to_string(size));
    // The offset 256 - size puts the picture's top at pixel row 0, so row y of the surface is also
    // row y of the picture.
    b.BeginDraw(kWhite).DrawPicture(p, {0, 256.f - size, static_cast<float>(size), static_cast<float>(size)}, kWhite);
    b.EndDraw();
    // Along each row the red triangle ends where the slant crosses it, within a pixel, and the change from red to
    // white takes at most two pixels: a small raster enlarged would be blurred or stepped.
    for (int y = 1; y < size; y += size / 8) {
      // The slant runs from the top-right to the bottom-left corner, so at the centre of a pixel
      // row the red ends at size - (y + 0.5): 38.5 on row 1 of the 40-pixel picture.
      const float edge = static_cast<float>(size) - (static_cast<float>(y) + 0.5f);
      int first_not_red = size, blended = 0;
      for (int x = 0; x < size; ++x) {
        const Color c = b.PixelAt(x, y);
        const bool red = Near(c, kRed, 0.05f), white = Near(c, kWhite, 0.05f);
        // While it still equals size, no end has been found; once set, later pixels cannot move
        // it.
        if (!red && first_not_red == size) first_not_red = x;
        if (!red && !white) ++blended;
      }
      EXPECT_NEAR(first_not_red, edge, 1.5f) << "row " << y;
      EXPECT_LE(blended, 2) << "row " << y;
    }
  }
}

TEST_F(SdlBackendTest, SvgStretchedToAnotherShapeStaysSharp) {
  SdlBackend b(Offscreen(200, 100));
  const Picture& p = b.assets().GetPicture("art/quadrants.svg");  // square
  // The 20 x 20 drawing is stretched 8 times across and 2 times down, then 2 times across and 5
  // down, so no uniform scale fits both directions.
  for (const Rect& r : {Rect{0, 60, 160, 40}, Rect{100, 0, 40, 100}}) {
    SCOPED_TRACE(std::to_string(r.w) + " x " + std::to_string(r.h));
    b.BeginDraw(kWhite).DrawPicture(p, r, kWhite);
    b.EndDraw();
    // In pixels: the picture spans left..right across and top..bottom down, its quadrants meeting at (mx, my).
    const int left = static_cast<int>(r.x), right = static_cast<int>(r.Right());
    // For the first rectangle y 60..100 becomes rows 0..40, and the quadrants meet at (80, 20).
    const int top = 100 - static_cast<int>(r.Top()), bottom = 100 - static_cast<int>(r.y);
    const int mx = (left + right) / 2, my = (top + bottom) / 2;
    // The pixels right beside the seams must be pure colours; a smaller raster enlarged could mix
    // them there.
    EXPECT_TRUE(Near(b.PixelAt(mx - 1, top), kRed));
    EXPECT_TRUE(Near(b.PixelAt(mx, top), kGreen));
    EXPECT_TRUE(Near(b.PixelAt(left, my - 1), kRed));
    EXPECT_TRUE(Near(b.PixelAt(left, my), kBlue));
    EXPECT_TRUE(Near(b.PixelAt(right - 1, bottom - 1), kYellow));
    EXPECT_TRUE(Near(b.PixelAt(right, bottom - 1), kWhite));
  }
}

// A large drawing seen for the first time is shown at once from a quick small raster, and sharp once its whole
// raster, made on another thread, has arrived; the whole one is kept, so the next game shows it sharp at once.
TEST_F(SdlBackendTest, ALargeDrawingArrivesSharpAfterAQuickStandIn) {
  const fs::path cache = *dir_ / "kept-rasters";
  // Starts without kept rasters, since one left here could make the first draw sharp with nothing
  // pending.
  fs::remove_all(cache);
  SdlOptions o = Offscreen(1024, 1024);
  o.picture_cache = cache;
  o.progressive_pictures = true;
  // Blended pixels along a row across the slant: a sharp edge has at most two.
  const auto blended_in_row = [](SdlBackend& b, int y) {
    int blended = 0;
    for (int x = 0; x < 1024; ++x) {
      const Color c = b.PixelAt(x, y);
      blended += !Near(c, kRed, 0.05f) && !Near(c, kWhite, 0.05f);
    }
    return blended;
  };
  const auto draw = [](SdlBackend& b) {
    b.BeginDraw(kWhite).DrawPicture(b.assets().GetPicture("art/diagonal.svg"), {0, 0, 1024, 1024}, kWhite);
    b.EndDraw();
  };
  {
    SdlBackend b(o);
    draw(b);
    EXPECT_TRUE(b.PicturesPending());
    EXPECT_GT(blended_in_row(b, 500), 2) << "the stand-in is a smaller raster enlarged";
    // The arrival asks for a new picture.
    std::optional<InputEvent> e;
    // The raster arrives from another thread at no fixed time, so this polls up to 1000 times with
    // pauses of 10 ms, about ten seconds, and stops at the first event.
    for (int i = 0; i < 1000 && !(e = b.NextEvent(0)); ++i) std::this_thread::sleep_for(std::chrono::milliseconds(10));
    ASSERT_TRUE(e.has_value());
    EXPECT_EQ(e->type, InputEvent::Type::Exposed);
    draw(b);
    EXPECT_FALSE(b.PicturesPending());
    EXPECT_LE(blended_in_row(b, 500), 2);
  }
  ASSERT_TRUE(fs::exists(cache));
  EXPECT_EQ(std::distance(fs::directory_iterator(cache), fs::directory_iterator()), 1);
  // The first backend is already destroyed, so only the folder can carry the raster over to this
  // one.
  SdlBackend again(o);
  draw(again);
  EXPECT_FALSE(again.PicturesPending());
  EXPECT_LE(blended_in_row(again, 500), 2);
}

TEST_F(SdlBackendTest, PngRoundTripsThroughSaveAndLoad) {
  {
    SdlBackend painter(Offscreen(8, 4));
    // The pattern has no symmetry: red on the left, blue on the right, green in the lower-left
    // corner. A flip either way, or red and blue swapped, fails a probe below.
    Canvas& c = painter.BeginDraw(kRed);
    c.FillRect({4, 0, 4, 4}, kBlue);
    c.FillRect({0, 0, 2, 2}, kGreen);
    painter.EndDraw();
    // SavePng is not expected to make folders: the last check of this test wants false for a
    // missing one.
    fs::create_directories(*dir_ / "art/ui");
    ASSERT_TRUE(painter.SavePng(*dir_ / "art/ui/saved.png"));
  }
  SdlBackend b(Offscreen(20, 20));
  const Picture& p = b.assets().GetPicture("art/ui/saved.png");
  ASSERT_FALSE(p.Missing());
  EXPECT_EQ(p.NaturalSize(), (Vec2{8, 4}));
  b.BeginDraw(kWhite).DrawPicture(p, {0, 0, 8, 4}, kWhite);
  b.EndDraw();
  // At one pixel a unit the 8 x 4 picture fills rows 16..19, so row 16 is its top and row 19 its
  // bottom.
  EXPECT_TRUE(Near(b.PixelAt(1, 16), kRed));
  EXPECT_TRUE(Near(b.PixelAt(1, 19), kGreen));
  EXPECT_TRUE(Near(b.PixelAt(6, 17), kBlue));
  EXPECT_TRUE(Near(b.PixelAt(9, 17), kWhite));
  EXPECT_FALSE(b.SavePng(*dir_ / "no/such/folder/x.png"));
}

TEST_F(SdlBackendTest, ResizingKeepsDrawing) {
  SdlBackend b(Offscreen(100, 100));
  const Picture& p = b.assets().GetPicture("art/quadrants.svg");
  b.BeginDraw(kWhite).DrawPicture(p, {0, 0, 20, 20}, kWhite);
  b.EndDraw();
  // The picture reference taken before the resize is drawn again after it, so resizing must leave
  // loaded pictures usable.
  b.Resize(60, 30);
  EXPECT_EQ(b.PixelSize(), (Vec2{60, 30}));
  Canvas& c = b.BeginDraw(kWhite);
  c.DrawPicture(p, {0, 0, 20, 20}, kWhite);
  c.FillRect({50, 20, 10, 10}, kBlue);
  b.EndDraw();
  // Rows now count from the new height of 30: (5, 25) lies in the picture's blue lower-left
  // quadrant and (55, 5) in the blue rectangle.
  EXPECT_TRUE(Near(b.PixelAt(5, 25), kBlue));
  EXPECT_TRUE(Near(b.PixelAt(55, 5), kBlue));
  EXPECT_FALSE(b.NextEvent(-1).has_value());  // offscreen: no events, and no waiting for them
}

TEST_F(SdlBackendTest, FontMetricsHoldAcrossScales) {
  SdlBackend b(Offscreen(64, 64));
  const std::u32string name = U"薪火录";
  for (float scale : {1.f, 1.5f, 2.f, 0.75f}) {
    SCOPED_TRACE("scale " + std::to_string(scale));
    b.SetScale(scale);
    const Font& f = b.assets().GetFont(28);
    EXPECT_EQ(f.Size(), 28);
    float width = 0;
    for (char32_t ch : name) width += f.Advance(ch);
    // These characters are one em wide, 84 units for the three. The tolerance is one pixel a
    // character, in layout units: 3 at scale 1, 1.5 at scale 2, 4 at scale 0.75.
    EXPECT_NEAR(width, 3 * 28, 3 / scale);
    EXPECT_GE(f.LineHeight(), 28);
    EXPECT_GT(f.Ascent(), 14);
    EXPECT_LT(f.Ascent(), f.LineHeight());
  }
  const Font& f = b.assets().GetFont(20);
  struct Glyph {
    char32_t c;
    bool has;
  };
  // U+E000 is a private-use code point and U+10FFFF a noncharacter, so the test font is expected
  // to have a glyph for neither.
  for (const auto& g : {Glyph{U'薪', true}, Glyph{U'录', true}, Glyph{U'A', true}, Glyph{U'，', true},
                        Glyph{0xE000, false}, Glyph{0x10FFFF, false}})
    EXPECT_EQ(f.HasGlyph(g.c), g.has) << std::hex << static_cast<uint32_t>(g.c);
}

TEST_F(SdlBackendTest, GlyphsSitOnTheBaselineInTheirColour) {
  struct Ink {
    float left, right, top, bottom;  // the ink's box from the run's origin, in layout units, y down
  };
  std::vector<Ink> inks;
  const std::u32string text = U"薪火 录";
  for (float scale : {1.f, 2.f}) {
    SCOPED_TRACE("scale " + std::to_string(scale));
    // The surface grows with the scale, so both passes have the same 160 x 80 layout and their ink
    // boxes can be compared.
    SdlBackend b(Offscreen(static_cast<int>(160 * scale), static_cast<int>(80 * scale)));
    b.SetScale(scale);
    const Font& f = b.assets().GetFont(28);
    float width = 0;
    for (char32_t ch : text) width += f.Advance(ch);
    b.BeginDraw(kWhite).DrawGlyphs(f, {text, {10, 30}, kRed});
    b.EndDraw();
    const Vec2 px = b.PixelSize();
    // The extremes start reversed, so the first inked pixel sets all four; right and bottom are
    // exclusive.
    int left = 1 << 20, right = -1, top = 1 << 20, bottom = -1, solid = 0;
    for (int y = 0; y < static_cast<int>(px.y); ++y)
      for (int x = 0; x < static_cast<int>(px.x); ++x) {
        const Color c = b.PixelAt(x, y);
        if (Near(c, kWhite, 0.02f)) continue;
        // Antialiased red over white lowers green and blue but leaves red at 1, so a drop in red
        // means another colour got in.
        EXPECT_GE(c.r, 0.98f) << "ink other than the run's colour at " << x << ", " << y;
        left = std::min(left, x), right = std::max(right, x + 1), top = std::min(top, y);
        bottom = std::max(bottom, y + 1);
        if (Near(c, kRed, 0.02f)) ++solid;
      }
    const float baseline = px.y - 30 * scale;
    // Takes out the run's origin and the scale. At scale 2 the baseline is row 160 - 60 = 100, so
    // ink starting at row 60 has a top of -20.
    const Ink ink{left / scale - 10, right / scale - 10, (top - baseline) / scale, (bottom - baseline) / scale};
    EXPECT_GE(ink.left, 0);
    EXPECT_LE(ink.right, width);
    EXPECT_GE(ink.top, -f.Ascent());
    EXPECT_LE(ink.bottom, f.LineHeight() - f.Ascent());
    EXPECT_GT(ink.bottom - ink.top, 20);    // the glyphs were drawn, at full size
    // Area grows with the square of the scale: 100 pixels at scale 1, 400 at scale 2.
    EXPECT_GT(solid, 100 * scale * scale);  // crisp strokes have solid cores
    inks.push_back(ink);
  }
  // Rasterised at each size, the text keeps its place and shape in layout units, to about a pixel.
  ASSERT_EQ(inks.size(), 2u);
  EXPECT_NEAR(inks[0].left, inks[1].left, 1);
  EXPECT_NEAR(inks[0].right, inks[1].right, 1);
  EXPECT_NEAR(inks[0].top, inks[1].top, 1);
  EXPECT_NEAR(inks[0].bottom, inks[1].bottom, 1);
}

// Compares the backend with SDL_ttf used directly at the same pixel size. The ink must stay inside
// the glyph's metric box and have as many pixels as SDL_ttf's own rendering, so a cut edge or a
// stray pixel from another glyph fails.
TEST_F(SdlBackendTest, EachGlyphLandsWholeInItsOwnBox) {
  // Glyphs that reach below the baseline, above the ascent, left of the pen, and a plain one.
  const char32_t glyphs[] = {U'薪', U'j', U'Å', U'\u0301', U'，'};
  // TTF_Init calls are counted, so this one, paired with the TTF_Quit at the end, keeps the
  // library open for the test's own font while backends come and go.
  ASSERT_EQ(TTF_Init(), 0);
  for (float scale : {1.f, 2.f}) {
    const int size = static_cast<int>(28 * scale);
    TTF_Font* font = TTF_OpenFont(XINHUO_TEST_FONT, size);
    ASSERT_NE(font, nullptr);
    TTF_SetFontHinting(font, TTF_HINTING_LIGHT);  // as the game's text is hinted
    SdlBackend b(Offscreen(4 * size, 4 * size));
    b.SetScale(scale);
    const Font& f = b.assets().GetFont(28);
    for (char32_t ch : glyphs) {
      char name[32];
      std::snprintf(name, sizeof name, "U+%04X at %d px", static_cast<unsigned>(ch), size);
      SCOPED_TRACE(name);
      int minx = 0, maxx = 0, miny = 0, maxy = 0;
      ASSERT_EQ(TTF_GlyphMetrics32(font, ch, &minx, &maxx, &miny, &maxy, nullptr), 0);
      SDL_Surface* alone = TTF_RenderGlyph32_Blended(font, ch, SDL_Color{0, 0, 0, 255});
      ASSERT_NE(alone, nullptr);
      int inked = 0;  // SDL_ttf's own count of the glyph's pixels
      for (int y = 0; y < alone->h; ++y)
        for (int x = 0; x < alone->w; ++x) {
          Uint8 r, g, bl, a;
          // The pitch is a row's length in bytes and can exceed its pixels, so the row is found
          // through a byte pointer before it is read as 32-bit pixels.
          SDL_GetRGBA(reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(alone->pixels) + y * alone->pitch)[x],
                      alone->format, &r, &g, &bl, &a);
          inked += a > 0;
        }
      SDL_FreeSurface(alone);

      const std::u32string text(1, ch);
      b.BeginDraw(kWhite).DrawGlyphs(f, {text, {40, 40}, Color::Black()});
      b.EndDraw();
      // At scale 1 the surface is 112 pixels high, the pen is at column 40 and the baseline at row
      // 72; at scale 2 these are 224, 80 and 144.
      const int pen = static_cast<int>(40 * scale), baseline = 4 * size - pen;
      int drawn = 0;
      for (int y = 0; y < 4 * size; ++y)
        for (int x = 0; x < 4 * size; ++x) {
          // The tolerance is half an 8-bit step, so even a pixel at 254 counts as ink, to match
          // the a > 0 count above.
          if (Near(b.PixelAt(x, y), kWhite, 0.5f / 255)) continue;
          ++drawn;
          // The metrics run upwards from the baseline and rows run downwards. With a miny of -6 at
          // scale 1, ink may reach row 77, as 72 + 6 = 78 is exclusive.
          EXPECT_TRUE(x >= pen + minx && x < pen + maxx && y >= baseline - maxy && y < baseline - miny)
              << "ink at " << x - pen << ", " << baseline - y << " from the pen";
        }
      EXPECT_EQ(drawn, inked);
    }
    TTF_CloseFont(font);
  }
  TTF_Quit();
}

TEST_F(SdlBackendTest, SilentSoundStillNumbersClips) {
  SdlBackend b(Offscreen(8, 8));  // offscreen opens no sound device unless asked
  Audio& a = b.audio();
  // Loading must behave the same without a device: a clip gets a number, the same path gets the
  // same one, and a missing file gives -1. Playing is what returns -1.
  const int tick = a.LoadClip("sfx/tick.wav");
  EXPECT_GE(tick, 0);
  EXPECT_EQ(a.LoadClip("sfx/tick.wav"), tick);
  EXPECT_EQ(a.LoadClip("sfx/nothing.wav"), -1);
  EXPECT_EQ(a.Play(tick, 1, 1, 0, 0, 1), -1);
}

TEST_F(SdlBackendTest, SoundPlaysOnAPoolOfSixteenStreams) {
  // Must be set before the backend is built, as SDL picks the driver when audio is opened.
  SDL_SetHint(SDL_HINT_AUDIODRIVER, "dummy");  // a device that plays into nothing
  SdlOptions o = Offscreen(8, 8);
  o.offscreen_audio = true;
  SdlBackend b(o);
  Audio& a = b.audio();
  const int tick = a.LoadClip("sfx/tick.wav");
  ASSERT_GE(tick, 0);
  EXPECT_EQ(a.LoadClip("sfx/broken.wav"), -1);
  EXPECT_EQ(a.LoadClip("sfx/nothing.wav"), -1);
  EXPECT_EQ(a.Play(tick + 1, 1, 1, 0, 0, 1), -1);
  EXPECT_EQ(a.Play(-1, 1, 1, 0, 0, 1), -1);
  std::vector<int> streams;
  for (int i = 0; i < 16; ++i) {
    const int s = a.Play(tick, i / 16.f, -1, 0, -1, 1);
    ASSERT_GE(s, 0) << "play " << i;
    EXPECT_EQ(std::count(streams.begin(), streams.end(), s), 0);
    streams.push_back(s);
  }
  // The clip lasts half a second, so it is the looping that keeps all sixteen streams taken until
  // this seventeenth play, which must be refused.
  EXPECT_EQ(a.Play(tick, 2, 5, 0, 0, 1), -1);  // every stream is busy with a loop
}

TEST_F(SdlBackendTest, DriversThatShowNothingAreNoDisplay) {
  for (const char* driver : {"dummy", "offscreen"}) {
    SCOPED_TRACE(driver);
    SDL_SetHint(SDL_HINT_VIDEODRIVER, driver);
    const std::string problem = SdlBackend::VideoProblem();
    EXPECT_NE(problem.find(driver), std::string::npos) << problem;
    EXPECT_FALSE(SdlBackend::HasRealDisplay());
    SdlOptions o = Offscreen(64, 64);
    o.mode = SdlOptions::Mode::Window;
    // The braces matter: SdlBackend(o) alone as a statement would declare a variable named o
    // instead of building a backend from the options.
    EXPECT_THROW(SdlBackend{o}, std::runtime_error);
    // Drops the forced driver so that it does not reach later tests.
    SDL_ResetHint(SDL_HINT_VIDEODRIVER);
  }
}

TEST_F(SdlBackendTest, AMissingFontIsAClearError) {
  SdlOptions o = Offscreen(8, 8);
  o.font_file = *dir_ / "fonts/none.ttf";
  // The constructor itself must throw, before any font or text is asked for.
  EXPECT_THROW(SdlBackend{o}, std::runtime_error);
}

}  // namespace
}  // namespace xh
