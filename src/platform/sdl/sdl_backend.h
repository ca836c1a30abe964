// The game's window, or an offscreen picture, on SDL: drawing, fonts, pictures, input and sound.
// Nothing outside this folder sees SDL itself.
#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "platform/scene/backend.h"

namespace xh {

struct SdlOptions {
  /// Window: a real window on the screen. Offscreen: a picture in memory that needs no display and no sound
  /// device, for tests and the playtest driver; it has no events and no clipboard.
  enum class Mode { Window, Offscreen } mode = Mode::Window;
  int width = 1280, height = 720;  // window size in screen coordinates, or offscreen size in pixels
  bool fullscreen = false;
  /// Draw with SDL's own software renderer instead of the graphics driver. Far leaner where the driver is itself
  /// a software one (a machine without a graphics card), which costs some 100 MB.
  bool software = false;
  std::string title = "薪火录";
  std::filesystem::path assets_dir;
  std::filesystem::path font_file;
  /// Where large rasterised pictures are kept between runs; empty keeps none.
  std::filesystem::path picture_cache;
  /// Show a large picture that has no kept raster from a quick small one first, and the whole one when it is
  /// done (see SdlAssets::SetProgressive): the game's window; tests want every picture whole at once.
  bool progressive_pictures = false;
  bool audio = true;             // open the sound device (a window only, see below); without one it is silent
  bool offscreen_audio = false;  // open the sound device in offscreen mode too, for tests of sound
};

class SdlBackend final : public Backend {
 public:
  /// Throws std::runtime_error when the window cannot be made (no display; see VideoProblem) or the font cannot
  /// be opened. A missing sound device only makes the game silent.
  explicit SdlBackend(SdlOptions options);
  ~SdlBackend() override;
  SdlBackend(const SdlBackend&) = delete;
  SdlBackend& operator=(const SdlBackend&) = delete;

  /// Empty when a real display is there to open a window on; otherwise why not. SDL falls back to drivers that
  /// show nothing ("offscreen", "dummy") when it is asked to; those count as no display.
  static std::string VideoProblem();
  static bool HasRealDisplay() { return VideoProblem().empty(); }
  /// The user's data folder for the game (made if missing); empty when the system gives none.
  static std::filesystem::path UserDataFolder();

  Vec2 PixelSize() const override;
  void SetScale(float pixels_per_unit) override;
  std::optional<InputEvent> NextEvent(double timeout) override;
  Canvas& BeginDraw(Color clear) override;
  void EndDraw() override;
  Assets& assets() override;
  Audio& audio() override;
  /// `pixels` is in window pixels with y down, (x, y) its top-left corner, like InputEvent::pixel.
  void SetTextInput(bool on, Rect pixels) override;
  std::string Clipboard() override;

  float Scale() const;
  /// Writes the picture as last drawn to a PNG file; false (with a logged reason) when that fails.
  bool SavePng(const std::filesystem::path& file);
  /// The colour of a pixel of the picture as drawn (x right, y down from the top-left).
  Color PixelAt(int x, int y);
  /// Changes the offscreen picture's size in pixels (a window's size in screen coordinates).
  void Resize(int width, int height);
  /// Whether a picture is still shown from its quick stand-in (see SdlOptions::progressive_pictures).
  bool PicturesPending() const;

 private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
};

}  // namespace xh
