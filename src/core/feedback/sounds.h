// The game's four short sounds, and the click that every button makes while the hint tone is on.
#pragma once

#include <vector>

#include "platform/scene/type_info.h"

namespace xh {

struct AudioName {
  static inline int Pelomra = 1;
  static inline int Tone = 2;
  static inline int BtnClip = 3;
};

class AudioManager : public Component {
 public:
  static inline Handle<AudioManager> Instance;
  /// The clips' paths below the assets folder, in load order.
  static constexpr const char* kClips[] = {"Audio/Popping.wav", "Audio/pelomra.mp3", "Audio/Tone.wav",
                                           "Audio/Tone2.mp3"};
  std::vector<int> clips;
  int SoundID = -1;

  /// Plays the clip at position `id` of the loaded clips (0 to 3).
  void Play(int id);

  void Awake() override { Instance = this; }
  void Start() override;
  static void Describe(TypeBuilder<AudioManager>&) {}
};

/// Plays the click when the pointer goes down on a button. Lives across screens; place it once.
class ButtonClickAudioMg : public Component {
 public:
  void Start() override;
  void Update() override;
  static void Describe(TypeBuilder<ButtonClickAudioMg>&) {}
};

}  // namespace xh
