#include "platform/sdl/sdl_backend.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>
#include <SDL2/SDL_ttf.h>
#include <spdlog/spdlog.h>

#if defined(__GLIBC__)
#include <malloc.h>
#endif

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <vector>

#include "platform/sdl/sdl_assets.h"
#include "platform/sdl/sdl_audio.h"
#include "platform/sdl/sdl_events.h"

namespace xh {
namespace {

using sdl::SdlAssets;
using sdl::SdlFont;
using sdl::SdlPicture;

// Backends alive in this process; the libraries are set up with the first and shut with the last.
int g_backends = 0;

void AcquireLibraries() {
  if (g_backends++ > 0) return;
  if (TTF_Init() != 0) spdlog::error("SDL_ttf cannot start: {}", TTF_GetError());
  IMG_Init(IMG_INIT_PNG | IMG_INIT_JPG);
}

void ReleaseLibraries() {
  if (--g_backends > 0) return;
  IMG_Quit();
  TTF_Quit();
  SDL_Quit();
}

Uint8 Channel(float v) { return v > 0 ? static_cast<Uint8>(std::lround(std::min(v, 1.f) * 255)) : 0; }
SDL_Color ToSdl(Color c) { return {Channel(c.r), Channel(c.g), Channel(c.b), Channel(c.a)}; }
int Round(float v) {
  if (std::isnan(v)) return 0;
  return static_cast<int>(std::floor(std::clamp(v, -1e8f, 1e8f) + 0.5f));
}
bool Empty(const SDL_Rect& r) { return r.w <= 0 || r.h <= 0; }

std::string DriverProblem(const char* driver) {
  const std::string name = driver ? driver : "";
  if (name.empty()) return "no video driver is running";
  if (name == "offscreen" || name == "dummy") return "the video driver \"" + name + "\" shows nothing on a screen";
  return {};
}

/// Draws in layout units (y up) onto the renderer's pixels (y down).
class SdlCanvas final : public Canvas {
 public:
  explicit SdlCanvas(SdlAssets& assets) : assets_(assets) {}

  void Begin(SDL_Renderer* renderer, Vec2 pixels, float scale) {
    renderer_ = renderer;
    pixels_ = pixels;
    scale_ = scale;
    clips_.clear();
    ApplyClip();
  }

  float Scale() const override { return scale_; }

  /// The pixel rectangle of a layout rectangle: each edge lands on the nearest pixel boundary, so that
  /// rectangles which share an edge in layout units share it in pixels too.
  SDL_Rect ToPixels(const Rect& r) const {
    const int left = Round(r.x * scale_), right = Round((r.x + r.w) * scale_);
    const int top = Round(pixels_.y - (r.y + r.h) * scale_), bottom = Round(pixels_.y - r.y * scale_);
    return {left, top, std::max(0, right - left), std::max(0, bottom - top)};
  }

  SDL_FPoint ToPixels(Vec2 p) const { return {p.x * scale_, pixels_.y - p.y * scale_}; }

  void FillRect(const Rect& r, Color c) override {
    const SDL_Rect p = ToPixels(r);
    if (hidden_ || Empty(p)) return;
    SetColor(c);
    SDL_RenderFillRect(renderer_, &p);
  }

  void StrokeRect(const Rect& r, Color c, float width) override {
    const SDL_Rect p = ToPixels(r);
    if (hidden_ || Empty(p) || !(width > 0)) return;
    const int t = std::max(1, Round(width * scale_));
    SetColor(c);
    if (2 * t >= p.w || 2 * t >= p.h) {
      SDL_RenderFillRect(renderer_, &p);
      return;
    }
    // Four bands inside the edge that do not overlap, so a translucent colour stays even.
    const SDL_Rect bands[4] = {{p.x, p.y, p.w, t},
                               {p.x, p.y + p.h - t, p.w, t},
                               {p.x, p.y + t, t, p.h - 2 * t},
                               {p.x + p.w - t, p.y + t, t, p.h - 2 * t}};
    SDL_RenderFillRects(renderer_, bands, 4);
  }

