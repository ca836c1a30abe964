// Fonts and pictures on an SDL renderer: SDL_ttf fonts opened at the real pixel size, pictures rasterised
// at the size where they land, and the textures of both kept in caches of bounded size. Internal to the SDL
// layer.
#pragma once

#include <SDL2/SDL.h>
#include <SDL2/SDL_ttf.h>

#include <atomic>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <future>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>

#include "platform/scene/canvas.h"
#include "platform/sdl/lru_cache.h"

namespace xh::sdl {

struct TextureDeleter {
  void operator()(SDL_Texture* t) const { SDL_DestroyTexture(t); }
};
using TexturePtr = std::unique_ptr<SDL_Texture, TextureDeleter>;

/// Whether a picture's texture has no translucent pixel, so that drawing it at full opacity may copy its pixels
/// instead of blending them (the software renderer blends every pixel otherwise, at twice the cost).
bool IsOpaque(SDL_Texture* t);

class SdlAssets;

class SdlFont final : public Font {
 public:
  SdlFont(SdlAssets& assets, float size) : assets_(assets), size_(size) {}
  float Size() const override { return size_; }
  float Advance(char32_t c) const override;
  bool HasGlyph(char32_t c) const override;
  float LineHeight() const override;
  float Ascent() const override;
  /// The pixel size that the font is drawn at under the current scale.
  int PixelSize() const;

 private:
  SdlAssets& assets_;
  float size_;
};

class SdlPicture final : public Picture {
 public:
  enum class Kind { Svg, Bitmap };
  SdlPicture(std::string path, std::filesystem::path file, Kind kind, Vec2 natural, bool missing)
      : path_(std::move(path)), file_(std::move(file)), kind_(kind), natural_(natural), missing_(missing) {}
  const std::string& Path() const override { return path_; }
  Vec2 NaturalSize() const override { return natural_; }
  bool Missing() const override { return missing_; }

  const std::filesystem::path& file() const { return file_; }
  Kind kind() const { return kind_; }
  /// A file that was found but could not be drawn after all counts as missing from then on.
  void MarkMissing() const { missing_ = true; }

 private:
  std::string path_;
  std::filesystem::path file_;
  Kind kind_;
  Vec2 natural_;
  mutable bool missing_;
};

/// A rasterised glyph: its texture (none for blank glyphs) and where its top-left corner lies from the pen on
/// the baseline, in pixels with y down.
struct GlyphImage {
  TexturePtr texture;
  int dx = 0, dy = 0, w = 0, h = 0;
};

class SdlAssets final : public Assets {
 public:
  /// Byte budgets of the texture caches: pictures at their drawn sizes, and glyphs.
  static constexpr size_t kPictureBudget = 48u << 20;
  static constexpr size_t kGlyphBudget = 8u << 20;
  /// The largest side a picture is rasterised at.
  static constexpr int kMaxPictureSide = 4096;

  /// Throws std::runtime_error when the font file cannot be opened.
  SdlAssets(std::filesystem::path assets_dir, std::filesystem::path font_file);
  ~SdlAssets() override;

  const Font& GetFont(float size) override;
  const Picture& GetPicture(std::string_view path) override;

  /// Where large rasterised pictures are kept between runs (a full-window backdrop takes the rasteriser a
  /// quarter of a second, reading it back a few milliseconds). Empty: nothing is kept.
  void SetPictureCache(std::filesystem::path folder) { picture_cache_ = std::move(folder); }
  /// On: a large drawing that has no kept raster is shown at once from a quick one a quarter its width, while the
  /// whole one is rasterised on another thread; `arrived` is called from that thread when it is done, and the next
  /// draw shows it. Off (the default): every picture is drawn whole the first time, as tests want it.
  void SetProgressive(bool on, std::function<void()> arrived = {});
  /// Whether a whole raster has arrived since the last call: the screen should be drawn again.
  bool TakeArrivals() { return arrivals_.exchange(false); }
  /// Whole rasters begun and not yet drawn.
  size_t PendingPictures() const { return pending_.size(); }

  /// Textures belong to one renderer: changing it (or losing the device) drops them all.
  void SetRenderer(SDL_Renderer* renderer);
  void DropTextures();
  /// Pixels per layout unit. A change closes the fonts, which reopen at their new pixel sizes when used.
  void SetScale(float scale);
  float scale() const { return scale_; }

  /// The font opened at a pixel size, or null when it cannot be opened.
  TTF_Font* FontAt(int pixel_size);
  int AdvancePixels(int pixel_size, char32_t c);
  /// A glyph's image at a pixel size, rendered white to be tinted when drawn; null when it cannot be rendered.
  const GlyphImage* Glyph(int pixel_size, char32_t c);
  /// A picture's texture for a destination of `w` x `h` pixels (an SVG is rasterised at that size, a bitmap
  /// is loaded once), or null when the picture is missing.
  SDL_Texture* PictureTexture(const SdlPicture& picture, int w, int h);

  size_t picture_bytes() const { return pictures_.bytes(); }
  size_t glyph_bytes() const { return glyphs_.bytes(); }

 private:
  struct OpenFont {
    TTF_Font* font = nullptr;
    std::unordered_map<char32_t, int> advances;
  };
  struct PictureKey {
    std::string path;
    int w = 0, h = 0;
    friend bool operator==(const PictureKey&, const PictureKey&) = default;
  };
  struct PictureKeyHash {
    size_t operator()(const PictureKey& k) const {
      return std::hash<std::string>()(k.path) ^ (std::hash<int64_t>()((int64_t{k.w} << 32) | k.h) * 31);
    }
  };

  OpenFont* Open(int pixel_size);
  void CloseFonts();
  TexturePtr Rasterise(const SdlPicture& picture, int w, int h);

  SDL_Surface* RasteriseSvgCached(const SdlPicture& picture, int w, int h);
  /// Where the raster of a picture at a size is kept between runs; empty when it is not kept.
  std::filesystem::path KeptRaster(const SdlPicture& picture, int w, int h) const;
  /// The texture of a surface, which it frees; null (with a warning naming the picture) when none can be made.
  TexturePtr TextureOf(SDL_Surface* s, const SdlPicture& picture);
  /// The quarter-width stand-in for a picture whose whole raster is begun on another thread, or null.
  TexturePtr BeginProgressive(const SdlPicture& picture, const PictureKey& key);

  std::filesystem::path assets_dir_;
  std::filesystem::path font_file_;
  std::filesystem::path picture_cache_;
  SDL_Renderer* renderer_ = nullptr;
  float scale_ = 1;
  std::map<int, OpenFont> fonts_;                         // by pixel size
  std::map<float, std::unique_ptr<SdlFont>> font_views_;  // by layout size
  std::unordered_map<std::string, std::unique_ptr<SdlPicture>> pictures_by_path_;
  LruCache<PictureKey, TexturePtr, PictureKeyHash> pictures_{kPictureBudget};
  bool progressive_ = false;
  std::function<void()> arrived_;
  std::atomic<bool> arrivals_{false};
  /// Whole rasters being made on other threads; their stand-ins are in `pictures_` meanwhile.
  std::unordered_map<PictureKey, std::future<SDL_Surface*>, PictureKeyHash> pending_;
  LruCache<uint64_t, GlyphImage> glyphs_{kGlyphBudget};  // by pixel size << 32 | code point
};

}  // namespace xh::sdl
