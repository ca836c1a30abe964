#include "platform/sdl/sdl_assets.h"

#include <SDL2/SDL_image.h>
#include <spdlog/spdlog.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "platform/sdl/svg_size.h"

namespace xh::sdl {
namespace {

// The root element of an SVG sits near its start; this much is read to find its size.
constexpr size_t kSvgHeadBytes = 64 << 10;

std::string ReadHead(const std::filesystem::path& file, size_t limit) {
  std::ifstream in(file, std::ios::binary);
  if (!in) return {};
  std::string head(limit, '\0');
  in.read(head.data(), static_cast<std::streamsize>(limit));
  head.resize(static_cast<size_t>(in.gcount()));
  return head;
}

bool IsSvg(std::string_view path) {
  if (path.size() < 4) return false;
  std::string ext(path.substr(path.size() - 4));
  std::transform(ext.begin(), ext.end(), ext.begin(), [](unsigned char c) { return std::tolower(c); });
  return ext == ".svg";
}

size_t TextureBytes(SDL_Texture* t) {
  int w = 0, h = 0;
  SDL_QueryTexture(t, nullptr, nullptr, &w, &h);
  return static_cast<size_t>(w) * static_cast<size_t>(h) * 4;
}

// A picture's texture carries this mark when none of its pixels is translucent.
char opaque_mark;

bool OpaqueSurface(SDL_Surface* s) {
  if (!s->format->Amask) return true;
  if (s->format->BytesPerPixel != 4 || SDL_LockSurface(s) != 0) return false;
  const Uint32 mask = s->format->Amask;
  bool opaque = true;
  for (int y = 0; y < s->h && opaque; ++y) {
    const auto* row = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(s->pixels) + size_t(y) * s->pitch);
    for (int x = 0; x < s->w; ++x)
      if ((row[x] & mask) != mask) {
        opaque = false;
        break;
      }
  }
  SDL_UnlockSurface(s);
  return opaque;
}

// A large picture (a backdrop fills the window) is rasterised in horizontal bands on several threads at once: one
// rasteriser alone takes a quarter of a second for a full-window backdrop, which would hold up the first picture
// and every screen change that shows a new one.
constexpr int kBandPixels = 512 * 512;
constexpr int kMaxBands = 8;

SDL_Surface* LoadSvg(std::string_view text, int w, int h) {
  SDL_RWops* rw = SDL_RWFromConstMem(text.data(), static_cast<int>(text.size()));
  if (!rw) return nullptr;
  SDL_Surface* s = IMG_LoadSizedSVG_RW(rw, w, h);
  SDL_RWclose(rw);
  return s;
}

// A kept raster: a header of four 32-bit numbers (a mark, width, height, SDL pixel format), then the rows.
constexpr Uint32 kRasterMark = 0x31585048;  // "HPX1"
constexpr size_t kKeptRasters = 64;

SDL_Surface* ReadRaster(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  if (!in) return nullptr;
  Uint32 head[4] = {};
  in.read(reinterpret_cast<char*>(head), sizeof head);
  if (!in || head[0] != kRasterMark || head[1] == 0 || head[2] == 0 || head[1] > 8192 || head[2] > 8192 ||
      SDL_BYTESPERPIXEL(head[3]) != 4)
    return nullptr;
  SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, static_cast<int>(head[1]), static_cast<int>(head[2]), 32, head[3]);
  if (!s) return nullptr;
  const size_t row = size_t{head[1]} * 4;
  for (int y = 0; y < s->h && in; ++y)
    in.read(static_cast<char*>(s->pixels) + static_cast<size_t>(y) * static_cast<size_t>(s->pitch),
            static_cast<std::streamsize>(row));
  if (!in) {
    SDL_FreeSurface(s);
    return nullptr;
  }
  return s;
}