  void DrawPicture(const Picture& picture, const Rect& r, Color tint) override {
    const auto* p = dynamic_cast<const SdlPicture*>(&picture);
    const SDL_Rect dst = ToPixels(r);
    if (hidden_ || !p || p->Missing() || Empty(dst) || !Visible(dst)) return;
    SDL_Texture* t = assets_.PictureTexture(*p, dst.w, dst.h);
    if (!t) return;
    Tint(t, tint);
    SDL_SetTextureBlendMode(t, ToSdl(tint).a == 255 && sdl::IsOpaque(t) ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
    SDL_RenderCopy(renderer_, t, nullptr, &dst);
  }

  void DrawMesh(std::span<const Vertex> vertices, std::span<const int> indices, const Picture* picture) override {
    if (hidden_ || vertices.empty()) return;
    mesh_.clear();
    float min_x = INFINITY, min_y = INFINITY, max_x = -INFINITY, max_y = -INFINITY;
    float min_u = INFINITY, min_v = INFINITY, max_u = -INFINITY, max_v = -INFINITY;
    for (const Vertex& v : vertices) {
      const SDL_FPoint p = ToPixels(v.position);
      const SDL_Color c = ToSdl(v.color);
      mesh_.push_back(SDL_Vertex{p, c, SDL_FPoint{v.uv.x, v.uv.y}});
      min_x = std::min(min_x, p.x), max_x = std::max(max_x, p.x);
      min_y = std::min(min_y, p.y), max_y = std::max(max_y, p.y);
      min_u = std::min(min_u, v.uv.x), max_u = std::max(max_u, v.uv.x);
      min_v = std::min(min_v, v.uv.y), max_v = std::max(max_v, v.uv.y);
    }
    SDL_Texture* texture = nullptr;
    if (picture) {
      const auto* p = dynamic_cast<const SdlPicture*>(picture);
      if (!p || p->Missing()) return;
      // Rasterise at the size the whole picture would have, judged from the part of it that the mesh covers.
      const float du = max_u - min_u, dv = max_v - min_v;
      const int w = Round(du > 1e-4f ? (max_x - min_x) / du : max_x - min_x);
      const int h = Round(dv > 1e-4f ? (max_y - min_y) / dv : max_y - min_y);
      texture = assets_.PictureTexture(*p, std::clamp(w, 1, SdlAssets::kMaxPictureSide),
                                       std::clamp(h, 1, SdlAssets::kMaxPictureSide));
      if (!texture) return;
      Tint(texture, Color::White());
      SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);  // the vertices' colours may be translucent
    }
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
    SDL_RenderGeometry(renderer_, texture, mesh_.data(), static_cast<int>(mesh_.size()),
                       indices.empty() ? nullptr : indices.data(), static_cast<int>(indices.size()));
  }

  void DrawGlyphs(const Font& font, const GlyphRun& run) override {
    const auto* f = dynamic_cast<const SdlFont*>(&font);
    if (hidden_ || !f || run.text.empty()) return;
    const int size = f->PixelSize();
    // Glyphs sit on whole pixels and advance by whole pixels, as Font::Advance measures them.
    int pen = Round(run.origin.x * scale_);
    const int baseline = Round(pixels_.y - run.origin.y * scale_);
    const SDL_Color c = ToSdl(run.color);
    for (char32_t ch : run.text) {
      if (ch >= 0x20) {
        const sdl::GlyphImage* g = assets_.Glyph(size, ch);
        if (g && g->texture) {
          const SDL_Rect dst{pen + g->dx, baseline + g->dy, g->w, g->h};
          if (Visible(dst)) {
            SDL_SetTextureColorMod(g->texture.get(), c.r, c.g, c.b);
            SDL_SetTextureAlphaMod(g->texture.get(), c.a);
            SDL_RenderCopy(renderer_, g->texture.get(), nullptr, &dst);
          }
        }
      }
      pen += assets_.AdvancePixels(size, ch);
    }
  }

  void PushClip(const Rect& r) override {
    SDL_Rect p = ToPixels(r);
    if (!clips_.empty()) {
      SDL_Rect both;
      if (!SDL_IntersectRect(&p, &clips_.back(), &both)) both = {p.x, p.y, 0, 0};
      p = both;
    }
    clips_.push_back(p);
    ApplyClip();
  }

  void PopClip() override {
    if (clips_.empty()) return;
    clips_.pop_back();
    ApplyClip();
  }

