// A fighter's own floating texts: damage, heals and states over one figure. Each kind (fly, bomb, fly-and-bomb)
// has a template and a pool; a text holds opaque while more than a second is left, fades over its last second,
// and the fly kinds rise as they go. Asking for a new text lifts the earlier ones a line, so each can be read.
#pragma once

#include <string>
#include <vector>

#include "core/feedback/text_hud.h"

namespace xh {

class TextHudObj : public Component {
 public:
  Handle<Text> text;
  float Ttime = 0;
  bool IsDisplay = false;

  virtual void Display(const std::string& message, Vec2 pot, float time);
  virtual void DonDisplay();

  void Awake() override;
  void Update() override;

 protected:
  /// Units per second that the text rises; 0 for texts that stand still.
  virtual float Rise() const { return 0; }
};

class TextHudObj_Fly : public TextHudObj {
 public:
  float Speed = 20;
  static void Describe(TypeBuilder<TextHudObj_Fly>& t) { t.Value("Speed", &TextHudObj_Fly::Speed); }

 protected:
  float Rise() const override { return Speed; }
};

/// Rises as the fly kind does; the two differ only in their templates.
class TextHudObj_BombAndFly : public TextHudObj_Fly {
 public:
  static void Describe(TypeBuilder<TextHudObj_BombAndFly>& t) { t.Value("Speed", &TextHudObj_BombAndFly::Speed); }
};

class TextHudObj_Bomb : public TextHudObj {
 public:
  static void Describe(TypeBuilder<TextHudObj_Bomb>&) {}
};

class TextHudForHero : public Component {
 public:
  Template text_Fly, text_Bomb, text_BombAndFly;
  std::vector<Handle<TextHudObj>> TextHud_FlyList, TextHud_BombList, TextHud_BombAndFlyList;

  /// Shows a text over the fighter for `time` seconds in a colour; a number is not a text here.
  void ShowHeroHud(const HudMessage& message, Vec2 pot, float time, Color color, TextHudType type);
  /// A free text of the kind, or a new copy of its template when all are on show; lifts the texts on show.
  TextHudObj* GetTextHud(TextHudType type);
  static TextHudObj* Find(const std::vector<Handle<TextHudObj>>& thjs);
  /// Lifts every text on show by `offset`, or by a line where a line is taller, so that the new text below
  /// them can be read.
  static void Move(std::vector<TextHudObj*> thjs, float offset);

  static void Describe(TypeBuilder<TextHudForHero>& t);
};

}  // namespace xh