/// Writes beside and renames, so a reader never sees half a raster. Failing to keep one costs nothing but time.
void WriteRaster(const std::filesystem::path& file, const SDL_Surface& s) {
  if (s.format->BytesPerPixel != 4) return;
  std::error_code ec;
  std::filesystem::create_directories(file.parent_path(), ec);
  // The folder is only a store of rasters: past its count it starts again empty.
  size_t count = 0;
  for (const auto& e : std::filesystem::directory_iterator(file.parent_path(), ec))
    count += e.path().extension() == ".px";
  if (count >= kKeptRasters)
    for (const auto& e : std::filesystem::directory_iterator(file.parent_path(), ec))
      if (e.path().extension() == ".px") std::filesystem::remove(e.path(), ec);
  const auto part = std::filesystem::path(file).concat(".part");
  {
    std::ofstream out(part, std::ios::binary | std::ios::trunc);
    const Uint32 head[4] = {kRasterMark, static_cast<Uint32>(s.w), static_cast<Uint32>(s.h), s.format->format};
    out.write(reinterpret_cast<const char*>(head), sizeof head);
    for (int y = 0; y < s.h; ++y)
      out.write(static_cast<const char*>(s.pixels) + static_cast<size_t>(y) * static_cast<size_t>(s.pitch),
                static_cast<std::streamsize>(s.w) * 4);
    if (!out) {
      out.close();
      std::filesystem::remove(part, ec);
      return;
    }
  }
  std::filesystem::rename(part, file, ec);
  if (ec) std::filesystem::remove(part, ec);
}

/// As IMG_LoadSizedSVG_RW (w or h may be 0: that side follows the drawing's shape), from a drawing whose natural
/// size is `natural`, in bands of at least `band_pixels` pixels on threads of their own (of low priority for a
/// `background` raster).
SDL_Surface* RasteriseSvg(SDL_RWops* rw, Vec2 natural, int w, int h, int band_pixels, bool background) {
  const Sint64 size = SDL_RWsize(rw);
  std::string text(size > 0 ? static_cast<size_t>(size) : 0, '\0');
  if (size <= 0 || SDL_RWread(rw, text.data(), 1, text.size()) != text.size()) return nullptr;
  // The rasteriser's own scale: the smaller of the two when both sides are given.
  float scale = 0;
  if (w > 0 && h > 0) {
    scale = std::min(static_cast<float>(w) / natural.x, static_cast<float>(h) / natural.y);
  } else if (w > 0) {
    scale = static_cast<float>(w) / natural.x;
  } else if (h > 0) {
    scale = static_cast<float>(h) / natural.y;
  }
  const int out_w = static_cast<int>(std::ceil(natural.x * scale));
  const int out_h = static_cast<int>(std::ceil(natural.y * scale));
  const int threads = static_cast<int>(std::min<unsigned>(std::thread::hardware_concurrency(), kMaxBands));
  const int bands = std::min({threads, out_h / 64, out_w * out_h / band_pixels});
  if (!(scale > 0) || bands < 2) return LoadSvg(text, w, h);

  std::vector<SDL_Surface*> parts(static_cast<size_t>(bands), nullptr);
  std::vector<int> rows(static_cast<size_t>(bands) + 1);
  for (int b = 0; b <= bands; ++b) rows[static_cast<size_t>(b)] = out_h * b / bands;
  {
    std::vector<std::jthread> workers;
    for (int b = 0; b < bands; ++b)
      workers.emplace_back([&, b] {
        if (background) SDL_SetThreadPriority(SDL_THREAD_PRIORITY_LOW);
        const int top = rows[static_cast<size_t>(b)], bottom = rows[static_cast<size_t>(b) + 1];
        if (auto band = SvgBand(text, static_cast<float>(top) / scale, static_cast<float>(bottom - top) / scale))
          parts[static_cast<size_t>(b)] = LoadSvg(*band, out_w, 0);
      });
  }
  // The bands' pixels in the rasteriser's own format; a band of another width is rounding, of a pixel at most.
  const Uint32 format = parts[0] ? parts[0]->format->format : Uint32{SDL_PIXELFORMAT_RGBA32};
  SDL_Surface* whole = SDL_CreateRGBSurfaceWithFormat(0, out_w, out_h, 32, format);
  bool whole_ok = whole != nullptr;
  for (int b = 0; b < bands; ++b) {
    SDL_Surface* part = parts[static_cast<size_t>(b)];
    const int top = rows[static_cast<size_t>(b)], want = rows[static_cast<size_t>(b) + 1] - top;
    if (!whole_ok || !part || part->w < out_w || part->w > out_w + 1 || part->format->format != format ||
        part->format->BytesPerPixel != 4 || part->h < want - 1) {
      whole_ok = false;
    } else {
      // A band may come out a row short or long from the rounding of its height; the next band starts on its row.
      const int copy = std::min(want, part->h);
      for (int y = 0; y < copy; ++y)
        std::memcpy(static_cast<Uint8*>(whole->pixels) + static_cast<size_t>(top + y) * whole->pitch,
                    static_cast<const Uint8*>(part->pixels) + static_cast<size_t>(y) * part->pitch,
                    static_cast<size_t>(out_w) * 4);
      if (copy < want)
        std::memcpy(static_cast<Uint8*>(whole->pixels) + static_cast<size_t>(top + copy) * whole->pitch,
                    static_cast<const Uint8*>(whole->pixels) + static_cast<size_t>(top + copy - 1) * whole->pitch,
                    static_cast<size_t>(out_w) * 4);
    }
    SDL_FreeSurface(part);
  }
  if (whole_ok) return whole;
  if (whole) SDL_FreeSurface(whole);
  return LoadSvg(text, w, h);
}