 private:
  /// The colour of the fills to come; an opaque one is written straight, which the software renderer does far
  /// faster than a blend.
  void SetColor(Color c) {
    const SDL_Color s = ToSdl(c);
    SDL_SetRenderDrawColor(renderer_, s.r, s.g, s.b, s.a);
    SDL_SetRenderDrawBlendMode(renderer_, s.a == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
  }

  static void Tint(SDL_Texture* t, Color tint) {
    const SDL_Color s = ToSdl(tint);
    SDL_SetTextureColorMod(t, s.r, s.g, s.b);
    SDL_SetTextureAlphaMod(t, s.a);
  }

  /// Whether a pixel rectangle reaches into the picture and the clip.
  bool Visible(const SDL_Rect& r) const {
    const SDL_Rect limit =
        clips_.empty() ? SDL_Rect{0, 0, static_cast<int>(pixels_.x), static_cast<int>(pixels_.y)} : clips_.back();
    return SDL_HasIntersection(&r, &limit);
  }

  void ApplyClip() {
    hidden_ = !clips_.empty() && Empty(clips_.back());
    if (!renderer_) return;
    // An empty clip would read as no clip at all to SDL, so it is kept by not drawing instead.
    SDL_RenderSetClipRect(renderer_, clips_.empty() || hidden_ ? nullptr : &clips_.back());
  }

  SdlAssets& assets_;
  SDL_Renderer* renderer_ = nullptr;
  Vec2 pixels_;
  float scale_ = 1;
  std::vector<SDL_Rect> clips_;
  bool hidden_ = false;
  std::vector<SDL_Vertex> mesh_;
};

}  // namespace

struct SdlBackend::Impl {
  explicit Impl(SdlOptions o) : options(std::move(o)) { AcquireLibraries(); }
  ~Impl() {
    canvas.reset();
    audio.reset();
    assets.reset();
    if (renderer) SDL_DestroyRenderer(renderer);
    if (surface) SDL_FreeSurface(surface);
    if (window) SDL_DestroyWindow(window);
    if (video) SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
    ReleaseLibraries();
  }

  bool offscreen() const { return options.mode == SdlOptions::Mode::Offscreen; }

  void OpenWindow() {
    SDL_SetHint(SDL_HINT_IME_SHOW_UI, "1");
    SDL_SetHint(SDL_HINT_IME_SUPPORT_EXTENDED_TEXT, "1");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0)
      throw std::runtime_error(std::string("no display to open a window on: ") + SDL_GetError());
    video = true;
    if (auto problem = DriverProblem(SDL_GetCurrentVideoDriver()); !problem.empty())
      throw std::runtime_error("no display to open a window on: " + problem);
    Uint32 flags = SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    if (options.fullscreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
    window = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                              std::max(1, options.width), std::max(1, options.height), flags);
    if (!window) throw std::runtime_error(std::string("cannot open the window: ") + SDL_GetError());
    if (!options.software) {
      renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
      if (!renderer) spdlog::info("no accelerated renderer ({}); drawing in software", SDL_GetError());
    }
    if (!renderer) {
      // Without this SDL would show the software renderer's pictures through the graphics driver after all.
      SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
      renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE | SDL_RENDERER_PRESENTVSYNC);
    }
    if (!renderer) throw std::runtime_error(std::string("cannot draw in the window: ") + SDL_GetError());
    SDL_RendererInfo info;
    if (SDL_GetRendererInfo(renderer, &info) == 0) spdlog::info("drawing with SDL's {} renderer", info.name);
    // SDL starts with text input on; the game turns it on over a text field only.
    SDL_StopTextInput();
  }

  void OpenOffscreen(int w, int h) {
    surface = SDL_CreateRGBSurfaceWithFormat(0, std::max(1, w), std::max(1, h), 32, SDL_PIXELFORMAT_ARGB8888);
    if (!surface) throw std::runtime_error(std::string("cannot make the offscreen picture: ") + SDL_GetError());
    renderer = SDL_CreateSoftwareRenderer(surface);
    if (!renderer) throw std::runtime_error(std::string("cannot draw offscreen: ") + SDL_GetError());
  }

  Vec2 Pixels() const {
    if (surface) return {static_cast<float>(surface->w), static_cast<float>(surface->h)};
    int w = 0, h = 0;
    if (renderer) SDL_GetRendererOutputSize(renderer, &w, &h);
    return {static_cast<float>(w), static_cast<float>(h)};
  }

  sdl::PixelMapping Mapping() const {
    sdl::PixelMapping m;
    m.drawable = Pixels();
    int w = 0, h = 0;
    if (window) SDL_GetWindowSize(window, &w, &h);
    if (w > 0 && h > 0) {
      m.per_window_x = m.drawable.x / static_cast<float>(w);
      m.per_window_y = m.drawable.y / static_cast<float>(h);
    }
    return m;
  }

