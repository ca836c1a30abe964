// A backend for tests: a 1920 x 1080 surface that draws nothing, fonts with fixed advances (a CJK character is
// as wide as the font size, anything else half that), pictures that exist unless their path says "missing",
// and no sound.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/scene/backend.h"

namespace xh::test {

// With size 20, '火' advances 20, 'a' advances 10 and a line is 25 high, so expected layouts can be
// worked out by hand.
class FakeFont : public Font {
 public:
  explicit FakeFont(float size) : size_(size) {}
  float Size() const override { return size_; }
  float Advance(char32_t c) const override { return c >= 0x2E80 ? size_ : size_ / 2; }
  // Private use characters (U+E000 to U+F8FF) and everything from U+10000 up, such as most emoji,
  // have no glyph, though Advance still gives them a width.
  bool HasGlyph(char32_t c) const override { return c < 0xE000 || (c >= 0xF900 && c < 0x10000); }
  float LineHeight() const override { return size_ * 1.25f; }
  float Ascent() const override { return size_; }

 private:
  float size_;
};

class FakePicture : public Picture {
 public:
  explicit FakePicture(std::string path) : path_(std::move(path)) {}
  const std::string& Path() const override { return path_; }
  Vec2 NaturalSize() const override { return {100, 100}; }
  // The word may stand anywhere in the path, a folder name included; the match is case-sensitive.
  bool Missing() const override { return path_.find("missing") != std::string::npos; }

 private:
  std::string path_;
};

// Counts drawing calls in one running total that nothing here resets; a test that wants the draws
// of one frame compares the count before and after. Clips are not counted.
class FakeCanvas : public Canvas {
 public:
  float Scale() const override { return 1; }
  void FillRect(const Rect&, Color) override { ++draws; }
  void StrokeRect(const Rect&, Color, float) override { ++draws; }
  void DrawPicture(const Picture&, const Rect&, Color) override { ++draws; }
  void DrawMesh(std::span<const Vertex>, std::span<const int>, const Picture*) override { ++draws; }
  void DrawGlyphs(const Font&, const GlyphRun&) override { ++draws; }
  void PushClip(const Rect&) override {}
  void PopClip() override {}
  int draws = 0;
};

class FakeAssets : public Assets {
 public:
  // The first request for a size makes the font and later ones return the same object. Nothing is
  // erased, so the reference stays good as long as these assets live.
  const Font& GetFont(float size) override {
    auto& f = fonts_[size];
    if (!f) f = std::make_unique<FakeFont>(size);
    return *f;
  }
  const Picture& GetPicture(std::string_view path) override {
    // The map is keyed by std::string, so the view is copied and need not outlive the call.
    auto& p = pictures_[std::string(path)];
    if (!p) p = std::make_unique<FakePicture>(std::string(path));
    return *p;
  }

 private:
  std::map<float, std::unique_ptr<FakeFont>> fonts_;
  std::map<std::string, std::unique_ptr<FakePicture>> pictures_;
};

class FakeAudio : public Audio {
 public:
  // Clips are numbered 0, 1, 2 in order of loading; loading the same path twice gives two numbers.
  int LoadClip(const std::string&) override { return clips++; }
  // The result is the count of plays so far, so the first play returns 1 and 0 is never a play's
  // number.
  int Play(int clip, float, float, int, int, float) override {
    played.push_back(clip);
    return int(played.size());
  }
  int clips = 0;
  std::vector<int> played;
};

class FakeBackend : public Backend {
 public:
  Vec2 PixelSize() const override { return size; }
  void SetScale(float) override {}
  // Returns at once with no event, whatever the wait; tests feed input through Engine::Inject, as
  // PressAndLift does.
  std::optional<InputEvent> NextEvent(double) override { return std::nullopt; }
  Canvas& BeginDraw(Color) override { return canvas; }
  void EndDraw() override { ++frames_drawn; }
  Assets& assets() override { return assets_; }
  Audio& audio() override { return audio_; }
  // Gives the concrete type, so a test can read clips and played, which the Audio interface from
  // audio() does not offer.
  FakeAudio& sound() { return audio_; }
  void SetTextInput(bool on, Rect) override { text_input = on; }
  std::string Clipboard() override { return clipboard; }

  // PressAndLift flips y against a height of 1080, so a test that taps objects needs this height
  // unchanged.
  Vec2 size{1920, 1080};
  FakeCanvas canvas;
  int frames_drawn = 0;
  bool text_input = false;
  std::string clipboard;

 private:
  FakeAssets assets_;
  FakeAudio audio_;
};

}  // namespace xh::test