/// A drawing's file rasterised for a destination of `w` x `h` pixels, as RasteriseSvg does.
SDL_Surface* RasteriseSvgFile(const std::filesystem::path& file, Vec2 natural, int w, int h,
                              int band_pixels = kBandPixels, bool background = false) {
  SDL_RWops* rw = SDL_RWFromFile(file.string().c_str(), "rb");
  if (!rw) return nullptr;
  // The rasteriser keeps the drawing's shape. When the destination has another shape, fill it along the axis
  // that needs more pixels, so that the picture is only ever shrunk to fit, never enlarged.
  const float sx = static_cast<float>(w) / natural.x, sy = static_cast<float>(h) / natural.y;
  int rw_w = w, rw_h = h;
  if (std::abs(sx - sy) > 0.01f * std::max(sx, sy)) {
    if (sx > sy) {
      rw_h = 0;
    } else {
      rw_w = 0;
    }
  }
  SDL_Surface* s = RasteriseSvg(rw, natural, rw_w, rw_h, band_pixels, background);
  SDL_RWclose(rw);
  return s;
}

}  // namespace

bool IsOpaque(SDL_Texture* t) { return t && SDL_GetTextureUserData(t) == &opaque_mark; }

// Fonts ------------------------------------------------------------------------------------------------------

int SdlFont::PixelSize() const { return std::max(1, static_cast<int>(std::lround(size_ * assets_.scale()))); }

float SdlFont::Advance(char32_t c) const {
  return static_cast<float>(assets_.AdvancePixels(PixelSize(), c)) / assets_.scale();
}

bool SdlFont::HasGlyph(char32_t c) const {
  TTF_Font* f = assets_.FontAt(PixelSize());
  return f && TTF_GlyphIsProvided32(f, static_cast<Uint32>(c)) != 0;
}

float SdlFont::LineHeight() const {
  TTF_Font* f = assets_.FontAt(PixelSize());
  return f ? static_cast<float>(TTF_FontLineSkip(f)) / assets_.scale() : size_;
}

float SdlFont::Ascent() const {
  TTF_Font* f = assets_.FontAt(PixelSize());
  return f ? static_cast<float>(TTF_FontAscent(f)) / assets_.scale() : size_;
}

SdlAssets::SdlAssets(std::filesystem::path assets_dir, std::filesystem::path font_file)
    : assets_dir_(std::move(assets_dir)), font_file_(std::move(font_file)) {
  // Opening one size up front turns a missing font into a clear error instead of blank text.
  if (!Open(16)) {
    throw std::runtime_error("cannot open the font " + font_file_.string() + ": " + TTF_GetError());
  }
}

SdlAssets::~SdlAssets() {
  for (auto& [key, whole] : pending_)
    if (SDL_Surface* s = whole.get()) SDL_FreeSurface(s);
  DropTextures();
  CloseFonts();
}

const Font& SdlAssets::GetFont(float size) {
  if (!(size > 0) || !std::isfinite(size)) size = 1;
  auto& view = font_views_[size];
  if (!view) view = std::make_unique<SdlFont>(*this, size);
  return *view;
}

void SdlAssets::SetScale(float scale) {
  if (!(scale > 0) || scale == scale_) return;
  scale_ = scale;
  glyphs_.Clear();
  CloseFonts();
}

