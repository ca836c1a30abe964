// Global floating texts: the player's refusals and confirmations, on every screen. `TextHud.Show` is what every
// part of the game calls; `TextHud_N` is the engine behind it. A text pops up, holds through its stay, then rises
// and fades; numbers shown within a second of each other with the same sign add up in one text; newer texts push
// older ones up by a line.
#pragma once

#include <string>
#include <variant>
#include <vector>

#include "platform/scene/animation.h"
#include "platform/scene/template.h"
#include "platform/scene/type_info.h"
#include "platform/widgets/text.h"

namespace xh {

enum class TextHudType { fly = 0, bomb = 1, fly_bomb = 2 };

/// What a floating text shows: a text, or a number (a 32-bit float or integer).
using HudMessage = std::variant<std::string, int, float>;

class TextHud_N : public Component {
 public:
  struct Entry {
    float time = 0;    // real time when made or reused
    float stay = 0;    // seconds it holds before it rises and fades
    float offset = 0;  // the offset curve's value now
    float val = 0;     // the number shown; 0 for a plain text
    Vec2 base;         // where it was shown
    Handle<Text> label;
    float movementStart() const { return time + stay; }
  };

  Template PreText;
  float Size = 1;
  AnimationCurve offsetCurve = AnimationCurve::EaseInOut(0, 0, 3, 40);
  AnimationCurve alphaCurve = AnimationCurve::EaseInOut(1, 1, 3, 0);
  AnimationCurve scaleCurve = AnimationCurve::EaseInOut(0, 0, 0.25f, 1);
  std::vector<Entry> mList;
  std::vector<Entry> mUnused;
  int counter = 0;

  void Add(const HudMessage& obj, Color c, float stayDuration, Vec2 pot);
  bool isVisible() const { return !mList.empty(); }

  void Update() override;
  void OnDisable() override;
  static void Describe(TypeBuilder<TextHud_N>& t);

 private:
  Entry& Create(float now);
  void Delete(size_t index);
};

class TextHud : public Component {
 public:
  static inline Handle<TextHud> Instance;
  Handle<TextHud_N> mText_FlyAndBomb;

  /// Shows a text at a screen point for 0.7 s of stay; `time` and `type` are accepted for the callers' sake and
  /// do not change how a global text behaves.
  void Show(const HudMessage& message, Vec2 pot, float time, Color color, TextHudType type);

  void Awake() override { Instance = this; }
  static void Describe(TypeBuilder<TextHud>& t);
};

/// The rounded form of a floating number: nearest integer with halves to even, "+" before a positive value.
std::string HudNumber(float value);

}  // namespace xh
