// Animation curves evaluated by time, and named clips that animate an object's placement and opacity.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/scene/object.h"

namespace xh {

/// A curve through keys with tangents (cubic Hermite between keys); outside the keys it holds the nearer value.
/// Two keys with flat tangents ease as a smoothstep.
class AnimationCurve {
 public:
  struct Key {
    float time = 0, value = 0, in_tangent = 0, out_tangent = 0;
  };
  AnimationCurve() = default;
  explicit AnimationCurve(std::vector<Key> keys);
  static AnimationCurve EaseInOut(float t0, float v0, float t1, float v1);

  float Evaluate(float t) const;
  float LastTime() const { return keys_.empty() ? 0 : keys_.back().time; }
  const std::vector<Key>& keys() const { return keys_; }

 private:
  std::vector<Key> keys_;
};

/// What a clip's track animates.
enum class AnimatedProperty { X, Y, ScaleX, ScaleY, Scale, Alpha };

struct AnimationClip {
  struct Track {
    std::string child;  // path of the animated child; empty: the animator's own object
    AnimatedProperty property = AnimatedProperty::Alpha;
    AnimationCurve curve;
  };
  std::string name;
  float length = 0;
  bool loop = false;
  std::vector<Track> tracks;
};

/// The opacity of an object and everything under it: an object draws at the product of the Fader opacities of
/// it and its parents.
class Fader : public Component {
 public:
  float alpha = 1;
  void SetAlpha(float a);
};

/// Plays named clips on its object; one clip at a time.
class Animator : public Component {
 public:
  std::vector<AnimationClip> clips;

  void Play(std::string_view name);
  void Stop();
  bool IsPlaying() const { return current_ != nullptr; }
  bool IsPlaying(std::string_view name) const { return current_ && current_->name == name; }
  void Update() override;

 private:
  void Apply(float t);
  const AnimationClip* current_ = nullptr;
  float elapsed_ = 0;
};

}  // namespace xh
