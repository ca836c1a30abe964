/*
 * Plays keyframed clips: Animator advances a clock, evaluates each track's curve at that time and
 * writes the value to an object's position, scale or Fader. Play shows the clip's start at once,
 * and Update moves it on until it ends or Stop clears it. Apply dereferences current_, so it must
 * be set beforehand.
 */
#include "platform/scene/animation.h"

#include <algorithm>

#include "platform/scene/engine.h"
#include "platform/scene/time.h"

namespace xh {

AnimationCurve::AnimationCurve(std::vector<Key> keys) : keys_(std::move(keys)) {
  // Stable, so keys sharing a time keep their given order and make a jump from the first one's
  // value to the last one's.
  std::stable_sort(keys_.begin(), keys_.end(), [](const Key& a, const Key& b) { return a.time < b.time; });
}

AnimationCurve AnimationCurve::EaseInOut(float t0, float v0, float t1, float v1) {
  return AnimationCurve({{t0, v0, 0, 0}, {t1, v1, 0, 0}});
}

float AnimationCurve::Evaluate(float t) const {
  if (keys_.empty()) return 0;
  if (t <= keys_.front().time) return keys_.front().value;
  if (t >= keys_.back().time) return keys_.back().value;
  // The checks above leave t strictly between the first and last key, so hi has a key before it
  // and is not end().
  auto hi = std::upper_bound(keys_.begin(), keys_.end(), t, [](float x, const Key& k) { return x < k.time; });
  const Key& b = *hi;
  const Key& a = *(hi - 1);
  const float span = b.time - a.time;
  if (span <= 0) return b.value;
  const float s = (t - a.time) / span;
  const float s2 = s * s, s3 = s2 * s;
  const float h00 = 2 * s3 - 3 * s2 + 1, h10 = s3 - 2 * s2 + s, h01 = -2 * s3 + 3 * s2, h11 = s3 - s2;
  // Cubic Hermite; tangents are per unit of time, hence the factor span. EaseInOut(0, 0, 1, 10) at
  // 0.25 has h01 = 0.15625 and gives 1.5625.
  return h00 * a.value + h10 * span * a.out_tangent + h01 * b.value + h11 * span * b.in_tangent;
}

void Fader::SetAlpha(float a) {
  if (alpha == a) return;
  alpha = a;
  Object::Changed();
}

void Animator::Play(std::string_view name) {
  current_ = nullptr;
  for (auto& c : clips)
    if (c.name == name) current_ = &c;
  // current_ is already cleared here, so an unknown name also ends the clip that was playing.
  if (!current_) throw std::runtime_error("没有名为“" + std::string(name) + "”的动画");
  elapsed_ = 0;
  Apply(0);
}

void Animator::Stop() { current_ = nullptr; }

void Animator::Update() {
  if (!current_) return;
  elapsed_ += Time::deltaTime();
  if (elapsed_ >= current_->length) {
    // Without the length check, a looping clip of length 0 would never leave the subtraction loop.
    if (current_->loop && current_->length > 0) {
      while (elapsed_ >= current_->length) elapsed_ -= current_->length;
    } else {
      Apply(current_->length);
      current_ = nullptr;
      return;
    }
  }
  Apply(elapsed_);
  Engine::Get().WantFrame();
}

void Animator::Apply(float t) {
  for (auto& track : current_->tracks) {
    Object* target = track.child.empty() ? &object() : object().Find(track.child);
    if (!target) continue;
    const float v = track.curve.Evaluate(t);
    // Both axes are read so that a track for one leaves the other as it was.
    Vec2 pos = target->localPosition(), scale = target->localScale();
    switch (track.property) {
      case AnimatedProperty::X:
        target->SetLocalPosition({v, pos.y});
        break;
      case AnimatedProperty::Y:
        target->SetLocalPosition({pos.x, v});
        break;
      case AnimatedProperty::ScaleX:
        target->SetLocalScale({v, scale.y});
        break;
      case AnimatedProperty::ScaleY:
        target->SetLocalScale({scale.x, v});
        break;
      case AnimatedProperty::Scale:
        target->SetLocalScale({v, v});
        break;
      case AnimatedProperty::Alpha: {
        Fader* f = target->GetComponent<Fader>();
        if (!f) f = target->AddComponent<Fader>();
        f->SetAlpha(v);
        break;
      }
    }
  }
}

}  // namespace xh
