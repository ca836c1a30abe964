/*
 * Loads each sound once per path and plays it on a free mixer channel. LoadClip hands out ids that
 * are indexes into clips_, and Play takes them back. Without an open device a found file gets a
 * null entry, so it still has an id while Play returns -1.
 */
#include "platform/sdl/sdl_audio.h"

#include <SDL2/SDL.h>
#include <spdlog/spdlog.h>

#include <algorithm>
#include <cmath>

namespace xh::sdl {

SdlAudio::SdlAudio(std::filesystem::path assets_dir, bool open) : assets_dir_(std::move(assets_dir)) {
  if (!open) return;
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
    spdlog::info("no sound: {}", SDL_GetError());
    return;
  }
  // Set before the mixer is tried, so the destructor shuts the subsystem even if Mix_OpenAudio
  // fails.
  subsystem_ = true;
  Mix_Init(MIX_INIT_MP3 | MIX_INIT_OGG);
  if (Mix_OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
    spdlog::info("no sound: {}", Mix_GetError());
    Mix_Quit();
    return;
  }
  Mix_AllocateChannels(kStreams);
  open_ = true;
}

SdlAudio::~SdlAudio() {
  if (open_) {
    // Channels stop before their chunks are freed, and the chunks go before the device closes.
    Mix_HaltChannel(-1);
    for (Mix_Chunk* c : clips_)
      if (c) Mix_FreeChunk(c);
    Mix_CloseAudio();
    Mix_Quit();
  }
  if (subsystem_) SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

int SdlAudio::LoadClip(const std::string& path) {
  if (auto it = ids_.find(path); it != ids_.end()) return it->second;
  const std::filesystem::path file = assets_dir_ / std::filesystem::path(std::u8string(path.begin(), path.end()));
  Mix_Chunk* chunk = nullptr;
  if (open_) {
    chunk = Mix_LoadWAV(file.string().c_str());
    if (!chunk) {
      spdlog::warn("sound {} cannot be loaded: {}", path, Mix_GetError());
      // Nothing is recorded on failure, so the next call tries the path again.
      return -1;
    }
  } else {
    std::error_code ec;
    if (!std::filesystem::is_regular_file(file, ec)) {
      spdlog::warn("sound {} is missing (looked for {})", path, file.string());
      return -1;
    }
  }
  clips_.push_back(chunk);
  const int id = static_cast<int>(clips_.size()) - 1;
  ids_.emplace(path, id);
  return id;
}

int SdlAudio::Play(int clip, float left, float right, int /*priority*/, int loop, float /*rate*/) {
  if (!open_ || clip < 0 || clip >= static_cast<int>(clips_.size()) || !clips_[clip]) return -1;
  const int channel = Mix_GroupAvailable(-1);
  // With every channel busy the new clip is dropped; none is cut off.
  if (channel < 0) return -1;
  if (right < 0) right = left;
  const auto level = [](float v) -> Uint8 {
    // 0.5 gives lround(127.5) = 128; above 1 caps at 255, negative or NaN gives 0.
    return v > 0 ? static_cast<Uint8>(std::lround(std::min(v, 1.f) * 255)) : 0;
  };
  Mix_Volume(channel, MIX_MAX_VOLUME);
  Mix_SetPanning(channel, level(left), level(right));
  return Mix_PlayChannel(channel, clips_[clip], std::max(loop, -1));
}

}  // namespace xh::sdl