  /// The picture as drawn, converted to ARGB8888; the caller frees it.
  SDL_Surface* ReadPicture() {
    if (!renderer) return nullptr;
    SDL_RenderFlush(renderer);
    if (surface) return SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_ARGB8888, 0);
    const Vec2 size = Pixels();
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, static_cast<int>(size.x), static_cast<int>(size.y), 32,
                                                    SDL_PIXELFORMAT_ARGB8888);
    if (s && SDL_RenderReadPixels(renderer, nullptr, SDL_PIXELFORMAT_ARGB8888, s->pixels, s->pitch) != 0) {
      SDL_FreeSurface(s);
      return nullptr;
    }
    return s;
  }

  SdlOptions options;
  bool video = false;
  SDL_Window* window = nullptr;
  SDL_Surface* surface = nullptr;  // offscreen
  SDL_Renderer* renderer = nullptr;
  std::unique_ptr<SdlAssets> assets;
  std::unique_ptr<sdl::SdlAudio> audio;
  std::unique_ptr<SdlCanvas> canvas;
  sdl::EventTranslator events;
  Uint32 picture_arrived = Uint32(-1);  // the event type that a whole picture's arrival wakes the window with
  float scale = 1;
};

SdlBackend::SdlBackend(SdlOptions options) : impl_(std::make_unique<Impl>(std::move(options))) {
  Impl& m = *impl_;
#if defined(__GLIBC__)
  // The pixels of a backdrop (several megabytes each) come and go with every new one. Left to itself, glibc raises
  // its threshold for mapping a block of its own after the first such block is freed, and keeps the later ones in
  // the heap, whose freed pages stay with the process: some 50 MB more after a tour of the screens.
  mallopt(M_MMAP_THRESHOLD, 1 << 20);
#endif
  if (m.offscreen()) {
    m.OpenOffscreen(m.options.width, m.options.height);
  } else {
    m.OpenWindow();
  }
  m.assets = std::make_unique<SdlAssets>(m.options.assets_dir, m.options.font_file);
  m.assets->SetPictureCache(m.options.picture_cache);
  // A whole picture arriving from its thread wakes a window that waits for events; an offscreen game runs its
  // frames anyway and hears of it at the next one.
  const Uint32 wake = m.window ? SDL_RegisterEvents(1) : Uint32(-1);
  m.picture_arrived = wake;
  m.assets->SetProgressive(m.options.progressive_pictures, [wake] {
    if (wake == Uint32(-1)) return;
    SDL_Event e{};
    e.type = wake;
    SDL_PushEvent(&e);
  });
  m.assets->SetRenderer(m.renderer);
  m.canvas = std::make_unique<SdlCanvas>(*m.assets);
  m.audio = std::make_unique<sdl::SdlAudio>(m.options.assets_dir,
                                            m.offscreen() ? m.options.offscreen_audio : m.options.audio);
}

SdlBackend::~SdlBackend() = default;

std::filesystem::path SdlBackend::UserDataFolder() {
  char* path = SDL_GetPrefPath("xinhuo", "xinhuo");
  if (!path) return {};
  std::filesystem::path folder(path);
  SDL_free(path);
  return folder;
}

std::string SdlBackend::VideoProblem() {
  if (SDL_WasInit(SDL_INIT_VIDEO)) return DriverProblem(SDL_GetCurrentVideoDriver());
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) return std::string("no video device: ") + SDL_GetError();
  std::string problem = DriverProblem(SDL_GetCurrentVideoDriver());
  SDL_QuitSubSystem(SDL_INIT_VIDEO);
  return problem;
}

Vec2 SdlBackend::PixelSize() const { return impl_->Pixels(); }

void SdlBackend::SetScale(float pixels_per_unit) {
  if (!(pixels_per_unit > 0) || !std::isfinite(pixels_per_unit)) return;
  impl_->scale = pixels_per_unit;
  impl_->assets->SetScale(pixels_per_unit);
}

float SdlBackend::Scale() const { return impl_->scale; }

std::optional<InputEvent> SdlBackend::NextEvent(double timeout) {
  Impl& m = *impl_;
  if (m.assets->TakeArrivals()) return InputEvent::Of(InputEvent::Type::Exposed);  // draw again
  if (!m.window) return std::nullopt;
  const bool forever = timeout < 0;
  const Uint64 deadline = SDL_GetTicks64() + (forever ? 0 : static_cast<Uint64>(std::ceil(timeout * 1000)));
  while (true) {
    SDL_Event e;
    int got = 0;
    if (forever) {
      got = SDL_WaitEvent(&e);
    } else {
      const Uint64 now = SDL_GetTicks64();
      got = now >= deadline ? SDL_PollEvent(&e) : SDL_WaitEventTimeout(&e, static_cast<int>(deadline - now));
    }
    if (!got) return std::nullopt;
    if (e.type == m.picture_arrived && m.assets->TakeArrivals()) return InputEvent::Of(InputEvent::Type::Exposed);
    if (e.type == SDL_RENDER_DEVICE_RESET) m.assets->DropTextures();
    std::optional<InputEvent> ev = m.events.Translate(e, m.Mapping());
    // These events carry text that the receiver frees.
    if (e.type == SDL_TEXTEDITING_EXT) SDL_free(e.editExt.text);
    if (e.type == SDL_DROPFILE || e.type == SDL_DROPTEXT) SDL_free(e.drop.file);
    if (ev) return ev;
  }
}