SdlAssets::OpenFont* SdlAssets::Open(int pixel_size) {
  auto it = fonts_.find(pixel_size);
  if (it != fonts_.end()) return it->second.font ? &it->second : nullptr;
  OpenFont& open = fonts_[pixel_size];
  open.font = TTF_OpenFont(font_file_.string().c_str(), pixel_size);
  if (!open.font) {
    spdlog::warn("cannot open the font {} at {} px: {}", font_file_.string(), pixel_size, TTF_GetError());
    return nullptr;
  }
  TTF_SetFontHinting(open.font, TTF_HINTING_LIGHT);
  return &open;
}

void SdlAssets::CloseFonts() {
  for (auto& [size, open] : fonts_)
    if (open.font) TTF_CloseFont(open.font);
  fonts_.clear();
}

TTF_Font* SdlAssets::FontAt(int pixel_size) {
  OpenFont* open = Open(pixel_size);
  return open ? open->font : nullptr;
}

int SdlAssets::AdvancePixels(int pixel_size, char32_t c) {
  OpenFont* open = Open(pixel_size);
  if (!open) return 0;
  auto [it, added] = open->advances.try_emplace(c, 0);
  if (added) {
    int advance = 0;
    if (TTF_GlyphMetrics32(open->font, static_cast<Uint32>(c), nullptr, nullptr, nullptr, nullptr, &advance) == 0)
      it->second = advance;
  }
  return it->second;
}

const GlyphImage* SdlAssets::Glyph(int pixel_size, char32_t c) {
  const uint64_t key = (static_cast<uint64_t>(pixel_size) << 32) | static_cast<uint32_t>(c);
  if (GlyphImage* g = glyphs_.Find(key)) return g;
  TTF_Font* font = FontAt(pixel_size);
  if (!font || !renderer_) return nullptr;

  GlyphImage glyph;
  int minx = 0, maxx = 0, miny = 0, maxy = 0;
  const Uint32 ch = static_cast<Uint32>(c);
  if (TTF_GlyphMetrics32(font, ch, &minx, &maxx, &miny, &maxy, nullptr) == 0 && maxx > minx && maxy > miny) {
    if (SDL_Surface* s = TTF_RenderGlyph32_Blended(font, ch, SDL_Color{255, 255, 255, 255})) {
      // SDL_ttf lays the glyph out like a one-letter line: the pen starts at the left edge, moved right when the
      // glyph reaches left of it, and the baseline lies an ascent down, lower when the glyph rises above that.
      // Only the glyph's own box is kept.
      const int pen_x = std::max(0, -minx);
      const int base_y = std::max(TTF_FontAscent(font), maxy);
      SDL_Rect box{pen_x + minx, base_y - maxy, maxx - minx, maxy - miny};
      SDL_Rect whole{0, 0, s->w, s->h};
      SDL_Rect kept;
      if (SDL_IntersectRect(&box, &whole, &kept) && SDL_LockSurface(s) == 0) {
        SDL_Surface* part = SDL_CreateRGBSurfaceWithFormatFrom(
            static_cast<Uint8*>(s->pixels) + kept.y * s->pitch + kept.x * s->format->BytesPerPixel, kept.w, kept.h,
            s->format->BitsPerPixel, s->pitch, s->format->format);
        if (part) {
          glyph.texture.reset(SDL_CreateTextureFromSurface(renderer_, part));
          SDL_FreeSurface(part);
        }
        SDL_UnlockSurface(s);
        if (glyph.texture) {
          SDL_SetTextureBlendMode(glyph.texture.get(), SDL_BLENDMODE_BLEND);
          SDL_SetTextureScaleMode(glyph.texture.get(), SDL_ScaleModeNearest);
          glyph.dx = kept.x - pen_x;
          glyph.dy = kept.y - base_y;
          glyph.w = kept.w;
          glyph.h = kept.h;
        }
      }
      SDL_FreeSurface(s);
    }
  }
  const size_t bytes = static_cast<size_t>(glyph.w) * static_cast<size_t>(glyph.h) * 4 + sizeof(GlyphImage);
  return &glyphs_.Put(key, std::move(glyph), bytes);
}

// Pictures ---------------------------------------------------------------------------------------------------

