// Sound through SDL_mixer: a pool of streams (mixer channels) that clips play on. Internal to the SDL layer.
#pragma once

#include <SDL2/SDL_mixer.h>

#include <filesystem>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/scene/backend.h"

namespace xh::sdl {

class SdlAudio final : public Audio {
 public:
  static constexpr int kStreams = 16;

  /// Opens the sound device when `open` is set. Without a device the sound is silent: clips still get ids, so
  /// callers behave the same, and Play returns -1.
  SdlAudio(std::filesystem::path assets_dir, bool open);
  ~SdlAudio() override;
  SdlAudio(const SdlAudio&) = delete;
  SdlAudio& operator=(const SdlAudio&) = delete;

  int LoadClip(const std::string& path) override;
  /// `left` and `right` are volumes from 0 to 1 (a negative right one means the same as the left); `loop` is the
  /// number of repeats after the first play, -1 for ever. Priority and rate are not used.
  int Play(int clip, float left, float right, int priority, int loop, float rate) override;

  bool silent() const { return !open_; }

 private:
  std::filesystem::path assets_dir_;
  bool open_ = false;
  bool subsystem_ = false;
  std::vector<Mix_Chunk*> clips_;  // null for each clip of a silent device
  std::unordered_map<std::string, int> ids_;
};

}  // namespace xh::sdl