Canvas& SdlBackend::BeginDraw(Color clear) {
  Impl& m = *impl_;
  SDL_RenderSetClipRect(m.renderer, nullptr);
  const SDL_Color c = ToSdl(clear);
  SDL_SetRenderDrawBlendMode(m.renderer, SDL_BLENDMODE_NONE);
  SDL_SetRenderDrawColor(m.renderer, c.r, c.g, c.b, c.a);
  SDL_RenderClear(m.renderer);
  SDL_SetRenderDrawBlendMode(m.renderer, SDL_BLENDMODE_BLEND);
  m.canvas->Begin(m.renderer, m.Pixels(), m.scale);
  return *m.canvas;
}

void SdlBackend::EndDraw() {
  Impl& m = *impl_;
  if (m.window) {
    SDL_RenderPresent(m.renderer);
  } else {
    SDL_RenderFlush(m.renderer);
  }
}

Assets& SdlBackend::assets() { return *impl_->assets; }
bool SdlBackend::PicturesPending() const { return impl_->assets->PendingPictures() > 0; }
Audio& SdlBackend::audio() { return *impl_->audio; }

void SdlBackend::SetTextInput(bool on, Rect pixels) {
  Impl& m = *impl_;
  if (!m.window) return;
  if (!on) {
    if (SDL_IsTextInputActive()) SDL_StopTextInput();
    return;
  }
  // SDL places the input method's window in window coordinates.
  const sdl::PixelMapping map = m.Mapping();
  SDL_Rect r{Round(pixels.x / map.per_window_x), Round(pixels.y / map.per_window_y), Round(pixels.w / map.per_window_x),
             Round(pixels.h / map.per_window_y)};
  SDL_SetTextInputRect(&r);
  if (!SDL_IsTextInputActive()) SDL_StartTextInput();
}

std::string SdlBackend::Clipboard() {
  if (!impl_->window) return {};
  char* text = SDL_GetClipboardText();
  std::string s = text ? text : "";
  SDL_free(text);
  return s;
}

bool SdlBackend::SavePng(const std::filesystem::path& file) {
  SDL_Surface* s = impl_->ReadPicture();
  if (!s) {
    spdlog::warn("cannot read the picture to save {}: {}", file.string(), SDL_GetError());
    return false;
  }
  const bool ok = IMG_SavePNG(s, file.string().c_str()) == 0;
  if (!ok) spdlog::warn("cannot save {}: {}", file.string(), IMG_GetError());
  SDL_FreeSurface(s);
  return ok;
}

Color SdlBackend::PixelAt(int x, int y) {
  Impl& m = *impl_;
  const Vec2 size = m.Pixels();
  if (x < 0 || y < 0 || x >= static_cast<int>(size.x) || y >= static_cast<int>(size.y) || !m.renderer)
    return Color::Clear();
  SDL_RenderFlush(m.renderer);
  Uint32 p = 0;
  if (m.surface) {
    SDL_LockSurface(m.surface);
    p = *reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(m.surface->pixels) + y * m.surface->pitch + x * 4);
    SDL_UnlockSurface(m.surface);
  } else {
    const SDL_Rect one{x, y, 1, 1};
    SDL_RenderReadPixels(m.renderer, &one, SDL_PIXELFORMAT_ARGB8888, &p, 4);
  }
  const auto channel = [&](int shift) { return static_cast<float>((p >> shift) & 0xff) / 255.f; };
  return {channel(16), channel(8), channel(0), channel(24)};
}

void SdlBackend::Resize(int width, int height) {
  Impl& m = *impl_;
  if (m.window) {
    SDL_SetWindowSize(m.window, std::max(1, width), std::max(1, height));
    return;
  }
  // The renderer draws onto one surface, so both are made anew, and the textures with them.
  m.assets->SetRenderer(nullptr);
  SDL_DestroyRenderer(m.renderer);
  SDL_FreeSurface(m.surface);
  m.renderer = nullptr;
  m.surface = nullptr;
  m.OpenOffscreen(width, height);
  m.assets->SetRenderer(m.renderer);
}

}  // namespace xh