const Picture& SdlAssets::GetPicture(std::string_view path) {
  auto it = pictures_by_path_.find(std::string(path));
  if (it != pictures_by_path_.end()) return *it->second;

  const std::filesystem::path file = assets_dir_ / std::filesystem::path(std::u8string(path.begin(), path.end()));
  const auto kind = IsSvg(path) ? SdlPicture::Kind::Svg : SdlPicture::Kind::Bitmap;
  Vec2 natural;
  bool missing = false;
  std::error_code ec;
  if (!std::filesystem::is_regular_file(file, ec)) {
    spdlog::warn("picture {} is missing (looked for {})", path, file.string());
    missing = true;
  } else if (kind == SdlPicture::Kind::Svg) {
    if (auto size = SvgNaturalSize(ReadHead(file, kSvgHeadBytes))) {
      natural = *size;
      if (!(natural.x > 0 && natural.y > 0)) {
        // No declared size: rasterise once at the size the drawing itself gives.
        if (SDL_RWops* rw = SDL_RWFromFile(file.string().c_str(), "rb")) {
          SDL_Surface* s = IMG_LoadSVG_RW(rw);
          SDL_RWclose(rw);
          if (s) natural = {static_cast<float>(s->w), static_cast<float>(s->h)};
          SDL_FreeSurface(s);
        }
      }
    }
    if (!(natural.x > 0 && natural.y > 0)) {
      spdlog::warn("picture {} is not an SVG that can be drawn", path);
      missing = true;
    }
  }

  auto picture = std::make_unique<SdlPicture>(std::string(path), file, kind, natural, missing);
  if (!missing && kind == SdlPicture::Kind::Bitmap) {
    // A bitmap's size is known only by loading it; its texture is kept for the first draw.
    if (SDL_Surface* s = IMG_Load(file.string().c_str())) {
      picture = std::make_unique<SdlPicture>(std::string(path), file, kind,
                                             Vec2{static_cast<float>(s->w), static_cast<float>(s->h)}, false);
      if (!renderer_) {
        SDL_FreeSurface(s);
      } else if (TexturePtr t = TextureOf(s, *picture)) {
        const size_t bytes = TextureBytes(t.get());
        pictures_.Put(PictureKey{std::string(path), 0, 0}, std::move(t), bytes);
      }
    } else {
      spdlog::warn("picture {} cannot be read: {}", path, IMG_GetError());
      picture->MarkMissing();
    }
  }
  return *(pictures_by_path_[std::string(path)] = std::move(picture));
}

TexturePtr SdlAssets::Rasterise(const SdlPicture& picture, int w, int h) {
  SDL_Surface* s = picture.kind() == SdlPicture::Kind::Bitmap ? IMG_Load(picture.file().string().c_str())
                                                              : RasteriseSvgCached(picture, w, h);
  if (!s) {
    spdlog::warn("picture {} cannot be drawn: {}", picture.Path(), IMG_GetError());
    picture.MarkMissing();
    return nullptr;
  }
  return TextureOf(s, picture);
}

std::filesystem::path SdlAssets::KeptRaster(const SdlPicture& picture, int w, int h) const {
  // A kept raster is named by the picture, its file's size and time and the destination's size, so an edited
  // picture is rasterised anew.
  if (picture_cache_.empty() || int64_t{w} * h < kBandPixels) return {};
  std::error_code ec;
  const auto size = std::filesystem::file_size(picture.file(), ec);
  if (ec) return {};
  const auto time = std::filesystem::last_write_time(picture.file(), ec).time_since_epoch().count();
  if (ec) return {};
  const size_t key = std::hash<std::string>()(picture.Path() + '|' + std::to_string(size) + '|' + std::to_string(time) +
                                              '|' + std::to_string(w) + 'x' + std::to_string(h));
  char name[32];
  std::snprintf(name, sizeof name, "%016zx.px", key);
  return picture_cache_ / name;
}

SDL_Surface* SdlAssets::RasteriseSvgCached(const SdlPicture& picture, int w, int h) {
  const std::filesystem::path kept = KeptRaster(picture, w, h);
  if (!kept.empty())
    if (SDL_Surface* s = ReadRaster(kept)) return s;
  SDL_Surface* s = RasteriseSvgFile(picture.file(), picture.NaturalSize(), w, h);
  if (s && !kept.empty()) WriteRaster(kept, *s);
  return s;
}

void SdlAssets::SetProgressive(bool on, std::function<void()> arrived) {
  progressive_ = on;
  arrived_ = std::move(arrived);
}

TexturePtr SdlAssets::TextureOf(SDL_Surface* s, const SdlPicture& picture) {
  TexturePtr t(SDL_CreateTextureFromSurface(renderer_, s));
  if (t && OpaqueSurface(s)) SDL_SetTextureUserData(t.get(), &opaque_mark);
  SDL_FreeSurface(s);
  if (!t) {
    spdlog::warn("picture {} gives no texture: {}", picture.Path(), SDL_GetError());
    return nullptr;
  }
  SDL_SetTextureBlendMode(t.get(), SDL_BLENDMODE_BLEND);
  SDL_SetTextureScaleMode(t.get(), SDL_ScaleModeLinear);
  return t;
}

TexturePtr SdlAssets::BeginProgressive(const SdlPicture& picture, const PictureKey& key) {
  if (!progressive_ || picture.kind() != SdlPicture::Kind::Svg || int64_t{key.w} * key.h < 2 * kBandPixels)
    return nullptr;
  const std::filesystem::path kept = KeptRaster(picture, key.w, key.h);
  if (!kept.empty() && std::filesystem::exists(kept)) return nullptr;
  // The stand-in is wanted now, and every core is free for it: smaller bands.
  SDL_Surface* quick = RasteriseSvgFile(picture.file(), picture.NaturalSize(), key.w / 4, key.h / 4, kBandPixels / 8);
  if (!quick) return nullptr;
  TexturePtr stand_in = TextureOf(quick, picture);
  if (!stand_in) return nullptr;
  // The whole raster touches no member but the flag: the file, the sizes and the place to keep it are copies.
  pending_[key] = std::async(std::launch::async, [this, file = picture.file(), natural = picture.NaturalSize(),
                                                  w = key.w, h = key.h, kept, arrived = arrived_] {
    // Below the game's own thread, which goes on drawing and answering the player meanwhile.
    SDL_SetThreadPriority(SDL_THREAD_PRIORITY_LOW);
    SDL_Surface* s = RasteriseSvgFile(file, natural, w, h, kBandPixels, true);
    if (s && !kept.empty()) WriteRaster(kept, *s);
    arrivals_ = true;
    if (arrived) arrived();
    return s;
  });
  return stand_in;
}

SDL_Texture* SdlAssets::PictureTexture(const SdlPicture& picture, int w, int h) {
  if (picture.Missing() || !renderer_ || w <= 0 || h <= 0) return nullptr;
  PictureKey key{picture.Path(), 0, 0};
  if (picture.kind() == SdlPicture::Kind::Svg) {
    key.w = std::min(w, kMaxPictureSide);
    key.h = std::min(h, kMaxPictureSide);
  }
  if (!pending_.empty()) {
    auto it = pending_.find(key);
    if (it != pending_.end()) {
      TexturePtr* stand_in = pictures_.Find(key);
      if (stand_in && it->second.wait_for(std::chrono::seconds(0)) != std::future_status::ready) return stand_in->get();
      SDL_Surface* whole = it->second.get();
      pending_.erase(it);
      // A whole raster that failed leaves the stand-in.
      if (!whole) return stand_in ? stand_in->get() : nullptr;
      TexturePtr t = TextureOf(whole, picture);
      if (!t) return stand_in ? stand_in->get() : nullptr;
      const size_t bytes = TextureBytes(t.get());
      return pictures_.Put(key, std::move(t), bytes).get();
    }
  }
  if (TexturePtr* t = pictures_.Find(key)) return t->get();
  TexturePtr t = BeginProgressive(picture, key);
  if (!t) t = Rasterise(picture, key.w, key.h);
  if (!t) return nullptr;
  const size_t bytes = TextureBytes(t.get());
  return pictures_.Put(key, std::move(t), bytes).get();
}

void SdlAssets::SetRenderer(SDL_Renderer* renderer) {
  DropTextures();
  renderer_ = renderer;
}

void SdlAssets::DropTextures() {
  pictures_.Clear();
  glyphs_.Clear();
}

}  // namespace xh::sdl
